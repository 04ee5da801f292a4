/*
 * Cuts a run of motion-JPEG bytes into whole frames and reads a frame's size from its header. Both
 * walk the JPEG segments by their length fields instead of searching for marker bytes, which may
 * also occur inside a segment. The file loader reads everything into memory and hands it to the
 * splitter.
 */
#include "simcam/motionjpegfile.h"

#include <QFile>

namespace {

int bigEndian16(const uint8_t *p)
{
    return (p[0] << 8) | p[1];
}

} // namespace

int jpegStartOfFrame(const uint8_t *bytes, int n)
{
    // The first two bytes are taken to be the start-of-image marker and are not looked at.
    int p = 2;
    while (p + 4 <= n && bytes[p] == 0xFF) {
        const uint8_t marker = bytes[p + 1];
        if (marker == 0xFF) {
            ++p;
            continue;
        }
        const int length = (bytes[p + 2] << 8) | bytes[p + 3];
        // C4, C8 and CC lie in the same range but are no frame headers (C4 holds Huffman tables,
        // CC arithmetic coding conditions).
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof && p + 9 <= n)
            return p;
        if (marker == 0xDA || length < 2)
            return -1;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        p += 2 + length;
    }
    return -1;
}

bool jpegSize(const QByteArray &jpeg, int *width, int *height)
{
    const auto *bytes = reinterpret_cast<const uint8_t *>(jpeg.constData());
    const int p = jpegStartOfFrame(bytes, jpeg.size());
    if (p < 0)
        return false;
    *height = bigEndian16(bytes + p + 5);
    *width = bigEndian16(bytes + p + 7);
    // A size of 0 is refused, though the outputs have been written by then.
    return *width > 0 && *height > 0;
}

QVector<QByteArray> splitMotionJpeg(const QByteArray &data)
{
    // Each frame runs from its start-of-image marker over its segments (walked by their lengths,
    // so that an embedded thumbnail does not end it) and its entropy-coded scans to the
    // end-of-image marker. Bytes between frames and a frame cut short at the end are skipped.
    QVector<QByteArray> frames;
    const auto *bytes = reinterpret_cast<const uint8_t *>(data.constData());
    const int n = data.size();
    int start = 0;
    while ((start = data.indexOf(QByteArray::fromRawData("\xFF\xD8\xFF", 3), start)) >= 0) {
        int p = start + 2;
        int end = -1;
        bool inScan = false;
        while (p + 1 < n && end < 0) {
            if (bytes[p] != 0xFF) {
                if (!inScan)
                    break;
                ++p;
                continue;
            }
            const uint8_t marker = bytes[p + 1];
            if (marker == 0xD9) {
                end = p + 2;
            } else if (marker == 0xFF) {
                ++p;
            } else if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
                // FF 00 is a stuffed data byte and belongs only in a scan; restart markers have no
                // length field.
                if (!inScan && marker == 0x00)
                    break;
                p += 2;
            } else if (marker == 0xD8 || p + 4 > n) {
                // A new start-of-image marker here means that the current frame was cut short.
                break;
            } else {
                const int length = bigEndian16(bytes + p + 2);
                if (length < 2)
                    break;
                p += 2 + length;
                // Other segments may stand between the scans of a progressive JPEG; data bytes are
                // accepted again only after the next scan header.
                inScan = marker == 0xDA;
            }
        }
        if (end < 0) {
            // Only the marker is skipped, so a whole frame beginning inside the broken one is
            // still found.
            start += 2;
            continue;
        }
        frames.append(data.mid(start, end - start));
        start = end;
    }
    return frames;
}

QVector<QByteArray> loadMotionJpegFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    const QVector<QByteArray> frames = splitMotionJpeg(file.readAll());
    if (frames.isEmpty() && error)
        *error = QStringLiteral("%1: no motion-JPEG frame").arg(path);
    return frames;
}
