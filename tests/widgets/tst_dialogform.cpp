/*
 * Drives the dialog overlay as its host window would: sets a choice, asks for it to be shown, then
 * checks which hosted dialog is visible, its texts, its geometry and the signals that come back. A
 * fresh window and overlay are built around each test function and data row, and the overlay's
 * signals are written to a shared log as strings that also say whether the overlay was still
 * visible. Tests compare that log as a whole, so the order of closing and answering counts as much
 * as the content. The screen size and current user reach the overlay through globals, which have
 * to be set before the show that uses them.
 */
#include "tests/common/testenv.h"
#include "tests/common/fixtures.h"

#include "base/globals.h"
#include "camera/ui/cameraselectdialog.h"
#include "camera/ui/settingsdialog.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "widgets/infodialog.h"
#include "widgets/languageselectdialog.h"
#include "widgets/writelocationdialog.h"
#include "widgets/timingsettingsdialog.h"
#include "widgets/userdialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>

namespace {

// Stands for the main window: records the keys the overlay lets through.
class KeyRecorder : public QWidget
{
public:
    // Key codes in the order they arrived; a key that the overlay accepts never gets here.
    QList<int> keys;

protected:
    // Qt hands a key press on to the parent widget when the child leaves it ignored, so an entry
    // here means that the overlay did not consume the key.
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Marks every text looked up in the overlay's context, so a test sees which texts were
const QString ShutDownQuestion = QStringLiteral("Are you sure you want to shut down PC/station?");
// Compared character for character with the label, so the spaces on both sides of each line break
// are part of the expected text.
const QString FullScreenQuestion = QStringLiteral(
    "You will now enter in full screen mode. \n To stop training just click or tap on the screen. \n Would you like to continue?");
const QString StopQuestion = QStringLiteral("Would you like to finish training and stop recording?");
const QString DeleteQuestion = QStringLiteral("Would you like to delete video of this training?");
const QString TimeFinished = QStringLiteral("Time of your training finished.");

} // namespace

// One instance serves the whole run, so its fields outlive a single test; init() and cleanup()
// renew them around each test function and data row.
class TestDialogForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsHidden();
    void showsTheChosenDialog_data();
    void showsTheChosenDialog();
    void emptyPanelForDialogNone();
    void sizeAndPosition_data();
    void sizeAndPosition();
    void nextDialogReplacesTheCurrentOne();
    void textsAreTranslatedAtEveryShow();
    void answersAndClosingInOrder_data();
    void answersAndClosingInOrder();
    void escapeIsSwallowed_data();
    void escapeIsSwallowed();
    void unknownChoiceGivesTheScreenBack_data();
    void unknownChoiceGivesTheScreenBack();
    void editWithoutAUserIsCancelled();
    void requestsKeepTheirAnswers_data();
    void requestsKeepTheirAnswers();

private:
    void show(DialogOpt opt);
    // The hosted dialogs that are visible.
    QList<QWidget *> visibleDialogs() const;
    QString text(const char *name) const;
    void fire(const QString &trigger);

    // Parent and owner of the overlay; deleting it deletes both.
    KeyRecorder *window = nullptr;
    DialogForm *overlay = nullptr;
    // One entry for each logged signal, in order of arrival, such as "yes (open)".
    QStringList log;
};

// Runs once, before the first init(), so both types carried by the overlay's signals are
// registered before an overlay exists.
void TestDialogForm::initTestCase()
{
    qRegisterMetaType<Language>();
    qRegisterMetaType<TimerType>();
}

