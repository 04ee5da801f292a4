/*
 * Records camera frames as MPEG-4 video in a fragmented MP4 that stays readable up to its last
 * complete fragment, and takes thumbnails and lengths from finished files. After open(), a frame
 * passes from write() through convert(), which scales it into the encoder's picture, and encode()
 * to the muxer, whose bytes reach the file in writePacket(). At key frames a background thread
 * syncs the file to disk. The first failure is remembered and stops further writing; close()
 * drains the encoder and syncs, and release() frees everything in whatever state it is.
 */
#include "recording/videowriter.h"

#include "recording/planescale.h"
#include "recording/recordingnames.h"
#include "recording/videoreader.h"

#include "frames/frames.h"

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

// A new file's name is stored in its folder, so syncing the file alone does not ensure that the
// name survives a power cut. Failures are ignored.
void syncFolderOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void quietVideoLibraries()
{
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    Q_UNUSED(quiet)
}

// The largest centred rectangle with the source's proportions. Were the picture 1280x720, a
// 640x480 source would give across 460800 and down 614400, so the width becomes 1280 * 460800 /
// 614400 = 960 and the left edge 160.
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
    // Position and size are kept even, because a chroma sample covers two pixels each way and
    // convert() halves these numbers.
    return QRect(((w - fitW) / 2) & ~1, ((h - fitH) / 2) & ~1, fitW, fitH);
}

// ---------------------------------------------------------------------------------------------
// VideoFileWriter

VideoFileWriter::~VideoFileWriter()
{
    // A writer destroyed while open still gets its file ended properly.
    if (isOpen())
        close();
    release();
}

// Called by FFmpeg whenever its output buffer is to be emptied. A write may take only part of the
// data, so it loops until all is written; an interrupted call is simply repeated.
int VideoFileWriter::writePacket(void *opaque, uint8_t *data, int size)
{
    auto *writer = static_cast<VideoFileWriter *>(opaque);
    int left = size;
    while (left > 0) {
        const ssize_t written = ::write(writer->m_fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // Saved at once, as the logging in fail() may change errno.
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

// Only the first failure counts. When the disk is full, writePacket() records that with its errno,
// and the general WriteFailed that encode() reports afterwards does not replace it.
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
    quietVideoLibraries();
    // Ends what an earlier recording left, including its sync thread, before the counters are
    // reset.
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
    // O_EXCL refuses a file that already exists, so no recording is overwritten, and the unlink
    // further down can only remove a file made by this call.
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
        // Without B-frames packets leave the encoder in the order the frames went in.
        m_encoder->max_b_frames = 0;
        m_encoder->codec_tag = RecordingFormat::mp4vTag;
        m_encoder->thread_count = 1;
        // Fixed quantiser: the quality setting stays the same and the size follows the content.
        // The global header puts the codec's setup data into the stream parameters, where MP4
        // needs it before the first frame.
        m_encoder->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER;
        m_encoder->global_quality = FF_QP2LAMBDA * m_quantiser;
        // The parameters are copied after opening, because only then does the encoder have its
        // setup data.
        ready = avcodec_open2(m_encoder, codec, nullptr) >= 0
            && avcodec_parameters_from_context(m_stream->codecpar, m_encoder) >= 0;
    }
    if (ready) {
        m_stream->time_base = m_encoder->time_base;
        m_stream->avg_frame_rate = m_encoder->framerate;
        m_stream->codecpar->codec_tag = RecordingFormat::mp4vTag;
        m_picture->format = AV_PIX_FMT_YUV420P;
        m_picture->width = RecordingFormat::width;
        m_picture->height = RecordingFormat::height;
        ready = av_frame_get_buffer(m_picture, 0) >= 0;
    }
    if (ready) {
        constexpr int bufferSize = 1 << 16;
        auto *buffer = static_cast<uint8_t *>(av_malloc(bufferSize));
        // No seek function is given, so the muxer can only append; the fragmented layout below
        // never has to go back to fill in an index.
        m_format->pb = buffer ? avio_alloc_context(buffer, bufferSize, 1, this, nullptr, &VideoFileWriter::writePacket, nullptr) : nullptr;
        if (!m_format->pb)
            av_free(buffer);
        ready = m_format->pb != nullptr;
    }
    if (ready) {
        // Fragments begin at key frames (one a second); the index ahead of them is empty.
        av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
        // In microseconds, so one second.
        av_dict_set(&options, "frag_duration", "1000000", 0);
        // With the header synced, the file can be read from its first fragment on, and a full disk
        // already shows here.
        ready = avformat_write_header(m_format, &options) >= 0 && sync();
    }
    av_dict_free(&options);
    if (!ready) {
        // A full disk keeps its own failure; the rest is reported as a file that could not be
        // opened.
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

// Fills m_picture from the planes when there are any, else from the BGRA frame. A frame it cannot
// use gives false without recording a failure, so the next frame may still be written.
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
    // The encoder may still refer to the picture sent last; in that case this gives the frame a
    // buffer of its own.
    if (av_frame_make_writable(m_picture) < 0)
        return false;
    // The bars are painted anew at each conversion, since an earlier source of another shape may
    // have left its picture there.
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
        // Smaller chroma planes would put the cut-outs below outside the data. Red has blue's
        // size, as checked above.
        if (planes.blue.cols < even.width / 2 || planes.blue.rows < chromaRows)
            return false;
        sources[0] = planes.luma(cv::Rect(0, 0, even.width, even.height));
        sources[1] = planes.blue(cv::Rect(0, 0, even.width / 2, chromaRows));
        sources[2] = planes.red(cv::Rect(0, 0, even.width / 2, chromaRows));
    } else {
        // Colours first, at the camera's size (OpenCV's vector code, limited-range BT.601 as the
        // decoders expect), then each plane scaled on its own.
        cv::cvtColor(frame(cv::Rect(0, 0, even.width, even.height)), m_planes, cv::COLOR_BGRA2YUV_I420);
        // The three planes lie one after another: for 640x480, luma takes 307200 bytes, the first
        // chroma plane starts there and the second at 384000.
        const size_t lumaBytes = size_t(even.width) * size_t(even.height);
        uint8_t *luma = m_planes.data;
        sources[0] = cv::Mat(even.height, even.width, CV_8UC1, luma);
        sources[1] = cv::Mat(even.height / 2, even.width / 2, CV_8UC1, luma + lumaBytes);
        sources[2] = cv::Mat(even.height / 2, even.width / 2, CV_8UC1, luma + lumaBytes + lumaBytes / 4);
    }
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        // A view into the encoder's picture at the letterbox position, halved for chroma, so the
        // scaled plane lands in place and the bars stay untouched.
        cv::Mat inside(target.height() >> shift, target.width() >> shift, CV_8UC1,
                       m_picture->data[plane] + (target.y() >> shift) * m_picture->linesize[plane] + (target.x() >> shift),
                       size_t(m_picture->linesize[plane]));
        // Camera planes are full range and still need the change; those made from BGRA are already
        // in limited range.
        if (fromPlanes)
            scaleToLimitedRange(sources[plane], inside, plane == 0 ? PlaneKind::Luma : PlaneKind::Chroma);
        else
            scalePlane(sources[plane], inside);
    }
    return true;
}

