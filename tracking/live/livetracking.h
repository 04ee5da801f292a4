#pragma once

#include "history/traininglog.h"
#include "tracking/instrumenttracker.h"
#include "tracking/markercolour.h"
#include "tracking/scalecalibration.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <opencv2/core.hpp>

#include <optional>

// The instrument tracking of the station's live view: what is kept per camera (the bands'
// colours and the scale, in camera_settings.xml beside the camera's image controls), the track of
// a training, fed by the capture thread, and what a finished track gives (its motion figures and
// the track file beside the recording). GUI thread, except where said.

// What a camera is tracked with: the colours learned for it and its calibration, else the
// built-in colours and the default scale.
struct CameraTracking {
    MarkerColour left = defaultMarkerColour(Instrument::Left);
    MarkerColour right = defaultMarkerColour(Instrument::Right);
    ScaleCalibration scale; // not valid: never calibrated

    const MarkerColour &colour(Instrument instrument) const { return instrument == Instrument::Left ? left : right; }
    // Millimetres per pixel of that camera's picture `width` pixels wide.
    double mmPerPixel(int width) const { return scale.isValid() ? scale.mmPerPixelAt(width) : defaultMmPerPixel(width); }
};

// Any thread (the file is read under its own lock). An empty identity gives the defaults.
CameraTracking loadCameraTracking(const QString &cameraIdentity);
// Stores a band's colour learned for that camera; false when the file cannot be written.
bool storeMarkerColour(const QString &cameraIdentity, Instrument instrument, const MarkerColour &colour);
// The camera's bands back to the built-in green and magenta.
bool resetMarkerColours(const QString &cameraIdentity);
bool storeScaleCalibration(const QString &cameraIdentity, const ScaleCalibration &calibration);

// A colour to draw a band's dot or path in: the middle of its hue range, bright and saturated.
QColor markerDisplayColour(const MarkerColour &colour);

// A training's track as the capture thread's tracker made it.
struct LiveTrack {
    CameraTracking setup;
    cv::Size frameSize;          // the camera's picture, which the positions are given in
    QVector<TrackSample> samples; // in time order
    qint64 skipped = 0;          // frames the tracker let go of because it was still busy
};

// Starts a fresh track of the live view with the colours kept for that camera: from now on the
// capture thread hands every frame it decodes to its tracker. No effect without a capture object.
void startLiveTracking(const QString &cameraIdentity);
// Whether a track is being made.
bool isLiveTracking();
// What the latest tracked frame showed: bit 0 the left band, bit 1 the right; -1 before the first
// frame, or when no track is being made.
int liveTrackingVisibility();
// The setup of the track being made (or of the last one).
const CameraTracking &liveTrackingSetup();
// Ends the track (the frames already handed over are tracked first) and gives it; an empty track
// when none was being made.
LiveTrack stopLiveTracking();

// The figures of a track; none when it has no frame.
std::optional<TrainingMotion> trackMotion(const LiveTrack &track);
// The track of a recording, "<stamp>.track.csv" beside it: positions in pixels of the recording's
// picture (1280x720, the camera's picture letterboxed into it), times from the track's first
// frame, the scale of that picture and the colours. False with a reason when it cannot be
// written, or when the track has no frame (nothing is written then).
bool writeRecordingTrack(const QString &videoPath, const LiveTrack &track, QString *error = nullptr);
