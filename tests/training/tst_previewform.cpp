/*
 * Drives the training screen through real mouse clicks on a full main window and checks what comes
 * out: the widgets, the globals, the user's file, the training log and the recorded files. A test
 * sets its preferences, has startStation build the station from files on disk, walks from the menu
 * to the preview, and then starts and stops sessions through the dialogs. The window, the current
 * user and the live view are shared through globals, so init resets them before a test and cleanup
 * takes the window down after it. Times are bracketed between two clocks, one started before the
 * YES and one after it, because the exact moment inside the station can't be read. The helpers
 * assert too, but a failed assertion returns only from the helper itself.
 */
#include "tests/common/testenv.h"

#include "history/traininglog.h"

#include "base/globals.h"
#include "app/mainwindow.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "simcam/simulatedcamera.h"
#include "camera/ui/cameratracking.h"
#include "camera/ui/videowidget.h"
#include "catalogue/choosetrainingform.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "widgets/infodialog.h"
#include "widgets/loadingform.h"
#include "menu/menu.h"
#include "tracking/scalecalibration.h"
#include "tracking/trackfile.h"
#include "training/instrumentdots.h"
#include "training/previewform.h"
#include "training/timerwidget.h"
#include "widgets/timingsettingsdialog.h"
#include "training/trainingresultform.h"
#include "users/userstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeEdit>

#include <opencv2/videoio.hpp>

namespace {

// Finds a widget by its object name. A null root gives null instead of a crash, so lookups can be
// chained, as timerText() does with the TimerWidget inside the full-screen video. The result is
// null too when no child has both the name and the type.
template<typename T> T *child(const QObject *root, const char *name)
{
    return root ? root->findChild<T *>(QLatin1String(name)) : nullptr;
}

// Playing time of a video file in seconds (frames read back / frame rate), or -1 when it does not
// play. frameSize receives the size of its frames.
double playingSeconds(const QString &path, QSize *frameSize = nullptr)
{
    // The duration comes from decoding the file to its end and counting, not from a frame count
    // stated in its header, so a file cut short gives its real playing time. For example, 75
    // frames read at 15 frames per second give 5 s.
    cv::VideoCapture video(path.toStdString());
    if (!video.isOpened())
        return -1;
    const double fps = video.get(cv::CAP_PROP_FPS);
    int frames = 0;
    cv::Mat frame;
    while (video.read(frame)) {
        // The size is taken from the first decoded frame; when nothing decodes, the caller's
        // frameSize keeps its old value.
        if (frames == 0 && frameSize)
            *frameSize = QSize(frame.cols, frame.rows);
        ++frames;
    }
    // A frame rate of 0 would make the division meaningless, so it counts as not playing, as does
    // a file that opens but yields no frame.
    return frames > 0 && fps > 0 ? frames / fps : -1;
}

} // namespace

// The training screen inside a started station: a configured installation with one user, the
// simulated camera, the real main window, overlay and loading form.
class TestPreviewForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countdownSession();
    void bandsOutlinedBeforeStart();
    void stopwatchStopsAtTheConfirmedTap();
    void recordedSessionWritesVideoAndThumbnail();
    void unrecordedSessionWritesNothingButCounts();
    void countdownEndsWhileStopQuestionIsUp();
    void noOnTheFullScreenQuestionStartsNothing();
    void noOnTheStopQuestionGoesOn();
    void guestOnlyWatches_data();
    void guestOnlyWatches();
    void logoNeedsAWideScreen_data();
    void logoNeedsAWideScreen();
    void soundFollowsRecordAndKeepsItsChoice();
    void timingRestoredAtEveryShow_data();
    void timingRestoredAtEveryShow();
    void timingChosenInTheDialog();
    void touchFeedbackAlsoOnDisabledButtons();
    void configuredCameraAbsentAtStart();

private:
    // The stored preferences of the user, with the on/off ones as 0 or 1 as in the user's record.
    // The defaults describe a user with no timing, no recording and no training time yet, so a
    // test sets just what it is about.
    struct Prefs {
        int recordVideo = 0;
        int recordSound = 0;
        int stopwatchOn = 0;
        int timerOn = 0;
        int timerSeconds = 5;
        int totalTime = 0;
    };
    // camera: the configured camera; empty for the first listed one.
    void startStation(const Prefs &prefs, const QString &camera = QString());
    void openFreeTraining();
    void openTrainingScreen();
    // START, then YES; clock starts right before the YES.
    void startSession(QElapsedTimer *clock);
    // A tap on the image, then the answer to the stop question.
    void stopSession(bool yes);
    bool questionUp(DialogOpt opt) const;
    bool answer(bool yes);
    bool pressOk();
    // The results screen of the training that has just ended: waits for it, then DONE.
    void finishResults();
    TrainingResultForm *results() const { return window->findChild<TrainingResultForm *>(); }
    UserRecord userOnDisk() const;
    // Ends with a slash, so file names are appended to it directly.
    QString userFolder() const { return recordsPath + QStringLiteral("anna/"); }
    // The recording files of the user's folder; the training log beside them is read on its own.
    QStringList folderFiles() const
    {
        QStringList files = QDir(userFolder()).entryList(QDir::Files, QDir::Name);
        files.removeAll(QStringLiteral("training_log.txt"));
        return files;
    }
    // Reads the log from the disk at each call, so a reference kept from one call says nothing
    // about later writes.
    QVector<TrainingSession> trainingLog() const { return readTrainingLog(trainingLogPath(userFolder())).sessions; }
    VideoWidget *fullScreenVideo() const { return child<VideoWidget>(window, "fullScreenVideo"); }
    QLabel *timerText() const { return child<QLabel>(fullScreenVideo()->findChild<TimerWidget *>(), "label"); }
    QLabel *recordMark() const { return child<QLabel>(fullScreenVideo()->findChild<TimerWidget *>(), "rec"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(form, name); }

    // Created by startStation and deleted by cleanup. It holds the form and the other screens, so
    // form must not be used once window is gone.
    MainWindow *window = nullptr;
    PreviewForm *form = nullptr;
};

