#include "tests/common/testenv.h"

#include "base/globals.h"

#include <QWidget>

// The process state goes back to its start values between test cases.
class TestGlobals : public QObject
{
    Q_OBJECT

private slots:
    void resetToStart()
    {
        QWidget widget;
        configPath = QStringLiteral("/x/config.xml");
        dataPath = QStringLiteral("/x/");
        computeDataPaths();
        configLanguage = QStringLiteral("pl");
        currentLanguage = PL;
        selectedCamera = QStringLiteral("/dev/video3");
        actualCamera = QStringLiteral("/dev/video3");
        userList.append(UserRecord());
        currentUser = &userList[0];
        guestMode = true;
        scenarioList.append(ScenarioRecord());
        currentTask.scenarioId = 3;
        currentVideoPath = QStringLiteral("/x/a.mp4");
        currentTimerType = TimerCountdown;
        actualWidget = &widget;
        nextWidget = &widget;
        actualForm = FormMenu;
        screenGeometry = QRect(0, 0, 10, 10);
        liveViewRecording = true;
        liveViewSound = true;

        resetProcessState();
        QVERIFY(configPath.isEmpty() && dataPath.isEmpty() && usersPath.isEmpty() && recordsPath.isEmpty());
        QVERIFY(configLanguage.isEmpty());
        QCOMPARE(currentLanguage, EN);
        QVERIFY(selectedCamera.isEmpty() && actualCamera.isEmpty());
        QVERIFY(userList.isEmpty());
        QVERIFY(!currentUser);
        QVERIFY(!guestMode);
        QVERIFY(scenarioList.isEmpty());
        QVERIFY(!currentTask.isTask());
        QVERIFY(currentVideoPath.isEmpty());
        QCOMPARE(currentTimerType, TimerNone);
        QVERIFY(!mainWindow && !dialogForm && !actualWidget && !nextWidget && !liveViewWidget);
        QCOMPARE(actualForm, FormLogin);
        QVERIFY(screenGeometry.isNull());
        QVERIFY(!liveViewRecording && !liveViewSound);
    }
};

KORVEX_TEST_MAIN(TestGlobals)
#include "tst_globals.moc"
