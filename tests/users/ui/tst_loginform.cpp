/*
 * Drives the login form with synthetic key presses and clicks, then checks its message text and
 * colour, the form changes it emits, the global user state and the user files on disk. Before a
 * test or data row, init() empties the data directory and builds a window holding the form and a
 * dialog overlay; cleanup() takes both down. Dialog requests from the form are recorded and shown
 * by the overlay, whose answer signals are counted so that handlers left connected are noticed.
 * One test drops this fixture and walks through the real main window. Tests mostly prepare users
 * through the store's own functions, then choose a trainee, type and press LOGIN.
 */
#include "tests/common/testenv.h"
#include "tests/common/fixtures.h"

#include "base/globals.h"
#include "app/mainwindow.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "catalogue/choosetrainingform.h"
#include "menu/menu.h"
#include "training/previewform.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "users/ui/loginform.h"
#include "widgets/mylineedit.h"
#include "widgets/userdialog.h"
#include "users/userstore.h"
#include "history/traininglog.h"
#include "lab/labroles.h"
#include "lab/trainees.h"

#include <QListWidget>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

namespace {

using TestEnv::CountingOverlay;

// The overlay's signals that carry an answer: a decision dialog's right and left button, then the
// user dialog's confirm and cancel. SIGNAL() turns them into strings, so a signature that changes
// in the overlay has to change here too, or listeners() asks about a signal that does not exist.
const char *const AnswerSignals[] = {
    SIGNAL(rightButtonDecision()), SIGNAL(leftButtonDecision()),
    SIGNAL(rightButtonSignalUserDialog(QString, QString)), SIGNAL(leftButtonSignalUserDialog())};

// Compared exactly with the label's palette and loosely with its rendering. Error and success
// differ by 255 + 105 + 140 = 500 in pixelsNear()'s measure, far beyond its limit of 24, so one
// cannot count as the other.
const QColor ErrorColour(255, 150, 140);
const QColor AddedColour(Qt::green);

// Debug lines written while one of these is alive.
class LogCatcher
{
public:
    LogCatcher()
    {
        // The list is static and outlives a catcher, so it is emptied here; otherwise a test would
        // see lines caught by an earlier one.
        lines().clear();
        previous = qInstallMessageHandler(&LogCatcher::handle);
    }
    // Puts back the handler found at construction. Nested catchers therefore have to end in
    // reverse order, which scoping on the stack gives.
    ~LogCatcher() { qInstallMessageHandler(previous); }
    static QStringList &lines()
    {
        // A message handler is a plain function pointer with no object attached, so the caught
        // lines live in a function-local static rather than in a field.
        static QStringList caught;
        return caught;
    }

private:
    // The message type is ignored, so warnings are kept beside debug lines. Nothing is passed on
    // to the previous handler: while a catcher lives, messages go to the list alone.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) { lines() << message; }
    QtMessageHandler previous;
};

// Types text into a field as key presses; characters outside ASCII go as bare key events.
void type(QWidget *field, const QString &text)
{
    for (const QChar ch : text) {
        // keyClick() with a char derives the key code from an ASCII character. Other characters
        // have no such code and travel as the text of the key event, which is what a line edit
        // inserts.
        if (ch.unicode() < 0x80)
            QTest::keyClick(field, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// How many pixels of a widget's rendering lie within a small distance of a colour.
int pixelsNear(QWidget *widget, const QColor &colour)
{
    // grab() renders the widget itself, style sheet included, so the count reflects what is
    // painted and not what the palette claims.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The distance is the sum of the three channel differences. Against (255, 150, 140), a
            // pixel of (250, 145, 135) is 15 away and counts, while (245, 140, 130) is 30 away and
            // does not. Glyph edges blended with the background mostly drop out, so tests compare
            // the count with 0 and not with an exact number.
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                    + qAbs(pixel.blue() - colour.blue()) < 24)
                ++count;
        }
    }
    return count;
}

} // namespace

// The login form in a window with the real dialog overlay, wired the way the main window wires
// them: a dialog request shows the overlay, the overlay's close request hides it.
class TestLoginForm : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the private slots through the meta-object: initTestCase() runs once, init()
    // and cleanup() run around each test function and each data row, and a slot ending in _data
    // fills the table for the function of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void pinFieldTakesOneToFourDigits_data();
    void pinFieldTakesOneToFourDigits();
    void login_data();
    void login();
    void traineeWithoutAPinChoosesANewOne_data();
    void traineeWithoutAPinChoosesANewOne();
    void guestTrainsWithoutLoggingIn();
    void createAccount_data();
    void createAccount();
    void cancelledAccountLeavesNoConnection();
    void wrongPinAfterTheAccountDialogKeepsTheCurrentUser();
    void errorColourAgainAfterSuccess();
    void noOnShutDownLeavesNoConnection();
    void yesOnShutDownRunsTheFixedCommandOnce();
    void eachShowClearsFieldAndMessage();
    void hidingRemovesPendingConnections();
    void minimizeAndClose();
    void pressedLook_data();
    void pressedLook();
    void guestAndLoginInTheStation();
    void tilesLatestTrainedFirstAndSearched();
    void lockoutAfterFiveWrongPins();
    void labTraineesLogInAnywhere_data();
    void labTraineesLogInAnywhere();
    void instructorGivesThePassphrase_data();
    void instructorGivesThePassphrase();

private:
    int listeners() const;
    // Looks the button up by object name below the current form, so the helpers follow when a test
    // points form at another LoginForm.
    QPushButton *button(const char *name) const { return TestEnv::child<QPushButton>(form, name); }
    MyLineEdit *pinField() const { return TestEnv::child<MyLineEdit>(form, "loginLine"); }
    QLabel *message() const { return TestEnv::child<QLabel>(form, "error_label"); }
    // This is the colour set on the label, which a style sheet may override when painting;
    // pixelsNear() covers the painted result.
    QColor messageColour() const { return message()->palette().color(QPalette::WindowText); }
    UserDialog *userDialog() const { return overlay->findChild<UserDialog *>(); }
    // "CREATE NEW ACCOUNT", then the user dialog filled in and confirmed.
    void createAccountThroughDialog(const QString &name, const QString &pin);
    QPushButton *visibleDecisionButton(const char *name) const;

    // Owns form and overlay as their Qt parent. The two pointers below are plain references that
    // become invalid when the window is deleted.
    QWidget *window = nullptr;
    LoginForm *form = nullptr;
    CountingOverlay *overlay = nullptr;
    // The dialogs the form asked for, in order of asking; a test compares the whole list, so an
    // extra request fails it as well.
    QList<DialogOpt> requests;
};

void TestLoginForm::initTestCase()
{
    // QSignalSpy stores arguments as QVariant, and the tests read them back with
    // value<FormEnum>(). Both need the types known to the meta-type system before the first spy is
    // made.
    qRegisterMetaType<FormEnum>();
    qRegisterMetaType<DialogOpt>();
}

