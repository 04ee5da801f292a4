/*
 * Matches colours against a band's hue, saturation and value range, learns such a range from a
 * tapped point, and converts ranges to and from text and attributes. Learning and matching both go
 * through hsvOf, so learned bounds and tested colours share one scale. For matching many pixels,
 * MarkerColourTable works out the answer for a coarse grid of colours in advance, using contains
 * and containsStrongly. Changing its colours only marks the tables stale; the next call of levels
 * for a layout rebuilds them.
 */
#include "tracking/markercolour.h"

#include <QRegularExpression>
#include <QStringList>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A learned range is at least this wide in hue, keeps this margin around what was seen, and is
// at most this wide: tape colours lie about 60 degrees apart, so a wider range (a dim, noisy band
// spreads its hues) would take in the neighbouring colour's objects, a magenta's the red pegs.
constexpr int narrowestHue = 40;
// Degrees added on both sides of the hues seen, before the width limits are applied.
constexpr int hueMargin = 15;
constexpr int widestHue = 60;
// Darker and greyer than what was seen by this factor still counts (shadows, the band turned away).
constexpr double shadeFactor = 0.6;
// Below these the tapped colour is too grey or too dark to tell from the scene.
constexpr int leastSaturation = 60;
constexpr int leastValue = 50;
// Learned lower bounds never fall below these two floors, however dull or dark the band was when
// tapped.
constexpr int floorSaturation = 40;
constexpr int floorValue = 40;

// The second step is needed because % keeps the sign in C++: -10 stays -10, then becomes 350.
int wrapHue(int hue)
{
    return ((hue % 360) + 360) % 360;
}

// Accepts a low end above the high end, since a hue range may wrap; isValid refuses that for
// saturation and value. The outputs are written only once both numbers have passed.
bool parseRange(const QString &text, int maximum, int *low, int *high)
{
    static const QRegularExpression range(QStringLiteral("^\\s*(\\d{1,3})\\s*-\\s*(\\d{1,3})\\s*$"));
    const QRegularExpressionMatch m = range.match(text);
    if (!m.hasMatch())
        return false;
    const int a = m.captured(1).toInt();
    const int b = m.captured(2).toInt();
    if (a > maximum || b > maximum)
        return false;
    *low = a;
    *high = b;
    return true;
}

QString rangeText(int low, int high)
{
    return QStringLiteral("%1-%2").arg(low).arg(high);
}

// Nearest-rank percentile. The list must not be empty, as size() - 1 would wrap around, and it is
// left reordered. With 12 values, 0.02 gives position 0 and 0.98 gives 11, so the outliers are
// only dropped from larger patches.
int percentile(std::vector<int> &values, double fraction)
{
    const size_t at = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
    std::nth_element(values.begin(), values.begin() + long(at), values.end());
    return values[at];
}

// Converting luma and chroma to red, green and blue can land outside 0 to 255, so the result is
// rounded and then limited.
int clampByte(double v)
{
    return std::clamp(int(std::lround(v)), 0, 255);
}

} // namespace

// Blue 40, green 200, red 80 has a spread of 160: hue 120 + 60 * (40 - 80) / 160 = 105, saturation
// 204, value 200.
void hsvOf(int blue, int green, int red, int *hue, int *saturation, int *value)
{
    const int maximum = std::max({blue, green, red});
    const int minimum = std::min({blue, green, red});
    const int spread = maximum - minimum;
    *value = maximum;
    *saturation = maximum == 0 ? 0 : (spread * 255 + maximum / 2) / maximum;
    // Greys have no hue; returning here with 0 also avoids dividing by a zero spread.
    if (spread == 0) {
        *hue = 0;
        return;
    }
    double h;
    if (maximum == red)
        h = 60.0 * (green - blue) / spread;
    else if (maximum == green)
        h = 120.0 + 60.0 * (blue - red) / spread;
    else
        h = 240.0 + 60.0 * (red - green) / spread;
    *hue = wrapHue(int(std::lround(h)));
}

// Both ends count as inside. When the range wraps, a hue needs to pass only one of the two ends.
bool MarkerColour::contains(int hue, int saturation, int value) const
{
    const bool hueInside = hueLow <= hueHigh ? (hue >= hueLow && hue <= hueHigh) : (hue >= hueLow || hue <= hueHigh);
    return hueInside && saturation >= saturationLow && saturation <= saturationHigh && value >= valueLow && value <= valueHigh;
}

