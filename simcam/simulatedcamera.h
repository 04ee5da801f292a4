#pragma once

#include "simcam/motionjpegfile.h"
#include "simcam/simulatedcameraoptions.h"
#include "simcam/simulatedinstruments.h"
#include "camera/v4l2device.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

// Simulated V4L2 cameras: in-process doubles of a USB camera driver behind the same five calls as
// libv4l2. Each open hands out a real descriptor (an eventfd) that select() waits on; frames arrive
// at the camera's rate from a driver thread, into buffers mapped from a memfd.
//
// They are turned on by the environment variable KORVEX_SIMULATED_CAMERAS (simcam/simulatedcameraoptions.h
// says how it describes them).

// What a simulated camera has seen, for diagnostics and tests.
struct SimulatedCameraStats {
    int opens = 0;              // successful opens
    int openNow = 0;            // descriptors open now
    int mappingsNow = 0;        // buffer mappings not unmapped yet
    int streaming = 0;          // descriptors streaming now
    int framesFilled = 0;       // frames the driver put into a buffer
    int framesDropped = 0;      // frames that found no queued buffer
    int framesDequeued = 0;
    QMap<QString, int> calls;   // request name -> calls, failed ones included
};

// Makes the simulated cameras of KORVEX_SIMULATED_CAMERAS (read at their first use) listed and
// opened like the system's cameras. Called once at start-up, on the GUI thread.
void registerSimulatedCameras();

class SimulatedCameras
{
public:
    // The cameras of KORVEX_SIMULATED_CAMERAS (read at first use).
    static SimulatedCameras &instance();

    QStringList names() const;
    bool contains(const QString &name) const;
    SimulatedCameraSettings settings(const QString &name) const;
    SimulatedCameraStats stats(const QString &name) const;
    // Where the instruments' bands truly are in the frame of that sequence number (as VIDIOC_DQBUF
    // reports it) of that camera, in pixels of its picture: the frame shows them as they are
    // sequence / fps seconds into the stream. Both unseen for a camera without instruments.
    SimulatedInstruments::Truth instrumentTruth(const QString &name, uint32_t sequence) const;

    // Replaces the list of cameras with the ones the text describes (same syntax as the
    // variable); descriptors open now keep their camera. On bad text returns false and keeps
    // the cameras it had.
    bool configure(const QString &text, QString *error = nullptr);

    // The five calls of every simulated camera.
    const V4l2Device &device() const;

private:
    SimulatedCameras();
};
