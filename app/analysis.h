#pragma once

#include "tracking/videoanalysis.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdio>

// The analysis of a video file from the command line:
//   korvex --analyse FILE [--json] [--mm-per-pixel X] [--track-csv OUT]
// runs the station's tracker and motion figures over every frame of FILE (a station recording or
// any file FFmpeg reads; analyseVideo) without a display, and prints them. The scale is X when
// given (millimetres per pixel of FILE's own picture), else the one in the header of the
// recording's track file ("<stamp>.track.csv" beside it, which also gives the band colours),
// else the default.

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
