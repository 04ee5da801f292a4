#pragma once

#include "history/traininglog.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVector>

// The training log summed up by week, for the progress view.

// A day and month without the year in the locale's order and separators ("dd.MM", "M/d").
QString dayMonthFormat(const QLocale &locale);

// Training per week.
struct TrainingWeek {
    QDate first; // the week's first day
    int seconds = 0;
    int sessions = 0;
};

struct TrainingProgress {
    QVector<TrainingWeek> weeks; // the last `weeks` weeks, oldest first, the current one last
    int longestStreakDays = 0;   // most consecutive calendar days with at least one training
    qint64 totalSeconds = 0;
    int totalSessions = 0;
    QDate firstDay;              // of the earliest training logged; null without one
    QDate lastReset;             // day of the latest reset of the total time; null without one
    qint64 lastResetTotal = 0;   // the total that reset set to zero
};

// Sums the sessions by week of their start, for the weeks up to and including today's, weeks
// starting on weekStart.
TrainingProgress summarizeTraining(const TrainingLog &log, const QDate &today, int weeks = 12,
                                   Qt::DayOfWeek weekStart = Qt::Monday);
