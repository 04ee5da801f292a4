/*
 * Works out the result to store for a training, the reasons it is not yet a pass, and how its
 * motion figures stand against the user's earlier ones. The functions share no state and work only
 * on what they are given. Averages come back in the same InstrumentMetrics type as a single
 * training's figures, so figureValue reads either, and compareFigure and figureTrend take the two
 * numbers. A figure not measured travels through as NaN: the means leave it out and the
 * comparisons give their neutral answer.
 */
#include "history/trainingresult.h"

#include "base/trainingtime.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// Keeps the order of sessions, so the attempts are oldest first only if the log is. The logged
// verdict is not carried over, just the time, the answers and the confirmation.
QVector<TaskAttempt> taskAttempts(const QVector<TrainingSession> &sessions, int scenarioId)
{
    QVector<TaskAttempt> attempts;
    for (const TrainingSession &session : sessions) {
        if (session.scenarioId != scenarioId)
            continue;
        TaskAttempt attempt;
        attempt.seconds = session.seconds;
        attempt.answers = session.answers;
        attempt.confirmed = session.confirmed;
        attempts.append(attempt);
    }
    return attempts;
}

// Works on its own copy of the session. The start, time, timer and recording stay untouched, and
// unconfirmedResult sets the id in the same way, so with the same task sameTraining matches both
// results and the confirmed line takes the unconfirmed one's place in the log.
TrainingSession confirmedResult(TrainingSession session, const ScenarioRecord *task, const QVector<int> &answers)
{
    session.scenarioId = task ? task->id : -1;
    session.answers = task ? answers : QVector<int>();
    // Judged on the answers stored just above, so the verdict and the answers in the log belong
    // together.
    session.verdict = task ? trainingVerdict(*task, session.seconds, session.answers) : Verdict::None;
    session.confirmed = true;
    return session;
}

TrainingSession unconfirmedResult(TrainingSession session, const ScenarioRecord *task)
{
    session.scenarioId = task ? task->id : -1;
    // One entry per check keeps the answers aligned with the task's checks even though none is
    // answered; a free training gets an empty list.
    session.answers = QVector<int>(task ? task->checks.size() : 0, NotAnswered);
    session.verdict = Verdict::None;
    session.confirmed = false;
    return session;
}

QStringList notYetReasons(const ScenarioRecord &task, int seconds, const QVector<int> &answers)
{
    QStringList reasons;
    if (trainingVerdict(task, seconds, answers) != Verdict::NotYet)
        return reasons;
    // Strictly over: with a proficiency time of 48 s, 48 s gives no reason and 49 s does.
    if (seconds > task.proficiency_time)
        reasons << QCoreApplication::translate("TrainingResult", "Time %1 over %2")
                       .arg(trainingTimeText(seconds), trainingTimeText(task.proficiency_time));
    // Goes on after the first check not met, so each one is listed, in the task's order. answers
    // is read by the check's index and needs an entry for each check.
    for (int i = 0; i < task.checks.size(); ++i) {
        if (checkMet(task.checks[i], answers[i]))
            continue;
        const QString text = currentText(task.checks[i].texts);
        reasons << (task.checks[i].kind == ScenarioCheck::Count
                        ? QCoreApplication::translate("TrainingResult", "%1: %2").arg(text).arg(answers[i])
                        : QCoreApplication::translate("TrainingResult", "Not met: %1").arg(text));
    }
    return reasons;
}

double figureValue(const InstrumentMetrics &metrics, MotionFigure figure)
{
    // Without a default label, a compiler that checks enum switches can point out a figure added
    // later but not handled here.
    switch (figure) {
    case MotionFigure::Path:
        return metrics.path_mm;
    case MotionFigure::MeanSpeed:
        return metrics.mean_speed_mm_s;
    case MotionFigure::Idle:
        return metrics.idle_s;
    case MotionFigure::OutOfView:
        return metrics.out_of_view_s;
    case MotionFigure::Smoothness:
        return metrics.smoothness_ldlj;
    case MotionFigure::Movements:
        return metrics.movements;
    }
    return notMeasured;
}

