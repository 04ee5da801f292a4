/*
 * Plays the part of the V4L2 driver for cameras that do not exist, behind a table of open, ioctl,
 * mmap, munmap and close functions. Opening a name creates an eventfd as the descriptor and an
 * OpenCamera for it; each later call finds that object by descriptor. Once streaming starts, a
 * thread per descriptor fills queued buffers in shared memory at the frame rate, and the caller
 * dequeues them; the same thread plays out stalls and the pulled cable. The registry holds what
 * outlives a descriptor: the configured cameras, their nodes and controls, the counts and the
 * mappings. Its lock may be taken while a camera's lock is held, but not the other way round.
 */
#include "simcam/simulatedcamera.h"

#include "simcam/jpegencoder.h"
#include "simcam/simulatedscene.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTime>

#include <linux/videodev2.h>
#include <opencv2/imgproc.hpp>
#include <fcntl.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Followed by the node number without leading zeros. names() builds the names from this prefix and
// nodeOfName() takes them apart with it.
const QString namePrefix = QStringLiteral("simulated:video");
constexpr int maxCameras = 8;
// The width and height an oversized corrupt frame's header claims: the most a JPEG allows.
constexpr int oversizedSide = 65500;

struct RequestName {
    unsigned long request;
    const char *name;
};

// These names are the keys of the call counts and of the failing requests in the settings, so a
// changed string here changes what both refer to.
const RequestName requestNames[] = {
    {VIDIOC_QUERYCAP, "querycap"}, {VIDIOC_S_FMT, "s_fmt"},     {VIDIOC_G_FMT, "g_fmt"},
    {VIDIOC_REQBUFS, "reqbufs"},   {VIDIOC_QUERYBUF, "querybuf"}, {VIDIOC_QBUF, "qbuf"},
    {VIDIOC_DQBUF, "dqbuf"},       {VIDIOC_STREAMON, "streamon"}, {VIDIOC_STREAMOFF, "streamoff"},
    {VIDIOC_QUERYCTRL, "queryctrl"}, {VIDIOC_G_CTRL, "g_ctrl"}, {VIDIOC_S_CTRL, "s_ctrl"},
};

// The image controls of a simulated camera, with the ranges a common USB camera reports.
struct SimulatedControl {
    quint32 id;
    quint32 type;
    const char *name;
    int minimum;
    int maximum;
    int step;
    int defaultValue;
    bool focus; // only on cameras with the autofocus option
};

// A value the caller has not set is absent from the camera's control map and read from
// defaultValue here; fillPicture() repeats the defaults for brightness and contrast.
const SimulatedControl simulatedControls[] = {
    {V4L2_CID_BRIGHTNESS, V4L2_CTRL_TYPE_INTEGER, "Brightness", -64, 64, 1, 0, false},
    {V4L2_CID_CONTRAST, V4L2_CTRL_TYPE_INTEGER, "Contrast", 0, 64, 1, 32, false},
    {V4L2_CID_SATURATION, V4L2_CTRL_TYPE_INTEGER, "Saturation", 0, 128, 1, 64, false},
    {V4L2_CID_AUTO_WHITE_BALANCE, V4L2_CTRL_TYPE_BOOLEAN, "White Balance Temperature, Auto", 0, 1, 1, 1, false},
    {V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CTRL_TYPE_INTEGER, "White Balance Temperature", 2800, 6500, 10, 4600, false},
    {V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CTRL_TYPE_MENU, "Power Line Frequency", 0, 2, 1, 1, false},
    {V4L2_CID_SHARPNESS, V4L2_CTRL_TYPE_INTEGER, "Sharpness", 0, 6, 1, 3, false},
    {V4L2_CID_EXPOSURE_AUTO, V4L2_CTRL_TYPE_MENU, "Exposure, Auto", 0, 3, 1, 3, false},
    {V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CTRL_TYPE_INTEGER, "Exposure (Absolute)", 3, 2047, 1, 250, false},
    {V4L2_CID_FOCUS_AUTO, V4L2_CTRL_TYPE_BOOLEAN, "Focus, Auto", 0, 1, 1, 1, true},
    {V4L2_CID_FOCUS_ABSOLUTE, V4L2_CTRL_TYPE_INTEGER, "Focus (absolute)", 0, 255, 5, 0, true},
};

// Null for an unknown control, and for a focus control on a camera without autofocus; control()
// answers both with EINVAL.
const SimulatedControl *findControl(const SimulatedCameraSettings &settings, quint32 id)
{
    for (const SimulatedControl &c : simulatedControls) {
        if (c.id == id && (!c.focus || settings.autofocus))
            return &c;
    }
    return nullptr;
}

QString requestName(unsigned long request)
{
    for (const RequestName &r : requestNames) {
        if (r.request == request)
            return QString::fromLatin1(r.name);
    }
    return QStringLiteral("other");
}

// Reading the format, the control requests and unknown requests are never made to fail by the
// settings; setting the format can be.
bool isFaultableRequest(const QString &name)
{
    return name != QLatin1String("g_fmt") && name != QLatin1String("other") && !name.endsWith(QLatin1String("ctrl"));
}

// Seconds since the stream began. A negative start means never and a negative length means without
// end; the end itself is outside, so start 5 and length 2 cover 5.0 but not 7.0.
bool within(double at, double length, double t)
{
    return at >= 0 && t >= at && (length < 0 || t < at + length);
}

// Rounds up to whole pages, since mmap() takes only offsets that are multiples of the page size.
// With 4096-byte pages, 460800 bytes (640 x 360 x 2) become 462848, which is 113 pages.
size_t pageAligned(size_t n)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
}

