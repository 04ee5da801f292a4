#include "tests/common/testenv.h"

#include "app/globals.h"
#include "history/traininglog.h"
#include "users/userstore.h"

#include <QDir>
#include <QFile>

namespace {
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

bool same(const TrainingSession &a, const TrainingSession &b)
{
    return a.start == b.start && a.seconds == b.seconds && a.timer == b.timer && a.countdownSeconds == b.countdownSeconds
        && a.recorded == b.recorded && a.videoName == b.videoName;
}

const QDateTime monday(QDate(2026, 12, 14), QTime(9, 30, 0)); // a Monday
} // namespace

class TestTrainingLog : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void appendAndReadBack();
    void damagedLog_data();
    void damagedLog();
    void finishedTrainingOfTheCurrentUser();
    void unwritableLogLosesNothingElse();
    void weeklySums();
    void longestStreak_data();
    void longestStreak();
    void csv();

private:
    QString m_log;
};

void TestTrainingLog::init()
{
    TestEnv::resetGlobals();
    QDir(dataPath + "Korvex").removeRecursively();
    QVERIFY(QDir().mkpath(usersPath));
    QVERIFY(QDir().mkpath(recordsPath));
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    currentUser = &userList[0];
    m_log = trainingLogPath(currentUser->recordingsFolder());
    QCOMPARE(m_log, recordsPath + "anna/training_log.txt");
}

void TestTrainingLog::appendAndReadBack()
{
    const QVector<TrainingSession> written = {
        session(monday, 125, TimerCountdown, 300, "2026_12_14T09_30_00.mp4"),
        session(monday.addSecs(3600), 61, TimerStopwatch),
        session(monday.addDays(1), 0),
    };
    for (const TrainingSession &s : written)
        QVERIFY(appendTrainingSession(m_log, s));
    const QVector<TrainingSession> read = readTrainingLog(m_log);
    QCOMPARE(read.size(), written.size());
    for (int i = 0; i < read.size(); ++i)
        QVERIFY2(same(read.at(i), written.at(i)), qPrintable(trainingLogLine(read.at(i))));
    QCOMPARE(TestEnv::readFile(m_log).count('\n'), 3);
    QCOMPARE(trainingLogLine(written.first()),
             QStringLiteral("2026-12-14T09:30:00\t125\tcountdown\t300\t1\t2026_12_14T09_30_00.mp4\t."));
}

void TestTrainingLog::damagedLog_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("sessions"); // read after one more append

    const QByteArray good = "2026-12-14T09:30:00\t125\tcountdown\t300\t1\ta.mp4\t.\n";
    QTest::newRow("no log yet") << QByteArray() << 1;
    QTest::newRow("whole line") << good << 2;
    QTest::newRow("last line torn") << good + good.left(20) << 2;
    QTest::newRow("torn in the video name") << good + good.left(good.indexOf("a.mp4") + 3) << 2;
    QTest::newRow("torn before the end mark") << good + good.chopped(2) << 2;
    QTest::newRow("only the line end missing") << good + good.chopped(1) << 3;
    QTest::newRow("only a torn line") << good.left(7) << 1;
    QTest::newRow("garbage line") << QByteArray("not a session\n") + good << 2;
    QTest::newRow("negative seconds") << QByteArray("2026-12-14T09:30:00\t-5\tnone\t0\t0\t\t.\n") << 1;
    QTest::newRow("unknown timer") << QByteArray("2026-12-14T09:30:00\t5\tegg\t0\t0\t\t.\n") << 1;
    QTest::newRow("zeros of a power cut") << good + QByteArray(30, '\0') << 2;
}

// A line cut short (a power failure during the append) is skipped, and the next append does not
// glue itself onto it.
void TestTrainingLog::damagedLog()
{
    QFETCH(QByteArray, before);
    QFETCH(int, sessions);
    if (!before.isEmpty())
        QVERIFY(TestEnv::writeFile(m_log, before));
    const TrainingSession next = session(monday.addDays(2), 42, TimerNone, 0, QString());
    QVERIFY(appendTrainingSession(m_log, next));
    const QVector<TrainingSession> read = readTrainingLog(m_log);
    QCOMPARE(read.size(), sessions);
    QVERIFY(same(read.last(), next));
    QVERIFY(TestEnv::readFile(m_log).endsWith('\n'));
}

