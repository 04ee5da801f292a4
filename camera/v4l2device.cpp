#include "capture/v4l2device.h"

#include "capture/simulatedcamera.h"

#include <libv4l2.h>

const V4l2Device &libv4l2Device()
{
    static const V4l2Device table {v4l2_open, v4l2_ioctl, v4l2_mmap, v4l2_munmap, v4l2_close};
    return table;
}

const V4l2Device &deviceFor(const QString &deviceName)
{
    if (SimulatedCameras::instance().contains(deviceName))
        return SimulatedCameras::instance().device();
    return libv4l2Device();
}
