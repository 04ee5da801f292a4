#include "camera/capturecontrol.h"

#include "base/globals.h"
#include "camera/framedecoder.h"

#include <QDir>

#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <thread>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Longest run of EINTR/EAGAIN answers a set-up request is retried through.
constexpr int retryLimit = 100;

// Pause after a wait that returned at once without a frame (a camera that is gone).
constexpr int idlePauseMs = 20;

// A display widget that has not painted this many frames yet gets no more until it has.
constexpr int maxImagesInFlight = 2;

// Frame consumers the capture thread serves at most (the recorder and a training's tracker are
// two): a bound, so the flags of who takes a frame stay on the capture thread's stack.
constexpr size_t maxConsumers = 8;

// OpenCV's thread pool on or off for the whole process; changed only when it must be, since a
// change rebuilds the pool.
void useOpenCvPool(bool use)
{
    static std::atomic_int applied {1};
    const int wanted = use ? 1 : 0;
    if (applied.exchange(wanted) != wanted)
        cv::setNumThreads(use ? -1 : 0);
}

// The one capture object, created with the library so that it exists before main runs.
[[maybe_unused]] const bool captureCreated = (captureThread = new CaptureControl, true);

} // namespace

// ---------------------------------------------------------------------------------------------
// CapThread

CapThread::CapThread()
    : recorder(recording, probe)
    , consumers(std::make_shared<const std::vector<FrameConsumer *>>(std::vector<FrameConsumer *> {&recorder}))
    , wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , imagesInFlight(std::make_shared<std::atomic_int>(0))
{
    setObjectName(QStringLiteral("capture"));
    recorder.setObjectName(QStringLiteral("recorder"));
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

// Whether a frame handed to the display now would be painted.
bool CapThread::displayWantsFrame(const VideoViewState *view) const
{
    return display && imagesInFlight->load() < maxImagesInFlight && (!view || view->live);
}

bool CapThread::show(const CameraFrame &frame, qint64 captured)
{
    FrameDisplay *widget = display;
    if (!widget || imagesInFlight->load() >= maxImagesInFlight)
        return false;
    ++*imagesInFlight;
    const std::shared_ptr<std::atomic_int> inFlight = imagesInFlight;
    if (frame.picture.empty()) {
        const YccPlanes planes = frame.planes;
        QMetaObject::invokeMethod(
            widget->displayObject(),
            [widget, planes, inFlight, captured] {
                --*inFlight;
                widget->setPlanes(planes, captured);
            },
            Qt::QueuedConnection);
        return true;
    }
    const QImage image = displayImage(frame.picture);
    QMetaObject::invokeMethod(
        widget->displayObject(),
        [widget, image, inFlight, captured] {
            --*inFlight;
            widget->setImage(image, captured);
        },
        Qt::QueuedConnection);
    return true;
}

// Puts a message over the live picture (FrameDisplay::Message), or takes it away.
void CapThread::tellDisplay(int message, bool clearPicture)
{
    shownMessage = message;
    FrameDisplay *widget = display;
    if (!widget)
        return;
    QMetaObject::invokeMethod(
        widget->displayObject(),
        [widget, message, clearPicture] {
            if (clearPicture)
                widget->setImage(QImage());
            widget->setMessage(FrameDisplay::Message(message));
        },
        Qt::QueuedConnection);
}

// The camera looked for was found under `to`, answering to foundIdentity: the thread looks for it
// there from now on, and whoever follows the camera is told (GUI thread).
void CapThread::cameraFound(const QString &from, const QString &to, const QString &foundIdentity)
{
    QMetaObject::invokeMethod(
        this,
        [this, from, to, foundIdentity] {
            {
                QMutexLocker locker(&deviceLock);
                if (deviceName == from) {
                    deviceName = to;
                    if (!foundIdentity.isEmpty())
                        wantedIdentity = foundIdentity;
                }
            }
            if (from != to && cameraMoved)
                cameraMoved(from, to);
        },
        Qt::QueuedConnection);
}

// The camera open under openNode answers to openIdentity: when it is the station's chosen camera,
// its identity is kept beside the node (GUI thread).
void CapThread::cameraOpened(const QString &openNode, const QString &openIdentity)
{
    if (openIdentity.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [openNode, openIdentity] {
            if (openNode == selectedCamera)
                CameraSettingsFile::storeChosen(openIdentity, openNode);
        },
        Qt::QueuedConnection);
}

// Absent when the node is not there, or when another camera than `wanted` (when known) answers
// under it.
CapThread::Opening CapThread::openCamera(const QString &name, const QString &wanted)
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
    if (!wanted.isEmpty() && id != wanted) {
        // Node numbers change between boots and plugs: this is not the camera asked for.
        qDebug() << "Another camera under" << name << id;
        QMutexLocker locker(&deviceLock);
        device->close(fd);
        fd = -1;
        return Opening::Absent;
    }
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
    if (decoder)
        decoder->setFrameSize(cv::Size(int(frameWidth), int(frameHeight)));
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

// A frame needed at `shown` size at most (empty: full size). Motion JPEG may be decoded at half
// size, and comes with its colour planes for recording; YUYV is always converted whole.
CameraFrame CapThread::decodeFrame(size_t bytes, const cv::Size &shown, bool forRecording, bool picture)
{
    if (pixelFormat == V4L2_PIX_FMT_YUYV) {
        if (frameWidth == 0 || frameHeight == 0 || bytes < size_t(bytesPerLine) * frameHeight)
            return {};
        const cv::Mat packed(int(frameHeight), int(frameWidth), CV_8UC2, scratch.data(), bytesPerLine);
        cv::Mat frame;
        cv::cvtColor(packed, frame, cv::COLOR_YUV2BGRA_YUYV);
        return CameraFrame(frame);
    }
    if (forRecording)
        return decoder->decodeWithPlanes(scratch.data(), bytes, picture);
    return CameraFrame(decoder->decode(scratch.data(), bytes, shown));
}

// The frame loop. Returns true when the camera is gone, false when the thread is asked to stop.
bool CapThread::streamFrames()
{
    refusedInStream = 0;
    refusedSinceMs = -1;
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
        // The driver's time stamp, read before the buffer goes back (queuing it may clear it); 0
        // when the driver's clock is not the monotonic one.
        const qint64 captured = (buffer.flags & V4L2_BUF_FLAG_TIMESTAMP_MASK) == V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC
            ? qint64(buffer.timestamp.tv_sec) * 1000000 + buffer.timestamp.tv_usec
            : 0;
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

        // Who takes this frame: the display, and each consumer that wants it now. The list is
        // held until the frame is handed on, so a consumer being removed waits for it.
        const std::shared_ptr<const std::vector<FrameConsumer *>> takers = std::atomic_load(&consumers);
        const size_t count = std::min(takers->size(), maxConsumers);
        bool takes[maxConsumers] = {};
        bool anyConsumer = false;
        bool planesWanted = false;
        bool fullSizeWanted = false;
        for (size_t i = 0; i < count; ++i) {
            FrameConsumer *const consumer = (*takers)[i];
            takes[i] = consumer->wantsFrame();
            anyConsumer = anyConsumer || takes[i];
            planesWanted = planesWanted || (takes[i] && consumer->wantsPlanes());
            fullSizeWanted = fullSizeWanted || (takes[i] && consumer->wantsFullSize());
        }
        const std::shared_ptr<const VideoViewState> view = std::atomic_load(&displayState);
        const bool wanted = displayWantsFrame(view.get());
        if (economies.skipUnneeded && !wanted && !anyConsumer) {
            if (CaptureProbe *p = probe)
                p->frameSkipped(sequence);
            continue;
        }
        cv::Size shownSize;
        if (economies.scaledDecode && !fullSizeWanted && view)
            shownSize = cv::Size(view->width, view->height);
        // With its planes, a frame needs a picture only for a display that scales it.
        const bool withPlanes = planesWanted && economies.recordFromPlanes;
        const bool pictureNeeded = !economies.planesToDisplay
            || ((wanted || !economies.skipUnneeded)
                && !(view && paintsAtFrameSize(*view, cv::Size(int(frameWidth), int(frameHeight)))));
        CameraFrame frame;
        try {
            frame = decodeFrame(bytes, shownSize, withPlanes, pictureNeeded);
        } catch (const cv::Exception &) {
            // OpenCV refused this one frame (no memory for it): undecodable, as a damaged frame.
            frame = CameraFrame();
        }
        // A frame the decoder refuses is never shown: the display keeps the last good picture.
        // Refused for two seconds on end, the picture is said to be unreadable.
        if (frame.empty()) {
            ++refusedFrames;
            ++refusedInStream;
            const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(CaptureClock::now().time_since_epoch()).count();
            if (refusedSinceMs < 0)
                refusedSinceMs = now;
            if (now - refusedSinceMs >= unreadableAfterMs && shownMessage != FrameDisplay::PicturesUnreadable)
                tellDisplay(FrameDisplay::PicturesUnreadable, false);
        } else {
            refusedSinceMs = -1;
            if (shownMessage == FrameDisplay::PicturesUnreadable)
                tellDisplay(FrameDisplay::NoMessage, false);
        }
        const bool shown = !frame.empty() && (wanted || !economies.skipUnneeded) && show(frame, captured);
        if (anyConsumer && !frame.empty()) {
            frame.capturedMs = captured > 0 ? captured / 1000
                                            : std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  CaptureClock::now().time_since_epoch()).count();
            frame.fullSize = cv::Size(int(frameWidth), int(frameHeight));
            for (size_t i = 0; i < count; ++i) {
                if (takes[i])
                    (*takers)[i]->takeFrame(frame);
            }
            if (CaptureProbe *p = probe)
                p->frameHandedOn(sequence, frame.capturedMs);
        }
        if (CaptureProbe *p = probe) {
            if (frame.empty())
                p->frameUndecodable(sequence, threadCpuNanoseconds() - cpuStart);
            else
                p->frameDecoded(sequence, threadCpuNanoseconds() - cpuStart, shown);
        }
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
    nodes.append(extraDeviceNames());
    return nodes;
}

