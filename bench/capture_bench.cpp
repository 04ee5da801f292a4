// capture_bench: runs the real capture engine (CaptureControl, a shown VideoWidget, the recorder)
// for a given time on a simulated camera of a given size and rate, on a replayed motion-JPEG file,
// or on a real V4L2 device, and prints what each frame cost.
//
//   capture_bench [--seconds S] [--warmup W] [--size WxH] [--fps F] [--file CLIP] [--camera OPTIONS]
//                 [--device PATH] [--view WxH] [--record FILE] [--baseline] [--levers] [--repeat N]
//                 [--no-tracking]
//
// Costs are counted over the steady part of the run (after the warm-up, before the stop):
// whole-process CPU per frame the camera delivered (taken or dropped, so a pipeline that falls
// behind is not flattered), and the CPU of every thread by its name.
// --baseline also runs the straightforward pipeline (cv::imdecode, RGB888 swap, resize of every
// frame, cv::VideoWriter) on the same camera first and prints the ratio of the two.
// --levers also runs the station with its economies off, then turned on one at a time, and prints
// the ratio of each step to the straightforward pipeline.
// --repeat N measures all of that N times in turn and prints, for each pipeline, the medians of its
// cost and of its ratio to the straightforward pipeline of the same turn.
// It also prints how many times a lost camera was found again (reconnects) and the latency from
// the driver's time stamp of a frame to the end of the paint that shows it.
// The station's runs track the instruments as a training does (the capture thread hands every
// frame it decodes to the tracking thread) and print the tracker's CPU per frame (median and 95th
// percentile) and the frames it let go of; --no-tracking leaves the tracker out.

#include "base/globals.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "simcam/simulatedcamera.h"
#include "simcam/simulatedscene.h"
#include "camera/ui/videowidget.h"
#include "tracking/trackingthread.h"
#include "camera/ui/liveview.h"
#include "camera/v4l2device.h"
#include "camera/framedecoder.h"
#include "recording/videowriter.h"
#include "tracking/instrumenttracker.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QTimer>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

qint64 cpuNanoseconds(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double percentileMs(std::vector<qint64> values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at = values.begin() + long(std::min(values.size() - 1, size_t(fraction * values.size())));
    std::nth_element(values.begin(), at, values.end());
    return *at / 1e6;
}

double medianMs(std::vector<qint64> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + long(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle / 1e6;
}

// CPU time of every thread of the process now, by thread id, with its name.
struct ThreadTimes {
    struct Entry {
        QString name;
        qint64 nanoseconds = 0;
    };
    QMap<int, Entry> threads;
    qint64 process = 0;

    static ThreadTimes now()
    {
        ThreadTimes times;
        times.process = cpuNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &id : ids) {
            QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(id));
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(id));
            if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            // Fields after the name (which may hold spaces and parentheses): state is field 3,
            // utime and stime are fields 14 and 15.
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() < 13)
                continue;
            const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
            times.threads.insert(id.toInt(), {QString::fromUtf8(comm.readAll().trimmed()),
                                              ticks * 1000000000 / ticksPerSecond});
        }
        return times;
    }
};

// What one pipeline cost over the steady part of its run.
struct Figures {
    QString name;
    qint64 frames = 0;      // frames the camera delivered in the window, taken or dropped
    qint64 decoded = 0;
    qint64 undecodable = 0;
    qint64 skipped = 0;
    qint64 dropped = 0;     // frames the camera had to drop (sequence gaps)
    qint64 shown = 0;       // frames painted
    qint64 written = 0;
    double windowSeconds = 0;
    qint64 processNs = 0;
    QMap<QString, QPair<qint64, int>> byName; // name -> CPU, threads
    std::vector<qint64> decodeCosts;
    std::vector<qint64> paintCosts;
    std::vector<qint64> writeCosts;
    std::vector<qint64> prepareCosts; // of writeCosts: making the encoder's picture
    std::vector<qint64> encodeCosts;  // of writeCosts: encoding and writing it
    std::vector<qint64> latencies;
    int reconnects = 0;     // times a lost camera was found again
    double recordingSeconds = 0; // from the recording's first written frame to its stop
    std::vector<qint64> trackingCosts; // the tracker's CPU per tracked frame
    qint64 trackingSkipped = 0;        // frames the tracker let go of while busy

    QString captureThread;  // names of the pipeline's capture and recorder threads
    QString recorderThread;
    double cameraFps = 0;   // the camera's nominal rate, when known

    qint64 cameraNs() const { return byName.value(QStringLiteral("camera sim")).first; }
    double perFrame(qint64 ns) const { return frames > 0 ? ns / 1e6 / double(frames) : 0; }
    double processMs() const { return perFrame(processNs); }
    double processLessCameraMs() const { return perFrame(processNs - cameraNs()); }