void TestPreviewForm::initTestCase()
{
    // QSignalSpy keeps signal arguments as variants, and the enums have to be known to the
    // meta-type system for that. TimerType is also the type of a test data column.
    qRegisterMetaType<FormEnum>();
    qRegisterMetaType<DialogOpt>();
    qRegisterMetaType<TimerType>();
    // startStation takes the first listed camera without looking whether there is one, so an empty
    // list has to stop the run here.
    QVERIFY2(!cameraDeviceNames().isEmpty(), "the simulated camera is not turned on");
}

void TestPreviewForm::init()
{
    // The globals outlive a test, and so does the data directory. Both are cleared so that the
    // user, videos and log of one test can't be counted by the next; startStation then fills the
    // empty directory.
    TestEnv::resetGlobals();
    QDir(dataPath).removeRecursively();
    QDir().mkpath(dataPath);
}

void TestPreviewForm::cleanup()
{
    // The live view goes first, while the widget it draws on still exists. This runs after a
    // failed test too, when window may still be null, and deleting null does nothing.
    stopLiveView();
    delete window;
    window = nullptr;
    form = nullptr;
}

// Puts the configuration and one user on the disk and then lets MainWindow start from them. The
// preferences are therefore read back through the station's own loading, not handed over in
// memory. It asserts inside, and on a failure it returns early with window or form possibly still
// null.
void TestPreviewForm::startStation(const Prefs &prefs, const QString &camera)
{
    const QString configured = camera.isEmpty() ? cameraDeviceNames().first() : camera;
    const QByteArray config = "<application_params>\n <language>en</language>\n <recordingPath>"
                              + dataPath.toUtf8() + "</recordingPath>\n <selected_camera>"
                              + configured.toUtf8()
                              + "</selected_camera>\n</application_params>\n";
    QVERIFY(TestEnv::writeFile(configPath, config));
    createDataDirectories();
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    QVERIFY(loginByPin(QStringLiteral("1234")));
    // Creating the user and logging in comes first because it sets currentUser, the record the
    // preferences are written into before it is saved.
    currentUser->recordVideo = prefs.recordVideo;
    currentUser->recordSound = prefs.recordSound;
    currentUser->stopwatchOn = prefs.stopwatchOn;
    currentUser->timerOn = prefs.timerOn;
    currentUser->timerSeconds = prefs.timerSeconds;
    currentUser->totalTime = prefs.totalTime;
    QVERIFY(saveCurrentUser());
    // Forgets the user in memory. Without this, the checks on currentUser after the window is
    // built would pass even if the station had loaded nothing.
    userList.clear();
    currentUser = nullptr;

    window = new MainWindow;
    window->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(currentUser);
    QCOMPARE(currentUser->name(), QStringLiteral("anna"));
    // Skipped when a test names its own camera: that test is about what the station does with the
    // configured one, and selecting a listed camera would hide it.
    if (camera.isEmpty())
        selectCamera(cameraDeviceNames().first());
    form = window->findChild<PreviewForm *>();
    QVERIFY(form);
    QVERIFY(fullScreenVideo());
    QVERIFY(!fullScreenVideo()->isVisible());
}

