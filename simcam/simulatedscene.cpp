/*
 * Paints a simulated training camera's frames and delivers them as JPEG data. The constructor
 * paints the still background once; the drawing methods then work on copies of it or of its lower
 * rows, adding motion, instruments and noise in that order. encode() notes where the restart
 * markers lie, and writeFrame() uses those offsets to join a fresh caption, cached block rows and
 * newly drawn instrument rows into one stream. This works because the pieces share width, quality
 * and restart interval and are cut at block row borders. With drift no cached row would match, so
 * the whole picture is encoded anew.
 */
#include "simcam/simulatedscene.h"

#include "simcam/jpegencoder.h"
#include "simcam/simulatedinstruments.h"

#include <QMutexLocker>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <cstring>
#include <map>
#include <utility>

namespace {

// The joined pieces are decoded with the scene's header, so they need one common quality; another
// value for one piece would mean other quantisation tables.
constexpr int jpegQuality = 85;

// Block rows of 16 pixels (the encoder's 4:2:0 sampling); one restart interval per row.
constexpr int blockSize = 16;
// The noise pool is this much larger than the picture each way.
constexpr int noiseMargin = 32;

// Counts the blocks across the picture, rounding up because a partly filled block is coded in
// full: 1920 pixels give 120, 1000 give 63. A restart resets the decoder's predictions, so block
// rows from separate encodings can follow one another.
int restartInterval(int width)
{
    return (width + blockSize - 1) / blockSize;
}

} // namespace

// Returns the shared scene for a size and look, building it when nobody holds one. The lock is
// kept during construction, so two cameras asking at once get the same object and the second waits
// for it.
std::shared_ptr<SimulatedScene> SimulatedScene::forSize(int width, int height, const SimulatedLook &look)
{
    // Scenes live while a camera uses them; the last few stay for the next camera that asks.
    static QMutex lock;
    // Weak pointers, so this map does not keep scenes in memory; an entry whose scene is gone
    // gives null from lock() and is filled again.
    static std::map<QString, std::weak_ptr<SimulatedScene>> scenes;
    static std::deque<std::shared_ptr<SimulatedScene>> recent;
    constexpr size_t recentScenes = 3;
    QMutexLocker locker(&lock);
    const QString key = QStringLiteral("%1x%2 %3").arg(width).arg(height).arg(look.key());
    std::shared_ptr<SimulatedScene> scene = scenes[key].lock();
    if (!scene) {
        scene.reset(new SimulatedScene(width, height, look));
        scenes[key] = scene;
    }
    // Moves the scene to the front without listing it twice, so the one dropped is the one asked
    // for longest ago. From A B C, asking for C gives C A B, and a new D then pushes out B. A
    // dropped scene lives on while a camera holds it.
    recent.erase(std::remove(recent.begin(), recent.end(), scene), recent.end());
    recent.push_front(scene);
    if (recent.size() > recentScenes)
        recent.pop_back();
    return scene;
}

SimulatedScene::SimulatedScene(int width, int height, const SimulatedLook &look)
    : m_width(width)
    , m_height(height)
    , m_look(look)
    , m_phases(loopFrames)
{
    const double scale = height / 1080.0;
    // The caption's height is rounded up to whole block rows because writeFrame() can exchange
    // picture data only in such rows. A height of 720 asks for 43 pixels, and small pictures for
    // at least 32.
    const int captionTarget = std::max(32, int(std::lround(64 * scale)));
    m_captionRows = (captionTarget + m_blockRowHeight - 1) / m_blockRowHeight;
    if (look.plain)
        drawPlainBackground();
    else
        drawBox();

    // No one may take this picture for the box camera's; in the box in white, which is no tape's colour.
    const double markScale = std::max(0.8, 3.0 * scale);
    const int markThickness = std::max(2, int(6 * scale));
    int baseline = 0;
    const cv::Size mark = cv::getTextSize("SIMULATED", cv::FONT_HERSHEY_DUPLEX, markScale, markThickness, &baseline);
    // The mark goes into the background after the lighting, so the lamp does not dim it, and both
    // cached and redrawn rows carry it. Subtracting the baseline leaves room for the part of the
    // text box below the writing line.
    const cv::Point markAt(width - mark.width - std::max(8, int(32 * scale)), height - baseline - std::max(8, int(32 * scale)));
    cv::putText(m_background, "SIMULATED", markAt + cv::Point(2, 2), cv::FONT_HERSHEY_DUPLEX, markScale, cv::Scalar(0, 0, 0),
                markThickness + 2, cv::LINE_AA);
    cv::putText(m_background, "SIMULATED", markAt, cv::FONT_HERSHEY_DUPLEX, markScale,
                look.plain ? cv::Scalar(40, 200, 255) : cv::Scalar(235, 235, 235),
                markThickness, cv::LINE_AA);
}

