#pragma once

#include "base/enums.h"

#include <QLockFile>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <memory>

class ChooseTrainingForm;
class LabSync;
class LabForm;
class LoadingForm;
class LoginForm;
class Menu;
class PreviewForm;
class QGraphicsBlurEffect;
class QGraphicsOpacityEffect;
class QMessageBox;
class QTimer;
class QTranslator;
class ResultsListForm;
class TrainingResultForm;
class VideoPlayer;

namespace Ui {
class MainWindow;
}

// Timing and arithmetic of the form transitions.
namespace Transition {
constexpr int TickMs = 25;             // both the fade and the blur advance every 25 ms
constexpr double FadeStep = 0.1;       // opacity change per fade tick
constexpr double MaxBlurRadius = 19.0; // radius of a fully blurred form
constexpr double UnblurStep = -2.0;    // radius change per unblur tick
constexpr int LoadingMs = 1000;        // how long the loading form stays before the next form

// Radius change of the first tick of a blur-in that starts at radius.
double firstBlurStep(double radius);
// Radius change of every later blur-in tick, from the radius just reached.
double nextBlurStep(double radius);
} // namespace Transition

// Which form a switch request leads to. currentForm is the form last requested, previousForm
// the main form (actualForm) that was on screen when it was requested, pendingForm the target of
// an armed loading interlude.
struct FormNavigation {
    FormEnum pendingForm = FormNone;
    FormEnum currentForm = FormLogin;
    FormEnum previousForm = FormNone;

    // Applies a request made while actualForm was the last main form on screen. Returns the form
    // to fade to, or FormNone when nothing changes on screen.
    FormEnum request(FormEnum requested, FormEnum actualForm);
};

// The one top-level window. It owns every full-screen form and the dialog overlay, shows one
// form at a time, fades between forms and blurs the current form while a dialog is shown. Its
// first show event brings the station up (configuration, forms, language, camera, users) and,
// on a fresh installation, runs the first-run set-up.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    // Full screen, and over the whole screen where no window manager honours the request.
    void showCoveringScreen();
    ~MainWindow() override;

signals:
    void GraphicsEffect(graphicsEffectActual effect);

public slots:
    void ShowDialogForm(DialogOpt opt);
    void HideDialogForm();

private slots:
    void blurMinSlot();
    void blurLoop();
    void opacityLoop();
    void changeForm();
    void StartBlur();
    void StartUnblur();
    void ShowNextForm(FormEnum nextForm = FormNone);
    void ShowNextFormWithLoading(FormEnum nextForm = FormNone, int msec = 0);
    void languageSelectedSlot(Language lang);
    void languageSelectedSlot(QString lang);
    void cameraSelectedSlot(QString name, int index);
    void locationSelectedSlot(QString loc);
    void newUserSlot(QString u, QString p);
    void minimizeApp();
    void updateActualGraphicsEffect(graphicsEffectActual t);
    // Says on screen that the current user's data could not be saved (one message at a time).
    void userSaveFailedSlot();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // While a form fades out, input meant for it is dropped (see fadingOutForm).
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TestMainWindow;
    friend class TestStartup;

    void createForms();
    QWidget *formWidget(FormEnum form) const;
    void startTransition(QWidget *form);
    // Brings a running fade to its end at once, so the next effect starts on a settled screen.
    void finishTransition();
    // The last step of the first-run set-up: the first user becomes current, the overlay closes.
    void finishFirstRun();
    // One station at a time per account (its configuration folder) and per data location: takes
    // the lock file of each; false when another running station holds one.
    bool lockStation();
    void sayIfDataLocationFull();
    // Less room than this in the data location is a full one.
    static constexpr qint64 fullBelowBytes = 1024 * 1024;
    // Says that the station is already running, and quits.
    void refuseSecondStation();
    // At a station of a lab (station.ini names a lab server), starts sending the users' lab
    // outboxes to it once the data location is known; its link shows on the menu.
    void startLabSync();

    std::unique_ptr<Ui::MainWindow> ui;
    std::unique_ptr<QLockFile> configLock;
    QString configLockPath;
    std::unique_ptr<QLockFile> dataLock;
    QString dataLockPath;
    LoginForm *loginForm = nullptr;
    LabForm *labForm = nullptr;
    bool configured = false;
    ChooseTrainingForm *chooseTrainingForm = nullptr;
    Menu *menu = nullptr;
    LabSync *labSync = nullptr; // a child of the window: it stops its thread as it goes
    PreviewForm *previewForm = nullptr;
    VideoPlayer *videoPlayer = nullptr;
    ResultsListForm *resultsListForm = nullptr;
    TrainingResultForm *trainingResultForm = nullptr;
    std::unique_ptr<QTranslator> translator;
    LoadingForm *loadingForm = nullptr;
    QTimer *opacityTimer = nullptr;
    QTimer *blurTimer = nullptr;
    double opacity = 1.0;
    double blurRadius = 0.0;
    double opacityStep = 0.0;
    double blurStep = 0.0;
    // The effects most recently created. Each belongs to the widget it is installed on, which
    // destroys it when another effect replaces it: the pointers then read null.
    QPointer<QGraphicsBlurEffect> blurEffect;
    QPointer<QGraphicsOpacityEffect> opacityEffect;
    // The form fading out: it takes no input from the first fade tick until it is hidden, so a
    // second tap cannot act on a form that is leaving the screen.
    QPointer<QWidget> fadingOutForm;
    FormEnum formAfterBlur = FormNone;
    FormNavigation navigation;
    bool loadingArmed = false;
    QPixmap background;
    QPixmap scaledBackground; // background at the central widget's size, rebuilt on a resize
    bool startedUp = false;   // the first show event has run the start-up sequence
    QPointer<QMessageBox> saveFailedBox; // the save failure message while it is open
};
