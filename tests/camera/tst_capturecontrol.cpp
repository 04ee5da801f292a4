#include "tests/common/testenv.h"
#include "tests/common/capturetesting.h"

#include "base/config.h"
#include "base/globals.h"
#include "camera/cameracontrols.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/ui/videowidget.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

using namespace CaptureTesting;

// The duration ffprobe reads from a recording's container; -1 when it cannot read the file.
static double probeDuration(const QString &file)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                            QStringLiteral("format=duration"), QStringLiteral("-of"),
                                            QStringLiteral("default=noprint_wrappers=1:nokey=1"), file});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = probe.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

// A live picture that counts the images it is given: pictures, and empty ones.
class ImageCounter : public VideoWidget
{
public:
    void setImage(const QImage &image, qint64 capturedUs = 0) override
    {
        ++(image.isNull() ? empty : pictures);
        VideoWidget::setImage(image, capturedUs);
    }
    int pictures = 0;
    int empty = 0;
};

// A frame consumer that counts what it is handed, and notes a frame handed to it while it said
// it was gone.
class CountingConsumer : public FrameConsumer
{
public:
    bool wantsFrame() const override { return true; }
    bool wantsFullSize() const override { return fullSize; }
    void takeFrame(const CameraFrame &frame) override
    {
        if (gone)
            ++afterRemoval;
        ++taken;
        lastWidth = frame.picture.cols;
    }
    bool fullSize = true;
    std::atomic_bool gone {false};
    std::atomic_int taken {0};
    std::atomic_int afterRemoval {0};
    std::atomic_int lastWidth {0};
};

// The capture thread and the live view on simulated cameras.
class CaptureControlTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    // Live views run on these; they outlive every live view of a test.
    VideoWidget *widget = nullptr;
    VideoWidget *other = nullptr;
    QString path(const QString &name) const { return folder.filePath(name); }

    // Starts a live view on `camera` and waits for its first picture.
    static bool liveOn(const QString &camera, VideoWidget *widget, bool record = false, const QString &file = {})
    {
        selectCamera(camera);
        startLiveView(widget, record, false, file);
        return QTest::qWaitFor([widget] { return !widget->image().isNull(); }, 10000);
    }

