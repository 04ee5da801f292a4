/*
 * Checks the arithmetic behind the time of a training: conversion between seconds and QTime, the
 * time shown, the delay to the next refresh, the seconds stored and added to the total, and the
 * texts made from them. A last table covers the screen width the logo needs. Most tests are a
 * pair, where the _data slot fills a table and Qt Test runs the slot of the same name once per
 * row. shownAsStored has no table; it steps through a minute and ties the displayed time to the
 * stored one. The class has no fields, so the tests do not depend on each other's order.
 */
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
    void nextRefresh_data();
    void nextRefresh();
    void countdownInterval_data();
    void countdownInterval();
    void trainingTime_data();
    void trainingTime();
    void shownAsStored();
    void addedTime_data();
    void addedTime();
    void timeTexts_data();
    void timeTexts();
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
    // Negative seconds count back from midnight: -1 + 86400 = 86399, the last second of the day.
    QTest::newRow("minus one") << -1 << QTime(23, 59, 59);
    // In C++ the remainder keeps the sign, so the lowest qint32, -2147483648, leaves -11648 after
    // whole days. One day added gives 74752 s, which is 20:45:52. Negating the value first would
    // overflow.
    QTest::newRow("most negative") << std::numeric_limits<qint32>::min() << QTime(20, 45, 52);
}

void TestTrainingTime::timeOfDayWraps()
{
    QFETCH(qint32, seconds);
    QFETCH(QTime, expected);
    const QTime time = timeOfDay(seconds);
    // A QTime with an hour past 23 or a negative part is invalid, so this check tells a missing
    // wrap from a merely wrong time.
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
    // Milliseconds are cut off, not rounded: 7.999 s counts as 7.
    QTest::newRow("milliseconds ignored") << QTime(0, 0, 7, 999) << 7;
    QTest::newRow("invalid") << QTime() << 0;
}

void TestTrainingTime::secondsOfDay()
{
    QFETCH(QTime, time);
    QFETCH(qint32, expected);
    // The leading :: is needed because the plain name would find this slot, which takes no
    // arguments.
    QCOMPARE(::secondsOfDay(time), expected);
    // The way back works only for whole, valid times: 7.999 s would return as 7 s, and an invalid
    // time, counted as 0, would return as a valid midnight.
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
    QTest::newRow("stopwatch, first refresh") << TimerStopwatch << QTime(0, 0, 5) << qint64(1005) << QTime(0, 0, 1);
    QTest::newRow("stopwatch just before a second") << TimerStopwatch << QTime(0, 0, 5) << qint64(48900) << QTime(0, 0, 48);
    QTest::newRow("stopwatch carries") << TimerStopwatch << QTime() << qint64(3600000) << QTime(1, 0, 0);
    // The time comes from the elapsed milliseconds, not from the number of refreshes, so a late
    // refresh catches up: 4010 ms shows 4 s.
    QTest::newRow("stopwatch after a held-up refresh") << TimerStopwatch << QTime() << qint64(4010) << QTime(0, 0, 4);
    // 86401 s is one day and one second, and the display starts over at midnight.
    QTest::newRow("stopwatch wraps after a day") << TimerStopwatch << QTime() << qint64(86401000) << QTime(0, 0, 1);
    QTest::newRow("countdown at the start") << TimerCountdown << QTime(0, 0, 5) << qint64(0) << QTime(0, 0, 5);
    // Whole elapsed seconds are taken off the duration: 1005 ms is 1 s, and 5 - 1 leaves 4.
    QTest::newRow("countdown, first refresh") << TimerCountdown << QTime(0, 0, 5) << qint64(1005) << QTime(0, 0, 4);
    QTest::newRow("countdown borrows") << TimerCountdown << QTime(0, 10, 0) << qint64(1000) << QTime(0, 9, 59);
    QTest::newRow("countdown reaches zero") << TimerCountdown << QTime(0, 0, 5) << qint64(5003) << QTime(0, 0, 0);
    // 5 - 6 would be -1, which timeOfDay turns into 23:59:59; the countdown has to stop at zero
    // before that conversion.
    QTest::newRow("countdown stays at zero") << TimerCountdown << QTime(0, 0, 5) << qint64(6000) << QTime(0, 0, 0);
    // 3990 ms is still 3 whole seconds, so 2 are left, not 1.
    QTest::newRow("countdown after a held-up refresh") << TimerCountdown << QTime(0, 0, 5) << qint64(3990) << QTime(0, 0, 2);
    // Without a timer the result is an invalid QTime, which differs from a valid 00:00:00.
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

// The refresh comes just after each whole second, so the overlay changes with the time.
void TestTrainingTime::nextRefresh_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("expected");
    // The delay aims 5 ms past the next whole second: from 0 that is 1005, from 2300 it is 3005 -
    // 2300 = 705.
    QTest::newRow("at the start") << qint64(0) << 1005;
    QTest::newRow("a refresh on time") << qint64(1005) << 1000;
    QTest::newRow("a refresh late") << qint64(2300) << 705;
    // A timer that fires just short of the second gets a short delay of 6 ms, to 3005, instead of
    // skipping that second.
    QTest::newRow("a refresh a little early") << qint64(2999) << 6;
}

