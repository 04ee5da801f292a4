/*
 * Switches between the full-screen forms with a fade and blurs the current form behind the dialog
 * overlay. A request goes through FormNavigation, which resolves it to a form; two timers then
 * step the opacity and the blur radius, and the end of each effect is announced through
 * GraphicsEffect, which triggers the next step. OpacityMin swaps the forms and starts the fade in;
 * BlurMin starts a loading interlude if one is armed. The forms, timers and connections come from
 * createForms, which has to run before any transition or dialog.
 */
#include "app/mainwindow.h"

#include "ui_mainwindow.h"

#include "base/globals.h"
#include "camera/ui/videowidget.h"
#include "catalogue/choosetrainingform.h"
#include "widgets/dialogform.h"
#include "widgets/loadingform.h"
#include "menu/menu.h"
#include "history/ui/resultslistform.h"
#include "history/ui/videoplayer.h"
#include "training/previewform.h"
#include "training/trainingresultform.h"
#include "users/ui/loginform.h"
#include "lab/ui/labform.h"
#include "users/userstore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsBlurEffect>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QScreen>
#include <QPainter>
#include <QTimer>
#include <QTranslator>

#include <cmath>

namespace Transition {

// Positive for every radius, which matters because blurLoop takes the direction from the sign of
// the step. From radius 0 the first step is 1.427 + 0.073 = 1.5.
double firstBlurStep(double radius)
{
    return 1.427 * std::exp(-0.2137 * radius) + 0.073;
}

double nextBlurStep(double radius)
{
    return 2.427 * std::exp(-0.1137 * radius) + 0.073;
}

} // namespace Transition

// Resolves the two symbolic requests before switching: FormNone means the pending form and
// FormPrevious the form to go back to. Example: VideoPlayer requested from Menu stores
// previousForm = Menu; FormPrevious then resolves to Menu, and previousForm becomes VideoPlayer.
// Asking for the form already current changes nothing.
FormEnum FormNavigation::request(FormEnum requested, FormEnum actualForm)
{
    FormEnum form = requested;
    for (;;) {
        if (form == FormNone)
            form = pendingForm;
        if (form == currentForm)
            return FormNone;
        if (form != FormPrevious)
            break;
        // Once currentForm is FormPrevious, a second FormPrevious ends at the check above.
        currentForm = FormPrevious;
        form = previousForm;
    }
    previousForm = actualForm;
    currentForm = form;
    // The range test relies on the order of the enum values. A new form outside FormLogin to
    // FormLoading must be added here as well as in formWidget, otherwise it is recorded as current
    // but never shown.
    return (form >= FormLogin && form <= FormLoading) || form == FormTrainingResult || form == FormLab ? form : FormNone;
}

// The forms do not exist yet after construction: their pointers stay null until createForms runs.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    background.load(QStringLiteral(":/graphics/application_layout/background5.jpg"));
    mainWindow = this;
}

MainWindow::~MainWindow()
{
    // The forms and the overlay die with the window: nothing may point at them afterwards.
    if (mainWindow == this)
        mainWindow = nullptr;
    if (dialogForm && dialogForm->parent() == this)
        dialogForm = nullptr;
    // Only pointers into this window are cleared; a widget belonging to another window is left
    // alone.
    if (actualWidget && isAncestorOf(actualWidget))
        actualWidget = nullptr;
    if (nextWidget && isAncestorOf(nextWidget))
        nextWidget = nullptr;
}

