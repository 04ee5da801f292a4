/*
 * Checks the arithmetic of kinetic scrolling with plain numbers and no widget. afterMove turns a
 * finger step into a velocity, tick moves the scroll value by that velocity and slows it down, and
 * atRest tells when to stop. Velocity and value are kept by the caller, so the table tests check
 * single calls, while the last two tests feed each result into the next call, first moving the
 * finger and then letting the list coast.
 */
#include "tests/common/testenv.h"

#include "catalogue/kineticscroll.h"

class TestKineticScroll : public QObject
{
    Q_OBJECT
private slots:
    void fingerMoves_data();
    void fingerMoves();
    void ticks_data();
    void ticks();
    void flickCoastsAndStops_data();
    void flickCoastsAndStops();
    void reversalWaitsUntilTheMotionHasDiedOut();
};

// Positive means down. The expected velocity is half the old one plus one and a half times the
// step: 15 and a step of 10 give 7.5 + 15 = 22.5, while 30 and a step of 2 give 15 + 3 = 18. A
// step against the motion leaves the velocity as it was.
void TestKineticScroll::fingerMoves_data()
{
    QTest::addColumn<float>("velocity");
    QTest::addColumn<int>("dy");
    QTest::addColumn<float>("expected");
    QTest::newRow("first move down") << 0.0f << 10 << 15.0f;
    QTest::newRow("first move up") << 0.0f << -4 << -6.0f;
    QTest::newRow("further down") << 15.0f << 10 << 22.5f;
    QTest::newRow("further up") << -6.0f << -4 << -9.0f;
    QTest::newRow("slower move in the same direction") << 30.0f << 2 << 18.0f;
    QTest::newRow("up while moving down is ignored") << 10.0f << -5 << 10.0f;
    QTest::newRow("down while moving up is ignored") << -10.0f << 5 << -10.0f;
    QTest::newRow("no move halves") << 8.0f << 0 << 4.0f;
    QTest::newRow("no move at rest") << 0.0f << 0 << 0.0f;
}

void TestKineticScroll::fingerMoves()
{
    QFETCH(float, velocity);
    QFETCH(int, dy);
    QFETCH(float, expected);
    QCOMPARE(KineticScroll::afterMove(velocity, dy), expected);
}

// A tick subtracts the whole pixels of the velocity from the value, keeps the result in the range
// and multiplies the velocity by 0.9. With 2.7 at 50 the value becomes 48 and the velocity 2.43.
void TestKineticScroll::ticks_data()
{
    QTest::addColumn<float>("velocity");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expectedValue");
    QTest::addColumn<float>("expectedVelocity");
    QTest::newRow("finger went down: content follows") << 10.0f << 50 << 0 << 100 << 40 << 9.0f;
    QTest::newRow("finger went up") << -10.0f << 50 << 0 << 100 << 60 << -9.0f;
    QTest::newRow("fraction truncated toward zero") << 2.7f << 50 << 0 << 100 << 48 << 2.43f;
    QTest::newRow("negative fraction truncated toward zero") << -2.7f << 50 << 0 << 100 << 52 << -2.43f;
    QTest::newRow("one pixel still decays") << 1.0f << 50 << 0 << 100 << 49 << 0.9f;
    QTest::newRow("under one pixel stops") << 0.9f << 50 << 0 << 100 << 50 << 0.0f;
    QTest::newRow("under one pixel upward stops") << -0.5f << 50 << 0 << 100 << 50 << 0.0f;
    // Such a small velocity already counts as rest, so nothing is touched, not even a value
    // outside the range. A moving list differs: two rows below, 150 is first brought to 100 and
    // then moved to 90.
    QTest::newRow("at rest nothing changes") << 0.0009f << 150 << 0 << 100 << 150 << 0.0009f;
    QTest::newRow("stopped") << 0.0f << 30 << 0 << 100 << 30 << 0.0f;
    QTest::newRow("value beyond the range is brought back first") << 10.0f << 150 << 0 << 100 << 90 << 9.0f;
    // Reaching an end limits the value but does not kill the velocity: 30 still decays to 27.
    QTest::newRow("stops at the top") << 30.0f << 10 << 0 << 100 << 0 << 27.0f;
    QTest::newRow("stops at the bottom") << -30.0f << 90 << 0 << 100 << 100 << -27.0f;
    QTest::newRow("nothing to scroll") << 5.0f << 0 << 0 << 0 << 0 << 4.5f;
}

