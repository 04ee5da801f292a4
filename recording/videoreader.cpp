/*
 * Decodes a video file frame by frame through FFmpeg. open() finds the video stream and sets up
 * its decoder; next() then feeds packets until a frame comes out and makes it the current one.
 * planes() and picture() both read that current frame, the first as views of the decoded data, the
 * second converted into a buffer that is used again. What open() allocated is freed by the
 * destructor, also when open() failed half way.
 */
#include "recording/videoreader.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

#include <cmath>

namespace {

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

} // namespace

VideoReader::~VideoReader()
{
    // These calls accept null pointers, so a reader that was never opened, or only partly, is
    // released the same way.
    sws_freeContext(m_scaler);
    av_frame_free(&m_incoming);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_format);
}

// Call it once per reader: the frame count, first stamp and drained flag are not reset here.
bool VideoReader::open(const QString &path, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    int result = avformat_open_input(&m_format, name.constData(), nullptr, nullptr);
    if (result < 0)
        return fail(QStringLiteral("%1: not a video file (%2)").arg(path, avError(result)));
    result = avformat_find_stream_info(m_format, nullptr);
    const AVCodec *codec = nullptr;
    // Yields the stream's index and a decoder for it, or a negative number when either is lacking;
    // -1 stands in when the stream information could not be read.
    m_stream = result < 0 ? -1 : av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec)
        return fail(QStringLiteral("%1: no video in the file").arg(path));
    m_decoder = avcodec_alloc_context3(codec);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    m_incoming = av_frame_alloc();
    if (!m_decoder || !m_packet || !m_frame || !m_incoming
        || avcodec_parameters_to_context(m_decoder, m_format->streams[m_stream]->codecpar) < 0
        || avcodec_open2(m_decoder, codec, nullptr) < 0)
        return fail(QStringLiteral("%1: its video cannot be decoded").arg(path));
    m_timeBase = av_q2d(m_format->streams[m_stream]->time_base);
    const AVRational rate = m_format->streams[m_stream]->avg_frame_rate;
    // Milliseconds per frame, used when a frame has no stamp: 20/1 gives 50, 30000/1001 gives
    // about 33.4.
    m_rateMs = rate.num > 0 && rate.den > 0 ? 1000.0 * rate.den / rate.num : 50.0;
    return true;
}

// A decoder may need several packets before its first frame and holds some back at the end, so
// receiving is tried first and a packet is read only when the decoder asks for more.
bool VideoReader::next()
{
    if (!m_decoder)
        return false;
    for (;;) {
        const int received = avcodec_receive_frame(m_decoder, m_incoming);
        if (received == 0)
            break;
        // Ends the reading on a decoding error, at the decoder's end, or if it still asks for
        // input after draining.
        if (received != AVERROR(EAGAIN) || m_drained)
            return false;
        const int read = av_read_frame(m_format, m_packet);
        if (read < 0) {
            // A null packet tells the decoder that no more input follows, so it gives out the
            // frames it still holds.
            avcodec_send_packet(m_decoder, nullptr);
            m_drained = true;
            continue;
        }
        if (m_packet->stream_index == m_stream)
            avcodec_send_packet(m_decoder, m_packet);
        av_packet_unref(m_packet);
    }
    // Reached only with a new frame in hand, which is why the previous one stays current when
    // next() returns false. Its buffers are let go first, since the move would overwrite the
    // references to them.
    av_frame_unref(m_frame);
    av_frame_move_ref(m_frame, m_incoming);
    const int64_t stamp = m_frame->best_effort_timestamp;
    double ms = m_count * m_rateMs;
    if (stamp != AV_NOPTS_VALUE) {
        if (m_count == 0)
            m_firstStamp = stamp;
        // Counted from the first frame's stamp: with a time base of 1/10240, a first stamp of 1000
        // and this one 1512, 512 / 10240 s is 50 ms.
        ms = double(stamp - m_firstStamp) * m_timeBase * 1000.0;
    }
    m_frameMs = std::llround(ms);
    ++m_count;
    return true;
}

cv::Size VideoReader::size() const
{
    return m_decoder ? cv::Size(m_decoder->width, m_decoder->height) : cv::Size();
}

double VideoReader::containerSeconds() const
{
    // FFmpeg states it in microseconds: 90500000 becomes 90.5.
    return m_format && m_format->duration != AV_NOPTS_VALUE ? m_format->duration / double(AV_TIME_BASE) : -1;
}

// On false neither output has been written.
bool VideoReader::planes(YccPlanes *planes, bool *limitedRange) const
{
    if (!m_frame || !m_frame->data[0])
        return false;
    const AVPixelFormat format = AVPixelFormat(m_frame->format);
    if (format != AV_PIX_FMT_YUV420P && format != AV_PIX_FMT_YUVJ420P && format != AV_PIX_FMT_YUV422P
        && format != AV_PIX_FMT_YUVJ422P)
        return false;
    const int w = m_frame->width;
    const int h = m_frame->height;
    // The J formats are full range by definition; for the others the frame's own range field
    // decides.
    const bool fullRange = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P
        || m_frame->color_range == AVCOL_RANGE_JPEG;
    planes->halfHeight = format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
    const int chromaRows = planes->halfHeight ? (h + 1) / 2 : h;
    planes->luma = cv::Mat(h, w, CV_8UC1, m_frame->data[0], size_t(m_frame->linesize[0]));
    // Chroma sizes round up, so an odd edge keeps its sample: a 641x481 frame in 4:2:0 has 321x241
    // chroma planes.
    planes->blue = cv::Mat(chromaRows, (w + 1) / 2, CV_8UC1, m_frame->data[1], size_t(m_frame->linesize[1]));
    planes->red = cv::Mat(chromaRows, (w + 1) / 2, CV_8UC1, m_frame->data[2], size_t(m_frame->linesize[2]));
    *limitedRange = !fullRange;
    return true;
}

cv::Mat VideoReader::picture(Conversion conversion)
{
    if (!m_frame || !m_frame->data[0])
        return cv::Mat();
    const int w = m_frame->width;
    const int h = m_frame->height;
    // Keeps the scaler while size, format and flags stay the same and replaces it otherwise. The
    // size does not change, so the flag matters for how chroma is spread over the pixels.
    m_scaler = sws_getCachedContext(m_scaler, w, h, AVPixelFormat(m_frame->format), w, h, AV_PIX_FMT_BGR0,
                                    conversion == Conversion::Point ? SWS_POINT : SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return cv::Mat();
    // Allocates only when the size changes; otherwise the picture returned before is overwritten.
    m_picture.create(h, w, CV_8UC4);
    uint8_t *destination[4] = {m_picture.data, nullptr, nullptr, nullptr};
    const int stride[4] = {int(m_picture.step[0]), 0, 0, 0};
    sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, h, destination, stride);
    return m_picture;
}
