/*
 * Runs the read queries on the lab server and turns their rows into plain structs. trainingsOf and
 * allTrainings share one column list and hand their query to readTrainings, which rebuilds a
 * training log line from each row and lets the log's own parser decode it. Times come from SQL as
 * text without a zone, so that the digits do not depend on the driver's conversion. The caller's
 * list is cleared once the query has succeeded: a failed query leaves it untouched, while a bad
 * row in readTrainings leaves the rows read before it.
 */
#include "labserver/labreads.h"

#include "labserver/labconnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Gives false so that a caller can store the error and return in one statement.
bool failed(const QSqlQuery &query, QString *error)
{
    *error = query.lastError().text();
    return false;
}

} // namespace

namespace LabReads {

bool trainees(QSqlDatabase &db, QVector<Trainee> *out, QString *error)
{
    QSqlQuery query(db);
    // The rows are read once from first to last, so the result need not support moving backwards.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name, pin, instructor, archived, to_char(settings_changed_at, 'YYYY-MM-DD\"T\"HH24:MI:SS')"
                                   " FROM trainees ORDER BY name_key")))
        return failed(query, error);
    out->clear();
    while (query.next()) {
        // A NULL time arrives as an empty string and stays an invalid QDateTime. Otherwise the
        // text is parsed as local time and then relabelled: 09:30:00 stays 09:30:00 in UTC, where
        // toUTC() would shift it by the local offset.
        QDateTime changed = QDateTime::fromString(query.value(4).toString(), Qt::ISODate);
        if (changed.isValid())
            changed.setTimeSpec(Qt::UTC);
        out->append({query.value(0).toString(), query.value(1).toString(), query.value(2).toBool(), query.value(3).toBool(), changed});
    }
    return true;
}

// The training log's own fields, so that one reader makes sense of both, then the station and
// the trainee.
const char trainingColumns[] =
    "SELECT to_char(t.start, 'YYYY-MM-DD\"T\"HH24:MI:SS'), t.seconds, t.timer, t.countdown_seconds,"
    " CASE WHEN t.recorded THEN '1' ELSE '0' END, t.video_name, COALESCE(t.task::text, ''), t.answers, t.verdict,"
    " CASE WHEN t.confirmed THEN '1' ELSE '0' END, t.motion, s.name, p.name"
    " FROM trainings t JOIN trainees p ON p.id = t.trainee_id JOIN stations s ON s.id = t.station_id";

// The query must have been run with trainingColumns: values 0 to 10 are the log's fields in order,
// 11 is the station and 12 the trainee. A column added in the middle would shift all that follow.
bool readTrainings(QSqlQuery &query, QVector<StationTraining> *out, QString *error)
{
    out->clear();
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 11; ++i)
            fields.append(query.value(i).toString());
        // The end mark becomes the twelfth field, since the server's columns do not hold one.
        fields.append(QStringLiteral("."));
        TrainingLog log;
        // One row that does not parse fails the whole read, so a training is not left out without
        // a word.
        if (!parseTrainingLogLine(fields.join(QLatin1Char('\t')).toUtf8(), &log) || log.sessions.size() != 1) {
            *error = QStringLiteral("a training on the lab server that is not one: %1").arg(fields.join(QLatin1Char(' ')));
            return false;
        }
        out->append({log.sessions.first(), query.value(11).toString(), query.value(12).toString()});
    }
    return true;
}

bool trainingsOf(QSqlDatabase &db, const QString &trainee, QVector<StationTraining> *out, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // name_key is matched against the case-folded name, so "Ann" and "ANN" find the same trainee.
    // An unknown name gives an empty list and true. The station name settles the order of
    // trainings with the same start.
    if (!LabConnection::execute(query, QLatin1String(trainingColumns) + QStringLiteral(" WHERE p.name_key = ? ORDER BY t.start, s.name"),
                                {trainee.toCaseFolded()}))
        return failed(query, error);
    return readTrainings(query, out, error);
}

bool allTrainings(QSqlDatabase &db, QVector<StationTraining> *out, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(trainingColumns) + QStringLiteral(" ORDER BY p.name_key, t.start, s.name")))
        return failed(query, error);
    return readTrainings(query, out, error);
}

bool labTable(QSqlDatabase &db, QVector<TableRow> *out, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The LEFT JOIN keeps trainees without a training: count(t.id) skips the NULL id and gives 0,
    // COALESCE turns the missing sum into 0, and max gives NULL, which leaves lastStart null.
    // Three trainings at two stations give trainings 3 and stations 2, since only the station
    // count is DISTINCT. Grouping by the primary key p.id is enough for PostgreSQL to allow p.name
    // and p.archived in the list.
    if (!query.exec(QStringLiteral(
            "SELECT p.name, p.archived, count(t.id), COALESCE(sum(t.seconds), 0),"
            " to_char(max(t.start), 'YYYY-MM-DD\"T\"HH24:MI:SS'), count(DISTINCT t.station_id),"
            " count(t.id) FILTER (WHERE t.verdict = 'pass')"
            " FROM trainees p LEFT JOIN trainings t ON t.trainee_id = p.id"
            " GROUP BY p.id ORDER BY p.name_key")))
        return failed(query, error);
    out->clear();
    while (query.next()) {
        TableRow row;
        row.trainee = query.value(0).toString();
        row.archived = query.value(1).toBool();
        row.trainings = query.value(2).toInt();
        row.seconds = query.value(3).toLongLong();
        row.lastStart = QDateTime::fromString(query.value(4).toString(), Qt::ISODate);
        if (row.lastStart.isValid())
            row.lastStart.setTimeSpec(Qt::UTC);
        row.stations = query.value(5).toInt();
        row.passes = query.value(6).toInt();
        out->append(row);
    }
    return true;
}

bool quietStations(QSqlDatabase &db, const QDateTime &since, QVector<Station> *out, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // last_sent carries a zone, so it is turned to UTC before it is formatted; otherwise its
    // digits would follow the session's time zone. since goes out as UTC text with a "Z" for the
    // same reason. The comparison is strict: a station that last sent exactly at since is not
    // listed.
    if (!LabConnection::execute(query, QStringLiteral("SELECT name, to_char(last_sent AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS')"
                                                      " FROM stations WHERE last_sent IS NULL OR last_sent < CAST(? AS timestamptz)"
                                                      " ORDER BY name"),
                                {since.toUTC().toString(Qt::ISODate)}))
        return failed(query, error);
    out->clear();
    while (query.next()) {
        QDateTime lastSent = QDateTime::fromString(query.value(1).toString(), Qt::ISODate);
        if (lastSent.isValid())
            lastSent.setTimeSpec(Qt::UTC);
        out->append({query.value(0).toString(), lastSent});
    }
    return true;
}

} // namespace LabReads