// One open descriptor of a simulated camera: the driver's side of it.
class OpenCamera
{
public:
    OpenCamera(const QString &name, int index, int node, const SimulatedCameraSettings &settings, bool nonBlocking, int fd)
        : name(name), index(index), node(node), settings(settings), nonBlocking(nonBlocking), fd(fd)
    {
    }
    ~OpenCamera()
    {
        // First of all, because the driver thread writes through driverMap and to fd until it has
        // been joined. The caller's own mappings stay valid after this: the kernel keeps the
        // memory while it is mapped.
        streamOff();
        if (driverMap)
            munmap(driverMap, mapSize);
        if (memfd >= 0)
            ::close(memfd);
        ::close(fd);
    }

    int ioctl(unsigned long request, void *arg);
    void *map(void *start, size_t length, int prot, int flags, int64_t offset);

    const QString name;
    const int index; // which configured camera
    const int node;  // the node number it was opened under
    // A copy taken at open, so configuring the cameras anew does not change a stream under way.
    const SimulatedCameraSettings settings;
    const bool nonBlocking;
    const int fd;

private:
    // A buffer goes from Idle to Queued (VIDIOC_QBUF), Filling and Done (driver thread), then
    // Dequeued (VIDIOC_DQBUF), from where it may be queued again. Stopping the stream returns
    // every buffer to Idle.
    enum class BufferState { Idle, Queued, Filling, Done, Dequeued };
    struct Buffer {
        size_t offset = 0;
        BufferState state = BufferState::Idle;
        uint32_t bytesUsed = 0;
        uint32_t sequence = 0;
        timeval timestamp {};
    };

    // Sets errno and gives the -1 that a failing ioctl returns, so a caller can write it as one
    // return statement.
    int fail(int error)
    {
        errno = error;
        return -1;
    }
    int width() const { return settings.width; }
    int height() const { return settings.height; }
    uint32_t pixelFormat() const { return settings.rawOnly ? V4L2_PIX_FMT_YUYV : V4L2_PIX_FMT_MJPEG; }
    // Two bytes per pixel is exactly a YUYV frame and serves as the room for a JPEG; a larger
    // replay frame raises it, so each replay frame fits whole.
    size_t frameBytes() const
    {
        size_t bytes = size_t(width()) * size_t(height()) * 2;
        for (const QByteArray &frame : settings.replayFrames)
            bytes = std::max(bytes, size_t(frame.size()));
        return bytes;
    }
    void signal(int64_t delta);
    void fillFormat(v4l2_format *format) const;
    void describe(int index, v4l2_buffer *buffer) const;
    int requestBuffers(v4l2_requestbuffers *request);
    int dequeue(v4l2_buffer *buffer);
    int streamOn();
    void streamOff();
    void drive();
    void unplug();
    int control(unsigned long request, v4l2_queryctrl *query, v4l2_control *value);
    uint32_t fillFrame(uint8_t *destination, uint32_t number);
    uint32_t fillPicture(uint8_t *destination, uint32_t number);

    // Not recursive: methods that lock it themselves, such as dequeue() and streamOff(), must be
    // entered without it.
    std::mutex lock; // guards everything below
    std::condition_variable changed;
    QMap<QString, int> calls;
    std::vector<Buffer> buffers;
    // The usable bytes of a buffer; the buffers lie further apart than this when it is not a whole
    // number of pages.
    size_t bufferLength = 0;
    // Buffer indexes, oldest first; a buffer being filled is in neither queue.
    std::deque<int> queued;
    std::deque<int> done;
    bool streaming = false;
    bool gone = false; // unplugged: this descriptor is dead for good
    // Time zero for the frame ticks and for the stall and unplug times.
    Clock::time_point streamStart;
    std::thread driver;
    // The memory behind all buffers: the driver thread writes it through driverMap, the caller
    // sees it through its own mappings.
    int memfd = -1;
    uint8_t *driverMap = nullptr;
    size_t mapSize = 0;
    std::shared_ptr<SimulatedScene> scene;
};

// The name is copied so that an unmap after the close still finds its counts. The owner is only
// compared with, never followed, as the mapping may outlive it.
struct Mapping {
    QString name;
    const OpenCamera *owner;
};

// A simulated camera as the system sees it: the node it is listed under (none while unplugged),
// when it comes back, and its image controls, which a replug returns to their defaults.
struct CameraState {
    int node = -1;
    // The number held before the unplugging, where the search for a new one begins.
    int lastNode = -1;
    int port = 0; // the USB port it hangs on
    bool unplugged = false; // unplugged once already (it comes back only once)
    Clock::time_point returnsAt;
    bool returns = false;
    std::map<quint32, int> controls;
};

// Every simulated camera, every open descriptor and every mapping.
struct Registry {
    QMutex lock;
    QVector<SimulatedCameraSettings> cameras;
    QVector<CameraState> states;
    // Keyed by device name, so a camera that comes back under another node starts a new set of
    // counts.
    std::map<QString, SimulatedCameraStats> stats;
    std::map<int, std::shared_ptr<OpenCamera>> open;
    std::map<void *, Mapping> mappings;

    // The shared pointer keeps the camera alive for the length of a call even if another thread
    // closes the descriptor meanwhile.
    std::shared_ptr<OpenCamera> find(int fd)
    {
        QMutexLocker locker(&lock);
        auto it = open.find(fd);
        return it == open.end() ? nullptr : it->second;
    }
    // Takes the registry's lock, which is not recursive: calling this with the lock already held
    // would block for good.
    template <typename Change> void count(const QString &name, Change change)
    {
        QMutexLocker locker(&lock);
        change(stats[name]);
    }
};

Registry &registry()
{
    static Registry r;
    return r;
}

