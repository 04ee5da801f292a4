#pragma once

#include "simcam/simulatedinstruments.h"
#include "simcam/simulatedscene.h"
#include "tracking/instrumenttracker.h"
#include "tracking/motionmetrics.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cmath>
#include <vector>

// Tracks compared with the simulated camera's truth.
namespace TrackingTesting {

// The simulated camera's JPEG of frame `number` of a camera of that size and rate, instruments on.
inline QByteArray simulatedJpeg(const cv::Size &size, quint32 number, double fps)
{
    const auto scene = SimulatedScene::forSize(size.width, size.height);
    std::vector<uint8_t> buffer(size_t(size.area()) * 2);
    const size_t bytes = scene->writeFrame(number, QStringLiteral("12:00:00.000 simulated:video0"), buffer.data(), buffer.size(),
                                           number / fps);
    return QByteArray(reinterpret_cast<const char *>(buffer.data()), int(bytes));
}

// What the tracker should have reported for one frame: the true centres, and how much of each
// band was in sight.
struct TruthFrame {
    TrackSample sample; // visible: at least half of the band in sight
    double leftInSight = 0;
    double rightInSight = 0;

    double inSight(Instrument i) const { return i == Instrument::Left ? leftInSight : rightInSight; }
};

// The truth at `seconds` for a picture of `drawn` size, in pixels of a picture of `tracked` size
// that shows the same view (a recording made from it).
inline TruthFrame truthAt(const cv::Size &drawn, const cv::Size &tracked, double seconds, qint64 tMs)
{
    const SimulatedInstruments::Truth truth = SimulatedInstruments::truth(drawn, seconds);
    const double kx = double(tracked.width) / drawn.width;
    const double ky = double(tracked.height) / drawn.height;
    TruthFrame frame;
    frame.sample.tMs = tMs;
    const auto place = [&](const SimulatedInstruments::Band &band, TrackPoint *point) {
        point->x = (band.centre.x + 0.5) * kx - 0.5;
        point->y = (band.centre.y + 0.5) * ky - 0.5;
        point->visible = band.visible >= 0.5;
    };
    place(truth.left, &frame.sample.left);
    place(truth.right, &frame.sample.right);
    frame.leftInSight = truth.left.visible;
    frame.rightInSight = truth.right.visible;
    return frame;
}

inline QVector<TrackSample> truthTrack(const QVector<TruthFrame> &truth)
{
    QVector<TrackSample> track;
    for (const TruthFrame &frame : truth)
        track.append(frame.sample);
    return track;
}

// How a track compares with the truth, for one instrument.
struct Comparison {
    int inSight = 0;          // frames with at least half of the band in sight
    int found = 0;            // of those, frames in which the tracker saw it
    int outOfPicture = 0;     // frames with nothing of the band in sight
    int reportedWhileOut = 0; // of those, frames in which the tracker claimed to see it
    int whole = 0;            // frames with the whole band in sight and seen
    double rmsPixels = 0;     // position error over those
};

inline Comparison compare(const QVector<TrackSample> &tracked, const QVector<TruthFrame> &truth, Instrument instrument)
{
    Comparison c;
    double squares = 0;
    for (int i = 0; i < tracked.size() && i < truth.size(); ++i) {
        const TrackPoint &seen = tracked[i].at(instrument);
        const TrackPoint &real = truth[i].sample.at(instrument);
        const double inSight = truth[i].inSight(instrument);
        if (inSight >= 0.5) {
            ++c.inSight;
            c.found += seen.visible ? 1 : 0;
        }
        if (inSight <= 0) {
            ++c.outOfPicture;
            c.reportedWhileOut += seen.visible ? 1 : 0;
        }
        if (inSight >= 0.999 && seen.visible) {
            ++c.whole;
            squares += (seen.x - real.x) * (seen.x - real.x) + (seen.y - real.y) * (seen.y - real.y);
        }
    }
    c.rmsPixels = c.whole > 0 ? std::sqrt(squares / c.whole) : 0;
    return c;
}

inline QString describe(const char *what, const Comparison &c, const InstrumentMetrics &tracked, const InstrumentMetrics &truth)
{
    return QStringLiteral("%1: found %2 of %3 frames in sight, %4 of %5 out of the picture reported; RMS %6 px over %7 frames; "
                          "path %8 mm (truth %9), idle %10 s (%11), out of view %12 s (%13), movements %14 (%15)")
        .arg(QLatin1String(what))
        .arg(c.found)
        .arg(c.inSight)
        .arg(c.reportedWhileOut)
        .arg(c.outOfPicture)
        .arg(c.rmsPixels, 0, 'f', 3)
        .arg(c.whole)
        .arg(tracked.path_mm, 0, 'f', 1)
        .arg(truth.path_mm, 0, 'f', 1)
        .arg(tracked.idle_s, 0, 'f', 3)
        .arg(truth.idle_s, 0, 'f', 3)
        .arg(tracked.out_of_view_s, 0, 'f', 3)
        .arg(truth.out_of_view_s, 0, 'f', 3)
        .arg(tracked.movements)
        .arg(truth.movements);
}

} // namespace TrackingTesting
