#pragma once

#include "simcam/simulatedinstruments.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

// Simulated cameras are described by the environment variable KORVEX_SIMULATED_CAMERAS.
constexpr int maxSimulatedCameras = 8;

// The variable reads:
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
//     scene=box       the box (see SimulatedLook) instead of the plain scene of flat bands on a green
//                     field (scene=plain, the default)
//   and the box's look (SimulatedLook; any of these shows the box):
//     lamp=P          the lamp at P percent (10-150, default 100)
//     gain=off        the camera does not raise a dim picture (gain=auto: up to three times)
//     light=K         the lamp's colour temperature in kelvin (2500-9000; the camera is set for 4600)
//     vignette=F      the share of light lost toward the corners (0-0.9, default 0.45)
//     drift           auto exposure and white balance wander (every frame is encoded whole)
//     noise=S         the sensor's noise in levels (0-20, default 2.5)
//     left=C right=C  the bands' colours: green, magenta, pink, blue, yellow, orange, red, cyan,
//                     violet or RRGGBB (defaults green and magenta)
//     band=F          bands F times their size (0.3-2)
//     exposure=MS     the exposure a frame's motion blur covers (0-40 ms, default 8)
//     speed=F         the instruments' script F times as fast (0.25-4)
//     gloss=F         the tape's shine (0 matte to 1 glossy, default 0.5)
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
    SimulatedLook look;
};

// The JPEG frames of a file of concatenated motion-JPEG frames, in order; on failure (unreadable,
// no complete frame) an empty list, and error says why.
QVector<QByteArray> splitMotionJpeg(const QByteArray &bytes);
QVector<QByteArray> loadMotionJpegFile(const QString &path, QString *error);

// Parses the variable's text; on failure returns false and says why in error.
bool parseSimulatedCameras(const QString &text, QVector<SimulatedCameraSettings> *cameras, QString *error);

// Parses the variable's text; on failure returns false and says why in error.
bool parseSimulatedCameras(const QString &text, QVector<SimulatedCameraSettings> *cameras, QString *error);
