#include "tracking/videoanalysis.h"

#include "tracking/scalecalibration.h"

#include <QFileInfo>

bool analyseFrames(const QString &file, const VideoFrameSource &source, cv::Size picture, double mmPerPixel,
                   VideoAnalysis *analysis, QString *error)
{
    VideoAnalysis result;
    result.file = file;
    result.picture = picture;
    // The scale and colours the recording was made with, when its track file says; a track file
    // that is there but cannot be read is said rather than passed over for the defaults.
    TrackFileHeader recorded;
    const QString trackPath = trackFilePath(file);
    QString trackError;
    const bool haveRecorded = readTrackFile(trackPath, &recorded, nullptr, &trackError);
    if (!haveRecorded && mmPerPixel <= 0 && QFileInfo::exists(trackPath)) {
        *error = trackError;
        return false;
    }
    result.header.left = haveRecorded ? recorded.left : defaultMarkerColour(Instrument::Left);
    result.header.right = haveRecorded ? recorded.right : defaultMarkerColour(Instrument::Right);

    // What no camera gives is refused: a picture larger than a camera's, a scale given by hand
    // outside the sane range for it. Said before the frames are read when the size is known.
    const auto refused = [&](const cv::Size &size) {
        if (!isCameraPictureSize(size.width, size.height)) {
            *error = QStringLiteral("%1: a picture of %2x%3: no camera gives one (at most %4x%4)")
                         .arg(file).arg(size.width).arg(size.height).arg(LargestCameraSide);
            return false;
        }
        if (mmPerPixel > 0 && !isSaneScale(mmPerPixel, size.width)) {
            *error = QStringLiteral("%1: --mm-per-pixel %2").arg(file, insaneScaleReason(mmPerPixel, size.width));
            return false;
        }
        return true;
    };
    if (!picture.empty() && !refused(picture))
        return false;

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
        image.copyTo(previous);
        repeated.append(repeat);
        if (repeat) {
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
    if (!refused(result.picture))
        return false;
    if (mmPerPixel > 0) {
        result.header.mmPerPixel = mmPerPixel;
        result.header.calibrated = true;
    } else if (haveRecorded) {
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
