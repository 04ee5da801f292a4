// Walks a real station through the screens worth looking at and saves a screenshot of each.
//
//     screenshot_driver <output folder>
//
// It runs the station as `main` does, on the display it is given (scripts/screenshots starts it
// on Xvfb with a temporary HOME and a simulated camera), drives it the way a trainee would, with
// taps on the dialogs' buttons where there are dialogs, and saves one PNG of the whole screen per
// step. It ends with exit code 0 when every step found the screen it expected.
//
// A step is an action, a pause for the transitions to settle, and an optional screenshot name;
// add steps to the list in main() to cover more screens.

#include "base/fonts.h"
#include "simcam/simulatedcamera.h"
#include "base/globals.h"
#include "base/language.h"
#include "app/mainwindow.h"
#include "camera/ui/cameraselectdialog.h"
#include "camera/ui/settingsdialog.h"
#include "camera/ui/videowidget.h"
#include "catalogue/choosetrainingform.h"
#include "catalogue/scenarioframe.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "widgets/languageselectdialog.h"
#include "menu/menu.h"
#include "widgets/writelocationdialog.h"
#include "history/recordings.h"
#include "history/ui/resultslistform.h"
#include "history/ui/progressview.h"
#include "history/ui/recordinglistmodel.h"
#include "history/traininglog.h"
#include "history/ui/videoplayer.h"
#include "training/previewform.h"
#include "training/timerwidget.h"
#include "widgets/timingsettingsdialog.h"
#include "widgets/userdialog.h"
#include "training/trainingresultform.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// One entry of the list that Driver works through. Steps are not independent: each action starts
// from the screen the one before it left behind, so inserting, removing or moving a step changes
// what the following ones find.
struct Step {
    QString description;
    std::function<bool()> action; // false when the screen is not what the step expects
    // Counted from the moment the action returned, and waited for even when the step takes no
    // screenshot.
    int settleMs;
    QString shot; // empty: no screenshot
};

// Finds a dialog by its type among the descendants of the global dialogForm. The result is null
// when there is no dialogForm or no such dialog in it, and a hidden dialog is found as well, so
// callers that need it on screen ask shown() or isVisible().
template <class Dialog>
Dialog *hosted()
{
    return dialogForm ? dialogForm->findChild<Dialog *>() : nullptr;
}

template <class Dialog>
bool shown()
{
    return hosted<Dialog>() && hosted<Dialog>()->isVisible();
}

// Taps a button of a dialog shown in the overlay.
template <class Dialog>
bool tap(const char *buttonName)
{
    Dialog *dialog = hosted<Dialog>();
    if (!dialog || !dialog->isVisible())
        return false;
    // The word template is needed because the type of dialog depends on the template parameter;
    // without it the compiler would read the angle bracket as a comparison.
    auto *button = dialog->template findChild<QPushButton *>(QLatin1String(buttonName));
    if (!button || !button->isVisible())
        return false;
    // click() runs directly connected slots before it returns, so the station may already have
    // moved on to another screen here. Neither pointer is used after this.
    button->click();
    return true;
}

// Runs the steps one after another on the event loop: runStep() performs an action and arms a
// timer, finishStep() takes the screenshot and calls runStep() again. It derives from QObject so
// that the timers have a context object: a pending timer does not call into a Driver that has been
// destroyed.
class Driver : public QObject
{
public:
    Driver(MainWindow *window, const QString &folder, QVector<Step> steps)
        : m_window(window), m_folder(folder), m_steps(std::move(steps))
    {
    }

    // The timer can fire only once main() has entered app.exec(). The 1500 ms give the station
    // time to bring up its first dialog, which the first step merely checks for and does not open.
    void start() { QTimer::singleShot(1500, this, [this] { runStep(); }); }

private:
    void runStep()
    {
        // Past the last step the run ends with 0, or with 1 if a step or a file write failed on
        // the way.
        if (m_next == m_steps.size()) {
            QCoreApplication::exit(m_failed ? 1 : 0);
            return;
        }
        const Step &step = m_steps[m_next];
        // A failed action does not stop the run. Its screenshot is still taken, which shows what
        // was on the screen instead, and the failure is kept for the exit code.
        if (!step.action()) {
            qWarning().noquote() << "screenshot_driver: not as expected:" << step.description;
            m_failed = true;
        }
        // Armed only after the action has returned. An action that processes events itself, as the
        // one waiting for the recording mark does, therefore cannot set off the next step from
        // inside its own wait.
        QTimer::singleShot(step.settleMs, this, [this] { finishStep(); });
    }

    void finishStep()
    {
        // The index moves on here and not in runStep(), so both halves of a step work on the same
        // entry. The reference stays valid because m_steps is not changed after construction.
        const Step &step = m_steps[m_next++];
        if (!step.shot.isEmpty()) {
            const QString file = m_folder + QLatin1Char('/') + step.shot + QStringLiteral(".png");
            // Window 0 stands for the whole screen, so whatever else is shown there is in the
            // picture too. Where the platform gives no screen grab the pixmap is null, and the
            // main window alone is rendered instead.
            QPixmap screen = m_window->screen()->grabWindow(0);
            if (screen.isNull())
                screen = m_window->grab();
            // A picture that cannot be written counts as a failure like a step that went wrong,
            // but the remaining steps still run.
            if (!screen.save(file)) {
                qWarning().noquote() << "screenshot_driver: cannot write" << file;
                m_failed = true;
            } else {
                qInfo().noquote() << "screenshot_driver: saved" << file;
            }
        }
        // A direct call does not pile up on the stack: runStep() returns as soon as it has armed
        // its timer, and the next finishStep() starts afresh from the event loop.
        runStep();
    }