// The globals are reset first and filled afterwards; the other way round the reset would undo the
// screen size and the user set here. Tests that need another screen or no user change the globals
// after this and before they call show().
void TestDialogForm::init()
{
    TestEnv::resetGlobals();
    screenGeometry = QRect(0, 0, 1920, 1080);
    userList = {UserRecord()};
    userList[0].setName(QStringLiteral("anna"));
    // Points into userList, so a test that adds or removes users could leave this pointer
    // dangling.
    currentUser = &userList[0];
    window = new KeyRecorder;
    window->resize(1920, 1080);
    overlay = new DialogForm(window);
    // The global refers to the same overlay that the window owns; cleanup() has to clear it when
    // the window goes.
    dialogForm = overlay;
    // Showing a parent also shows its children unless they were hidden explicitly. The overlay
    // already exists at this point, so startsHidden() also proves that it does not come up
    // together with the window.
    window->show();
    log.clear();

    // Every answer is logged with whether the overlay was still up when it arrived.
    auto state = [this] { return overlay->isVisible() ? QStringLiteral(" (open)") : QStringLiteral(" (closed)"); };
    // state() runs when the signal arrives, not when it is connected. Qt calls slots in the order
    // they were connected, so these loggers run before a slot that a test connects to the same
    // signal later. That is why hideDialog is logged as "(open)" even where a test closes the
    // overlay on that signal.
    connect(overlay, &DialogForm::hideDialog, this, [this, state] { log << QStringLiteral("hideDialog") + state(); });
    connect(overlay, &DialogForm::leftButtonSignalUserDialog, this, [this, state] { log << QStringLiteral("userCancel") + state(); });
    connect(overlay, &DialogForm::rightButtonSignalUserDialog, this, [this, state](const QString &name, const QString &pin) {
        // The two-argument arg() fills both places in one pass, so a percent sign in the name
        // cannot be taken for the place of the pin.
        log << QStringLiteral("userOk %1 %2").arg(name, pin) + state();
    });
    connect(overlay, &DialogForm::rightButtonLanguageDialog, this, [this, state](Language l) {
        log << QStringLiteral("language %1").arg(int(l)) + state();
    });
    connect(overlay, &DialogForm::rightButtonLocationDialog, this, [this, state](const QString &location) {
        log << QStringLiteral("location ") + location + state();
    });
    connect(overlay, &DialogForm::rightButtonCamSelectDialog, this, [this, state](const QString &name, int index) {
        log << QStringLiteral("camera %1 %2").arg(name).arg(index) + state();
    });
    connect(overlay, &DialogForm::languageChanged, this, [this, state](const QString &code) {
        log << QStringLiteral("languageChanged ") + code + state();
    });
    connect(overlay, &DialogForm::rightButtonDecision, this, [this, state] { log << QStringLiteral("yes") + state(); });
    connect(overlay, &DialogForm::leftButtonDecision, this, [this, state] { log << QStringLiteral("no") + state(); });
    connect(overlay, &DialogForm::okButtonInfoDialog, this, [this, state] { log << QStringLiteral("infoOk") + state(); });
    connect(overlay, &DialogForm::okButtonSettingsDialog, this, [this, state] { log << QStringLiteral("settingsOk") + state(); });
    connect(overlay, &DialogForm::okButtonTimingDialog, this, [this, state](TimerType type, QTime time) {
        // The timer type is logged as its number and the time in a fixed format, so the expected
        // strings do not depend on the locale.
        log << QStringLiteral("timing %1 %2").arg(int(type)).arg(time.toString(QStringLiteral("hh:mm:ss"))) + state();
    });
}

// The overlay is a child of the window and goes with it, so it is not deleted separately. Both
// pointers to it are cleared so that nothing keeps the address of a destroyed overlay between
// tests.
void TestDialogForm::cleanup()
{
    delete window;
    window = nullptr;
    overlay = nullptr;
    dialogForm = nullptr;
}

// showDialog() takes no argument: the choice travels in dialogOpt, so it has to be set first.
void TestDialogForm::show(DialogOpt opt)
{
    overlay->dialogOpt = opt;
    overlay->showDialog();
}

// Walks the layout that holds the hosted dialogs. isVisible() is false for a widget whose parent
// is hidden, so the list is empty whenever the overlay itself is hidden. Each layout item must
// hold a widget: a spacer or nested layout would give a null pointer here.
QList<QWidget *> TestDialogForm::visibleDialogs() const
{
    QList<QWidget *> visible;
    QLayout *layout = overlay->findChild<QLayout *>(QStringLiteral("dialogsLayout"));
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->widget()->isVisible())
            visible << layout->itemAt(i)->widget();
    }
    return visible;
}