// Tests against a shrunken copy of the range. The built-in green, hue 75-165, is 90 wide, so 15
// comes off each end and leaves 90-150; saturation must reach 150 and value 125. The modulo makes
// this work for wrapped ranges too: 330-20 is 50 wide and shrinks to 338-12.
bool MarkerColour::containsStrongly(int hue, int saturation, int value) const
{
    const int width = (hueHigh - hueLow + 360) % 360;
    const int inset = width / 6;
    MarkerColour core = *this;
    core.hueLow = wrapHue(hueLow + inset);
    core.hueHigh = wrapHue(hueHigh - inset);
    // Capped at the high bound, otherwise a low bound of 240 would rise to 300 and nothing could
    // match.
    core.saturationLow = std::min(saturationHigh, saturationLow + saturationLow / 4);
    core.valueLow = std::min(valueHigh, valueLow + valueLow / 4);
    return core.contains(hue, saturation, value);
}

bool MarkerColour::isValid() const
{
    // The order of the hue ends is deliberately not checked, because a low end above the high end
    // means a range through red.
    const auto inside = [](int v, int maximum) { return v >= 0 && v <= maximum; };
    return inside(hueLow, 359) && inside(hueHigh, 359) && inside(saturationLow, 255) && inside(saturationHigh, 255)
        && inside(valueLow, 255) && inside(valueHigh, 255) && saturationLow <= saturationHigh && valueLow <= valueHigh;
}

bool MarkerColour::operator==(const MarkerColour &other) const
{
    return hueLow == other.hueLow && hueHigh == other.hueHigh && saturationLow == other.saturationLow
        && saturationHigh == other.saturationHigh && valueLow == other.valueLow && valueHigh == other.valueHigh;
}

MarkerColour defaultMarkerColour(Instrument instrument)
{
    // The upper saturation and value bounds stay at 255 from the member defaults, so a brighter or
    // purer band still matches.
    MarkerColour colour;
    if (instrument == Instrument::Left) {
        // Green tape: clear of the yellow-greens and cyans around it, and of dull, dark greens.
        colour.hueLow = 75;
        colour.hueHigh = 165;
        colour.saturationLow = 120;
        colour.valueLow = 100;
    } else {
        // Magenta tape: between violet and pink.
        colour.hueLow = 280;
        colour.hueHigh = 340;
        colour.saturationLow = 100;
        colour.valueLow = 90;
    }
    return colour;
}

