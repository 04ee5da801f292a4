#pragma once

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>

// A motion-JPEG frame's colours as the JPEG holds them, before any colour conversion: full-range
// luma at the frame's size, and the blue and red chroma planes at half its width and half (4:2:0)
// or all (4:2:2) of its height. Each plane is a view that keeps the common buffer alive.
struct YccPlanes {
    cv::Mat luma;
    cv::Mat blue;
    cv::Mat red;

    // Chroma at half the frame's height (4:2:0) rather than its full height (4:2:2).
    bool halfHeight = true;

    bool empty() const { return luma.empty(); }
};

// The ways the conversion can run; all give the same bytes. A processor without AVX2 (many small
// fanless boxes) takes SSE2.
enum class YccPath { Plain, Sse2, Avx2 };
bool yccPathAvailable(YccPath path);

// Fills `picture` (CV_8UC4 of the luma's size, blue, green, red, 0xFF) from the planes exactly as
// libjpeg-turbo's decoder does: triangle ("fancy") upsampling of the chroma and its fixed-point
// YCbCr to RGB conversion, so the result is identical to decoding the JPEG straight to pixels.
// The fastest path available is taken unless one is named.
void yccToBgrx(const YccPlanes &planes, cv::Mat &picture);
void yccToBgrx(const YccPlanes &planes, cv::Mat &picture, YccPath path);
// The same bytes for a part of the picture only (in the luma's pixels), written straight into
// another store: pixel (x, y) of the part at out + (y - part.y) x stride + 4 x (x - part.x). A part
// reaching outside the picture writes nothing.
void yccToBgrx(const YccPlanes &planes, const cv::Rect &part, uint8_t *out, size_t stride);
void yccToBgrx(const YccPlanes &planes, const cv::Rect &part, uint8_t *out, size_t stride, YccPath path);