// Reads a label or button by object name inside the single visible dialog. Problems come back as
// marker strings, for example "<0 dialogs visible>" or "<no leftBtn>", so the failing comparison
// in the caller prints the cause.
QString TestDialogForm::text(const char *name) const
{
    const QList<QWidget *> visible = visibleDialogs();
    if (visible.size() != 1)
        return QStringLiteral("<%1 dialogs visible>").arg(visible.size());
    QObject *child = visible.first()->findChild<QObject *>(QLatin1String(name));
    if (auto *label = qobject_cast<QLabel *>(child))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(child))
        return button->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void TestDialogForm::startsHidden()
{
    QVERIFY(!overlay->isVisible());
    // isVisible() would also be false under a hidden window; isVisibleTo() asks whether the
    // overlay would appear if the window were shown, so it catches an overlay that merely waits
    // for its parent.
    QVERIFY(!overlay->isVisibleTo(window));
    QVERIFY(visibleDialogs().isEmpty());
    QVERIFY(overlay->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(overlay->windowFlags() & Qt::FramelessWindowHint);
    // Despite the frameless flag the overlay stays a child widget, which is why its geometry is
    // counted from the window's corner.
    QVERIFY(!overlay->isWindow());
}

void TestDialogForm::showsTheChosenDialog_data()
{
    QTest::addColumn<DialogOpt>("opt");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("message");  // label "text" or "label" of the message dialogs
    QTest::addColumn<QString>("yesButton"); // "rightBtn" or the info button
    QTest::addColumn<QString>("noButton");  // "leftBtn"

    QTest::newRow("new user") << DialogNewUser << "UserDialog" << QString() << QString() << QString();
    QTest::newRow("edit user") << DialogEditUser << "UserDialog" << QString() << QString() << QString();
    QTest::newRow("language") << DialogLanguage << "LanguageSelectDialog" << QString() << QString() << QString();
    QTest::newRow("camera") << DialogCameraSelect << "CameraSelectDialog" << QString() << QString() << QString();
    QTest::newRow("location") << DialogWriteLocation << "WriteLocationDialog" << QString() << QString() << QString();
    QTest::newRow("shut down") << DialogShutDown << "DecisionDialog" << ShutDownQuestion << "YES" << "NO";
    QTest::newRow("full screen") << DialogFullScreen << "DecisionDialog" << FullScreenQuestion << "YES" << "NO";
    QTest::newRow("stop training") << DialogStopTraining << "DecisionDialog" << StopQuestion << "YES" << "NO";
    QTest::newRow("delete video") << DialogDeleteVideo << "DecisionDialog" << DeleteQuestion << "YES" << "NO";
    QTest::newRow("settings") << DialogSettings << "SettingsDialog" << QString() << QString() << QString();
    QTest::newRow("timing") << DialogTiming << "TimingSettingsDialog" << QString() << QString() << QString();
    // A message dialog has one button, so the last column stays empty and is not compared. The
    // message and button columns matter just for DecisionDialog and InfoDialog rows.
    QTest::newRow("time finished") << DialogTimeFinished << "InfoDialog" << TimeFinished << "OK" << QString();
}

void TestDialogForm::showsTheChosenDialog()
{
    QFETCH(DialogOpt, opt);
    QFETCH(QString, dialogClass);
    QFETCH(QString, message);
    QFETCH(QString, yesButton);
    QFETCH(QString, noButton);

    // Another dialog first, so the test also sees it replaced.
    show(opt == DialogTimeFinished ? DialogShutDown : DialogTimeFinished);
    // Had the first dialog stayed up, visibleDialogs() would return two entries and the size check
    // below would fail.
    show(opt);

    QVERIFY(overlay->isVisible());
    const QList<QWidget *> visible = visibleDialogs();
    QCOMPARE(visible.size(), 1);
    QCOMPARE(QString::fromLatin1(visible.first()->metaObject()->className()), dialogClass);
    // The panel's own leftover label and button never appear.
    QWidget *panel = overlay->findChild<QWidget *>(QStringLiteral("dialogwidget"));
    // The search stops at direct children because hosted dialogs use the same object names:
    // InfoDialog has its own "label" and "pushButton", which a recursive search could find
    // instead.
    QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("label"), Qt::FindDirectChildrenOnly)->isVisible());
    QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("pushButton"), Qt::FindDirectChildrenOnly)->isVisible());

    if (dialogClass == QLatin1String("DecisionDialog")) {
        QCOMPARE(text("text"), message);
        QCOMPARE(text("rightBtn"), yesButton);
        QCOMPARE(text("leftBtn"), noButton);
    } else if (dialogClass == QLatin1String("InfoDialog")) {
        QCOMPARE(text("label"), message);
        QCOMPARE(text("pushButton"), yesButton);
    }
}