void SimulatedScene::drawPlainBackground()
{
    const int width = m_width;
    const int height = m_height;
    const double scale = height / 1080.0;
    // A lit training field: a gradient, fine fabric-like grain, a grid with labels and pegs.
    m_background.create(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        const double t = double(y) / height;
        // Runs from (30, 80, 65) at the top to nearly (60, 50, 45) at the bottom, in blue, green,
        // red.
        m_background.row(y).setTo(cv::Scalar(30 + 30 * t, 80 - 30 * t, 45 + 20 * (1 - t)));
    }
    cv::Mat grain(height, width, CV_16SC3);
    // The fixed seed gives the same grain whenever a scene of this size is built.
    cv::RNG rng(20240611);
    rng.fill(grain, cv::RNG::NORMAL, 0, 5);
    cv::Mat wide;
    // Grain goes both ways from zero, so the sum is made in signed 16 bits; converting back clips
    // to 0 to 255 instead of wrapping round.
    m_background.convertTo(wide, CV_16SC3);
    wide += grain;
    wide.convertTo(m_background, CV_8UC3);

    const int step = std::max(24, int(std::lround(96 * scale)));
    const cv::Scalar gridColour(70, 120, 80);
    for (int x = step / 2; x < width; x += step)
        cv::line(m_background, {x, 0}, {x, height - 1}, gridColour, 1, cv::LINE_AA);
    for (int y = step / 2; y < height; y += step)
        cv::line(m_background, {0, y}, {width - 1, y}, gridColour, 1, cv::LINE_AA);
    int cell = 0;
    for (int y = step / 2; y < height; y += step) {
        for (int x = step / 2; x < width; x += step, ++cell) {
            // The count runs on from row to row: cell 37 is D7, and after Z9 (cell 259) the labels
            // start again at A0.
            const std::string label = std::string(1, char('A' + (cell / 10) % 26)) + std::to_string(cell % 10);
            cv::putText(m_background, label, {x + 4, y + step / 3}, cv::FONT_HERSHEY_PLAIN,
                        std::max(0.6, 1.1 * scale), cv::Scalar(190, 210, 190), 1, cv::LINE_AA);
            if (cell % 7 == 3) {
                const int radius = std::max(4, int(std::lround(22 * scale)));
                cv::circle(m_background, {x + step / 2, y + step / 2}, radius, cv::Scalar(40, 160, 230),
                           std::max(2, radius / 3), cv::LINE_AA);
                cv::circle(m_background, {x + step / 2 - radius / 3, y + step / 2 - radius / 3},
                           std::max(1, radius / 5), cv::Scalar(220, 240, 255), cv::FILLED, cv::LINE_AA);
            }
        }
    }
}

