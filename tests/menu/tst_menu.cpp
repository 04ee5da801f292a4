/*
 * Drives a Menu on a test window by clicking its buttons, and checks what it asks for, what it
 * shows and which signal connections it leaves behind. A handler wired up in init stands in for
 * the main window: it records a dialog request and then shows that dialog on the overlay, while
 * requests for another form are only spied on. Much of the menu's state comes from globals such as
 * currentUser and from files in the users directory, so tests that change these hide and show the
 * menu again before checking it.
 */
#include "tests/common/testenv.h"
#include "tests/common/fixtures.h"

#include "base/globals.h"
#include "base/installation.h"
#include "base/version.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/ui/settingsdialog.h"
#include "widgets/dialogform.h"
#include "menu/menu.h"
#include "widgets/userdialog.h"
#include "users/userstore.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

namespace {

using TestEnv::CountingOverlay;

// Receives the addresses the menu opens instead of the desktop browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot taking one QUrl: setUrlHandler gets its name as the string "open" and Qt
    // looks it up at run time, so a rename here would still compile but catch nothing.
    void open(const QUrl &url) { opened << url; }
};

// SIGNAL() turns a signature into a string, so the compiler does not notice when a signal of the
// overlay changes its arguments; these entries must be kept in step by hand.
const char *const AnswerSignals[] = {
    SIGNAL(rightButtonDecision()), SIGNAL(leftButtonDecision()),
    SIGNAL(rightButtonSignalUserDialog(QString, QString)), SIGNAL(leftButtonSignalUserDialog()),
    SIGNAL(okButtonSettingsDialog())};

} // namespace

// Qt Test runs the private slots in the order they are declared here, not in the order of their
// definitions. A slot ending in _data is no test of its own: it supplies rows to the slot of the
// same name, which runs once per row, with init and cleanup around every run.
class TestMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyTheTilesExitAndVersionShow();
    void tilesAskTheMainWindow_data();
    void tilesAskTheMainWindow();
    void tutorialsOpenTheConfiguredPage();
    void exitButtonsEndTheEventLoop_data();
    void exitButtonsEndTheEventLoop();
    void noConnectionLeftAfterTheAnswer_data();
    void noConnectionLeftAfterTheAnswer();
    void accountWithoutUserLeavesNoConnection();
    void confirmedAccountLeavesNoConnection();
    void settingsOkRetranslatesTheTiles();
    void pressedLookOnlyOnEnabledButtons();
    void logOutShowsTheLogin();
    void idleLogOut_data();
    void idleLogOut();
    void settingsReservedToInstructors_data();
    void settingsReservedToInstructors();
    void labLinkShowsBesideTheVersion_data();
    void labLinkShowsBesideTheVersion();

private:
    int listeners() const;
    QPushButton *button(const char *name) const;

    QWidget *window = nullptr;
    Menu *menu = nullptr;
    CountingOverlay *overlay = nullptr;
    // Keeps the order and the duplicates, so comparing the whole list also catches a request that
    // was made once too often.
    QList<DialogOpt> requests;
};

void TestMenu::init()
{
    TestEnv::resetGlobals();
    // Accounts and lab settings are written to disk by some tests; removing the directory keeps
    // them from reaching the next test, and it has to be created again before anything is stored.
    QDir(dataPath + QStringLiteral("Korvex")).removeRecursively();
    createDataDirectories();
    screenGeometry = QRect(0, 0, 1920, 1080);
    window = new QWidget;
    window->resize(1920, 1080);
    menu = new Menu(window);
    menu->resize(1920, 1080);
    overlay = new CountingOverlay(window);
    // The global must point at this overlay before a test clicks anything, so that code using
    // dialogForm meets the counting one.
    dialogForm = overlay;
    requests.clear();
    // What the main window does with the menu's requests and the overlay's close request.
    connect(menu, &Menu::ShowDialogForm, this, [this](DialogOpt opt) {
        // Recorded before the overlay is shown, so the request is in the list even when showDialog
        // closes the dialog again before it returns.
        requests << opt;
        overlay->dialogOpt = opt;
        overlay->showDialog();
    });
    connect(overlay, &DialogForm::hideDialog, overlay, &DialogForm::hideAllDialogs);
    window->show();
    menu->show();
}

void TestMenu::cleanup()
{
    // Menu and overlay were created with the window as parent and go with it; deleting them
    // separately as well would be wrong. The pointers, the global dialogForm included, are cleared
    // because they would otherwise dangle until the next init.
    delete window;
    window = nullptr;
    menu = nullptr;
    overlay = nullptr;
    dialogForm = nullptr;
    stopLiveView();
}