    MainWindow *m_window;
    QString m_folder;
    QVector<Step> m_steps;
    // Index of the step being run; equal to the number of steps once all are done.
    int m_next = 0;
    // Set by a failed action or a failed save and not cleared again, so one failure decides the
    // exit code.
    bool m_failed = false;
};

// Writes recordings of earlier trainings into a user's folder: a stand-in video (listed, not
// playable) and a screenshot drawn here, one a day for the five days before today.
bool addEarlierRecordings(const QString &folder)
{
    const QDateTime today(QDate::currentDate(), QTime(10, 15, 0));
    for (int day = 1; day <= 5; ++day) {
        // Each day back also starts half an hour earlier, so the times of day differ as well: day
        // 1 starts at 09:45 and day 5 at 07:45.
        const QDateTime start = today.addDays(-day).addSecs(-1800 * day);
        const RecordingPaths paths = makeRecordingPaths(folder, start);
        QFile video(paths.videoPath);
        if (!video.open(QIODevice::WriteOnly) || video.write(QByteArray(4096, 'v')) != 4096)
            return false;
        video.close();
        // The time is set in a second opening, after the content has been written and closed, so
        // that writing cannot move it again. setFileTime() needs an open file, and ReadWrite keeps
        // the 4096 bytes where WriteOnly would cut them off. The file then looks finished ten
        // minutes after its start.
        if (!video.open(QIODevice::ReadWrite)
            || !video.setFileTime(start.addSecs(600), QFileDevice::FileModificationTime))
            return false;
        QImage picture(1920, 1080, QImage::Format_RGB32);
        // The fill, the circle and the line shift with the day, so that the pictures can be told
        // apart: the circle's centre goes from x = 620 on day 1 to x = 1500 on day 5.
        picture.fill(QColor(40 + 12 * day, 70 + 8 * day, 60));
        QPainter painter(&picture);
        painter.setPen(QPen(QColor(230, 160, 40), 40));
        painter.drawEllipse(QPoint(400 + 220 * day, 540), 160, 160);
        painter.setPen(QPen(QColor(220, 220, 220), 24));
        painter.drawLine(200, 1000, 300 + 250 * day, 500);
        painter.end();
        if (!picture.save(paths.screenshotPath, "PNG"))
            return false;
        // What the log says of them: a pass of peg transfer, a loop not yet, a free training, a
        // pass of extracorporeal suturing, and nothing of the oldest.
        const struct {
            // Task number as the log stores it, with -1 for a free training, which has neither
            // answers nor a verdict.
            int task;
            int seconds;
            QVector<int> answers;
            Verdict verdict;
        } trained[] = {{1, 46, {0}, Verdict::Pass}, {3, 71, {1, 0}, Verdict::NotYet}, {-1, 540, {}, Verdict::None},
                       {4, 130, {1, 1, 1, 1}, Verdict::Pass}};
        // The table has four rows, so day 5 must be kept out before trained[day - 1] is read; it
        // would index one past the end.
        if (day <= 4) {
            TrainingSession session;
            session.start = wallClock(start);
            session.seconds = trained[day - 1].seconds;
            session.timer = TimerCountdown;
            session.countdownSeconds = 300;
            session.recorded = true;
            // The log entry names its video by file name alone, without the folder.
            session.videoName = QFileInfo(paths.videoPath).fileName();
            session.scenarioId = trained[day - 1].task;
            session.answers = trained[day - 1].answers;
            session.verdict = trained[day - 1].verdict;
            session.confirmed = true;
            if (!appendTrainingSession(trainingLogPath(folder), session))
                return false;
        }
    }
    // A recording whose finish is waiting for room: its working file, which nobody holds.
    const RecordingPaths waiting = makeRecordingPaths(folder, today.addDays(-6));
    // The working file has the video's whole name with .part behind it. It gets no screenshot and
    // no log entry, and its date lies one day before the oldest of the five recordings above.
    QFile working(waiting.videoPath + QStringLiteral(".part"));
    if (!working.open(QIODevice::WriteOnly) || working.write(QByteArray(4096, 'p')) != 4096)
        return false;
    working.close();
    // Peg transfer over the weeks: slower at first, passes later, the path where it was tracked.
    for (int attempt = 0; attempt < 14; ++attempt) {
        TrainingSession session;
        // Attempts lie six days apart, from 80 days ago for attempt 0 to 2 days ago for attempt
        // 13.
        session.start = wallClock(today.addDays(-80 + 6 * attempt));
        // Six seconds faster each time, with a wobble of 0, 5 or 10 seconds so that the curve is
        // not a straight line: 120, 119, 118, 102 for the first four attempts.
        session.seconds = 120 - attempt * 6 + (attempt % 3) * 5;
        session.timer = TimerCountdown;
        session.countdownSeconds = 300;
        session.scenarioId = 1;
        session.answers = {attempt % 4 == 1 ? 1 : 0};
        // A pass needs both at most 48 seconds and an answer of 0. Attempt 12 takes 48 s with
        // answer 0 and passes; attempt 13 takes 47 s but has answer 1, as 13 % 4 is 1, and stays
        // NotYet.
        session.verdict = session.seconds <= 48 && session.answers.first() == 0 ? Verdict::Pass : Verdict::NotYet;
        session.confirmed = true;
        if (attempt >= 4) {
            TrainingMotion motion;
            // The first four attempts carry no motion at all. From attempt 4 on the left path
            // shrinks from 3560 mm to 2120 mm at attempt 13 and the right one from 3000 mm to 1650
            // mm; the other figures keep their defaults.
            motion.metrics.left.path_mm = 4200 - 160 * attempt;
            motion.metrics.right.path_mm = 3600 - 150 * attempt;
            motion.mmPerPixel = 0.2;
            session.motion = motion;
        }
        if (!appendTrainingSession(trainingLogPath(folder), session))
            return false;
    }
    // Twelve weeks of training in the log, a few sessions a week, for the progress view.
    const QString log = trainingLogPath(folder);
    for (int day = 83; day >= 1; --day) {
        // Leaves out two days of every five, except multiples of 9. Day 82 gives 574 % 5 = 4 and
        // is skipped; day 72 gives 504 % 5 = 4 too, but is kept because 72 is a multiple of 9. The
        // pattern is fixed, so each run draws the same bars relative to today.
        if ((day * 7) % 5 >= 3 && day % 9 != 0)
            continue;
        TrainingSession session;
        session.start = today.addDays(-day);
        // Spreads the durations over 300 to 1799 seconds without random numbers: day 10 gives 300
        // + 1370 = 1670, day 11 wraps round to 300 + 7 = 307.
        session.seconds = 300 + (day * 137) % 1500;
        session.timer = day % 3 == 0 ? TimerCountdown : TimerStopwatch;
        session.countdownSeconds = session.timer == TimerCountdown ? 900 : 0;
        if (!appendTrainingSession(log, session))
            return false;
    }
    return true;
}