// Works in two stages: first the surfaces' own colours in reflectance, then the light on them.
// Board, pegs, objects and grain therefore dim together toward the corners, while the sensor's
// noise is stored apart for addNoise() to put on finished frames.
void SimulatedScene::drawBox()
{
    const int width = m_width;
    const int height = m_height;
    const double sx = width / 1920.0;
    const double sy = height / 1080.0;
    cv::RNG rng(20240611);
    // The box's floor, dark cloth; the peg board on it, seen at a slant.
    cv::Mat reflectance(height, width, CV_8UC3, cv::Scalar(48, 46, 44));
    const std::vector<cv::Point2f> square {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<cv::Point2f> board {{float(430 * sx), float(150 * sy)},
                                          {float(1490 * sx), float(150 * sy)},
                                          {float(1870 * sx), float(1060 * sy)},
                                          {float(50 * sx), float(1060 * sy)}};
    const cv::Matx33d toPicture(cv::getPerspectiveTransform(square, board));
    // Takes a place on the board, 0 to 1 each way, to picture pixels. Dividing by the third
    // coordinate gives the perspective: equal steps in v come out longer toward the viewer.
    const auto at = [&](double u, double v) {
        const cv::Vec3d p = toPicture * cv::Vec3d(u, v, 1);
        return cv::Point2d(p[0] / p[2], p[1] / p[2]);
    };
    std::vector<cv::Point> outline;
    for (const cv::Point2f &p : board)
        outline.emplace_back(int(std::lround(p.x)), int(std::lround(p.y)));
    cv::fillConvexPoly(reflectance, outline, cv::Scalar(158, 164, 166), cv::LINE_AA);
    cv::polylines(reflectance, std::vector<std::vector<cv::Point>> {outline}, true, cv::Scalar(95, 98, 100),
                  std::max(2, int(6 * sy)), cv::LINE_AA);

    // Pegs in rows, grey, two with blue and two with yellow caps; each a short upright cylinder.
    const auto drawPeg = [&](double u, double v, const cv::Scalar &cap) {
        const cv::Point2d base = at(u, v);
        // A peg's size follows the length of a hundredth of the board's width at its base. In a
        // 1920x1080 picture the far edge is 1060 pixels wide, so that step is 10.6 and local is 1;
        // at the near edge, 1820 wide, local is about 1.72.
        const double local = std::hypot(at(u + 0.01, v).x - base.x, at(u + 0.01, v).y - base.y) / 10.6;
        const int r = std::max(2, int(std::lround(13 * local)));
        const int rise = std::max(2, int(std::lround(34 * local)));
        const cv::Point b(int(std::lround(base.x)), int(std::lround(base.y)));
        // Painted from back to front: shadow, body, rounded foot, then the cap over the body's top
        // edge.
        cv::ellipse(reflectance, b + cv::Point(r / 3, r / 4), {r + 3, (r + 3) / 2}, 0, 0, 360, cv::Scalar(100, 104, 106),
                    cv::FILLED, cv::LINE_AA);
        cv::rectangle(reflectance, b - cv::Point(r, rise), b + cv::Point(r, 0), cv::Scalar(120, 122, 125), cv::FILLED,
                      cv::LINE_AA);
        cv::ellipse(reflectance, b, {r, r / 2}, 0, 0, 180, cv::Scalar(120, 122, 125), cv::FILLED, cv::LINE_AA);
        cv::ellipse(reflectance, b - cv::Point(0, rise), {r, r / 2}, 0, 0, 360, cap, cv::FILLED, cv::LINE_AA);
    };
    int peg = 0;
    // Rows go from far to near, so a nearer peg covers one behind it where they overlap.
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 7; ++i, ++peg) {
            cv::Scalar cap(205, 205, 208);
            if (peg == 3 || peg == 16)
                cap = cv::Scalar(200, 110, 30); // blue
            if (peg == 9 || peg == 22)
                cap = cv::Scalar(40, 200, 225); // yellow
            drawPeg(0.1 + i * 0.133, 0.14 + j * 0.24, cap);
        }
    }

    // Rubber objects: rings and blocks in assorted colours, green and pink close to the bands'.
    struct Thing {
        double x, y;      // reference pixels
        bool ring;
        double size;      // outer radius or half side, reference pixels
        cv::Scalar colour;
    };
    const Thing things[] = {
        {870, 520, true, 62, {70, 175, 45}},    // green ring
        {440, 640, false, 30, {85, 165, 35}},   // green block
        {1330, 560, true, 60, {190, 70, 215}},  // pink ring
        {1060, 390, false, 30, {175, 60, 200}}, // pink block
        {760, 420, true, 58, {200, 110, 30}},   // blue ring
        {1460, 690, true, 58, {40, 200, 220}},  // yellow ring
        {1180, 770, false, 32, {50, 40, 200}},  // red block
        {520, 430, true, 56, {30, 120, 235}},   // orange ring
        {1600, 420, false, 28, {200, 190, 40}}, // cyan block
    };
    for (const Thing &t : things) {
        const cv::Point c(int(std::lround(t.x * sx)), int(std::lround(t.y * sy)));
        // The same depth rule as the instruments' depthScale(), so both shrink alike toward the
        // far side. The green ring at y 520 gets 0.94 at 1920x1080, which turns its 62 into 58
        // pixels.
        const double local = std::min(sx, sy) * (0.72 + 0.45 * t.y / 1080.0);
        if (t.ring) {
            const cv::Size axes(int(std::lround(t.size * local)), int(std::lround(t.size * 0.62 * local)));
            const int thickness = std::max(2, int(std::lround(0.38 * t.size * local)));
            // The darker ring, set lower, shows from under the coloured one as its shaded side.
            // Angles run clockwise from the right, so the pale arc from 200 to 300 degrees lies
            // along the top, mostly to the left.
            cv::ellipse(reflectance, c + cv::Point(0, thickness / 3), axes, 0, 0, 360, t.colour * 0.55, thickness, cv::LINE_AA);
            cv::ellipse(reflectance, c, axes, 0, 0, 360, t.colour, thickness, cv::LINE_AA);
            cv::ellipse(reflectance, c, axes, 0, 200, 300, t.colour * 0.5 + cv::Scalar(110, 110, 110), std::max(1, thickness / 4),
                        cv::LINE_AA);
        } else {
            const int half = std::max(2, int(std::lround(t.size * local)));
            // Reaches lower than the lighter rectangle drawn next, and the strip left showing is
            // the block's front.
            cv::rectangle(reflectance, c - cv::Point(half, half / 2), c + cv::Point(half, half), t.colour * 0.6, cv::FILLED,
                          cv::LINE_AA);
            cv::rectangle(reflectance, c - cv::Point(half, half), c + cv::Point(half, half / 2), t.colour, cv::FILLED,
                          cv::LINE_AA);
        }
    }

    // Grain of the board and the cloth.
    cv::Mat grain(height, width, CV_16SC3);
    rng.fill(grain, cv::RNG::NORMAL, 0, 4);
    cv::Mat wide;
    reflectance.convertTo(wide, CV_16SC3);
    wide += grain;
    wide.convertTo(reflectance, CV_8UC3);

    // Lit by the lamp beside the lens, seen through the camera's gain and balance.
    m_background.create(height, width, CV_8UC3);
    // light() leaves out the drift, which changes with time and is applied in drawWhole().
    // Products above 255 are clipped, so strongly lit places turn flat.
    std::vector<cv::Vec3d> rowLight(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rowLight[size_t(x)] = m_look.light((x + 0.5) / width, (y + 0.5) / height);
        const cv::Vec3b *in = reflectance.ptr<cv::Vec3b>(y);
        cv::Vec3b *out = m_background.ptr<cv::Vec3b>(y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                out[x][c] = cv::saturate_cast<uint8_t>(in[x][c] * rowLight[size_t(x)][c]);
    }

    // The sensor's noise, more where the camera's gain raises a dim picture.
    const cv::Vec3d gain = m_look.cameraGain();
    // Dividing the green gain by the lamp leaves the camera's own gain. A lamp at 0.5 gives 1.9,
    // so the default noise of 2.5 becomes about 3.4; at 0.25 the gain stops at 3.
    const double raised = std::max(1.0, gain[1] / std::max(0.05, m_look.lamp));
    const double sigma = m_look.noise * std::sqrt(raised);
    if (sigma > 0) {
        // Rises and falls are stored as two 8-bit pictures so that addNoise() can use saturating
        // 8-bit sums. A pixel is above zero in at most one of them. The margin lets the pool be
        // shifted from phase to phase instead of drawing new noise.
        cv::Mat noise(height + noiseMargin, width + noiseMargin, CV_16SC3);
        rng.fill(noise, cv::RNG::NORMAL, 0, sigma);
        cv::Mat zero = cv::Mat::zeros(noise.size(), CV_16SC3);
        cv::Mat up;
        cv::Mat down;
        cv::max(noise, zero, up);
        cv::max(-noise, zero, down);
        up.convertTo(m_noiseUp, CV_8UC3);
        down.convertTo(m_noiseDown, CV_8UC3);
    }
}

