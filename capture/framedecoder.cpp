#include "capture/framedecoder.h"

#include <turbojpeg.h>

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

cv::Mat FrameDecoder::decode(const uint8_t *data, size_t size, const cv::Size &shown)
{
    if (!m_handle || size == 0 || size > size_t(ULONG_MAX))
        return {};
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (tjDecompressHeader3(m_handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling,
                            &colourspace) != 0
        || width <= 0 || height <= 0)
        return {};
    if (!shown.empty() && shown.width * 2 <= width && shown.height * 2 <= height) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    cv::Mat frame = frameBuffer(height, width);
    const int flags = m_fast ? TJFLAG_FASTDCT : 0;
    if (tjDecompress2(m_handle, data, static_cast<unsigned long>(size), frame.data, width, int(frame.step[0]),
                      height, TJPF_BGRA, flags) != 0
        && tjGetErrorCode(m_handle) != TJERR_WARNING)
        return {};
    return frame;
}

cv::Mat FrameDecoder::frameBuffer(int rows, int cols)
{
    // Frames in use: the display's image, the recorder's queue and its last written frame, and
    // the one being decoded.
    constexpr size_t poolSize = 6;
    for (cv::Mat &pooled : m_pool) {
        // Only the pool holds it: nobody else can take a new reference any more.
        if (pooled.rows == rows && pooled.cols == cols && CV_XADD(&pooled.u->refcount, 0) == 1)
            return pooled;
    }
    cv::Mat frame(rows, cols, CV_8UC4);
    if (m_pool.size() == poolSize)
        m_pool.erase(m_pool.begin());
    m_pool.push_back(frame);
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
    auto *owner = new cv::Mat(frame);
    return QImage(static_cast<const uchar *>(owner->data), owner->cols, owner->rows, int(owner->step[0]), QImage::Format_RGB32, releaseFrame,
                  owner);
}
