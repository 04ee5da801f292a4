#include "camera/ui/camerachoice.h"

#include "base/config.h"
#include "base/globals.h"
#include "camera/cameracontrols.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"

CameraChoice::CameraChoice(QComboBox *list)
    : m_list(list)
    , m_detector(new CameraDetectingThread)
{
}

CameraChoice::~CameraChoice()
{
    delete m_detector;
}

void CameraChoice::restartDetection()
{
    // A detection asked to stop a moment ago may still be finishing its turn.
    if (m_detector->isRunning()) {
        m_detector->requestInterruption();
        m_detector->wait();
    }
    m_detector->start();
}

void CameraChoice::stopPreview()
{
    stopLiveView();
}

void CameraChoice::refresh(const QStringList &names, const std::function<void(const QString &)> &pickHandler)
{
    if (!m_list || !m_list->isVisible())
        return;
    m_list->clear();
    m_list->addItems(names);
    // The configured camera, also while it is away (its preview says "No camera connected" and
    // waits for it); the first camera only when none was ever chosen.
    if (!names.contains(selectedCamera) && isDeviceName(selectedCamera)) {
        pickHandler(selectedCamera);
        m_list->setCurrentIndex(-1);
        return;
    }
    if (names.isEmpty())
        return;
    const QString choice = names.contains(selectedCamera) ? selectedCamera : names.first();
    pickHandler(choice);
    m_list->setCurrentText(choice);
}

bool CameraChoice::pick(const QString &name)
{
    if (isLiveViewActive()) {
        if (name == actualCamera)
            return false;
        // The configured camera awaited while it is away is no choice of the user's.
        const bool listed = !m_list || m_list->findText(name) >= 0;
        const QString current = m_list ? m_list->currentText() : name;
        if (listed) {
            setConfigElement(configPath, QStringLiteral("selected_camera"), current);
            selectedCamera = current;
            // Whatever camera is under that node now is the one chosen; its identity is kept
            // once it is open.
            CameraSettingsFile::storeChosen(QString(), current);
        }
    }
    stopLiveView();
    return true;
}

void CameraChoice::accept(const QString &name)
{
    if (name.isEmpty() || (m_list && m_list->findText(name) < 0))
        return;
    if (name != selectedCamera)
        setConfigElement(configPath, QStringLiteral("selected_camera"), name);
    selectedCamera = name;
    // The camera shown is open now: its identity is known; else it is kept once it is open.
    const QString identity = captureThread && actualCamera == name ? captureThread->cameraIdentity() : QString();
    if (identity.isEmpty() || CameraSettingsFile::chosenIdentity(name) != identity)
        CameraSettingsFile::storeChosen(identity, name);
}

void CameraChoice::showPreview(const QString &name, VideoWidget *widget)
{
    selectCamera(name);
    startLiveView(widget, false, false, QString());
}
