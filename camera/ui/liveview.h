#pragma once

#include <QString>

class VideoWidget;

// Live view: move the camera image from one widget to another. False when a recording was asked
// for and did not start (liveViewRecording is then false). A live view stops before its widget
// is destroyed.
bool startLiveView(VideoWidget *widget, bool record, bool sound, const QString &recordingPath);
void stopLiveView();
bool isLiveViewActive();
void takeScreenshot(const QString &path);