// From the menu through the catalogue's FREE TRAINING, as a trainee does.
void TestPreviewForm::openFreeTraining()
{
    auto *menu = window->findChild<Menu *>();
    // Being visible is not enough: a form may still carry a graphics effect while it is coming up.
    // The click waits until the effect is gone, here and for the catalogue and the preview below.
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible() && !menu->graphicsEffect(), 10000);
    QTest::mouseClick(child<QPushButton>(menu, "trainingButton"), Qt::LeftButton);
    auto *catalogue = window->findChild<ChooseTrainingForm *>();
    QTRY_VERIFY_WITH_TIMEOUT(catalogue->isVisible() && !catalogue->graphicsEffect(), 10000);
    QTest::mouseClick(child<QPushButton>(catalogue, "freeTrainingBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && !form->graphicsEffect(), 10000);
}

// Goes on from openFreeTraining until a first picture has arrived, so it suits only tests whose
// camera is present. On return the live view draws into the form's own widget and is not
// recording.
void TestPreviewForm::openTrainingScreen()
{
    openFreeTraining();
    QCOMPARE(actualWidget, form);
    QCOMPARE(liveViewWidget, child<VideoWidget>(form, "widget"));
    QVERIFY(!liveViewRecording);
    QTRY_VERIFY_WITH_TIMEOUT(!child<VideoWidget>(form, "widget")->image().isNull(), 10000);
}

void TestPreviewForm::startSession(QElapsedTimer *clock)
{
    QTest::mouseClick(button("recordBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogFullScreen), 5000);
    // Started before the answer, so this clock reads at least as much as the session's own time.
    // Callers use it as the upper limit and start a second clock after this method returns for the
    // lower one.
    clock->start();
    QVERIFY(answer(true));
    QVERIFY(fullScreenVideo()->isVisible());
    QVERIFY(!form->isVisible());
    // The full-screen widget has taken over both roles, the current screen and the target of the
    // live view; the form is hidden in the meantime.
    QCOMPARE(actualWidget, fullScreenVideo());
    QCOMPARE(liveViewWidget, fullScreenVideo());
}

void TestPreviewForm::stopSession(bool yes)
{
    QTest::mouseClick(fullScreenVideo(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogStopTraining), 5000);
    QVERIFY(answer(yes));
}

bool TestPreviewForm::questionUp(DialogOpt opt) const
{
    // The dialog form is one object shared by the questions, so its visibility alone doesn't tell
    // which one is up. The option has to match, and then the child dialog that serves it has to be
    // visible as well.
    if (!dialogForm || !dialogForm->isVisible() || dialogForm->dialogOpt != opt)
        return false;
    switch (opt) {
    case DialogFullScreen:
    case DialogStopTraining:
    case DialogDeleteVideo:
        return dialogForm->findChild<DecisionDialog *>()->isVisible();
    case DialogTimeFinished:
        return dialogForm->findChild<InfoDialog *>()->isVisible();
    case DialogTiming:
        return dialogForm->findChild<TimingSettingsDialog *>()->isVisible();
    // An option without a known child dialog counts as not up, so a test that waits for a new
    // option runs into its timeout until a case is added here.
    default:
        return false;
    }
}

bool TestPreviewForm::answer(bool yes)
{
    // The same decision dialog serves several questions, and this doesn't look at which one is
    // asked; callers check that with questionUp first. YES is the right button and NO the left
    // one. With no question visible it clicks nothing and returns false.
    auto *question = dialogForm->findChild<DecisionDialog *>();
    if (!question->isVisible())
        return false;
    QTest::mouseClick(child<QPushButton>(question, yes ? "rightBtn" : "leftBtn"), Qt::LeftButton);
    return true;
}

bool TestPreviewForm::pressOk()
{
    auto *message = dialogForm->findChild<InfoDialog *>();
    if (!message->isVisible())
        return false;
    QTest::mouseClick(child<QPushButton>(message, "pushButton"), Qt::LeftButton);
    return true;
}

void TestPreviewForm::finishResults()
{
    // This local hides the member of the same name: here form is the results screen, not the
    // preview.
    TrainingResultForm *form = results();
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && !form->graphicsEffect(), 10000);
    QPushButton *done = child<QPushButton>(form, "doneBtn");
    QVERIFY(done->isEnabled());
    QTest::mouseClick(done, Qt::LeftButton);
    // DONE has to hand the result on within the click itself, as nothing is waited for between the
    // two lines.
    QVERIFY(!form->hasPendingResult());
}

UserRecord TestPreviewForm::userOnDisk() const
{
    // Parses the user's file into a fresh record. Comparing with this instead of currentUser shows
    // that a change was really saved and doesn't just sit in memory.
    UserRecord record;
    record.overlayBytes(TestEnv::readFile(usersPath + QStringLiteral("anna.usr")));
    return record;
}

// Before START the preview outlines both bands the station follows, in their colours; START
// takes them off, and the preview shows them again after the training.
void TestPreviewForm::bandsOutlinedBeforeStart()
{
    startStation(Prefs());
    openTrainingScreen();
    auto *preview = child<VideoWidget>(form, "widget");
    // The expected colours come from the tracking setup stored for the very camera in use, so the
    // test holds for whatever colours that setup has.
    const CameraTracking setup = loadCameraTracking(captureThread->cameraIdentity());
    const auto followed = [&] {
        QVector<QColor> colours;
        for (const VideoWidget::Outline &outline : preview->outlines()) {
            // Dashed outlines are left out of the comparison; just the solid ones stand for the
            // bands being followed. The order counts as well: left, then right.
            if (!outline.dashed)
                colours << outline.colour;
        }
        return colours;
    };
    const QVector<QColor> both {markerDisplayColour(setup.left), markerDisplayColour(setup.right)};
    QTRY_COMPARE_WITH_TIMEOUT(followed(), both, 5000);
    QElapsedTimer clock;
    startSession(&clock);
    // Checked on the preview widget, which is hidden by now, so old outlines can't reappear for a
    // moment when it is shown again.
    QVERIFY(preview->outlines().isEmpty());
    stopSession(true);
    finishResults();
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && !form->graphicsEffect(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(followed(), both, 5000);
}

void TestPreviewForm::countdownSession()
{
    Prefs prefs;
    prefs.recordVideo = 1;
    prefs.timerOn = 1;
    prefs.timerSeconds = 5;
    prefs.totalTime = 100;
    startStation(prefs);
    openTrainingScreen();
    QCOMPARE(currentTimerType, TimerCountdown);

    // What the overlay shows, as it changes, and the station's state when the time-up message
    // is asked for.
    QElapsedTimer clock;
    // Each change of the text with the time it was first seen. Polling every 20 ms makes a
    // recorded time late by about that much at worst on an idle machine, well within the
    // tolerances used below.
    QVector<QPair<qint64, QString>> shown;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!timerText()->isVisible())
            return;
        const QString text = timerText()->text();
        if (shown.isEmpty() || shown.last().second != text)
            shown.append({clock.elapsed(), text});
    });
    // These start at values that fail the later checks, so a time-up signal that never comes, or a
    // recording that doesn't finish, can't pass unnoticed.
    qint64 timeUpAt = -1;
    bool liveViewAtTimeUp = true;
    bool captureRunningAtTimeUp = true;
    double videoAtTimeUp = -1;
    // The state is captured inside the signal because the test's own wait sees the message only
    // later, when the capture might have stopped in between. What is tested is that live view and
    // capture have ended before the message is asked for.
    connect(form, &PreviewForm::ShowDialogForm, this, [&](DialogOpt opt) {
        if (opt != DialogTimeFinished)
            return;
        timeUpAt = clock.elapsed();
        liveViewAtTimeUp = isLiveViewActive();
        captureRunningAtTimeUp = captureThread->thread.isRunning() || captureThread->thread.recorder.isRunning();
        // The recording has ended; its file is finished on a thread of its own.
        if (waitForRecordingsToFinish(10000))
            videoAtTimeUp = playingSeconds(currentVideoPath);
    });

    startSession(&clock);
    watch.start();
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogTimeFinished), 15000);
    watch.stop();

    QStringList timeline;
    for (const auto &change : shown)
        timeline << QStringLiteral("%1 at %2 ms").arg(change.second).arg(change.first);
    const QString seen = timeline.join(QStringLiteral(", "));
    // The whole time for the first second, then the seconds left, in step with the clock (a busy
    // machine may hold the screen up, never put it behind).
    QVERIFY2(shown.size() >= 2 && shown.first().second == QStringLiteral("00:00:05"), qPrintable(seen));
    // The clock was started before the YES, so the first full second should end at 1000 ms or
    // later; 50 ms are allowed for rounding.
    QVERIFY2(shown.at(1).first >= 950, qPrintable(seen));
    // One above the largest value a countdown of 5 s can show, so the first comparison in the loop
    // passes and later ones demand a falling count.
    int previousLeft = 6;
    for (int i = 1; i < shown.size(); ++i) {
        const int left = QTime::fromString(shown.at(i).second, QStringLiteral("hh:mm:ss")).second();
        QVERIFY2(left < previousLeft, qPrintable(seen));
        const double at = shown.at(i).first / 1000.0;
        // With 3 s left, 2 s should have passed: 5 - 3 - at must lie within 0.6, so the change has
        // to be seen between 1.4 and 2.6 s. A zero has just a lower limit here, and the check
        // after the loop rules it out as the last text.
        QVERIFY2(left == 0 ? at >= 4.4 : qAbs(5 - left - at) <= 0.6, qPrintable(seen));
        previousLeft = left;
    }
    // The time is up when the last second has run: the message takes the place of 00:00:00.
    QVERIFY2(shown.last().second == QStringLiteral("00:00:01"), qPrintable(seen));
    // A countdown runs exactly its time.
    QVERIFY2(timeUpAt >= 4950 && timeUpAt < 8000, qPrintable(QStringLiteral("time up at %1 ms").arg(timeUpAt)));

    QVERIFY(!liveViewAtTimeUp);
    QVERIFY(!captureRunningAtTimeUp);
    QVERIFY2(videoAtTimeUp > 4.5, qPrintable(QStringLiteral("video of %1 s when time was up").arg(videoAtTimeUp)));
    // The stored 100 s plus the countdown's 5 s. The total is already counted and saved while the
    // message is still up, before the OK.
    QCOMPARE(currentUser->totalTime, 105);
    QCOMPARE(userOnDisk().totalTime, 105);
    // Handed to the results screen at once and logged there, unconfirmed, so it is kept even if
    // the station is killed before OK; the trainee's DONE writes it again.
    QVERIFY(results()->hasPendingResult());
    QCOMPARE(trainingLog().size(), 1);
    QVERIFY(!trainingLog().first().confirmed);
    // Checks that the training is in the log exactly once with its final figures, however often it
    // was written. A failed comparison returns only from this lambda, so the caller has to ask
    // currentTestFailed() afterwards.
    const auto loggedOnce = [this] {
        const QVector<TrainingSession> logged = trainingLog();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.first().seconds, 5);
        QCOMPARE(logged.first().timer, TimerCountdown);
        QCOMPARE(logged.first().countdownSeconds, 5);
        QVERIFY(logged.first().recorded);
        QCOMPARE(logged.first().videoName, QFileInfo(currentVideoPath).fileName());
        QCOMPARE(logged.first().scenarioId, -1);
    };
    // The trainee reads the message for a while: that is no training.
    QTest::qWait(2500);

    // Set up before the OK so that no signal can slip by; the count of 1 below then means that the
    // return to the preview was asked for once.
    QSignalSpy loading(results(), &TrainingResultForm::ShowNextFormWithLoading);
    QVERIFY(pressOk());
    finishResults();
    loggedOnce();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(loading.count(), 1);
    QCOMPARE(loading.at(0).at(0).value<FormEnum>(), FormPreview);
    QCOMPARE(loading.at(0).at(1).toInt(), 1000);
    auto *loadingForm = window->findChild<LoadingForm *>();
    QTRY_VERIFY_WITH_TIMEOUT(loadingForm->isVisible(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && !loadingForm->isVisible(), 10000);
    QVERIFY(!fullScreenVideo()->isVisible());
    QCOMPARE(liveViewWidget, child<VideoWidget>(form, "widget"));
    // Still 105 after OK and DONE: confirming the result writes the log again but must not add the
    // 5 s a second time, nor the 2.5 s spent on the message.
    QCOMPARE(currentUser->totalTime, 105);
    QCOMPARE(userOnDisk().totalTime, 105);
    QCOMPARE(currentTimerType, TimerCountdown);
}

