/*
 * Checks how attempts at a timed training task are judged and how the judgements add up to
 * proficiency. Qt Test runs verdict() and progress() once per row of the table that the matching
 * _data function fills. A row's task comes from pegTransfer(), and the answer of the code under
 * test is compared with the row's expected columns. Progress rows write their attempts as short
 * tokens, which attemptsOf() turns into records before proficiencyProgress() counts them.
 */
#include "tests/common/testenv.h"

#include "scenarios/proficiency.h"

namespace {

// A task like the peg transfer: 48 s and one count check.
ScenarioRecord pegTransfer(int consecutive = 2, int further = 0)
{
    ScenarioRecord task;
    task.proficiency_time = 48;
    ScenarioCheck drops;
    drops.kind = ScenarioCheck::Count;
    task.checks = {drops};
    task.consecutive_passes = consecutive;
    task.further_passes = further;
    return task;
}

// Attempts written as tokens, each a letter and the seconds: P a pass, S slow (checks met, over
// the time), D a drop (in time, a check not met), U unconfirmed (stored without answers though in
// time), A confirmed with the check unanswered.
QVector<TaskAttempt> attemptsOf(const QString &tokens)
{
    QVector<TaskAttempt> attempts;
    for (const QString &token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        TaskAttempt attempt;
        // The seconds follow the letter directly, so "P40" gives 40.
        attempt.seconds = token.mid(1).toInt();
        attempt.confirmed = token[0] != QLatin1Char('U');
        // P and S both fall to the default answer 0, no drops. Only the seconds tell them apart:
        // P40 is within the 48 s and S50 is over it, so a row has to pick seconds that fit its
        // letter.
        switch (token[0].toLatin1()) {
        case 'D':
            attempt.answers = {1};
            break;
        case 'A':
            attempt.answers = {NotAnswered};
            break;
        case 'U':
            attempt.answers = {NotAnswered};
            break;
        default:
            attempt.answers = {0};
            break;
        }
        attempts << attempt;
    }
    return attempts;
}

QString repeated(const QString &token, int times)
{
    // The token may itself hold several attempts: "P45 S49" repeated 10 times gives 20.
    QStringList tokens;
    for (int i = 0; i < times; ++i)
        tokens << token;
    return tokens.join(QLatin1Char(' '));
}

} // namespace

// Makes Verdict known to Qt's meta-type system, which addColumn() and QFETCH rely on. It has to
// stand at global scope and before their first use of the type.
Q_DECLARE_METATYPE(Verdict)

class TestProficiency : public QObject
{
    Q_OBJECT
private slots:
    void verdict_data();
    void verdict();
    void unconfirmedAttemptHasNoVerdict();
    void progress_data();
    void progress();
};

void TestProficiency::verdict_data()
{
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QVector<int>>("answers");
    QTest::addColumn<Verdict>("expected");
    const int yes = ScenarioCheck::YesNo;
    const int count = ScenarioCheck::Count;
    // The proficiency time is 48 s throughout.
    QTest::newRow("at the proficiency time") << QVector<int>{count} << 48 << QVector<int>{0} << Verdict::Pass;
    // The limit is inclusive: 48 s passes and 49 s does not.
    QTest::newRow("a second over") << QVector<int>{count} << 49 << QVector<int>{0} << Verdict::NotYet;
    QTest::newRow("no time at all") << QVector<int>{count} << 0 << QVector<int>{0} << Verdict::Pass;
    QTest::newRow("fast with one drop") << QVector<int>{count} << 30 << QVector<int>{1} << Verdict::NotYet;
    QTest::newRow("drop not counted yet") << QVector<int>{count} << 30 << QVector<int>{NotAnswered} << Verdict::None;
    QTest::newRow("negative count") << QVector<int>{count} << 30 << QVector<int>{-2} << Verdict::None;
    QTest::newRow("checks met") << QVector<int>{yes, yes} << 40 << QVector<int>{1, 1} << Verdict::Pass;
    QTest::newRow("a check not met") << QVector<int>{yes, yes} << 40 << QVector<int>{1, 0} << Verdict::NotYet;
    // An unanswered check outweighs one that is not met and, in the next row, a time over the
    // limit: without a full set of answers there is no verdict.
    QTest::newRow("not met and unanswered") << QVector<int>{yes, yes} << 40 << QVector<int>{NotAnswered, 0} << Verdict::None;
    QTest::newRow("over time, one unanswered") << QVector<int>{yes, yes} << 90 << QVector<int>{1, NotAnswered} << Verdict::None;
    QTest::newRow("yes/no answered 2") << QVector<int>{yes} << 40 << QVector<int>{2} << Verdict::None;
    QTest::newRow("fewer answers than checks") << QVector<int>{yes, count} << 40 << QVector<int>{1} << Verdict::None;
    QTest::newRow("more answers than checks") << QVector<int>{yes} << 40 << QVector<int>{1, 1} << Verdict::None;
    QTest::newRow("no checks, in time") << QVector<int>{} << 48 << QVector<int>{} << Verdict::Pass;
    QTest::newRow("no checks, over time") << QVector<int>{} << 49 << QVector<int>{} << Verdict::NotYet;
    // The two kinds are met by opposite answers, a count by 0 and a yes/no by 1, so an answer has
    // to be judged by the kind at its own place. The next row answers 1 to both, and the count
    // fails.
    QTest::newRow("mixed checks met") << QVector<int>{count, yes} << 10 << QVector<int>{0, 1} << Verdict::Pass;
    QTest::newRow("count answered as a yes") << QVector<int>{count, yes} << 10 << QVector<int>{1, 1} << Verdict::NotYet;
}

