/*
 * Shows the live image with the choices for the next training, runs that training in full screen
 * and puts its questions to the trainee. The start button opens a dialog whose YES goes through
 * showFullScreen, which checks the disk room, to startSession, which hides the form and hands a
 * plan to the TrainingRun. The stop question's YES and the OK after a countdown both lead to
 * closeFullScreen, while endSession closes a training without changing the screen. The user, the
 * task and the timing type are kept outside the class, and they must be settled before
 * startSession copies them into the plan.
 */
#include "training/previewform.h"
#include "ui_previewform.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "recording/recordingrecovery.h"
#include "camera/ui/videowidget.h"
#include "widgets/dialogform.h"
#include "widgets/touchfeedback.h"
#include "training/timerwidget.h"
#include "base/trainingtime.h"
#include "users/userstore.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

PreviewForm::PreviewForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PreviewForm)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a button in the
    // form or a slot here breaks that link without a compile error.
    ui->setupUi(this);
    ui->recordBtn->installEventFilter(this);
    ui->returnBtn->installEventFilter(this);
    ui->settingsBtn->installEventFilter(this);

    tickTimer.setInterval(1000);
    tickTimer.setTimerType(Qt::PreciseTimer);
    connect(&tickTimer, &QTimer::timeout, this, &PreviewForm::updateTime);

    // The full-screen image lives in the main window's layout, beside the forms, so that it
    // fills the window while the forms are hidden.
    fullScreenVideo = new VideoWidget(this);
    fullScreenVideo->setObjectName(QStringLiteral("fullScreenVideo"));
    fullScreenVideo->hide();
    session = new TrainingRun(fullScreenVideo, this);
    // The session reports back through signals alone: its result is passed on unchanged as this
    // form's trainingEnded, and the end of the countdown opens the time-finished dialog.
    connect(session, &TrainingRun::ended, this, &PreviewForm::trainingEnded);
    connect(session, &TrainingRun::timeUp, this, &PreviewForm::timeoutDialog);
    connect(session, &TrainingRun::recordingStatusChanged, this, &PreviewForm::showRecordingStatus);
    connect(session, &TrainingRun::recordingOver, this, [this] { recordingMessage->hide(); });

    // A child of the full-screen image, like the session title and the recording message, so it is
    // shown and destroyed together with that image.
    timerWidget = new TimerWidget(fullScreenVideo);
    timerWidget->setObjectName(QStringLiteral("timerWidget"));
    timerWidget->hide();

    connect(fullScreenVideo, &VideoWidget::mouseClicked, this, &PreviewForm::closeDialog);

    // The task being trained, in the top right corner of the training.
    sessionTitle = new QLabel(fullScreenVideo);
    sessionTitle->setObjectName(QStringLiteral("sessionTitle"));
    sessionTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    sessionTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sessionTitle->setStyleSheet(QStringLiteral(
        "background-color: rgba(0, 0, 0, 200); color: white; padding: 10px 24px; border-radius: 12px; font: bold 26pt \"Corbel\";"));
    sessionTitle->hide();
    fullScreenEvents = fullScreenVideo;
    fullScreenVideo->installEventFilter(this);

    // The title of the task being trained, over the top of the live image.
    taskTitle = new QLabel(ui->widget);
    taskTitle->setObjectName(QStringLiteral("taskTitle"));
    taskTitle->setAlignment(Qt::AlignCenter);
    taskTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    taskTitle->setStyleSheet(QStringLiteral(
        "background-color: rgba(0, 0, 0, 160); color: white; padding: 8px 24px; border-radius: 10px; font: bold 22pt \"Corbel\";"));
    auto *overVideo = new QVBoxLayout(ui->widget);
    overVideo->setContentsMargins(20, 16, 20, 16);
    overVideo->addWidget(taskTitle, 0, Qt::AlignTop | Qt::AlignHCenter);
    // The stretch takes the height left over and so keeps the title at the top edge.
    overVideo->addStretch();
    taskTitle->hide();

    // What goes wrong with a recording is said over the image as soon as it is known.
    recordingMessage = new QLabel(fullScreenVideo);
    recordingMessage->setObjectName(QStringLiteral("recordingMessage"));
    recordingMessage->setWordWrap(true);
    recordingMessage->setAlignment(Qt::AlignCenter);
    recordingMessage->setStyleSheet(QStringLiteral(
        "background-color: rgba(0, 0, 0, 180); color: white; padding: 18px; border-radius: 10px; font: 20pt \"Corbel\";"));
    recordingMessage->hide();
    // The instruments' dots follow the tracker ten times a second.
    instrumentsWatch.setInterval(100);
    connect(&instrumentsWatch, &QTimer::timeout, this, &PreviewForm::showInstruments);

    // A recording that could not be finished (no room, a disk error) is said over the training
    // screen's image for as long as it waits.
    finishMessage = new QLabel(ui->widget);
    finishMessage->setObjectName(QStringLiteral("finishMessage"));
    finishMessage->setWordWrap(true);
    finishMessage->setAlignment(Qt::AlignCenter);
    // styleSheet() returns a copy, so the replacement gives this label the smaller font and leaves
    // recordingMessage at 20pt.
    finishMessage->setStyleSheet(recordingMessage->styleSheet().replace(QStringLiteral("20pt"), QStringLiteral("16pt")));
    finishMessage->hide();
    // finishMessage stands in no layout; eventFilter places it again when the image is resized.
    ui->widget->installEventFilter(this);
    connect(RecordingFinisher::instance(), &RecordingFinisher::waitingChanged, this, &PreviewForm::showWaitingRecordings);

    // Asked when the data location has too little room left to record a training.
    spaceQuestion = new QFrame(this);
    spaceQuestion->setObjectName(QStringLiteral("spaceQuestion"));
    spaceQuestion->setStyleSheet(QStringLiteral("QFrame#spaceQuestion { background-color: rgba(15, 30, 50, 235); border-radius: 12px; }"
                                                "QLabel { color: white; font: 16pt \"Corbel\"; }"));
    spaceText = new QLabel(spaceQuestion);
    spaceText->setObjectName(QStringLiteral("spaceText"));
    spaceText->setWordWrap(true);
    spaceText->setAlignment(Qt::AlignCenter);
    trainWithoutRecordingBtn = new QPushButton(spaceQuestion);
    trainWithoutRecordingBtn->setObjectName(QStringLiteral("trainWithoutRecordingBtn"));
    cancelTrainingBtn = new QPushButton(spaceQuestion);
    cancelTrainingBtn->setObjectName(QStringLiteral("cancelTrainingBtn"));
    for (QPushButton *button : {trainWithoutRecordingBtn, cancelTrainingBtn}) {
        button->setMinimumSize(260, 77);
        button->setFont(QFont(QStringLiteral("Corbel"), 12));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancelTrainingBtn);
    buttons->addWidget(trainWithoutRecordingBtn);
    auto *questionLayout = new QVBoxLayout(spaceQuestion);
    questionLayout->setContentsMargins(30, 30, 30, 30);
    questionLayout->setSpacing(24);
    questionLayout->addWidget(spaceText);
    questionLayout->addLayout(buttons);
    spaceQuestion->hide();
    // Goes straight to startSession, past the room check. The user's stored wish to record is not
    // touched, so the next training asks for it again.
    connect(trainWithoutRecordingBtn, &QPushButton::clicked, this, [this] {
        spaceQuestion->hide();
        startSession(false);
    });
    // Hiding the question is enough: showFullScreen returned before the form was hidden, so the
    // preview is still running.
    connect(cancelTrainingBtn, &QPushButton::clicked, spaceQuestion, &QWidget::hide);
}