// Paints the part of a frame that can be cached: instruments, caption and drift are left out
// because they depend on more than the phase.
cv::Mat SimulatedScene::drawPhase(int phase) const
{
    cv::Mat picture = m_background.clone();
    drawMoving(picture, phase, 0);
    addNoise(picture, phase, 0);
    return picture;
}

void SimulatedScene::addNoise(cv::Mat &target, int phase, int firstRow) const
{
    // Empty in the plain scene and when the look's noise is zero.
    if (m_noiseUp.empty())
        return;
    // Phase 10, for example, shifts the pool by 6 across and 4 down. Both shifts stay below
    // noiseMargin, so the area fits as long as the target's rows lie within the picture. Adding
    // firstRow gives a part drawn alone the noise it would have in the whole picture, which keeps
    // the seam from showing.
    const int dx = (phase * 7) % noiseMargin;
    const int dy = (phase * 13 + phase / 5) % noiseMargin;
    const cv::Rect area(dx, dy + firstRow, target.cols, target.rows);
    cv::add(target, m_noiseUp(area), target);
    cv::subtract(target, m_noiseDown(area), target);
}

void SimulatedScene::drawMoving(cv::Mat &target, int phase, int firstRow) const
{
    if (!m_look.plain)
        return;
    const double scale = m_height / 1080.0;
    const double angle = 2 * M_PI * (phase % loopFrames) / loopFrames;
    // Positions are worked out for the whole picture and then moved up by firstRow, so a part
    // drawn alone meets the cached rows above it; OpenCV clips what falls outside.
    const cv::Point shift(0, -firstRow);
    const cv::Point centre = cv::Point(m_width / 2, m_height / 2) + shift;

    // A sweeping pointer and a ball carried by an instrument shaft, moving along a figure of eight.
    const int reach = int(0.3 * m_height);
    cv::line(target, centre,
             {centre.x + int(reach * std::cos(angle)), centre.y + int(reach * std::sin(angle))},
             cv::Scalar(230, 220, 60), std::max(2, int(6 * scale)), cv::LINE_AA);
    // The height runs at twice the angle, which makes the eight: the ball starts at the right and
    // crosses the middle after a quarter of the loop.
    const cv::Point ball = cv::Point(m_width / 2 + int(0.35 * m_width * std::cos(angle)),
                                     m_height / 2 + int(0.3 * m_height * std::sin(2 * angle)))
        + shift;
    const cv::Point shaftBase = cv::Point(int(0.08 * m_width), int(0.97 * m_height)) + shift;
    cv::line(target, shaftBase, ball, cv::Scalar(60, 60, 60), std::max(4, int(22 * scale)), cv::LINE_AA);
    cv::line(target, shaftBase, ball, cv::Scalar(200, 200, 205), std::max(2, int(14 * scale)), cv::LINE_AA);
    const int radius = std::max(6, int(44 * scale));
    cv::circle(target, ball, radius, cv::Scalar(30, 120, 245), cv::FILLED, cv::LINE_AA);
    cv::circle(target, ball + cv::Point(-radius / 3, -radius / 3), radius / 4, cv::Scalar(235, 245, 255),
               cv::FILLED, cv::LINE_AA);
}