// With the registry locked: the state of configured camera `index`; a descriptor opened before the
// cameras were configured anew gets a state of its own that no list shows.
CameraState &stateOf(int index)
{
    // One state shared by all indexes out of range, so that such a descriptor can still read and
    // write controls. Its node is put back to -1 at each lookup.
    static CameraState orphan;
    Registry &r = registry();
    if (index < 0 || index >= r.states.size()) {
        orphan.node = -1;
        return orphan;
    }
    return r.states[index];
}

// With the registry locked: whether node number n is taken by a listed camera or by a descriptor
// still open on it (a dead descriptor keeps its number until it is closed, as in the kernel).
bool nodeTaken(const Registry &r, int n)
{
    for (const CameraState &state : r.states) {
        if (state.node == n)
            return true;
    }
    for (const auto &open : r.open) {
        if (open.second->node == n)
            return true;
    }
    return false;
}

// With the registry locked: cameras whose time away is over come back, each under the number its
// settings ask for, or else the next free number after the one it had.
void replugDue(Registry &r)
{
    const Clock::time_point now = Clock::now();
    for (int i = 0; i < r.states.size(); ++i) {
        CameraState &state = r.states[i];
        if (state.node >= 0 || !state.returns || now < state.returnsAt)
            continue;
        int node = r.cameras[i].replugNode;
        // A dead descriptor still open on node 0 makes a wish for node 0 fail; the search then
        // starts at 1, and goes on to 3 if 1 and 2 are taken.
        if (node < 0 || nodeTaken(r, node)) {
            node = state.lastNode + 1;
            while (nodeTaken(r, node))
                ++node;
        }
        state.node = node;
        state.returns = false;
        if (r.cameras[i].replugPort > 0)
            state.port = r.cameras[i].replugPort;
    }
}

// Needs the registry locked. Due cameras are brought back first, so a caller that already knows
// the new name can open it without listing the names.
int indexOfNode(Registry &r, int node)
{
    replugDue(r);
    for (int i = 0; i < r.states.size(); ++i) {
        if (r.states[i].node == node)
            return i;
    }
    return -1;
}

int nodeOfName(const QString &name)
{
    if (!name.startsWith(namePrefix))
        return -1;
    bool ok = false;
    const int node = name.mid(namePrefix.size()).toInt(&ok);
    // Comparing with the rebuilt name refuses other spellings of a number: "simulated:video2"
    // gives 2, "simulated:video02" gives -1.
    return ok && node >= 0 && name == namePrefix + QString::number(node) ? node : -1;
}

// The eventfd counts the finished buffers, which makes the descriptor readable for poll() exactly
// as long as one waits. In semaphore mode a read takes off one, hence the loop for a negative
// delta.
void OpenCamera::signal(int64_t delta)
{
    if (delta > 0) {
        const uint64_t one = uint64_t(delta);
        (void)!::write(fd, &one, sizeof one);
    } else {
        uint64_t value = 0;
        for (int64_t i = 0; i < -delta; ++i)
            (void)!::read(fd, &value, sizeof value);
    }
}

void OpenCamera::fillFormat(v4l2_format *format) const
{
    const uint32_t type = format->type;
    // Only the type survives from the caller's request; everything else is the camera's answer.
    std::memset(format, 0, sizeof *format);
    format->type = type;
    format->fmt.pix.width = uint32_t(width());
    format->fmt.pix.height = uint32_t(height());
    format->fmt.pix.pixelformat = pixelFormat();
    format->fmt.pix.field = V4L2_FIELD_NONE;
    // A compressed format has no fixed line length, so it reports 0.
    format->fmt.pix.bytesperline = settings.rawOnly ? uint32_t(width() * 2) : 0;
    format->fmt.pix.sizeimage = uint32_t(frameBytes());
    format->fmt.pix.colorspace = settings.rawOnly ? V4L2_COLORSPACE_SRGB : V4L2_COLORSPACE_JPEG;
}

void OpenCamera::describe(int index, v4l2_buffer *buffer) const
{
    const Buffer &b = buffers[size_t(index)];
    const uint32_t type = buffer->type;
    std::memset(buffer, 0, sizeof *buffer);
    buffer->index = uint32_t(index);
    buffer->type = type;
    buffer->memory = V4L2_MEMORY_MMAP;
    buffer->length = uint32_t(bufferLength);
    buffer->m.offset = uint32_t(b.offset);
    // The size is reported only once the frame has been handed out; in the other states it reads
    // 0.
    buffer->bytesused = b.state == BufferState::Dequeued ? b.bytesUsed : 0;
    buffer->sequence = b.sequence;
    buffer->timestamp = b.timestamp;
    buffer->field = V4L2_FIELD_NONE;
    buffer->flags = V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC;
    if (b.state == BufferState::Queued || b.state == BufferState::Filling)
        buffer->flags |= V4L2_BUF_FLAG_QUEUED;
    if (b.state == BufferState::Done)
        buffer->flags |= V4L2_BUF_FLAG_DONE;
}

