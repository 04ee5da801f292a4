#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// The recordings of the current user: pairs of files in the folder recPath of its record, named
// by the start time of the training, "yyyy_MM_ddThh_mm_ss" + videoExtension and the same stamp +
// "mi.png". The folder content is the history; nothing else is stored. GUI thread only.

struct RecordingEntry {
    int id;                 // 0-based position in listing order, 0 = oldest
    QString dateText;       // "yyyy-MM-dd hh:mm:ss", from the file name
    QString videoPath;      // absolute path of the video
    QString screenshotPath; // the thumbnail beside it; it may be missing
};

struct RecordingPaths {
    QString videoPath;
    QString screenshotPath;
};

// "yyyy_MM_ddThh_mm_ss" of a local date and time, 24-hour clock.
QString recordingStamp(const QDateTime &when);

// The two files of a recording started at `when` in folder (which ends with "/").
RecordingPaths makeRecordingPaths(const QString &folder, const QDateTime &when);
// The two files of a recording that starts now in the current user's folder; empty paths when
// there is no current user.
RecordingPaths makeRecordingPaths();

// The thumbnail that belongs to a video: its final videoExtension (any letter case) replaced by
// "mi.png". Empty for a path that does not end with videoExtension.
QString screenshotPathFor(const QString &videoPath);

// The date text of a recording file name ("2021_03_04T09_05_07.mp4" gives
// "2021-03-04 09:05:07"). False when the base name does not split into exactly two pieces at "T".
bool recordingDateText(const QString &fileName, QString *dateText);

// The recordings of the current user's folder, oldest first: regular files (or links to them)
// named "*" + videoExtension in any letter case, larger than 10 bytes, with a two-piece base name.
QVector<RecordingEntry> listRecordings();

// Removes each video and its thumbnail. A file that is missing counts as removed; one that resists
// is retried every 50 ms, 101 attempts in all.
void deleteRecordings(const QStringList &videoPaths);

// Where a video is copied by an export into dir: dir + "/" + base name + videoExtension.
QString exportTargetPath(const QString &videoPath, const QString &dir);

// Copies each video into dir; an existing file there is never overwritten. Thumbnails stay.
void exportRecordings(const QStringList &videoPaths, const QString &dir);

// Sets the current user's totalTime to 0 and saves the record.
void resetTotalTime();

// "hh:mm:ss" of a count of seconds taken as unsigned 32 bits, modulo one day (-1 gives 06:28:15).
QString secondsToHms(int seconds);