// DialogNone is a valid choice, unlike the values in unknownChoiceGivesTheScreenBack(): the
// overlay does appear, with no dialog in it.
void TestDialogForm::emptyPanelForDialogNone()
{
    show(DialogNone);
    QVERIFY(overlay->isVisible());
    QVERIFY(visibleDialogs().isEmpty());
    QLayout *layout = overlay->findChild<QLayout *>(QStringLiteral("dialogsLayout"));
    // The placeholder is taken to be the last item of the layout, so a dialog added behind it
    // would break this lookup. The overlay must be 100 pixels larger than it in both directions.
    QWidget *placeholder = layout->itemAt(layout->count() - 1)->widget();
    QCOMPARE(overlay->size(), placeholder->size() + QSize(100, 100));
}

void TestDialogForm::sizeAndPosition_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<DialogOpt>("opt");
    QTest::addColumn<QRect>("expected");

    // The position is half of what the dialog leaves free: (1920 - 650) / 2 = 635 and (1080 - 450)
    // / 2 = 315.
    QTest::newRow("shut down, full HD") << QSize(1920, 1080) << DialogShutDown << QRect(635, 315, 650, 450);
    QTest::newRow("language, full HD") << QSize(1920, 1080) << DialogLanguage << QRect(510, 315, 900, 450);
    QTest::newRow("location, full HD") << QSize(1920, 1080) << DialogWriteLocation << QRect(610, 340, 700, 400);
    QTest::newRow("time finished, full HD") << QSize(1920, 1080) << DialogTimeFinished << QRect(635, 315, 650, 450);
    // Odd leftovers are truncated.
    QTest::newRow("shut down, 1365x767") << QSize(1365, 767) << DialogShutDown << QRect(357, 158, 650, 450);
    // A screen narrower than the panel: the division truncates toward zero, not down.
    QTest::newRow("language, 899 wide") << QSize(899, 449) << DialogLanguage << QRect(0, 0, 900, 450);
    // Both leftovers are -3, and -3 / 2 is -1; rounding down would give -2.
    QTest::newRow("language, 897 wide") << QSize(897, 447) << DialogLanguage << QRect(-1, -1, 900, 450);
}

// The window keeps the 1920 by 1080 size from init() in every row, so the smaller screens show
// that the position follows screenGeometry and not the size of the parent.
void TestDialogForm::sizeAndPosition()
{
    QFETCH(QSize, screen);
    QFETCH(DialogOpt, opt);
    QFETCH(QRect, expected);

    // The screen origin is not added: the position is in the main window's coordinates.
    screenGeometry = QRect(QPoint(1920, 0), screen);
    show(opt);
    QCOMPARE(overlay->geometry(), expected);
    // Equal minimum and maximum sizes mean that the overlay is fixed at the size of the chosen
    // dialog.
    QCOMPARE(overlay->minimumSize(), expected.size());
    QCOMPARE(overlay->maximumSize(), expected.size());
}

void TestDialogForm::nextDialogReplacesTheCurrentOne()
{
    show(DialogLanguage);
    QCOMPARE(overlay->size(), QSize(900, 450));
    QTest::mouseClick(overlay->findChild<QPushButton *>(QStringLiteral("nextBtn")), Qt::LeftButton);
    // Confirming the language leaves the overlay up, as the first run expects.
    QVERIFY(overlay->isVisible());

    show(DialogWriteLocation);
    QCOMPARE(visibleDialogs().size(), 1);
    QCOMPARE(visibleDialogs().first()->metaObject()->className(), "WriteLocationDialog");
    // The overlay is resized and centred again for the new dialog while it is already visible:
    // from 900 by 450 to 700 by 400, at (1920 - 700) / 2 = 610 and (1080 - 400) / 2 = 340.
    QCOMPARE(overlay->geometry(), QRect(610, 340, 700, 400));

    overlay->hideAllDialogs();
    QVERIFY(!overlay->isVisible());
    QVERIFY(visibleDialogs().isEmpty());
}