// Encodes one frame. After a failure it refuses all further ones until the file is opened anew.
bool VideoFileWriter::write(const cv::Mat &frame, const YccPlanes &planes)
{
    if (!isOpen() || m_failure != NoFailure)
        return false;
    const qint64 started = threadCpuNanoseconds();
    const cv::Mat &source = planes.empty() ? frame : planes.luma;
    // The same buffer at the same size means a repeated frame: m_picture still holds it, so it is
    // encoded again without converting. A caller must therefore not draw a new image into the
    // buffer it passed last.
    if (source.data != m_lastSource.data || source.size() != m_lastSource.size()) {
        // Forgotten before converting, because a conversion that fails may leave m_picture half
        // filled and must not pass for the last source.
        m_lastSource.release();
        if (!convert(frame, planes))
            return false;
        // Holding a reference keeps a counted buffer from being freed and its address reused by a
        // different frame.
        m_lastSource = source;
    }
    const qint64 prepared = threadCpuNanoseconds();
    // Time is counted in frames written, not by the clock: frame n lies at n / framesPerSecond
    // seconds, and a refused frame leaves no gap.
    m_picture->pts = m_frames;
    m_picture->quality = m_encoder->global_quality;
    // Leaves the choice between key frame and predicted frame to the encoder.
    m_picture->pict_type = AV_PICTURE_TYPE_NONE;
    if (!encode(m_picture))
        return false;
    ++m_frames;
    m_prepareNs = prepared - started;
    m_encodeNs = threadCpuNanoseconds() - prepared;
    return true;
}

