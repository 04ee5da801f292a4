/*
 * Turns the video files of the current user's folder into history entries, and deletes, copies and
 * measures them. Errors travel upward as errno values, with 0 for success, until deleteRecordings
 * and exportRecordings pair them with the path that failed. Copies and newly written files share
 * one route: a hidden temporary in the destination folder is filled, synced, closed and only then
 * renamed to a free name. Working files are mapped to the recording they will become before a
 * thumbnail or track path is derived, and file locks decide whether they may be listed or removed.
 */
#include "history/recordings.h"

#include "base/globals.h"
#include "recording/finishing.h"
#include "recording/videowriter.h"
#include "history/traininglog.h"
#include "tracking/trackfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {
// Every failed attempt that is worth retrying is followed by a wait, so a file that stays busy
// blocks the calling thread for 101 * 50 ms, about 5 seconds.
const int removeAttempts = 101;
const int removeWaitMs = 50;
// One read of 1 MiB; with full reads, four blocks make up one exportSyncBytes step. Cancel is
// polled before each block.
const int copyBlock = 1 << 20;
// Names tried for one export target before giving up.
const int clashNames = 1000;

// Errors that may pass while we wait: the file is in use for a moment.
bool worthRetrying(int error)
{
    return error == EBUSY || error == ETXTBSY || error == EAGAIN || error == EINTR;
}

bool writeAll(int fd, const char *data, qint64 size)
{
    // A write may take only part of the data, so the rest is offered again from where it stopped.
    // On false, errno still holds the reason, and callers read it before doing anything else.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Renames the complete temporary file to the first free name of target, never over an existing
// file. 0 and *written set, or an errno.
int renameIntoPlace(const QByteArray &temporary, const QString &target, QString *written)
{
    for (int n = 1; n <= clashNames; ++n) {
        // The first candidate is the target itself, then "name (2).mp4" and so on. Only a taken
        // name leads to the next one; after clashNames taken names the result is EEXIST.
        const QString candidate = exportCandidatePath(target, n);
        const QByteArray name = QFile::encodeName(candidate);
        if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) == 0) {
            *written = candidate;
            return 0;
        }
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system without the no-replace rename: look first, then rename.
        struct stat existing;
        // lstat does not follow links, so a name held by a broken link counts as taken too.
        if (::lstat(name.constData(), &existing) == 0)
            continue;
        if (::rename(temporary.constData(), name.constData()) == 0) {
            *written = candidate;
            return 0;
        }
        return errno;
    }
    return EEXIST;
}

// A new temporary file in dir, opened for writing; -1 with errno set when it cannot be made.
int makeTemporary(const QString &dir, QByteArray *temporary)
{
    *temporary = QFile::encodeName(dir + QStringLiteral("/.korvex-export-XXXXXX"));
    // mkostemp writes the chosen letters into the array itself, so the caller ends up with the
    // real name. The file lies in the destination folder because a rename cannot cross file
    // systems, and its leading dot keeps listRecordings from showing it.
    return ::mkostemp(temporary->data(), O_CLOEXEC);
}

// Completes a temporary file: flushed to the medium, closed and renamed into place; removed on
// any failure. 0 or an errno.
int finishTemporary(int fd, const QByteArray &temporary, const QString &target, QString *written)
{
    // The first error is the one returned, and later steps never replace it. The sync comes before
    // the rename, so the final name cannot appear before its data has been flushed. The descriptor
    // is closed on every path, so a caller must not close it again.
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error)
        error = renameIntoPlace(temporary, target, written);
    if (error)
        ::unlink(temporary.constData());
    return error;
}

// Forces what was written to fd onto the medium; 0 or an errno. A file system that cannot sync
// (EINVAL) has nothing to wait for.
int syncData(int fd)
{
    if (::fdatasync(fd) == 0 || errno == EINVAL)
        return 0;
    return errno;
}