int OpenCamera::ioctl(unsigned long request, void *arg)
{
    const QString name = requestName(request);
    // Counted before the checks, so calls on an unplugged camera and calls made to fail are
    // counted too.
    registry().count(this->name, [&](SimulatedCameraStats &s) { ++s.calls[name]; });
    std::unique_lock<std::mutex> locker(lock);
    if (gone)
        return fail(ENODEV);
    if (isFaultableRequest(name)) {
        // Counted per request and per descriptor. With three interruptions, calls 0, 1 and 2 fail
        // with EINTR, EAGAIN and EINTR, and call 3 goes on to the next test.
        const int call = calls[name]++;
        if (call < settings.interruptions)
            return fail(call % 2 == 0 ? EINTR : EAGAIN);
        if (settings.failingRequests.contains(name))
            return fail(settings.failingRequests.value(name));
    }
    // The two stream requests test their own pointer and answer EINVAL.
    if (!arg && request != VIDIOC_STREAMON && request != VIDIOC_STREAMOFF)
        return fail(EFAULT);

    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto *cap = static_cast<v4l2_capability *>(arg);
        // Cleared first and then filled to one byte short of each field, so a long card name is
        // cut but still ends in a zero.
        std::memset(cap, 0, sizeof *cap);
        std::strncpy(reinterpret_cast<char *>(cap->driver), "korvex-sim", sizeof cap->driver - 1);
        const QByteArray card = settings.card.isEmpty() ? QByteArray("Simulated USB camera") : settings.card.toUtf8();
        std::strncpy(reinterpret_cast<char *>(cap->card), card.constData(), sizeof cap->card - 1);
        // The port the camera hangs on: the same whatever node it is listed under, until it is
        // plugged into another one.
        int port = 0;
        {
            QMutexLocker registryLocker(&registry().lock);
            port = stateOf(index).port;
        }
        const QByteArray bus = "usb-simulated-" + QByteArray::number(port);
        std::strncpy(reinterpret_cast<char *>(cap->bus_info), bus.constData(), sizeof cap->bus_info - 1);
        cap->version = 0x060100;
        cap->device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        cap->capabilities = cap->device_caps | V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    case VIDIOC_G_FMT:
    case VIDIOC_S_FMT: {
        auto *format = static_cast<v4l2_format *>(arg);
        if (format->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        // The format is fixed while buffers exist, even though the answer would be the same.
        if (request == VIDIOC_S_FMT && !buffers.empty())
            return fail(EBUSY);
        // The camera offers one size and one format: whatever was asked, that is the answer.
        fillFormat(format);
        return 0;
    }
    case VIDIOC_REQBUFS:
        return requestBuffers(static_cast<v4l2_requestbuffers *>(arg));
    case VIDIOC_QUERYBUF: {
        auto *buffer = static_cast<v4l2_buffer *>(arg);
        if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->index >= buffers.size())
            return fail(EINVAL);
        describe(int(buffer->index), buffer);
        return 0;
    }
    case VIDIOC_QBUF: {
        auto *buffer = static_cast<v4l2_buffer *>(arg);
        if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->memory != V4L2_MEMORY_MMAP
            || buffer->index >= buffers.size())
            return fail(EINVAL);
        Buffer &b = buffers[buffer->index];
        // A buffer already queued, being filled or waiting to be dequeued is refused; otherwise
        // its index would be in a queue twice.
        if (b.state != BufferState::Idle && b.state != BufferState::Dequeued)
            return fail(EINVAL);
        b.state = BufferState::Queued;
        queued.push_back(int(buffer->index));
        describe(int(buffer->index), buffer);
        return 0;
    }
    case VIDIOC_DQBUF:
        // dequeue() takes the lock itself and may wait in it.
        locker.unlock();
        return dequeue(static_cast<v4l2_buffer *>(arg));
    case VIDIOC_STREAMON:
        if (!arg || *static_cast<const int *>(arg) != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        return streamOn();
    case VIDIOC_STREAMOFF:
        if (!arg || *static_cast<const int *>(arg) != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return fail(EINVAL);
        // streamOff() takes the lock itself, and the driver thread needs it to finish.
        locker.unlock();
        streamOff();
        return 0;
    case VIDIOC_QUERYCTRL:
        return control(request, static_cast<v4l2_queryctrl *>(arg), nullptr);
    case VIDIOC_G_CTRL:
    case VIDIOC_S_CTRL:
        return control(request, nullptr, static_cast<v4l2_control *>(arg));
    default:
        return fail(ENOTTY);
    }
}

int OpenCamera::control(unsigned long request, v4l2_queryctrl *query, v4l2_control *value)
{
    const SimulatedControl *c = findControl(settings, query ? query->id : value->id);
    if (!c)
        return fail(EINVAL);
    QMutexLocker locker(&registry().lock);
    // The values belong to the camera, not to the descriptor: they outlast a close and are shared
    // by all descriptors open on it.
    std::map<quint32, int> &values = stateOf(index).controls;
    const int current = values.count(c->id) ? values[c->id] : c->defaultValue;
    const auto isOn = [&](quint32 id) {
        const SimulatedControl *automatic = findControl(settings, id);
        // For the exposure control 1 is the manual mode, so any other value counts as automatic;
        // for the switches any value but 0 does. A control the camera lacks is never on.
        return automatic && (values.count(id) ? values[id] : automatic->defaultValue) != (id == V4L2_CID_EXPOSURE_AUTO ? 1 : 0);
    };
    // A manual value is inactive (and refused) while its automatic mode is on.
    const bool inactive = (c->id == V4L2_CID_WHITE_BALANCE_TEMPERATURE && isOn(V4L2_CID_AUTO_WHITE_BALANCE))
                          || (c->id == V4L2_CID_EXPOSURE_ABSOLUTE && isOn(V4L2_CID_EXPOSURE_AUTO))
                          || (c->id == V4L2_CID_FOCUS_ABSOLUTE && isOn(V4L2_CID_FOCUS_AUTO));
    if (request == VIDIOC_QUERYCTRL) {
        const quint32 id = query->id;
        std::memset(query, 0, sizeof *query);
        query->id = id;
        query->type = c->type;
        std::strncpy(reinterpret_cast<char *>(query->name), c->name, sizeof query->name - 1);
        query->minimum = c->minimum;
        query->maximum = c->maximum;
        query->step = c->step;
        query->default_value = c->defaultValue;
        query->flags = inactive ? V4L2_CTRL_FLAG_INACTIVE : 0;
        return 0;
    }
    if (request == VIDIOC_G_CTRL) {
        value->value = current;
        return 0;
    }
    // The range is tested before the mode, so a value out of range gives ERANGE even while the
    // control is inactive.
    if (value->value < c->minimum || value->value > c->maximum)
        return fail(ERANGE);
    if (inactive)
        return fail(EBUSY);
    // Rounded down to a step counted from the minimum: a white balance of 4607 becomes 2800 + 1807
    // / 10 * 10 = 4600.
    values[c->id] = c->minimum + (value->value - c->minimum) / c->step * c->step;
    return 0;
}

