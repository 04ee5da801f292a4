/*
 * Turns a working file into the regular recording by copying its encoded video packets into a
 * temporary file, which takes the final name once it is complete and synced. finishRecording takes
 * the lock first, then copies, syncs and renames, and removes the working file last, so a stop at
 * an earlier step leaves the source for another try. Failures after the lock meet in one `failed`
 * flag, which leads to removing the temporary file and returning the outcome. The rename and lock
 * helpers report errno values that finishRecording turns into results.
 */
#include "recording/finishing.h"

#include "recording/recordingnames.h"
#include "recording/videowriter.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// fsync flushes the file's data whichever descriptor wrote it, so a read-only one opened by name
// is enough here.
bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString averror(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

} // namespace

namespace {

// The errno an FFmpeg error code carries, or 0 for one of FFmpeg's own codes (end of file,
// invalid data, ...).
int errnoOf(int code)
{
    // FFmpeg negates errno values, so -28 gives 28 (ENOSPC), while its own codes are large
    // negative numbers far below -4096 and give 0.
    return code < 0 && code > -4096 ? -code : 0;
}

// Whether two files hold the same bytes.
bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    // Unequal sizes settle it before a byte is read, and equal ones let the loop test just the
    // first file for its end.
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    constexpr qint64 block = 1 << 20;
    while (!first.atEnd()) {
        const QByteArray one = first.read(block);
        // An empty block before the end is a read error and counts as different, so a doubtful
        // comparison does not make the caller drop the new copy.
        if (one.isEmpty() || one != second.read(block))
            return false;
    }
    return true;
}

// Closes the working file's lock when finishing ends, whichever way.
struct HeldLock {
    // Negative when the lock was not obtained; closing the descriptor is what releases the flock.
    int fd;
    ~HeldLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

int renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The kernel checks and renames in one step, so a target that appears meanwhile is not
    // overwritten.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two errors come from a file system or kernel without the flag and lead to the
    // fallbacks; others, EEXIST included, are the answer.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the no-replace rename: a hard link never replaces either.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Nor hard links (FAT): look first, then rename.
    struct stat existing;
    // lstat also sees a dangling symbolic link, which stat would report as missing.
    if (::lstat(target.constData(), &existing) == 0)
        return EEXIST;
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

int lockWorkingFile(const QString &workingPath, int *error)
{
    const QByteArray name = QFile::encodeName(workingPath);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting. ENOLCK and
    // EOPNOTSUPP are let through with the descriptor open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    // Finished and removed by another between the open and the lock: nothing left to do here.
    struct stat held;
    struct stat named;
    // The lock belongs to the opened file, not to its name; inode and device tell whether the path
    // still leads to that same file.
    if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &named) != 0 || held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
        *error = ENOENT;
        ::close(fd);
        return -1;
    }
    return fd;
}

