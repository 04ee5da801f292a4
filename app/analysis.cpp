/*
 * Turns a video into instrument tracks and motion figures and prints them as JSON or as a table.
 * runAnalysisCommand parses the arguments and calls analyseVideo, which pulls decoded frames one
 * at a time from VideoFrames, hands them to the tracker and computes the metrics from the
 * collected samples. VideoFrames must be opened before the first next(), and the frame it gives
 * out borrows memory that the following call reuses. The two formatters only read the finished
 * VideoAnalysis. Failures travel back as a false result with a sentence in *error, which becomes
 * exit code 2.
 */
#include "app/analysis.h"

#include "tracking/scalecalibration.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>

namespace {

QString avError(int code)
{
    // av_strerror puts a generic text into the buffer for a code it does not know, so its result
    // need not be checked.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// The frames of a video file, one after another, decoded with FFmpeg's libraries.
class VideoFrames
{
public:
    ~VideoFrames()
    {
        // Each of these calls accepts a null pointer, so an object whose open() stopped halfway is
        // released the same way. The raw pointers are owned here, so a VideoFrames must not be
        // copied.
        sws_freeContext(m_scaler);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_decoder);
        avformat_close_input(&m_format);
    }

    bool open(const QString &path, QString *error)
    {
        const QByteArray name = QFile::encodeName(path);
        int result = avformat_open_input(&m_format, name.constData(), nullptr, nullptr);
        if (result < 0) {
            *error = QStringLiteral("%1: not a video file (%2)").arg(path, avError(result));
            return false;
        }
        result = avformat_find_stream_info(m_format, nullptr);
        const AVCodec *codec = nullptr;
        // A failed probe gives -1 without a search, and a failed search gives a negative error
        // code, so one test covers both.
        m_stream = result < 0 ? -1 : av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (m_stream < 0 || !codec) {
            *error = QStringLiteral("%1: no video in the file").arg(path);
            return false;
        }
        m_decoder = avcodec_alloc_context3(codec);
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
        if (!m_decoder || !m_packet || !m_frame
            || avcodec_parameters_to_context(m_decoder, m_format->streams[m_stream]->codecpar) < 0
            || avcodec_open2(m_decoder, codec, nullptr) < 0) {
            *error = QStringLiteral("%1: its video cannot be decoded").arg(path);
            return false;
        }
        m_timeBase = av_q2d(m_format->streams[m_stream]->time_base);
        const AVRational rate = m_format->streams[m_stream]->avg_frame_rate;
        // The nominal frame length, used for frames without a timestamp: a rate of 30000/1001
        // gives 1000 * 1001 / 30000 = 33.37 ms. A file that states no rate gets 50 ms, which is 20
        // frames a second.
        m_frameMs = rate.num > 0 && rate.den > 0 ? 1000.0 * rate.den / rate.num : 50.0;
        return true;
    }

    // The next frame as the tracker takes it, and its time from the first frame; false at the end.
    bool next(TrackerFrame *frame, qint64 *tMs)
    {
        av_frame_unref(m_frame);
        // The decoder is asked for a frame before it is given more data, since one packet may
        // yield no frame or several. EAGAIN means it wants another packet; a different error, or
        // EAGAIN after the drain, ends the video.
        for (;;) {
            const int received = avcodec_receive_frame(m_decoder, m_frame);
            if (received == 0)
                break;
            if (received != AVERROR(EAGAIN) || m_drained)
                return false;
            const int read = av_read_frame(m_format, m_packet);
            if (read < 0) {
                // The null packet tells the decoder that the input is over, so it gives out the
                // frames it still holds back for reordering. Without it the last pictures of such
                // a video would be lost.
                avcodec_send_packet(m_decoder, nullptr);
                m_drained = true;
                continue;
            }
            if (m_packet->stream_index == m_stream)
                avcodec_send_packet(m_decoder, m_packet);
            // Each packet read holds a reference to its data. It is dropped here for packets of
            // other streams, such as sound, as well; otherwise memory would grow with the length
            // of the file.
            av_packet_unref(m_packet);
        }
        const int64_t stamp = m_frame->best_effort_timestamp;
        double ms = m_count * m_frameMs;
        if (stamp != AV_NOPTS_VALUE) {
            if (m_count == 0)
                m_firstStamp = stamp;
            // Times count from the first frame because a stream need not start at zero: with a
            // time base of 1/15360, a first stamp of 1024 and a stamp of 1536, this gives 512 /
            // 15360 * 1000 = 33.3 ms, rounded to 33.
            ms = double(stamp - m_firstStamp) * m_timeBase * 1000.0;
        }
        *tMs = std::llround(ms);
        ++m_count;
        *frame = wrap();
        // When wrap() cannot convert a picture, both images are empty and the caller sees the same
        // false as at the end.
        return !frame->luma.empty() || !frame->picture.empty();
    }

    cv::Size size() const { return m_decoder ? cv::Size(m_decoder->width, m_decoder->height) : cv::Size(); }

private:
    // The decoded frame's own planes when it has them in 4:2:0 or 4:2:2, else a converted picture.
    TrackerFrame wrap()
    {
        TrackerFrame f;
        const AVPixelFormat format = AVPixelFormat(m_frame->format);
        const int w = m_frame->width;
        const int h = m_frame->height;
        // The YUVJ formats mean full range by definition. For the others the frame's colour range
        // decides, and an unspecified one counts as limited.
        const bool fullRange = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P
            || m_frame->color_range == AVCOL_RANGE_JPEG;
        if (format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUV422P
            || format == AV_PIX_FMT_YUVJ422P) {
            const bool halfHeight = format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
            // Chroma sizes round up so that an odd edge keeps its sample: a 4:2:0 picture 1081
            // rows high has 541 chroma rows, a 4:2:2 one has 1081.
            const int chromaRows = halfHeight ? (h + 1) / 2 : h;
            // The matrices borrow the decoder's memory without a copy, with linesize as the row
            // step because FFmpeg may pad its rows. They go stale when next() unreferences
            // m_frame, so pixels needed for longer must be copied.
            f.luma = cv::Mat(h, w, CV_8UC1, m_frame->data[0], size_t(m_frame->linesize[0]));
            f.blue = cv::Mat(chromaRows, (w + 1) / 2, CV_8UC1, m_frame->data[1], size_t(m_frame->linesize[1]));
            f.red = cv::Mat(chromaRows, (w + 1) / 2, CV_8UC1, m_frame->data[2], size_t(m_frame->linesize[2]));
            f.limitedRange = !fullRange;
            return f;
        }
        // The context is kept while size and format stay the same and replaced when they change in
        // mid-stream. Both sides have the same size, so only the pixel format is converted.
        m_scaler = sws_getCachedContext(m_scaler, w, h, format, w, h, AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
        if (!m_scaler)
            return f;
        // create() allocates only when the size changes, so successive frames share one buffer and
        // f.picture is overwritten by the next conversion.
        m_picture.create(h, w, CV_8UC4);
        uint8_t *destination[4] = {m_picture.data, nullptr, nullptr, nullptr};
        const int stride[4] = {int(m_picture.step[0]), 0, 0, 0};
        sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, h, destination, stride);
        f.picture = m_picture;
        return f;
    }

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_decoder = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    SwsContext *m_scaler = nullptr;
    cv::Mat m_picture;
    int m_stream = -1;
    // Seconds per timestamp tick of the chosen stream.
    double m_timeBase = 0;
    double m_frameMs = 50;
    int64_t m_firstStamp = 0;
    int64_t m_count = 0;
    // Set once the null packet has been sent, so that next() does not read the file again after
    // its end.
    bool m_drained = false;
};

QString number(double value, int decimals)
{
    // JSON has no notation for NaN or infinity, so such a figure becomes null.
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : QStringLiteral("null");
}

QString jsonString(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString instrumentJson(const InstrumentMetrics &m)
{
    return QStringLiteral("{\"visible_s\": %1, \"out_of_view_s\": %2, \"path_mm\": %3, \"mean_speed_mm_s\": %4, "
                          "\"idle_s\": %5, \"movements\": %6, \"smoothness_ldlj\": %7, \"working_area_cm2\": %8}")
        .arg(number(m.visible_s, 3), number(m.out_of_view_s, 3), number(m.path_mm, 2), number(m.mean_speed_mm_s, 2),
             number(m.idle_s, 3), QString::number(m.movements), number(m.smoothness_ldlj, 3), number(m.working_area_cm2, 2));
}

} // namespace

bool analyseVideo(const QString &path, double mmPerPixel, VideoAnalysis *analysis, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("%1: no such file").arg(path);
        return false;
    }
    if (info.isDir()) {
        *error = QStringLiteral("%1: a folder, not a video file").arg(path);
        return false;
    }
    if (info.size() == 0) {
        *error = QStringLiteral("%1: empty file").arg(path);
        return false;
    }
    VideoFrames video;
    if (!video.open(path, error))
        return false;

