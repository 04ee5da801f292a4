#pragma once

#include <QDateTime>
#include <QString>

// How a recording's files are named: by the start time of the training,
// "yyyy_MM_ddThh_mm_ss" + videoExtension, and the same stamp + "mi.png" for its thumbnail.

struct RecordingPaths {
    QString videoPath;
    QString screenshotPath;
};

// "yyyy_MM_ddThh_mm_ss" of a local date and time, 24-hour clock.
QString recordingStamp(const QDateTime &when);

// The two files of a recording started at `when` in folder (which ends with "/"), under a free
// name: when the stamp of `when` is taken (the clock was set back, or two recordings began within
// one second), the first free stamp after it.
RecordingPaths makeRecordingPaths(const QString &folder, const QDateTime &when);

// The n-th name after a recording's own (n from 1): its stamp n seconds later, so that it still
// lists with its date and its thumbnail follows as "<stamp>mi.png"; a name that is no stamp gets
// " (n+1)" before its extension.
QString recordingPathAfter(const QString &videoPath, int n);
// Whether a new recording may take this name: neither the video, its working, temporary or
// unfinished file, nor its thumbnail exists.
bool recordingNameFree(const QString &videoPath);
// The thumbnail that belongs to a video: its final videoExtension (any letter case) replaced by
// "mi.png". Empty for a path that does not end with videoExtension.
QString screenshotPathFor(const QString &videoPath);
