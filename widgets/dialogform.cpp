/*
 * Hosts the dialogs in one layout, shows the one dialogOpt selects and turns its result into the
 * overlay's own signals. A requester first connects its slots through answerRequest, which raises
 * m_request, and then has the dialog shown. Each answering slot notes that number, emits its
 * signal and calls answered, which breaks the connections unless a slot has meanwhile made a newer
 * request. Hiding the overlay breaks them too, but only from the event loop, so an answer emitted
 * just after the hiding still arrives.
 */
#include "widgets/dialogform.h"

#include "ui_dialogform.h"

#include "base/globals.h"
#include "camera/ui/cameraselectdialog.h"
#include "camera/ui/settingsdialog.h"
#include "widgets/camerasettingsdialog.h"
#include "widgets/decisiondialog.h"
#include "widgets/infodialog.h"
#include "widgets/languageselectdialog.h"
#include "widgets/progressdialog.h"
#include "widgets/writelocationdialog.h"
#include "widgets/timingsettingsdialog.h"
#include "widgets/userdialog.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>
#include <QKeyEvent>

// Space between the panel's edge and the hosted dialog, on every side.
static constexpr int PanelFrame = 50;

// The dialogs are made once, without a parent, and reused for the overlay's whole life. One left
// out of the hosted list below would have no owner, and hideAllDialogs, which walks the layout,
// would miss it.
DialogForm::DialogForm(QWidget *parent)
    : QWidget(parent)
    , userDialog(new UserDialog)
    , writeLocationDialog(new WriteLocationDialog)
    , languageSelectDialog(new LanguageSelectDialog)
    , cameraSettingsDialog(new CameraSettingsDialog)
    , cameraSelectDialog(new CameraSelectDialog)
    , decisionDialog(new DecisionDialog)
    , infoDialog(new InfoDialog)
    , settingsDialog(new SettingsDialog)
    , timingSettingsDialog(new TimingSettingsDialog)
    , progressDialog(new ProgressDialog)
    , emptyDialog(new QWidget)
    , ui(new Ui::DialogForm)
{
    ui->setupUi(this);
    ui->label->hide();
    ui->pushButton->hide();

    // The layout makes the overlay the owner of every hosted dialog.
    const QList<QWidget *> hosted = {userDialog, languageSelectDialog, cameraSettingsDialog,
                                     writeLocationDialog, cameraSelectDialog, decisionDialog,
                                     infoDialog, settingsDialog, timingSettingsDialog, progressDialog,
                                     emptyDialog};
    for (QWidget *dialog : hosted)
        ui->dialogsLayout->addWidget(dialog);

    connect(userDialog, &UserDialog::cancelClicked, this, &DialogForm::UserDialogLeftButtonSlot);
    connect(userDialog, &UserDialog::okClicked, this, &DialogForm::UserDialogRightButtonSlot);
    connect(languageSelectDialog, &LanguageSelectDialog::okClicked, this, &DialogForm::LanguageDialogSlot);
    connect(writeLocationDialog, &WriteLocationDialog::okClicked, this, &DialogForm::WriteLocationDialogSlot);
    connect(cameraSelectDialog, &CameraSelectDialog::okClicked, this, &DialogForm::CameraSelectDialogSlot);
    connect(settingsDialog, &SettingsDialog::okClicked, this, &DialogForm::settingsDialogButton);
    connect(settingsDialog, &SettingsDialog::language, this, &DialogForm::languageChangedSlot);
    connect(decisionDialog, &DecisionDialog::leftButtonClicked, this, &DialogForm::decisionLeftButton);
    connect(decisionDialog, &DecisionDialog::rightButtonClicked, this, &DialogForm::decisionRightButton);
    connect(infoDialog, &InfoDialog::okClicked, this, &DialogForm::infoDialogButton);
    connect(timingSettingsDialog, &TimingSettingsDialog::okClicked, this, &DialogForm::timingDialogButton);
    // The requester closes the progress dialog when its work has stopped.
    connect(progressDialog, &ProgressDialog::cancelClicked, this, [this] {
        // Read before the signal, because a slot it runs may make a new request and raise
        // m_request.
        const int request = m_request;
        emit cancelButtonProgress();
        answered(request);
    });

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlag(Qt::FramelessWindowHint);
    installEventFilter(this);

    for (QWidget *dialog : hosted)
        dialog->hide();
    // The clearing this queues carries request 0, so a first request made before the event loop
    // runs, which gets number 1, keeps its answers.
    hideAllDialogs();
}

