/*
 * Turns away a missing path, a folder and a zero-byte file with a worded reason, then opens the
 * video and lets analyseFrames pull it one frame at a time through a callback. The callback holds
 * the reader by reference, so it must not outlive this call.
 */
#include "recording/analysevideo.h"

#include "recording/videoreader.h"

#include <QFileInfo>

extern "C" {
#include <libavutil/log.h>
}

bool analyseVideo(const QString &path, double mmPerPixel, VideoAnalysis *analysis, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("%1: no such file").arg(path);
        return false;
    }
    if (info.isDir()) {
        *error = QStringLiteral("%1: a folder, not a video file").arg(path);
        return false;
    }
    if (info.size() == 0) {
        *error = QStringLiteral("%1: empty file").arg(path);
        return false;
    }
    av_log_set_level(AV_LOG_QUIET);
    VideoReader video;
    if (!video.open(path, error))
        return false;
    // The decoded frame's own planes when it has them in 4:2:0 or 4:2:2, else a converted picture.
    const VideoFrameSource source = [&video](TrackerFrame *frame, qint64 *tMs) {
        if (!video.next())
            return false;
        *tMs = video.frameMs();
        *frame = TrackerFrame();
        YccPlanes planes;
        bool limitedRange = false;
        if (video.planes(&planes, &limitedRange)) {
            frame->luma = planes.luma;
            frame->blue = planes.blue;
            frame->red = planes.red;
            frame->limitedRange = limitedRange;
        } else {
            frame->picture = video.picture(VideoReader::Conversion::Point);
        }
        // A decoded frame that gave neither a luma plane nor a picture returns false, the same
        // answer as at the end of the video.
        return !frame->luma.empty() || !frame->picture.empty();
    };
    return analyseFrames(path, source, video.size(), mmPerPixel, analysis, error);
}
