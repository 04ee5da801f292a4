#pragma once

#include "camera/v4l2device.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <linux/videodev2.h>

// One image control as the camera reports it (VIDIOC_QUERYCTRL and VIDIOC_G_CTRL).
struct CameraControlInfo {
    quint32 id = 0;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int defaultValue = 0;
    int value = 0;
    bool menu = false; // a menu control (exposure mode, power-line frequency)
};

// The image controls the station offers, in the order remembered values are applied: each
// automatic mode before the manual value it governs, so that the manual value is accepted.
const QVector<quint32> &imageControlIds();

// The name a control is remembered under ("brightness", "white_balance_auto"...); empty for others.
QString controlKey(quint32 id);
quint32 controlIdOfKey(const QString &key);

// Exposure mode values of a camera's exposure control: manual, and the automatic mode to use
// (aperture priority, the automatic mode of USB cameras, when the camera lists it).
constexpr int manualExposure = V4L2_EXPOSURE_MANUAL;
int automaticExposure(const CameraControlInfo &exposureMode);

// The controls of imageControlIds that the open camera on fd has, with their current values.
QVector<CameraControlInfo> queryImageControls(const V4l2Device &device, int fd);

// VIDIOC_S_CTRL, retried on EINTR/EAGAIN; a failure is reported on standard error.
bool writeCameraControl(const V4l2Device &device, int fd, quint32 id, int value);

// What tells one camera from another whatever node it is listed under: its card name and the bus
// position it hangs on (VIDIOC_QUERYCAP), as "card@bus".
QString cameraIdentity(const v4l2_capability &capability);
// The card name part of an identity: the same camera plugged into another port keeps it.
QString cameraCard(const QString &identity);

// The image settings a user chose, remembered per camera identity in "camera_settings.xml"
// beside config.xml. Safe to use from any thread. A damaged file (not well-formed, not UTF-8, a
// DTD, another root element) is kept aside as "camera_settings.xml.broken" when it is first read,
// and the cameras start from their defaults; a file that cannot be read is never written over.
namespace CameraSettingsFile {
QString path();
// Remembered values of that camera: control key -> value.
QMap<QString, int> load(const QString &identity);
// Remembers one value; returns false when the file cannot be written.
bool store(const QString &identity, const QString &key, int value);
// Gives a camera found in place of another (the same camera on another port) the values
// remembered for that other one, when it has none of its own.
bool carryOver(const QString &from, const QString &identity);

// The camera chosen on this station is kept by identity beside the node config.xml names (node
// numbers change between boots). The identity kept for that node; empty when none is kept, or
// when it was kept for another node (config.xml was changed without it).
QString chosenIdentity(const QString &node);
// Keeps the chosen camera's identity and node (an empty identity: a camera the user has just
// chosen, whose identity is learned when it is opened); returns false when the file cannot be
// written.
bool storeChosen(const QString &identity, const QString &node);
// Other settings remembered for that camera (the instruments' marker colours, the scale): the
// attributes of its element `name`, empty when it has none.
QMap<QString, QString> loadEntry(const QString &identity, const QString &name);
// Replaces the attributes of that element (an empty map removes it); returns false when the file
// cannot be written.
bool storeEntry(const QString &identity, const QString &name, const QMap<QString, QString> &attributes);
// Where a damaged file was kept aside during this run; empty when none was.
QString keptAside();
} // namespace CameraSettingsFile
