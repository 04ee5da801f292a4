/*
 * Runs TrainingResultForm against a data folder on disk: a user is created and logged in, a
 * training is handed over, buttons are clicked and the training log is read back. loggedTraining()
 * and motionOf() build the input, show() hands it over, tap() answers checks and logged() tells
 * what was stored. Handing over writes the training unconfirmed at once; DONE on an answered task
 * writes it again confirmed, and both lines read back as one session. Other tests call the
 * calculations behind the screen directly: motionAverage, averageSeconds, motionRemarks and
 * figureTrend.
 */
#include "tests/common/filesizelimit.h"
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "scenarios/scenariofile.h"
#include "history/traininglog.h"
#include "history/trainingresult.h"
#include "base/trainingtime.h"
#include "camera/ui/cameratracking.h"
#include "training/motionpictures.h"
#include "training/timerwidget.h"
#include "training/trainingresultform.h"
#include "users/userstore.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

// Lets a TrainingMotion travel in a QVariant, which the columns of motionRemarks_data need.
Q_DECLARE_METATYPE(TrainingMotion)

namespace {

// Figures of one training, the same for both instruments unless changed.
TrainingMotion motionOf(double path, double speed, double idle, double outOfView, double smoothness, bool calibrated = true)
{
    TrainingMotion motion;
    motion.mmPerPixel = 0.2;
    motion.calibrated = calibrated;
    motion.metrics.duration_s = 60;
    for (InstrumentMetrics *m : {&motion.metrics.left, &motion.metrics.right}) {
        m->visible_s = 60 - outOfView;
        m->path_mm = path;
        m->mean_speed_mm_s = speed;
        m->idle_s = idle;
        m->out_of_view_s = outOfView;
        m->smoothness_ldlj = smoothness;
        m->movements = 20;
    }
    return motion;
}

// Builds a finished stopwatch training without storing it. A scenario id of -1 makes it a free
// training, and without motion it counts as one whose instruments were not tracked.
TrainingSession loggedTraining(int scenarioId, int seconds, const std::optional<TrainingMotion> &motion = std::nullopt)
{
    // The LL widens the product to 64 bits before the multiplication, so long trainings do not
    // overflow an int.
    TrainingSession session = finishedTraining(seconds * 1000LL, TimerStopwatch, QTime(), QString());
    // Each began at a second of its own, as trainings do.
    static int made = 0;
    // The counter lives for the whole run and moves each new session one more hour back: the first
    // by 3600 s, the second by 7200 s. Sessions made later therefore start earlier, and a list
    // built in a loop runs backwards in time.
    session.start = session.start.addSecs(-3600 * ++made);
    session.scenarioId = scenarioId;
    session.motion = motion;
    return session;
}

// Keeps the wording only, so that remarks can be compared with a plain list, order included.
QStringList texts(const QVector<TrainingResultForm::MotionRemark> &remarks)
{
    QStringList list;
    for (const auto &remark : remarks)
        list << remark.text;
    return list;
}

} // namespace

// The results screen after a training: the checks answered by touch, the verdict and DONE, the
// result stored confirmed or not, the motion figures beside the user's average and the task's
// limits, and the plain words for what is much better or worse than usual.
class TestTrainingResult : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answeredChecks_data();
    void answeredChecks();
    void storedUnconfirmed_data();
    void storedUnconfirmed();
    void progressWithThisAttempt();
    void resultWaitsForRoom_data();
    void resultWaitsForRoom();
    void checksStayUnderTheFinger_data();
    void checksStayUnderTheFinger();
    void verdictBanner_data();
    void verdictBanner();
    void chosenAnswerStandsOut();
    void firstAttempt();
    void doneWithoutAResult();
    void motionAverageOfTheSameKind();
    void freeTrainingBesideItsAverage();
    void motionRemarks_data();
    void motionRemarks();
    void motionBesideAverageAndLimits();
    void figureTrends_data();
    void figureTrends();
    void motionAgainstAverage_data();
    void motionAgainstAverage();

private:
    // Not the form's own show(): this one hands a training over first, which already writes to the
    // log.
    void show(const TrainingSession &session);
    // Reads the file anew at each call, so it reports what has reached the disk and not what the
    // form still holds. It needs the login done in init(), as the path comes from currentUser.
    QVector<TrainingSession> logged() const { return readTrainingLog(trainingLogPath(currentUser->recordingsFolder())).sessions; }
    QLabel *label(const char *name) const { return TestEnv::child<QLabel>(form.get(), name); }
    QPushButton *done() const { return TestEnv::child<QPushButton>(form.get(), "doneBtn"); }
    // Returns false instead of failing, so that the caller can name the tap that did not work.
    bool tap(const QString &what);

    // Built anew by init() and destroyed by cleanup(), so no pending result or answer passes from
    // one row to the next.
    std::unique_ptr<TrainingResultForm> form;
};

// The queued type has to be known to Qt before a QSignalSpy can keep the FormEnum argument of
// ShowNextFormWithLoading, which several tests read back.
void TestTrainingResult::initTestCase()
{
    qRegisterMetaType<FormEnum>();
}

// Starts each row from an empty data folder with one user, whose log is therefore empty as well.
// The order matters: the folder must exist before the user is created, and the user before the
// login that sets up currentUser for logged().
void TestTrainingResult::init()
{
    TestEnv::resetGlobals();
    QDir(dataPath).removeRecursively();
    QDir().mkpath(dataPath);
    createDataDirectories();
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    QVERIFY(loginByPin(QStringLiteral("1234")));
    // Assigned afresh each time, which also drops the task with id 77 that two of the tests
    // append.
    scenarioList = loadScenarios(QString());
    QCOMPARE(scenarioList.size(), 5);
    screenGeometry = QRect(0, 0, 1920, 1080);
    form.reset(new TrainingResultForm);
    form->resize(1920, 1080);
}

// The waiting lines belong to one instance shared by the whole process. A test that fails halfway
// could leave some behind, and they would then be retried during later tests.
void TestTrainingResult::cleanup()
{
    form.reset();
    WaitingLogLines::instance()->clear();
}

// Hands the training over as the training screen does, shows the screen and waits for the log
// to be read.
void TestTrainingResult::show(const TrainingSession &session)
{
    form->setResult(session);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The form reads the log through a reader that finishes later, so averages and progress are
    // not there right after show(). QTRY_VERIFY keeps the event loop running until the reader is
    // done.
    auto *reader = form->findChild<TrainingLogReader *>();
    QTRY_VERIFY(!reader->isReading());
}

// "plus0": the plus button of the first check that has one; "yes1": the YES of the second
// yes/no check.
bool TestTrainingResult::tap(const QString &what)
{
    // The last character is the index and the rest the button's name: "yes1" becomes "yesBtn" and
    // 1. The index is a single digit, so the first ten buttons of a name can be reached.
    const QString name = what.left(what.size() - 1) + QStringLiteral("Btn");
    const int index = what.right(1).toInt();
    const QList<QPushButton *> buttons = form->findChildren<QPushButton *>(name);
    // A button that does not exist or cannot be seen counts as a failed tap, since a trainee could
    // not touch it either.
    if (index >= buttons.size() || !buttons[index]->isVisible())
        return false;
    QTest::mouseClick(buttons[index], Qt::LeftButton);
    return true;
}

