#pragma once

#include "camera/cameracontrols.h"
#include "camera/framedecoder.h"
#include "camera/v4l2device.h"
#include "frames/frames.h"
#include "recording/recorder.h"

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
    // Frames decoded to their planes go to a display that shows them at their own size as the
    // planes, which it converts straight into what it paints: no picture is made on the capture
    // thread, and the GUI thread copies no full frame.
    bool planesToDisplay = true;
};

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

    std::atomic<FrameDisplay *> display {nullptr};
    void *bufferStart = nullptr;
    int fd = -1;
    QString deviceName;
    std::atomic_bool running {false};
    std::atomic_bool recording {false};
    // The thread's own consumer, registered from the start: it takes frames while recording.
    Recorder recorder;
    // Who takes frames besides the display: the recorder and every consumer registered since
    // (a training's instrument tracker). A frame is decoded for them also when the display would
    // not take it. Replaced whole on the GUI thread; read with std::atomic_load once a frame.
    std::shared_ptr<const std::vector<FrameConsumer *>> consumers;
    QString recordingPath;
    v4l2_buffer buffer {};
    std::atomic<CaptureProbe *> probe {nullptr};
    // The display's state, set with the display; read and written with std::atomic_load/store.
    std::shared_ptr<const VideoViewState> displayState;
    CaptureEconomies economies; // written on the GUI thread while the thread is not running
    // How many times a lost camera was found again and reopened (since the program started).
    std::atomic_int reconnects {0};
    // Frames the decoder refused (damaged, or of another size than agreed), since the program
    // started; the display kept the picture before each.
    std::atomic_int refusedFrames {0};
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
    // Called on the GUI thread when the camera looked for comes back under another node than the
    // one it was known by (`from`, empty when no camera was named); set on the GUI thread.
    std::function<void(const QString &from, const QString &to)> cameraMoved;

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
    CameraFrame decodeFrame(size_t bytes, const cv::Size &shown, bool forRecording, bool picture);
    int xioctl(unsigned long request, void *arg);
    void clearBuffer();
    int waitForFrame();
    void pause();
    bool show(const CameraFrame &frame, qint64 captured);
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
    // Refused frames of the stream under way, and since when every frame was refused (-1: the
    // last frame decoded). After unreadableAfterMs of refusals the display says so.
    static constexpr qint64 unreadableAfterMs = 2000;
    int refusedInStream = 0;
    qint64 refusedSinceMs = -1;
};

// The one capture object of the process; every operation is called on the GUI thread.
class CaptureControl
{
public:
    ~CaptureControl();

    // The camera the next start opens: the node, and the identity of the camera it stands for
    // (empty when not known: whatever camera is under that node).
    void setDevice(const QString &deviceName, const QString &identity);
    bool start(FrameDisplay *display);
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

    // From the next frame on, the consumer is asked for every frame and given those it wants; it
    // must stay until removed. Adding one already there changes nothing.
    void addConsumer(FrameConsumer *consumer);
    // The consumer is handed no frame any more once this returns (it waits for the frame being
    // handed on, a few milliseconds at most).
    void removeConsumer(FrameConsumer *consumer);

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
