/*
 * Paints a synthetic camera picture and delivers it as JPEG frames by splicing encoded pieces
 * instead of compressing the whole picture for each frame. The background is painted once per
 * picture size, and its moving parts repeat over a fixed loop of phases whose encoded form is
 * cached on first use. A frame takes its headers and untouched rows from the cached phase, while
 * the caption rows and the rows from the instruments down are encoded fresh. This works because
 * each block row is its own restart interval and the pieces share one quality and width. A second
 * path draws the same content as plain pixels, without the JPEG step.
 */
#include "simcam/simulatedscene.h"

#include "simcam/jpegencoder.h"
#include "simcam/simulatedinstruments.h"

#include <QMutexLocker>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace {

// One quality for the scene, the caption and the instrument rows: a spliced frame carries just the
// scene's headers, so the other pieces are decoded with the scene's tables.
constexpr int jpegQuality = 85;

// Block rows of 16 pixels (the encoder's 4:2:0 sampling); one restart interval per row.
constexpr int blockSize = 16;

// The width in 16-pixel blocks, rounded up: 1920 gives 120, 1000 gives 63. A restart at the end of
// a block row resets the decoder's prediction, so a row's bytes do not depend on the rows above it
// and can be exchanged.
int restartInterval(int width)
{
    return (width + blockSize - 1) / blockSize;
}

} // namespace

std::shared_ptr<SimulatedScene> SimulatedScene::forSize(int width, int height)
{
    // Held while a missing scene is built, so two threads asking for the same new size get one
    // scene; callers for other sizes wait meanwhile. The map keeps its own reference, so a scene
    // outlives its users.
    static QMutex lock;
    static std::map<std::pair<int, int>, std::shared_ptr<SimulatedScene>> scenes;
    QMutexLocker locker(&lock);
    std::shared_ptr<SimulatedScene> &scene = scenes[{width, height}];
    if (!scene)
        scene.reset(new SimulatedScene(width, height));
    return scene;
}

