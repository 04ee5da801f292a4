#pragma once

#include "labserver/labreads.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

// The station's copy of the lab's trainees and trainings, so that a station that cannot reach
// the server still lists them and shows progress from every station, "as of" the time it was
// taken. The sending thread refreshes it from the server; it is the file "lab_cache.txt" in the
// recordings folder, replaced in one rename, UTF-8, one line per item, fields separated by tabs:
//     trainee TAB <name> TAB <PIN> TAB <instructor 0/1> TAB <archived 0/1> TAB <settings changed> TAB .
//     training TAB <trainee> TAB <station> TAB <the training's line of the training log>
//     asof TAB <when the server was read, UTC, ISO 8601> TAB .
// Names and stations are percent-encoded; "settings changed" is the wall clock (UTC, ISO 8601)
// of the trainee's latest change of PIN or settings, empty when unknown (copies written before
// it existed end after the archived field); the "asof" line comes last, so a copy without it is
// not one.
namespace LabCache {

struct Content {
    QDateTime asOf; // UTC
    QVector<LabReads::Trainee> trainees;
    QVector<LabReads::StationTraining> trainings;
};

QString path(const QString &recordsFolder);

QByteArray toBytes(const Content &content);
// The copy at path; none when there is none or it is not whole.
std::optional<Content> read(const QString &path);

// Reads the lab's trainees and trainings from the server.
bool fetch(QSqlDatabase &db, Content *content, QString *error);

// A trainee's trainings as this station shows their progress: this station's own log (the
// truth it works from) and, from the copy, the trainings done at the other stations; oldest
// first. Names compare without case.
QVector<LabReads::StationTraining> trainingsEverywhere(const Content &content, const QString &trainee, const QString &thisStation,
                                                       const QVector<TrainingSession> &local);

} // namespace LabCache