void TestTrainingResult::answeredChecks_data()
{
    // Tasks are picked by the kind of their checks: 1 has one count and a proficiency time of 48
    // s, 3 has two yes/no checks, 5 has four, and -1 is a free training with none. In the answers
    // a count stands for itself, 1 and 0 for yes and no, and -1 for unanswered.
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<QString>("verdict"); // empty: none shown
    QTest::addColumn<bool>("doneEnabled");

    const QString hint = QStringLiteral("Answer every check to see the verdict.");
    QTest::newRow("count unanswered") << 1 << 44 << QStringList() << QVector<int>{-1} << hint << false;
    // A first tap counts from none: minus gives 0, which is an answer and meets the check, while
    // plus gives 1.
    QTest::newRow("count: minus answers none") << 1 << 44 << QStringList{"minus0"} << QVector<int>{0} << "PASS" << true;
    QTest::newRow("count: plus answers one") << 1 << 44 << QStringList{"plus0"} << QVector<int>{1} << "NOT YET" << true;
    QTest::newRow("count: up and down") << 1 << 44 << QStringList{"plus0", "plus0", "minus0"} << QVector<int>{1} << "NOT YET" << true;
    // Up to 1, down to 0, and the second minus stays at 0. Going on to -1 would turn the check
    // back into an unanswered one.
    QTest::newRow("count: never below none") << 1 << 44 << QStringList{"plus0", "minus0", "minus0"} << QVector<int>{0} << "PASS" << true;
    // The count is met, so only the time decides here and in the next row: 49 s is over 48 s,
    // while 48 s itself still passes.
    QTest::newRow("count met, over the time") << 1 << 49 << QStringList{"minus0"} << QVector<int>{0} << "NOT YET" << true;
    QTest::newRow("count met, at the time") << 1 << 48 << QStringList{"minus0"} << QVector<int>{0} << "PASS" << true;
    QTest::newRow("yes/no: one of two") << 3 << 40 << QStringList{"yes0"} << QVector<int>{1, -1} << hint << false;
    QTest::newRow("yes/no: both met") << 3 << 40 << QStringList{"yes0", "yes1"} << QVector<int>{1, 1} << "PASS" << true;
    QTest::newRow("yes/no: mind changed") << 3 << 40 << QStringList{"yes0", "yes1", "no1"} << QVector<int>{1, 0} << "NOT YET" << true;
    QTest::newRow("four checks, one not met") << 5 << 100 << QStringList{"yes0", "yes1", "no2", "yes3"}
                                              << QVector<int>{1, 1, 0, 1} << "NOT YET" << true;
    QTest::newRow("free training") << -1 << 754 << QStringList() << QVector<int>() << QString() << true;
}

// Follows one training through the whole screen: what stands there at first, the taps, the banner,
// then DONE and the log. What the free training shows differently hangs on record being null.
void TestTrainingResult::answeredChecks()
{
    QFETCH(int, task);
    QFETCH(int, seconds);
    QFETCH(QStringList, taps);
    QFETCH(QVector<int>, answers);
    QFETCH(QString, verdict);
    QFETCH(bool, doneEnabled);

    show(loggedTraining(task, seconds));
    const ScenarioRecord *record = scenarioById(task);
    QCOMPARE(label("titleLabel")->text(), record ? currentTitle(*record) : QStringLiteral("Free training"));
    // The time as every screen shows a training's time.
    const QString time = seconds == 100 ? QStringLiteral("Time: 1:40")
                         : seconds == 754 ? QStringLiteral("Time: 12:34")
                                          : QStringLiteral("Time: %1 s").arg(seconds);
    QCOMPARE(label("timeLabel")->text(), time);
    // Green within the proficiency time.
    QCOMPARE(label("timeLabel")->styleSheet().contains(QLatin1String("110,215,110")), record && seconds <= record->proficiency_time);
    QCOMPARE(label("proficiencyTimeLabel")->isVisible(), record != nullptr);
    for (const QString &t : taps)
        QVERIFY2(tap(t), qPrintable(t));
    // Every answer button is a touch target.
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        // Goes over each push button of the form, DONE included, after the taps, so a button
        // squeezed by the texts that appear with the verdict would be caught.
        QVERIFY2(button->width() >= 48 && button->height() >= 48, qPrintable(button->objectName()));
        if (button->objectName() == QLatin1String("minusBtn") || button->objectName() == QLatin1String("plusBtn"))
            QVERIFY(!button->accessibleName().isEmpty());
    }

    // The banner: the verdict, or until every check is answered the hint beside an empty verdict.
    QCOMPARE(TestEnv::child<QFrame>(form.get(), "verdictBanner")->isVisible(), !verdict.isEmpty());
    if (verdict == QLatin1String("Answer every check to see the verdict.")) {
        QCOMPARE(label("verdictLabel")->text(), QString());
        QCOMPARE(label("verdictReason")->text(), verdict);
    } else if (!verdict.isEmpty()) {
        QCOMPARE(label("verdictLabel")->text(), verdict);
    }
    QCOMPARE(done()->isEnabled(), doneEnabled);
    // Written when it was handed over, unconfirmed; DONE writes it again.
    QCOMPARE(logged().size(), 1);
    QVERIFY(!logged().first().confirmed);
    // A disabled DONE ends the row here, as there is no confirmed result to read back.
    if (!doneEnabled)
        return;

    // Set up before the click, since a spy records only what is emitted during its lifetime.
    QSignalSpy leaving(form.get(), &TrainingResultForm::ShowNextFormWithLoading);
    QTest::mouseClick(done(), Qt::LeftButton);
    QCOMPARE(leaving.count(), 1);
    QCOMPARE(leaving.first().at(0).value<FormEnum>(), FormPreview);
    QVERIFY(!form->hasPendingResult());
    const QVector<TrainingSession> sessions = logged();
    // Still one session although the training was written twice; the answers and the verdict are
    // those of the later line.
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions.first().scenarioId, task);
    QCOMPARE(sessions.first().seconds, seconds);
    QCOMPARE(sessions.first().answers, answers);
    // The hint cannot get this far, so what is neither PASS nor NOT YET is the free training,
    // stored without a verdict.
    const Verdict expected = verdict == QLatin1String("PASS") ? Verdict::Pass : verdict == QLatin1String("NOT YET") ? Verdict::NotYet : Verdict::None;
    QCOMPARE(int(sessions.first().verdict), int(expected));
    // Confirming is about checks, so a free training stays unconfirmed even after DONE.
    QCOMPARE(sessions.first().confirmed, record != nullptr);
    // DONE once more stores nothing more.
    QTest::mouseClick(done(), Qt::LeftButton);
    QCOMPARE(logged().size(), 1);
}

void TestTrainingResult::storedUnconfirmed_data()
{
    QTest::addColumn<QString>("how");
    // Three ways a result screen can end without DONE; each value of "how" selects its branch in
    // the test.
    QTest::newRow("the station closes") << "close";
    QTest::newRow("the next training arrives") << "next";
    QTest::newRow("left unattended") << "unattended";
}