    VideoAnalysis result;
    result.file = path;
    result.picture = video.size();
    // The scale and colours the recording was made with, when its track file says.
    TrackFileHeader recorded;
    const bool haveRecorded = readTrackFile(trackFilePath(path), &recorded, nullptr);
    result.header.left = haveRecorded ? recorded.left : defaultMarkerColour(Instrument::Left);
    result.header.right = haveRecorded ? recorded.right : defaultMarkerColour(Instrument::Right);

    InstrumentTracker tracker;
    tracker.setColours(result.header.left, result.header.right);
    TrackerFrame frame;
    qint64 tMs = 0;
    // Frames that repeat the picture before them are not tracked: their positions come from the
    // frames around them.
    cv::Mat previous;
    QVector<bool> repeated;
    while (video.next(&frame, &tMs)) {
        // The decoder may not know its size before the first frame. The frame's own size then
        // stands in, as the scale below needs a width.
        if (result.picture.empty())
            result.picture = frame.hasPlanes() ? frame.luma.size() : frame.picture.size();
        const cv::Mat &image = frame.hasPlanes() ? frame.luma : frame.picture;
        const bool repeat = repeatsPicture(image, previous);
        // This has to be a deep copy, because the pixels belong to VideoFrames and change with the
        // next call of next().
        image.copyTo(previous);
        repeated.append(repeat);
        if (repeat) {
            // The placeholder sets only the time. It keeps samples and repeated equally long, so
            // index i means the same frame in both when bridgeRepeatedFrames runs.
            TrackSample placeholder;
            placeholder.tMs = tMs;
            result.samples.append(placeholder);
        } else {
            result.samples.append(tracker.track(frame, tMs));
        }
    }
    bridgeRepeatedFrames(&result.samples, repeated);
    if (result.samples.isEmpty() || result.picture.empty()) {
        *error = QStringLiteral("%1: no picture of the video decodes").arg(path);
        return false;
    }
    // FFmpeg opens still images as videos of one frame, so a photo gets as far as this test.
    if (result.samples.size() == 1) {
        *error = QStringLiteral("%1: not a video file (a single picture)").arg(path);
        return false;
    }
    result.header.picture = result.picture;
    if (mmPerPixel > 0) {
        result.header.mmPerPixel = mmPerPixel;
        result.header.calibrated = true;
    } else if (haveRecorded) {
        // The recorded scale belongs to the recorded width and is converted to this one: 0.15 mm
        // per pixel at 1920 pixels becomes 0.15 * 1920 / 960 = 0.3 for a copy 960 pixels wide. The
        // test for an empty picture above keeps the divisor from being zero.
        result.header.mmPerPixel = recorded.mmPerPixel * recorded.picture.width / result.picture.width;
        result.header.calibrated = recorded.calibrated;
    } else {
        result.header.mmPerPixel = defaultMmPerPixel(result.picture.width);
        result.header.calibrated = false;
    }
    // The scale must be settled before this call. The caller's object is assigned only afterwards,
    // so a failed analysis leaves it untouched.
    result.metrics = motionMetrics(result.samples, result.header.mmPerPixel);
    *analysis = result;
    return true;
}

