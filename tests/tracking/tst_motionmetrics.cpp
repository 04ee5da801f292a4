#include "tracking/motionmetrics.h"

#include <QtTest>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(QVector<TrackSample>)

// The motion figures on synthetic tracks with answers worked out by hand. Tracks are sampled at
// 20 frames a second (50 ms apart, as recordings are), so the speed at a frame is the distance
// between its two neighbours over 0.1 s.
class TestMotionMetrics : public QObject
{
    Q_OBJECT

private:
    using Position = std::function<bool(int frame, double *x, double *y)>;

    // `frames` samples 50 ms apart; the left band where `left` says (seen when it returns true),
    // the right one where `right` says (never seen without one).
    static QVector<TrackSample> track(int frames, const Position &left, const Position &right = nullptr)
    {
        QVector<TrackSample> samples;
        for (int i = 0; i < frames; ++i) {
            TrackSample s;
            s.tMs = 50 * i;
            s.left.visible = left(i, &s.left.x, &s.left.y);
            s.left.confidence = s.left.visible ? 1 : 0;
            if (right)
                s.right.visible = right(i, &s.right.x, &s.right.y);
            s.right.confidence = s.right.visible ? 1 : 0;
            samples.append(s);
        }
        return samples;
    }

    // The same track with the left band seen but doubtful in frames from-to.
    static QVector<TrackSample> doubtful(QVector<TrackSample> samples, int from, int to)
    {
        for (int i = from; i <= to; ++i)
            samples[i].left.confidence = 0.3;
        return samples;
    }