// The training's time stops at the tap the trainee confirms: the question's time is not counted.
// NO lets the training go on, the time with it.
void TestPreviewForm::stopwatchStopsAtTheConfirmedTap()
{
    Prefs prefs;
    prefs.stopwatchOn = 1;
    prefs.totalTime = 1000;
    startStation(prefs);
    openTrainingScreen();
    QCOMPARE(currentTimerType, TimerStopwatch);

    QElapsedTimer outer;
    startSession(&outer);
    // Started after the session is already running, so it reads no more than the session's time.
    // Together with outer it brackets the tap.
    QElapsedTimer inner;
    inner.start();
    QCOMPARE(timerText()->text(), QStringLiteral("00:00:00"));
    QTRY_COMPARE_WITH_TIMEOUT(timerText()->text(), QStringLiteral("00:00:01"), 3000);

    QTest::mouseClick(fullScreenVideo(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogStopTraining), 5000);
    // The question stays up for more than a second before NO. The display then has to reach
    // 00:00:03 within 3 s, so the time must have gone on behind the question.
    QTest::qWait(1200);
    QVERIFY(answer(false));
    QTRY_COMPARE_WITH_TIMEOUT(timerText()->text(), QStringLiteral("00:00:03"), 3000);
    // Moves the tap away from the change of the second. Near 3.3 s both clocks normally round down
    // to 3, which leaves one accepted value.
    QTest::qWait(300);

    const qint64 innerMs = inner.elapsed();
    QTest::mouseClick(fullScreenVideo(), Qt::LeftButton);
    const qint64 outerMs = outer.elapsed();
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogStopTraining), 5000);
    // The tap alone adds nothing; the total changes with the YES.
    QCOMPARE(currentUser->totalTime, 1000);
    // The trainee reads the question for a while before YES.
    QTest::qWait(2500);
    QVERIFY(answer(true));

    // The tap came between innerMs and outerMs on the test's own clock.
    const qint64 added = currentUser->totalTime - 1000;
    // With a tap between 3310 and 3350 ms, added must be exactly 3. Had the 2.5 s before the YES
    // been counted, it would be 5 or more and fail.
    QVERIFY2(added >= innerMs / 1000 && added <= outerMs / 1000,
             qPrintable(QStringLiteral("added %1 s for a tap at %2..%3 ms").arg(added).arg(innerMs).arg(outerMs)));
    QCOMPARE(userOnDisk().totalTime, currentUser->totalTime);
    // The live view may be off or already back on the preview; what must not happen is that it
    // still draws on the full-screen widget.
    QVERIFY(!isLiveViewActive() || liveViewWidget != fullScreenVideo());
    QVERIFY(results()->hasPendingResult() || !trainingLog().isEmpty());
    finishResults();
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible(), 10000);
    QCOMPARE(currentUser->totalTime, 1000 + added);
    // One time for the training: the log holds what the total added.
    QCOMPARE(trainingLog().size(), 1);
    QCOMPARE(qint64(trainingLog().first().seconds), added);
}

