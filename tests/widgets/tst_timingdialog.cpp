/*
 * Checks what TimingSettingsDialog shows and sends for a given user and task. Each test or data
 * row starts with reset globals and a fresh dialog. showFor() then fills the globals userList and
 * currentUser and shows the dialog, which takes its state from them and from currentTask. The
 * tests click the rows and the plus and minus buttons through the child accessors, and read the
 * answer with pressOk(), which catches the okClicked signal. Globals therefore have to be set
 * before the show, and clicks come after it.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "widgets/timingsettingsdialog.h"

#include <QAbstractSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

class TestTimingDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void captionsNameTheRows();
    void newUserSeesNoChoice();
    void restoresTheUsersChoice_data();
    void restoresTheUsersChoice();
    void showsTheTasksTiming_data();
    void showsTheTasksTiming();
    void countdownOfTenMinutes();
    void rowsAreExclusive();
    void clickingACheckedRowUnchecksIt();
    void okWithoutARowSendsNone();
    void stepping_data();
    void stepping();
    void unconfirmedChangesDoNotSurviveAShow();

private:
    void showFor(int stopwatchOn, int timerOn, int timerSeconds);
    // Looks the widget up in the current dialog on each call, so no pointer outlives the dialog
    // that init() replaces.
    template<typename T> T *child(const char *name) { return TestEnv::child<T>(dialog, name); }
    QPushButton *stopwatchRow() { return child<QPushButton>("timer"); }
    QPushButton *countdownRow() { return child<QPushButton>("stopwatch"); }
    QFrame *editorFrame() { return child<QFrame>("stopwatchframe"); }
    QTimeEdit *editor() { return child<QTimeEdit>("timeEdit"); }
    // Presses OK and returns what the dialog sent.
    QPair<TimerType, QTime> pressOk();

    TimingSettingsDialog *dialog = nullptr;
};

void TestTimingDialog::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants, so the type must be registered before
    // pressOk() can read a TimerType back out of okClicked.
    qRegisterMetaType<TimerType>();
}

void TestTimingDialog::init()
{
    // Reset before the dialog is built, so that even its constructor cannot see what the previous
    // test left in the globals.
    TestEnv::resetGlobals();
    dialog = new TimingSettingsDialog;
}

void TestTimingDialog::cleanup()
{
    delete dialog;
    dialog = nullptr;
}

// Installs a single user with these settings and shows the dialog anew. A test may call it
// repeatedly; each call replaces the user and so drops earlier changes to the record.
void TestTimingDialog::showFor(int stopwatchOn, int timerOn, int timerSeconds)
{
    UserRecord user;
    user.setName(QStringLiteral("anna"));
    user.stopwatchOn = stopwatchOn;
    user.timerOn = timerOn;
    user.timerSeconds = timerSeconds;
    userList = {user};
    // Taken only after the list is assigned, because the assignment replaces the elements and a
    // pointer from an earlier call would dangle.
    currentUser = &userList[0];
    // show() does nothing on a widget that is already visible, so without hiding first a second
    // call in the same test would not make the dialog reload.
    dialog->hide();
    dialog->show();
    // A failure here returns from this helper only; the calling test goes on to its next line.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

QPair<TimerType, QTime> TestTimingDialog::pressOk()
{
    QSignalSpy sent(dialog, &TimingSettingsDialog::okClicked);
    QTest::mouseClick(child<QPushButton>("pushButton"), Qt::LeftButton);
    // QVERIFY expands to a bare return and cannot be used in a function with a return value. A
    // wrong count gives a warning and an invalid QTime instead, which fails the callers'
    // comparison with a valid time.
    if (sent.count() != 1) {
        qWarning("OK sent %d answers", sent.count());
        return {TimerType(-1), QTime()};
    }
    return {sent.at(0).at(0).value<TimerType>(), sent.at(0).at(1).toTime()};
}

void TestTimingDialog::captionsNameTheRows()
{
    showFor(0, 0, 5);
    // The row of the button named "timer" is the stopwatch, the one of "stopwatch" the countdown.
    QCOMPARE(child<QLabel>("label_2")->text(), QStringLiteral("Enable stopwatch"));
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Enable timer"));
    QCOMPARE(child<QPushButton>("pushButton")->text(), QStringLiteral("OK"));
    // The row buttons carry no text of their own, so the accessible name is what ties each one to
    // its caption.
    QVERIFY(stopwatchRow()->text().isEmpty());
    QVERIFY(countdownRow()->text().isEmpty());
    QCOMPARE(stopwatchRow()->accessibleName(), QStringLiteral("Enable stopwatch"));
    QCOMPARE(countdownRow()->accessibleName(), QStringLiteral("Enable timer"));
    // Sharing a parent shows that caption and button sit in the same row; matching texts alone
    // would not notice captions placed beside the wrong button.
    QCOMPARE(child<QLabel>("label_2")->parentWidget(), stopwatchRow()->parentWidget());
    QCOMPARE(editorFrame()->parentWidget(), countdownRow()->parentWidget());
}

void TestTimingDialog::newUserSeesNoChoice()
{
    // Without any user the dialog must still open with defaults. show() is called directly because
    // showFor() would install a user.
    currentUser = nullptr;
    dialog->show();
    QVERIFY(!stopwatchRow()->isChecked());
    QVERIFY(!countdownRow()->isChecked());
    QCOMPARE(editor()->time(), QTime(0, 0, 5));
    QVERIFY(!editorFrame()->isEnabled());
    QVERIFY(!child<QPushButton>("minus")->isEnabled());
    QVERIFY(!child<QPushButton>("plus")->isEnabled());

    showFor(0, 0, 5);
    QVERIFY(!stopwatchRow()->isChecked());
    QVERIFY(!countdownRow()->isChecked());
    QCOMPARE(editor()->time(), QTime(0, 0, 5));
    QVERIFY(!editorFrame()->isEnabled());
    // The time is sent even though no row is checked and the editor is disabled.
    QCOMPARE(pressOk(), qMakePair(TimerNone, QTime(0, 0, 5)));
}

void TestTimingDialog::restoresTheUsersChoice_data()
{
    QTest::addColumn<int>("stopwatchOn");
    QTest::addColumn<int>("timerOn");
    QTest::addColumn<int>("timerSeconds");
    QTest::addColumn<bool>("stopwatchChecked");
    QTest::addColumn<bool>("countdownChecked");
    QTest::addColumn<QTime>("shown");
    // Zero seconds lies below the five second minimum, so the editor shows 0:00:05.
    QTest::newRow("stopwatch, seconds cleared") << 1 << 0 << 0 << true << false << QTime(0, 0, 5);
    QTest::newRow("stopwatch, last duration kept") << 1 << 0 << 125 << true << false << QTime(0, 2, 5);
    QTest::newRow("countdown of ten minutes") << 0 << 1 << 600 << false << true << QTime(0, 10, 0);
    // A record should hold one choice, but nothing in it prevents both flags being set; the
    // countdown then takes precedence and 90 seconds show as 0:01:30.
    QTest::newRow("both set: countdown wins") << 1 << 1 << 90 << false << true << QTime(0, 1, 30);
    QTest::newRow("below the minimum") << 0 << 1 << 3 << false << true << QTime(0, 0, 5);
    // Whole days drop out: 90000 - 86400 leaves 3600 seconds, which is one hour.
    QTest::newRow("more than a day") << 0 << 1 << 90000 << false << true << QTime(1, 0, 0);
    // A negative value counts back from midnight: 86400 - 30 seconds is 23:59:30, which is above
    // the minimum and so stays.
    QTest::newRow("damaged negative") << 0 << 1 << -30 << false << true << QTime(23, 59, 30);
}

void TestTimingDialog::restoresTheUsersChoice()
{
    QFETCH(int, stopwatchOn);
    QFETCH(int, timerOn);
    QFETCH(int, timerSeconds);
    QFETCH(bool, stopwatchChecked);
    QFETCH(bool, countdownChecked);
    QFETCH(QTime, shown);
    showFor(stopwatchOn, timerOn, timerSeconds);
    QCOMPARE(stopwatchRow()->isChecked(), stopwatchChecked);
    QCOMPARE(countdownRow()->isChecked(), countdownChecked);
    // The editor is usable exactly when the countdown row is checked, even though a duration is
    // shown in either case.
    QCOMPARE(editorFrame()->isEnabled(), countdownChecked);
    QCOMPARE(editor()->time(), shown);
    // The dialog itself writes nothing.
    QCOMPARE(currentUser->stopwatchOn, stopwatchOn);
    QCOMPARE(currentUser->timerOn, timerOn);
    QCOMPARE(currentUser->timerSeconds, timerSeconds);
}

void TestTimingDialog::showsTheTasksTiming_data()
{
    QTest::addColumn<int>("userStopwatch");
    QTest::addColumn<int>("userTimer");
    QTest::addColumn<int>("taskTimer");
    QTest::addColumn<int>("taskSeconds");
    QTest::addColumn<bool>("stopwatchChecked");
    QTest::addColumn<bool>("countdownChecked");
    QTest::addColumn<QTime>("shown");
    // The user's record holds 600 seconds in each row, so 300 seconds shown as 0:05:00 can only
    // come from the task.
    QTest::newRow("cut-off over the user's stopwatch") << 1 << 0 << int(TimerCountdown) << 300 << false << true << QTime(0, 5, 0);
    QTest::newRow("cut-off over the user's countdown") << 0 << 1 << int(TimerCountdown) << 180 << false << true << QTime(0, 3, 0);
    QTest::newRow("stopwatch chosen for the task") << 0 << 1 << int(TimerStopwatch) << 420 << true << false << QTime(0, 7, 0);
    QTest::newRow("no timing chosen for the task") << 1 << 0 << int(TimerNone) << 600 << false << false << QTime(0, 10, 0);
}

// During a task the dialog shows the task's timing, and the user's own stays as it is.
void TestTimingDialog::showsTheTasksTiming()
{
    QFETCH(int, userStopwatch);
    QFETCH(int, userTimer);
    QFETCH(int, taskTimer);
    QFETCH(int, taskSeconds);
    QFETCH(bool, stopwatchChecked);
    QFETCH(bool, countdownChecked);
    QFETCH(QTime, shown);
    // The task is filled in before showFor(), since the dialog picks its values up when it is
    // shown.
    currentTask.scenarioId = 1;
    currentTask.timer = TimerType(taskTimer);
    currentTask.timerSeconds = taskSeconds;
    showFor(userStopwatch, userTimer, 600);
    QCOMPARE(stopwatchRow()->isChecked(), stopwatchChecked);
    QCOMPARE(countdownRow()->isChecked(), countdownChecked);
    QCOMPARE(editor()->time(), shown);
    QCOMPARE(pressOk(), qMakePair(TimerType(taskTimer), shown));
    // Checked after OK: confirming only emits the signal and leaves the user's record untouched.
    QCOMPARE(currentUser->stopwatchOn, userStopwatch);
    QCOMPARE(currentUser->timerOn, userTimer);
    QCOMPARE(currentUser->timerSeconds, 600);

    // A free training shows the user's own again.
    currentTask = TrainingTask();
    showFor(userStopwatch, userTimer, 600);
    QCOMPARE(stopwatchRow()->isChecked(), userStopwatch == 1);
    QCOMPARE(countdownRow()->isChecked(), userTimer == 1);
    QCOMPARE(editor()->time(), QTime(0, 10, 0));
}

void TestTimingDialog::countdownOfTenMinutes()
{
    showFor(0, 0, 5);
    QTest::mouseClick(countdownRow(), Qt::LeftButton);
    QVERIFY(countdownRow()->isChecked());
    QVERIFY(editorFrame()->isEnabled());
    // The hours are current at first; a tap on the minutes makes them current.
    QCOMPARE(editor()->currentSection(), QDateTimeEdit::HourSection);
    editor()->setCurrentSection(QDateTimeEdit::MinuteSection);
    // Ten steps on the minutes take 0:00:05 to 0:10:05; the seconds stay as they were.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(child<QPushButton>("plus"), Qt::LeftButton);
    editor()->setCurrentSection(QDateTimeEdit::SecondSection);
    // Two steps take 0:10:05 to 0:10:03. The minimum applies to the whole time, not to the seconds
    // section, so three seconds are allowed here.
    QTest::mouseClick(child<QPushButton>("minus"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("minus"), Qt::LeftButton);
    QCOMPARE(editor()->time(), QTime(0, 10, 3));
    editor()->setTime(QTime(0, 10, 0));
    QCOMPARE(pressOk(), qMakePair(TimerCountdown, QTime(0, 10, 0)));
}

void TestTimingDialog::rowsAreExclusive()
{
    showFor(0, 1, 600);
    QVERIFY(countdownRow()->isChecked());
    QTest::mouseClick(stopwatchRow(), Qt::LeftButton);
    QVERIFY(stopwatchRow()->isChecked());
    QVERIFY(!countdownRow()->isChecked());
    QVERIFY(!editorFrame()->isEnabled());
    // The stopwatch is sent with the editor's time, which the training screen stores.
    QCOMPARE(pressOk(), qMakePair(TimerStopwatch, QTime(0, 10, 0)));

    // There is no new show in between: the editor kept its ten minutes while the stopwatch was
    // selected and offers them again.
    QTest::mouseClick(countdownRow(), Qt::LeftButton);
    QVERIFY(countdownRow()->isChecked());
    QVERIFY(!stopwatchRow()->isChecked());
    QVERIFY(editorFrame()->isEnabled());
    QCOMPARE(pressOk(), qMakePair(TimerCountdown, QTime(0, 10, 0)));
}

// At most one row is checked, but none is also a valid state. Qt's auto-exclusive buttons would
// not allow this, as a click cannot uncheck the checked one.
void TestTimingDialog::clickingACheckedRowUnchecksIt()
{
    showFor(1, 0, 0);
    QTest::mouseClick(stopwatchRow(), Qt::LeftButton);
    QVERIFY(!stopwatchRow()->isChecked());
    QVERIFY(!countdownRow()->isChecked());
    QCOMPARE(pressOk().first, TimerNone);

    showFor(0, 1, 60);
    QTest::mouseClick(countdownRow(), Qt::LeftButton);
    QVERIFY(!countdownRow()->isChecked());
    QVERIFY(!editorFrame()->isEnabled());
    // Unchecking the countdown drops the choice but not the duration: 60 seconds still go out as
    // 0:01:00.
    QCOMPARE(pressOk(), qMakePair(TimerNone, QTime(0, 1, 0)));
}

void TestTimingDialog::okWithoutARowSendsNone()
{
    showFor(0, 0, 300);
    QCOMPARE(pressOk(), qMakePair(TimerNone, QTime(0, 5, 0)));
}

// The sign of presses picks the button and its size the number of clicks, so -3 means three clicks
// on minus.
void TestTimingDialog::stepping_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QTime>("expected");
    // The hours are already zero, so the clicks change nothing; they neither wrap to 23 nor borrow
    // from the minutes.
    QTest::newRow("minus on hours below one hour")
        << QTime(0, 30, 0) << int(QDateTimeEdit::HourSection) << -3 << QTime(0, 30, 0);
    // One minute less would be 0:00:02, below the minimum. The step is refused as a whole and not
    // cut to 0:00:05.
    QTest::newRow("minus on minutes refused below the minimum")
        << QTime(0, 1, 2) << int(QDateTimeEdit::MinuteSection) << -5 << QTime(0, 1, 2);
    // The first 25 clicks go from 30 down to 5, and the other 15 have no effect.
    QTest::newRow("minus on seconds to the minimum")
        << QTime(0, 0, 30) << int(QDateTimeEdit::SecondSection) << -40 << QTime(0, 0, 5);
    QTest::newRow("minus at the minimum")
        << QTime(0, 0, 5) << int(QDateTimeEdit::SecondSection) << -1 << QTime(0, 0, 5);
    // Reaching zero hours is fine here because the remaining seven seconds are above the minimum.
    QTest::newRow("minus on hours")
        << QTime(2, 0, 7) << int(QDateTimeEdit::HourSection) << -2 << QTime(0, 0, 7);
    QTest::newRow("plus on hours")
        << QTime(0, 0, 5) << int(QDateTimeEdit::HourSection) << 2 << QTime(2, 0, 5);
    // The first click reaches 23 and the other four are ignored.
    QTest::newRow("plus does not wrap hours")
        << QTime(22, 0, 0) << int(QDateTimeEdit::HourSection) << 5 << QTime(23, 0, 0);
    QTest::newRow("plus does not wrap seconds")
        << QTime(23, 59, 58) << int(QDateTimeEdit::SecondSection) << 5 << QTime(23, 59, 59);
    // The minutes stop at 59 and do not carry into the hours.
    QTest::newRow("plus does not wrap minutes")
        << QTime(0, 58, 10) << int(QDateTimeEdit::MinuteSection) << 5 << QTime(0, 59, 10);
}

void TestTimingDialog::stepping()
{
    QFETCH(QTime, start);
    QFETCH(int, section);
    QFETCH(int, presses);
    QFETCH(QTime, expected);
    // The start time goes in as seconds, for example 0:01:02 as 62. The countdown must be on,
    // because plus and minus are disabled otherwise.
    showFor(0, 1, start.msecsSinceStartOfDay() / 1000);
    // Confirms that the start value was not adjusted on loading, which would make the expected
    // result meaningless.
    QCOMPARE(editor()->time(), start);
    editor()->setCurrentSection(QDateTimeEdit::Section(section));
    QPushButton *button = child<QPushButton>(presses < 0 ? "minus" : "plus");
    for (int i = 0; i < qAbs(presses); ++i)
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(editor()->time(), expected);
    QVERIFY(editor()->time() >= QTime(0, 0, 5));
}

// Changes the row and the time without pressing OK. The next show must load the record again,
// giving the stopwatch and 0:01:00 instead of 1:02:03.
void TestTimingDialog::unconfirmedChangesDoNotSurviveAShow()
{
    showFor(1, 0, 60);
    QTest::mouseClick(countdownRow(), Qt::LeftButton);
    editor()->setTime(QTime(1, 2, 3));
    showFor(1, 0, 60);
    QVERIFY(stopwatchRow()->isChecked());
    QVERIFY(!countdownRow()->isChecked());
    QCOMPARE(editor()->time(), QTime(0, 1, 0));
}

KORVEX_TEST_MAIN(TestTimingDialog)
#include "tst_timingdialog.moc"
