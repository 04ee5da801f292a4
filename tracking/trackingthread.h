#pragma once

#include "frames/frames.h"
#include "tracking/colourpatches.h"
#include "tracking/instrumenttracker.h"

#include <QMutex>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <vector>

// Tracks the instruments on a thread of its own ("tracking"), fed the frames the camera's thread
// decodes anyway. Handing a frame over costs the producer a lock and a few reference counts: the
// thread holds at most one waiting frame, and a newer frame replaces it (the replaced one is
// counted as skipped), so a tracker that falls behind takes the newest frame and never slows the
// producer. The frames' pixels are shared, never copied; they must not be written afterwards.
// As a frame consumer of the capture thread it takes every decoded frame while it runs, at the
// display's size (positions are given in the camera's full size all the same), using the JPEG's
// colour planes when the frame has them.
class TrackingThread : public QThread, public FrameConsumer
{
public:
    TrackingThread();
    ~TrackingThread() override;

    // Colours for the frames tracked from now on (any thread).
    void setColours(const MarkerColour &left, const MarkerColour &right);

    // A fresh track: positions, samples and counts forgotten; the thread is started if it is not
    // running. Frames are taken from now on.
    void begin();
    // Stops the thread after the frame it is tracking; a frame still waiting is dropped.
    void end();

    // Whether frames are taken now (between begin and end). Any thread.
    bool taking() const { return m_running; }
    // Producer: a frame taken at tMs (milliseconds, rising). Dropped while the thread is not
    // running.
    void offer(const TrackerFrame &frame, qint64 tMs);

    bool wantsFrame() const override { return taking(); }
    bool wantsFullSize() const override { return false; }
    // Offers the frame at its capturedMs.
    void takeFrame(const CameraFrame &frame) override;

    // The samples tracked since the last call, oldest first.
    QVector<TrackSample> takeSamples();
    // Waits until every frame offered so far has been tracked, at most ms milliseconds; true when
    // it has.
    bool waitUntilIdle(int ms);

    // What the latest tracked frame saw: bit 0 the left band, bit 1 the right; -1 before the first
    // frame of a track. Any thread.
    int visibility() const { return m_visibility; }
    qint64 framesTracked() const { return m_tracked; }
    qint64 framesSkipped() const { return m_skipped; }
    // The full size of the latest tracked frame (the size its positions are given in); empty
    // before the first frame of a track.
    cv::Size frameSize();

    // What a recent frame showed of the bands, for drawing them: the patches of each
    // instrument's colour (the tracked band's taken) and how many of them are things in the box
    // rather than the band. Looked at five times a second, only while keepBands is set. Any
    // thread.
    struct Bands {
        std::array<std::vector<ColourPatch>, 2> patches;
        std::array<int, 2> lookalikes {};
        cv::Size frameSize;
        qint64 looked = 0; // counts the frames looked at
    };
    static constexpr qint64 bandsIntervalMs = 200;
    Bands bands();
    std::atomic_bool keepBands {false};

    // Benchmarks: when set (while the thread is not running), each tracked frame's CPU time on
    // the tracking thread, in nanoseconds, is appended to it.
    std::vector<qint64> *costs = nullptr;

protected:
    void run() override;

private:
    QMutex m_lock; // guards the waiting frame, the colours to take up and the samples
    QWaitCondition m_frameArrived;
    QWaitCondition m_frameDone;
    TrackerFrame m_waiting;
    qint64 m_waitingMs = 0;
    bool m_hasWaiting = false;
    bool m_busy = false;
    bool m_newColours = false;
    bool m_resetWanted = false;
    int m_generation = 0; // counts the tracks begun
    cv::Size m_frameSize;
    MarkerColour m_left;
    MarkerColour m_right;
    QVector<TrackSample> m_samples;
    Bands m_bands;
    qint64 m_bandsMs = 0; // when the bands were last looked at (tracking thread)
    qint64 m_looks = 0;   // tracking thread

    std::atomic_bool m_running {false};
    std::atomic_int m_visibility {-1};
    std::atomic<qint64> m_tracked {0};
    std::atomic<qint64> m_skipped {0};

    InstrumentTracker m_tracker; // the tracking thread's own while it runs
};
