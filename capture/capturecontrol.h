#pragma once

#include "capture/v4l2device.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <linux/videodev2.h>

#include <atomic>

class CapThread;
class VideoWidget;

// Writes the frames of a recording to the video file (mp4v, 1280x720, 20 fps).
class Recorder : public QThread
{
public:
    explicit Recorder(CapThread *owner);

    void addFrame(const cv::Mat &frame);

    cv::VideoWriter writer;
    CapThread *capture;
    std::atomic_bool busy {false};

protected:
    void run() override;
};

// The capture thread: opens the V4L2 device, streams, decodes, shows and queues for recording.
class CapThread : public QThread
{
public:
    CapThread();

    VideoWidget *display = nullptr;
    void *bufferStart = nullptr;
    int fd = -1;
    QString deviceName;
    std::atomic_bool running {false};
    std::atomic_bool recording {false};
    Recorder recorder;
    QString recordingPath;
    v4l2_buffer buffer {};

protected:
    void run() override;
};

// The one capture object of the process; every operation is called on the GUI thread.
class CaptureControl
{
public:
    void setDevice(const QString &deviceName);
    bool start(VideoWidget *display);
    bool stop();
    bool startRecording(const QString &path, bool withSound);
    void saveScreenshot(const QString &path);
    void setControl(int control, long value);
    void setAutoWhiteBalance(bool on);

    CapThread thread;
};

// Live view: move the camera image from one widget to another.
void startLiveView(VideoWidget *widget, bool record, bool sound, const QString &recordingPath);
void stopLiveView();
bool isLiveViewActive();
void takeScreenshot(const QString &path);