// Copies one video to the first free name of target, reporting the bytes that have reached the
// medium. 0 or an errno.
int exportOne(const QString &videoPath, const QString &target, const std::atomic_bool *cancel,
              const std::function<void(qint64)> &copied, QString *written)
{
    const int in = ::open(QFile::encodeName(videoPath).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    QByteArray temporary;
    const int out = makeTemporary(QFileInfo(target).path(), &temporary);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    std::vector<char> block(copyBlock);
    int error = 0;
    qint64 unsynced = 0;
    for (;;) {
        // A cancel is treated like any other error: it leaves the loop with ECANCELED, and the
        // cleanup below removes the partial copy.
        if (cancel && cancel->load()) {
            error = ECANCELED;
            break;
        }
        const ssize_t got = ::read(in, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
        if (!writeAll(out, block.data(), got)) {
            error = errno;
            break;
        }
        // Bytes are reported only after a successful sync. With full reads, a 10 MiB video reports
        // 4 MiB twice here, and the last 2 MiB after finishTemporary has synced and renamed the
        // copy.
        unsynced += got;
        if (unsynced >= exportSyncBytes) {
            if ((error = syncData(out)))
                break;
            copied(unsynced);
            unsynced = 0;
        }
    }
    ::close(in);
    // finishTemporary has not been reached here, so the descriptor and the temporary file are
    // still this function's to clean up.
    if (error) {
        ::close(out);
        ::unlink(temporary.constData());
        return error;
    }
    error = finishTemporary(out, temporary, target, written);
    if (!error && unsynced > 0)
        copied(unsynced);
    return error;
}
} // namespace

RecordingPaths makeRecordingPaths()
{
    if (!currentUser)
        return {};
    return makeRecordingPaths(currentUser->recordingsFolder(), QDateTime::currentDateTime());
}

bool recordingDateText(const QString &fileName, QString *dateText)
{
    // Cutting at the first dot lets a working file give the same text as its finished recording:
    // "2021_03_04T09_05_07.mp4.part" also becomes "2021-03-04 09:05:07". Only the single "T" is
    // checked, not the digits, so "aTb.mp4" passes as "a b". On false, *dateText is left alone.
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

QString recordingOfPath(const QString &path)
{
    return isWorkingFile(path) ? path.left(path.size() - RecordingFormat::workingSuffix.size()) : path;
}

bool isWorkingFile(const QString &path)
{
    return path.endsWith(RecordingFormat::workingSuffix);
}

bool workingFileHeld(const QString &path)
{
    // O_NONBLOCK keeps the open from waiting if the path is a pipe. A file that cannot be opened
    // counts as not held.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A shared lock, let go at once: it fails only where another holds the file exclusively.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QVector<RecordingEntry> listRecordings()
{
    QVector<RecordingEntry> entries;
    if (!currentUser)
        return entries;
    const QDir folder(currentUser->recordingsFolder());
    // An empty path must be caught separately: QDir takes it as the program's current directory,
    // which exists and would be listed instead.
    if (currentUser->recordingsFolder().isEmpty() || !folder.exists())
        return entries;

    // Regular files and links to them, not hidden; no directories (also none reached through a
    // link), no devices, pipes or broken links. Read with one stat per file: a long history is
    // listed at every showing.
    struct Listed {
        qint64 size;
        QString name;
    };
    std::vector<Listed> files;
    const QString absolute = folder.absolutePath() + QLatin1Char('/');
    DIR *dir = ::opendir(QFile::encodeName(absolute).constData());
    if (!dir)
        return entries;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        // The extension is tested on the recording's name, so "x.mp4.part" passes as "x.mp4".
        const QString recording = recordingOfPath(name);
        if (name.startsWith(QLatin1Char('.')) || !recording.endsWith(videoExtension, Qt::CaseInsensitive)
            || recording.size() == videoExtension.size())
            continue;
        // With flags 0 the stat follows links: a link reports the size and type of its target, and
        // a broken one fails and is skipped.
        struct stat file;
        if (::fstatat(::dirfd(dir), entry->d_name, &file, 0) != 0 || !S_ISREG(file.st_mode))
            continue;
        files.push_back({qint64(file.st_size), name});
    }
    ::closedir(dir);
    // Newest first by the recording's stamp (the name up to its first dot): a copy, an export or
    // a finish after a restart changes a file's time, never when the training was.
    const auto stampOf = [](const QString &name) { return QStringView(name).left(name.indexOf(QLatin1Char('.'))); };
    std::sort(files.begin(), files.end(), [&stampOf](const Listed &a, const Listed &b) {
        // Comparing text is enough, because the stamp runs from year to second in zero-padded
        // fields, so a later time is also the greater string. Equal stamps fall back to the full
        // name, which keeps the order the same from one listing to the next.
        const int order = stampOf(a.name).compare(stampOf(b.name));
        if (order != 0)
            return order > 0;
        return a.name < b.name;
    });

    // Walking the newest-first list backwards yields oldest first. The id is the number of entries
    // already taken, so files skipped here leave no gaps and an id is also the index in the
    // result.
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        if (it->size <= 10)
            continue;
        QString dateText;
        if (!recordingDateText(it->name, &dateText))
            continue;
        const QString videoPath = absolute + it->name;
        // A working file being written or finished belongs to its process, not to the history.
        const bool waiting = isWorkingFile(videoPath);
        // The lock test opens the file, so it is made only for working files that have passed the
        // other checks.
        if (waiting && workingFileHeld(videoPath))
            continue;
        entries.append({entries.size(), dateText, videoPath, screenshotPathFor(recordingOfPath(videoPath)), waiting});
    }
    return entries;
}

int removeRecordingFile(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QByteArray name = QFile::encodeName(path);
    int error = 0;
    // ENOENT ends the loop as success, also when the file vanishes between two attempts. An error
    // that waiting cannot change leaves at once, and its errno is returned.
    for (int attempt = 0; attempt < removeAttempts; ++attempt) {
        if (::unlink(name.constData()) == 0 || errno == ENOENT)
            return 0;
        error = errno;
        if (!worthRetrying(error))
            break;
        QThread::msleep(removeWaitMs);
    }
    qDebug() << "cannot remove" << path << std::strerror(error);
    return error;
}

namespace {
// Removes a working file under its lock: never one its writer or a finish holds. 0 or an errno.
int removeWorkingFile(const QString &path)
{
    int error = 0;
    const int fd = lockWorkingFile(path, &error);
    if (fd < 0)
        return error == ENOENT ? 0 : error;
    // The descriptor is closed only after the unlink, since closing it lets go of the lock; the
    // other way round, a finish could take the file in between. Unlike removeRecordingFile, this
    // does not retry.
    error = ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT ? 0 : errno;
    ::close(fd);
    if (error)
        qDebug() << "cannot remove" << path << std::strerror(error);
    return error;
}
} // namespace

QVector<RecordingFailure> deleteRecordings(const QStringList &videoPaths)
{
    QVector<RecordingFailure> failures;
    for (const QString &videoPath : videoPaths) {
        const int error = isWorkingFile(videoPath) ? removeWorkingFile(videoPath) : removeRecordingFile(videoPath);
        if (error)
            failures.append({videoPath, error});
        // A recording its process holds keeps its thumbnail and its track.
        if (error == EWOULDBLOCK)
            continue;
        // The thumbnail and the track carry the finished recording's name, so the working suffix
        // comes off first. What happens to these two is not part of the returned failures.
        const QString recording = recordingOfPath(videoPath);
        removeRecordingFile(screenshotPathFor(recording));
        removeRecordingFile(trackFilePath(recording));
    }
    return failures;
}

QString exportTargetPath(const QString &videoPath, const QString &dir)
{
    // baseName stops at the first dot and the extension is always videoExtension, so "a.MP4" is
    // copied as "a" + videoExtension.
    return dir + QLatin1Char('/') + QFileInfo(videoPath).baseName() + videoExtension;
}

QString exportCandidatePath(const QString &target, int n)
{
    if (n <= 1)
        return target;
    const QString number = QStringLiteral(" (%1)").arg(n);
    // The dot counts only after the first letter of the file name. "/x.y/name" becomes "/x.y/name
    // (2)", since its dot belongs to the folder, and "/x/.name" becomes "/x/.name (2)".
    const int nameStart = target.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = target.lastIndexOf(QLatin1Char('.'));
    if (dot > nameStart)
        return target.left(dot) + number + target.mid(dot);
    return target + number;
}

QString portableFileName(const QString &name)
{
    static const QString refused = QStringLiteral("\"*/:<>?\\|");
    QString portable;
    portable.reserve(name.size());
    for (const QChar c : name)
        portable += c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c) ? QLatin1Char('_') : c;
    // Trimming comes after the replacement and repeats for mixed endings: "a?. " becomes "a_",
    // while "..." is used up entirely and gives "_". As "/" is replaced as well, the result never
    // holds a folder part.
    while (portable.endsWith(QLatin1Char('.')) || portable.endsWith(QLatin1Char(' ')))
        portable.chop(1);
    return portable.isEmpty() ? QStringLiteral("_") : portable;
}

