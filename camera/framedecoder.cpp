/*
 * Turns JPEG bytes into four-byte pictures, or into luma and chroma planes with a picture made
 * from them, through one TurboJPEG handle. Each decode reads the header first, takes a buffer of
 * the right size from a small pool and lets the library write into it. A refused header or a fatal
 * error gives an empty result. displayImage() wraps a picture for painting without copying, and
 * the reference it holds keeps the pool from reusing those pixels.
 */
#include "camera/framedecoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <climits>

FrameDecoder::FrameDecoder()
    : m_handle(tjInitDecompress())
{
}

FrameDecoder::~FrameDecoder()
{
    if (m_handle)
        tjDestroy(m_handle);
}

cv::Mat FrameDecoder::decode(const uint8_t *data, size_t size)
{
    return decode(data, size, cv::Size());
}

bool FrameDecoder::readHeader(const uint8_t *data, size_t size, Header &header)
{
    // The size must fit an unsigned long, which has 32 bits on some platforms, or the cast would
    // cut it short. The size comparison is skipped while m_frameSize is empty.
    return m_handle && size > 0 && size <= size_t(ULONG_MAX)
        && tjDecompressHeader3(m_handle, data, static_cast<unsigned long>(size), &header.width, &header.height,
                               &header.subsampling, &header.colourspace) == 0
        && header.width > 0 && header.height > 0
        && (m_frameSize.empty() || (header.width == m_frameSize.width && header.height == m_frameSize.height));
}

cv::Mat FrameDecoder::decode(const uint8_t *data, size_t size, const cv::Size &shown)
{
    Header header;
    if (!readHeader(data, size, header))
        return {};
    int width = header.width;
    int height = header.height;
    // For a 1281x721 frame and a `shown` of 640x360 this gives 641x361. Rounding up matters: the
    // library picks the largest scale that fits the size asked for, and half of an odd side is
    // itself rounded up.
    if (!shown.empty() && shown.width * 2 <= width && shown.height * 2 <= height) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    cv::Mat frame = pooled(m_pictures, height, width, CV_8UC4);
    const int flags = m_fast ? TJFLAG_FASTDCT : 0;
    // A warning also returns non-zero, but the buffer then still holds a picture; only other
    // errors discard it.
    if (tjDecompress2(m_handle, data, static_cast<unsigned long>(size), frame.data, width, int(frame.step[0]),
                      height, TJPF_BGRA, flags) != 0
        && tjGetErrorCode(m_handle) != TJERR_WARNING)
        return {};
    return frame;
}

CameraFrame FrameDecoder::decodeWithPlanes(const uint8_t *data, size_t size, bool picture)
{
    Header header;
    if (!readHeader(data, size, header))
        return {};
    const int width = header.width;
    const int height = header.height;
    const int subsampling = header.subsampling;
    // libjpeg-turbo repeats chroma instead of filtering it when a plane is two samples wide or less,
    // and filters the top rows of a 4:2:0 picture of odd height otherwise: those take the direct way.
    constexpr int narrowest = 16;
    const bool sampled = subsampling == TJSAMP_422 || (subsampling == TJSAMP_420 && height % 2 == 0);
    // This way gives a picture even when `picture` is false, since there are no planes to hand
    // over.
    if (header.colourspace != TJCS_YCbCr || !sampled || width < narrowest)
        return CameraFrame(decode(data, size));
    const int chromaColumns = tjPlaneWidth(1, width, subsampling);
    const int chromaRows = tjPlaneHeight(1, height, subsampling);
    // Luma on top; blue and red chroma side by side below it.
    cv::Mat buffer = pooled(m_planes, height + chromaRows, std::max(width, 2 * chromaColumns), CV_8UC1);
    YccPlanes planes;
    // The planes are views that share the buffer's reference count, so any one of them keeps the
    // whole buffer out of reuse. They also share its row step.
    planes.luma = buffer(cv::Rect(0, 0, width, height));
    planes.blue = buffer(cv::Rect(0, height, chromaColumns, chromaRows));
    planes.red = buffer(cv::Rect(chromaColumns, height, chromaColumns, chromaRows));
    planes.halfHeight = subsampling == TJSAMP_420;
    unsigned char *starts[3] = {planes.luma.data, planes.blue.data, planes.red.data};
    int strides[3] = {int(buffer.step[0]), int(buffer.step[0]), int(buffer.step[0])};
    const int flags = m_fast ? TJFLAG_FASTDCT : 0;
    if (tjDecompressToYUVPlanes(m_handle, data, static_cast<unsigned long>(size), starts, width, strides, height, flags) != 0
        && tjGetErrorCode(m_handle) != TJERR_WARNING)
        return {};
    if (!picture)
        return CameraFrame(cv::Mat(), planes);
    cv::Mat converted = pooled(m_pictures, height, width, CV_8UC4);
    yccToBgrx(planes, converted);
    return CameraFrame(converted, planes);
}

cv::Mat FrameDecoder::pooled(std::vector<cv::Mat> &pool, int rows, int cols, int type)
{
    // Frames in use: the display's image, the recorder's queue and its last written frame, and
    // the one being decoded.
    constexpr size_t poolSize = 6;
    // Adding 0 reads the count atomically, as other threads may be dropping references. The copy
    // returned raises it to 2, so the buffer is passed over until the caller lets go. Old pixels
    // are not cleared.
    for (cv::Mat &kept : pool) {
        // Only the pool holds it: nobody else can take a new reference any more.
        if (kept.rows == rows && kept.cols == cols && kept.type() == type && CV_XADD(&kept.u->refcount, 0) == 1)
            return kept;
    }
    cv::Mat frame(rows, cols, type);
    // With no match in a full pool the oldest entry goes. Only the pool's reference is dropped, so
    // whoever still uses that frame keeps its pixels.
    if (pool.size() == poolSize)
        pool.erase(pool.begin());
    pool.push_back(frame);
    return frame;
}

namespace {
void releaseFrame(void *frame)
{
    delete static_cast<cv::Mat *>(frame);
}
} // namespace

QImage displayImage(const cv::Mat &frame)
{
    if (frame.empty() || frame.type() != CV_8UC4)
        return {};
    // This heap copy of the matrix header holds a reference to the pixels until the last QImage
    // sharing them calls releaseFrame().
    auto *owner = new cv::Mat(frame);
    return QImage(static_cast<const uchar *>(owner->data), owner->cols, owner->rows, int(owner->step[0]), QImage::Format_RGB32, releaseFrame,
                  owner);
}