void TestLoginForm::init()
{
    // The globals are reset before the paths are used, and the directory tree is removed before it
    // is created anew, so each row starts with no users, records or logs from the row before.
    TestEnv::resetGlobals();
    QDir(dataPath + QStringLiteral("Korvex")).removeRecursively();
    createDataDirectories();
    screenGeometry = QRect(0, 0, 1920, 1080);
    window = new QWidget;
    window->resize(1920, 1080);
    form = new LoginForm(window);
    form->resize(1920, 1080);
    // Created after the form, and so stacked above it as a later sibling.
    overlay = new CountingOverlay(window);
    dialogForm = overlay;
    requests.clear();
    // Takes the main window's part. showDialog() has no parameter, so the kind of dialog has to be
    // put into dialogOpt first. The request is recorded before anything is shown.
    connect(form, &LoginForm::ShowDialogForm, this, [this](DialogOpt opt) {
        requests << opt;
        overlay->dialogOpt = opt;
        overlay->showDialog();
    });
    connect(overlay, &DialogForm::hideDialog, overlay, &DialogForm::hideAllDialogs);
    window->show();
    // Shortcuts and keyboard focus work in the active window, and the Return key reaches the LOGIN
    // button through a shortcut. If activation fails, the test fails here and its body is not run.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestLoginForm::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the variable set by
    // labTraineesLogInAnywhere() does not leak into later tests even when that one stops halfway.
    qunsetenv("KORVEX_STATION_INI");
    // Deletes form and overlay as children. The pointers are cleared afterwards so that a second
    // call does no harm: guestAndLoginInTheStation() calls this by hand, Qt Test calls it again,
    // and deleting a null pointer does nothing.
    delete window;
    window = nullptr;
    form = nullptr;
    overlay = nullptr;
    dialogForm = nullptr;
}

// Sums the connections on the answer signals. 0 means that no question is pending; 2 means one
// pending question with a handler for each of its two answers. Connections made by a test itself
// count as well.
int TestLoginForm::listeners() const
{
    int count = 0;
    for (const char *signal : AnswerSignals)
        count += overlay->listeners(signal);
    return count;
}

// Types the same PIN into both fields, so differing PINs are not exercised here. A QVERIFY that
// fails in this helper marks the test as failed but returns just to the caller, which then goes
// on.
void TestLoginForm::createAccountThroughDialog(const QString &name, const QString &pin)
{
    QTest::mouseClick(button("createAccBtn"), Qt::LeftButton);
    QVERIFY(overlay->isVisible());
    QVERIFY(userDialog()->isVisible());
    type(TestEnv::child<QWidget>(userDialog(), "login"), name);
    type(TestEnv::child<QWidget>(userDialog(), "pin1"), pin);
    type(TestEnv::child<QWidget>(userDialog(), "pin2"), pin);
    QTest::mouseClick(TestEnv::child<QPushButton>(userDialog(), "okBtn"), Qt::LeftButton);
}

// Gives null when no decision dialog exists or when it is hidden, so callers verify the pointer
// before clicking. In the shutdown question "leftBtn" is NO and "rightBtn" is YES.
QPushButton *TestLoginForm::visibleDecisionButton(const char *name) const
{
    auto *dialog = overlay->findChild<DecisionDialog *>();
    if (!dialog || !dialog->isVisible())
        return nullptr;
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

void TestLoginForm::pinFieldTakesOneToFourDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("four digits") << "1234" << "1234";
    QTest::newRow("one digit") << "7" << "7";
    // A PIN is text and not a number: read as a number, this would come back as 7.
    QTest::newRow("leading zeros") << "0007" << "0007";
    QTest::newRow("fifth digit dropped") << "123456" << "1234";
    QTest::newRow("letters dropped") << "1a2b3c" << "123";
    QTest::newRow("plus sign") << "+12" << "12";
    QTest::newRow("minus sign") << "-12" << "12";
    // A number parser using the locale could accept the separator; here it is dropped like a
    // letter, and the digits around it stay together.
    QTest::newRow("group separator") << "1,234" << "1234";
    QTest::newRow("space") << "12 34" << "1234";
    QTest::newRow("decimal point") << "1.5" << "15";
    // Unicode counts these characters as digits, so a filter built on QChar::isDigit() would let
    // them in. The empty result pins the field to ASCII 0 to 9.
    QTest::newRow("other scripts' digits") << QString::fromUtf8("\xd9\xa1\xd9\xa2\xd9\xa3") << "";
    QTest::newRow("full-width digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92") << "";
}

void TestLoginForm::pinFieldTakesOneToFourDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    // The text arrives one key at a time, so the field judges each character by itself: for
    // "1a2b3c" the letters are refused one by one and "123" remains.
    type(pinField(), typed);
    QCOMPARE(pinField()->text(), kept);
    // The PIN never shows on the screen.
    QVERIFY(!pinField()->displayText().contains(QRegularExpression(QStringLiteral("[0-9]"))));
}

void TestLoginForm::login_data()
{
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QString>("trainee"); // the tile tapped
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: logged in
    QTest::addColumn<QString>("current"); // the current user afterwards

    // Users: anna 1234, bob 0123, cara 5555; cara is the current user, the station in guest mode.
    for (const bool byReturn : {false, true}) {
        const char *how = byReturn ? "Return" : "LOGIN";
        auto row = [how](const char *name) -> QTestData & { return QTest::addRow("%s, %s", how, name); };
        row("empty") << byReturn << "anna" << "" << "Please type your pin number" << "cara";
        row("no such PIN") << byReturn << "anna" << "9999" << "Incorrect pin" << "cara";
        // A prefix of the right PIN is refused: "123" does not open a record holding "1234".
        row("three digits of a stored PIN") << byReturn << "anna" << "123" << "Incorrect pin" << "cara";
        row("first three digits of a PIN") << byReturn << "bob" << "012" << "Incorrect pin" << "cara";
        // The PIN is checked against the chosen trainee alone, and the message does not say that
        // it is someone else's.
        row("another trainee's PIN") << byReturn << "anna" << "0123" << "Incorrect pin" << "cara";
        row("anna") << byReturn << "anna" << "1234" << "" << "anna";
        row("leading zero") << byReturn << "bob" << "0123" << "" << "bob";
    }
}

