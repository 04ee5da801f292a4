/*
 * Drives UserDialog by key presses, clicks and a touch, and checks what its fields and labels show
 * and what okClicked and cancelClicked carry. A new dialog is made, shown and activated before a
 * test function or data row runs and deleted after it, so no typed text or error passes from one
 * to the next. A test calls prepare() to choose the record, the mode and the known users before it
 * types. In the accept-or-refuse tables an empty last column means that no okClicked may come.
 */
#include "tests/common/testenv.h"
#include "tests/common/fixtures.h"

#include "widgets/mylineedit.h"
#include "widgets/onscreenkeyboard.h"
#include "widgets/pinpad.h"
#include "widgets/userdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTouchDevice>
#include <QTranslator>

namespace {

// Types text into a field as key presses; characters outside ASCII go as bare key events.
void type(QWidget *field, const QString &text)
{
    for (const QChar ch : text) {
        // In "Zoë" the first two letters go through keyClick, where toLatin1() loses nothing below
        // 0x80, and ë (U+00EB) takes the other branch with its text attached.
        if (ch.unicode() < 0x80)
            QTest::keyClick(field, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

UserRecord user(const char *name, const char *pin)
{
    UserRecord record;
    record.setName(QString::fromUtf8(name));
    record.setPin(QString::fromLatin1(pin));
    return record;
}

// The order and the PINs matter: tests take anna as Users[0] and bob as Users[1], and data rows
// repeat 1234 and 5678 as literals, so a change here has to be carried into them.
const QVector<UserRecord> Users = {user("anna", "1234"), user("bob", "5678")};

} // namespace

// QtTest runs the private slots in order of declaration, calling init() and cleanup() around each
// data row, and a slot ending in _data supplies the rows for the slot named without that ending.
class TestUserDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createMode_data();
    void createMode();
    void editMode_data();
    void editMode();
    void textsOfEachMode_data();
    void textsOfEachMode();
    void prepareClearsWhatWasTyped();
    void pinFieldsTakeDigitsOnly();
    void tapOnAFieldGivesItTheKeyboard();
    void stationKeysTypeIntoTheFieldInUse();
    void cancelOnlyCancels();

private:
    MyLineEdit *field(const char *name) const { return TestEnv::child<MyLineEdit>(dialog, name); }
    QLabel *label(const char *name) const { return TestEnv::child<QLabel>(dialog, name); }
    QPushButton *button(const char *name) const { return TestEnv::child<QPushButton>(dialog, name); }

    UserDialog *dialog = nullptr;
};

void TestUserDialog::init()
{
    dialog = new UserDialog;
    dialog->show();
    // Keyboard focus belongs to the active window, so without activation the checks on
    // QApplication::focusWidget() could not pass.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

void TestUserDialog::cleanup()
{
    delete dialog;
    dialog = nullptr;
}

void TestUserDialog::createMode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("acceptedPin"); // empty: rejected

    QTest::newRow("new user") << "carl" << "4321" << "4321" << "4321";
    // The blanks at both ends and the two-byte ë must come back unchanged in the signal: the name
    // is neither trimmed nor altered.
    QTest::newRow("name as typed") << QString::fromUtf8(" Zo\xc3\xab van Dijk ") << "0000" << "0000" << "0000";
    QTest::newRow("empty name: the store decides") << "" << "4321" << "4321" << "4321";
    QTest::newRow("PIN of another user: the store decides") << "carl" << "1234" << "1234" << "1234";
    // The field stops at four digits, so 43210 leaves 4321, which equals the repeat and is
    // accepted.
    QTest::newRow("fifth digit never typed") << "carl" << "43210" << "4321" << "4321";
    QTest::newRow("PINs differ") << "carl" << "4321" << "4312" << "";
    // Equal entries are not enough: 432 matches 432 but is one digit short. The next row does the
    // same with two empty fields.
    QTest::newRow("same three digits") << "carl" << "432" << "432" << "";
    QTest::newRow("no PIN") << "carl" << "" << "" << "";
    QTest::newRow("not repeated") << "carl" << "4321" << "" << "";
    QTest::newRow("only repeated") << "carl" << "" << "4321" << "";
}

void TestUserDialog::createMode()
{
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(QString, repeated);
    QFETCH(QString, acceptedPin);

    dialog->prepare(UserRecord(), UserDialog::CreateMode, Users);
    QSignalSpy ok(dialog, &UserDialog::okClicked);
    QSignalSpy cancel(dialog, &UserDialog::cancelClicked);
    type(field("login"), name);
    type(field("pin1"), pin);
    type(field("pin2"), repeated);
    const QString typedPin = field("pin1")->text();
    QTest::mouseClick(button("okBtn"), Qt::LeftButton);

    QCOMPARE(cancel.count(), 0);
    if (acceptedPin.isEmpty()) {
        QCOMPARE(ok.count(), 0);
        QCOMPARE(label("errorLabel")->text(), QStringLiteral("Pin numbers do not match!"));
        // The dialog stays as it is for a correction.
        QCOMPARE(field("login")->text(), name);
        QCOMPARE(field("pin1")->text(), typedPin);
        QCOMPARE(field("pin2")->text(), repeated);
    } else {
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.first(), (QVariantList{name, acceptedPin}));
        QVERIFY(label("errorLabel")->text().isEmpty());
    }
}

void TestUserDialog::editMode_data()
{
    QTest::addColumn<QString>("stored");   // anna's PIN
    QTest::addColumn<QString>("current");  // typed into the first field
    QTest::addColumn<QString>("newPin");   // into the second
    QTest::addColumn<QString>("accepted"); // the PIN sent; empty: refused

    // anna (1234) changes her PIN; bob has 5678.
    QTest::newRow("right PIN, free new PIN") << "1234" << "1234" << "4321" << "4321";
    // PINs are handled as text: 0567 has to arrive with its zero, which a number would lose as
    // 567.
    QTest::newRow("new PIN with a leading zero") << "1234" << "1234" << "0567" << "0567";
    QTest::newRow("wrong current PIN") << "1234" << "1243" << "4321" << "";
    QTest::newRow("no current PIN") << "1234" << "" << "4321" << "";
    QTest::newRow("no new PIN") << "1234" << "1234" << "" << "";
    QTest::newRow("three-digit new PIN") << "1234" << "1234" << "432" << "";
    QTest::newRow("new PIN is the current one") << "1234" << "1234" << "1234" << "";
    // Another trainee's PIN is no reason to refuse (a refusal would tell that someone has it).
    QTest::newRow("new PIN is another user's") << "1234" << "1234" << "5678" << "5678";
    // A record mended from an empty file has no PIN: the empty one is no current PIN, and the
    // dialog asks for a new one twice instead.
    QTest::newRow("no PIN kept: new PIN twice") << "" << "4321" << "4321" << "4321";
    // The empty first field equals the empty stored PIN, yet this must not count as knowing the
    // current PIN; as a pair of new PINs, empty and 4321 differ.
    QTest::newRow("no PIN kept: empty is not the current PIN") << "" << "" << "4321" << "";
    QTest::newRow("no PIN kept: new PINs differ") << "" << "4321" << "4312" << "";
}

void TestUserDialog::editMode()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(QString, newPin);
    QFETCH(QString, accepted);