// Checks answered but not confirmed are not kept: the result is stored with every check
// unanswered, no verdict, not confirmed, once.
void TestTrainingResult::storedUnconfirmed()
{
    QFETCH(QString, how);
    auto *unattended = TestEnv::child<QTimer>(form.get(), "unattendedTimer");
    // The real waiting time is checked first and only then cut to 300 ms, short enough for
    // QTRY_COMPARE, which gives up after five seconds by default. The change comes before show()
    // so that the form works with the short interval from the start.
    QCOMPARE(unattended->interval(), TrainingResultForm::unattendedMs);
    if (how == QLatin1String("unattended"))
        unattended->setInterval(300);
    show(loggedTraining(5, 100));
    // Two of the four checks are answered, so there is something that must not turn up in the log.
    QVERIFY(tap(QStringLiteral("yes0")));
    QVERIFY(tap(QStringLiteral("yes1")));
    QSignalSpy leaving(form.get(), &TrainingResultForm::ShowNextFormWithLoading);
    if (how == QLatin1String("close"))
        form->storeUnconfirmed();
    else if (how == QLatin1String("next"))
        form->setResult(loggedTraining(-1, 30));
    else
        QTRY_COMPARE(leaving.count(), 1);

    const QVector<TrainingSession> sessions = logged();
    // With "next" the second training is written as soon as it is handed over, which makes two
    // sessions. The other ways add none.
    QCOMPARE(sessions.size(), how == QLatin1String("next") ? 2 : 1);
    QCOMPARE(sessions.first().scenarioId, 5);
    // Four entries, as task 5 has four checks, and each of them unanswered in spite of the two
    // taps above.
    QCOMPARE(sessions.first().answers, QVector<int>(4, NotAnswered));
    QCOMPARE(int(sessions.first().verdict), int(Verdict::None));
    QVERIFY(!sessions.first().confirmed);
    // Only "next" leaves something pending: the free training that has just arrived. The first one
    // is closed in all three cases.
    QCOMPARE(form->hasPendingResult(), how == QLatin1String("next"));
    // Closing once more must not add a session, neither for a result already settled nor for the
    // new one, whose line is in the log since it was handed over.
    form->storeUnconfirmed();
    QCOMPARE(logged().size(), how == QLatin1String("next") ? 2 : 1);
    if (how == QLatin1String("unattended"))
        QCOMPARE(leaving.first().at(0).value<FormEnum>(), FormPreview);
}

// A full data location: the screen says the result waits, nothing is lost, and the lines reach the
// log in their order once there is room, in this run or at the next start.
void TestTrainingResult::resultWaitsForRoom_data()
{
    QTest::addColumn<bool>("fullAtTheEnd"); // else room runs out between the end and DONE
    QTest::addColumn<bool>("nextStart");    // room appears only after the station was killed
    QTest::newRow("full when the training ends, room at the next start") << true << true;
    QTest::newRow("full when the training ends, room in this run") << true << false;
    QTest::newRow("full at DONE, room in this run") << false << false;
}

// Fills the disk by capping file sizes, either before the training is handed over or just before
// DONE, and checks the message, the waiting lines and the log. Then the cap goes, and the lines
// must arrive by themselves or through a new start.
void TestTrainingResult::resultWaitsForRoom()
{
    QFETCH(bool, fullAtTheEnd);
    QFETCH(bool, nextStart);
    const QString path = trainingLogPath(currentUser->recordingsFolder());
    // What the log held before: a line this reader does not know, long enough that the waiting
    // lines fit in their own file beside config.xml under the same size limit.
    QVERIFY(TestEnv::writeFile(path, QByteArray(4000, 'x') + '\n'));
    const QByteArray before = TestEnv::readFile(path);
    auto *message = TestEnv::child<QLabel>(form.get(), "storeMessage");
    QSignalSpy leaving(form.get(), &TrainingResultForm::ShowNextFormWithLoading);
    {
        // Held by pointer so that the row can choose when the cap begins, while the end of the
        // block lifts it in either case, also after a failed check.
        std::unique_ptr<FileSizeLimit> full;
        if (fullAtTheEnd)
            full = std::make_unique<FileSizeLimit>(before.size());
        // With the cap already at the log's size of 4001 bytes, not even the unconfirmed line
        // fits, so the message is there from the beginning.
        show(loggedTraining(1, 45));
        QCOMPARE(message->isVisible(), fullAtTheEnd);
        if (!fullAtTheEnd)
            full = std::make_unique<FileSizeLimit>(TestEnv::readFile(path).size());
        // Guards against a cap that never took hold, with which the checks below would be testing
        // an ordinary disk.
        QVERIFY(full->isActive());
        QVERIFY(tap(QStringLiteral("minus0")));
        QTest::mouseClick(done(), Qt::LeftButton);
        // Said before the screen goes; the next DONE leads back.
        QVERIFY(message->isVisible());
        // Whoever has seen the message since the training ended leaves with the first DONE. When
        // it appears only at DONE, the screen stays, or nobody would have the time to read it.
        QCOMPARE(leaving.count(), fullAtTheEnd ? 1 : 0);
        if (!fullAtTheEnd) {
            QVERIFY(message->text().contains(QLatin1String("could not be saved yet")));
            QTest::mouseClick(done(), Qt::LeftButton);
            QCOMPARE(leaving.count(), 1);
        }
        // The log as it was (or with the unconfirmed line only); the lines wait, kept on disk.
        if (fullAtTheEnd)
            QCOMPARE(TestEnv::readFile(path), before);
        else
            QVERIFY(logged().size() == 1 && !logged().first().confirmed);
        const QStringList waiting = WaitingLogLines::instance()->waiting(path);
        // Unconfirmed and confirmed, or confirmed by both DONEs.
        QCOMPARE(waiting.size(), 2);
        // Each kept line follows a tab and ends with a newline, and the file's end matches the
        // newest waiting line, so memory and disk agree.
        QVERIFY(TestEnv::readFile(WaitingLogLines::filePath()).endsWith('\t' + waiting.last().toUtf8() + '\n'));
        // A retry while the disk is still full must keep the lines: they may be dropped only after
        // they have been written.
        WaitingLogLines::instance()->retry();
        QVERIFY(!WaitingLogLines::instance()->waiting(path).isEmpty());
    }
    // The cap ended with the block above, so from here on there is room again.
    if (nextStart) {
        // Killed meanwhile: only the kept file holds the lines.
        WaitingLogLines::instance()->clear();
        // The waiting list is checked right after this call without running the event loop, so
        // load() has to bring the lines back and deliver them in one go.
        WaitingLogLines::instance()->load();
    } else {
        QSignalSpy changed(WaitingLogLines::instance(), &WaitingLogLines::waitingChanged);
        // Nothing is called here: the instance has to retry on its own timer. The extra 2000 ms
        // leave room for a slow machine.
        QVERIFY(changed.wait(WaitingLogLines::retryIntervalMs + 2000));
    }
    QVERIFY(WaitingLogLines::instance()->waiting().isEmpty());
    // An emptied list takes its file with it; a file left behind would have the same lines
    // delivered again at the next start.
    QVERIFY(!QFile::exists(WaitingLogLines::filePath()));
    QVERIFY(message->isHidden());
    // The earlier content must still stand at the beginning: waiting lines are appended, and the
    // log is not rewritten for them.
    QVERIFY(TestEnv::readFile(path).startsWith(before));
    const QVector<TrainingSession> sessions = logged();
    // Two lines arrived but they belong to one training, and the unknown line is passed over. The
    // confirmed line comes last, so its answer 0 and the pass are what remains: 45 s is within 48
    // s.
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions.first().scenarioId, 1);
    QCOMPARE(sessions.first().answers, QVector<int>{0});
    QVERIFY(sessions.first().confirmed);
    QCOMPARE(int(sessions.first().verdict), int(Verdict::Pass));
}