// Waits for a camera, looking every 500 ms: the camera of that identity under whatever node it is
// listed, else the only camera of the same card name (the same camera plugged into another port);
// or (identity unknown) the node `name` once it exists, or (no name either) the first camera that
// appears. Returns its node and sets foundIdentity (empty when not asked), or returns an empty
// name when the thread is asked to stop.
QString CapThread::lookFor(const QString &cameraIdentity, const QString &name, QString *foundIdentity)
{
    foundIdentity->clear();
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
        QStringList sameCard;
        QStringList sameCardIdentities;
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
            const QString id = ::cameraIdentity(capability);
            if (cameraIdentity.isEmpty() || id == cameraIdentity) {
                *foundIdentity = id;
                return candidate;
            }
            if (!id.isEmpty() && cameraCard(id) == cameraCard(cameraIdentity)) {
                sameCard.append(candidate);
                sameCardIdentities.append(id);
            }
        }
        if (sameCard.size() == 1) {
            qDebug() << "Camera found on another port" << sameCard.first() << sameCardIdentities.first();
            CameraSettingsFile::carryOver(cameraIdentity, sameCardIdentities.first());
            *foundIdentity = sameCardIdentities.first();
            return sameCard.first();
        }
    }
    return QString();
}

void CapThread::run()
{
    qDebug() << "Start";
    imagesInFlight = std::make_shared<std::atomic_int>(0);
    uint64_t stale = 0;
    (void)!::read(wakeFd, &stale, sizeof stale);
    if (!decoder)
        decoder.reset(new FrameDecoder);
    decoder->setFast(economies.fastDecode);
    useOpenCvPool(!economies.noPoolThreads);

    shownMessage = FrameDisplay::NoMessage;
    QString name;
    QString wanted;
    {
        QMutexLocker locker(&deviceLock);
        fd = -1;
        name = deviceName;
        wanted = wantedIdentity;
        node = name;
        identity.clear();
    }
    QString lostIdentity;
    bool streamed = false;
    while (running) {
        const Opening opened = openCamera(name, wanted);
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
            cameraOpened(name, identity);
            tellDisplay(FrameDisplay::NoMessage, false);
            const bool lost = streamFrames();
            if (refusedInStream > 0)
                qDebug().noquote() << name << refusedInStream << "frames did not decode";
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
            tellDisplay(FrameDisplay::CameraDisconnected, false);
        } else if (lostIdentity.isEmpty()) {
            tellDisplay(FrameDisplay::NoCamera, true);
        }
        QString foundIdentity;
        const QString found = lookFor(lostIdentity.isEmpty() ? wanted : lostIdentity, name, &foundIdentity);
        if (found.isEmpty())
            break;
        if (!foundIdentity.isEmpty())
            wanted = foundIdentity;
        cameraFound(name, found, foundIdentity);
        name = found;
    }
    if (fd >= 0)
        closeCamera();
    qDebug() << "stop5";
    // The recording (if any) ends when the GUI thread clears its flag; the recorder finishes it.
    recorder.wake();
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

