#include "capture/capturecontrol.h"

#include "app/globals.h"
#include "app/config.h"
#include "capture/framedecoder.h"
#include "capture/simulatedcamera.h"
#include "capture/videowidget.h"

#include <QDir>

#include <QDebug>
#include <QDeadlineTimer>
#include <QSaveFile>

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

const cv::Size recordingSize(1280, 720);

// Longest run of EINTR/EAGAIN answers a set-up request is retried through.
constexpr int retryLimit = 100;

// Pause after a wait that returned at once without a frame (a camera that is gone).
constexpr int idlePauseMs = 20;

// A display widget that has not painted this many frames yet gets no more until it has.
constexpr int maxImagesInFlight = 2;

qint64 threadCpuNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

cv::Size recordedSize(const cv::Size &frameSize)
{
    (void)frameSize;
    return recordingSize;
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
    frames.prepend(TimedFrame {frame, CaptureClock::now()});
    // A recorder that falls far behind keeps the newest frames.
    constexpr int maxQueued = 8;
    if (frames.size() > maxQueued)
        frames.removeLast();
    framesChanged.wakeAll();
}

void Recorder::endAt(CaptureClock::time_point end)
{
    endTicks = end.time_since_epoch().count();
}

void Recorder::wake()
{
    QMutexLocker locker(&framesLock);
    framesChanged.wakeAll();
}

void Recorder::finishFile()
{
    while (busy || isRunning())
        wait(20);
    if (writer.isOpened())
        writer.release();
}

bool Recorder::openWriter()
{
    qDebug() << "start recorder";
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
    if (frame.data != lastSource.data || frame.size() != lastSource.size()) {
        lastSource = frame;
        cv::Mat sized = frame;
        if (recordedSize(frame.size()) != frame.size())
            cv::resize(frame, sized, recordingSize, 0, 0, cv::INTER_LINEAR);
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
        const bool going = capture->recording;
        const CaptureClock::time_point limit =
            going ? CaptureClock::now() : CaptureClock::time_point(CaptureClock::duration(endTicks.load()));

        // Every slot whose time has come takes the newest frame that had arrived by then.
        framesLock.lock();
        if (!started && !frames.isEmpty()) {
            origin = frames.last().arrived;
            started = true;
        }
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

        for (const cv::Mat &frame : qAsConst(due)) {
            busy = true;
            write(frame);
            busy = false;
        }
        due.clear();
        if (!going)
            break;

        framesLock.lock();
        if (capture->recording) {
            const CaptureClock::time_point next =
                started ? origin + slotCount * slot : CaptureClock::time_point(CaptureClock::now() + slot);
            framesChanged.wait(&framesLock, QDeadlineTimer(next, Qt::PreciseTimer));
        }
        framesLock.unlock();
    }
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
}

CapThread::~CapThread()
{
    if (wakeFd >= 0)
        ::close(wakeFd);
}

