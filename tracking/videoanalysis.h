#pragma once

#include "tracking/instrumenttracker.h"
#include "tracking/motionmetrics.h"
#include "tracking/trackfile.h"

#include <QString>
#include <QVector>

#include <functional>

// The analysis of a video's frames: the station's tracker and motion figures over every frame,
// without a display. The frames come from a source (a video file's reader, a test's pictures),
// so the analysis knows nothing of how they are decoded.

// Fills the next frame (its pixels may be views valid until the next call) and its time in
// milliseconds from the first frame; false at the end.
using VideoFrameSource = std::function<bool(TrackerFrame *frame, qint64 *tMs)>;

// One video's track and figures.
struct VideoAnalysis {
    QString file;
    cv::Size picture;
    TrackFileHeader header; // the scale and colours used, for the video's picture
    QVector<TrackSample> samples;
    MotionMetrics metrics;
};

// Tracks every frame of the video file (named for the reasons and for its track file) that
// source gives, picture being the size the file states (empty: the first frame's). The scale is
// mmPerPixel when above zero (millimetres per pixel of the video's own picture), else the one in
// the header of the recording's track file ("<stamp>.track.csv" beside it, which also gives the
// band colours), else the default. False with a reason naming the file when no frame decodes or
// the video is a single picture.
bool analyseFrames(const QString &file, const VideoFrameSource &source, cv::Size picture, double mmPerPixel,
                   VideoAnalysis *analysis, QString *error);