// Declared ahead of its definition because showResult() calls it.
bool showForm(MainWindow *window, FormEnum form);

// Motion figures of a training as the tracker gives them; `skill` above 1 moves less and faster.
TrainingMotion sampleMotion(double skill, bool calibrated)
{
    TrainingMotion motion;
    motion.mmPerPixel = 0.21;
    motion.calibrated = calibrated;
    MotionMetrics &m = motion.metrics;
    m.duration_s = 62;
    m.left.visible_s = 58;
    m.left.out_of_view_s = 4 / skill;
    m.left.path_mm = 2400 / skill;
    m.left.mean_speed_mm_s = 26 * skill;
    m.left.idle_s = 9 / skill;
    m.left.movements = 31;
    m.left.smoothness_ldlj = -7.5 + skill;
    m.left.working_area_cm2 = 80;
    m.right.visible_s = 60;
    m.right.out_of_view_s = 1.5;
    m.right.path_mm = 3100 / skill;
    m.right.mean_speed_mm_s = 33 * skill;
    m.right.idle_s = 5;
    m.right.movements = 38;
    m.right.smoothness_ldlj = -6.9;
    m.right.working_area_cm2 = 95;
    m.both_idle_s = 2;
    m.mean_tip_distance_mm = 41;
    // Fits the paths above at any skill: 2400 / (2400 + 3100) is about 0.44, and skill cancels out
    // because it divides both.
    m.left_share_of_path = 0.44;
    return motion;
}

// Earlier trainings with motion in the log: a few of the task and a few free ones.
bool addEarlierTrainingsWithMotion(const QString &folder, int scenarioId)
{
    const QDateTime today(QDate::currentDate(), QTime(9, 0, 0));
    for (int day = 6; day >= 1; --day) {
        TrainingSession session;
        session.start = today.addDays(-day);
        session.seconds = 70 + day * 3;
        session.timer = TimerCountdown;
        session.countdownSeconds = 300;
        // Odd days belong to the task and even days are free, three of each. Answers and verdict
        // follow from this: a free training has no answers and Verdict::None.
        session.scenarioId = day % 2 ? scenarioId : -1;
        session.answers = session.scenarioId >= 0 ? QVector<int>{day % 3 ? 0 : 1} : QVector<int>();
        session.verdict = session.scenarioId >= 0 ? Verdict::NotYet : Verdict::None;
        session.confirmed = true;
        // Skill 1 lies between the 1.8 and the 0.6 that main() later passes to the results screen,
        // so those two trainings differ from these in opposite directions.
        session.motion = sampleMotion(1.0, false);
        if (!appendTrainingSession(trainingLogPath(folder), session))
            return false;
    }
    return true;
}

// A training that has just ended, handed to the results screen as the training screen does.
bool showResult(MainWindow *window, int scenarioId, int seconds, const std::optional<TrainingMotion> &motion)
{
    auto *form = window->findChild<TrainingResultForm *>();
    if (!form)
        return false;
    // The duration is handed over in milliseconds, so 44 seconds go in as 44000. The task and the
    // motion are not among the arguments and are filled in afterwards.
    TrainingSession session = finishedTraining(seconds * 1000, TimerStopwatch, QTime(), QString());
    session.scenarioId = scenarioId;
    session.motion = motion;
    // The form gets its session before it is shown, so that it comes up with this training and not
    // with what it held before.
    form->setResult(session);
    return showForm(window, FormTrainingResult);
}

