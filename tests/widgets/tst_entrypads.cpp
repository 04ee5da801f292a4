/*
 * Clicks the real buttons of the PIN pad and the on-screen keyboard, found by object name, and
 * reads the result back from the line edit set as their target. Tests with a data slot run once
 * for each row and build fresh widgets each time, so no typed text or shift state passes from one
 * row to the next. The order inside a test matters: the target is set first, then the layout where
 * one is needed, then the keys are tapped. The kana mark rules are checked directly on a string,
 * without a keyboard.
 */
#include "tests/common/testenv.h"

#include "widgets/mylineedit.h"
#include "widgets/onscreenkeyboard.h"
#include "widgets/pinpad.h"

#include <QPushButton>
#include <QSignalSpy>

// The PIN pad and the on-screen keyboard type into their target field as keys would: the
// field's validator and length decide, and nothing reaches a field that is not the target.
class TestEntryPads : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data is not a test itself;
    // it supplies the rows for the slot of the same name without the ending.
    void pinPadTypesThroughTheField_data();
    void pinPadTypesThroughTheField();
    void keyboardTypesLettersCapitalsAndDeletes();
    void keyboardLayoutsPerLanguage_data();
    void keyboardLayoutsPerLanguage();
    void everyKeyNamed();
    void kanaMarks_data();
    void kanaMarks();
    void japaneseNameOnTheKanaKeys();
};

namespace {

// The search goes through all levels below the pad, so keys may sit in nested containers. A
// missing key fails the test with its name in the message, but QVERIFY2 returns from this helper
// only, so the caller goes on with its next step.
void tap(QWidget *pad, const QString &name)
{
    auto *key = pad->findChild<QPushButton *>(name);
    QVERIFY2(key, qPrintable(name));
    QTest::mouseClick(key, Qt::LeftButton);
}

} // namespace

void TestEntryPads::pinPadTypesThroughTheField_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    // Counts the edited() signals, not the taps: a key that changes nothing must not emit. Five
    // digits into a field of four give 4, and delete on an empty field gives 0.
    QTest::addColumn<int>("edits");

    QTest::newRow("four digits") << QStringList{"pinKey1", "pinKey9", "pinKey0", "pinKey4"} << "1904" << 4;
    QTest::newRow("a fifth digit is refused") << QStringList{"pinKey1", "pinKey2", "pinKey3", "pinKey4", "pinKey5"} << "1234" << 4;
    QTest::newRow("delete takes the last") << QStringList{"pinKey1", "pinKey2", "pinKeyDelete", "pinKey3"} << "13" << 4;
    // Clear is one edit however many digits it removes: "7", "78", "", "0" are four changes.
    QTest::newRow("clear empties") << QStringList{"pinKey7", "pinKey8", "pinKeyClear", "pinKey0"} << "0" << 4;
    QTest::newRow("delete on empty") << QStringList{"pinKeyDelete"} << "" << 0;
}

void TestEntryPads::pinPadTypesThroughTheField()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(int, edits);

    // The window owns the widgets made with new below and deletes them when it leaves scope.
    QWidget window;
    auto *field = new MyLineEdit(&window);
    field->setMaxLength(4);
    field->acceptPinDigitsOnly();
    // Password echo changes only what is painted; text() still returns the digits, so the
    // comparison below works.
    field->setEchoMode(QLineEdit::Password);
    auto *other = new MyLineEdit(&window);
    auto *pad = new PinPad(&window);
    window.show();
    // No target: the keys do nothing.
    tap(pad, "pinKey5");
    pad->setTarget(field);
    // The spy starts after the tap without a target, so the count covers the row's keys alone.
    QSignalSpy edited(pad, &PinPad::edited);
    for (const QString &key : keys)
        tap(pad, key);
    QCOMPARE(field->text(), text);
    QCOMPARE(edited.count(), edits);
    // This field shares the window but is never made the target, so text in it would mean a key
    // went astray.
    QVERIFY(other->text().isEmpty());
}

