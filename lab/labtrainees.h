#pragma once

#include "base/installation.h"
#include "lab/trainees.h"
#include "labserver/labcache.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <memory>
#include <mutex>

// The trainees of a station that belongs to a lab: the station's own (its records and logs, the
// truth it works from) together with the lab's, as the lab server holds them, read when the
// source is first asked, on the asking thread (never the GUI thread). From the server when the
// station's link to it is up, else, or when the server does not answer, from the station's copy
// of the lab (labcache.h), which then says as of when.
//
// A trainee of the lab with no record at this station is listed too (Trainee::atStation false),
// with the PIN the lab holds, so that they can log in here. A trainee's log holds this station's
// own trainings and, from the lab, those done at the other stations (TrainingSession::station
// names where), each once. The lab's archive wins over a station's copy, and this station's
// instructors' archives and deletes (labrequests.h) over the lab's data read before them.
class LabTraineeSource : public TraineeSource
{
public:
    enum class Reach {
        Trainees,   // the trainees and when each last trained (the login tiles)
        Everything, // and every training of the lab, and the stations gone quiet (progress, lab table)
    };

    // usersFolder and recordsFolder: the station's, where its instructors' requests to the lab
    // (labrequests.h) and its copy of the lab are. tryServer: whether the link to the server is
    // up, so that the server is worth a try.
    LabTraineeSource(std::shared_ptr<const TraineeSource> local, const LabServerSettings &settings, const QString &usersFolder,
                     const QString &recordsFolder, bool tryServer, Reach reach);

    QVector<Trainee> trainees() const override;
    TrainingLog trainingLog(const Trainee &trainee) const override;

    // What was read of the lab; any thread, after trainees() or trainingLog().
    struct Lab {
        bool read = false;       // the server or a copy of it was read
        bool live = false;       // from the server, just now
        QDateTime asOf;          // UTC: when the data was read from the server
        bool quietKnown = false; // quiet holds the stations that have not sent for a day
        QVector<LabReads::Station> quiet;
        QString problem;         // why the server was not read, when it was tried
    };
    Lab lab() const;

private:
    void load() const;

    const std::shared_ptr<const TraineeSource> local;
    const LabServerSettings settings;
    const QString usersFolder;
    const QString recordsFolder;
    const bool tryServer;
    const Reach reach;

    mutable std::once_flag loaded;
    mutable Lab state;
    mutable LabCache::Content content;
    mutable QVector<Trainee> merged;
};

// The station's trainees now, with the lab's when the station belongs to one. GUI thread.
std::shared_ptr<const TraineeSource> stationAndLabTrainees(LabTraineeSource::Reach reach);

// The words for where a lab's data comes from: empty when it is the server's of now, "as of
// <time>" for a copy, or that the lab could not be read.
QString labDataNote(const LabTraineeSource::Lab &lab, const QLocale &locale);

// Whether the PIN the lab holds is the trainee's rather than the one in this station's record:
// when they have no record here, or the lab's was changed at another station after the record was
// last saved here (recordSaved, UTC). Never for a trainee the lab does not know.
bool labPinInForce(const Trainee &trainee, const QDateTime &recordSaved);
