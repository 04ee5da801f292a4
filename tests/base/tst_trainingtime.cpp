#include "tests/common/testenv.h"

#include "base/trainingtime.h"

#include <limits>

class TestTrainingTime : public QObject
{
    Q_OBJECT
private slots:
    void timeOfDayWraps_data();
    void timeOfDayWraps();
    void secondsOfDay_data();
    void secondsOfDay();
    void displayStep_data();
    void displayStep();
    void countdownInterval_data();
    void countdownInterval();
    void addedTime_data();
    void addedTime();
    void logoRule_data();
    void logoRule();
};

void TestTrainingTime::timeOfDayWraps_data()
{
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("zero") << 0 << QTime(0, 0, 0);
    QTest::newRow("new record") << 5 << QTime(0, 0, 5);
    QTest::newRow("ten minutes") << 600 << QTime(0, 10, 0);
    QTest::newRow("last second of a day") << 86399 << QTime(23, 59, 59);
    QTest::newRow("one day") << 86400 << QTime(0, 0, 0);
    QTest::newRow("a day and an hour") << 90000 << QTime(1, 0, 0);
    QTest::newRow("minus one") << -1 << QTime(23, 59, 59);
    QTest::newRow("most negative") << std::numeric_limits<qint32>::min() << QTime(20, 45, 52);
}

void TestTrainingTime::timeOfDayWraps()
{
    QFETCH(qint32, seconds);
    QFETCH(QTime, expected);
    const QTime time = timeOfDay(seconds);
    QVERIFY(time.isValid());
    QCOMPARE(time, expected);
}

void TestTrainingTime::secondsOfDay_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("midnight") << QTime(0, 0, 0) << 0;
    QTest::newRow("ten minutes") << QTime(0, 10, 0) << 600;
    QTest::newRow("mixed") << QTime(2, 3, 4) << 7384;
    QTest::newRow("last second") << QTime(23, 59, 59) << 86399;
    QTest::newRow("milliseconds ignored") << QTime(0, 0, 7, 999) << 7;
    QTest::newRow("invalid") << QTime() << 0;
}

void TestTrainingTime::secondsOfDay()
{
    QFETCH(QTime, time);
    QFETCH(qint32, expected);
    QCOMPARE(::secondsOfDay(time), expected);
    if (time.isValid() && time.msec() == 0)
        QCOMPARE(timeOfDay(expected), time);
}

void TestTrainingTime::displayStep_data()
{
    QTest::addColumn<TimerType>("type");
    QTest::addColumn<QTime>("duration");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("stopwatch at the start") << TimerStopwatch << QTime(0, 0, 5) << qint64(0) << QTime(0, 0, 0);
    QTest::newRow("stopwatch, first refresh") << TimerStopwatch << QTime(0, 0, 5) << qint64(1002) << QTime(0, 0, 1);
    QTest::newRow("stopwatch, refresh a little early") << TimerStopwatch << QTime(0, 0, 5) << qint64(1998) << QTime(0, 0, 2);
    QTest::newRow("stopwatch carries") << TimerStopwatch << QTime() << qint64(3600000) << QTime(1, 0, 0);
    QTest::newRow("stopwatch after a held-up refresh") << TimerStopwatch << QTime() << qint64(4010) << QTime(0, 0, 4);
    QTest::newRow("stopwatch wraps after a day") << TimerStopwatch << QTime() << qint64(86401000) << QTime(0, 0, 1);
    QTest::newRow("countdown at the start") << TimerCountdown << QTime(0, 0, 5) << qint64(0) << QTime(0, 0, 5);
    QTest::newRow("countdown, first refresh") << TimerCountdown << QTime(0, 0, 5) << qint64(1001) << QTime(0, 0, 4);
    QTest::newRow("countdown borrows") << TimerCountdown << QTime(0, 10, 0) << qint64(1000) << QTime(0, 9, 59);
    QTest::newRow("countdown reaches zero") << TimerCountdown << QTime(0, 0, 5) << qint64(5003) << QTime(0, 0, 0);
    QTest::newRow("countdown stays at zero") << TimerCountdown << QTime(0, 0, 5) << qint64(6000) << QTime(0, 0, 0);
    QTest::newRow("countdown after a held-up refresh") << TimerCountdown << QTime(0, 0, 5) << qint64(3990) << QTime(0, 0, 1);
    QTest::newRow("no timing") << TimerNone << QTime(0, 1, 2) << qint64(3000) << QTime();
}

void TestTrainingTime::displayStep()
{
    QFETCH(TimerType, type);
    QFETCH(QTime, duration);
    QFETCH(qint64, elapsedMs);
    QFETCH(QTime, expected);
    QCOMPARE(sessionDisplayTime(type, duration, elapsedMs), expected);
}

void TestTrainingTime::countdownInterval_data()
{
    QTest::addColumn<QTime>("duration");
    QTest::addColumn<int>("expected");
    QTest::newRow("shortest") << QTime(0, 0, 5) << 6000;
    QTest::newRow("ten minutes") << QTime(0, 10, 0) << 601000;
    QTest::newRow("longest") << QTime(23, 59, 59) << 86400000;
}

void TestTrainingTime::countdownInterval()
{
    QFETCH(QTime, duration);
    QFETCH(int, expected);
    QCOMPARE(countdownIntervalMs(duration), expected);
}

void TestTrainingTime::addedTime_data()
{
    QTest::addColumn<qint32>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<bool>("countdownRan");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("stopped at 59.9 s") << 100 << qint64(59900) << false << 158;
    QTest::newRow("stopped at 60.0 s") << 100 << qint64(60000) << false << 159;
    QTest::newRow("countdown of 5 s") << 0 << qint64(6004) << true << 4;
    QTest::newRow("countdown of 10 min") << 7 << qint64(601020) << true << 7 + 599;
    QTest::newRow("stopped at once") << 50 << qint64(400) << false << 50;
    QTest::newRow("stopped after 1.5 s") << 50 << qint64(1500) << false << 50;
    QTest::newRow("countdown cut short") << 50 << qint64(1999) << true << 50;
    QTest::newRow("saturates") << std::numeric_limits<qint32>::max() - 3 << qint64(10000) << false
                               << std::numeric_limits<qint32>::max();
    QTest::newRow("damaged negative total") << -10 << qint64(5000) << false << -6;
}

void TestTrainingTime::addedTime()
{
    QFETCH(qint32, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(bool, countdownRan);
    QFETCH(qint32, expected);
    QCOMPARE(totalAfterSession(total, elapsedMs, countdownRan ? SessionEnd::CountdownRan : SessionEnd::Stopped),
             expected);
}

void TestTrainingTime::logoRule_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("fits");
    QTest::newRow("1024 wide") << QRect(0, 0, 1024, 768) << false;
    QTest::newRow("1099 wide") << QRect(0, 0, 1099, 800) << false;
    QTest::newRow("1100 wide") << QRect(0, 0, 1100, 800) << true;
    QTest::newRow("1920 wide") << QRect(0, 0, 1920, 1080) << true;
    QTest::newRow("second screen, 1100 wide") << QRect(1920, 0, 1100, 800) << true;
    QTest::newRow("second screen, 1024 wide") << QRect(1920, 0, 1024, 768) << false;
    QTest::newRow("not recorded yet") << QRect() << false;
}

void TestTrainingTime::logoRule()
{
    QFETCH(QRect, screen);
    QFETCH(bool, fits);
    QCOMPARE(logoFitsScreen(screen), fits);
}

KORVEX_TEST_MAIN(TestTrainingTime)
#include "tst_trainingtime.moc"
