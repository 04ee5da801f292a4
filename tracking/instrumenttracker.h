#pragma once

#include "tracking/markercolour.h"
#include "tracking/oneeurofilter.h"

#include <QtGlobal>

#include <opencv2/core.hpp>

#include <array>

// A picture to find the instruments in, as the camera's decoder hands it over, sharing its pixels:
// the picture (blue, green, red, x, four bytes a pixel; possibly decoded at a reduced size) and,
// when the decoder made them, the JPEG's own colour planes (luma at the frame's size, blue and red
// chroma at half its width and half or all of its height). With planes the picture is not read.
struct TrackerFrame {
    cv::Mat picture;
    cv::Mat luma;
    cv::Mat blue;
    cv::Mat red;
    // Planes in video's limited range (luma 16-235) rather than JPEG's full range.
    bool limitedRange = false;
    // The size positions are given in: the camera's full frame. Empty: the size of the luma plane,
    // or else of the picture.
    cv::Size fullSize;

    bool hasPlanes() const { return !luma.empty() && !blue.empty() && !red.empty(); }
};

// Where one instrument's band is in one frame: the centre of the band, smoothed, in pixels of the
// camera's full-size picture (pixel centres at whole numbers), whether the band is seen at all,
// and how sure the tracker is of it (0 to 1; seen with confidence from confidentAt). x and y mean
// nothing while it is not seen.
struct TrackPoint {
    double x = 0;
    double y = 0;
    bool visible = false;
    double confidence = 0;

    static constexpr double confidentAt = 0.5;
    bool confident() const { return visible && confidence >= confidentAt; }
};

// The instruments in one frame, and the frame's time in milliseconds.
struct TrackSample {
    qint64 tMs = 0;
    TrackPoint left;
    TrackPoint right;

    const TrackPoint &at(Instrument instrument) const { return instrument == Instrument::Left ? left : right; }
    TrackPoint &at(Instrument instrument) { return instrument == Instrument::Left ? left : right; }
};

// Finds the two bands frame after frame. For each instrument it predicts the band's place from
// its last two positions and looks in a window around that place, in a picture of half the
// frame's size (half its width and height): the band's colours picked out through a table,
// connected patches with an area between a least and a largest size, a band's short, thick
// shape and a good part of them holding the colour strongly (MarkerColour::containsStrongly),
// and the patch nearest the prediction. A band not found is looked for in the whole
// picture at an eighth of the frame's size. A patch cut by the picture's edge counts only while at least half the band is in sight.
// The centre of the patch, smoothed by a one-euro filter, is the instrument's position.
// Not thread-safe: one thread at a time.
class InstrumentTracker
{
public:
    InstrumentTracker();

    // Colours take effect from the next frame; the positions are kept.
    void setColours(const MarkerColour &left, const MarkerColour &right);
    const MarkerColour &colour(Instrument instrument) const { return m_colours.colour(instrument); }
    // Forgets where the instruments were (a new training, another camera).
    void reset();

    // The instruments in one frame taken at tMs (milliseconds, rising). A frame without a picture
    // or planes finds nothing.
    TrackSample track(const TrackerFrame &frame, qint64 tMs);

private:
    struct Grid;
    struct Found;
    struct State {
        bool seen = false;
        cv::Point2d position;      // last measured centre (full-size pixels)
        cv::Point2d velocity;      // pixels per millisecond
        qint64 seenMs = 0;
        double expectedArea = 0;   // in cells of the half-size grid, of a band not cut by the edge
        double extent = 0;         // the band's larger side, in cells
        bool everSeen = false;
        OneEuroFilter filter;
        State();
    };

    TrackPoint trackOne(const Grid &grid, int which, State &state, qint64 tMs);
    bool searchWindow(const Grid &grid, int which, const cv::Point2d &centre, double side, Found *found);
    bool searchWhole(const Grid &grid, int which, const State &state, cv::Point2d *centre, double *extent);
    // Labels the patches of m_mask; returns the number of labels (the background's included).
    int connectedPatches();
    bool bandLike(int label) const;

    MarkerColourTable m_colours;
    std::array<State, 2> m_states;
    std::array<const uint8_t *, 2> m_levels {}; // the bands' tables for this frame's layout
    std::array<cv::Mat, 2> m_coarse;            // both bands in the whole picture, this frame
    bool m_coarseReady = false;
    cv::Mat m_mask;
    cv::Mat m_labels;
    cv::Mat m_stats;
    cv::Mat m_centroids;
};
