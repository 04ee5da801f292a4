/*
 * Chooses the table of calls that serves a camera: the registered extra table for names its list
 * currently contains, libv4l2 for the rest.
 */
#include "camera/v4l2device.h"

#include <libv4l2.h>

const V4l2Device &libv4l2Device()
{
    static const V4l2Device table {v4l2_open, v4l2_ioctl, v4l2_mmap, v4l2_munmap, v4l2_close};
    return table;
}

namespace {
struct ExtraDevices {
    std::function<QStringList()> names;
    const V4l2Device *device = nullptr;
};

ExtraDevices &extraDevices()
{
    static ExtraDevices devices;
    return devices;
}
} // namespace

void registerExtraDevices(std::function<QStringList()> names, const V4l2Device &device)
{
    // The table is kept by address, so it must outlive its use here.
    extraDevices() = {std::move(names), &device};
}

QStringList extraDeviceNames()
{
    const ExtraDevices &extra = extraDevices();
    return extra.names ? extra.names() : QStringList();
}

const V4l2Device &deviceFor(const QString &deviceName)
{
    const ExtraDevices &extra = extraDevices();
    // Until a table is registered, device is null and libv4l2 serves each name.
    if (extra.device && extraDeviceNames().contains(deviceName))
        return *extra.device;
    return libv4l2Device();
}