    UserRecord anna = Users[0];
    anna.setPin(stored);
    dialog->prepare(anna, UserDialog::EditMode, Users);
    QSignalSpy ok(dialog, &UserDialog::okClicked);
    QCOMPARE(field("login")->text(), QStringLiteral("anna"));
    QVERIFY(!field("login")->isEnabled());
    // An empty stored PIN turns the first field from a check of the current PIN into the first
    // entry of a new one. The blank after "Current Pin: " is part of the expected text.
    QCOMPARE(label("pin1label")->text(), stored.isEmpty() ? QStringLiteral("New Pin:") : QStringLiteral("Current Pin: "));
    type(field("pin1"), current);
    type(field("pin2"), newPin);
    // Whatever the name field holds, the name sent is the record's.
    field("login")->setText(QStringLiteral("bob"));
    QTest::mouseClick(button("okBtn"), Qt::LeftButton);

    if (!accepted.isEmpty()) {
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.first(), (QVariantList{QStringLiteral("anna"), accepted}));
        // With a stored PIN an accepted change leaves no message, but with none stored the label
        // must still hold some text after okClicked: for an empty stored PIN the right side is
        // false, so isEmpty() has to be false.
        QCOMPARE(label("errorLabel")->text().isEmpty(), !stored.isEmpty());
    } else {
        QCOMPARE(ok.count(), 0);
        // The message follows from the stored PIN alone: with 1234 stored, a wrong current PIN, a
        // short new one and a reused one give the same "Incorrect Pin".
        QCOMPARE(label("errorLabel")->text(), stored.isEmpty() ? QStringLiteral("Pin numbers do not match!")
                                                               : QStringLiteral("Incorrect Pin"));
        QCOMPARE(field("pin1")->text(), current);
        QCOMPARE(field("pin2")->text(), newPin);
    }
}

