/*
 * Puts a TimerWidget on a plain parent widget (showsTheTime needs none), feeds it times, targets,
 * band states and recording flags, and reads back label texts, visibility, geometry and grabbed
 * pixels. Input arrives by two roads: calls such as setTime, setTarget and setInstruments, and
 * globals such as currentTimerType, liveViewWidget and liveViewRecording. Those globals outlive a
 * test, which is why init() comes before each row. The blinking test alone starts a live view with
 * a recording; the others concerned with the mark just set the flags.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "base/trainingtime.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/videowidget.h"
#include "training/instrumentdots.h"
#include "camera/ui/liveview.h"
#include "training/timerwidget.h"

#include <QLabel>

// Qt Test calls the private slots by itself: init() ahead of each row, a _data slot ahead of the
// test it feeds. The two helpers stand outside the slots section so that they are not run as
// tests.
class TestTimerWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void placedTopLeftAndTranslucent();
    void lostBandUnmistakable_data();
    void lostBandUnmistakable();
    void targetBar_data();
    void targetBar();
    void nothingMovesWhenTheMarkBlinks();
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
    // Found by object name at any depth below the widget, so the names "label" and "rec" are part
    // of what these tests rely on; an unknown name gives null.
    QLabel *label(TimerWidget &w) { return w.findChild<QLabel *>(QStringLiteral("label")); }
    QLabel *rec(TimerWidget &w) { return w.findChild<QLabel *>(QStringLiteral("rec")); }
};

// Runs before each data row too, not just once per test function, so a timer type or live view
// pointer set by one row is not left for the next.
void TestTimerWidget::init()
{
    TestEnv::resetGlobals();
}

void TestTimerWidget::placedTopLeftAndTranslucent()
{
    QWidget screen;
    screen.resize(800, 600);
    // Moved off the origin so that screen coordinates and parent coordinates differ: pos() is
    // relative to the parent, and only a true top left placement gives (0, 0) below.
    screen.move(100, 100);
    // The parent owns the widget and deletes it when the stack object goes, also when a failed
    // check returns early.
    auto *w = new TimerWidget(&screen);
    screen.show();
    w->show();
    QCOMPARE(w->parentWidget(), &screen);
    QVERIFY(!w->isWindow());
    QCOMPARE(w->pos(), QPoint(0, 0));
    // A plate of a fixed size, the time's digits readable from the box (at least 64 px high).
    const QSize size = w->size();
    // Minimum equal to maximum is what fixes the size: neither a layout nor a resize can stretch
    // the plate.
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QVERIFY(label(*w)->fontMetrics().tightBoundingRect(QStringLiteral("0123456789")).height() >= 64);
    // It leaves a third of the smallest screen for the task's title.
    QVERIFY2(size.width() <= 1024 * 2 / 3, qPrintable(QString::number(size.width())));
    QVERIFY(w->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestTimerWidget::dotsShowWhatIsSeen_data()
{
    // "seen" is a bit mask: 1 for the left band, 2 for the right, 3 for both. -1 stands apart from
    // 0: no tracking yet, as opposed to tracking that finds neither band.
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
    screen.setStyleSheet(QStringLiteral("background: black"));
    auto *w = new TimerWidget(&screen);
    screen.show();
    w->show();
    const QColor green(40, 220, 60);
    const QColor magenta(230, 40, 220);
    w->setInstruments(seen, green, magenta);
    InstrumentDots *dots = w->instrumentDots();
    QVERIFY(dots->isVisible());
    // The dots know no -1: "nothing tracked yet" arrives there as 0, the same as neither band
    // seen.
    QCOMPARE(dots->seen(), qMax(0, seen));
    QVERIFY(InstrumentDots::diameter >= 40);
    const QImage picture = dots->grab().toImage();
    // Beside the letter, inside the marker.
    const QPoint offset(-InstrumentDots::diameter / 2 + 8, 0);
    // The sample lies 8 px inside the marker's left rim: for a diameter of 40 that is 12 px left
    // of the centre. Closer to the middle it could hit the letter, further out the edge.
    const QColor left = picture.pixelColor(dots->markerCentre(0) + offset);
    const QColor right = picture.pixelColor(dots->markerCentre(1) + offset);
    // Colours match when the three channel differences add up to less than 30, which allows for
    // slight shifts in painting but keeps green, magenta and the black background well apart.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 30;
    };
    QVERIFY2(near(left, green) == leftFilled, qPrintable(left.name()));
    QVERIFY2(near(right, magenta) == rightFilled, qPrintable(right.name()));
}

// A lost band is unmistakable: its marker grey, struck through and named; a band not tracked
// yet is grey without a word.
void TestTimerWidget::lostBandUnmistakable_data()
{
    QTest::addColumn<int>("seen");
    QTest::addColumn<bool>("leftLost");
    QTest::addColumn<bool>("rightLost");
    QTest::newRow("nothing tracked yet") << -1 << false << false;
    QTest::newRow("both lost") << 0 << true << true;
    QTest::newRow("right lost") << 1 << false << true;
    QTest::newRow("both seen") << 3 << false << false;
}

// Looks at two independent signs of a lost band, the amber word and the white slash, and expects
// both or neither for each marker. The rows with -1 and 0 differ only here: the first must show no
// sign, the second both on either side.
void TestTimerWidget::lostBandUnmistakable()
{
    QFETCH(int, seen);
    QFETCH(bool, leftLost);
    QFETCH(bool, rightLost);
    QWidget screen;
    screen.resize(800, 600);
    auto *w = new TimerWidget(&screen);
    screen.show();
    w->show();
    w->setInstruments(seen, QColor(40, 220, 60), QColor(230, 40, 220));
    InstrumentDots *dots = w->instrumentDots();
    const QImage picture = dots->grab().toImage();
    const bool lost[2] = {leftLost, rightLost};
    for (int i = 0; i < 2; ++i) {
        const QPoint centre = dots->markerCentre(i);
        // The word under the marker: amber text where it says "lost".
        int amber = 0;
        // Starts 4 px below the marker's rim so that nothing of the marker itself is counted, and
        // covers 50 px to each side of its centre down to the picture's end.
        for (int y = centre.y() + InstrumentDots::diameter / 2 + 4; y < picture.height(); ++y) {
            for (int x = centre.x() - 50; x < centre.x() + 50; ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Adds one for each amber pixel. Neither band colour can count: the green has red
                // 40, the magenta has green 40, and white or grey text fails on blue.
                amber += c.red() > 200 && c.green() > 150 && c.blue() < 120;
            }
        }
        // A count above 20 is asked for instead of an exact number, as the amount of pixels in a
        // word depends on font and smoothing.
        QVERIFY2((amber > 20) == lost[i], qPrintable(QStringLiteral("marker %1: %2 amber pixels").arg(i).arg(amber)));
        // The slash: white across the marker's upper right.
        const QColor slash = picture.pixelColor(centre + QPoint(InstrumentDots::diameter / 4, -InstrumentDots::diameter / 4));
        // Only something near white passes 230: the lightness of the band colours used here is 130
        // for the green and 135 for the magenta.
        QCOMPARE(slash.lightness() > 230, lost[i]);
    }
}

// For a task the time stands against its target as a bar: green within, amber from four fifths
// of it on, red past it.
void TestTimerWidget::targetBar_data()
{
    // Four fifths of 48 s is 38.4 s, so 38 is still Within and 39 already Near. The target itself
    // belongs to Near, and Past begins at 49. A target of 0 means there is none.
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("state");
    QTest::newRow("free training") << 0 << 30 << int(TargetState::None);
    QTest::newRow("start") << 48 << 0 << int(TargetState::Within);
    QTest::newRow("within") << 48 << 38 << int(TargetState::Within);
    QTest::newRow("near") << 48 << 39 << int(TargetState::Near);
    QTest::newRow("at the target, still a pass") << 48 << 48 << int(TargetState::Near);
    QTest::newRow("past") << 48 << 49 << int(TargetState::Past);
}

void TestTimerWidget::targetBar()
{
    QFETCH(int, target);
    QFETCH(int, elapsed);
    QFETCH(int, state);
    // The plain function is checked first, so a failure here points at the rule and a failure
    // further down at the widget.
    QCOMPARE(int(targetState(elapsed, target)), state);
    QWidget screen;
    screen.resize(1024, 768);
    auto *w = new TimerWidget(&screen);
    w->setTarget(target, 300);
    screen.show();
    w->show();
    w->setTime(QTime(0, 0).addSecs(elapsed), elapsed);
    TargetBar *bar = w->targetBar();
    QCOMPARE(bar->isVisible(), target > 0);
    auto *text = w->findChild<QLabel *>(QStringLiteral("targetText"));
    QCOMPARE(text->isVisible(), target > 0);
    // Without a target the bar and its text are hidden, and there is nothing more to compare.
    if (target == 0)
        return;
    QCOMPARE(text->text(), QStringLiteral("target 48 s  ·  cut-off 5:00"));
    QCOMPARE(bar->fillColour(), targetColour(TargetState(state)));
    // At 0 s the bar has no filled part to sample. The smallest other time used with a target is
    // 38 of 48 s, whose fill reaches well beyond the 4 px looked at.
    if (elapsed > 0) {
        const QImage picture = bar->grab().toImage();
        QCOMPARE(picture.pixelColor(4, picture.height() / 2), targetColour(TargetState(state)));
    }
}

// The recording mark blinks in its place: nothing else moves, and the plate keeps its size.
void TestTimerWidget::nothingMovesWhenTheMarkBlinks()
{
    QWidget screen;
    VideoWidget video(&screen);
    auto *w = new TimerWidget(&screen);
    w->setTarget(48, 300);
    screen.show();
    w->show();
    // Collects the plate's own rectangle and that of each descendant. No child is added between
    // two calls, so the lists can be compared position by position.
    const auto places = [w] {
        QVector<QRect> rects{w->geometry()};
        for (QWidget *part : w->findChildren<QWidget *>())
            rects << part->geometry();
        return rects;
    };
    const QVector<QRect> before = places();
    liveViewWidget = &video;
    // A live view without recording hides the mark, which is the state that would let a layout
    // close the gap.
    liveViewRecording = false;
    w->setTime(QTime(0, 0, 1), 1);
    QVERIFY(!rec(*w)->isVisible());
    // Layout changes are posted as events; without handling them here the places would be compared
    // before anything had a chance to move.
    QCoreApplication::processEvents();
    QCOMPARE(places(), before);
    // With 1 only the left band is seen, so the word for the lost right band appears, which must
    // not shift anything either.
    w->setInstruments(1, Qt::green, Qt::magenta);
    QCoreApplication::processEvents();
    QCOMPARE(places(), before);
}

void TestTimerWidget::showsTheTime_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << QTime(0, 0, 0) << QStringLiteral("00:00:00");
    QTest::newRow("afternoon") << QTime(14, 7, 9) << QStringLiteral("14:07:09");
    QTest::newRow("last second") << QTime(23, 59, 59) << QStringLiteral("23:59:59");
    // An invalid QTime must leave the label empty rather than show zeros, which would look like a
    // training just begun.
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
    // Hidden explicitly, since otherwise screen.show() would show the child along with it and the
    // first reading of the timer type would come too early.
    w->hide();
    screen.show();
    // The choice is read at every show, so the widget follows a change between trainings.
    currentTimerType = timeShown ? TimerNone : TimerStopwatch;
    // This first show runs with the opposite choice, so the label has to change at the second one.
    // For the row "none" it is visible here and gone after the next show.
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
    VideoWidget video(&screen);
    auto *w = new TimerWidget(&screen);
    screen.show();
    w->show();
    const QString file = TestEnv::root() + QStringLiteral("/blink.mp4");
    selectCamera(cameraDeviceNames().first());
    startLiveView(&video, true, false, file);
    // Waits until the recorder really writes, because a recording that is merely asked for shows
    // no mark, as noRecordMarkWithoutRecording expects.
    QTRY_COMPARE_WITH_TIMEOUT(captureThread->recordingStatus(), Recorder::Writing, 10000);
    // The marks are only collected while recording and compared after the stop: a failed QCOMPARE
    // returns at once and would skip stopLiveView().
    QVector<bool> marks;
    for (int second = 0; second < 4; ++second) {
        w->setTime(QTime(0, 0, second));
        marks << rec(*w)->isVisible();
    }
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
    // Both flags are set but no recorder runs in this test, so the flags alone must not bring up
    // the mark.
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
    // The mark is visible until the first setTime(), so the checks below prove that it gets
    // hidden, not that it was never there.
    QVERIFY(rec(*w)->isVisible());
    liveViewWidget = liveView ? &video : nullptr;
    liveViewRecording = recording;
    // Three seconds in a row cover both halves of the blink; a single one might just meet the dark
    // half.
    for (int second = 0; second < 3; ++second) {
        w->setTime(QTime(0, 0, second));
        QVERIFY2(!rec(*w)->isVisible(), qPrintable(QStringLiteral("second %1").arg(second)));
    }
}

// The class with Q_OBJECT is declared in this source, so its generated moc code has to be included
// after it; without that the meta-object would be missing at link time.
KORVEX_TEST_MAIN(TestTimerWidget)
#include "tst_timerwidget.moc"
