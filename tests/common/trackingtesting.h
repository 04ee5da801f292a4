#pragma once

#include "simcam/simulatedinstruments.h"
#include "simcam/simulatedscene.h"
#include "tracking/instrumenttracker.h"
#include "tracking/motionmetrics.h"
#include "tracking/scalecalibration.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QVector>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

// Tracks compared with the simulated camera's truth, and pictures of the printed scale card.
namespace TrackingTesting {

// The card in millimetres: squares from (0, 0) to (90, 60), black at (0, 0); a white margin,
// and the 50 mm check line below the squares.
inline uint8_t cardAt(double x, double y)
{
    if (x < -12 || x > 102 || y < -12 || y > 82)
        return 0; // beyond the card: nothing drawn
    if (x >= 0 && x < 90 && y >= 0 && y < 60)
        return ((int(x / ScaleCard::squareMm) + int(y / ScaleCard::squareMm)) % 2 == 0) ? 25 : 235;
    if (y >= 70 && y < 71 && x >= 0 && x <= ScaleCard::checkLineMm)
        return 25;
    return 235;
}

// A 1920x1080 picture of a grey, grainy floor with the card on it, its squares' corners
// (0, 0), (90, 0), (90, 60) and (0, 60) where `corners` says; and the true millimetres per
// pixel at the card's centre.
inline cv::Mat cardPhotograph(const QVector<QPointF> &corners, double *mmPerPixel, bool shaded = false)
{
    const std::vector<cv::Point2f> card {{0, 0}, {90, 0}, {90, 60}, {0, 60}};
    std::vector<cv::Point2f> seen;
    for (const QPointF &p : corners)
        seen.emplace_back(float(p.x()), float(p.y()));
    const cv::Matx33d toPicture(cv::getPerspectiveTransform(card, seen));
    const cv::Matx33d toCard = toPicture.inv();
    cv::Mat picture(1080, 1920, CV_8UC1);
    cv::RNG random(3);
    // Four samples a pixel, so the squares' edges are smooth as a lens makes them.
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x) {
            int sum = 0;
            for (int s = 0; s < 4; ++s) {
                const cv::Vec3d p = toCard * cv::Vec3d(x - 0.25 + 0.5 * (s % 2), y - 0.25 + 0.5 * (s / 2), 1.0);
                const uint8_t v = cardAt(p[0] / p[2], p[1] / p[2]);
                sum += v ? v : 110;
            }
            // A lamp at one side: the card's white squares on the left darker than its black
            // ones on the right, which no single threshold separates.
            const double light = shaded ? 0.08 + 0.92 * std::clamp((x - 780) / 380.0, 0.0, 1.0) : 1.0;
            picture.at<uint8_t>(y, x) = cv::saturate_cast<uint8_t>(light * sum / 4 + random.gaussian(3));
        }
    }
    // The true scale where the card's centre is: the area one pixel covers there.
    const cv::Vec3d c = toPicture * cv::Vec3d(45, 30, 1);
    const cv::Point2d centre(c[0] / c[2], c[1] / c[2]);
    const auto map = [&](double dx, double dy) {
        const cv::Vec3d p = toCard * cv::Vec3d(centre.x + dx, centre.y + dy, 1.0);
        return cv::Point2d(p[0] / p[2], p[1] / p[2]);
    };
    const cv::Point2d ex = (map(0.5, 0) - map(-0.5, 0));
    const cv::Point2d ey = (map(0, 0.5) - map(0, -0.5));
    *mmPerPixel = std::sqrt(std::fabs(ex.x * ey.y - ex.y * ey.x));
    return picture;
}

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
        point->confidence = point->visible ? 1.0 : 0.0;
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
