#pragma once

#include "simcam/simulatedinstruments.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QVector>

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>

// The picture of a simulated camera: motion-JPEG frames of a box (see SimulatedLook) with a
// caption band at the top (frame counter, clock, camera name), and optionally the two instruments
// of SimulatedInstruments. The scene pictures of one loop (the still box under the loop's sensor
// noise; the plain scene's moving pointer) are encoded once per size and look and shared by every
// camera of that size and look; each frame only encodes its caption band, and the rows the
// instruments reach, and splices them in. That works because the pictures carry a restart marker
// after every row of blocks: rows are exchanged as they are, without decoding anything. A camera
// whose exposure and white balance drift changes every pixel: its frames are encoded whole.
class SimulatedScene
{
public:
    static constexpr int loopFrames = 30;
    // The time argument of a picture without instruments.
    static constexpr double noInstruments = -1;

    // The shared scene of one frame size (even sizes from 32x32 to 4096x4096) and look.
    static std::shared_ptr<SimulatedScene> forSize(int width, int height, const SimulatedLook &look = SimulatedLook());

    const SimulatedLook &look() const { return m_look; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Height of the caption band in pixels (a whole number of block rows).
    int captionHeight() const { return m_captionRows * m_blockRowHeight; }

    // Writes the JPEG of frame `number` with its caption into out, with the instruments as they
    // are `instrumentsAt` seconds into the stream (none when negative); returns its size, or 0
    // when capacity is too small. Thread-safe.
    size_t writeFrame(quint32 number, const QString &caption, uint8_t *out, size_t capacity,
                      double instrumentsAt = noInstruments);

    // The picture of loop position `phase` (blue-green-red) without instruments, before encoding.
    cv::Mat drawPhase(int phase) const;
    // The whole picture of frame `number` with its caption band (blue-green-red), not encoded.
    cv::Mat picture(quint32 number, const QString &caption, double instrumentsAt = noInstruments) const;

private:
    struct Encoded {
        QByteArray bytes;
        int scanStart = 0;               // first byte of entropy-coded data
        QVector<int> restartMarkers;     // position of each RST marker's 0xFF
        int endMarker = 0;               // position of the EOI marker's 0xFF
    };

    SimulatedScene(int width, int height, const SimulatedLook &look);
    void drawPlainBackground();
    void drawBox();
    const Encoded &phase(int index);
    // Draws what moves in loop position `phase` into target, whose first row is row firstRow.
    void drawMoving(cv::Mat &target, int phase, int firstRow) const;
    // The sensor's noise of loop position `phase` over target, whose first row is row firstRow.
    void addNoise(cv::Mat &target, int phase, int firstRow) const;
    // Everything below the caption at that time: the scene, the instruments, the camera's drift
    // and noise.
    cv::Mat drawWhole(quint32 number, double instrumentsAt) const;
    static Encoded encode(const cv::Mat &bgr);
    cv::Mat drawCaption(quint32 number, const QString &caption) const;
    Encoded captionBand(quint32 number, const QString &caption) const;

    int m_width;
    int m_height;
    int m_blockRowHeight = 16;
    int m_captionRows = 4;
    SimulatedLook m_look;
    cv::Mat m_background;        // the still part of every phase
    cv::Mat m_noiseUp;           // the sensor's noise, its positive and negative part, a little
    cv::Mat m_noiseDown;         // larger than the picture: each phase takes it from elsewhere
    QMutex m_phasesLock;         // guards m_phases while a phase is encoded on first use
    QVector<std::shared_ptr<const Encoded>> m_phases;
};