bool learnMarkerColour(const cv::Mat &picture, cv::Point tap, MarkerColour *colour)
{
    if (picture.empty() || (picture.type() != CV_8UC4 && picture.type() != CV_8UC3)
        || !cv::Rect(0, 0, picture.cols, picture.rows).contains(tap))
        return false;
    // The patch looked at: a square around the tap, a sixth of the picture's height across.
    const int radius = std::max(8, picture.rows / 12);
    // Near the picture's edge the square is clipped, so the tap need not be at its centre; the
    // seed is therefore worked out from the clipped corner.
    const cv::Rect area = cv::Rect(tap.x - radius, tap.y - radius, 2 * radius + 1, 2 * radius + 1)
        & cv::Rect(0, 0, picture.cols, picture.rows);
    cv::Mat bgr;
    if (picture.type() == CV_8UC4)
        cv::cvtColor(picture(area), bgr, cv::COLOR_BGRA2BGR);
    else
        bgr = picture(area).clone();
    const cv::Point seed = tap - area.tl();

    // The tapped colour, with the camera's noise averaged out, must be a colour at all.
    cv::Mat smooth;
    cv::blur(bgr, smooth, cv::Size(5, 5));
    const cv::Vec3b seedColour = smooth.at<cv::Vec3b>(seed);
    int seedHue = 0;
    int seedSaturation = 0;
    int seedValue = 0;
    hsvOf(seedColour[0], seedColour[1], seedColour[2], &seedHue, &seedSaturation, &seedValue);
    if (seedSaturation < leastSaturation || seedValue < leastValue)
        return false;

    // The band: the connected patch of like colour around the tap.
    cv::Mat mask = cv::Mat::zeros(bgr.rows + 2, bgr.cols + 2, CV_8UC1);
    const cv::Scalar tolerance(28, 28, 28);
    // With the fixed range, pixels are compared with the seed and not with their neighbour, so the
    // fill cannot creep along a gradual change of colour. Only the mask is written, with 255 for
    // pixels in the patch.
    cv::floodFill(smooth, mask, seed, cv::Scalar(), nullptr, tolerance, tolerance,
                  8 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    std::vector<int> hues;
    std::vector<int> saturations;
    std::vector<int> values;
    for (int y = 0; y < bgr.rows; ++y) {
        // The mask floodFill needs is one pixel larger on every side, hence the shift by one row
        // and one column.
        const uint8_t *inside = mask.ptr<uint8_t>(y + 1) + 1;
        // The smoothed picture only decides which pixels belong; their colours come from the
        // unsmoothed one, so the learned range covers the noise that tracking will meet.
        const cv::Vec3b *row = bgr.ptr<cv::Vec3b>(y);
        for (int x = 0; x < bgr.cols; ++x) {
            if (!inside[x])
                continue;
            int h = 0;
            int s = 0;
            int v = 0;
            hsvOf(row[x][0], row[x][1], row[x][2], &h, &s, &v);
            // Hue as a signed distance from the tapped hue, so a range through red stays whole.
            int d = wrapHue(h - seedHue);
            // Distances end up between -180 and 179: with a tapped hue of 10, a pixel at 350 gives
            // 340 and then -20.
            if (d >= 180)
                d -= 360;
            hues.push_back(d);
            saturations.push_back(s);
            values.push_back(v);
        }
    }
    // Too few pixels make no dependable range; this also keeps the lists given to percentile from
    // being empty.
    constexpr size_t fewestPixels = 12;
    if (hues.size() < fewestPixels)
        return false;

    int low = percentile(hues, 0.02) - hueMargin;
    int high = percentile(hues, 0.98) + hueMargin;
    // Widened evenly, rounding up: -17 to 18 is 35 wide, grows by 3 on each side and ends as -20
    // to 21.
    if (high - low < narrowestHue) {
        const int grow = (narrowestHue - (high - low) + 1) / 2;
        low -= grow;
        high += grow;
    }
    if (high - low > widestHue) {
        // Around the middle of the hues seen.
        const int middle = percentile(hues, 0.5);
        // The limits can only narrow the range: -45 to 50 with a middle of 0 becomes -30 to 30.
        // With a middle of 30 it becomes 0 to 50, as the upper end is already closer than 30.
        low = std::max(low, middle - widestHue / 2);
        high = std::min(high, middle + widestHue / 2);
    }
    MarkerColour learned;
    // Turns distances back into hues: a tapped hue of 350 with -20 to 21 gives the wrapped range
    // 330-11.
    learned.hueLow = wrapHue(seedHue + low);
    learned.hueHigh = wrapHue(seedHue + high);
    // A low percentile of 200 gives a bound of 120, while 60 would give 36 and is raised to the
    // floor of 40.
    learned.saturationLow = std::max(floorSaturation, int(percentile(saturations, 0.02) * shadeFactor));
    learned.saturationHigh = 255;
    learned.valueLow = std::max(floorValue, int(percentile(values, 0.02) * shadeFactor));
    learned.valueHigh = 255;
    *colour = learned;
    return true;
}

QString markerColourText(const MarkerColour &colour)
{
    return QStringLiteral("hue %1 saturation %2 value %3")
        .arg(rangeText(colour.hueLow, colour.hueHigh), rangeText(colour.saturationLow, colour.saturationHigh),
             rangeText(colour.valueLow, colour.valueHigh));
}

bool parseMarkerColour(const QString &text, MarkerColour *colour)
{
    // Exactly six words are expected, so a range written with spaces, such as 75 - 165, is refused
    // here although parseRange would take it.
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    if (words.size() != 6 || words[0] != QLatin1String("hue") || words[2] != QLatin1String("saturation")
        || words[4] != QLatin1String("value"))
        return false;
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("hue"), words[1]);
    attributes.insert(QStringLiteral("saturation"), words[3]);
    attributes.insert(QStringLiteral("value"), words[5]);
    return markerColourFromAttributes(attributes, colour);
}

