/*
 * Keeps one live view going at a time by pointing the shared capture object at a widget. The
 * widget, the recording flag and the sound flag are globals, set before the capture starts. Each
 * start first stops the view before it, and a widget's ending signal stops the capture before the
 * widget is gone.
 */
#include "camera/ui/liveview.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"
#include "camera/ui/videowidget.h"

#include <QDebug>

namespace {

// The live view's widget's ending() (one widget at a time).
QMetaObject::Connection widgetEnding;

// The widget is being destroyed: a live view on it stops first.
void widgetDestroyed(VideoWidget *widget)
{
    if (liveViewWidget == widget)
        stopLiveView();
    // Tested apart from the live view, since the capture may still hold a widget as its display
    // when liveViewWidget no longer names it.
    if (captureThread && captureThread->thread.display == widget) {
        captureThread->thread.display = nullptr;
        captureThread->stop();
    }
}

} // namespace

bool startLiveView(VideoWidget *widget, bool record, bool sound, const QString &recordingPath)
{
    if (!captureThread)
        captureThread = new CaptureControl;
    stopLiveView();
    // Only the newest widget is listened to.
    QObject::disconnect(widgetEnding);
    widgetEnding = QObject::connect(widget, &VideoWidget::ending, &widgetDestroyed);
    liveViewRecording = record;
    liveViewWidget = widget;
    liveViewSound = sound;
    widget->show();
    captureThread->start(widget);
    if (record && !captureThread->startRecording(recordingPath, sound)) {
        // The picture goes on without the recording.
        liveViewRecording = false;
        return false;
    }
    return true;
}

void stopLiveView()
{
    if (liveViewWidget)
        liveViewWidget->hide();
    if (captureThread && !captureThread->stop())
        qDebug() << "failed closing camera";
    liveViewWidget = nullptr;
}

bool isLiveViewActive()
{
    return liveViewWidget && liveViewWidget->isVisible();
}

void takeScreenshot(const QString &path)
{
    if (captureThread)
        captureThread->saveScreenshot(path);
}
