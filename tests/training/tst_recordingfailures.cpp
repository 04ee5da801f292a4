// A recording that fails is said over the training's image at once, keeps what it has recorded,
// and leaves no thumbnail without its video.

#include "tests/common/filesizelimit.h"
#include "tests/common/mediaprobe.h"
#include "tests/common/testenv.h"
#include "tests/common/unprivileged.h"

#include "app/globals.h"
#include "capture/cameras.h"
#include "capture/capturecontrol.h"
#include "capture/videowidget.h"
#include "capture/videowriter.h"
#include "history/recordings.h"
#include "history/traininglog.h"
#include "training/previewform.h"
#include "users/userstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

#include <QPushButton>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// Processes events until condition holds or ms have passed.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

} // namespace

class TestRecordingFailures : public QObject
{
    Q_OBJECT

private:
    QString folder() const { return recordsPath + QStringLiteral("anna/"); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    // A user who records, the simulated camera chosen, and the training screen (without the
    // main window around it).
    std::unique_ptr<PreviewForm> prepare()
    {
        TestEnv::resetGlobals();
        QDir(dataPath).removeRecursively();
        QDir().mkpath(dataPath);
        createDataDirectories();
        if (!createUser(QStringLiteral("anna"), QStringLiteral("1234")) || !loginByPin(QStringLiteral("1234")))
            return nullptr;
        currentUser->recordVideo = 1;
        selectCamera(cameraDeviceNames().first());
        return std::make_unique<PreviewForm>();
    }

    static QLabel *message(PreviewForm *form) { return form->findChild<QLabel *>(QStringLiteral("recordingMessage")); }
    static bool saying(PreviewForm *form, Recorder::Status status)
    {
        return !message(form)->isHidden() && message(form)->text() == PreviewForm::recordingProblemText(status);
    }

private slots:
    void initTestCase() { QVERIFY2(!cameraDeviceNames().isEmpty(), "the simulated camera is not turned on"); }

    void cleanup() { stopLiveView(); }

    // A data location on a small file system (60 MB): a recorded training asks first and can go
    // on without recording; a recording started there anyway stops at once and says why.
    void littleRoomLeft()
    {
        const QString small = TestEnv::root() + QStringLiteral("/small");
        QVERIFY(QDir().mkpath(small));
        if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=60m") != 0)
            QSKIP("cannot mount a small file system here");
        std::unique_ptr<PreviewForm> form = prepare();
        QVERIFY(form);
        // The user's recordings folder lies on the small file system.
        currentUser->setRecordingsFolder(small + QLatin1Char('/'));
        form->show();
        form->showFullScreen();
        auto *question = form->findChild<QFrame *>(QStringLiteral("spaceQuestion"));
        QVERIFY(question && !question->isHidden());
        QVERIFY(form->isVisible());
        QCOMPARE(liveViewRecording, false);
        form->findChild<QPushButton *>(QStringLiteral("trainWithoutRecordingBtn"))->click();
        QVERIFY(question->isHidden());
        QVERIFY(liveViewWidget && liveViewWidget->objectName() == QLatin1String("fullScreenVideo"));
        QCOMPARE(liveViewRecording, false);
        QTest::qWait(500);
        form->endSession();
        // The training log says what happened: a training without a recording.
        const QVector<TrainingSession> logged = readTrainingLog(trainingLogPath(small + QLatin1Char('/'))).sessions;
        QCOMPARE(logged.size(), 1);
        QVERIFY(!logged.first().recorded);
        QCOMPARE(logged.first().videoName, QString());

        const QString video = small + QStringLiteral("/2000_01_01T00_00_00.mp4");
        VideoWidget widget;
        startLiveView(&widget, true, false, video);
        QTRY_COMPARE_WITH_TIMEOUT(captureThread->recordingStatus(), Recorder::DiskFull, 5000);
        stopLiveView();
        QVERIFY(waitForRecordingsToFinish(10000));
        QVERIFY(!QFileInfo::exists(video + QStringLiteral(".part")));
        QVERIFY(::umount(QFile::encodeName(small).constData()) == 0);
    }

    // The file system runs out of room part-way (the process's file size limit stands in for a
    // full disk): the message comes, the record mark goes, and what was recorded plays.
    void dataLocationFull()
    {
        std::unique_ptr<PreviewForm> form = prepare();
        QVERIFY(form);
        form->show();
        form->showFullScreen();
        QVERIFY(liveViewRecording);
        // Once the camera streams (its buffers are files too) and the first frames are written.
        QVERIFY(waitFor([] { return captureThread->framesRecorded() > 0; }, 10000));
        {
            FileSizeLimit limit(400 * 1024);
            QVERIFY(limit.isActive());
            QVERIFY2(waitFor([&] { return saying(form.get(), Recorder::DiskFull); }, 20000), qPrintable(message(form.get())->text()));
            QCOMPARE(captureThread->recordingStatus(), Recorder::DiskFull);
            auto *mark = form->findChild<QLabel *>(QStringLiteral("rec"));
            QVERIFY(mark);
            QTest::qWait(2200); // two ticks of the timer: the mark would have shown in one of them
            QVERIFY(mark->isHidden());
            form->endSession();
        }
        QVERIFY(waitForRecordingsToFinish(10000));
        const QStringList videos = QDir(folder()).entryList({QStringLiteral("*.mp4")}, QDir::Files);
        QCOMPARE(videos.size(), 1);
        QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
        const double seconds = recordingSeconds(folder() + videos.first());
        QVERIFY2(seconds >= 0.5, qPrintable(QString::number(seconds)));
        const double gst = gstreamerSeconds(folder() + videos.first());
        QVERIFY2(qAbs(gst - seconds) <= 0.2, qPrintable(QStringLiteral("GStreamer %1 s, FFmpeg %2 s").arg(gst).arg(seconds)));
        // The thumbnail of a recording with frames stays.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(screenshotPathFor(folder() + videos.first())), 10000);
        // The log names the recording that was kept.
        const QVector<TrainingSession> logged = readTrainingLog(trainingLogPath(folder())).sessions;
        QCOMPARE(logged.size(), 1);
        QVERIFY(logged.first().recorded);
        QCOMPARE(logged.first().videoName, videos.first());
    }

    // The recordings folder cannot be written (as an ordinary user): the message comes at once,
    // and neither a video nor a thumbnail is left.
    void folderNotWritable()
    {
        std::unique_ptr<PreviewForm> form = prepare();
        QVERIFY(form);
        QVERIFY(QDir().mkpath(folder()));
        Unprivileged::letReach(folder());
        QVERIFY(::chmod(QFile::encodeName(folder()).constData(), 0555) == 0);
        // Nothing runs before the fork: the child starts its own threads.
        const bool ok = Unprivileged::run([&form, this] {
            form->show();
            form->showFullScreen();
            if (!waitFor([&] { return saying(form.get(), Recorder::CannotOpen); }, 3000)) {
                qWarning() << "no message; status" << captureThread->recordingStatus() << message(form.get())->text();
                return false;
            }
            // The camera runs on: the thumbnail would be due after 2 s.
            waitFor([] { return false; }, 3000);
            form->endSession();
            waitForRecordingsToFinish(5000);
            QThread::msleep(500);
            const QStringList left = files();
            if (!left.isEmpty())
                qWarning() << "left in the folder:" << left;
            return left.isEmpty();
        });
        QVERIFY(ok);
        QCOMPARE(files(), QStringList());
    }
};

KORVEX_TEST_MAIN(TestRecordingFailures)
#include "tst_recordingfailures.moc"
