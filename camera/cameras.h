#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

// Device names of every camera: the platform's cameras in its order, then the simulated ones
// (KORVEX_SIMULATED_CAMERAS).
QStringList cameraDeviceNames();

// Hands name to the capture object for its next start and remembers it as actualCamera.
void selectCamera(const QString &name);

// The start-up rule: the configured camera (selectedCamera, compared ignoring case and runs of
// white space) when it is listed. A configured camera that is not listed is still chosen when its
// name is a camera node ("/dev/video2", "simulated:video0"): the capture thread says "No camera
// connected" and waits for it, and no other camera stands in for it. Only a configured name that
// names no node (a fresh configuration) falls back to the first camera, else none.
void startupCamera();

// Whether name is a camera node name (a /dev path or a simulated camera).
bool isDeviceName(const QString &name);

// The name the start-up rule picks from list for the configured name; null when list is empty.
QString startupChoice(const QStringList &list, const QString &configured);

// Lists the cameras every 500 ms while a camera dialog is shown and reports them by a queued signal.
class CameraDetectingThread : public QThread
{
    Q_OBJECT
public:
    explicit CameraDetectingThread(QObject *parent = nullptr);
    ~CameraDetectingThread() override;

signals:
    void actualCameras(QStringList list);

protected:
    void run() override;
};