    // The cost of one camera frame when the pipeline keeps up with the camera: the capture
    // thread's CPU per frame it took, the GUI thread's per frame it painted, the recorder's per
    // frame it wrote times the frames it writes per camera frame (20 / the camera's rate), every
    // other thread (less the camera's) per
    // delivered frame. A machine too busy to let a pipeline keep up (frames dropped) changes how
    // many frames each thread handles, not much what one frame costs, so this figure compares
    // pipelines fairly where the whole-process figure cannot.
    double keepingUpMs(const QString &guiThread) const
    {
        if (cameraFps <= 0 || frames <= 0)
            return 0;
        const qint64 taken = decoded + undecodable + skipped;
        double ms = 0;
        for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
            const double threadMs = it->first / 1e6;
            if (it.key() == captureThread)
                ms += taken > 0 ? threadMs / double(taken) : 0;
            else if (it.key() == guiThread)
                ms += shown > 0 ? threadMs / double(shown) : 0;
            else if (it.key() == recorderThread)
                ms += written > 0 ? threadMs / double(written) * (20.0 / cameraFps) : 0;
            else if (it.key() != QLatin1String("camera sim"))
                ms += threadMs / double(frames);
        }
        return ms;
    }
};

// The name of the process's main (GUI) thread.
QString mainThreadName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QString();
}

// Collects the capture and recorder threads' costs. Counters are read by the GUI thread while the
// threads run; the cost vectors only after both threads have ended.
class Probe : public CaptureProbe
{
public:
    void frameDecoded(uint32_t sequence, qint64 cpuNanoseconds, bool) override
    {
        taken(sequence);
        ++decoded;
        decodeCosts.push_back(cpuNanoseconds);
    }
    void frameUndecodable(uint32_t sequence, qint64) override
    {
        taken(sequence);
        ++undecodable;
    }
    void frameSkipped(uint32_t sequence) override
    {
        taken(sequence);
        ++skipped;
    }
    void frameWritten(qint64 cost) override
    {
        if (written == 0)
            firstWrittenNs = cpuNanoseconds(CLOCK_MONOTONIC);
        ++written;
        writeCosts.push_back(cost);
    }
    void frameWrittenParts(qint64 prepare, qint64 encode) override
    {
        prepareCosts.push_back(prepare);
        encodeCosts.push_back(encode);
    }

    std::atomic<qint64> frames {0};
    std::atomic<qint64> decoded {0};
    std::atomic<qint64> undecodable {0};
    std::atomic<qint64> skipped {0};
    std::atomic<qint64> dropped {0};
    std::atomic<qint64> written {0};
    std::atomic<qint64> firstWrittenNs {0}; // when the recording's first frame was written
    std::vector<qint64> decodeCosts;
    std::vector<qint64> writeCosts;
    std::vector<qint64> prepareCosts;
    std::vector<qint64> encodeCosts;

private:
    void taken(uint32_t sequence)
    {
        if (frames > 0 && sequence > lastSequence + 1)
            dropped += sequence - lastSequence - 1;
        lastSequence = sequence;
        ++frames;
    }
    uint32_t lastSequence = 0;
};

// The live widget, timing its own paint handler and counting the frames it painted.
class TimedVideoWidget : public VideoWidget
{
public:
    std::vector<qint64> paintCosts;
    std::atomic<qint64> painted {0};
    std::vector<qint64> latencies; // nanoseconds from the driver's time stamp to the end of the paint
    qint64 lastPainted = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const qint64 start = cpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
        VideoWidget::paintEvent(event);
        if (image().width() > 100 && image().cacheKey() != lastPainted) {
            lastPainted = image().cacheKey();
            paintCosts.push_back(cpuNanoseconds(CLOCK_THREAD_CPUTIME_ID) - start);
            ++painted;
            if (capturedUs() > 0)
                latencies.push_back(cpuNanoseconds(CLOCK_MONOTONIC) - capturedUs() * 1000);
        }
    }
};

// ---------------------------------------------------------------------------------------------
// The straightforward pipeline: every frame decoded with cv::imdecode, swapped into an RGB888
// image for the display, resized to 1280x720 while recording and queued for a recorder that, turn
// after turn, writes the oldest queued frame with cv::VideoWriter (mp4v, 20 fps, quality 0.5) and
// sleeps 20 ms, dropping what arrives while it writes; OpenCV uses its thread pool as it likes.

class BaselineRecorder : public QThread
{
public:
    QString path;
    std::atomic_bool going {false};
    std::atomic<qint64> written {0};

