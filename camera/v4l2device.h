#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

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

// The table that serves a device name: a simulated camera's, or libv4l2 itself.
const V4l2Device &deviceFor(const QString &deviceName);