QString markerSettingName(Instrument instrument)
{
    return instrument == Instrument::Left ? QStringLiteral("marker_left") : QStringLiteral("marker_right");
}

QMap<QString, QString> markerColourAttributes(const MarkerColour &colour)
{
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("hue"), rangeText(colour.hueLow, colour.hueHigh));
    attributes.insert(QStringLiteral("saturation"), rangeText(colour.saturationLow, colour.saturationHigh));
    attributes.insert(QStringLiteral("value"), rangeText(colour.valueLow, colour.valueHigh));
    return attributes;
}

bool markerColourFromAttributes(const QMap<QString, QString> &attributes, MarkerColour *colour)
{
    // Filled in a local, so the caller's colour is unchanged on failure. A missing attribute reads
    // as an empty string, which parseRange refuses.
    MarkerColour read;
    if (!parseRange(attributes.value(QStringLiteral("hue")), 359, &read.hueLow, &read.hueHigh)
        || !parseRange(attributes.value(QStringLiteral("saturation")), 255, &read.saturationLow, &read.saturationHigh)
        || !parseRange(attributes.value(QStringLiteral("value")), 255, &read.valueLow, &read.valueHigh)
        || !read.isValid())
        return false;
    *colour = read;
    return true;
}

MarkerColourTable::MarkerColourTable()
    : m_levels(size_t(3 * 2 * size))
{
    setColours(defaultMarkerColour(Instrument::Left), defaultMarkerColour(Instrument::Right));
}

void MarkerColourTable::setColours(const MarkerColour &left, const MarkerColour &right)
{
    // The tables keep their old contents until levels is called again, so a pointer fetched
    // earlier must not be relied on for the new colours.
    m_colours = {left, right};
    m_built = {};
}

const uint8_t *MarkerColourTable::levels(Layout layout, Instrument instrument)
{
    uint8_t *tables = m_levels.data() + size_t(layout) * 2 * size;
    // One pass fills the tables of both bands for this layout, so asking for the second band costs
    // nothing more.
    if (!m_built[size_t(layout)]) {
        // Each cell stands for the colour at its centre.
        for (int a = 0; a < 32; ++a) {
            for (int b = 0; b < 32; ++b) {
                for (int c = 0; c < 32; ++c) {
                    // Cell 5 covers 40 to 47 and is judged at 43.5; the up to eight values in a
                    // cell share one answer, so a range's edges are only as fine as the cells.
                    const double first = a * 8 + 3.5;
                    const double second = b * 8 + 3.5;
                    const double third = c * 8 + 3.5;
                    int blue;
                    int green;
                    int red;
                    if (layout == Bgr) {
                        blue = clampByte(first);
                        green = clampByte(second);
                        red = clampByte(third);
                    } else {
                        double y = first;
                        double cb = second - 128;
                        double cr = third - 128;
                        if (layout == YccLimitedRange) {
                            // Stretches luma 16-235 to 0-255 and chroma by its own factor; luma
                            // below 16 turns negative and is clamped later.
                            y = (y - 16) * 255.0 / 219.0;
                            cb *= 255.0 / 224.0;
                            cr *= 255.0 / 224.0;
                        }
                        red = clampByte(y + 1.402 * cr);
                        green = clampByte(y - 0.344136 * cb - 0.714136 * cr);
                        blue = clampByte(y + 1.772 * cb);
                    }
                    int h = 0;
                    int s = 0;
                    int v = 0;
                    hsvOf(blue, green, red, &h, &s, &v);
                    // For Bgr, blue 40, green 200, red 80 falls in cells 5, 25 and 10, index 5120
                    // + 800 + 10 = 5930. Its centre has hue 105, saturation 200 and value 204, so
                    // the built-in green stores 2 there.
                    const size_t index = size_t((a << 10) | (b << 5) | c);
                    for (size_t i = 0; i < 2; ++i) {
                        const bool held = m_colours[i].contains(h, s, v);
                        tables[i * size + index] = uint8_t(held ? (m_colours[i].containsStrongly(h, s, v) ? 2 : 1) : 0);
                    }
                }
            }
        }
        m_built[size_t(layout)] = true;
    }
    return tables + size_t(instrument) * size;
}