// The live view is stopped while its widget still exists, and left alone when it draws into a
// widget that is not this form's. fullScreenVideo sits in the main window's layout and may have
// been destroyed with it; the QPointer is then null and the delete does nothing.
PreviewForm::~PreviewForm()
{
    if (liveViewWidget && (liveViewWidget == ui->widget || liveViewWidget == fullScreenVideo))
        stopLiveView();
    delete fullScreenVideo;
    delete ui;
}

// Watches and never swallows: the base class returns false, so the events still reach their
// widgets. The full-screen image is compared by address only, as its events can arrive while it is
// being destroyed.
bool PreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->widget && event->type() == QEvent::Resize)
        showWaitingRecordings();
    if (watched == fullScreenEvents && event->type() == QEvent::Resize)
        placeSessionTitle();
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    return QWidget::eventFilter(watched, event);
}

void PreviewForm::showEvent(QShowEvent *event)
{
    ui->retranslateUi(this);
    updateTime();
    // Sets the steady one-second pace again, in case updateTime has just started the timer with a
    // shorter wait.
    tickTimer.start(1000);
    qDebug() << "show event";
    actualWidget = this;
    ui->logo->setVisible(logoFitsScreen(screenGeometry));
    startLiveView(ui->widget, false, false, QString());
    showWaitingRecordings();

    const ScenarioRecord *task = currentTask.isTask() ? scenarioById(currentTask.scenarioId) : nullptr;
    taskTitle->setText(task ? currentTitle(*task) : QString());
    taskTitle->setVisible(task != nullptr);

    const bool trainee = !guestMode;
    ui->recordBtn->setEnabled(trainee);
    ui->settingsBtn->setEnabled(trainee);
    ui->record->setEnabled(trainee);
    ui->sound->setEnabled(trainee && ui->record->isChecked());
    // Guests and an empty login stop here: the switches and timing below are read from the user's
    // record.
    if (!currentUser || guestMode) {
        QWidget::showEvent(event);
        return;
    }

    ui->sound->setEnabled(currentUser->recordVideo != 0);
    // When this changes the switch, on_record_toggled runs, writes the same value back to the user
    // and sets whether the sound switch is enabled.
    ui->record->setChecked(currentUser->recordVideo != 0);
    ui->sound->setChecked(currentUser->recordSound != 0);

    // A task starts with its own timing; a free training with the user's.
    if (task)
        applyTiming(currentTask.timer, timeOfDay(currentTask.timerSeconds));
    else if (currentUser->stopwatchOn)
        timingSlot(TimerStopwatch, QTime(0, 0));
    else if (currentUser->timerOn)
        timingSlot(TimerCountdown, timeOfDay(currentUser->timerSeconds));
    else
        applyTiming(TimerNone, timeOfDay(currentUser->timerSeconds));
    QWidget::showEvent(event);
}