QString analysisJson(const VideoAnalysis &analysis)
{
    const MotionMetrics &m = analysis.metrics;
    // One arg() call fills all the places in a single pass, so a file name containing "%2" is
    // printed as it is and not replaced by a figure.
    return QStringLiteral("{\"file\": %1, \"duration_s\": %2, \"mm_per_pixel\": %3, \"calibrated\": %4, \"left\": %5, "
                          "\"right\": %6, \"both_idle_s\": %7, \"mean_tip_distance_mm\": %8, \"left_share_of_path\": %9}\n")
        .arg(jsonString(analysis.file), number(m.duration_s, 3), QString::number(analysis.header.mmPerPixel, 'g', 6),
             analysis.header.calibrated ? QStringLiteral("true") : QStringLiteral("false"), instrumentJson(m.left),
             instrumentJson(m.right), number(m.both_idle_s, 3), number(m.mean_tip_distance_mm, 2),
             number(m.left_share_of_path, 3));
}

QString analysisText(const VideoAnalysis &analysis)
{
    const MotionMetrics &m = analysis.metrics;
    // The mark goes only on figures that depend on the scale; times and counts are the same with
    // any scale.
    const QString about = analysis.header.calibrated ? QString() : QStringLiteral("≈ ");
    const auto value = [](double v, int decimals, const QString &unit, const QString &prefix = QString()) {
        return std::isfinite(v) ? prefix + QString::number(v, 'f', decimals) + unit : QStringLiteral("-");
    };
    QString text;
    const auto line = [&text](const QString &label, const QString &left, const QString &right) {
        // Columns start at 22 and 38 characters. The lines built without this helper pad their
        // labels to 22 by hand, so both must change together.
        text += label.leftJustified(22) + left.leftJustified(16) + right + QLatin1Char('\n');
    };
    text += QStringLiteral("File                  %1\n").arg(analysis.file);
    text += QStringLiteral("Duration              %1 s\n").arg(m.duration_s, 0, 'f', 1);
    text += QStringLiteral("Scale                 %1%2 mm per pixel (%3)\n")
                .arg(about, QString::number(analysis.header.mmPerPixel, 'g', 4),
                     analysis.header.calibrated ? QStringLiteral("calibrated") : QStringLiteral("default, not calibrated"));
    line(QString(), QStringLiteral("left"), QStringLiteral("right"));
    line(QStringLiteral("Seen"), value(m.left.visible_s, 1, QStringLiteral(" s")), value(m.right.visible_s, 1, QStringLiteral(" s")));
    line(QStringLiteral("Out of view"), value(m.left.out_of_view_s, 1, QStringLiteral(" s")),
         value(m.right.out_of_view_s, 1, QStringLiteral(" s")));
    line(QStringLiteral("Path"), value(m.left.path_mm / 1000, 3, QStringLiteral(" m"), about),
         value(m.right.path_mm / 1000, 3, QStringLiteral(" m"), about));
    line(QStringLiteral("Mean speed"), value(m.left.mean_speed_mm_s, 1, QStringLiteral(" mm/s"), about),
         value(m.right.mean_speed_mm_s, 1, QStringLiteral(" mm/s"), about));
    line(QStringLiteral("Idle"), value(m.left.idle_s, 1, QStringLiteral(" s")), value(m.right.idle_s, 1, QStringLiteral(" s")));
    line(QStringLiteral("Movements"), QString::number(m.left.movements), QString::number(m.right.movements));
    line(QStringLiteral("Smoothness (LDLJ)"), value(m.left.smoothness_ldlj, 2, QString()),
         value(m.right.smoothness_ldlj, 2, QString()));
    line(QStringLiteral("Working area"), value(m.left.working_area_cm2, 1, QStringLiteral(" cm²"), about),
         value(m.right.working_area_cm2, 1, QStringLiteral(" cm²"), about));
    text += QStringLiteral("Both idle             %1\n").arg(value(m.both_idle_s, 1, QStringLiteral(" s")));
    text += QStringLiteral("Mean tip distance     %1\n").arg(value(m.mean_tip_distance_mm, 1, QStringLiteral(" mm"), about));
    // A ratio of two lengths, in which the scale cancels out, so it carries no mark. A share that
    // is NaN stays NaN here and prints as a dash.
    text += QStringLiteral("Left share of path    %1\n").arg(value(m.left_share_of_path * 100, 0, QStringLiteral(" %")));
    return text;
}

