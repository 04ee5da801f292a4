#include "camera/ui/liveview.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"
#include "camera/ui/videowidget.h"

#include <QDebug>

bool startLiveView(VideoWidget *widget, bool record, bool sound, const QString &recordingPath)
{
    if (!captureThread)
        captureThread = new CaptureControl;
    stopLiveView();
    liveViewRecording = record;
    liveViewWidget = widget;
    liveViewSound = sound;
    widget->show();
    captureThread->start(widget);
    if (record && !captureThread->startRecording(recordingPath, sound)) {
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

void liveViewWidgetDestroyed(VideoWidget *widget)
{
    if (liveViewWidget == widget)
        stopLiveView();
    if (captureThread && captureThread->thread.display == widget) {
        captureThread->thread.display = nullptr;
        captureThread->stop();
    }
}

void takeScreenshot(const QString &path)
{
    if (captureThread)
        captureThread->saveScreenshot(path);
}
