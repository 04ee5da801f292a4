#include "history/recordings.h"

#include "app/globals.h"
#include "users/userstore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace {
const QString screenshotSuffix = QStringLiteral("mi.png");
const int removeAttempts = 101;
const int removeWaitMs = 50;

bool pathExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void removeWithRetry(const QString &path)
{
    for (int attempt = 0; attempt < removeAttempts; ++attempt) {
        if (!pathExists(path) || QFile::remove(path))
            return;
        QThread::msleep(removeWaitMs);
    }
    qDebug() << "cannot remove" << path;
}
} // namespace

QString recordingStamp(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    return QString::asprintf("%04d_%02d_%02dT%02d_%02d_%02d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second());
}

RecordingPaths makeRecordingPaths(const QString &folder, const QDateTime &when)
{
    const QString stamp = recordingStamp(when);
    return {folder + stamp + videoExtension, folder + stamp + screenshotSuffix};
}

RecordingPaths makeRecordingPaths()
{
    if (!currentUser)
        return {};
    return makeRecordingPaths(currentUser->recordingsFolder(), QDateTime::currentDateTime());
}

QString screenshotPathFor(const QString &videoPath)
{
    if (!videoPath.endsWith(videoExtension, Qt::CaseInsensitive))
        return QString();
    return videoPath.left(videoPath.size() - videoExtension.size()) + screenshotSuffix;
}

bool recordingDateText(const QString &fileName, QString *dateText)
{
    const QString baseName = fileName.section(QLatin1Char('.'), 0, 0);
    const QStringList pieces = baseName.split(QLatin1Char('T'));
    if (pieces.size() != 2)
        return false;
    QString date = pieces.at(0);
    QString time = pieces.at(1);
    *dateText = date.replace(QLatin1Char('_'), QLatin1Char('-')) + QLatin1Char(' ')
        + time.replace(QLatin1Char('_'), QLatin1Char(':'));
    return true;
}

QVector<RecordingEntry> listRecordings()
{
    QVector<RecordingEntry> entries;
    if (!currentUser)
        return entries;
    const QDir folder(currentUser->recordingsFolder());
    if (currentUser->recordingsFolder().isEmpty() || !folder.exists())
        return entries;

    // QDir::Files without QDir::System: regular files and links to them; no directories (also none
    // reached through a link), no devices, pipes or broken links.
    QFileInfoList files = folder.entryInfoList({QStringLiteral("*") + videoExtension}, QDir::Files, QDir::Unsorted);
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        if (ta != tb)
            return ta > tb;
        return a.fileName() < b.fileName();
    });

    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        if (it->size() <= 10)
            continue;
        QString dateText;
        if (!recordingDateText(it->fileName(), &dateText))
            continue;
        const QString videoPath = it->absoluteFilePath();
        entries.append({entries.size(), dateText, videoPath, screenshotPathFor(videoPath)});
    }
    return entries;
}

void deleteRecordings(const QStringList &videoPaths)
{
    for (const QString &videoPath : videoPaths) {
        removeWithRetry(videoPath);
        removeWithRetry(screenshotPathFor(videoPath));
    }
}

QString exportTargetPath(const QString &videoPath, const QString &dir)
{
    return dir + QLatin1Char('/') + QFileInfo(videoPath).baseName() + videoExtension;
}

void exportRecordings(const QStringList &videoPaths, const QString &dir)
{
    if (dir.isEmpty())
        return;
    for (const QString &videoPath : videoPaths) {
        const QString target = exportTargetPath(videoPath, dir);
        QFile source(videoPath);
        if (!source.copy(target))
            qDebug() << "cannot copy" << videoPath << "to" << target << source.errorString();
    }
}

void resetTotalTime()
{
    if (!currentUser)
        return;
    currentUser->totalTime = 0;
    saveCurrentUser();
}

QString secondsToHms(int seconds)
{
    const quint32 ofDay = quint32(seconds) % 86400u;
    return QString::asprintf("%02u:%02u:%02u", ofDay / 3600u, ofDay / 60u % 60u, ofDay % 60u);
}
