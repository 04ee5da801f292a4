/*
 * Turns the sessions of a training log into what the history shows: a result for each recording, a
 * chart and a progress summary for each task. The functions keep no state and read the log in its
 * stored order, so "oldest first" and "the later line counts" hold only as far as the log is in
 * that order. Attempts are handed to proficiencyProgress, which judges them as a whole, while the
 * task's title and target time come from the scenario catalogue.
 */
#include "history/taskprogress.h"

#include <QCoreApplication>

#include <cmath>

QHash<QString, RecordingTraining> recordingTrainings(const TrainingLog &log)
{
    QHash<QString, RecordingTraining> trainings;
    for (const TrainingSession &session : log.sessions) {
        if (session.videoName.isEmpty())
            continue;
        RecordingTraining training;
        training.scenarioId = session.scenarioId;
        // The log's verdict alone is not enough: a pass that was never confirmed, or one on a free
        // training, leaves this false.
        training.pass = session.scenarioId >= 0 && session.confirmed && session.verdict == Verdict::Pass;
        training.seconds = session.seconds;
        // A task that has left the catalogue gives a null record, and the target then stays 0.
        if (const ScenarioRecord *task = session.scenarioId >= 0 ? scenarioById(session.scenarioId) : nullptr)
            training.targetSeconds = task->proficiency_time;
        training.confirmed = session.confirmed;
        training.verdict = session.verdict;
        training.pathM = trainingPathM(session);
        // insert replaces the value of a key already present, which is what lets the later line
        // win.
        trainings.insert(session.videoName, training);
    }
    return trainings;
}

RowResult rowResult(const RecordingTraining &training)
{
    // The order of the tests matters: a free training is never shown as unconfirmed, and a verdict
    // is looked at only once it is confirmed.
    if (training.scenarioId < 0)
        return RowResult::None;
    if (!training.confirmed)
        return RowResult::NotConfirmed;
    switch (training.verdict) {
    case Verdict::Pass:
        return RowResult::Pass;
    case Verdict::NotYet:
        return RowResult::NotYet;
    case Verdict::None:
        break;
    }
    return RowResult::None;
}

double trainingPathM(const TrainingSession &session)
{
    if (!session.motion)
        return -1;
    // A NaN or infinite figure on either side spoils the sum and gives -1. Paths of 1500 and 2500
    // mm give 4.0 m.
    const double path = session.motion->metrics.left.path_mm + session.motion->metrics.right.path_mm;
    return std::isfinite(path) && path >= 0 ? path / 1000.0 : -1;
}

QString trainingTitle(int scenarioId)
{
    if (scenarioId < 0)
        return QCoreApplication::translate("SimpleListItem", "Free training");
    if (const ScenarioRecord *task = scenarioById(scenarioId))
        return currentTitle(*task);
    return QCoreApplication::translate("SimpleListItem", "Task %1").arg(scenarioId);
}

QVector<TaskAttempt> taskAttempts(const TrainingLog &log, int scenarioId)
{
    QVector<TaskAttempt> attempts;
    for (const TrainingSession &session : log.sessions) {
        if (session.scenarioId == scenarioId)
            attempts.append({session.seconds, session.answers, session.confirmed});
    }
    return attempts;
}

TaskChart taskChart(const TrainingLog &log, const ScenarioRecord &task)
{
    TaskChart chart;
    chart.proficiencySeconds = task.proficiency_time;
    QVector<TaskAttempt> attempts;
    for (const TrainingSession &session : log.sessions) {
        if (session.scenarioId != task.id)
            continue;
        const TaskAttempt attempt {session.seconds, session.answers, session.confirmed};
        attempts.append(attempt);
        TaskChartPoint point;
        point.start = session.start;
        point.seconds = session.seconds;
        point.verdict = attemptVerdict(task, attempt);
        point.pathM = trainingPathM(session);
        if (point.pathM >= 0)
            chart.anyPath = true;
        chart.attempts.append(point);
    }
    chart.progress = proficiencyProgress(task, attempts);
    return chart;
}

QVector<TaskSummary> taskSummaries(const TrainingLog &log, const QVector<ScenarioRecord> &tasks)
{
    QVector<TaskSummary> rows;
    for (const ScenarioRecord &task : tasks) {
        TaskSummary row;
        row.scenarioId = task.id;
        QVector<TaskAttempt> attempts;
        for (const TrainingSession &session : log.sessions) {
            if (session.scenarioId != task.id)
                continue;
            attempts.append({session.seconds, session.answers, session.confirmed});
            // Judged again after each attempt on the attempts so far, so the date is that of the
            // first attempt that reaches proficiency. Once it is set, the validity test spares the
            // repeated work and keeps later attempts from moving it.
            if (!row.proficientOn.isValid() && proficiencyProgress(task, attempts).proficient())
                row.proficientOn = session.start.date();
        }
        if (attempts.isEmpty())
            continue;
        row.progress = proficiencyProgress(task, attempts);
        rows.append(row);
    }
    return rows;
}
