#pragma once

#include "scenarios/proficiency.h"
#include "base/scenariorecord.h"
#include "history/traininglog.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

// What the training log tells of the tasks trained: the task and verdict of each recording, and
// each task's attempts over time.

// What the history shows of a recording's training beside its date.
struct RecordingTraining {
    int scenarioId = -1; // the task trained; -1 for a free training
    bool pass = false;   // a confirmed pass of the task
    int seconds = 0;     // the training's time, as the log stores it
    int targetSeconds = 0; // the task's proficiency time; 0 for a free training or a task gone
    bool confirmed = false; // the trainee confirmed the answers
    Verdict verdict = Verdict::None; // as the log stores it
    double pathM = -1;   // both instruments' path in metres; negative where nothing was tracked
};

// The result a history row shows for its training: none for a free training (or a confirmed
// task training without a verdict), PASS, NOT YET, or not confirmed (the station closed over
// the results).
enum class RowResult { None, Pass, NotYet, NotConfirmed };
RowResult rowResult(const RecordingTraining &training);

// Both instruments' path of a training in metres; negative where nothing was tracked.
double trainingPathM(const TrainingSession &session);

// The trainings of the log that made a recording, by the recording's file name. Where two lines
// name one file, the later one counts.
QHash<QString, RecordingTraining> recordingTrainings(const TrainingLog &log);

// The title of a training in the interface language: the task's (a task no longer in the
// catalogue by its number), or "Free training".
QString trainingTitle(int scenarioId);

// The trainings of a task as proficiency counts them, oldest first.
QVector<TaskAttempt> taskAttempts(const TrainingLog &log, int scenarioId);

// One training of a task on its chart.
struct TaskChartPoint {
    QDateTime start;       // wall clock
    int seconds = 0;
    Verdict verdict = Verdict::None; // none unless confirmed
    double pathM = -1;     // both instruments' path in metres; negative where nothing was tracked
};

// A task's chart: time per attempt against its proficiency time, and the path where it is known.
struct TaskChart {
    QVector<TaskChartPoint> attempts; // oldest first
    int proficiencySeconds = 0;
    bool anyPath = false;             // some attempt has its path
    ProficiencyProgress progress;
};

TaskChart taskChart(const TrainingLog &log, const ScenarioRecord &task);

// A task's line of the progress summary.
struct TaskSummary {
    int scenarioId = -1;
    ProficiencyProgress progress;
    QDate proficientOn; // the day of the attempt that made the trainee proficient; invalid before
};

// The tasks of the list the log has trainings of, in the list's order.
QVector<TaskSummary> taskSummaries(const TrainingLog &log, const QVector<ScenarioRecord> &tasks);