bool moreIsBetter(MotionFigure figure)
{
    return figure == MotionFigure::MeanSpeed || figure == MotionFigure::Smoothness;
}

QString uncertainReason(Instrument instrument, const InstrumentMetrics &metrics)
{
    if (metrics.certain())
        return QString();
    // Rounded down, so the message never claims more than was tracked: a share of 0.698 reads 69
    // %, not 70 %.
    const int percent = int(std::floor(qBound(0.0, metrics.tracked_share, 1.0) * 100));
    return instrument == Instrument::Left
        ? QCoreApplication::translate("TrainingResult", "Left band seen for only %1 % of the training: check the tape and the light").arg(percent)
        : QCoreApplication::translate("TrainingResult", "Right band seen for only %1 % of the training: check the tape and the light").arg(percent);
}

MotionAverage motionAverage(const QVector<TrainingSession> &sessions, int scenarioId, int count)
{
    MotionAverage average;
    QVector<const TrainingSession *> taken;
    // Walks back from the newest session and stops at count. Trainings of other tasks or without
    // motion are passed over and do not use up the count. The pointers refer into sessions, which
    // stays unchanged meanwhile.
    for (int i = sessions.size() - 1; i >= 0 && taken.size() < count; --i) {
        if (sessions[i].scenarioId == scenarioId && sessions[i].motion)
            taken.append(&sessions[i]);
    }
    // Counts the trainings taken, not the values behind each mean. With ten taken and the left
    // instrument uncertain in three, this is 10 while the left means rest on at most seven.
    average.trainings = taken.size();
    if (taken.isEmpty())
        return average;
    for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
        InstrumentMetrics &mean = instrument == Instrument::Left ? average.left : average.right;
        // Applies one figure's getter to the taken trainings and divides by the values that
        // counted: 100, NaN and 200 give 150, not 100.
        const auto meanOf = [&](auto value) {
            double sum = 0;
            int counted = 0;
            for (const TrainingSession *session : qAsConst(taken)) {
                const InstrumentMetrics &metrics = session->motion->metrics.at(instrument);
                if (!metrics.certain())
                    continue;
                const double v = value(metrics);
                if (std::isfinite(v)) {
                    sum += v;
                    ++counted;
                }
            }
            return counted > 0 ? sum / counted : notMeasured;
        };
        mean.visible_s = meanOf([](const InstrumentMetrics &m) { return m.visible_s; });
        mean.out_of_view_s = meanOf([](const InstrumentMetrics &m) { return m.out_of_view_s; });
        mean.path_mm = meanOf([](const InstrumentMetrics &m) { return m.path_mm; });
        mean.mean_speed_mm_s = meanOf([](const InstrumentMetrics &m) { return m.mean_speed_mm_s; });
        mean.idle_s = meanOf([](const InstrumentMetrics &m) { return m.idle_s; });
        mean.movements = int(std::lround(meanOf([](const InstrumentMetrics &m) { return double(m.movements); })));
        mean.smoothness_ldlj = meanOf([](const InstrumentMetrics &m) { return m.smoothness_ldlj; });
        mean.working_area_cm2 = meanOf([](const InstrumentMetrics &m) { return m.working_area_cm2; });
    }
    return average;
}

double averageSeconds(const QVector<TrainingSession> &sessions, int scenarioId, int count)
{
    double sum = 0;
    int taken = 0;
    // Motion is not required here, so these can be other trainings than the ones motionAverage
    // takes for the same count.
    for (int i = sessions.size() - 1; i >= 0 && taken < count; --i) {
        if (sessions[i].scenarioId == scenarioId) {
            sum += sessions[i].seconds;
            ++taken;
        }
    }
    return taken > 0 ? sum / taken : notMeasured;
}

