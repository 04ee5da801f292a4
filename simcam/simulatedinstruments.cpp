#include "simcam/simulatedinstruments.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace SimulatedInstruments {

namespace {

// Everything below is in pixels of a 1920x1080 picture.
constexpr double referenceWidth = 1920.0;
constexpr double referenceHeight = 1080.0;
constexpr double shaftWidth = 33.0;  // 5 mm
constexpr double jawLength = 67.0;   // 10 mm
constexpr double bandLength = 100.0; // 15 mm

// One step of an instrument's script: its tip moves to (x, y) in `seconds` (standing still when
// it is already there).
struct Step {
    double seconds;
    double x;
    double y;
};

struct Script {
    cv::Point2d pivot; // where the shaft enters the box, beyond the picture's corner
    cv::Point2d start;
    std::vector<Step> steps;
    cv::Scalar band;   // blue, green, red
};

// The left instrument crosses over the right one between 8.0 and 10.0 s and back between 11.8 and
// 12.8 s, and leaves the picture between 18.0 and 20.4 s (out of it from about 18.6 s).
const Script &script(int instrument)
{
    static const Script left {
        {-240, 1300},
        {700, 620},
        {{1.2, 700, 620},  {0.8, 980, 470},  {0.3, 980, 470},  {0.7, 820, 700},  {2.0, 820, 700},
         {0.6, 600, 520},  {0.5, 760, 610},  {1.9, 760, 610},  {0.8, 450, 300},  {1.2, 1300, 300},
         {1.8, 1300, 300}, {1.0, 900, 560},  {0.9, 900, 560},  {0.7, 1000, 420}, {0.3, 1000, 420},
         {0.9, 760, 650},  {1.0, 760, 650},  {0.6, 600, 760},  {0.8, 600, 760},  {0.9, -60, 1130},
         {1.5, -60, 1130}, {1.0, 650, 640},  {1.5, 650, 640},  {0.8, 850, 480},  {0.5, 980, 560},
         {3.0, 980, 560},  {1.2, 700, 620},  {1.6, 700, 620}},
        cv::Scalar(60, 190, 40),
    };
    static const Script right {
        {2160, 1300},
        {1250, 650},
        {{0.8, 1250, 650},  {0.9, 1400, 500},  {1.0, 1400, 500},  {0.6, 1150, 720},  {0.3, 1150, 720},
         {0.7, 1300, 600},  {2.7, 1300, 600},  {0.8, 650, 560},   {2.8, 650, 560},   {1.0, 1250, 650},
         {1.0, 1250, 650},  {0.8, 1450, 420},  {0.3, 1450, 420},  {0.6, 1550, 560},  {2.0, 1550, 560},
         {1.0, 1200, 500},  {0.8, 1200, 500},  {0.7, 1350, 700},  {0.6, 1500, 600},  {1.5, 1500, 600},
         {1.0, 1150, 450},  {0.3, 1150, 450},  {0.9, 1300, 700},  {2.5, 1300, 700},  {0.8, 1400, 520},
         {1.0, 1400, 520},  {1.0, 1250, 650},  {1.6, 1250, 650}},
        cv::Scalar(200, 50, 210),
    };
    return instrument == 0 ? left : right;
}

double minimumJerk(double f)
{
    return f * f * f * (10 - 15 * f + 6 * f * f);
}

// The tip in reference pixels at that time.
cv::Point2d tipAt(const Script &s, double seconds)
{
    double t = std::fmod(seconds, loopSeconds);
    if (t < 0)
        t += loopSeconds;
    cv::Point2d from = s.start;
    for (const Step &step : s.steps) {
        const cv::Point2d to(step.x, step.y);
        if (t < step.seconds) {
            const double f = minimumJerk(t / step.seconds);
            return from + (to - from) * f;
        }
        t -= step.seconds;
        from = to;
    }
    return from;
}

// One instrument laid out in a picture of that size.
struct Pose {
    cv::Point2d tip;
    cv::Point2d pivot;
    cv::Point2d along;  // unit vector from the tip towards the pivot
    cv::Point2d across; // unit vector across the shaft
    double scale;       // picture pixels per reference pixel, for lengths
};

Pose poseAt(int instrument, const cv::Size &picture, double seconds)
{
    const Script &s = script(instrument);
    const double sx = picture.width / referenceWidth;
    const double sy = picture.height / referenceHeight;
    Pose pose;
    const cv::Point2d tip = tipAt(s, seconds);
    pose.tip = {tip.x * sx, tip.y * sy};
    pose.pivot = {s.pivot.x * sx, s.pivot.y * sy};
    const cv::Point2d d = pose.pivot - pose.tip;
    pose.along = d / std::hypot(d.x, d.y);
    pose.across = {-pose.along.y, pose.along.x};
    pose.scale = std::min(sx, sy);
    return pose;
}

// The rectangle along the shaft from `from` to `to` (reference pixels from the tip), `width` wide.
std::vector<cv::Point2f> stretch(const Pose &pose, double from, double to, double width)
{
    const cv::Point2d a = pose.tip + pose.along * (from * pose.scale);
    const cv::Point2d b = pose.tip + pose.along * (to * pose.scale);
    const cv::Point2d n = pose.across * (width * pose.scale / 2);
    return {cv::Point2f(a + n), cv::Point2f(b + n), cv::Point2f(b - n), cv::Point2f(a - n)};
}

double shaftLength(const Pose &pose)
{
    return std::hypot(pose.pivot.x - pose.tip.x, pose.pivot.y - pose.tip.y) / pose.scale;
}

double area(const std::vector<cv::Point2f> &polygon)
{
    return std::fabs(cv::contourArea(polygon));
}

double overlap(const std::vector<cv::Point2f> &a, const std::vector<cv::Point2f> &b, std::vector<cv::Point2f> *common)
{
    std::vector<cv::Point2f> inside;
    const float shared = cv::intersectConvexConvex(a, b, inside, true);
    if (common)
        *common = inside;
    return shared > 0 ? double(shared) : 0.0;
}

void fill(cv::Mat &bgr, const std::vector<cv::Point2f> &polygon, int firstRow, const cv::Scalar &colour)
{
    constexpr int shift = 4;
    std::vector<cv::Point> points;
    for (const cv::Point2f &p : polygon)
        points.emplace_back(int(std::lround(p.x * (1 << shift))), int(std::lround((p.y - firstRow) * (1 << shift))));
    cv::fillConvexPoly(bgr, points, colour, cv::LINE_AA, shift);
}

void drawOne(cv::Mat &bgr, int instrument, const cv::Size &picture, double seconds, int firstRow)
{
    const Pose pose = poseAt(instrument, picture, seconds);
    const double end = shaftLength(pose);
    const double bandEnd = jawLength + bandLength;
    // The shaft, round: dark edges, a lighter core.
    fill(bgr, stretch(pose, bandEnd, end, shaftWidth), firstRow, cv::Scalar(72, 70, 70));
    fill(bgr, stretch(pose, bandEnd, end, shaftWidth * 0.6), firstRow, cv::Scalar(172, 168, 165));
    // The jaws, closed, with the line between them.
    fill(bgr, stretch(pose, 0, jawLength, shaftWidth * 0.85), firstRow, cv::Scalar(58, 55, 55));
    fill(bgr, stretch(pose, 2, jawLength, shaftWidth * 0.08), firstRow, cv::Scalar(15, 15, 15));
    // The band, a little darker towards its edges.
    const cv::Scalar colour = script(instrument).band;
    fill(bgr, stretch(pose, jawLength, bandEnd, shaftWidth), firstRow, colour * 0.78);
    fill(bgr, stretch(pose, jawLength, bandEnd, shaftWidth * 0.6), firstRow, colour);
}

} // namespace

