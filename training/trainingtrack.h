#pragma once

#include "camera/ui/cameratracking.h"
#include "history/traininglog.h"
#include "tracking/instrumenttracker.h"
#include "tracking/trackingthread.h"

#include <QString>
#include <QVector>

#include <opencv2/core.hpp>

#include <optional>

// A training's track of the instruments: the training screen's own tracking thread, registered
// with the capture thread while the training runs, and what a finished track gives (its motion
// figures and the track file beside the recording). GUI thread, except where said.

// A training's track as the tracker made it.
struct LiveTrack {
    CameraTracking setup;
    cv::Size frameSize;          // the camera's picture, which the positions are given in
    QVector<TrackSample> samples; // in time order
    qint64 skipped = 0;          // frames the tracker let go of because it was still busy
};

class TrainingTrack
{
public:
    ~TrainingTrack();

    // Starts a fresh track with the colours kept for that camera: from now on the capture thread
    // hands every frame it decodes to the tracker. No effect without a capture object.
    void start(const QString &cameraIdentity);
    // Whether a track is being made.
    bool isRunning() const { return m_running; }
    // What the latest tracked frame showed: bit 0 the left band, bit 1 the right; -1 before the
    // first frame, or when no track is being made.
    int visibility() const;
    // The setup of the track being made (or of the last one).
    const CameraTracking &setup() const { return m_setup; }
    // Ends the track (the frames already handed over are tracked first) and gives it; an empty
    // track when none was being made.
    LiveTrack stop();

private:
    TrackingThread m_thread;
    CameraTracking m_setup;
    bool m_running = false;
};

// The figures of a track, with the track itself for drawing its paths; none when it has no frame.
std::optional<TrainingMotion> trackMotion(const LiveTrack &track);
// The track of a recording, "<stamp>.track.csv" beside it: positions in pixels of the recording's
// picture (1280x720, the camera's picture letterboxed into it), times from the track's first
// frame, the scale of that picture and the colours. False with a reason when it cannot be
// written, or when the track has no frame (nothing is written then).
bool writeRecordingTrack(const QString &videoPath, const LiveTrack &track, QString *error = nullptr);
