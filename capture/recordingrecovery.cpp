/*
 * Finds the working files left in a folder tree and turns each into a regular recording. The list
 * is gathered first, then a job passes its files one by one to the recovery step. A file ends up
 * finished, renamed aside, or left in place when that rename fails too.
 */
#include "capture/recordingrecovery.h"

#include "app/globals.h"
#include "capture/capturecontrol.h"
#include "capture/videowriter.h"
#include "history/recordings.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QStringList leftoverWorkingFiles(const QString &recordsFolder)
{
    QStringList found;
    if (recordsFolder.isEmpty())
        return found;
    const QStringList pattern {QStringLiteral("*") + videoExtension + RecordingFormat::workingSuffix};
    QDirIterator files(recordsFolder, pattern, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir::cleanPath(files.next());
    found.sort();
    return found;
}

bool recoverRecording(const QString &workingPath)
{
    // The suffix is cut off by its length, so the path passed in must end with it: "a.mp4.part"
    // gives "a.mp4".
    const QString videoPath = workingPath.left(workingPath.size() - RecordingFormat::workingSuffix.size());
    const QString thumbnail = screenshotPathFor(videoPath);
    // Cut off between the regular file's rename and the working file's removal.
    if (QFileInfo(videoPath).isFile() && recordingSeconds(videoPath) > 0) {
        QFile::remove(workingPath);
        qDebug() << "Removed working file of finished recording" << workingPath;
        return true;
    }
    // Made before finishing, since success removes the working file; the flag lets a failure
    // delete only a thumbnail created here.
    const bool madeThumbnail = !QFileInfo::exists(thumbnail) && saveThumbnailFromVideo(workingPath, thumbnail);
    QString why;
    if (finishRecording(workingPath, videoPath, &why)) {
        qDebug() << "Recovered recording" << videoPath;
        return true;
    }
    if (madeThumbnail)
        QFile::remove(thumbnail);
    const QString aside = videoPath + RecordingFormat::unfinishedSuffix;
    // QFile::rename does not overwrite, so an older file of that name has to go first.
    QFile::remove(aside);
    if (QFile::rename(workingPath, aside))
        qDebug() << "Cannot finish recording" << workingPath << why << "kept as" << aside;
    else
        qDebug() << "Cannot finish recording" << workingPath << why << "left as it is";
    return false;
}

void recoverRecordingsInBackground(const QStringList &workingFiles)
{
    if (workingFiles.isEmpty())
        return;
    runFinishingJob([workingFiles] {
        for (const QString &file : workingFiles)
            recoverRecording(file);
    });
}
