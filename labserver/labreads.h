#pragma once

#include "history/traininglog.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// What the stations read back from the lab server: the lab's trainees, a trainee's trainings at
// every station, the lab table and the stations that have gone quiet. Each call runs on the
// thread that owns the connection; a failed read gives false with *error set.
namespace LabReads {

struct Trainee {
    QString name;
    QString pin;
    bool instructor = false;
    bool archived = false;
    QDateTime settingsChanged; // wall clock (UTC) of the latest change of the PIN or settings; null when unknown
};

// The lab's trainees, archived ones included, by name.
bool trainees(QSqlDatabase &db, QVector<Trainee> *out, QString *error);

// A training as the server holds it, and where it was done.
struct StationTraining {
    TrainingSession session;
    QString station;
    QString trainee;
};

// The trainings of a trainee (name compared without case) at every station, oldest first.
bool trainingsOf(QSqlDatabase &db, const QString &trainee, QVector<StationTraining> *out, QString *error);
// Every training of the lab, by trainee, oldest first.
bool allTrainings(QSqlDatabase &db, QVector<StationTraining> *out, QString *error);

// One row of the lab table: the trainee's trainings counted once each, whichever station sent
// them; the total time is the sum of their durations.
struct TableRow {
    QString trainee;
    bool archived = false;
    int trainings = 0;
    qint64 seconds = 0;
    QDateTime lastStart; // wall clock; null without a training
    int stations = 0;    // at how many stations they trained
    int passes = 0;      // tasks passed
};

bool labTable(QSqlDatabase &db, QVector<TableRow> *out, QString *error);

// The stations whose last training reached the server before since (or never did), by name.
struct Station {
    QString name;
    QDateTime lastSent; // null when it never sent
};

bool quietStations(QSqlDatabase &db, const QDateTime &since, QVector<Station> *out, QString *error);

} // namespace LabReads