Truth truth(const cv::Size &picture, double seconds)
{
    const std::vector<cv::Point2f> frame {{-0.5f, -0.5f},
                                          {float(picture.width) - 0.5f, -0.5f},
                                          {float(picture.width) - 0.5f, float(picture.height) - 0.5f},
                                          {-0.5f, float(picture.height) - 0.5f}};
    const Pose rightPose = poseAt(1, picture, seconds);
    const std::vector<cv::Point2f> rightInstrument = stretch(rightPose, 0, shaftLength(rightPose), shaftWidth);
    Truth result;
    for (int instrument = 0; instrument < 2; ++instrument) {
        const Pose pose = poseAt(instrument, picture, seconds);
        Band &band = instrument == 0 ? result.left : result.right;
        band.centre = pose.tip + pose.along * ((jawLength + bandLength / 2) * pose.scale);
        const std::vector<cv::Point2f> outline = stretch(pose, jawLength, jawLength + bandLength, shaftWidth);
        std::vector<cv::Point2f> inPicture;
        double seen = overlap(outline, frame, &inPicture);
        if (instrument == 0 && seen > 0)
            seen -= overlap(inPicture, rightInstrument, nullptr);
        band.visible = std::clamp(seen / area(outline), 0.0, 1.0);
    }
    return result;
}

void draw(cv::Mat &bgr, const cv::Size &picture, double seconds, int firstRow)
{
    drawOne(bgr, 0, picture, seconds, firstRow);
    drawOne(bgr, 1, picture, seconds, firstRow);
}

int topRow(const cv::Size &picture, double seconds)
{
    double top = picture.height;
    for (int instrument = 0; instrument < 2; ++instrument) {
        const Pose pose = poseAt(instrument, picture, seconds);
        for (const cv::Point2f &p : stretch(pose, 0, shaftLength(pose), shaftWidth))
            top = std::min(top, double(p.y));
    }
    // Anti-aliased edges reach a pixel further.
    return std::clamp(int(std::floor(top)) - 2, 0, picture.height);
}

} // namespace SimulatedInstruments
