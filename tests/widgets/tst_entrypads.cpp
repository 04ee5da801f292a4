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
    void pinPadTypesThroughTheField_data();
    void pinPadTypesThroughTheField();
    void keyboardTypesLettersCapitalsAndDeletes();
    void keyboardLayoutsPerLanguage_data();
    void keyboardLayoutsPerLanguage();
    void everyKeyNamed();
};

namespace {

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
    QTest::addColumn<int>("edits");

    QTest::newRow("four digits") << QStringList{"pinKey1", "pinKey9", "pinKey0", "pinKey4"} << "1904" << 4;
    QTest::newRow("a fifth digit is refused") << QStringList{"pinKey1", "pinKey2", "pinKey3", "pinKey4", "pinKey5"} << "1234" << 4;
    QTest::newRow("delete takes the last") << QStringList{"pinKey1", "pinKey2", "pinKeyDelete", "pinKey3"} << "13" << 4;
    QTest::newRow("clear empties") << QStringList{"pinKey7", "pinKey8", "pinKeyClear", "pinKey0"} << "0" << 4;
    QTest::newRow("delete on empty") << QStringList{"pinKeyDelete"} << "" << 0;
}

void TestEntryPads::pinPadTypesThroughTheField()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(int, edits);

    QWidget window;
    auto *field = new MyLineEdit(&window);
    field->setMaxLength(4);
    field->acceptPinDigitsOnly();
    field->setEchoMode(QLineEdit::Password);
    auto *other = new MyLineEdit(&window);
    auto *pad = new PinPad(&window);
    window.show();
    // No target: the keys do nothing.
    tap(pad, "pinKey5");
    pad->setTarget(field);
    QSignalSpy edited(pad, &PinPad::edited);
    for (const QString &key : keys)
        tap(pad, key);
    QCOMPARE(field->text(), text);
    QCOMPARE(edited.count(), edits);
    QVERIFY(other->text().isEmpty());
}

void TestEntryPads::keyboardTypesLettersCapitalsAndDeletes()
{
    QWidget window;
    auto *field = new MyLineEdit(&window);
    field->setMaxLength(6);
    auto *keyboard = new OnScreenKeyboard(&window);
    keyboard->setTarget(field);
    window.show();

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
    tap(keyboard, QStringLiteral("keyboardLetter_") + letter);
    QCOMPARE(field->text(), letter + capital);
}

void TestEntryPads::everyKeyNamed()
{
    PinPad pad;
    OnScreenKeyboard keyboard;
    for (QWidget *owner : {static_cast<QWidget *>(&pad), static_cast<QWidget *>(&keyboard)}) {
        const QList<QPushButton *> keys = owner->findChildren<QPushButton *>();
        QVERIFY(keys.size() >= 12);
        for (QPushButton *key : keys)
            QVERIFY2(!key->text().trimmed().isEmpty() || !key->accessibleName().isEmpty(), qPrintable(key->objectName()));
    }
}

KORVEX_TEST_MAIN(TestEntryPads)
#include "tst_entrypads.moc"