// Called with the camera's lock held. Old buffers go before new ones are made, so a failure below
// leaves the descriptor without any; a count of 0 asks for just that.
int OpenCamera::requestBuffers(v4l2_requestbuffers *request)
{
    if (request->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || request->memory != V4L2_MEMORY_MMAP)
        return fail(EINVAL);
    if (streaming)
        return fail(EBUSY);
    bool mapped = false;
    {
        QMutexLocker locker(&registry().lock);
        for (const auto &m : registry().mappings)
            mapped = mapped || m.second.owner == this;
    }
    // Buffers the caller still has mapped cannot be replaced, nor released with a count of 0: the
    // mappings have to go first.
    if (mapped && !buffers.empty())
        return fail(EBUSY);
    buffers.clear();
    queued.clear();
    done.clear();
    if (request->count == 0)
        return 0;

    // Like many drivers, grant at least two buffers.
    const uint32_t count = std::min<uint32_t>(std::max<uint32_t>(request->count, 2), 8);
    bufferLength = frameBytes();
    const size_t stride = pageAligned(bufferLength);
    if (memfd < 0)
        memfd = memfd_create("korvex-simulated-camera", MFD_CLOEXEC);
    // The old view is released with the old mapSize, before that is overwritten.
    if (driverMap)
        munmap(driverMap, mapSize);
    driverMap = nullptr;
    mapSize = stride * count;
    if (memfd < 0 || ftruncate(memfd, off_t(mapSize)) != 0)
        return fail(ENOMEM);
    void *view = ::mmap(nullptr, mapSize, PROT_READ | PROT_WRITE, MAP_SHARED, memfd, 0);
    if (view == MAP_FAILED)
        return fail(ENOMEM);
    driverMap = static_cast<uint8_t *>(view);
    buffers.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        buffers[i].offset = stride * i;
    request->count = count;
    request->capabilities = V4L2_BUF_CAP_SUPPORTS_MMAP;
    return 0;
}

int OpenCamera::dequeue(v4l2_buffer *buffer)
{
    std::unique_lock<std::mutex> locker(lock);
    if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->memory != V4L2_MEMORY_MMAP)
        return fail(EINVAL);
    // Tested anew after every wake-up, as the condition is also signalled when the stream stops or
    // the cable is pulled. The loss of the camera comes first, so frames finished before it are no
    // longer handed out.
    for (;;) {
        if (gone)
            return fail(ENODEV);
        if (!streaming)
            return fail(EINVAL);
        if (!done.empty())
            break;
        if (nonBlocking)
            return fail(EAGAIN);
        // Releases the lock while waiting, so that the driver thread can finish a frame.
        changed.wait(locker);
    }
    const int index = done.front();
    done.pop_front();
    buffers[size_t(index)].state = BufferState::Dequeued;
    // Takes off the one signal that drive() gave for this buffer, keeping the descriptor's count
    // equal to the length of the done queue.
    signal(-1);
    describe(index, buffer);
    registry().count(name, [](SimulatedCameraStats &s) { ++s.framesDequeued; });
    return 0;
}

// Called with the lock held, so the new thread waits at its first lock until the request is over.
// Buffers may be queued before or after this.
int OpenCamera::streamOn()
{
    if (buffers.empty())
        return fail(EINVAL);
    // A second start succeeds without effect; assigning to a thread that is still joinable would
    // end the program.
    if (streaming)
        return 0;
    // Replayed frames need no drawn scene; fillPicture() returns before it would use one.
    if (settings.replayFrames.isEmpty())
        scene = SimulatedScene::forSize(width(), height(), settings.look);
    streaming = true;
    streamStart = Clock::now();
    driver = std::thread([this] { drive(); });
    pthread_setname_np(driver.native_handle(), "camera sim");
    registry().count(name, [](SimulatedCameraStats &s) { ++s.streaming; });
    return 0;
}

// Also called by the destructor, with or without a stream running. Setting the flag and waking the
// thread makes drive() return; only after the join are the buffers and queues reset.
void OpenCamera::streamOff()
{
    std::unique_lock<std::mutex> locker(lock);
    const bool wasStreaming = streaming;
    streaming = false;
    changed.notify_all();
    // Joining with the lock held would block for good, as the thread takes it again before it
    // looks at the flag.
    locker.unlock();
    if (driver.joinable())
        driver.join();
    locker.lock();
    for (Buffer &b : buffers) {
        b.state = BufferState::Idle;
        b.bytesUsed = 0;
    }
    queued.clear();
    done.clear();
    uint64_t value = 0;
    // Takes off the signals of frames nobody dequeued, so that the descriptor is not readable when
    // the next stream starts. It does not block: the eventfd fails the read at zero.
    while (::read(fd, &value, sizeof value) > 0) {
    }
    if (wasStreaming)
        registry().count(name, [](SimulatedCameraStats &s) { --s.streaming; });
}