ExportReport exportRecordings(const QStringList &videoPaths, const QString &dir, const std::atomic_bool *cancel,
                              const std::function<void(const ExportProgress &)> &progress)
{
    ExportReport report;
    if (dir.isEmpty())
        return report;
    ExportProgress done;
    done.files = videoPaths.size();
    // A recording's bytes: its video's and its track's.
    const auto bytesOf = [](const QString &videoPath) {
        // Sizes are taken from the disk at each call, and a missing file or track adds 0.
        const QFileInfo track(trackFilePath(videoPath));
        return qMax<qint64>(0, QFileInfo(videoPath).size()) + (track.isFile() ? track.size() : 0);
    };
    for (const QString &videoPath : videoPaths)
        done.bytes += bytesOf(videoPath);
    const auto tell = [&] {
        if (progress)
            progress(done);
    };
    // Called once before any copying, so that the receiver knows the totals from the start.
    tell();
    for (const QString &videoPath : videoPaths) {
        // After a cancel the loop still runs to the end, so each recording left out is listed with
        // ECANCELED. These do not count in filesDone.
        if (cancel && cancel->load()) {
            report.cancelled = true;
            report.failures.append({videoPath, ECANCELED});
            continue;
        }
        const qint64 bytesBefore = done.bytesDone;
        QString written;
        const int error = exportOne(videoPath, exportTargetPath(videoPath, dir), cancel,
                                    [&](qint64 bytes) {
                                        done.bytesDone += bytes;
                                        tell();
                                    },
                                    &written);
        if (error) {
            qDebug() << "cannot copy" << videoPath << "to" << dir << std::strerror(error);
            report.failures.append({videoPath, error});
            report.cancelled = report.cancelled || error == ECANCELED;
            // Set to the recording's full size whatever was really copied, so the count can still
            // reach the total. If a 10 MB video fails after 4 MB, the progress jumps the remaining
            // 6 MB.
            done.bytesDone = bytesBefore + bytesOf(videoPath);
        } else {
            report.exported << written;
            // The track goes with the copy of its video, under the copy's name.
            const QString track = trackFilePath(videoPath);
            // The track's name is derived from the name actually written, so a video that became
            // "(2)" gets a track to match. A track that fails does not undo its video, which stays
            // in exported while the track goes to trackFailures.
            if (QFileInfo(track).isFile()) {
                QString trackWritten;
                const int trackError = exportOne(track, trackFilePath(written), cancel,
                                                 [&](qint64 bytes) {
                                                     done.bytesDone += bytes;
                                                     tell();
                                                 },
                                                 &trackWritten);
                if (trackError) {
                    qDebug() << "cannot copy" << track << "to" << dir << std::strerror(trackError);
                    report.trackFailures.append({track, trackError});
                    report.cancelled = report.cancelled || trackError == ECANCELED;
                }
            }
            done.bytesDone = bytesBefore + bytesOf(videoPath);
        }
        ++done.filesDone;
        tell();
    }
    return report;
}

