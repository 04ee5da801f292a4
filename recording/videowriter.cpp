#include "recording/videowriter.h"

#include "recording/planescale.h"
#include "recording/recordingnames.h"
#include "recording/videoreader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace RecordingFormat {
const QString workingSuffix = QStringLiteral(".part");
const QString unfinishedSuffix = QStringLiteral(".unfinished");
} // namespace RecordingFormat

namespace {

const uint32_t mp4vTag = MKTAG('m', 'p', '4', 'v');

// Forces a file's folder entry to disk, so a file just created or renamed survives a power cut.
void syncFolderOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// FFmpeg's own chatter (muxer passes, probing) stays off the station's log.
void quietLibraries()
{
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    Q_UNUSED(quiet)
}

QString averror(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

} // namespace

QRect letterboxRect(const QSize &source)
{
    const int w = RecordingFormat::width;
    const int h = RecordingFormat::height;
    if (source.width() <= 0 || source.height() <= 0)
        return QRect(0, 0, w, h);
    // Exact proportions compare as integers, so 16:9 sizes fill the picture without rounding.
    const qint64 across = qint64(source.width()) * h;
    const qint64 down = qint64(source.height()) * w;
    int fitW = w;
    int fitH = h;
    if (across > down)
        fitH = int((qint64(h) * down / across)) & ~1;
    else if (across < down)
        fitW = int((qint64(w) * across / down)) & ~1;
    return QRect(((w - fitW) / 2) & ~1, ((h - fitH) / 2) & ~1, fitW, fitH);
}

// ---------------------------------------------------------------------------------------------
// VideoFileWriter

VideoFileWriter::~VideoFileWriter()
{
    if (isOpen())
        close();
    release();
}

int VideoFileWriter::writePacket(void *opaque, uint8_t *data, int size)
{
    auto *writer = static_cast<VideoFileWriter *>(opaque);
    int left = size;
    while (left > 0) {
        const ssize_t written = ::write(writer->m_fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            writer->fail(error == ENOSPC || error == EFBIG || error == EDQUOT ? DiskFull : WriteFailed, error);
            return AVERROR(error);
        }
        data += written;
        left -= int(written);
        writer->m_written += written;
    }
    return size;
}

void VideoFileWriter::fail(Failure failure, int error)
{
    if (m_failure == NoFailure) {
        m_failure = failure;
        m_errno = error;
        qDebug() << "Cannot write recording" << m_path << "errno" << error;
    }
}

bool VideoFileWriter::open(const QString &path)
{
    quietLibraries();
    release();
    m_path = path;
    m_frames = 0;
    m_failure = NoFailure;
    m_errno = 0;
    m_written = 0;
    {
        std::lock_guard<std::mutex> locker(m_syncLock);
        m_syncWanted = m_synced = 0;
    }
    m_lastSource.release();

    const QByteArray name = QFile::encodeName(path);
    m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_failure = CannotOpen;
        m_errno = errno;
        qDebug() << "Cannot open recording" << path << "errno" << m_errno;
        return false;
    }
    // Held until the file is closed; a file system without locks records all the same.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP)
        qDebug() << "Cannot lock recording" << path << "errno" << errno;
    syncFolderOf(path);

    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVDictionary *options = nullptr;
    bool ready = codec && avformat_alloc_output_context2(&m_format, nullptr, "mp4", nullptr) >= 0;
    if (ready) {
        m_stream = avformat_new_stream(m_format, nullptr);
        m_encoder = avcodec_alloc_context3(codec);
        m_picture = av_frame_alloc();
        m_packet = av_packet_alloc();
        ready = m_stream && m_encoder && m_picture && m_packet;
    }
    if (ready) {
        m_encoder->width = RecordingFormat::width;
        m_encoder->height = RecordingFormat::height;
        m_encoder->time_base = AVRational {1, RecordingFormat::framesPerSecond};
        m_encoder->framerate = AVRational {RecordingFormat::framesPerSecond, 1};
        m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        m_encoder->gop_size = RecordingFormat::keyFrameInterval;
        m_encoder->max_b_frames = 0;
        m_encoder->codec_tag = mp4vTag;
        m_encoder->thread_count = 1;
        m_encoder->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER;
        m_encoder->global_quality = FF_QP2LAMBDA * m_quantiser;
        ready = avcodec_open2(m_encoder, codec, nullptr) >= 0
            && avcodec_parameters_from_context(m_stream->codecpar, m_encoder) >= 0;
    }
    if (ready) {
        m_stream->time_base = m_encoder->time_base;
        m_stream->avg_frame_rate = m_encoder->framerate;
        m_stream->codecpar->codec_tag = mp4vTag;
        m_picture->format = AV_PIX_FMT_YUV420P;
        m_picture->width = RecordingFormat::width;
        m_picture->height = RecordingFormat::height;
        ready = av_frame_get_buffer(m_picture, 0) >= 0;
    }
    if (ready) {
        constexpr int bufferSize = 1 << 16;
        auto *buffer = static_cast<uint8_t *>(av_malloc(bufferSize));
        m_format->pb = buffer ? avio_alloc_context(buffer, bufferSize, 1, this, nullptr, &VideoFileWriter::writePacket, nullptr) : nullptr;
        if (!m_format->pb)
            av_free(buffer);
        ready = m_format->pb != nullptr;
    }
    if (ready) {
        // Fragments begin at key frames (one a second); the index ahead of them is empty.
        av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
        av_dict_set(&options, "frag_duration", "1000000", 0);
        ready = avformat_write_header(m_format, &options) >= 0 && sync();
    }
    av_dict_free(&options);
    if (!ready) {
        if (m_failure == NoFailure)
            m_failure = CannotOpen;
        else if (m_failure == WriteFailed)
            m_failure = CannotOpen;
        qDebug() << "Cannot open recording" << path;
        release();
        // The file was made here, so it goes again.
        ::unlink(name.constData());
        return false;
    }
    return true;
}