// The camera's clock: a frame every 1/fps seconds, into the first queued buffer, or dropped.
void OpenCamera::drive()
{
    // The division needs a frame rate other than 0; 30 fps gives 33333333 ns.
    const auto period = std::chrono::nanoseconds(1000000000LL / settings.fps);
    int64_t tick = 0;
    std::unique_lock<std::mutex> locker(lock);
    for (;;) {
        // Counted from the start of the stream, not from the last frame, so late wake-ups do not
        // add up to a slower camera.
        const Clock::time_point next = streamStart + period * (tick + 1);
        // True means that the stream was stopped, false that the time has come.
        if (changed.wait_until(locker, next, [this] { return !streaming; }))
            return;
        const Clock::time_point now = Clock::now();
        if (now < next)
            continue;
        // At 30 fps, waking 240 ms after the start with tick 4 gives reached 7 and missed 7 - 4 -
        // 1 = 2: ticks 5 and 6 are counted as dropped, and frame 7 is made now.
        const int64_t reached = (now - streamStart) / period;
        const int64_t missed = reached - tick - 1;
        tick = reached;
        if (missed > 0)
            registry().count(name, [&](SimulatedCameraStats &s) { s.framesDropped += int(missed); });
        const double t = std::chrono::duration<double>(now - streamStart).count();
        if (within(settings.unplugAt, settings.unplugFor, t)) {
            bool first = false;
            {
                QMutexLocker registryLocker(&registry().lock);
                // Kept with the camera, so a stream opened after the replug is not unplugged again
                // at the same time.
                first = !stateOf(index).unplugged;
            }
            if (first) {
                unplug();
                return;
            }
        }
        // The tick has already moved on, so after a stall the sequence numbers show a gap; these
        // frames are not counted as dropped.
        if (within(settings.stallAt, settings.stallFor, t))
            continue;
        if (queued.empty()) {
            registry().count(name, [](SimulatedCameraStats &s) { ++s.framesDropped; });
            continue;
        }
        const int index = queued.front();
        queued.pop_front();
        Buffer &b = buffers[size_t(index)];
        b.state = BufferState::Filling;
        uint8_t *destination = driverMap + b.offset;
        // Ticks count from 1 and sequence numbers from 0. A dropped frame uses up its number,
        // which lets the caller see the loss.
        const uint32_t sequence = uint32_t(tick - 1);
        // Drawing and encoding take long, so other calls may go on meanwhile. The buffer is out of
        // both queues, and requestBuffers() refuses while streaming, so the place written to
        // stays.
        locker.unlock();
        const uint32_t bytes = fillFrame(destination, sequence);
        locker.lock();
        // The stream was stopped during the drawing: the frame is discarded, and streamOff()
        // resets the buffer after the join.
        if (!streaming)
            return;
        b.state = BufferState::Done;
        b.bytesUsed = bytes;
        b.sequence = sequence;
        // The time of the tick, before the drawing, on the monotonic clock that the buffer flags
        // announce.
        const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
        b.timestamp.tv_sec = sinceEpoch / 1000000;
        b.timestamp.tv_usec = sinceEpoch % 1000000;
        done.push_back(index);
        signal(1);
        changed.notify_all();
        registry().count(name, [](SimulatedCameraStats &s) { ++s.framesFilled; });
    }
}

// The cable is pulled: this descriptor is dead for good (readable at once, every call fails with
// ENODEV), the node leaves the list, and after the time away the camera comes back under a new
// node with its controls at their defaults. Called by the driver thread with the lock held.
void OpenCamera::unplug()
{
    gone = true;
    // No dequeue takes this signal off again, as each fails with ENODEV first, so poll() keeps
    // reporting the descriptor as readable.
    signal(1);
    changed.notify_all();
    QMutexLocker registryLocker(&registry().lock);
    CameraState &state = stateOf(index);
    state.unplugged = true;
    // Saved before the node is cleared, since replugDue() searches upwards from it.
    state.lastNode = state.node;
    state.node = -1;
    state.controls.clear();
    // A negative time away means that the camera stays gone.
    state.returns = settings.unplugFor >= 0;
    state.returnsAt = Clock::now() + std::chrono::microseconds(qint64(settings.unplugFor * 1e6));
}

uint32_t OpenCamera::fillFrame(uint8_t *destination, uint32_t number)
{
    // With corruptEvery 10, frames 9, 19, 29 and so on are corrupt, so a stream starts with good
    // ones.
    const bool corrupt = settings.corruptEvery > 0 && number % uint32_t(settings.corruptEvery) == uint32_t(settings.corruptEvery - 1);
    if (corrupt && !settings.corruptOversized) {
        // Bytes that are no JPEG at all, as a damaged transfer delivers them.
        const uint32_t size = uint32_t(std::min<size_t>(bufferLength, 65536));
        // Started from the frame number, so a given frame gets the same bytes on every run.
        uint32_t state = 0x9E3779B9u ^ number;
        for (uint32_t i = 0; i < size; ++i) {
            state = state * 1664525u + 1013904223u;
            // Without the top bit no byte can be FF, so not even a stray JPEG marker appears.
            destination[i] = uint8_t(state >> 24) & 0x7F;
        }
        return size;
    }
    const uint32_t bytes = fillPicture(destination, number);
    if (corrupt) {
        // The frame's own JPEG, its header claiming the largest size a JPEG can have.
        const int p = jpegStartOfFrame(destination, int(bytes));
        if (p >= 0) {
            // Height and width within the segment, high byte first; 65500 is written as FF DC. A
            // start found by jpegStartOfFrame() has at least nine bytes, so both lie inside the
            // frame.
            for (const int at : {p + 5, p + 7}) {
                destination[at] = uint8_t(oversizedSide >> 8);
                destination[at + 1] = uint8_t(oversizedSide & 0xFF);
            }
        }
    }
    return bytes;
}