SimulatedScene::Encoded SimulatedScene::encode(const cv::Mat &bgr)
{
    Encoded encoded;
    encoded.bytes = encodeJpeg(bgr, jpegQuality, restartInterval(bgr.cols));
    const auto *b = reinterpret_cast<const uint8_t *>(encoded.bytes.constData());
    const int size = encoded.bytes.size();

    // Marker segments up to the start of scan, then the entropy-coded data with its markers.
    int i = 2;
    // Begins after the two bytes of the start marker. A segment's length counts its own two bytes
    // but not the marker's, hence the 2 added. Leaving after 0xDA puts i on the first byte of
    // coded data.
    while (i + 4 <= size && b[i] == 0xFF) {
        const int marker = b[i + 1];
        const int length = (b[i + 2] << 8) | b[i + 3];
        i += 2 + length;
        if (marker == 0xDA)
            break;
    }
    encoded.scanStart = i;
    while (i + 1 < size) {
        // Within coded data 0xFF starts either a marker or a stuffed pair with 0x00, so it is
        // judged by the byte after it and the two are skipped together. Stored offsets point at
        // the 0xFF, and restartMarkers[k] closes block row k.
        if (b[i] != 0xFF) {
            ++i;
            continue;
        }
        const int next = b[i + 1];
        if (next >= 0xD0 && next <= 0xD7) {
            encoded.restartMarkers.append(i);
        } else if (next == 0xD9) {
            encoded.endMarker = i;
            break;
        }
        i += 2;
    }
    return encoded;
}