bool VideoFileWriter::convert(const cv::Mat &frame, const YccPlanes &planes)
{
    const bool fromPlanes = !planes.empty();
    const cv::Size size = fromPlanes ? planes.luma.size() : frame.size();
    if (fromPlanes ? planes.blue.size() != planes.red.size()
                   : (frame.empty() || frame.type() != CV_8UC4))
        return false;
    if (size.width < 2 || size.height < 2)
        return false;
    // 4:2:0 takes pixels in pairs: an odd last column or row is left out.
    const cv::Size even(size.width & ~1, size.height & ~1);
    const QRect target = letterboxRect(QSize(even.width, even.height));
    // A frame so narrow (or flat) that it would not cover a pair of pixels is not recorded.
    if (target.width() < 2 || target.height() < 2)
        return false;
    if (av_frame_make_writable(m_picture) < 0)
        return false;
    if (target.size() != QSize(RecordingFormat::width, RecordingFormat::height)) {
        // Black in limited-range 4:2:0: luma 16, both chroma planes 128.
        for (int y = 0; y < RecordingFormat::height; ++y)
            std::memset(m_picture->data[0] + y * m_picture->linesize[0], 16, RecordingFormat::width);
        for (int plane = 1; plane < 3; ++plane)
            for (int y = 0; y < RecordingFormat::height / 2; ++y)
                std::memset(m_picture->data[plane] + y * m_picture->linesize[plane], 128, RecordingFormat::width / 2);
    }
    cv::Mat sources[3];
    if (fromPlanes) {
        // The JPEG's own planes: only scaled, then brought from full to limited range.
        const int chromaRows = planes.halfHeight ? even.height / 2 : even.height;
        if (planes.blue.cols < even.width / 2 || planes.blue.rows < chromaRows)
            return false;
        sources[0] = planes.luma(cv::Rect(0, 0, even.width, even.height));
        sources[1] = planes.blue(cv::Rect(0, 0, even.width / 2, chromaRows));
        sources[2] = planes.red(cv::Rect(0, 0, even.width / 2, chromaRows));
    } else {
        // Colours first, at the camera's size (OpenCV's vector code, limited-range BT.601 as the
        // decoders expect), then each plane scaled on its own.
        cv::cvtColor(frame(cv::Rect(0, 0, even.width, even.height)), m_planes, cv::COLOR_BGRA2YUV_I420);
        const size_t lumaBytes = size_t(even.width) * size_t(even.height);
        uint8_t *luma = m_planes.data;
        sources[0] = cv::Mat(even.height, even.width, CV_8UC1, luma);
        sources[1] = cv::Mat(even.height / 2, even.width / 2, CV_8UC1, luma + lumaBytes);
        sources[2] = cv::Mat(even.height / 2, even.width / 2, CV_8UC1, luma + lumaBytes + lumaBytes / 4);
    }
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        cv::Mat inside(target.height() >> shift, target.width() >> shift, CV_8UC1,
                       m_picture->data[plane] + (target.y() >> shift) * m_picture->linesize[plane] + (target.x() >> shift),
                       size_t(m_picture->linesize[plane]));
        if (fromPlanes)
            scaleToLimitedRange(sources[plane], inside, plane == 0 ? PlaneKind::Luma : PlaneKind::Chroma);
        else
            scalePlane(sources[plane], inside);
    }
    return true;
}