    void offer(const cv::Mat &frame)
    {
        QMutexLocker locker(&lock);
        if (!busy)
            frames.prepend(frame);
    }

protected:
    void run() override
    {
        cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 20.0, cv::Size(1280, 720),
                               true);
        writer.set(cv::VIDEOWRITER_PROP_QUALITY, 0.5);
        while (going) {
            cv::Mat frame;
            {
                QMutexLocker locker(&lock);
                if (!frames.isEmpty()) {
                    busy = true;
                    frame = frames.takeLast();
                }
            }
            if (!frame.empty() && frame.cols == 1280 && writer.isOpened()) {
                writer.write(frame);
                ++written;
            }
            busy = false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    QMutex lock;
    std::atomic_bool busy {false};
    QVector<cv::Mat> frames;
};

// Streams motion-JPEG frames from a device of the table while `running` holds, one buffer at a
// time, and hands each frame's bytes (valid during the call), its sequence number and its time
// stamp (microseconds, CLOCK_MONOTONIC as the driver gives it) to `take`. Empty, or why not.
template <typename Take>
QString streamFrames(const QString &deviceName, const std::atomic_bool &running, Take take)
{
    const V4l2Device &device = deviceFor(deviceName);
    const int fd = device.open(deviceName.toUtf8().constData(), O_RDWR | O_NONBLOCK, 0);
    if (fd < 0)
        return QStringLiteral("cannot open %1: %2").arg(deviceName, QString::fromLocal8Bit(strerror(errno)));
    v4l2_format format {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = 1920;
    format.fmt.pix.height = 1080;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_MJPEG;
    device.ioctl(fd, VIDIOC_S_FMT, &format);
    v4l2_requestbuffers request {};
    request.count = 1;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    device.ioctl(fd, VIDIOC_REQBUFS, &request);
    v4l2_buffer buffer {};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    device.ioctl(fd, VIDIOC_QUERYBUF, &buffer);
    const size_t length = buffer.length;
    void *mapped = device.mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
    if (mapped == MAP_FAILED) {
        device.close(fd);
        return QStringLiteral("cannot map the buffer of %1").arg(deviceName);
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    device.ioctl(fd, VIDIOC_STREAMON, &type);
    device.ioctl(fd, VIDIOC_QBUF, &buffer);
    while (running) {
        pollfd wait {fd, POLLIN, 0};
        if (poll(&wait, 1, 200) <= 0)
            continue;
        buffer = {};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (device.ioctl(fd, VIDIOC_DQBUF, &buffer) != 0)
            continue;
        take(static_cast<const uint8_t *>(mapped), size_t(buffer.bytesused), buffer.sequence,
             qint64(buffer.timestamp.tv_sec) * 1000000 + buffer.timestamp.tv_usec);
        device.ioctl(fd, VIDIOC_QBUF, &buffer);
    }
    device.ioctl(fd, VIDIOC_STREAMOFF, &type);
    device.munmap(mapped, length);
    device.close(fd);
    return QString();
}

// Counts the frames a pipeline took and the ones the camera dropped before it (sequence gaps).
struct FrameCount {
    std::atomic<qint64> frames {0};
    std::atomic<qint64> dropped {0};
    uint32_t lastSequence = 0;

    void taken(uint32_t sequence)
    {
        if (frames > 0 && sequence > lastSequence + 1)
            dropped += sequence - lastSequence - 1;
        lastSequence = sequence;
        ++frames;
    }
};

// Whether a frame taken at `us` opens the next 50 ms slot of a recording of 20 frames a second
// (the station's rate: 20 of every 30 frames of a 30 fps camera).
struct TwentyPerSecond {
    qint64 nextUs = -1;

    bool due(qint64 us)
    {
        if (nextUs >= 0 && us < nextUs)
            return false;
        nextUs = (nextUs < 0 || us - nextUs > 50000 ? us : nextUs) + 50000;
        return true;
    }
};

class BaselineCapture : public QThread
{
public:
    QString deviceName;
    VideoWidget *display = nullptr;
    BaselineRecorder *recorder = nullptr;
    std::atomic_bool running {false};
    FrameCount count;
    std::atomic<qint64> decoded {0};
    std::atomic<qint64> undecodable {0};
    QString failure;

protected:
    void run() override
    {
        TwentyPerSecond recording;
        failure = streamFrames(deviceName, running, [&](const uint8_t *data, size_t size, uint32_t sequence, qint64 us) {
            cv::Mat copy(1, int(size), CV_8UC1);
            std::memcpy(copy.data, data, size);
            count.taken(sequence);
            cv::Mat frame = cv::imdecode(copy, cv::IMREAD_COLOR);
            if (frame.empty()) {
                ++undecodable;
                return;
            }
            ++decoded;
            const QImage image =
                QImage(frame.data, frame.cols, frame.rows, int(frame.step[0]), QImage::Format_RGB888).rgbSwapped();
            QMetaObject::invokeMethod(display, [widget = display, image] { widget->setImage(image); }, Qt::QueuedConnection);
            if (recorder && recording.due(us)) {
                cv::resize(frame, frame, cv::Size(1280, 720), 0, 0, cv::INTER_LINEAR);
                recorder->offer(frame);
            }
        });
    }
};

// ---------------------------------------------------------------------------------------------
// The floor of the job: one thread doing only what no design of the station can leave out, with
// the station's own parts: each frame decoded to its colour planes and converted from them into a
// full-size four-byte picture (what the display shows), the instruments found in it, and 20 frames
// a second scaled from the planes and encoded into the recording. No display, no hand-over
// between threads, no queue.

class FloorPipeline : public QThread
{
public:
    QString deviceName;
    QString recordPath;
    bool tracking = true;
    std::atomic_bool running {false};
    FrameCount count;
    std::atomic<qint64> decoded {0};
    std::atomic<qint64> undecodable {0};
    std::atomic<qint64> written {0};
    // Each written frame's CPU time, and its two parts (read once the thread has ended).
    std::vector<qint64> writeCosts;
    std::vector<qint64> prepareCosts;
    std::vector<qint64> encodeCosts;
    QString failure;

protected:
    void run() override
    {
        FrameDecoder decoder;
        decoder.setFast(true);
        InstrumentTracker tracker;
        VideoFileWriter writer;
        if (!recordPath.isEmpty() && !writer.open(recordPath)) {
            failure = QStringLiteral("cannot write %1").arg(recordPath);
            return;
        }
        TwentyPerSecond recording;
        failure = streamFrames(deviceName, running, [&](const uint8_t *data, size_t size, uint32_t sequence, qint64 us) {
            count.taken(sequence);
            const CameraFrame frame = decoder.decodeWithPlanes(data, size);
            if (frame.picture.empty()) {
                ++undecodable;
                return;
            }
            ++decoded;
            if (tracking) {
                TrackerFrame tracked;
                tracked.picture = frame.picture;
                tracked.luma = frame.planes.luma;
                tracked.blue = frame.planes.blue;
                tracked.red = frame.planes.red;
                tracker.track(tracked, us / 1000);
            }
            if (writer.isOpen() && recording.due(us)) {
                const qint64 start = cpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
                if (writer.write(frame.picture, frame.planes)) {
                    ++written;
                    writeCosts.push_back(cpuNanoseconds(CLOCK_THREAD_CPUTIME_ID) - start);
                    prepareCosts.push_back(writer.lastPrepareNs());
                    encodeCosts.push_back(writer.lastEncodeNs());
                }
            }
        });
        if (writer.isOpen())
            writer.close();
    }
};

// ---------------------------------------------------------------------------------------------

struct Run {
    QString device;
    QSize view;
    QString recordFile;
    double seconds = 20;
    double warmup = 3;
    double cameraFps = 0; // 0: not known (a real device)
    bool tracking = true;
};

// The reason a run measured nothing, from the capture thread's log.
QString captureFailure;

// Threads of the straightforward pipeline that outlive its run (OpenCV's pool threads take the name
// of the thread that made them) count for that pipeline, not for the station measured after it.
const QString baselinePrefix = QStringLiteral("baseline ");

void collect(Figures *figures, const ThreadTimes &start, const ThreadTimes &end)
{
    const bool station = !figures->captureThread.startsWith(baselinePrefix);
    figures->processNs = end.process - start.process;
    for (auto it = end.threads.cbegin(); it != end.threads.cend(); ++it) {
        const qint64 before = start.threads.contains(it.key()) ? start.threads.value(it.key()).nanoseconds : 0;
        if (station && it->name.startsWith(baselinePrefix)) {
            figures->processNs -= it->nanoseconds - before;
            continue;
        }
        auto &entry = figures->byName[it->name];
        entry.first += it->nanoseconds - before;
        ++entry.second;
    }
}

// Runs `start`, measures between the warm-up and the end, then runs `stop`. `sample` is told
// whether the window begins or ends and returns the frames taken so far.
template <typename Start, typename Sample, typename Stop>
void measure(const Run &run, Figures *figures, Start start, Sample sample, Stop stop)
{
    ThreadTimes first;
    qint64 framesAtStart = 0;
    QElapsedTimer window;
    start();
    QEventLoop loop;
    QTimer::singleShot(int(run.warmup * 1000), &loop, [&] {
        first = ThreadTimes::now();
        framesAtStart = sample(true);
        window.start();
    });
    QTimer::singleShot(int((run.warmup + run.seconds) * 1000), &loop, [&] {
        collect(figures, first, ThreadTimes::now());
        figures->windowSeconds = window.nsecsElapsed() / 1e9;
        figures->frames = sample(false) - framesAtStart;
        stop();
        loop.quit();
    });
    loop.exec();
}

Figures runStation(const Run &run, const QString &name, const CaptureEconomies &economies)
{
    Figures figures;
    figures.name = name;
    figures.captureThread = QStringLiteral("capture");
    figures.recorderThread = QStringLiteral("recorder");
    figures.cameraFps = run.cameraFps;
    TimedVideoWidget widget;
    widget.resize(run.view);
    Probe probe;
    captureThread->thread.probe = &probe;
    captureThread->thread.economies = economies;
    selectCamera(run.device);
    if (!run.recordFile.isEmpty())
        QFile::remove(run.recordFile);
    const int reconnectsBefore = captureThread->thread.reconnects;
    Figures atStart;
    std::vector<qint64> trackingCosts;
    // The instruments tracked as a training tracks them: a tracker registered with the capture
    // thread for the run.
    TrackingThread tracker;
    tracker.costs = run.tracking ? &trackingCosts : nullptr;
    measure(
        run, &figures,
        [&] {
            if (run.tracking) {
                tracker.begin();
                captureThread->addConsumer(&tracker);
            }
            startLiveView(&widget, !run.recordFile.isEmpty(), false, run.recordFile);
        },
        [&](bool begin) {
            Figures &f = begin ? atStart : figures;
            f.shown = widget.painted - atStart.shown;
            f.written = probe.written - atStart.written;
            f.decoded = probe.decoded - atStart.decoded;
            f.undecodable = probe.undecodable - atStart.undecodable;
            f.skipped = probe.skipped - atStart.skipped;
            f.dropped = probe.dropped - atStart.dropped;
            return probe.frames + probe.dropped;
        },
        [&] {
            if (probe.firstWrittenNs > 0)
                figures.recordingSeconds = (cpuNanoseconds(CLOCK_MONOTONIC) - probe.firstWrittenNs) / 1e9;
            stopLiveView();
            if (run.tracking) {
                captureThread->removeConsumer(&tracker);
                tracker.waitUntilIdle(200);
                tracker.end();
                figures.trackingSkipped = tracker.framesSkipped();
            }
            waitForRecordingsToFinish(30000);
        });
    captureThread->thread.probe = nullptr;
    figures.trackingCosts = trackingCosts;
    figures.decodeCosts = probe.decodeCosts;
    figures.writeCosts = probe.writeCosts;
    figures.prepareCosts = probe.prepareCosts;
    figures.encodeCosts = probe.encodeCosts;
    figures.paintCosts = widget.paintCosts;
    figures.latencies = widget.latencies;
    figures.reconnects = captureThread->thread.reconnects - reconnectsBefore;
    return figures;
}

Figures runBaseline(const Run &run)
{
    Figures figures;
    figures.name = QStringLiteral("straightforward");
    figures.captureThread = QStringLiteral("baseline cap");
    figures.recorderThread = QStringLiteral("baseline rec");
    figures.cameraFps = run.cameraFps;
    // OpenCV's pool as it comes, for this run only: the station's setting returns afterwards
    // (one thread: the pool was off).
    const int threadsBefore = cv::getNumThreads();
    cv::setNumThreads(-1);
    struct RestoreThreads {
        int count;
        ~RestoreThreads() { cv::setNumThreads(count > 1 ? count : 0); }
    } restoreThreads {threadsBefore};
    TimedVideoWidget widget;
    widget.resize(run.view);
    widget.show();
    BaselineRecorder recorder;
    recorder.setObjectName(QStringLiteral("baseline rec"));
    BaselineCapture capture;
    capture.setObjectName(QStringLiteral("baseline cap"));
    capture.deviceName = run.device;
    capture.display = &widget;
    const QString file = run.recordFile.isEmpty() ? QString() : run.recordFile + QStringLiteral(".straightforward.mp4");
    if (!file.isEmpty()) {
        QFile::remove(file);
        recorder.path = file;
        capture.recorder = &recorder;
    }
    Figures atStart;
    measure(
        run, &figures,
        [&] {
            capture.running = true;
            capture.start();
            if (capture.recorder) {
                recorder.going = true;
                recorder.start();
            }
        },
        [&](bool begin) {
            Figures &f = begin ? atStart : figures;
            f.shown = widget.painted - atStart.shown;
            f.written = recorder.written - atStart.written;
            f.decoded = capture.decoded - atStart.decoded;
            f.undecodable = capture.undecodable - atStart.undecodable;
            f.dropped = capture.count.dropped - atStart.dropped;
            return capture.count.frames + capture.count.dropped;
        },
        [&] {
            capture.running = false;
            recorder.going = false;
            capture.wait();
            recorder.wait();
        });
    if (!capture.failure.isEmpty())
        captureFailure = capture.failure;
    figures.paintCosts = widget.paintCosts;
    if (!file.isEmpty())
        QFile::remove(file);
    return figures;
}

Figures runFloor(const Run &run)
{
    Figures figures;
    figures.name = QStringLiteral("floor");
    figures.captureThread = QStringLiteral("floor");
    figures.cameraFps = run.cameraFps;
    FloorPipeline floor;
    floor.setObjectName(QStringLiteral("floor"));
    floor.deviceName = run.device;
    floor.tracking = run.tracking;
    if (!run.recordFile.isEmpty()) {
        floor.recordPath = run.recordFile + QStringLiteral(".floor.part");
        QFile::remove(floor.recordPath);
    }
    Figures atStart;
    measure(
        run, &figures,
        [&] {
            floor.running = true;
            floor.start();
        },
        [&](bool begin) {
            Figures &f = begin ? atStart : figures;
            f.written = floor.written - atStart.written;
            f.decoded = floor.decoded - atStart.decoded;
            f.undecodable = floor.undecodable - atStart.undecodable;
            f.dropped = floor.count.dropped - atStart.dropped;
            return floor.count.frames + floor.count.dropped;
        },
        [&] {
            floor.running = false;
            floor.wait();
        });
    figures.writeCosts = floor.writeCosts;
    figures.prepareCosts = floor.prepareCosts;
    figures.encodeCosts = floor.encodeCosts;
    if (!floor.failure.isEmpty())
        captureFailure = floor.failure;
    if (!floor.recordPath.isEmpty())
        QFile::remove(floor.recordPath);
    return figures;
}

// Saves the frames the camera delivers in `run.seconds` as they came, for other programs to
// replay the very frames the station is measured on.
int saveClip(const Run &run, const QString &path)
{
    QFile clip(path);
    if (!clip.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fprintf(stderr, "capture_bench: cannot write %s: %s\n", qPrintable(path), qPrintable(clip.errorString()));
        return 2;
    }
    std::atomic_bool running {true};
    qint64 frames = 0;
    bool written = true;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(qint64(run.seconds * 1000)));
        running = false;
    });
    const QString failure = streamFrames(run.device, running, [&](const uint8_t *data, size_t size, uint32_t, qint64) {
        written = written && clip.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
        ++frames;
    });
    stopper.join();
    if (!failure.isEmpty() || !written || !clip.flush()) {
        fprintf(stderr, "capture_bench: %s\n", qPrintable(failure.isEmpty() ? clip.errorString() : failure));
        return 2;
    }
    printf("clip_frames: %lld\n", static_cast<long long>(frames));
    return 0;
}

