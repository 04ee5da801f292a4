#pragma once

#include "capture/v4l2device.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <linux/videodev2.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

class CapThread;
class VideoWidget;
struct VideoViewState;

using CaptureClock = std::chrono::steady_clock;

// Receives per-frame costs from the capture and recorder threads (the capture benchmark uses it).
// Each function is called on one thread only; the probe must outlive the live view it watches.
class CaptureProbe
{
public:
    virtual ~CaptureProbe() = default;
    // Capture thread: a dequeued frame with its camera sequence number, the thread CPU time spent
    // copying, decoding and handing it on, and whether it went to the display.
    virtual void frameDecoded(uint32_t sequence, qint64 cpuNanoseconds, bool shown) = 0;
    // Recorder thread: a frame written to the file and the thread CPU time spent preparing and
    // writing it.
    virtual void frameWritten(qint64 cpuNanoseconds) = 0;
    // Capture thread: a dequeued frame that did not decode, and the thread CPU time it cost.
    virtual void frameUndecodable(uint32_t sequence, qint64 cpuNanoseconds) { Q_UNUSED(sequence) Q_UNUSED(cpuNanoseconds) }
    // Capture thread: a dequeued frame left undecoded because nothing would show or record it.
    virtual void frameSkipped(uint32_t sequence) { Q_UNUSED(sequence) }
};

// Ways the capture thread saves work, all on by default; the capture benchmark turns them off one
// at a time to measure what each one saves.
struct CaptureEconomies {
    // libjpeg-turbo's fast integer transform (within 40 dB of the exact decode).
    bool fastDecode = true;
    // Decoding at half size when the picture is shown at half the frame's size or less and
    // nothing is recorded.
    bool scaledDecode = true;
    // No decoding of a frame that will be neither shown nor recorded (the display is behind a
    // dialog, or has not painted the frames it has).
    bool skipUnneeded = true;
    // OpenCV's resizing and colour conversion run on the calling thread instead of OpenCV's pool.
    bool noPoolThreads = true;
};

// A decoded frame offered for recording and when it arrived.
struct TimedFrame {
    cv::Mat image;
    CaptureClock::time_point arrived;
};

// Writes a recording (mp4v, 1280x720, 20 fps) in real time: the file has one frame for every 50 ms
// of the recording, the newest frame that had arrived by then (repeated when the camera is slower,
// skipped when it is faster), counted from the first frame.
class Recorder : public QThread
{
public:
    static constexpr double framesPerSecond = 20.0;
    static constexpr std::chrono::milliseconds slot {50};

    explicit Recorder(CapThread *owner);

    // Capture thread: queues a decoded frame (blue, green, red, x) of the camera's size.
    void addFrame(const cv::Mat &frame);
    // GUI thread, before the capture thread's recording flag is cleared: the recording ends at
    // `end`; every slot before it is still written, from the frames queued by then.
    void endAt(CaptureClock::time_point end);
    // Wakes the recorder so it sees a cleared recording flag at once.
    void wake();
    // Waits until the recorder thread has ended, then completes the file.
    void finishFile();

    cv::VideoWriter writer;
    CapThread *capture;
    std::atomic_bool busy {false};

protected:
    void run() override;

private:
    bool openWriter();
    void write(const cv::Mat &frame);

    QMutex framesLock; // guards frames
    QWaitCondition framesChanged;
    QVector<TimedFrame> frames; // newest first
    std::atomic<CaptureClock::rep> endTicks {0};
    cv::Mat lastSource;
    cv::Mat lastPrepared;
};

// The capture thread: opens the V4L2 device, streams, decodes, shows and offers frames for recording.
class CapThread : public QThread
{
public:
    CapThread();
    ~CapThread() override;

    // Makes a running capture thread look at its flags now rather than after its current wait.
    void wake();

    std::atomic<VideoWidget *> display {nullptr};
    void *bufferStart = nullptr;
    int fd = -1;
    QString deviceName;
    std::atomic_bool running {false};
    std::atomic_bool recording {false};
    Recorder recorder;
    QString recordingPath;
    v4l2_buffer buffer {};
    std::atomic<CaptureProbe *> probe {nullptr};
    // The display's state, set with the display; read and written with std::atomic_load/store.
    std::shared_ptr<const VideoViewState> displayState;
    CaptureEconomies economies; // written on the GUI thread while the thread is not running

protected:
    void run() override;

private:
    int xioctl(unsigned long request, void *arg);
    void clearBuffer();
    int waitForFrame();
    void pause();
    bool show(const cv::Mat &frame);
    bool displayWantsFrame(const VideoViewState *view) const;
    void stopStreaming();

    const V4l2Device *device = nullptr;
    int wakeFd = -1;
    size_t mappedLength = 0;
    std::vector<uint8_t> scratch;
    std::shared_ptr<std::atomic_int> imagesInFlight;
};

// The one capture object of the process; every operation is called on the GUI thread.
class CaptureControl
{
public:
    ~CaptureControl();

    void setDevice(const QString &deviceName);
    bool start(VideoWidget *display);
    bool stop();
    bool startRecording(const QString &path, bool withSound);
    void saveScreenshot(const QString &path);
    void setControl(int control, long value);
    void setAutoWhiteBalance(bool on);

    CapThread thread;

private:
    void endRecording();
};

// Live view: move the camera image from one widget to another.
void startLiveView(VideoWidget *widget, bool record, bool sound, const QString &recordingPath);
void stopLiveView();
bool isLiveViewActive();
void takeScreenshot(const QString &path);

// The size a camera frame is recorded at: frames of another width than 1280 are brought to
// 1280x720; a frame 1280 wide keeps its size (and is written only when that is 1280x720).
cv::Size recordedSize(const cv::Size &frameSize);