void CapThread::wake()
{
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

int CapThread::xioctl(unsigned long request, void *arg)
{
    int result = -1;
    for (int attempt = 0; attempt < retryLimit; ++attempt) {
        result = device->ioctl(fd, request, arg);
        if (result != -1 || (errno != EINTR && errno != EAGAIN))
            break;
    }
    if (result == -1) {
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
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int result = poll(fds, 2, 2000);
        if (result >= 0) {
            if (fds[1].revents & POLLIN) {
                uint64_t count = 0;
                (void)!::read(wakeFd, &count, sizeof count);
                if (!running)
                    return -1;
            }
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

bool CapThread::show(const cv::Mat &frame)
{
    VideoWidget *widget = display;
    if (!widget || imagesInFlight->load() >= maxImagesInFlight)
        return false;
    ++*imagesInFlight;
    const QImage image = displayImage(frame);
    const std::shared_ptr<std::atomic_int> inFlight = imagesInFlight;
    const qint64 captured = qint64(buffer.timestamp.tv_sec) * 1000000 + buffer.timestamp.tv_usec;
    QMetaObject::invokeMethod(
        widget,
        [widget, image, inFlight, captured] {
            --*inFlight;
            widget->setImage(image, captured);
        },
        Qt::QueuedConnection);
    return true;
}

// Puts a message over the live picture (VideoWidget::Message), or takes it away.
void CapThread::tellDisplay(int message, bool clearPicture)
{
    shownMessage = message;
    VideoWidget *widget = display;
    if (!widget)
        return;
    QMetaObject::invokeMethod(
        widget,
        [widget, message, clearPicture] {
            if (clearPicture)
                widget->setImage(QImage());
            widget->setMessage(VideoWidget::Message(message));
        },
        Qt::QueuedConnection);
}

// The camera looked for was found under `to`: the station's camera names follow it (GUI thread).
void CapThread::cameraFound(const QString &from, const QString &to)
{
    if (from == to)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, from, to] {
            {
                QMutexLocker locker(&deviceLock);
                if (deviceName == from)
                    deviceName = to;
            }
            if (actualCamera == from)
                actualCamera = to;
            if (!from.isEmpty() && selectedCamera == from) {
                selectedCamera = to;
                setConfigElement(configPath, QStringLiteral("selected_camera"), to);
            }
        },
        Qt::QueuedConnection);
}

CapThread::Opening CapThread::openCamera(const QString &name)
{
    if (name.isEmpty())
        return Opening::Absent;
    const V4l2Device *table = &deviceFor(name);
    const int descriptor = table->open(name.toUtf8().constData(), O_RDWR | O_NONBLOCK, 0);
    if (descriptor < 0) {
        const int error = errno;
        qDebug() << "Cannot open device";
        return (error == ENOENT || error == ENODEV || error == ENXIO) ? Opening::Absent : Opening::Failed;
    }
    {
        QMutexLocker locker(&deviceLock);
        device = table;
        fd = descriptor;
    }

    v4l2_capability capability {};
    xioctl(VIDIOC_QUERYCAP, &capability);
    const QString id = ::cameraIdentity(capability);
    {
        QMutexLocker locker(&deviceLock);
        identity = id;
        node = name;
    }
    applyRememberedControls(id);

    // Ask for 1920x1080 motion JPEG; the driver may choose another size or format (a raw-only
    // camera answers YUYV). What it chose is read back from the answer.
    v4l2_format format {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = 1920;
    format.fmt.pix.height = 1080;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_MJPEG;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    if (xioctl(VIDIOC_S_FMT, &format) != 0) {
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        xioctl(VIDIOC_G_FMT, &format);
    }
    pixelFormat = format.fmt.pix.pixelformat;
    frameWidth = format.fmt.pix.width;
    frameHeight = format.fmt.pix.height;
    bytesPerLine = std::max(format.fmt.pix.bytesperline, frameWidth * 2);
    qDebug() << "Camera format" << name << frameWidth << frameHeight
             << QByteArray(reinterpret_cast<const char *>(&format.fmt.pix.pixelformat), 4);

    v4l2_requestbuffers request {};
    request.count = 1;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    xioctl(VIDIOC_REQBUFS, &request);

    clearBuffer();
    xioctl(VIDIOC_QUERYBUF, &buffer);
    mappedLength = buffer.length;

    void *mapped = device->mmap(nullptr, mappedLength, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
    if (mapped == MAP_FAILED) {
        qDebug() << "Cannot map device buffer" << name << "errno" << errno;
        bufferStart = nullptr;
        QMutexLocker locker(&deviceLock);
        device->close(fd);
        fd = -1;
        identity.clear();
        return Opening::Failed;
    }
    bufferStart = mapped;

    int streamType = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    xioctl(VIDIOC_STREAMON, &streamType);

    clearBuffer();
    xioctl(VIDIOC_QBUF, &buffer);
    return Opening::Opened;
}

// A camera comes up with its own defaults (also after a replug): the values the user chose for it
// are applied again, automatic modes first.
void CapThread::applyRememberedControls(const QString &cameraIdentity)
{
    if (cameraIdentity.isEmpty())
        return;
    const QMap<QString, int> remembered = CameraSettingsFile::load(cameraIdentity);
    for (const quint32 id : imageControlIds()) {
        const QString key = controlKey(id);
        if (remembered.contains(key))
            writeCameraControl(*device, fd, id, remembered.value(key));
    }
}

cv::Mat CapThread::decodeFrame(size_t bytes)
{
    if (pixelFormat == V4L2_PIX_FMT_YUYV) {
        if (frameWidth == 0 || frameHeight == 0 || bytes < size_t(bytesPerLine) * frameHeight)
            return {};
        const cv::Mat packed(int(frameHeight), int(frameWidth), CV_8UC2, scratch.data(), bytesPerLine);
        cv::Mat frame;
        cv::cvtColor(packed, frame, cv::COLOR_YUV2BGRA_YUYV);
        return frame;
    }
    return decoder->decode(scratch.data(), bytes);
}

// The frame loop. Returns true when the camera is gone, false when the thread is asked to stop.
bool CapThread::streamFrames()
{
    while (running) {
        const int ready = waitForFrame();
        if (ready < 0)
            return false;
        const qint64 cpuStart = threadCpuNanoseconds();
        clearBuffer();
        const bool dequeued = device->ioctl(fd, VIDIOC_DQBUF, &buffer) == 0;
        const int error = dequeued ? 0 : errno;
        const size_t bytes = dequeued ? std::min<size_t>(buffer.bytesused, mappedLength) : 0;
        if (scratch.size() < bytes)
            scratch.resize(bytes);
        if (bytes > 0)
            std::memcpy(scratch.data(), bufferStart, bytes);
        const uint32_t sequence = buffer.sequence;
        device->ioctl(fd, VIDIOC_QBUF, &buffer);
        if (!dequeued) {
            // An unplugged camera: the driver says the device is gone, or fails every request.
            if (error == ENODEV || error == EIO || error == ENXIO)
                return true;
            if (ready > 0)
                pause();
            continue;
        }
        if (bytes == 0)
            continue;

        const cv::Mat frame = decodeFrame(bytes);
        const bool shown = show(frame);
        if (recording && !frame.empty())
            recorder.addFrame(frame);
        if (CaptureProbe *p = probe)
            p->frameDecoded(sequence, threadCpuNanoseconds() - cpuStart, shown);
    }
    return false;
}

// Every node a camera can be listed under: the system's video nodes, then the simulated cameras.
static QStringList videoNodes()
{
    QStringList nodes;
    const QStringList entries = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System, QDir::Name);
    for (const QString &entry : entries)
        nodes.append(QStringLiteral("/dev/") + entry);
    nodes.append(SimulatedCameras::instance().names());
    return nodes;
}

// Waits for a camera, looking every 500 ms: the camera of that identity under whatever node it is
// listed, or (identity unknown) the node `name` once it exists, or (no name either) the first
// camera that appears. Returns its node, or an empty name when the thread is asked to stop.
QString CapThread::lookFor(const QString &cameraIdentity, const QString &name)
{
    constexpr int lookEveryMs = 500;
    while (running) {
        pollfd wakeup {wakeFd, POLLIN, 0};
        poll(&wakeup, 1, lookEveryMs);
        if (!running)
            break;
        const QStringList nodes = videoNodes();
        if (cameraIdentity.isEmpty() && !name.isEmpty()) {
            if (nodes.contains(name))
                return name;
            continue;
        }
        for (const QString &candidate : nodes) {
            const V4l2Device &table = deviceFor(candidate);
            const int descriptor = table.open(candidate.toUtf8().constData(), O_RDWR | O_NONBLOCK, 0);
            if (descriptor < 0)
                continue;
            v4l2_capability capability {};
            const bool answered = table.ioctl(descriptor, VIDIOC_QUERYCAP, &capability) == 0;
            table.close(descriptor);
            const quint32 caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps
                                                                                  : capability.capabilities;
            if (!answered || !(caps & V4L2_CAP_VIDEO_CAPTURE))
                continue;
            if (cameraIdentity.isEmpty() || ::cameraIdentity(capability) == cameraIdentity)
                return candidate;
        }
    }
    return QString();
}

void CapThread::run()
{
    qDebug() << "Start";
    fd = -1;
    recorder.capture = this;
    imagesInFlight = std::make_shared<std::atomic_int>(0);
    uint64_t stale = 0;
    (void)!::read(wakeFd, &stale, sizeof stale);
    if (!decoder)
        decoder.reset(new FrameDecoder);

    shownMessage = VideoWidget::NoMessage;
    QString name;
    {
        QMutexLocker locker(&deviceLock);
        name = deviceName;
        node = name;
        identity.clear();
    }
    QString lostIdentity;
    bool streamed = false;
    while (running) {
        const Opening opened = openCamera(name);
        if (opened == Opening::Failed) {
            // There but unusable (busy, no permission, no buffers): as before, the thread ends.
            if (!streamed)
                return;
            break;
        }
        if (opened == Opening::Opened) {
            if (!lostIdentity.isEmpty()) {
                ++reconnects;
                qDebug() << "Camera reconnected" << name;
            }
            streamed = true;
            tellDisplay(VideoWidget::NoMessage, false);
            const bool lost = streamFrames();
            QString lostNode;
            {
                QMutexLocker locker(&deviceLock);
                lostIdentity = identity;
                lostNode = node;
            }
            closeCamera();
            if (!lost)
                break;
            qDebug() << "Camera disconnected" << lostNode;
            tellDisplay(VideoWidget::CameraDisconnected, false);
        } else if (lostIdentity.isEmpty()) {
            tellDisplay(VideoWidget::NoCamera, true);
        }
        const QString found = lookFor(lostIdentity, name);
        if (found.isEmpty())
            break;
        cameraFound(name, found);
        name = found;
    }
    if (fd >= 0)
        closeCamera();
    qDebug() << "stop5";
    recorder.finishFile();
    qDebug() << "stop6";
}

void CapThread::closeCamera()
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
    QMutexLocker locker(&deviceLock);
    device->close(fd);
    fd = -1;
    identity.clear();
}

// ---------------------------------------------------------------------------------------------
// CaptureControl

CaptureControl::~CaptureControl()
{
    stop();
}

void CaptureControl::setDevice(const QString &deviceName)
{
    {
        QMutexLocker locker(&thread.deviceLock);
        thread.deviceName = deviceName;
    }
    QThread::msleep(100);
}

void CaptureControl::endRecording()
{
    if (thread.recording) {
        thread.recorder.endAt(CaptureClock::now());
        thread.recording = false;
    }
    thread.recorder.wake();
}

bool CaptureControl::start(VideoWidget *display)
{
    // A live view moved to another widget while the camera is away keeps saying so.
    if (display)
        display->setMessage(thread.isRunning() ? VideoWidget::Message(thread.shownMessage.load()) : VideoWidget::NoMessage);
    thread.display = display;
    thread.running = true;
    endRecording();
    qDebug() << "thread running " << thread.isRunning();
    if (!thread.isRunning())
        thread.start();
    return true;
}

bool CaptureControl::stop()
{
    endRecording();
    thread.running = false;
    thread.wake();
    thread.wait();
    thread.recorder.finishFile();
    return thread.isFinished() || !thread.isRunning();
}

bool CaptureControl::startRecording(const QString &path, bool)
{
    if (!thread.recorder.isRunning())
        thread.recordingPath = path;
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
    widget->render(&picture, QPoint(0, 0), QRegion(widget->rect()),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QThread *saving = QThread::create([picture, path] {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "png", -1) || !file.commit())
            qDebug() << "Cannot save screenshot" << path;
    });
    QObject::connect(saving, &QThread::finished, saving, &QObject::deleteLater);
    saving->start(QThread::LowPriority);
}

void CaptureControl::setControl(int control, long value)
{
    // The numbers of the settings dialog's first four sliders.
    static const quint32 ids[] = {V4L2_CID_BRIGHTNESS, V4L2_CID_CONTRAST, V4L2_CID_SATURATION,
                                  V4L2_CID_WHITE_BALANCE_TEMPERATURE};
    if (control >= 0 && control < 4)
        setControlValue(ids[control], int(value));
}

void CaptureControl::setAutoWhiteBalance(bool on)
{
    setControlValue(V4L2_CID_AUTO_WHITE_BALANCE, on ? 1 : 0);
}

QVector<CameraControlInfo> CaptureControl::controls()
{
    QMutexLocker locker(&thread.deviceLock);
    if (thread.fd < 0 || !thread.isRunning())
        return {};
    return queryImageControls(*thread.device, thread.fd);
}

bool CaptureControl::setControlValue(quint32 id, int value)
{
    QString identity;
    {
        QMutexLocker locker(&thread.deviceLock);
        if (thread.fd < 0 || !thread.isRunning())
            return false;
        if (!writeCameraControl(*thread.device, thread.fd, id, value))
            return false;
        identity = thread.identity;
    }
    CameraSettingsFile::store(identity, controlKey(id), value);
    return true;
}

QString CaptureControl::cameraIdentity()
{
    QMutexLocker locker(&thread.deviceLock);
    return thread.fd >= 0 ? thread.identity : QString();
}

// ---------------------------------------------------------------------------------------------
// Live view

void startLiveView(VideoWidget *widget, bool record, bool sound, const QString &recordingPath)
{
    if (!captureThread)
        captureThread = new CaptureControl;
    stopLiveView();
    liveViewRecording = record;
    liveViewWidget = widget;
    liveViewSound = sound;
    widget->show();
    captureThread->start(widget);
    if (record)
        captureThread->startRecording(recordingPath, sound);
}

void stopLiveView()
{
    if (liveViewWidget)
        liveViewWidget->hide();
    if (captureThread && !captureThread->stop())
        qDebug() << "failed closing camera";
    liveViewWidget = nullptr;
}

bool isLiveViewActive()
{
    return liveViewWidget && liveViewWidget->isVisible();
}

void takeScreenshot(const QString &path)
{
    if (captureThread)
        captureThread->saveScreenshot(path);
}