// Runs for a session's start too, since startSession hides the form. Both the ticks and the
// preview's live view end here, so the session has to start its own.
void PreviewForm::hideEvent(QHideEvent *event)
{
    tickTimer.stop();
    stopLiveView();
    QWidget::hideEvent(event);
}

void PreviewForm::on_returnBtn_clicked()
{
    // The timing and the task are cleared before leaving, so that a later visit to this screen
    // does not begin with the task just left.
    currentTimerType = TimerNone;
    currentTask = TrainingTask();
    stopLiveView();
    emit ShowNextForm(guestMode ? FormLogin : FormMenu);
}

// Reached by YES on the start question. The answers are dropped first, so the same dialog's next
// YES cannot start a second training. With too little room for a wanted recording it puts up
// spaceQuestion and returns, and the buttons there decide whether startSession is called.
void PreviewForm::showFullScreen()
{
    disconnectDialogButtons();
    const bool record = currentUser && currentUser->recordVideo;
    if (record) {
        if (!TrainingRun::roomToRecord(currentUser->recordingsFolder())) {
            spaceText->setText(tr("Less than 500 MB is free in the data location: this training cannot be recorded.\n"
                                  "Train without recording?"));
            trainWithoutRecordingBtn->setText(tr("TRAIN WITHOUT\nRECORDING"));
            cancelTrainingBtn->setText(tr("CANCEL"));
            // At most 760 wide, with 20 pixels free on either side of a narrow form: 1920 gives
            // 760 at x = 580, 700 gives 660 at x = 20. The width must be fixed before adjustSize,
            // which finds the height for the wrapped text.
            spaceQuestion->setFixedWidth(qMin(width() - 40, 760));
            spaceQuestion->adjustSize();
            spaceQuestion->move((width() - spaceQuestion->width()) / 2, (height() - spaceQuestion->height()) / 2);
            spaceQuestion->raise();
            spaceQuestion->show();
            return;
        }
    }
    startSession(record);
}