SimulatedScene::SimulatedScene(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_phases(loopFrames)
{
    const double scale = height / 1080.0;
    const int captionTarget = std::max(32, int(std::lround(64 * scale)));
    // Rounded up to whole block rows, because the splice can replace nothing smaller. At height
    // 1080 the target is 64 pixels, which makes 4 rows of 16; at 720 it is 43, which makes 3.
    m_captionRows = (captionTarget + m_blockRowHeight - 1) / m_blockRowHeight;

    // A lit training field: a gradient, fine fabric-like grain, a grid with labels and pegs.
    m_background.create(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        const double t = double(y) / height;
        m_background.row(y).setTo(cv::Scalar(30 + 30 * t, 80 - 30 * t, 45 + 20 * (1 - t)));
    }
    // Signed 16-bit, since the noise is negative about half the time; the sum is clamped to 0..255
    // on the way back to 8 bits. The fixed seed gives the same grain for a size on each run.
    cv::Mat grain(height, width, CV_16SC3);
    cv::RNG rng(20240611);
    rng.fill(grain, cv::RNG::NORMAL, 0, 5);
    cv::Mat wide;
    m_background.convertTo(wide, CV_16SC3);
    wide += grain;
    wide.convertTo(m_background, CV_8UC3);

    const int step = std::max(24, int(std::lround(96 * scale)));
    const cv::Scalar gridColour(70, 120, 80);
    for (int x = step / 2; x < width; x += step)
        cv::line(m_background, {x, 0}, {x, height - 1}, gridColour, 1, cv::LINE_AA);
    for (int y = step / 2; y < height; y += step)
        cv::line(m_background, {0, y}, {width - 1, y}, gridColour, 1, cv::LINE_AA);
    // Counts grid crossings row by row. Cell 13 is labelled B3, and the letters start over after
    // cell 259; cells 3, 10, 17 and so on get a peg.
    int cell = 0;
    for (int y = step / 2; y < height; y += step) {
        for (int x = step / 2; x < width; x += step, ++cell) {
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
    // No one may take this picture for the box camera's.
    const double markScale = std::max(0.8, 3.0 * scale);
    const int markThickness = std::max(2, int(6 * scale));
    int baseline = 0;
    const cv::Size mark = cv::getTextSize("SIMULATED", cv::FONT_HERSHEY_DUPLEX, markScale, markThickness, &baseline);
    const cv::Point markAt(width - mark.width - std::max(8, int(32 * scale)), height - baseline - std::max(8, int(32 * scale)));
    // The dark, thicker copy goes first, so that it remains as an outline and shadow around the
    // bright text.
    cv::putText(m_background, "SIMULATED", markAt + cv::Point(2, 2), cv::FONT_HERSHEY_DUPLEX, markScale, cv::Scalar(0, 0, 0),
                markThickness + 2, cv::LINE_AA);
    cv::putText(m_background, "SIMULATED", markAt, cv::FONT_HERSHEY_DUPLEX, markScale, cv::Scalar(40, 200, 255),
                markThickness, cv::LINE_AA);
}

cv::Mat SimulatedScene::drawPhase(int phase) const
{
    // A deep copy, because the background is shared by the phases and must stay free of moving
    // parts.
    cv::Mat picture = m_background.clone();
    drawMoving(picture, phase, 0);
    return picture;
}

// Draws into a target that may hold just the picture's rows from firstRow on. Positions are
// computed and truncated in whole-picture coordinates and then shifted by whole rows, so a partial
// picture matches the full one; what falls outside the target is clipped.
void SimulatedScene::drawMoving(cv::Mat &target, int phase, int firstRow) const
{
    const double scale = m_height / 1080.0;
    const double angle = 2 * M_PI * (phase % loopFrames) / loopFrames;
    const cv::Point shift(0, -firstRow);
    const cv::Point centre = cv::Point(m_width / 2, m_height / 2) + shift;

    // A sweeping pointer and a ball carried by an instrument shaft, moving along a figure of eight.
    const int reach = int(0.3 * m_height);
    cv::line(target, centre,
             {centre.x + int(reach * std::cos(angle)), centre.y + int(reach * std::sin(angle))},
             cv::Scalar(230, 220, 60), std::max(2, int(6 * scale)), cv::LINE_AA);
    // At phase 0 of a 1920x1080 picture the ball is at (1632, 540). The doubled angle in the
    // vertical part makes the path cross itself in the centre.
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

// Compresses a picture and records where its scan data starts, where its restart markers are and
// where its end marker is, so that writeFrame() can cut it at block rows.
SimulatedScene::Encoded SimulatedScene::encode(const cv::Mat &bgr)
{
    Encoded encoded;
    encoded.bytes = encodeJpeg(bgr, jpegQuality, restartInterval(bgr.cols));
    const auto *b = reinterpret_cast<const uint8_t *>(encoded.bytes.constData());
    const int size = encoded.bytes.size();

    // Marker segments up to the start of scan, then the entropy-coded data with its markers.
    int i = 2;
    // Starts behind the two-byte start marker. A segment's length counts its own two bytes but not
    // the marker, hence 2 + length; after the start-of-scan segment, i is at the first
    // entropy-coded byte.
    while (i + 4 <= size && b[i] == 0xFF) {
        const int marker = b[i + 1];
        const int length = (b[i + 2] << 8) | b[i + 3];
        i += 2 + length;
        if (marker == 0xDA)
            break;
    }
    encoded.scanStart = i;
    while (i + 1 < size) {
        if (b[i] != 0xFF) {
            ++i;
            continue;
        }
        // Inside the scan a data byte 0xFF is followed by a stuffed 0x00, so it is told apart from
        // a marker by its second byte and both are skipped. Recorded offsets point at the 0xFF.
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

// The index must lie in 0..loopFrames - 1. Encoding happens under the lock, so a phase is encoded
// once; the returned reference stays usable after unlocking because a filled entry is not replaced
// here.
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

// The uncompressed counterpart of writeFrame(). The caption is copied in last, so it covers
// instruments that reach that high; a negative instrumentsAt leaves them out.
cv::Mat SimulatedScene::picture(quint32 number, const QString &caption, double instrumentsAt) const
{
    cv::Mat whole = drawPhase(int(number % loopFrames));
    if (instrumentsAt >= 0)
        SimulatedInstruments::draw(whole, whole.size(), instrumentsAt);
    const cv::Mat band = drawCaption(number, caption);
    band.copyTo(whole(cv::Rect(0, 0, m_width, std::min(m_height, band.rows))));
    return whole;
}

// Returns the number of bytes written, or 0 when the pieces do not have the expected rows or the
// frame exceeds capacity. Those checks come before the first copy, so out is untouched on 0.
size_t SimulatedScene::writeFrame(quint32 number, const QString &caption, uint8_t *out, size_t capacity,
                                  double instrumentsAt)
{
    const int phaseIndex = int(number % loopFrames);
    const Encoded &scene = phase(phaseIndex);
    const Encoded band = captionBand(number, caption);
    const int rows = m_captionRows;
    const int blockRows = (m_height + m_blockRowHeight - 1) / m_blockRowHeight;
    // The last row has no restart marker behind it, so N rows have N - 1 markers: 1080 lines make
    // 68 rows and 67 markers. Another count would make the cuts below land in the wrong place.
    if (band.restartMarkers.size() != rows - 1 || scene.restartMarkers.size() != blockRows - 1)
        return 0;

    // The block rows from the first one an instrument reaches are drawn and encoded anew.
    int first = blockRows;
    Encoded lower;
    if (instrumentsAt >= 0) {
        const cv::Size size(m_width, m_height);
        // Rounds down to the block row containing the top edge: row 400 gives block row 25. The
        // lower bound keeps the caption's rows out of the redrawn part.
        first = std::max(rows, SimulatedInstruments::topRow(size, instrumentsAt) / m_blockRowHeight);
        if (first < blockRows) {
            const int firstRow = first * m_blockRowHeight;
            // rowRange() shares pixels with the background, so the clone keeps the drawing out of
            // it. Moving parts go in before the instruments, the same order as in picture().
            cv::Mat part = m_background.rowRange(firstRow, m_height).clone();
            drawMoving(part, phaseIndex, firstRow);
            SimulatedInstruments::draw(part, size, instrumentsAt, firstRow);
            lower = encode(part);
            if (lower.restartMarkers.size() != blockRows - first - 1)
                return 0;
        }
    }

    // Scene headers, the band's block rows, the restart marker that ends the band, the scene's
    // rows up to the instruments' (with the marker after them), the instruments' rows, the end.
    const int bandBytes = band.endMarker - band.scanStart;
    // Marker rows - 1 closes the last scene row under the caption; the data behind it belongs to
    // the first row below the caption.
    const int middleStart = scene.restartMarkers[rows - 1] + 2;
    // Without redrawn rows the middle runs to the end of the scene and brings its end marker
    // along. When the instruments reach up to the caption, the middle is empty and the caption's
    // closing marker leads straight into the redrawn rows.
    const int middleEnd = first < blockRows ? (first > rows ? scene.restartMarkers[first - 1] + 2 : middleStart) : scene.bytes.size();
    const int lowerBytes = first < blockRows ? lower.endMarker - lower.scanStart : 0;
    const size_t total = size_t(scene.scanStart) + size_t(bandBytes) + 2 + size_t(middleEnd - middleStart) + size_t(lowerBytes)
        + (first < blockRows ? 2 : 0);
    if (total > capacity)
        return 0;
    uint8_t *p = out;
    std::memcpy(p, scene.bytes.constData(), size_t(scene.scanStart));
    p += scene.scanStart;
    std::memcpy(p, band.bytes.constData() + band.scanStart, size_t(bandBytes));
    p += bandBytes;
    *p++ = 0xFF;
    *p++ = uint8_t(0xD0 + ((rows - 1) & 7));
    std::memcpy(p, scene.bytes.constData() + middleStart, size_t(middleEnd - middleStart));
    p += middleEnd - middleStart;
    if (first < blockRows) {
        // Kept because p moves on, while the marker offsets are relative to the start of this
        // copy. The redrawn part was encoded with its count starting at 0, but restart numbers run
        // modulo 8 over the whole picture: with first = 25 its first marker becomes 0xD1.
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