FigureComparison compareFigure(MotionFigure figure, double value, double average)
{
    FigureComparison comparison;
    if (!std::isfinite(value) || !std::isfinite(average))
        return comparison;
    // Compared by difference, not ratio: the values lie below zero, where a ratio would turn round
    // and the check on the average further down would reject them. A smoothness of -6.0 against
    // -7.2 is 1.2 higher, hence much better.
    if (figure == MotionFigure::Smoothness) {
        // Closer to zero is smoother.
        if (value - average >= 1.0)
            comparison.kind = FigureComparison::MuchBetter;
        else if (average - value >= 1.0)
            comparison.kind = FigureComparison::MuchWorse;
        return comparison;
    }
    // Keeps the division below from a zero average; a figure that is usually zero is therefore
    // never marked.
    if (average <= 0 || value < 0)
        return comparison;
    // The smallest difference worth reporting, in the figure's own unit. Without it small values
    // would stand out: 1.5 s idle against 0.5 s is three times as much, but only 1 s more, so it
    // stays usual.
    double mattering = 0;
    switch (figure) {
    case MotionFigure::Path:
        mattering = 100;
        break;
    case MotionFigure::MeanSpeed:
        mattering = 5;
        break;
    case MotionFigure::Idle:
    case MotionFigure::OutOfView:
        mattering = 2;
        break;
    // Smoothness has returned above, and movements get no such mark; figureTrend still judges
    // them.
    case MotionFigure::Smoothness:
    case MotionFigure::Movements:
        return comparison;
    }
    const double ratio = value / average;
    const bool more = ratio >= 1.5 && value - average >= mattering;
    const bool less = ratio <= 2.0 / 3.0 && average - value >= mattering;
    if (!more && !less)
        return comparison;
    // This local hides the function of the same name. Smoothness is already dealt with, so speed
    // is the one figure left here where more is better.
    const bool moreIsBetter = figure == MotionFigure::MeanSpeed;
    // Better when the direction of the change is the wanted one. A path of 600 mm against 300 has
    // more true and moreIsBetter false: much worse, 2 times. A path of 150 mm has both false: much
    // better, 50 percent less.
    comparison.kind = more == moreIsBetter ? FigureComparison::MuchBetter : FigureComparison::MuchWorse;
    if (more)
        comparison.times = ratio;
    else
        comparison.percentLess = int(std::lround((1.0 - ratio) * 100));
    return comparison;
}

FigureTrend figureTrend(MotionFigure figure, double value, double average)
{
    if (!std::isfinite(value) || !std::isfinite(average))
        return FigureTrend::NotCompared;
    double margin = std::fabs(average) / 10;
    if (figure == MotionFigure::Smoothness)
        margin = 0.3;
    else if (figure == MotionFigure::Movements)
        margin = std::max(margin, 1.0);
    if (std::fabs(value - average) <= margin)
        return FigureTrend::AsUsual;
    // Values within the margin have returned, so the two differ here, and the trend is better when
    // the change goes the way moreIsBetter wants.
    return (value > average) == moreIsBetter(figure) ? FigureTrend::Better : FigureTrend::Worse;
}

double figureLimit(const ScenarioRecord &task, MotionFigure figure, Instrument instrument)
{
    const int at = instrument == Instrument::Left ? 0 : 1;
    switch (figure) {
    case MotionFigure::Path:
        return task.max_distance[at];
    case MotionFigure::MeanSpeed:
        return task.max_vel[at];
    case MotionFigure::Movements:
        return task.max_eff_cnt[at];
    // No limit is read for these three, so they end in the same 0 as a limit the task leaves
    // unset; a caller has to take 0 as no limit, not as a maximum of zero.
    case MotionFigure::Idle:
    case MotionFigure::OutOfView:
    case MotionFigure::Smoothness:
        break;
    }
    return 0;
}
