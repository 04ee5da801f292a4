/*
 * Runs the home screen: it turns button clicks into requests for other forms or overlay questions,
 * and logs out a trainee who leaves it idle. Each show rebuilds texts and button rights from the
 * current user and the lab settings, then puts a watcher on the whole application; hiding takes
 * both watcher and timer away. Input restarts the timer through inputSeen(), and its end leads
 * through idleTimeout() to logOut(). The current user, the form on screen and the overlay are
 * globals shared with other forms.
 */
#include "menu/menu.h"

#include "ui_menu.h"

#include "base/globals.h"
#include "base/installation.h"
#include "base/version.h"
#include "widgets/dialogform.h"
#include "widgets/touchfeedback.h"
#include "users/userstore.h"
#include "lab/labroles.h"
#include "lab/trainees.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QProcess>
#include <QLabel>
#include <functional>
#include <QShowEvent>

namespace {

// Tells the menu of every input the application receives while it is installed.
class InputWatcher : public QObject
{
public:
    InputWatcher(QObject *parent, std::function<void()> seen)
        : QObject(parent)
        , seen(std::move(seen))
    {
    }
    // Only looks on: the base class returns false, so the event still reaches its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::Wheel:
            seen();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> seen;
};

} // namespace

// setupUi() connects the on_..._clicked slots by object name, but labBtn is created after it and
// so needs its own connect. The watcher is only created here; showEvent() installs it.
Menu::Menu(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Menu)
{
    ui->setupUi(this);
    currentUserLabel = new QLabel(this);
    currentUserLabel->setObjectName(QStringLiteral("currentUserLabel"));
    currentUserLabel->setStyleSheet(QStringLiteral("color: rgb(203,203,203); font: 20pt \"Corbel\";"));
    // The instructors' screen, for instructors.
    labBtn = new QPushButton(ui->frame_6);
    labBtn->setObjectName(QStringLiteral("labBtn"));
    labBtn->setMinimumSize(220, 77);
    labBtn->setFont(QFont(QStringLiteral("Corbel"), 16));
    labBtn->setStyleSheet(QStringLiteral("text-align: center;"));
    ui->horizontalLayout_4->insertWidget(ui->horizontalLayout_4->indexOf(ui->accSettingsBtn) + 1, labBtn);
    connect(labBtn, &QPushButton::clicked, this, [this] { emit ShowNextForm(FormLab); });
    ui->horizontalLayout_4->addWidget(currentUserLabel);
    ui->horizontalLayout_4->addSpacing(30);
    idleTimer = new QTimer(this);
    idleTimer->setObjectName(QStringLiteral("idleLogoutTimer"));
    idleTimer->setSingleShot(true);
    connect(idleTimer, &QTimer::timeout, this, &Menu::idleTimeout);
    inputWatcher = new InputWatcher(this, [this] { inputSeen(); });
    // These buttons pass their events through Menu::eventFilter() for the touch feedback, which is
    // separate from the watcher on the application.
    for (QPushButton *button : {ui->camSettingsBtn, ui->tutorialsBtn, ui->resultsButton, ui->returnButton,
                                ui->trainingButton, ui->accSettingsBtn, ui->shutDownBtn, labBtn})
        button->installEventFilter(this);
    ui->shutDownBtn->hide();
    ui->labLink->hide();
    hide();
}

// Defined here, where Ui::Menu is a complete type; the unique_ptr cannot delete it from the
// header, which only declares it.
Menu::~Menu() = default;

// Runs at each show and after a dialog closes, so the texts follow the translation in use at that
// time. The link line is built again from the state showLabLink() stored.
void Menu::setTexts()
{
    ui->trainingButton->setText(tr("New Training"));
    ui->tutorialsBtn->setText(tr("Training Tutorials"));
    ui->resultsButton->setText(tr("Training History"));
    ui->camSettingsBtn->setText(tr("Settings"));
    ui->returnButton->setText(tr("LOG OUT"));
    ui->accSettingsBtn->setText(tr("ACCOUNT \n SETTINGS"));
    labBtn->setText(tr("LAB"));
    ui->label->setText(tr("Application version: "));
    ui->appver->setText(QString::fromLatin1(korvexVersion()));
    ui->labLink->setText(labLinkText(labLink, labWaiting));
    ui->labLink->setVisible(labLink != LabLink::Off);
}

