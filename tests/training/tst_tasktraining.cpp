#include "tests/common/testenv.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "scenarios/scenariofile.h"
#include "training/previewform.h"
#include "base/trainingtime.h"
#include "users/userstore.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

// The training screen for a task of the catalogue: its title over the image, its timing preset to
// the task's cut-off and kept apart from the user's own timing of free trainings.
class TestTaskTraining : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleAndTiming_data();
    void titleAndTiming();
    void timingChangedForATaskStaysWithTheTask();
    void titleInTheInterfaceLanguage();

private:
    void showForm();
    QByteArray userFile() const { return TestEnv::readFile(usersPath + QStringLiteral("anna.usr")); }
    QLabel *title() const { return TestEnv::child<QLabel>(form, "taskTitle"); }

    PreviewForm *form = nullptr;
};

void TestTaskTraining::init()
{
    TestEnv::resetGlobals();
    QDir(dataPath).removeRecursively();
    QDir().mkpath(dataPath);
    createDataDirectories();
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    QVERIFY(loginByPin(QStringLiteral("1234")));
    scenarioList = loadScenarios(QString());
    QCOMPARE(scenarioList.size(), 5);
    screenGeometry = QRect(0, 0, 1920, 1080);
    form = new PreviewForm;
    form->resize(1920, 1080);
}

void TestTaskTraining::cleanup()
{
    delete form;
    form = nullptr;
    stopLiveView();
}

void TestTaskTraining::showForm()
{
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void TestTaskTraining::titleAndTiming_data()
{
    QTest::addColumn<int>("task"); // a scenario id, -1 for a free training
    QTest::addColumn<int>("userStopwatch");
    QTest::addColumn<int>("userTimer");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<int>("timer");
    QTest::newRow("free training, the user's stopwatch") << -1 << 1 << 0 << "" << int(TimerStopwatch);
    QTest::newRow("free training, the user's countdown") << -1 << 0 << 1 << "" << int(TimerCountdown);
    QTest::newRow("free training, no timing") << -1 << 0 << 0 << "" << int(TimerNone);
    QTest::newRow("peg transfer over the user's stopwatch") << 1 << 1 << 0 << "Peg transfer" << int(TimerCountdown);
    QTest::newRow("ligating loop over no timing") << 3 << 0 << 0 << "Ligating loop" << int(TimerCountdown);
    QTest::newRow("intracorporeal suturing over a countdown") << 5 << 0 << 1 << "Intracorporeal suturing" << int(TimerCountdown);
}

void TestTaskTraining::titleAndTiming()
{
    QFETCH(int, task);
    QFETCH(int, userStopwatch);
    QFETCH(int, userTimer);
    QFETCH(QString, shownTitle);
    QFETCH(int, timer);
    currentUser->stopwatchOn = userStopwatch;
    currentUser->timerOn = userTimer;
    currentUser->timerSeconds = 600;
    QVERIFY(saveCurrentUser());
    const QByteArray stored = userFile();
    if (task > 0)
        currentTask = trainingTaskOf(*scenarioById(task));

    showForm();
    QCOMPARE(title()->isVisible(), task > 0);
    if (task > 0) {
        QCOMPARE(title()->text(), shownTitle);
        // Over the top of the live image, inside it.
        QWidget *video = TestEnv::child<QWidget>(form, "widget");
        QCOMPARE(title()->parentWidget(), video);
        QVERIFY(video->rect().contains(title()->geometry()));
        QVERIFY(title()->y() < video->height() / 4);
        QCOMPARE(currentTask.timerSeconds, scenarioById(task)->max_time);
    }
    QCOMPARE(int(currentTimerType), timer);
    // Showing a task changes nothing the user has stored.
    if (task > 0)
        QCOMPARE(userFile(), stored);
}

// The trainee changes the timer during a task: it holds for that task, at every show, and the
// user's own timing comes back with a free training.
void TestTaskTraining::timingChangedForATaskStaysWithTheTask()
{
    currentUser->timerOn = 1;
    currentUser->timerSeconds = 600;
    QVERIFY(saveCurrentUser());
    const QByteArray stored = userFile();
    currentTask = trainingTaskOf(*scenarioById(2));
    showForm();
    QCOMPARE(currentTimerType, TimerCountdown);
    QCOMPARE(currentTask.timerSeconds, 300);

    form->timingSlot(TimerStopwatch, QTime(0, 5, 0));
    QCOMPARE(currentTimerType, TimerStopwatch);
    QCOMPARE(currentTask.timer, TimerStopwatch);
    QCOMPARE(currentTask.scenarioId, 2);
    QCOMPARE(userFile(), stored);
    QCOMPARE(currentUser->timerOn, 1);
    QCOMPARE(currentUser->stopwatchOn, 0);

    showForm();
    QCOMPARE(currentTimerType, TimerStopwatch);
    form->timingSlot(TimerCountdown, QTime(0, 2, 0));
    QCOMPARE(currentTask.timer, TimerCountdown);
    QCOMPARE(currentTask.timerSeconds, 120);
    QCOMPARE(userFile(), stored);

    // RETURN ends the task; a free training then starts with the user's own countdown.
    QTest::mouseClick(TestEnv::child<QPushButton>(form, "returnBtn"), Qt::LeftButton);
    QVERIFY(!currentTask.isTask());
    showForm();
    QVERIFY(!title()->isVisible());
    QCOMPARE(currentTimerType, TimerCountdown);
    // A free training's choice is the user's, stored as before.
    form->timingSlot(TimerStopwatch, QTime(0, 0, 5));
    QCOMPARE(currentUser->stopwatchOn, 1);
    QVERIFY(userFile() != stored);
}

void TestTaskTraining::titleInTheInterfaceLanguage()
{
    currentLanguage = RU;
    currentTask = trainingTaskOf(*scenarioById(4));
    showForm();
    QCOMPARE(title()->text(), QStringLiteral("Экстракорпоральный шов"));
    currentLanguage = JP;
    showForm();
    QCOMPARE(title()->text(), QStringLiteral("体外結紮縫合"));
}

KORVEX_TEST_MAIN(TestTaskTraining)
#include "tst_tasktraining.moc"
