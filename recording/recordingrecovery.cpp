/*
 * Turns the working files of recordings into finished videos and keeps retrying those that could
 * not be finished yet. recoverRecording() handles one file and passes the outcome to
 * RecordingFinisher::report(), which queues it to the finisher's thread. There outcome() maintains
 * the list of waiting files and the timer, and retry() starts new jobs that end in report() again.
 * The list has no lock, so waiting() and retry() must be called on the finisher's thread too.
 */
#include "recording/recordingrecovery.h"

#include "base/globals.h"
#include "recording/recorder.h"
#include "recording/finishing.h"
#include "recording/videowriter.h"
#include "recording/recordingnames.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>

QStringList leftoverWorkingFiles(const QString &recordsFolder)
{
    QStringList found;
    // Qt would take an empty path for the current directory and search that.
    if (recordsFolder.isEmpty())
        return found;
    const QStringList pattern {QStringLiteral("*") + videoExtension + RecordingFormat::workingSuffix};
    QDirIterator files(recordsFolder, pattern, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir::cleanPath(files.next());
    // The iterator promises no order; sorted, the stamp names within one folder run from oldest to
    // newest.
    found.sort();
    return found;
}

FinishOutcome recoverRecording(const QString &workingPath)
{
    // The path must end with the suffix, which is cut off unchecked: "a.mp4.part" gives "a.mp4".
    const QString videoPath = workingPath.left(workingPath.size() - RecordingFormat::workingSuffix.size());
    FinishOutcome outcome = finishRecording(workingPath, videoPath);
    // Made before the report below, so the thumbnail is already there when recordingFinished is
    // emitted. A thumbnail that fails is logged and the recording still counts as finished.
    const QString thumbnail = screenshotPathFor(outcome.videoPath);
    if (outcome.result == FinishOutcome::Finished && !QFileInfo::exists(thumbnail) && !saveThumbnailFromVideo(outcome.videoPath, thumbnail))
        qDebug() << "Cannot make thumbnail" << thumbnail;
    if (outcome.result == FinishOutcome::Unreadable) {
        // Kept aside under a name no other file has.
        QString aside = videoPath + RecordingFormat::unfinishedSuffix;
        int error = renameWithoutReplacing(workingPath, aside);
        // After "a.mp4.unfinished" come "a.mp4.unfinished.2" to "a.mp4.unfinished.1000". Only a
        // taken name leads to the next; another error ends the search.
        for (int n = 2; error == EEXIST && n <= 1000; ++n) {
            aside = videoPath + RecordingFormat::unfinishedSuffix + QLatin1Char('.') + QString::number(n);
            error = renameWithoutReplacing(workingPath, aside);
        }
        if (error == 0)
            qDebug() << "Cannot finish recording" << workingPath << outcome.why << "kept as" << aside;
        else
            qDebug() << "Cannot finish recording" << workingPath << outcome.why << "left as it is, errno" << error;
    }
    RecordingFinisher::report(workingPath, outcome);
    return outcome;
}

void recoverRecordingsInBackground(const QStringList &workingFiles)
{
    if (workingFiles.isEmpty())
        return;
    runFinishingJob(workingFiles, [workingFiles] {
        for (const QString &file : workingFiles)
            recoverRecording(file);
    });
}

// ---------------------------------------------------------------------------------------------
// RecordingFinisher

RecordingFinisher::RecordingFinisher()
    : m_retry(new QTimer(this))
{
    // Not started here, because this may run on a worker thread and a timer has to be started on
    // the thread it lives on; outcome() starts it.
    m_retry->setInterval(retryIntervalMs);
    connect(m_retry, &QTimer::timeout, this, &RecordingFinisher::retry);
}

RecordingFinisher *RecordingFinisher::instance()
{
    // The first call may come from a worker thread. An object can only be pushed away by the
    // thread it lives on, so the move happens right where it is made; the timer, as its child,
    // moves along.
    static RecordingFinisher *const finisher = [] {
        auto *made = new RecordingFinisher;
        if (QCoreApplication::instance() && made->thread() != QCoreApplication::instance()->thread())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return finisher;
}

void RecordingFinisher::report(const QString &workingPath, const FinishOutcome &outcome)
{
    switch (outcome.result) {
    case FinishOutcome::Finished:
        break;
    case FinishOutcome::Kept:
        qDebug() << "Cannot finish recording" << workingPath << "errno" << outcome.error << outcome.why << "kept, finished later";
        break;
    case FinishOutcome::Unreadable:
        break;
    case FinishOutcome::InUse:
        qDebug() << "Recording in use, left to its writer" << workingPath;
        break;
    }
    RecordingFinisher *finisher = instance();
    // Queued even when called on the finisher's own thread, so outcome() never runs in the middle
    // of retry()'s loop. The arguments are copied, as the caller's may be gone by then.
    QMetaObject::invokeMethod(
        finisher, [finisher, workingPath, outcome] { finisher->outcome(workingPath, outcome); }, Qt::QueuedConnection);
}

void RecordingFinisher::outcome(const QString &workingPath, const FinishOutcome &outcome)
{
    auto it = std::find_if(m_waiting.begin(), m_waiting.end(), [&](const Waiting &w) { return w.working == workingPath; });
    const bool wasWaiting = it != m_waiting.end();
    if (outcome.result == FinishOutcome::Kept) {
        if (!wasWaiting) {
            m_waiting.append(Waiting {workingPath, {}, false, false});
            // Appending may move the vector's storage, so the iterator is taken anew.
            it = m_waiting.end() - 1;
        }
        it->lastTry.start();
        // Out of room: tried again as soon as there is room; after another error, not before
        // retryAfterErrorMs.
        it->lackedRoom = outcome.error == ENOSPC || outcome.error == EDQUOT || outcome.error == EFBIG;
        it->trying = false;
        m_retry->start();
    } else if (wasWaiting && outcome.result == FinishOutcome::InUse && it->trying) {
        // Another holder has the file locked: the entry stays and a later tick looks at it again.
        it->trying = false;
    } else if (wasWaiting) {
        m_waiting.erase(it);
        if (m_waiting.isEmpty())
            m_retry->stop();
    }
    if (outcome.result == FinishOutcome::Finished)
        emit recordingFinished(outcome.videoPath);
    // A file kept once more leaves the list as it was, so nothing is emitted for it.
    if (outcome.result == FinishOutcome::Kept ? !wasWaiting : wasWaiting)
        emit waitingChanged();
}

QStringList RecordingFinisher::waiting(const QString &folder) const
{
    QStringList files;
    const QString inFolder = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    for (const Waiting &w : m_waiting) {
        // Compares the file's own folder, so files in folders below the given one are not
        // included.
        if (inFolder.isEmpty() || QFileInfo(w.working).absolutePath() == QDir::cleanPath(inFolder))
            files << w.working;
    }
    return files;
}

void RecordingFinisher::retry()
{
    bool gone = false;
    // Backwards, so that removing an entry does not shift those still to be visited.
    for (int i = m_waiting.size() - 1; i >= 0; --i) {
        Waiting &w = m_waiting[i];
        if (w.trying)
            continue;
        const QFileInfo file(w.working);
        if (!file.exists()) {
            // Deleted or finished by hand meanwhile.
            m_waiting.remove(i);
            gone = true;
            continue;
        }
        struct statvfs room {};
        if (statvfs(QFile::encodeName(file.absolutePath()).constData(), &room) != 0)
            continue;
        if (!RecordingFormat::roomToFinish(qint64(room.f_bavail) * qint64(room.f_frsize), file.size())) {
            // Lets the file skip the wait once there is room: after an I/O error at 0 s and a full
            // disk seen at 10 s, room at 15 s starts a try then, not at 60 s.
            w.lackedRoom = true;
            continue;
        }
        if (!w.lackedRoom && w.lastTry.isValid() && w.lastTry.elapsed() < retryAfterErrorMs)
            continue;
        // Keeps later ticks from starting a second job for this file until outcome() clears it.
        w.trying = true;
        const QString working = w.working;
        runFinishingJob({working}, [working] { recoverRecording(working); });
    }
    if (m_waiting.isEmpty())
        m_retry->stop();
    if (gone)
        emit waitingChanged();
}