// Defined here because the unique_ptr needs the complete Ui::DialogForm to delete it, and the
// header only declares that type.
DialogForm::~DialogForm() = default;

// The hosted dialogs keep their contents between showings, so those shared by several choices get
// their texts anew each time. Leaving out the destructive argument of setTexts also clears an
// earlier red button.
QWidget *DialogForm::prepareDialog()
{
    switch (dialogOpt) {
    case DialogNone:
        return emptyDialog;
    case DialogNewUser:
        userDialog->prepare(UserRecord(), 1, userList);
        return userDialog;
    case DialogEditUser:
        // Without a current user there is no record to edit; showDialog treats this null as a
        // cancelled user dialog.
        if (!currentUser)
            return nullptr;
        userDialog->prepare(*currentUser, 0, userList);
        return userDialog;
    case DialogLanguage:
        return languageSelectDialog;
    case DialogCameraSelect:
        return cameraSelectDialog;
    case DialogWriteLocation:
        return writeLocationDialog;
    case DialogShutDown:
        decisionDialog->setTexts(tr("Are you sure you want to shut down PC/station?"), tr("NO"), tr("YES"));
        return decisionDialog;
    case DialogFullScreen:
        decisionDialog->setTexts(tr("You will now enter in full screen mode. \n To stop training just click or tap on the screen. \n Would you like to continue?"),
                                 tr("NO"), tr("YES"));
        return decisionDialog;
    case DialogStopTraining:
        decisionDialog->setTexts(tr("Would you like to finish training and stop recording?"), tr("NO"), tr("YES"));
        return decisionDialog;
    case DialogDeleteVideo:
        decisionDialog->setTexts(tr("Would you like to delete video of this training?"), tr("NO"), tr("YES"));
        return decisionDialog;
    case DialogSettings:
        return settingsDialog;
    case DialogTiming:
        return timingSettingsDialog;
    case DialogTimeFinished:
        infoDialog->setTexts(tr("Time of your training finished."), tr("OK"));
        return infoDialog;
    case DialogResetTime:
        decisionDialog->setTexts(tr("Would you like to set your total training time to zero?"), tr("NO"), tr("YES"));
        return decisionDialog;
    case DialogProgress:
        progressDialog->setCaption(tr("CANCEL"));
        return progressDialog;
    case DialogReport:
        infoDialog->setTexts(reportText, tr("OK"));
        return infoDialog;
    }
    // Reached only by a value that matches no case. The switch has no default label, so a compiler
    // that warns of unhandled enumerators can point out a new DialogOpt missing here.
    return nullptr;
}

void DialogForm::showDialog()
{
    // This also queues a clearing of the answers, but the requester's connections, made before
    // this call, survive: by the time it runs the overlay is shown again and isHidden() is false.
    hideAllDialogs();

    QWidget *active = prepareDialog();
    if (!active) {
        // Nothing to show: close at once, so the requester's screen is given back.
        qDebug() << "no dialog for" << int(dialogOpt);
        // A requester of the edit dialog gets the cancel answer as well as hideDialog; for other
        // values hideDialog alone goes out.
        if (dialogOpt == DialogEditUser)
            UserDialogLeftButtonSlot();
        else
            emit hideDialog();
        return;
    }
    if (active != emptyDialog)
        active->show();
    show();

    qDebug() << "active widget size" << active->size();
    qDebug() << "parent size" << size();
    // A dialog of 400 x 300 gives a panel of 500 x 400, which on a 1920 x 1080 screen is then
    // moved to (710, 340).
    setFixedSize(active->width() + 2 * PanelFrame, active->height() + 2 * PanelFrame);
    qDebug() << "parent size" << size();

    move((screenGeometry.width() - width()) / 2, (screenGeometry.height() - height()) / 2);
    activateWindow();
}

void DialogForm::setKeptSettings(const QString &keptAs, const QString &dataLocation)
{
    languageSelectDialog->setKeptSettings(keptAs);
    writeLocationDialog->setEarlierLocation(dataLocation);
}

void DialogForm::setProgress(const QString &text, int value, int maximum)
{
    progressDialog->setProgress(text, value, maximum);
}

