/*
 * Turns the pixel positions of two instruments over time into figures such as path length, idle
 * time, number of movements and smoothness. motionMetrics derives one duration per sample, builds
 * a Track per instrument and has instrumentMetrics read the figures off it; the figures for both
 * instruments together then reuse those durations and the idle flags instrumentMetrics has written
 * into the Tracks. In makeTrack the order matters: bridging changes visibility, visibility decides
 * the runs, and the runs bound the speed windows. repeatsPicture and bridgeRepeatedFrames stand
 * apart, working on images and raw samples.
 */
#include "tracking/motionmetrics.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace MotionRules;

// Takes its values by copy because nth_element reorders them. An empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + long(middle), values.end());
    double m = values[middle];
    if (values.size() % 2 == 0) {
        // An even count averages the two middle values: for 1, 2, 4, 9 the first pass yields 4,
        // this one 2, and the result is 3. The first is saved in m beforehand because this pass
        // may move it.
        std::nth_element(values.begin(), values.begin() + long(middle - 1), values.end());
        m = (m + values[middle - 1]) / 2;
    }
    return m;
}

// The time each sample stands for, in seconds.
std::vector<double> frameSpans(const QVector<TrackSample> &samples)
{
    const int n = samples.size();
    std::vector<double> spans(size_t(n), 0.0);
    std::vector<double> intervals;
    for (int i = 0; i + 1 < n; ++i) {
        const double gap = double(samples[i + 1].tMs - samples[i].tMs) / 1000.0;
        // A timestamp that runs backwards counts as 0, and a pause of 2 s adds only 0.25 s to the
        // duration.
        spans[size_t(i)] = std::clamp(gap, 0.0, longestFrameSeconds);
        intervals.push_back(spans[size_t(i)]);
    }
    // The last sample has no successor, so it gets the typical interval. A lone sample keeps 0,
    // which makes the whole duration 0.
    if (n > 1)
        spans[size_t(n - 1)] = median(intervals);
    return spans;
}

// One instrument's track in millimetres, with what the figures need per sample.
struct Track {
    std::vector<double> t;      // seconds
    std::vector<double> x;      // millimetres
    std::vector<double> y;
    std::vector<double> px;     // pixels
    std::vector<double> py;
    std::vector<bool> visible;
    // Set only where visible is set too.
    std::vector<bool> confident;
    // Both run indices are -1 where the sample is not visible.
    std::vector<int> runStart;  // first sample of the run of visible samples this one is in
    std::vector<int> runEnd;    // last sample of that run
    std::vector<double> speed;  // mm/s, negative where not known
    // Left false by makeTrack; instrumentMetrics fills it in.
    std::vector<bool> idle;
};