void CaptureControl::setDevice(const QString &deviceName, const QString &identity)
{
    {
        QMutexLocker locker(&thread.deviceLock);
        thread.deviceName = deviceName;
        thread.wantedIdentity = identity;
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

bool CaptureControl::start(FrameDisplay *display)
{
    // A live view moved to another widget while the camera is away keeps saying so.
    if (display)
        display->setMessage(thread.isRunning() ? FrameDisplay::Message(thread.shownMessage.load()) : FrameDisplay::NoMessage);
    thread.display = display;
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
    // The GUI thread waits about 3 s at most: past that a wedged driver or a stalled disk is left
    // to its thread, and a recording is finished in the background.
    const QDeadlineTimer deadline(3000);
    endRecording();
    thread.running = false;
    thread.wake();
    const bool ended = thread.wait(deadline);
    if (!ended)
        qDebug() << "capture thread did not stop within 3 s" << thread.deviceName;
    // The recorder writes the slots still due and hands its file to a finishing thread.
    if (!thread.recorder.wait(deadline))
        qDebug() << "recorder did not stop within 3 s" << thread.recordingPath;
    return ended;
}

void CaptureControl::addConsumer(FrameConsumer *consumer)
{
    const std::shared_ptr<const std::vector<FrameConsumer *>> current = std::atomic_load(&thread.consumers);
    if (std::find(current->begin(), current->end(), consumer) != current->end())
        return;
    if (current->size() >= maxConsumers)
        qFatal("more than %zu frame consumers", maxConsumers);
    auto next = std::make_shared<std::vector<FrameConsumer *>>(*current);
    next->push_back(consumer);
    std::atomic_store(&thread.consumers, std::shared_ptr<const std::vector<FrameConsumer *>>(std::move(next)));
}

void CaptureControl::removeConsumer(FrameConsumer *consumer)
{
    std::shared_ptr<const std::vector<FrameConsumer *>> current = std::atomic_load(&thread.consumers);
    auto next = std::make_shared<std::vector<FrameConsumer *>>(*current);
    next->erase(std::remove(next->begin(), next->end(), consumer), next->end());
    std::atomic_store(&thread.consumers, std::shared_ptr<const std::vector<FrameConsumer *>>(std::move(next)));
    // The capture thread may still be handing a frame to it from the list it held: once it has
    // let that list go (the count drops to this copy alone), it reads the new one.
    while (current.use_count() > 1)
        QThread::usleep(200);
    std::atomic_thread_fence(std::memory_order_acquire);
}

bool CaptureControl::startRecording(const QString &path, bool)
{
    // A recording still ending keeps its own file: the new one waits for it (briefly) and never
    // takes over its thread or its frames.
    endRecording();
    refused = !thread.recorder.wait(QDeadlineTimer(3000));
    if (refused) {
        qDebug() << "previous recording still ending; not recording" << path;
        return false;
    }
    thread.recordingPath = path;
    thread.recording = true;
    thread.recorder.startRecording(path);
    return true;
}

void CaptureControl::saveScreenshot(const QString &path)
{
    FrameDisplay *widget = thread.display;
    if (!widget)
        return;
    // The widget is drawn here; the PNG (half a second for a full-screen picture) is encoded on a
    // thread of its own so the training screen does not stall. The file appears whole or not at all.
    const QImage picture = widget->snapshot();
    QThread *saving = QThread::create([picture, path] {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "png", -1) || !file.commit())
            qDebug() << "Cannot save screenshot" << path;
    });
    saving->setObjectName(QStringLiteral("screenshot"));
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
