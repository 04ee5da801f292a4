#include "simcam/simulatedinstruments.h"

#include <QRegularExpression>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

cv::Vec3d SimulatedLook::cameraGain() const
{
    // The camera's gain brings a dim picture back toward a lamp at full level, up to three times.
    const double gainFactor = gain && lamp < 0.95 ? std::min(3.0, 0.95 / lamp) : 1.0;
    const double exposure = lamp * gainFactor;
    // The lamp's colour against the camera's balance for 4600 K: warmer is redder and less blue.
    const double t = std::log(lightKelvin / 4600.0);
    return {exposure * std::exp(0.7 * t), exposure, exposure * std::exp(-0.6 * t)};
}

cv::Vec3d SimulatedLook::driftAt(double seconds) const
{
    if (!drift)
        return {1, 1, 1};
    const double level = 1 + 0.12 * std::sin(2 * M_PI * seconds / 6.5);
    const double balance = 0.06 * std::sin(2 * M_PI * seconds / 9.1 + 1.0);
    return {level * (1 - balance), level, level * (1 + balance)};
}

cv::Vec3d SimulatedLook::light(double u, double v) const
{
    if (plain)
        return {1, 1, 1};
    // The lamp sits beside the lens, a little left of and above the picture's middle.
    const double du = (u - 0.42) / 0.62;
    const double dv = (v - 0.45) / 0.62;
    const double falloff = 1 - vignette * std::min(1.0, du * du + dv * dv);
    return cameraGain() * falloff;
}

QString SimulatedLook::key() const
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8,%9,%10 %11,%12,%13 %14 %15 %16 %17")
        .arg(plain)
        .arg(lamp)
        .arg(gain)
        .arg(lightKelvin)
        .arg(vignette)
        .arg(drift)
        .arg(noise)
        .arg(leftBand[0])
        .arg(leftBand[1])
        .arg(leftBand[2])
        .arg(rightBand[0])
        .arg(rightBand[1])
        .arg(rightBand[2])
        .arg(bandScale)
        .arg(exposureMs)
        .arg(speed)
        .arg(gloss);
}

