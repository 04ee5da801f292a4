/*
 * Judges trainings against a task's standard and sums up a list of attempts as progress, which is
 * then put into words. Each attempt goes through attemptVerdict to trainingVerdict, which asks
 * checkMet about every answer; proficiencyProgress replays the attempts in the order given.
 * Nothing is kept between calls, so progress is worked out anew from the whole list.
 */
#include "scenarios/proficiency.h"

#include <QCoreApplication>
#include <QStringList>

bool checkMet(const ScenarioCheck &check, int answer)
{
    // NotAnswered (-1) meets neither kind.
    return check.kind == ScenarioCheck::Count ? answer == 0 : answer == 1;
}

Verdict trainingVerdict(const ScenarioRecord &task, int seconds, const QVector<int> &answers)
{
    if (answers.size() != task.checks.size())
        return Verdict::None;
    bool met = true;
    for (int i = 0; i < answers.size(); ++i) {
        const int answer = answers[i];
        const bool valid = task.checks[i].kind == ScenarioCheck::Count ? answer >= 0 : (answer == 0 || answer == 1);
        if (!valid)
            return Verdict::None;
        // The loop goes on after an unmet check, because a later invalid answer must still turn
        // the result into None: for two yes/no checks, answers 0 and -1 give None, not NotYet.
        met = met && checkMet(task.checks[i], answer);
    }
    return met && seconds >= 0 && seconds <= task.proficiency_time ? Verdict::Pass : Verdict::NotYet;
}

Verdict attemptVerdict(const ScenarioRecord &task, const TaskAttempt &attempt)
{
    return attempt.confirmed ? trainingVerdict(task, attempt.seconds, attempt.answers) : Verdict::None;
}

ProficiencyProgress proficiencyProgress(const ScenarioRecord &task, const QVector<TaskAttempt> &attempts)
{
    ProficiencyProgress progress;
    // At least one pass is needed, otherwise a task with 0 would count as reached before any
    // attempt.
    progress.consecutiveNeeded = qMax(1, task.consecutive_passes);
    progress.furtherNeeded = qMax(0, task.further_passes);
    progress.attempts = attempts.size();
    for (const TaskAttempt &attempt : attempts) {
        const Verdict verdict = attemptVerdict(task, attempt);
        // A verdict means there is one answer per check, so indexing the answers by check stays in
        // range. A NotYet attempt that was merely too slow can still set the best time.
        if (verdict != Verdict::None) {
            bool allMet = true;
            for (int i = 0; i < task.checks.size(); ++i)
                allMet = allMet && checkMet(task.checks[i], attempt.answers[i]);
            if (allMet && (progress.bestSeconds < 0 || attempt.seconds < progress.bestSeconds))
                progress.bestSeconds = attempt.seconds;
        }
        const bool pass = verdict == Verdict::Pass;
        // The pass that completes the run is not also a further pass. With 2 needed and 1 further,
        // pass, fail, pass, pass, fail, pass gives runs of 1, 0, 1, 2, then stays at 2 and ends
        // with 1 further pass.
        if (!progress.consecutiveReached())
            progress.passesInRow = pass ? progress.passesInRow + 1 : 0;
        else if (pass && progress.furtherPasses < progress.furtherNeeded)
            ++progress.furtherPasses;
    }
    return progress;
}

QString proficiencyProgressText(const ProficiencyProgress &progress)
{
    if (progress.attempts == 0)
        return QString();
    // The texts keep the translation context of the catalogue's card, which said them first.
    QStringList parts;
    if (progress.bestSeconds >= 0)
        parts << QCoreApplication::translate("QScenarioFrame", "Best time: %1 s").arg(progress.bestSeconds);
    parts << proficiencyStateText(progress);
    return parts.join(QStringLiteral(" · "));
}

QString proficiencyStateText(const ProficiencyProgress &progress)
{
    if (progress.attempts == 0)
        return QString();
    if (progress.proficient())
        return QCoreApplication::translate("QScenarioFrame", "Proficient");
    if (!progress.consecutiveReached())
        return QCoreApplication::translate("QScenarioFrame", "%1 of %n passes in a row", nullptr, progress.consecutiveNeeded)
            .arg(progress.passesInRow);
    return QCoreApplication::translate("QScenarioFrame", "%1 of %n further passes", nullptr, progress.furtherNeeded)
        .arg(progress.furtherPasses);
}