void TestEntryPads::keyboardTypesLettersCapitalsAndDeletes()
{
    QWidget window;
    auto *field = new MyLineEdit(&window);
    // Six is chosen so that the limit is met late: "An 7-" has five characters, delete leaves
    // four, the dot and "b" fill it to six, and "c" no longer fits.
    field->setMaxLength(6);
    auto *keyboard = new OnScreenKeyboard(&window);
    keyboard->setTarget(field);
    window.show();

    // One tap on shift, then two letters: "A" and "n" show that the capital applies to the first
    // only.
    tap(keyboard, "keyboardShift");
    tap(keyboard, "keyboardLetter_a");
    tap(keyboard, "keyboardLetter_n");
    tap(keyboard, "keyboardSpace");
    tap(keyboard, "keyboardDigit7");
    tap(keyboard, "keyboardHyphen");
    QCOMPARE(field->text(), QStringLiteral("An 7-"));
    tap(keyboard, "keyboardDelete");
    tap(keyboard, "keyboardDot");
    tap(keyboard, "keyboardLetter_b");
    // The maximum length holds.
    tap(keyboard, "keyboardLetter_c");
    QCOMPARE(field->text(), QStringLiteral("An 7.b"));
    // Capitals stay on for one letter only.
    QVERIFY(!keyboard->findChild<QPushButton *>("keyboardShift")->isChecked());
}

void TestEntryPads::keyboardLayoutsPerLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("capital");

    QTest::newRow("German umlaut") << DE << QStringLiteral("ü") << QStringLiteral("Ü");
    QTest::newRow("Polish l") << PL << QStringLiteral("ł") << QStringLiteral("Ł");
    QTest::newRow("Russian") << RU << QStringLiteral("ж") << QStringLiteral("Ж");
    // QString::toUpper would turn this letter into "SS". The row demands that shift leaves it as
    // it is, so the field ends as "ßß".
    QTest::newRow("sharp s has no capital") << DE << QStringLiteral("ß") << QStringLiteral("ß");
    QTest::newRow("French c cedilla") << FR << QStringLiteral("ç") << QStringLiteral("Ç");
}

void TestEntryPads::keyboardLayoutsPerLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, letter);
    QFETCH(QString, capital);

    QWidget window;
    auto *field = new MyLineEdit(&window);
    auto *keyboard = new OnScreenKeyboard(&window);
    keyboard->setTarget(field);
    keyboard->setLayoutFor(language);
    window.show();
    tap(keyboard, QStringLiteral("keyboardLetter_") + letter);
    tap(keyboard, "keyboardShift");
    // The key keeps its lower-case object name while shift is on; only the character it types
    // changes. For the first row the field then reads "üÜ".
    tap(keyboard, QStringLiteral("keyboardLetter_") + letter);
    QCOMPARE(field->text(), letter + capital);
}

void TestEntryPads::everyKeyNamed()
{
    PinPad pad;
    OnScreenKeyboard keyboard;
    // The casts give both list entries one type, which a braced list in a range-for needs.
    for (QWidget *owner : {static_cast<QWidget *>(&pad), static_cast<QWidget *>(&keyboard)}) {
        const QList<QPushButton *> keys = owner->findChildren<QPushButton *>();
        // Without a minimum, a search that found no keys would pass the loop below without
        // checking anything.
        QVERIFY(keys.size() >= 12);
        for (QPushButton *key : keys)
            QVERIFY2(!key->text().trimmed().isEmpty() || !key->accessibleName().isEmpty(), qPrintable(key->objectName()));
    }
}