    static double minimumJerk(double f)
    {
        f = std::clamp(f, 0.0, 1.0);
        return f * f * f * (10 - 15 * f + 6 * f * f);
    }

private slots:
    void oneInstrument_data()
    {
        QTest::addColumn<QVector<TrackSample>>("samples");
        QTest::addColumn<double>("visible");
        QTest::addColumn<double>("outOfView");
        QTest::addColumn<double>("path");
        QTest::addColumn<double>("idle");
        QTest::addColumn<int>("movements");
        QTest::addColumn<double>("area");
        QTest::addColumn<double>("tracked");

        // 41 frames: 2.05 s (the last frame counts for a frame's time). Half a millimetre a pixel.
        // The first and last frames see the jitter over 50 ms (14 mm/s): idle from frame 1 to 39.
        QTest::newRow("still, jitter within the counted step")
            << track(41, [](int i, double *x, double *y) { *x = 100 + (i % 2 ? 0.7 : -0.7); *y = 100; return true; })
            << 2.05 << 0.0 << 0.0 << 1.95 << 0 << 0.0 << 1.0;
        QTest::newRow("a straight line at 40 mm/s")
            << track(41, [](int i, double *x, double *y) { *x = 100 + 4 * i; *y = 100; return true; })
            << 2.05 << 0.0 << 80.0 << 0.0 << 0 << 0.0 << 1.0;
        // Still at frames 0-20, 4 px a frame from 21 to 40, still from 41 to 60: frames 0-19 and
        // 41-60 are slower than 5 mm/s (frame 20 sees 4 px over 0.1 s: 20 mm/s), one movement.
        QTest::newRow("rest, move, rest")
            << track(61,
                     [](int i, double *x, double *y) {
                         *x = 100 + 4 * std::clamp(i - 20, 0, 20);
                         *y = 50;
                         return true;
                     })
            << 3.05 << 0.0 << 40.0 << 2.0 << 1 << 0.0 << 1.0;
        // Unseen in frames 15-24: no step across the gap (14 + 15 steps of 4 px).
        QTest::newRow("a gap in the line")
            << track(41,
                     [](int i, double *x, double *y) {
                         *x = 100 + 4 * i;
                         *y = 100;
                         return i < 15 || i > 24;
                     })
            << 1.55 << 0.5 << 58.0 << 0.0 << 0 << 0.0 << 1.55 / 2.05;
        // Unseen in frames 15-18, 0.25 s between the frames that saw it: taken as straight between
        // them, seen all along and every step counted.
        QTest::newRow("a short gap bridged")
            << track(41,
                     [](int i, double *x, double *y) {
                         *x = 100 + 4 * i;
                         *y = 100;
                         return i < 15 || i > 18;
                     })
            << 2.05 << 0.0 << 80.0 << 0.0 << 0 << 0.0 << 1.0;
        // Seen all along, but doubtful in frames 0-19 (1 s): tracked with confidence for the rest.
        QTest::newRow("seen, half of it doubtful")
            << doubtful(track(41, [](int i, double *x, double *y) { *x = 100 + 4 * i; *y = 100; return true; }), 0, 19)
            << 2.05 << 0.0 << 80.0 << 0.0 << 0 << 0.0 << 1.05 / 2.05;
        // 1 px a frame: a step counts every second frame (2 px), 20 steps; 10 mm/s is not still.
        QTest::newRow("a slow drift under the counted step")
            << track(41, [](int i, double *x, double *y) { *x = 100 + i; *y = 100; return true; })
            << 2.05 << 0.0 << 20.0 << 0.0 << 0 << 0.0 << 1.0;
        // A square of 200 px (100 mm) a side, 10 px a frame round it: 400 mm, 100 cm².
        QTest::newRow("round a square")
            << track(81,
                     [](int i, double *x, double *y) {
                         const int d = 10 * i;
                         const int side = d / 200;
                         const int along = d % 200;
                         const double corners[5][2] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}};
                         const double *a = corners[std::min(side, 3)];
                         const double *b = corners[std::min(side, 3) + 1];
                         const double f = side > 3 ? 1.0 : along / 200.0;
                         *x = 300 + a[0] + f * (b[0] - a[0]);
                         *y = 300 + a[1] + f * (b[1] - a[1]);
                         return true;
                     })
            << 4.05 << 0.0 << 400.0 << 0.0 << 0 << 100.0 << 1.0;
        // Never seen: nothing but time out of view.
        QTest::newRow("never seen")
            << track(21, [](int, double *x, double *y) { *x = *y = 0; return false; })
            << 0.0 << 1.05 << 0.0 << 0.0 << 0 << 0.0 << 0.0;
    }

    void oneInstrument()
    {
        QFETCH(QVector<TrackSample>, samples);
        QFETCH(double, visible);
        QFETCH(double, outOfView);
        QFETCH(double, path);
        QFETCH(double, idle);
        QFETCH(int, movements);
        QFETCH(double, area);
        QFETCH(double, tracked);

        const MotionMetrics m = motionMetrics(samples, 0.5);
        QCOMPARE(m.duration_s, visible + outOfView);
        QCOMPARE(m.left.visible_s + 1, visible + 1);
        QCOMPARE(m.left.out_of_view_s + 1, outOfView + 1);
        QCOMPARE(m.left.path_mm + 1, path + 1);
        QCOMPARE(m.left.mean_speed_mm_s + 1, (visible > 0 ? path / visible : 0.0) + 1);
        QCOMPARE(m.left.idle_s + 1, idle + 1);
        QCOMPARE(m.left.movements, movements);
        QCOMPARE(m.left.working_area_cm2 + 1, area + 1);
        QCOMPARE(m.left.tracked_share + 1, tracked + 1);
        QCOMPARE(m.left.certain(), tracked >= MotionRules::leastTrackedShare);
        // The right band was never seen.
        QCOMPARE(m.right.visible_s, 0.0);
        QCOMPARE(m.right.out_of_view_s, m.duration_s);
        if (path > 0)
            QCOMPARE(m.left_share_of_path, 1.0);
        else
            QVERIFY(std::isnan(m.left_share_of_path));
        QVERIFY(std::isnan(m.mean_tip_distance_mm));
    }

    // Both instruments: idle at once, the distance between them, the left share of the path.
    void twoInstruments()
    {
        // Left still 3 s at (100, 100); right 30 px off it, resting, moving 40 mm, resting.
        const QVector<TrackSample> samples = track(
            61, [](int, double *x, double *y) { *x = 100; *y = 100; return true; },
            [](int i, double *x, double *y) {
                *x = 100 + 4 * std::clamp(i - 20, 0, 20);
                *y = 130;
                return true;
            });
        const MotionMetrics m = motionMetrics(samples, 0.5);
        QCOMPARE(m.left.idle_s, 3.05);
        QCOMPARE(m.right.idle_s + 1, 2.0 + 1);
        QCOMPARE(m.both_idle_s + 1, 2.0 + 1);
        QCOMPARE(m.left_share_of_path + 1, 0.0 + 1);
        // 15 mm apart for 21 frames, then further by 2 mm a frame, 55 mm apart for the last 20.
        double sum = 0;
        for (int i = 0; i < 61; ++i)
            sum += 0.5 * std::hypot(4.0 * std::clamp(i - 20, 0, 20), 30.0);
        QCOMPARE(m.mean_tip_distance_mm, sum / 61);
    }

    // A frame counts for the time to the next one, at most a quarter of a second: a camera that
    // stopped for two seconds adds no time seen or unseen.
    void aStoppedCameraAddsNoTime()
    {
        QVector<TrackSample> samples = track(21, [](int, double *x, double *y) { *x = *y = 100; return true; });
        for (int i = 11; i < samples.size(); ++i)
            samples[i].tMs += 2000;
        const MotionMetrics m = motionMetrics(samples, 0.5);
        QCOMPARE(m.duration_s + 1, 20 * 0.05 + 0.25 - 0.05 + 0.05 + 1);
        QCOMPARE(m.left.visible_s, m.duration_s);
    }

    // The log dimensionless jerk of a minimum-jerk reach is -ln(204.8), whatever its length and
    // duration; one with a tremor on it is less smooth; and a movement's figure is measured
    // between the rests around it.
    void smoothness_data()
    {
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("tremor");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        const double smooth = -std::log(204.8);
        QTest::newRow("100 mm in 1 s") << 100.0 << 1.0 << 0.0 << smooth - 0.25 << smooth + 0.25;
        QTest::newRow("30 mm in 0.6 s") << 30.0 << 0.6 << 0.0 << smooth - 0.25 << smooth + 0.25;
        QTest::newRow("100 mm in 1 s with a 6 Hz tremor of 1 mm") << 100.0 << 1.0 << 1.0 << -12.0 << smooth - 1.0;
    }

    void smoothness()
    {
        QFETCH(double, amplitude);
        QFETCH(double, seconds);
        QFETCH(double, tremor);
        QFETCH(double, low);
        QFETCH(double, high);

        // At 100 frames a second on its own...
        QVector<double> t;
        QVector<double> x;
        QVector<double> y;
        for (int i = 0; i <= int(std::lround(seconds * 100)); ++i) {
            const double s = i / 100.0;
            t.append(s);
            x.append(amplitude * minimumJerk(s / seconds) + tremor * std::sin(2 * M_PI * 6 * s) * std::sin(M_PI * s / seconds));
            y.append(0);
        }
        const double direct = logDimensionlessJerk(t, x, y);
        QVERIFY2(direct >= low && direct <= high, qPrintable(QString::number(direct)));

        // ... and at 20 frames a second within a track, 1 s of rest before and after.
        const QVector<TrackSample> samples = track(int(std::lround((seconds + 2) * 20)) + 1, [&](int i, double *px, double *py) {
            const double s = i * 0.05 - 1.0;
            const double along = s <= 0 || s >= seconds ? 0.0 : tremor * std::sin(2 * M_PI * 6 * s) * std::sin(M_PI * s / seconds);
            *px = 100 + (amplitude * minimumJerk(s / seconds) + along) / 0.5;
            *py = 100;
            return true;
        });
        const MotionMetrics m = motionMetrics(samples, 0.5);
        QVERIFY2(m.left.movements >= 1, qPrintable(QString::number(m.left.movements)));
        QVERIFY2(m.left.smoothness_ldlj >= low - 0.3 && m.left.smoothness_ldlj <= high + 0.3,
                 qPrintable(QString::number(m.left.smoothness_ldlj)));
    }

    // A picture encoded again differs by a few levels; a new frame, even of a still scene, in
    // many pixels.
    void repeatedPictures_data()
    {
        QTest::addColumn<int>("changedPixels"); // by 40 levels
        QTest::addColumn<int>("shift");         // every pixel, by this many levels
        QTest::addColumn<bool>("repeats");
        QTest::newRow("the same bytes") << 0 << 0 << true;
        QTest::newRow("encoded again: every pixel 3 levels off, a few 40") << 50 << 3 << true;
        QTest::newRow("92 pixels changed: under one in 10,000") << 92 << 0 << true;
        QTest::newRow("93 pixels changed: one in 10,000") << 93 << 0 << false;
        QTest::newRow("a new frame: 300 pixels changed") << 300 << 0 << false;
        QTest::newRow("a new frame: the light 13 levels brighter") << 0 << 13 << false;
    }

    void repeatedPictures()
    {
        QFETCH(int, changedPixels);
        QFETCH(int, shift);
        QFETCH(bool, repeats);
        cv::Mat before(720, 1280, CV_8UC1);
        cv::randu(before, 40, 200);
        cv::Mat after = before + shift;
        for (int i = 0; i < changedPixels; ++i)
            after.at<uint8_t>(i * 7 % 720, i * 131 % 1280) += 40;
        QCOMPARE(repeatsPicture(after, before), repeats);
        // The same pictures as views into larger ones (rows with gaps between them).
        cv::Mat wideAfter(720, 1400, CV_8UC1, cv::Scalar(0));
        cv::Mat wideBefore(720, 1400, CV_8UC1, cv::Scalar(255));
        after.copyTo(wideAfter(cv::Rect(60, 0, 1280, 720)));
        before.copyTo(wideBefore(cv::Rect(60, 0, 1280, 720)));
        QCOMPARE(repeatsPicture(wideAfter(cv::Rect(60, 0, 1280, 720)), wideBefore(cv::Rect(60, 0, 1280, 720))), repeats);
        QCOMPARE(repeatsPicture(after, cv::Mat()), false);
        QCOMPARE(repeatsPicture(after, before(cv::Rect(0, 0, 640, 360)).clone()), false);
    }

    // Repeated frames take their positions from the measured frames around them.
    void bridgedRepeats()
    {
        // Left moves 10 px a frame and is seen throughout; right is seen up to frame 3, then not.
        QVector<TrackSample> samples = track(8, [](int i, double *x, double *y) {
            *x = 10.0 * i;
            *y = 5;
            return true;
        }, [](int i, double *x, double *y) {
            *x = 300;
            *y = 40;
            return i <= 3;
        });
        const QVector<bool> repeated {true, false, true, true, false, false, true, true};
        // What the tracker would have read in the repeated pictures: the frame before, again.
        for (int i = 1; i < samples.size(); ++i) {
            if (repeated[i]) {
                samples[i].left = samples[i - 1].left;
                samples[i].right = samples[i - 1].right;
            }
        }
        const QVector<TrackSample> tracked = samples;
        bridgeRepeatedFrames(&samples, repeated);

        // Before anything was measured: left as it was.
        QCOMPARE(samples[0].left.x, tracked[0].left.x);
        // Between two measured frames: on the line between them, in time.
        QCOMPARE(samples[2].left.x, 20.0);
        QCOMPARE(samples[3].left.x, 30.0);
        QVERIFY(samples[3].left.visible);
        // Seen before, not after: where the frame before saw it.
        QCOMPARE(samples[2].right.x, 300.0);
        QVERIFY(samples[2].right.visible);
        QVERIFY(!samples[4].right.visible);
        // At the end, nothing measured after: the frame before's positions.
        QCOMPARE(samples[6].left.x, 50.0);
        QCOMPARE(samples[7].left.x, 50.0);
        QVERIFY(!samples[7].right.visible);
        for (int i = 0; i < samples.size(); ++i)
            QCOMPARE(samples[i].tMs, tracked[i].tMs);
    }
};

QTEST_GUILESS_MAIN(TestMotionMetrics)
#include "tst_motionmetrics.moc"
