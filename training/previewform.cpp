#include "training/previewform.h"
#include "ui_previewform.h"

#include "app/globals.h"
#include "app/mainwindow.h"
#include "capture/capturecontrol.h"
#include "capture/videowidget.h"
#include "dialogs/dialogform.h"
#include "dialogs/touchfeedback.h"
#include "history/recordings.h"
#include "history/traininglog.h"
#include "training/timerwidget.h"
#include "training/trainingtime.h"
#include "users/userstore.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QShowEvent>

PreviewForm::PreviewForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PreviewForm)
{
    ui->setupUi(this);
    ui->recordBtn->installEventFilter(this);
    ui->returnBtn->installEventFilter(this);
    ui->settingsBtn->installEventFilter(this);

    tickTimer.setInterval(1000);
    tickTimer.setTimerType(Qt::PreciseTimer);
    connect(&tickTimer, &QTimer::timeout, this, &PreviewForm::updateTime);
    countdownTimer.setSingleShot(true);
    countdownTimer.setTimerType(Qt::PreciseTimer);
    thumbnailTimer.setSingleShot(true);
    thumbnailTimer.setInterval(2000);
    connect(&thumbnailTimer, &QTimer::timeout, this, &PreviewForm::makeScreen);

    // The full-screen image lives in the main window's layout, beside the forms, so that it
    // fills the window while the forms are hidden.
    fullScreenVideo = new VideoWidget(this);
    fullScreenVideo->setObjectName(QStringLiteral("fullScreenVideo"));
    if (mainWindow && mainWindow->centralWidget() && mainWindow->centralWidget()->layout())
        mainWindow->centralWidget()->layout()->addWidget(fullScreenVideo);
    fullScreenVideo->hide();

    timerWidget = new TimerWidget(fullScreenVideo);
    timerWidget->setObjectName(QStringLiteral("timerWidget"));
    timerWidget->hide();

    connect(fullScreenVideo, &VideoWidget::mouseClicked, this, &PreviewForm::closeDialog);
}

PreviewForm::~PreviewForm()
{
    if (liveViewWidget && (liveViewWidget == ui->widget || liveViewWidget == fullScreenVideo))
        stopLiveView();
    delete fullScreenVideo;
    delete ui;
}

bool PreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    return QWidget::eventFilter(watched, event);
}

void PreviewForm::showEvent(QShowEvent *event)
{
    ui->retranslateUi(this);
    updateTime();
    tickTimer.start();
    qDebug() << "show event";
    actualWidget = this;
    ui->logo->setVisible(logoFitsScreen(screenGeometry));
    startLiveView(ui->widget, false, false, QString());

    const bool trainee = !guestMode;
    ui->recordBtn->setEnabled(trainee);
    ui->settingsBtn->setEnabled(trainee);
    ui->record->setEnabled(trainee);
    ui->sound->setEnabled(trainee && ui->record->isChecked());
    if (!currentUser || guestMode) {
        QWidget::showEvent(event);
        return;
    }

    ui->sound->setEnabled(currentUser->recordVideo != 0);
    ui->record->setChecked(currentUser->recordVideo != 0);
    ui->sound->setChecked(currentUser->recordSound != 0);

    if (currentUser->stopwatchOn)
        timingSlot(TimerStopwatch, QTime(0, 0));
    else if (currentUser->timerOn)
        timingSlot(TimerCountdown, timeOfDay(currentUser->timerSeconds));
    QWidget::showEvent(event);
}

void PreviewForm::hideEvent(QHideEvent *event)
{
    tickTimer.stop();
    stopLiveView();
    QWidget::hideEvent(event);
}

void PreviewForm::on_returnBtn_clicked()
{
    currentTimerType = TimerNone;
    stopLiveView();
    emit ShowNextForm(guestMode ? FormLogin : FormMenu);
}

void PreviewForm::showFullScreen()
{
    disconnectDialogButtons();

    const RecordingPaths paths = makeRecordingPaths();
    videoPath = paths.videoPath;
    thumbnailPath = paths.screenshotPath;

    hide();
    currentVideoPath = videoPath;
    actualWidget = fullScreenVideo;

    const bool record = currentUser && currentUser->recordVideo && !videoPath.isEmpty();
    const bool sound = currentUser && currentUser->recordSound;
    if (record) {
        // The user's folder is made when the user is created; make it again (one level only,
        // never a whole missing data location) if it has gone, so the recording is not lost.
        const QString folder = QFileInfo(videoPath).absolutePath();
        if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
            qDebug() << "cannot create recordings folder" << folder;
    }
    startLiveView(fullScreenVideo, record, sound, currentVideoPath);

    connect(&countdownTimer, &QTimer::timeout, this, &PreviewForm::timeoutDialog, Qt::UniqueConnection);
    sessionClock.start();
    timeAccounted = false;

    timerWidget->setTime(QTime(0, 0));
    timerWidget->show();

    if (currentTimerType == TimerCountdown) {
        displayTime = timerDuration;
        countdownTimer.start(countdownIntervalMs(timerDuration));
    } else if (currentTimerType == TimerStopwatch) {
        displayTime = QTime(0, 0);
    }
    tickTimer.start();

    if (record)
        thumbnailTimer.start();
}

