#include "tests/common/testenv.h"
#include "tests/capture/capturetesting.h"

#include "capture/capturecontrol.h"
#include "capture/framedecoder.h"
#include "capture/recordingrecovery.h"
#include "capture/videowriter.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <turbojpeg.h>

#include <iterator>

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

    // What the file shows is the camera's picture brought to 1280x720 (as an area average or, when
    // enlarged, a cubic filter would; the bars black), in its own colours: bands of pure colours
    // above, detail below.
    // Pictures given as they are (cameras that send no JPEG), and JPEGs recorded from their own
    // colour planes as the capture thread hands them over.
    void picturesFollowTheCamera_data()
    {
        QTest::addColumn<QSize>("camera");
        QTest::addColumn<int>("sampling");
        QTest::newRow("1920x1080, two thirds") << QSize(1920, 1080) << -1;
        QTest::newRow("1280x1024, letterboxed") << QSize(1280, 1024) << -1;
        QTest::newRow("3840x2160, a third") << QSize(3840, 2160) << -1;
        QTest::newRow("641x481, odd, enlarged") << QSize(641, 481) << -1;
        QTest::newRow("JPEG 4:2:0 1920x1080") << QSize(1920, 1080) << int(TJSAMP_420);
        QTest::newRow("JPEG 4:2:2 1280x1024, letterboxed") << QSize(1280, 1024) << int(TJSAMP_422);
        QTest::newRow("JPEG 4:2:0 3840x2160") << QSize(3840, 2160) << int(TJSAMP_420);
        QTest::newRow("JPEG 4:2:0 641x480, odd, enlarged") << QSize(641, 480) << int(TJSAMP_420);
    }

    void picturesFollowTheCamera()
    {
        QFETCH(QSize, camera);
        QFETCH(int, sampling);
        const cv::Scalar bands[] = {{255, 0, 0, 255},     {0, 255, 0, 255},     {0, 0, 255, 255},
                                    {0, 200, 255, 255},   {255, 255, 255, 255}, {128, 128, 128, 255}};
        const int bandCount = int(std::size(bands));
        cv::Mat picture(camera.height(), camera.width(), CV_8UC4, cv::Scalar(40, 60, 80, 255));
        const int top = camera.height() / 2;
        for (int i = 0; i < bandCount; ++i)
            picture(cv::Rect(i * camera.width() / bandCount, 0, camera.width() / bandCount, top)).setTo(bands[i]);
        for (int y = top; y < camera.height(); ++y)
            for (int x = 0; x < camera.width(); ++x)
                picture.at<cv::Vec4b>(y, x) = cv::Vec4b(uchar(x * 255 / camera.width()), uchar((x / 24 + y / 24) % 2 ? 220 : 30),
                                                        uchar(y * 255 / camera.height()), 255);
        // Edges a few pixels soft, as a lens gives them, so that any sound filter lands near the
        // same picture.
        cv::Mat detail = picture.rowRange(top, camera.height());
        cv::GaussianBlur(detail, detail, cv::Size(), camera.width() / 640.0 * 2);

        const QString file = folder.filePath(QStringLiteral("follow%1.mp4.part").arg(QTest::currentDataTag()));
        YccPlanes planes;
        if (sampling >= 0) {
            // Through a camera's JPEG: what is recorded is compared with the decoded picture.
            tjhandle encoder = tjInitCompress();
            unsigned char *bytes = nullptr;
            unsigned long length = 0;
            QCOMPARE(tjCompress2(encoder, picture.data, picture.cols, int(picture.step[0]), picture.rows, TJPF_BGRA, &bytes,
                                 &length, sampling, 95, 0),
                     0);
            FrameDecoder decoder;
            const CameraFrame decoded = decoder.decodeWithPlanes(bytes, length);
            tjFree(bytes);
            tjDestroy(encoder);
            QVERIFY(!decoded.planes.empty());
            picture = decoded.picture;
            planes = decoded.planes;
        }
        {
            VideoFileWriter writer;
            QVERIFY(writer.open(file));
            for (int i = 0; i < 5; ++i)
                QVERIFY(planes.empty() ? writer.write(picture.clone()) : writer.write(picture, planes));
            QVERIFY(writer.close());
        }
        std::vector<cv::Mat> pictures;
        const VideoFile video = readVideo(file, &pictures);
        QCOMPARE(video.frames, 5);
        const cv::Mat &recorded = pictures.back();

        // An odd last column or row is not recorded.
        const QSize even(camera.width() & ~1, camera.height() & ~1);
        const QRect box = letterboxRect(even);
        const cv::Rect inside(box.x(), box.y(), box.width(), box.height());
        cv::Mat expected(RecordingFormat::height, RecordingFormat::width, CV_8UC3, cv::Scalar(0, 0, 0));
        cv::Mat bgr;
        cv::cvtColor(picture(cv::Rect(0, 0, even.width(), even.height())), bgr, cv::COLOR_BGRA2BGR);
        cv::resize(bgr, expected(inside), inside.size(), 0, 0, inside.width < bgr.cols ? cv::INTER_AREA : cv::INTER_CUBIC);
        const double db = cv::PSNR(recorded, expected);
        QVERIFY2(db >= 30, qPrintable(QStringLiteral("%1 dB").arg(db)));

        // The middle of each band, away from its edges and from the encoder's blocks around them.
        const double bandWidth = inside.width / double(bandCount);
        for (int i = 0; i < bandCount; ++i) {
            const cv::Rect middle(inside.x + int(bandWidth * (i + 0.3)), inside.y + inside.height / 8, int(bandWidth * 0.4),
                                  inside.height / 4);
            const cv::Scalar seen = cv::mean(recorded(middle));
            for (int c = 0; c < 3; ++c)
                QVERIFY2(qAbs(seen[c] - bands[i][c]) <= 10,
                         qPrintable(QStringLiteral("band %1 channel %2: %3 for %4").arg(i).arg(c).arg(seen[c]).arg(bands[i][c])));
        }
        if (inside.x > 0) {
            const cv::Scalar bar = cv::mean(recorded(cv::Rect(0, 0, inside.x - 4, RecordingFormat::height)));
            QVERIFY2(bar[0] < 4 && bar[1] < 4 && bar[2] < 4, "the bars are not black");
        }
    }

    // Frames that cannot make a picture are refused, and the file goes on with the next good one.
    void framesThatMakeNoPicture()
    {
        VideoFileWriter writer;
        QVERIFY(writer.open(folder.filePath(QStringLiteral("nopicture.mp4.part"))));
        QVERIFY(!writer.write(cv::Mat(2000, 2, CV_8UC4, cv::Scalar(0, 0, 255, 255))));
        QVERIFY(!writer.write(cv::Mat(1, 1280, CV_8UC4, cv::Scalar(0, 0, 255, 255))));
        QVERIFY(!writer.write(cv::Mat(720, 1280, CV_8UC3, cv::Scalar(0, 0, 255))));
        QCOMPARE(writer.failure(), VideoFileWriter::NoFailure);
        QVERIFY(writer.write(frame(0)));
        QVERIFY(writer.close());
        QCOMPARE(readVideo(folder.filePath(QStringLiteral("nopicture.mp4.part"))).frames, 1);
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
