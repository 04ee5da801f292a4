#pragma once

#include "base/enums.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QGridLayout;

// A keyboard on the touch screen for names and passphrases: a row of digits, three rows of
// letters in the order of the interface language's keyboards (QWERTY, QWERTZ with the umlauts,
// AZERTY with the accented letters, the Polish, Spanish and Portuguese letters, the Russian
// ЙЦУКЕН), then capitals, a hyphen, a space and a key that takes back the last character. Each key
// acts on the target field as typing would, so the field's validator and maximum length still
// decide what it takes. Capitals stay on for one letter.
//
// In Japanese a key switches the letters to the kana in the order of the syllabary (hiragana;
// the shift key turns them to katakana and back; they take the digits' row), with keys that give the last kana its voiced
// mark (゛), its half-voiced mark (゜) or its small form (小), and the long-vowel mark, so that a
// name can be written as it is read. Chinese names are written in pinyin on the Latin letters:
// characters would need a pinyin dictionary and a row of candidates to choose from.
class OnScreenKeyboard : public QWidget
{
    Q_OBJECT
public:
    explicit OnScreenKeyboard(QWidget *parent = nullptr);

    // The field the keys type into; none (null) makes the keys do nothing.
    void setTarget(QLineEdit *field);
    QLineEdit *target() const { return field; }

    // The letter rows of that language's keyboard.
    void setLayoutFor(Language language);
    static QStringList letterRows(Language language);
    // The hiragana rows of the Japanese keyboard.
    static QStringList kanaRows();
    // The text with its last character given the mark (U+3099 voiced, U+309A half-voiced) or
    // turned to its small form and back (0); unchanged when that character has none.
    static QString markLastKana(const QString &text, ushort mark);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A key changed the field.
    void edited();

protected:
    void changeEvent(QEvent *event) override;

private:
    void build(const QStringList &rows);
    void rebuild();
    void type(const QString &text);
    void setTexts();
    void showCase();

    QPointer<QLineEdit> field;
    QGridLayout *grid;
    QVector<QPushButton *> letterKeys;
    QPushButton *shiftKey = nullptr;
    QPushButton *spaceKey = nullptr;
    QPushButton *deleteKey = nullptr;
    bool capitals = false;
    Language layoutLanguage = EN;
    bool kana = false;
};
