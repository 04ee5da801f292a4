#include "tests/common/testenv.h"
#include "tests/capture/capturetesting.h"

#include "capture/capturecontrol.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

using namespace CaptureTesting;

// The recorder fed directly with numbered frames of one colour each, as the capture thread feeds it.
class RecorderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    static cv::Scalar colour(int index)
    {
        // Colours at least 60 apart in one channel, in blue, green, red order.
        return cv::Scalar(30 + 60 * (index % 4), 30 + 60 * ((index / 4) % 4), 30 + 60 * ((index / 16) % 4), 255);
    }

    static cv::Mat frame(int index) { return cv::Mat(720, 1280, CV_8UC4, colour(index)); }

    // The index of the colour nearest to a decoded frame's middle.
    static int indexOf(const cv::Mat &picture, int count)
    {
        const cv::Vec3b pixel = picture.at<cv::Vec3b>(picture.rows / 2, picture.cols / 2);
        int best = -1;
        double bestDistance = 1e9;
        for (int i = 0; i < count; ++i) {
            const cv::Scalar c = colour(i);
            const double d = std::abs(pixel[0] - c[0]) + std::abs(pixel[1] - c[1]) + std::abs(pixel[2] - c[2]);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }

    // Records `count` frames offered every `intervalMs` (the last one at least 60 ms before the
    // stop); returns the wall-clock seconds from the
    // first frame to the stop.
    static double record(CaptureControl &control, const QString &file, int count, int intervalMs, int firstIndex = 0)
    {
        control.startRecording(file, false);
        QElapsedTimer wall;
        for (int i = 0; i < count; ++i) {
            if (i == 0)
                wall.start();
            control.thread.recorder.addFrame(frame(firstIndex + i));
            QThread::msleep(intervalMs);
        }
        // A slot falls within any 50 ms: the last frame gets one before the stop.
        QThread::msleep(std::max(0, 60 - intervalMs));
        const double seconds = wall.nsecsElapsed() / 1e9;
        control.stop();
        return seconds;
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void pacing_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<bool>("repeats");
        QTest::addColumn<bool>("skips");

        QTest::newRow("camera slower than 20 fps: frames repeated, none skipped") << 100 << true << false;
        QTest::newRow("camera faster than 20 fps: frames skipped, hardly any repeated") << 25 << false << true;
    }

    void pacing()
    {
        QFETCH(int, intervalMs);
        QFETCH(bool, repeats);
        QFETCH(bool, skips);

        const int count = 1500 / intervalMs; // at most 64 colours
        CaptureControl control;
        const QString file = folder.filePath(QStringLiteral("paced%1.mp4").arg(intervalMs));
        const double seconds = record(control, file, count, intervalMs);

        std::vector<cv::Mat> pictures;
        const VideoFile video = readVideo(file, &pictures);
        QVERIFY(video.opened);
        QVERIFY2(qAbs(video.seconds() - seconds) <= 0.2,
                 qPrintable(QStringLiteral("file %1 s, wall-clock %2 s").arg(video.seconds()).arg(seconds)));

        QVector<int> indexes;
        for (const cv::Mat &picture : pictures)
            indexes.append(indexOf(picture, count));
        QCOMPARE(indexes.first(), 0);
        // The last frame, offered just before the stop, still made it into the file.
        QCOMPARE(indexes.last(), count - 1);
        int repeated = 0;
        int skipped = 0;
        for (int i = 1; i < indexes.size(); ++i) {
            QVERIFY2(indexes[i] >= indexes[i - 1], "frames out of order");
            repeated += indexes[i] == indexes[i - 1];
            skipped += std::max(0, indexes[i] - indexes[i - 1] - 1);
        }
        // A slower camera: every frame is written at least once, most of them twice. A faster one:
        // frames are skipped; a repeat only happens when the feeding thread is held up 50 ms.
        QCOMPARE(skipped > 0, skips);
        if (repeats)
            QVERIFY(repeated > indexes.size() / 3);
        else
            QVERIFY2(repeated <= indexes.size() / 5, qPrintable(QString::number(repeated)));
    }

    void queuedFramesStayInTheirRecording()
    {
        CaptureControl control;
        const QString first = folder.filePath(QStringLiteral("first.mp4"));
        const QString second = folder.filePath(QStringLiteral("second.mp4"));
        record(control, first, 10, 60, 0);
        // Frames offered right before the stop must not open the next recording.
        control.startRecording(folder.filePath(QStringLiteral("between.mp4")), false);
        control.thread.recorder.addFrame(frame(1));
        control.thread.recorder.addFrame(frame(2));
        control.stop();
        record(control, second, 10, 60, 20);

        std::vector<cv::Mat> pictures;
        QVERIFY(readVideo(second, &pictures).opened);
        QVERIFY(!pictures.empty());
        for (const cv::Mat &picture : pictures)
            QVERIFY(indexOf(picture, 30) >= 20);
    }

    void recordingSizes_data()
    {
        QTest::addColumn<QSize>("camera");
        QTest::addColumn<QSize>("recorded");
        QTest::newRow("1920x1080 brought to 1280x720") << QSize(1920, 1080) << QSize(1280, 720);
        QTest::newRow("640x480 stretched to 1280x720") << QSize(640, 480) << QSize(1280, 720);
        QTest::newRow("1280x720 kept") << QSize(1280, 720) << QSize(1280, 720);
        QTest::newRow("1280x600 brought to 1280x720") << QSize(1280, 600) << QSize(1280, 720);
        QTest::newRow("1280x960 brought to 1280x720") << QSize(1280, 960) << QSize(1280, 720);
    }

    void recordingSizes()
    {
        QFETCH(QSize, camera);
        QFETCH(QSize, recorded);
        const cv::Size size = recordedSize(cv::Size(camera.width(), camera.height()));
        QCOMPARE(QSize(size.width, size.height), recorded);
    }

    void missingFolder()
    {
        CaptureControl control;
        const QString file = folder.filePath(QStringLiteral("no/such/folder/x.mp4"));
        QTest::ignoreMessage(QtDebugMsg, "start recorder");
        control.startRecording(file, false);
        control.thread.recorder.addFrame(frame(0));
        QTest::qWait(120);
        control.stop();
        QVERIFY(!QFile::exists(file));
        QVERIFY(!control.thread.recorder.isRunning());
        QVERIFY(!control.thread.recorder.writer.isOpened());
    }
};

KORVEX_TEST_MAIN(RecorderTest)
#include "tst_recorder.moc"