void TestLoginForm::login()
{
    QFETCH(bool, byReturn);
    QFETCH(QString, trainee);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, current);

    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    QVERIFY(createUser(QStringLiteral("bob"), QStringLiteral("0123")));
    QVERIFY(createUser(QStringLiteral("cara"), QStringLiteral("5555")));
    // The list is complete before the address is taken, since adding a user may move its elements.
    // The names were created in alphabetical order, so index 2 is cara whether the list keeps
    // creation order or sorts by name.
    currentUser = &userList[2];
    // Starting in guest mode makes both outcomes visible: a login has to switch it off, a refusal
    // has to leave it on.
    guestMode = true;
    QSignalSpy forms(form, &LoginForm::ShowNextForm);

    form->chooseTrainee(trainee);
    QVERIFY(pinField()->isVisible());
    type(pinField(), typed);
    if (byReturn)
        QTest::keyClick(pinField(), Qt::Key_Return); // the button's shortcut clicks it a moment later
    else
        QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    // Waits for either outcome, a message or a form change, so a wrong result is reported by the
    // comparisons below instead of a timeout. The this-> is needed because the fetched column
    // named message hides the member function.
    QTRY_VERIFY_WITH_TIMEOUT(!this->message()->text().isEmpty() || !forms.isEmpty(), 5000);

    QVERIFY(currentUser);
    QCOMPARE(currentUser->name(), current);
    QCOMPARE(this->message()->text(), message);
    if (message.isEmpty()) {
        QCOMPARE(forms.count(), 1);
        // The first emission's first argument, which is the form to go to.
        QCOMPARE(forms.first().first().value<FormEnum>(), FormMenu);
        QVERIFY(!guestMode);
    } else {
        QCOMPARE(forms.count(), 0);
        QVERIFY(guestMode);
        QCOMPARE(messageColour(), ErrorColour);
        // The typed PIN stays for a correction.
        QCOMPARE(pinField()->text(), typed);
    }
}

// A record mended from a file of 0 or 1 bytes holds no PIN: tapping its tile asks for a new PIN,
// typed twice on the pad, which is written into the record before the trainee is logged in.
void TestLoginForm::traineeWithoutAPinChoosesANewOne_data()
{
    QTest::addColumn<QByteArray>("bytes"); // dora.usr
    QTest::addColumn<QStringList>("typed"); // each followed by LOGIN
    QTest::addColumn<QString>("message");   // after the last
    QTest::addColumn<QString>("prompt");    // the field's label after the last; "user pin:": logged in

    const QString choose = QStringLiteral("No PIN is kept for this trainee: choose a new PIN of four digits");
    const QString differ = QStringLiteral("The PINs differ: choose a new PIN of four digits");
    QTest::newRow("0 bytes") << QByteArray() << QStringList{"4321", "4321"} << "" << "user pin:";
    QTest::newRow("1 byte") << QByteArray("d") << QStringList{"0042", "0042"} << "" << "user pin:";
    // LOGIN is pressed with nothing typed. That is refused like "432", and the prompt stays at the
    // first entry.
    QTest::newRow("empty PIN not taken") << QByteArray() << QStringList{""} << "Please choose four digits" << "new PIN:";
    // No entry at all: the question is put by tapping the tile, before LOGIN is pressed.
    QTest::newRow("asked at once") << QByteArray() << QStringList{} << choose << "new PIN:";
    QTest::newRow("then repeated") << QByteArray() << QStringList{"4321"} << "" << "repeat PIN:";
    QTest::newRow("three digits") << QByteArray() << QStringList{"432"} << "Please choose four digits" << "new PIN:";
    QTest::newRow("PINs differ") << QByteArray() << QStringList{"4321", "4312"} << differ << "new PIN:";
    // 4321 is taken as the first entry, 4312 differs and throws both away, then 5555 is a new
    // first entry and its repeat. The stored PIN has to be 5555, the last one typed.
    QTest::newRow("differ, then again") << QByteArray() << QStringList{"4321", "4312", "5555", "5555"} << "" << "user pin:";
}

void TestLoginForm::traineeWithoutAPinChoosesANewOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, prompt);

    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    // The bytes go straight to disk, past createUser(), and loadUsers() then has to make a usable
    // record of them.
    QVERIFY(TestEnv::writeFile(usersPath + QStringLiteral("dora.usr"), bytes));
    loadUsers();
    QSignalSpy forms(form, &LoginForm::ShowNextForm);
    const QString dora = usersPath + QStringLiteral("dora.usr");

    form->chooseTrainee(QStringLiteral("dora"));
    for (const QString &pin : typed) {
        type(pinField(), pin);
        QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    }

    QCOMPARE(TestEnv::child<QLabel>(form, "label_username")->text(), prompt);
    QCOMPARE(this->message()->text(), message);
    // Any prompt other than "user pin:" means that the trainee is still choosing. Until the repeat
    // matches, nobody is logged in and the file keeps its bytes unchanged.
    if (prompt != QStringLiteral("user pin:")) {
        QCOMPARE(forms.count(), 0);
        QVERIFY(!currentUser);
        // A PIN too short stays for a correction; any other step starts the field afresh.
        const bool tooShort = message == QStringLiteral("Please choose four digits");
        // The conditional also guards the call: typed is empty in the "asked at once" row, and
        // last() must not be called on an empty list. There tooShort is false, so it is not
        // evaluated.
        QCOMPARE(pinField()->text(), tooShort ? typed.last() : QString());
        QCOMPARE(TestEnv::readFile(dora), bytes);
        return;
    }
    QCOMPARE(forms.count(), 1);
    QVERIFY(currentUser);
    QCOMPARE(currentUser->name(), QStringLiteral("dora"));
    const QByteArray written = TestEnv::readFile(dora);
    // A full record is written, not just the PIN put into a file of 0 or 1 bytes.
    QCOMPARE(written.size(), UserRecord::Size);
    UserRecord stored;
    stored.overlayBytes(written);
    QCOMPARE(stored.pinText(), typed.last());
    // The new PIN is the trainee's from now on: the next login takes it as any PIN.
    form->hide();
    // Showing the form again brings back the tiles, so this second login starts from a fresh
    // choice of trainee.
    form->show();
    form->chooseTrainee(QStringLiteral("dora"));
    QCOMPARE(TestEnv::child<QLabel>(form, "label_username")->text(), QStringLiteral("user pin:"));
    type(pinField(), typed.last());
    QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    // The spy has been listening since before the first login, so the second one brings the count
    // to 2.
    QCOMPARE(forms.count(), 2);
}

void TestLoginForm::guestTrainsWithoutLoggingIn()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    // Somebody is logged in beforehand, so the null check at the end shows that GUEST ended that
    // login.
    currentUser = &userList[0];
    QSignalSpy forms(form, &LoginForm::ShowNextForm);

    QTest::mouseClick(button("offlineButton"), Qt::LeftButton);

    QVERIFY(guestMode);
    QCOMPARE(forms.count(), 1);
    QCOMPARE(forms.first().first().value<FormEnum>(), FormPreview);
    // Nobody is logged in while a guest trains, so nothing lands in anyone's record.
    QCOMPARE(currentUser.get(), nullptr);
}