QString writeNewFile(const QString &dir, const QString &name, const QByteArray &data, int *error)
{
    // *error is set on every path, to 0 on success. The name goes into the path as given, without
    // passing through portableFileName. After a clash the returned path differs from dir/name, so
    // callers should use what is returned.
    QByteArray temporary;
    const int fd = makeTemporary(dir, &temporary);
    if (fd < 0) {
        *error = errno;
        return QString();
    }
    if (!writeAll(fd, data.constData(), data.size())) {
        *error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return QString();
    }
    QString written;
    *error = finishTemporary(fd, temporary, dir + QLatin1Char('/') + name, &written);
    return written;
}

bool protectScreenshot(const QString &path, const QString &folder)
{
    // Both folders are compared in canonical form, so a folder reached through a link still
    // matches. The parent must be the folder itself; a file in a subfolder is refused.
    const QString inFolder = QFileInfo(folder).canonicalFilePath();
    if (inFolder.isEmpty() || QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() != inFolder)
        return false;
    // O_NOFOLLOW makes the open fail on a link. From here on the checks and the change go through
    // the descriptor, so the file that is changed is the one that was checked, even if the name is
    // replaced meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat file;
    bool done = false;
    // A hard link is the same file as one outside the folder.
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_nlink == 1) {
        // Clears the three write bits and keeps the rest, so 0644 becomes 0444. A file that
        // already has no write bits counts as done without a change.
        const mode_t readOnly = file.st_mode & 07555;
        done = readOnly == (file.st_mode & 07777) || ::fchmod(fd, readOnly) == 0;
        if (!done)
            qDebug() << "cannot make read-only" << path << std::strerror(errno);
    }
    ::close(fd);
    return done;
}