void TestProficiency::verdict()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(int, seconds);
    QFETCH(QVector<int>, answers);
    QFETCH(Verdict, expected);
    ScenarioRecord task = pegTransfer();
    // pegTransfer() brings a count check of its own, which would leave the row's answers one
    // short.
    task.checks.clear();
    for (int kind : kinds) {
        ScenarioCheck check;
        check.kind = ScenarioCheck::Kind(kind);
        task.checks << check;
    }
    QCOMPARE(trainingVerdict(task, seconds, answers), expected);
}

void TestProficiency::unconfirmedAttemptHasNoVerdict()
{
    const ScenarioRecord task = pegTransfer();
    TaskAttempt attempt;
    attempt.seconds = 40;
    attempt.answers = {0};
    attempt.confirmed = true;
    QCOMPARE(attemptVerdict(task, attempt), Verdict::Pass);
    attempt.confirmed = false;
    QCOMPARE(attemptVerdict(task, attempt), Verdict::None);
}

void TestProficiency::progress_data()
{
    QTest::addColumn<int>("consecutive");
    QTest::addColumn<int>("further");
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<int>("inRow");
    QTest::addColumn<int>("furtherPasses");
    QTest::addColumn<bool>("proficient");
    QTest::addColumn<int>("best");

    QTest::newRow("no attempt") << 2 << 0 << "" << 0 << 0 << false << -1;
    QTest::newRow("one pass") << 2 << 0 << "P40" << 1 << 0 << false << 40;
    QTest::newRow("two passes in a row") << 2 << 0 << "P45 P40" << 2 << 0 << true << 40;
    QTest::newRow("a slow one between passes") << 2 << 0 << "P40 S50 P45" << 1 << 0 << false << 40;
    QTest::newRow("a drop between passes") << 2 << 0 << "P40 D30 P45" << 1 << 0 << false << 40;
    QTest::newRow("fails, then two passes") << 2 << 0 << "S50 D20 P44 P46" << 2 << 0 << true << 44;
    QTest::newRow("unconfirmed is no pass") << 2 << 0 << "P40 U30 P45" << 1 << 0 << false << 40;
    QTest::newRow("unanswered is no pass") << 2 << 0 << "P40 A30 P45" << 1 << 0 << false << 40;
    // A completed run is kept: S60 and D10 come after the two passes and reset nothing. D10 is the
    // shortest time but does not become the best, because its check was not met.
    QTest::newRow("kept after a later fail") << 2 << 0 << "P40 P41 S60 D10" << 2 << 0 << true << 40;
    // Slow attempts with their checks met do count for the best time, so it is 55 here, while D20
    // is passed over.
    QTest::newRow("best time of slow attempts") << 2 << 0 << "S60 S55 D20" << 0 << 0 << false << 55;
    QTest::newRow("three in a row, broken") << 3 << 0 << "P40 P41 S60 P42 P43" << 2 << 0 << false << 40;
    QTest::newRow("three in a row") << 3 << 0 << "P40 P41 P42" << 3 << 0 << true << 40;
    QTest::newRow("then 10 more: the run first") << 2 << 10 << "P40 P41" << 2 << 0 << false << 40;
    // P40 and P41 are each cut off by a slow attempt. P42 and P43 make the run and no pass follows
    // it, hence 0 further passes.
    QTest::newRow("then 10 more: passes before the run do not count")
        << 2 << 10 << "P40 S50 P41 S50 P42 P43" << 2 << 0 << false << 40;
    // P40 and P41 are the run; P42, P43 and P44 are the 3 further passes.
    QTest::newRow("then 10 more: fails between do not reset")
        << 2 << 10 << "P40 P41 P42 S60 P43 D30 U20 P44" << 2 << 3 << false << 40;
    QTest::newRow("then 10 more: done")
        << 2 << 10 << "P47 P46 " + repeated("P45 S49", 10) << 2 << 10 << true << 45;
    QTest::newRow("then 10 more: one short")
        << 2 << 10 << "P47 P46 " + repeated("P45", 9) + " D40 A30 U20" << 2 << 9 << false << 45;
    // 2 of the 20 passes make the run and 18 remain, of which 10 are counted.
    QTest::newRow("then 10 more: counting stops at 10") << 2 << 10 << repeated("P40", 20) << 2 << 10 << true << 40;
}

void TestProficiency::progress()
{
    QFETCH(int, consecutive);
    QFETCH(int, further);
    QFETCH(QString, attempts);
    QFETCH(int, inRow);
    QFETCH(int, furtherPasses);
    QFETCH(bool, proficient);
    QFETCH(int, best);

    const QVector<TaskAttempt> list = attemptsOf(attempts);
    const ProficiencyProgress progress = proficiencyProgress(pegTransfer(consecutive, further), list);
    // Failed and unconfirmed attempts are counted here too.
    QCOMPARE(progress.attempts, list.size());
    QCOMPARE(progress.consecutiveNeeded, consecutive);
    QCOMPARE(progress.furtherNeeded, further);
    QCOMPARE(progress.passesInRow, inRow);
    QCOMPARE(progress.furtherPasses, furtherPasses);
    QCOMPARE(progress.proficient(), proficient);
    QCOMPARE(progress.bestSeconds, best);
}

// The class has Q_OBJECT and is defined in a .cpp, so its moc output has to be included after it.
KORVEX_TEST_MAIN(TestProficiency)
#include "tst_proficiency.moc"
