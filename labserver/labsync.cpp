/*
 * Runs a loop on a thread of its own that carries a station's local changes to the lab server and
 * brings the lab's data back as a local file. run() repeats pass(), which counts the unsent
 * trainings, connects if needed, sends settings, then instructors' requests, then trainings, and
 * at intervals refreshes the copy. Progress for requests and trainings is a mark on disk, moved
 * only after the server took the item, so a failure or restart resumes there. connected, stationId
 * and sentSettings belong to one connection; disconnectFromServer() resets them together.
 */
#include "labserver/labsync.h"

#include "labserver/labcache.h"
#include "labserver/labconnection.h"
#include "labserver/labrequests.h"
#include "labserver/labschema.h"

#include "base/atomicfile.h"
#include "base/userrecord.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <limits>

namespace {

// How often a station that is up to date looks for new trainings in its outboxes.
const int pollMs = 1000;
// How often it refreshes its copy of the lab's trainees and trainings.
const qint64 cacheMs = 60000;

// Names the server in log lines by host, port and database only, as in "lab:5432/korvex"; nothing
// else of the settings gets into the log this way.
QString serverName(const LabServerSettings &settings)
{
    return settings.host + QLatin1Char(':') + QString::number(settings.port) + QLatin1Char('/') + settings.database;
}

// The id a statement returned in its first column; 0 when the answer holds none.
int returnedId(QSqlQuery &query)
{
    if (!query.next())
        return 0;
    bool ok = false;
    const qint64 id = query.value(0).toLongLong(&ok);
    // 0 can stand for "no id" because only 1 to 2147483647 is accepted: a NULL, a text that is no
    // number, a negative or a larger id all give 0, and none is cut down to fit an int.
    return ok && id > 0 && id <= std::numeric_limits<int>::max() ? int(id) : 0;
}

// A text bound as a value: never NULL, even when empty.
QString value(const QString &text)
{
    // Qt binds a null QString as SQL NULL, while an empty one that is not null goes as an empty
    // text.
    return text.isNull() ? QStringLiteral("") : text;
}

// After a failed statement: whether the connection is still there to answer.
bool stillConnected(QSqlDatabase &db)
{
    // isOpen() only tells what this side believes, so a small statement has to make the round
    // trip. The result decides between Refused (the server answers but did not take the statement)
    // and Unreachable.
    QSqlQuery probe(db);
    return db.isOpen() && probe.exec(QStringLiteral("SELECT 1"));
}

// The settings of a record as one line: PIN, stopwatch, countdown, countdown seconds, language,
// recording, sound, volume.
QString settingsText(const UserRecord &record)
{
    // For example "1234,1,0,90,2,1,0,80" is PIN 1234, stopwatch on, countdown off, 90 seconds,
    // language 2, video on, sound off, volume 80. The line is compared as a whole with the one in
    // lab_settings.txt, so a change in the order or number of fields makes every stored snapshot
    // look changed.
    return QStringList{record.pinText(), QString::number(record.stopwatchOn), QString::number(record.timerOn),
                       QString::number(record.timerSeconds), QString::number(record.language), QString::number(record.recordVideo),
                       QString::number(record.recordSound), QString::number(record.volume)}
        .join(QLatin1Char(','));
}

} // namespace

// Only prepares the object; the thread runs once start() is called. The object's address in the
// connection name keeps two LabSync objects from sharing one entry in Qt's list of connections.
LabSync::LabSync(const LabServerSettings &settings, const QString &usersFolder, const QString &recordsFolder, int retryMs,
                 QObject *parent)
    : QThread(parent)
    , settings(settings)
    , usersFolder(usersFolder)
    , recordsFolder(recordsFolder)
    , retryMs(retryMs)
    , connectionName(QStringLiteral("labSync-%1").arg(quintptr(this), 0, 16))
{
    // A queued signal copies its arguments into an event, which Qt can only do for a type it knows
    // by name.
    qRegisterMetaType<LabLink>("LabLink");
    setObjectName(QStringLiteral("labSync"));
}

LabSync::~LabSync()
{
    // run() uses the members until it returns, and a QThread must not be destroyed while running,
    // so the flag is set first and then the end is waited for.
    stop();
    wait();
}

// Only sets the atomic flag and returns without waiting. Nothing here clears it again, so an
// object once stopped leaves run() at once if started again.
void LabSync::stop()
{
    stopping = true;
}

