#pragma once

#include "base/scenariorecord.h"
#include "history/taskprogress.h"
#include "lab/trainees.h"

#include <QDate>
#include <QVector>

#include <atomic>

// The lab at a glance: every trainee's standing with every task of the catalogue, drawn from the
// training logs alone.

// A trainee's standing with one task.
struct LabCell {
    ProficiencyProgress progress; // attempts, best time, the runs toward proficiency
    int passes = 0;               // confirmed passes
    int lastSeconds = -1;         // the latest attempt's time; -1 without one
    QDate lastDate;               // the latest attempt's day
    QDate proficientOn;           // the day of the attempt that made the trainee proficient
};

struct LabRow {
    Trainee trainee;
    QVector<LabCell> cells; // one per task, in the order of the tasks given
    // How far along the catalogue the trainee is: the sum over the tasks of the share of the
    // passes proficiency asks for (1 for a task where the trainee is proficient).
    double progressScore() const;
};

LabCell labCell(const TrainingLog &log, const ScenarioRecord &task);
LabRow labRow(const Trainee &trainee, const TrainingLog &log, const QVector<ScenarioRecord> &tasks);

// Every trainee of the source (the archived included), read on the calling thread, in the
// source's order. Stops early, with what it has, once cancel is set.
QVector<LabRow> readLab(const TraineeSource &source, const QVector<ScenarioRecord> &tasks,
                        const std::atomic_bool *cancel = nullptr);

enum class LabSort { Name, LastTraining, Progress };
// Sorts by name (ignoring case), by the latest training (newest first, never trained last) or by
// progress (furthest first); ties by name.
void sortLab(QVector<LabRow> &rows, LabSort sort);