// Every vector gets one entry per sample, so an index means the same moment in both instruments'
// tracks and in the spans.
Track makeTrack(const QVector<TrackSample> &samples, Instrument instrument, double mmPerPixel)
{
    Track track;
    const int n = samples.size();
    track.t.resize(size_t(n));
    track.x.resize(size_t(n));
    track.y.resize(size_t(n));
    track.px.resize(size_t(n));
    track.py.resize(size_t(n));
    track.visible.resize(size_t(n));
    track.confident.resize(size_t(n));
    track.runStart.assign(size_t(n), -1);
    track.runEnd.assign(size_t(n), -1);
    track.speed.assign(size_t(n), -1.0);
    track.idle.assign(size_t(n), false);
    for (int i = 0; i < n; ++i) {
        const TrackPoint &p = samples[i].at(instrument);
        track.t[size_t(i)] = double(samples[i].tMs) / 1000.0;
        track.px[size_t(i)] = p.x;
        track.py[size_t(i)] = p.y;
        track.x[size_t(i)] = p.x * mmPerPixel;
        track.y[size_t(i)] = p.y * mmPerPixel;
        // A coordinate that is not finite counts as not seen, which keeps NaN out of the path, the
        // speeds and the hull.
        track.visible[size_t(i)] = p.visible && std::isfinite(p.x) && std::isfinite(p.y);
        track.confident[size_t(i)] = track.visible[size_t(i)] && p.confidence >= TrackPoint::confidentAt;
    }
    // Short gaps bridged by the straight line between the frames either side.
    int last = -1;
    for (int i = 0; i < n; ++i) {
        if (!track.visible[size_t(i)])
            continue;
        // A gap before the first sighting has no left end and stays open. The limit applies to the
        // time between the two sightings, not to the number of lost frames; the small margin lets
        // 1.0 s to 1.3 s pass although the subtraction comes out slightly above 0.3.
        if (last >= 0 && i > last + 1 && track.t[size_t(i)] - track.t[size_t(last)] <= bridgedGapSeconds + 1e-6) {
            const size_t a = size_t(last);
            const size_t b = size_t(i);
            for (size_t k = a + 1; k < b; ++k) {
                // The share is one of time, not of frames: between x = 100 at 1.0 s and x = 140 at
                // 1.2 s, a sample at 1.05 s gets f = 0.25 and x = 110.
                const double f = (track.t[k] - track.t[a]) / (track.t[b] - track.t[a]);
                track.px[k] = track.px[a] + f * (track.px[b] - track.px[a]);
                track.py[k] = track.py[a] + f * (track.py[b] - track.py[a]);
                track.x[k] = track.px[k] * mmPerPixel;
                track.y[k] = track.py[k] * mmPerPixel;
                track.visible[k] = true;
                // An interpolated point is only as reliable as both its ends.
                track.confident[k] = track.confident[a] && track.confident[b];
            }
        }
        last = i;
    }
    // Marks each unbroken stretch with its first and last index: if samples 3 to 7 are visible,
    // all five get 3 and 7. This follows the bridging so that a bridged gap does not split a run.
    for (int i = 0; i < n;) {
        if (!track.visible[size_t(i)]) {
            ++i;
            continue;
        }
        int end = i;
        while (end + 1 < n && track.visible[size_t(end + 1)])
            ++end;
        for (int k = i; k <= end; ++k) {
            track.runStart[size_t(k)] = i;
            track.runEnd[size_t(k)] = end;
        }
        i = end + 1;
    }
    // The speed over a window centred on each sample, within its run.
    constexpr double tolerance = 0.005;
    // 0.055 s to either side. With frames 50 ms apart, the slack keeps a neighbour in the window
    // when millisecond rounding puts it at 51 ms.
    const double half = speedWindowSeconds / 2 + tolerance;
    for (int i = 0; i < n; ++i) {
        if (!track.visible[size_t(i)])
            continue;
        int before = i;
        // The window stops at the edge of the run, so near a run's ends it is one-sided rather
        // than reaching across a gap.
        while (before > track.runStart[size_t(i)] && track.t[size_t(i)] - track.t[size_t(before - 1)] <= half)
            --before;
        int after = i;
        while (after < track.runEnd[size_t(i)] && track.t[size_t(after + 1)] - track.t[size_t(i)] <= half)
            ++after;
        const double time = track.t[size_t(after)] - track.t[size_t(before)];
        // A sample without a neighbour in the window keeps -1, speed unknown. Otherwise the speed
        // is the straight distance between the window's ends over their time apart, which damps
        // jitter in between.
        if (after > before && time > 0)
            track.speed[size_t(i)] = std::hypot(track.x[size_t(after)] - track.x[size_t(before)],
                                                track.y[size_t(after)] - track.y[size_t(before)])
                / time;
    }
    return track;
}

bool still(const Track &track, int i)
{
    // Unknown speeds are stored as -1 and would pass the upper limit, hence the first test.
    return track.speed[size_t(i)] >= 0 && track.speed[size_t(i)] < idleSpeedMmPerSecond;
}

// Expects start and end in the same run; the caller's check for a whole movement ensures it.
double measureLdlj(const Track &track, int start, int end)
{
    // Out to where the movement began and ended: while the speed keeps falling away from it.
    const int first = track.runStart[size_t(start)];
    const int last = track.runEnd[size_t(start)];
    // With speeds 3, 1, 2, 4 and start at the 4, this steps back to the 1 and stops, as 3 is
    // higher. Equal speeds stop it too, so a flat rest is not drawn into the movement.
    while (start > first && track.speed[size_t(start - 1)] >= 0 && track.speed[size_t(start - 1)] < track.speed[size_t(start)])
        --start;
    while (end < last && track.speed[size_t(end + 1)] >= 0 && track.speed[size_t(end + 1)] < track.speed[size_t(end)])
        ++end;
    QVector<double> t;
    QVector<double> x;
    QVector<double> y;
    for (int i = start; i <= end; ++i) {
        t.append(track.t[size_t(i)]);
        x.append(track.x[size_t(i)]);
        y.append(track.y[size_t(i)]);
    }
    return logDimensionlessJerk(t, x, y);
}