// Fills the plan while the form is still showing, then swaps the form for the full-screen image.
// What follows start() reads the session, so it cannot move above it.
void PreviewForm::startSession(bool recordWanted)
{
    TrainingRun::Plan plan;
    plan.timer = currentTimerType;
    plan.countdown = timerDuration;
    // -1 stands for a free training; the test for >= 0 further down then leaves the task null, and
    // the title hidden.
    plan.scenarioId = currentTask.isTask() ? currentTask.scenarioId : -1;
    plan.record = recordWanted;
    plan.sound = currentUser && currentUser->recordSound;
    // The camera of the preview, for the colours and scale kept for it (its live view stops
    // when the form is hidden).
    plan.camera = TrainingRun::shownCamera();

    hide();
    actualWidget = fullScreenVideo;
    // No picture of an earlier session may be taken for this one's.
    fullScreenVideo->setImage(QImage());
    // Hidden before start(), so that a problem reported while the recording starts stays on the
    // screen.
    recordingMessage->hide();
    session->start(plan);

    // A task's time is shown against its proficiency time, its countdown as the cut-off.
    const ScenarioRecord *task = plan.scenarioId >= 0 ? scenarioById(plan.scenarioId) : nullptr;
    timerWidget->setTarget(session->target(), plan.timer == TimerCountdown ? secondsOfDay(timerDuration) : 0);
    sessionTitle->setText(task ? currentTitle(*task) : QString());
    sessionTitle->setVisible(task != nullptr);
    // Needs the title visible and the timer plate at its final width, so it comes after setVisible
    // and setTarget.
    placeSessionTitle();
    // The overlay shows the session's first second (a countdown its whole time) and follows the
    // clock from there.
    updateTime();
    // hideEvent stopped the ticks. Without a timing they are started here at one second, the pace
    // at which setTime blinks the recording mark.
    if (plan.timer == TimerNone)
        tickTimer.start(1000);
    // Called once by hand, so that the plate appears with the current dots and not with those from
    // before the watch's first 100 ms.
    showInstruments();
    timerWidget->show();
    instrumentsWatch.start();
}

// The common end for a stop answered with YES and for a countdown that ran out. The overlay and
// the open questions go first, then the session, and the results screen is asked for last.
void PreviewForm::closeFullScreen()
{
    qDebug() << "Closing";
    finishSession();
    session->finish();
    emit ShowNextForm(FormTrainingResult);
}

// Does nothing without an open session, so the station may call it at any time. Unlike
// closeFullScreen it asks for no next form and calls close() in place of finish().
void PreviewForm::endSession()
{
    if (!session->isOpen())
        return;
    qDebug() << "Closing";
    finishSession();
    session->close();
}

void PreviewForm::finishSession()
{
    timerWidget->hide();
    instrumentsWatch.stop();
    // The stop question, when the session ends otherwise, goes unanswered.
    if (dialogForm)
        dialogForm->dropAnswersOf(this);
}

// The session hears of the tap before the question opens; stopDeclined in disconnectDialogButtons
// is its counterpart when the answer is NO. Right is YES and left is NO, as on the start question.
void PreviewForm::closeDialog()
{
    session->stopTapped();
    emit ShowDialogForm(DialogStopTraining);
    if (!dialogForm)
        return;
    dialogForm->answerRequest(this, &DialogForm::rightButtonDecision, &PreviewForm::closeFullScreen,
                              &DialogForm::leftButtonDecision, &PreviewForm::disconnectDialogButtons);
}

// Nothing starts yet: YES leads to showFullScreen, NO merely drops the two answers.
void PreviewForm::on_recordBtn_clicked()
{
    emit ShowDialogForm(DialogFullScreen);
    if (!dialogForm)
        return;
    dialogForm->answerRequest(this, &DialogForm::rightButtonDecision, &PreviewForm::showFullScreen,
                              &DialogForm::leftButtonDecision, &PreviewForm::disconnectDialogButtons);
}