void TestLoginForm::createAccount_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("usersFolderUsable");
    QTest::addColumn<QString>("error"); // empty: created

    // anna 1234 exists. Each refusal has its own message.
    const QString taken = QStringLiteral("Error user with this name or PIN already exists");
    QTest::newRow("new user") << "Bob" << "4321" << true << "";
    QTest::newRow("name with spaces and accents") << QString::fromUtf8("Zo\xc3\xab van Dijk") << "4321" << true << "";
    // A file system that tells case apart could hold both files, so the clash has to be found by
    // comparing names without regard to case.
    QTest::newRow("name taken, other case") << "ANNA" << "4321" << true << taken;
    // Two trainees may share a PIN, although the refusal text above mentions it. Login checks the
    // PIN against the chosen trainee, so a shared PIN stays unambiguous.
    QTest::newRow("another trainee's PIN") << "bob" << "1234" << true << "";
    QTest::newRow("slash in the name") << "a/b" << "4321" << true << "A user name cannot contain / or \\";
    QTest::newRow("empty name") << "" << "4321" << true << "Please type a user name";
    QTest::newRow("hidden file name") << ".bob" << "4321" << true << "A user name cannot start with a dot";
    QTest::newRow("100-byte name") << QString(100, 'n') << "4321" << true << "This user name is too long";
    QTest::newRow("users folder unusable") << "Bob" << "4321" << false
                                           << "The new user could not be saved in the data location";
}

void TestLoginForm::createAccount()
{
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(bool, usersFolderUsable);
    QFETCH(QString, error);
    const bool created = error.isEmpty();

    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    currentUser = &userList[0];
    // A plain file takes the folder's place, so saving below it fails whatever rights the test
    // runs with; permission bits would not stop root. cleanPath() drops the trailing slash of
    // usersPath, without which a file can be created under that name. This comes after anna is
    // made, so she is still in the list.
    if (!usersFolderUsable) {
        QVERIFY(QDir(usersPath).removeRecursively());
        QVERIFY(TestEnv::writeFile(QDir::cleanPath(usersPath), "not a folder"));
    }
    // Hidden files are listed too, so a refused ".bob" or a half-written dot file would show up in
    // the comparison.
    const QStringList filesBefore = QDir(usersPath).entryList(QDir::Files | QDir::Hidden);

    createAccountThroughDialog(name, pin);

    QVERIFY(!overlay->isVisible());
    QCOMPARE(requests, QList<DialogOpt>{DialogNewUser});
    // The handlers are gone as soon as the dialog is answered, whether the account was created or
    // refused.
    QCOMPARE(listeners(), 0);
    // The new user is not logged in.
    QCOMPARE(currentUser->name(), QStringLiteral("anna"));
    const QStringList filesAfter = QDir(usersPath).entryList(QDir::Files | QDir::Hidden);
    if (created) {
        QCOMPARE(message()->text(), QStringLiteral("User added successfully"));
        QCOMPARE(messageColour(), AddedColour);
        // entryList() sorts by name, ignoring case, and the names created in this table sort after
        // anna.usr. A new row with an earlier name would need its entry inserted in order instead
        // of appended.
        QCOMPARE(filesAfter, QStringList(filesBefore) << name + QStringLiteral(".usr"));
        UserRecord stored;
        stored.overlayBytes(TestEnv::readFile(usersPath + name + QStringLiteral(".usr")));
        QCOMPARE(stored.name(), name);
        QCOMPARE(stored.pinText(), pin);

        // The new PIN logs in at once.
        QSignalSpy forms(form, &LoginForm::ShowNextForm);
        // The tiles are refreshed some time after the account is made, so the test waits until the
        // name is among them before choosing it.
        QTRY_VERIFY(std::any_of(form->tiles().cbegin(), form->tiles().cend(),
                                [&name](const Trainee &t) { return t.name == name; }));
        form->chooseTrainee(name);
        type(pinField(), pin);
        QTest::mouseClick(button("loginButton"), Qt::LeftButton);
        QCOMPARE(forms.count(), 1);
        QCOMPARE(currentUser->name(), name);
    } else {
        QCOMPARE(message()->text(), error);
        QCOMPARE(messageColour(), ErrorColour);
        QCOMPARE(filesAfter, filesBefore);
        // A refusal leaves the list in memory alone as well: it still holds just anna.
        QCOMPARE(userList.size(), 1);
    }
}

void TestLoginForm::cancelledAccountLeavesNoConnection()
{
    QTest::mouseClick(button("createAccBtn"), Qt::LeftButton);
    // One handler for confirming and one for cancelling.
    QCOMPARE(listeners(), 2);
    QTest::mouseClick(TestEnv::child<QPushButton>(userDialog(), "cancelBtn"), Qt::LeftButton);
    QVERIFY(!overlay->isVisible());
    QCOMPARE(listeners(), 0);
    QVERIFY(message()->text().isEmpty());

    // Asked again (twice, as a double tap would): one handler for each answer.
    QTest::mouseClick(button("createAccBtn"), Qt::LeftButton);
    // QTest delivers the click straight to the button, so it arrives even though the overlay now
    // covers the form.
    QTest::mouseClick(button("createAccBtn"), Qt::LeftButton);
    QCOMPARE(overlay->listeners(SIGNAL(rightButtonSignalUserDialog(QString, QString))), 1);
    QCOMPARE(overlay->listeners(SIGNAL(leftButtonSignalUserDialog())), 1);

    type(TestEnv::child<QWidget>(userDialog(), "login"), QStringLiteral("anna"));
    type(TestEnv::child<QWidget>(userDialog(), "pin1"), QStringLiteral("1234"));
    type(TestEnv::child<QWidget>(userDialog(), "pin2"), QStringLiteral("1234"));
    QTest::mouseClick(TestEnv::child<QPushButton>(userDialog(), "okBtn"), Qt::LeftButton);
    // With two handlers on the confirm signal the second would find anna already there and replace
    // the success message with the error, so the list size and the text together show that the
    // answer was handled once.
    QCOMPARE(userList.size(), 1);
    QCOMPARE(message()->text(), QStringLiteral("User added successfully"));
    QCOMPARE(listeners(), 0);
}

// CREATE ACCOUNT, cancel, a wrong PIN, CREATE ACCOUNT again: the account dialog keeps a copy of
// the users, and the current user must still be the list's own record afterwards (a training's
// time written through it lands in the list and in the file).
void TestLoginForm::wrongPinAfterTheAccountDialogKeepsTheCurrentUser()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    currentUser = &userList[0];
    // Opens the account dialog and leaves it by cancel. It is run before and after the wrong PIN,
    // so the current user is checked with the dialog's copy of the users made at both points.
    const auto cancel = [this] {
        QTest::mouseClick(button("createAccBtn"), Qt::LeftButton);
        QTest::mouseClick(TestEnv::child<QPushButton>(userDialog(), "cancelBtn"), Qt::LeftButton);
    };
    cancel();
    form->chooseTrainee(QStringLiteral("anna"));
    type(pinField(), QStringLiteral("9999"));
    QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    QCOMPARE(message()->text(), QStringLiteral("Incorrect pin"));
    cancel();
    // constData() gives the list's address without detaching it from a copy that shares its data.
    // Plain indexing on a shared list could detach, moving the records and changing the very thing
    // being compared.
    QVERIFY(currentUser.get() == userList.constData());
    // A new record starts at 0, so adding 60 through the pointer has to read as 60 through the
    // list. Had the two come apart, the list would still say 0.
    currentUser->totalTime += 60;
    QCOMPARE(userList[0].totalTime, 60);
    QVERIFY(saveCurrentUser());
    UserRecord stored;
    stored.overlayBytes(TestEnv::readFile(usersPath + QStringLiteral("anna.usr")));
    QCOMPARE(stored.totalTime, 60);
}

