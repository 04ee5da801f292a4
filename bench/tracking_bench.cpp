// What tracking the instruments costs: the tracker's CPU per 1080p frame of the simulated camera
// (median and 95th percentile over the frames, the decoding left out), for each way the camera's
// thread can hand a frame over and with both bands in sight, one lost or none; and the CPU of
// `korvex --analyse` over a station recording, per minute of recording and for ten minutes.
//
//   tracking_bench [--frames N] [--recording-seconds S]
//
// The recording is made first with the station's own writer from the simulated camera's frames
// (S seconds, default 60) and analysed in this process as `korvex --analyse` does; the figure for
// ten minutes is that CPU times 600 / S.

#include "recording/analysevideo.h"
#include "camera/framedecoder.h"
#include "simcam/simulatedinstruments.h"
#include "simcam/simulatedscene.h"
#include "recording/finishing.h"
#include "recording/videowriter.h"
#include "tracking/instrumenttracker.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const cv::Size camera(1920, 1080);
constexpr double cameraFps = 30.0;

double cpuSeconds(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

QByteArray jpegOf(quint32 number, double seconds, bool instruments)
{
    const auto scene = SimulatedScene::forSize(camera.width, camera.height);
    std::vector<uint8_t> buffer(size_t(camera.area()) * 2);
    const size_t bytes = scene->writeFrame(number, QStringLiteral("12:00:00.000 simulated:video0"), buffer.data(), buffer.size(),
                                           instruments ? seconds : SimulatedScene::noInstruments);
    return QByteArray(reinterpret_cast<const char *>(buffer.data()), int(bytes));
}

struct Figures {
    double median = 0;
    double p95 = 0;
    int frames = 0;
    int leftSeen = 0;
    int rightSeen = 0;
};

enum class Way { Planes, Picture, HalfPicture };

// Tracks `frames` frames of the script from `start` seconds on (or a picture without instruments),
// timing the tracker alone on this thread's CPU clock.
Figures measure(Way way, double start, int frames, bool instruments)
{
    FrameDecoder decoder;
    decoder.setFast(true);
    InstrumentTracker tracker;
    std::vector<double> costs;
    Figures f;
    for (int i = 0; i < frames; ++i) {
        const double seconds = start + i / cameraFps;
        const QByteArray jpeg = jpegOf(quint32(seconds * cameraFps), seconds, instruments);
        const auto *data = reinterpret_cast<const uint8_t *>(jpeg.constData());
        TrackerFrame frame;
        CameraFrame decoded;
        if (way == Way::HalfPicture) {
            frame.picture = decoder.decode(data, size_t(jpeg.size()), cv::Size(camera.width / 2, camera.height / 2));
            frame.fullSize = camera;
        } else {
            decoded = decoder.decodeWithPlanes(data, size_t(jpeg.size()));
            if (way == Way::Planes) {
                frame.luma = decoded.planes.luma;
                frame.blue = decoded.planes.blue;
                frame.red = decoded.planes.red;
            } else {
                frame.picture = decoded.picture;
            }
        }
        const double before = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const TrackSample sample = tracker.track(frame, qint64(seconds * 1000));
        costs.push_back((cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before) * 1000.0);
        f.leftSeen += sample.left.visible ? 1 : 0;
        f.rightSeen += sample.right.visible ? 1 : 0;
    }
    std::sort(costs.begin(), costs.end());
    f.frames = frames;
    f.median = costs[costs.size() / 2];
    f.p95 = costs[std::min(costs.size() - 1, size_t(0.95 * double(costs.size())))];
    return f;
}

bool makeRecording(const QString &path, double seconds)
{
    const QString working = path + RecordingFormat::workingSuffix;
    VideoFileWriter writer;
    if (!writer.open(working))
        return false;
    FrameDecoder decoder;
    decoder.setFast(true);
    const int frames = int(seconds * RecordingFormat::framesPerSecond);
    for (int n = 0; n < frames; ++n) {
        const double t = double(n) / RecordingFormat::framesPerSecond;
        const QByteArray jpeg = jpegOf(quint32(n), t, true);
        const CameraFrame frame = decoder.decodeWithPlanes(reinterpret_cast<const uint8_t *>(jpeg.constData()), size_t(jpeg.size()));
        if (!writer.write(frame.picture, frame.planes))
            return false;
    }
    return writer.close() && finishRecording(working, path).result == FinishOutcome::Finished;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int frames = 300;
    double recordingSeconds = 60;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--frames") && i + 1 < args.size())
            frames = std::max(20, args[++i].toInt());
        else if (args[i] == QLatin1String("--recording-seconds") && i + 1 < args.size())
            recordingSeconds = std::max(5.0, args[++i].toDouble());
        else {
            std::fprintf(stderr, "Usage: tracking_bench [--frames N] [--recording-seconds S]\n");
            return 2;
        }
    }
    // As on the station: OpenCV works on the calling thread.
    cv::setNumThreads(0);

    struct Scene {
        const char *name;
        double start;
        bool instruments;
    };
    // Both bands in sight from 0 s; the left one out of the picture from 18.9 s to 20.3 s; a
    // picture without instruments, where both are looked for in the whole picture every frame.
    const double outFor = 1.3;
    const Scene scenes[] = {{"both bands", 0.0, true}, {"one band lost", 18.95, true}, {"no band", 0.0, false}};
    const struct {
        Way way;
        const char *name;
    } ways[] = {{Way::Planes, "JPEG planes"}, {Way::Picture, "picture"}, {Way::HalfPicture, "half-size picture"}};

    std::printf("tracker, 1920x1080 frames of the simulated camera (CPU of the tracking call alone, ms a frame)\n");
    std::printf("%-18s %-14s %7s %8s %8s %6s %6s\n", "frame", "scene", "frames", "median", "p95", "left", "right");
    for (const auto &w : ways) {
        for (const Scene &s : scenes) {
            const int n = s.start > 0 ? std::min(frames, int(outFor * cameraFps)) : frames;
            const Figures f = measure(w.way, s.start, n, s.instruments);
            std::printf("%-18s %-14s %7d %8.3f %8.3f %6d %6d\n", w.name, s.name, f.frames, f.median, f.p95, f.leftSeen,
                        f.rightSeen);
            std::fflush(stdout);
        }
    }

    QTemporaryDir dir;
    const QString recording = QDir(dir.path()).filePath(QStringLiteral("2024_01_01T10_00_00.mp4"));
    if (!makeRecording(recording, recordingSeconds)) {
        std::fprintf(stderr, "tracking_bench: cannot make the recording %s\n", qPrintable(recording));
        return 2;
    }
    const double before = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    VideoAnalysis analysis;
    QString error;
    if (!analyseVideo(recording, 0, &analysis, &error)) {
        std::fprintf(stderr, "tracking_bench: %s\n", qPrintable(error));
        return 2;
    }
    const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before;
    std::printf("\n--analyse of a %.0f s station recording (1280x720, 20 fps, %d frames): %.2f s CPU, %.2f ms a frame\n",
                recordingSeconds, int(analysis.samples.size()), cpu, 1000.0 * cpu / std::max(1, int(analysis.samples.size())));
    std::printf("analyse_cpu_seconds_per_10_minutes: %.1f (extrapolated from %.0f s)\n", cpu * 600.0 / recordingSeconds,
                recordingSeconds);
    return 0;
}