bool parseTapeColour(const QString &text, cv::Scalar *bgr)
{
    struct Named {
        const char *name;
        cv::Scalar bgr;
    };
    static const Named named[] = {
        {"green", {60, 190, 40}},   {"magenta", {200, 50, 210}}, {"pink", {170, 80, 235}},
        {"blue", {215, 100, 25}},   {"yellow", {30, 205, 225}},  {"orange", {25, 125, 240}},
        {"red", {45, 35, 215}},     {"cyan", {210, 190, 30}},    {"violet", {210, 60, 130}},
    };
    const QString t = text.trimmed().toLower();
    for (const Named &n : named) {
        if (t == QLatin1String(n.name)) {
            *bgr = n.bgr;
            return true;
        }
    }
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{6}$"));
    if (!hex.match(t).hasMatch())
        return false;
    const uint value = t.toUInt(nullptr, 16);
    *bgr = cv::Scalar(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    return true;
}

namespace SimulatedInstruments {

namespace {

// Everything below is in pixels of a 1920x1080 picture.
constexpr double referenceWidth = 1920.0;
constexpr double referenceHeight = 1080.0;
constexpr double shaftWidth = 33.0;  // 5 mm
constexpr double jawLength = 67.0;   // 10 mm
constexpr double bandLength = 100.0; // 15 mm
// Of the instrument near its tip, this much (from the tip) is blurred by its motion; the rest of
// the shaft, which turns about the port beyond the picture, moves too little to blur.
constexpr double blurredLength = jawLength + 2.5 * bandLength;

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
    };
    return instrument == 0 ? left : right;
}

double minimumJerk(double f)
{
    return f * f * f * (10 - 15 * f + 6 * f * f);
}

// The tip in reference pixels at that time of the script.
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

// How large things are at a row of the picture (0 top, 1 bottom): the camera looks down at the
// board at a slant, so its far (upper) part is seen smaller.
double depthScale(const SimulatedLook &look, double v)
{
    return look.plain ? 1.0 : 0.72 + 0.45 * std::clamp(v, -0.2, 1.3);
}

// One instrument laid out in a picture of that size.
struct Pose {
    cv::Point2d tip;
    cv::Point2d pivot;
    cv::Point2d along;  // unit vector from the tip towards the pivot
    cv::Point2d across; // unit vector across the shaft
    double scale;       // picture pixels per reference pixel, for lengths at the band
    double pictureScale; // the same, without depth
    double width;       // the picture's size
    double height;
    double angle;       // of the shaft, radians
};

Pose poseAt(int instrument, const cv::Size &picture, double seconds, const SimulatedLook &look)
{
    const Script &s = script(instrument);
    const double sx = picture.width / referenceWidth;
    const double sy = picture.height / referenceHeight;
    Pose pose;
    const cv::Point2d tip = tipAt(s, seconds * look.speed);
    pose.tip = {tip.x * sx, tip.y * sy};
    pose.pivot = {s.pivot.x * sx, s.pivot.y * sy};
    const cv::Point2d d = pose.pivot - pose.tip;
    pose.along = d / std::hypot(d.x, d.y);
    pose.across = {-pose.along.y, pose.along.x};
    pose.pictureScale = std::min(sx, sy);
    pose.width = picture.width;
    pose.height = picture.height;
    pose.scale = pose.pictureScale * depthScale(look, tip.y / referenceHeight) * (look.plain ? 1.0 : look.bandScale);
    pose.angle = std::atan2(pose.along.y, pose.along.x);
    return pose;
}

// The point `distance` reference pixels from the tip along the shaft.
cv::Point2d alongShaft(const Pose &pose, double distance)
{
    return pose.tip + pose.along * (distance * pose.scale);
}

// The rectangle along the shaft from `from` to `to` (reference pixels from the tip), across from
// `left` to `right` (shares of the width, -0.5 to 0.5), `width` wide at the tip and growing toward
// the pivot with depth.
std::vector<cv::Point2f> strip(const Pose &pose, double from, double to, double width, double left = -0.5,
                               double right = 0.5, bool growing = false)
{
    const cv::Point2d a = alongShaft(pose, from);
    const cv::Point2d b = alongShaft(pose, to);
    double wa = width * pose.scale;
    double wb = wa;
    if (growing) {
        const double tipDepth = 0.72 + 0.45 * pose.tip.y / pose.height;
        wa *= (0.72 + 0.45 * std::clamp(a.y / pose.height, -0.2, 1.3)) / tipDepth;
        wb *= (0.72 + 0.45 * std::clamp(b.y / pose.height, -0.2, 1.3)) / tipDepth;
    }
    return {cv::Point2f(a + pose.across * (left * wa)), cv::Point2f(b + pose.across * (left * wb)),
            cv::Point2f(b + pose.across * (right * wb)), cv::Point2f(a + pose.across * (right * wa))};
}

double shaftLength(const Pose &pose)
{
    return std::hypot(pose.pivot.x - pose.tip.x, pose.pivot.y - pose.tip.y) / pose.scale;
}

void fill(cv::Mat &bgr, const std::vector<cv::Point2f> &polygon, const cv::Point2d &origin, const cv::Scalar &colour)
{
    constexpr int shift = 4;
    cv::Point points[4];
    for (size_t i = 0; i < 4; ++i)
        points[i] = cv::Point(int(std::lround((polygon[i].x - origin.x) * (1 << shift))),
                              int(std::lround((polygon[i].y - origin.y) * (1 << shift))));
    cv::fillConvexPoly(bgr, points, 4, colour, cv::LINE_AA, shift);
}

cv::Scalar lit(const cv::Scalar &colour, const cv::Vec3d &light, double shade)
{
    return cv::Scalar(std::min(255.0, colour[0] * light[0] * shade), std::min(255.0, colour[1] * light[1] * shade),
                      std::min(255.0, colour[2] * light[2] * shade));
}

// The flat instrument of the plain scene.
void drawPlain(cv::Mat &bgr, int instrument, const Pose &pose, const cv::Point2d &origin, const SimulatedLook &look)
{
    const double end = shaftLength(pose);
    const double bandEnd = jawLength + bandLength;
    fill(bgr, strip(pose, bandEnd, end, shaftWidth), origin, cv::Scalar(72, 70, 70));
    fill(bgr, strip(pose, bandEnd, end, shaftWidth * 0.6), origin, cv::Scalar(172, 168, 165));
    fill(bgr, strip(pose, 0, jawLength, shaftWidth * 0.85), origin, cv::Scalar(58, 55, 55));
    fill(bgr, strip(pose, 2, jawLength, shaftWidth * 0.08), origin, cv::Scalar(15, 15, 15));
    const cv::Scalar colour = instrument == 0 ? look.leftBand : look.rightBand;
    fill(bgr, strip(pose, jawLength, bandEnd, shaftWidth), origin, colour * 0.78);
    fill(bgr, strip(pose, jawLength, bandEnd, shaftWidth * 0.6), origin, colour);
}

// A round piece of the instrument from `from` to `to`: strips across its width shaded as a
// cylinder lit from the camera, with the lamp's highlight where the surface faces it.
void drawRound(cv::Mat &bgr, const Pose &pose, const cv::Point2d &origin, double from, double to, double width,
               const cv::Scalar &colour, double gloss, double highlightAt, const SimulatedLook &look, int strips,
               bool growing)
{
    const cv::Point2d middle = alongShaft(pose, (from + to) / 2);
    // The camera's drift is applied to the whole picture afterwards.
    const cv::Vec3d light = look.light(middle.x / pose.width, middle.y / pose.height);
    for (int k = 0; k < strips; ++k) {
        const double a = -0.5 + double(k) / strips;
        const double b = -0.5 + double(k + 1) / strips;
        const double u = a + b; // -1 to 1 across the cylinder
        const double shade = 0.38 + 0.62 * std::sqrt(std::max(0.0, 1 - u * u));
        const double h = gloss * 0.9 * std::exp(-std::pow((u - highlightAt) / 0.2, 2));
        const cv::Scalar base = lit(colour, light, shade);
        const cv::Scalar white = lit(cv::Scalar(255, 255, 255), light, 1.0);
        fill(bgr, strip(pose, from, to, width, a, b + 0.02, growing), origin, base * (1 - h) + white * h);
    }
}

// The box's instrument from `from` to `to` along it (reference pixels from the tip).
void drawBoxPart(cv::Mat &bgr, int instrument, const Pose &pose, const cv::Point2d &origin, const SimulatedLook &look,
                 double seconds, double from, double to)
{
    const double bandEnd = jawLength + bandLength;
    // The highlight runs along the shaft, off its middle toward the lamp; it moves as the shaft turns
    // and rolls.
    const double highlightAt = 0.45 * std::sin(2.0 * pose.angle + 0.8 * seconds);
    const double end = std::min(to, shaftLength(pose));
    // The shaft in pieces, each lit where it is.
    if (end > bandEnd && to > bandEnd) {
        const double start = std::max(from, bandEnd);
        const int pieces = std::max(1, int((end - start) / 260));
        for (int p = 0; p < pieces; ++p) {
            const double a = start + (end - start) * p / pieces;
            const double b = start + (end - start) * (p + 1) / pieces + 1;
            drawRound(bgr, pose, origin, a, b, shaftWidth, cv::Scalar(168, 164, 160), 0.7, highlightAt, look, 5, true);
        }
    }
    if (from < bandEnd) {
        // The jaws, dark metal, closed, with the line between them.
        drawRound(bgr, pose, origin, 0, jawLength + 1, shaftWidth * 0.85, cv::Scalar(70, 66, 66), 0.4, highlightAt, look, 3,
                  false);
        fill(bgr, strip(pose, 2, jawLength, shaftWidth * 0.08), origin, cv::Scalar(15, 15, 15));
        const cv::Scalar colour = instrument == 0 ? look.leftBand : look.rightBand;
        drawRound(bgr, pose, origin, jawLength, bandEnd, shaftWidth * 1.04, colour, look.gloss, highlightAt, look, 9,
                  false);
    }
}

// Positions over a frame's exposure, and the box around the blurred part of the instrument.
int exposureSamples(int instrument, const cv::Size &picture, double seconds, const SimulatedLook &look)
{
    if (look.plain || look.exposureMs <= 0)
        return 1;
    const double half = look.exposureMs / 2000.0;
    const Pose a = poseAt(instrument, picture, seconds - half, look);
    const Pose b = poseAt(instrument, picture, seconds + half, look);
    const double moved = std::hypot(a.tip.x - b.tip.x, a.tip.y - b.tip.y);
    return std::clamp(int(std::ceil(moved / 2.0)), 1, 16);
}

void drawOne(cv::Mat &bgr, int instrument, const cv::Size &picture, double seconds, int firstRow,
             const SimulatedLook &look)
{
    const cv::Point2d origin(0, firstRow);
    const Pose pose = poseAt(instrument, picture, seconds, look);
    if (look.plain) {
        drawPlain(bgr, instrument, pose, origin, look);
        return;
    }
    const int samples = exposureSamples(instrument, picture, seconds, look);
    if (samples == 1) {
        drawBoxPart(bgr, instrument, pose, origin, look, seconds, 0, 1e9);
        return;
    }
    // The rest of the shaft where it is mid-exposure; the part near the tip at every position it
    // takes during the exposure, averaged.
    drawBoxPart(bgr, instrument, pose, origin, look, seconds, blurredLength, 1e9);
    const double half = look.exposureMs / 2000.0;
    std::vector<Pose> poses;
    std::vector<cv::Point2f> reach;
    for (int k = 0; k < samples; ++k) {
        const double t = seconds - half + 2 * half * (k + 0.5) / samples;
        poses.push_back(poseAt(instrument, picture, t, look));
        for (const cv::Point2f &p : strip(poses.back(), 0, blurredLength + 2, shaftWidth * 1.2))
            reach.push_back(p - cv::Point2f(0, float(firstRow)));
    }
    const cv::Rect box = (cv::boundingRect(reach) + cv::Size(6, 6) - cv::Point(3, 3)) & cv::Rect(0, 0, bgr.cols, bgr.rows);
    if (box.width <= 0 || box.height <= 0)
        return;
    const cv::Mat base = bgr(box).clone();
    cv::Mat sum = cv::Mat::zeros(box.size(), CV_16UC3);
    cv::Mat one;
    const cv::Point2d boxOrigin(box.x, box.y + firstRow);
    for (int k = 0; k < samples; ++k) {
        base.copyTo(one);
        const double t = seconds - half + 2 * half * (k + 0.5) / samples;
        drawBoxPart(one, instrument, poses[size_t(k)], boxOrigin, look, t, 0, blurredLength + 1);
        cv::add(sum, one, sum, cv::noArray(), CV_16UC3);
    }
    sum.convertTo(bgr(box), CV_8UC3, 1.0 / samples);
}

} // namespace

