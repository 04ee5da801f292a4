#pragma once

#include "tracking/instrumenttracker.h"

#include <QVector>

#include <limits>

// The rules the motion figures follow.
namespace MotionRules {
// A step of the path counts once the point is this far (pixels of the tracked picture) from the
// last counted point.
constexpr double countedStepPixels = 1.5;
// Slower than this is still; a stretch still for at least idleSeconds is idle time.
constexpr double idleSpeedMmPerSecond = 5.0;
constexpr double idleSeconds = 0.5;
// A movement starts when the speed rises above this after having been below the idle speed.
constexpr double movementSpeedMmPerSecond = 20.0;
// The speed at a frame: the distance between the frames half this before and after it, over
// their time apart.
constexpr double speedWindowSeconds = 0.1;
// A frame stands for the time until the next one, at most this long (a longer gap, a camera
// that stopped, counts as neither seen nor unseen).
constexpr double longestFrameSeconds = 0.25;
// A band lost for less than this between two frames that saw it (a crossing, blur, a highlight)
// is taken to have moved straight between them: the path and the time seen go on across the gap.
constexpr double bridgedGapSeconds = 0.3;
// An instrument tracked with confidence for less than this share of a training has figures that
// are not to be trusted: they are shown as uncertain and left out of averages and limits.
constexpr double leastTrackedShare = 0.8;
} // namespace MotionRules

constexpr double notMeasured = std::numeric_limits<double>::quiet_NaN();

// One instrument's figures over a training.
struct InstrumentMetrics {
    double visible_s = 0;       // time the band is seen
    double out_of_view_s = 0;   // time it is not (out of the picture or covered)
    double path_mm = 0;         // length of the smoothed path while seen, in counted steps
    double mean_speed_mm_s = 0; // path_mm / visible_s
    double idle_s = 0;          // stretches of at least 0.5 s slower than 5 mm/s
    int movements = 0;          // rises above 20 mm/s after having been below 5 mm/s
    double smoothness_ldlj = notMeasured; // median log dimensionless jerk of the movements
    double working_area_cm2 = 0; // convex hull of the positions seen
    double tracked_share = notMeasured; // share of the training tracked with confidence (0-1)

    // Whether the figures can be trusted (tracked with confidence for at least
    // MotionRules::leastTrackedShare of the training; unknown counts as trusted).
    bool certain() const { return !(tracked_share < MotionRules::leastTrackedShare); }
};

struct MotionMetrics {
    double duration_s = 0;
    InstrumentMetrics left;
    InstrumentMetrics right;
    double both_idle_s = 0;                        // both instruments idle at once
    double mean_tip_distance_mm = notMeasured;      // while both are seen
    double left_share_of_path = notMeasured;        // left path / both paths

    const InstrumentMetrics &at(Instrument instrument) const { return instrument == Instrument::Left ? left : right; }
};

// The figures of a track (samples in time order, positions in pixels of the tracked picture) at
// mmPerPixel millimetres per pixel of that picture. Gaps shorter than
// MotionRules::bridgedGapSeconds are bridged first. The smoothness is measured on the positions
// low-pass filtered at about 9 Hz, above the content of a hand's movements and below the
// tracker's jitter.
MotionMetrics motionMetrics(const QVector<TrackSample> &samples, double mmPerPixel);

// The log dimensionless jerk of one movement (positions in millimetres, times in seconds, at
// least six points): -ln(T^3 / v_peak^2 * integral of |jerk|^2 dt), T its duration and v_peak
// its highest speed. Closer to zero is smoother; a minimum-jerk reach gives -ln(204.8) = -5.32.
double logDimensionlessJerk(const QVector<double> &seconds, const QVector<double> &x, const QVector<double> &y);

// Recordings hold the last picture again where the camera gave no frame (a stall, a dropped
// frame); such a frame says nothing of where the instruments were, and read as a frame it would
// make moving instruments look still, then jump.

// Whether `image` shows the same picture as `previous` (the same size and type): fewer than one
// element in 10,000 differs by more than 12 levels. A picture encoded again differs by a few
// levels at most; a new frame of even a still scene, in thousands of pixels (sensor noise, the
// picture's own grain).
bool repeatsPicture(const cv::Mat &image, const cv::Mat &previous);

// Gives each sample marked in `repeated` the positions of its instruments from the frames around
// it: along the straight line between the measured samples before and after it, in time, where
// the instrument is seen in both; else where the sample before saw it (the picture it repeats).
// A marked sample without a measured one before it is left as it is.
void bridgeRepeatedFrames(QVector<TrackSample> *samples, const QVector<bool> &repeated);
