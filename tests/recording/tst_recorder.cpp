#include "tests/common/testenv.h"
#include "tests/common/capturetesting.h"

#include "camera/capturecontrol.h"
#include "camera/framedecoder.h"
#include "recording/recordingrecovery.h"
#include "recording/finishing.h"
#include "recording/videowriter.h"
#include "history/recordings.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <turbojpeg.h>

#include <condition_variable>
#include <iterator>
#include <mutex>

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
        control.thread.recorder.finishFile(QDeadlineTimer(20000));
        return seconds;
    }

    // A working file as a crash leaves it: 3.5 s of frames, the last bytes cut off.
    static bool writeCutOff(const QString &path, int firstColour = 0)
    {
        VideoFileWriter writer;
        if (!writer.open(path + QStringLiteral(".whole")))
            return false;
        for (int i = 0; i < 70; ++i) {
            if (!writer.write(frame(firstColour + i / 20)))
                return false;
        }
        QFile whole(writer.path());
        if (!whole.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = whole.readAll();
        return whole.remove() && TestEnv::writeFile(path, bytes.left(bytes.size() - 100));
    }

    static QStringList filesIn(const QString &dir)
    {
        return QDir(dir).entryList(QDir::Files, QDir::Name);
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
        QVERIFY(control.thread.recorder.finishFile(QDeadlineTimer(20000)));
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

    // Working files left by a crash or kept for later, beside what else the folder holds: each is
    // finished under a name no other file has, or kept aside, and no other file is lost.
    void recovery_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("after"); // the folder's files afterwards

        const QString stamp = QStringLiteral("2024_03_05T14_07_09");
        const QString next = QStringLiteral("2024_03_05T14_07_10");
        QTest::newRow("cut off mid-write: finished, with a thumbnail from its video")
            << "cut off" << int(FinishOutcome::Finished) << QStringList {stamp + ".mp4", stamp + "mi.png"};
        QTest::newRow("nothing readable: kept aside, no thumbnail")
            << "garbage" << int(FinishOutcome::Unreadable) << QStringList {stamp + ".mp4.unfinished"};
        QTest::newRow("nothing readable, an older unfinished file beside it: both kept")
            << "garbage, older unfinished" << int(FinishOutcome::Unreadable)
            << QStringList {stamp + ".mp4.unfinished", stamp + ".mp4.unfinished.2"};
        QTest::newRow("killed in its first second, the header only: kept aside")
            << "header only" << int(FinishOutcome::Unreadable) << QStringList {stamp + ".mp4.unfinished"};
        QTest::newRow("finished before the crash removed it: only the working file goes")
            << "finished already" << int(FinishOutcome::Finished) << QStringList {stamp + ".mp4", stamp + "mi.png"};
        QTest::newRow("another recording has its name: the next free one, with its own thumbnail")
            << "name taken" << int(FinishOutcome::Finished)
            << QStringList {stamp + ".mp4", stamp + "mi.png", next + ".mp4", next + "mi.png"};
        QTest::newRow("held by its writer: left alone")
            << "in use" << int(FinishOutcome::InUse) << QStringList {stamp + ".mp4.part"};
    }

    void recovery()
    {
        QFETCH(QString, situation);
        QFETCH(int, result);
        QFETCH(QStringList, after);

        const QString dir = folder.filePath(QStringLiteral("recovery/") + QString::fromLatin1(QTest::currentDataTag()).left(20));
        QDir(dir).removeRecursively();
        QVERIFY(QDir().mkpath(dir));
        const QString video = dir + QStringLiteral("/2024_03_05T14_07_09.mp4");
        const QString working = video + RecordingFormat::workingSuffix;
        std::unique_ptr<VideoFileWriter> writer;
        QByteArray otherVideo;
        QByteArray otherThumbnail;
        QByteArray olderUnfinished;
        if (situation == QLatin1String("cut off")) {
            QVERIFY(writeCutOff(working));
        } else if (situation.startsWith(QLatin1String("garbage"))) {
            QVERIFY(TestEnv::writeFile(working, QByteArray(5000, 'x')));
            if (situation.endsWith(QLatin1String("older unfinished"))) {
                olderUnfinished = QByteArray(3000, 'o');
                QVERIFY(TestEnv::writeFile(video + RecordingFormat::unfinishedSuffix, olderUnfinished));
            }
        } else if (situation == QLatin1String("header only")) {
            // What a writer killed before its first fragment leaves.
            VideoFileWriter killed;
            QVERIFY(killed.open(dir + QStringLiteral("/killed.part")));
            const QByteArray header = TestEnv::readFile(dir + QStringLiteral("/killed.part"));
            QVERIFY(!header.isEmpty());
            QVERIFY(TestEnv::writeFile(working, header));
            QFile::remove(dir + QStringLiteral("/killed.part"));
        } else if (situation == QLatin1String("finished already")) {
            // The crash came after the rename and before the working file was removed.
            QVERIFY(writeCutOff(working));
            QVERIFY(QFile::copy(working, dir + QStringLiteral("/copy.part")));
            QCOMPARE(finishRecording(dir + QStringLiteral("/copy.part"), video).result, FinishOutcome::Finished);
            QVERIFY(saveThumbnailFromVideo(video, screenshotPathFor(video)));
            otherVideo = TestEnv::readFile(video);
            otherThumbnail = TestEnv::readFile(screenshotPathFor(video));
        } else if (situation == QLatin1String("name taken")) {
            // An earlier recording with the same stamp (the clock was set back meanwhile).
            QVERIFY(writeCutOff(dir + QStringLiteral("/earlier.part"), 20));
            QCOMPARE(finishRecording(dir + QStringLiteral("/earlier.part"), video).result, FinishOutcome::Finished);
            QVERIFY(saveThumbnailFromVideo(video, screenshotPathFor(video)));
            otherVideo = TestEnv::readFile(video);
            otherThumbnail = TestEnv::readFile(screenshotPathFor(video));
            QVERIFY(writeCutOff(working));
        } else if (situation == QLatin1String("in use")) {
            writer = std::make_unique<VideoFileWriter>();
            QVERIFY(writer->open(working));
            for (int i = 0; i < 30; ++i)
                QVERIFY(writer->write(frame(i / 20)));
        }
        const QByteArray workingBefore = TestEnv::readFile(working);
        QCOMPARE(leftoverWorkingFiles(dir), QStringList {working});

        const FinishOutcome outcome = recoverRecording(working);
        QCOMPARE(int(outcome.result), result);
        QCOMPARE(filesIn(dir), after);

        if (!otherVideo.isEmpty()) {
            QCOMPARE(TestEnv::readFile(video), otherVideo);
            QCOMPARE(TestEnv::readFile(screenshotPathFor(video)), otherThumbnail);
        }
        if (!olderUnfinished.isEmpty())
            QCOMPARE(TestEnv::readFile(video + RecordingFormat::unfinishedSuffix), olderUnfinished);
        if (result == FinishOutcome::Unreadable)
            QCOMPARE(TestEnv::readFile(dir + QLatin1Char('/') + after.last()), workingBefore);
        if (result == FinishOutcome::Finished) {
            QCOMPARE(outcome.videoPath, dir + QLatin1Char('/') + after.at(after.size() - 2));
            std::vector<cv::Mat> pictures;
            const VideoFile finished = readVideo(outcome.videoPath, &pictures);
            // 3.5 s were written; at most the fragment under way and the one cut off are lost.
            QVERIFY2(finished.seconds() >= 1.9 && finished.seconds() <= 3.0, qPrintable(QString::number(finished.seconds())));
            QCOMPARE(indexOf(pictures.front(), 64), 0);
            const QImage thumbnail(screenshotPathFor(outcome.videoPath));
            QCOMPARE(thumbnail.size(), QSize(1280, 720));
            const QColor middle = thumbnail.pixelColor(640, 360);
            const cv::Scalar expected = colour(2);
            QVERIFY2(qAbs(middle.blue() - expected[0]) < 20 && qAbs(middle.green() - expected[1]) < 20 && qAbs(middle.red() - expected[2]) < 20,
                     "the thumbnail is not from this recording");
        }
        if (writer) {
            // The writer goes on and completes its file.
            QCOMPARE(TestEnv::readFile(working).left(workingBefore.size()), workingBefore);
            QVERIFY(writer->write(frame(2)));
            QVERIFY(writer->close());
            QCOMPARE(readVideo(working).frames, 31);
        }
    }

    // A working file is created new: one that exists already (a name that collided) is neither
    // truncated nor removed when the recording cannot open it.
    void existingWorkingFileStays()
    {
        const QString video = folder.filePath(QStringLiteral("existing.mp4"));
        const QByteArray before(4000, 'k');
        QVERIFY(TestEnv::writeFile(video + RecordingFormat::workingSuffix, before));
        VideoFileWriter writer;
        QVERIFY(!writer.open(video + RecordingFormat::workingSuffix));
        QCOMPARE(writer.failure(), VideoFileWriter::CannotOpen);
        QCOMPARE(writer.error(), EEXIST);

        CaptureControl control;
        QTest::ignoreMessage(QtDebugMsg, "start recorder");
        control.startRecording(video, false);
        control.thread.recorder.addFrame(frame(0));
        QTest::qWait(120);
        control.stop();
        QVERIFY(waitForRecordingsToFinish(10000));
        QCOMPARE(control.recordingStatus(), Recorder::CannotOpen);
        QCOMPARE(TestEnv::readFile(video + RecordingFormat::workingSuffix), before);
        QVERIFY(!QFile::exists(video));
    }

    // Each fragment (a second of video) goes to disk once the next key frame has closed it, also
    // when frames come faster than real time and the disk is still busy with the one before.
    void everyFragmentGoesToDisk()
    {
        VideoFileWriter writer;
        QVERIFY(writer.open(folder.filePath(QStringLiteral("synced.mp4.part"))));
        const qint64 header = writer.syncedBytes();
        QVERIFY(header > 0);
        for (int i = 1; i <= 3 * RecordingFormat::keyFrameInterval; ++i) {
            QVERIFY(writer.write(frame(i)));
            if (i % RecordingFormat::keyFrameInterval == 0) {
                // The key frame just written closed the fragment before it.
                const qint64 closed = writer.bytesWritten();
                QVERIFY(closed > header);
                QTRY_COMPARE_WITH_TIMEOUT(writer.syncedBytes(), closed, 5000);
            }
        }
        QVERIFY(writer.close());
        QCOMPARE(writer.syncedBytes(), QFileInfo(folder.filePath(QStringLiteral("synced.mp4.part"))).size());
    }

    // Stopping a recording does not wait for its file to be finished: that runs on its own thread
    // while the screen goes on.
    void stopLeavesTheFinishToItsThread()
    {
        // Holds the finish until the test has seen stop() return (or 2.5 s, below the 3 s the stop
        // once waited, so that a stop still waiting would see the finish done).
        struct HoldingProbe : CaptureProbe {
            std::mutex lock;
            std::condition_variable released;
            bool stopped = false;
            std::atomic_bool holding {false};
            void frameDecoded(uint32_t, qint64, bool) override {}
            void frameWritten(qint64) override {}
            void recordingFinishing(const QString &) override
            {
                holding = true;
                std::unique_lock<std::mutex> locker(lock);
                released.wait_for(locker, std::chrono::milliseconds(2500), [this] { return stopped; });
            }
        } probe;
        CaptureControl control;
        control.thread.probe = &probe;
        const QString file = folder.filePath(QStringLiteral("held.mp4"));
        control.startRecording(file, false);
        for (int i = 0; i < 10; ++i) {
            control.thread.recorder.addFrame(frame(i));
            QThread::msleep(50);
        }
        control.stop();
        const bool finishedWhenStopReturned = control.thread.recorder.finishFile(QDeadlineTimer(0));
        {
            std::lock_guard<std::mutex> locker(probe.lock);
            probe.stopped = true;
        }
        probe.released.notify_all();
        QVERIFY(!finishedWhenStopReturned);
        QVERIFY(control.thread.recorder.finishFile(QDeadlineTimer(20000)));
        QVERIFY(probe.holding);
        control.thread.probe = nullptr;
        QVERIFY(QFile::exists(file));
        QVERIFY(!QFile::exists(file + RecordingFormat::workingSuffix));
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