void TestLoginForm::errorColourAgainAfterSuccess()
{
    createAccountThroughDialog(QStringLiteral("anna"), QStringLiteral("1234"));
    QCOMPARE(message()->text(), QStringLiteral("User added successfully"));
    QCOMPARE(messageColour(), AddedColour);
    // Palette and rendering are both checked: a style sheet could go on painting the old colour
    // while the palette already has the new one. The second count shows that no trace of the other
    // colour is left.
    QVERIFY(pixelsNear(message(), AddedColour) > 0);
    QCOMPARE(pixelsNear(message(), ErrorColour), 0);

    form->chooseTrainee(QStringLiteral("anna"));
    type(pinField(), QStringLiteral("9999"));
    QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    QCOMPARE(message()->text(), QStringLiteral("Incorrect pin"));
    QCOMPARE(messageColour(), ErrorColour);
    QVERIFY(pixelsNear(message(), ErrorColour) > 0);
    QCOMPARE(pixelsNear(message(), AddedColour), 0);

    createAccountThroughDialog(QStringLiteral("bob"), QStringLiteral("5678"));
    QCOMPARE(messageColour(), AddedColour);
    form->hide();
    form->show();
    // "BOB" clashes with bob, which gives an error directly after a success with a hide and show
    // between them. The success colour must not survive that.
    createAccountThroughDialog(QStringLiteral("BOB"), QStringLiteral("1111"));
    QCOMPARE(message()->text(), QStringLiteral("Error user with this name or PIN already exists"));
    QCOMPARE(messageColour(), ErrorColour);
}

void TestLoginForm::noOnShutDownLeavesNoConnection()
{
    LogCatcher log;
    // click() acts on the button without a mouse position. The button is hidden on the form, so a
    // synthetic mouse click would not suit it.
    button("shutDownBtn")->click();
    QCOMPARE(requests, QList<DialogOpt>{DialogShutDown});
    QCOMPARE(listeners(), 2);
    QPushButton *no = visibleDecisionButton("leftBtn");
    QVERIFY(no);
    QTest::mouseClick(no, Qt::LeftButton);
    QVERIFY(!overlay->isVisible());
    // Counted before the test adds its own connection below, which would otherwise be included.
    QCOMPARE(listeners(), 0);

    // Another form's question later: its YES reaches only that form.
    int answered = 0;
    connect(overlay, &DialogForm::rightButtonDecision, this, [&answered] { ++answered; });
    overlay->dialogOpt = DialogFullScreen;
    overlay->showDialog();
    QPushButton *yes = visibleDecisionButton("rightBtn");
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
    // The shutdown question was answered NO, so this later YES must reach the new listener once
    // and must not start the command. "process" is the line written to the log when the command is
    // run, as the next test shows.
    QCOMPARE(answered, 1);
    QVERIFY(!LogCatcher::lines().contains(QStringLiteral("process")));
    // The lambda refers to the local variable answered, so the connection has to end before this
    // function returns.
    disconnect(overlay, &DialogForm::rightButtonDecision, this, nullptr);
}

