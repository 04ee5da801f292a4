/*
 * Paces a recording: camera frames queue up newest first, and the recorder thread gives each 50 ms
 * slot the newest frame that had arrived by its time. addFrame fills the queue under framesLock;
 * run drains it under the same lock but encodes outside it. To end, endAt comes first, then the
 * recording flag is cleared and wake called; run fills the remaining slots and hands the writer to
 * a detached finishing thread. finishFile waits for both threads of one recording,
 * waitForRecordingsToFinish for the files still listed in finishingFiles.
 */
#include "recording/recorder.h"

#include "recording/recordingrecovery.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <pthread.h>
#include <sys/statvfs.h>

#include <thread>

// ---------------------------------------------------------------------------------------------
// Finishing recordings

namespace {

std::mutex finishingLock;
std::condition_variable finishingChanged;
QStringList finishingFiles; // working files queued or being finished; guarded by finishingLock

// Completes a recording's working file and turns it into the regular file, on a thread of its own.
void finishInBackground(std::unique_ptr<VideoFileWriter> writer, std::shared_ptr<FinishJob> job, CaptureProbe *probe)
{
    // std::function needs a copyable callable, which a lambda owning a unique_ptr is not, so the
    // writer crosses as a raw pointer and the job takes ownership back at once.
    auto *finishing = writer.release();
    runFinishingJob({finishing->path()}, [finishing, job, probe] {
        std::unique_ptr<VideoFileWriter> writer(finishing);
        const QString working = writer->path();
        const int64_t frames = writer->frames();
        // The file is closed and the writer destroyed before the file is removed or recovered by
        // name.
        writer->close();
        writer.reset();
        if (probe)
            probe->recordingFinishing(working);
        bool finished = false;
        if (frames == 0)
            QFile::remove(working); // nothing was recorded: no file at all rather than an empty one
        else
            finished = recoverRecording(working).result == FinishOutcome::Finished;
        {
            std::lock_guard<std::mutex> locker(job->lock);
            // Set whether or not a regular file came out, so finishFile also stops waiting after a
            // failure.
            job->done = true;
            job->finished = finished;
        }
        job->changed.notify_all();
    });
}

} // namespace

void runFinishingJob(const QStringList &workingFiles, std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> locker(finishingLock);
        // Listed before the thread starts, so a wait that begins right after this call already
        // sees the files.
        finishingFiles << workingFiles;
    }
    std::thread([workingFiles, job = std::move(job)] {
        pthread_setname_np(pthread_self(), "finishing");
        job();
        std::lock_guard<std::mutex> locker(finishingLock);
        // removeOne takes out one entry, so a file listed by two jobs stays until both have ended.
        for (const QString &file : workingFiles)
            finishingFiles.removeOne(file);
        // Notified with the lock still held, so a waiter cannot see the empty list and go on to
        // quit before the signal is made.
        finishingChanged.notify_all();
    }).detach();
}

bool waitForRecordingsToFinish(int ms)
{
    std::unique_lock<std::mutex> locker(finishingLock);
    return finishingChanged.wait_for(locker, std::chrono::milliseconds(ms), [] { return finishingFiles.isEmpty(); });
}

QStringList recordingsBeingFinished()
{
    std::lock_guard<std::mutex> locker(finishingLock);
    return finishingFiles;
}

// ---------------------------------------------------------------------------------------------
// Recorder

Recorder::Recorder(const std::atomic_bool &recording, const std::atomic<CaptureProbe *> &probe)
    : recording(recording)
    , probe(probe)
{
}

void Recorder::addFrame(const CameraFrame &frame)
{
    QMutexLocker locker(&framesLock);
    if (!recording)
        return;
    frames.prepend(TimedFrame {frame, CaptureClock::now()});
    // A recorder that falls far behind (0.4 s at 30 fps) keeps the newest frames.
    constexpr int maxQueued = 12;
    // The oldest frame sits at the end and is the one dropped: a 13th frame pushes out the first.
    if (frames.size() > maxQueued)
        frames.removeLast();
    framesChanged.wakeAll();
}

void Recorder::endAt(CaptureClock::time_point end)
{
    endTicks = end.time_since_epoch().count();
}

void Recorder::wake()
{
    // Taking the lock keeps the signal from falling between run's last look at the recording flag
    // and its wait, where it would be lost.
    QMutexLocker locker(&framesLock);
    framesChanged.wakeAll();
}

void Recorder::startRecording(const QString &path)
{
    m_path = path;
    m_status = Starting;
    m_framesWritten = 0;
    // A new job for each recording; a finishing thread still busy with an earlier one keeps its
    // own through the shared pointer.
    m_finishing = std::make_shared<FinishJob>();
    start();
}

bool Recorder::finishFile(QDeadlineTimer deadline)
{
    // The recorder thread hands over the file just before it ends, so it is joined first; both
    // waits share the one deadline.
    if (!wait(deadline))
        return false;
    const std::shared_ptr<FinishJob> job = m_finishing;
    if (!job)
        return true;
    std::unique_lock<std::mutex> locker(job->lock);
    const auto left = std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime()));
    // An endless deadline has a remaining time of -1, which the clamp above turns into no wait, so
    // that case waits up to 24 hours instead.
    return job->changed.wait_for(locker, deadline.isForever() ? std::chrono::hours(24) : left, [&job] { return job->done; });
}

