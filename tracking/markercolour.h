#pragma once

#include <QMap>
#include <QString>

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <vector>

// The two instruments a trainee holds, each with a band of coloured tape behind its jaws.
enum class Instrument { Left = 0, Right = 1 };

// The colour range of one instrument's band in hue, saturation and value: hue in degrees (0 to
// 359; a range whose low end is above its high end wraps through red, 330-20 holds 350 and 10),
// saturation and value from 0 to 255 (value is the largest of red, green and blue).
struct MarkerColour {
    int hueLow = 0;
    int hueHigh = 359;
    int saturationLow = 0;
    int saturationHigh = 255;
    int valueLow = 0;
    int valueHigh = 255;

    bool contains(int hue, int saturation, int value) const;
    // Well inside the range: hue a sixth of the range's width in from each end, saturation and
    // value at least a quarter above their low bounds. A band is found anew only where its colour
    // is held strongly; the fringe of the range (a dull line of the scene that only just makes
    // it) is followed, never taken for a band.
    bool containsStrongly(int hue, int saturation, int value) const;
    bool isValid() const;
    bool operator==(const MarkerColour &other) const;
    bool operator!=(const MarkerColour &other) const { return !(*this == other); }
};

// Hue (degrees), saturation and value of one colour given as blue, green, red.
void hsvOf(int blue, int green, int red, int *hue, int *saturation, int *value);

// The built-in colours: green on the left instrument, magenta on the right.
MarkerColour defaultMarkerColour(Instrument instrument);

// Learns a band's colour from a tapped point of a picture (blue, green, red, x or blue, green,
// red): the patch of like colour around the tap, and hue, saturation and value bounds around its
// pixels with a margin for changing light; the hue range is at most 60 degrees wide, so it never
// takes in a neighbouring colour (a dim magenta never reaches red). False when the tap is off the picture or on a colour
// too grey or too dark to follow (the colour is left as it was).
bool learnMarkerColour(const cv::Mat &picture, cv::Point tap, MarkerColour *colour);

// "hue 75-165 saturation 120-255 value 100-255", and back (false on any other text).
QString markerColourText(const MarkerColour &colour);
bool parseMarkerColour(const QString &text, MarkerColour *colour);

// The colour as the attributes it is remembered with per camera (hue, saturation, value, each
// "low-high"), under the name markerSettingName gives, and back; false when an attribute is
// missing or out of range.
QString markerSettingName(Instrument instrument);
QMap<QString, QString> markerColourAttributes(const MarkerColour &colour);
bool markerColourFromAttributes(const QMap<QString, QString> &attributes, MarkerColour *colour);

// How strongly a colour holds each band's colour, for every colour at once: one table per way a
// picture holds its colours and per band, indexed by the top five bits of each of the colour's
// three values; 2 where it holds the band's colour strongly, 1 where it holds it, else 0.
class MarkerColourTable
{
public:
    enum Layout {
        Bgr,            // index (blue >> 3) << 10 | (green >> 3) << 5 | red >> 3
        YccFullRange,   // index (Y >> 3) << 10 | (Cb >> 3) << 5 | Cr >> 3, JPEG's full range
        YccLimitedRange // the same in video's limited range (Y 16-235, chroma 16-240)
    };
    static constexpr int size = 32 * 32 * 32;

    MarkerColourTable();
    void setColours(const MarkerColour &left, const MarkerColour &right);
    const MarkerColour &colour(Instrument instrument) const { return m_colours[int(instrument)]; }
    // The table of that layout for that band (built on first use after the colours changed).
    const uint8_t *levels(Layout layout, Instrument instrument);

private:
    std::array<MarkerColour, 2> m_colours;
    std::vector<uint8_t> m_levels; // layout by layout, each the left band's table then the right's
    std::array<bool, 3> m_built {};
};