void TestKineticScroll::ticks()
{
    QFETCH(float, velocity);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expectedValue);
    QFETCH(float, expectedVelocity);
    const KineticScroll::Tick tick = KineticScroll::tick(velocity, value, minimum, maximum);
    QCOMPARE(tick.value, expectedValue);
    QCOMPARE(tick.velocity, expectedVelocity);
}

void TestKineticScroll::flickCoastsAndStops_data()
{
    QTest::addColumn<int>("dy");
    QTest::newRow("quick flick down") << 30;
    QTest::newRow("quick flick up") << -30;
    QTest::newRow("slow drag") << 2;
}

// A few finger moves, then the finger lifts: the list keeps moving in the finger's direction,
// slows down and comes to rest within a few dozen ticks.
void TestKineticScroll::flickCoastsAndStops()
{
    QFETCH(int, dy);
    float velocity = 0.0f;
    // Three steps of 30 build the velocity up through 45 and 67.5 to 78.75; three steps of 2 reach
    // 5.25.
    for (int move = 0; move < 3; ++move)
        velocity = KineticScroll::afterMove(velocity, dy);

    // Starting in the middle of a wide range keeps the ends out of play, so the distance measured
    // at the end is that of the coasting alone.
    const int start = 5000;
    int value = start;
    int ticks = 0;
    float previous = qAbs(velocity);
    // The limit on the ticks makes a motion that does not die out fail the checks below instead of
    // hanging the test.
    while (!KineticScroll::atRest(velocity) && ticks < 1000) {
        const KineticScroll::Tick tick = KineticScroll::tick(velocity, value, 0, 10000);
        // Content follows the finger: a finger moving down lowers the value.
        QVERIFY(dy > 0 ? tick.value <= value : tick.value >= value);
        QVERIFY(qAbs(tick.velocity) < previous);
        previous = qAbs(tick.velocity);
        value = tick.value;
        velocity = tick.velocity;
        ++ticks;
    }
    QVERIFY2(ticks > 1, "the list coasts after the finger lifts");
    QVERIFY2(ticks <= 60, qPrintable(QStringLiteral("still moving after %1 ticks").arg(ticks)));
    // The last tick sets the velocity to zero rather than leaving a small remainder.
    QCOMPARE(velocity, 0.0f);
    QVERIFY(qAbs(value - start) >= 3 * qAbs(dy));
}

// The first step gives a velocity of 30. It falls below one pixel after 33 ticks and the next tick
// makes it zero; up to then a step of -20 has no effect, and afterwards it starts a motion upward.
void TestKineticScroll::reversalWaitsUntilTheMotionHasDiedOut()
{
    float velocity = KineticScroll::afterMove(0.0f, 20);
    QVERIFY(velocity > 0.0f);
    int value = 500;
    int ticks = 0;
    while (!KineticScroll::atRest(velocity)) {
        QCOMPARE(KineticScroll::afterMove(velocity, -20), velocity);
        const KineticScroll::Tick tick = KineticScroll::tick(velocity, value, 0, 1000);
        value = tick.value;
        velocity = tick.velocity;
        QVERIFY(++ticks < 100);
    }
    QVERIFY(KineticScroll::afterMove(velocity, -20) < 0.0f);
}

KORVEX_TEST_MAIN(TestKineticScroll)
#include "tst_kineticscroll.moc"
