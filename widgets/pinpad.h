#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

// A 10-key pad for PINs on the touch screen: the digits 1 to 9 in three rows, then CLEAR, 0 and
// a key that takes back the last digit. Each key acts on the target field as typing would, so
// the field's validator and maximum length still decide what it takes. The pad never shows what
// the field holds.
class PinPad : public QWidget
{
    Q_OBJECT
public:
    explicit PinPad(QWidget *parent = nullptr);

    // The field the keys type into; none (null) makes the keys do nothing.
    void setTarget(QLineEdit *field);
    QLineEdit *target() const { return field; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A key changed the field.
    void edited();

protected:
    void changeEvent(QEvent *event) override;

private:
    void press(const QString &key);
    void setTexts();

    QPointer<QLineEdit> field;
    QPushButton *clearKey;
    QPushButton *deleteKey;
};
