#include "tests/common/testenv.h"
#include "tests/capture/capturetesting.h"

#include "app/globals.h"
#include "capture/cameras.h"
#include "capture/capturecontrol.h"
#include "capture/videowidget.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <unistd.h>

using namespace CaptureTesting;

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

        QTest::newRow("1920x1080: shown full size, recorded at 1280x720") << "1920x1080" << QSize(1920, 1080) << true;
        QTest::newRow("1280x720: shown and recorded as it is") << "1280x720" << QSize(1280, 720) << true;
        QTest::newRow("640x480: shown, recorded stretched to 1280x720") << "640x480" << QSize(640, 480) << true;
        QTest::newRow("1280x600: shown, passed on unresized, not written") << "1280x600" << QSize(1280, 600) << false;
    }

    void sizes()
    {
        QFETCH(QString, camera);
        QFETCH(QSize, shown);
        QFETCH(bool, recorded);

        const QString name = useCameras(camera + QStringLiteral(",30fps"));
        const QString file = path(camera + QStringLiteral(".mp4"));
        QVERIFY(liveOn(name, widget, true, file));
        QCOMPARE(widget->image().size(), shown);
        QVERIFY(isLiveViewActive());
        QTest::qWait(1200);
        stopLiveView();
        QVERIFY(!isLiveViewActive());

        const VideoFile video = readVideo(file);
        QCOMPARE(video.opened, recorded);
        QCOMPARE(QFile::exists(file), recorded);
        if (!recorded)
            return;
        QCOMPARE(video.fourcc, QStringLiteral("mp4v"));
        QCOMPARE(QSize(video.width, video.height), QSize(1280, 720));
        QCOMPARE(video.fps, 20.0);
        QVERIFY2(video.frames >= 15, qPrintable(QString::number(video.frames)));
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

        const VideoFile video = readVideo(file);
        QVERIFY(video.opened);
        QCOMPARE(video.fps, 20.0);
        QVERIFY2(qAbs(video.seconds() - seconds) <= 0.2,
                 qPrintable(QStringLiteral("file %1 s, wall-clock %2 s").arg(video.seconds()).arg(seconds)));
    }

    void openFailure_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("camera refuses to open") << useCameras(QStringLiteral("open-fails"));
        QTest::newRow("no such device") << QStringLiteral("/dev/korvex-no-such-camera");
        QTest::newRow("empty device path") << QString();
    }

    void openFailure()
    {
        QFETCH(QString, device);
        useCameras(QStringLiteral("open-fails"));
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

    void rawOnlyCamera()
    {
        const QString name = useCameras(QStringLiteral("1280x720,yuyv"));
        const QString file = path(QStringLiteral("raw.mp4"));
        const int before = SimulatedCameras::instance().stats(name).framesDequeued;
        selectCamera(name);
        startLiveView(widget, true, false, file);
        QTRY_VERIFY_WITH_TIMEOUT(SimulatedCameras::instance().stats(name).framesDequeued >= before + 20, 10000);
        stopLiveView();
        QVERIFY(widget->image().isNull());
        QVERIFY(!QFile::exists(file));
    }

    void corruptFrames_data()
    {
        QTest::addColumn<int>("every");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("every frame corrupt") << 1 << false;
        QTest::newRow("every third frame corrupt") << 3 << true;
    }

    void corruptFrames()
    {
        QFETCH(int, every);
        QFETCH(bool, pictures);
        const QString name = useCameras(QStringLiteral("640x480,30fps,corrupt=%1").arg(every));
        const QString file = path(QStringLiteral("corrupt%1.mp4").arg(every));
        const int before = SimulatedCameras::instance().stats(name).framesDequeued;
        selectCamera(name);
        startLiveView(widget, true, false, file);
        QTRY_VERIFY_WITH_TIMEOUT(SimulatedCameras::instance().stats(name).framesDequeued >= before + 30, 10000);
        stopLiveView();
        const VideoFile video = readVideo(file);
        QCOMPARE(video.opened, pictures);
        if (pictures) {
            QVERIFY(video.frames >= 15);
            // A corrupt frame reaches the display as an empty image; the last one may be either.
            QVERIFY(widget->image().isNull() || widget->image().size() == QSize(640, 480));
        } else {
            QVERIFY(widget->image().isNull());
        }
    }

    void unplugAndResume()
    {
        // Frames for 1 s, gone for 2 s, then back.
        const QString name = useCameras(QStringLiteral("640x480,30fps,unplug=1+2"));
        QVERIFY(liveOn(name, widget));

        // While gone: every wait returns at once; the thread must not spin.
        QTest::qWait(1300);
        const int dequeuesBefore = SimulatedCameras::instance().stats(name).framesDequeued;
        const int attemptsBefore = SimulatedCameras::instance().stats(name).calls.value("dqbuf");
        timespec start {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(500);
        timespec end {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
        const double cpu = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
        const double share = cpu / (wall.nsecsElapsed() / 1e9);
        QVERIFY2(share < 0.05, qPrintable(QStringLiteral("%1 % of a core while unplugged").arg(share * 100)));
        QCOMPARE(SimulatedCameras::instance().stats(name).framesDequeued, dequeuesBefore);
        QVERIFY(SimulatedCameras::instance().stats(name).calls.value("dqbuf") > attemptsBefore + 5);

        // Back again: frames flow without a restart.
        QTRY_VERIFY_WITH_TIMEOUT(SimulatedCameras::instance().stats(name).framesDequeued > dequeuesBefore + 10, 5000);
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
        // A thread that QThread::wait saw finish may still be leaving the process.
        QTRY_VERIFY(!threadNames().contains(QStringLiteral("recorder")) && !threadNames().contains(QStringLiteral("capture")));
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
        QCOMPARE(openDescriptors(), descriptors);
        QTRY_COMPARE(threads(), threadCount);
        const long grown = residentKb() - memory;
        QVERIFY2(grown < 20 * 1024, qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(grown)));
    }
};

KORVEX_TEST_MAIN(CaptureControlTest)
#include "tst_capturecontrol.moc"
