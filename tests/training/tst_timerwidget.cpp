/*
 * Checks what TimerWidget paints over the live image: its place on the parent, the time text, the
 * blinking recording mark and the two instrument dots. Every test builds a fresh widget and drives
 * it through setTime(), setInstruments() or a new show. The widget also follows the globals for
 * timing type, live view and recording, so init() resets them before each test and some tests
 * write them directly. Visibility is asserted only after the parent screen is shown, because a
 * child of a hidden parent never counts as visible.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/videowidget.h"
#include "training/instrumentdots.h"
#include "camera/ui/liveview.h"
#include "training/timerwidget.h"

#include <QLabel>

class TestTimerWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void placedTopLeftAndTranslucent();
    void showsTheTime_data();
    void showsTheTime();
    void timeHiddenWithoutTiming_data();
    void timeHiddenWithoutTiming();
    void recordMarkBlinksWhileRecording();
    void noRecordMarkWithoutRecording_data();
    void noRecordMarkWithoutRecording();
    void dotsShowWhatIsSeen_data();
    void dotsShowWhatIsSeen();

private:
    QLabel *label(TimerWidget &w) { return w.findChild<QLabel *>(QStringLiteral("label")); }
    QLabel *rec(TimerWidget &w) { return w.findChild<QLabel *>(QStringLiteral("rec")); }
};

void TestTimerWidget::init()
{
    TestEnv::resetGlobals();
}

void TestTimerWidget::placedTopLeftAndTranslucent()
{
    QWidget screen;
    screen.resize(800, 600);
    // Moved off the desktop's origin, so that (0, 0) below can only hold relative to the parent.
    screen.move(100, 100);
    auto *w = new TimerWidget(&screen);
    screen.show();
    w->show();
    QCOMPARE(w->parentWidget(), &screen);
    // The frameless and stay-on-top flags must not turn the child into a window of its own.
    QVERIFY(!w->isWindow());
    QCOMPARE(w->pos(), QPoint(0, 0));
    // 230 for the time and the recording mark, 61 more for the instruments' dots.
    QCOMPARE(w->size(), QSize(291, 50));
    QVERIFY(w->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestTimerWidget::dotsShowWhatIsSeen_data()
{
    // A bit mask: 1 is the left band, 2 the right one, so 3 means both; -1 stands for no tracking
    // yet and is shown as 0.
    QTest::addColumn<int>("seen");
    QTest::addColumn<bool>("leftFilled");
    QTest::addColumn<bool>("rightFilled");
    QTest::newRow("nothing tracked yet") << -1 << false << false;
    QTest::newRow("neither seen") << 0 << false << false;
    QTest::newRow("left only") << 1 << true << false;
    QTest::newRow("right only") << 2 << false << true;
    QTest::newRow("both") << 3 << true << true;
}

// A dot is filled in its band's colour exactly while that band is seen; hollow, its middle shows
// the picture beneath.
void TestTimerWidget::dotsShowWhatIsSeen()
{
    QFETCH(int, seen);
    QFETCH(bool, leftFilled);
    QFETCH(bool, rightFilled);
    QWidget screen;
    screen.resize(800, 600);
    // On black a hollow dot differs from green by 40 + 220 + 60 = 320, far beyond the tolerance of
    // 30 used below.
    screen.setStyleSheet(QStringLiteral("background: black"));
    auto *w = new TimerWidget(&screen);
    screen.show();
    w->show();
    const QColor green(40, 220, 60);
    const QColor magenta(230, 40, 220);
    w->setInstruments(seen, green, magenta);
    InstrumentDots *dots = w->instrumentDots();
    QVERIFY(dots->isVisible());
    QCOMPARE(dots->seen(), qMax(0, seen));
    const QImage picture = dots->grab().toImage();
    const int d = InstrumentDots::diameter;
    // The sample points lie half a diameter plus 5 pixels either side of the middle, so they
    // depend on how the dots are laid out.
    const QColor left = picture.pixelColor(picture.width() / 2 - d / 2 - 5, picture.height() / 2);
    const QColor right = picture.pixelColor(picture.width() / 2 + d / 2 + 5, picture.height() / 2);
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 30;
    };
    QVERIFY2(near(left, green) == leftFilled, qPrintable(left.name()));
    QVERIFY2(near(right, magenta) == rightFilled, qPrintable(right.name()));
}

void TestTimerWidget::showsTheTime_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << QTime(0, 0, 0) << QStringLiteral("00:00:00");
    QTest::newRow("afternoon") << QTime(14, 7, 9) << QStringLiteral("14:07:09");
    QTest::newRow("last second") << QTime(23, 59, 59) << QStringLiteral("23:59:59");
    // An invalid time must clear the text instead of showing zeros.
    QTest::newRow("invalid") << QTime() << QString();
}

void TestTimerWidget::showsTheTime()
{
    QFETCH(QTime, time);
    QFETCH(QString, text);
    TimerWidget w;
    w.setTime(time);
    QCOMPARE(label(w)->text(), text);
}

void TestTimerWidget::timeHiddenWithoutTiming_data()
{
    QTest::addColumn<TimerType>("type");
    QTest::addColumn<bool>("timeShown");
    QTest::newRow("none") << TimerNone << false;
    QTest::newRow("stopwatch") << TimerStopwatch << true;
    QTest::newRow("countdown") << TimerCountdown << true;
}

void TestTimerWidget::timeHiddenWithoutTiming()
{
    QFETCH(TimerType, type);
    QFETCH(bool, timeShown);
    QWidget screen;
    auto *w = new TimerWidget(&screen);
    // Hidden explicitly, or showing the screen would show the child along with it before the
    // choice is set.
    w->hide();
    screen.show();
    // The choice is read at every show, so the widget follows a change between trainings.
    currentTimerType = timeShown ? TimerNone : TimerStopwatch;
    // The first show runs with the opposite choice, for example the stopwatch in the "none" row,
    // so the second result proves that the label really changed.
    w->show();
    QCOMPARE(label(*w)->isVisible(), !timeShown);
    w->hide();
    currentTimerType = type;
    w->show();
    QCOMPARE(label(*w)->isVisible(), timeShown);
}

void TestTimerWidget::recordMarkBlinksWhileRecording()
{
    QWidget screen;
    // Declared after its parent and so destroyed before it; otherwise the parent would delete an
    // object that lives on the stack.
    VideoWidget video(&screen);
    auto *w = new TimerWidget(&screen);
    screen.show();
    w->show();
    const QString file = TestEnv::root() + QStringLiteral("/blink.mp4");
    selectCamera(cameraDeviceNames().first());
    startLiveView(&video, true, false, file);
    // The mark depends on frames being written, not on the request to record, so the ticks wait
    // for the recorder.
    QTRY_COMPARE_WITH_TIMEOUT(captureThread->recordingStatus(), Recorder::Writing, 10000);
    QVector<bool> marks;
    for (int second = 0; second < 4; ++second) {
        // Each call counts as one tick of the clock; no real second has to pass.
        w->setTime(QTime(0, 0, second));
        marks << rec(*w)->isVisible();
    }
    // The marks are compared only after the live view has stopped, since a failed comparison
    // leaves the function at once.
    stopLiveView();
    QVERIFY(waitForRecordingsToFinish(10000));
    // One second on, one second off, whatever state it started in.
    QCOMPARE(marks.at(0), !marks.at(1));
    QCOMPARE(marks.at(1), !marks.at(2));
    QCOMPARE(marks.at(2), !marks.at(3));
}

void TestTimerWidget::noRecordMarkWithoutRecording_data()
{
    QTest::addColumn<bool>("liveView");
    QTest::addColumn<bool>("recording");
    QTest::newRow("live view without recording") << true << false;
    QTest::newRow("recording flag left over, no live view") << false << true;
    QTest::newRow("recording asked, no frame written yet") << true << true;
}

void TestTimerWidget::noRecordMarkWithoutRecording()
{
    QFETCH(bool, liveView);
    QFETCH(bool, recording);
    QWidget screen;
    VideoWidget video(&screen);
    auto *w = new TimerWidget(&screen);
    screen.show();
    w->show();
    // The mark is visible before the first tick, so its absence below is the work of setTime().
    QVERIFY(rec(*w)->isVisible());
    liveViewWidget = liveView ? &video : nullptr;
    liveViewRecording = recording;
    // More than one tick, because a blinking mark could happen to be off at a single one.
    for (int second = 0; second < 3; ++second) {
        w->setTime(QTime(0, 0, second));
        QVERIFY2(!rec(*w)->isVisible(), qPrintable(QStringLiteral("second %1").arg(second)));
    }
}

KORVEX_TEST_MAIN(TestTimerWidget)
#include "tst_timerwidget.moc"