// Encodes a phase when it is first asked for and keeps it; index must be from 0 to loopFrames - 1.
// The lock covers the encoding, so a second caller waits instead of repeating it. The reference
// outlives the lock because a filled entry is not replaced here.
const SimulatedScene::Encoded &SimulatedScene::phase(int index)
{
    QMutexLocker locker(&m_phasesLock);
    std::shared_ptr<const Encoded> &encoded = m_phases[index];
    if (!encoded)
        encoded = std::make_shared<const Encoded>(encode(drawPhase(index)));
    return *encoded;
}

cv::Mat SimulatedScene::drawCaption(quint32 number, const QString &caption) const
{
    const double scale = m_height / 1080.0;
    cv::Mat band(captionHeight(), m_width, CV_8UC3, cv::Scalar(24, 24, 24));
    // Pads the number to six digits, 42 becoming 000042. The caption goes in last, so a %1 inside
    // it is not taken for a place to fill.
    const std::string text = QStringLiteral("frame %1   %2").arg(number, 6, 10, QLatin1Char('0')).arg(caption).toStdString();
    cv::putText(band, text, {int(12 * scale) + 4, captionHeight() * 2 / 3}, cv::FONT_HERSHEY_SIMPLEX,
                std::max(0.45, 1.1 * scale), cv::Scalar(255, 255, 255), std::max(1, int(2 * scale)), cv::LINE_AA);
    // A bar that fills once a second of frames, visible at a glance.
    const int barWidth = int((number % 30 + 1) * (m_width / 4) / 30);
    cv::rectangle(band, {m_width - m_width / 4 - 8, 4}, {m_width - m_width / 4 - 8 + barWidth, captionHeight() / 4},
                  cv::Scalar(60, 200, 255), cv::FILLED);
    return band;
}

SimulatedScene::Encoded SimulatedScene::captionBand(quint32 number, const QString &caption) const
{
    return encode(drawCaption(number, caption));
}

// A negative instrumentsAt asks for a picture without instruments.
cv::Mat SimulatedScene::drawWhole(quint32 number, double instrumentsAt) const
{
    const int phaseIndex = int(number % loopFrames);
    cv::Mat whole = m_background.clone();
    drawMoving(whole, phaseIndex, 0);
    if (instrumentsAt >= 0)
        SimulatedInstruments::draw(whole, whole.size(), instrumentsAt, 0, m_look);
    // Drift scales the scene together with its instruments, before the noise, which it must not
    // scale. Without instruments the time comes from the frame number at 30 frames a second.
    if (m_look.drift) {
        const cv::Vec3d drift = m_look.driftAt(instrumentsAt >= 0 ? instrumentsAt : number / 30.0);
        cv::multiply(whole, cv::Scalar(drift[0], drift[1], drift[2]), whole);
    }
    addNoise(whole, phaseIndex, 0);
    return whole;
}

cv::Mat SimulatedScene::picture(quint32 number, const QString &caption, double instrumentsAt) const
{
    cv::Mat whole = drawWhole(number, instrumentsAt);
    const cv::Mat band = drawCaption(number, caption);
    // Pasted last, so the caption is free of drift and noise, as it is in joined frames.
    band.copyTo(whole(cv::Rect(0, 0, m_width, std::min(m_height, band.rows))));
    return whole;
}