void TestTrainingTime::nextRefresh()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(int, expected);
    QCOMPARE(msToNextSecond(elapsedMs), expected);
    // The refresh must land in the very next second, neither the same one nor a later one: (2300 +
    // 705) / 1000 is 3, one more than 2300 / 1000.
    QCOMPARE((elapsedMs + expected) / 1000, elapsedMs / 1000 + 1);
}

void TestTrainingTime::countdownInterval_data()
{
    QTest::addColumn<QTime>("duration");
    QTest::addColumn<int>("expected");
    QTest::newRow("shortest") << QTime(0, 0, 5) << 5000;
    QTest::newRow("47 s") << QTime(0, 0, 47) << 47000;
    QTest::newRow("a cut-off of five minutes") << QTime(0, 5, 0) << 300000;
    // The longest QTime in whole seconds gives 86399000 ms, well inside the range of int.
    QTest::newRow("longest") << QTime(23, 59, 59) << 86399000;
}

void TestTrainingTime::countdownInterval()
{
    QFETCH(QTime, duration);
    QFETCH(int, expected);
    QCOMPARE(countdownIntervalMs(duration), expected);
}

// One time per training: what the log stores and the verdict compares, and what the total adds.
void TestTrainingTime::trainingTime_data()
{
    QTest::addColumn<TimerType>("type");
    QTest::addColumn<QTime>("countdown");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("seconds");
    // Started seconds do not count: 48900 ms is stored as 48, not rounded to 49.
    QTest::newRow("stopwatch stopped at 48.9 s") << TimerStopwatch << QTime() << qint64(48900) << 48;
    QTest::newRow("stopwatch stopped at 49.0 s") << TimerStopwatch << QTime() << qint64(49000) << 49;
    QTest::newRow("free training at 59.9 s") << TimerNone << QTime() << qint64(59900) << 59;
    QTest::newRow("stopped at once") << TimerNone << QTime() << qint64(400) << 0;
    QTest::newRow("countdown of 47 s ran out") << TimerCountdown << QTime(0, 0, 47) << qint64(47003) << 47;
    // 48200 ms would be 48 s, but a countdown never stores more than its own length, so a late
    // timer does not lengthen the training.
    QTest::newRow("countdown ran out late") << TimerCountdown << QTime(0, 0, 47) << qint64(48200) << 47;
    QTest::newRow("cut-off of 300 s") << TimerCountdown << QTime(0, 5, 0) << qint64(300020) << 300;
    // Stopped before the end, a countdown stores the time really trained, 20 s, and not its 300 s.
    QTest::newRow("countdown stopped early") << TimerCountdown << QTime(0, 5, 0) << qint64(20100) << 20;
    QTest::newRow("countdown of 5 s") << TimerCountdown << QTime(0, 0, 5) << qint64(5004) << 5;
    QTest::newRow("a clock gone backwards") << TimerStopwatch << QTime() << qint64(-5) << 0;
}

void TestTrainingTime::trainingTime()
{
    QFETCH(TimerType, type);
    QFETCH(QTime, countdown);
    QFETCH(qint64, elapsedMs);
    QFETCH(int, seconds);
    QCOMPARE(trainingSeconds(type, countdown, elapsedMs), seconds);
    // The total grows by exactly the seconds stored, so the log and the total cannot drift apart
    // through separate rounding.
    QCOMPARE(totalAfterSession(100, trainingSeconds(type, countdown, elapsedMs)), 100 + seconds);
}