FinishOutcome finishRecording(const QString &workingPath, const QString &videoPath)
{
    quietVideoLibraries();
    FinishOutcome outcome;
    outcome.videoPath = videoPath;
    int lockError = 0;
    const HeldLock lock {lockWorkingFile(workingPath, &lockError)};
    if (lock.fd < 0) {
        // ENOENT means the path no longer names the file that was to be locked, so it counts as in
        // use too; another error, such as EACCES, gives Kept.
        outcome.result = lockError == EWOULDBLOCK || lockError == ENOENT ? FinishOutcome::InUse : FinishOutcome::Kept;
        outcome.error = lockError;
        outcome.why = lockError == EWOULDBLOCK ? QStringLiteral("in use") : QStringLiteral("cannot open");
        return outcome;
    }

    const QByteArray input = QFile::encodeName(workingPath);
    // Lying beside the final file, the temporary can be renamed without crossing file systems.
    const QString temporary = videoPath + QStringLiteral(".tmp");
    const QByteArray output = QFile::encodeName(temporary);
    AVFormatContext *in = nullptr;
    AVFormatContext *out = nullptr;
    AVPacket *packet = av_packet_alloc();
    int64_t copied = 0;
    int videoIndex = -1;
    // A failure to read the working file: an I/O error passes, anything else is the file itself.
    const auto readFailed = [&outcome](int code, const QString &what) {
        outcome.error = errnoOf(code);
        // EIO arrives as -5 and gives error 5 and Kept; AVERROR_INVALIDDATA gives error 0 and
        // Unreadable.
        outcome.result = outcome.error ? FinishOutcome::Kept : FinishOutcome::Unreadable;
        outcome.why = what + averror(code);
    };
    const auto writeFailed = [&outcome, &temporary](int code) {
        outcome.error = errnoOf(code) ? errnoOf(code) : EIO;
        outcome.result = FinishOutcome::Kept;
        outcome.why = QStringLiteral("cannot write ") + temporary + QStringLiteral(": ") + averror(code);
    };
    bool failed = true;
    int result = avformat_open_input(&in, input.constData(), nullptr, nullptr);
    if (result >= 0)
        result = avformat_find_stream_info(in, nullptr);
    if (result >= 0) {
        videoIndex = av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        // A negative index is itself an FFmpeg error code, so the minimum makes result negative
        // when no video stream is found; an index of 2 leaves a result of 0 as it is.
        result = std::min(result, videoIndex);
    }
    if (result < 0) {
        readFailed(result, QStringLiteral("cannot read: "));
    } else if (in->streams[videoIndex]->codecpar->width <= 0 || in->streams[videoIndex]->codecpar->height <= 0) {
        // Killed before its first fragment: the header alone, no picture to give a size.
        readFailed(AVERROR_INVALIDDATA, QStringLiteral("no picture in it: "));
    } else if (avformat_alloc_output_context2(&out, nullptr, "mp4", output.constData()) < 0 || !packet) {
        writeFailed(AVERROR(ENOMEM));
    } else {
        AVStream *source = in->streams[videoIndex];
        AVStream *target = avformat_new_stream(out, nullptr);
        AVDictionary *options = nullptr;
        av_dict_set(&options, "movflags", "+faststart", 0);
        result = target ? avcodec_parameters_copy(target->codecpar, source->codecpar) : AVERROR(ENOMEM);
        if (result >= 0) {
            // Set after the parameter copy, which would otherwise overwrite it with the source's
            // tag.
            target->codecpar->codec_tag = RecordingFormat::mp4vTag;
            target->time_base = source->time_base;
            target->avg_frame_rate = source->avg_frame_rate;
            target->r_frame_rate = source->r_frame_rate;
            result = avio_open(&out->pb, output.constData(), AVIO_FLAG_WRITE);
        }
        if (result >= 0)
            result = avformat_write_header(out, &options);
        av_dict_free(&options);
        int readError = 0;
        if (result >= 0) {
            // Until the end of the file, or the first fragment cut short by the crash.
            for (;;) {
                const int read = av_read_frame(in, packet);
                if (read < 0) {
                    // A code with an errno is kept as a failure; end of file or invalid data just
                    // ends the loop, and the frames copied so far still count.
                    if (errnoOf(read))
                        readError = read;
                    break;
                }
                if (packet->stream_index == videoIndex && packet->size > 0) {
                    packet->stream_index = 0;
                    packet->pos = -1;
                    // Writing the header may change the target's time base, so timestamps are
                    // converted although both streams began with the same one.
                    av_packet_rescale_ts(packet, source->time_base, target->time_base);
                    result = av_interleaved_write_frame(out, packet);
                    if (result < 0)
                        break;
                    ++copied;
                }
                av_packet_unref(packet);
            }
            av_packet_unref(packet);
            if (result >= 0 && !readError && copied > 0)
                result = av_write_trailer(out);
        }
        if (result < 0)
            writeFailed(result);
        else if (readError)
            readFailed(readError, QStringLiteral("cannot read: "));
        else if (copied == 0)
            readFailed(AVERROR_INVALIDDATA, QStringLiteral("no frame in it: "));
        else
            failed = false;
        // Closing writes out what is still buffered, so it has to come before syncFile opens the
        // file by name.
        if (out->pb)
            avio_closep(&out->pb);
    }
    // These accept null, so the early failure branches need no cleanup of their own.
    av_packet_free(&packet);
    avformat_free_context(out);
    avformat_close_input(&in);

    if (!failed && !syncFile(temporary)) {
        failed = true;
        outcome.result = FinishOutcome::Kept;
        outcome.error = errno;
        outcome.why = QStringLiteral("cannot put ") + temporary + QStringLiteral(" on disk");
    }
    bool ownThumbnail = false;
    if (!failed) {
        int placed = renameWithoutReplacing(temporary, videoPath);
        if (placed == EEXIST && sameContent(temporary, videoPath)) {
            // This very recording was finished before a crash kept its working file.
            QFile::remove(temporary);
            placed = 0;
        }
        // The name is taken by another recording: the next free one, never over it.
        for (int n = 1; placed == EEXIST && n <= 3600; ++n) {
            const QString candidate = recordingPathAfter(videoPath, n);
            // A refused candidate leaves placed at EEXIST and the loop goes on, as it does when
            // the name is taken between this test and the rename. A different error ends the
            // search.
            if (!recordingNameFree(candidate))
                continue;
            placed = renameWithoutReplacing(temporary, candidate);
            if (placed == 0) {
                outcome.videoPath = candidate;
                ownThumbnail = true;
            }
        }
        if (placed != 0) {
            failed = true;
            outcome.result = FinishOutcome::Kept;
            outcome.error = placed;
            outcome.why = QStringLiteral("cannot rename ") + temporary;
        }
    }
    if (failed) {
        QFile::remove(temporary);
        return outcome;
    }
    // Done between the rename and the unlink, so the new name is synced before the working file
    // goes.
    syncFolderOf(outcome.videoPath);
    if (ownThumbnail)
        saveThumbnailFromVideo(outcome.videoPath, screenshotPathFor(outcome.videoPath));
    ::unlink(input.constData());
    syncFolderOf(outcome.videoPath);
    outcome.result = FinishOutcome::Finished;
    return outcome;
}
