#pragma once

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
// They are turned on by the environment variable KORVEX_SIMULATED_CAMERAS:
//   KORVEX_SIMULATED_CAMERAS=N                N cameras, 1920x1080 motion JPEG at 30 fps
//   KORVEX_SIMULATED_CAMERAS=CAMERA;CAMERA... one camera per item, each a comma-separated list of
//     WxH             the one size the camera offers (default 1920x1080)
//     Nfps            frame rate, 1 to 120 (default 30)
//     mjpeg | yuyv    motion JPEG (default), or a raw-only camera that answers YUYV
//     open-fails      every open fails with EBUSY
//     mmap-fails      every mapping fails with ENOMEM
//     interrupt=N     the first N calls of each request fail, alternately EINTR and EAGAIN
//     fail=REQ[:ERR]  every call of request REQ fails with errno ERR (default EINVAL); REQ is one of
//                     querycap, s_fmt, reqbufs, querybuf, qbuf, dqbuf, streamon, streamoff
//     corrupt=N[:oversized] every Nth frame is not a JPEG; with :oversized it is the camera's JPEG
//                     with a header that claims 65500x65500 (motion JPEG only)
//     unplug=AT[+FOR] AT seconds after streaming starts the cable is pulled, once: the open
//                     descriptor is dead for good (readable at once, every call fails with ENODEV),
//                     the node leaves the list, and after FOR seconds (never without +FOR) the
//                     camera comes back as a new node with its controls at their defaults
//     replug=N        it comes back as node N (default: the next free number after its old one)
//     port=P          the USB port it hangs on, 1 to 63: its bus position is "usb-simulated-P"
//                     (default: its place in the list, from 1)
//     replug-port=P   it comes back plugged into port P: its bus position changes, its card
//                     name stays
//     card=NAME       the card name it reports (default "Simulated USB camera"; NAME holds no comma)
//     autofocus       the camera also has focus controls (auto and manual)
//     instruments=off the picture without the two instruments (see SimulatedInstruments), which
//                     it otherwise shows (instruments, instruments=on)
//     stall=AT[+FOR]  the same, but the frames just stop (waits time out, dequeues fail with EAGAIN)
//     file=PATH       replays the motion-JPEG frames concatenated in PATH (as `v4l2-ctl --stream-to`
//                     or `ffmpeg -c:v copy -f mjpeg` write them) in order, looping; the camera's size
//                     is that of the frames (a size option must agree), the frames go out as they
//                     are (no SIMULATED mark, controls do not change them); PATH holds no comma
//   An empty item is a default camera. The cameras are named "simulated:video0", "simulated:video1"...
// Every camera has the image controls of a common USB camera (brightness, contrast, saturation,
// white balance with auto, power-line frequency, sharpness, exposure with auto); its picture
// follows brightness and contrast, and carries the word SIMULATED.
struct SimulatedCameraSettings {
    int width = 1920;
    int height = 1080;
    int fps = 30;
    QString replayFile; // frames replayed from this file; empty: the simulated scene
    QVector<QByteArray> replayFrames; // the file's frames, read when the settings are parsed
    bool rawOnly = false;
    bool openFails = false;
    bool mmapFails = false;
    int interruptions = 0;
    QMap<QString, int> failingRequests; // request name -> errno
    int corruptEvery = 0;
    bool corruptOversized = false; // the corrupt frames claim 65500x65500 instead of being no JPEG
    double unplugAt = -1;
    double unplugFor = -1; // negative: for good
    double stallAt = -1;
    double stallFor = -1;
    int replugNode = -1;
    int port = 0;       // 0: its place in the list, from 1
    int replugPort = 0; // 0: it comes back on the same port
    QString card;       // empty: "Simulated USB camera"
    bool autofocus = false;
    bool instruments = true; // the two instruments in the picture (not in replayed frames)
};

// The JPEG frames of a file of concatenated motion-JPEG frames, in order; on failure (unreadable,
// no complete frame) an empty list, and error says why.
QVector<QByteArray> splitMotionJpeg(const QByteArray &bytes);
QVector<QByteArray> loadMotionJpegFile(const QString &path, QString *error);

// Parses the variable's text; on failure returns false and says why in error.
bool parseSimulatedCameras(const QString &text, QVector<SimulatedCameraSettings> *cameras, QString *error);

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