Truth truth(const cv::Size &picture, double seconds, const SimulatedLook &look)
{
    const Pose rightPose = poseAt(1, picture, seconds, look);
    const std::vector<cv::Point2f> rightInstrument = strip(rightPose, 0, shaftLength(rightPose), shaftWidth * 1.04, -0.5,
                                                           0.5, !look.plain);
    Truth result;
    for (int instrument = 0; instrument < 2; ++instrument) {
        const Pose pose = poseAt(instrument, picture, seconds, look);
        Band &band = instrument == 0 ? result.left : result.right;
        // The band's area sampled on a grid: the share inside the picture and not under the other
        // instrument, and the centre of that part.
        constexpr int alongSamples = 40;
        constexpr int acrossSamples = 12;
        cv::Point2d sum;
        int seen = 0;
        for (int i = 0; i < alongSamples; ++i) {
            const cv::Point2d a = alongShaft(pose, jawLength + bandLength * (i + 0.5) / alongSamples);
            for (int j = 0; j < acrossSamples; ++j) {
                const double across = ((j + 0.5) / acrossSamples - 0.5) * shaftWidth * pose.scale;
                const cv::Point2d p = a + pose.across * across;
                if (p.x < -0.5 || p.y < -0.5 || p.x > picture.width - 0.5 || p.y > picture.height - 0.5)
                    continue;
                if (instrument == 0 && cv::pointPolygonTest(rightInstrument, cv::Point2f(p), false) >= 0)
                    continue;
                sum += p;
                ++seen;
            }
        }
        band.visible = double(seen) / (alongSamples * acrossSamples);
        band.centre = seen > 0 ? sum / seen : alongShaft(pose, jawLength + bandLength / 2);
    }
    return result;
}

