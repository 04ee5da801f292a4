/*
 * Renders one loop of simulated JPEG frames, tracks it along three decoding paths and checks
 * positions and motion metrics against the simulation's known positions. The expensive part runs
 * once, in initTestCase, which Qt Test calls before the other slots; it fills the tracks and the
 * truth that followsTheBands then compares for each data row. The noise test shares only the
 * picture size and frame rate, and builds its own frames, decoder and trackers.
 */
#include "camera/framedecoder.h"
#include "simcam/jpegencoder.h"
#include "tests/common/trackingtesting.h"
#include "tracking/instrumenttracker.h"
#include "tracking/motionmetrics.h"
#include "tracking/scalecalibration.h"
#include "simcam/simulatedscene.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <map>

using namespace TrackingTesting;

// The tracker against the simulated camera's truth, on the frames the camera's thread decodes: the
// JPEG's colour planes (while recording), the whole decoded picture, and the picture decoded at
// half size (a small live view).
class TestInstrumentTracker : public QObject
{
    Q_OBJECT

private:
    static constexpr double fps = 30.0;
    const cv::Size size {1920, 1080};
    // Appended once per frame, in step with each track in m_tracks, so equal indices mean the same
    // moment.
    QVector<TruthFrame> m_truth;
    // Keyed by the strings that followsTheBands_data puts in its rows. The two sets must match:
    // operator[] would quietly insert an empty track for an unknown key.
    std::map<QString, QVector<TrackSample>> m_tracks;

    // Leaves the picture unset, so the tracker is given nothing but the colour planes.
    static TrackerFrame planesOf(const CameraFrame &frame)
    {
        TrackerFrame f;
        f.luma = frame.planes.luma;
        f.blue = frame.planes.blue;
        f.red = frame.planes.red;
        return f;
    }

private slots:
    // One loop of the script, decoded the three ways and tracked by three trackers.
    void initTestCase()
    {
        FrameDecoder decoder;
        decoder.setFast(true);
        FrameDecoder halfDecoder;
        halfDecoder.setFast(true);
        // One tracker per path, so that whatever a tracker carries from frame to frame comes from
        // its own kind of input.
        InstrumentTracker planes;
        InstrumentTracker picture;
        InstrumentTracker half;
        const int frames = int(SimulatedInstruments::loopSeconds * fps);
        for (int n = 0; n < frames; ++n) {
            const QByteArray jpeg = simulatedJpeg(size, quint32(n), fps);
            const auto *data = reinterpret_cast<const uint8_t *>(jpeg.constData());
            const CameraFrame decoded = decoder.decodeWithPlanes(data, size_t(jpeg.size()));
            QVERIFY(!decoded.planes.empty());
            // Computed from the frame number, so rounding does not add up: frame 1 is at 33 ms,
            // frame 2 at 67 ms and frame 300 at exactly 10000 ms, where steps of 33 ms would give
            // 9900.
            const qint64 tMs = qRound64(n * 1000.0 / fps);
            m_tracks[QStringLiteral("planes")].append(planes.track(planesOf(decoded), tMs));
            TrackerFrame whole;
            whole.picture = decoded.picture;
            m_tracks[QStringLiteral("picture")].append(picture.track(whole, tMs));
            TrackerFrame small;
            small.picture = halfDecoder.decode(data, size_t(jpeg.size()), cv::Size(960, 540));
            QCOMPARE(small.picture.cols, 960);
            // The truth is in 1920x1080 pixels, so the tracker is told which size the 960x540
            // picture stands for.
            small.fullSize = size;
            m_tracks[QStringLiteral("half-size picture")].append(half.track(small, tMs));
            m_truth.append(truthAt(size, size, n / fps, tMs));
        }
    }

