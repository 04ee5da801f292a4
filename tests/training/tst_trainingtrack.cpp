#include "tests/common/testenv.h"
#include "tests/common/trackingtesting.h"

#include "recording/analysevideo.h"
#include "base/globals.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "simcam/simulatedcamera.h"
#include "camera/ui/videowidget.h"
#include "tracking/trackfile.h"
#include "training/trainingtrack.h"

#include <QMap>
#include <QMutex>

#include <algorithm>

using namespace TrackingTesting;

namespace {

// Which camera frame each tracked time belongs to, as the capture thread reports it.
class TrackedFrames : public CaptureProbe
{
public:
    void frameDecoded(uint32_t, qint64, bool) override {}
    void frameWritten(qint64) override {}
    void frameHandedOn(uint32_t sequence, qint64 tMs) override
    {
        QMutexLocker locker(&lock);
        sequences.insert(tMs, sequence);
    }

    QMutex lock;
    QMap<qint64, uint32_t> sequences;
};

} // namespace

// A training's track through the real capture thread: the simulated camera at
// 1920x1080 (1280x720 in the sanitizer build) and 30 frames a second with its two instruments,
// 29 s of their script's 30 s loop
// (moves, still phases, the left one out of the picture, the shafts crossing) recorded as a
// training is.
// The live track against the camera's truth frame by frame, the track file written beside the
// recording, and `--analyse` of that recording against the live figures.
class TestTrainingTrack : public QObject
{
    Q_OBJECT

private:
    // The station's camera size; the sanitizer build, several times slower, cannot take its 30
    // frames a second in real time and runs the same checks with a 1280x720 camera.
    const cv::Size camera = TestEnv::sanitized() ? cv::Size(1280, 720) : cv::Size(1920, 1080);
    QString m_video;
    LiveTrack m_track;
    QVector<TruthFrame> m_truth; // one per tracked frame, in the camera's pixels
    qint64 m_offered = 0;
    qint64 m_lost = 0; // camera frames between the first and the last handed on that never were

private slots:
    void initTestCase()
    {
        TestEnv::resetGlobals();
        QVERIFY(SimulatedCameras::instance().configure(QStringLiteral("%1x%2,30fps").arg(camera.width).arg(camera.height)));
        const QString name = SimulatedCameras::instance().names().first();
        m_video = TestEnv::root() + QStringLiteral("/2024_05_06T07_08_09.mp4");

        TrackedFrames frames;
        if (!captureThread)
            captureThread = new CaptureControl;
        captureThread->setDevice(name, QString());
        captureThread->thread.probe = &frames;
        VideoWidget widget;
        widget.resize(1920, 1080);
        TrainingTrack track;
        track.start(QString());
        QVERIFY(track.isRunning());
        QVERIFY(startLiveView(&widget, true, false, m_video));
        // Within one loop of the script: where it starts again the instruments jump.
        QTest::qWait(int(SimulatedInstruments::loopSeconds * 1000) - 1000);
        stopLiveView();
        m_track = track.stop();
        captureThread->thread.probe = nullptr;
        QVERIFY(!track.isRunning());
        QVERIFY(waitForRecordingsToFinish(30000));

        QVERIFY(!m_track.samples.isEmpty());
        QCOMPARE(m_track.frameSize, camera);
        m_offered = frames.sequences.size();
        if (m_offered > 0) {
            const auto [first, last] = std::minmax_element(frames.sequences.cbegin(), frames.sequences.cend());
            m_lost = qint64(*last) - qint64(*first) + 1 - m_offered;
        }
        QCOMPARE(qint64(m_track.samples.size()) + m_track.skipped, m_offered);
        for (const TrackSample &sample : qAsConst(m_track.samples)) {
            QVERIFY(frames.sequences.contains(sample.tMs));
            const uint32_t sequence = frames.sequences.value(sample.tMs);
            QVERIFY(sequence < SimulatedInstruments::loopSeconds * 30);
            const SimulatedInstruments::Truth truth = SimulatedCameras::instance().instrumentTruth(name, sequence);
            TruthFrame frame;
            frame.sample.tMs = sample.tMs;
            frame.sample.left = {truth.left.centre.x, truth.left.centre.y, truth.left.visible >= 0.5};
            frame.sample.right = {truth.right.centre.x, truth.right.centre.y, truth.right.visible >= 0.5};
            frame.leftInSight = truth.left.visible;
            frame.rightInSight = truth.right.visible;
            m_truth.append(frame);
        }
    }

