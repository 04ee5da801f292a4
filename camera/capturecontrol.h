#pragma once

#include "capture/cameracontrols.h"
#include "capture/framedecoder.h"
#include "capture/v4l2device.h"
#include "capture/videowriter.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <opencv2/core.hpp>

#include <linux/videodev2.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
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
    // Finishing thread: a recording's working file, complete and closed, is about to be finished.
    virtual void recordingFinishing(const QString &workingPath) { Q_UNUSED(workingPath) }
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
    // While recording, motion JPEG is decoded to its colour planes, which the recorder only
    // scales, instead of converting the picture back to 4:2:0.
    bool recordFromPlanes = true;
};

// A decoded frame offered for recording and when it arrived.
struct TimedFrame {
    CameraFrame frame;
    CaptureClock::time_point arrived;
};

// The end of one recording: its working file completed and turned into the regular file.
struct FinishJob {
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    bool finished = false; // the regular file exists
};

// Writes a recording (mp4v, 1280x720, 20 fps) in real time: the file has one frame for every 50 ms
// of the recording, the newest frame that had arrived by then (repeated when the camera is slower,
// skipped when it is faster), counted from the first frame. While it runs the video goes to a
// working file beside the recording ("<name>.part"); when it ends a worker thread completes that
// file and turns it into the regular one. The recording stops while its file system still has
// room to finish it.
class Recorder : public QThread
{
public:
    static constexpr double framesPerSecond = RecordingFormat::framesPerSecond;
    static constexpr std::chrono::milliseconds slot {50};
    // No frame written this long after the start: the recording is reported as failing.
    static constexpr std::chrono::milliseconds firstFrameLimit {3000};

    enum Status {
        Idle,        // no recording yet
        Starting,    // file open, no frame written yet
        Writing,     // frames are being written
        Ended,       // the recording has ended with frames in it
        CannotOpen,  // the file cannot be created
        NoFrames,    // no frame arrived within firstFrameLimit
        DiskFull,    // recording stopped: no room left (or only the room to finish it)
        WriteFailed, // recording stopped: the file cannot be written
        Refused,     // not started: the previous recording had not ended
    };

    explicit Recorder(CapThread *owner);

    // Capture thread: queues a decoded frame (blue, green, red, x) of the camera's size, with the
    // JPEG's colour planes when it has them.
    void addFrame(const CameraFrame &frame);
    // GUI thread, before the capture thread's recording flag is cleared: the recording ends at
    // `end`; every slot before it is still written, from the frames queued by then.
    void endAt(CaptureClock::time_point end);
    // Wakes the recorder so it sees a cleared recording flag at once.
    void wake();
    // Waits until the recorder thread has ended and the file is finished, at most until deadline.
    // False when the deadline passed first (the file is then finished in the background).
    bool finishFile(QDeadlineTimer deadline = QDeadlineTimer(3000));
    // Starts the thread for a recording into path (the regular file's name).
    void startRecording(const QString &path);

    Status status() const { return m_status; }
    int64_t framesWritten() const { return m_framesWritten; }

    CapThread *const capture;
    std::atomic_bool busy {false};

protected:
    void run() override;

private:
    void write(const CameraFrame &frame);
    void checkRoom();
    void setFailure(Status failure);

    QMutex framesLock; // guards frames
    QWaitCondition framesChanged;
    QVector<TimedFrame> frames; // newest first
    std::atomic<CaptureClock::rep> endTicks {0};
    std::atomic<Status> m_status {Idle};
    std::atomic<int64_t> m_framesWritten {0};
    QString m_path; // written by the GUI thread only while the thread is not running
    std::unique_ptr<VideoFileWriter> m_writer; // recorder thread only
    std::shared_ptr<FinishJob> m_finishing;    // GUI thread only
    CaptureClock::time_point m_nextRoomCheck;
};

// Recordings whose files are still being finished by worker threads; waits at most `ms` for
// them (the station does so before it quits). True when none is left.
bool waitForRecordingsToFinish(int ms);
// Runs job, which finishes the given working files, on a worker thread that
// waitForRecordingsToFinish waits for.
void runFinishingJob(const QStringList &workingFiles, std::function<void()> job);
// The working files queued or being finished now.
QStringList recordingsBeingFinished();

