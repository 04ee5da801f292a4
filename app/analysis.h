#pragma once

#include "tracking/instrumenttracker.h"
#include "tracking/motionmetrics.h"
#include "tracking/trackfile.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdio>

// The analysis of a video file from the command line:
//   korvex --analyse FILE [--json] [--mm-per-pixel X] [--track-csv OUT]
// runs the station's tracker and motion figures over every frame of FILE (a station recording or
// any file FFmpeg reads) without a display. The scale is X when given (millimetres per pixel of
// FILE's own picture), else the one in the header of the recording's track file
// ("<stamp>.track.csv" beside it, which also gives the band colours), else the default.

// One video's track and figures.
struct VideoAnalysis {
    QString file;
    cv::Size picture;
    TrackFileHeader header; // the scale and colours used, for FILE's picture
    QVector<TrackSample> samples;
    MotionMetrics metrics;
};

// Tracks every frame of the video at path. mmPerPixel > 0 overrides the scale. False with a reason
// (naming the file) when the file is missing, empty, not a video or holds no picture that decodes.
bool analyseVideo(const QString &path, double mmPerPixel, VideoAnalysis *analysis, QString *error);

// The figures as one JSON object: file, duration_s, mm_per_pixel, calibrated, left and right
// (visible_s, out_of_view_s, path_mm, mean_speed_mm_s, idle_s, movements, smoothness_ldlj,
// working_area_cm2), both_idle_s, mean_tip_distance_mm, left_share_of_path; a figure that
// could not be measured is null; calibrated is true for a scale given or measured with the card.
QString analysisJson(const VideoAnalysis &analysis);
// The figures as a table for people; distances carry "≈" when the scale is the default.
QString analysisText(const VideoAnalysis &analysis);

// Answers `korvex --analyse ...` (arguments without the program name); returns the exit code:
// 0 done, 2 when the file cannot be analysed or the arguments are wrong (the reason on err).
int runAnalysisCommand(const QStringList &arguments, std::FILE *out, std::FILE *err);