// Also called by showFullScreen and timingSlot, when no stop question is open, so stopDeclined
// must put up with being called outside one.
void PreviewForm::disconnectDialogButtons()
{
    // NO on the stop question: the training goes on, and its time with it.
    session->stopDeclined();
    if (dialogForm)
        dialogForm->dropAnswersOf(this);
}

// Starting the timer anew from each reading keeps delays from adding up: after a tick that came 30
// ms late, the next wait is about 30 ms shorter. A negative nextInMs leaves the timer as it was.
void PreviewForm::updateTime()
{
    const TrainingRun::Reading reading = session->read();
    // The next refresh just after the next whole second of the session.
    if (reading.nextInMs >= 0)
        tickTimer.start(reading.nextInMs);
    timerWidget->setTime(reading.shown, reading.seconds);
}

void PreviewForm::on_settingsBtn_clicked()
{
    const UserRecord user = currentUser ? *currentUser : UserRecord();
    qDebug() << "stopwatch timer" << user.timerOn << user.stopwatchOn;
    emit ShowDialogForm(DialogTiming);
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::okButtonTimingDialog, &PreviewForm::timingSlot);
}

// A type other than stopwatch or countdown becomes TimerNone. The time is kept even then, so a
// user's countdown length is still there while the countdown is off.
void PreviewForm::applyTiming(TimerType type, QTime time)
{
    if (type == TimerStopwatch || type == TimerCountdown) {
        // No ticks are needed on the form for a timed training; updateTime starts them again from
        // the session's reading.
        tickTimer.stop();
        currentTimerType = type;
    } else {
        tickTimer.start(1000);
        currentTimerType = TimerNone;
    }
    timerDuration = time;
}

// Takes the timing dialog's answer, and is called by showEvent with the user's stored choice too.
// It stores what it applies, in the task or in the user; applyTiming alone stores nothing.
void PreviewForm::timingSlot(TimerType type, QTime time)
{
    disconnectDialogButtons();
    applyTiming(type, time);
    // A task's timing holds for that task only: the user's own choice for free trainings stays.
    if (currentTask.isTask()) {
        // Read back from currentTimerType and not from the parameter, so that the type stored is
        // the one applyTiming settled on.
        currentTask.timer = currentTimerType;
        currentTask.timerSeconds = secondsOfDay(time);
        return;
    }
    if (!currentUser)
        return;
    // Both flags come from one type, so they are never set together: a countdown of 00:15:00
    // stores stopwatchOn 0, timerOn 1 and timerSeconds 900.
    currentUser->stopwatchOn = currentTimerType == TimerStopwatch ? 1 : 0;
    currentUser->timerOn = currentTimerType == TimerCountdown ? 1 : 0;
    currentUser->timerSeconds = secondsOfDay(time);
    saveUser();
}

// The countdown ran out: the session has ended and was handed over already.
void PreviewForm::timeoutDialog()
{
    // With both timers stopped the plate stays on its last time and dots behind the dialog, until
    // OK leads to closeFullScreen.
    tickTimer.stop();
    instrumentsWatch.stop();
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::okButtonInfoDialog, &PreviewForm::closeFullScreen);
    emit ShowDialogForm(DialogTimeFinished);
}

void PreviewForm::on_record_toggled(bool checked)
{
    if (currentUser) {
        currentUser->recordVideo = checked ? 1 : 0;
        saveCurrentUser();
    }
    // Sound can be chosen only along with the video; its own setting is kept while the switch is
    // disabled.
    ui->sound->setEnabled(checked);
}

void PreviewForm::on_sound_toggled(bool checked)
{
    if (!currentUser)
        return;
    currentUser->recordSound = checked ? 1 : 0;
    saveUser();
}

