#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "frames/yccplanes.h"

#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

// The recordings' format: MPEG-4 Part 2 video (tag mp4v), 1280x720, 20 frames a second, in MP4.
namespace RecordingFormat {
constexpr int width = 1280;
constexpr int height = 720;
constexpr int framesPerSecond = 20;
// The video stream's tag, "mp4v" (FFmpeg's MKTAG('m', 'p', '4', 'v')).
constexpr uint32_t mp4vTag = uint32_t('m') | uint32_t('p') << 8 | uint32_t('4') << 16 | uint32_t('v') << 24;
// Fixed quantiser of every frame (1 best, 31 worst).
constexpr int quantiser = 3;
// A key frame, and so a fragment of the working file, every second; each fragment is forced to
// disk as soon as the next key frame has closed it.
constexpr int keyFrameInterval = framesPerSecond;
// Room kept free beyond a working file's own size while it is recorded, so that it can always be
// finished beside itself: the finished file's index, two seconds of video between two looks at
// the free room, the thumbnail and the station's small files.
constexpr qint64 finishReserveBytes = 16LL * 1024 * 1024;
// Whether a file system with freeBytes available has room to finish a working file of
// workingBytes (a copy of it beside it, and the reserve).
constexpr bool roomToFinish(qint64 freeBytes, qint64 workingBytes)
{
    return freeBytes - workingBytes >= finishReserveBytes;
}
// Name of the working file of a recording: "<stamp>.mp4.part" beside "<stamp>.mp4".
extern const QString workingSuffix;
// Name a working file that cannot be finished is kept under.
extern const QString unfinishedSuffix;
} // namespace RecordingFormat

// The part of the 1280x720 picture a frame of `source` size fills with its proportions kept
// (black bars beside or above and below); even coordinates, as 4:2:0 chroma needs.
QRect letterboxRect(const QSize &source);

// Writes one recording as a fragmented MP4 (a fragment every second, each forced to disk once the
// next has begun), so that whatever was written before a crash or a power cut can still be
// finished. The file is created new (an existing file is never truncated) and holds an advisory
// lock (flock) while it is open, so that no other thread or process finishes it meanwhile.
// Frames are blue, green, red, x (four bytes a pixel) of any size; each is converted to 4:2:0 and
// scaled to 1280x720, letterboxed. Used by one thread at a time.
class VideoFileWriter
{
public:
    enum Failure {
        NoFailure,
        CannotOpen,  // the file could not be created or the encoder not started
        DiskFull,    // the file system (or the process's file size limit) ran out of room
        WriteFailed, // any other write error
    };

    explicit VideoFileWriter(int quantiser = RecordingFormat::quantiser)
        : m_quantiser(quantiser)
    {
    }
    ~VideoFileWriter();
    VideoFileWriter(const VideoFileWriter &) = delete;
    VideoFileWriter &operator=(const VideoFileWriter &) = delete;

    // Creates path, which must not exist yet, and writes the file's header.
    bool open(const QString &path);
    // Appends one frame of 1/20 s. The same frame (same pixels) given again is encoded again
    // without a second conversion. With the JPEG's colour planes (the same frame), the recording
    // is made from those and the picture is not read.
    bool write(const cv::Mat &frame, const YccPlanes &planes = {});
    // Completes the working file (encoder drained, last fragment written, data on disk) and
    // closes it. True when everything written so far is on disk.
    bool close();

    bool isOpen() const { return m_format != nullptr; }
    int64_t frames() const { return m_frames; }
    Failure failure() const { return m_failure; }
    int error() const { return m_errno; }
    const QString &path() const { return m_path; }
    // Bytes handed to the file so far.
    qint64 bytesWritten() const { return m_written; }
    // Bytes of the file known to be on disk (any thread).
    qint64 syncedBytes() const;
    // The thread CPU time the last frame written took in its two parts, in nanoseconds: making
    // the encoder's picture (scaling; none for a frame given again) and encoding and writing it.
    qint64 lastPrepareNs() const { return m_prepareNs; }
    qint64 lastEncodeNs() const { return m_encodeNs; }

private:
    bool convert(const cv::Mat &frame, const YccPlanes &planes);
    bool encode(AVFrame *frame);
    bool sync();
    void syncInBackground();
    void joinSync();
    void fail(Failure failure, int error);
    void release();
    static int writePacket(void *opaque, uint8_t *data, int size);

    int m_quantiser;
    QString m_path;
    int m_fd = -1;
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_encoder = nullptr;
    AVStream *m_stream = nullptr;
    AVFrame *m_picture = nullptr;
    AVPacket *m_packet = nullptr;
    cv::Mat m_lastSource;       // the picture (or luma plane) last converted
    cv::Mat m_planes;           // the frame in 4:2:0 at the camera's size
    int64_t m_frames = 0;
    qint64 m_prepareNs = 0;
    qint64 m_encodeNs = 0;
    Failure m_failure = NoFailure;
    int m_errno = 0;
    qint64 m_written = 0;
    // Forcing the file to disk can take long on a busy disk: while recording it runs on a thread
    // of its own, so frames keep being written meanwhile. A fragment closed while it runs is put
    // on disk by the same thread right after.
    std::thread m_syncer;
    mutable std::mutex m_syncLock; // guards the three below
    qint64 m_syncWanted = 0;       // bytes to put on disk
    qint64 m_synced = 0;           // bytes known to be on disk
    bool m_syncRunning = false;
    std::atomic_int m_syncError {0};
};

// Forces a file's folder entry to disk, so a file just created or renamed survives a power cut.
void syncFolderOf(const QString &path);
// FFmpeg's own chatter (muxer passes, probing) stays off the station's log from now on.
void quietVideoLibraries();

// Writes a PNG of a frame from about two seconds into a recording (or its first frame when it is
// shorter) to pngPath. False when no frame decodes or the picture cannot be saved.
bool saveThumbnailFromVideo(const QString &videoPath, const QString &pngPath);

// Duration in seconds of a recording's video stream, as its container states it; negative when
// the file does not open.
double recordingSeconds(const QString &videoPath);
