#pragma once

#include "frames/frames.h"

#include <QImage>

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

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

    // A frame that owns its pixels, or an empty matrix when the bytes are no JPEG or a JPEG of
    // another size than the agreed one (setFrameSize). A JPEG that is cut short still decodes
    // (its missing part is grey), as a camera's damaged frame does.
    // The pixels of a frame that everybody has let go of are reused for a later frame of the same
    // size, which spares the page faults of a fresh frame-sized allocation every time.
    cv::Mat decode(const uint8_t *data, size_t size);
    // The same, for a picture needed at `shown` size at most: a frame at least twice as wide and
    // twice as high is decoded at half its size (libjpeg-turbo scales in the transform, which
    // costs less than the full decode). An empty `shown` decodes at full size.
    cv::Mat decode(const uint8_t *data, size_t size, const cv::Size &shown);
    // A full-size frame together with its colour planes, for recording: a 4:2:0 or 4:2:2 JPEG is
    // decoded to its planes and converted to the picture from them (identical to the picture
    // decode() gives), which spares the recorder converting the picture back. Other JPEGs come
    // without planes. Without `picture`, the planes alone (nobody needs the picture).
    CameraFrame decodeWithPlanes(const uint8_t *data, size_t size, bool picture = true);

    // libjpeg-turbo's fast integer transform (TJFLAG_FASTDCT). Its fast upsampling is not used: it
    // puts saturated colour edges below 30 dB from the exact decode.
    void setFast(bool fast) { m_fast = fast; }
    // The size of the frames the camera agreed to deliver: a JPEG whose header gives another size
    // is refused before anything is allocated for it (a damaged header can claim up to
    // 65500x65500). Empty, the default: any size.
    void setFrameSize(const cv::Size &size) { m_frameSize = size; }

private:
    struct Header {
        int width = 0;
        int height = 0;
        int subsampling = 0;
        int colourspace = 0;
    };
    // The frame's size and sampling, false when the bytes are no JPEG or not of the agreed size.
    bool readHeader(const uint8_t *data, size_t size, Header &header);
    static cv::Mat pooled(std::vector<cv::Mat> &pool, int rows, int cols, int type);

    void *m_handle;
    bool m_fast = false;
    cv::Size m_frameSize;
    std::vector<cv::Mat> m_pictures;
    std::vector<cv::Mat> m_planes;
};

// An image for the display that shares the frame's pixels and keeps them alive; the frame must not
// be written afterwards.
QImage displayImage(const cv::Mat &frame);
