/*
 * Runs the live view with two worker threads. The capture thread takes compressed frames from the
 * camera, decodes them, posts them to the display widget and, while the recording flag is set,
 * queues them for the recorder thread, which writes them to the file at a fixed rate. The GUI
 * thread steers both through atomic flags and wake calls. Stopping has a fixed order: the end time
 * is stored, the recording flag cleared, the running flag cleared, and then both threads are
 * waited for before the file is closed.
 */
#include "capture/capturecontrol.h"

#include "app/globals.h"
#include "capture/framedecoder.h"
#include "capture/videowidget.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QSaveFile>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// The writer is opened for exactly this size, so each frame has to be brought to it before it is
// written.
const cv::Size recordingSize(1280, 720);

// Longest run of EINTR/EAGAIN answers a set-up request is retried through.
constexpr int retryLimit = 100;

// Pause after a wait that returned at once without a frame (a camera that is gone).
constexpr int idlePauseMs = 20;

// A display widget that has not painted this many frames yet gets no more until it has.
constexpr int maxImagesInFlight = 2;

// Counts only processor time of the calling thread: time spent waiting, or work done on other
// threads such as OpenCV's pool, does not appear in it.
qint64 threadCpuNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// OpenCV's thread pool on or off for the whole process; changed only when it must be, since a
// change rebuilds the pool.
void useOpenCvPool(bool use)
{
    // Starts at 1 because OpenCV's pool is on by default; exchange returns the former value, so a
    // repeated request leaves the pool alone.
    static std::atomic_int applied {1};
    const int wanted = use ? 1 : 0;
    if (applied.exchange(wanted) != wanted)
        cv::setNumThreads(use ? -1 : 0);
}

} // namespace

cv::Size recordedSize(const cv::Size &frameSize)
{
    // Only the width is compared: 1920x1080 gives 1280x720, while 1280x960 stays 1280x960 and is
    // later left out by Recorder::write.
    return frameSize.width == recordingSize.width ? frameSize : recordingSize;
}

// ---------------------------------------------------------------------------------------------
// Recorder

Recorder::Recorder(CapThread *owner)
    : capture(owner)
{
}

void Recorder::addFrame(const cv::Mat &frame)
{
    QMutexLocker locker(&framesLock);
    if (!capture->recording)
        return;
    // The queue holds a cv::Mat header that shares the pixels, so no picture is copied here.
    // Frames go in at the front, which makes the last entry the oldest.
    frames.prepend(TimedFrame {frame, CaptureClock::now()});
    // A recorder that falls far behind keeps the newest frames.
    constexpr int maxQueued = 8;
    // The ninth frame pushes out the oldest one, which bounds the memory held when encoding is
    // slow.
    if (frames.size() > maxQueued)
        frames.removeLast();
    framesChanged.wakeAll();
}

void Recorder::endAt(CaptureClock::time_point end)
{
    // Stored as a plain tick count so that it fits an atomic; run() turns it back into a time
    // point.
    endTicks = end.time_since_epoch().count();
}

void Recorder::wake()
{
    // Taking the lock makes this wait until the recorder is either really waiting or has yet to
    // check the flag, so the wake-up is not lost.
    QMutexLocker locker(&framesLock);
    framesChanged.wakeAll();
}

void Recorder::finishFile()
{
    // The recording flag must be cleared before this is called, otherwise the recorder keeps
    // running and this loop does not end. The writer may be released only once the recorder thread
    // no longer uses it.
    while (busy || isRunning())
        wait(20);
    if (writer.isOpened())
        writer.release();
}

