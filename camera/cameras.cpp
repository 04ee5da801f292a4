/*
 * Decides which camera the station uses and hands its name to the capture object. At start-up the
 * listed names are matched against the configured one, and the pick goes through selectCamera. The
 * scan thread repeats the same listing and emits it, leaving any reaction to whoever is connected.
 */
#include "camera/cameras.h"

#include "base/globals.h"
#include "camera/cameracontrols.h"
#include "camera/capturecontrol.h"
#include "camera/v4l2device.h"

#include <QCameraInfo>
#include <QDebug>

QStringList cameraDeviceNames()
{
    QStringList names;
    const QList<QCameraInfo> cameras = QCameraInfo::availableCameras();
    for (const QCameraInfo &camera : cameras)
        names.append(camera.deviceName());
    names.append(extraDeviceNames());
    return names;
}

// The stored identity goes along only when name is the configured camera; otherwise an empty one
// is passed, and the capture thread goes by the node name.
void selectCamera(const QString &name)
{
    qDebug() << "camera" << name;
    actualCamera = name;
    // The chosen camera is looked for by its identity, wherever it is listed now.
    if (captureThread)
        captureThread->setDevice(name, name == selectedCamera ? CameraSettingsFile::chosenIdentity(name) : QString());
    qDebug() << "camera 2" << actualCamera;
}

bool isDeviceName(const QString &name)
{
    const QString trimmed = name.simplified();
    return trimmed.startsWith(QLatin1String("/dev/")) || trimmed.startsWith(QLatin1String("simulated:"));
}

QString startupChoice(const QStringList &list, const QString &configured)
{
    const QString wanted = configured.simplified();
    for (const QString &name : list) {
        // Returns the listed spelling, so " /DEV/video2 " in the configuration selects
        // "/dev/video2".
        if (name.simplified().compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    // A camera chosen on this station that is not there (yet): it is waited for, and no other
    // camera stands in for it.
    if (isDeviceName(wanted))
        return wanted;
    return list.isEmpty() ? QString() : list.first();
}

void startupCamera()
{
    qDebug() << "start processing cameras";
    const QStringList list = cameraDeviceNames();
    qDebug() << list;
    const QString choice = startupChoice(list, selectedCamera);
    if (!choice.isNull())
        selectCamera(choice);
}

CameraDetectingThread::CameraDetectingThread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("camera scan"));
}

CameraDetectingThread::~CameraDetectingThread()
{
    // A QThread must not be destroyed while running. The 10 ms slices in run let this wait end
    // soon instead of after a full 500 ms pause.
    requestInterruption();
    wait();
}

void CameraDetectingThread::run()
{
    constexpr int periodMs = 500;
    constexpr int stepMs = 10;
    while (!isInterruptionRequested()) {
        emit actualCameras(cameraDeviceNames());
        for (int slept = 0; slept < periodMs && !isInterruptionRequested(); slept += stepMs)
            msleep(stepMs);
    }
}
