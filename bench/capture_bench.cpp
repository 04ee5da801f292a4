// capture_bench: runs the real capture engine (CaptureControl, a shown VideoWidget, the recorder)
// for a given time on a simulated camera of a given size and rate, or on a real V4L2 device, and
// prints what each frame cost.
//
//   capture_bench --seconds S --size WxH --fps F [--record FILE] [--device PATH] [--camera OPTIONS]
//
// It also prints how many times a lost camera was found again (reconnects) and the latency from
// the driver's time stamp of a frame to the end of the paint that shows it.

#include "app/globals.h"
#include "capture/cameras.h"
#include "capture/capturecontrol.h"
#include "capture/simulatedcamera.h"
#include "capture/simulatedscene.h"
#include "capture/videowidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

qint64 threadCpuNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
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

// Collects the capture and recorder threads' costs; each vector is written by one thread and read
// after both threads have ended.
class Probe : public CaptureProbe
{
public:
    void frameDecoded(uint32_t sequence, qint64 cpuNanoseconds, bool) override
    {
        if (!decodeCosts.empty() && sequence > lastSequence + 1)
            dropped += sequence - lastSequence - 1;
        lastSequence = sequence;
        decodeCosts.push_back(cpuNanoseconds);
    }
    void frameWritten(qint64 cpuNanoseconds) override { writeCosts.push_back(cpuNanoseconds); }

    std::vector<qint64> decodeCosts;
    std::vector<qint64> writeCosts;
    uint32_t lastSequence = 0;
    qint64 dropped = 0;
};

// The live widget, timing its own paint handler.
class TimedVideoWidget : public VideoWidget
{
public:
    std::vector<qint64> paintCosts;
    std::vector<qint64> latencies; // nanoseconds from the driver's time stamp to the end of the paint
    qint64 lastPainted = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const qint64 start = threadCpuNanoseconds();
        VideoWidget::paintEvent(event);
        if (image().width() > 100 && image().cacheKey() != lastPainted) {
            lastPainted = image().cacheKey();
            paintCosts.push_back(threadCpuNanoseconds() - start);
            if (capturedUs() > 0) {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                latencies.push_back(qint64(now.tv_sec) * 1000000000 + now.tv_nsec - capturedUs() * 1000);
            }
        }
    }
};

int fail(const QString &message)
{
    fprintf(stderr, "capture_bench: %s\n", qPrintable(message));
    return 2;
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
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Run time."), QStringLiteral("S"), QStringLiteral("30"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Simulated camera size."), QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    const QCommandLineOption fpsOption(QStringLiteral("fps"), QStringLiteral("Simulated camera rate."), QStringLiteral("F"), QStringLiteral("30"));
    const QCommandLineOption recordOption(QStringLiteral("record"), QStringLiteral("Record to this file."), QStringLiteral("FILE"));
    const QCommandLineOption deviceOption(QStringLiteral("device"), QStringLiteral("A real V4L2 device instead."), QStringLiteral("PATH"));
    const QCommandLineOption cameraOption(QStringLiteral("camera"), QStringLiteral("More simulated camera options (unplug=AT+FOR...)."),
                                          QStringLiteral("OPTIONS"));
    parser.addOptions({secondsOption, sizeOption, fpsOption, recordOption, deviceOption, cameraOption});
    parser.process(app);

    bool ok = false;
    const double seconds = parser.value(secondsOption).toDouble(&ok);
    if (!ok || seconds <= 0 || seconds > 3600)
        return fail(QStringLiteral("--seconds must be a number of seconds up to 3600"));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(sizeOption));
    if (!size.hasMatch())
        return fail(QStringLiteral("--size must look like 1920x1080"));
    const int width = size.captured(1).toInt();
    const int height = size.captured(2).toInt();
    const int fps = parser.value(fpsOption).toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("--fps must be a whole number"));
    const QString recordFile = parser.value(recordOption);

    QString device = parser.value(deviceOption);
    if (device.isEmpty()) {
        QString error;
        const QString extra = parser.isSet(cameraOption) ? QLatin1Char(',') + parser.value(cameraOption) : QString();
        if (!SimulatedCameras::instance().configure(QStringLiteral("%1x%2,%3fps").arg(width).arg(height).arg(fps) + extra, &error))
            return fail(error);
        device = SimulatedCameras::instance().names().first();
        // Encode the camera's scene loop now, so that the camera's own start-up does not run
        // alongside the measurement.
        const auto scene = SimulatedScene::forSize(width, height);
        std::vector<uint8_t> frame(size_t(width) * size_t(height) * 2);
        for (int i = 0; i < SimulatedScene::loopFrames; ++i)
            scene->writeFrame(uint32_t(i), QString(), frame.data(), frame.size());
    }
    if (!recordFile.isEmpty())
        QFile::remove(recordFile);

    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });

    TimedVideoWidget widget;
    widget.resize(1920, 1080);
    Probe probe;
    captureThread->thread.probe = &probe;
    selectCamera(device);
    const int reconnectsBefore = captureThread->thread.reconnects;

    QElapsedTimer wall;
    wall.start();
    startLiveView(&widget, !recordFile.isEmpty(), false, recordFile);
    QTimer::singleShot(int(seconds * 1000), &app, [&app] {
        stopLiveView();
        app.quit();
    });
    app.exec();
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    captureThread->thread.probe = nullptr;

    printf("capture_ms_per_frame: %.2f\n", medianMs(probe.decodeCosts));
    printf("paint_ms_per_frame: %.2f\n", medianMs(widget.paintCosts));
    printf("recorder_ms_per_written_frame: %.2f\n", medianMs(probe.writeCosts));
    printf("frames_decoded: %zu\n", probe.decodeCosts.size());
    printf("frames_shown: %zu\n", widget.paintCosts.size());
    printf("frames_written: %zu\n", probe.writeCosts.size());
    printf("frames_dropped: %lld\n", static_cast<long long>(probe.dropped));
    printf("wall_seconds: %.2f\n", wallSeconds);
    printf("reconnects: %d\n", captureThread->thread.reconnects - reconnectsBefore);
    printf("latency_ms_median: %.2f\n", medianMs(widget.latencies));
    printf("latency_ms_p95: %.2f\n", percentileMs(widget.latencies, 0.95));
    if (!recordFile.isEmpty()) {
        cv::VideoCapture file(recordFile.toStdString(), cv::CAP_FFMPEG);
        int frames = 0;
        while (file.isOpened() && file.grab())
            ++frames;
        const double fileFps = file.isOpened() ? file.get(cv::CAP_PROP_FPS) : 0;
        printf("file_seconds: %.2f\n", fileFps > 0 ? frames / fileFps : 0.0);
    }
    return 0;
}