bool Recorder::openWriter()
{
    qDebug() << "start recorder";
    // Called for the first frame of the right size, so a recording that gets no such frame creates
    // no file.
    writer.open(capture->recordingPath.toUtf8().constData(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'),
                framesPerSecond, recordingSize, true);
    if (!writer.isOpened())
        return false;
    writer.set(cv::VIDEOWRITER_PROP_QUALITY, 0.5);
    return true;
}

void Recorder::write(const cv::Mat &frame)
{
    const qint64 cpuStart = threadCpuNanoseconds();
    // A slow camera makes several slots repeat one frame. The same pixel address and size mean the
    // prepared picture can be written again without resizing or converting. Holding lastSource
    // keeps a reference to the pixels for that comparison.
    if (frame.data != lastSource.data || frame.size() != lastSource.size()) {
        lastSource = frame;
        cv::Mat sized = frame;
        if (recordedSize(frame.size()) != frame.size())
            cv::resize(frame, sized, recordingSize, 0, 0, cv::INTER_LINEAR);
        // The writer was opened for colour frames of three channels, so the fourth channel is
        // dropped.
        if (sized.channels() == 4)
            cv::cvtColor(sized, lastPrepared, cv::COLOR_BGRA2BGR);
        else
            lastPrepared = sized;
    }
    if (lastPrepared.size() != recordingSize)
        return;
    if (!writer.isOpened() && !openWriter())
        return;
    writer.write(lastPrepared);
    if (CaptureProbe *probe = capture->probe)
        probe->frameWritten(threadCpuNanoseconds() - cpuStart);
}

// Maps irregular arrivals onto 50 ms slots. With frames at 0, 33, 66 and 99 ms, slot 0 takes the
// first, slot 50 the one from 33 and slot 100 the one from 99; the frame from 66 is passed over.
// Without a new arrival, current is repeated.
void Recorder::run()
{
    bool started = false;
    CaptureClock::time_point origin;
    int64_t slotCount = 0;
    cv::Mat current;
    QVector<cv::Mat> due;
    lastSource.release();
    lastPrepared.release();
    for (;;) {
        // The flag is read before endTicks, and endRecording() writes them in the opposite order,
        // so a cleared flag means the end time is already there.
        const bool going = capture->recording;
        // While recording, slots are due up to now; afterwards only up to the stored end. An end
        // 120 ms after the origin gives slots 0, 50 and 100, and no slot at 150.
        const CaptureClock::time_point limit =
            going ? CaptureClock::now() : CaptureClock::time_point(CaptureClock::duration(endTicks.load()));

        // Every slot whose time has come takes the newest frame that had arrived by then.
        framesLock.lock();
        if (!started && !frames.isEmpty()) {
            // The oldest queued frame sets the origin, so slot 0 falls exactly on its arrival and
            // current is filled before it is first used.
            origin = frames.last().arrived;
            started = true;
        }
        // Slot times are computed from the origin rather than from the previous wake-up, so late
        // wake-ups do not add up; missed slots are caught up in one pass.
        while (started && origin + slotCount * slot <= limit) {
            const CaptureClock::time_point slotTime = origin + slotCount * slot;
            while (!frames.isEmpty() && frames.last().arrived <= slotTime) {
                current = frames.last().image;
                frames.removeLast();
            }
            due.append(current);
            ++slotCount;
        }
        framesLock.unlock();

        // Encoding happens with the lock released, so that addFrame() on the capture thread does
        // not wait for it.
        for (const cv::Mat &frame : qAsConst(due)) {
            busy = true;
            write(frame);
            busy = false;
        }
        due.clear();
        // Leaving only here, after the due slots are written, lets the last pass finish the
        // recording up to its end time.
        if (!going)
            break;

        framesLock.lock();
        // Checked again under the lock that wait() releases: a stop that came during writing is
        // seen here, and a later one has to wake the condition.
        if (capture->recording) {
            // Sleeps until the next slot is due, or for one slot length while no frame has arrived
            // yet. A new frame or a stop ends the sleep early.
            const CaptureClock::time_point next =
                started ? origin + slotCount * slot : CaptureClock::time_point(CaptureClock::now() + slot);
            framesChanged.wait(&framesLock, QDeadlineTimer(next, Qt::PreciseTimer));
        }
        framesLock.unlock();
    }
    // Drops frames that arrived after the last slot, so the next recording does not take its
    // origin from them.
    QMutexLocker locker(&framesLock);
    frames.clear();
    lastSource.release();
    lastPrepared.release();
}

// ---------------------------------------------------------------------------------------------
// CapThread

CapThread::CapThread()
    : recorder(this)
    , wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , imagesInFlight(std::make_shared<std::atomic_int>(0))
{
    setObjectName(QStringLiteral("capture"));
    recorder.setObjectName(QStringLiteral("recorder"));
}

CapThread::~CapThread()
{
    // eventfd() returns -1 on failure, in which case there is nothing to close.
    if (wakeFd >= 0)
        ::close(wakeFd);
}

void CapThread::wake()
{
    // An eventfd takes an 8-byte number and adds it to its counter; a counter above zero makes the
    // descriptor readable and ends poll().
    const uint64_t one = 1;
    (void)!::write(wakeFd, &one, sizeof one);
}

// The one buffer descriptor, cleared for buffer 0 of a memory-mapped capture stream.
void CapThread::clearBuffer()
{
    buffer = {};
    buffer.index = 0;
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
}

// Sends a request with retries and returns the last result. A failure is printed and returned, and
// it is up to the caller to act on it.
int CapThread::xioctl(unsigned long request, void *arg)
{
    int result = -1;
    for (int attempt = 0; attempt < retryLimit; ++attempt) {
        result = device->ioctl(fd, request, arg);
        if (result != -1 || (errno != EINTR && errno != EAGAIN))
            break;
    }
    if (result == -1) {
        // Copied at once, because the calls that follow may change errno.
        const int error = errno;
        fprintf(stderr, "error %d, %s\n", error, strerror(error));
    }
    return result;
}

// Waits for the device: 1 when it has something, 0 after a quiet 2 s, -1 when the thread must stop.
int CapThread::waitForFrame()
{
    for (;;) {
        if (!running)
            return -1;
        // The second descriptor lets wake() interrupt the wait, so a stop need not sit out the 2
        // s.
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int result = poll(fds, 2, 2000);
        if (result >= 0) {
            if (fds[1].revents & POLLIN) {
                // Reading sets the counter back to zero; left unread, it would make each following
                // poll() return immediately.
                uint64_t count = 0;
                (void)!::read(wakeFd, &count, sizeof count);
                if (!running)
                    return -1;
            }
            // Errors and hang-ups also count as ready: the dequeue then fails and run() pauses,
            // instead of taking a vanished camera for a quiet one. A wake-up without a stop gives
            // 0 unless the camera is ready too.
            return (fds[0].revents & (POLLIN | POLLERR | POLLHUP)) ? 1 : 0;
        }
        if (errno != EINTR)
            pause();
    }
}

// A short wait that a stop request cuts short: keeps a camera that answers at once without
// frames (unplugged) from spinning the processor.
void CapThread::pause()
{
    pollfd wakeup {wakeFd, POLLIN, 0};
    poll(&wakeup, 1, idlePauseMs);
}

// Whether a frame handed to the display now would be painted.
bool CapThread::displayWantsFrame(const VideoViewState *view) const
{
    // Without a view state the widget is taken as live, so only the number of unpainted images
    // decides.
    return display && imagesInFlight->load() < maxImagesInFlight && (!view || view->live);
}

bool CapThread::show(const cv::Mat &frame)
{
    VideoWidget *widget = display;
    if (!widget || imagesInFlight->load() >= maxImagesInFlight)
        return false;
    // Counted before the call is posted, since the GUI thread may run it, and count down, before
    // this function goes on.
    ++*imagesInFlight;
    const QImage image = displayImage(frame);
    // The posted call owns a share of this counter, so one that runs after a restart lowers the
    // old counter and not the new one.
    const std::shared_ptr<std::atomic_int> inFlight = imagesInFlight;
    QMetaObject::invokeMethod(
        widget,
        [widget, image, inFlight] {
            --*inFlight;
            widget->setImage(image);
        },
        Qt::QueuedConnection);
    return true;
}

void CapThread::run()
{
    qDebug() << "Start";
    fd = -1;
    recorder.capture = this;
    // A fresh counter for each run: calls dropped along with a destroyed widget never count down,
    // and would otherwise hold back images for good.
    imagesInFlight = std::make_shared<std::atomic_int>(0);
    // Clears a wake-up left from the previous stop, which would cut the first wait short.
    uint64_t stale = 0;
    (void)!::read(wakeFd, &stale, sizeof stale);

    device = &deviceFor(deviceName);
    // Non-blocking, so that a dequeue without a ready frame returns at once and the waiting stays
    // in poll(), where a stop can interrupt it.
    fd = device->open(deviceName.toUtf8().constData(), O_RDWR | O_NONBLOCK, 0);
    if (fd < 0) {
        qDebug() << "Cannot open device";
        return;
    }

    v4l2_capability capability {};
    xioctl(VIDIOC_QUERYCAP, &capability);

    // A driver may adjust the size asked for here, so the code below relies on the buffer's
    // reported length and not on these numbers.
    v4l2_format format {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = 1920;
    format.fmt.pix.height = 1080;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_MJPEG;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    xioctl(VIDIOC_S_FMT, &format);

    v4l2_requestbuffers request {};
    request.count = 1;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    xioctl(VIDIOC_REQBUFS, &request);

    clearBuffer();
    // Fills in the length and the offset that mmap() needs.
    xioctl(VIDIOC_QUERYBUF, &buffer);
    mappedLength = buffer.length;

    void *mapped = device->mmap(nullptr, mappedLength, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
    // The device is closed here because stopStreaming() is not reached on this path.
    if (mapped == MAP_FAILED) {
        qDebug() << "Cannot map device buffer" << deviceName << "errno" << errno;
        bufferStart = nullptr;
        device->close(fd);
        fd = -1;
        return;
    }
    bufferStart = mapped;

    int streamType = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    xioctl(VIDIOC_STREAMON, &streamType);

    clearBuffer();
    xioctl(VIDIOC_QBUF, &buffer);

    // The fast and pool settings are applied once per run, before the first frame.
    useOpenCvPool(!economies.noPoolThreads);
    FrameDecoder decoder;
    decoder.setFast(economies.fastDecode);
    while (running) {
        const int ready = waitForFrame();
        if (ready < 0)
            break;
        const qint64 cpuStart = threadCpuNanoseconds();
        clearBuffer();
        // Called directly and not through xioctl(): having no frame is an ordinary answer here and
        // should be neither retried nor printed.
        const bool dequeued = device->ioctl(fd, VIDIOC_DQBUF, &buffer) == 0;
        // Limited to the mapped length, so the copy cannot read past the end of the mapping.
        const size_t bytes = dequeued ? std::min<size_t>(buffer.bytesused, mappedLength) : 0;
        // The buffer only grows, so after the largest frame so far no further allocation is
        // needed.
        if (scratch.size() < bytes)
            scratch.resize(bytes);
        // Copied out before the buffer is queued again: there is a single buffer, and once the
        // driver has it back it may overwrite the frame during decoding.
        if (bytes > 0)
            std::memcpy(scratch.data(), bufferStart, bytes);
        // Saved first, because the same descriptor is passed to the next request.
        const uint32_t sequence = buffer.sequence;
        device->ioctl(fd, VIDIOC_QBUF, &buffer);
        if (!dequeued) {
            // After a quiet wait the time has already passed in poll(); only a device that claimed
            // to be ready and gave nothing needs the pause.
            if (ready > 0)
                pause();
            continue;
        }
        if (bytes == 0)
            continue;

        // Read once per frame, so that skipping, decoding size and queuing all follow the same
        // answer even if the GUI thread changes the flag meanwhile.
        const bool recordingNow = recording;
        const std::shared_ptr<const VideoViewState> view = std::atomic_load(&displayState);
        const bool wanted = displayWantsFrame(view.get());
        // Skipping comes after the dequeue and requeue, so the camera keeps streaming and the next
        // frame shown is a recent one.
        if (economies.skipUnneeded && !wanted && !recordingNow) {
            if (CaptureProbe *p = probe)
                p->frameSkipped(sequence);
            continue;
        }
        cv::Size shownSize;
        // While recording, shownSize stays empty, since the recorder needs the frame at the
        // camera's size and not one reduced for the widget.
        if (economies.scaledDecode && !recordingNow && view)
            shownSize = cv::Size(view->width, view->height);
        const cv::Mat frame = decoder.decode(scratch.data(), bytes, shownSize);
        // With skipUnneeded off, a disabled widget gets images too, but show() still applies the
        // limit on unpainted ones.
        const bool shown = (wanted || !economies.skipUnneeded) && show(frame);
        if (recordingNow && !frame.empty())
            recorder.addFrame(frame);
        if (CaptureProbe *p = probe) {
            if (frame.empty())
                p->frameUndecodable(sequence, threadCpuNanoseconds() - cpuStart);
            else
                p->frameDecoded(sequence, threadCpuNanoseconds() - cpuStart, shown);
        }
    }
    stopStreaming();
}

// Gives the camera back in reverse order of set-up: stream off, mapping removed, descriptor
// closed. The recorder comes last, so finishing a long file does not keep the camera occupied.
void CapThread::stopStreaming()
{
    qDebug() << "stop1";
    clearBuffer();
    device->ioctl(fd, VIDIOC_DQBUF, &buffer);
    qDebug() << "stop2";
    int streamType = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    xioctl(VIDIOC_STREAMOFF, &streamType);
    qDebug() << "stop3";
    device->munmap(bufferStart, mappedLength);
    bufferStart = nullptr;
    qDebug() << "stop4";
    device->close(fd);
    fd = -1;
    qDebug() << "stop5";
    recorder.finishFile();
    qDebug() << "stop6";
}

// ---------------------------------------------------------------------------------------------
// CaptureControl

CaptureControl::~CaptureControl()
{
    stop();
}

void CaptureControl::setDevice(const QString &deviceName)
{
    thread.deviceName = deviceName;
    QThread::msleep(100);
}

void CaptureControl::endRecording()
{
    if (thread.recording) {
        // The end time goes in before the flag is cleared; the other way round, the recorder could
        // see the cleared flag and use the end of an earlier recording.
        thread.recorder.endAt(CaptureClock::now());
        thread.recording = false;
    }
    // Also sent when nothing was being recorded, which is harmless: the recorder just checks its
    // state again.
    thread.recorder.wake();
}

bool CaptureControl::start(VideoWidget *display)
{
    thread.display = display;
    // Stored atomically because a capture thread that is already running reads it for each frame.
    // It then moves on to the new widget without a restart.
    std::atomic_store(&thread.displayState, display ? display->viewState() : std::shared_ptr<const VideoViewState>());
    thread.running = true;
    endRecording();
    qDebug() << "thread running " << thread.isRunning();
    if (!thread.isRunning())
        thread.start();
    return true;
}

bool CaptureControl::stop()
{
    // Must precede the waits below, since the capture thread itself waits for the recorder at its
    // end.
    endRecording();
    thread.running = false;
    // Sent after the flag is cleared, so the woken thread finds running false.
    thread.wake();
    thread.wait();
    // Needed when the capture thread returned early, for instance because the camera did not open:
    // it then never finished the recorder.
    thread.recorder.finishFile();
    return thread.isFinished() || !thread.isRunning();
}

bool CaptureControl::startRecording(const QString &path, bool)
{
    // The recorder thread reads the path when it opens the file, so the path may change only while
    // that thread is not running.
    if (!thread.recorder.isRunning())
        thread.recordingPath = path;
    // Set before the thread starts; otherwise run() could find the flag cleared and end
    // immediately.
    thread.recording = true;
    if (!thread.recorder.isRunning())
        thread.recorder.start();
    return true;
}

void CaptureControl::saveScreenshot(const QString &path)
{
    VideoWidget *widget = thread.display;
    if (!widget)
        return;
    // The widget is drawn here; the PNG (half a second for a full-screen picture) is encoded on a
    // thread of its own so the training screen does not stall. The file appears whole or not at all.
    QImage picture(widget->rect().size(), QImage::Format_RGB32);
    // Rendering a widget is allowed on the GUI thread only; the QImage it fills can then be handed
    // to another thread.
    widget->render(&picture, QPoint(0, 0), QRegion(widget->rect()),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QThread *saving = QThread::create([picture, path] {
        QSaveFile file(path);
        // commit() is reached only after a successful save, and it alone puts the finished file at
        // the path.
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "png", -1) || !file.commit())
            qDebug() << "Cannot save screenshot" << path;
    });
    saving->setObjectName(QStringLiteral("screenshot"));
    // The thread object has no owner, so it deletes itself once it has finished.
    QObject::connect(saving, &QThread::finished, saving, &QObject::deleteLater);
    saving->start(QThread::LowPriority);
}

void CaptureControl::setControl(int, long)
{
}

void CaptureControl::setAutoWhiteBalance(bool)
{
}

// ---------------------------------------------------------------------------------------------
// Live view

void startLiveView(VideoWidget *widget, bool record, bool sound, const QString &recordingPath)
{
    if (!captureThread)
        captureThread = new CaptureControl;
    // The earlier view is stopped completely first, so its recording is closed and its widget
    // hidden before the new one is shown.
    stopLiveView();
    liveViewRecording = record;
    liveViewWidget = widget;
    liveViewSound = sound;
    widget->show();
    // Has to come before startRecording(), because start() ends any recording in progress.
    captureThread->start(widget);
    if (record)
        captureThread->startRecording(recordingPath, sound);
}

void stopLiveView()
{
    if (liveViewWidget)
        liveViewWidget->hide();
    // Blocks the GUI thread until the camera is released and the file is complete.
    if (captureThread && !captureThread->stop())
        qDebug() << "failed closing camera";
    liveViewWidget = nullptr;
}

bool isLiveViewActive()
{
    // A widget that is hidden, or whose parent window is hidden, counts as inactive even while
    // capture goes on.
    return liveViewWidget && liveViewWidget->isVisible();
}

void takeScreenshot(const QString &path)
{
    if (captureThread)
        captureThread->saveScreenshot(path);
}
