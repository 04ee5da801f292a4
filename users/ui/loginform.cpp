#include "users/ui/loginform.h"

#include "ui_loginform.h"

#include "base/globals.h"
#include "widgets/dialogform.h"
#include "widgets/touchfeedback.h"
#include "users/userstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QShowEvent>

LoginForm::LoginForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LoginForm)
{
    ui->setupUi(this);
    ui->loginLine->acceptPinDigitsOnly();
    for (QPushButton *button : {ui->loginButton, ui->offlineButton, ui->createAccBtn, ui->minimizeButton,
                                ui->shutDownBtn})
        button->installEventFilter(this);
    // Hidden, like the menu's: the fixed command behind it is not one this desktop's shutdown takes.
    ui->shutDownBtn->hide();
    errorPalette = ui->error_label->palette();
}

LoginForm::~LoginForm() = default;

bool LoginForm::eventFilter(QObject *watched, QEvent *event)
{
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    return QWidget::eventFilter(watched, event);
}

void LoginForm::showEvent(QShowEvent *event)
{
    ui->label_username->setText(tr("user pin:"));
    ui->offlineButton->setText(tr("GUEST"));
    ui->loginButton->setText(tr("LOGIN"));
    // A new text replaces the button's shortcut by the text's mnemonic: Return again.
    ui->loginButton->setShortcut(QKeySequence(Qt::Key_Return));
    ui->createAccBtn->setText(tr("CREATE NEW \n ACCOUNT"));
    ui->shutDownBtn->setText(QString());
    actualWidget = this;
    actualForm = FormLogin;
    ui->error_label->clear();
    ui->loginLine->clear();
    ui->loginLine->setFocus();
    QWidget::showEvent(event);
}

void LoginForm::hideEvent(QHideEvent *event)
{
    disconnectDialogSignals();
    QWidget::hideEvent(event);
}

void LoginForm::showError(const QString &text)
{
    ui->error_label->setPalette(errorPalette);
    ui->error_label->setText(text);
}

void LoginForm::on_loginButton_clicked()
{
    const QString pin = ui->loginLine->text();
    if (pin.isEmpty()) {
        showError(tr("Please type your pin number"));
        return;
    }
    if (!loginByPin(pin)) {
        showError(tr("Incorrect pin"));
        return;
    }
    guestMode = false;
    emit ShowNextForm(FormMenu);
}

void LoginForm::on_offlineButton_clicked()
{
    guestMode = true;
    emit ShowNextForm(FormPreview);
}

void LoginForm::on_createAccBtn_clicked()
{
    emit ShowDialogForm(DialogNewUser);
    if (!dialogForm)
        return;
    dialogForm->answerRequest(this, &DialogForm::rightButtonSignalUserDialog, &LoginForm::addNewUser,
                              &DialogForm::leftButtonSignalUserDialog, &LoginForm::disconnectDialogSignals);
}

void LoginForm::addNewUser(QString n, QString p)
{
    disconnectDialogSignals();
    CreateUserError error = CreateUserError::None;
    if (!createUser(n, p, &error)) {
        showError(createUserErrorText(error));
        return;
    }
    QPalette added = ui->error_label->palette();
    added.setColor(QPalette::WindowText, Qt::green);
    ui->error_label->setPalette(added);
    ui->error_label->setText(tr("User added successfully"));
}

QString LoginForm::createUserErrorText(CreateUserError error)
{
    switch (error) {
    case CreateUserError::None:
    case CreateUserError::NameOrPinTaken:
    case CreateUserError::FileExists:
        break;
    case CreateUserError::EmptyName:
        return tr("Please type a user name");
    case CreateUserError::HiddenName:
        return tr("A user name cannot start with a dot");
    case CreateUserError::BadCharacter:
        return tr("A user name cannot contain / or \\");
    case CreateUserError::NameTooLong:
        return tr("This user name is too long");
    case CreateUserError::PathTooLong:
        return tr("This user name is too long for the data location");
    case CreateUserError::WriteFailed:
        return tr("The new user could not be saved in the data location");
    }
    return tr("Error user with this name or PIN already exists");
}

void LoginForm::on_shutDownBtn_clicked()
{
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::rightButtonDecision, &LoginForm::ShutDownPC,
                                  &DialogForm::leftButtonDecision, &LoginForm::disconnectDialogSignals);
    emit ShowDialogForm(DialogShutDown);
}

void LoginForm::ShutDownPC()
{
    disconnectDialogSignals();
    qDebug() << "process";
    // A fixed command: nothing of it comes from input.
    if (!QProcess::startDetached(QStringLiteral("shutdown"),
                                 {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-t"), QStringLiteral("5")}))
        qDebug() << "cannot start shutdown -s -f -t 5";
}

void LoginForm::disconnectDialogSignals()
{
    if (dialogForm)
        dialogForm->dropAnswersOf(this);
}

void LoginForm::on_minimizeButton_clicked()
{
    emit minimize();
}

void LoginForm::on_closeBtn_clicked()
{
    QCoreApplication::quit();
}