void LabSync::run()
{
    while (!stopping) {
        const int waitMs = pass();
        // Sleeps in slices of 50 ms so that stop() is noticed soon: a wait of 1000 ms is 20
        // slices, one of 15000 ms is 300.
        for (int slept = 0; slept < waitMs && !stopping; slept += 50)
            QThread::msleep(50);
    }
    // Closed here, on the thread that opened it, because Qt allows a connection to be used only
    // from its own thread.
    if (connected)
        LabConnection::close(connectionName);
    connected = false;
}

// Emits only on a change of state or count. The starting values Off and -1 match no real report,
// since a count is never below 0, so the first call always gets through.
void LabSync::report(LabLink link, int waiting)
{
    if (link == lastLink && waiting == lastWaiting)
        return;
    lastLink = link;
    lastWaiting = waiting;
    emit linkChanged(link, waiting);
}

// A connection counts as usable only after three steps: it opens, the tables are at this station's
// version, and the station has its id. If either of the last two fails, the connection is closed
// again and the next pass starts from the beginning.
LabLink LabSync::connectToServer()
{
    QString error;
    if (!LabConnection::open(settings, connectionName, &error)) {
        logOnce(QStringLiteral("lab server unreachable"), error);
        return LabLink::Unreachable;
    }
    connected = true;
    LabLink failure = LabLink::Synced;
    QString problem;
    {
        // The handle and the query end with this block, before disconnectFromServer() closes the
        // connection by name; Qt wants neither in use when a connection is removed.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        QSqlQuery query(db);
        // The update on conflict changes nothing but makes RETURNING give the id of a station that
        // already exists; with DO NOTHING PostgreSQL would return no row for it.
        if (!LabSchema::migrate(db, &error)) {
            failure = LabLink::Refused;
            problem = QStringLiteral("cannot bring its tables up to date: ") + error;
        } else if (!LabConnection::execute(query, QStringLiteral("INSERT INTO stations (name) VALUES (?)"
                                                                 " ON CONFLICT (name) DO UPDATE SET name = EXCLUDED.name RETURNING id"),
                                           {value(settings.station)})) {
            problem = query.lastError().text();
            failure = stillConnected(db) ? LabLink::Refused : LabLink::Unreachable;
        } else if ((stationId = returnedId(query)) == 0) {
            failure = LabLink::Refused;
            problem = QStringLiteral("no station id in its answer");
        }
    }
    if (failure != LabLink::Synced) {
        disconnectFromServer(failure, problem);
        return failure;
    }
    if (!announcedConnection)
        qDebug().noquote() << "lab server connected" << serverName(settings) << "as station" << settings.station;
    announcedConnection = true;
    return LabLink::Synced;
}

// The same problem is written once in a row, however often it is tried again. A problem also
// clears announcedConnection, so the log shows when the connection came back. pass() empties
// lastProblem after each training that went through, so a later repeat of the same problem is
// logged again.
void LabSync::logOnce(const QString &event, const QString &detail)
{
    // The first line of a server's error says what went wrong; the lines after it may quote the
    // values sent.
    const QString line = event + QLatin1Char(' ') + serverName(settings) + QLatin1Char(' ') + detail.section(QLatin1Char('\n'), 0, 0).simplified();
    if (line == lastProblem)
        return;
    lastProblem = line;
    announcedConnection = false;
    qDebug().noquote() << line;
}

void LabSync::disconnectFromServer(LabLink why, const QString &error)
{
    logOnce(why == LabLink::Refused ? QStringLiteral("lab server answer not usable") : QStringLiteral("lab server connection lost"), error);
    LabConnection::close(connectionName);
    connected = false;
    stationId = 0;
    // After a reconnect every user's settings are offered once more. That does no harm, because
    // the server keeps what it has unless the offered change is newer.
    sentSettings.clear();
}