void print(const Figures &f, const QString &prefix)
{
    const QByteArray p = prefix.toUtf8();
    printf("%sprocess_ms_per_frame: %.2f\n", p.constData(), f.processMs());
    printf("%sprocess_ms_per_frame_less_camera: %.2f\n", p.constData(), f.processLessCameraMs());
    printf("%skeeping_up_ms_per_frame: %.2f\n", p.constData(), f.keepingUpMs(mainThreadName()));
    for (auto it = f.byName.cbegin(); it != f.byName.cend(); ++it) {
        if (it->first <= 0)
            continue;
        printf("%sthread_ms_per_frame[%s x%d]: %.2f\n", p.constData(), qPrintable(it.key()), it->second,
               f.perFrame(it->first));
    }
    printf("%scapture_ms_per_frame: %.2f\n", p.constData(), medianMs(f.decodeCosts));
    printf("%spaint_handler_ms_per_frame: %.2f\n", p.constData(), medianMs(f.paintCosts));
    printf("%srecorder_ms_per_written_frame: %.2f\n", p.constData(), medianMs(f.writeCosts));
    printf("%srecorder_prepare_ms_per_written_frame: %.2f\n", p.constData(), medianMs(f.prepareCosts));
    printf("%srecorder_encode_ms_per_written_frame: %.2f\n", p.constData(), medianMs(f.encodeCosts));
    printf("%sframes_delivered: %lld\n", p.constData(), static_cast<long long>(f.frames));
    printf("%sframes_decoded: %lld\n", p.constData(), static_cast<long long>(f.decoded));
    printf("%sframes_undecodable: %lld\n", p.constData(), static_cast<long long>(f.undecodable));
    printf("%sframes_skipped: %lld\n", p.constData(), static_cast<long long>(f.skipped));
    printf("%sframes_dropped: %lld\n", p.constData(), static_cast<long long>(f.dropped));
    printf("%sframes_shown: %lld\n", p.constData(), static_cast<long long>(f.shown));
    printf("%sframes_written: %lld\n", p.constData(), static_cast<long long>(f.written));
    printf("%swindow_seconds: %.2f\n", p.constData(), f.windowSeconds);
    if (!f.trackingCosts.empty()) {
        printf("%stracking_ms_per_frame: %.3f\n", p.constData(), medianMs(f.trackingCosts));
        printf("%stracking_ms_p95: %.3f\n", p.constData(), percentileMs(f.trackingCosts, 0.95));
        printf("%stracking_frames: %lld\n", p.constData(), static_cast<long long>(f.trackingCosts.size()));
        printf("%stracking_frames_skipped: %lld\n", p.constData(), static_cast<long long>(f.trackingSkipped));
    }
}

