#pragma once

// Helpers of the capture tests: simulated cameras, reading recordings back, process resources.

#include "simcam/simulatedcamera.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <opencv2/videoio.hpp>

namespace CaptureTesting {

// Replaces the simulated cameras with the ones described by `cameras`; returns the name of camera `index`.
inline QString useCameras(const QString &cameras, int index = 0)
{
    QString error;
    if (!SimulatedCameras::instance().configure(cameras, &error))
        qFatal("bad camera description %s: %s", qPrintable(cameras), qPrintable(error));
    return SimulatedCameras::instance().names().value(index);
}

// What a recording holds, read back with OpenCV's FFmpeg reader.
struct VideoFile {
    bool opened = false;
    QString fourcc;
    int width = 0;
    int height = 0;
    double fps = 0;
    int frames = 0; // counted by decoding every frame
    double seconds() const { return fps > 0 ? frames / fps : 0; }
};

inline VideoFile readVideo(const QString &path, std::vector<cv::Mat> *decoded = nullptr)
{
    VideoFile file;
    cv::VideoCapture capture(path.toStdString(), cv::CAP_FFMPEG);
    file.opened = capture.isOpened();
    if (!file.opened)
        return file;
    const int code = int(capture.get(cv::CAP_PROP_FOURCC));
    for (int i = 0; i < 4; ++i)
        file.fourcc.append(QChar(char((code >> (8 * i)) & 0xFF)));
    file.width = int(capture.get(cv::CAP_PROP_FRAME_WIDTH));
    file.height = int(capture.get(cv::CAP_PROP_FRAME_HEIGHT));
    file.fps = capture.get(cv::CAP_PROP_FPS);
    cv::Mat frame;
    while (capture.read(frame)) {
        ++file.frames;
        if (decoded)
            decoded->push_back(frame.clone());
    }
    return file;
}

inline int countEntries(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

inline int openDescriptors() { return countEntries(QStringLiteral("/proc/self/fd")); }
inline int threads() { return countEntries(QStringLiteral("/proc/self/task")); }

// The names of the process's threads now.
inline QStringList threadNames()
{
    QStringList names;
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &id : ids) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(id));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll().trimmed()));
    }
    return names;
}

// Resident memory of the process in KiB.
inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace CaptureTesting
