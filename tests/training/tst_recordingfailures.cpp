// A recording that fails is said over the training's image at once, keeps what it has recorded,
// and leaves no thumbnail without its video.

#include "tests/common/filesizelimit.h"
#include "tests/common/mediaprobe.h"
#include "tests/common/testenv.h"
#include "tests/common/unprivileged.h"

#include "base/globals.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "recording/recordingrecovery.h"
#include "camera/ui/videowidget.h"
#include "recording/finishing.h"
#include "recording/videowriter.h"
#include "history/recordings.h"
#include "history/traininglog.h"
#include "training/previewform.h"
#include "users/userstore.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

#include <QPushButton>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <opencv2/core.hpp>

using TestEnv::waitFor;

class TestRecordingFailures : public QObject
{
    Q_OBJECT

private:
    QStringList mounted; // small file systems to unmount after each test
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

    // A small file system (size MB) mounted in the test's folder; empty when none can be mounted.
    QString mountSmall(const QString &name, int megabytes)
    {
        const QString path = TestEnv::root() + QLatin1Char('/') + name;
        ::umount(QFile::encodeName(path).constData());
        if (!QDir().mkpath(path))
            return QString();
        const QByteArray size = "size=" + QByteArray::number(megabytes) + "m";
        if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, size.constData()) != 0)
            return QString();
        mounted << path;
        return path;
    }

    static qint64 freeBytes(const QString &path)
    {
        struct statvfs room {};
        return statvfs(QFile::encodeName(path).constData(), &room) == 0 ? qint64(room.f_bavail) * qint64(room.f_frsize) : -1;
    }

    // Takes the room of a file system with a file "filler" until `left` bytes are free.
    static bool fill(const QString &path, qint64 left)
    {
        const qint64 take = freeBytes(path) - left;
        QFile filler(path + QStringLiteral("/filler"));
        if (take <= 0 || !filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(1 << 20, 'f');
        for (qint64 done = 0; done < take; done += block.size()) {
            if (filler.write(block.constData(), std::min<qint64>(block.size(), take - done)) < 0)
                return false;
        }
        return filler.flush();
    }

    static QLabel *message(PreviewForm *form) { return form->findChild<QLabel *>(QStringLiteral("recordingMessage")); }
    static bool saying(PreviewForm *form, Recorder::Status status)
    {
        return !message(form)->isHidden() && message(form)->text() == PreviewForm::recordingProblemText(status);
    }

private slots:
    void initTestCase() { QVERIFY2(!cameraDeviceNames().isEmpty(), "the simulated camera is not turned on"); }

    void cleanup()
    {
        stopLiveView();
        // Also after a failed check: no small file system stays mounted.
        waitForRecordingsToFinish(10000);
        for (const QString &path : qAsConst(mounted))
            ::umount(QFile::encodeName(path).constData());
        mounted.clear();
    }

    // A data location on a small file system (60 MB): a recorded training asks first and can go
    // on without recording; a recording started there anyway fills the room there is, stops while
    // it can still be finished, and is finished and playable.
    void littleRoomLeft()
    {
        const QString small = mountSmall(QStringLiteral("small"), 60);
        if (small.isEmpty())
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

        // Something else has taken most of it: 28 MB are left, room for a recording of 6 MB and
        // the copy that finishes it, beside the reserve.
        const qint64 left = 28LL << 20;
        QVERIFY(fill(small, left));
        const QString video = small + QStringLiteral("/2000_01_01T00_00_00.mp4");
        VideoWidget widget;
        static std::atomic_int saidFull {0};
        saidFull = 0;
        static const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("data location is almost full")))
                ++saidFull;
            previous(type, context, text);
        });
        QVERIFY(startLiveView(&widget, true, false, video));
        QVERIFY2(waitFor([] { return captureThread->recordingStatus() == Recorder::DiskFull; }, 120000),
                 qPrintable(QString::number(captureThread->recordingStatus())));
        // Said once on the log, not at every look of the recorder (every 2 s).
        QTest::qWait(4500);
        QCOMPARE(saidFull.load(), 1);
        qInstallMessageHandler(previous);
        // It stopped with the room to finish it kept: the recorder looks every 2 s, and the reserve
        // holds what it writes in between.
        const qint64 working = QFileInfo(video + RecordingFormat::workingSuffix).size();
        QVERIFY2(freeBytes(small) - working >= RecordingFormat::finishReserveBytes / 2,
                 qPrintable(QStringLiteral("%1 bytes recorded, %2 free").arg(working).arg(freeBytes(small))));
        const int64_t frames = captureThread->framesRecorded();
        stopLiveView();
        QVERIFY(waitForRecordingsToFinish(30000));

        QCOMPARE(QDir(small).entryList({QStringLiteral("2000*")}, QDir::Files),
                 (QStringList {QStringLiteral("2000_01_01T00_00_00.mp4"), QStringLiteral("2000_01_01T00_00_00mi.png")}));
        // It took the room there was.
        const qint64 room = (left - RecordingFormat::finishReserveBytes) / 2;
        QVERIFY2(QFileInfo(video).size() >= room * 9 / 10, qPrintable(QString::number(QFileInfo(video).size())));
        const double seconds = ffprobeSeconds(video);
        QVERIFY2(qAbs(seconds - frames / 20.0) <= 0.1, qPrintable(QStringLiteral("ffprobe %1 s, %2 frames written").arg(seconds).arg(frames)));
        const double gst = gstreamerSeconds(video);
        QVERIFY2(qAbs(gst - seconds) <= 0.2, qPrintable(QStringLiteral("GStreamer %1 s, ffprobe %2 s").arg(gst).arg(seconds)));
        QVERIFY(RecordingFinisher::instance()->waiting().isEmpty());
    }

    // A recording that cannot be finished for lack of room is kept as it is, said on the training
    // screen, and finished once room is made.
    void finishedWhenRoomAppears()
    {
        const QString small = mountSmall(QStringLiteral("full"), 40);
        if (small.isEmpty())
            QSKIP("cannot mount a small file system here");
        std::unique_ptr<PreviewForm> form = prepare();
        QVERIFY(form);
        currentUser->setRecordingsFolder(small + QLatin1Char('/'));
        const QString video = small + QStringLiteral("/2000_01_01T00_00_00.mp4");
        const QString working = video + RecordingFormat::workingSuffix;
        int frames = 0;
        {
            // Noise, so that a few frames make megabytes.
            VideoFileWriter writer;
            QVERIFY(writer.open(working));
            cv::Mat noise(720, 1280, CV_8UC4);
            while (writer.bytesWritten() < (6LL << 20) && frames < 400) {
                cv::randu(noise, 0, 256);
                QVERIFY(writer.write(noise));
                ++frames;
            }
            QVERIFY(writer.close());
        }
        const QByteArray before = TestEnv::readFile(working);
        QVERIFY(fill(small, before.size() / 2));

        // As at a start after a crash (a recording just ended goes the same way).
        const FinishOutcome outcome = recoverRecording(working);
        QCOMPARE(outcome.result, FinishOutcome::Kept);
        QCOMPARE(outcome.error, ENOSPC);
        QCOMPARE(TestEnv::readFile(working), before);
        QCOMPARE(QDir(small).entryList({QStringLiteral("2000*")}, QDir::Files), QStringList {QFileInfo(working).fileName()});

        form->show();
        auto *message = form->findChild<QLabel *>(QStringLiteral("finishMessage"));
        QVERIFY(message);
        QVERIFY(waitFor([message] { return !message->isHidden(); }, 5000));
        QCOMPARE(RecordingFinisher::instance()->waiting(currentUser->recordingsFolder()), QStringList {working});
        // Still no room: it waits as it is.
        QTest::qWait(RecordingFinisher::retryIntervalMs + 1000);
        QCOMPARE(TestEnv::readFile(working), before);

        QVERIFY(QFile::remove(small + QStringLiteral("/filler")));
        QVERIFY2(waitFor([&] { return QFileInfo::exists(video) && !QFileInfo::exists(working); }, 4 * RecordingFinisher::retryIntervalMs),
                 qPrintable(QDir(small).entryList(QDir::Files).join(QLatin1Char(' '))));
        QVERIFY(waitFor([message] { return message->isHidden(); }, 5000));
        QVERIFY(RecordingFinisher::instance()->waiting().isEmpty());
        QVERIFY(waitForRecordingsToFinish(10000));
        QVERIFY(QFileInfo::exists(screenshotPathFor(video)));
        const double seconds = ffprobeSeconds(video);
        QVERIFY2(qAbs(seconds - frames / 20.0) <= 0.06, qPrintable(QStringLiteral("ffprobe %1 s, %2 frames").arg(seconds).arg(frames)));
        const double gst = gstreamerSeconds(video);
        QVERIFY2(qAbs(gst - seconds) <= 0.2, qPrintable(QStringLiteral("GStreamer %1 s, ffprobe %2 s").arg(gst).arg(seconds)));
    }

    // The previous recording has not ended (its recorder is held up in a write): the new training
    // is not recorded, says so at once, and shows no record mark; the earlier recording is kept.
    void previousRecordingNotEnded()
    {
        std::unique_ptr<PreviewForm> form = prepare();
        QVERIFY(form);
        form->show();
        form->showFullScreen();
        QVERIFY(waitFor([] { return captureThread->framesRecorded() > 0; }, 10000));

        struct StallingProbe : CaptureProbe {
            std::mutex lock;
            std::condition_variable released;
            bool release = false;
            std::atomic_bool stall {false};
            std::atomic_bool stalled {false};
            void frameDecoded(uint32_t, qint64, bool) override {}
            void frameWritten(qint64) override
            {
                if (!stall)
                    return;
                stalled = true;
                std::unique_lock<std::mutex> locker(lock);
                released.wait_for(locker, std::chrono::seconds(30), [this] { return release; });
            }
        } probe;
        captureThread->thread.probe = &probe;
        probe.stall = true;
        QVERIFY(waitFor([&probe] { return probe.stalled.load(); }, 5000));
        form->endSession();
        form->showFullScreen();
        QCOMPARE(liveViewRecording, false);
        QVERIFY2(saying(form.get(), Recorder::Refused), qPrintable(message(form.get())->text()));
        auto *mark = form->findChild<QLabel *>(QStringLiteral("rec"));
        QVERIFY(mark);
        QTest::qWait(2200); // two ticks of the timer: the mark would have shown in one of them
        QVERIFY(mark->isHidden());
        QVERIFY(saying(form.get(), Recorder::Refused));

        {
            std::lock_guard<std::mutex> locker(probe.lock);
            probe.release = true;
        }
        probe.released.notify_all();
        form->endSession();
        QVERIFY(waitForRecordingsToFinish(20000));
        captureThread->thread.probe = nullptr;
        const QStringList videos = QDir(folder()).entryList({QStringLiteral("*.mp4")}, QDir::Files);
        QCOMPARE(videos.size(), 1);
        QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
        QVERIFY(recordingSeconds(folder() + videos.first()) > 0);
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
