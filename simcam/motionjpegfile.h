#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

// Files of motion-JPEG frames as `v4l2-ctl --stream-to` or `ffmpeg -c:v copy -f mjpeg` write them:
// the frames one after the other, each a whole JPEG.

// The JPEG frames of such bytes, in order; bytes between frames and a frame cut short are left out.
QVector<QByteArray> splitMotionJpeg(const QByteArray &bytes);
// The frames of such a file; on failure (unreadable, no complete frame) an empty list, and error
// says why.
QVector<QByteArray> loadMotionJpegFile(const QString &path, QString *error);

// Where a JPEG's start-of-frame segment begins (its marker), or -1 when it has none before the
// first scan.
int jpegStartOfFrame(const uint8_t *bytes, int n);
// Width and height from a JPEG's start-of-frame segment; false when it has none.
bool jpegSize(const QByteArray &jpeg, int *width, int *height);
