/*
 * Exercises the training log from the text line on disk up to the figures drawn from it. Sessions
 * are appended as tab-separated lines ending in a "." field, read back into a TrainingLog, and
 * then passed on to the weekly summary, the CSV export and the chart of one task. Other cases
 * write raw bytes to the log first, to fix what the parser accepts, skips or merges. Every test
 * starts from a freshly created user whose log path is held in the fixture, so no test depends on
 * the lines another one wrote. The dates are fixed in December 2026, except where a function
 * stamps the current time itself.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "base/language.h"
#include "scenarios/proficiency.h"
#include "history/recordings.h"
#include "history/taskprogress.h"
#include "history/traininglog.h"
#include "history/trainingsummary.h"
#include "history/traininglogcsv.h"
#include "users/userstore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

namespace {
// Builds a session without task or motion. Whether it counts as recorded follows from the video
// name alone, so a test that needs a name without a recording has to set the name afterwards, as
// csv() does.
TrainingSession session(const QDateTime &start, int seconds, TimerType timer = TimerNone, int countdown = 0,
                        const QString &video = QString())
{
    TrainingSession s;
    s.start = start;
    s.seconds = seconds;
    s.timer = timer;
    s.countdownSeconds = countdown;
    s.recorded = !video.isEmpty();
    s.videoName = video;
    return s;
}

// Compares field by field, because figures pass through text on their way to the log and back and
// may lose their last digits. Everything that is not a floating-point figure has to match exactly.
bool same(const TrainingSession &a, const TrainingSession &b)
{
    // Two NaN figures count as equal, which plain == would deny. Otherwise the tolerance is
    // relative with a floor: a path of 1234.5 may differ by about 0.0012, while figures below 1
    // may differ by 0.000001.
    const auto sameFigure = [](double x, double y) { return (std::isnan(x) && std::isnan(y)) || qAbs(x - y) <= 1e-6 * qMax(1.0, qAbs(x)); };
    const auto sameInstrument = [&](const InstrumentMetrics &x, const InstrumentMetrics &y) {
        return sameFigure(x.visible_s, y.visible_s) && sameFigure(x.out_of_view_s, y.out_of_view_s) && sameFigure(x.path_mm, y.path_mm)
            && sameFigure(x.mean_speed_mm_s, y.mean_speed_mm_s) && sameFigure(x.idle_s, y.idle_s) && x.movements == y.movements
            && sameFigure(x.smoothness_ldlj, y.smoothness_ldlj) && sameFigure(x.working_area_cm2, y.working_area_cm2);
    };
    // Both must have motion or both must lack it. Once that holds, !a.motion ends the test before
    // either optional is dereferenced.
    const bool sameMotion = a.motion.has_value() == b.motion.has_value()
        && (!a.motion
            || (sameFigure(a.motion->mmPerPixel, b.motion->mmPerPixel) && a.motion->calibrated == b.motion->calibrated
                && sameFigure(a.motion->metrics.duration_s, b.motion->metrics.duration_s)
                && sameFigure(a.motion->metrics.both_idle_s, b.motion->metrics.both_idle_s)
                && sameFigure(a.motion->metrics.mean_tip_distance_mm, b.motion->metrics.mean_tip_distance_mm)
                && sameFigure(a.motion->metrics.left_share_of_path, b.motion->metrics.left_share_of_path)
                && sameInstrument(a.motion->metrics.left, b.motion->metrics.left)
                && sameInstrument(a.motion->metrics.right, b.motion->metrics.right)));
    return a.start == b.start && a.seconds == b.seconds && a.timer == b.timer && a.countdownSeconds == b.countdownSeconds
        && a.recorded == b.recorded && a.videoName == b.videoName && a.scenarioId == b.scenarioId && a.answers == b.answers
        && a.verdict == b.verdict && a.confirmed == b.confirmed && sameMotion;
}

// Wall-clock times, as the log holds them.
const QDateTime monday(QDate(2026, 12, 14), QTime(9, 30, 0), Qt::UTC); // a Monday

// UTC has no daylight saving, so each date and time given here exists and adding seconds or days
// never shifts the clock reading.
QDateTime at(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::UTC);
}
} // namespace

// Qt Test runs initTestCase() once and init() before each test function and again before each row
// of its data. A slot named like a test with _data added supplies that test's rows, so the two
// names must be changed together.
class TestTrainingLog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void appendAndReadBack();
    void olderAndOddTaskFields_data();
    void olderAndOddTaskFields();
    void damagedLog_data();
    void damagedLog();
    void laterLineStandsForTheEarlier_data();
    void laterLineStandsForTheEarlier();
    void finishedTrainingOfTheCurrentUser();
    void unwritableLogLosesNothingElse();
    void resetMarks();
    void weeklySums();
    void weeksStartOnTheLocalesDay_data();
    void weeksStartOnTheLocalesDay();
    void dayMonthOfTheLocale_data();
    void dayMonthOfTheLocale();
    void longestStreak_data();
    void longestStreak();
    void csv_data();
    void csv();
    void taskChart_data();
    void taskChart();
    void readerDeliversTheLatestLog();

private:
    // Log file of the user "anna", set anew by init(). The file itself does not exist until a test
    // appends to it or writes it.
    QString m_log;
};

// A zone with daylight saving, so that a start in its spring gap is a real case.
void TestTrainingLog::initTestCase()
{
    // tzset() makes the C library take up the changed variable; this has to happen before the
    // first local time is worked out.
    qputenv("TZ", "Europe/Warsaw");
    tzset();
    // Clocks in this zone jump from 02:00 to 03:00 on 29 March 2026, so 02:30 does not exist. The
    // check proves that the zone has taken effect; without it the gap row of damagedLog would
    // prove nothing.
    QVERIFY(!QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::LocalTime).isValid());
}

// Order matters here: the globals are reset and the old data folder removed before the folders and
// the user are created again, and the log path can be asked for only once there is a user.
void TestTrainingLog::init()
{
    TestEnv::resetGlobals();
    QDir(dataPath + "Korvex").removeRecursively();
    QVERIFY(QDir().mkpath(usersPath));
    QVERIFY(QDir().mkpath(recordsPath));
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    // Tests that go through logTraining() or resetTotalTime() find their user, and with it the
    // log, through this global pointer.
    currentUser = &userList[0];
    m_log = trainingLogPath(currentUser->recordingsFolder());
    // Fixes the name and place of the log: it lies in the user's own folder below the records.
    QCOMPARE(m_log, recordsPath + "anna/training_log.txt");
}

void TestTrainingLog::appendAndReadBack()
{
    // A confirmed task with its motion; a task stored unconfirmed with a check unanswered.
    TrainingMotion motion;
    // The figures agree with each other: 40.5 s visible and 6.7 s out of view make the 47.2 s
    // duration, 1234.5 mm in 40.5 s gives a mean speed of 30.48, and 1234.5 of 2214.5 mm is a left
    // share of 0.5574.
    motion.mmPerPixel = 0.3125;
    motion.calibrated = true;
    motion.metrics.duration_s = 47.2;
    // The values go by position: visible, out of view, path, mean speed, idle, movements,
    // smoothness, working area. Reordering the fields of InstrumentMetrics would silently change
    // what is tested.
    motion.metrics.left = {40.5, 6.7, 1234.5, 30.48, 12.25, 17, -7.125, 88.5};
    // One figure is deliberately not measured, so the round trip also covers a motion with a gap
    // in it.
    motion.metrics.right = {47.2, 0, 980, 20.76, 20.5, 9, notMeasured, 61};
    motion.metrics.both_idle_s = 8.5;
    motion.metrics.mean_tip_distance_mm = 72.25;
    motion.metrics.left_share_of_path = 0.5574;
    TrainingSession task = session(monday.addDays(1).addSecs(600), 47, TimerCountdown, 300, "2026_12_15T09_40_00.mp4");
    task.scenarioId = 1;
    task.answers = {0};
    task.verdict = Verdict::Pass;
    task.confirmed = true;
    task.motion = motion;
    TrainingSession unconfirmed = session(monday.addDays(1).addSecs(900), 80, TimerCountdown, 180);
    unconfirmed.scenarioId = 3;
    unconfirmed.answers = {1, NotAnswered};
    unconfirmed.verdict = Verdict::None;
    // All five starts differ. Two sessions with the same start, length and task could be taken for
    // one training and merged when read, and the count below would fail.
    const QVector<TrainingSession> written = {
        session(monday, 125, TimerCountdown, 300, "2026_12_14T09_30_00.mp4"),
        session(monday.addSecs(3600), 61, TimerStopwatch),
        session(monday.addDays(1), 0),
        task,
        unconfirmed,
    };
    for (const TrainingSession &s : written)
        QVERIFY(appendTrainingSession(m_log, s));
    const QVector<TrainingSession> read = readTrainingLog(m_log).sessions;
    QCOMPARE(read.size(), written.size());
    for (int i = 0; i < read.size(); ++i)
        QVERIFY2(same(read.at(i), written.at(i)), qPrintable(trainingLogLine(read.at(i))));
    // One line end per session: the log has no header and no blank lines.
    QCOMPARE(TestEnv::readFile(m_log).count('\n'), written.size());
    // The fields are start, seconds, timer, countdown, recorded, video, task, answers, verdict,
    // confirmed, motion and the end mark. A free training keeps the task, answers and motion
    // fields empty, so the tabs around them stay.
    QCOMPARE(trainingLogLine(written.first()),
             QStringLiteral("2026-12-14T09:30:00\t125\tcountdown\t300\t1\t2026_12_14T09_30_00.mp4\t\t\tnone\t0\t\t."));
    // An unanswered check is written as -1 and keeps its place, so later answers still belong to
    // the right check.
    QVERIFY(trainingLogLine(written[4]).endsWith(QStringLiteral("\t3\t1,-1\tnone\t0\t\t.")));
}

// Lines of the first format, and task or motion fields a station cannot make sense of, read as
// much as they hold.
void TestTrainingLog::olderAndOddTaskFields_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("scenarioId");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<double>("leftPath"); // NaN: no motion

    // The six fields that both formats share, with the tab that follows them. Each row adds the
    // rest of the line up to the end mark.
    const QByteArray start = "2026-12-14T09:30:00\t125\tcountdown\t300\t1\ta.mp4\t";
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The end mark comes directly after the video name. Such a line reads as a training without a
    // task, which is scenario id -1.
    QTest::newRow("first format") << start + ".\n" << -1 << QVector<int>() << int(Verdict::None) << false << none;
    QTest::newRow("task") << start + "2\t1,1,0\tnotyet\t1\t\t.\n" << 2 << QVector<int>{1, 1, 0} << int(Verdict::NotYet) << true << none;
    QTest::newRow("motion of a free training") << start + "\t\tnone\t0\tleft.path_mm=12.5,right.movements=3\t.\n"
                                               << -1 << QVector<int>() << int(Verdict::None) << false << 12.5;
    // "1,x," splits into three parts. The "x" and the empty last part become NotAnswered instead
    // of being dropped, so the number of answers is kept.
    QTest::newRow("answers that are no numbers") << start + "2\t1,x,\tpass\t1\t\t.\n" << 2
                                                 << QVector<int>{1, NotAnswered, NotAnswered} << int(Verdict::Pass) << true << none;
    // With an empty task field the answers, the verdict and the confirmation are all discarded,
    // although the line says "pass" and 1.
    QTest::newRow("answers of a free training ignored") << start + "\t1\tpass\t1\t\t.\n" << -1 << QVector<int>()
                                                        << int(Verdict::None) << false << none;
    // A verdict word that is not known falls back to None, while the task, its answers and the
    // confirmation are kept.
    QTest::newRow("unknown verdict") << start + "4\t1\tgreat\t1\t\t.\n" << 4 << QVector<int>{1} << int(Verdict::None) << true << none;
    // An unknown name and an infinite value both yield no figure. With no figure left, the session
    // has no motion at all, rather than a motion full of defaults.
    QTest::newRow("motion without figures") << start + "\t\tnone\t0\tcolour=red,left.path_mm=inf\t.\n"
                                            << -1 << QVector<int>() << int(Verdict::None) << false << none;
    // The extra field "more" stands before the end mark and is passed over, so the known fields of
    // a longer line still count.
    QTest::newRow("fields of a later station after them") << start + "5\t0\tnotyet\t1\tleft.path_mm=3\tmore\t.\n" << 5
                                                          << QVector<int>{0} << int(Verdict::NotYet) << true << 3.0;
}

void TestTrainingLog::olderAndOddTaskFields()
{
    QFETCH(QByteArray, line);
    QFETCH(int, scenarioId);
    QFETCH(QVector<int>, answers);
    QFETCH(int, verdict);
    QFETCH(bool, confirmed);
    QFETCH(double, leftPath);
    QVERIFY(TestEnv::writeFile(m_log, line));
    const QVector<TrainingSession> read = readTrainingLog(m_log).sessions;
    // However odd the later fields are, the training itself must not be lost.
    QCOMPARE(read.size(), 1);
    const TrainingSession &s = read.first();
    QCOMPARE(s.seconds, 125);
    QCOMPARE(s.videoName, QStringLiteral("a.mp4"));
    QCOMPARE(s.scenarioId, scenarioId);
    QCOMPARE(s.answers, answers);
    QCOMPARE(int(s.verdict), verdict);
    QCOMPARE(s.confirmed, confirmed);
    // NaN in the leftPath column stands for "no motion expected", so this also catches a motion
    // that appears where none should.
    QCOMPARE(s.motion.has_value(), !std::isnan(leftPath));
    if (s.motion)
        QCOMPARE(s.motion->metrics.left.path_mm, leftPath);
}

void TestTrainingLog::damagedLog_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("sessions"); // read after one more append

    // A complete line of the first format. The torn rows are cut from it, and the expected counts
    // include the session that damagedLog() appends.
    const QByteArray good = "2026-12-14T09:30:00\t125\tcountdown\t300\t1\ta.mp4\t.\n";
    QTest::newRow("no log yet") << QByteArray() << 1;
    QTest::newRow("whole line") << good << 2;
    // Twenty bytes hold just the start and the tab after it. The count is one whole line plus the
    // appended one.
    QTest::newRow("last line torn") << good + good.left(20) << 2;
    // The cut leaves "a.m" as the video name, which looks plausible by itself. Only the absent end
    // mark shows that the line is incomplete.
    QTest::newRow("torn in the video name") << good + good.left(good.indexOf("a.mp4") + 3) << 2;
    QTest::newRow("torn before the end mark") << good + good.chopped(2) << 2;
    // Then the same training twice: the later line stands for the earlier.
    QTest::newRow("only the line end missing") << good + good.chopped(1) << 2;
    QTest::newRow("only a torn line") << good.left(7) << 1;
    QTest::newRow("garbage line") << QByteArray("not a session\n") + good << 2;
    QTest::newRow("negative seconds") << QByteArray("2026-12-14T09:30:00\t-5\tnone\t0\t0\t\t.\n") << 1;
    QTest::newRow("unknown timer") << QByteArray("2026-12-14T09:30:00\t5\tegg\t0\t0\t\t.\n") << 1;
    QTest::newRow("zeros of a power cut") << good + QByteArray(30, '\0') << 2;
    // This start is valid because the log holds a wall-clock reading, not a moment in the local
    // zone. Parsing it as local time would lose the training.
    QTest::newRow("start in the daylight-saving gap")
        << QByteArray("2026-03-29T02:30:00\t60\tnone\t0\t0\t\t.\n") << 2;
    QTest::newRow("no such day") << QByteArray("2026-02-30T09:30:00\t60\tnone\t0\t0\t\t.\n") << 1;
    QTest::newRow("later fields of a newer station")
        << QByteArray("2026-12-14T09:30:00\t125\tcountdown\t300\t1\ta.mp4\t0.82\ttask-7\tpassed\t.\n") << 2;
    // Six good fields are not enough: without the end mark nobody can tell whether the rest was
    // cut off, so the line is skipped.
    QTest::newRow("later fields, end mark missing")
        << QByteArray("2026-12-14T09:30:00\t125\tcountdown\t300\t1\ta.mp4\t0.82\n") << 1;
    // Only five fields stand before the end mark, so the "." falls where the video name belongs
    // and the line is refused.
    QTest::newRow("a field missing") << QByteArray("2026-12-14T09:30:00\t125\tcountdown\t300\t1\t.\n") << 1;
    QTest::newRow("line end of another system") << QByteArray("2026-12-14T09:30:00\t5\tnone\t0\t0\t\t.\r\n") << 2;
    QTest::newRow("reset mark is no training") << QByteArray("2026-12-14T10:00:00\treset\t3600\t.\n") + good << 2;
    // The value is larger than 2147483647, the most a 32-bit int can hold. The line is skipped
    // rather than read with a wrapped or clipped duration.
    QTest::newRow("seconds beyond a number") << QByteArray("2026-12-14T09:30:00\t99999999999\tnone\t0\t0\t\t.\n") << 1;
}

// A line cut short (a power failure during the append) is skipped, and the next append does not
// glue itself onto it.
void TestTrainingLog::damagedLog()
{
    QFETCH(QByteArray, before);
    QFETCH(int, sessions);
    if (!before.isEmpty())
        QVERIFY(TestEnv::writeFile(m_log, before));
    // Wednesday is a start that no row uses, so this session cannot stand for an earlier one and
    // always adds one to the count.
    const TrainingSession next = session(monday.addDays(2), 42, TimerNone, 0, QString());
    QVERIFY(appendTrainingSession(m_log, next));
    const QVector<TrainingSession> read = readTrainingLog(m_log).sessions;
    QCOMPARE(read.size(), sessions);
    // If the append had run on from a torn line, the two would form one unreadable line and this
    // session would be missing.
    QVERIFY(same(read.last(), next));
    QVERIFY(TestEnv::readFile(m_log).endsWith('\n'));
}

void TestTrainingLog::laterLineStandsForTheEarlier_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("read"); // per session: its seconds, "c" when confirmed

    // The two lines differ only in what the confirmation changes: the answer goes from -1 to 0,
    // the verdict from none to pass, and the confirmed flag from 0 to 1.
    const QByteArray ended = "2026-12-14T09:30:00\t45\tcountdown\t300\t1\ta.mp4\t1\t-1\tnone\t0\t\t.\n";
    const QByteArray confirmed = "2026-12-14T09:30:00\t45\tcountdown\t300\t1\ta.mp4\t1\t0\tpass\t1\t\t.\n";
    const QByteArray other = "2026-12-14T10:00:00\t60\tnone\t0\t0\t\t\t\tnone\t0\t\t.\n";
    QTest::newRow("confirmed at DONE") << ended + confirmed << "45c";
    // The merged session stays first, although its confirmation was written after the other
    // training.
    QTest::newRow("confirmed after another training: in its own place") << ended + other + confirmed << "45c 60";
    QTest::newRow("killed on the results: unconfirmed") << ended + other << "45 60";
    // Forty bytes end after the first letter of the video name. The torn line is skipped and the
    // line written at the end of the training remains valid.
    QTest::newRow("the confirmation torn: unconfirmed") << ended + confirmed.left(40) << "45";
    QTest::newRow("written twice by two DONEs") << ended + confirmed + confirmed << "45c";
    // An equal start is not enough to merge two lines: 45 and 46 seconds are two trainings.
    QTest::newRow("another training at the same start (clock set back)")
        << ended + QByteArray(confirmed).replace("\t45\t", "\t46\t") << "45 46c";
    // The task is part of the match too. Start, length and video are equal here, yet tasks 1 and 2
    // stay apart.
    QTest::newRow("another task at the same start")
        << ended + QByteArray(confirmed).replace("\ta.mp4\t1\t", "\ta.mp4\t2\t") << "45 45c";
    QTest::newRow("an older station's lines, one per training") << QByteArray("2026-12-14T09:30:00\t125\tcountdown\t300\t1\ta.mp4\t.\n") + other
                                                                 << "125 60";
}

// A training's line is written when it ends and again when it is confirmed: the later stands for
// the earlier, in its place.
void TestTrainingLog::laterLineStandsForTheEarlier()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, read);
    QVERIFY(TestEnv::writeFile(m_log, lines));
    QStringList got;
    for (const TrainingSession &s : readTrainingLog(m_log).sessions)
        got << QString::number(s.seconds) + (s.confirmed ? QStringLiteral("c") : QString());
    QCOMPARE(got.join(QLatin1Char(' ')), read);
}

void TestTrainingLog::finishedTrainingOfTheCurrentUser()
{
    // Converted with wallClock() because the log's starts are wall-clock readings; comparing them
    // with a plain local time would be off by the zone's offset.
    const QDateTime before = wallClock(QDateTime::currentDateTime());
    // The duration is given in milliseconds and the log keeps whole seconds, cut off and not
    // rounded: 95500 becomes 95. The folder is removed from the video path, and five minutes of
    // countdown become 300.
    QVERIFY(logTraining(finishedTraining(95500, TimerCountdown, QTime(0, 5, 0), currentUser->recordingsFolder() + "x.mp4")));
    // A countdown time is passed although no timer ran. It must be stored as 0, as checked below.
    QVERIFY(logTraining(finishedTraining(3000, TimerNone, QTime(0, 5, 0), QString())));
    const QVector<TrainingSession> read = readTrainingLog(m_log).sessions;
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0).seconds, 95);
    QCOMPARE(read.at(0).timer, TimerCountdown);
    QCOMPARE(read.at(0).countdownSeconds, 300);
    QVERIFY(read.at(0).recorded);
    QCOMPARE(read.at(0).videoName, QStringLiteral("x.mp4"));
    // The start is worked back from the end of the training by its length. The two seconds allow
    // for the time the test takes and for whole-second rounding.
    QVERIFY(qAbs(read.at(0).start.secsTo(before.addSecs(-95))) <= 2);
    QCOMPARE(read.at(1).countdownSeconds, 0);
    QVERIFY(!read.at(1).recorded);
    QCOMPARE(read.at(1).videoName, QString());
    // The user record stays 340 bytes; the log is a file of its own.
    QCOMPARE(QFileInfo(usersPath + "anna.usr").size(), qint64(340));
}

void TestTrainingLog::unwritableLogLosesNothingElse()
{
    // A folder in the log's place: the append fails and says so.
    QVERIFY(QDir().mkpath(m_log));
    QVERIFY(!appendTrainingSession(m_log, session(monday, 10)));
    QVERIFY(!appendTotalReset(m_log, {monday, 10}));
    // Reading the folder gives an empty log and not a failure.
    QCOMPARE(readTrainingLog(m_log).sessions.size(), 0);
    // Without a current user there is no log to write to: logTraining() reports false, and
    // logTotalReset(), whose outcome is not checked, merely has to return.
    currentUser = nullptr;
    QVERIFY(!logTraining(finishedTraining(1000, TimerNone, QTime(), QString())));
    logTotalReset(5);
}

// RESET leaves a mark in the log with the total it ends; the log's sessions stay.
void TestTrainingLog::resetMarks()
{
    QVERIFY(appendTrainingSession(m_log, session(monday.addDays(-3), 600)));
    // This total is independent of the 600 seconds in the log; the mark has to record the user's
    // total, not a sum of the sessions.
    currentUser->totalTime = 7322;
    const QDateTime before = wallClock(QDateTime::currentDateTime());
    ::resetTotalTime();
    QCOMPARE(currentUser->totalTime, 0);
    QVERIFY(appendTrainingSession(m_log, session(monday, 60)));
    currentUser->totalTime = -1; // a damaged record: shown as 06:28:15, kept as that
    ::resetTotalTime();

    const TrainingLog log = readTrainingLog(m_log);
    QCOMPARE(log.sessions.size(), 2);
    QCOMPARE(log.resets.size(), 2);
    QCOMPARE(log.resets.at(0).totalBefore, qint64(7322));
    QVERIFY(qAbs(log.resets.at(0).when.secsTo(before)) <= 2);
    // The -1 is taken as an unsigned 32-bit number, 4294967295, which needs the 64-bit field.
    QCOMPARE(log.resets.at(1).totalBefore, qint64(4294967295));
    // Index 1 is the second line: the mark lies between the two sessions, in the order things
    // happened.
    QCOMPARE(TestEnv::readFile(m_log).split('\n').at(1),
             totalResetLine(log.resets.at(0)).toUtf8());
    QVERIFY(totalResetLine(log.resets.at(0)).endsWith(QStringLiteral("\treset\t7322\t.")));

    const TrainingProgress progress = summarizeTraining(log, monday.date());
    QCOMPARE(progress.lastReset, log.resets.at(1).when.date());
    QCOMPARE(progress.lastResetTotal, qint64(4294967295));
    // 600 + 60: a reset does not restart the sum over the log's sessions. Only the date and total
    // of the last reset are reported beside it.
    QCOMPARE(progress.totalSeconds, qint64(660));
    QCOMPARE(progress.firstDay, monday.date().addDays(-3));
}

void TestTrainingLog::weeklySums()
{
    const QDate today(2026, 12, 16); // Wednesday of the week of `monday`
    TrainingLog log;
    // The sessions are out of date order and sit on both sides of the week limits, so a limit that
    // is off by a minute or a day changes a sum below.
    log.sessions = {
        session(monday, 600),                                  // this week
        session(at(QDate(2026, 12, 13), QTime(23, 59)), 60),   // Sunday: last week
        session(at(QDate(2026, 12, 7), QTime(0, 0)), 120),     // Monday of last week
        session(at(QDate(2026, 9, 28), QTime(0, 0)), 30),      // the first of the twelve weeks
        session(at(QDate(2026, 9, 27), QTime(23, 59)), 999),   // the Sunday before: too old
        session(at(QDate(2026, 12, 17), QTime(8, 0)), 5),      // tomorrow: not shown yet
    };
    const TrainingProgress progress = summarizeTraining(log, today);
    // The weeks run from oldest to newest and the current one is last: 28 September plus 77 days
    // is 14 December.
    QCOMPARE(progress.weeks.size(), 12);
    QCOMPARE(progress.weeks.last().first, QDate(2026, 12, 14));
    QCOMPARE(progress.weeks.first().first, QDate(2026, 9, 28));
    // Tomorrow's 5 seconds fall into this same week but are left out, because the session lies
    // after today.
    QCOMPARE(progress.weeks.last().seconds, 600);
    QCOMPARE(progress.weeks.last().sessions, 1);
    QCOMPARE(progress.weeks.at(10).seconds, 180);
    QCOMPARE(progress.weeks.at(10).sessions, 2);
    QCOMPARE(progress.weeks.first().seconds, 30);
    int shown = 0;
    for (const TrainingWeek &week : progress.weeks)
        shown += week.seconds;
    // 600 + 180 + 30. The 999 seconds before the first week and tomorrow's 5 are missing here,
    // while the totals below count all six sessions.
    QCOMPARE(shown, 810);
    QCOMPARE(progress.totalSeconds, qint64(600 + 60 + 120 + 30 + 999 + 5));
    QCOMPARE(progress.totalSessions, 6);
    QCOMPARE(progress.firstDay, QDate(2026, 9, 27));
    QVERIFY(progress.lastReset.isNull());
    // An empty log still gives twelve weeks, so callers can rely on last() and at(10); the first
    // day is then a null date.
    QCOMPARE(summarizeTraining({}, today).weeks.size(), 12);
    QVERIFY(summarizeTraining({}, today).firstDay.isNull());
}

// A week starts on the day the interface language's locale starts it.
void TestTrainingLog::weeksStartOnTheLocalesDay_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QDate>("thisWeek"); // first day of the week of Wednesday 16 December 2026
    QTest::addColumn<int>("sundaySeconds"); // in this week

    QTest::newRow("English (United States): Sunday") << int(EN) << QDate(2026, 12, 13) << 60;
    QTest::newRow("Japanese: Sunday") << int(JP) << QDate(2026, 12, 13) << 60;
    QTest::newRow("Polish: Monday") << int(PL) << QDate(2026, 12, 14) << 0;
    QTest::newRow("German: Monday") << int(DE) << QDate(2026, 12, 14) << 0;
}

void TestTrainingLog::weeksStartOnTheLocalesDay()
{
    QFETCH(int, language);
    QFETCH(QDate, thisWeek);
    QFETCH(int, sundaySeconds);
    TrainingLog log;
    // The Sunday session is the one that moves: with weeks from Sunday this week holds 660 seconds
    // and the last one 0, with weeks from Monday they hold 600 and 60.
    log.sessions = {session(at(QDate(2026, 12, 13), QTime(10, 0)), 60), session(monday, 600)};
    const QLocale locale = languageLocale(Language(language));
    const TrainingProgress progress = summarizeTraining(log, QDate(2026, 12, 16), 12, locale.firstDayOfWeek());
    QCOMPARE(progress.weeks.last().first, thisWeek);
    QCOMPARE(progress.weeks.last().seconds, 600 + sundaySeconds);
    QCOMPARE(progress.weeks.at(10).seconds, 60 - sundaySeconds);
}

// Week labels show day and month as the language's locale writes them, without the year.
void TestTrainingLog::dayMonthOfTheLocale_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("label"); // of 6 March

    // Both numbers of 6 March have one digit and differ, so each label shows the order of day and
    // month as well as whether a leading zero is written.
    QTest::newRow("en") << int(EN) << "3/6";
    QTest::newRow("pl") << int(PL) << "06.03";
    QTest::newRow("cn") << int(CN) << "3/6";
    QTest::newRow("pt") << int(PT) << "06/03";
    QTest::newRow("ru") << int(RU) << "06.03";
    QTest::newRow("de") << int(DE) << "06.03";
    QTest::newRow("jp") << int(JP) << "03/06";
    QTest::newRow("es") << int(ES) << "6/3";
    QTest::newRow("fr") << int(FR) << "06/03";
}

void TestTrainingLog::dayMonthOfTheLocale()
{
    QFETCH(int, language);
    QFETCH(QString, label);
    const QLocale locale = languageLocale(Language(language));
    QCOMPARE(locale.toString(QDate(2026, 3, 6), dayMonthFormat(locale)), label);
}

void TestTrainingLog::longestStreak_data()
{
    QTest::addColumn<QVector<int>>("days"); // days after `monday` with a session
    QTest::addColumn<int>("streak");
    QTest::newRow("none") << QVector<int>() << 0;
    QTest::newRow("one day, three sessions") << QVector<int>{0, 0, 0} << 1;
    QTest::newRow("three in a row, out of order") << QVector<int>{2, 0, 1} << 3;
    // The runs are 2, 3 and 1 days long; the longest counts, not the latest.
    QTest::newRow("gap breaks it") << QVector<int>{0, 1, 3, 4, 5, 7} << 3;
    // Days 16 to 19 after the 14th are 30 December to 2 January, so the streak also crosses a
    // year.
    QTest::newRow("across a month") << QVector<int>{16, 17, 18, 19} << 4;
}

void TestTrainingLog::longestStreak()
{
    QFETCH(QVector<int>, days);
    QFETCH(int, streak);
    TrainingLog log;
    for (int day : days)
        log.sessions << session(monday.addDays(day), 60);
    // Today is the Monday itself, yet later days count for the streak, unlike in the weekly sums.
    QCOMPARE(summarizeTraining(log, monday.date()).longestStreakDays, streak);
}

// Spreadsheets of languages that write a decimal comma split CSV fields at ";" and read numbers
// with that comma. A line of the first format, a free training and a task's training without
// motion leave the task's and the motion's cells empty.
void TestTrainingLog::csv_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("csv");

    const QByteArray header = "start,duration_seconds,timer,countdown_seconds,recorded,video,task_id,task,answers,verdict,"
                              "confirmed,left_path_mm,left_mean_speed_mm_s,left_idle_s,left_out_of_view_s,"
                              "left_smoothness_ldlj,left_working_area_cm2,right_path_mm,right_mean_speed_mm_s,right_idle_s,"
                              "right_out_of_view_s,right_smoothness_ldlj,right_working_area_cm2,both_idle_s,"
                              "mean_tip_distance_mm,left_share_of_path\n";
    // Four separators make the five empty task cells, from task_id to confirmed; noMotion does the
    // same for the fifteen motion cells. A new column has to be added to these as well as to the
    // header.
    const QByteArray noTask = ",,,,";
    const QByteArray noMotion = ",,,,,,,,,,,,,,";
    // Only a field that holds the separator is quoted, so "a,b.mp4" is quoted here and c;d.mp4 is
    // not. Answers are joined by spaces, which clash with neither separator.
    const QByteArray comma = header
        + "2026-12-14T09:30:00,125,countdown,300,yes,\"a,b.mp4\"," + noTask + "," + noMotion + "\n"
        + "2026-12-14T09:30:00,5,none,0,no,c;d.mp4," + noTask + "," + noMotion + "\n"
        + "2026-12-14T10:00:00,47,countdown,300,yes,e.mp4,1,\"Peg, transfer\",0,pass,yes,"
          "1234.6,20.3,3.0,1.5,-7.12,45.6,800.0,10.0,0.5,0.0,,12.0,1.3,55.5,0.607\n"
        + "2026-12-14T10:10:00,300,countdown,300,no,,3,Ligating loop,-1 1,none,no," + noMotion + "\n";
    QByteArray semicolon = comma;
    semicolon.replace(0, header.size(), QByteArray(header).replace(',', ';'));
    QTest::newRow("en: comma") << int(EN) << comma;
    QTest::newRow("jp: comma") << int(JP) << comma;
    // The quoting is the other way round: c;d.mp4 needs it, while a,b.mp4, the title with a comma
    // and the decimal commas do not.
    const QByteArray semicolonRows = "2026-12-14T09:30:00;125;countdown;300;yes;a,b.mp4;;;;;;;;;;;;;;;;;;;;\n"
                                     "2026-12-14T09:30:00;5;none;0;no;\"c;d.mp4\";;;;;;;;;;;;;;;;;;;;\n"
                                     "2026-12-14T10:00:00;47;countdown;300;yes;e.mp4;1;Peg, transfer;0;pass;yes;"
                                     "1234,6;20,3;3,0;1,5;-7,12;45,6;800,0;10,0;0,5;0,0;;12,0;1,3;55,5;0,607\n"
                                     "2026-12-14T10:10:00;300;countdown;300;no;;3;Ligating loop;-1 1;none;no;;;;;;;;;;;;;;;\n";
    QTest::newRow("de: semicolon") << int(DE) << QByteArray(header).replace(',', ';') + semicolonRows;
    QTest::newRow("pl: semicolon") << int(PL) << QByteArray(header).replace(',', ';') + semicolonRows;
}

void TestTrainingLog::csv()
{
    QFETCH(int, language);
    QFETCH(QByteArray, csv);
    // A line of the first format, as an older station wrote it.
    TrainingLog old;
    // The parser takes a line without its line end and adds the session to the log passed in, from
    // which it is used below.
    QVERIFY(parseTrainingLogLine("2026-12-14T09:30:00\t125\tcountdown\t300\t1\ta,b.mp4\t.", &old));
    TrainingSession unrecorded = session(monday, 5);
    unrecorded.videoName = QStringLiteral("c;d.mp4"); // a name, though no recording was kept
    TrainingSession task = session(monday.addSecs(1800), 47, TimerCountdown, 300, "e.mp4");
    task.scenarioId = 1;
    task.answers = {0};
    task.verdict = Verdict::Pass;
    task.confirmed = true;
    TrainingMotion motion;
    // Chosen to show the rounding: 1234.56 is exported as 1234.6, 20.26 as 20.3 and -7.123 as
    // -7.12. The share 0.6068 further down keeps three decimals, 0.607.
    motion.metrics.left = {60, 1.5, 1234.56, 20.26, 3.0, 40, -7.123, 45.6};
    // The NaN smoothness must become an empty cell, not the text "nan".
    motion.metrics.right = {80, 0.0, 800.0, 10.0, 0.5, 12, std::numeric_limits<double>::quiet_NaN(), 12.0};
    motion.metrics.both_idle_s = 1.26;
    motion.metrics.mean_tip_distance_mm = 55.5;
    motion.metrics.left_share_of_path = 0.6068;
    task.motion = motion;
    TrainingSession unanswered = session(monday.addSecs(2400), 300, TimerCountdown, 300);
    unanswered.scenarioId = 3;
    unanswered.answers = {-1, 1};
    // The log holds only task numbers; the export takes the titles from this table.
    const QHash<int, QString> titles {{1, QStringLiteral("Peg, transfer")}, {3, QStringLiteral("Ligating loop")}};
    QCOMPARE(trainingLogCsv({old.sessions.first(), unrecorded, task, unanswered},
                            csvSeparator(languageLocale(Language(language))), titles),
             csv);
}

// A task's chart: its attempts in log order (other tasks and free trainings left out), each time
// with its verdict against the proficiency time, the path of both instruments where the log has
// motion, and where the attempts leave the trainee.
void TestTrainingLog::taskChart_data()
{
    QTest::addColumn<QStringList>("attempts"); // "<task>:<seconds>:<answer>:<confirmed>[:<left mm>+<right mm>]"
    QTest::addColumn<QVector<int>>("seconds");
    QTest::addColumn<QVector<int>>("passes");  // the attempts on the chart that are passes, from 0
    QTest::addColumn<QVector<double>>("pathM"); // -1 where nothing was tracked
    QTest::addColumn<int>("passesInRow");

    QTest::newRow("no attempt") << QStringList{"free:60", "2:50:1:1"} << QVector<int>{} << QVector<int>{}
                                << QVector<double>{} << 0;
    // Of the four attempts at task 1 only the first passes: 48 seconds is exactly the limit. The
    // second takes 49, the third has an answer of 1, and the fourth is not confirmed. The run at
    // the end is therefore 0.
    QTest::newRow("at the limit, over it, a drop, unconfirmed")
        << QStringList{"1:48:0:1", "free:30", "1:49:0:1", "1:40:1:1", "2:40:1:1", "1:40:0:0"}
        << QVector<int>{48, 49, 40, 40} << QVector<int>{0} << QVector<double>{-1, -1, -1, -1} << 0;
    // 1500 + 900 mm gives 2.4 m. The first attempt is over the time, the next two pass, and the
    // attempt without motion does not break the run.
    QTest::newRow("path where tracked, two in a row")
        << QStringList{"1:60:0:1:1500+900", "1:45:0:1", "1:44:0:1:1000+0"} << QVector<int>{60, 45, 44}
        << QVector<int>{1, 2} << QVector<double>{2.4, -1, 1.0} << 2;
}

void TestTrainingLog::taskChart()
{
    QFETCH(QStringList, attempts);
    QFETCH(QVector<int>, seconds);
    QFETCH(QVector<int>, passes);
    QFETCH(QVector<double>, pathM);
    QFETCH(int, passesInRow);
    ScenarioRecord peg;
    peg.id = 1;
    peg.proficiency_time = 48;
    // A single check of kind Count. The rows show that the answer 0 meets it and 1 does not.
    peg.checks = {ScenarioCheck{ScenarioCheck::Count, {}}};
    TrainingLog log;
    for (const QString &attempt : attempts) {
        const QStringList part = attempt.split(QLatin1Char(':'));
        // Starts ten minutes apart keep the attempts distinct. No verdict is set on these
        // sessions, so the one compared below comes from the chart's own judgement of time,
        // answers and confirmation.
        TrainingSession training = session(monday.addSecs(600 * log.sessions.size()), part.at(1).toInt());
        if (part.at(0) != QLatin1String("free")) {
            training.scenarioId = part.at(0).toInt();
            training.answers = {part.at(2).toInt()};
            training.confirmed = part.at(3) == QLatin1String("1");
        }
        if (part.size() > 4) {
            TrainingMotion motion;
            motion.metrics.left.path_mm = part.at(4).section(QLatin1Char('+'), 0, 0).toDouble();
            motion.metrics.right.path_mm = part.at(4).section(QLatin1Char('+'), 1, 1).toDouble();
            training.motion = motion;
        }
        log.sessions << training;
    }

    // The leading :: is needed because inside this class the plain name means the test method.
    const TaskChart chart = ::taskChart(log, peg);
    QCOMPARE(chart.proficiencySeconds, 48);
    QVector<int> times;
    QVector<int> passed;
    QVector<double> paths;
    for (int i = 0; i < chart.attempts.size(); ++i) {
        times << chart.attempts.at(i).seconds;
        if (chart.attempts.at(i).verdict == Verdict::Pass)
            passed << i;
        paths << chart.attempts.at(i).pathM;
    }
    QCOMPARE(times, seconds);
    QCOMPARE(passed, passes);
    QCOMPARE(paths, pathM);
    QCOMPARE(chart.anyPath, std::any_of(pathM.cbegin(), pathM.cend(), [](double m) { return m >= 0; }));
    // Unconfirmed attempts count here too: the second row expects 4.
    QCOMPARE(chart.progress.attempts, seconds.size());
    QCOMPARE(chart.progress.passesInRow, passesInRow);
}

// The log is read away from the caller's thread, without waiting on a FIFO in its place; only the
// answer to the latest request arrives.
void TestTrainingLog::readerDeliversTheLatestLog()
{
    QVERIFY(appendTrainingSession(m_log, session(monday, 60)));
    const QString other = TestEnv::root() + "/other_log.txt";
    QVERIFY(TestEnv::writeFile(other, "2026-12-14T09:30:00\t1\tnone\t0\t0\t\t.\n2026-12-15T09:30:00\t2\tnone\t0\t0\t\t.\n"));
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. A reader that simply opened it would never finish.
    const QString fifo = TestEnv::root() + "/fifo_log.txt";
    // mkfifo() fails when the name already exists, so a leftover from an earlier run has to go
    // first.
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    TrainingLogReader reader;
    QSignalSpy read(&reader, &TrainingLogReader::logRead);
    reader.read(m_log);
    reader.read(fifo);
    // Three requests are made without returning to the event loop, so the first two are already
    // out of date when any answer can be delivered.
    reader.read(other);
    QVERIFY(reader.isReading());
    // Nothing may be emitted from within read() itself; answers arrive only once the event loop
    // runs.
    QCOMPARE(read.count(), 0);
    QTRY_VERIFY(!reader.isReading());
    // Gives a late answer to one of the replaced requests time to arrive, so that a count of 1
    // means they were really dropped.
    QTest::qWait(100);
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.at(0).at(0).toString(), other);
    QCOMPARE(read.at(0).at(1).value<TrainingLog>().sessions.size(), 2);

    // As the latest request, the FIFO does get its answer: an empty log, not silence, so a caller
    // is not left waiting.
    reader.read(fifo);
    QTRY_VERIFY(!reader.isReading());
    QCOMPARE(read.count(), 2);
    QCOMPARE(read.at(1).at(1).value<TrainingLog>().sessions.size(), 0);
}

KORVEX_TEST_MAIN(TestTrainingLog)
#include "tst_traininglog.moc"
