/*
 * Checks the lab's functions by writing the files they read, calling them and comparing the
 * results. init() rebuilds the data folders and the task catalogue before each test, so that
 * users, logs and settings of one test do not reach the next. Tests that need trainings build them
 * with session(), store them through log() and read them back through the log reader, readLab() or
 * labCsv(). The _data() functions supply the rows of the table-driven tests. reportReadBack() goes
 * another way: it fills the report's content in memory and runs pdftotext and pdftoppm on the PDF,
 * so both programs must be installed.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "history/traininglog.h"
#include "lab/labreport.h"
#include "lab/labroles.h"
#include "lab/labtable.h"
#include "lab/trainees.h"
#include "scenarios/scenariofile.h"
#include "users/userstore.h"

#include <QDir>
#include <QImage>
#include <QProcess>

// labCells_data() keeps whole lists of sessions in a test column, and Qt Test stores column values
// by their metatype, so the type has to be declared.
Q_DECLARE_METATYPE(QVector<TrainingSession>)

// The lab's own data: instructors and passphrases, the lab settings, the trainees behind the
// login tiles, the lab table's cells, the trainee's report and the lab's CSV.
class TestLab : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row too, so each row of labCells() can create "anna"
    // anew.
    void init();
    void passphraseKeptAsSaltedSlowHash();
    void instructorsAndSettingsFiles();
    // Qt Test runs the function with _data at the end of its name first, then calls the test once
    // for each row it added.
    void lockoutTimes_data();
    void lockoutTimes();
    void lastTrainingReadFromTheLogsEnd();
    void labCells_data();
    void labCells();
    void sortsAndArchived();
    void reportReadBack();
    void labCsvNamesEveryTrainee();

private:
    // Builds a session from an ISO time, with the verdict that the catalogue's record of the task
    // gives it.
    static TrainingSession session(const QString &start, int task, int seconds, QVector<int> answers, bool confirmed = true);
    static void log(const QString &user, const QVector<TrainingSession> &sessions);
};

void TestLab::init()
{
    TestEnv::resetGlobals();
    // Removing comes before creating; the other way round would take away the folders just made.
    QDir(dataPath + QStringLiteral("Korvex")).removeRecursively();
    createDataDirectories();
    // The cells of a lab row follow the order of this list, so the tests use it both as input and
    // to find a task's cell.
    scenarioList = loadScenarios(QString());
}

TrainingSession TestLab::session(const QString &start, int task, int seconds, QVector<int> answers, bool confirmed)
{
    TrainingSession s;
    s.start = QDateTime::fromString(start, Qt::ISODate);
    // The strings name no zone and are read as local time. setTimeSpec() keeps the digits and only
    // changes the zone, so "2026-01-05T10:00:00" means 10:00 UTC on whatever machine runs the
    // test.
    s.start.setTimeSpec(Qt::UTC);
    s.seconds = seconds;
    s.scenarioId = task;
    s.answers = std::move(answers);
    s.confirmed = confirmed;
    // A task id that the catalogue lacks leaves the verdict at its default. An unconfirmed session
    // gets Verdict::None even if its time and answers would pass.
    if (const ScenarioRecord *record = scenarioById(task))
        s.verdict = confirmed ? trainingVerdict(*record, seconds, s.answers) : Verdict::None;
    return s;
}

// Appends the sessions in the order given. A failed append marks the test as failed but leaves
// only this helper, so the caller goes on.
void TestLab::log(const QString &user, const QVector<TrainingSession> &sessions)
{
    for (const TrainingSession &s : sessions)
        QVERIFY(appendTrainingSession(trainingLogPath(recordsPath + user + QLatin1Char('/')), s));
}

void TestLab::passphraseKeptAsSaltedSlowHash()
{
    // The digits are the same bytes in Latin-1 and in UTF-8, so the search for "2027" below finds
    // a plain copy of the passphrase in either encoding, which the search for the UTF-8 text alone
    // would not.
    const QString text = QStringLiteral("Ärztekammer 2027");
    const QByteArray first = Lab::hashPassphrase(text);
    const QByteArray second = Lab::hashPassphrase(text);
    QVERIFY(first.startsWith("$argon2id$"));
    // Salted: the same passphrase gives another hash each time.
    QVERIFY(first != second);
    // Both hashes match although they differ, because the encoded form of Argon2 carries its salt
    // with it.
    QVERIFY(Lab::passphraseMatches(first, text));
    QVERIFY(Lab::passphraseMatches(second, text));
    QVERIFY(!Lab::passphraseMatches(first, QStringLiteral("Ärztekammer 2028")));
    QVERIFY(!Lab::passphraseMatches(first, QString()));
    // An instructor can be listed with an empty hash, before a passphrase is set; such a hash must
    // not match a text.
    QVERIFY(!Lab::passphraseMatches(QByteArray(), text));
    QVERIFY(Lab::writeInstructors(usersPath, {{QStringLiteral("usr"), first}}));
    const QByteArray file = TestEnv::readFile(Lab::instructorsPath(usersPath));
    QVERIFY(file.contains(first));
    QVERIFY(!file.contains(text.toUtf8()));
    QVERIFY(!file.contains("2027"));
}

void TestLab::instructorsAndSettingsFiles()
{
    // Without the file, the installation's first user is the one instructor.
    QCOMPARE(Lab::readInstructors(usersPath, QStringLiteral("usr")).size(), 1);
    // With no first user to fall back on, the list is empty and does not hold a nameless
    // instructor.
    QVERIFY(Lab::readInstructors(usersPath, QString()).isEmpty());
    // The tab and the # could be taken for a separator or a comment in a text file, and the ë
    // depends on the encoding; the name has to come back unchanged.
    const QString odd = QStringLiteral("Zoë\tvan #Dijk");
    QVERIFY(Lab::writeInstructors(usersPath, {{QStringLiteral("usr"), "$argon2id$x"}, {odd, {}}}));
    // The fallback name adds nothing once the file exists: two entries written, two read, in the
    // same order.
    const QVector<Lab::Instructor> back = Lab::readInstructors(usersPath, QStringLiteral("usr"));
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(1).name, odd);
    QVERIFY(back.at(1).passphraseHash.isEmpty());
    // Names match regardless of case, beyond ASCII as well: Ë finds ë.
    QVERIFY(Lab::findInstructor(back, QStringLiteral("ZOË\tVAN #DIJK")));
    // The record files stay as they are: nothing is written into them.
    QVERIFY(createUser(QStringLiteral("usr"), QStringLiteral("1234")));
    QCOMPARE(QFileInfo(usersPath + QStringLiteral("usr.usr")).size(), qint64(UserRecord::Size));

    // The second idle_logout_minutes is no number, so the 3 read before it stands and does not
    // turn into the default of 10 that empty input gives below.
    Lab::LabSettings settings = Lab::parseLabSettings("idle_logout_minutes=3\nsettings=instructors\narchived=bob\nfuture_key=1\nidle_logout_minutes=oops\n");
    QCOMPARE(settings.idleLogoutMinutes, 3);
    QVERIFY(settings.settingsInstructorsOnly);
    QVERIFY(!settings.newTraineeInstructorsOnly);
    QCOMPARE(settings.archived, QStringList{"bob"});
    settings.archived << odd;
    QVERIFY(Lab::writeLabSettings(usersPath, settings));
    const Lab::LabSettings again = Lab::readLabSettings(usersPath);
    QCOMPARE(again.archived, (QStringList{"bob", odd}));
    // A key the parser does not know survives reading and writing. The malformed
    // idle_logout_minutes line is not kept among these lines.
    QCOMPARE(again.otherLines, QStringList{"future_key=1"});
    QCOMPARE(Lab::parseLabSettings(QByteArray()).idleLogoutMinutes, 10);
}

void TestLab::lockoutTimes_data()
{
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("lockedSeconds"); // after that many wrong PINs, each lock waited out

    // The expected locks double from five to ten to fifteen wrong PINs: 30, 60, 120 s. Going on
    // like that, sixty would come to 30 * 2^11 = 61440 s, so the last row shows the limit of 3600
    // s.
    QTest::newRow("four") << 4 << 0;
    QTest::newRow("five") << 5 << 30;
    QTest::newRow("ten") << 10 << 60;
    QTest::newRow("fifteen") << 15 << 120;
    QTest::newRow("sixty: an hour at most") << 60 << 3600;
}

void TestLab::lockoutTimes()
{
    QFETCH(int, wrong);
    QFETCH(int, lockedSeconds);
    Lab::PinAttempts attempts;
    // A clock of the test's own, in milliseconds, handed to both functions, so an hour's lock
    // takes no real time. Locks are counted in seconds, hence the factor 1000 below.
    qint64 now = 0;
    int lastLock = 0;
    for (int i = 0; i < wrong; ++i) {
        // The fifth wrong PIN comes at 5000 ms and locks for 30 s; the sixth comes at 5000 + 1000
        // + 30000 = 36000 ms, one second after that lock has run out.
        now += 1000 + qint64(lastLock) * 1000; // each lock waited out
        Lab::countWrongPin(attempts, now);
        lastLock = Lab::lockSecondsLeft(attempts, now);
    }
    QCOMPARE(lastLock, lockedSeconds);
    // While locked, more wrong PINs change nothing.
    if (lockedSeconds > 0) {
        Lab::countWrongPin(attempts, now + 1);
        QCOMPARE(Lab::lockSecondsLeft(attempts, now), lockedSeconds);
        // The lock ends exactly its full length after the PIN that caused it: for five wrong PINs,
        // set at 5000 ms and over at 35000 ms. Had the extra PIN prolonged it, seconds would be
        // left here.
        QCOMPARE(Lab::lockSecondsLeft(attempts, now + qint64(lockedSeconds) * 1000), 0);
    }
}

void TestLab::lastTrainingReadFromTheLogsEnd()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    const QString path = trainingLogPath(recordsPath + QStringLiteral("anna/"));
    // Before the first training the answer is an invalid time, not a default that would look like
    // a real day.
    QVERIFY(!lastTrainingInLog(path).isValid());
    // Hourly trainings from 2024-01-01 08:00 UTC; number 3000 starts 2999 hours later, on
    // 2024-05-05 at 07:00. The log gets so long that a reader starting near its end begins in the
    // middle of the file.
    QVector<TrainingSession> many;
    for (int i = 0; i < 3000; ++i)
        many << session(QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC).addSecs(i * 3600).toString(Qt::ISODate), 3, 50, {1, 1});
    log(QStringLiteral("anna"), many);
    // A reset line and a line cut short by a power failure come after the last training.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // Both lines are dated after the last training, in 2030 and 2031, so taking the date of the
    // last line would give a wrong answer. The second one breaks off after its fifth field,
    // without a line end.
    file.write(totalResetLine({QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC), 5}).toUtf8() + "\n");
    file.write("2031-01-01T00:00:00\t60\tnone\t0\t0");
    file.close();
    QCOMPARE(lastTrainingInLog(path), many.last().start);
}

void TestLab::labCells_data()
{
    // In the columns best and last, -1 means that there is no such time. The best time comes from
    // passes only, the last time from the latest attempt, passed or not.
    QTest::addColumn<QVector<TrainingSession>>("sessions");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("best");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("inRow");
    QTest::addColumn<QDate>("proficientOn");

    // Ligating loop (id 3): 53 s, two yes/no checks, proficient after 2 passes in a row.
    QTest::newRow("not started") << QVector<TrainingSession>{} << 0 << 0 << -1 << -1 << 0 << QDate();
    QTest::newRow("one pass") << QVector<TrainingSession>{session("2026-01-05T10:00:00", 3, 50, {1, 1})} << 1 << 1 << 50 << 50 << 1 << QDate();
    // 54 s is one second over the limit and breaks the row: three attempts and two passes, but
    // only one in a row, so no proficiency.
    QTest::newRow("pass, too slow, pass") << QVector<TrainingSession>{
        session("2026-01-05T10:00:00", 3, 50, {1, 1}), session("2026-01-06T10:00:00", 3, 54, {1, 1}),
        session("2026-01-07T10:00:00", 3, 45, {1, 1})} << 3 << 2 << 45 << 45 << 1 << QDate();
    // 60 s fails, then 52 and 51 s make two in a row on 9 January. The failure of 70 s in February
    // becomes the last time, but it neither takes the proficiency back nor lowers the 2 in a row.
    QTest::newRow("proficient on the day of the second in a row") << QVector<TrainingSession>{
        session("2026-01-05T10:00:00", 3, 60, {1, 1}), session("2026-01-06T10:00:00", 3, 52, {1, 1}),
        session("2026-01-09T10:00:00", 3, 51, {1, 1}), session("2026-02-01T10:00:00", 3, 70, {0, 1})}
        << 4 << 2 << 51 << 70 << 2 << QDate(2026, 1, 9);
    // The unconfirmed 40 s counts as an attempt, but the best time is 41, although 40 was faster.
    QTest::newRow("an unconfirmed one is no pass") << QVector<TrainingSession>{
        session("2026-01-05T10:00:00", 3, 40, {1, 1}, false), session("2026-01-06T10:00:00", 3, 41, {1, 1})}
        << 2 << 1 << 41 << 41 << 1 << QDate();
    // 30 s is well in time, but one wrong answer is enough to fail: the time shows as the last
    // one, not as the best.
    QTest::newRow("a failed check") << QVector<TrainingSession>{session("2026-01-05T10:00:00", 3, 30, {1, 0})}
        << 1 << 0 << -1 << 30 << 0 << QDate();
    // Only the last of the three sessions has id 3. Its 53 s equal the limit and still pass.
    QTest::newRow("other tasks and free trainings do not count") << QVector<TrainingSession>{
        session("2026-01-05T10:00:00", 1, 30, {0}), session("2026-01-05T11:00:00", -1, 30, {}),
        session("2026-01-05T12:00:00", 3, 53, {1, 1})} << 1 << 1 << 53 << 53 << 1 << QDate();
}

void TestLab::labCells()
{
    QFETCH(QVector<TrainingSession>, sessions);
    QFETCH(int, attempts);
    QFETCH(int, passes);
    QFETCH(int, best);
    QFETCH(int, last);
    QFETCH(int, inRow);
    QFETCH(QDate, proficientOn);

    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    // The sessions go through the log file, so the cell is counted from what was read back from
    // disk.
    log(QStringLiteral("anna"), sessions);
    const QVector<LabRow> rows = readLab(*stationTrainees(), scenarioList);
    QCOMPARE(rows.size(), 1);
    // A row has one cell per task in the order of the list given to readLab(), so the position of
    // id 3 in scenarioList is also the index of its cell.
    int at = -1;
    for (int i = 0; i < scenarioList.size(); ++i) {
        if (scenarioList.at(i).id == 3)
            at = i;
    }
    QVERIFY(at >= 0);
    const LabCell &cell = rows.first().cells.at(at);
    QCOMPARE(cell.progress.attempts, attempts);
    QCOMPARE(cell.passes, passes);
    QCOMPARE(cell.progress.bestSeconds, best);
    QCOMPARE(cell.lastSeconds, last);
    QCOMPARE(cell.progress.passesInRow, inRow);
    QCOMPARE(cell.proficientOn, proficientOn);
    // The date and proficient() have to agree: a valid date exactly when the task counts as
    // proficient.
    QCOMPARE(cell.progress.proficient(), proficientOn.isValid());
}

void TestLab::sortsAndArchived()
{
    for (const char *name : {"cara", "Anna", "bob", "dan"})
        QVERIFY(createUser(QString::fromLatin1(name), QStringLiteral("1234")));
    // The logs are chosen so that the three orders differ: bob has two passes in a row, cara has
    // one but trained last, dan's 90 s are over the limit, and Anna never trained.
    log(QStringLiteral("bob"), {session("2026-03-01T10:00:00", 3, 50, {1, 1}), session("2026-03-02T10:00:00", 3, 50, {1, 1})});
    log(QStringLiteral("cara"), {session("2026-04-01T10:00:00", 3, 50, {1, 1})});
    log(QStringLiteral("dan"), {session("2026-02-01T10:00:00", 3, 90, {1, 1})});
    QVERIFY(TestEnv::writeFile(usersPath + QStringLiteral("lab_settings.txt"), "archived=dan\n"));
    QVector<LabRow> rows = readLab(*stationTrainees(), scenarioList);
    // Holds rows by reference, so each call lists the names as the latest sortLab() left them.
    auto names = [&rows] {
        QStringList list;
        for (const LabRow &row : rows)
            list << row.trainee.name;
        return list;
    };
    sortLab(rows, LabSort::Name);
    QCOMPARE(names(), (QStringList{"Anna", "bob", "cara", "dan"}));
    sortLab(rows, LabSort::LastTraining);
    QCOMPARE(names(), (QStringList{"cara", "bob", "dan", "Anna"}));
    sortLab(rows, LabSort::Progress);
    // dan's failed training does not put him before Anna, who has none. The sort before had left
    // dan ahead of her, so that order does not carry over either.
    QCOMPARE(names(), (QStringList{"bob", "cara", "Anna", "dan"}));
    // The lab table shows the archived, the login tiles do not.
    QVERIFY(rows.last().trainee.archived);
    QStringList tiles;
    for (const Trainee &t : loginOrder(stationTrainees()->trainees()))
        tiles << t.name;
    // Latest training first: cara in April, bob in March, then Anna without a training.
    QCOMPARE(tiles, (QStringList{"cara", "bob", "Anna"}));
}

void TestLab::reportReadBack()
{
    QVERIFY(createUser(QStringLiteral("Zoë Brandt"), QStringLiteral("1234")));
    TrainingMotion motion;
    // The report adds both hands: 1500 + 500 mm are the 2.00 m looked for below.
    motion.metrics.left.path_mm = 1500;
    motion.metrics.right.path_mm = 500;
    motion.mmPerPixel = 0.2;
    TrainingSession tracked = session("2026-01-05T10:00:00", 3, 60, {1, 1});
    tracked.motion.emplace(motion);
    TrainingSession shorter = session("2026-01-06T10:00:00", 3, 52, {1, 1});
    // tracked already has its own copy, so this changes the second session only: 900 + 500 mm are
    // 1.40 m.
    motion.metrics.left.path_mm = 900;
    shorter.motion.emplace(motion);
    const QVector<TrainingSession> sessions{tracked, shorter, session("2026-01-09T10:00:00", 3, 51, {1, 1}),
                                            session("2026-01-10T10:00:00", 1, 47, {0})};
    ReportContent content;
    content.station = QStringLiteral("Room 2, box 1");
    content.trainee.name = QStringLiteral("Zoë Brandt");
    content.log.sessions = sessions;
    content.tasks = scenarioList;
    for (const ScenarioRecord &task : scenarioList)
        content.titles.insert(task.id, currentTitle(task));
    // This locale writes the day before the month, so 5 January has to appear as 05/01/2026.
    content.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    QElapsedTimer clock;
    clock.start();
    const QByteArray pdf = traineeReportPdf(content);
    // Time and size are only logged; no limit is checked.
    qInfo() << "report" << clock.elapsed() << "ms" << pdf.size() << "bytes";
    QVERIFY(pdf.startsWith("%PDF"));
    const QString path = TestEnv::root() + QStringLiteral("/report.pdf");
    QVERIFY(TestEnv::writeFile(path, pdf));

    QProcess text;
    // The dash sends the text to standard output. If the program cannot be started,
    // waitForFinished() returns false and the test fails there.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    QCOMPARE(text.exitCode(), 0);
    // The PDF's text may join "fi" into one ligature.
    const QString read = QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0xFB01), QLatin1String("fi"));
    // 05/01 and 10/01 are the first and the last training. 09/01 is the day of proficiency for
    // task 3: 60 s fail, then 52 s on the 6th and 51 s on the 9th are two passes in a row.
    for (const QString &wanted : {QStringLiteral("Training report"), QStringLiteral("Room 2, box 1"), QStringLiteral("Zoë Brandt"),
                                  QStringLiteral("05/01/2026"), QStringLiteral("10/01/2026"), QStringLiteral("09/01/2026"),
                                  QStringLiteral("Instructor's name"), QStringLiteral("Signature"), QStringLiteral("Proficiency time: 53 s"),
                                  QStringLiteral("2.00 m, then 1.40 m")})
        QVERIFY2(read.contains(wanted), qPrintable(wanted + QStringLiteral(" not in:\n") + read));
    // Every task of the catalogue has its row.
    for (const ScenarioRecord &task : scenarioList)
        QVERIFY2(read.contains(currentTitle(task)), qPrintable(currentTitle(task)));

    QProcess picture;
    const QString prefix = TestEnv::root() + QStringLiteral("/report");
    picture.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path, prefix});
    QVERIFY(picture.waitForFinished(30000));
    QCOMPARE(picture.exitCode(), 0);
    // pdftoppm adds the page number to the prefix, padded to the digits of the page count: "-1"
    // holds for up to nine pages, from ten on it would be "-01".
    QImage page(prefix + QStringLiteral("-1.png"));
    QVERIFY(!page.isNull());
    QVERIFY(page.height() > page.width()); // A4 upright
    // The page carries ink beyond its title: the table and the charts.
    int dark = 0;
    // Starting a third of the way down leaves out the title. At 60 dpi an A4 page is about 496 by
    // 702 pixels, so the count begins near row 234, and 500 dark pixels are a small share of the
    // rest.
    for (int y = page.height() / 3; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    }
    QVERIFY(dark > 500);
}

void TestLab::labCsvNamesEveryTrainee()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    QVERIFY(createUser(QStringLiteral("=bob, jr"), QStringLiteral("1234")));
    // The second session belongs to no task. The lab table leaves it out, but the CSV has a line
    // for it.
    log(QStringLiteral("anna"), {session("2026-01-05T10:00:00", 3, 50, {1, 1}), session("2026-01-06T10:00:00", -1, 30, {})});
    log(QStringLiteral("=bob, jr"), {session("2026-01-07T10:00:00", 3, 70, {1, 1})});
    const QList<QByteArray> lines = labCsv(*stationTrainees(), QLatin1Char(','), {}).split('\n');
    // Splitting at the line ends leaves one empty piece after the last of them: 1 + 3 + 1 = 5.
    QCOMPARE(lines.size(), 5); // header, three trainings, the end
    QVERIFY(lines.at(0).startsWith("Trainee,"));
    int anna = 0;
    int bob = 0;
    for (const QByteArray &line : lines) {
        anna += line.startsWith("anna,");
        // A spreadsheet would take a name that starts with = for a formula, so an apostrophe goes
        // before it. The comma in the name is also the separator, so the field is quoted.
        bob += line.startsWith("\"'=bob, jr\",");
    }
    QCOMPARE(anna, 2);
    QCOMPARE(bob, 1);
}

KORVEX_TEST_MAIN(TestLab)
#include "tst_lab.moc"