void PreviewForm::closeFullScreen()
{
    timerWidget->hide();
    countdownTimer.stop();
    disconnect(&countdownTimer, &QTimer::timeout, this, &PreviewForm::timeoutDialog);
    if (dialogForm)
        disconnect(dialogForm, &DialogForm::okButtonInfoDialog, this, &PreviewForm::closeFullScreen);
    qDebug() << "Closing";

    if (!timeAccounted && currentUser)
        currentUser->totalTime = totalAfterSession(currentUser->totalTime, sessionClock.elapsed(), SessionEnd::Stopped);
    timeAccounted = true;
    if (sessionClock.isValid())
        logFinishedTraining(sessionClock.elapsed(), currentTimerType, timerDuration, currentUser && currentUser->recordVideo, currentVideoPath);
    sessionClock.invalidate();
    saveUser();

    if (dialogForm) {
        disconnect(dialogForm, &DialogForm::rightButtonDecision, this, &PreviewForm::closeFullScreen);
        disconnect(dialogForm, &DialogForm::leftButtonDecision, this, &PreviewForm::disconnectDialogButtons);
    }
    takePendingThumbnail();
    stopLiveView();
    emit ShowNextFormWithLoading(FormPreview, 1000);
}

void PreviewForm::closeDialog()
{
    emit ShowDialogForm(DialogStopTraining);
    if (!dialogForm)
        return;
    connect(dialogForm, &DialogForm::rightButtonDecision, this, &PreviewForm::closeFullScreen, Qt::UniqueConnection);
    connect(dialogForm, &DialogForm::leftButtonDecision, this, &PreviewForm::disconnectDialogButtons, Qt::UniqueConnection);
}

void PreviewForm::on_recordBtn_clicked()
{
    emit ShowDialogForm(DialogFullScreen);
    if (!dialogForm)
        return;
    connect(dialogForm, &DialogForm::rightButtonDecision, this, &PreviewForm::showFullScreen, Qt::UniqueConnection);
    connect(dialogForm, &DialogForm::leftButtonDecision, this, &PreviewForm::disconnectDialogButtons, Qt::UniqueConnection);
}

void PreviewForm::disconnectDialogButtons()
{
    if (!dialogForm)
        return;
    disconnect(dialogForm, &DialogForm::rightButtonDecision, this, &PreviewForm::showFullScreen);
    disconnect(dialogForm, &DialogForm::rightButtonDecision, this, &PreviewForm::closeFullScreen);
    disconnect(dialogForm, &DialogForm::leftButtonDecision, this, &PreviewForm::disconnectDialogButtons);
    disconnect(dialogForm, &DialogForm::okButtonTimingDialog, this, &PreviewForm::timingSlot);
}

void PreviewForm::updateTime()
{
    if (currentTimerType != TimerNone && sessionClock.isValid())
        displayTime = sessionDisplayTime(currentTimerType, timerDuration, sessionClock.elapsed());
    timerWidget->setTime(displayTime);
}

void PreviewForm::on_settingsBtn_clicked()
{
    const UserRecord user = currentUser ? *currentUser : UserRecord();
    qDebug() << "stopwatch timer" << user.timerOn << user.stopwatchOn;
    emit ShowDialogForm(DialogTiming);
    if (dialogForm)
        connect(dialogForm, &DialogForm::okButtonTimingDialog, this, &PreviewForm::timingSlot, Qt::UniqueConnection);
}

void PreviewForm::timingSlot(TimerType type, QTime time)
{
    disconnectDialogButtons();
    if (type == TimerStopwatch || type == TimerCountdown) {
        tickTimer.stop();
        currentTimerType = type;
    } else {
        tickTimer.start();
        currentTimerType = TimerNone;
    }
    timerDuration = time;
    if (!currentUser)
        return;
    currentUser->stopwatchOn = currentTimerType == TimerStopwatch ? 1 : 0;
    currentUser->timerOn = currentTimerType == TimerCountdown ? 1 : 0;
    currentUser->timerSeconds = secondsOfDay(time);
    saveUser();
}

void PreviewForm::timeoutDialog()
{
    disconnect(&countdownTimer, &QTimer::timeout, this, &PreviewForm::timeoutDialog);
    tickTimer.stop();
    takePendingThumbnail();
    stopLiveView();
    countdownTimer.stop();

    if (currentUser) {
        currentUser->totalTime = totalAfterSession(currentUser->totalTime, sessionClock.elapsed(), SessionEnd::CountdownRan);
        // Saved at once, so the time is kept even if the station goes down before OK.
        saveUser();
    }
    timeAccounted = true;

    if (dialogForm)
        connect(dialogForm, &DialogForm::okButtonInfoDialog, this, &PreviewForm::closeFullScreen, Qt::UniqueConnection);
    emit ShowDialogForm(DialogTimeFinished);
}

void PreviewForm::on_record_toggled(bool checked)
{
    if (currentUser) {
        currentUser->recordVideo = checked ? 1 : 0;
        saveCurrentUser();
    }
    ui->sound->setEnabled(checked);
}

void PreviewForm::on_sound_toggled(bool checked)
{
    if (!currentUser)
        return;
    currentUser->recordSound = checked ? 1 : 0;
    saveUser();
}

void PreviewForm::makeScreen()
{
    takeScreenshot(thumbnailPath);
}

void PreviewForm::saveUser()
{
    if (!saveCurrentUser())
        qDebug() << "failed update user";
}

// A recorded session that ends before its thumbnail was due still gets one, taken from the
// last image of the session, so every recording keeps its pair of files.
void PreviewForm::takePendingThumbnail()
{
    if (!thumbnailTimer.isActive())
        return;
    thumbnailTimer.stop();
    makeScreen();
}