    // Found in at least 99 % of the frames where the band is in sight, never while it is out of the
    // picture, within 1.5 px RMS, path within 2 %, idle and out-of-view time within 2 frames.
    void againstTheTruth()
    {
        const std::optional<TrainingMotion> motion = trackMotion(m_track);
        QVERIFY(motion);
        QCOMPARE(motion->calibrated, false);
        QCOMPARE(motion->mmPerPixel, defaultMmPerPixel(camera.width));
        const MotionMetrics truth = motionMetrics(truthTrack(m_truth), motion->mmPerPixel);
        const double frame = 1.0 / 30;
        qInfo("%lld frames offered, %lld lost, %d tracked, %lld skipped by the tracker", m_offered, m_lost,
              m_track.samples.size(), m_track.skipped);
        // Where a still or out-of-view stretch begins and ends, within two frames. The sanitizer
        // build's smaller picture puts an end up to a frame further off, and a frame its capture
        // thread lost (being several times slower, it loses a few) one more.
        const double ends = (TestEnv::sanitized() ? 3 + m_lost : 2) * frame + 1e-9;
        QVERIFY2(m_track.samples.size() >= 0.85 * 30 * SimulatedInstruments::loopSeconds, "the capture thread lost frames");
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            const char *name = instrument == Instrument::Left ? "left" : "right";
            const InstrumentMetrics &tracked = motion->metrics.at(instrument);
            const InstrumentMetrics &real = truth.at(instrument);
            const Comparison c = compare(m_track.samples, m_truth, instrument);
            const QString figures = describe(name, c, tracked, real);
            qInfo("%s", qPrintable(figures));
            QVERIFY2(c.found >= 0.99 * c.inSight, qPrintable(figures));
            QVERIFY2(c.reportedWhileOut == 0, qPrintable(figures));
            QVERIFY2(c.rmsPixels <= 1.5, qPrintable(figures));
            QVERIFY2(std::fabs(tracked.path_mm - real.path_mm) <= 0.02 * real.path_mm, qPrintable(figures));
            QVERIFY2(std::fabs(tracked.idle_s - real.idle_s) <= ends, qPrintable(figures));
            QVERIFY2(std::fabs(tracked.out_of_view_s - real.out_of_view_s) <= ends, qPrintable(figures));
        }
        // The script takes the left instrument out of the picture once; the right stays in.
        QVERIFY(truth.left.out_of_view_s > 0.5);
    }

    // The track file beside the recording: the recording's picture and scale, one row per tracked
    // frame from time 0, positions moved into 1280x720; `--analyse` of the recording (which takes
    // its scale and colours from that file) gives the live figures within 2 % of path and two of
    // the recording's frames of out-of-view time. Idle time: within two frames plus 15 %. The
    // recording repeats its last picture in a slot for which the camera's next frame has not come
    // (the camera dropped one, or it came late on a busy machine); a repeat looks like a still
    // instrument, so a recording of a camera that drops frames shows more idle time than the
    // live track (0 to 12 % here: none when the camera dropped no frame).
    void recordingTrackAndAnalysis()
    {
        QString error;
        QVERIFY2(writeRecordingTrack(m_video, m_track, &error), qPrintable(error));
        const QString file = TestEnv::root() + QStringLiteral("/2024_05_06T07_08_09.track.csv");
        TrackFileHeader header;
        QVector<TrackSample> rows;
        QVERIFY2(readTrackFile(file, &header, &rows, &error), qPrintable(error));
        QCOMPARE(header.picture, cv::Size(1280, 720));
        QCOMPARE(header.calibrated, false);
        QVERIFY(std::fabs(header.mmPerPixel - defaultMmPerPixel(1280)) < 1e-9);
        QCOMPARE(header.left, defaultMarkerColour(Instrument::Left));
        QCOMPARE(rows.size(), m_track.samples.size());
        QCOMPARE(rows.first().tMs, qint64(0));
        const TrackSample &live = m_track.samples[rows.size() / 2];
        const TrackSample &row = rows[rows.size() / 2];
        QCOMPARE(row.tMs, live.tMs - m_track.samples.first().tMs);
        QCOMPARE(row.left.visible, live.left.visible);
        if (live.left.visible)
            QVERIFY(std::fabs(row.left.x - ((live.left.x + 0.5) * 1280 / camera.width - 0.5)) < 0.01);

        VideoAnalysis analysis;
        QVERIFY2(analyseVideo(m_video, 0, &analysis, &error), qPrintable(error));
        QCOMPARE(analysis.header.calibrated, false);
        const MotionMetrics liveMetrics = trackMotion(m_track)->metrics;
        const double frame = 1.0 / 20;
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            const InstrumentMetrics &a = analysis.metrics.at(instrument);
            const InstrumentMetrics &l = liveMetrics.at(instrument);
            const QString figures = QStringLiteral("%1: path %2 mm live, %3 analysed; idle %4 s, %5; out of view %6 s, %7")
                                        .arg(instrument == Instrument::Left ? "left" : "right")
                                        .arg(l.path_mm, 0, 'f', 1).arg(a.path_mm, 0, 'f', 1)
                                        .arg(l.idle_s, 0, 'f', 3).arg(a.idle_s, 0, 'f', 3)
                                        .arg(l.out_of_view_s, 0, 'f', 3).arg(a.out_of_view_s, 0, 'f', 3);
            qInfo("%s", qPrintable(figures));
            QVERIFY2(std::fabs(a.path_mm - l.path_mm) <= 0.02 * l.path_mm, qPrintable(figures));
            QVERIFY2(std::fabs(a.idle_s - l.idle_s) <= 2 * frame + 0.15 * l.idle_s, qPrintable(figures));
            QVERIFY2(std::fabs(a.out_of_view_s - l.out_of_view_s) <= 2 * frame + 1e-9, qPrintable(figures));
        }
    }

    // Nothing tracked (no track started, or no frame): no figures and no file.
    void nothingTracked()
    {
        TrainingTrack idle;
        QVERIFY(!idle.isRunning());
        QCOMPARE(idle.visibility(), -1);
        const LiveTrack none = idle.stop();
        QVERIFY(none.samples.isEmpty());
        QVERIFY(!trackMotion(none));
        const QString video = TestEnv::root() + QStringLiteral("/2024_05_06T07_09_00.mp4");
        QVERIFY(!writeRecordingTrack(video, none));
        QVERIFY(!QFile::exists(trackFilePath(video)));
    }
};

KORVEX_TEST_MAIN(TestTrainingTrack)
#include "tst_trainingtrack.moc"