void TestPreviewForm::recordedSessionWritesVideoAndThumbnail()
{
    Prefs prefs;
    prefs.recordVideo = 1;
    startStation(prefs);
    openTrainingScreen();
    QVERIFY(folderFiles().isEmpty());

    // The file name holds whole seconds, so a start at 10:00:05.900 reads back as 10:00:05.000,
    // which is earlier than the real moment. The second taken off here makes room for that.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    QElapsedTimer outer;
    startSession(&outer);
    QElapsedTimer inner;
    inner.start();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(liveViewRecording);
    // The thumbnail comes 2 s after the start.
    QTRY_VERIFY_WITH_TIMEOUT(folderFiles().filter(QStringLiteral("mi.png")).size() == 1, 5000);
    // The inner clock starts slightly after the session, so it reads a little less than the 2 s;
    // 100 ms are allowed for the difference.
    QVERIFY2(inner.elapsed() >= 1900, qPrintable(QStringLiteral("thumbnail after %1 ms").arg(inner.elapsed())));
    // Both instruments of the simulated camera are in sight: both dots filled in their colours.
    const InstrumentDots *dots = window->findChild<TimerWidget *>()->instrumentDots();
    QVERIFY(dots->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(dots->seen(), 3, 3000);
    // At least 1.9 s have passed at the thumbnail, so with this the session is over 3 s long,
    // which the later check on the logged seconds needs.
    QTest::qWait(1500);
    QTest::mouseClick(fullScreenVideo(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogStopTraining), 5000);
    // Read while the question is up, right before the YES. The video is measured against this
    // moment and not the tap, as the recording goes on until the answer.
    const qint64 innerMs = inner.elapsed();
    QVERIFY(answer(true));
    const qint64 outerMs = outer.elapsed();
    finishResults();
    // The recording is finished on a thread of its own.
    QVERIFY(waitForRecordingsToFinish(10000));

    // Sorted by name, so the positions are fixed: after the same stamp a dot sorts before a
    // letter, and .mp4 before .track.csv, which leaves the thumbnail last.
    const QStringList files = folderFiles();
    QCOMPARE(files.size(), 3);
    const QRegularExpression video(QStringLiteral("^(\\d{4}_\\d\\d_\\d\\dT\\d\\d_\\d\\d_\\d\\d)\\.mp4$"));
    const QRegularExpressionMatch match = video.match(files.at(0));
    QVERIFY2(match.hasMatch(), qPrintable(files.join(QLatin1Char(' '))));
    const QString stamp = match.captured(1);
    QCOMPARE(files.at(1), stamp + QStringLiteral(".track.csv"));
    QCOMPARE(files.at(2), stamp + QStringLiteral("mi.png"));
    // The instruments' track, in the recording's picture, from the start of the training.
    TrackFileHeader header;
    QVector<TrackSample> track;
    QString error;
    QVERIFY2(readTrackFile(userFolder() + files.at(1), &header, &track, &error), qPrintable(error));
    QCOMPARE(header.picture, cv::Size(1280, 720));
    QCOMPARE(header.calibrated, false);
    // Two seconds' worth at 15 samples per second, 30 in all, from a session of more than 3 s;
    // this leaves room for frames skipped on a slow machine.
    QVERIFY2(track.size() >= 15 * 2, qPrintable(QString::number(track.size())));
    QCOMPARE(track.first().tMs, qint64(0));
    // The end of the track is bracketed loosely: for an innerMs of 3600 the last sample must be at
    // 2100 ms or later, and not after the outer clock.
    QVERIFY(track.last().tMs >= innerMs - 1500 && track.last().tMs <= outerMs);
    // The session is in the training log, with its recording and the instruments' figures.
    const QVector<TrainingSession> logged = trainingLog();
    QCOMPARE(logged.size(), 1);
    // The motion figures may be absent from a session, so their presence is checked before they
    // are read.
    QVERIFY(logged.first().motion);
    QVERIFY(logged.first().motion->metrics.left.visible_s > 1);
    QVERIFY(logged.first().motion->metrics.right.visible_s > 1);
    // No calibration was made, which the track's header states too, so the scale is the default
    // one for a picture 1280 pixels wide.
    QCOMPARE(logged.first().motion->mmPerPixel, defaultMmPerPixel(1280));
    QVERIFY(logged.first().recorded);
    QCOMPARE(logged.first().videoName, files.at(0));
    QVERIFY(logged.first().seconds >= 3);
    const QDateTime started = QDateTime::fromString(stamp, QStringLiteral("yyyy_MM_ddThh_mm_ss"));
    QVERIFY2(started >= before && started <= after, qPrintable(stamp));
    QCOMPARE(currentVideoPath, userFolder() + stamp + QStringLiteral(".mp4"));

    const QImage thumbnail(userFolder() + files.at(2), "PNG");
    QVERIFY(!thumbnail.isNull());
    // The thumbnail has the size of the full-screen widget, not that of the camera's picture,
    // unlike the video checked below.
    QCOMPARE(thumbnail.size(), fullScreenVideo()->size());
    QVERIFY(fullScreenVideo()->width() >= window->centralWidget()->width() - 1);

    QSize frameSize;
    const double seconds = playingSeconds(currentVideoPath, &frameSize);
    // The recording may differ from the session by 0.3 s at either end: for 3600 to 3700 ms a
    // playing time between 3.3 and 4.0 s passes.
    QVERIFY2(seconds >= innerMs / 1000.0 - 0.3 && seconds <= outerMs / 1000.0 + 0.3,
             qPrintable(QStringLiteral("video of %1 s for a session of %2..%3 ms").arg(seconds).arg(innerMs).arg(outerMs)));
    QCOMPARE(frameSize, QSize(1280, 720));
}

void TestPreviewForm::unrecordedSessionWritesNothingButCounts()
{
    Prefs prefs;
    // Sound is on while video is off: the sound choice alone must not make the station record.
    prefs.recordSound = 1;
    prefs.totalTime = 10;
    startStation(prefs);
    openTrainingScreen();

    QElapsedTimer clock;
    startSession(&clock);
    QVERIFY(!liveViewRecording);
    // The path is given even to a session that isn't recorded, so a path that isn't empty doesn't
    // mean that there is a file. The end of the test checks that none exists.
    QVERIFY(currentVideoPath.startsWith(userFolder()));
    QVERIFY(currentVideoPath.endsWith(QStringLiteral(".mp4")));
    // No timing: the corner shows nothing, not even the recording mark.
    QVERIFY(!timerText()->isVisible());
    // Past the 2 s at which a recorded session writes its thumbnail, so a picture written by
    // mistake would be found in the folder.
    QTest::qWait(2600);
    QVERIFY(!recordMark()->isVisible());
    stopSession(true);
    // stopSession may have failed and returned early; without this line the test would go on to
    // wait for a results screen that never comes.
    QVERIFY(!QTest::currentTestFailed());
    finishResults();

    // Gives a file written late, on another thread, the time to show up before the folder is
    // called empty.
    QTest::qWait(500);
    QVERIFY2(folderFiles().isEmpty(), qPrintable(folderFiles().join(QLatin1Char(' '))));
    QVERIFY(!QFileInfo::exists(currentVideoPath));
    QCOMPARE(trainingLog().size(), 1);
    QVERIFY(!trainingLog().first().recorded);
    // The log doesn't name the video of an unrecorded session, although currentVideoPath still
    // holds a name.
    QCOMPARE(trainingLog().first().videoName, QString());
    QCOMPARE(trainingLog().first().timer, TimerNone);
    // The instruments were tracked all the same; only a recording gets a track file.
    QVERIFY(trainingLog().first().motion);
    QVERIFY(currentUser->totalTime >= 10 + 1);
    QCOMPARE(userOnDisk().totalTime, currentUser->totalTime);
}

void TestPreviewForm::countdownEndsWhileStopQuestionIsUp()
{
    Prefs prefs;
    prefs.timerOn = 1;
    prefs.timerSeconds = 5;
    prefs.totalTime = 50;
    startStation(prefs);
    openTrainingScreen();
    QSignalSpy loading(results(), &TrainingResultForm::ShowNextFormWithLoading);

    QElapsedTimer clock;
    startSession(&clock);
    // The tap comes at about 1.5 s, well inside the countdown. If it ended the training, 1 s would
    // be added instead of the 5 s expected below.
    QTest::qWait(1500);
    QTest::mouseClick(fullScreenVideo(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogStopTraining), 5000);
    // The time-up message replaces the question; the tap ended nothing, the countdown's whole
    // time counts.
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogTimeFinished), 15000);
    // The two dialogs share one dialog form, so the question has to be hidden when the message
    // takes over.
    QVERIFY(!dialogForm->findChild<DecisionDialog *>()->isVisible());
    QCOMPARE(currentUser->totalTime, 55);
    // The way back to the preview isn't asked for until the trainee has dealt with the message and
    // the results.
    QVERIFY(loading.isEmpty());

    QVERIFY(pressOk());
    finishResults();
    QCOMPARE(loading.count(), 1);
    QCOMPARE(currentUser->totalTime, 55);
    QCOMPARE(userOnDisk().totalTime, 55);
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && !form->graphicsEffect(), 10000);

    // Every connection went with the session: answers to other questions reach nothing here.
    QSignalSpy asked(form, &PreviewForm::ShowDialogForm);
    QSignalSpy moved(form, &PreviewForm::ShowNextForm);
    window->ShowDialogForm(DialogDeleteVideo);
    QVERIFY(questionUp(DialogDeleteVideo));
    QVERIFY(answer(true));
    // The remaining answers are emitted by hand, as no dialog that would send them is open. The
    // stopwatch with 7 minutes differs from the stored countdown of 5 s, so a leftover connection
    // would show in the checks below.
    emit dialogForm->leftButtonDecision();
    emit dialogForm->okButtonInfoDialog();
    emit dialogForm->okButtonTimingDialog(TimerStopwatch, QTime(0, 7, 0));
    // Lets queued or delayed reactions run; without it the spies might be empty just because
    // nothing had been delivered yet.
    QTest::qWait(200);
    QCOMPARE(loading.count(), 1);
    QVERIFY(asked.isEmpty());
    QVERIFY(moved.isEmpty());
    QVERIFY(!fullScreenVideo()->isVisible());
    QCOMPARE(currentUser->totalTime, 55);
    QCOMPARE(currentTimerType, TimerCountdown);
    QCOMPARE(userOnDisk().timerOn, 1);
    QCOMPARE(userOnDisk().timerSeconds, 5);
}

