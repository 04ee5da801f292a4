#pragma once

#include "tracking/videoanalysis.h"

#include <QString>

// The analysis of a video file (a station recording, or any file FFmpeg reads): its frames read
// with the video reader and handed to the tracking's analysis. mmPerPixel > 0 overrides the
// scale. False with a reason (naming the file) when the file is missing, empty, not a video or
// holds no picture that decodes. FFmpeg's own messages are silenced from then on, so the reason
// is said once.
bool analyseVideo(const QString &path, double mmPerPixel, VideoAnalysis *analysis, QString *error);