void MainWindow::createForms()
{
    loginForm = new LoginForm(this);
    chooseTrainingForm = new ChooseTrainingForm(this);
    menu = new Menu(this);
    previewForm = new PreviewForm(this);
    videoPlayer = new VideoPlayer(this);
    loadingForm = new LoadingForm(this);
    resultsListForm = new ResultsListForm(this);
    trainingResultForm = new TrainingResultForm(this);
    labForm = new LabForm(this);

    // The training's full-screen picture covers the whole window, beside the forms.
    ui->centralWidget->layout()->addWidget(previewForm->fullScreenVideoWidget());
    const QList<QWidget *> forms = {loginForm, chooseTrainingForm, menu, previewForm,
                                    videoPlayer, loadingForm, resultsListForm, trainingResultForm, labForm};
    // Adding a form to the layout makes it a child of the central widget, which from then on holds
    // all the forms.
    for (QWidget *form : forms)
        ui->centralWidget->layout()->addWidget(form);
    for (QWidget *form : forms)
        form->hide();

    // Created last and kept as a child of the window itself, the overlay lies above the central
    // widget, and the effects set on a form do not touch it.
    dialogForm = new DialogForm(this);
    dialogForm->hideAllDialogs();

    opacityTimer = new QTimer(this);
    opacityTimer->setObjectName(QStringLiteral("opacityTimer"));
    blurTimer = new QTimer(this);
    blurTimer->setObjectName(QStringLiteral("blurTimer"));
    translator.reset(new QTranslator);

    connect(loginForm, &LoginForm::ShowNextForm, this, &MainWindow::ShowNextForm);
    connect(loginForm, &LoginForm::ShowDialogForm, this, &MainWindow::ShowDialogForm);
    connect(loginForm, &LoginForm::minimize, this, &MainWindow::minimizeApp);
    connect(chooseTrainingForm, &ChooseTrainingForm::ShowNextForm, this, &MainWindow::ShowNextForm);
    connect(chooseTrainingForm, &ChooseTrainingForm::ShowDialogForm, this, &MainWindow::ShowDialogForm);
    connect(menu, &Menu::ShowNextForm, this, &MainWindow::ShowNextForm);
    connect(menu, &Menu::ShowDialogForm, this, &MainWindow::ShowDialogForm);
    connect(videoPlayer, &VideoPlayer::ShowNextForm, this, &MainWindow::ShowNextForm);
    connect(videoPlayer, &VideoPlayer::ShowDialogForm, this, &MainWindow::ShowDialogForm);
    connect(resultsListForm, &ResultsListForm::ShowNextForm, this, &MainWindow::ShowNextForm);
    connect(resultsListForm, &ResultsListForm::ShowDialogForm, this, &MainWindow::ShowDialogForm);
    connect(previewForm, &PreviewForm::ShowNextForm, this, &MainWindow::ShowNextForm);
    connect(previewForm, &PreviewForm::ShowDialogForm, this, &MainWindow::ShowDialogForm);
    connect(previewForm, &PreviewForm::trainingEnded, trainingResultForm, &TrainingResultForm::setResult);
    connect(trainingResultForm, &TrainingResultForm::ShowNextForm, this, &MainWindow::ShowNextForm);
    connect(trainingResultForm, &TrainingResultForm::ShowNextFormWithLoading, this, &MainWindow::ShowNextFormWithLoading);
    connect(trainingResultForm, &TrainingResultForm::ShowDialogForm, this, &MainWindow::ShowDialogForm);
    connect(labForm, &LabForm::ShowNextForm, this, &MainWindow::ShowNextForm);
    connect(labForm, &LabForm::ShowDialogForm, this, &MainWindow::ShowDialogForm);
    connect(this, &MainWindow::GraphicsEffect, this, &MainWindow::updateActualGraphicsEffect);
    connect(opacityTimer, &QTimer::timeout, this, &MainWindow::opacityLoop);
    connect(blurTimer, &QTimer::timeout, this, &MainWindow::blurLoop);
    connect(dialogForm, &DialogForm::hideDialog, this, &MainWindow::HideDialogForm);
    // languageSelectedSlot has two overloads, so the one taking a QString has to be picked
    // explicitly.
    connect(dialogForm, &DialogForm::languageChanged, this,
            QOverload<QString>::of(&MainWindow::languageSelectedSlot));
    connect(userStoreEvents(), &UserStoreEvents::saveFailed, this, &MainWindow::userSaveFailedSlot);
}

QWidget *MainWindow::formWidget(FormEnum form) const
{
    switch (form) {
    case FormLogin:
        return loginForm;
    case FormChooseTraining:
        return chooseTrainingForm;
    case FormMenu:
        return menu;
    case FormPreview:
        return previewForm;
    case FormVideoPlayer:
        return videoPlayer;
    case FormResults:
        return resultsListForm;
    case FormLoading:
        return loadingForm;
    case FormTrainingResult:
        return trainingResultForm;
    case FormLab:
        return labForm;
    case FormNone:
    case FormPrevious:
        break;
    }
    return nullptr;
}

// request() updates the navigation state even when no fade follows, so it must be called exactly
// once for each switch. formWidget returns null for FormNone, which ends the matter here.
void MainWindow::ShowNextForm(FormEnum nextForm)
{
    const FormEnum target = navigation.request(nextForm, actualForm);
    if (QWidget *form = formWidget(target))
        startTransition(form);
}

// Arms an interlude: the loading form is shown first, then nextForm. The target waits in
// navigation.pendingForm, where the later request with FormNone finds it.
void MainWindow::ShowNextFormWithLoading(FormEnum nextForm, int msec)
{
    Q_UNUSED(msec) // the loading form always stays Transition::LoadingMs
    formAfterBlur = FormLoading;
    loadingArmed = true;
    navigation.pendingForm = nextForm;
    // Without a dialog closing over the form, no unblur is coming to start the interlude: it
    // starts now.
    const bool dialogClosing = (dialogForm && dialogForm->isVisible()) || blurTimer->isActive() || blurEffect;
    // With a dialog closing, blurLoop emits BlurMin when the blur is gone, and that starts the
    // interlude instead.
    if (!dialogClosing)
        blurMinSlot();
}