// The capture thread says only that it could not open the device; opening it again tells why.
QString openFailure(const QString &device)
{
    const V4l2Device &table = deviceFor(device);
    const int fd = table.open(device.toUtf8().constData(), O_RDWR | O_NONBLOCK, 0);
    if (fd >= 0) {
        table.close(fd);
        return QStringLiteral("cannot open %1 (it opens now)").arg(device);
    }
    return QStringLiteral("cannot open %1: %2").arg(device, QString::fromLocal8Bit(strerror(errno)));
}

int fail(const QString &message)
{
    fprintf(stderr, "capture_bench: %s\n", qPrintable(message));
    return 2;
}

QSize parseSize(const QString &text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(text);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the capture engine on a simulated or real camera."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Measured time of each pipeline."), QStringLiteral("S"), QStringLiteral("20"));
    const QCommandLineOption warmupOption(QStringLiteral("warmup"), QStringLiteral("Time before the measurement starts."), QStringLiteral("S"), QStringLiteral("3"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Simulated camera size."), QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    const QCommandLineOption fpsOption(QStringLiteral("fps"), QStringLiteral("Simulated camera rate."), QStringLiteral("F"), QStringLiteral("30"));
    const QCommandLineOption fileOption(QStringLiteral("file"), QStringLiteral("Replay these concatenated motion-JPEG frames as the camera."), QStringLiteral("CLIP"));
    const QCommandLineOption viewOption(QStringLiteral("view"), QStringLiteral("Size of the live widget."), QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    const QCommandLineOption recordOption(QStringLiteral("record"), QStringLiteral("Record to this file."), QStringLiteral("FILE"));
    const QCommandLineOption deviceOption(QStringLiteral("device"), QStringLiteral("A real V4L2 device instead."), QStringLiteral("PATH"));
    const QCommandLineOption cameraOption(QStringLiteral("camera"), QStringLiteral("More simulated camera options (unplug=AT+FOR...)."),
                                          QStringLiteral("OPTIONS"));
    const QCommandLineOption baselineOption(QStringLiteral("baseline"), QStringLiteral("Also run the straightforward pipeline and print the ratio."));
    const QCommandLineOption floorOption(QStringLiteral("floor"),
                                         QStringLiteral("Also run the floor of the job (decode to planes, picture, tracking, 20 fps encode on one thread) and print the ratio."));
    const QCommandLineOption saveClipOption(QStringLiteral("save-clip"),
                                            QStringLiteral("Only save the camera's frames for --seconds into this file (concatenated motion JPEG) and quit."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption leversOption(QStringLiteral("levers"), QStringLiteral("Also measure the station with each economy turned on in turn."));
    const QCommandLineOption noTrackingOption(QStringLiteral("no-tracking"), QStringLiteral("Leave the instrument tracker out of the station's runs."));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Measure everything this many times, interleaved, and print medians."),
                                          QStringLiteral("N"), QStringLiteral("1"));
    parser.addOptions({secondsOption, warmupOption, sizeOption, fpsOption, fileOption, cameraOption, viewOption, recordOption,
                       deviceOption, baselineOption, floorOption, saveClipOption, leversOption, repeatOption, noTrackingOption});
    parser.process(app);

    Run run;
    bool ok = false;
    run.seconds = parser.value(secondsOption).toDouble(&ok);
    if (!ok || run.seconds <= 0 || run.seconds > 3600)
        return fail(QStringLiteral("--seconds must be a number of seconds up to 3600"));
    run.warmup = parser.value(warmupOption).toDouble(&ok);
    if (!ok || run.warmup < 0 || run.warmup > 600)
        return fail(QStringLiteral("--warmup must be a number of seconds up to 600"));
    const QSize size = parseSize(parser.value(sizeOption));
    if (size.isEmpty())
        return fail(QStringLiteral("--size must look like 1920x1080"));
    run.view = parseSize(parser.value(viewOption));
    if (run.view.isEmpty())
        return fail(QStringLiteral("--view must look like 1920x1080"));
    const int fps = parser.value(fpsOption).toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("--fps must be a whole number"));
    const int repeat = parser.value(repeatOption).toInt(&ok);
    if (!ok || repeat < 1 || repeat > 50)
        return fail(QStringLiteral("--repeat must be a whole number from 1 to 50"));
    run.recordFile = parser.value(recordOption);
    run.tracking = !parser.isSet(noTrackingOption);
    const bool baseline = parser.isSet(baselineOption) || parser.isSet(leversOption);
    const bool floor = parser.isSet(floorOption);

    run.device = parser.value(deviceOption);
    if (run.device.isEmpty()) {
        QString error;
        const QString clip = parser.value(fileOption);
        QString camera = clip.isEmpty() ? QStringLiteral("%1x%2,%3fps").arg(size.width()).arg(size.height()).arg(fps)
                                        : QStringLiteral("file=%1,%2fps").arg(clip).arg(fps);
        if (parser.isSet(cameraOption))
            camera += QLatin1Char(',') + parser.value(cameraOption);
        if (!SimulatedCameras::instance().configure(camera, &error))
            return fail(error);
        run.device = SimulatedCameras::instance().names().first();
        run.cameraFps = fps;
        if (clip.isEmpty()) {
            // Encode the camera's scene loop now, so that the camera's own start-up does not run
            // alongside the measurement.
            const auto scene = SimulatedScene::forSize(size.width(), size.height());
            std::vector<uint8_t> frame(size_t(size.width()) * size_t(size.height()) * 2);
            for (int i = 0; i < SimulatedScene::loopFrames; ++i)
                scene->writeFrame(uint32_t(i), QString(), frame.data(), frame.size());
        }
    }

    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (message.startsWith(QLatin1String("Cannot open device")) || message.startsWith(QLatin1String("Cannot map")))
            captureFailure = message;
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (parser.isSet(saveClipOption))
        return saveClip(run, parser.value(saveClipOption));
    if (!captureThread)
        captureThread = new CaptureControl;

    // Each run measures the same pipelines one after the other; several runs interleave them, so
    // that the machine's drift falls on both sides of every ratio.
    QVector<QVector<Figures>> runs;
    QVector<Figures> floors;
    for (int i = 0; i < repeat; ++i) {
        if (floor) {
            floors.append(runFloor(run));
            if (!captureFailure.isEmpty())
                return fail(captureFailure);
        }
        QVector<Figures> results;
        if (baseline) {
            results.append(runBaseline(run));
            if (!captureFailure.isEmpty())
                return fail(captureFailure);
        }
        if (parser.isSet(leversOption)) {
            CaptureEconomies economies;
            economies.fastDecode = economies.scaledDecode = economies.skipUnneeded = economies.noPoolThreads = false;
            economies.recordFromPlanes = economies.planesToDisplay = false;
            results.append(runStation(run, QStringLiteral("station, no economies"), economies));
            economies.noPoolThreads = true;
            results.append(runStation(run, QStringLiteral("+ no OpenCV pool threads"), economies));
            economies.fastDecode = true;
            results.append(runStation(run, QStringLiteral("+ fast transform"), economies));
            economies.skipUnneeded = true;
            results.append(runStation(run, QStringLiteral("+ skip unneeded frames"), economies));
            economies.scaledDecode = true;
            results.append(runStation(run, QStringLiteral("+ half-size decode"), economies));
            economies.recordFromPlanes = true;
            results.append(runStation(run, QStringLiteral("+ recorder from the JPEG's planes"), economies));
            economies.planesToDisplay = true;
            results.append(runStation(run, QStringLiteral("+ display from the JPEG's planes"), economies));
        } else {
            results.append(runStation(run, QStringLiteral("station"), CaptureEconomies()));
        }
        runs.append(results);
        if (!captureFailure.isEmpty())
            break;
    }
    const QVector<Figures> &results = runs.last();
    const Figures &station = results.last();
    if (captureFailure.startsWith(QLatin1String("Cannot open device")))
        return fail(openFailure(run.device));
    if (!captureFailure.isEmpty())
        return fail(captureFailure);

    // OpenCV's pool in the straightforward pipeline takes a thread per CPU, and the CPU its threads
    // spend waiting for work grows with their number: the ratio holds for this count of CPUs only.
    printf("cpus: %d\n", cv::getNumberOfCPUs());
    print(station, QString());
    printf("reconnects: %d\n", station.reconnects);
    // A driver that gives no time stamps on the monotonic clock leaves nothing to measure.
    if (station.latencies.empty()) {
        printf("latency_ms_median: n/a\n");
        printf("latency_ms_p95: n/a\n");
    } else {
        printf("latency_ms_median: %.2f\n", medianMs(station.latencies));
        printf("latency_ms_p95: %.2f\n", percentileMs(station.latencies, 0.95));
    }
    if (baseline)
        print(results.first(), QStringLiteral("baseline_"));
    const QString gui = mainThreadName();
    const auto median = [](QVector<double> values) {
        std::sort(values.begin(), values.end());
        return values.isEmpty() ? 0.0 : values.size() % 2 ? values.at(values.size() / 2)
                                                          : (values.at(values.size() / 2 - 1) + values.at(values.size() / 2)) / 2;
    };
    const auto ratio = [](double part, double whole) { return whole > 0 ? part / whole : 0.0; };
    if (floor) {
        // The floor ran just before the station in each turn: the median of the turns' ratios.
        print(floors.last(), QStringLiteral("floor_"));
        QVector<double> lessCamera, keepingUp;
        for (int i = 0; i < floors.size() && i < runs.size(); ++i) {
            const Figures &station = runs.at(i).last();
            lessCamera.append(ratio(station.processLessCameraMs(), floors.at(i).processLessCameraMs()));
            keepingUp.append(ratio(station.keepingUpMs(gui), floors.at(i).keepingUpMs(gui)));
            if (floors.size() > 1)
                printf("ratio_to_floor[run %d]: %.3f\n", i + 1, lessCamera.last());
        }
        printf("ratio_to_floor: %.3f\n", median(lessCamera));
        printf("ratio_to_floor_keeping_up: %.3f\n", median(keepingUp));
    }
    if (!run.recordFile.isEmpty()) {
        cv::VideoCapture file(run.recordFile.toStdString(), cv::CAP_FFMPEG);
        int frames = 0;
        while (file.isOpened() && file.grab())
            ++frames;
        const double fileFps = file.isOpened() ? file.get(cv::CAP_PROP_FPS) : 0;
        printf("file_seconds: %.2f\n", fileFps > 0 ? frames / fileFps : 0.0);
        printf("recording_seconds: %.2f\n", station.recordingSeconds);
    }
    if (baseline) {
        // Per pipeline: the median over the runs of its cost and of its ratio to the
        // straightforward pipeline of the same run.
        QVector<double> lessCamera, whole, keepingUp;
        for (const QVector<Figures> &r : qAsConst(runs)) {
            lessCamera.append(ratio(r.last().processLessCameraMs(), r.first().processLessCameraMs()));
            whole.append(ratio(r.last().processMs(), r.first().processMs()));
            keepingUp.append(ratio(r.last().keepingUpMs(gui), r.first().keepingUpMs(gui)));
        }
        if (runs.size() > 1) {
            for (int i = 0; i < runs.size(); ++i)
                printf("ratio_less_camera[run %d]: %.3f\n", i + 1, lessCamera.at(i));
        }
        printf("ratio_less_camera: %.3f\n", median(lessCamera));
        printf("ratio_whole_process: %.3f\n", median(whole));
        printf("ratio_keeping_up: %.3f\n", median(keepingUp));
        printf("\n| pipeline | ms/frame, process less camera | ratio | ms/frame, keeping up | ratio | frames dropped |\n"
               "|---|---|---|---|---|---|\n");
        for (int j = 0; j < results.size(); ++j) {
            QVector<double> ms, msRatio, up, upRatio;
            qint64 dropped = 0;
            qint64 frames = 0;
            for (const QVector<Figures> &r : qAsConst(runs)) {
                const Figures &f = r.at(j);
                ms.append(f.processLessCameraMs());
                msRatio.append(ratio(f.processLessCameraMs(), r.first().processLessCameraMs()));
                up.append(f.keepingUpMs(gui));
                upRatio.append(ratio(f.keepingUpMs(gui), r.first().keepingUpMs(gui)));
                dropped += f.dropped;
                frames += f.frames;
            }
            printf("| %s | %.2f | %.3f | %.2f | %.3f | %lld of %lld |\n", qPrintable(results.at(j).name), median(ms),
                   median(msRatio), median(up), median(upRatio), static_cast<long long>(dropped), static_cast<long long>(frames));
        }
        if (runs.size() > 1)
            printf("(medians of %d runs)\n", int(runs.size()));
    }
    if (station.frames == 0)
        return fail(QStringLiteral("%1 delivered no frame in %2 s").arg(run.device).arg(run.seconds));
    if (station.decoded == 0 && station.skipped == 0)
        return fail(QStringLiteral("%1 delivered no frame that decodes (%2 undecodable)")
                        .arg(run.device)
                        .arg(station.undecodable));
    return 0;
}
