#pragma once

#include "base/enums.h"
#include "users/userstore.h"

#include <QPalette>
#include <QWidget>

#include <memory>

namespace Ui {
class LoginForm;
}

// The login screen: a user logs in with the PIN alone, trains as a guest without logging in,
// or creates an account in the user dialog. The form also minimises and closes the
// application. Messages appear in "error_label": errors in the label's own colour, a created
// account in green. The form connects the overlay's answers it needs when it asks a question
// (answerRequest); a question still open goes in disconnectDialogSignals(), which also runs when
// it is hidden.
class LoginForm : public QWidget
{
    Q_OBJECT
public:
    explicit LoginForm(QWidget *parent = nullptr);
    ~LoginForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // What the form says when the store refused a new account.
    static QString createUserErrorText(CreateUserError error);

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt opt);
    void minimize();

private slots:
    void on_createAccBtn_clicked();
    void on_offlineButton_clicked();
    void on_loginButton_clicked();
    void on_minimizeButton_clicked();
    void on_shutDownBtn_clicked();
    void addNewUser(QString n, QString p);
    void ShutDownPC();
    void disconnectDialogSignals();
    void on_closeBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showError(const QString &text);

    std::unique_ptr<Ui::LoginForm> ui;
    QPalette errorPalette; // the look of every error message: the palette "error_label" was built with
};