// The progress counts the attempts logged before and this one once it is answered; one stored
// unconfirmed in between ends a run.
void TestTrainingResult::progressWithThisAttempt()
{
    const QString path = trainingLogPath(currentUser->recordingsFolder());
    TrainingSession pass = confirmedResult(loggedTraining(1, 40), scenarioById(1), {0});
    QVERIFY(appendTrainingSession(path, unconfirmedResult(loggedTraining(1, 40), scenarioById(1))));
    QVERIFY(appendTrainingSession(path, pass));
    // A free training after the pass must not end the task's run; the progress still says 1 of 2
    // below.
    QVERIFY(appendTrainingSession(path, loggedTraining(-1, 40)));
    show(loggedTraining(1, 45));
    // The best time stays at 40 s throughout, as the 45 s of this attempt are slower.
    QTRY_COMPARE(label("progressLabel")->text(), QStringLiteral("Best time: 40 s · 1 of 2 passes in a row"));
    QVERIFY(tap(QStringLiteral("minus0")));
    QCOMPARE(label("progressLabel")->text(), QStringLiteral("Best time: 40 s · 0 of 10 further passes"));
    QVERIFY(tap(QStringLiteral("plus0")));
    QCOMPARE(label("progressLabel")->text(), QStringLiteral("Best time: 40 s · 0 of 2 passes in a row"));
}

// Shown without a training handed over, the screen still leads back and stores nothing.
void TestTrainingResult::checksStayUnderTheFinger_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

// The verdict, the progress and what DONE will do appear with the last answer without moving a
// check: a second tap at the same place meets the same button.
void TestTrainingResult::checksStayUnderTheFinger()
{
    QFETCH(QSize, size);
    form->resize(size);
    const QString path = trainingLogPath(currentUser->recordingsFolder());
    // An earlier pass is in the log so that the progress has something to tell besides this
    // attempt.
    QVERIFY(appendTrainingSession(path, confirmedResult(loggedTraining(3, 40), scenarioById(3), {1, 1})));
    show(loggedTraining(3, 40));
    // Mapped to the form, because geometry() is relative to a button's own parent: if a whole row
    // of checks moved down, the buttons inside it would still report the same place.
    const auto places = [this] {
        QVector<QRect> rects;
        for (QPushButton *button : form->findChildren<QPushButton *>())
            rects << QRect(button->mapTo(form.get(), QPoint(0, 0)), button->size());
        return rects;
    };
    auto *hint = label("doneHint");
    QVERIFY(!hint->isVisible());
    QVERIFY(tap(QStringLiteral("yes0")));
    QCoreApplication::processEvents();
    // Taken when one check is still open, since the step to be watched is the one that brings up
    // the verdict. The events are handled first so that the layout has settled.
    const QVector<QRect> before = places();
    QVERIFY(tap(QStringLiteral("yes1")));
    QCoreApplication::processEvents();
    QCOMPARE(label("verdictLabel")->text(), QStringLiteral("PASS"));
    QVERIFY(label("progressLabel")->isVisible());
    QCOMPARE(places(), before);
    // The pass counts only once stored: the trainee is told DONE stores it.
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("DONE records this pass"));
    // Changing the mind on the second check turns the pass into an attempt: the reason names that
    // check, and the hint no longer speaks of a pass.
    QVERIFY(tap(QStringLiteral("no1")));
    QCoreApplication::processEvents();
    QCOMPARE(label("verdictLabel")->text(), QStringLiteral("NOT YET"));
    QCOMPARE(label("verdictReason")->text(), QStringLiteral("Not met: Knot secure"));
    QCOMPARE(hint->text(), QStringLiteral("DONE records this attempt"));
    QCOMPARE(places(), before);
}

void TestTrainingResult::verdictBanner_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("state"); // the banner's colour: pass, notyet
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("timeColour"); // the time and its bar: within, near, past

    // With 48 s as the target, four fifths are 38.4 s: 20 s is within, 40 and 45 s are near, 48 s
    // is still near, and 56 s is past. The bar's colour goes by the time alone, so a dropped
    // object at 40 s gives an amber banner beside a bar that is merely near.
    QTest::newRow("pass, well within") << 1 << 20 << QStringList{"minus0"} << "PASS" << "pass" << QString() << "within";
    QTest::newRow("pass, near the target") << 1 << 45 << QStringList{"minus0"} << "PASS" << "pass" << QString() << "near";
    QTest::newRow("pass at the target") << 1 << 48 << QStringList{"minus0"} << "PASS" << "pass" << QString() << "near";
    QTest::newRow("time over the target") << 1 << 56 << QStringList{"minus0"} << "NOT YET" << "notyet"
                                          << "Time 56 s over 48 s" << "past";
    QTest::newRow("an object dropped") << 1 << 40 << QStringList{"plus0"} << "NOT YET" << "notyet"
                                       << "Objects dropped out of view: 1" << "near";
    QTest::newRow("a check not met") << 3 << 30 << QStringList{"yes0", "no1"} << "NOT YET" << "notyet"
                                     << "Not met: Knot secure" << "within";
    // When both fail, both are named, one to a line and the time first. 75 s is written as 1:15,
    // while the 48 s stay in seconds.
    QTest::newRow("time and a check") << 1 << 75 << QStringList{"plus0", "plus0"} << "NOT YET" << "notyet"
                                      << "Time 1:15 over 48 s\nObjects dropped out of view: 2" << "past";
}