// Writes one JPEG to out and returns its length, or 0 when it does not fit or the pieces do not
// line up; out is left untouched in that case.
size_t SimulatedScene::writeFrame(quint32 number, const QString &caption, uint8_t *out, size_t capacity,
                                  double instrumentsAt)
{
    if (m_look.drift) {
        // Every pixel changes with the camera's exposure and balance: the whole picture anew.
        const QByteArray bytes = encodeJpeg(picture(number, caption, instrumentsAt), jpegQuality, restartInterval(m_width));
        if (bytes.isEmpty() || size_t(bytes.size()) > capacity)
            return 0;
        std::memcpy(out, bytes.constData(), size_t(bytes.size()));
        return size_t(bytes.size());
    }
    const int phaseIndex = int(number % loopFrames);
    const Encoded &scene = phase(phaseIndex);
    const Encoded band = captionBand(number, caption);
    const int rows = m_captionRows;
    const int blockRows = (m_height + m_blockRowHeight - 1) / m_blockRowHeight;
    // With one interval per block row, n rows have n - 1 restart markers, since the last row ends
    // at the end marker. With another count the offsets used below would belong to the wrong rows.
    if (band.restartMarkers.size() != rows - 1 || scene.restartMarkers.size() != blockRows - 1)
        return 0;

    // The block rows from the first one an instrument reaches are drawn and encoded anew.
    int first = blockRows;
    Encoded lower;
    if (instrumentsAt >= 0) {
        const cv::Size size(m_width, m_height);
        first = std::max(rows, SimulatedInstruments::topRow(size, instrumentsAt, m_look) / m_blockRowHeight);
        if (first < blockRows) {
            const int firstRow = first * m_blockRowHeight;
            cv::Mat part = m_background.rowRange(firstRow, m_height).clone();
            drawMoving(part, phaseIndex, firstRow);
            SimulatedInstruments::draw(part, size, instrumentsAt, firstRow, m_look);
            addNoise(part, phaseIndex, firstRow);
            lower = encode(part);
            if (lower.restartMarkers.size() != blockRows - first - 1)
                return 0;
        }
    }

    // Scene headers, the band's block rows, the restart marker that ends the band, the scene's
    // rows up to the instruments' (with the marker after them), the instruments' rows, the end.
    const int bandBytes = band.endMarker - band.scanStart;
    // Marker rows - 1 closes the caption's last row, so the middle starts behind it. It ends with
    // the marker closing row first - 1, is empty when the instruments reach up to the caption, and
    // without redrawn rows runs through the scene's own end marker.
    const int middleStart = scene.restartMarkers[rows - 1] + 2;
    const int middleEnd = first < blockRows ? (first > rows ? scene.restartMarkers[first - 1] + 2 : middleStart) : scene.bytes.size();
    const int lowerBytes = first < blockRows ? lower.endMarker - lower.scanStart : 0;
    const size_t total = size_t(scene.scanStart) + size_t(bandBytes) + 2 + size_t(middleEnd - middleStart) + size_t(lowerBytes)
        + (first < blockRows ? 2 : 0);
    if (total > capacity)
        return 0;
    uint8_t *p = out;
    // Only the scene's header states the full height; those of the band and the lower part
    // describe shorter pictures, so just their coded data is copied.
    std::memcpy(p, scene.bytes.constData(), size_t(scene.scanStart));
    p += scene.scanStart;
    std::memcpy(p, band.bytes.constData() + band.scanStart, size_t(bandBytes));
    p += bandBytes;
    *p++ = 0xFF;
    *p++ = uint8_t(0xD0 + ((rows - 1) & 7));
    std::memcpy(p, scene.bytes.constData() + middleStart, size_t(middleEnd - middleStart));
    p += middleEnd - middleStart;
    if (first < blockRows) {
        // Restart markers count from 0 to 7 and round again, and the lower part numbered its own
        // from 0. With first at 31, the marker after row 30 is 0xD6, so the lower part's first one
        // becomes 0xD7 and the next 0xD0.
        uint8_t *start = p;
        std::memcpy(p, lower.bytes.constData() + lower.scanStart, size_t(lowerBytes));
        p += lowerBytes;
        // Its restart markers continue the count of the whole picture's.
        for (int j = 0; j < lower.restartMarkers.size(); ++j)
            start[lower.restartMarkers[j] - lower.scanStart + 1] = uint8_t(0xD0 + ((first + j) & 7));
        *p++ = 0xFF;
        *p++ = 0xD9;
    }
    return total;
}