// The texts are looked up inside showDialog(), so a change of translator takes effect at the next
// show. The translator wraps what is looked up in the DialogForm context in angle brackets, which
// tells a translated text from a plain one.
void TestDialogForm::textsAreTranslatedAtEveryShow()
{
    show(DialogStopTraining);
    QCOMPARE(text("text"), StopQuestion);

    TestEnv::MarkingTranslator translator("DialogForm");
    QCoreApplication::installTranslator(&translator);
    // Not before the next show.
    QCOMPARE(text("leftBtn"), QStringLiteral("NO"));
    show(DialogStopTraining);
    QCOMPARE(text("text"), QStringLiteral("<%1>").arg(StopQuestion));
    QCOMPARE(text("leftBtn"), QStringLiteral("<NO>"));
    QCOMPARE(text("rightBtn"), QStringLiteral("<YES>"));
    show(DialogTimeFinished);
    QCOMPARE(text("label"), QStringLiteral("<%1>").arg(TimeFinished));
    QCOMPARE(text("pushButton"), QStringLiteral("<OK>"));

    QCoreApplication::removeTranslator(&translator);
    // It works in the other direction too: once the translator is removed, the next show sets the
    // plain text again.
    show(DialogTimeFinished);
    QCOMPARE(text("pushButton"), QStringLiteral("OK"));
}

// Turns a trigger name from the data tables into an answer. The "click" triggers press a real
// button in the visible dialog; the others emit the hosted dialog's own signal with fixed values,
// so no form has to be filled in and just the overlay's forwarding is exercised.
void TestDialogForm::fire(const QString &trigger)
{
    auto click = [this](const char *name) {
        // The search is limited to the visible dialog because several dialogs share button names,
        // such as nextBtn. value(0) gives null on an empty list, which the next check reports. A
        // failing check in here leaves the lambda alone, so the caller carries on after it.
        QWidget *dialog = visibleDialogs().value(0);
        QVERIFY(dialog);
        auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    };
    if (trigger == QLatin1String("click rightBtn"))
        click("rightBtn");
    else if (trigger == QLatin1String("click leftBtn"))
        click("leftBtn");
    else if (trigger == QLatin1String("click pushButton"))
        click("pushButton");
    else if (trigger == QLatin1String("click nextBtn"))
        click("nextBtn");
    else if (trigger == QLatin1String("user ok"))
        emit overlay->findChild<UserDialog *>()->okClicked(QStringLiteral("anna"), QStringLiteral("4821"));
    else if (trigger == QLatin1String("user cancel"))
        emit overlay->findChild<UserDialog *>()->cancelClicked();
    else if (trigger == QLatin1String("camera ok"))
        emit overlay->findChild<CameraSelectDialog *>()->okClicked(QStringLiteral("/dev/video2"), 1);
    else if (trigger == QLatin1String("settings ok"))
        emit overlay->findChild<SettingsDialog *>()->okClicked();
    else if (trigger == QLatin1String("settings language"))
        emit overlay->findChild<SettingsDialog *>()->language(QStringLiteral("RU"));
    else if (trigger == QLatin1String("timing ok"))
        emit overlay->findChild<TimingSettingsDialog *>()->okClicked(TimerCountdown, QTime(0, 10, 0));
    else
        QFAIL(qPrintable(QStringLiteral("unknown trigger ") + trigger));
}