// At every moment of a session the overlay shows the time the training would be stored with if
// it ended then: the stopwatch that time, the countdown what is left of its time.
void TestTrainingTime::shownAsStored()
{
    const QTime countdown(0, 0, 47);
    // 7 shares no factor with 1000, so the samples fall on changing places within a second. The
    // run goes beyond 47 s to cover the ended countdown, and stays far below a day, where the
    // stopwatch display would wrap and differ from the stored time.
    for (qint64 ms = 0; ms <= 60000; ms += 7) {
        const int stored = trainingSeconds(TimerStopwatch, QTime(), ms);
        QCOMPARE(::secondsOfDay(sessionDisplayTime(TimerStopwatch, QTime(), ms)), stored);
        const int storedCountdown = trainingSeconds(TimerCountdown, countdown, ms);
        // At 20104 ms the display shows 27 s, and 47 - 27 = 20 is what would be stored. Past the
        // end it shows 0 and the stored time stays 47.
        QCOMPARE(::secondsOfDay(countdown) - ::secondsOfDay(sessionDisplayTime(TimerCountdown, countdown, ms)), storedCountdown);
    }
}

void TestTrainingTime::addedTime_data()
{
    QTest::addColumn<qint32>("total");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("a training of 59 s") << 100 << 59 << 159;
    QTest::newRow("a training of none") << 50 << 0 << 50;
    QTest::newRow("a damaged negative time adds nothing") << 50 << -3 << 50;
    // Adding 10 to a total 3 below the maximum would overflow a signed integer, which is undefined
    // in C++; the sum stops at the maximum instead.
    QTest::newRow("saturates") << std::numeric_limits<qint32>::max() - 3 << 10 << std::numeric_limits<qint32>::max();
    // Only a negative training time is ignored. A negative total is kept as the starting point:
    // -10 + 5 = -5.
    QTest::newRow("damaged negative total") << -10 << 5 << -5;
}

void TestTrainingTime::addedTime()
{
    QFETCH(qint32, total);
    QFETCH(int, seconds);
    QFETCH(qint32, expected);
    QCOMPARE(totalAfterSession(total, seconds), expected);
}

void TestTrainingTime::timeTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("training");
    QTest::addColumn<QString>("total");
    QTest::newRow("none") << qint64(0) << "0 s" << "00:00:00";
    QTest::newRow("under a minute") << qint64(44) << "44 s" << "00:00:44";
    QTest::newRow("a minute") << qint64(60) << "1:00" << "00:01:00";
    QTest::newRow("136 s") << qint64(136) << "2:16" << "00:02:16";
    QTest::newRow("an hour and more") << qint64(3723) << "1:02:03" << "01:02:03";
    // 93605 s is 26 hours and 5 seconds. Unlike timeOfDay, both texts let the hours run past 23.
    QTest::newRow("past a day the total goes on") << qint64(26 * 3600 + 5) << "26:00:05" << "26:00:05";
}

void TestTrainingTime::timeTexts()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, training);
    QFETCH(QString, total);
    QCOMPARE(trainingTimeText(int(seconds)), training);
    QCOMPARE(totalTimeText(seconds), total);
}

void TestTrainingTime::logoRule_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("fits");
    QTest::newRow("1024 wide") << QRect(0, 0, 1024, 768) << false;
    QTest::newRow("1099 wide") << QRect(0, 0, 1099, 800) << false;
    // 1100 is the smallest width that fits; the row before has the same height, so the single
    // pixel of width decides.
    QTest::newRow("1100 wide") << QRect(0, 0, 1100, 800) << true;
    QTest::newRow("1920 wide") << QRect(0, 0, 1920, 1080) << true;
    QTest::newRow("second screen, 1100 wide") << QRect(1920, 0, 1100, 800) << true;
    // The width counts, not the right edge: this screen reaches x = 2943 but is only 1024 wide.
    QTest::newRow("second screen, 1024 wide") << QRect(1920, 0, 1024, 768) << false;
    // A default QRect has width 0, so an unknown screen gets no logo.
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
