#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// An instructor's changes to the lab's list of trainees, made at this station, for the lab
// server: the file "lab_requests.txt" in the users folder, UTF-8, only ever appended to, one whole
// line per change, flushed to the medium:
//     <when, UTC, ISO 8601> TAB <"archive", "unarchive" or "delete"> TAB <name, percent-encoded> TAB .
// A line without its end mark (cut short) is passed over. Beside it "lab_requests.sent" holds how
// many bytes of it the server has taken, as decimal digits, replaced in one rename.
//
// On the server an archive or a delete archives the trainee (their trainings stay, since other
// stations may still hold them), which hides them at every station; an unarchive shows them again.
namespace LabRequests {

enum class Kind { Archive, Unarchive, Delete };

struct Request {
    QDateTime when; // UTC
    Kind kind = Kind::Archive;
    QString name;
    qint64 end = 0; // the byte offset just past its line
};

QString path(const QString &usersFolder);
QString sentMarkPath(const QString &usersFolder);

// False (with a debug line) when it cannot be written.
bool append(const QString &usersFolder, Kind kind, const QString &name, const QDateTime &when);
// The requests from byte offset on, up to the last whole line. Any thread.
QVector<Request> read(const QString &usersFolder, qint64 offset = 0);

// How many bytes the server has taken: 0 without a mark, or with one that is damaged or past the
// end of the file (everything is sent again, which changes nothing twice).
qint64 sentOffset(const QString &usersFolder);
bool markSent(const QString &usersFolder, qint64 offset);

// Whether the trainee is archived on the lab once the request is applied.
inline bool archives(Kind kind) { return kind != Kind::Unarchive; }

} // namespace LabRequests
