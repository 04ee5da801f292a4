#pragma once

#include "tracking/instrumenttracker.h"
#include "tracking/markercolour.h"

#include <QString>
#include <QVector>

#include <opencv2/core.hpp>

// The track of a recorded training, "<stamp>.track.csv" beside "<stamp>.mp4": a header of lines
// starting with '#' (the picture's size, its scale, the band colours), the column names, then one
// row per tracked frame, positions in pixels of that picture (empty while a band is not seen):
//
//   # korvex track
//   # picture 1280x720
//   # mm_per_pixel 0.225 default
//   # left hue 75-165 saturation 120-255 value 100-255
//   # right hue 280-340 saturation 100-255 value 90-255
//   t_ms,left_x,left_y,left_visible,right_x,right_y,right_visible
//   0,640.25,300.50,1,,,0
struct TrackFileHeader {
    cv::Size picture;
    double mmPerPixel = 0;
    bool calibrated = false; // the scale was measured with the card (else it is the default)
    MarkerColour left;
    MarkerColour right;
};

// "<stamp>.track.csv" for the recording "<stamp>.mp4" (any extension is replaced).
QString trackFilePath(const QString &videoPath);

// Writes the file in one piece (a reader never sees it half written). False with a reason when it
// cannot be written.
bool writeTrackFile(const QString &path, const TrackFileHeader &header, const QVector<TrackSample> &samples,
                    QString *error = nullptr);

// Reads a track file; samples may be null to read the header alone. False with a reason when the
// file cannot be read or is not a track file (rows that do not parse make it fail too), or when
// its header gives a picture no camera gives or a scale outside the sane range (isSaneScale).
bool readTrackFile(const QString &path, TrackFileHeader *header, QVector<TrackSample> *samples, QString *error = nullptr);

// Samples given in pixels of a picture of size `from`, moved into `into` (the part of another
// picture the first one fills, e.g. the recording's 1280x720 with black bars).
QVector<TrackSample> mapTrack(const QVector<TrackSample> &samples, const cv::Size &from, const cv::Rect &into);