int runAnalysisCommand(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QString file;
    QString trackCsv;
    bool json = false;
    double mmPerPixel = 0;
    QString wrong;
    // The loop stops at the first mistake, so the first one is the one reported. An option with a
    // value moves i past that value, which is why a file name may begin with dashes.
    for (int i = 0; i < arguments.size() && wrong.isEmpty(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--analyse")) {
            if (i + 1 >= arguments.size() || !file.isEmpty())
                wrong = QStringLiteral("--analyse needs one file");
            else
                file = arguments[++i];
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--mm-per-pixel")) {
            bool ok = false;
            mmPerPixel = i + 1 < arguments.size() ? arguments[++i].toDouble(&ok) : 0;
            if (!ok || !std::isfinite(mmPerPixel) || mmPerPixel <= 0)
                wrong = QStringLiteral("--mm-per-pixel needs a number above zero");
        } else if (a == QLatin1String("--track-csv")) {
            if (i + 1 >= arguments.size())
                wrong = QStringLiteral("--track-csv needs a file name");
            else
                trackCsv = arguments[++i];
        } else {
            wrong = QStringLiteral("%1 is not an option of --analyse").arg(a);
        }
    }
    if (wrong.isEmpty() && file.isEmpty())
        wrong = QStringLiteral("--analyse needs one file");
    if (!wrong.isEmpty()) {
        std::fprintf(err, "korvex: %s\nUsage: korvex --analyse FILE [--json] [--mm-per-pixel X] [--track-csv OUT]\n",
                     wrong.toLocal8Bit().constData());
        return 2;
    }
    // The reason a file cannot be read is said once, in the station's words.
    av_log_set_level(AV_LOG_QUIET);
    VideoAnalysis analysis;
    QString error;
    if (!analyseVideo(file, mmPerPixel, &analysis, &error)) {
        std::fprintf(err, "korvex: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    // The track file is written before the report, so when that fails nothing is printed to out
    // and a script sees only the error and code 2.
    if (!trackCsv.isEmpty() && !writeTrackFile(trackCsv, analysis.header, analysis.samples, &error)) {
        std::fprintf(err, "korvex: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    const QString report = json ? analysisJson(analysis) : analysisText(analysis);
    // The report is UTF-8 whatever the locale, while messages on err use the local encoding.
    std::fputs(report.toUtf8().constData(), out);
    std::fflush(out);
    return 0;
}