// The banner says the result and why at a glance; the time stands against its target as a bar
// in the colour of where it is.
void TestTrainingResult::verdictBanner()
{
    QFETCH(int, task);
    QFETCH(int, seconds);
    QFETCH(QStringList, taps);
    QFETCH(QString, verdict);
    QFETCH(QString, state);
    QFETCH(QString, reason);
    QFETCH(QString, timeColour);
    // The time and its bar do not wait for the answers, so they are checked before the taps, and
    // the banner after them.
    show(loggedTraining(task, seconds));
    auto *bar = TestEnv::child<TargetBar>(form.get(), "timeBar");
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->elapsed(), seconds);
    QCOMPARE(bar->target(), scenarioById(task)->proficiency_time);
    const QColor expected = timeColour == QLatin1String("within") ? targetColour(TargetState::Within)
                            : timeColour == QLatin1String("near")  ? targetColour(TargetState::Near)
                                                                    : targetColour(TargetState::Past);
    QCOMPARE(bar->fillColour(), expected);
    // A time past the target is red, within it green.
    QCOMPARE(label("timeLabel")->styleSheet().contains(QLatin1String("240,110,100")), timeColour == QLatin1String("past"));
    auto *banner = TestEnv::child<QFrame>(form.get(), "verdictBanner");
    // The banner's colour hangs on this property. Until the checks are answered it says "none", so
    // a slow time alone does not give the result away.
    QCOMPARE(banner->property("verdict").toString(), QStringLiteral("none"));
    for (const QString &t : taps)
        QVERIFY2(tap(t), qPrintable(t));
    QCOMPARE(label("verdictLabel")->text(), verdict);
    QCOMPARE(banner->property("verdict").toString(), state);
    QCOMPARE(label("verdictReason")->text(), reason);
    // The banner is painted in its verdict's colour: green for a pass, amber for not yet.
    const QImage picture = banner->grab().toImage();
    // One pixel near the right edge, at half height, stands for the banner's background.
    const QColor painted = picture.pixelColor(picture.width() - 6, picture.height() / 2);
    // The bounds are loose so that shades may change: for amber the green part must be above 90,
    // which rules out red, and the blue part below 60, which rules out white or grey.
    QVERIFY2(state == QLatin1String("pass") ? painted.green() > 100 && painted.red() < 80
                                            : painted.red() > 180 && painted.green() > 90 && painted.blue() < 60,
             qPrintable(painted.name()));
}

// A chosen answer is unmistakable: YES filled green, NO filled red, the other one left as it was.
void TestTrainingResult::chosenAnswerStandsOut()
{
    show(loggedTraining(3, 30));
    QVERIFY(tap(QStringLiteral("yes0")));
    QVERIFY(tap(QStringLiteral("no1")));
    const QList<QPushButton *> yes = form->findChildren<QPushButton *>(QStringLiteral("yesBtn"));
    const QList<QPushButton *> no = form->findChildren<QPushButton *>(QStringLiteral("noBtn"));
    // Samples 8 px from the left edge at half height, where the button's fill is expected and not
    // its caption.
    const auto middle = [](QPushButton *button) {
        const QImage picture = button->grab().toImage();
        return picture.pixelColor(8, picture.height() / 2);
    };
    const QColor chosenYes = middle(yes[0]);
    const QColor chosenNo = middle(no[1]);
    // The second check was answered with NO, so its YES is the button that must have kept its
    // neutral look.
    const QColor otherYes = middle(yes[1]);
    QVERIFY2(chosenYes.green() > 110 && chosenYes.red() < 60, qPrintable(chosenYes.name()));
    QVERIFY2(chosenNo.red() > 180 && chosenNo.green() < 90, qPrintable(chosenNo.name()));
    // Differing from both chosen colours is enough; the neutral shade itself is left open.
    QVERIFY2(otherYes != chosenYes && otherYes != chosenNo, qPrintable(otherYes.name()));
}

// A first attempt has nothing to compare with: the banner and the bar all the same, no progress
// before the answers, and the progress of this attempt once answered.
void TestTrainingResult::firstAttempt()
{
    show(loggedTraining(3, 30));
    QVERIFY(!label("progressLabel")->isVisible());
    QVERIFY(TestEnv::child<TargetBar>(form.get(), "timeBar")->isVisible());
    QVERIFY(tap(QStringLiteral("yes0")));
    QVERIFY(tap(QStringLiteral("yes1")));
    QCOMPARE(label("verdictLabel")->text(), QStringLiteral("PASS"));
    QCOMPARE(label("progressLabel")->text(), QStringLiteral("Best time: 30 s · 1 of 2 passes in a row"));
    QCOMPARE(label("doneHint")->text(), QStringLiteral("DONE records this pass"));
}

// Calls the form's own show() and not the helper, as that would hand over a training. DONE is
// enabled because no check is open, and the log must stay empty after it.
void TestTrainingResult::doneWithoutAResult()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(done()->isEnabled());
    QSignalSpy leaving(form.get(), &TrainingResultForm::ShowNextFormWithLoading);
    QTest::mouseClick(done(), Qt::LeftButton);
    QCOMPARE(leaving.count(), 1);
    QVERIFY(logged().isEmpty());
}

// Checks the averages on hand-made lists without a form. The kind is chosen by the scenario id, -1
// for free trainings, and the optional last argument sets how many trainings count, ten unless
// given.
void TestTrainingResult::motionAverageOfTheSameKind()
{
    QVector<TrainingSession> sessions;
    // Twelve of the task, the path growing by 100 mm each; free ones and one without motion between.
    for (int i = 0; i < 12; ++i) {
        // The first six have no smoothness. They must count for the path but not for the
        // smoothness, where a missing value would spoil the mean.
        sessions << loggedTraining(2, 60, motionOf(1000 + 100 * i, 30, 5, 1, i < 6 ? notMeasured : -6.0));
        sessions << loggedTraining(-1, 60, motionOf(9000, 90, 50, 9, -20));
        sessions << loggedTraining(2, 60);
    }
    // "Last" goes by the place in the list: loggedTraining() gives later entries earlier starts,
    // so ten chosen by start time would be 1000 to 1900 mm with a mean of 1450.
    const MotionAverage task = motionAverage(sessions, 2);
    QCOMPARE(task.trainings, 10);
    // The last ten: 1200 to 2100 mm.
    QCOMPARE(task.left.path_mm, 1650.0);
    QCOMPARE(task.right.mean_speed_mm_s, 30.0);
    // Measured in six of them only.
    QCOMPARE(task.left.smoothness_ldlj, -6.0);
    const MotionAverage free = motionAverage(sessions, -1);
    // The entries without motion take up no place among the ten, and the free trainings do not mix
    // with those of the task.
    QCOMPARE(free.trainings, 10);
    QCOMPARE(free.left.path_mm, 9000.0);
    QCOMPARE(motionAverage(sessions, 3).trainings, 0);
    // The last three are 1900, 2000 and 2100 mm.
    QCOMPARE(motionAverage(sessions, 2, 3).left.path_mm, 2000.0);

    // The time: the last ten of the kind, with motion figures or without.
    QVector<TrainingSession> timed;
    // The times run from 100 to 210 s, with motion in the odd ones only. The last ten are 120 to
    // 210 s with a mean of 165; counting only those with motion would give 160.
    for (int i = 0; i < 12; ++i)
        timed << loggedTraining(-1, 100 + 10 * i, i % 2 ? motionOf(9000, 90, 50, 9, -20) : std::optional<TrainingMotion>())
              << loggedTraining(2, 40);
    QCOMPARE(averageSeconds(timed, -1), 165.0);
    QCOMPARE(averageSeconds(timed, 2), 40.0);
    // The last two are 200 and 210 s.
    QCOMPARE(averageSeconds(timed, -1, 2), 205.0);
    // Without a single training of the kind the result is NaN and not 0, which would read as a
    // real time.
    QVERIFY(std::isnan(averageSeconds(timed, 3)));
}