void PreviewForm::showRecordingStatus(int recorderStatus)
{
    const QString text = recordingProblemText(recorderStatus);
    if (text.isEmpty()) {
        recordingMessage->hide();
        return;
    }
    recordingMessage->setText(text);
    // Two thirds of the image, but no less than 300. On 1920 by 1080 the label is 1280 wide at x =
    // 320, and its lower edge stays 135 pixels, an eighth of the height, above the bottom. The
    // height used for this is known only after adjustSize.
    recordingMessage->setFixedWidth(qMax(300, fullScreenVideo->width() * 2 / 3));
    recordingMessage->adjustSize();
    recordingMessage->move((fullScreenVideo->width() - recordingMessage->width()) / 2,
                           fullScreenVideo->height() - recordingMessage->height() - fullScreenVideo->height() / 8);
    recordingMessage->raise();
    recordingMessage->show();
}

// Tells apart recordings that never began from those that broke off and keep their first part.
// Other states, such as Recorder::Writing, give an empty text, which makes showRecordingStatus
// hide the message.
QString PreviewForm::recordingProblemText(int recorderStatus)
{
    switch (recorderStatus) {
    case Recorder::CannotOpen:
        return tr("This training is not being recorded: the video file cannot be created.");
    case Recorder::NoFrames:
        return tr("This training is not being recorded: no picture comes from the camera.");
    case Recorder::DiskFull:
        return tr("Recording stopped: the data location is full. The part recorded so far is kept.");
    case Recorder::WriteFailed:
        return tr("Recording stopped: the video file cannot be written. The part recorded so far is kept.");
    case Recorder::Refused:
        return tr("This training is not being recorded: the previous recording is still being saved.");
    default:
        return QString();
    }
}

void PreviewForm::showWaitingRecordings()
{
    // Only recordings in the current user's folder count; without a user the message is hidden.
    const bool waiting = currentUser && !RecordingFinisher::instance()->waiting(currentUser->recordingsFolder()).isEmpty();
    if (!waiting) {
        finishMessage->hide();
        return;
    }
    finishMessage->setText(tr("A recording could not be saved yet: the data location is full or cannot be written. "
                              "It is kept and will be saved as soon as there is room; deleting old recordings makes room."));
    // Between 200 and 900 wide: an image of 1280 gives 900, one of 640 gives 600.
    finishMessage->setFixedWidth(qBound(200, ui->widget->width() - 40, 900));
    // The style sheet's font and padding must be in force before heightForWidth measures the text.
    finishMessage->ensurePolished();
    // A fixed height would bound what heightForWidth gives at the next width.
    finishMessage->resize(finishMessage->width(), finishMessage->heightForWidth(finishMessage->width()));
    // Ends 20 pixels above the image's lower edge; in an image too low for that it starts at 0, so
    // the beginning of the text can be read.
    finishMessage->move((ui->widget->width() - finishMessage->width()) / 2,
                        qMax(0, ui->widget->height() - finishMessage->height() - 20));
    finishMessage->raise();
    finishMessage->show();
}

// A failed save is logged and nothing more: the changed values stay in currentUser and hold for
// the running program.
void PreviewForm::saveUser()
{
    if (!saveCurrentUser())
        qDebug() << "failed update user";
}

void PreviewForm::placeSessionTitle()
{
    // isVisible is false as long as the parent is hidden too; the resize event of the image places
    // the title later.
    if (!sessionTitle->isVisible())
        return;
    // Leaves the timer plate free: with an image of 1920 and a plate of 400 the title may be 1460
    // wide, and it ends 20 pixels from the right edge.
    sessionTitle->setMaximumWidth(qMax(200, fullScreenVideo->width() - timerWidget->width() - 60));
    sessionTitle->adjustSize();
    sessionTitle->move(fullScreenVideo->width() - sessionTitle->width() - 20, 20);
    sessionTitle->raise();
}

void PreviewForm::showInstruments()
{
    const CameraTracking &setup = session->track().setup();
    timerWidget->setInstruments(session->track().visibility(), markerDisplayColour(setup.left), markerDisplayColour(setup.right));
}

// Null once the image has been destroyed, as it comes from a QPointer.
VideoWidget *PreviewForm::fullScreenVideoWidget() const
{
    return fullScreenVideo;
}