void TestDialogForm::answersAndClosingInOrder_data()
{
    QTest::addColumn<DialogOpt>("opt");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("expected");

    // Worked out at run time because the path depends on the platform and the user. The location
    // row expects it back when nextBtn is clicked without choosing another folder.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);

    // The user dialog closes before it answers.
    QTest::newRow("user confirmed") << DialogNewUser << "user ok"
                                    << QStringList{"hideDialog (open)", "userOk anna 4821 (closed)"};
    QTest::newRow("user cancelled") << DialogEditUser << "user cancel"
                                    << QStringList{"hideDialog (open)", "userCancel (closed)"};
    // The question, message, settings and timing dialogs answer first and close afterwards.
    QTest::newRow("YES") << DialogShutDown << "click rightBtn" << QStringList{"yes (open)", "hideDialog (open)"};
    QTest::newRow("NO") << DialogDeleteVideo << "click leftBtn" << QStringList{"no (open)", "hideDialog (open)"};
    QTest::newRow("info OK") << DialogTimeFinished << "click pushButton" << QStringList{"infoOk (open)", "hideDialog (open)"};
    QTest::newRow("settings OK") << DialogSettings << "settings ok" << QStringList{"settingsOk (open)", "hideDialog (open)"};
    // The 2 is TimerCountdown as a number and 00:10:00 is the QTime(0, 10, 0) that fire() sends.
    QTest::newRow("timing OK") << DialogTiming << "timing ok" << QStringList{"timing 2 00:10:00 (open)", "hideDialog (open)"};
    // The first-run dialogs and the language pick never ask to close.
    QTest::newRow("language") << DialogLanguage << "click nextBtn" << QStringList{"language 0 (open)"};
    QTest::newRow("location") << DialogWriteLocation << "click nextBtn" << QStringList{"location " + location + " (open)"};
    QTest::newRow("camera") << DialogCameraSelect << "camera ok" << QStringList{"camera /dev/video2 1 (open)"};
    QTest::newRow("settings language") << DialogSettings << "settings language" << QStringList{"languageChanged RU (open)"};
}

// For "user ok" the overlay emits hideDialog first: the logger notes it as open, then the slot
// connected here hides the overlay, so the answer that follows is logged as closed. For "click
// rightBtn" the answer comes first and finds the overlay still open. Comparing the whole list also
// catches extra or repeated signals.
void TestDialogForm::answersAndClosingInOrder()
{
    QFETCH(DialogOpt, opt);
    QFETCH(QString, trigger);
    QFETCH(QStringList, expected);

    // As the main window does: hideDialog() closes the overlay.
    connect(overlay, &DialogForm::hideDialog, overlay, &DialogForm::hideAllDialogs);
    show(opt);
    fire(trigger);
    QCOMPARE(log, expected);
}

void TestDialogForm::escapeIsSwallowed_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reachesWindow");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("F1") << int(Qt::Key_F1) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
}

// Escape must neither reach the window nor close the overlay nor count as an answer. F1 and Return
// do reach the window, which shows that the overlay lets other keys pass, and they must not answer
// the question either.
void TestDialogForm::escapeIsSwallowed()
{
    QFETCH(int, key);
    QFETCH(bool, reachesWindow);

    show(DialogStopTraining);
    QTest::keyClick(overlay, Qt::Key(key));
    QCOMPARE(window->keys.contains(key), reachesWindow);
    QVERIFY(overlay->isVisible());
    QCOMPARE(visibleDialogs().size(), 1);
    QVERIFY(log.isEmpty());
}

void TestDialogForm::unknownChoiceGivesTheScreenBack_data()
{
    QTest::addColumn<int>("opt");
    // DialogReport is taken as the last valid choice; a value added behind it would make this row
    // a known one.
    QTest::newRow("past the last") << int(DialogReport) + 1;
    QTest::newRow("-1") << -1;
    QTest::newRow("large") << 1000000;
}

void TestDialogForm::unknownChoiceGivesTheScreenBack()
{
    QFETCH(int, opt);

    // A valid dialog comes up first, so there is something on screen that the unknown choice has
    // to take away.
    show(DialogShutDown);
    show(DialogOpt(opt));
    QVERIFY(!overlay->isVisible());
    QVERIFY(visibleDialogs().isEmpty());
    // Nothing in this test closes the overlay on hideDialog, so "(closed)" shows that the overlay
    // hid itself before it sent the signal.
    QCOMPARE(log, QStringList{"hideDialog (closed)"});
}