void DialogForm::hideAllDialogs()
{
    for (int i = 0; i < ui->dialogsLayout->count(); ++i) {
        // widget() is null for a layout item that is a spacer or a nested layout.
        if (QWidget *dialog = ui->dialogsLayout->itemAt(i)->widget())
            dialog->hide();
    }
    hide();
    // A dialog answers by hiding the overlay first and then saying its answer; and showing a
    // dialog hides the one before. So the request's answers go once that is over, when the
    // overlay is still hidden.
    const int request = m_request;
    // Both tests are needed. If request 3 is hidden and a slot makes request 4 before this runs,
    // the numbers differ and the new answers stay; if the same request is showing again,
    // isHidden() is false. With this as the context object, the call is dropped when the overlay
    // is destroyed first.
    QTimer::singleShot(0, this, [this, request] {
        if (request == m_request && isHidden())
            breakAnswers();
    });
}

void DialogForm::breakAnswers()
{
    // A connection already gone, as when its receiver was destroyed, makes disconnect return false
    // and does no harm.
    for (const QMetaObject::Connection &connection : qAsConst(m_answers))
        disconnect(connection);
    m_answers.clear();
    m_receiver = nullptr;
}

void DialogForm::answered(int request)
{
    // If answer 4 runs a slot that makes request 5, answerRequest has already broken the
    // connections of 4, and breaking again here would cut those of 5.
    if (request == m_request)
        breakAnswers();
}

void DialogForm::dropAnswersOf(const QObject *receiver)
{
    // The pointer is compared, not followed. A form whose request was replaced by another's no
    // longer matches, so it cannot break the newer answers.
    if (receiver && receiver == m_receiver)
        breakAnswers();
}

bool DialogForm::eventFilter(QObject *watched, QEvent *event)
{
    // The overlay's window is the main window: keep it active while a dialog is up.
    if (watched == this && event->type() == QEvent::WindowDeactivate
        && QApplication::activeWindow() == window())
        activateWindow();
    return QWidget::eventFilter(watched, event);
}

void DialogForm::keyPressEvent(QKeyEvent *event)
{
    // Accepting Escape without acting on it keeps it from reaching the parent widget; other keys
    // are ignored so that they do travel on.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    event->ignore();
}

// Runs for the dialog's cancel and also from showDialog when there is no user to edit. hideDialog
// goes out before the answer, which is why hiding must not break the connections at once.
void DialogForm::UserDialogLeftButtonSlot()
{
    emit hideDialog();
    const int request = m_request;
    emit leftButtonSignalUserDialog();
    answered(request);
}

void DialogForm::UserDialogRightButtonSlot(QString name, QString pin)
{
    emit hideDialog();
    const int request = m_request;
    emit rightButtonSignalUserDialog(name, pin);
    answered(request);
}

// No hideDialog is emitted for this answer, nor for the location and camera ones, so the overlay
// stays up unless a slot hides it.
void DialogForm::LanguageDialogSlot(Language l)
{
    const int request = m_request;
    emit rightButtonLanguageDialog(l);
    answered(request);
}

void DialogForm::WriteLocationDialogSlot(QString location)
{
    const int request = m_request;
    emit rightButtonLocationDialog(location);
    answered(request);
}

void DialogForm::CameraSelectDialogSlot(QString name, int id)
{
    const int request = m_request;
    emit rightButtonCamSelectDialog(name, id);
    answered(request);
}

// Here the answer comes first and hideDialog last, the reverse of the user dialog, so the slots
// start while the overlay is still up.
void DialogForm::decisionLeftButton()
{
    const int request = m_request;
    emit leftButtonDecision();
    answered(request);
    emit hideDialog();
}

void DialogForm::decisionRightButton()
{
    const int request = m_request;
    emit rightButtonDecision();
    answered(request);
    emit hideDialog();
}

void DialogForm::infoDialogButton()
{
    const int request = m_request;
    emit okButtonInfoDialog();
    answered(request);
    emit hideDialog();
}

void DialogForm::settingsDialogButton()
{
    const int request = m_request;
    emit okButtonSettingsDialog();
    answered(request);
    emit hideDialog();
}

// There is no call to answered: the settings dialog stays open after a change of language, and its
// OK must still reach the requester.
void DialogForm::languageChangedSlot(QString code)
{
    emit languageChanged(code);
}

// The overlay keeps no copy of the type and time; they reach the requester only as arguments of
// the signal.
void DialogForm::timingDialogButton(TimerType type, QTime time)
{
    const int request = m_request;
    emit okButtonTimingDialog(type, time);
    answered(request);
    emit hideDialog();
}
