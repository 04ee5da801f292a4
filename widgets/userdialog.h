#pragma once

#include "base/userrecord.h"

#include <QVector>
#include <QWidget>

#include <memory>

class OnScreenKeyboard;
class PinPad;
class QLineEdit;
class QStackedWidget;

namespace Ui {
class UserDialog;
}

// The account dialog, hosted by the dialog overlay. In create mode it takes a new user's name
// and PIN (typed twice); in edit mode it changes the PIN of the user it was prepared with (the
// current PIN, then the new one; for a record without a usable PIN, the new one twice). It checks the PINs itself and hands the accepted name and PIN
// on through okClicked; the requester creates the user or stores the PIN. It never closes itself.
// Under the fields the station's own keys type into the field in use: the 10-key pad for the
// PINs, the on-screen keyboard of the interface language for the name.
class UserDialog : public QWidget
{
    Q_OBJECT
public:
    enum Mode { EditMode = 0, CreateMode = 1 };

    explicit UserDialog(QWidget *parent = nullptr);
    ~UserDialog() override;

    // Set-up before every show: clears every field and the message, sets the texts of the mode
    // (1 create, 0 edit) and keeps copies of the record and of the users whose PINs are taken.
    void prepare(const UserRecord &record, int mode, const QVector<UserRecord> &users);

signals:
    void cancelClicked();
    void okClicked(QString name, QString pin);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    // Makes field the one the keys type into, with its pad or keyboard shown.
    void typeInto(QLineEdit *field);

    std::unique_ptr<Ui::UserDialog> ui;
    QStackedWidget *entryPads;
    PinPad *pinPad;
    OnScreenKeyboard *keyboard;
    UserRecord record;
    QVector<UserRecord> users;
    int mode = CreateMode;
};

// A new account's PIN and its repetition: accepted when both are the same four characters.
bool newAccountPinAccepted(const QString &pin, const QString &repeated);

// A PIN change of record: accepted when the record has a usable PIN, current is that PIN and
// newPin has four characters and differs from it. Other users' PINs do not count (users is not examined).
bool pinChangeAccepted(const UserRecord &record, const QString &current, const QString &newPin,
                       const QVector<UserRecord> &users);