void TestUserDialog::textsOfEachMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("texts"); // title, label, pin1label, pin2label, cancelBtn, okBtn
    QTest::addColumn<bool>("nameEditable");
    QTest::addColumn<QString>("firstField");

    QTest::newRow("create") << int(UserDialog::CreateMode)
                            << QStringList{"CREATE A NEW USER", "Username:", "Pin:", "Repeat Pin", "CANCEL", "OK"}
                            << true << "login";
    QTest::newRow("edit") << int(UserDialog::EditMode)
                          << QStringList{"EDIT USER DATA", "Username:", "Current Pin: ", "New Pin:", "CANCEL", "OK"}
                          << false << "pin1";
}

void TestUserDialog::textsOfEachMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, texts);
    QFETCH(bool, nameEditable);
    QFETCH(QString, firstField);

    // The expected texts are wrapped in angle brackets, which the plain literals lack, so a label
    // that bypasses translation in the UserDialog context fails the comparison.
    TestEnv::MarkingTranslator translator("UserDialog");
    QCoreApplication::installTranslator(&translator);
    // The dialog has to pick up its texts between installing and removing the translator; hiding
    // it first makes show() a real showing, on which the starting focus is checked below.
    dialog->hide();
    dialog->prepare(Users[0], mode, Users);
    dialog->show();
    QCoreApplication::removeTranslator(&translator);
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    const QStringList shown = {label("title")->text(), label("label")->text(), label("pin1label")->text(),
                               label("pin2label")->text(), button("cancelBtn")->text(), button("okBtn")->text()};
    QStringList expected;
    for (const QString &text : texts)
        expected << QStringLiteral("<%1>").arg(text);
    QCOMPARE(shown, expected);
    QCOMPARE(field("login")->isEnabled(), nameEditable);
    // Users[0] is handed over in both modes, so create mode must ignore the record's name and
    // start empty.
    QCOMPARE(field("login")->text(), nameEditable ? QString() : QStringLiteral("anna"));
    QTRY_COMPARE(QApplication::focusWidget(), field(qPrintable(firstField)));
}

// Takes one dialog through edit, create and edit again, leaving typed text and an error message
// before each further prepare(), since a dialog reused for another user must not show the last
// one's entries.
void TestUserDialog::prepareClearsWhatWasTyped()
{
    dialog->prepare(Users[0], UserDialog::EditMode, Users);
    type(field("pin1"), QStringLiteral("9999"));
    type(field("pin2"), QStringLiteral("4321"));
    QTest::mouseClick(button("okBtn"), Qt::LeftButton);
    QCOMPARE(label("errorLabel")->text(), QStringLiteral("Incorrect Pin"));

    dialog->prepare(UserRecord(), UserDialog::CreateMode, Users);
    QVERIFY(field("login")->isEnabled());
    for (const char *name : {"login", "pin1", "pin2"})
        QVERIFY2(field(name)->text().isEmpty(), name);
    QVERIFY(label("errorLabel")->text().isEmpty());

    type(field("login"), QStringLiteral("carl"));
    type(field("pin1"), QStringLiteral("1111"));
    QTest::mouseClick(button("okBtn"), Qt::LeftButton);
    QCOMPARE(label("errorLabel")->text(), QStringLiteral("Pin numbers do not match!"));

    dialog->prepare(Users[1], UserDialog::EditMode, Users);
    QCOMPARE(field("login")->text(), QStringLiteral("bob"));
    QVERIFY(field("pin1")->text().isEmpty());
    QVERIFY(field("pin2")->text().isEmpty());
    QVERIFY(label("errorLabel")->text().isEmpty());
}

void TestUserDialog::pinFieldsTakeDigitsOnly()
{
    dialog->prepare(UserRecord(), UserDialog::CreateMode, Users);
    for (const char *name : {"pin1", "pin2"}) {
        // The plus, the letter, the comma and the blank are dropped, leaving 1, 2, 3, 4 and 5, of
        // which the fifth no longer fits: the field holds 1234.
        type(field(name), QStringLiteral("+1a2,3 45"));
        QCOMPARE(field(name)->text(), QStringLiteral("1234"));
        QCOMPARE(field(name)->echoMode(), QLineEdit::Password);
    }
}