// Stores one training with its trainee, its recording and the station's time of last sending, all
// in one transaction. On false, *connectionLost tells pass() whether to report the server as
// unreachable or as refusing; it is left as the caller set it when the fault lies in the entry or
// in a missing trainee id.
bool LabSync::send(const LabOutbox::Entry &entry, QString *error, bool *connectionLost)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    // The stored texts are the training log's own fields: start, seconds, timer, countdown,
    // recorded, video, task, answers, verdict, confirmed, motion.
    const QStringList fields = trainingLogLine(entry.session).split(QLatin1Char('\t'));
    // The highest field bound below is fields[10], so a line must split into at least 11 parts.
    // This is checked before the transaction begins, so there is nothing to roll back.
    if (fields.size() < 11 || entry.trainee.isEmpty()) {
        *error = QStringLiteral("an outbox entry without its fields");
        return false;
    }
    const auto failed = [&](const QSqlQuery &query) {
        // The error text is taken first, since the rollback may replace the connection's last
        // error. The rollback must come before the probe: PostgreSQL refuses further statements in
        // a failed transaction, so a SELECT 1 sent earlier would make a mere refusal look like a
        // lost connection.
        const QSqlError sqlError = query.lastError().isValid() ? query.lastError() : db.lastError();
        *error = sqlError.text();
        db.rollback();
        *connectionLost = !stillConnected(db);
        return false;
    };
    if (!db.transaction()) {
        *error = db.lastError().text();
        *connectionLost = true;
        return false;
    }
    QSqlQuery query(db);
    // The case-folded name is the key, so "Anna" and "ANNA" are one trainee. On conflict only the
    // key is written over itself, which returns the existing id and keeps the name as first
    // stored.
    if (!LabConnection::execute(query, QStringLiteral("INSERT INTO trainees (name, name_key) VALUES (?, ?)"
                                                      " ON CONFLICT (name_key) DO UPDATE SET name_key = EXCLUDED.name_key RETURNING id"),
                                {value(entry.trainee), value(entry.trainee.toCaseFolded())}))
        return failed(query);
    const int traineeId = returnedId(query);
    if (traineeId == 0) {
        *error = QStringLiteral("no trainee id in its answer");
        db.rollback();
        return false;
    }
    // The 13 values are bound by position and must keep the order of the column list. Station,
    // trainee and start identify a training, so sending it again overwrites the same row. A
    // negative scenarioId means no task and is stored as NULL.
    if (!LabConnection::execute(query, QStringLiteral(
        "INSERT INTO trainings (station_id, trainee_id, start, seconds, timer, countdown_seconds, recorded,"
        " video_name, task, answers, verdict, confirmed, motion)"
        " VALUES (?, ?, CAST(? AS timestamp), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (station_id, trainee_id, start) DO UPDATE SET seconds = EXCLUDED.seconds, timer = EXCLUDED.timer,"
        " countdown_seconds = EXCLUDED.countdown_seconds, recorded = EXCLUDED.recorded, video_name = EXCLUDED.video_name,"
        " task = EXCLUDED.task, answers = EXCLUDED.answers, verdict = EXCLUDED.verdict, confirmed = EXCLUDED.confirmed,"
        " motion = EXCLUDED.motion"),
            {stationId, traineeId, value(fields[0]), entry.session.seconds, value(fields[2]), entry.session.countdownSeconds,
             entry.session.recorded, value(entry.session.videoName),
             entry.session.scenarioId >= 0 ? QVariant(entry.session.scenarioId) : QVariant(QVariant::Int), value(fields[7]),
             value(fields[8]), entry.session.confirmed, value(fields[10])}))
        return failed(query);
    // A recording gets a row only when it was made and has a name; its own key of station, trainee
    // and name makes a repeat harmless too.
    if (entry.session.recorded && !entry.session.videoName.isEmpty()) {
        if (!LabConnection::execute(query, QStringLiteral("INSERT INTO recordings (station_id, trainee_id, name, seconds) VALUES (?, ?, ?, ?)"
                                                          " ON CONFLICT (station_id, trainee_id, name) DO UPDATE SET seconds = EXCLUDED.seconds"),
                                    {stationId, traineeId, value(entry.session.videoName), entry.session.seconds}))
            return failed(query);
    }
    if (!LabConnection::execute(query, QStringLiteral("UPDATE stations SET last_sent = now() WHERE id = ?"), {stationId}))
        return failed(query);
    // After a failed commit it is unknown whether the server stored the training. It stays
    // unmarked and is sent again, which the conflict rules above turn into an update.
    if (!db.commit()) {
        *error = db.lastError().text();
        *connectionLost = true;
        db.rollback();
        return false;
    }
    return true;
}