void TestEntryPads::kanaMarks_data()
{
    QTest::addColumn<QString>("text");
    // The combining mark to apply: 0x3099 for voiced, 0x309A for half-voiced. Zero asks for the
    // switch between small and full size instead.
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("marked");
    // Only the last kana changes; the first one also has a voiced form and must stay.
    QTest::newRow("voiced") << "さか" << 0x3099 << "さが";
    QTest::newRow("voiced katakana") << "カ" << 0x3099 << "ガ";
    QTest::newRow("half-voiced") << "は" << 0x309A << "ぱ";
    // A mark replaces the other mark instead of stacking on it, and the same mark given twice
    // returns the plain kana, as the next row shows.
    QTest::newRow("voiced over half-voiced") << "ぱ" << 0x3099 << "ば";
    QTest::newRow("voiced again takes it off") << "が" << 0x3099 << "か";
    QTest::newRow("no voiced form") << "な" << 0x3099 << "な";
    QTest::newRow("no half-voiced form") << "か" << 0x309A << "か";
    QTest::newRow("small") << "きや" << 0 << "きゃ";
    QTest::newRow("small back") << "っ" << 0 << "つ";
    QTest::newRow("small katakana") << "ヨ" << 0 << "ョ";
    QTest::newRow("no small form") << "か" << 0 << "か";
    QTest::newRow("latin letter") << "a" << 0x3099 << "a";
    // With no last character to look at, the result is empty too.
    QTest::newRow("empty") << "" << 0 << "";
}

void TestEntryPads::kanaMarks()
{
    QFETCH(QString, text);
    QFETCH(int, mark);
    QFETCH(QString, marked);
    QCOMPARE(OnScreenKeyboard::markLastKana(text, ushort(mark)), marked);
}

// In Japanese a name can be written in kana: the kana key switches the letters, the marks change
// the last kana, shift gives katakana for the whole name, and every key is named.
void TestEntryPads::japaneseNameOnTheKanaKeys()
{
    QWidget window;
    auto *field = new MyLineEdit(&window);
    auto *keyboard = new OnScreenKeyboard(&window);
    keyboard->setTarget(field);
    keyboard->setLayoutFor(JP);
    window.show();
    tap(keyboard, "keyboardLetter_q");
    QCOMPARE(field->text(), QStringLiteral("q"));
    tap(keyboard, "keyboardKana");
    // Waits, running the event loop, until the kana key exists, so the test does not depend on the
    // letters being switched within the click itself.
    QTRY_VERIFY(keyboard->findChild<QPushButton *>(QStringLiteral("keyboardLetter_さ")));
    // Takes away the Latin "q" so that the name starts from an empty field.
    tap(keyboard, "keyboardDelete");
    // Marks follow the kana they change: と becomes ど, は becomes ぱ and や becomes ゃ, each replaced
    // in place, so nine taps leave six characters.
    for (const char *key : {"keyboardLetter_さ", "keyboardLetter_と", "keyboardVoiced", "keyboardLetter_う", "keyboardSpace",
                            "keyboardLetter_は", "keyboardHalfVoiced", "keyboardLetter_や", "keyboardSmall"})
        tap(keyboard, key);
    QCOMPARE(field->text(), QStringLiteral("さどう ぱゃ"));
    field->clear();
    // Unlike a capital in the Latin layout, this single tap must hold for all three keys. The
    // long-vowel mark is the same in both scripts and comes out unchanged.
    tap(keyboard, "keyboardShift");
    for (const char *key : {"keyboardLetter_か", "keyboardLetter_な", "keyboardLetter_ー"})
        tap(keyboard, key);
    QCOMPARE(field->text(), QStringLiteral("カナー"));
    for (QPushButton *key : keyboard->findChildren<QPushButton *>())
        QVERIFY2(!key->text().trimmed().isEmpty() || !key->accessibleName().isEmpty(), qPrintable(key->objectName()));
    // Back to the Latin letters.
    tap(keyboard, "keyboardKana");
    QTRY_VERIFY(keyboard->findChild<QPushButton *>(QStringLiteral("keyboardLetter_q")));
}

KORVEX_TEST_MAIN(TestEntryPads)
#include "tst_entrypads.moc"