void TestDialogForm::editWithoutAUserIsCancelled()
{
    // Replaces the user set by init(); the edit dialog has nobody to edit, so the request ends as
    // cancelled and no dialog appears.
    currentUser = nullptr;
    show(DialogEditUser);
    QVERIFY(!overlay->isVisible());
    QVERIFY(visibleDialogs().isEmpty());
    // The cancel comes inside the request: a requester that listens before asking hears it.
    QCOMPARE(log, (QStringList{"hideDialog (closed)", "userCancel (closed)"}));
}

void TestDialogForm::requestsKeepTheirAnswers_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("expected");
    // A first request (delete on YES), ended one way, then a second (reset on YES) answered YES:
    // the YES runs the second request's slot alone.
    QTest::newRow("first answered NO") << "no" << QStringList{"kept", "reset"};
    // Hiding the overlay drops the open request, so neither of its slots runs.
    QTest::newRow("first left open, the overlay hidden") << "hide" << QStringList{"reset"};
    QTest::newRow("first replaced unanswered") << "replace" << QStringList{"reset"};
    // Here the overlay is hidden before the answer is sent. Hiding drops an open request in the
    // row above, so this row guards that an answer on its way out still arrives.
    QTest::newRow("first answered by the user dialog, which closes first") << "user" << QStringList{"edit anna", "reset"};
    QTest::newRow("first answered YES") << "yes" << QStringList{"delete", "reset"};
}

// answerRequest() ties slots to the answer signals for one request. The first request ends in the
// way the row names, then the second is asked and answered, and the list of slots that ran shows
// whether anything of the first was left connected.
void TestDialogForm::requestsKeepTheirAnswers()
{
    QFETCH(QString, first);
    QFETCH(QStringList, expected);
    // As the main window does: hideDialog() closes the overlay.
    connect(overlay, &DialogForm::hideDialog, overlay, &DialogForm::hideAllDialogs);
    QObject form;
    QStringList ran;
    const auto deleteSlot = [&ran] { ran << QStringLiteral("delete"); };
    const auto keepSlot = [&ran] { ran << QStringLiteral("kept"); };
    const auto resetSlot = [&ran] { ran << QStringLiteral("reset"); };
    const auto editSlot = [&ran](const QString &name) { ran << QStringLiteral("edit ") + name; };

    if (first == QLatin1String("user")) {
        // Asked before the dialog shows, as the menu asks it.
        overlay->answerRequest(&form, &DialogForm::rightButtonSignalUserDialog, editSlot);
        show(DialogEditUser);
        QCoreApplication::processEvents();
        fire(QStringLiteral("user ok"));
    } else {
        show(DialogDeleteVideo);
        overlay->answerRequest(&form, &DialogForm::rightButtonDecision, deleteSlot, &DialogForm::leftButtonDecision, keepSlot);
        if (first == QLatin1String("no"))
            fire(QStringLiteral("click leftBtn"));
        else if (first == QLatin1String("yes"))
            fire(QStringLiteral("click rightBtn"));
        else if (first == QLatin1String("hide"))
            overlay->hideAllDialogs();
    }
    // Lets deferred work run before the state is read, so that the result does not depend on when
    // a request is cleaned up.
    QCoreApplication::processEvents();
    // In the replace row nothing has ended the first request yet; the second show below does that.
    if (first != QLatin1String("replace"))
        QVERIFY(!overlay->awaitsAnswer());

    show(DialogResetTime);
    overlay->answerRequest(&form, &DialogForm::rightButtonDecision, resetSlot);
    QCoreApplication::processEvents();
    // The second request has to survive a turn of the event loop, or cleaning up after the first
    // one would have taken it along.
    QVERIFY(overlay->awaitsAnswer());
    fire(QStringLiteral("click rightBtn"));
    // In the "no" row the first click ran keepSlot and this one ran resetSlot, giving "kept",
    // "reset". A "delete" after them would mean that the YES had also reached the first request.
    QCOMPARE(ran, expected);
    QVERIFY(!overlay->awaitsAnswer());
    // A YES after that reaches nobody.
    show(DialogShutDown);
    // The signal is still sent, but no request is connected to it any more, so the list must stay
    // as it was.
    fire(QStringLiteral("click rightBtn"));
    QCOMPARE(ran, expected);
}

KORVEX_TEST_MAIN(TestDialogForm)
#include "tst_dialogform.moc"
