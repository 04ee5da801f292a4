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

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A key changed the field.
    void edited();

protected:
    void changeEvent(QEvent *event) override;

private:
    void build(const QStringList &rows);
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
};