// Offers each user's settings with the time of their change and leaves it to the server to decide
// whether they are newer than its own. A file that is too large, cannot be opened, has no name or
// has no folder under recordsFolder is passed over without an error.
bool LabSync::sendSettings(QString *error, bool *connectionLost)
{
    const QFileInfoList files = QDir(usersFolder).entryInfoList({QStringLiteral("*.usr")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        QFile recordFile(file.filePath());
        if (file.size() > UserRecord::Size || !recordFile.open(QIODevice::ReadOnly))
            continue;
        UserRecord record;
        record.overlayBytes(recordFile.read(UserRecord::Size));
        const QString name = record.name();
        const QString folder = recordsFolder + name + QLatin1Char('/');
        if (name.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        // What this station last saw, and since when; a change found now dates from the record's save.
        const QString snapshotPath = folder + QStringLiteral("lab_settings.txt");
        const QString settingsLine = settingsText(record);
        QFile snapshotFile(snapshotPath);
        QStringList snapshot;
        if (snapshotFile.open(QIODevice::ReadOnly))
            snapshot = QString::fromUtf8(snapshotFile.read(1024)).trimmed().split(QLatin1Char('\t'));
        snapshotFile.close();
        QDateTime changedAt = snapshot.size() == 2 ? QDateTime::fromString(snapshot[1], Qt::ISODate) : QDateTime();
        // The time moves only when the settings differ or the snapshot is missing or damaged. A
        // record saved again with equal settings keeps its old time, so it does not win over a
        // later change made at another station.
        if (snapshot.size() != 2 || snapshot[0] != settingsLine || !changedAt.isValid()) {
            changedAt = file.lastModified().toUTC();
            if (!replaceFileAtomically(snapshotPath, (settingsLine + QLatin1Char('\t') + changedAt.toString(Qt::ISODate) + QLatin1Char('\n')).toUtf8()))
                qDebug() << "cannot write" << snapshotPath;
        }
        const QString sent = settingsLine + QLatin1Char('\t') + changedAt.toUTC().toString(Qt::ISODate);
        if (sentSettings.value(file.filePath()) == sent)
            continue;
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        QSqlQuery query(db);
        // The comparison is strict and in whole seconds of UTC: against 10:05:00 on the server, an
        // offer of 10:05:00 changes nothing and one of 10:05:01 wins. A row without a time takes
        // any offer.
        if (!LabConnection::execute(
                query,
                QStringLiteral("INSERT INTO trainees (name, name_key, pin, stopwatch_on, timer_on, timer_seconds, language, record_video,"
                               " record_sound, volume, settings_changed_at, settings_changed_by)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, CAST(? AS timestamp), ?)"
                               " ON CONFLICT (name_key) DO UPDATE SET pin = EXCLUDED.pin, stopwatch_on = EXCLUDED.stopwatch_on,"
                               " timer_on = EXCLUDED.timer_on, timer_seconds = EXCLUDED.timer_seconds, language = EXCLUDED.language,"
                               " record_video = EXCLUDED.record_video, record_sound = EXCLUDED.record_sound, volume = EXCLUDED.volume,"
                               " settings_changed_at = EXCLUDED.settings_changed_at, settings_changed_by = EXCLUDED.settings_changed_by"
                               " WHERE trainees.settings_changed_at IS NULL OR trainees.settings_changed_at < EXCLUDED.settings_changed_at"),
                {value(name), value(name.toCaseFolded()), value(record.pinText()), record.stopwatchOn != 0, record.timerOn != 0,
                 record.timerSeconds, record.language, record.recordVideo != 0, record.recordSound != 0, record.volume,
                 changedAt.toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")), stationId})) {
            *error = query.lastError().text();
            *connectionLost = !stillConnected(db);
            return false;
        }
        // Also noted when the server kept its newer settings, since that is no error; otherwise
        // the same offer would go out on every pass.
        sentSettings.insert(file.filePath(), sent);
    }
    return true;
}

// Runs after sendSettings(), which has by then added the trainees of this station's records. An
// UPDATE that finds no such trainee still counts as taken.
bool LabSync::sendRequests(QString *error, bool *connectionLost)
{
    const QVector<LabRequests::Request> requests = LabRequests::read(usersFolder, LabRequests::sentOffset(usersFolder));
    for (const LabRequests::Request &request : requests) {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        QSqlQuery query(db);
        if (!LabConnection::execute(query, QStringLiteral("UPDATE trainees SET archived = ? WHERE name_key = ?"),
                                    {LabRequests::archives(request.kind), value(request.name.toCaseFolded())})) {
            *error = query.lastError().text();
            *connectionLost = !stillConnected(db);
            return false;
        }
        // Marked one by one after the server took it. If the mark cannot be written, the remaining
        // requests wait for the next pass, which repeats this one first and so keeps the order;
        // setting the same flag twice changes nothing.
        if (!LabRequests::markSent(usersFolder, request.end)) {
            qDebug() << "cannot mark" << LabRequests::sentMarkPath(usersFolder);
            return true;
        }
        // The station's copy of the lab shows the change at once.
        cacheAge.invalidate();
    }
    return true;
}

void LabSync::refreshCache()
{
    // If the fetch fails, the old copy stays in place, the connection is kept, and the age is not
    // restarted, so the next pass tries again.
    LabCache::Content content;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (!LabCache::fetch(db, &content, &error)) {
            logOnce(QStringLiteral("lab server answer not usable"), error);
            return;
        }
    }
    // Counted from the fetch, before the file is written: a failed write is tried again after
    // cacheMs, not on every pass.
    cacheAge.start();
    // The copy holds the trainees' PINs: the station's account alone reads it.
    const QString path = LabCache::path(recordsFolder);
    if (!replaceFileAtomically(path, LabCache::toBytes(content)) || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qDebug() << "cannot write" << path;
}

int LabSync::pass()
{
    // readTo is where reading stopped, which can lie beyond the end of the last entry when damaged
    // lines follow it.
    struct Outbox {
        QString folder;
        qint64 sent = 0;
        QVector<LabOutbox::Entry> entries;
        qint64 readTo = 0;
    };
    // The outboxes are read before connecting, so that the number waiting can be reported even
    // while the server is away.
    QVector<Outbox> outboxes;
    int waiting = 0;
    const QStringList folders = QDir(recordsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : folders) {
        Outbox outbox;
        outbox.folder = recordsFolder + name + QLatin1Char('/');
        const QFileInfo file(LabOutbox::outboxPath(outbox.folder));
        if (!file.isFile())
            continue;
        outbox.sent = LabOutbox::sentOffset(outbox.folder);
        if (file.size() <= outbox.sent)
            continue;
        outbox.entries = LabOutbox::read(file.filePath(), outbox.sent, std::numeric_limits<int>::max(), &outbox.readTo);
        waiting += outbox.entries.size();
        outboxes.append(outbox);
    }
    if (!connected) {
        const LabLink link = connectToServer();
        if (link != LabLink::Synced) {
            report(link, waiting);
            return retryMs;
        }
    }
    {
        QString error;
        bool connectionLost = false;
        if (!sendSettings(&error, &connectionLost) || !sendRequests(&error, &connectionLost)) {
            const LabLink link = connectionLost ? LabLink::Unreachable : LabLink::Refused;
            disconnectFromServer(link, error);
            report(link, waiting);
            return retryMs;
        }
    }
    // Reported before the first training goes out, so a long backlog shows as waiting from the
    // start and counts down with each one sent.
    report(waiting > 0 ? LabLink::Waiting : LabLink::Synced, waiting);
    for (const Outbox &outbox : outboxes) {
        for (const LabOutbox::Entry &entry : outbox.entries) {
            // A wait of 0 lets run() see the flag at once; the trainings left keep their place
            // behind the mark.
            if (stopping)
                return 0;
            QString error;
            bool connectionLost = false;
            if (!send(entry, &error, &connectionLost)) {
                disconnectFromServer(connectionLost ? LabLink::Unreachable : LabLink::Refused, error);
                report(connectionLost ? LabLink::Unreachable : LabLink::Refused, waiting);
                return retryMs;
            }
            // If the mark cannot be written, the server already has this training. Stopping here
            // keeps later ones from being marked past it, and the repeat only updates its row.
            if (!LabOutbox::markSent(outbox.folder, entry.end)) {
                qDebug() << "cannot mark lab outbox" << LabOutbox::sentMarkPath(outbox.folder);
                return retryMs;
            }
            lastProblem.clear();
            --waiting;
            report(waiting > 0 ? LabLink::Waiting : LabLink::Synced, waiting);
        }
        // Lines passed over after the last training (damaged ones) count as done.
        const qint64 last = outbox.entries.isEmpty() ? outbox.sent : outbox.entries.last().end;
        // With the mark at 100, trainings ending at 180 and 260 and damaged lines up to 300, the
        // loop leaves the mark at 260 and this moves it to 300. With no training at all, last is
        // 100 and the mark goes straight to readTo; without this the same lines would be read on
        // every pass.
        if (outbox.readTo > last)
            LabOutbox::markSent(outbox.folder, outbox.readTo);
    }
    // The age is invalid on the first pass and after a request was sent, so both refresh the copy
    // without waiting for cacheMs.
    if (!cacheAge.isValid() || cacheAge.elapsed() >= cacheMs)
        refreshCache();
    return pollMs;
}
