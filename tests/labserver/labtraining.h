#pragma once

#include "history/traininglog.h"

#include <QDateTime>

// The i-th of a run of made-up trainings, a minute apart from first on: every third recorded,
// every fourth a task with its answers and verdict.
inline TrainingSession labTraining(int i, const QDateTime &first)
{
    TrainingSession session;
    session.start = first.addSecs(qint64(i) * 60);
    session.seconds = 30 + i % 300;
    session.timer = i % 2 ? TimerStopwatch : TimerCountdown;
    session.countdownSeconds = session.timer == TimerCountdown ? 300 : 0;
    session.recorded = i % 3 == 0;
    if (session.recorded)
        session.videoName = session.start.toString(QStringLiteral("yyyy_MM_ddThh_mm_ss")) + QStringLiteral(".mp4");
    if (i % 4 == 0) {
        session.scenarioId = 1 + i % 5;
        session.answers = {1, i % 2, 3};
        session.verdict = i % 8 == 0 ? Verdict::Pass : Verdict::NotYet;
        session.confirmed = true;
    }
    return session;
}

// The start of the first training of a run: a wall-clock time as the log holds it.
inline QDateTime labFirstStart()
{
    return QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
}