// Starts the fade out of the current form; opacityLoop and changeForm do the rest. With no current
// form the fade still runs, unseen, because its end is what brings up the new form.
void MainWindow::startTransition(QWidget *form)
{
    ui->centralWidget->setGraphicsEffect(nullptr);
    opacityEffect = new QGraphicsOpacityEffect(this);
    opacity = 1.0;
    opacityEffect->setOpacity(opacity);
    if (actualWidget) {
        // Installing an effect destroys the one the widget had. If that was the blur, blurEffect
        // now reads null, which the check on it below depends on.
        actualWidget->setGraphicsEffect(opacityEffect);
        fadingOutForm = actualWidget;
        // The filter sits on the application so that it also sees input for the form's children.
        // Installing it twice only moves it, so the single removal in changeForm is enough.
        qApp->installEventFilter(this);
    }
    // A blur that the opacity effect has just replaced is gone from the screen.
    if (!blurEffect)
        blurRadius = 0.0;
    nextWidget = form;
    blurTimer->stop();
    opacityTimer->stop();
    opacityStep = -Transition::FadeStep;
    opacityTimer->start(Transition::TickMs);
}

// One fade tick. Ten steps of 0.1 miss the end by a rounding error (1.0 comes down to about 1e-16,
// 0.0 comes up to just under 1), so an eleventh tick ends each direction and the value is clamped.
// At 25 ms that makes about 275 ms each way.
void MainWindow::opacityLoop()
{
    opacity += opacityStep;
    if (opacityStep > 0 && opacity >= 1.0) {
        opacity = 1.0;
        opacityTimer->stop();
        // Deleting the effect takes it off the widget, which then paints directly again.
        delete opacityEffect.data();
        emit GraphicsEffect(OpacityMax);
        return;
    }
    if (opacityStep < 0 && opacity <= 0.0) {
        opacity = 0.0;
        opacityTimer->stop();
        if (!opacityEffect)
            opacityEffect = new QGraphicsOpacityEffect(this);
        // The next form gets the effect while still hidden, so it appears transparent. The emit
        // then runs changeForm at once, which reverses opacityStep and restarts the timer.
        if (nextWidget)
            nextWidget->setGraphicsEffect(opacityEffect);
        emit GraphicsEffect(OpacityMin);
    }
    if (opacityEffect)
        opacityEffect->setOpacity(opacity);
}

void MainWindow::changeForm()
{
    // Lets the faded-out form be painted at opacity 0 before it is hidden.
    QCoreApplication::processEvents();
    if (actualWidget) {
        // Disabled as well as hidden, so the old form cannot react until it is shown again by a
        // later transition.
        actualWidget->setEnabled(false);
        actualWidget->hide();
    }
    fadingOutForm = nullptr;
    qApp->removeEventFilter(this);
    if (nextWidget) {
        nextWidget->show();
        nextWidget->setEnabled(true);
    }
    blurTimer->stop();
    opacityTimer->stop();
    opacityStep = Transition::FadeStep;
    opacityTimer->start(Transition::TickMs);
}

// Runs the remaining ends of the fade by hand. During a fade out, opacityLoop is called at 0 to
// swap the forms, which turns the step positive; the second call, at 1, then completes the fade
// in. During a fade in only the second call is needed.
void MainWindow::finishTransition()
{
    if (!opacityTimer->isActive())
        return;
    if (opacityStep < 0) {
        opacity = 0.0;
        opacityLoop();
    }
    opacity = 1.0;
    opacityLoop();
}

void MainWindow::updateActualGraphicsEffect(graphicsEffectActual t)
{
    switch (t) {
    case BlurMin:
        blurMinSlot();
        break;
    case OpacityMin:
        changeForm();
        break;
    case BlurMax:
    case OpacityMax:
        break;
    }
}

void MainWindow::StartBlur()
{
    if (!actualWidget)
        return;
    const bool blurShown = blurEffect && actualWidget->graphicsEffect() == blurEffect;
    // Already blurring in, or fully blurred: starting again would only disturb it. The exact
    // comparison works because blurLoop assigns the constant itself when it reaches the maximum.
    if (blurShown && blurStep > 0
        && (blurTimer->isActive() || blurRadius == Transition::MaxBlurRadius))
        return;
    blurEffect = new QGraphicsBlurEffect(this);
    // Starts from the radius reached so far, so a dialog opened during an unblur reverses it
    // without a jump.
    blurEffect->setBlurRadius(blurRadius);
    actualWidget->setGraphicsEffect(blurEffect);
    opacityTimer->stop();
    blurTimer->stop();
    blurStep = Transition::firstBlurStep(blurRadius);
    blurTimer->start(Transition::TickMs);
}

