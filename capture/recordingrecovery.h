#pragma once

#include <QString>
#include <QStringList>

// Recordings cut short by a crash or a power cut leave their working file ("<name>.mp4.part")
// beside the recording's name. At start-up each is finished into the regular recording, with
// its thumbnail when that is missing; one that cannot be finished is kept aside under
// "<name>.mp4.unfinished", never deleted.

// The working files in the recordings folder and in each user's folder below it.
QStringList leftoverWorkingFiles(const QString &recordsFolder);

// Finishes one working file; true when the regular recording exists afterwards.
bool recoverRecording(const QString &workingPath);

// Finishes the given working files one after another on a worker thread.
void recoverRecordingsInBackground(const QStringList &workingFiles);
