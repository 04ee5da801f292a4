/*
 * Runs the tracker on its own thread over a one-frame mailbox. Producers put a frame in through
 * offer(), run() takes it out under the lock, tracks it unlocked and then publishes the sample,
 * size, visibility and band patches under the lock again. begin() and setColours() leave requests
 * as flags, which run() carries out before its next frame, so the tracker itself is touched by the
 * tracking thread alone. A generation number ties each result to the track it was started for.
 */
#include "tracking/trackingthread.h"

#include <optional>

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <ctime>
#include <utility>

TrackingThread::TrackingThread()
    : m_left(defaultMarkerColour(Instrument::Left))
    , m_right(defaultMarkerColour(Instrument::Right))
{
    setObjectName(QStringLiteral("tracking"));
}

TrackingThread::~TrackingThread()
{
    // A QThread must not be destroyed while it runs; end() waits for it, and returns at once when
    // it was never started.
    end();
}

void TrackingThread::setColours(const MarkerColour &left, const MarkerColour &right)
{
    QMutexLocker locker(&m_lock);
    m_left = left;
    m_right = right;
    m_newColours = true;
}

void TrackingThread::begin()
{
    QMutexLocker locker(&m_lock);
    m_waiting = TrackerFrame();
    m_hasWaiting = false;
    m_samples.clear();
    m_frameSize = cv::Size();
    m_bands = Bands();
    // A frame being tracked at this moment still carries the old number, so run() drops its result
    // instead of mixing it into the new track.
    ++m_generation;
    m_resetWanted = true;
    m_visibility = -1;
    m_tracked = 0;
    m_skipped = 0;
    if (!m_running) {
        m_running = true;
        start();
    }
}

void TrackingThread::end()
{
    {
        QMutexLocker locker(&m_lock);
        m_running = false;
        m_frameArrived.wakeAll();
    }
    // Waits with the lock released: run() needs it to publish its last frame and to leave, so
    // holding it here would deadlock.
    wait();
    QMutexLocker locker(&m_lock);
    m_waiting = TrackerFrame();
    m_hasWaiting = false;
    m_frameDone.wakeAll();
}

void TrackingThread::offer(const TrackerFrame &frame, qint64 tMs)
{
    if (!m_running)
        return;
    QMutexLocker locker(&m_lock);
    if (m_hasWaiting)
        ++m_skipped;
    m_waiting = frame;
    m_waitingMs = tMs;
    m_hasWaiting = true;
    m_frameArrived.wakeOne();
}

void TrackingThread::takeFrame(const CameraFrame &frame)
{
    TrackerFrame tracked;
    tracked.picture = frame.picture;
    if (!frame.planes.empty()) {
        tracked.luma = frame.planes.luma;
        tracked.blue = frame.planes.blue;
        tracked.red = frame.planes.red;
    }
    tracked.fullSize = frame.fullSize;
    offer(tracked, frame.capturedMs);
}

QVector<TrackSample> TrackingThread::takeSamples()
{
    QMutexLocker locker(&m_lock);
    return std::exchange(m_samples, {});
}

cv::Size TrackingThread::frameSize()
{
    QMutexLocker locker(&m_lock);
    return m_frameSize;
}

TrackingThread::Bands TrackingThread::bands()
{
    QMutexLocker locker(&m_lock);
    return m_bands;
}

bool TrackingThread::waitUntilIdle(int ms)
{
    const QDeadlineTimer deadline(ms);
    QMutexLocker locker(&m_lock);
    // Tested again after each wake, as a newer frame may be waiting by then. The deadline is a
    // fixed moment, so repeated wakes do not lengthen the total wait.
    while (m_running && (m_hasWaiting || m_busy)) {
        if (!m_frameDone.wait(&m_lock, deadline))
            return !(m_running && (m_hasWaiting || m_busy));
    }
    return true;
}

void TrackingThread::run()
{
    for (;;) {
        TrackerFrame frame;
        qint64 tMs = 0;
        int generation = 0;
        {
            QMutexLocker locker(&m_lock);
            while (m_running && !m_hasWaiting)
                m_frameArrived.wait(&m_lock);
            if (!m_running)
                break;
            // Taking the frame and setting m_busy happen under one lock, so waitUntilIdle() cannot
            // find the thread idle between the two.
            frame = std::move(m_waiting);
            m_waiting = TrackerFrame();
            tMs = m_waitingMs;
            m_hasWaiting = false;
            m_busy = true;
            generation = m_generation;
            if (m_newColours) {
                m_tracker.setColours(m_left, m_right);
                m_newColours = false;
            }
            if (m_resetWanted) {
                m_tracker.reset();
                // Zero makes the next frame with a picture due for a look at the bands, whatever
                // its time.
                m_bandsMs = 0;
                m_resetWanted = false;
            }
        }
        timespec before {};
        if (costs)
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        const TrackSample sample = m_tracker.track(frame, tMs);
        if (costs) {
            timespec after {};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
            // The seconds' difference makes up for a negative nanosecond part: from 2 s 900000000
            // ns to 3 s 100000000 ns is 1000000000 - 800000000 = 200000000 ns.
            costs->push_back(qint64(after.tv_sec - before.tv_sec) * 1000000000 + (after.tv_nsec - before.tv_nsec));
        }
        const cv::Size size = !frame.fullSize.empty() ? frame.fullSize : frame.hasPlanes() ? frame.luma.size() : frame.picture.size();
        // The patches of the bands' colours in the picture, now and then.
        std::optional<Bands> lookedAt;
        qint64 looked = 0;
        // After a look at 1000 ms the next comes with the first frame at 1200 ms or later. A time
        // earlier than the last look also counts as due, so a clock that starts over does not stop
        // the looks.
        if (keepBands && !frame.picture.empty() && (m_bandsMs == 0 || tMs - m_bandsMs >= bandsIntervalMs || tMs < m_bandsMs)) {
            m_bandsMs = tMs;
            lookedAt.emplace();
            for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
                const TrackPoint &point = sample.at(instrument);
                std::vector<ColourPatch> patches = colourPatches(frame.picture, m_tracker.colour(instrument), size,
                                                                 point.visible, cv::Point2d(point.x, point.y));
                lookedAt->lookalikes[size_t(instrument)] = lookalikeCount(patches);
                lookedAt->patches[size_t(instrument)] = std::move(patches);
            }
            lookedAt->frameSize = size;
            // begin() does not reset this count, so the number of a look is not used again in a
            // later track.
            looked = ++m_looks;
        }
        // The pixels go back to the decoder's pool before anyone waits on this frame.
        frame = TrackerFrame();
        QMutexLocker locker(&m_lock);
        // A frame of a track that has been replaced by a fresh one meanwhile is not reported.
        if (generation == m_generation) {
            m_samples.append(sample);
            m_frameSize = size;
            m_visibility = (sample.left.visible ? 1 : 0) | (sample.right.visible ? 2 : 0);
            ++m_tracked;
            if (lookedAt) {
                m_bands = std::move(*lookedAt);
                m_bands.looked = looked;
            }
        }
        // Done for dropped results too, otherwise waitUntilIdle() would wait for a frame that is
        // already finished.
        m_busy = false;
        m_frameDone.wakeAll();
    }
    // Leaving the loop released the inner lock, so it can be taken again here. Waiters are woken
    // to find that the thread no longer runs.
    QMutexLocker locker(&m_lock);
    m_busy = false;
    m_frameDone.wakeAll();
}
