#include "history/taskprogress.h"

#include <QCoreApplication>

#include <cmath>

QHash<QString, RecordingTraining> recordingTrainings(const TrainingLog &log)
{
    QHash<QString, RecordingTraining> trainings;
    for (const TrainingSession &session : log.sessions) {
        if (session.videoName.isEmpty())
            continue;
        trainings.insert(session.videoName,
                         {session.scenarioId, session.scenarioId >= 0 && session.confirmed && session.verdict == Verdict::Pass,
                          session.seconds});
    }
    return trainings;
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
        // A path measured without confidence is no point of the chart.
        if (session.motion && session.motion->metrics.left.certain() && session.motion->metrics.right.certain()) {
            const double path = session.motion->metrics.left.path_mm + session.motion->metrics.right.path_mm;
            if (std::isfinite(path) && path >= 0) {
                point.pathM = path / 1000.0;
                chart.anyPath = true;
            }
        }
        chart.attempts.append(point);
    }
    chart.progress = proficiencyProgress(task, attempts);
    return chart;
}