void TestPreviewForm::noOnTheFullScreenQuestionStartsNothing()
{
    Prefs prefs;
    prefs.recordVideo = 1;
    startStation(prefs);
    openTrainingScreen();
    QSignalSpy loading(results(), &TrainingResultForm::ShowNextFormWithLoading);

    QTest::mouseClick(button("recordBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogFullScreen), 5000);
    QVERIFY(answer(false));
    // Both conditions are needed: the dialog has to be gone and the form usable again, or the
    // trainee would be stuck on a disabled screen.
    QTRY_VERIFY_WITH_TIMEOUT(!dialogForm->isVisible() && form->isEnabled(), 5000);
    QVERIFY(form->isVisible());
    QVERIFY(!fullScreenVideo()->isVisible());

    // A YES meant for another question starts no session.
    window->ShowDialogForm(DialogDeleteVideo);
    // The NO must have taken the start's connection with it. If it were still there, this YES
    // would open the full-screen video.
    QVERIFY(answer(true));
    QTest::qWait(200);
    QVERIFY(form->isVisible());
    QVERIFY(!fullScreenVideo()->isVisible());
    QCOMPARE(liveViewWidget, child<VideoWidget>(form, "widget"));
    // A session sets the path when it starts, so an empty path shows that not even the first step
    // of one was taken.
    QVERIFY(currentVideoPath.isEmpty());
    QVERIFY(folderFiles().isEmpty());
    QVERIFY(loading.isEmpty());
}

void TestPreviewForm::noOnTheStopQuestionGoesOn()
{
    Prefs prefs;
    prefs.stopwatchOn = 1;
    startStation(prefs);
    openTrainingScreen();
    QSignalSpy loading(results(), &TrainingResultForm::ShowNextFormWithLoading);

    QElapsedTimer clock;
    startSession(&clock);
    stopSession(false);
    // A failure inside the helper returns only from the helper, so it is looked up here before the
    // test relies on the answer having been given.
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY_WITH_TIMEOUT(!dialogForm->isVisible() && fullScreenVideo()->isEnabled(), 5000);
    QVERIFY(fullScreenVideo()->isVisible());
    QVERIFY(isLiveViewActive());
    // NO must not book the time so far, or it would be counted twice when the session really ends.
    QCOMPARE(currentUser->totalTime, 0);
    QTRY_COMPARE_WITH_TIMEOUT(timerText()->text(), QStringLiteral("00:00:02"), 4000);

    // Asked again, YES ends the session once.
    stopSession(true);
    QVERIFY(!QTest::currentTestFailed());
    finishResults();
    QCOMPARE(loading.count(), 1);
    QVERIFY(currentUser->totalTime >= 1);
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible(), 10000);
    // Compared again once the preview is back, since a second signal from the first, refused
    // question could arrive later than the first check.
    QCOMPARE(loading.count(), 1);
}

void TestPreviewForm::guestOnlyWatches_data()
{
    QTest::addColumn<int>("recordVideo");
    QTest::newRow("record off") << 0;
    QTest::newRow("record on") << 1;
}

void TestPreviewForm::guestOnlyWatches()
{
    QFETCH(int, recordVideo);
    Prefs prefs;
    prefs.recordVideo = recordVideo;
    prefs.recordSound = 1;
    startStation(prefs);
    // Set after the station has started, because startStation logs in and checks the user. That
    // user's file is still there for the checks at the end.
    guestMode = true;
    openTrainingScreen();

    for (const char *name : {"recordBtn", "settingsBtn", "record", "sound"})
        QVERIFY2(!button(name)->isEnabled(), name);
    QVERIFY(button("returnBtn")->isEnabled());
    QVERIFY(isLiveViewActive());

    QSignalSpy asked(form, &PreviewForm::ShowDialogForm);
    // Clicks on disabled buttons are sent all the same; the empty spy shows that they lead to no
    // question.
    QTest::mouseClick(button("recordBtn"), Qt::LeftButton);
    QTest::mouseClick(button("settingsBtn"), Qt::LeftButton);
    QVERIFY(asked.isEmpty());

    QSignalSpy moved(form, &PreviewForm::ShowNextForm);
    QTest::mouseClick(button("returnBtn"), Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    // A guest goes back to the login; the live view has to be off by the time this click returns.
    QCOMPARE(moved.at(0).at(0).value<FormEnum>(), FormLogin);
    QVERIFY(!isLiveViewActive());
    // A guest's visit must leave the stored choices as they were, whichever way the record button
    // was set.
    QCOMPARE(userOnDisk().recordVideo, recordVideo);
    QCOMPARE(userOnDisk().recordSound, 1);
}

void TestPreviewForm::logoNeedsAWideScreen_data()
{
    // The limit lies between 1099 and 1100 pixels, so both sides of it are tested next to each
    // other, with a common narrow and a common wide screen around them.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1024") << 1024 << false;
    QTest::newRow("1099") << 1099 << false;
    QTest::newRow("1100") << 1100 << true;
    QTest::newRow("1920") << 1920 << true;
}

void TestPreviewForm::logoNeedsAWideScreen()
{
    QFETCH(int, width);
    QFETCH(bool, shown);
    startStation(Prefs());
    // The logo follows this global and not the window's real size, so the width can be tested
    // without such a screen. It has to be set before the training screen opens.
    screenGeometry = QRect(0, 0, width, 768);
    openTrainingScreen();
    QCOMPARE(child<QLabel>(form, "logo")->isVisible(), shown);
}

void TestPreviewForm::soundFollowsRecordAndKeepsItsChoice()
{
    Prefs prefs;
    prefs.recordSound = 1;
    startStation(prefs);
    openTrainingScreen();
    QPushButton *record = button("record");
    QPushButton *sound = button("sound");
    QVERIFY(!record->isChecked());
    // Without video the sound button is disabled but still shows the stored choice, so it can come
    // back unchanged when recording is turned on.
    QVERIFY(!sound->isEnabled());
    QVERIFY(sound->isChecked());

    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(record->isChecked());
    QVERIFY(sound->isEnabled());
    QVERIFY(sound->isChecked());
    QCOMPARE(userOnDisk().recordVideo, 1);
    QCOMPARE(userOnDisk().recordSound, 1);

    QTest::mouseClick(sound, Qt::LeftButton);
    // Each click is saved at once; there is no separate step that confirms it.
    QCOMPARE(userOnDisk().recordSound, 0);
    QTest::mouseClick(sound, Qt::LeftButton);
    QCOMPARE(userOnDisk().recordSound, 1);

    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(!sound->isEnabled());
    // The button is disabled now, so this click must change neither its state nor the user's file.
    QTest::mouseClick(sound, Qt::LeftButton);
    QVERIFY(sound->isChecked());
    QCOMPARE(userOnDisk().recordVideo, 0);
    QCOMPARE(userOnDisk().recordSound, 1);
}

void TestPreviewForm::timingRestoredAtEveryShow_data()
{
    QTest::addColumn<int>("stopwatchOn");
    QTest::addColumn<int>("timerOn");
    QTest::addColumn<int>("timerSeconds");
    QTest::addColumn<TimerType>("restored");
    QTest::addColumn<int>("storedSeconds");
    QTest::addColumn<QString>("afterOneSecond");
    // A stored stopwatch comes with a duration of 0, whatever was there before: 90 goes in, 0 is
    // expected on disk.
    QTest::newRow("stopwatch") << 1 << 0 << 90 << TimerStopwatch << 0 << QStringLiteral("00:00:01");
    // 600 s are 10 minutes, so one second after the start the countdown shows 00:09:59. The row
    // without timing has no text to compare, as no clock is shown.
    QTest::newRow("countdown") << 0 << 1 << 600 << TimerCountdown << 600 << QStringLiteral("00:09:59");
    QTest::newRow("none") << 0 << 0 << 300 << TimerNone << 300 << QString();
}

void TestPreviewForm::timingRestoredAtEveryShow()
{
    QFETCH(int, stopwatchOn);
    QFETCH(int, timerOn);
    QFETCH(int, timerSeconds);
    QFETCH(TimerType, restored);
    QFETCH(int, storedSeconds);
    QFETCH(QString, afterOneSecond);
    Prefs prefs;
    prefs.stopwatchOn = stopwatchOn;
    prefs.timerOn = timerOn;
    prefs.timerSeconds = timerSeconds;
    startStation(prefs);
    openTrainingScreen();
    QCOMPARE(currentTimerType, restored);
    QCOMPARE(userOnDisk().timerSeconds, storedSeconds);
    QCOMPARE(userOnDisk().stopwatchOn, stopwatchOn);
    QCOMPARE(userOnDisk().timerOn, timerOn);

    QTest::mouseClick(button("returnBtn"), Qt::LeftButton);
    // Leaving the screen clears the timing in memory. The second visit therefore has to take it
    // from the user's stored preferences again.
    QCOMPARE(currentTimerType, TimerNone);
    QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 5000);
    openTrainingScreen();
    QCOMPARE(currentTimerType, restored);

    QElapsedTimer clock;
    startSession(&clock);
    // Checked right after the start, as the clock's place is either shown from the beginning or
    // not at all.
    QCOMPARE(timerText()->isVisible(), restored != TimerNone);
    if (restored != TimerNone)
        QTRY_COMPARE_WITH_TIMEOUT(timerText()->text(), afterOneSecond, 3000);
    stopSession(true);
}

void TestPreviewForm::timingChosenInTheDialog()
{
    startStation(Prefs());
    openTrainingScreen();
    QCOMPARE(currentTimerType, TimerNone);
    auto *dialog = dialogForm->findChild<TimingSettingsDialog *>();

    QTest::mouseClick(button("settingsBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogTiming), 5000);
    // Go by the results, not the object names: the button named stopwatch selects the countdown,
    // and the one named timer selects the stopwatch.
    QTest::mouseClick(child<QPushButton>(dialog, "stopwatch"), Qt::LeftButton);
    // Ten minutes, stored as 600 s.
    child<QTimeEdit>(dialog, "timeEdit")->setTime(QTime(0, 10, 0));
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialogForm->isVisible() && form->isEnabled(), 5000);
    QCOMPARE(currentTimerType, TimerCountdown);
    QCOMPARE(userOnDisk().timerOn, 1);
    QCOMPARE(userOnDisk().stopwatchOn, 0);
    QCOMPARE(userOnDisk().timerSeconds, 600);

    // The connection went with the answer.
    emit dialogForm->okButtonTimingDialog(TimerStopwatch, QTime(0, 0, 5));
    // Had the emitted answer still been connected, this would be the stopwatch and the stored
    // duration 5 s.
    QCOMPARE(currentTimerType, TimerCountdown);
    QCOMPARE(userOnDisk().timerSeconds, 600);

    // The stopwatch keeps the editor's duration as the stored seconds.
    QTest::mouseClick(button("settingsBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogTiming), 5000);
    // The dialog opens with the timing in force already chosen, so the next click switches from it
    // to the other one.
    QVERIFY(child<QPushButton>(dialog, "stopwatch")->isChecked());
    QTest::mouseClick(child<QPushButton>(dialog, "timer"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialogForm->isVisible(), 5000);
    QCOMPARE(currentTimerType, TimerStopwatch);
    QCOMPARE(userOnDisk().stopwatchOn, 1);
    QCOMPARE(userOnDisk().timerOn, 0);
    QCOMPARE(userOnDisk().timerSeconds, 600);

    // Neither: both flags cleared.
    QTest::mouseClick(button("settingsBtn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(questionUp(DialogTiming), 5000);
    // This button is already chosen from the previous round, so clicking it again takes the choice
    // back and leaves neither selected.
    QTest::mouseClick(child<QPushButton>(dialog, "timer"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialogForm->isVisible(), 5000);
    QCOMPARE(currentTimerType, TimerNone);
    QCOMPARE(userOnDisk().stopwatchOn, 0);
    QCOMPARE(userOnDisk().timerOn, 0);
}

void TestPreviewForm::touchFeedbackAlsoOnDisabledButtons()
{
    startStation(Prefs());
    // Guest mode disables the first two buttons in the list, while the return button stays
    // enabled, so both kinds are covered.
    guestMode = true;
    openTrainingScreen();
    for (const char *name : {"recordBtn", "settingsBtn", "returnBtn"}) {
        QPushButton *pressed = button(name);
        QTest::mousePress(pressed, Qt::LeftButton);
        // Read between press and release: the property is set for as long as the finger is down
        // and cleared when it lifts.
        QVERIFY2(pressed->property("touched").toBool(), name);
        QTest::mouseRelease(pressed, Qt::LeftButton);
        QVERIFY2(!pressed->property("touched").toBool(), name);
    }
}

// The camera chosen on this station is late (not plugged in at start): the training screen says so
// instead of showing another camera, and shows the camera once it appears.
void TestPreviewForm::configuredCameraAbsentAtStart()
{
    // The name a second simulated camera gets once two are configured; with the normal setup it
    // isn't listed.
    const QString late = QStringLiteral("simulated:video1");
    QVERIFY(!cameraDeviceNames().contains(late));
    startStation(Prefs(), late);
    // The station keeps the configured name although the camera is missing, which is what lets it
    // pick the camera up later.
    QCOMPARE(actualCamera, late);
    // openTrainingScreen can't be used here: it waits for a picture, and none can come yet.
    openFreeTraining();
    VideoWidget *video = child<VideoWidget>(form, "widget");
    QTRY_COMPARE_WITH_TIMEOUT(video->message(), VideoWidget::NoCamera, 5000);
    QCOMPARE(video->messageText(), QStringLiteral("No camera connected"));
    QVERIFY(video->image().isNull());

    const QString cameras = qEnvironmentVariable("KORVEX_SIMULATED_CAMERAS");
    // The configuration is given twice, separated by a semicolon, which adds a second set of
    // cameras and with it the late one.
    QVERIFY(SimulatedCameras::instance().configure(cameras + QLatin1Char(';') + cameras));
    QTRY_VERIFY_WITH_TIMEOUT(!video->image().isNull(), 10000);
    QCOMPARE(video->message(), VideoWidget::NoMessage);
    // One open device shows that the picture really comes from the late camera and that it wasn't
    // opened twice.
    QCOMPARE(SimulatedCameras::instance().stats(late).openNow, 1);
    // The camera is let go of before the configuration without it is put back. SimulatedCameras is
    // one instance for the whole process, so the longer list would otherwise stay for whatever
    // runs next.
    stopLiveView();
    QVERIFY(SimulatedCameras::instance().configure(cameras));
}

KORVEX_TEST_MAIN(TestPreviewForm)
#include "tst_previewform.moc"
