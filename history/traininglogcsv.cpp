/*
 * Turns training sessions into one CSV text for a spreadsheet, built in memory and returned as
 * UTF-8. csvSeparator picks the field separator from a locale, and trainingLogCsv takes that
 * separator and derives the decimal mark from it, so the two cannot clash inside a number. Free
 * text goes through csvField, while numbers and fixed words are joined as they are. Header and
 * rows are built separately and match by position alone, so a column added to one must be added at
 * the same place in the other.
 */
#include "history/traininglogcsv.h"

#include <QStringList>

#include <cmath>
#include <iterator>

namespace {

QString csvField(const QString &text, QChar separator)
{
    // Text without a separator, quote or line break goes out unchanged; anything else would split
    // the cell or the row and has to be quoted.
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added, or the outer pair would be doubled
    // too: 5" tape becomes "5"" tape".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QChar csvSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
}

QByteArray trainingLogCsv(const QVector<TrainingSession> &sessions, QChar separator, const QHash<int, QString> &taskTitles)
{
    // The motion figures of the export, by their names in the log's motion field.
    static const char *const perInstrument[] = {"path_mm", "mean_speed_mm_s", "idle_s", "out_of_view_s", "smoothness_ldlj",
                                                "working_area_cm2"};
    // The order of both arrays is the column order; the row code below writes its values in the
    // same order by hand.
    static const char *const ofBoth[] = {"both_idle_s", "mean_tip_distance_mm", "left_share_of_path"};
    const bool decimalComma = separator == QLatin1Char(';');
    const auto number = [decimalComma](double value, int decimals) {
        // A figure that was not measured becomes an empty cell, not a zero or the word nan.
        if (!std::isfinite(value))
            return QString();
        QString text = QString::number(value, 'f', decimals);
        // QString::number writes a point whatever the locale, so 12.5 becomes 12,5 here.
        if (decimalComma)
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    };

    QStringList header {QStringLiteral("start"), QStringLiteral("duration_seconds"), QStringLiteral("timer"),
                        QStringLiteral("countdown_seconds"), QStringLiteral("recorded"), QStringLiteral("video"),
                        QStringLiteral("task_id"), QStringLiteral("task"), QStringLiteral("answers"),
                        QStringLiteral("verdict"), QStringLiteral("confirmed")};
    for (const char *side : {"left_", "right_"})
        for (const char *figure : perInstrument)
            header << QLatin1String(side) + QLatin1String(figure);
    for (const char *figure : ofBoth)
        header << QLatin1String(figure);
    QString csv = header.join(separator) + QLatin1Char('\n');

    for (const TrainingSession &session : sessions) {
        QStringList row {wallClockText(session.start), QString::number(session.seconds), timerName(session.timer),
                         QString::number(session.countdownSeconds),
                         session.recorded ? QStringLiteral("yes") : QStringLiteral("no"),
                         csvField(session.videoName, separator)};
        if (session.scenarioId >= 0) {
            QStringList answers;
            // Joined by spaces, the answers stay in one cell with either separator: 1, 0 and 3
            // give "1 0 3".
            for (const int answer : session.answers)
                answers << QString::number(answer);
            // An id without an entry in taskTitles gives an empty title, and the id cell still
            // names the task.
            row << QString::number(session.scenarioId) << csvField(taskTitles.value(session.scenarioId), separator)
                << answers.join(QLatin1Char(' ')) << QLatin1String(verdictName(session.verdict))
                << (session.confirmed ? QStringLiteral("yes") : QStringLiteral("no"));
        } else {
            // Five empty cells, one for each task column, keep the motion figures under their
            // headings.
            row << QString() << QString() << QString() << QString() << QString();
        }
        if (session.motion) {
            const MotionMetrics &metrics = session.motion->metrics;
            for (const InstrumentMetrics *instrument : {&metrics.left, &metrics.right})
                row << number(instrument->path_mm, 1) << number(instrument->mean_speed_mm_s, 1)
                    << number(instrument->idle_s, 1) << number(instrument->out_of_view_s, 1)
                    << number(instrument->smoothness_ldlj, 2) << number(instrument->working_area_cm2, 1);
            row << number(metrics.both_idle_s, 1) << number(metrics.mean_tip_distance_mm, 1)
                << number(metrics.left_share_of_path, 3);
        } else {
            // Fills the 2 * 6 + 3 = 15 motion columns; the count follows the arrays, so it stays
            // right when a figure is added to them.
            for (int i = 0; i < 2 * int(std::size(perInstrument)) + int(std::size(ofBoth)); ++i)
                row << QString();
        }
        csv += row.join(separator) + QLatin1Char('\n');
    }
    return csv.toUtf8();
}