// From 19 the radius falls by 2 a tick and passes zero on the tenth, after 250 ms. Without any
// blur the first tick already ends it, and BlurMin is still emitted, so an armed interlude is not
// lost.
void MainWindow::StartUnblur()
{
    opacityTimer->stop();
    blurTimer->stop();
    blurStep = Transition::UnblurStep;
    blurTimer->start(Transition::TickMs);
}

void MainWindow::blurLoop()
{
    // Kept in a copy because blurStep is overwritten below with the step for the next tick, while
    // the tests need the one just applied.
    const double step = blurStep;
    blurRadius += step;
    if (step > 0) {
        blurStep = Transition::nextBlurStep(blurRadius);
        if (blurStep > 0 && blurRadius >= Transition::MaxBlurRadius) {
            blurRadius = Transition::MaxBlurRadius;
            blurTimer->stop();
            emit GraphicsEffect(BlurMax);
        }
    }
    if (step < 0 && blurRadius <= 0.0) {
        blurRadius = 0.0;
        blurTimer->stop();
        delete blurEffect.data();
        emit GraphicsEffect(BlurMin);
        return;
    }
    if (blurEffect)
        blurEffect->setBlurRadius(blurRadius);
}

// Runs after every finished unblur, so the flag separates an armed interlude from a dialog that
// simply closed. It is cleared first, so an interlude runs once.
void MainWindow::blurMinSlot()
{
    if (!loadingArmed)
        return;
    loadingArmed = false;
    ShowNextForm(formAfterBlur);
    // The time counts from the start of the fade to the loading form, so that fade is part of the
    // 1000 ms. The call without an argument requests FormNone, which resolves to pendingForm.
    QTimer::singleShot(Transition::LoadingMs, this, [this] { ShowNextForm(); });
}

// A running fade is finished first, because a widget holds only one graphics effect and the blur
// would replace the fade halfway. The option is stored before showDialog, which takes no argument.
void MainWindow::ShowDialogForm(DialogOpt opt)
{
    if (!dialogForm)
        return;
    finishTransition();
    if (actualWidget)
        actualWidget->setEnabled(false);
    dialogForm->dialogOpt = opt;
    if (!isHidden() && actualWidget)
        StartBlur();
    dialogForm->showDialog();
}

void MainWindow::HideDialogForm()
{
    if (!dialogForm)
        return;
    finishTransition();
    // A hidden window has nothing to animate, so no unblur is started there.
    if (!isHidden() && actualWidget)
        StartUnblur();
    if (actualWidget)
        actualWidget->setEnabled(true);
    dialogForm->hideAllDialogs();
}

// Works as a toggle: from any state other than full screen it goes back to full screen.
void MainWindow::minimizeApp()
{
    if (isFullScreen())
        setWindowState(Qt::WindowMinimized);
    else
        setWindowState(Qt::WindowFullScreen);
}

bool MainWindow::event(QEvent *event)
{
    // A widget under a graphics effect is repainted over the bounding rectangle of the region
    // being repainted, the widgets above it only over the region itself. When two separate parts
    // of the overlay change at once (a live preview and a camera list), the blurred form would
    // cover the panel between them. Repainting the whole overlay keeps that region one rectangle.
    if (event->type() == QEvent::UpdateRequest && blurEffect && dialogForm && dialogForm->isVisible())
        dialogForm->update();
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A training under way is ended as its stop question would: time saved, recording finished.
    if (previewForm)
        previewForm->endSession();
    // Results still waiting for the trainee's answers are kept, unconfirmed.
    if (trainingResultForm)
        trainingResultForm->storeUnconfirmed();
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
        // Only the form fading out and its descendants lose their input. Events for other widgets,
        // such as the overlay, pass on, as do those for objects that are not widgets.
        if (fadingOutForm && watched->isWidgetType()) {
            QWidget *target = static_cast<QWidget *>(watched);
            if (target == fadingOutForm || fadingOutForm->isAncestorOf(target))
                return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showCoveringScreen()
{
    // The screen's geometry first: a full-screen window given a geometry afterwards is no longer
    // full screen.
    if (QScreen *shown = screen())
        setGeometry(shown->geometry());
    showFullScreen();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Key_Enter is the keypad's key; the main Return key reports Key_Return and takes the default
    // path.
    if (event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    qDebug() << "fullscreen";
    // Keypad keys carry the keypad modifier: only Alt may be held besides it.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        showCoveringScreen();
        qDebug() << "fullscreen";
    }
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const QSize size = ui->centralWidget->size();
    // Smooth scaling is slow, so the scaled copy is kept and rebuilt only when the size changes.
    // The picture is stretched to fill the window rather than keeping its proportions.
    if (scaledBackground.size() != size && !background.isNull())
        scaledBackground = background.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaledBackground);
}