void draw(cv::Mat &bgr, const cv::Size &picture, double seconds, int firstRow, const SimulatedLook &look)
{
    drawOne(bgr, 0, picture, seconds, firstRow, look);
    drawOne(bgr, 1, picture, seconds, firstRow, look);
}

int topRow(const cv::Size &picture, double seconds, const SimulatedLook &look)
{
    double top = picture.height;
    const double half = look.plain ? 0 : look.exposureMs / 2000.0;
    for (int instrument = 0; instrument < 2; ++instrument) {
        for (const double t : {seconds - half, seconds + half}) {
            const Pose pose = poseAt(instrument, picture, t, look);
            for (const cv::Point2f &p : strip(pose, 0, shaftLength(pose), shaftWidth * 1.2, -0.5, 0.5, !look.plain))
                top = std::min(top, double(p.y));
        }
    }
    // Anti-aliased edges reach a pixel further.
    return std::clamp(int(std::floor(top)) - 2, 0, picture.height);
}

double tipSpeed(int instrument, double seconds, const SimulatedLook &look)
{
    const cv::Size reference {int(referenceWidth), int(referenceHeight)};
    constexpr double dt = 0.005;
    const Pose a = poseAt(instrument, reference, seconds - dt, look);
    const Pose b = poseAt(instrument, reference, seconds + dt, look);
    return std::hypot(a.tip.x - b.tip.x, a.tip.y - b.tip.y) / (2 * dt);
}

} // namespace SimulatedInstruments