// Unreachable with 3 waiting gives the count, with 0 only the state; Refused gives the count even
// when it is 0. Off falls through to the empty text.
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

// Keeps the state as well as showing it, because setTexts() needs it to write the line anew.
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
    const bool someone = currentUser;
    ui->returnButton->setVisible(someone);
    ui->accSettingsBtn->setVisible(someone);
    labBtn->setVisible(someone && isStationInstructor(currentUser->name()));
    currentUserLabel->setText(someone ? currentUser->name() : QString());
    currentUserLabel->setAccessibleName(currentUserLabel->text());
    // Read again at each show, so a change made by an instructor counts from the next time the
    // menu appears. The button stays visible but disabled when settings are reserved and the user
    // is no instructor.
    const Lab::LabSettings settings = Lab::readLabSettings(usersPath);
    ui->camSettingsBtn->setEnabled(!settings.settingsInstructorsOnly
                                   || (someone && isStationInstructor(currentUser->name())));
    event->accept();
    actualWidget = this;
    actualForm = FormMenu;
    qApp->installEventFilter(inputWatcher);
    // Starts the idle time even if no input ever follows.
    inputSeen();
}

void Menu::hideEvent(QHideEvent *event)
{
    // The watcher goes first, so no input can restart the timer once it is stopped. Without this,
    // input on other forms would keep the menu's idle time running.
    qApp->removeEventFilter(inputWatcher);
    idleTimer->stop();
    disconnectDialogSignals();
    QWidget::hideEvent(event);
}

int Menu::idleLogoutMs() const
{
    // One user alone is not asked for a PIN: there is nobody to log out for.
    if (!currentUser || userList.size() < 2)
        return 0;
    // Minutes to milliseconds: 5 gives 300000. A setting of 0 gives 0, which inputSeen() takes as
    // no idle log-out.
    return Lab::readLabSettings(usersPath).idleLogoutMinutes * 60 * 1000;
}

// start() on a running timer begins the full time again. The limit is worked out at each input, so
// a changed setting or number of users takes effect with the next one.
void Menu::inputSeen()
{
    const int ms = idleLogoutMs();
    if (ms > 0)
        idleTimer->start(ms);
    else
        idleTimer->stop();
}

void Menu::idleTimeout()
{
    // Only the menu itself, with no question open over it, is left idle.
    if (!isVisible() || actualForm != FormMenu || (dialogForm && dialogForm->isVisible())) {
        // The timer is single-shot, so it must be started again here or the menu would not be
        // checked any more until the next input.
        inputSeen();
        return;
    }
    qDebug() << "idle log-out";
    logOut();
}

// Shared by LOG OUT and the idle timer. The user, the instructor's session and guest mode are
// cleared before the signal, so that whatever it runs directly already finds nobody logged in.
void Menu::logOut()
{
    currentUser = nullptr;
    instructorSession.clear();
    guestMode = false;
    idleTimer->stop();
    emit ShowNextForm(FormLogin);
}

// Adds the feedback and lets the event go on, so the button still gets its press.
bool Menu::eventFilter(QObject *object, QEvent *event)
{
    TouchFeedback::apply(object, event, TouchFeedback::EnabledButtonsOnly);
    return QWidget::eventFilter(object, event);
}

void Menu::on_trainingButton_clicked()
{
    // The form opens without a current user too; only the log line needs one.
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

// Only the OK answer is connected; it refreshes the menu's texts and drops the connection.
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
    logOut();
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

// As with the account button, the answers are connected before the question is asked. The right
// one shuts down, the left one only cleans up.
void Menu::on_shutDownBtn_clicked()
{
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::rightButtonDecision, &Menu::ShutDownPC,
                                  &DialogForm::leftButtonDecision, &Menu::disconnectDialogSignals);
    emit ShowDialogForm(DialogShutDown);
}

// Started detached, so the command does not end with this application. The result tells only
// whether sudo could be started, not whether the shutdown was allowed.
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

// Ends a question from either side, by its answer or by the menu being hidden, so an answer given
// later does not reach the menu.
void Menu::disconnectDialogSignals()
{
    setTexts();
    if (dialogForm)
        dialogForm->dropAnswersOf(this);
}
