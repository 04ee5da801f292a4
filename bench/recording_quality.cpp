// recording_quality: what a recording costs and how it looks. Encodes the same frames of the
// simulated camera's scene (decoded as the capture thread decodes them while recording) through
// OpenCV's video writer as the station used to (resize, BGRA to BGR, writer) and through the
// recorder's writer: from the JPEG's colour planes at several fixed quantisers, and from the
// picture (as for cameras that send no JPEG). Prints for each: CPU per frame, MB per minute and
// the PSNR of the decoded file against the source frames brought to 1280x720 (INTER_AREA).
//
//   recording_quality [--frames N] [--size WxH] [--folder DIR]

#include "camera/framedecoder.h"
#include "simcam/simulatedscene.h"
#include "recording/videowriter.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Counts only the CPU time the calling thread itself uses, so time spent waiting for the disk or
// for a turn on the processor stays out of the figure.
qint64 threadCpuNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // The seconds are widened to 64 bits before the multiplication; 2 s and 5 ns give 2000000005.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Peak signal-to-noise ratio in dB for 8-bit samples. Both pictures must have the same size and
// type, because cv::norm compares them element by element.
double psnr(const cv::Mat &a, const cv::Mat &b)
{
    // total() counts pixels, so it is multiplied by the channels: a 1280x720 BGR picture has
    // 2764800 samples.
    const double mse = cv::norm(a, b, cv::NORM_L2SQR) / double(a.total() * a.channels());
    // Identical pictures would divide by zero and get 99 instead. A mean squared error of 65.025
    // gives 65025 / 65.025 = 1000, hence 30 dB.
    return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

struct Result {
    double cpuMsPerFrame = 0;
    double megabytesPerMinute = 0;
    double meanPsnr = 0;
};

// The writer comes in as two callbacks, so every encoder is timed and judged by the same code. It
// must already be open on file, frames must not be empty, and references[i] must be the expected
// picture of frames[i].
Result measure(const QString &file, const std::vector<CameraFrame> &frames, const std::vector<cv::Mat> &references,
               const std::function<bool(const CameraFrame &)> &write, const std::function<void()> &close)
{
    Result result;
    const qint64 start = threadCpuNanoseconds();
    for (const CameraFrame &frame : frames)
        write(frame);
    // Closing belongs to the timed stretch, so work the writer leaves to the end is counted. It
    // must also come before the size is read and the file is decoded.
    close();
    result.cpuMsPerFrame = (threadCpuNanoseconds() - start) / 1e6 / double(frames.size());
    // Scales the size per frame to a minute at 20 frames a second: 200 frames in 5 MB make 5 / 200
    // * 20 * 60 = 30 MB.
    result.megabytesPerMinute = QFileInfo(file).size() / 1e6 / double(frames.size()) * 20 * 60;
    cv::VideoCapture reader(file.toStdString(), cv::CAP_FFMPEG);
    cv::Mat decoded;
    double sum = 0;
    size_t count = 0;
    // Decoded frames are paired with the references by order alone; the count is checked first, so
    // the index stays in range.
    while (count < references.size() && reader.read(decoded)) {
        sum += psnr(decoded, references[count]);
        ++count;
    }
    // A file that gives back fewer frames than went in scores 0 rather than an average over the
    // part that could be read.
    result.meanPsnr = count == references.size() ? sum / double(count) : 0;
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Frames to encode."), QStringLiteral("N"), QStringLiteral("200"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Camera size."), QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    const QCommandLineOption folderOption(QStringLiteral("folder"), QStringLiteral("Folder for the files."), QStringLiteral("DIR"), QDir::tempPath());
    parser.addOptions({framesOption, sizeOption, folderOption});
    parser.addHelpOption();
    parser.process(app);
    const int count = parser.value(framesOption).toInt();
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    // value() gives an empty string for a missing part and toInt() gives 0 for anything that is
    // not a number, so "1920" or "axb" ends in the check below.
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    if (count <= 0 || width <= 0 || height <= 0) {
        fprintf(stderr, "recording_quality: bad --frames or --size\n");
        return 2;
    }
    const QString folder = parser.value(folderOption);

    // The scene moves through its loop; each frame carries its own counter.
    const auto scene = SimulatedScene::forSize(width, height);
    // Two bytes a pixel, 4147200 for 1920x1080. The one buffer is reused for every frame, and only
    // the bytes writeFrame reports are decoded.
    std::vector<uint8_t> jpeg(size_t(width) * size_t(height) * 2);
    FrameDecoder decoder;
    decoder.setFast(true);
    std::vector<CameraFrame> frames;
    std::vector<cv::Mat> references;
    for (int i = 0; i < count; ++i) {
        const size_t bytes = scene->writeFrame(uint32_t(i), QStringLiteral("quality"), jpeg.data(), jpeg.size());
        const CameraFrame decoded = decoder.decodeWithPlanes(jpeg.data(), bytes);
        YccPlanes planes;
        // The planes and the picture are cloned so that each stored frame owns its pixels,
        // whatever the decoder does with its buffers on the next call. All frames stay in memory,
        // about 8.3 MB each for a 1080p BGRA picture alone, so that decoding is not part of the
        // timing.
        if (!decoded.planes.empty()) {
            planes.luma = decoded.planes.luma.clone();
            planes.blue = decoded.planes.blue.clone();
            planes.red = decoded.planes.red.clone();
            planes.halfHeight = decoded.planes.halfHeight;
        }
        frames.emplace_back(decoded.picture.clone(), planes);
        cv::Mat bgr;
        cv::cvtColor(decoded.picture, bgr, cv::COLOR_BGRA2BGR);
        cv::Mat reference;
        const QRect box = letterboxRect(QSize(width, height));
        // Made anew for each frame: copying a cv::Mat shares its pixels, so a single canvas
        // outside the loop would turn all references into the last frame.
        cv::Mat picture(RecordingFormat::height, RecordingFormat::width, CV_8UC3, cv::Scalar(0, 0, 0));
        cv::resize(bgr, reference, cv::Size(box.width(), box.height()), 0, 0, cv::INTER_AREA);
        // The resized picture has exactly the size of this region, so copyTo writes into the
        // canvas; with another size it would allocate a new matrix and leave the canvas black.
        reference.copyTo(picture(cv::Rect(box.x(), box.y(), box.width(), box.height())));
        references.push_back(picture);
    }

    printf("%-28s %12s %12s %10s\n", "writer", "cpu_ms/frame", "MB/minute", "PSNR_dB");
    {
        const QString file = folder + QStringLiteral("/quality-opencv.mp4");
        cv::VideoWriter writer(file.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 20.0, cv::Size(1280, 720), true);
        writer.set(cv::VIDEOWRITER_PROP_QUALITY, 0.5);
        const Result r = measure(
            file, frames, references,
            [&writer](const CameraFrame &frame) {
                cv::Mat sized;
                // Scaling and colour conversion run inside the callback, so their CPU counts
                // towards this writer. Scaling first leaves the conversion 921600 pixels instead
                // of the 2073600 of a 1080p frame.
                cv::resize(frame.picture, sized, cv::Size(1280, 720), 0, 0, cv::INTER_LINEAR);
                cv::Mat bgr;
                cv::cvtColor(sized, bgr, cv::COLOR_BGRA2BGR);
                writer.write(bgr);
                return true;
            },
            [&writer] { writer.release(); });
        printf("%-28s %12.2f %12.2f %10.2f\n", "opencv VideoWriter (before)", r.cpuMsPerFrame, r.megabytesPerMinute, r.meanPsnr);
    }
    struct Run {
        int quantiser;
        bool fromPlanes;
    };
    // Quantiser 3 runs both ways, so those two rows differ only in whether the writer gets the
    // colour planes or the picture.
    for (const Run run : {Run {2, true}, Run {3, true}, Run {4, true}, Run {5, true}, Run {3, false}}) {
        // The "-picture" ending keeps the second run with quantiser 3 from overwriting the file of
        // the first.
        const QString file = folder + QStringLiteral("/quality-q%1%2.mp4.part").arg(run.quantiser).arg(run.fromPlanes ? "" : "-picture");
        VideoFileWriter writer(run.quantiser);
        if (!writer.open(file)) {
            fprintf(stderr, "recording_quality: cannot open %s\n", qPrintable(file));
            return 1;
        }
        const Result r = measure(
            file, frames, references,
            [&writer, run](const CameraFrame &frame) {
                return run.fromPlanes ? writer.write(frame.picture, frame.planes) : writer.write(frame.picture);
            },
            [&writer] { writer.close(); });
        const QString name = QStringLiteral("libav writer, q%1, %2").arg(run.quantiser).arg(run.fromPlanes ? "planes" : "picture");
        printf("%-28s %12.2f %12.2f %10.2f\n", qPrintable(name), r.cpuMsPerFrame, r.megabytesPerMinute, r.meanPsnr);
    }
    return 0;
}