private slots:
    void init()
    {
        TestEnv::resetGlobals();
        // As the station wires it at start-up.
        captureThread->thread.cameraMoved = followMovedCamera;
        QVERIFY(folder.isValid());
        widget = new VideoWidget;
        widget->resize(640, 360);
        other = new VideoWidget;
    }

    void cleanup()
    {
        stopLiveView();
        delete widget;
        delete other;
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<int>("barWidth"); // black bars left and right in the recording

        QTest::newRow("1920x1080: shown full size, recorded at 1280x720") << "1920x1080" << QSize(1920, 1080) << true << 0;
        QTest::newRow("1280x720: shown and recorded as it is") << "1280x720" << QSize(1280, 720) << true << 0;
        QTest::newRow("640x480: shown, recorded at 1280x720 between bars") << "640x480" << QSize(640, 480) << true << 160;
        QTest::newRow("640x480 YUYV only: shown, recorded between bars") << "640x480,yuyv" << QSize(640, 480) << true << 160;
        QTest::newRow("1280x960: shown, recorded at 1280x720 between bars") << "1280x960" << QSize(1280, 960) << true << 160;
        QTest::newRow("1280x1024: shown, recorded at 1280x720 between bars") << "1280x1024" << QSize(1280, 1024) << true << 190;
        QTest::newRow("1280x600: shown, recorded at 1280x720 with bars above and below") << "1280x600" << QSize(1280, 600) << true << 0;
    }

    void sizes()
    {
        QFETCH(QString, camera);
        QFETCH(QSize, shown);
        QFETCH(bool, recorded);
        QFETCH(int, barWidth);

        const QString name = useCameras(camera + QStringLiteral(",30fps"));
        const QString file = path(camera + QStringLiteral(".mp4"));
        QVERIFY(liveOn(name, widget, true, file));
        QCOMPARE(widget->image().size(), shown);
        QVERIFY(isLiveViewActive());
        // Shown with its proportions: the picture fills the fitted rectangle, black bars the rest.
        const QRect fitted = VideoWidget::fittedRect(shown, widget->size());
        QCOMPARE(double(fitted.width()) / fitted.height(), double(shown.width()) / shown.height());
        const QImage screen = widget->grab().toImage();
        QVERIFY(screen.pixelColor(fitted.center()) != QColor(Qt::black));
        if (fitted.left() > 1) {
            QCOMPARE(screen.pixelColor(fitted.left() / 2, widget->height() / 2), QColor(Qt::black));
            QCOMPARE(screen.pixelColor(widget->width() - 1 - fitted.left() / 2, widget->height() / 2), QColor(Qt::black));
        }
        QTest::qWait(1200);
        stopLiveView();
        QVERIFY(!isLiveViewActive());
        QVERIFY(waitForRecordingsToFinish(10000));

        std::vector<cv::Mat> pictures;
        const VideoFile video = readVideo(file, &pictures);
        QCOMPARE(video.opened, recorded);
        QCOMPARE(QFile::exists(file), recorded);
        if (!recorded)
            return;
        QCOMPARE(video.fourcc, QStringLiteral("mp4v"));
        QCOMPARE(QSize(video.width, video.height), QSize(1280, 720));
        QCOMPARE(video.fps, 20.0);
        QVERIFY2(video.frames >= 15, qPrintable(QString::number(video.frames)));
        // Proportions kept: black bars exactly as wide as the letterbox, the scene between them.
        const cv::Mat &last = pictures.back();
        const auto brightness = [&last](int x0, int x1) { return cv::mean(last(cv::Rect(x0, 100, x1 - x0, 520)))[1]; };
        if (barWidth > 0) {
            QVERIFY2(brightness(0, barWidth - 4) < 20 && brightness(1280 - barWidth + 4, 1280) < 20, "no black bars");
            QVERIFY2(brightness(barWidth + 4, barWidth + 40) > 30, "bar wider than the letterbox");
        } else {
            QVERIFY2(brightness(0, 40) > 30 && brightness(1240, 1280) > 30, "bars where the picture should be");
        }
        QVERIFY(!QFile::exists(file + QStringLiteral(".part")));
        QVERIFY(probeDuration(file) > 1.0);
    }

    // The recording lasts as long as it ran, whatever the camera's rate.
    void realTime_data()
    {
        QTest::addColumn<int>("fps");
        for (int fps : {10, 15, 20, 30, 60})
            QTest::addRow("%d fps", fps) << fps;
    }

    void realTime()
    {
        QFETCH(int, fps);
        const QString name = useCameras(QStringLiteral("640x480,%1fps").arg(fps));
        QVERIFY(liveOn(name, widget));

        const QString file = path(QStringLiteral("rate%1.mp4").arg(fps));
        QElapsedTimer wall;
        wall.start();
        captureThread->startRecording(file, false);
        QTest::qWait(2500);
        const double seconds = wall.nsecsElapsed() / 1e9;
        stopLiveView();
        QVERIFY(waitForRecordingsToFinish(10000));

        const VideoFile video = readVideo(file);
        QVERIFY(video.opened);
        QCOMPARE(video.fps, 20.0);
        QVERIFY2(qAbs(video.seconds() - seconds) <= 0.2,
                 qPrintable(QStringLiteral("file %1 s, wall-clock %2 s").arg(video.seconds()).arg(seconds)));
    }

    void openFailure()
    {
        // A camera that is there but refuses to open: the thread ends, as it always did.
        const QString device = useCameras(QStringLiteral("open-fails"));
        QTest::ignoreMessage(QtDebugMsg, "Cannot open device");
        selectCamera(device);
        startLiveView(widget, true, false, path(QStringLiteral("never.mp4")));
        QTRY_VERIFY_WITH_TIMEOUT(captureThread->thread.isFinished(), 5000);

        QElapsedTimer stopping;
        stopping.start();
        QVERIFY(captureThread->stop());
        QVERIFY2(stopping.elapsed() < 1000, "stop() after a failed open waited for something");
        QVERIFY(!captureThread->thread.recorder.isRunning());
        QVERIFY(widget->image().isNull());
        QVERIFY(!QFile::exists(path(QStringLiteral("never.mp4"))));
    }

    void stopWhileStalled()
    {
        // The frames stop: the capture thread sits in its 2 s wait. Stopping must not wait it out.
        const QString name = useCameras(QStringLiteral("640x480,stall=0.3"));
        QVERIFY(liveOn(name, widget));
        QTest::qWait(600);
        QElapsedTimer stopping;
        stopping.start();
        stopLiveView();
        QVERIFY2(stopping.elapsed() < 1000, qPrintable(QStringLiteral("stop took %1 ms").arg(stopping.elapsed())));
        QVERIFY(captureThread->thread.isFinished());
        QCOMPARE(SimulatedCameras::instance().stats(name).openNow, 0);
    }

    void startWhileRunning()
    {
        const QString name = useCameras(QStringLiteral("640x480,30fps"));
        VideoWidget &first = *widget;
        VideoWidget &second = *other;
        QVERIFY(liveOn(name, &first));
        const int threadsRunning = threads();
        const int opens = SimulatedCameras::instance().stats(name).opens;

        QTest::ignoreMessage(QtDebugMsg, "thread running  true");
        QVERIFY(captureThread->start(&second));
        QTRY_VERIFY_WITH_TIMEOUT(!second.image().isNull(), 5000);
        QCOMPARE(threads(), threadsRunning);
        QCOMPARE(SimulatedCameras::instance().stats(name).opens, opens);
        QCOMPARE(SimulatedCameras::instance().stats(name).openNow, 1);

        // The first widget no longer receives frames.
        const qint64 lastKey = first.image().cacheKey();
        QTest::qWait(300);
        QCOMPARE(first.image().cacheKey(), lastKey);
    }

    // A widget destroyed while it shows the live view stops the view first; destroying a widget
    // that showed an earlier view leaves the current one alone.
    void widgetDestroyedDuringLiveView()
    {
        const QString name = useCameras(QStringLiteral("640x480,30fps"));
        auto *earlier = new VideoWidget;
        QVERIFY(liveOn(name, earlier));
        QVERIFY(liveOn(name, widget));
        delete earlier;
        QCOMPARE(liveViewWidget, widget);
        const qint64 key = widget->image().cacheKey();
        QTRY_VERIFY_WITH_TIMEOUT(widget->image().cacheKey() != key, 2000);

        auto *shown = new VideoWidget;
        QVERIFY(liveOn(name, shown));
        delete shown;
        QCOMPARE(liveViewWidget, nullptr);
        QVERIFY(!isLiveViewActive());
        QVERIFY(captureThread->thread.isFinished());
        QCOMPARE(captureThread->thread.display.load(), nullptr);
        QCOMPARE(SimulatedCameras::instance().stats(name).openNow, 0);
    }

    // The configured camera is not there at the start: "No camera connected" until it appears,
    // then its picture, without anyone touching anything.
    void cameraAbsentAtStart_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("configured camera absent") << QStringLiteral("simulated:video0");
        QTest::newRow("no camera configured: the first that appears") << QString();
    }

    void cameraAbsentAtStart()
    {
        QFETCH(QString, device);
        useCameras(QString());
        selectCamera(device);
        startLiveView(widget, false, false, QString());
        QTRY_COMPARE_WITH_TIMEOUT(widget->message(), VideoWidget::NoCamera, 3000);
        QCOMPARE(widget->messageText(), QStringLiteral("No camera connected"));
        QTest::qWait(700);
        QVERIFY(widget->image().isNull());
        QVERIFY(captureThread->thread.isRunning());

        useCameras(QStringLiteral("640x480,30fps"));
        QTRY_VERIFY_WITH_TIMEOUT(!widget->image().isNull(), 5000);
        QCOMPARE(widget->message(), VideoWidget::NoMessage);
        QCOMPARE(widget->image().size(), QSize(640, 480));
        QTRY_COMPARE_WITH_TIMEOUT(actualCamera, QStringLiteral("simulated:video0"), 2000);
        QElapsedTimer stopping;
        stopping.start();
        stopLiveView();
        QVERIFY(stopping.elapsed() < 1000);
    }

    void corruptFrames_data()
    {
        QTest::addColumn<QString>("corrupt");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("every frame corrupt") << "1" << false;
        QTest::newRow("every third frame corrupt") << "3" << true;
        // A damaged header claiming 65500x65500 is refused before anything is allocated for it.
        QTest::newRow("every frame claims 65500x65500") << "1:oversized" << false;
        QTest::newRow("every third frame claims 65500x65500") << "3:oversized" << true;
    }

    // A frame the decoder refuses is counted and never reaches the display, which keeps the last
    // good picture (no blank flicker); refused for two seconds on end, the picture is said to be
    // unreadable. Nothing of them is recorded.
    void corruptFrames()
    {
        QFETCH(QString, corrupt);
        QFETCH(bool, pictures);
        const QString name = useCameras(QStringLiteral("640x480,30fps,corrupt=%1").arg(corrupt));
        const QString file = path(QStringLiteral("corrupt%1.mp4").arg(QString(corrupt).replace(QLatin1Char(':'), QLatin1Char('-'))));
        const int before = SimulatedCameras::instance().stats(name).framesDequeued;
        const int refusedBefore = captureThread->thread.refusedFrames;
        ImageCounter display;
        display.resize(640, 360);
        selectCamera(name);
        startLiveView(&display, true, false, file);
        QTRY_VERIFY_WITH_TIMEOUT(SimulatedCameras::instance().stats(name).framesDequeued >= before + 90, 20000);
        QCOMPARE(display.message(), pictures ? VideoWidget::NoMessage : VideoWidget::PicturesUnreadable);
        stopLiveView();
        QVERIFY(waitForRecordingsToFinish(10000));
        const int dequeued = SimulatedCameras::instance().stats(name).framesDequeued - before;
        const int refused = captureThread->thread.refusedFrames - refusedBefore;
        const VideoFile video = readVideo(file);
        QCOMPARE(video.opened, pictures);
        QCOMPARE(display.empty, 0);
        if (pictures) {
            QVERIFY(video.frames >= 45);
            QVERIFY(display.pictures >= 45);
            QCOMPARE(display.image().size(), QSize(640, 480));
            QVERIFY2(refused >= dequeued / 3 - 2 && refused <= dequeued / 3 + 2,
                     qPrintable(QStringLiteral("%1 of %2 frames refused").arg(refused).arg(dequeued)));
        } else {
            QCOMPARE(display.pictures, 0);
            QVERIFY(display.image().isNull());
            QVERIFY2(refused >= dequeued - 2, qPrintable(QStringLiteral("%1 of %2 frames refused").arg(refused).arg(dequeued)));
        }
    }

    // The camera is unplugged and plugged in again: its descriptor is dead, it comes back as a new
    // node. The picture resumes by itself; a recording goes on in the same file and keeps time.
    void reconnect_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("returnsAs");
        QTest::newRow("live view, back under the same number")
            << "640x480,30fps,unplug=1+1,replug=0" << false << "simulated:video0";
        QTest::newRow("recording, back under the next number")
            << "640x480,30fps,unplug=1+1" << true << "simulated:video1";
        QTest::newRow("recording, back under another number")
            << "1280x720,30fps,unplug=1+1.5,replug=6" << true << "simulated:video6";
        // Plugged into the nearest port: the only camera of its card name is taken for it.
        QTest::newRow("recording, back on another port")
            << "640x480,30fps,unplug=1+1,replug-port=4" << true << "simulated:video1";
    }

    void reconnect()
    {
        QFETCH(QString, camera);
        QFETCH(bool, record);
        QFETCH(QString, returnsAs);
        const QString name = useCameras(camera);
        selectedCamera = name;
        const QString file = path(QStringLiteral("reconnect-%1.mp4").arg(returnsAs.section(QLatin1Char(':'), 1)));
        const int reconnectsBefore = captureThread ? captureThread->thread.reconnects.load() : 0;
        QVERIFY(liveOn(name, widget, record, file));
        // The recording starts with the first picture.
        QElapsedTimer wall;
        wall.start();

        // Gone: the message over the last picture, the node out of the list, a quiet wait.
        QTRY_COMPARE_WITH_TIMEOUT(widget->message(), VideoWidget::CameraDisconnected, 3000);
        QCOMPARE(widget->messageText(), QStringLiteral("Camera disconnected. Reconnect the camera."));
        QVERIFY(!widget->image().isNull());
        QVERIFY(!cameraDeviceNames().contains(name));
        QCOMPARE(SimulatedCameras::instance().stats(name).openNow, 0);
        timespec start {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        QElapsedTimer waiting;
        waiting.start();
        QTest::qWait(600);
        timespec end {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        const double share = ((end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9) / (waiting.nsecsElapsed() / 1e9);
        // Only the look-out runs without a recording (the recorder writes its 20 frames a second);
        // the sanitizer build's checks make the same work take several times the CPU.
        const double most = TestEnv::sanitized() ? 0.08 : 0.02;
        if (!record)
            QVERIFY2(share < most, qPrintable(QStringLiteral("%1 % of a core while looking for the camera").arg(share * 100)));

        // Back: the picture resumes under the new node, and the station's names follow it.
        QTRY_COMPARE_WITH_TIMEOUT(widget->message(), VideoWidget::NoMessage, 5000);
        const qint64 resumedKey = widget->image().cacheKey();
        QTRY_VERIFY_WITH_TIMEOUT(widget->image().cacheKey() != resumedKey, 2000);
        QCOMPARE(captureThread->thread.reconnects.load(), reconnectsBefore + 1);
        QCOMPARE(SimulatedCameras::instance().stats(returnsAs).openNow, 1);
        QTRY_COMPARE_WITH_TIMEOUT(actualCamera, returnsAs, 2000);
        QCOMPARE(selectedCamera, returnsAs);
        QTest::qWait(800);
        const double seconds = wall.nsecsElapsed() / 1e9;
        stopLiveView();
        if (!record)
            return;
        QVERIFY(waitForRecordingsToFinish(10000));
        const VideoFile video = readVideo(file);
        QVERIFY(video.opened);
        QCOMPARE(QSize(video.width, video.height), QSize(1280, 720));
        const double probed = probeDuration(file);
        QVERIFY2(qAbs(probed - seconds) <= 0.3,
                 qPrintable(QStringLiteral("file %1 s, wall-clock %2 s").arg(probed).arg(seconds)));
    }

    // The lost camera is not back on its port, and another camera cannot be told for it: none is
    // taken for it (a camera of another card name; two of the same card name).
    void notTakenForTheLostCamera_data()
    {
        QTest::addColumn<QString>("cameras");
        QTest::newRow("a camera of another card name")
            << "640x480,30fps,unplug=1;card=Integrated Webcam,640x480";
        QTest::newRow("back on another port beside one of the same card name")
            << "640x480,30fps,unplug=1+0.5,replug-port=4;640x480,port=9";
    }

    void notTakenForTheLostCamera()
    {
        QFETCH(QString, cameras);
        const QString name = useCameras(cameras);
        selectedCamera = name;
        const int reconnectsBefore = captureThread ? captureThread->thread.reconnects.load() : 0;
        QVERIFY(liveOn(name, widget));
        QTRY_COMPARE_WITH_TIMEOUT(widget->message(), VideoWidget::CameraDisconnected, 3000);
        QTest::qWait(2500);
        QCOMPARE(widget->message(), VideoWidget::CameraDisconnected);
        QCOMPARE(captureThread->thread.reconnects.load(), reconnectsBefore);
        for (const QString &other : SimulatedCameras::instance().names())
            QCOMPARE(SimulatedCameras::instance().stats(other).openNow, 0);
        QCOMPARE(selectedCamera, name);
    }

    // The camera chosen on this station is found by its identity, kept beside the node config.xml
    // names: node numbers change between boots (a built-in webcam probed first), and the camera
    // may have gone to another port. config.xml keeps its three elements, with the node.
    void chosenCameraByIdentity_data()
    {
        QTest::addColumn<QString>("cameras");
        QTest::addColumn<QString>("kept");   // identity kept for simulated:video0; empty: none
        QTest::addColumn<QString>("opened"); // empty: none, "No camera connected"

        const QString box = QStringLiteral("Simulated USB camera@usb-simulated-3");
        QTest::newRow("under its node") << "640x480,port=3;card=Integrated Webcam,640x480" << box << "simulated:video0";
        QTest::newRow("a webcam listed first, the camera under the next node")
            << "card=Integrated Webcam,640x480;640x480,port=3" << box << "simulated:video1";
        QTest::newRow("a webcam under its node, the camera on another port")
            << "card=Integrated Webcam,640x480;640x480,port=5" << box << "simulated:video1";
        QTest::newRow("a webcam under its node, the camera not there")
            << "card=Integrated Webcam,640x480" << box << "";
        QTest::newRow("no identity kept (an older version): the node as it is")
            << "card=Integrated Webcam,640x480;640x480,port=3" << "" << "simulated:video0";
    }

    void chosenCameraByIdentity()
    {
        QFETCH(QString, cameras);
        QFETCH(QString, kept);
        QFETCH(QString, opened);
        useCameras(cameras);
        QVERIFY(TestEnv::writeFile(configPath, "<application_params>\n <language>en</language>\n <recordingPath>/tmp/</recordingPath>\n"
                                               " <selected_camera>simulated:video0</selected_camera>\n</application_params>\n"));
        QFile::remove(CameraSettingsFile::path());
        if (!kept.isEmpty())
            QVERIFY(CameraSettingsFile::storeChosen(kept, QStringLiteral("simulated:video0")));
        selectedCamera = QStringLiteral("simulated:video0");
        startupCamera();
        startLiveView(widget, false, false, QString());

        if (opened.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(widget->message(), VideoWidget::NoCamera, 5000);
            QTest::qWait(1500);
            QCOMPARE(widget->message(), VideoWidget::NoCamera);
            QVERIFY(widget->image().isNull());
            QCOMPARE(SimulatedCameras::instance().stats(QStringLiteral("simulated:video0")).openNow, 0);
            QCOMPARE(selectedCamera, QStringLiteral("simulated:video0"));
            QCOMPARE(CameraSettingsFile::chosenIdentity(selectedCamera), kept);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!widget->image().isNull(), 10000);
        QCOMPARE(SimulatedCameras::instance().stats(opened).openNow, 1);
        QTRY_COMPARE_WITH_TIMEOUT(actualCamera, opened, 2000);
        QCOMPARE(selectedCamera, opened);
        // config.xml names the node, as older versions read it; the identity is kept beside it.
        const QString config = QString::fromUtf8(TestEnv::readFile(configPath));
        QVERIFY2(config.contains(QStringLiteral("<selected_camera>%1</selected_camera>").arg(opened)), qPrintable(config));
        QVERIFY(config.contains(QLatin1String("<language>en</language>")) && config.contains(QLatin1String("<recordingPath>/tmp/</recordingPath>")));
        QTRY_COMPARE_WITH_TIMEOUT(CameraSettingsFile::chosenIdentity(opened), captureThread->cameraIdentity(), 2000);
        QVERIFY(!captureThread->cameraIdentity().isEmpty());
        // The next start finds it under its node at once.
        stopLiveView();
        startupCamera();
        QCOMPARE(actualCamera, opened);
        startLiveView(widget, false, false, QString());
        QTRY_COMPARE_WITH_TIMEOUT(SimulatedCameras::instance().stats(opened).openNow, 1, 5000);
    }

    void unplugWhileRecording()
    {
        const QString name = useCameras(QStringLiteral("640x480,30fps,unplug=1"));
        const QString file = path(QStringLiteral("unplugged.mp4"));
        QVERIFY(liveOn(name, widget));
        QElapsedTimer wall;
        wall.start();
        captureThread->startRecording(file, false);
        QTest::qWait(2000);
        const double seconds = wall.nsecsElapsed() / 1e9;
        stopLiveView();
        QVERIFY(waitForRecordingsToFinish(10000));
        // The file is complete and keeps time: the last picture stays until the recording stops.
        const VideoFile video = readVideo(file);
        QVERIFY(video.opened);
        QVERIFY2(qAbs(video.seconds() - seconds) <= 0.2,
                 qPrintable(QStringLiteral("file %1 s, wall-clock %2 s").arg(video.seconds()).arg(seconds)));
    }

    void mmapFailure()
    {
        const QString name = useCameras(QStringLiteral("mmap-fails"));
        const SimulatedCameraStats before = SimulatedCameras::instance().stats(name);
        selectCamera(name);
        startLiveView(widget, false, false, QString());
        QTRY_VERIFY_WITH_TIMEOUT(captureThread->thread.isFinished(), 5000);
        const SimulatedCameraStats stats = SimulatedCameras::instance().stats(name);
        QCOMPARE(stats.openNow, 0);
        QCOMPARE(stats.mappingsNow, 0);
        QCOMPARE(stats.opens, before.opens + 1);
        QCOMPARE(stats.calls.value("streamon"), before.calls.value("streamon"));
        QVERIFY(captureThread->stop());
        QVERIFY(widget->image().isNull());
    }

    void requestFailures_data()
    {
        QTest::addColumn<QString>("faults");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("stderrLine");

        QTest::newRow("EINTR/EAGAIN bursts are retried") << "interrupt=3" << "s_fmt" << 4 << QString();
        QTest::newRow("a longer burst on every request") << "interrupt=7" << "streamon" << 8 << QString();
        QTest::newRow("not a V4L2 device: QUERYCAP fails, set-up goes on")
            << "fail=querycap:25" << "querycap" << 1 << QStringLiteral("error 25, Inappropriate ioctl for device");
        QTest::newRow("S_FMT fails with EINVAL, set-up goes on")
            << "fail=s_fmt" << "s_fmt" << 1 << QStringLiteral("error 22, Invalid argument");
    }

    void requestFailures()
    {
        QFETCH(QString, faults);
        QFETCH(QString, request);
        QFETCH(int, calls);
        QFETCH(QString, stderrLine);

        const QString name = useCameras(QStringLiteral("640x480,") + faults);
        const int callsBefore = SimulatedCameras::instance().stats(name).calls.value(request);

        // Standard error goes to a file while the camera is set up.
        QTemporaryFile errors;
        QVERIFY(errors.open());
        fflush(stderr);
        const int savedStderr = dup(STDERR_FILENO);
        dup2(errors.handle(), STDERR_FILENO);
        const bool pictures = liveOn(name, widget);
        fflush(stderr);
        dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);

        QVERIFY(pictures);
        QCOMPARE(SimulatedCameras::instance().stats(name).calls.value(request) - callsBefore, calls);
        QVERIFY(errors.seek(0));
        const QString written = QString::fromLocal8Bit(errors.readAll());
        if (stderrLine.isEmpty())
            QVERIFY2(!written.contains(QStringLiteral("error ")), qPrintable(written));
        else
            QVERIFY2(written.contains(stderrLine + QLatin1Char('\n')), qPrintable(written));
    }

    void screenshot()
    {
        // Before any live view there is nothing to save.
        CaptureControl *shared = captureThread;
        CaptureControl fresh;
        captureThread = &fresh;
        takeScreenshot(path(QStringLiteral("none.png")));
        captureThread = shared;

        const QString name = useCameras(QStringLiteral("1920x1080"));
        QVERIFY(liveOn(name, widget));
        const QString file = path(QStringLiteral("shotmi.png"));
        takeScreenshot(file);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
        const QImage saved(file, "png");
        QCOMPARE(saved.size(), QSize(640, 360));
        // The picture is the camera's (the caption band is dark, the field below it lit).
        QVERIFY(qGray(saved.pixel(320, 200)) > 30);
        QVERIFY(qGray(saved.pixel(320, 5)) < 40);
        QVERIFY(!QFile::exists(path(QStringLiteral("none.png"))));

        // A folder that does not exist: reported, nothing written, the live view goes on.
        const QString missing = path(QStringLiteral("no/such/folder/xmi.png"));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Cannot save screenshot \"%1\"").arg(missing)));
        takeScreenshot(missing);
        QTest::qWait(500);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("no"))));
        QVERIFY(isLiveViewActive());
    }

    // A consumer registered with the capture thread is handed the frames it wants, once even
    // when added twice, and none once it is removed; the display goes on meanwhile.
    void registeredConsumers()
    {
        QVERIFY(liveOn(useCameras(QStringLiteral("1280x720,60fps")), widget));
        CountingConsumer first;
        CountingConsumer second;
        second.fullSize = false;
        captureThread->addConsumer(&first);
        captureThread->addConsumer(&first);
        captureThread->addConsumer(&second);
        QTRY_VERIFY(first.taken >= 20 && second.taken >= 20);
        QVERIFY(std::abs(first.taken - second.taken) <= 2); // each frame once to each
        QCOMPARE(first.lastWidth.load(), 1280);

        // Removed and added again while frames keep coming: nothing reaches it once removed.
        for (int round = 0; round < 50; ++round) {
            captureThread->removeConsumer(&second);
            second.gone = true;
            QTest::qWait(2);
            second.gone = false;
            captureThread->addConsumer(&second);
        }
        captureThread->removeConsumer(&second);
        second.gone = true;
        const int takenByFirst = first.taken;
        const qint64 shownAt = widget->capturedUs();
        QTRY_VERIFY(first.taken >= takenByFirst + 20);
        QCOMPARE(second.afterRemoval.load(), 0);
        QVERIFY(widget->capturedUs() > shownAt);

        // Alone, a consumer that does with the display's size gets the picture at that size.
        captureThread->removeConsumer(&first);
        const int takenAtRemoval = first.taken;
        second.gone = false;
        captureThread->addConsumer(&second);
        const int secondBefore = second.taken;
        QTRY_VERIFY(second.taken >= secondBefore + 10);
        QCOMPARE(second.lastWidth.load(), 640);
        QCOMPARE(first.taken.load(), takenAtRemoval);
        captureThread->removeConsumer(&second);
    }

    // The threads of a recording live view can be told apart from outside the process.
    void threadsNamed()
    {
        QVERIFY(liveOn(useCameras(QStringLiteral("640x480,30fps")), widget, true, path(QStringLiteral("named.mp4"))));
        QTRY_VERIFY(threadNames().contains(QStringLiteral("recorder")));
        const QStringList names = threadNames();
        QVERIFY2(names.contains(QStringLiteral("capture")) && names.contains(QStringLiteral("camera sim")),
                 qPrintable(names.join(QLatin1Char(','))));
        stopLiveView();
    }

    void startStopCycles()
    {
        const QString name = useCameras(QStringLiteral("640x480,60fps"));
        // Warm up once so that lazily built caches are not counted.
        QVERIFY(liveOn(name, widget, true, path(QStringLiteral("warm.mp4"))));
        stopLiveView();
        // Recordings are finished by short-lived worker threads, and a thread that has been waited
        // for may still be leaving the process.
        QVERIFY(waitForRecordingsToFinish(10000));
        QTRY_VERIFY(!threadNames().contains(QStringLiteral("recorder")) && !threadNames().contains(QStringLiteral("capture"))
                    && !threadNames().contains(QStringLiteral("finishing")));
        const int descriptors = openDescriptors();
        const int threadCount = threads();
        const long memory = residentKb();

        for (int cycle = 0; cycle < 200; ++cycle) {
            widget->setImage(QImage());
            const bool record = cycle % 4 == 0;
            QVERIFY2(liveOn(name, widget, record, path(QStringLiteral("cycle.mp4"))), qPrintable(QString::number(cycle)));
            stopLiveView();
        }
        QCOMPARE(SimulatedCameras::instance().stats(name).openNow, 0);
        QCOMPARE(SimulatedCameras::instance().stats(name).mappingsNow, 0);
        QVERIFY(waitForRecordingsToFinish(10000));
        QTRY_COMPARE(openDescriptors(), descriptors);
        // No thread left behind (a thread that has just ended may still be listed for a moment,
        // at the first count too).
        QTRY_VERIFY_WITH_TIMEOUT(threads() <= threadCount, 2000);
        const long grown = residentKb() - memory;
        QVERIFY2(grown < 20 * 1024, qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(grown)));
    }
};

KORVEX_TEST_MAIN(CaptureControlTest)
#include "tst_capturecontrol.moc"
