#include "menu/menu.h"

#include "ui_menu.h"

#include "base/globals.h"
#include "base/installation.h"
#include "base/version.h"
#include "widgets/dialogform.h"
#include "widgets/touchfeedback.h"
#include "users/userstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QProcess>
#include <QShowEvent>

Menu::Menu(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Menu)
{
    ui->setupUi(this);
    for (QPushButton *button : {ui->camSettingsBtn, ui->tutorialsBtn, ui->resultsButton, ui->returnButton,
                                ui->trainingButton, ui->accSettingsBtn, ui->shutDownBtn})
        button->installEventFilter(this);
    ui->shutDownBtn->hide();
    ui->labLink->hide();
    hide();
}

Menu::~Menu() = default;

void Menu::setTexts()
{
    ui->trainingButton->setText(tr("New Training"));
    ui->tutorialsBtn->setText(tr("Training Tutorials"));
    ui->resultsButton->setText(tr("Training History"));
    ui->camSettingsBtn->setText(tr("Settings"));
    ui->returnButton->setText(tr("LOG OUT"));
    ui->accSettingsBtn->setText(tr("ACCOUNT \n SETTINGS"));
    ui->label->setText(tr("Application version: "));
    ui->appver->setText(QString::fromLatin1(korvexVersion()));
    ui->labLink->setText(labLinkText(labLink, labWaiting));
    ui->labLink->setVisible(labLink != LabLink::Off);
}

QString Menu::labLinkText(LabLink link, int waiting)
{
    switch (link) {
    case LabLink::Off:
        break;
    case LabLink::Synced:
        return tr("Lab server: synced");
    case LabLink::Waiting:
        return tr("Lab server: %1 waiting").arg(waiting);
    case LabLink::Unreachable:
        return waiting > 0 ? tr("Lab server unreachable: %1 waiting").arg(waiting) : tr("Lab server unreachable");
    case LabLink::Refused:
        return tr("Lab server not usable: %1 waiting").arg(waiting);
    }
    return QString();
}

void Menu::showLabLink(LabLink link, int waiting)
{
    labLink = link;
    labWaiting = waiting;
    ui->labLink->setText(labLinkText(labLink, labWaiting));
    ui->labLink->setVisible(labLink != LabLink::Off);
}

void Menu::showEvent(QShowEvent *event)
{
    setTexts();
    ui->returnButton->hide();
    ui->accSettingsBtn->hide();
    event->accept();
    actualWidget = this;
    actualForm = FormMenu;
}

void Menu::hideEvent(QHideEvent *event)
{
    disconnectDialogSignals();
    QWidget::hideEvent(event);
}

bool Menu::eventFilter(QObject *object, QEvent *event)
{
    TouchFeedback::apply(object, event, TouchFeedback::EnabledButtonsOnly);
    return QWidget::eventFilter(object, event);
}

void Menu::on_trainingButton_clicked()
{
    if (currentUser)
        qDebug() << "stopwatch timer" << currentUser->timerOn << currentUser->stopwatchOn;
    emit ShowNextForm(FormChooseTraining);
}

void Menu::on_tutorialsBtn_clicked()
{
    const QUrl url = tutorialsUrl();
    if (!QDesktopServices::openUrl(url))
        qDebug() << "cannot open" << url.toString();
}

void Menu::on_resultsButton_clicked()
{
    emit ShowNextForm(FormResults);
}

void Menu::on_camSettingsBtn_clicked()
{
    emit ShowDialogForm(DialogSettings);
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::okButtonSettingsDialog, &Menu::disconnectDialogSignals);
}

void Menu::on_exitBtn_clicked()
{
    QCoreApplication::exit(0);
}

void Menu::on_returnButton_clicked()
{
    QCoreApplication::quit();
}

void Menu::on_accSettingsBtn_clicked()
{
    // Connected before asking: without a current user the overlay cancels at once, inside the
    // request, and that cancel must reach the clean-up.
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::rightButtonSignalUserDialog, &Menu::editUserSlot,
                                  &DialogForm::leftButtonSignalUserDialog, &Menu::disconnectDialogSignals);
    emit ShowDialogForm(DialogEditUser);
}

void Menu::on_shutDownBtn_clicked()
{
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::rightButtonDecision, &Menu::ShutDownPC,
                                  &DialogForm::leftButtonDecision, &Menu::disconnectDialogSignals);
    emit ShowDialogForm(DialogShutDown);
}

void Menu::ShutDownPC()
{
    // A fixed command: nothing of it comes from input.
    if (!QProcess::startDetached(QStringLiteral("sudo"), {QStringLiteral("shutdown"), QStringLiteral("-h"), QStringLiteral("now")}))
        qDebug() << "cannot start sudo shutdown -h now";
}

void Menu::editUserSlot(QString f, QString v)
{
    changePin(f, v);
}

void Menu::disconnectDialogSignals()
{
    setTexts();
    if (dialogForm)
        dialogForm->dropAnswersOf(this);
}