// Clicks the button with that object name on the results screen; index chooses among several of
// the same name, as the checks of a task have. Too few buttons, a hidden form or a disabled button
// make the step fail.
bool tapResult(MainWindow *window, const char *name, int index = 0)
{
    auto *form = window->findChild<TrainingResultForm *>();
    const QList<QPushButton *> buttons = form ? form->findChildren<QPushButton *>(QLatin1String(name)) : QList<QPushButton *>();
    // click() does nothing on a disabled button, so without the isEnabled() test a step could pass
    // although nothing had happened.
    if (!form || !form->isVisible() || buttons.size() <= index || !buttons[index]->isEnabled())
        return false;
    buttons[index]->click();
    return true;
}

bool showForm(MainWindow *window, FormEnum form)
{
    // Calls the method by its name through Qt's meta-object system. True means only that the
    // method was found and called, not that the form is visible; a misspelt name would show up as
    // a failed step at run time, not when compiling.
    return QMetaObject::invokeMethod(window, "ShowNextForm", Q_ARG(FormEnum, form));
}

Menu *menuForm(MainWindow *window)
{
    return window->findChild<Menu *>();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerSimulatedCameras();
    installFonts();
    // Has to come before the AppDataLocation lookup below, because that path contains the
    // application's name.
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    if (argc < 2) {
        qWarning("usage: screenshot_driver <output folder>");
        // A wrong call ends with 2, apart from the 1 of a run in which a step failed.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        qWarning().noquote() << "screenshot_driver: cannot create" << folder;
        return 2;
    }
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Set before the main window is constructed, so that the path is already in place for whatever
    // the window reads while it is being built.
    configPath = appData + QStringLiteral("/config.xml");

    MainWindow window;
    QDir().mkpath(appData);
    window.showCoveringScreen();

    // The actions run later, from app.exec(), but may hold window by reference because it lives in
    // main() until after exec() returns. The first one only looks: the station opens the language
    // dialog by itself on a first run.
    QVector<Step> steps = {
        {QStringLiteral("first run: language dialog"),
         [] { return shown<LanguageSelectDialog>(); },
         500, QStringLiteral("01-first-run-language")},
        {QStringLiteral("first run: English, then the camera dialog"),
         [] { return tap<LanguageSelectDialog>("en_label") && tap<LanguageSelectDialog>("nextBtn"); },
         3000, QStringLiteral("02-first-run-camera")},
        {QStringLiteral("first run: the location dialog"), [] { return tap<CameraSelectDialog>("nextBtn"); },
         1000, QStringLiteral("03-first-run-location")},
        {QStringLiteral("first run done: the menu"), [] { return tap<WriteLocationDialog>("nextBtn"); },
         1200, QStringLiteral("04-menu")},
        {QStringLiteral("a question over the blurred menu"),
         [&window] {
             // Any question would do for the picture. The next step answers it with leftBtn, the
             // NO, so that the station keeps running for the steps after it.
             window.ShowDialogForm(DialogShutDown);
             return shown<DecisionDialog>();
         },
         1200, QStringLiteral("05-question-over-menu")},
        {QStringLiteral("question answered NO"), [] { return tap<DecisionDialog>("leftBtn"); }, 800, QString()},
        {QStringLiteral("the language dialog"),
         [&window] {
             window.ShowDialogForm(DialogLanguage);
             return shown<LanguageSelectDialog>();
         },
         1200, QStringLiteral("06-language-dialog")},
        {QStringLiteral("language dialog closed"),
         [&window] {
             // Closes the dialog without choosing anything, so the language stays as it was. The
             // step has no check of its own.
             window.HideDialogForm();
             return true;
         },
         800, QString()},
        {QStringLiteral("a new trainee's account with its keyboard"),
         [&window] {
             window.ShowDialogForm(DialogNewUser);
             return shown<UserDialog>();
         },
         1200, QStringLiteral("06b-new-user-keyboard")},
        {QStringLiteral("the account's PIN on the 10-key pad"),
         [] {
             UserDialog *dialog = hosted<UserDialog>();
             auto *pin = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("pin1")) : nullptr;
             if (!pin)
                 return false;
             // A line edit has no click(), so the field gets a mouse press as a finger would give
             // it. sendEvent() delivers it at once and does not take ownership, which allows an
             // event on the stack.
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(pin, &press);
             return true;
         },
         800, QStringLiteral("06c-new-user-pin-pad")},
        {QStringLiteral("account dialog cancelled"), [] { return tap<UserDialog>("cancelBtn"); }, 800, QString()},
        {QStringLiteral("the loading form"), [&window] { return showForm(&window, FormLoading); }, 1000,
         QStringLiteral("07-loading")},
        {QStringLiteral("back to the menu"), [&window] { return showForm(&window, FormMenu); }, 800, QString()},
    };
    // The training screen, the timing dialog and a recorded countdown session.
    const auto trainingButton = [&window](const char *name) {
        // Looked up anew at each use, and null when the form or the button does not exist, so each
        // caller tests the result before using it.
        auto *form = window.findChild<PreviewForm *>();
        return form ? form->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
    };
    const auto sessionVideo = [&window] { return window.findChild<VideoWidget *>(QStringLiteral("fullScreenVideo")); };
    const auto openCatalogue = [&window] {
        Menu *menu = menuForm(&window);
        auto *button = menu ? menu->findChild<QPushButton *>(QStringLiteral("trainingButton")) : nullptr;
        // The menu must be on the screen, so this works only from a step that begins there;
        // otherwise it fails and the steps that need the catalogue fail after it.
        if (!button || !menu->isVisible())
            return false;
        button->click();
        return true;
    };
    const auto tapCatalogue = [&window](const char *name) {
        auto *catalogue = window.findChild<ChooseTrainingForm *>();
        auto *button = catalogue ? catalogue->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
        // A disabled button would swallow the click silently; testing for it turns that into a
        // failed step.
        if (!button || !catalogue->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    };
    steps.append({QStringLiteral("the catalogue"), openCatalogue, 1200, QStringLiteral("08-catalogue")});
    steps.append({QStringLiteral("the training screen"), [tapCatalogue] { return tapCatalogue("freeTrainingBtn"); }, 2000,
                  QString()});
    steps.append({QStringLiteral("the training screen with recording on"),
                  [trainingButton] {
                      QPushButton *record = trainingButton("record");
                      if (!record || !record->isVisible())
                          return false;
                      // A click toggles the button, so it is given only while recording is off.
                      // The result is the state afterwards, whichever way it was reached.
                      if (!record->isChecked())
                          record->click();
                      return record->isChecked();
                  },
                  800, QStringLiteral("09-training-screen")});
    steps.append({QStringLiteral("the timing dialog with a countdown of ten minutes"),
                  [trainingButton] {
                      QPushButton *timer = trainingButton("settingsBtn");
                      if (!timer)
                          return false;
                      timer->click();
                      auto *dialog = hosted<TimingSettingsDialog>();
                      // The dialog is looked for right after the click, so it has to open within
                      // it. The pointer fetched above is used only once this test has passed.
                      if (!shown<TimingSettingsDialog>())
                          return false;
                      auto *countdown = dialog->findChild<QPushButton *>(QStringLiteral("stopwatch"));
                      // Clicked only while unchecked, so that a countdown already chosen stays
                      // chosen. Despite its object name, this is the button the step expects to be
                      // checked for a countdown.
                      if (!countdown->isChecked())
                          countdown->click();
                      dialog->findChild<QTimeEdit *>(QStringLiteral("timeEdit"))->setTime(QTime(0, 10, 0));
                      return countdown->isChecked();
                  },
                  1200, QStringLiteral("10-timing-dialog")});
    steps.append({QStringLiteral("countdown chosen"), [] { return tap<TimingSettingsDialog>("pushButton"); }, 1000, QString()});
    steps.append({QStringLiteral("the full-screen question"),
                  [trainingButton] {
                      // Not to be confused with the button named record: that one switches
                      // recording on and off, this one starts the session.
                      QPushButton *start = trainingButton("recordBtn");
                      if (!start)
                          return false;
                      start->click();
                      return shown<DecisionDialog>();
                  },
                  1200, QStringLiteral("11-full-screen-question")});
    steps.append({QStringLiteral("a recorded countdown session"),
                  [sessionVideo] { return tap<DecisionDialog>("rightBtn") && sessionVideo() && sessionVideo()->isVisible(); },
                  2500, QString()});
    // The settle time is only 100 ms, well under the second that a blink takes, so that the mark
    // found here is still on when the screenshot is taken.
    steps.append({QStringLiteral("the session with the timer and the recording mark"),
                  [sessionVideo] {
                      // The mark blinks once a second: wait for a moment it is on.
                      auto *timer = sessionVideo()->findChild<TimerWidget *>();
                      auto *mark = timer ? timer->findChild<QLabel *>(QStringLiteral("rec")) : nullptr;
                      QElapsedTimer waited;
                      waited.start();
                      // Events must keep running during the wait, because without them the mark
                      // could not change. The limit of 2500 ms covers two full blinks; after that
                      // the step fails.
                      while (mark && !mark->isVisible() && waited.elapsed() < 2500)
                          QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                      return mark && mark->isVisible();
                  },
                  100, QStringLiteral("12-training-session")});
    steps.append({QStringLiteral("the stop question over the session"),
                  [sessionVideo] {
                      VideoWidget *video = sessionVideo();
                      const QPoint centre = video->rect().center();
                      // A press in the middle of the picture brings up the stop question. The
                      // event carries the position twice, in the widget's own coordinates and in
                      // those of the screen.
                      QMouseEvent press(QEvent::MouseButtonPress, centre, video->mapToGlobal(centre), Qt::LeftButton,
                                        Qt::LeftButton, Qt::NoModifier);
                      QCoreApplication::sendEvent(video, &press);
                      return shown<DecisionDialog>();
                  },
                  1200, QStringLiteral("13-stop-question")});
    steps.append({QStringLiteral("session ended: its results"),
                  [] { return tap<DecisionDialog>("rightBtn"); }, 1500, QStringLiteral("13b-results-free")});
    steps.append({QStringLiteral("DONE, back on the training screen"), [&window] { return tapResult(&window, "doneBtn"); }, 3000,
                  QString()});
    steps.append({QStringLiteral("back to the menu after training"), [&window] { return showForm(&window, FormMenu); }, 800,
                  QString()});
    // The video player on the session just recorded, then on a recording that has gone.
    const auto player = [&window] { return window.findChild<VideoPlayer *>(); };
    const auto returnFromPlayer = [player] {
        VideoPlayer *form = player();
        auto *button = form ? form->findChild<QPushButton *>(QStringLiteral("returnBtn")) : nullptr;
        if (!button || !form->isVisible())
            return false;
        button->click();
        return true;
    };
    // currentVideoPath should now name the file just recorded. If no file was written there, the
    // step fails before the player is opened.
    steps.append({QStringLiteral("the player opened on the recording"),
                  [&window] { return QFileInfo(currentVideoPath).isFile() && showForm(&window, FormVideoPlayer); },
                  1800, QString()});
    steps.append({QStringLiteral("the player playing the recording"),
                  [player] {
                      VideoPlayer *form = player();
                      auto *media = form ? form->findChild<QMediaPlayer *>() : nullptr;
                      // Asked 1800 ms after the player was opened. The steps between the start and
                      // the stop of the session settle for 2500 + 100 + 1200 = 3800 ms, so the
                      // recording should still be playing.
                      return media && form->isVisible() && media->state() == QMediaPlayer::PlayingState;
                  },
                  100, QStringLiteral("14-video-player")});
    steps.append({QStringLiteral("RETURN from the player"), returnFromPlayer, 800, QString()});
    steps.append({QStringLiteral("the player on a recording that has gone"),
                  [&window] {
                      // Points the player at a file name from the year 2000, which no session of
                      // this run can have produced. The path stays changed afterwards; the later
                      // steps do not use it.
                      currentVideoPath = dataPath + QStringLiteral("2000_01_01T00_00_00.mp4");
                      return showForm(&window, FormVideoPlayer);
                  },
                  1200, QString()});
    steps.append({QStringLiteral("the player says the recording cannot be found"),
                  [player] {
                      VideoPlayer *form = player();
                      auto *message = form ? form->findChild<QLabel *>(QStringLiteral("message")) : nullptr;
                      // Checked in a step of its own, so that the player has had 1200 ms to try
                      // the file and put up its message.
                      return message && message->isVisible();
                  },
                  100, QStringLiteral("15-video-player-missing")});
    steps.append({QStringLiteral("RETURN from the player to the menu"), returnFromPlayer, 800, QString()});
    // The training history: the session just recorded and a few earlier ones.
    const auto history = [&window] { return window.findChild<ResultsListForm *>(); };
    steps.append({QStringLiteral("the training history with a few recordings"),
                  [&window] {
                      // The recordings and log entries are written before the history is opened,
                      // so that they are there when it loads. Without a current user there is no
                      // folder to write to, and the step fails.
                      if (!currentUser || !addEarlierRecordings(currentUser->recordingsFolder()))
                          return false;
                      Menu *menu = menuForm(&window);
                      auto *button = menu ? menu->findChild<QPushButton *>(QStringLiteral("resultsButton")) : nullptr;
                      if (!button || !menu->isVisible())
                          return false;
                      button->click();
                      return true;
                  },
                  2000, QStringLiteral("16-training-history")});
    steps.append({QStringLiteral("a recording checked and another selected"),
                  [history] {
                      ResultsListForm *form = history();
                      RecordingListModel *model = form ? form->recordings() : nullptr;
                      // Entries 1 and 2 are used below, so at least three are needed. The model is
                      // not touched when form is null, because the tests stop at the first that
                      // holds.
                      if (!form || !form->isVisible() || model->count() < 3)
                          return false;
                      model->setChecked(1, true);
                      model->select(2);
                      return model->isChecked(1) && model->selectedId() == 2;
                  },
                  600, QStringLiteral("17-training-history-marked")});
    steps.append({QStringLiteral("the training progress per week"),
                  [history] {
                      ResultsListForm *form = history();
                      auto *button = form ? form->findChild<QPushButton *>(QStringLiteral("progressBtn")) : nullptr;
                      if (!button || !form->isVisible())
                          return false;
                      button->click();
                      // The button stays down while the progress view is shown, so its checked
                      // state tells whether the view was opened.
                      return button->isChecked();
                  },
                  1000, QStringLiteral("18-training-progress")});
    steps.append({QStringLiteral("the training progress of peg transfer"),
                  [history] {
                      ResultsListForm *form = history();
                      auto *next = form ? form->findChild<QPushButton *>(QStringLiteral("nextPageBtn")) : nullptr;
                      if (!next || !next->isVisible())
                          return false;
                      next->click();
                      // Pages count from 0, so one tap from the weekly view has to end on page 1.
                      return form->progress()->page() == 1;
                  },
                  1000, QStringLiteral("18b-training-progress-peg-transfer")});
    steps.append({QStringLiteral("the question before the total time is reset"),
                  [history] {
                      ResultsListForm *form = history();
                      auto *button = form ? form->findChild<QPushButton *>(QStringLiteral("resetTimeBtn")) : nullptr;
                      if (!button || !form->isVisible())
                          return false;
                      // Opens the question only; the next step answers NO, so the total is not
                      // reset.
                      button->click();
                      return shown<DecisionDialog>();
                  },
                  1200, QStringLiteral("19-reset-question")});
    steps.append({QStringLiteral("NO keeps the total"), [] { return tap<DecisionDialog>("leftBtn"); }, 800, QString()});
    steps.append({QStringLiteral("RETURN from the history to the menu"),
                  [history] {
                      ResultsListForm *form = history();
                      auto *button = form ? form->findChild<QPushButton *>(QStringLiteral("returnBtn")) : nullptr;
                      if (!button || !form->isVisible())
                          return false;
                      button->click();
                      return true;
                  },
                  800, QString()});
    // A task of the catalogue: selected, chosen, its training screen and its timing.
    const auto selectTask = [&window](int place) {
        // place counts cards from 0, while the task ids given to showResult() are one higher: the
        // peg transfer is place 0 and id 1, the intracorporeal suturing place 4 and id 5.
        auto *catalogue = window.findChild<ChooseTrainingForm *>();
        const QList<QScenarioFrame *> cards = catalogue ? catalogue->findChildren<QScenarioFrame *>() : QList<QScenarioFrame *>();
        if (!catalogue || !catalogue->isVisible() || cards.size() <= place)
            return false;
        for (QScenarioFrame *card : cards) {
            // Matched by id and not by position in the list, whose order comes from the widget
            // tree.
            if (card->id() != place)
                continue;
            // Scrolls the card into view first, so that the screenshot shows the selection even
            // for a card further down.
            if (auto *list = catalogue->findChild<QScrollArea *>(QStringLiteral("listFrame")))
                list->ensureWidgetVisible(card);
            const QPoint point(card->width() / 2, card->height() / 2);
            QMouseEvent press(QEvent::MouseButtonPress, point, card->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // Press and release together make a tap. The release names the left button as the one
            // that changed but reports no button as still held, as a real mouse does.
            QMouseEvent release(QEvent::MouseButtonRelease, point, card->mapToGlobal(point), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(card, &press);
            QCoreApplication::sendEvent(card, &release);
            return true;
        }
        return false;
    };
    steps.append({QStringLiteral("the catalogue again"), openCatalogue, 1200, QString()});
    steps.append({QStringLiteral("the peg transfer selected"), [selectTask] { return selectTask(0); }, 600,
                  QStringLiteral("21-catalogue-selected")});
    steps.append({QStringLiteral("the training screen for the peg transfer"),
                  [tapCatalogue] { return tapCatalogue("chooseButton"); }, 2000, QStringLiteral("22-task-training-screen")});
    steps.append({QStringLiteral("the task's countdown in the timing dialog"),
                  [trainingButton] {
                      QPushButton *timer = trainingButton("settingsBtn");
                      if (!timer)
                          return false;
                      timer->click();
                      auto *dialog = hosted<TimingSettingsDialog>();
                      // Expects the five minutes of the task, not the ten set earlier for the free
                      // training, so the step also shows that choosing a task brings its own
                      // countdown.
                      return shown<TimingSettingsDialog>()
                             && dialog->findChild<QTimeEdit *>(QStringLiteral("timeEdit"))->time() == QTime(0, 5, 0);
                  },
                  1200, QStringLiteral("23-task-timing-dialog")});
    steps.append({QStringLiteral("the task's countdown kept"), [] { return tap<TimingSettingsDialog>("pushButton"); }, 1000, QString()});
    steps.append({QStringLiteral("RETURN from the task to the menu"),
                  [trainingButton] {
                      QPushButton *back = trainingButton("returnBtn");
                      if (!back || !back->isVisible())
                          return false;
                      back->click();
                      return true;
                  },
                  1000, QString()});
    // The results of a task and of a free training, with motion figures beside the averages.
    steps.append({QStringLiteral("the peg transfer's results with motion"),
                  [&window] {
                      // The earlier trainings go into the log first, so that the results screen
                      // can already compare with them; if writing them fails, no result is shown.
                      return currentUser && addEarlierTrainingsWithMotion(currentUser->recordingsFolder(), 1)
                             && showResult(&window, 1, 44, sampleMotion(1.8, false));
                  },
                  1500, QStringLiteral("26-results-task-unanswered")});
    steps.append({QStringLiteral("no drop answered"), [&window] { return tapResult(&window, "minusBtn"); }, 600,
                  QStringLiteral("27-results-task-pass")});
    steps.append({QStringLiteral("DONE after the task"), [&window] { return tapResult(&window, "doneBtn"); }, 3000, QString()});
    steps.append({QStringLiteral("a free training's results with motion"),
                  [&window] { return showResult(&window, -1, 754, sampleMotion(0.6, true)); }, 1500,
                  QStringLiteral("28-results-free-motion")});
    steps.append({QStringLiteral("DONE after the free training"), [&window] { return tapResult(&window, "doneBtn"); }, 3000,
                  QString()});
    steps.append({QStringLiteral("the intracorporeal suturing's results, partly answered"),
                  [&window] { return showResult(&window, 5, 131, sampleMotion(1.0, false)); }, 1500, QString()});
    // The index is the place of the check, since each check has its own yesBtn and noBtn. Two of
    // the four stay open for this picture; the next step answers the others, and the single NO
    // leads to the NOT YET result.
    steps.append({QStringLiteral("two checks answered"),
                  [&window] { return tapResult(&window, "yesBtn", 0) && tapResult(&window, "noBtn", 1); }, 600,
                  QStringLiteral("29-results-task-four-checks")});
    steps.append({QStringLiteral("every check answered"),
                  [&window] { return tapResult(&window, "yesBtn", 2) && tapResult(&window, "yesBtn", 3); }, 600,
                  QStringLiteral("30-results-task-not-yet")});
    steps.append({QStringLiteral("DONE after the suturing"), [&window] { return tapResult(&window, "doneBtn"); }, 3000, QString()});
    steps.append({QStringLiteral("RETURN to the menu after the results"),
                  [trainingButton] {
                      // DONE leads back to the training screen, so its RETURN button is the way to
                      // the menu from here.
                      QPushButton *back = trainingButton("returnBtn");
                      if (!back || !back->isVisible())
                          return false;
                      back->click();
                      return true;
                  },
                  1000, QString()});
    steps.append({QStringLiteral("the catalogue with the attempts on the cards"), openCatalogue, 1500,
                  QStringLiteral("31-catalogue-progress")});
    steps.append({QStringLiteral("back to the menu from the catalogue"), [tapCatalogue] { return tapCatalogue("returnButton"); }, 1000,
                  QString()});
    const QStringList languages = {QStringLiteral("PL"), QStringLiteral("RU"), QStringLiteral("CN"), QStringLiteral("JP")};
    for (const QString &code : languages) {
        // code is captured by value, because the action runs long after the loop has ended. Its
        // lower-case form completes the screenshot's name, for example 08-menu-pl.
        steps.append({QStringLiteral("the menu in ") + code,
                      [&window, code] {
                          // As the settings dialog does; the menu sets its texts when it is shown.
                          emit dialogForm->languageChanged(code);
                          Menu *menu = menuForm(&window);
                          if (!menu || !menu->isVisible())
                              return false;
                          menu->hide();
                          menu->show();
                          return currentLanguage != EN;
                      },
                      800, QStringLiteral("08-menu-") + code.toLower()});
    }
    // The history and its progress in Polish: the longest button texts of the bottom bar, and the
    // dates and weeks of a locale other than the English one.
    steps.append({QStringLiteral("the training history in PL"),
                  [&window] {
                      // The loop above ended with JP, so Polish has to be set again before the
                      // history is opened.
                      emit dialogForm->languageChanged(QStringLiteral("PL"));
                      Menu *menu = menuForm(&window);
                      auto *button = menu ? menu->findChild<QPushButton *>(QStringLiteral("resultsButton")) : nullptr;
                      if (!button || !menu->isVisible() || languageCode() != QLatin1String("pl"))
                          return false;
                      button->click();
                      return true;
                  },
                  2000, QStringLiteral("21-training-history-pl")});
    steps.append({QStringLiteral("the training progress in PL"),
                  [history] {
                      ResultsListForm *form = history();
                      auto *button = form ? form->findChild<QPushButton *>(QStringLiteral("progressBtn")) : nullptr;
                      if (!button || !form->isVisible())
                          return false;
                      button->click();
                      return button->isChecked();
                  },
                  1000, QStringLiteral("22-training-progress-pl")});
    steps.append({QStringLiteral("RETURN from the Polish history to the menu"),
                  [history] {
                      ResultsListForm *form = history();
                      auto *button = form ? form->findChild<QPushButton *>(QStringLiteral("returnBtn")) : nullptr;
                      if (!button || !form->isVisible())
                          return false;
                      button->click();
                      return true;
                  },
                  800, QString()});
    // The settings dialog, with its camera image panel, in the two languages with the longest texts.
    for (const QString &code : {QStringLiteral("ES"), QStringLiteral("RU")}) {
        // Language first, then the dialog, so that it opens with its texts in that language. The
        // last step of each round closes it again, and the next language starts without a dialog.
        steps.append({QStringLiteral("the settings dialog in ") + code,
                      [&window, code] {
                          emit dialogForm->languageChanged(code);
                          window.ShowDialogForm(DialogSettings);
                          return shown<SettingsDialog>() && languageCode() == code.toLower();
                      },
                      1500, QStringLiteral("20-settings-") + code.toLower()});
        // Asking for the left instrument's band: the preview takes the room of the panels below.
        steps.append({QStringLiteral("the instrument markers asked for in ") + code,
                      [] { return tap<SettingsDialog>("markersBtn"); }, 1000,
                      QStringLiteral("20-settings-markers-") + code.toLower()});
        steps.append({QStringLiteral("settings dialog closed"),
                      [&window] {
                          window.HideDialogForm();
                          return true;
                      },
                      800, QString()});
    }

    // The catalogue and a task's training screen in Russian, whose texts are among the longest.
    steps.append({QStringLiteral("the catalogue in RU"),
                  [&window] {
                      emit dialogForm->languageChanged(QStringLiteral("RU"));
                      // Goes to the catalogue directly instead of through the menu button, so this
                      // step does not depend on the menu being visible.
                      return showForm(&window, FormChooseTraining);
                  },
                  1200, QString()});
    steps.append({QStringLiteral("the intracorporeal suturing selected in RU"), [selectTask] { return selectTask(4); }, 600,
                  QStringLiteral("24-catalogue-ru")});
    steps.append({QStringLiteral("the training screen for the intracorporeal suturing in RU"),
                  [tapCatalogue] { return tapCatalogue("chooseButton"); }, 2000, QStringLiteral("25-task-training-screen-ru")});
    steps.append({QStringLiteral("the intracorporeal suturing's results in RU"),
                  [&window] { return showResult(&window, 5, 131, sampleMotion(1.0, false)) ; }, 1500,
                  QStringLiteral("32-results-task-ru")});

    // Takes a copy of the steps. Being declared after window it is destroyed before it, so its
    // pointer to the window stays valid for its whole life.
    Driver driver(&window, folder, steps);
    driver.start();
    // Upper limit for the whole run. The start delay and all settle times add up to about 90 s, so
    // 300 s leave ample room for slow actions; a list that grows much longer needs a higher limit.
    QTimer::singleShot(300000, &app, [] {
        qWarning("screenshot_driver: gave up after 300 s");
        QCoreApplication::exit(1);
    });
    return app.exec();
}