// Also sets track.idle, so it must have run for both instruments before their common idle time is
// added up.
InstrumentMetrics instrumentMetrics(Track &track, const std::vector<double> &spans, double mmPerPixel)
{
    InstrumentMetrics m;
    const int n = int(track.t.size());
    std::vector<cv::Point2f> seen;
    double confidentSeconds = 0;
    double duration = 0;
    for (const double span : spans)
        duration += span;
    double anchorX = 0;
    double anchorY = 0;
    for (int i = 0; i < n; ++i) {
        const size_t k = size_t(i);
        if (!track.visible[k]) {
            // Each sample's span goes either here or into visible_s, so the two add up to the
            // duration.
            m.out_of_view_s += spans[k];
            continue;
        }
        m.visible_s += spans[k];
        if (track.confident[k])
            confidentSeconds += spans[k];
        seen.emplace_back(float(track.x[k]), float(track.y[k]));
        // Counted steps, never across a gap.
        if (track.runStart[k] == i) {
            anchorX = track.px[k];
            anchorY = track.py[k];
        } else {
            // Measured from the last counted point, not from the previous sample, so jitter adds
            // nothing while slow drift still does: at 0.5 pixels a frame, the fourth frame is 2
            // pixels away and counts as one step of 2.
            const double step = std::hypot(track.px[k] - anchorX, track.py[k] - anchorY);
            if (step > countedStepPixels) {
                m.path_mm += step * mmPerPixel;
                anchorX = track.px[k];
                anchorY = track.py[k];
            }
        }
    }
    m.mean_speed_mm_s = m.visible_s > 0 ? m.path_mm / m.visible_s : 0;
    // Without any duration the share stays notMeasured, which certain() accepts.
    if (duration > 0)
        m.tracked_share = confidentSeconds / duration;

    // Idle stretches: runs of still samples lasting long enough.
    for (int i = 0; i < n;) {
        if (!track.visible[size_t(i)] || !still(track, i)) {
            ++i;
            continue;
        }
        int end = i;
        double length = spans[size_t(i)];
        while (end + 1 < n && track.visible[size_t(end + 1)] && still(track, end + 1)) {
            ++end;
            length += spans[size_t(end)];
        }
        // The length is a sum of spans, not a count of frames: at 40 ms each, 12 still samples
        // give 0.48 s and are passed over, 13 give 0.52 s and count.
        if (length >= idleSeconds) {
            m.idle_s += length;
            for (int k = i; k <= end; ++k)
                track.idle[size_t(k)] = true;
        }
        i = end + 1;
    }

    // Movements, and the smoothness of each one seen whole.
    bool armed = false;
    // The latest still sample, taken as the start of the next movement.
    int restedAt = -1;
    std::vector<double> smoothness;
    // A still sample arms the count and a movement disarms it, so speeds of 3, 30, 10, 30, 4, 25
    // make two movements: the second 30 had no rest before it. Arming outlasts a gap in
    // visibility.
    for (int i = 0; i < n; ++i) {
        const double v = track.speed[size_t(i)];
        if (!track.visible[size_t(i)] || v < 0)
            continue;
        if (v < idleSpeedMmPerSecond) {
            armed = true;
            restedAt = i;
            continue;
        }
        if (v <= movementSpeedMmPerSecond || !armed)
            continue;
        ++m.movements;
        armed = false;
        int end = i;
        // Only end moves ahead, not i. The loop passes over these samples again, but cannot count
        // them twice while disarmed.
        while (end < track.runEnd[size_t(i)] && !still(track, end))
            ++end;
        // A rest before this run means the start fell into a gap, and a last sample that is not
        // still means the end was cut off. Such a movement is counted but its smoothness is not
        // measured.
        const bool whole = restedAt >= track.runStart[size_t(i)] && still(track, end);
        if (whole) {
            const double ldlj = measureLdlj(track, restedAt, end);
            // A movement too short to measure gives NaN, which would upset the ordering median
            // relies on.
            if (std::isfinite(ldlj))
                smoothness.push_back(ldlj);
        }
    }
    if (!smoothness.empty())
        m.smoothness_ldlj = median(smoothness);

    // Fewer than three points enclose no area. The hull is in square millimetres: 50 by 40 mm
    // gives 2000, or 20 square centimetres.
    if (seen.size() >= 3) {
        std::vector<cv::Point2f> hull;
        cv::convexHull(seen, hull);
        m.working_area_cm2 = cv::contourArea(hull) / 100.0;
    }
    return m;
}

} // namespace

