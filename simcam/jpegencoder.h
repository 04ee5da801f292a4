#pragma once

#include <QByteArray>

#include <opencv2/core.hpp>

// Encodes a picture (blue, green, red; 8 bits each) as a baseline JPEG with 4:2:0 sampling, as a
// USB camera sends it. restartInterval is the number of blocks between restart markers (0: none).
// Empty when the picture cannot be encoded.
QByteArray encodeJpeg(const cv::Mat &bgr, int quality, int restartInterval = 0);
