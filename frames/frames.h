#pragma once

#include "frames/yccplanes.h"

#include <QtGlobal>

#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <utility>

class QImage;
class QObject;
class QString;

// What the capture thread hands on, and the interfaces through which the ones who take frames
// receive them: the display ("where frames are shown"), the recorder and the instrument tracker.

using CaptureClock = std::chrono::steady_clock;

// The largest picture a camera of a box gives: 4096 pixels a side (4K cameras give 3840x2160 or
// 4096x2160). A picture, a video or a saved size claiming more is damaged or no camera's: it is
// refused before anything is allocated for it.
constexpr int LargestCameraSide = 4096;
constexpr bool isCameraPictureSize(int width, int height)
{
    return width > 0 && height > 0 && width <= LargestCameraSide && height <= LargestCameraSide;
}

// A decoded camera frame: the picture the display paints and, when a consumer wants them, the
// JPEG's own colour planes (empty for other frames). Its pixels are never written again once
// handed on: a consumer keeps the frame (shared pixels, no copy), never a pointer into it.
struct CameraFrame {
    CameraFrame(cv::Mat picture = {}, YccPlanes planes = {})
        : picture(std::move(picture))
        , planes(std::move(planes))
    {
    }

    cv::Mat picture;
    YccPlanes planes;
    // When the camera took it: milliseconds of CLOCK_MONOTONIC (the driver's time stamp, else the
    // time it was dequeued).
    qint64 capturedMs = 0;
    // The camera's frame size; the picture may be decoded smaller (empty: the picture's size).
    cv::Size fullSize;

    // Nothing decoded: neither a picture nor planes (a frame with planes may come without its
    // picture when nobody needs one).
    bool empty() const { return picture.empty() && planes.empty(); }
};

// A taker of camera frames on the capture thread (the recorder; the instrument tracker). Every
// call is made on the capture thread for every frame and must be cheap: no waiting, no pixel
// copy; real work goes to the consumer's own thread.
class FrameConsumer
{
public:
    virtual ~FrameConsumer() = default;
    // Whether the next frame is wanted (asked before it is decoded; an atomic read).
    virtual bool wantsFrame() const = 0;
    // Whether the wanted frame should come with its colour planes (the recorder's).
    virtual bool wantsPlanes() const { return false; }
    // Whether the wanted frame's picture must be of the camera's full size; a consumer that can
    // do with less lets the display's smaller size decide.
    virtual bool wantsFullSize() const { return true; }
    // The decoded frame; only frames that decoded are handed on.
    virtual void takeFrame(const CameraFrame &frame) = 0;
};

// What the capture thread may know of its display widget without touching the widget: whether
// the widget shows frames now, and the size it shows them at. Written on the GUI thread.
struct VideoViewState {
    std::atomic_bool live {true};
    std::atomic_int width {0};
    std::atomic_int height {0};
};

// Whether a display of `view`'s size shows a frame of `frame` size at that very size (proportions
// kept, as large as fits): one side fills the view exactly, the other fits.
inline bool paintsAtFrameSize(const VideoViewState &view, const cv::Size &frame)
{
    const int width = view.width;
    const int height = view.height;
    if (frame.width <= 0 || frame.height <= 0 || width < frame.width || height < frame.height)
        return false;
    // The scale that fits is min(width / frame.width, height / frame.height): exactly 1.
    return width == frame.width || height == frame.height;
}

// Where frames are shown: the live picture. The capture thread reaches it only by queued calls
// with displayObject() as their context, so a call to a display that is gone is dropped; every
// function is called on the GUI thread.
class FrameDisplay
{
public:
    enum Message { NoMessage, CameraDisconnected, NoCamera, PicturesUnreadable };

    virtual ~FrameDisplay() = default;
    // The object the queued calls are bound to; it dies with the display.
    virtual QObject *displayObject() = 0;
    virtual void setImage(const QImage &image, qint64 capturedUs = 0) = 0;
    // The frame as its colour planes (shared pixels, never written again), for the display to
    // convert straight into what it paints; handed instead of an image only while the display
    // shows frames at their own size (paintsAtFrameSize).
    virtual void setPlanes(const YccPlanes &planes, qint64 capturedUs = 0) = 0;
    virtual void setMessage(Message message) = 0;
    virtual std::shared_ptr<const VideoViewState> viewState() const = 0;
    // The picture as it is shown now, with what is drawn over it.
    virtual QImage snapshot() = 0;
};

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
    // Recorder thread, after frameWritten: that frame's CPU time spent making the encoder's
    // picture, and encoding and writing it (the rest went to the recorder's own work).
    virtual void frameWrittenParts(qint64 prepareNanoseconds, qint64 encodeNanoseconds) { Q_UNUSED(prepareNanoseconds) Q_UNUSED(encodeNanoseconds) }
    // Capture thread: a dequeued frame that did not decode, and the thread CPU time it cost.
    virtual void frameUndecodable(uint32_t sequence, qint64 cpuNanoseconds) { Q_UNUSED(sequence) Q_UNUSED(cpuNanoseconds) }
    // Capture thread: a dequeued frame left undecoded because nothing would show or record it.
    virtual void frameSkipped(uint32_t sequence) { Q_UNUSED(sequence) }
    // Capture thread: a decoded frame handed to the frame consumers that wanted it, with its
    // camera sequence number and capturedMs.
    virtual void frameHandedOn(uint32_t sequence, qint64 capturedMs) { Q_UNUSED(sequence) Q_UNUSED(capturedMs) }
    // Finishing thread: a recording's working file, complete and closed, is about to be finished.
    virtual void recordingFinishing(const QString &workingPath) { Q_UNUSED(workingPath) }
};

// The CPU time the calling thread has used, in nanoseconds (for the probe).
inline qint64 threadCpuNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