// Adds up the connections on all answer signals of the overlay. Zero means that nobody waits for
// an answer; a question with two possible answers, such as the shut-down one, is expected to give
// 2.
int TestMenu::listeners() const
{
    int count = 0;
    for (const char *signal : AnswerSignals)
        count += overlay->listeners(signal);
    return count;
}

QPushButton *TestMenu::button(const char *name) const
{
    auto *found = menu->findChild<QPushButton *>(QLatin1String(name));
    // Ends the whole run with the missing name instead of returning null, so callers can use the
    // result without a check.
    if (!found)
        qFatal("no button %s", name);
    return found;
}

void TestMenu::onlyTheTilesExitAndVersionShow()
{
    const QMap<const char *, QString> visible = {{"trainingButton", "New Training"},
                                                 {"tutorialsBtn", "Training Tutorials"},
                                                 {"resultsButton", "Training History"},
                                                 {"camSettingsBtn", "Settings"}};
    for (int show = 0; show < 4; ++show) {
        // Both globals get values the menu must replace. Without this, the checks below would pass
        // from the second round on even if showing the menu no longer set them.
        actualWidget = nullptr;
        actualForm = FormLogin;
        menu->hide();
        menu->show();
        QCOMPARE(actualWidget, menu);
        QCOMPARE(actualForm, FormMenu);
        for (auto it = visible.begin(); it != visible.end(); ++it) {
            QVERIFY2(button(it.key())->isVisible(), it.key());
            QCOMPARE(button(it.key())->text(), it.value());
        }
        QVERIFY(button("exitBtn")->isVisible());
        QVERIFY(!button("exitBtn")->accessibleName().isEmpty());
        QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Application version: "));
        QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("appver"))->text(), QString::fromLatin1(korvexVersion()));
        QVERIFY(!button("returnButton")->isVisible());
        QVERIFY(!button("accSettingsBtn")->isVisible());
        QVERIFY(!button("shutDownBtn")->isVisible());
        // A station without a lab server shows no link.
        QVERIFY(!menu->findChild<QLabel *>(QStringLiteral("labLink"))->isVisible());
    }
}

void TestMenu::labLinkShowsBesideTheVersion_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("text");
    QTest::newRow("synced") << int(LabLink::Synced) << 0 << "Lab server: synced";
    QTest::newRow("sending") << int(LabLink::Waiting) << 3 << "Lab server: 3 waiting";
    QTest::newRow("one sending") << int(LabLink::Waiting) << 1 << "Lab server: 1 waiting";
    QTest::newRow("unreachable") << int(LabLink::Unreachable) << 0 << "Lab server unreachable";
    QTest::newRow("unreachable with a queue") << int(LabLink::Unreachable) << 500 << "Lab server unreachable: 500 waiting";
    QTest::newRow("refused") << int(LabLink::Refused) << 2 << "Lab server not usable: 2 waiting";
    QTest::newRow("no lab") << int(LabLink::Off) << 0 << "";
}

