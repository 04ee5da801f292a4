/*
 * Sums up training logs into the lab's table, one row per trainee and one cell per task, and sorts
 * it. readLab spreads the trainees over several threads; for each it takes the log from the source
 * and calls labRow, which calls labCell per task. A row's cells follow the order of the given
 * tasks. sortLab then orders the finished rows, using progressScore for the progress order.
 */
#include "lab/labtable.h"

#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

double LabRow::progressScore() const
{
    double score = 0;
    for (const LabCell &cell : cells) {
        const ProficiencyProgress &p = cell.progress;
        if (p.proficient()) {
            score += 1;
            continue;
        }
        // Part credit is passes over passes needed: with 2 in a row and 10 further needed, 2 + 4
        // passes give 6 / 12 = 0.5. A task that needs none is skipped to avoid dividing by zero.
        const int needed = p.consecutiveNeeded + p.furtherNeeded;
        if (needed > 0)
            score += double(p.passesInRow + p.furtherPasses) / needed;
    }
    return score;
}

LabCell labCell(const TrainingLog &log, const ScenarioRecord &task)
{
    LabCell cell;
    QVector<TaskAttempt> attempts;
    QVector<QDate> days;
    for (const TrainingSession &session : log.sessions) {
        if (session.scenarioId != task.id)
            continue;
        const TaskAttempt attempt{session.seconds, session.answers, session.confirmed};
        attempts << attempt;
        // Stays in step with attempts, so one index gives an attempt and its day.
        days << session.start.date();
        if (attemptVerdict(task, attempt) == Verdict::Pass)
            ++cell.passes;
    }
    cell.progress = proficiencyProgress(task, attempts);
    if (attempts.isEmpty())
        return cell;
    cell.lastSeconds = attempts.last().seconds;
    cell.lastDate = days.last();
    if (cell.progress.proficient()) {
        // Proficiency once reached is kept: the first attempt that reaches it is found by halving.
        int low = 1;
        int high = attempts.size();
        // The answer stays within low to high, counted from 1. With 8 attempts and proficiency at
        // the fifth, the tries are 4 (no), 6 (yes), 5 (yes), and days.at(4) is taken.
        while (low < high) {
            const int middle = (low + high) / 2;
            if (proficiencyProgress(task, attempts.mid(0, middle)).proficient())
                high = middle;
            else
                low = middle + 1;
        }
        cell.proficientOn = days.at(low - 1);
    }
    return cell;
}

LabRow labRow(const Trainee &trainee, const TrainingLog &log, const QVector<ScenarioRecord> &tasks)
{
    LabRow row;
    row.trainee = trainee;
    row.cells.reserve(tasks.size());
    for (const ScenarioRecord &task : tasks)
        row.cells << labCell(log, task);
    return row;
}

QVector<LabRow> readLab(const TraineeSource &source, const QVector<ScenarioRecord> &tasks, const std::atomic_bool *cancel)
{
    const QVector<Trainee> trainees = source.trainees();
    QVector<LabRow> rows(trainees.size());
    std::atomic_int next{0};
    // The logs are read and summed on as many threads as the process may run on, each taking the
    // next trainee; the rows keep the source's order.
    auto work = [&] {
        // The atomic counter gives each index to one thread, so no two write the same row. The
        // source's trainingLog must bear being called from several threads at once.
        for (int i = next++; i < trainees.size(); i = next++) {
            if (cancel && cancel->load())
                return;
            rows[i] = labRow(trainees.at(i), source.trainingLog(trainees.at(i)), tasks);
        }
    };
    // The calling thread works too, so 4 cores give 3 helpers and one core gives none.
    const int helpers = qBound(0, QThread::idealThreadCount() - 1, 7);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < helpers; ++i) {
        threads.emplace_back(QThread::create(work));
        threads.back()->setObjectName(QStringLiteral("labTable%1").arg(i + 1));
        threads.back()->start();
    }
    work();
    // The threads use this function's locals by reference, so it must not return before they end.
    for (const std::unique_ptr<QThread> &thread : threads)
        thread->wait();
    // After a cancel, rows not reached still have an empty name and are removed; the finished ones
    // are returned.
    if (cancel && cancel->load())
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const LabRow &row) { return row.trainee.name.isEmpty(); }),
                   rows.end());
    return rows;
}

void sortLab(QVector<LabRow> &rows, LabSort sort)
{
    auto byName = [](const LabRow &a, const LabRow &b) {
        return a.trainee.name.compare(b.trainee.name, Qt::CaseInsensitive) < 0;
    };
    switch (sort) {
    case LabSort::Name:
        std::stable_sort(rows.begin(), rows.end(), byName);
        return;
    case LabSort::LastTraining:
        std::stable_sort(rows.begin(), rows.end(), [&byName](const LabRow &a, const LabRow &b) {
            const QDateTime &x = a.trainee.lastTraining;
            const QDateTime &y = b.trainee.lastTraining;
            // Trainees without a valid last training go to the end, and equal times fall back to
            // the name.
            if (x.isValid() != y.isValid())
                return x.isValid();
            if (x != y)
                return x > y;
            return byName(a, b);
        });
        return;
    case LabSort::Progress: {
        std::stable_sort(rows.begin(), rows.end(), [&byName](const LabRow &a, const LabRow &b) {
            const double x = a.progressScore();
            const double y = b.progressScore();
            if (x != y)
                return x > y;
            return byName(a, b);
        });
        return;
    }
    }
}