void TestUserDialog::tapOnAFieldGivesItTheKeyboard()
{
    dialog->prepare(UserRecord(), UserDialog::CreateMode, Users);
    // Waits until the starting focus has settled on login, so that focus on pin2 later can be put
    // down to the tap.
    QTRY_COMPARE(QApplication::focusWidget(), field("login"));

    QTouchDevice *screen = QTest::createTouchDevice();
    MyLineEdit *pin2 = field("pin2");
    const QPoint centre = pin2->mapTo(dialog, pin2->rect().center());
    // A touch sequence is sent when its temporary object is destroyed at the end of the statement;
    // two statements therefore make a press and a separate release, as a finger does.
    QTest::touchEvent(dialog, screen).press(0, centre, dialog);
    QTest::touchEvent(dialog, screen).release(0, centre, dialog);

    QTRY_COMPARE(QApplication::focusWidget(), pin2);
    type(QApplication::focusWidget(), QStringLiteral("42"));
    QCOMPARE(pin2->text(), QStringLiteral("42"));
}

// The station has no keyboard: a new account's name is typed on the on-screen keyboard, its PINs
// on the 10-key pad (keys of at least 64 px), each into the field in use; an edit opens on the
// pad for the current PIN, and the disabled name takes no keys.
void TestUserDialog::stationKeysTypeIntoTheFieldInUse()
{
    dialog->prepare(UserRecord(), UserDialog::CreateMode, Users);
    auto *pad = dialog->findChild<PinPad *>();
    auto *keyboard = dialog->findChild<OnScreenKeyboard *>();
    QVERIFY(pad && keyboard);
    QVERIFY(keyboard->isVisible() && !pad->isVisible());
    // click() on a key does not move the focus the way a mouse click can, so login stays the field
    // in use from letter to letter.
    for (const char *key : {"keyboardLetter_c", "keyboardLetter_a", "keyboardLetter_r", "keyboardLetter_l"})
        TestEnv::child<QPushButton>(keyboard, key)->click();
    QCOMPARE(field("login")->text(), QStringLiteral("carl"));

    QTest::mouseClick(field("pin1"), Qt::LeftButton);
    QVERIFY(pad->isVisible() && !keyboard->isVisible());
    for (const char *key : {"pinKey4", "pinKey3", "pinKey2", "pinKey1"})
        TestEnv::child<QPushButton>(pad, key)->click();
    QTest::mouseClick(field("pin2"), Qt::LeftButton);
    for (const char *key : {"pinKey4", "pinKey3", "pinKey2", "pinKey1"})
        TestEnv::child<QPushButton>(pad, key)->click();
    QCOMPARE(field("pin1")->text(), QStringLiteral("4321"));
    QCOMPARE(field("pin2")->text(), QStringLiteral("4321"));
    QCOMPARE(field("login")->text(), QStringLiteral("carl"));
    for (QPushButton *key : pad->findChildren<QPushButton *>())
        QVERIFY2(key->width() >= 64 && key->height() >= 64, qPrintable(key->objectName()));
    // Every key of both inside the dialog.
    for (QPushButton *key : dialog->findChildren<QPushButton *>())
        QVERIFY2(dialog->rect().contains(QRect(key->mapTo(dialog, QPoint(0, 0)), key->size())), qPrintable(key->objectName()));
    QSignalSpy ok(dialog, &UserDialog::okClicked);
    button("okBtn")->click();
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.first(), (QVariantList{QStringLiteral("carl"), QStringLiteral("4321")}));

    dialog->prepare(Users[0], UserDialog::EditMode, Users);
    QVERIFY(pad->isVisible());
    // The name is disabled in this mode, so a click on it must neither bring up the keyboard nor
    // draw the next pad key away from pin1.
    QTest::mouseClick(field("login"), Qt::LeftButton);
    QVERIFY(pad->isVisible());
    TestEnv::child<QPushButton>(pad, "pinKey1")->click();
    QCOMPARE(field("pin1")->text(), QStringLiteral("1"));
    QCOMPARE(field("login")->text(), QStringLiteral("anna"));
}

// The form is filled so that OK would accept it, which gives the missing okClicked its meaning:
// Cancel sends its own signal and does not submit a complete entry.
void TestUserDialog::cancelOnlyCancels()
{
    dialog->prepare(UserRecord(), UserDialog::CreateMode, Users);
    type(field("login"), QStringLiteral("carl"));
    type(field("pin1"), QStringLiteral("4321"));
    type(field("pin2"), QStringLiteral("4321"));
    QSignalSpy ok(dialog, &UserDialog::okClicked);
    QSignalSpy cancel(dialog, &UserDialog::cancelClicked);

    QTest::mouseClick(button("cancelBtn"), Qt::LeftButton);

    QCOMPARE(cancel.count(), 1);
    QCOMPARE(ok.count(), 0);
}

KORVEX_TEST_MAIN(TestUserDialog)
#include "tst_userdialog.moc"