void TestMenu::labLinkShowsBesideTheVersion()
{
    QFETCH(int, link);
    QFETCH(int, waiting);
    QFETCH(QString, text);
    auto *label = menu->findChild<QLabel *>(QStringLiteral("labLink"));
    QVERIFY(label);
    // Starts from a visible label with a text that no row expects. The "no lab" row then proves
    // that the label gets hidden, and the other rows that the old text is replaced.
    menu->showLabLink(LabLink::Waiting, 9);
    menu->showLabLink(LabLink(link), waiting);
    // An empty expected text stands for a hidden label; what a hidden label contains is not
    // checked.
    QCOMPARE(label->isVisible(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
    // Shown again (a language change shows at the next showing), the same state.
    menu->hide();
    menu->show();
    QCOMPARE(label->isVisible(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
}

void TestMenu::tilesAskTheMainWindow_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("form");   // ShowNextForm, or -1
    QTest::addColumn<int>("dialog"); // ShowDialogForm, or -1

    QTest::newRow("new training") << "trainingButton" << int(FormChooseTraining) << -1;
    QTest::newRow("history") << "resultsButton" << int(FormResults) << -1;
    QTest::newRow("settings") << "camSettingsBtn" << -1 << int(DialogSettings);
}

void TestMenu::tilesAskTheMainWindow()
{
    QFETCH(QString, tile);
    QFETCH(int, form);
    QFETCH(int, dialog);

    QSignalSpy forms(menu, &Menu::ShowNextForm);
    QTest::mouseClick(button(qPrintable(tile)), Qt::LeftButton);
    // Both kinds of request are checked for every tile, so a tile must make its own request and no
    // other: for the settings row that is no form at all and exactly one DialogSettings.
    QCOMPARE(forms.count(), form < 0 ? 0 : 1);
    if (form >= 0)
        QCOMPARE(forms.first().first().value<FormEnum>(), FormEnum(form));
    QCOMPARE(requests, dialog < 0 ? QList<DialogOpt>() : QList<DialogOpt>{DialogOpt(dialog)});
}

void TestMenu::tutorialsOpenTheConfiguredPage()
{
    const QString ini = TestEnv::root() + QStringLiteral("/station.ini");
    QVERIFY(TestEnv::writeFile(ini, "[station]\ntutorials_url=https://skills.example.org/box/tutorials\n"));
    qputenv("KORVEX_STATION_INI", ini.toUtf8());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");

    QTest::mouseClick(button("tutorialsBtn"), Qt::LeftButton);

    // Handler and variable are undone before the comparison, because a failing QCOMPARE returns at
    // once. Qt would otherwise still have a handler registered when the local catcher is
    // destroyed, and later tests would read this ini file.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    qunsetenv("KORVEX_STATION_INI");
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://skills.example.org/box/tutorials"))});
}

void TestMenu::exitButtonsEndTheEventLoop_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("exit") << "exitBtn";
}

void TestMenu::exitButtonsEndTheEventLoop()
{
    QFETCH(QString, name);

    // A zero timer fires only once the event loop runs. Clicking directly here would come before
    // exec(), and an exit requested before the loop starts does not end it.
    QTimer::singleShot(0, this, [this, name] { button(qPrintable(name))->click(); });
    // Only if the button does nothing.
    QTimer fallback;
    // Turns a hang into a failure: after 20 seconds the loop ends with 1, which the comparison
    // with 0 reports.
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    fallback.start(20000);
    // The application's own event loop, the one the buttons end.
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestMenu::noConnectionLeftAfterTheAnswer_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<DialogOpt>("dialog");
    QTest::addColumn<int>("listening"); // answer connections while the question is up

    QTest::newRow("shut down, NO") << "shutDownBtn" << "leftBtn" << DialogShutDown << 2;
    QTest::newRow("account, cancel") << "accSettingsBtn" << "cancel" << DialogEditUser << 2;
    QTest::newRow("settings, RETURN") << "camSettingsBtn" << "pushButton" << DialogSettings << 1;
}

void TestMenu::noConnectionLeftAfterTheAnswer()
{
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(DialogOpt, dialog);
    QFETCH(int, listening);

    // The account question needs a current user to stay open, so an empty record is put in the
    // list and made current.
    userList = {UserRecord()};
    currentUser = &userList[0];
    QCOMPARE(listeners(), 0);

    // Asked twice: the connections are still made only once.
    for (int ask = 0; ask < 2; ++ask)
        button(qPrintable(request))->click();
    QCOMPARE(requests, (QList<DialogOpt>{dialog, dialog}));
    QVERIFY(overlay->isVisible());
    // For the shut-down row this must be 2 after two requests; connecting again on the second one
    // would give 4, and a single answer would then be handled twice.
    QCOMPARE(listeners(), listening);

    if (answer == QLatin1String("cancel")) {
        emit overlay->findChild<UserDialog *>()->cancelClicked();
    } else {
        // The search covers every dialog inside the overlay, so several buttons may carry the same
        // object name. A button in a hidden dialog reports itself as not visible, which leaves the
        // one the user could press.
        const QList<QPushButton *> candidates = overlay->findChildren<QPushButton *>(answer);
        QPushButton *shown = nullptr;
        for (QPushButton *candidate : candidates) {
            if (candidate->isVisible())
                shown = candidate;
        }
        QVERIFY(shown);
        QTest::mouseClick(shown, Qt::LeftButton);
    }
    QVERIFY(!overlay->isVisible());
    QCOMPARE(listeners(), 0);
    QVERIFY(menu->isVisible());
}

// Without a current user the overlay cancels the account dialog inside the request itself; the
// menu's clean-up must still hear that cancel.
void TestMenu::accountWithoutUserLeavesNoConnection()
{
    currentUser = nullptr;
    button("accSettingsBtn")->click();
    // The cancel has already happened when click() returns, yet the request is listed because the
    // handler stores it before showing the overlay.
    QCOMPARE(requests, QList<DialogOpt>{DialogEditUser});
    QVERIFY(!overlay->isVisible());
    QCOMPARE(listeners(), 0);
    QVERIFY(menu->isVisible());
}

void TestMenu::confirmedAccountLeavesNoConnection()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1111")));
    currentUser = &userList.last();

    button("accSettingsBtn")->click();
    QCOMPARE(requests, QList<DialogOpt>{DialogEditUser});
    // Sends the dialog's answer directly, without typing it: the name stays the same and the PIN
    // goes from 1111 to 4821.
    emit overlay->findChild<UserDialog *>()->okClicked(QStringLiteral("anna"), QStringLiteral("4821"));

    QCOMPARE(currentUser->pinText(), QStringLiteral("4821"));
    // Reads the account file into a fresh record, so the new PIN is proved to be on disk and not
    // just in the record in memory.
    UserRecord stored;
    stored.overlayBytes(TestEnv::readFile(usersPath + QStringLiteral("anna.usr")));
    QCOMPARE(stored.pinText(), QStringLiteral("4821"));
    // Answered: a later OK of another user dialog never changes this PIN again.
    QCOMPARE(listeners(), 0);
}

void TestMenu::settingsOkRetranslatesTheTiles()
{
    button("camSettingsBtn")->click();
    QCOMPARE(button("trainingButton")->text(), QStringLiteral("New Training"));

    // A language chosen in the settings dialog.
    TestEnv::MarkingTranslator translator("Menu");
    QCoreApplication::installTranslator(&translator);
    QPushButton *returnButton = overlay->findChild<SettingsDialog *>()->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QTest::mouseClick(returnButton, Qt::LeftButton);
    // The marked texts must be on the tiles by now; a tile translated only after this point would
    // read plain again.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(button("trainingButton")->text(), QStringLiteral("<New Training>"));
    QCOMPARE(button("tutorialsBtn")->text(), QStringLiteral("<Training Tutorials>"));
    QCOMPARE(button("resultsButton")->text(), QStringLiteral("<Training History>"));
    QCOMPARE(button("camSettingsBtn")->text(), QStringLiteral("<Settings>"));
}

void TestMenu::pressedLookOnlyOnEnabledButtons()
{
    button("trainingButton")->setEnabled(false);
    QTest::mousePress(button("trainingButton"), Qt::LeftButton);
    // An invalid property means it was never set, which is stricter than false: a button that was
    // pressed and released keeps a valid property holding false.
    QVERIFY(!button("trainingButton")->property("touched").isValid());
    QTest::mouseRelease(button("trainingButton"), Qt::LeftButton);

    QSignalSpy forms(menu, &Menu::ShowNextForm);
    QTest::mousePress(button("resultsButton"), Qt::LeftButton);
    QCOMPARE(button("resultsButton")->property("touched"), QVariant(true));
    QTest::mouseRelease(button("resultsButton"), Qt::LeftButton);
    QCOMPARE(button("resultsButton")->property("touched"), QVariant(false));
    // The touch feedback must not swallow the click, so press and release together still give one
    // form request.
    QCOMPARE(forms.count(), 1);

    // The exit button has no touch feedback.
    QTest::mousePress(button("exitBtn"), Qt::LeftButton);
    QVERIFY(!button("exitBtn")->property("touched").isValid());
}

// The members defined below belong to the same class, which is declared in full at the top, so
// their place after the macro makes no difference.
KORVEX_TEST_MAIN(TestMenu)
// The current trainee's name, LOG OUT and the account button show while someone is logged in;
// LOG OUT leaves nobody logged in and asks for the login form.
void TestMenu::logOutShowsTheLogin()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    currentUser = &userList[0];
    instructorSession = QStringLiteral("anna");
    // The menu was first shown in init, before anyone was logged in; showing it again makes it
    // take up the new user.
    menu->hide();
    menu->show();
    QVERIFY(button("returnButton")->isVisible());
    QVERIFY(button("accSettingsBtn")->isVisible());
    QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("currentUserLabel"))->text(), QStringLiteral("anna"));
    QSignalSpy forms(menu, &Menu::ShowNextForm);
    QTest::mouseClick(button("returnButton"), Qt::LeftButton);
    QCOMPARE(forms.count(), 1);
    QCOMPARE(forms.first().first().value<FormEnum>(), FormLogin);
    QCOMPARE(currentUser.get(), nullptr);
    QVERIFY(instructorSession.isEmpty());
}