// A free training's time stands beside the average of the previous free trainings (tasks left
// out); a task's beside its proficiency time only.
void TestTrainingResult::freeTrainingBesideItsAverage()
{
    show(loggedTraining(-1, 754));
    QVERIFY(!label("averageTimeLabel")->isVisible());
    // Settles the first training, so that its 754 s are part of the history the next one is
    // compared with.
    QTest::mouseClick(done(), Qt::LeftButton);

    const QString path = trainingLogPath(currentUser->recordingsFolder());
    QVERIFY(appendTrainingSession(path, loggedTraining(-1, 600)));
    QVERIFY(appendTrainingSession(path, loggedTraining(2, 40)));
    QVERIFY(appendTrainingSession(path, loggedTraining(-1, 902)));
    show(loggedTraining(-1, 300));
    QVERIFY(label("averageTimeLabel")->isVisible());
    // (754 + 600 + 902) / 3 is 752 s, written as 12:32. The task's 40 s are left out, and so are
    // the 300 s now on screen, although their unconfirmed line is in the log already; with them it
    // would be 639 s.
    QCOMPARE(label("averageTimeLabel")->text(), QStringLiteral("average 12:32"));

    show(loggedTraining(2, 40));
    // Task 2 has an earlier training in the log, so the label is missing because this is a task
    // and not for want of data.
    QVERIFY(!label("averageTimeLabel")->isVisible());
}

// Each row sets one training against the usual one of 2000 mm, 30 mm/s, 5 s idle, 3 s out of view
// and smoothness -7, unless it brings its own. The texts are expected with the left instrument's
// remarks ahead of the right's.
void TestTrainingResult::motionRemarks_data()
{
    QTest::addColumn<TrainingMotion>("now");
    QTest::addColumn<TrainingMotion>("usual");
    QTest::addColumn<QStringList>("remarks");

    const TrainingMotion usual = motionOf(2000, 30, 5, 3, -7);
    TrainingMotion leftIdle = usual;
    leftIdle.metrics.left.idle_s = 10;
    QTest::newRow("as usual") << usual << usual << QStringList();
    // 10 s against 5 s makes twice as long. The right instrument is as usual and gets no remark.
    QTest::newRow("left idle twice as long") << leftIdle << usual
                                             << QStringList{"Left instrument idle 2 times as long as your average"};
    TrainingMotion idleNoise = motionOf(2000, 30, 1.5, 3, -7);
    // 1.5 s against 0.5 s is three times as long, yet a second of idling says nothing, so the
    // ratio alone does not decide.
    QTest::newRow("idle tripled but only by a second") << idleNoise << motionOf(2000, 30, 0.5, 3, -7) << QStringList();
    QTest::newRow("shorter, faster, steadier, in view")
        << motionOf(1200, 48, 5, 1, -5.5) << usual
        << QStringList{"Left instrument travelled 40 % less than your average", "Left instrument moved 1.6 times as fast as your average",
                       "Left instrument out of view 67 % less than your average", "Left instrument moved more smoothly than your average",
                       "Right instrument travelled 40 % less than your average", "Right instrument moved 1.6 times as fast as your average",
                       "Right instrument out of view 67 % less than your average", "Right instrument moved more smoothly than your average"};
    TrainingMotion rightWorse = usual;
    rightWorse.metrics.right.path_mm = 5000;
    rightWorse.metrics.right.mean_speed_mm_s = 15;
    rightWorse.metrics.right.out_of_view_s = 9;
    rightWorse.metrics.right.smoothness_ldlj = -8.5;
    QTest::newRow("right longer, slower, out of view, jerky")
        << rightWorse << usual
        << QStringList{"Right instrument travelled 2.5 times as far as your average", "Right instrument moved 50 % slower than your average",
                       "Right instrument out of view 3 times as long as your average", "Right instrument moved less smoothly than your average"};
    TrainingMotion unmeasured = usual;
    unmeasured.metrics.left.smoothness_ldlj = notMeasured;
    TrainingMotion unmeasuredUsual = usual;
    unmeasuredUsual.metrics.right.smoothness_ldlj = notMeasured;
    unmeasuredUsual.metrics.right.out_of_view_s = 0;
    // A remark needs both values: the left has no smoothness now, the right none on average. An
    // average of 0 s out of view allows no ratio, so the right's 3 s stay without a remark.
    QTest::newRow("smoothness not measured, nothing out of view before")
        << unmeasured << unmeasuredUsual << QStringList();
}

void TestTrainingResult::motionRemarks()
{
    QFETCH(TrainingMotion, now);
    QFETCH(TrainingMotion, usual);
    QFETCH(QStringList, remarks);
    // A single earlier training makes the average equal to its figures, so the rows can state the
    // average outright.
    QVector<TrainingSession> previous = {loggedTraining(1, 50, usual)};
    const MotionAverage average = motionAverage(previous, 1);
    QCOMPARE(texts(TrainingResultForm::motionRemarks(now.metrics, average)), remarks);
    // Without earlier trainings there is nothing to compare with, whatever the figures are.
    QVERIFY(TrainingResultForm::motionRemarks(now.metrics, MotionAverage()).isEmpty());
}

