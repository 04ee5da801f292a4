#pragma once

#include "base/scenariorecord.h"

#include <QString>
#include <QVector>

// What the trainings of a task achieve against the task's standard. The time and the error checks
// alone decide: no score combines them.

// An error check's answer: NotAnswered, else for a yes/no check 1 (met) or 0 (not met), and for a
// count check the number counted, met at 0.
constexpr int NotAnswered = -1;

bool checkMet(const ScenarioCheck &check, int answer);

// The verdict of a training of the task that took seconds (whole seconds, as the training log
// keeps them), with one answer per check of the task, in the task's order. Answers that do not
// match the task's checks one for one give no verdict.
Verdict trainingVerdict(const ScenarioRecord &task, int seconds, const QVector<int> &answers);

// One training of a task as it is kept: its time, its answers, and whether the trainee confirmed
// them (a result stored because the station closed over the results is not confirmed).
struct TaskAttempt {
    int seconds = 0;
    QVector<int> answers;
    bool confirmed = false;
};

// An attempt's verdict: none unless it was confirmed.
Verdict attemptVerdict(const ScenarioRecord &task, const TaskAttempt &attempt);

// Where a trainee stands with a task.
struct ProficiencyProgress {
    int attempts = 0;
    int bestSeconds = -1;     // the fastest confirmed attempt with every check met; -1 for none
    int passesInRow = 0;      // the current run of passes, up to consecutiveNeeded, where it stays
    int consecutiveNeeded = 2;
    int furtherPasses = 0;    // passes after that run, up to furtherNeeded
    int furtherNeeded = 0;

    bool consecutiveReached() const { return passesInRow >= consecutiveNeeded; }
    bool proficient() const { return consecutiveReached() && furtherPasses >= furtherNeeded; }
};

// The progress of the attempts of a task, oldest first. Only a pass counts toward a run: a
// training that is not yet a pass, has no verdict or was not confirmed ends the run, until the
// run is complete; after it, the further passes need not be in a row. Once reached, proficiency
// is kept.
ProficiencyProgress proficiencyProgress(const ScenarioRecord &task, const QVector<TaskAttempt> &attempts);

// Where the trainee stands with a task, in words: "Best time: 52 s · 1 of 2 passes in a row",
// "... · 3 of 10 further passes", "... · Proficient"; empty without attempts. The catalogue's
// card, the results screen and the progress view say it alike.
QString proficiencyProgressText(const ProficiencyProgress &progress);
// The state alone, without the best time: "1 of 2 passes in a row", "Proficient"; empty without
// attempts.
QString proficiencyStateText(const ProficiencyProgress &progress);