uint32_t OpenCamera::fillPicture(uint8_t *destination, uint32_t number)
{
    if (!settings.replayFrames.isEmpty()) {
        // Starts over at the end of the list: of three frames, number 7 shows index 1.
        const QByteArray &frame = settings.replayFrames[int(number % uint32_t(settings.replayFrames.size()))];
        const size_t size = std::min(size_t(frame.size()), bufferLength);
        std::memcpy(destination, frame.constData(), size);
        return uint32_t(size);
    }
    const QString caption = QStringLiteral("SIMULATED   %1   %2   %3x%4 %5 %6 fps")
                                .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), name)
                                .arg(width())
                                .arg(height())
                                .arg(settings.rawOnly ? QStringLiteral("YUYV") : QStringLiteral("MJPG"))
                                .arg(settings.fps);
    // These must match the defaults in simulatedControls, since a control never set is absent from
    // the map.
    int brightness = 0;
    int contrast = 32;
    {
        QMutexLocker locker(&registry().lock);
        const std::map<quint32, int> &values = stateOf(index).controls;
        if (values.count(V4L2_CID_BRIGHTNESS))
            brightness = values.at(V4L2_CID_BRIGHTNESS);
        if (values.count(V4L2_CID_CONTRAST))
            contrast = values.at(V4L2_CID_CONTRAST);
    }
    const bool adjusted = brightness != 0 || contrast != 32;
    // Taken from the frame number, not from the clock, so that instrumentTruth() can work out the
    // same moment from the sequence number.
    const double instrumentsAt = settings.instruments ? double(number) / settings.fps : SimulatedScene::noInstruments;
    // The usual case lets the scene write its JPEG straight into the buffer; the slower path below
    // is for raw or adjusted pictures.
    if (!settings.rawOnly && !adjusted)
        return uint32_t(scene->writeFrame(number, caption, destination, bufferLength, instrumentsAt));

    // The picture follows brightness and contrast as a camera's does: every pixel p becomes
    // (p - 128) * contrast / 32 + 128 + 1.5 * brightness.
    cv::Mat picture = scene->picture(number, caption, instrumentsAt);
    if (adjusted) {
        // Contrast 48 and brightness 10 give gain 1.5 and offset -64 + 15 = -49, so a pixel of 100
        // becomes 101. Results outside 0 to 255 are clipped.
        const double gain = contrast / 32.0;
        picture.convertTo(picture, -1, gain, 128 * (1 - gain) + 1.5 * brightness);
    }
    if (!settings.rawOnly) {
        const QByteArray bytes = encodeJpeg(picture, 85);
        // A picture that cannot be encoded or does not fit is delivered as a frame of 0 bytes.
        if (bytes.isEmpty() || size_t(bytes.size()) > bufferLength)
            return 0;
        std::memcpy(destination, bytes.constData(), size_t(bytes.size()));
        return uint32_t(bytes.size());
    }
    // Packed Y0 U Y1 V, the colour of each pixel pair averaged.
    cv::Mat yuv;
    cv::cvtColor(picture, yuv, cv::COLOR_BGR2YUV);
    const int w = width();
    for (int y = 0; y < height(); ++y) {
        const uint8_t *in = yuv.ptr<uint8_t>(y);
        uint8_t *row = destination + size_t(y) * size_t(w) * 2;
        // Two pixels at a time, with b kept inside the row. The added 1 rounds halves up: 100 and
        // 103 average to 102.
        for (int x = 0; x + 1 < w; x += 2) {
            const uint8_t *a = in + 3 * x;
            const uint8_t *b = a + 3;
            row[2 * x] = a[0];
            row[2 * x + 1] = uint8_t((a[1] + b[1] + 1) / 2);
            row[2 * x + 2] = b[0];
            row[2 * x + 3] = uint8_t((a[2] + b[2] + 1) / 2);
        }
    }
    return uint32_t(frameBytes());
}

void *OpenCamera::map(void *start, size_t length, int prot, int flags, int64_t offset)
{
    std::lock_guard<std::mutex> locker(lock);
    if (gone) {
        errno = ENODEV;
        return MAP_FAILED;
    }
    if (settings.mmapFails) {
        errno = ENOMEM;
        return MAP_FAILED;
    }
    bool known = false;
    // The offset has to be exactly one that VIDIOC_QUERYBUF reported, and the length at most one
    // buffer; before buffers are requested nothing matches.
    for (const Buffer &b : buffers)
        known = known || (int64_t(b.offset) == offset && length > 0 && length <= bufferLength);
    if (!known) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    return ::mmap(start, length, prot, flags, memfd, off_t(offset));
}

// The registry stays locked from the lookup to the entry in the table, so the node cannot change
// in between. The camera's constructor takes no lock, which makes it fit to run here.
int simulatedOpen(const char *file, int oflag, ...)
{
    const QString name = QString::fromUtf8(file);
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    const int node = nodeOfName(name);
    const int index = node < 0 ? -1 : indexOfNode(r, node);
    if (index < 0) {
        errno = ENOENT;
        return -1;
    }
    const SimulatedCameraSettings settings = r.cameras[index];
    if (settings.openFails) {
        errno = EBUSY;
        return -1;
    }
    // A real descriptor, so the caller can poll it like a device and its number cannot clash with
    // another open file.
    const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE);
    if (fd < 0)
        return -1;
    r.open[fd] = std::make_shared<OpenCamera>(name, index, node, settings, (oflag & O_NONBLOCK) != 0, fd);
    SimulatedCameraStats &s = r.stats[name];
    ++s.opens;
    ++s.openNow;
    return fd;
}

