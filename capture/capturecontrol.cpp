// Placeholder bodies so the tree links while the capture engine is written.
#include "capture/capturecontrol.h"

Recorder::Recorder(CapThread *owner) : capture(owner) {}
void Recorder::addFrame(const cv::Mat &) {}
void Recorder::run() {}
CapThread::CapThread() : recorder(this) {}
void CapThread::run() {}
void CaptureControl::setDevice(const QString &name) { thread.deviceName = name; }
bool CaptureControl::start(VideoWidget *display) { thread.display = display; return true; }
bool CaptureControl::stop() { return true; }
bool CaptureControl::startRecording(const QString &, bool) { return true; }
void CaptureControl::saveScreenshot(const QString &) {}
void CaptureControl::setControl(int, long) {}
void CaptureControl::setAutoWhiteBalance(bool) {}
void startLiveView(VideoWidget *, bool, bool, const QString &) {}
void stopLiveView() {}
bool isLiveViewActive() { return false; }
void takeScreenshot(const QString &) {}
