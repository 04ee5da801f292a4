/*
 * Condenses a training log into weekly sums, overall totals and the longest run of training days.
 * A first pass over the sessions fills the week slots, which must exist beforehand, and collects
 * the distinct days. A second pass over those days, sorted, finds the longest run. A separate
 * helper cuts the year out of a locale's short date format for week labels.
 */
#include "history/trainingsummary.h"

#include <QSet>

#include <algorithm>

namespace {

QDate firstDayOfWeek(const QDate &day, Qt::DayOfWeek weekStart)
{
    // Adding 7 keeps the remainder from going negative: for a Wednesday (3) and weeks starting on
    // Sunday (7), (3 - 7 + 7) % 7 steps back 3 days.
    return day.addDays(-((day.dayOfWeek() - int(weekStart) + 7) % 7));
}

} // namespace

QString dayMonthFormat(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const int year = format.indexOf(QLatin1Char('y'));
    if (year < 0)
        return format;
    int yearEnd = year;
    while (yearEnd < format.size() && format.at(yearEnd) == QLatin1Char('y'))
        ++yearEnd;
    const auto isField = [](QChar c) { return c.isLetter(); };
    int from = year;
    int to = yearEnd;
    if (yearEnd == format.size()) {
        // At the end: the separator before it goes with it.
        while (from > 0 && !isField(format.at(from - 1)))
            --from;
    } else {
        // With the year in front, the separator after it goes instead: "yyyy-MM-dd" becomes
        // "MM-dd".
        while (to < format.size() && !isField(format.at(to)))
            ++to;
    }
    QString dayMonth = format;
    dayMonth.remove(from, to - from);
    return dayMonth.trimmed();
}

TrainingProgress summarizeTraining(const TrainingLog &log, const QDate &today, int weeks, Qt::DayOfWeek weekStart)
{
    TrainingProgress progress;
    const QDate first = firstDayOfWeek(today, weekStart).addDays(-7 * (weeks - 1));
    for (int i = 0; i < weeks; ++i)
        progress.weeks.append({first.addDays(7 * i), 0, 0});
    QSet<qint64> days;
    if (!log.resets.isEmpty()) {
        progress.lastReset = log.resets.last().when.date();
        progress.lastResetTotal = log.resets.last().totalBefore;
    }
    for (const TrainingSession &session : log.sessions) {
        const QDate day = session.start.date();
        progress.totalSeconds += session.seconds;
        ++progress.totalSessions;
        if (!progress.firstDay.isValid() || day < progress.firstDay)
            progress.firstDay = day;
        days.insert(day.toJulianDay());
        // Both dates are week starts, so the division is exact. Sessions before the first week or
        // after today stay out of the weeks but still count in the totals and the streak.
        const qint64 week = first.daysTo(firstDayOfWeek(day, weekStart)) / 7;
        if (day <= today && day >= first && week < weeks) {
            progress.weeks[int(week)].seconds += session.seconds;
            ++progress.weeks[int(week)].sessions;
        }
    }
    QVector<qint64> ordered(days.cbegin(), days.cend());
    std::sort(ordered.begin(), ordered.end());
    int run = 0;
    for (int i = 0; i < ordered.size(); ++i) {
        // Needs sorted days without repeats, since a repeated day would restart the run: days 10,
        // 11 and 13 give runs 1, 2, 1, so the longest is 2.
        run = i > 0 && ordered.at(i) == ordered.at(i - 1) + 1 ? run + 1 : 1;
        progress.longestStreakDays = qMax(progress.longestStreakDays, run);
    }
    return progress;
}