// Sends one frame and writes the packets that come out. A null frame, sent by close(), makes the
// encoder give out what it still holds; it takes no more frames after that.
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
        // The muxer may have chosen another time base when the header was written, so stamps are
        // converted from the encoder's.
        av_packet_rescale_ts(m_packet, m_encoder->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // Read now, since av_packet_unref() clears the flags.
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
            // avio_flush() returns nothing; an error while writing shows only in what
            // writePacket() recorded.
            if (m_failure != NoFailure)
                return false;
            // The sync thread leaves its error here rather than calling fail(), so m_failure is
            // touched on the writing thread alone. A failed sync thus surfaces at a later key
            // frame.
            if (const int error = m_syncError.exchange(0)) {
                fail(error == ENOSPC || error == EDQUOT ? DiskFull : WriteFailed, error);
                return false;
            }
            syncInBackground();
        }
    }
}

// Has the bytes written so far synced without making the recording wait for the disk. At most one
// thread runs; while it does, raising m_syncWanted is enough to make it go round again.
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
    // The last thread is done but still has to be joined: assigning over a joinable std::thread
    // ends the program.
    joinSync();
    // The descriptor stays valid for the thread, because release() joins it before closing the
    // file.
    m_syncer = std::thread([this, fd = m_fd] {
        pthread_setname_np(pthread_self(), "disk sync");
        std::unique_lock<std::mutex> locker(m_syncLock);
        while (m_synced < m_syncWanted) {
            // Noted before the sync, which need not cover bytes written while it runs. If 3 MB are
            // wanted at the start and 4 MB by the end, m_synced becomes 3 MB and the loop goes
            // round again.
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
        // Cleared under the same lock as the loop's last check, so a request cannot slip in
        // between and be left without a thread.
        m_syncRunning = false;
    });
}

qint64 VideoFileWriter::syncedBytes() const
{
    std::lock_guard<std::mutex> locker(m_syncLock);
    return m_synced;
}

// Must not be called with m_syncLock held: the thread needs that lock to finish.
void VideoFileWriter::joinSync()
{
    if (m_syncer.joinable())
        m_syncer.join();
}

// The waiting counterpart of syncInBackground(): once it returns true, all bytes written so far
// are on disk. The sync thread is joined first, so the counters have no other writer.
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
    // Draining may still write the last packets, so it comes before the trailer.
    if (complete)
        complete = encode(nullptr);
    if (complete) {
        // Ends the last fragment; a fragmented file needs nothing after it.
        av_write_frame(m_format, nullptr);
        complete = av_write_trailer(m_format) >= 0 && m_failure == NoFailure;
    }
    // sync() stands first so that it runs even when the trailer failed; what was written is still
    // worth having on disk.
    if (m_failure == NoFailure)
        complete = sync() && complete;
    release();
    return complete;
}

// Also cleans up after an open() that stopped half way, so each part may be missing. The sync
// thread goes first, as it uses the descriptor.
void VideoFileWriter::release()
{
    joinSync();
    if (m_format) {
        if (m_format->pb) {
            // The output context was made by hand and is not freed with m_format. Its buffer is
            // freed through the context, because FFmpeg may have replaced the one allocated in
            // open().
            av_freep(&m_format->pb->buffer);
            avio_context_free(&m_format->pb);
        }
        avformat_free_context(m_format);
        m_format = nullptr;
        // The stream belongs to m_format and went with it.
        m_stream = nullptr;
    }
    avcodec_free_context(&m_encoder);
    av_frame_free(&m_picture);
    av_packet_free(&m_packet);
    m_lastSource.release();
    m_planes.release();
    if (m_fd >= 0) {
        ::close(m_fd);
        // Closing also gave up the lock, so others may now take the file.
        m_fd = -1;
    }
}

bool saveThumbnailFromVideo(const QString &videoPath, const QString &pngPath)
{
    VideoReader video;
    if (!video.open(videoPath))
        return false;
    // The picture about two seconds in, as the live thumbnail is taken; the last one decoded
    // when the recording is shorter.
    const int64_t wanted = 2 * RecordingFormat::framesPerSecond;
    // Decodes one frame more than wanted: the first lies at 0 s, so the one with index `wanted` is
    // the one at two seconds.
    while (video.framesRead() <= wanted && video.next()) {
    }
    if (video.framesRead() == 0)
        return false;
    const cv::Mat pixels = video.picture(VideoReader::Conversion::Bilinear);
    if (pixels.empty())
        return false;
    // The image only wraps the reader's buffer; copy() gives it pixels of its own.
    const QImage picture = QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step[0]), QImage::Format_RGB32).copy();
    // Written to a temporary file that takes the final name on commit(), so a failed save leaves
    // no partial thumbnail.
    QSaveFile file(pngPath);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "png") && file.commit();
}

// Reads the container's stated length without decoding frames; -1 when the file cannot be opened
// or states none.
double recordingSeconds(const QString &videoPath)
{
    VideoReader video;
    return video.open(videoPath) ? video.containerSeconds() : -1;
}
