#pragma once

#include "frames/yccplanes.h"

#include <QString>

#include <opencv2/core.hpp>

#include <cstdint>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// The frames of a video file (a station recording, or any file FFmpeg reads), one after another,
// decoded with FFmpeg's libraries: what the thumbnail, a recording's length and the analysis of
// a recording read. Used by one thread at a time.
class VideoReader
{
public:
    VideoReader() = default;
    ~VideoReader();
    VideoReader(const VideoReader &) = delete;
    VideoReader &operator=(const VideoReader &) = delete;

    // Opens the file and its best video stream's decoder. False with a reason naming the file
    // when it is not a video file, holds no video or its video cannot be decoded.
    bool open(const QString &path, QString *error = nullptr);

    // Decodes the next frame; false at the end (the frame before stays the current one).
    bool next();
    // How many frames next() has decoded.
    int64_t framesRead() const { return m_count; }
    // The current frame's time from the first frame, in milliseconds: its time stamp, else its
    // place at the stream's frame rate (20 frames a second when the file says none).
    qint64 frameMs() const { return m_frameMs; }
    // The decoder's picture size (empty before open).
    cv::Size size() const;
    // The duration of the file as its container states it, in seconds; negative when it does not.
    double containerSeconds() const;

    // The current frame's own colour planes when it has them in 4:2:0 or 4:2:2: views into the
    // decoded frame, valid until the next call of next(). False for other pixel formats.
    // *limitedRange says whether they are in video's limited range (luma 16-235).
    bool planes(YccPlanes *planes, bool *limitedRange) const;
    // How the current frame is converted to pixels: point sampling of the chroma (the analysis),
    // or bilinear (a picture for people).
    enum class Conversion { Point, Bilinear };
    // The current frame as blue, green, red, x (CV_8UC4); a view of the reader's own buffer,
    // valid until the next call. Empty when it cannot be converted.
    cv::Mat picture(Conversion conversion);

private:
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_decoder = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;    // the current frame
    AVFrame *m_incoming = nullptr; // the frame being received
    SwsContext *m_scaler = nullptr;
    cv::Mat m_picture;
    int m_stream = -1;
    double m_timeBase = 0;
    double m_rateMs = 50;
    int64_t m_firstStamp = 0;
    int64_t m_count = 0;
    qint64 m_frameMs = 0;
    bool m_drained = false;
};
