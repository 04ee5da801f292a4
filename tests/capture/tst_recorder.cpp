#include "tests/common/testenv.h"
#include "tests/capture/capturetesting.h"

#include "capture/capturecontrol.h"
#include "capture/recordingrecovery.h"
#include "capture/videowriter.h"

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
            // On the camera's clock: a late wake-up on a busy machine does not slow the rate.
            QThread::msleep(std::max<qint64>(0, qint64(i + 1) * intervalMs - wall.elapsed()));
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
        {
            QStringList seen;
            for (int index : indexes)
                seen << QString::number(index);
            QVERIFY2(repeated <= indexes.size() / 5, qPrintable(QString::number(repeated) + QStringLiteral(": ") + seen.join(QLatin1Char(' '))));
        }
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

    // Every camera size is recorded at 1280x720; other proportions keep theirs between black bars.
    void letterbox_data()
    {
        QTest::addColumn<QSize>("camera");
        QTest::addColumn<QRect>("picture");
        QTest::newRow("1920x1080 fills the picture") << QSize(1920, 1080) << QRect(0, 0, 1280, 720);
        QTest::newRow("1280x720 fills the picture") << QSize(1280, 720) << QRect(0, 0, 1280, 720);
        QTest::newRow("640x360 fills the picture") << QSize(640, 360) << QRect(0, 0, 1280, 720);
        QTest::newRow("1280x1024 (5:4) between bars") << QSize(1280, 1024) << QRect(190, 0, 900, 720);
        QTest::newRow("1280x960 (4:3) between bars") << QSize(1280, 960) << QRect(160, 0, 960, 720);
        QTest::newRow("640x480 (4:3) between bars") << QSize(640, 480) << QRect(160, 0, 960, 720);
        QTest::newRow("1280x600 (wider) bars above and below") << QSize(1280, 600) << QRect(0, 60, 1280, 600);
    }

    void letterbox()
    {
        QFETCH(QSize, camera);
        QFETCH(QRect, picture);
        QCOMPARE(letterboxRect(camera), picture);
    }

    // Frames of any size are written: 5:4 frames keep their proportions between black bars.
    void framesOfOtherSizes()
    {
        CaptureControl control;
        const QString file = folder.filePath(QStringLiteral("fivefour.mp4"));
        control.startRecording(file, false);
        cv::Mat picture(1024, 1280, CV_8UC4, cv::Scalar(40, 200, 40, 255));
        for (int i = 0; i < 10; ++i) {
            control.thread.recorder.addFrame(picture.clone());
            QThread::msleep(50);
        }
        control.stop();
        std::vector<cv::Mat> pictures;
        const VideoFile video = readVideo(file, &pictures);
        QVERIFY(video.opened);
        QCOMPARE(QSize(video.width, video.height), QSize(1280, 720));
        QVERIFY(video.frames >= 8);
        const cv::Mat &last = pictures.back();
        const auto at = [&last](int x, int y) { return last.at<cv::Vec3b>(y, x); };
        // Black bars left and right, the green picture 900 wide in the middle.
        for (const int x : {20, 180, 1100, 1260}) {
            const cv::Vec3b bar = at(x, 360);
            QVERIFY2(bar[0] < 20 && bar[1] < 20 && bar[2] < 20, qPrintable(QString::number(x)));
        }
        for (const int x : {200, 640, 1080}) {
            const cv::Vec3b green = at(x, 360);
            QVERIFY2(green[1] > 170 && green[0] < 80 && green[2] < 80, qPrintable(QString::number(x)));
        }
        QVERIFY(!QFile::exists(file + QStringLiteral(".part")));
    }

    // Working files left by a crash: one cut off mid-write is finished with a thumbnail from its
    // video; one that holds nothing readable is kept aside, without a thumbnail.
    void recoveryAfterCrash()
    {
        const QString stamp = folder.filePath(QStringLiteral("crash/2024_03_05T14_07_09"));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("crash"))));
        {
            VideoFileWriter writer;
            QVERIFY(writer.open(folder.filePath(QStringLiteral("writing.mp4.part"))));
            for (int i = 0; i < 70; ++i)
                QVERIFY(writer.write(frame(i / 20)));
            // The file as a power cut would leave it: what reached the disk so far, cut off.
            QFile whole(writer.path());
            QVERIFY(whole.open(QIODevice::ReadOnly));
            const QByteArray bytes = whole.readAll();
            QVERIFY(TestEnv::writeFile(stamp + QStringLiteral(".mp4.part"), bytes.left(bytes.size() - 100)));
        }
        QVERIFY(TestEnv::writeFile(folder.filePath(QStringLiteral("crash/2024_03_05T15_00_00.mp4.part")), QByteArray(5000, 'x')));
        const QStringList working = leftoverWorkingFiles(folder.filePath(QStringLiteral("crash")));
        QCOMPARE(working.size(), 2);

        QVERIFY(recoverRecording(working.at(0)));
        QVERIFY(!QFile::exists(stamp + QStringLiteral(".mp4.part")));
        const double seconds = recordingSeconds(stamp + QStringLiteral(".mp4"));
        // 3.5 s were written; at most the fragment under way and the one cut off are lost.
        QVERIFY2(seconds >= 1.9 && seconds <= 3.0, qPrintable(QString::number(seconds)));
        QCOMPARE(QImage(stamp + QStringLiteral("mi.png")).size(), QSize(1280, 720));

        const QString broken = folder.filePath(QStringLiteral("crash/2024_03_05T15_00_00"));
        QVERIFY(!recoverRecording(working.at(1)));
        QVERIFY(QFile::exists(broken + QStringLiteral(".mp4.unfinished")));
        QVERIFY(!QFile::exists(broken + QStringLiteral(".mp4")));
        QVERIFY(!QFile::exists(broken + QStringLiteral("mi.png")));
        QCOMPARE(leftoverWorkingFiles(folder.filePath(QStringLiteral("crash"))), QStringList());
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
        QVERIFY(!QFile::exists(file + QStringLiteral(".part")));
        QVERIFY(!control.thread.recorder.isRunning());
        QCOMPARE(control.recordingStatus(), Recorder::CannotOpen);
    }
};

KORVEX_TEST_MAIN(RecorderTest)
#include "tst_recorder.moc"
