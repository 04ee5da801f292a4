/*
 * Builds and checks the file names of recordings. makeRecordingPaths formats the start time as a
 * stamp and steps through later stamps with recordingPathAfter until recordingNameFree finds no
 * file in the way. Nothing is reserved on disk, so the answer holds only for the moment of the
 * check.
 */
#include "recording/recordingnames.h"

#include "base/globals.h"
#include "recording/videowriter.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTime>

#include <sys/stat.h>

namespace {
const QString screenshotSuffix = QStringLiteral("mi.png");
} // namespace

QString recordingStamp(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // Zero padding gives 19 characters for a four-digit year, the length recordingPathAfter tests
    // for, and makes names sort by time.
    return QString::asprintf("%04d_%02d_%02dT%02d_%02d_%02d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second());
}

RecordingPaths makeRecordingPaths(const QString &folder, const QDateTime &when)
{
    const QString stamp = recordingStamp(when);
    QString videoPath = folder + stamp + videoExtension;
    // An hour of stamps at most; past that the name is refused when the recording opens it.
    for (int n = 1; n <= 3600 && !recordingNameFree(videoPath); ++n)
        videoPath = recordingPathAfter(folder + stamp + videoExtension, n);
    return {videoPath, screenshotPathFor(videoPath)};
}

QString recordingPathAfter(const QString &videoPath, int n)
{
    const int slash = videoPath.lastIndexOf(QLatin1Char('/')) + 1;
    // The first dot after the last slash, so dots in folder names do not count and a compound
    // extension stays whole in rest.
    const int dot = videoPath.indexOf(QLatin1Char('.'), slash);
    const QString base = videoPath.mid(slash, dot < 0 ? -1 : dot - slash);
    const QString rest = dot < 0 ? QString() : videoPath.mid(dot);
    // The stamp read as a plain date and time, without a time zone, so that no daylight-saving
    // change skips or repeats a name.
    const QDate date = QDate::fromString(base.left(10), QStringLiteral("yyyy_MM_dd"));
    const QTime time = QTime::fromString(base.mid(11), QStringLiteral("HH_mm_ss"));
    // For example, 2024_12_31T23_59_59 with n = 1 becomes 2025_01_01T00_00_00.
    if (base.size() == 19 && base.at(10) == QLatin1Char('T') && date.isValid() && time.isValid())
        return videoPath.left(slash) + recordingStamp(QDateTime(date, time, Qt::UTC).addSecs(n)) + rest;
    // The original counts as the first, so n = 1 gives "name (2)".
    return videoPath.left(slash) + base + QStringLiteral(" (%1)").arg(n + 1) + rest;
}

bool recordingNameFree(const QString &videoPath)
{
    const QString screenshot = screenshotPathFor(videoPath);
    for (const QString &path : {videoPath, videoPath + RecordingFormat::workingSuffix, videoPath + QStringLiteral(".tmp"),
                                videoPath + RecordingFormat::unfinishedSuffix, screenshot}) {
        struct stat file;
        // lstat does not follow links, so a dangling symbolic link also makes the name taken.
        if (!path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &file) == 0)
            return false;
    }
    return true;
}

QString screenshotPathFor(const QString &videoPath)
{
    if (!videoPath.endsWith(videoExtension, Qt::CaseInsensitive))
        return QString();
    return videoPath.left(videoPath.size() - videoExtension.size()) + screenshotSuffix;
}