bool VideoFileWriter::write(const cv::Mat &frame, const YccPlanes &planes)
{
    if (!isOpen() || m_failure != NoFailure)
        return false;
    const cv::Mat &source = planes.empty() ? frame : planes.luma;
    if (source.data != m_lastSource.data || source.size() != m_lastSource.size()) {
        m_lastSource.release();
        if (!convert(frame, planes))
            return false;
        m_lastSource = source;
    }
    m_picture->pts = m_frames;
    m_picture->quality = m_encoder->global_quality;
    m_picture->pict_type = AV_PICTURE_TYPE_NONE;
    if (!encode(m_picture))
        return false;
    ++m_frames;
    return true;
}

bool VideoFileWriter::encode(AVFrame *frame)
{
    if (avcodec_send_frame(m_encoder, frame) < 0) {
        fail(WriteFailed, 0);
        return false;
    }
    for (;;) {
        const int received = avcodec_receive_packet(m_encoder, m_packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return true;
        if (received < 0) {
            fail(WriteFailed, 0);
            return false;
        }
        if (m_packet->duration <= 0)
            m_packet->duration = 1;
        av_packet_rescale_ts(m_packet, m_encoder->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        const bool key = m_packet->flags & AV_PKT_FLAG_KEY;
        const int written = av_write_frame(m_format, m_packet);
        av_packet_unref(m_packet);
        if (written < 0) {
            fail(WriteFailed, 0);
            return false;
        }
        // A key frame has just closed the previous fragment: put it on disk.
        if (key) {
            avio_flush(m_format->pb);
            if (m_failure != NoFailure)
                return false;
            if (const int error = m_syncError.exchange(0)) {
                fail(error == ENOSPC || error == EDQUOT ? DiskFull : WriteFailed, error);
                return false;
            }
            syncInBackground();
        }
    }
}

void VideoFileWriter::syncInBackground()
{
    {
        std::lock_guard<std::mutex> locker(m_syncLock);
        m_syncWanted = m_written;
        // A disk still busy with the last fragment takes this one in its next round.
        if (m_syncRunning)
            return;
        m_syncRunning = true;
    }
    joinSync();
    m_syncer = std::thread([this, fd = m_fd] {
        pthread_setname_np(pthread_self(), "disk sync");
        std::unique_lock<std::mutex> locker(m_syncLock);
        while (m_synced < m_syncWanted) {
            const qint64 target = m_syncWanted;
            locker.unlock();
            const int error = ::fdatasync(fd) == 0 ? 0 : errno;
            locker.lock();
            if (error) {
                m_syncError = error;
                break;
            }
            m_synced = target;
        }
        m_syncRunning = false;
    });
}

qint64 VideoFileWriter::syncedBytes() const
{
    std::lock_guard<std::mutex> locker(m_syncLock);
    return m_synced;
}

void VideoFileWriter::joinSync()
{
    if (m_syncer.joinable())
        m_syncer.join();
}

bool VideoFileWriter::sync()
{
    joinSync();
    avio_flush(m_format->pb);
    if (m_failure != NoFailure)
        return false;
    if (::fdatasync(m_fd) != 0) {
        fail(errno == ENOSPC || errno == EDQUOT ? DiskFull : WriteFailed, errno);
        return false;
    }
    std::lock_guard<std::mutex> locker(m_syncLock);
    m_synced = m_syncWanted = m_written;
    return true;
}

bool VideoFileWriter::close()
{
    if (!isOpen())
        return false;
    bool complete = m_failure == NoFailure;
    if (complete)
        complete = encode(nullptr);
    if (complete) {
        // Ends the last fragment; a fragmented file needs nothing after it.
        av_write_frame(m_format, nullptr);
        complete = av_write_trailer(m_format) >= 0 && m_failure == NoFailure;
    }
    if (m_failure == NoFailure)
        complete = sync() && complete;
    release();
    return complete;
}

void VideoFileWriter::release()
{
    joinSync();
    if (m_format) {
        if (m_format->pb) {
            av_freep(&m_format->pb->buffer);
            avio_context_free(&m_format->pb);
        }
        avformat_free_context(m_format);
        m_format = nullptr;
        m_stream = nullptr;
    }
    avcodec_free_context(&m_encoder);
    av_frame_free(&m_picture);
    av_packet_free(&m_packet);
    m_lastSource.release();
    m_planes.release();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

// ---------------------------------------------------------------------------------------------
// Finishing

namespace {

// The errno an FFmpeg error code carries, or 0 for one of FFmpeg's own codes (end of file,
// invalid data, ...).
int errnoOf(int code)
{
    return code < 0 && code > -4096 ? -code : 0;
}

// Whether two files hold the same bytes.
bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    constexpr qint64 block = 1 << 20;
    while (!first.atEnd()) {
        const QByteArray one = first.read(block);
        if (one.isEmpty() || one != second.read(block))
            return false;
    }
    return true;
}

// Closes the working file's lock when finishing ends, whichever way.
struct HeldLock {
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
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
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
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    // Finished and removed by another between the open and the lock: nothing left to do here.
    struct stat held;
    struct stat named;
    if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &named) != 0 || held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
        *error = ENOENT;
        ::close(fd);
        return -1;
    }
    return fd;
}

FinishOutcome finishRecording(const QString &workingPath, const QString &videoPath)
{
    quietLibraries();
    FinishOutcome outcome;
    outcome.videoPath = videoPath;
    int lockError = 0;
    const HeldLock lock {lockWorkingFile(workingPath, &lockError)};
    if (lock.fd < 0) {
        outcome.result = lockError == EWOULDBLOCK || lockError == ENOENT ? FinishOutcome::InUse : FinishOutcome::Kept;
        outcome.error = lockError;
        outcome.why = lockError == EWOULDBLOCK ? QStringLiteral("in use") : QStringLiteral("cannot open");
        return outcome;
    }

    const QByteArray input = QFile::encodeName(workingPath);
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
            target->codecpar->codec_tag = mp4vTag;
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
                    if (errnoOf(read))
                        readError = read;
                    break;
                }
                if (packet->stream_index == videoIndex && packet->size > 0) {
                    packet->stream_index = 0;
                    packet->pos = -1;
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
        if (out->pb)
            avio_closep(&out->pb);
    }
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
    syncFolderOf(outcome.videoPath);
    if (ownThumbnail)
        saveThumbnailFromVideo(outcome.videoPath, screenshotPathFor(outcome.videoPath));
    ::unlink(input.constData());
    syncFolderOf(outcome.videoPath);
    outcome.result = FinishOutcome::Finished;
    return outcome;
}

bool saveThumbnailFromVideo(const QString &videoPath, const QString &pngPath)
{
    VideoReader video;
    if (!video.open(videoPath))
        return false;
    // The picture about two seconds in, as the live thumbnail is taken; the last one decoded
    // when the recording is shorter.
    const int64_t wanted = 2 * RecordingFormat::framesPerSecond;
    while (video.framesRead() <= wanted && video.next()) {
    }
    if (video.framesRead() == 0)
        return false;
    const cv::Mat pixels = video.picture(VideoReader::Conversion::Bilinear);
    if (pixels.empty())
        return false;
    const QImage picture = QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step[0]), QImage::Format_RGB32).copy();
    QSaveFile file(pngPath);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "png") && file.commit();
}

double recordingSeconds(const QString &videoPath)
{
    VideoReader video;
    return video.open(videoPath) ? video.containerSeconds() : -1;
}
