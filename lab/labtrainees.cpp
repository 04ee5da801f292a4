/*
 * Merges a station's own trainees and training logs with those of its lab, taken from the server
 * or from the copy kept on disk. Everything hangs on load(), which runs once per source on the
 * first caller's thread and fills state, content and merged; trainees(), trainingLog() and lab()
 * call it before they read those members. A source therefore shows the lab as of one moment, and
 * newer lab data needs a new source, which stationAndLabTrainees makes. labDataNote and
 * labPinInForce then interpret what was read.
 */
#include "lab/labtrainees.h"

#include "base/globals.h"
#include "labserver/labconnection.h"
#include "labserver/labreads.h"
#include "labserver/labrequests.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>

#include <atomic>

namespace {

// A station that has sent nothing for this long is named on the lab table.
const qint64 quietSeconds = 24 * 3600;

// Numbers the database connections, so that sources loading at the same time on different threads
// do not share a connection name; Qt ties a connection to the thread that opened it.
std::atomic<int> connectionSerial{0};

} // namespace

LabTraineeSource::LabTraineeSource(std::shared_ptr<const TraineeSource> local, const LabServerSettings &settings,
                                   const QString &usersFolder, const QString &recordsFolder, bool tryServer, Reach reach)
    : local(std::move(local))
    , settings(settings)
    , usersFolder(usersFolder)
    , recordsFolder(recordsFolder)
    , tryServer(tryServer)
    , reach(reach)
{
}

void LabTraineeSource::load() const
{
    // Threads that call meanwhile wait here for the first one. After that the mutable members are
    // not written again, so they can be read without a lock.
    std::call_once(loaded, [this] {
        if (tryServer) {
            const QString name = QStringLiteral("labRead-%1").arg(++connectionSerial);
            QString error;
            if (LabConnection::open(settings, name, &error)) {
                {
                    // The inner block ends this handle's life before the close below: Qt wants no
                    // QSqlDatabase copy left when its connection is removed.
                    QSqlDatabase db = QSqlDatabase::database(name, false);
                    LabCache::Content fetched;
                    // Taken before the queries, so that a request made here while they run is
                    // later than asOf and still applied at the end of load().
                    fetched.asOf = QDateTime::currentDateTimeUtc();
                    bool done = LabReads::trainees(db, &fetched.trainees, &error);
                    if (done && reach == Reach::Everything) {
                        done = LabReads::allTrainings(db, &fetched.trainings, &error)
                            && LabReads::quietStations(db, fetched.asOf.addSecs(-quietSeconds), &state.quiet, &error);
                        state.quietKnown = done;
                    } else if (done) {
                        // The latest training of each, as the tiles order them.
                        QVector<LabReads::TableRow> rows;
                        done = LabReads::labTable(db, &rows, &error);
                        for (const LabReads::TableRow &row : qAsConst(rows)) {
                            if (!row.lastStart.isValid())
                                continue;
                            TrainingSession latest;
                            latest.start = row.lastStart;
                            // The station is left empty, so the entry is filed under the other
                            // stations below as long as settings.station is not empty itself.
                            fetched.trainings.append({latest, QString(), row.trainee});
                        }
                    }
                    if (done) {
                        content = fetched;
                        state.read = state.live = true;
                        state.asOf = fetched.asOf;
                    } else {
                        // The quiet stations are read straight into state, so the leavings of a
                        // failed read are emptied here; fetched is simply dropped.
                        state.quiet.clear();
                        state.quietKnown = false;
                    }
                }
                LabConnection::close(name);
            }
            if (!state.live)
                state.problem = error.section(QLatin1Char('\n'), 0, 0).simplified();
        }
        // Reached with read still false when the server was not tried or one of its reads failed.
        // live stays false for a copy, which is how labDataNote knows to give its time.
        if (!state.read) {
            if (const std::optional<LabCache::Content> copy = LabCache::read(LabCache::path(recordsFolder))) {
                content = *copy;
                state.read = true;
                state.asOf = copy->asOf;
            }
        }

        // This station's trainees first, then the lab's others.
        merged = local->trainees();
        // Names are matched case-folded here and in the lookups below, so "Ann" at the station and
        // "ANN" in the lab become one trainee under the station's spelling.
        QHash<QString, int> byName;
        for (int i = 0; i < merged.size(); ++i)
            byName.insert(merged.at(i).name.toCaseFolded(), i);
        // The latest training of each at the other stations, and at this one as the lab holds it
        // (a trainee with a record here has this station's log for that).
        QHash<QString, QDateTime> latestElsewhere;
        QHash<QString, QDateTime> latestHere;
        for (const LabReads::StationTraining &training : qAsConst(content.trainings)) {
            QDateTime &when = (training.station == settings.station ? latestHere : latestElsewhere)[training.trainee.toCaseFolded()];
            if (!when.isValid() || training.session.start > when)
                when = training.session.start;
        }
        for (const LabReads::Trainee &labTrainee : qAsConst(content.trainees)) {
            const QString key = labTrainee.name.toCaseFolded();
            int at = byName.value(key, -1);
            if (at < 0) {
                Trainee trainee;
                trainee.name = labTrainee.name;
                trainee.recordingsFolder = recordsFolder + labTrainee.name + QLatin1Char('/');
                trainee.atStation = false;
                at = int(merged.size());
                byName.insert(key, at);
                merged.append(trainee);
            }
            // Taken after the append above, which may move the list's storage.
            Trainee &trainee = merged[at];
            trainee.instructor = trainee.instructor || labTrainee.instructor;
            trainee.archived = trainee.archived || labTrainee.archived;
            trainee.labPin = labTrainee.pin;
            trainee.labSettingsChanged = labTrainee.settingsChanged;
            for (const QDateTime &when : {latestElsewhere.value(key), trainee.atStation ? QDateTime() : latestHere.value(key)}) {
                if (when.isValid() && (!trainee.lastTraining.isValid() || when > trainee.lastTraining))
                    trainee.lastTraining = when;
            }
        }
        // An instructor's archive, unarchive or delete made here holds over what was read, until
        // the server has taken it and the lab has been read since.
        const qint64 sent = LabRequests::sentOffset(usersFolder);
        for (const LabRequests::Request &request : LabRequests::read(usersFolder)) {
            // With sent = 500 and asOf 10:00, a request ending at 480 and made at 9:50 is skipped,
            // while one made at 10:05 still applies. Without any lab data they all apply. They are
            // taken in the order read, so the last one for a name decides.
            if (state.read && request.end <= sent && request.when <= state.asOf)
                continue;
            const int at = byName.value(request.name.toCaseFolded(), -1);
            if (at >= 0)
                merged[at].archived = LabRequests::archives(request.kind);
        }
    });
}

