#pragma once

#include "history/traininglog.h"

#include <QString>
#include <QVector>

// The lab outbox of a user: the file "lab_outbox.txt" beside the user's training log, holding,
// in the order they finished, the trainings still to be sent to the lab server, or sent already.
// It is only ever appended to, one whole line per training, flushed to the medium:
//     <trainee> TAB <the training's line of the training log>
// trainee is the user's name, percent-encoded. The line ends with the training log's end mark; a
// line without it (cut short by a power failure) is passed over, and the next append starts on a
// line of its own.
//
// Beside it, "lab_outbox.sent" holds how many bytes from the start of the outbox the lab server
// has confirmed, as decimal digits; it is replaced in one rename after each confirmation. A
// training confirmed by the server but not yet marked is sent again at the next pass, and the
// server stores it once.
namespace LabOutbox {

QString outboxPath(const QString &folder);
QString sentMarkPath(const QString &folder);

// Appends a finished training of trainee to the outbox in folder (ending with "/"). False (with a
// debug line) when it cannot be written.
bool append(const QString &folder, const QString &trainee, const TrainingSession &session);

struct Entry {
    QString trainee;
    TrainingSession session;
    qint64 end = 0; // the byte offset just past the entry's line
};

// The entries of the outbox at path from byte offset on, up to the last whole line (a line still
// being written is left for later), at most limit of them. *readTo is set to the offset just past
// the last line taken or passed over: a line that is not an entry (damaged) is passed over with a
// debug line, so it never stops the queue. Any thread.
QVector<Entry> read(const QString &path, qint64 offset, int limit, qint64 *readTo);

// The confirmed offset of the outbox in folder: 0 without a mark; a damaged mark or one past the
// end of the outbox also gives 0 (everything is sent again, and stored once).
qint64 sentOffset(const QString &folder);
bool markSent(const QString &folder, qint64 offset);

} // namespace LabOutbox

// Appends a finished training to the current user's lab outbox when the station belongs to a lab
// (station.ini names a lab server); does nothing otherwise. False when it should have been queued
// and could not be.
bool queueForLab(const TrainingSession &session);
