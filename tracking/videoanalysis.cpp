/*
 * Tracks a video frame by frame and works out its motion figures. The band colours are settled
 * before the first frame, from the recording's track file or the defaults; the scale is settled
 * after the last one, when the picture's size is known. The caller's analysis is written on
 * success alone.
 */
#include "tracking/videoanalysis.h"

#include "tracking/scalecalibration.h"

bool analyseFrames(const QString &file, const VideoFrameSource &source, cv::Size picture, double mmPerPixel,
                   VideoAnalysis *analysis, QString *error)
{
    VideoAnalysis result;
    result.file = file;
    result.picture = picture;
    // The scale and colours the recording was made with, when its track file says.
    TrackFileHeader recorded;
    // Null samples read the header alone. Without a readable file the defaults apply, and its
    // reason is not passed on.
    const bool haveRecorded = readTrackFile(trackFilePath(file), &recorded, nullptr);
    result.header.left = haveRecorded ? recorded.left : defaultMarkerColour(Instrument::Left);
    result.header.right = haveRecorded ? recorded.right : defaultMarkerColour(Instrument::Right);

    InstrumentTracker tracker;
    tracker.setColours(result.header.left, result.header.right);
    TrackerFrame frame;
    qint64 tMs = 0;
    // Frames that repeat the picture before them are not tracked: their positions come from the
    // frames around them.
    cv::Mat previous;
    QVector<bool> repeated;
    while (source(&frame, &tMs)) {
        if (result.picture.empty())
            result.picture = frame.hasPlanes() ? frame.luma.size() : frame.picture.size();
        const cv::Mat &image = frame.hasPlanes() ? frame.luma : frame.picture;
        const bool repeat = repeatsPicture(image, previous);
        // A deep copy, because the source may reuse the frame's pixels on its next call.
        image.copyTo(previous);
        repeated.append(repeat);
        if (repeat) {
            // Holds the frame's time and keeps samples and `repeated` in step, index by index, for
            // the bridging after the loop, which must come before the metrics.
            TrackSample placeholder;
            placeholder.tMs = tMs;
            result.samples.append(placeholder);
        } else {
            result.samples.append(tracker.track(frame, tMs));
        }
    }
    bridgeRepeatedFrames(&result.samples, repeated);
    if (result.samples.isEmpty() || result.picture.empty()) {
        *error = QStringLiteral("%1: no picture of the video decodes").arg(file);
        return false;
    }
    if (result.samples.size() == 1) {
        *error = QStringLiteral("%1: not a video file (a single picture)").arg(file);
        return false;
    }
    result.header.picture = result.picture;
    if (mmPerPixel > 0) {
        result.header.mmPerPixel = mmPerPixel;
        result.header.calibrated = true;
    } else if (haveRecorded) {
        // Keeps the width in millimetres the same: 0.225 mm per pixel at 1280 wide becomes 0.45
        // for a video 640 wide.
        result.header.mmPerPixel = recorded.mmPerPixel * recorded.picture.width / result.picture.width;
        result.header.calibrated = recorded.calibrated;
    } else {
        result.header.mmPerPixel = defaultMmPerPixel(result.picture.width);
        result.header.calibrated = false;
    }
    result.metrics = motionMetrics(result.samples, result.header.mmPerPixel);
    *analysis = result;
    return true;
}