// The armed times are minutes in milliseconds: 10 x 60 x 1000 = 600000 by default, and 3 x 60 x
// 1000 = 180000 for the instructor's setting. The last row differs from the others in that the
// timer is armed and does fire, but must not log anyone out.
void TestMenu::idleLogOut_data()
{
    QTest::addColumn<int>("users");
    QTest::addColumn<QString>("setting"); // lab_settings.txt, empty for none
    QTest::addColumn<bool>("dialogOpen");
    QTest::addColumn<int>("armedMs");     // 0: no idle log-out
    QTest::addColumn<bool>("loggedOut");

    QTest::newRow("default ten minutes") << 2 << "" << false << 600000 << true;
    QTest::newRow("instructor's three minutes") << 2 << "idle_logout_minutes=3\n" << false << 180000 << true;
    QTest::newRow("never") << 2 << "idle_logout_minutes=0\n" << false << 0 << false;
    QTest::newRow("one user alone") << 1 << "" << false << 0 << false;
    QTest::newRow("a question open over the menu") << 2 << "" << true << 600000 << false;
}

void TestMenu::idleLogOut()
{
    QFETCH(int, users);
    QFETCH(QString, setting);
    QFETCH(bool, dialogOpen);
    QFETCH(int, armedMs);
    QFETCH(bool, loggedOut);

    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    if (users > 1)
        QVERIFY(createUser(QStringLiteral("bob"), QStringLiteral("5678")));
    if (!setting.isEmpty())
        QVERIFY(TestEnv::writeFile(usersPath + QStringLiteral("lab_settings.txt"), setting.toUtf8()));
    currentUser = &userList[0];
    // Accounts, settings file and current user have to be in place before this showing, since the
    // timer state checked next results from it.
    menu->hide();
    menu->show();
    auto *timer = menu->findChild<QTimer *>(QStringLiteral("idleLogoutTimer"));
    QVERIFY(timer);
    QCOMPARE(timer->isActive(), armedMs > 0);
    if (armedMs > 0)
        QCOMPARE(timer->interval(), armedMs);
    // A tap on the menu starts the idle time again.
    if (armedMs > 0) {
        // start() also replaces the interval, here with a value no row expects. Finding armedMs
        // again after the tap proves that the menu restarted the timer itself.
        timer->start(5000000);
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(timer->interval(), armedMs);
    }
    if (dialogOpen)
        overlay->show();
    QSignalSpy forms(menu, &Menu::ShowNextForm);
    if (armedMs > 0) {
        // Shortens the wait from minutes to 1 ms. The 50 ms that follow would allow many timeouts,
        // so a count of exactly one also shows that the log-out is not repeated.
        timer->start(1);
        QTest::qWait(50);
    }
    QCOMPARE(forms.count(), loggedOut ? 1 : 0);
    QCOMPARE(currentUser.get() == nullptr, loggedOut);
    // Away from the menu (a training, its results) the idle time does not run.
    menu->hide();
    QVERIFY(!timer->isActive());
}

void TestMenu::settingsReservedToInstructors_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("enabled");

    // The same trainee appears with both settings, so only the file can explain the difference. In
    // the last row "usr", the account created first, gets through although the test marks nobody
    // as an instructor.
    QTest::newRow("everyone, a trainee") << "settings=everyone\n" << "bob" << true;
    QTest::newRow("instructors, a trainee") << "settings=instructors\n" << "bob" << false;
    QTest::newRow("instructors, the first user") << "settings=instructors\n" << "usr" << true;
}

void TestMenu::settingsReservedToInstructors()
{
    QFETCH(QString, setting);
    QFETCH(QString, user);
    QFETCH(bool, enabled);

    QVERIFY(createUser(QStringLiteral("usr"), QStringLiteral("1234")));
    QVERIFY(createUser(QStringLiteral("bob"), QStringLiteral("5678")));
    QVERIFY(TestEnv::writeFile(usersPath + QStringLiteral("lab_settings.txt"), setting.toUtf8()));
    // Looked up by name after both accounts exist, so the row does not depend on their positions
    // in the list.
    currentUser = &userList[userIndex(user)];
    menu->hide();
    menu->show();
    QCOMPARE(button("camSettingsBtn")->isEnabled(), enabled);
}

#include "tst_menu.moc"