// On screen: every figure beside the average of the same kind of training and the task's limit,
// "≈" before distances without a calibrated scale, the remarks in their colours; a training
// without motion shows no motion part.
void TestTrainingResult::motionBesideAverageAndLimits()
{
    // Works on a copy under an id of its own, so that task 1 keeps its limits and no training of
    // another task enters the average.
    ScenarioRecord limited = *scenarioById(1);
    limited.id = 77;
    // The first number is the left instrument's limit, the second the right's. 0 means no limit,
    // so the right path cell must have no limit line at all.
    limited.max_distance = {1500, 0, 0, 0};
    limited.max_vel = {0, 40, 0, 0};
    limited.max_eff_cnt = {25, 25, 0, 0};
    scenarioList.append(limited);
    const QString path = trainingLogPath(currentUser->recordingsFolder());
    QVERIFY(appendTrainingSession(path, loggedTraining(77, 50, motionOf(1000, 30, 4, 1, -7))));
    QVERIFY(appendTrainingSession(path, loggedTraining(77, 50, motionOf(1400, 40, 6, 1, -7))));
    // A free training with far larger figures: had it been counted, the average path would be 3.80
    // m and not 1.20 m.
    QVERIFY(appendTrainingSession(path, loggedTraining(-1, 50, motionOf(9000, 90, 60, 9, -20))));

    // Compared with the averages of 1200 mm, 35 mm/s and 5 s idle. The path is a third longer and
    // the speed up by less than that, too little for a remark; 12 s idle is 2.4 times the average
    // and gets one on both sides.
    TrainingMotion now = motionOf(1600, 45, 12, 1, -7, false);
    now.metrics.left.movements = 30;
    show(loggedTraining(77, 47, now));
    QTRY_VERIFY(label("averageNote")->text().contains(QLatin1String("Averages over your 2 previous trainings of this task")));
    QVERIFY(label("averageNote")->text().contains(QStringLiteral("≈")));
    QVERIFY(TestEnv::child<QWidget>(form.get(), "motionFrame")->isVisible());

    // The cells of one side share an object name and are told apart by their "figure" property.
    // Null when there is no such cell.
    const auto cell = [this](const char *side, MotionFigure figure) -> QWidget * {
        for (QWidget *w : form->findChildren<QWidget *>(QLatin1String(side))) {
            if (w->property("figure").toInt() == int(figure))
                return w;
        }
        return nullptr;
    };
    const auto line = [&](const char *side, MotionFigure figure, const char *which) {
        QWidget *c = cell(side, figure);
        QLabel *l = c ? c->findChild<QLabel *>(QLatin1String(which)) : nullptr;
        return l ? l->text() : QStringLiteral("<none>");
    };
    QCOMPARE(line("leftCell", MotionFigure::Path, "value"), QStringLiteral("≈1.60 m"));
    QCOMPARE(line("leftCell", MotionFigure::Path, "average"), QStringLiteral("average ≈1.20 m"));
    QCOMPARE(line("leftCell", MotionFigure::Path, "limit"), QStringLiteral("limit ≈1.50 m"));
    // This red marks a limit that was passed: 1600 mm against 1500.
    QVERIFY(cell("leftCell", MotionFigure::Path)->findChild<QLabel *>("limit")->styleSheet().contains(QLatin1String("240,110,100")));
    QCOMPARE(line("rightCell", MotionFigure::Path, "limit"), QStringLiteral("<none>"));
    QCOMPARE(line("rightCell", MotionFigure::MeanSpeed, "value"), QStringLiteral("≈45 mm/s"));
    QCOMPARE(line("rightCell", MotionFigure::MeanSpeed, "limit"), QStringLiteral("limit ≈40 mm/s"));
    QCOMPARE(line("leftCell", MotionFigure::Idle, "value"), QStringLiteral("12.0 s"));
    QCOMPARE(line("leftCell", MotionFigure::Idle, "average"), QStringLiteral("average 5.0 s"));
    QCOMPARE(line("leftCell", MotionFigure::Movements, "value"), QStringLiteral("30 movements"));
    QCOMPARE(line("leftCell", MotionFigure::Movements, "limit"), QStringLiteral("limit 25"));
    QCOMPARE(line("rightCell", MotionFigure::Movements, "value"), QStringLiteral("20 movements"));
    // 20 movements are below the limit of 25, so the limit is shown but not in red.
    QVERIFY(!cell("rightCell", MotionFigure::Movements)->findChild<QLabel *>("limit")->styleSheet().contains(QLatin1String("240,110,100")));

    QStringList remarks;
    for (QLabel *remark : form->findChildren<QLabel *>(QStringLiteral("remark"))) {
        // Amber is the colour of a remark on something that got worse, and both remarks here are
        // about more idle time.
        QVERIFY(remark->styleSheet().contains(QLatin1String("245,175,60")));
        remarks << remark->text();
    }
    // The extra parentheses keep the preprocessor from taking the commas inside the braces for
    // further macro arguments.
    QCOMPARE(remarks, (QStringList{"Left instrument idle 2.4 times as long as your average",
                                   "Right instrument idle 2.4 times as long as your average"}));

    // The next training, free and without motion: no motion part.
    form->setResult(loggedTraining(-1, 30));
    QVERIFY(!TestEnv::child<QWidget>(form.get(), "motionFrame")->isVisible());
}

void TestTrainingResult::figureTrends_data()
{
    // The enumerations travel as int, which the data table can store without registering them.
    QTest::addColumn<int>("figure");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("average");
    QTest::addColumn<int>("trend");

    const int better = int(FigureTrend::Better);
    const int worse = int(FigureTrend::Worse);
    const int usual = int(FigureTrend::AsUsual);
    QTest::newRow("shorter path") << int(MotionFigure::Path) << 1000.0 << 1200.0 << better;
    QTest::newRow("longer path") << int(MotionFigure::Path) << 1400.0 << 1200.0 << worse;
    // 1310 mm is 9 % above 1200, within the tenth that counts as usual; the 1000 and 1400 mm above
    // are about 17 % off.
    QTest::newRow("path within a tenth") << int(MotionFigure::Path) << 1310.0 << 1200.0 << usual;
    // For speed more is better, the reverse of path, idle time and movements.
    QTest::newRow("faster") << int(MotionFigure::MeanSpeed) << 40.0 << 30.0 << better;
    QTest::newRow("more idle") << int(MotionFigure::Idle) << 8.0 << 5.0 << worse;
    // From an average of 0 there is no percentage, yet any idling is more than none, so this is
    // worse and not left uncompared.
    QTest::newRow("idle from none") << int(MotionFigure::Idle) << 1.0 << 0.0 << worse;
    QTest::newRow("smoother, nearer zero") << int(MotionFigure::Smoothness) << -6.5 << -7.0 << better;
    QTest::newRow("less smooth") << int(MotionFigure::Smoothness) << -7.5 << -7.0 << worse;
    // Smoothness is judged by its distance and not by a share: 0.25 off is as usual, the 0.5 of
    // the two rows above is not.
    QTest::newRow("smoothness within 0.3") << int(MotionFigure::Smoothness) << -7.25 << -7.0 << usual;
    // 4 against 3 is a third more and would be worse by the tenth, but a single movement does not
    // count.
    QTest::newRow("one movement more") << int(MotionFigure::Movements) << 4.0 << 3.0 << usual;
    QTest::newRow("fewer movements") << int(MotionFigure::Movements) << 15.0 << 20.0 << better;
    QTest::newRow("no average") << int(MotionFigure::Path) << 1000.0 << notMeasured << int(FigureTrend::NotCompared);
    QTest::newRow("not measured") << int(MotionFigure::Smoothness) << notMeasured << -7.0 << int(FigureTrend::NotCompared);
}

void TestTrainingResult::figureTrends()
{
    QFETCH(int, figure);
    QFETCH(double, value);
    QFETCH(double, average);
    QFETCH(int, trend);
    QCOMPARE(int(figureTrend(MotionFigure(figure), value, average)), trend);
}

// The motion against the trainee's own average: each figure a bar with the average marked and
// the way it went in words, the paths in the bands' colours; an instrument tracked with
// confidence for less than 80 % of the training greyed with the reason, compared with nothing
// (average, limit, remarks), and its trainings left out of later averages.
void TestTrainingResult::motionAgainstAverage_data()
{
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<double>("rightShare");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("leftTrend");
    QTest::addColumn<QString>("rightTrend");
    QTest::addColumn<QString>("note");

    const QString averages = QStringLiteral("Averages over your 3 previous trainings of this task");
    QTest::newRow("first attempt") << false << 0.95 << QString() << QString() << QString()
                                   << QStringLiteral("No earlier training of this task to compare with.");
    QTest::newRow("both certain") << true << 0.95 << QString() << QStringLiteral("longer") << QStringLiteral("longer") << averages;
    // An unmeasured share must count as certain, or the figures of older log lines would all be
    // greyed.
    QTest::newRow("a line from before the tracked share") << true << notMeasured << QString() << QStringLiteral("longer")
                                                          << QStringLiteral("longer") << averages;
    // 79.6 is cut to 79 and not rounded: "only 80 %" would contradict the limit of 80 % that the
    // share has missed.
    QTest::newRow("right seen for 79.6 %")
        << true << 0.796 << QStringLiteral("Right band seen for only 79 % of the training: check the tape and the light")
        << QStringLiteral("longer") << QString() << averages;
    QTest::newRow("right seen for 35 %")
        << true << 0.35 << QStringLiteral("Right band seen for only 35 % of the training: check the tape and the light")
        << QStringLiteral("longer") << QString() << averages;
}