void TestTrainingLog::finishedTrainingOfTheCurrentUser()
{
    const QDateTime before = QDateTime::currentDateTime();
    logFinishedTraining(95500, TimerCountdown, QTime(0, 5, 0), true, currentUser->recordingsFolder() + "x.mp4");
    logFinishedTraining(3000, TimerNone, QTime(0, 5, 0), false, currentUser->recordingsFolder() + "y.mp4");
    const QVector<TrainingSession> read = readTrainingLog(m_log);
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0).seconds, 95);
    QCOMPARE(read.at(0).timer, TimerCountdown);
    QCOMPARE(read.at(0).countdownSeconds, 300);
    QVERIFY(read.at(0).recorded);
    QCOMPARE(read.at(0).videoName, QStringLiteral("x.mp4"));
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
    QCOMPARE(readTrainingLog(m_log).size(), 0);
    currentUser = nullptr;
    logFinishedTraining(1000, TimerNone, QTime(), false, QString());
}

void TestTrainingLog::weeklySums()
{
    const QDate today(2026, 12, 16); // Wednesday of the week of `monday`
    const QVector<TrainingSession> sessions = {
        session(monday, 600),                                    // this week
        session(QDateTime(QDate(2026, 12, 13), QTime(23, 59)), 60), // Sunday: last week
        session(QDateTime(QDate(2026, 12, 7), QTime(0, 0)), 120),   // Monday of last week
        session(QDateTime(QDate(2026, 9, 28), QTime(0, 0)), 30),    // the first of the twelve weeks
        session(QDateTime(QDate(2026, 9, 27), QTime(23, 59)), 999), // the Sunday before: too old
        session(QDateTime(QDate(2026, 12, 17), QTime(8, 0)), 5),    // tomorrow: not shown yet
    };
    const TrainingProgress progress = summarizeTraining(sessions, today);
    QCOMPARE(progress.weeks.size(), 12);
    QCOMPARE(progress.weeks.last().monday, QDate(2026, 12, 14));
    QCOMPARE(progress.weeks.first().monday, QDate(2026, 9, 28));
    QCOMPARE(progress.weeks.last().seconds, 600);
    QCOMPARE(progress.weeks.last().sessions, 1);
    QCOMPARE(progress.weeks.at(10).seconds, 180);
    QCOMPARE(progress.weeks.at(10).sessions, 2);
    QCOMPARE(progress.weeks.first().seconds, 30);
    int shown = 0;
    for (const TrainingWeek &week : progress.weeks)
        shown += week.seconds;
    QCOMPARE(shown, 810);
    QCOMPARE(progress.totalSeconds, 600 + 60 + 120 + 30 + 999 + 5);
    QCOMPARE(progress.totalSessions, 6);
    QCOMPARE(summarizeTraining({}, today).weeks.size(), 12);
}

void TestTrainingLog::longestStreak_data()
{
    QTest::addColumn<QVector<int>>("days"); // days after `monday` with a session
    QTest::addColumn<int>("streak");
    QTest::newRow("none") << QVector<int>() << 0;
    QTest::newRow("one day, three sessions") << QVector<int>{0, 0, 0} << 1;
    QTest::newRow("three in a row, out of order") << QVector<int>{2, 0, 1} << 3;
    QTest::newRow("gap breaks it") << QVector<int>{0, 1, 3, 4, 5, 7} << 3;
    QTest::newRow("across a month") << QVector<int>{16, 17, 18, 19} << 4;
}

void TestTrainingLog::longestStreak()
{
    QFETCH(QVector<int>, days);
    QFETCH(int, streak);
    QVector<TrainingSession> sessions;
    for (int day : days)
        sessions << session(monday.addDays(day), 60);
    QCOMPARE(summarizeTraining(sessions, monday.date()).longestStreakDays, streak);
}

void TestTrainingLog::csv()
{
    const QByteArray csv = trainingLogCsv({session(monday, 125, TimerCountdown, 300, "a,b.mp4"), session(monday, 5)});
    QCOMPARE(csv, QByteArray("start,duration_seconds,timer,countdown_seconds,recorded,video\n"
                             "2026-12-14T09:30:00,125,countdown,300,yes,\"a,b.mp4\"\n"
                             "2026-12-14T09:30:00,5,none,0,no,\n"));
}

KORVEX_TEST_MAIN(TestTrainingLog)
#include "tst_traininglog.moc"
