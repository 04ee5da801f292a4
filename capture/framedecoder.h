#pragma once

#include <QImage>

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>

// Decodes motion-JPEG camera frames with libjpeg-turbo straight into the layout the display paints:
// four bytes a pixel, blue, green, red, 0xFF (QImage::Format_RGB32 on this byte order; OpenCV's
// blue-green-red order with a fourth byte). One decoder per thread.
class FrameDecoder
{
public:
    FrameDecoder();
    ~FrameDecoder();
    FrameDecoder(const FrameDecoder &) = delete;
    FrameDecoder &operator=(const FrameDecoder &) = delete;

    // A new frame that owns its pixels, or an empty matrix when the bytes are no JPEG. A JPEG that
    // is cut short still decodes (its missing part is grey), as a camera's damaged frame does.
    cv::Mat decode(const uint8_t *data, size_t size);

private:
    void *m_handle;
};

// An image for the display that shares the frame's pixels and keeps them alive; the frame must not
// be written afterwards.
QImage displayImage(const cv::Mat &frame);