qint64 readVideoDurationMs(const QString &path)
{
    AVFormatContext *context = nullptr;
    if (avformat_open_input(&context, QFile::encodeName(path).constData(), nullptr, nullptr) != 0)
        return -1;
    qint64 ms = -1;
    if (context->duration != AV_NOPTS_VALUE && context->duration >= 0) {
        // The container's duration is in units of 1/AV_TIME_BASE second, that is 1000 per
        // millisecond; 12345678 gives 12345 ms.
        ms = context->duration / (AV_TIME_BASE / 1000);
    } else {
        // Without a duration for the whole file, the longest stream decides, converted from its
        // own time base: 90000 units of 1/30000 s give 3000 ms. If no stream has one either, the
        // result stays -1.
        for (unsigned i = 0; i < context->nb_streams; ++i) {
            const AVStream *stream = context->streams[i];
            if (stream->duration != AV_NOPTS_VALUE && stream->duration >= 0)
                ms = qMax(ms, qint64(av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000})));
        }
    }
    avformat_close_input(&context);
    return ms;
}

QString durationText(qint64 ms)
{
    if (ms < 0)
        return QString();
    // Rounded to the nearest second before the form is chosen, so 59499 ms gives "0:59", 59500 ms
    // gives "1:00", and 3599500 ms already gives "1:00:00".
    const qint64 seconds = (ms + 500) / 1000;
    if (seconds >= 3600)
        return QString::asprintf("%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

void resetTotalTime()
{
    if (!currentUser)
        return;
    // The log entry must come first, because it records the total that the next line clears.
    logTotalReset(quint32(currentUser->totalTime));
    currentUser->totalTime = 0;
}

QString secondsToHms(int seconds)
{
    // Whole days drop out: 90061 seconds leave 3661, shown as "01:01:01".
    const quint32 ofDay = quint32(seconds) % 86400u;
    return QString::asprintf("%02u:%02u:%02u", ofDay / 3600u, ofDay / 60u % 60u, ofDay % 60u);
}
