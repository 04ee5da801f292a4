#pragma once

#include "recording/recordingnames.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

// The recordings of the current user: pairs of files in the folder recPath of its record, named
// by the start time of the training, "yyyy_MM_ddThh_mm_ss" + videoExtension and the same stamp +
// "mi.png". The folder content is the history; nothing else is stored. GUI thread only.

struct RecordingEntry {
    int id;                 // 0-based position in listing order, 0 = oldest
    QString dateText;       // "yyyy-MM-dd hh:mm:ss", from the file name
    QString videoPath;      // absolute path of the video; of the working file while it waits
    QString screenshotPath; // the thumbnail beside it; it may be missing
    // A recording waiting to be finished: its working file ("<name>.mp4.part"), which no process
    // holds. It can be deleted, never played or exported.
    bool waiting = false;
};

// The two files of a recording that starts now in the current user's folder; empty paths when
// there is no current user.
RecordingPaths makeRecordingPaths();

// The date text of a recording file name ("2021_03_04T09_05_07.mp4" gives
// "2021-03-04 09:05:07"). False when the base name does not split into exactly two pieces at "T".
bool recordingDateText(const QString &fileName, QString *dateText);

// The recording a path of the history stands for: a working file's recording ("<name>.mp4" of
// "<name>.mp4.part"), any other path itself.
QString recordingOfPath(const QString &path);
// Whether a path of the history is a working file, that is a recording waiting to be finished.
bool isWorkingFile(const QString &path);
// Whether a process holds the working file at path (its writer, or a finish under way): it has
// an advisory lock (flock) on it. A file system without locks holds nothing.
bool workingFileHeld(const QString &path);

// The recordings of the current user's folder, oldest first: regular files (or links to them)
// named "*" + videoExtension in any letter case, larger than 10 bytes, with a two-piece base name;
// and, as waiting entries, the working files of that name + ".part" that no process holds.
QVector<RecordingEntry> listRecordings();

// A recording a delete or an export could not handle, with the errno that stopped it.
struct RecordingFailure {
    QString videoPath;
    int error;
};

// Removes one file; a missing file counts as removed. A busy file is retried every 50 ms, 101
// attempts in all; an error that waiting cannot mend (read-only medium, no permission, a folder
// in the way) fails at once. 0 or the errno of the last attempt.
int removeRecordingFile(const QString &path);

// Removes each video with its thumbnail and its track ("<stamp>.track.csv"), and returns the
// recordings whose video stays. A working file is removed only under its lock, so that a finish
// starting meanwhile never meets half a file: one held by a process stays with its thumbnail and
// track (EWOULDBLOCK). Runs on any thread.
QVector<RecordingFailure> deleteRecordings(const QStringList &videoPaths);

// Where a video is copied by an export into dir: dir + "/" + base name + videoExtension.
QString exportTargetPath(const QString &videoPath, const QString &dir);
// The n-th name tried for a target (n from 1): the target itself, then "<name> (n)" followed by
// the extension (what follows the last "." of the file name, when that is not its first letter).
QString exportCandidatePath(const QString &target, int n);
// A file name every medium an export may go to accepts (FAT refuses control characters and
// " * / : < > ? \ |, and ignores trailing dots and spaces): each refused character becomes "_",
// trailing dots and spaces go; an empty result becomes "_".
QString portableFileName(const QString &name);

// Progress of an export: files finished and bytes copied so far, of the totals.
struct ExportProgress {
    int filesDone = 0;
    int files = 0;
    qint64 bytesDone = 0;
    qint64 bytes = 0;
};

constexpr qint64 exportSyncBytes = 4 * 1024 * 1024;

struct ExportReport {
    QStringList exported;              // the videos written, in order
    QVector<RecordingFailure> failures; // ECANCELED for those a cancel left out
    QVector<RecordingFailure> trackFailures; // tracks (by their own path) not copied beside their video
    bool cancelled = false;
};

// Copies each video into dir, and its track ("<stamp>.track.csv") when it has one, named after the
// copy of its video. A file already there is never overwritten: a clash gets the next
// free name "<name> (2).mp4", "(3)", ... Each copy is written under a temporary name and renamed
// once complete, so a failed or cancelled copy leaves nothing behind. Thumbnails stay. The bytes
// counted are those of the videos and their tracks. Runs on any thread; progress (optional) is
// called on that thread, cancel (optional) is polled between blocks.
// The copy is forced to the medium every exportSyncBytes, and bytes count as done only once they
// are there: on a slow medium (a USB stick) the progress follows the medium, not the page cache,
// and a cancel acts within one such step.
ExportReport exportRecordings(const QStringList &videoPaths, const QString &dir,
                              const std::atomic_bool *cancel = nullptr,
                              const std::function<void(const ExportProgress &)> &progress = {});

// Writes data into dir/name the same way (temporary name, rename without overwriting, a clash
// gets the next free name). The path written, or empty with *error set.
QString writeNewFile(const QString &dir, const QString &name, const QByteArray &data, int *error);

// Makes a thumbnail read-only for everyone, without following links: only a regular file inside
// folder is changed. True when the file is read-only afterwards.
bool protectScreenshot(const QString &path, const QString &folder);

// The duration of a video in milliseconds, read from its header; -1 when it cannot be read.
qint64 readVideoDurationMs(const QString &path);
// "m:ss", or "h:mm:ss" from one hour on; empty for a negative duration.
QString durationText(qint64 ms);

// Marks the reset in the current user's training log with the total it ends, then sets totalTime
// to 0; saving the record is the caller's.
void resetTotalTime();

// "hh:mm:ss" of a count of seconds taken as unsigned 32 bits, modulo one day (-1 gives 06:28:15).
QString secondsToHms(int seconds);
