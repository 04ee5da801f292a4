// A training from its start to its hand-over, without the training screen: the simulated
// camera shown in a picture widget of its own, a user who trains.

#include "tests/common/testenv.h"

#include "base/globals.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/ui/videowidget.h"
#include "history/traininglog.h"
#include "recording/recorder.h"
#include "scenarios/proficiency.h"
#include "scenarios/scenariofile.h"
#include "training/trainingrun.h"
#include "users/userstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>

using TestEnv::waitFor;

Q_DECLARE_METATYPE(TrainingSession)

class TestTrainingRun : public QObject
{
    Q_OBJECT

private:
    QString folder() const { return recordsPath + QStringLiteral("anna/"); }
    static UserRecord userOnDisk()
    {
        UserRecord record;
        record.overlayBytes(TestEnv::readFile(usersPath + QStringLiteral("anna.usr")));
        return record;
    }
    static QVector<TrainingSession> logged() { return readTrainingLog(trainingLogPath(currentUser->recordingsFolder())).sessions; }

    VideoWidget *picture = nullptr;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TrainingSession>();
        QVERIFY2(!cameraDeviceNames().isEmpty(), "the simulated camera is not turned on");
    }

    void init()
    {
        TestEnv::resetGlobals();
        QDir(dataPath).removeRecursively();
        QDir().mkpath(dataPath);
        createDataDirectories();
        QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
        QVERIFY(loginByPin(QStringLiteral("1234")));
        selectCamera(cameraDeviceNames().first());
        picture = new VideoWidget;
        picture->resize(640, 360);
    }

    void cleanup()
    {
        stopLiveView();
        delete picture;
        picture = nullptr;
        QVERIFY(waitForRecordingsToFinish(10000));
    }

    // The trainee's end: the training is handed over once with the time the clock gives (at the
    // tap that asked to finish, when there was one), the time is added to the user's total on
    // disk, the camera stops, and a recorded training leaves its video with its thumbnail.
    void endedByTheTrainee_data()
    {
        QTest::addColumn<TimerType>("timer");
        QTest::addColumn<bool>("record");
        QTest::addColumn<bool>("tap");
        QTest::newRow("stopwatch, recorded") << TimerStopwatch << true << false;
        QTest::newRow("stopwatch, ended at the tap") << TimerStopwatch << false << true;
        QTest::newRow("no timing, not recorded") << TimerNone << false << false;
    }

    void endedByTheTrainee()
    {
        QFETCH(TimerType, timer);
        QFETCH(bool, record);
        QFETCH(bool, tap);
        TrainingRun run(picture);
        QSignalSpy ended(&run, &TrainingRun::ended);
        TrainingRun::Plan plan;
        plan.timer = timer;
        plan.record = record;

        QElapsedTimer clock;
        clock.start();
        run.start(plan);
        const qint64 started = clock.elapsed(); // the run's clock started within this
        QVERIFY(run.isRunning());
        QCOMPARE(run.isRecording(), record);
        QCOMPARE(liveViewWidget, picture);
        QCOMPARE(currentVideoPath, run.videoPath());
        if (record)
            QVERIFY(waitFor([] { return captureThread->framesRecorded() > 0; }, 10000));
        QVERIFY(waitFor([&clock] { return clock.elapsed() >= 2100; }, 5000));
        qint64 endedAt = clock.elapsed();
        if (tap) {
            run.stopTapped();
            QTest::qWait(1200); // the question is up: this time does not count
        }
        run.finish();
        if (!tap)
            endedAt = clock.elapsed();

        QCOMPARE(ended.count(), 1);
        const TrainingSession session = ended.first().first().value<TrainingSession>();
        QVERIFY2(session.seconds >= (endedAt - started) / 1000 && session.seconds <= endedAt / 1000,
                 qPrintable(QStringLiteral("%1 s, ended %2 ms after the start").arg(session.seconds).arg(endedAt)));
        QCOMPARE(session.timer, timer);
        QCOMPARE(session.recorded, record);
        QCOMPARE(session.videoName, record ? QFileInfo(run.videoPath()).fileName() : QString());
        QCOMPARE(session.scenarioId, -1);
        QCOMPARE(userOnDisk().totalTime, session.seconds);
        QVERIFY(!run.isRunning() && !run.isOpen() && !run.isRecording());
        QCOMPARE(liveViewWidget, nullptr);
        // The results screen writes it: nothing is logged here.
        QVERIFY(logged().isEmpty());

        QVERIFY(waitForRecordingsToFinish(10000));
        QCOMPARE(QFileInfo::exists(run.videoPath()), record);
        QTRY_COMPARE(QFileInfo::exists(run.thumbnailPath()), record);

        // Ended once: a second end hands nothing over and adds nothing.
        run.finish();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(userOnDisk().totalTime, session.seconds);
    }

    // The countdown reaching zero ends the training by itself: handed over before timeUp with the
    // countdown's whole time, the camera stopped, the time added once; the trainee's OK that
    // follows hands over nothing more.
    void countdownReachesZero()
    {
        TrainingRun run(picture);
        QSignalSpy ended(&run, &TrainingRun::ended);
        int endedAtTimeUp = -1;
        connect(&run, &TrainingRun::timeUp, this, [&] { endedAtTimeUp = ended.count(); });
        TrainingRun::Plan plan;
        plan.timer = TimerCountdown;
        plan.countdown = QTime(0, 0, 2);

        QElapsedTimer clock;
        clock.start();
        run.start(plan);
        QCOMPARE(run.read().shown, QTime(0, 0, 2));
        QVERIFY(waitFor([&endedAtTimeUp] { return endedAtTimeUp >= 0; }, 6000));
        QVERIFY2(clock.elapsed() >= 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(endedAtTimeUp, 1);
        const TrainingSession session = ended.first().first().value<TrainingSession>();
        QCOMPARE(session.seconds, 2);
        QCOMPARE(session.countdownSeconds, 2);
        QCOMPARE(session.timer, TimerCountdown);
        QCOMPARE(userOnDisk().totalTime, 2);
        QCOMPARE(liveViewWidget, nullptr);
        QVERIFY(!run.isRunning() && run.isOpen());
        QCOMPARE(run.read().shown, QTime(0, 0));

        run.finish();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!run.isOpen());
        QCOMPARE(userOnDisk().totalTime, 2);
    }

    // A recording that cannot start (its folder cannot be made: a file stands in its place) is
    // said at once; the training goes on, is handed over as not recorded and leaves no thumbnail.
    void failedRecordingStart()
    {
        const QString blocked = TestEnv::root() + QStringLiteral("/blocked");
        QVERIFY(TestEnv::writeFile(blocked, "not a folder"));
        currentUser->setRecordingsFolder(blocked + QLatin1Char('/'));
        TrainingRun run(picture);
        QSignalSpy ended(&run, &TrainingRun::ended);
        QSignalSpy statuses(&run, &TrainingRun::recordingStatusChanged);
        QSignalSpy over(&run, &TrainingRun::recordingOver);
        TrainingRun::Plan plan;
        plan.timer = TimerStopwatch;
        plan.record = true;

        run.start(plan);
        QVERIFY(waitFor([&statuses] {
            return !statuses.isEmpty() && statuses.last().first().toInt() == Recorder::CannotOpen;
        }, 5000));
        QVERIFY(run.isRunning());
        QTest::qWait(2500); // past the thumbnail's time
        run.finish();
        QCOMPARE(over.count(), 1);
        QCOMPARE(ended.count(), 1);
        const TrainingSession session = ended.first().first().value<TrainingSession>();
        QVERIFY(!session.recorded);
        QCOMPARE(session.videoName, QString());
        QVERIFY(session.seconds >= 2);
        QVERIFY(!QFileInfo::exists(run.thumbnailPath()));
        QVERIFY(QFileInfo(blocked).isFile());
    }

    // The station closes during a task's training: the training ends as by the trainee, nothing is
    // handed over, and its line is written at once, unconfirmed with every check unanswered; a
    // second close writes nothing more.
    void closedWritesTheLineUnconfirmed()
    {
        scenarioList = loadScenarios(QString());
        const ScenarioRecord *task = scenarioById(3);
        QVERIFY(task && !task->checks.isEmpty());
        TrainingRun run(picture);
        QSignalSpy ended(&run, &TrainingRun::ended);
        TrainingRun::Plan plan;
        plan.timer = TimerStopwatch;
        plan.scenarioId = 3;
        QVERIFY(!run.close());

        run.start(plan);
        QVERIFY(waitFor([&run] { return run.read().seconds >= 1; }, 5000));
        QVERIFY(run.close());
        QCOMPARE(ended.count(), 0);
        const QVector<TrainingSession> lines = logged();
        QCOMPARE(lines.size(), 1);
        QVERIFY(!lines.first().confirmed);
        QCOMPARE(lines.first().scenarioId, 3);
        QCOMPARE(lines.first().answers, QVector<int>(task->checks.size(), NotAnswered));
        QCOMPARE(lines.first().timer, TimerStopwatch);
        QVERIFY(lines.first().seconds >= 1);
        QCOMPARE(userOnDisk().totalTime, lines.first().seconds);
        QCOMPARE(liveViewWidget, nullptr);

        QVERIFY(!run.close());
        QCOMPARE(logged().size(), 1);
    }
};

KORVEX_TEST_MAIN(TestTrainingRun)
#include "tst_trainingrun.moc"
