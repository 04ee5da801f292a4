#pragma once

#include "camera/cameras.h"

#include <QComboBox>
#include <QPointer>

#include <functional>

class VideoWidget;

// The camera list of the camera dialogs (the first-run camera choice and the settings dialog): the
// detection while the dialog is shown, the list refresh rule and the pick rule.
//
// A dialog owns one, passes its camera combo box, and calls it from its handlers:
//   showEvent:            startDetection(this, &Dialog::getActualCameras)
//   hideEvent:            stopDetection(this, &Dialog::getActualCameras)
//   getActualCameras:     refresh(list, [this](const QString &n) { on_xxx_activated(n); })
//   on_xxx_activated:     if (pick(name)) { start the preview: showPreview(name, widget) ... }
class CameraChoice
{
public:
    explicit CameraChoice(QComboBox *list);
    ~CameraChoice();
    CameraChoice(const CameraChoice &) = delete;
    CameraChoice &operator=(const CameraChoice &) = delete;

    // Show: reports of the detection thread go to the dialog's slot; detection starts (the first
    // report comes about 500 ms later).
    template <typename Dialog> void startDetection(Dialog *dialog, void (Dialog::*slot)(QStringList))
    {
        QObject::connect(m_detector, &CameraDetectingThread::actualCameras, dialog, slot, Qt::UniqueConnection);
        restartDetection();
    }

    // Hide: detection stops, the live view stops, the reports are disconnected.
    template <typename Dialog> void stopDetection(Dialog *dialog, void (Dialog::*slot)(QStringList))
    {
        m_detector->requestInterruption();
        stopPreview();
        QObject::disconnect(m_detector, &CameraDetectingThread::actualCameras, dialog, slot);
    }

    // The refresh rule: the list is rebuilt from names; then the configured camera (selectedCamera,
    // exact comparison) if listed, else the first camera, goes to pickHandler and becomes the
    // current entry. An empty list picks nothing. Reports that arrive while the list is hidden
    // (queued just before the dialog was hidden) are ignored.
    void refresh(const QStringList &names, const std::function<void(const QString &)> &pickHandler);

    // The pick rule. Returns false when a live view runs on that camera already (nothing to do).
    // Otherwise, when a live view runs, the list's current text is saved as the selected camera
    // (config.xml and selectedCamera); then the live view is stopped and true returned: the caller
    // starts the preview on name.
    bool pick(const QString &name);

    // The camera the user accepts (NEXT on the camera shown): stored as the chosen camera in
    // config.xml with its identity when it is open, as a change of camera is.
    void accept(const QString &name);

    // The plain preview start: selectCamera, then a live view without recording on widget.
    static void showPreview(const QString &name, VideoWidget *widget);

    CameraDetectingThread *detector() const { return m_detector; }

private:
    void restartDetection();
    static void stopPreview();

    QPointer<QComboBox> m_list;
    CameraDetectingThread *m_detector;
};