// Resamples to even steps, smooths, then differentiates three times, since differences amplify
// noise and need a constant step.
double logDimensionlessJerk(const QVector<double> &seconds, const QVector<double> &x, const QVector<double> &y)
{
    const int n = seconds.size();
    constexpr int fewest = 6;
    if (n < fewest || x.size() != n || y.size() != n)
        return notMeasured;
    std::vector<double> intervals;
    for (int i = 0; i + 1 < n; ++i)
        intervals.push_back(seconds[i + 1] - seconds[i]);
    const double dt = median(intervals);
    const double length = seconds[n - 1] - seconds[0];
    // Written as negations so that NaN fails as well.
    if (!(dt > 0) || !(length > 0))
        return notMeasured;
    // Even steps in time, by linear interpolation between the samples.
    const int steps = std::max(fewest - 1, int(std::lround(length / dt)));
    // A movement of 0.4 s with a median interval of 0.04 s gets 10 steps, thus 11 points. The
    // minimum of 5 steps gives 6 positions, which leave 3 jerk values after three differences.
    const double h = length / steps;
    std::vector<double> rx(size_t(steps + 1));
    std::vector<double> ry(size_t(steps + 1));
    int j = 0;
    for (int k = 0; k <= steps; ++k) {
        const double t = seconds[0] + k * h;
        // Since t only grows, j never has to go back. It stops at n - 2 so that j + 1 remains a
        // valid index.
        while (j + 2 < n && seconds[j + 1] < t)
            ++j;
        const double span = seconds[j + 1] - seconds[j];
        // Two samples at the same time take the earlier position, and the clamp keeps rounding
        // from extrapolating past the last sample.
        const double f = span > 0 ? std::clamp((t - seconds[j]) / span, 0.0, 1.0) : 0.0;
        rx[size_t(k)] = x[j] + f * (x[j + 1] - x[j]);
        ry[size_t(k)] = y[j] + f * (y[j + 1] - y[j]);
    }
    // Low-pass filtered (a Gaussian of 15 ms, -3 dB near 9 Hz; the ends held), so what is
    // measured is the hand's jerk, not the picture's jitter.
    const auto smooth = [h](std::vector<double> &v) {
        // Sigma in steps rather than seconds: at h = 0.04 it is 0.375, and the kernel reaches 2
        // steps to either side.
        const double sigma = 0.015 / h;
        const int reach = int(std::ceil(3 * sigma));
        if (reach < 1)
            return;
        std::vector<double> weights(size_t(2 * reach + 1));
        for (int k = -reach; k <= reach; ++k)
            weights[size_t(k + reach)] = std::exp(-0.5 * k * k / (sigma * sigma));
        // A separate buffer, because later points still need the unfiltered values of earlier
        // ones.
        std::vector<double> out(v.size());
        const int count = int(v.size());
        for (int i = 0; i < count; ++i) {
            double sum = 0;
            double weight = 0;
            for (int k = -reach; k <= reach; ++k) {
                const int at = std::clamp(i + k, 0, count - 1);
                sum += weights[size_t(k + reach)] * v[size_t(at)];
                weight += weights[size_t(k + reach)];
            }
            // The weights do not sum to 1, so dividing by their total keeps a constant position
            // unchanged.
            out[size_t(i)] = sum / weight;
        }
        v.swap(out);
    };
    smooth(rx);
    smooth(ry);
    const auto differences = [h](const std::vector<double> &v) {
        std::vector<double> d(v.size() - 1);
        for (size_t i = 0; i + 1 < v.size(); ++i)
            d[i] = (v[i + 1] - v[i]) / h;
        return d;
    };
    const std::vector<double> vx = differences(rx);
    const std::vector<double> vy = differences(ry);
    const std::vector<double> jx = differences(differences(vx));
    const std::vector<double> jy = differences(differences(vy));
    double peak = 0;
    for (size_t i = 0; i < vx.size(); ++i)
        peak = std::max(peak, std::hypot(vx[i], vy[i]));
    double jerk = 0;
    for (size_t i = 0; i < jx.size(); ++i)
        jerk += (jx[i] * jx[i] + jy[i] * jy[i]) * h;
    // A point that stays put, or whose jerk is zero, would otherwise divide by zero or take the
    // logarithm of zero.
    if (!(peak > 0) || !(jerk > 0))
        return notMeasured;
    // The units cancel: s^3 times s^2/mm^2 times mm^2/s^5.
    return -std::log(length * length * length / (peak * peak) * jerk);
}