int simulatedIoctl(int fd, unsigned long int request, ...)
{
    va_list args;
    va_start(args, request);
    void *arg = va_arg(args, void *);
    va_end(args);
    const std::shared_ptr<OpenCamera> camera = registry().find(fd);
    if (!camera) {
        errno = EBADF;
        return -1;
    }
    return camera->ioctl(request, arg);
}

// The registry is locked only after map() has returned, because map() takes the camera's lock and
// the driver thread takes the two in the order camera, registry.
void *simulatedMmap(void *start, size_t length, int prot, int flags, int fd, int64_t offset)
{
    const std::shared_ptr<OpenCamera> camera = registry().find(fd);
    if (!camera) {
        errno = EBADF;
        return MAP_FAILED;
    }
    void *address = camera->map(start, length, prot, flags, offset);
    if (address != MAP_FAILED) {
        QMutexLocker locker(&registry().lock);
        registry().mappings[address] = Mapping {camera->name, camera.get()};
        ++registry().stats[camera->name].mappingsNow;
    }
    return address;
}

// The entry goes before the memory does: once unmapped, the address could be given to another
// thread's mapping, whose entry would then be erased. Addresses not in the table are simply passed
// on.
int simulatedMunmap(void *start, size_t length)
{
    {
        QMutexLocker locker(&registry().lock);
        auto it = registry().mappings.find(start);
        if (it != registry().mappings.end()) {
            --registry().stats[it->second.name].mappingsNow;
            registry().mappings.erase(it);
        }
    }
    return ::munmap(start, length);
}

int simulatedClose(int fd)
{
    std::shared_ptr<OpenCamera> camera;
    {
        QMutexLocker locker(&registry().lock);
        auto it = registry().open.find(fd);
        if (it == registry().open.end()) {
            errno = EBADF;
            return -1;
        }
        camera = it->second;
        registry().open.erase(it);
        --registry().stats[camera->name].openNow;
    }
    // Outside the registry's lock, because the destructor joins the driver thread, which may be
    // waiting for that lock. The descriptor itself is closed there, when the last user lets go.
    camera.reset();
    return 0;
}

} // namespace

SimulatedCameras &SimulatedCameras::instance()
{
    static SimulatedCameras cameras;
    return cameras;
}

namespace {
const V4l2Device &simulatedTable()
{
    static const V4l2Device table {simulatedOpen, simulatedIoctl, simulatedMmap, simulatedMunmap, simulatedClose};
    return table;
}
} // namespace

void registerSimulatedCameras()
{
    // The lambda looks the instance up when it runs, not here: the constructor calls this function
    // while that static is still being built, and must not enter instance() again.
    registerExtraDevices([] { return SimulatedCameras::instance().names(); }, simulatedTable());
}

SimulatedCameras::SimulatedCameras()
{
    registerSimulatedCameras();
    const QString text = qEnvironmentVariable("KORVEX_SIMULATED_CAMERAS");
    QString error;
    // Text that cannot be parsed is logged and leaves the list without cameras.
    if (!text.isEmpty() && !configure(text, &error))
        qDebug() << "KORVEX_SIMULATED_CAMERAS not understood:" << error;
}

QStringList SimulatedCameras::names() const
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    replugDue(r);
    // Sorted by number, so video10 comes after video2, which sorting the names as text would
    // reverse.
    QMap<int, QString> byNode;
    for (const CameraState &state : qAsConst(r.states)) {
        if (state.node >= 0)
            byNode.insert(state.node, namePrefix + QString::number(state.node));
    }
    return byNode.values();
}

bool SimulatedCameras::contains(const QString &name) const
{
    return names().contains(name);
}

// Default settings for a name that is not listed, including the old name of a camera while it is
// unplugged.
SimulatedCameraSettings SimulatedCameras::settings(const QString &name) const
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    const int node = nodeOfName(name);
    const int index = node < 0 ? -1 : indexOfNode(r, node);
    return index < 0 ? SimulatedCameraSettings() : r.cameras[index];
}

SimulatedInstruments::Truth SimulatedCameras::instrumentTruth(const QString &name, uint32_t sequence) const
{
    const SimulatedCameraSettings camera = settings(name);
    // Replayed frames show no drawn instruments, so there is no truth to tell for them. For the
    // others, sequence 45 at 30 fps is the scene at 1.5 seconds, as in fillPicture().
    if (!camera.instruments || !camera.replayFrames.isEmpty() || !contains(name))
        return {};
    return SimulatedInstruments::truth(cv::Size(camera.width, camera.height), double(sequence) / camera.fps, camera.look);
}

// Counts outlast the descriptor and a new configuration; a name never used gives default counts.
SimulatedCameraStats SimulatedCameras::stats(const QString &name) const
{
    QMutexLocker locker(&registry().lock);
    auto it = registry().stats.find(name);
    return it == registry().stats.end() ? SimulatedCameraStats() : it->second;
}

bool SimulatedCameras::configure(const QString &text, QString *error)
{
    QVector<SimulatedCameraSettings> cameras;
    // Parsed into a local list first, so text with an error leaves the present cameras as they
    // are.
    if (!parseSimulatedCameras(text, &cameras, error))
        return false;
    QMutexLocker locker(&registry().lock);
    registry().cameras = cameras;
    registry().states = QVector<CameraState>(cameras.size());
    for (int i = 0; i < cameras.size(); ++i) {
        // Nodes are numbered from 0 in the order of the text. Ports not given count from 1, so the
        // third camera is video2 on port 3.
        registry().states[i].node = i;
        registry().states[i].port = cameras[i].port > 0 ? cameras[i].port : i + 1;
    }
    return true;
}

const V4l2Device &SimulatedCameras::device() const
{
    return simulatedTable();
}