void Recorder::setFailure(Status failure)
{
    // A failed exchange reloads current, so the loop tests the status afresh and stops if another
    // failure got in first.
    Status current = m_status;
    // The first failure stays; "no frames yet" gives way to anything that follows.
    while ((current == Starting || current == Writing || current == NoFrames) && !m_status.compare_exchange_weak(current, failure)) {
    }
}

// Stops the recording, cleanly, while its file system still has room to finish it.
void Recorder::checkRoom()
{
    // Stopped already: said once, never again at every look.
    const Status status = m_status;
    if (status != Starting && status != Writing && status != NoFrames)
        return;
    const CaptureClock::time_point now = CaptureClock::now();
    if (now < m_nextRoomCheck)
        return;
    // Moved on before the query, so a failing statvfs is not repeated at every round either.
    m_nextRoomCheck = now + std::chrono::seconds(2);
    struct statvfs room {};
    if (statvfs(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(), &room) != 0)
        return;
    // f_bavail counts the blocks open to ordinary users in units of f_frsize: 1000 blocks of 4096
    // bytes are 4096000 bytes.
    if (!RecordingFormat::roomToFinish(qint64(room.f_bavail) * qint64(room.f_frsize), m_writer->bytesWritten())) {
        qDebug() << "Recording stopped: the data location is almost full" << m_path;
        setFailure(DiskFull);
    }
}

void Recorder::write(const CameraFrame &frame)
{
    const Status now = m_status;
    if (now != Starting && now != Writing && now != NoFrames)
        return;
    const qint64 cpuStart = threadCpuNanoseconds();
    if (!m_writer->write(frame.picture, frame.planes)) {
        if (m_writer->failure() == VideoFileWriter::DiskFull)
            setFailure(DiskFull);
        else if (m_writer->failure() != VideoFileWriter::NoFailure)
            setFailure(WriteFailed);
        return;
    }
    m_framesWritten = m_writer->frames();
    // Exchanged rather than stored, so a failure set meanwhile is not overwritten; a late first
    // frame turns NoFrames back into Writing.
    Status expected = m_status;
    if (expected == Starting || expected == NoFrames)
        m_status.compare_exchange_strong(expected, Writing);
    if (CaptureProbe *p = probe) {
        p->frameWritten(threadCpuNanoseconds() - cpuStart);
        p->frameWrittenParts(m_writer->lastPrepareNs(), m_writer->lastEncodeNs());
    }
}

void Recorder::run()
{
    qDebug() << "start recorder";
    const QString working = m_path + RecordingFormat::workingSuffix;
    m_writer = std::make_unique<VideoFileWriter>();
    const bool opened = m_writer->open(working);
    // The loop below still runs after a failed open: it drains the queue and writes nothing until
    // the flag is cleared.
    if (!opened) {
        m_status = CannotOpen;
        m_writer.reset();
    }
    const CaptureClock::time_point openedAt = CaptureClock::now();
    m_nextRoomCheck = openedAt;

    bool started = false;
    CaptureClock::time_point origin;
    int64_t slotCount = 0;
    CameraFrame current;
    QVector<CameraFrame> due;
    for (;;) {
        // Read once per round and before the limit: a round that sees it cleared takes the end
        // from endTicks, fills the last slots and leaves.
        const bool going = recording;
        const CaptureClock::time_point limit =
            going ? CaptureClock::now() : CaptureClock::time_point(CaptureClock::duration(endTicks.load()));

        // Every slot whose time has come takes the newest frame that had arrived by then.
        framesLock.lock();
        if (!started && !frames.isEmpty()) {
            origin = frames.last().arrived;
            started = true;
        }
        // With arrivals at 0, 33 and 67 ms, slot 0 takes the first, slot 50 the second and slot
        // 100 the third. A slot with no new arrival repeats current, and a slot exactly at the
        // limit is included.
        while (started && origin + slotCount * slot <= limit) {
            const CaptureClock::time_point slotTime = origin + slotCount * slot;
            while (!frames.isEmpty() && frames.last().arrived <= slotTime) {
                current = frames.last().frame;
                frames.removeLast();
            }
            due.append(current);
            ++slotCount;
        }
        // Encoding happens with the lock released, so a slow write does not hold up addFrame.
        framesLock.unlock();

        if (opened) {
            for (const CameraFrame &frame : qAsConst(due)) {
                busy = true;
                write(frame);
                busy = false;
            }
            if (m_framesWritten == 0 && CaptureClock::now() - openedAt >= firstFrameLimit)
                setFailure(NoFrames);
            checkRoom();
        }
        due.clear();
        if (!going)
            break;

        framesLock.lock();
        if (recording) {
            // After a slow round this time is already past; the wait ends at once and the next
            // round catches up on the missed slots.
            const CaptureClock::time_point next =
                started ? origin + slotCount * slot : CaptureClock::time_point(CaptureClock::now() + slot);
            framesChanged.wait(&framesLock, QDeadlineTimer(next, Qt::PreciseTimer));
        }
        framesLock.unlock();
    }
    {
        QMutexLocker locker(&framesLock);
        frames.clear();
    }
    current = CameraFrame();
    if (m_writer) {
        // A failure stays as the final status, and a recording without frames does not become
        // Ended.
        const Status last = m_status;
        if (m_framesWritten > 0 && (last == Writing || last == Starting))
            m_status = Ended;
        finishInBackground(std::move(m_writer), m_finishing, probe);
    } else {
        std::lock_guard<std::mutex> locker(m_finishing->lock);
        // Nothing is left to finish without a writer. No notification is needed, as finishFile
        // joins this thread before it looks at done.
        m_finishing->done = true;
    }
}