MotionMetrics motionMetrics(const QVector<TrackSample> &samples, double mmPerPixel)
{
    MotionMetrics metrics;
    if (samples.isEmpty())
        return metrics;
    const std::vector<double> spans = frameSpans(samples);
    for (const double span : spans)
        metrics.duration_s += span;
    Track left = makeTrack(samples, Instrument::Left, mmPerPixel);
    Track right = makeTrack(samples, Instrument::Right, mmPerPixel);
    metrics.left = instrumentMetrics(left, spans, mmPerPixel);
    metrics.right = instrumentMetrics(right, spans, mmPerPixel);

    double together = 0;
    double distance = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (left.idle[i] && right.idle[i])
            metrics.both_idle_s += spans[i];
        if (left.visible[i] && right.visible[i]) {
            together += spans[i];
            // Weighted by time, so uneven frames do not skew the mean: 10 mm for 0.04 s and 20 mm
            // for 0.12 s average 17.5 mm.
            distance += std::hypot(left.x[i] - right.x[i], left.y[i] - right.y[i]) * spans[i];
        }
    }
    if (together > 0)
        metrics.mean_tip_distance_mm = distance / together;
    const double paths = metrics.left.path_mm + metrics.right.path_mm;
    // If neither instrument moved, the share stays notMeasured instead of becoming 0 / 0.
    if (paths > 0)
        metrics.left_share_of_path = metrics.left.path_mm / paths;
    return metrics;
}

bool repeatsPicture(const cv::Mat &image, const cv::Mat &previous)
{
    // An empty previous picture differs in size from a filled one, so the first frame is not a
    // repeat.
    if (image.empty() || image.size() != previous.size() || image.type() != previous.type() || image.depth() != CV_8U)
        return false;
    // Counted in place, row by row, stopping at the first pixel too many: an analysis asks this
    // of every frame, and temporaries of the frame's size would make the heap grow and shrink
    // each time.
    const size_t rowBytes = size_t(image.cols) * size_t(image.channels());
    // Channels count separately: 1920 x 1080 with three channels has 6,220,800 elements and a
    // limit of 622.08, so 623 changed ones make a new picture.
    const double limit = double(rowBytes) * double(image.rows) / 10000.0;
    size_t changed = 0;
    for (int y = 0; y < image.rows; ++y) {
        const uint8_t *a = image.ptr<uint8_t>(y);
        const uint8_t *b = previous.ptr<uint8_t>(y);
        for (size_t x = 0; x < rowBytes; ++x)
            changed += (a[x] > b[x] ? a[x] - b[x] : b[x] - a[x]) > 12;
        if (double(changed) >= limit)
            return false;
    }
    return double(changed) < limit;
}

void bridgeRepeatedFrames(QVector<TrackSample> *samples, const QVector<bool> &repeated)
{
    const int n = samples->size();
    // Samples beyond the end of the flags count as measured.
    const auto isRepeated = [&repeated](int i) { return i < repeated.size() && repeated[i]; };
    int before = -1; // the last measured sample
    for (int i = 0; i < n;) {
        if (!isRepeated(i)) {
            before = i++;
            continue;
        }
        int end = i;
        while (end + 1 < n && isRepeated(end + 1))
            ++end;
        // -1 when the repeats last to the end, leaving nothing to interpolate towards.
        const int after = end + 1 < n ? end + 1 : -1;
        if (before >= 0) {
            const TrackSample &from = samples->at(before);
            for (int k = i; k <= end; ++k) {
                TrackSample &sample = (*samples)[k];
                for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
                    const TrackPoint &a = from.at(instrument);
                    TrackPoint &p = sample.at(instrument);
                    // Copies the whole point first, so everything but the position comes from the
                    // sample before even when x and y are interpolated below.
                    p = a;
                    if (after < 0 || !a.visible || !samples->at(after).at(instrument).visible)
                        continue;
                    const TrackPoint &b = samples->at(after).at(instrument);
                    const double span = double(samples->at(after).tMs - from.tMs);
                    // Between x = 100 at 1000 ms and x = 130 at 1120 ms, a repeat at 1040 ms gets
                    // a share of 1/3 and x = 110.
                    const double share = span > 0 ? double(sample.tMs - from.tMs) / span : 0.0;
                    p.x = a.x + (b.x - a.x) * share;
                    p.y = a.y + (b.y - a.y) * share;
                }
            }
        }
        i = end + 1;
    }
}