QVector<Trainee> LabTraineeSource::trainees() const
{
    load();
    return merged;
}

TrainingLog LabTraineeSource::trainingLog(const Trainee &trainee) const
{
    load();
    TrainingLog log = trainee.atStation ? local->trainingLog(trainee) : TrainingLog();
    // With Reach::Trainees the content may hold just the latest training of each trainee, so the
    // station's log is the whole answer, empty for a trainee with no record here.
    if (reach != Reach::Everything)
        return log;
    // This station's own log stands for its trainings; for a trainee with no record here, the
    // lab's copy of them does.
    const QVector<LabReads::StationTraining> everywhere
        = LabCache::trainingsEverywhere(content, trainee.name, trainee.atStation ? settings.station : QString(), log.sessions);
    log.sessions.clear();
    log.sessions.reserve(everywhere.size());
    for (const LabReads::StationTraining &training : everywhere) {
        TrainingSession session = training.session;
        session.station = training.station == settings.station ? QString() : training.station;
        log.sessions.append(session);
    }
    return log;
}

LabTraineeSource::Lab LabTraineeSource::lab() const
{
    load();
    return state;
}

std::shared_ptr<const TraineeSource> stationAndLabTrainees(LabTraineeSource::Reach reach)
{
    std::shared_ptr<const TraineeSource> local = stationTrainees();
    const std::optional<LabServerSettings> settings = labServerSettings();
    if (!settings)
        return local;
    // In any other link state the source does not try the server and goes straight to the copy.
    const bool up = labLinkState == LabLink::Synced || labLinkState == LabLink::Waiting;
    return std::make_shared<LabTraineeSource>(local, *settings, usersPath, recordsPath, up, reach);
}

QString labDataNote(const LabTraineeSource::Lab &lab, const QLocale &locale)
{
    if (lab.live)
        return {};
    if (!lab.read)
        return QCoreApplication::translate("LabTraineeSource", "The lab server could not be read: this station's trainings only");
    return QCoreApplication::translate("LabTraineeSource", "Trainings at the other stations as of %1")
        .arg(locale.toString(lab.asOf.toLocalTime(), QLocale::ShortFormat));
}

bool labPinInForce(const Trainee &trainee, const QDateTime &recordSaved)
{
    if (trainee.labPin.isEmpty())
        return false;
    if (!trainee.atStation)
        return true;
    // A missing time on either side, or equal times, leaves the station's own PIN in force. A lab
    // change at 10:00 UTC against a record saved at 9:30 UTC gives true.
    return trainee.labSettingsChanged.isValid() && recordSaved.isValid() && trainee.labSettingsChanged > recordSaved.toUTC();
}