    void followsTheBands_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("JPEG planes") << QStringLiteral("planes");
        QTest::newRow("decoded picture") << QStringLiteral("picture");
        QTest::newRow("half-size picture") << QStringLiteral("half-size picture");
    }

    // Found in at least 99 % of the frames where it is in sight, never while it is out of the
    // picture, within 1.5 px RMS; path within 2 %, idle and out-of-view time within 2 frames.
    void followsTheBands()
    {
        QFETCH(QString, way);
        const QVector<TrackSample> &track = m_tracks[way];
        const double mm = defaultMmPerPixel(size.width);
        const MotionMetrics tracked = motionMetrics(track, mm);
        // The truth goes through the same metrics code with the same scale, so differences come
        // from the tracked positions and not from how path or idle time is defined.
        const MotionMetrics truth = motionMetrics(truthTrack(m_truth), mm);
        const double frame = 1.0 / fps;
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            const char *name = instrument == Instrument::Left ? "left" : "right";
            const Comparison c = compare(track, m_truth, instrument);
            const InstrumentMetrics &t = tracked.at(instrument);
            const InstrumentMetrics &r = truth.at(instrument);
            const QString figures = describe(name, c, t, r);
            qInfo("%s %s", qPrintable(way), qPrintable(figures));
            // For example, of 600 frames in sight at least 594 must be found.
            QVERIFY2(c.found >= 0.99 * c.inSight, qPrintable(figures));
            QVERIFY2(c.reportedWhileOut == 0, qPrintable(figures));
            // Measured against the whole track, not only the frames in sight; being strict, it
            // also fails for a count of zero.
            QVERIFY2(c.whole > 0.9 * track.size(), qPrintable(figures));
            QVERIFY2(c.rmsPixels <= 1.5, qPrintable(figures));
            QVERIFY2(std::fabs(t.path_mm - r.path_mm) <= 0.02 * r.path_mm, qPrintable(figures));
            // Two frames are about 0.067 s; the 1e-9 keeps floating-point rounding from failing a
            // difference of exactly two frames.
            QVERIFY2(std::fabs(t.idle_s - r.idle_s) <= 2 * frame + 1e-9, qPrintable(figures));
            QVERIFY2(std::fabs(t.out_of_view_s - r.out_of_view_s) <= 2 * frame + 1e-9, qPrintable(figures));
        }
        // The script does leave the picture and stand still.
        QVERIFY(truth.left.out_of_view_s > 1.0);
        // Without real idle time in the script, the tolerances above could be met by zeros on both
        // sides.
        QVERIFY(truth.left.idle_s > 5.0 && truth.right.idle_s > 5.0);
    }

    // Both instruments held still for 10 s while the sensor's noise changes every frame: less than
    // 1 mm of path each, and all of it idle.
    void stillBandsWithSensorNoise_data()
    {
        QTest::addColumn<double>("sigma");
        QTest::newRow("noise of 3 levels") << 3.0;
        QTest::newRow("noise of 6 levels (dim light)") << 6.0;
        QTest::newRow("noise of 12 levels (a poor sensor)") << 12.0;
    }

    void stillBandsWithSensorNoise()
    {
        QFETCH(double, sigma);
        // One rendered picture serves as the base of every frame, so the noise is all that differs
        // between them.
        const cv::Mat still = SimulatedScene::forSize(size.width, size.height)->picture(0, QStringLiteral("simulated"), 4.0);
        FrameDecoder decoder;
        decoder.setFast(true);
        InstrumentTracker planes;
        InstrumentTracker picture;
        QVector<TrackSample> fromPlanes;
        QVector<TrackSample> fromPicture;
        // 25 frames of independent noise, shown in turn.
        cv::RNG random(11);
        // Encoded ahead and reused: 300 tracked frames go through these 25 twelve times. The fixed
        // seed gives the same noise on each run.
        QVector<QByteArray> frames;
        for (int n = 0; n < 25; ++n) {
            // Signed 16-bit values hold negative noise and sums beyond 255. The conversion back to
            // 8 bits saturates, so 250 + 12 becomes 255 instead of wrapping round to 6.
            cv::Mat noise(still.size(), CV_16SC3);
            random.fill(noise, cv::RNG::NORMAL, 0, sigma);
            cv::Mat wide;
            still.convertTo(wide, CV_16SC3);
            wide += noise;
            cv::Mat noisy;
            wide.convertTo(noisy, CV_8UC3);
            frames.append(encodeJpeg(noisy, 85));
        }
        cv::Point2d first;
        double spread = 0;
        for (int n = 0; n < 300; ++n) {
            const QByteArray &jpeg = frames[n % frames.size()];
            const CameraFrame decoded = decoder.decodeWithPlanes(reinterpret_cast<const uint8_t *>(jpeg.constData()), size_t(jpeg.size()));
            const qint64 tMs = qRound64(n * 1000.0 / fps);
            fromPlanes.append(planes.track(planesOf(decoded), tMs));
            TrackerFrame whole;
            whole.picture = decoded.picture;
            fromPicture.append(picture.track(whole, tMs));
            // Refers into the vector, so it must not be used after the next append.
            const TrackPoint &left = fromPlanes.last().left;
            if (n == 0)
                first = cv::Point2d(left.x, left.y);
            // The largest distance from the first position, not between any two positions; it is
            // logged and not checked.
            spread = std::max(spread, std::hypot(left.x - first.x, left.y - first.y));
        }
        qInfo("the left band's smoothed centre strays up to %.3f px from where it was first seen", spread);
        const double mm = defaultMmPerPixel(size.width);
        // Pointers rather than copies, because the log line below tells the tracks apart by
        // address.
        for (const QVector<TrackSample> *track : {&fromPlanes, &fromPicture}) {
            const MotionMetrics m = motionMetrics(*track, mm);
            const QString figures = QStringLiteral("left %1 mm, idle %2 s; right %3 mm, idle %4 s")
                                        .arg(m.left.path_mm, 0, 'f', 3)
                                        .arg(m.left.idle_s, 0, 'f', 2)
                                        .arg(m.right.path_mm, 0, 'f', 3)
                                        .arg(m.right.idle_s, 0, 'f', 2);
            qInfo("%s %s", track == &fromPlanes ? "planes" : "picture", qPrintable(figures));
            QVERIFY2(m.left.path_mm < 1.0 && m.right.path_mm < 1.0, qPrintable(figures));
            // The slack of 0.1 s is three frames at 30 fps.
            QVERIFY2(m.left.idle_s >= m.duration_s - 0.1 && m.right.idle_s >= m.duration_s - 0.1, qPrintable(figures));
            // A band lost from sight could also show a short path, so the left one must be visible
            // for the whole duration.
            QCOMPARE(m.left.visible_s, m.duration_s);
        }
    }
};

QTEST_GUILESS_MAIN(TestInstrumentTracker)
#include "tst_instrumenttracker.moc"
