#pragma once

#include <opencv2/core.hpp>

// Scaling a JPEG's planes (full range) into a recording's planes (limited range, as MPEG-4 video
// expects: luma 16..235, chroma 16..240).
enum class PlaneKind { Luma, Chroma };

// Scales `source` to `target`'s size: bilinear, or by area beyond half size where bilinear would
// skip pixels. `target` keeps its buffer (it may be a view into a frame).
void scalePlane(const cv::Mat &source, cv::Mat &target);

// The same, with the range mapped.
void scaleToLimitedRange(const cv::Mat &source, cv::Mat &target, PlaneKind kind);

// The camera-to-recording case (1920x1080 to 1280x720, and its chroma) in one pass: bilinear at
// exactly two thirds of the size, range mapped with the same rounding. False, and `target`
// untouched, when the sizes are not 3:2 or the processor lacks SSSE3.
bool scaleTwoThirdsToLimitedRange(const cv::Mat &source, cv::Mat &target, PlaneKind kind);