// The capture thread: opens the V4L2 device, streams, decodes, shows and offers frames for recording.
// When the camera is gone (unplugged) it closes the device, says so over the picture and looks for
// the same camera again every 500 ms, whatever node it comes back as, or, when it is not back on
// its own port, the only camera of the same card name (plugged into another port); a recording
// goes on in the same file meanwhile (the recorder repeats the last picture). A camera that is not
// there at the start, or whose node another camera has taken, is looked for the same way.
class CapThread : public QThread
{
public:
    enum class Opening { Opened, Absent, Failed };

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
    // How many times a lost camera was found again and reopened (since the program started).
    std::atomic_int reconnects {0};
    // Format the driver chose (read back from VIDIOC_S_FMT) for the open camera.
    std::atomic<uint32_t> pixelFormat {0};
    // The message over the picture the thread last asked for (VideoWidget::Message).
    std::atomic_int shownMessage {0};

    // Guards fd and the device table against the GUI thread's control calls, and deviceName.
    QMutex deviceLock;
    QString identity; // the open camera's identity (deviceLock)
    QString node;     // the node it is open under, or looked for (deviceLock)
    // The identity of the camera deviceName stands for, when it is known (deviceLock): another
    // camera found under that node is not taken for it, the camera is looked for instead.
    QString wantedIdentity;

protected:
    void run() override;

private:
    friend class CaptureControl;
    Opening openCamera(const QString &name, const QString &wanted);
    void applyRememberedControls(const QString &cameraIdentity);
    bool streamFrames();
    void closeCamera();
    QString lookFor(const QString &cameraIdentity, const QString &name, QString *foundIdentity);
    void tellDisplay(int message, bool clearPicture);
    void cameraFound(const QString &from, const QString &to, const QString &foundIdentity);
    void cameraOpened(const QString &openNode, const QString &openIdentity);
    CameraFrame decodeFrame(size_t bytes, const cv::Size &shown, bool forRecording);
    int xioctl(unsigned long request, void *arg);
    void clearBuffer();
    int waitForFrame();
    void pause();
    bool show(const cv::Mat &frame, qint64 captured);
    bool displayWantsFrame(const VideoViewState *view) const;
    void stopStreaming();

    const V4l2Device *device = nullptr;
    int wakeFd = -1;
    std::unique_ptr<FrameDecoder> decoder;
    uint32_t frameWidth = 0;
    uint32_t frameHeight = 0;
    uint32_t bytesPerLine = 0;
    size_t mappedLength = 0;
    std::vector<uint8_t> scratch;
    std::shared_ptr<std::atomic_int> imagesInFlight;
};

// The one capture object of the process; every operation is called on the GUI thread.
class CaptureControl
{
public:
    ~CaptureControl();

    // The camera the next start opens: the node, and the identity of the camera it stands for
    // (empty when not known: whatever camera is under that node).
    void setDevice(const QString &deviceName, const QString &identity);
    bool start(VideoWidget *display);
    // Stops the camera and ends a recording; the recording's file is finished in the background.
    bool stop();
    // False when the previous recording has not ended within 3 s: nothing is recorded then.
    bool startRecording(const QString &path, bool withSound);
    void saveScreenshot(const QString &path);
    void setControl(int control, long value);
    void setAutoWhiteBalance(bool on);
    // The state of the current (or last) recording and its frames written so far.
    Recorder::Status recordingStatus() const { return refused ? Recorder::Refused : thread.recorder.status(); }
    int64_t framesRecorded() const { return refused ? 0 : thread.recorder.framesWritten(); }

    // The image controls of the open camera with their current values; empty when none is open.
    QVector<CameraControlInfo> controls();
    // Applies a control value to the open camera at once and remembers it for that camera.
    bool setControlValue(quint32 id, int value);
    // The open camera's identity; empty when none is open.
    QString cameraIdentity();

    CapThread thread;

private:
    void endRecording();

    bool refused = false; // the last recording asked for did not start
};

// Live view: move the camera image from one widget to another. False when a recording was asked
// for and did not start (liveViewRecording is then false).
bool startLiveView(VideoWidget *widget, bool record, bool sound, const QString &recordingPath);
void stopLiveView();
bool isLiveViewActive();
void takeScreenshot(const QString &path);

// The widget is being destroyed: a live view on it stops first (GUI thread).
void liveViewWidgetDestroyed(VideoWidget *widget);