void TestTrainingResult::motionAgainstAverage()
{
    QFETCH(bool, earlier);
    QFETCH(double, rightShare);
    QFETCH(QString, reason);
    QFETCH(QString, leftTrend);
    QFETCH(QString, rightTrend);
    QFETCH(QString, note);

    ScenarioRecord limited = *scenarioById(1);
    limited.id = 77;
    limited.max_distance = {1500, 1500, 0, 0};
    scenarioList.append(limited);
    // Without this block the task with id 77 has no history, which is the first attempt.
    if (earlier) {
        const QString path = trainingLogPath(currentUser->recordingsFolder());
        QVERIFY(appendTrainingSession(path, loggedTraining(77, 50, motionOf(1000, 30, 4, 1, -7))));
        QVERIFY(appendTrainingSession(path, loggedTraining(77, 50, motionOf(1400, 40, 6, 1, -7))));
        // The right band hardly seen: its figures count in no average.
        TrainingMotion unsure = motionOf(1200, 35, 5, 1, -7);
        unsure.metrics.left.tracked_share = 0.9;
        // Left out because of its share of 0.5, so the right average stays (1000 + 1400) / 2 =
        // 1200 mm; counted in, it would be 3800. The left side of the same training does count:
        // (1000 + 1400 + 1200) / 3 is 1200 too. The note still speaks of three trainings.
        unsure.metrics.right.path_mm = 9000;
        unsure.metrics.right.tracked_share = 0.5;
        QVERIFY(appendTrainingSession(path, loggedTraining(77, 50, unsure)));
    }

    TrainingMotion now = motionOf(1600, 45, 12, 1, -7);
    now.metrics.left.tracked_share = 0.97;
    now.metrics.right.tracked_share = rightShare;
    // 30 s against the right's average of (4 + 6) / 2 = 5 s is enough for a remark, so a missing
    // one at the end of the test can only come from the missing trust or the missing history.
    now.metrics.right.idle_s = 30;
    auto paths = std::make_shared<TrainingPaths>();
    paths->picture = QSize(1920, 1080);
    // 90 samples 33 ms apart, about 3 s. The left band is unseen from 40 to 49, which must break
    // its path into two stretches; the right one is seen throughout and stays in one.
    for (int i = 0; i < 90; ++i) {
        TrackSample sample;
        sample.tMs = i * 33;
        sample.left = {200.0 + 10 * i, 300.0, i < 40 || i >= 50, 1.0};
        sample.right = {1500.0 - 5 * i, 700.0, true, 1.0};
        paths->samples << sample;
    }
    now.paths = paths;
    show(loggedTraining(77, 47, now));
    // Only the first line is compared, as the note may go on with others.
    QTRY_COMPARE(label("averageNote")->text().section(QLatin1Char('\n'), 0, 0), note);

    const auto cell = [this](const char *side, MotionFigure figure) -> QWidget * {
        for (QWidget *w : form->findChildren<QWidget *>(QLatin1String(side))) {
            if (w->property("figure").toInt() == int(figure))
                return w;
        }
        return nullptr;
    };
    const bool rightCertain = reason.isEmpty();
    for (const char *side : {"leftCell", "rightCell"}) {
        const bool right = side[0] == 'r';
        // The left side is certain in each row, so it serves as the comparison for the right one.
        const bool certain = !right || rightCertain;
        QWidget *path = cell(side, MotionFigure::Path);
        QVERIFY(path);
        // An uncertain figure is still shown, only greyed; what falls away is the comparison.
        QCOMPARE(path->findChild<QLabel *>("value")->text(), QStringLiteral("1.60 m"));
        QCOMPARE(path->findChild<QLabel *>("trend")->text(), right ? rightTrend : leftTrend);
        QLabel *average = path->findChild<QLabel *>("average");
        // The label must be missing, not just empty, both without a history and for an uncertain
        // instrument.
        QCOMPARE(average != nullptr, earlier && certain);
        if (average)
            QCOMPARE(average->text(), QStringLiteral("average 1.20 m"));
        auto *bar = path->findChild<FigureBar *>("bar");
        // Worse also holds for the first attempt, where no average exists: 1600 mm is over the
        // limit of 1500 mm.
        QCOMPARE(bar->tone(), certain ? FigureBar::Worse : FigureBar::Greyed);
        QCOMPARE(bar->showsAverage(), earlier && certain);
        // Over the task's limit: red only where the figure is trusted.
        const QString limitStyle = path->findChild<QLabel *>("limit")->styleSheet();
        QCOMPARE(limitStyle.contains(QLatin1String("240,110,100")), certain);
        QCOMPARE(path->findChild<QLabel *>("value")->styleSheet().contains(QLatin1String("140,146,152")), !certain);
    }
    QLabel *why = form->findChild<QLabel *>(QStringLiteral("rightUncertain"));
    // A missing label and an empty one both count as no reason given.
    QCOMPARE(why ? why->text() : QString(), reason);
    QVERIFY(!form->findChild<QLabel *>(QStringLiteral("leftUncertain")) || form->findChild<QLabel *>(QStringLiteral("leftUncertain"))->text().isEmpty());

    // The paths in the bands' colours, the left one broken where its band was not seen.
    auto *leftPath = TestEnv::child<PathPicture>(form.get(), "leftPath");
    auto *rightPath = TestEnv::child<PathPicture>(form.get(), "rightPath");
    QVERIFY(leftPath->isVisible());
    QCOMPARE(leftPath->pathColour(), markerDisplayColour(defaultMarkerColour(Instrument::Left)));
    QCOMPARE(leftPath->stretches(), 2);
    QCOMPARE(rightPath->greyed(), !rightCertain);
    // An uncertain path must not wear its band's colour, or it would look as reliable as the other
    // one.
    QCOMPARE(rightPath->pathColour() == markerDisplayColour(defaultMarkerColour(Instrument::Right)), rightCertain);
    QCOMPARE(rightPath->stretches(), 1);

    // Remarks only on what can be trusted: the right's idle time is five times its average.
    bool rightRemark = false;
    for (QLabel *remark : form->findChildren<QLabel *>(QStringLiteral("remark")))
        rightRemark = rightRemark || remark->text().startsWith(QLatin1String("Right instrument"));
    // The right remark needs a history to compare with and a trusted band, both at once. Left
    // remarks may be there as well and are not looked at.
    QCOMPARE(rightRemark, earlier && rightCertain);
}

// As the test class lives in this source, its moc code is included after it.
KORVEX_TEST_MAIN(TestTrainingResult)
#include "tst_trainingresult.moc"
