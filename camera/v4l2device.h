#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>

// The five libv4l2 calls through which the capture thread reaches a camera.
struct V4l2Device {
    int (*open)(const char *file, int oflag, ...);
    int (*ioctl)(int fd, unsigned long int request, ...);
    void *(*mmap)(void *start, size_t length, int prot, int flags, int fd, int64_t offset);
    int (*munmap)(void *start, size_t length);
    int (*close)(int fd);
};

// libv4l2 itself: the table of every real camera.
const V4l2Device &libv4l2Device();

// Cameras that are not system video nodes (the simulated cameras) are served by a table of their
// own: names gives the names they answer to now, asked each time a camera is listed or opened.
// Registered once, on the GUI thread, before the first camera is listed.
void registerExtraDevices(std::function<QStringList()> names, const V4l2Device &device);
// The names of the registered extra cameras (none when nothing is registered).
QStringList extraDeviceNames();

// The table that serves a device name: a registered extra camera's, or libv4l2 itself.
const V4l2Device &deviceFor(const QString &deviceName);