void TestLoginForm::yesOnShutDownRunsTheFixedCommandOnce()
{
    // A stand-in for the system command, found first on the path: it writes down its arguments.
    const QString bin = TestEnv::root() + QStringLiteral("/bin");
    const QString record = TestEnv::root() + QStringLiteral("/shutdown-arguments");
    // The script appends to this file, so lines from an earlier run have to go first.
    QFile::remove(record);
    QVERIFY(TestEnv::writeFile(bin + QStringLiteral("/shutdown"),
                               "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record.toUtf8() + "'\n"));
    // Execute permission lets it be started, and read permission is needed as well, because the
    // shell opens the script to interpret it.
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("/shutdown"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The path holds this one directory, so the system's own shutdown command cannot be found by
    // name. The script still runs: its interpreter is given by full path, and printf is built into
    // the usual shells.
    qputenv("PATH", bin.toUtf8());

    LogCatcher log;
    button("shutDownBtn")->click();
    QPushButton *yes = visibleDecisionButton("rightBtn");
    QVERIFY(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
    // The command is started during the click and takes its environment with it, so the path can
    // be restored at once for the rest of the test program.
    qputenv("PATH", path);

    QVERIFY(!overlay->isVisible());
    QCOMPARE(listeners(), 0);
    QCOMPARE(LogCatcher::lines().count(QStringLiteral("process")), 1);
    // The command runs as a separate process, hence the wait. It writes one argument per line and
    // appends, so a second run would double the text and fail the exact comparison.
    QTRY_COMPARE_WITH_TIMEOUT(TestEnv::readFile(record), QByteArray("-s\n-f\n-t\n5\n"), 10000);
    // The form stays as it was.
    QVERIFY(form->isVisible());
    QVERIFY(message()->text().isEmpty());
}

void TestLoginForm::eachShowClearsFieldAndMessage()
{
    // Wraps the texts of the "LoginForm" context in angle brackets, so GUEST becomes <GUEST>. Text
    // that bypasses translation would stay bare.
    TestEnv::MarkingTranslator translator("LoginForm");
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    for (int show = 0; show < 3; ++show) {
        form->chooseTrainee(QStringLiteral("anna"));
        type(pinField(), QStringLiteral("12"));
        QTest::mouseClick(button("loginButton"), Qt::LeftButton);
        QCOMPARE(message()->text(), QStringLiteral("Incorrect pin"));

        form->hide();
        // Both globals are set to something else, so the checks below pass only if showing the
        // form sets them.
        actualWidget = nullptr;
        actualForm = FormMenu;
        // The second show in another language.
        if (show == 1)
            QCoreApplication::installTranslator(&translator);
        form->show();
        // Removed directly after the show, so the marked texts checked below were set while the
        // form was being shown. In the other two rounds it was not installed, and the call just
        // returns false.
        QCoreApplication::removeTranslator(&translator);

        QVERIFY(pinField()->text().isEmpty());
        QVERIFY(message()->text().isEmpty());
        QCOMPARE(actualWidget, form);
        QCOMPARE(actualForm, FormLogin);
        // Back on the tiles: who is training is asked again.
        QVERIFY(TestEnv::child<QWidget>(form, "traineeTiles")->isVisible());
        QVERIFY(!pinField()->isVisible());
        // Round 1 expects <LOGIN>, rounds 0 and 2 plain LOGIN. The last round shows that the form
        // also returns to the first language.
        const QString mark = show == 1 ? QStringLiteral("<%1>") : QStringLiteral("%1");
        QCOMPARE(TestEnv::child<QLabel>(form, "label_username")->text(), mark.arg(QStringLiteral("user pin:")));
        QCOMPARE(button("offlineButton")->text(), mark.arg(QStringLiteral("GUEST")));
        QCOMPARE(button("loginButton")->text(), mark.arg(QStringLiteral("LOGIN")));
        QCOMPARE(button("createAccBtn")->text(), mark.arg(QStringLiteral("CREATE NEW \n ACCOUNT")));
        QVERIFY(button("shutDownBtn")->text().isEmpty());
        QVERIFY(!button("shutDownBtn")->isVisible());
    }
}

void TestLoginForm::hidingRemovesPendingConnections()
{
    QTest::mouseClick(button("createAccBtn"), Qt::LeftButton);
    // The account question is still open here. Its two handlers have to go when the shutdown
    // question adds its own; otherwise the count would be 4.
    button("shutDownBtn")->click();
    // The second question's answers replace the first's.
    QCOMPARE(listeners(), 2);
    form->hide();
    QCOMPARE(listeners(), 0);
}

void TestLoginForm::minimizeAndClose()
{
    QSignalSpy minimized(form, &LoginForm::minimize);
    QTest::mouseClick(button("minimizeButton"), Qt::LeftButton);
    QCOMPARE(minimized.count(), 1);

    // A zero timer fires once an event loop runs, so the click happens inside exec() below.
    // Clicked before that, the request to quit would come too early to end the loop.
    QTimer::singleShot(0, this, [this] { QTest::mouseClick(button("closeBtn"), Qt::LeftButton); });
    // Only if the button does nothing.
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    // Without this limit a dead close button would hang the run. After 20 s the loop ends with
    // code 1, and the comparison with 0 fails.
    fallback.start(20000);
    // The application's own event loop, the one the button ends.
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestLoginForm::pressedLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("LOGIN") << "loginButton";
    QTest::newRow("GUEST") << "offlineButton";
    QTest::newRow("create account") << "createAccBtn";
    QTest::newRow("minimize") << "minimizeButton";
}

void TestLoginForm::pressedLook()
{
    QFETCH(QString, name);
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    // LOGIN belongs to the PIN entry, so a trainee has to be chosen before that button can be
    // pressed.
    if (name == QLatin1String("loginButton"))
        form->chooseTrainee(QStringLiteral("anna"));
    QPushButton *pressed = button(qPrintable(name));
    QSignalSpy clicked(pressed, &QPushButton::clicked);

    // Press and release are sent separately so that the "touched" property can be read while the
    // button is down. The release falls inside the button, which makes it one click.
    QTest::mousePress(pressed, Qt::LeftButton);
    QCOMPARE(pressed->property("touched"), QVariant(true));
    QTest::mouseRelease(pressed, Qt::LeftButton);
    QCOMPARE(pressed->property("touched"), QVariant(false));
    QCOMPARE(clicked.count(), 1);
}

// The way a guest meets the form in the station: the training screen's return leads here; from
// here a guest session, an account, and a login by the Return key into the menu.
void TestLoginForm::guestAndLoginInTheStation()
{
    // The real main window replaces the fixture's.
    cleanup();
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    // Anna's file stays on disk while the list in memory is emptied, so the main window has to
    // load her itself.
    userList.clear();
    QVERIFY(TestEnv::writeFile(configPath, "<application_params>\n <language>en</language>\n <recordingPath>"
                                               + dataPath.toUtf8()
                                               + "</recordingPath>\n <selected_camera></selected_camera>\n</application_params>\n"));
    MainWindow station;
    station.showFullScreen();
    QApplication::setActiveWindow(&station);
    QVERIFY(QTest::qWaitForWindowActive(&station));
    auto *menu = station.findChild<Menu *>();
    auto *preview = station.findChild<PreviewForm *>();
    // Points the shared helpers button(), pinField() and message() at the station's own form. The
    // station owns it, so the pointer must not be used after this function.
    form = station.findChild<LoginForm *>();
    QVERIFY(menu && preview && form);
    // True once a page is visible and its transition is over: no graphics effect left on it and
    // both animation timers stopped. Clicks wait for this, since a page is still changing during
    // the fade. The timers are found by object name and have to exist.
    auto settled = [&station](QWidget *shown) {
        return shown->isVisible() && !shown->graphicsEffect()
               && !station.findChild<QTimer *>(QStringLiteral("opacityTimer"))->isActive()
               && !station.findChild<QTimer *>(QStringLiteral("blurTimer"))->isActive();
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(menu), 10000);
    QCOMPARE(currentUser->name(), QStringLiteral("anna"));

    // A guest session that this form started earlier ends on the training screen's return.
    guestMode = true;
    QTest::mouseClick(TestEnv::child<QPushButton>(menu, "trainingButton"), Qt::LeftButton);
    auto *catalogue = station.findChild<ChooseTrainingForm *>();
    QTRY_VERIFY_WITH_TIMEOUT(settled(catalogue), 10000);
    QTest::mouseClick(TestEnv::child<QPushButton>(catalogue, "freeTrainingBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(settled(preview), 10000);
    QTest::mouseClick(TestEnv::child<QPushButton>(preview, "returnBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(settled(form), 10000);
    QCOMPARE(actualWidget, form);
    QCOMPARE(actualForm, FormLogin);
    QVERIFY(!isLiveViewActive());

    // GUEST again, and back.
    QTest::mouseClick(button("offlineButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(settled(preview), 10000);
    QVERIFY(guestMode);
    QTest::mouseClick(TestEnv::child<QPushButton>(preview, "returnBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(settled(form), 10000);
    QVERIFY(pinField()->text().isEmpty());

    // An account: the form waits, disabled, under the dialog.
    QTest::mouseClick(button("createAccBtn"), Qt::LeftButton);
    // cleanup() set dialogForm to null, so this overlay is the one the main window put there.
    auto *dialog = dialogForm->findChild<UserDialog *>();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 10000);
    QVERIFY(!form->isEnabled());
    type(TestEnv::child<QWidget>(dialog, "login"), QStringLiteral("bob"));
    type(TestEnv::child<QWidget>(dialog, "pin1"), QStringLiteral("5678"));
    type(TestEnv::child<QWidget>(dialog, "pin2"), QStringLiteral("5678"));
    QTest::mouseClick(TestEnv::child<QPushButton>(dialog, "okBtn"), Qt::LeftButton);
    QVERIFY(!dialogForm->isVisible());
    QVERIFY(form->isEnabled());
    QCOMPARE(message()->text(), QStringLiteral("User added successfully"));
    QTRY_VERIFY_WITH_TIMEOUT(settled(form), 10000);

    // The new user logs in with Return.
    QTRY_COMPARE(form->tiles().size(), 2);
    form->chooseTrainee(QStringLiteral("bob"));
    type(pinField(), QStringLiteral("5678"));
    QTest::keyClick(pinField(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(settled(menu), 10000);
    QVERIFY(!form->isVisible());
    QCOMPARE(currentUser->name(), QStringLiteral("bob"));
    QVERIFY(!guestMode);
    form = nullptr;
}

// The tiles: the latest trained first, those never trained after them by name, the archived
// left out; the search narrows them, typed on the on-screen keyboard.
void TestLoginForm::tilesLatestTrainedFirstAndSearched()
{
    for (const char *name : {"zoe", "anna", "bob", "carl", "dora"})
        QVERIFY(createUser(QString::fromLatin1(name), QStringLiteral("1234")));
    // Appends one 60-second training to the named trainee's log. The text has no zone and is
    // parsed as local time; setTimeSpec() then relabels the same clock time as UTC without
    // shifting it, so the order does not depend on the machine's time zone.
    auto logAt = [](const char *name, const char *start) {
        TrainingSession session;
        session.start = QDateTime::fromString(QString::fromLatin1(start), Qt::ISODate);
        session.start.setTimeSpec(Qt::UTC);
        session.seconds = 60;
        QVERIFY(appendTrainingSession(trainingLogPath(recordsPath + QString::fromLatin1(name) + "/"), session));
    };
    logAt("bob", "2026-03-01T10:00:00");
    logAt("dora", "2026-01-01T10:00:00");
    // Dora's later entry decides: with January alone she would come after bob's March. Carl's
    // April entry would put him second if he were not archived.
    logAt("dora", "2026-05-02T09:00:00");
    logAt("carl", "2026-04-01T10:00:00");
    QVERIFY(TestEnv::writeFile(usersPath + "lab_settings.txt", "archived=carl\n"));
    form->hide();
    form->show();
    // The spy is made after show(), so this relies on the tiles being announced from a later pass
    // of the event loop and not from within show().
    QSignalSpy shown(form, &LoginForm::tilesShown);
    QVERIFY(shown.wait(5000));
    QStringList names;
    for (const Trainee &t : form->tiles())
        names << t.name;
    QCOMPARE(names, (QStringList{"dora", "bob", "anna", "zoe"}));

    TestEnv::child<QPushButton>(form, "keyboardBtn")->click();
    QWidget *keyboard = TestEnv::child<QWidget>(form, "searchKeyboard");
    QVERIFY(keyboard->isVisible());
    // The letter matches anywhere in a name: dora, bob and zoe contain an o, anna does not. The
    // order of those left is unchanged.
    QTest::mouseClick(TestEnv::child<QPushButton>(keyboard, "keyboardLetter_o"), Qt::LeftButton);
    names.clear();
    for (const Trainee &t : form->tiles())
        names << t.name;
    QCOMPARE(names, (QStringList{"dora", "bob", "zoe"}));
    auto *tiles = TestEnv::child<QListWidget>(form, "traineeTiles");
    QCOMPARE(tiles->count(), 3);
    // A tap on a tile asks that trainee's PIN.
    const QRect first = tiles->visualItemRect(tiles->item(1));
    QTest::mouseClick(tiles->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_VERIFY(pinField()->isVisible());
    QCOMPARE(TestEnv::child<QLabel>(form, "traineeName")->text(), QStringLiteral("bob"));
}

void TestLoginForm::labTraineesLogInAnywhere_data()
{
    QTest::addColumn<QString>("trainee");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("in");
    QTest::newRow("new here, the lab's PIN") << "zoe" << "4444" << true;
    QTest::newRow("new here, another PIN") << "zoe" << "1234" << false;
    // Bob's record here is two hours old and the lab's entry one hour, so the lab's 9999 wins and
    // the local 5678 is refused.
    QTest::newRow("PIN changed elsewhere later, the lab's") << "bob" << "9999" << true;
    QTest::newRow("PIN changed elsewhere later, the old one") << "bob" << "5678" << false;
    // Anna's record has just been saved and the lab's entry is an hour old, so her local 1234 wins
    // over the lab's 1111.
    QTest::newRow("PIN changed here later, the record's") << "anna" << "1234" << true;
    QTest::newRow("PIN changed here later, the lab's older one") << "anna" << "1111" << false;
}

// At a station of a lab the tiles list the lab's trainees from the station's copy of the lab when
// the server is not reached; a trainee new to the station logs in with the lab's PIN and gets a
// record here; a PIN changed at another station after this station's record was saved holds, one
// changed here later holds over the lab's; the lab's archive hides a trainee this station holds.
void TestLoginForm::labTraineesLogInAnywhere()
{
    QFETCH(QString, trainee);
    QFETCH(QString, typed);
    QFETCH(bool, in);
    const QString ini = TestEnv::root() + QStringLiteral("/lab/station.ini");
    // Names a lab server on this machine where none is expected to answer, so the form has to fall
    // back on the copy written below.
    QVERIFY(TestEnv::writeFile(ini, "[station]\nlab_server=postgresql://127.0.0.1:9/korvex\nstation_name=Room 1\n"));
    qputenv("KORVEX_STATION_INI", ini.toUtf8());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const char *name : {"anna", "bob", "carl"})
        QVERIFY(createUser(QString::fromLatin1(name), name == QByteArray("bob") ? QStringLiteral("5678") : QStringLiteral("1234")));
    QFile bob(usersPath + QStringLiteral("bob.usr"));
    // The record's age is judged by the file's modification time, so bob's is moved back two
    // hours. ReadWrite keeps the contents; opening for writing alone would empty the file.
    QVERIFY(bob.open(QIODevice::ReadWrite) && bob.setFileTime(now.addSecs(-7200), QFileDevice::FileModificationTime));
    bob.close();
    // Times are offsets from one instant taken at the start, so the gaps between record and lab
    // entry stay the same however slowly the test runs.
    const auto stamp = [&](int seconds) { return now.addSecs(seconds).toString(Qt::ISODate).toLatin1(); };
    QVERIFY(TestEnv::writeFile(recordsPath + QStringLiteral("lab_cache.txt"),
                               "trainee\tanna\t1111\t0\t0\t" + stamp(-3600) + "\t.\n"
                               "trainee\tbob\t9999\t0\t0\t" + stamp(-3600) + "\t.\n"
                               "trainee\tcarl\t1234\t0\t1\t" + stamp(-3600) + "\t.\n"
                               "trainee\tzoe\t4444\t0\t0\t" + stamp(-3600) + "\t.\n"
                               "training\tzoe\tRoom%202\t2026-05-02T09:00:00\t60\tstopwatch\t0\t0\t\t\t\tnone\t1\t\t.\n"
                               "asof\t" + stamp(-60) + "\t.\n"));
    // The form was built before the station file and the lab copy existed; showing it again makes
    // it read them.
    form->hide();
    form->show();
    QSignalSpy shown(form, &LoginForm::tilesShown);
    QVERIFY(shown.wait(5000));
    QStringList names;
    for (const Trainee &t : form->tiles())
        names << t.name;
    // Zoe has a training and comes first; anna and bob have none and follow by name. Carl is left
    // out, his line carrying a 1 where the other trainees have 0.
    QCOMPARE(names, (QStringList{"zoe", "anna", "bob"}));

    QSignalSpy forms(form, &LoginForm::ShowNextForm);
    form->chooseTrainee(trainee);
    QVERIFY(pinField()->isVisible());
    type(pinField(), typed);
    QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!message()->text().isEmpty() || !forms.isEmpty(), 5000);
    if (!in) {
        QCOMPARE(message()->text(), QStringLiteral("Incorrect pin"));
        QVERIFY(!currentUser);
        // A refused PIN must not leave a record behind for zoe, who is known here from the lab's
        // copy alone.
        QCOMPARE(userIndex(QStringLiteral("zoe")) >= 0, false);
        return;
    }
    QCOMPARE(forms.count(), 1);
    QVERIFY(currentUser);
    QCOMPARE(currentUser->name(), trainee);
    // The record here holds the PIN that logged in.
    QVERIFY(pinMatches(trainee, typed));
}

// Five wrong PINs in a row lock that trainee's entry for 30 s, said on screen with the time
// left; the lock ends, and the next five wrong ones lock it for 60 s. Another trainee's entry
// stays open, and a right PIN after the lock logs in.
void TestLoginForm::lockoutAfterFiveWrongPins()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    QVERIFY(createUser(QStringLiteral("bob"), QStringLiteral("5678")));
    qint64 now = 1000;
    // The form asks this function for the time in milliseconds. now is captured by reference, so
    // adding to it moves the form's clock without any waiting.
    form->setClock([&now] { return now; });
    QSignalSpy forms(form, &LoginForm::ShowNextForm);
    // setText() replaces what is there, which matters because a refused PIN stays in the field and
    // typed digits would be added to it. It also works while the field is disabled.
    auto attempt = [this](const QString &pin) {
        pinField()->setText(pin);
        QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    };
    form->chooseTrainee(QStringLiteral("anna"));
    for (int i = 0; i < 4; ++i) {
        attempt(QStringLiteral("0000"));
        QCOMPARE(message()->text(), QStringLiteral("Incorrect pin"));
    }
    attempt(QStringLiteral("0000"));
    QCOMPARE(message()->text(), QStringLiteral("Five wrong attempts in a row: try again in 30 s"));
    QVERIFY(!pinField()->isEnabled());
    // Locked: not even the right PIN gets in.
    pinField()->setEnabled(true);
    attempt(QStringLiteral("1234"));
    QCOMPARE(forms.count(), 0);
    // 30000 - 12500 leaves 17500 ms, shown as 18: the time left is rounded up. The attempt made
    // during the lock did not extend it.
    now += 12500;
    form->chooseTrainee(QStringLiteral("anna"));
    QCOMPARE(message()->text(), QStringLiteral("Five wrong attempts in a row: try again in 18 s"));

    // Bob's entry is his own.
    form->chooseTrainee(QStringLiteral("bob"));
    QVERIFY(pinField()->isEnabled());
    QVERIFY(message()->text().isEmpty());

    // Now 30500 ms after the lock began, just past its end.
    now += 18000;
    form->chooseTrainee(QStringLiteral("anna"));
    QVERIFY(pinField()->isEnabled());
    // After a lock has ended, five fresh attempts are allowed again, but the number of earlier
    // locks is remembered: the next one lasts 60 s instead of 30.
    for (int i = 0; i < 5; ++i)
        attempt(QStringLiteral("1111"));
    QCOMPARE(message()->text(), QStringLiteral("Five wrong attempts in a row: try again in 60 s"));
    // Exactly 60 s later the entry is open again; the last millisecond of the lock is not counted
    // twice.
    now += 60000;
    form->chooseTrainee(QStringLiteral("anna"));
    attempt(QStringLiteral("1234"));
    QCOMPARE(forms.count(), 1);
    QCOMPARE(currentUser->name(), QStringLiteral("anna"));
}

void TestLoginForm::instructorGivesThePassphrase_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<bool>("loggedIn");

    QTest::newRow("right") << "correct horse" << true;
    // One letter short of the right passphrase, so a comparison by prefix would be noticed.
    QTest::newRow("wrong") << "correct hors" << false;
    QTest::newRow("empty") << "" << false;
}

// An instructor with a passphrase gives it after the PIN, on the on-screen keyboard.
void TestLoginForm::instructorGivesThePassphrase()
{
    QFETCH(QString, passphrase);
    QFETCH(bool, loggedIn);

    QVERIFY(createUser(QStringLiteral("usr"), QStringLiteral("1234")));
    QVERIFY(createUser(QStringLiteral("bob"), QStringLiteral("5678")));
    // The file gets a hash of the passphrase and not its text. Bob is left out of it, which makes
    // him an ordinary trainee.
    QVERIFY(Lab::writeInstructors(usersPath, {{QStringLiteral("usr"), Lab::hashPassphrase(QStringLiteral("correct horse"))}}));
    QSignalSpy forms(form, &LoginForm::ShowNextForm);
    form->chooseTrainee(QStringLiteral("usr"));
    type(pinField(), QStringLiteral("1234"));
    QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    // The right PIN alone logs no instructor in: no form change and no current user until the
    // passphrase is given.
    QCOMPARE(forms.count(), 0);
    QCOMPARE(currentUser.get(), nullptr);
    auto *field = TestEnv::child<QLineEdit>(form, "passphraseLine");
    QVERIFY(field->isVisible());
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    type(field, passphrase);
    QTest::mouseClick(button("passLoginBtn"), Qt::LeftButton);
    QCOMPARE(forms.count(), loggedIn ? 1 : 0);
    QCOMPARE(currentUser.get() != nullptr, loggedIn);
    // Set to the instructor's name on success and left empty on refusal, so other code can tell an
    // instructor's login from a trainee's.
    QCOMPARE(instructorSession, loggedIn ? QStringLiteral("usr") : QString());
    if (!loggedIn)
        QCOMPARE(message()->text(), QStringLiteral("Incorrect passphrase"));
    // A trainee who is no instructor logs in with the PIN alone.
    form->chooseTrainee(QStringLiteral("bob"));
    type(pinField(), QStringLiteral("5678"));
    QTest::mouseClick(button("loginButton"), Qt::LeftButton);
    QCOMPARE(currentUser->name(), QStringLiteral("bob"));
    // In the "right" row the instructor's session is still set at this point, so bob's login has
    // to clear it; otherwise he would inherit it.
    QVERIFY(instructorSession.isEmpty());
}

// The test class is declared in a .cpp file, so the meta-object code generated for it is included
// below, where the class is already complete.
KORVEX_TEST_MAIN(TestLoginForm)
#include "tst_loginform.moc"
