#pragma once

#include "frames/frames.h"
#include "recording/videowriter.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// A decoded frame offered for recording and when it arrived.
struct TimedFrame {
    CameraFrame frame;
    CaptureClock::time_point arrived;
};

// The end of one recording: its working file completed and turned into the regular file.
struct FinishJob {
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    bool finished = false; // the regular file exists
};

// Writes a recording (mp4v, 1280x720, 20 fps) in real time: the file has one frame for every 50 ms
// of the recording, the newest frame that had arrived by then (repeated when the camera is slower,
// skipped when it is faster), counted from the first frame. While it runs the video goes to a
// working file beside the recording ("<name>.part"); when it ends a worker thread completes that
// file and turns it into the regular one. The recording stops while its file system still has
// room to finish it.
class Recorder : public QThread, public FrameConsumer
{
public:
    static constexpr double framesPerSecond = RecordingFormat::framesPerSecond;
    static constexpr std::chrono::milliseconds slot {50};
    // No frame written this long after the start: the recording is reported as failing.
    static constexpr std::chrono::milliseconds firstFrameLimit {3000};

    enum Status {
        Idle,        // no recording yet
        Starting,    // file open, no frame written yet
        Writing,     // frames are being written
        Ended,       // the recording has ended with frames in it
        CannotOpen,  // the file cannot be created
        NoFrames,    // no frame arrived within firstFrameLimit
        DiskFull,    // recording stopped: no room left (or only the room to finish it)
        WriteFailed, // recording stopped: the file cannot be written
        Refused,     // not started: the previous recording had not ended
    };

    // recording: the capture thread's flag, set while frames are recorded (the GUI thread clears
    // it to end a recording); probe: the capture thread's probe, if any.
    Recorder(const std::atomic_bool &recording, const std::atomic<CaptureProbe *> &probe);

    // The frames the capture thread offers: wanted while the recording flag is set, with their
    // colour planes.
    bool wantsFrame() const override { return recording; }
    bool wantsPlanes() const override { return true; }
    void takeFrame(const CameraFrame &frame) override { addFrame(frame); }

    // Capture thread: queues a decoded frame (blue, green, red, x) of the camera's size, with the
    // JPEG's colour planes when it has them.
    void addFrame(const CameraFrame &frame);
    // GUI thread, before the capture thread's recording flag is cleared: the recording ends at
    // `end`; every slot before it is still written, from the frames queued by then.
    void endAt(CaptureClock::time_point end);
    // Wakes the recorder so it sees a cleared recording flag at once.
    void wake();
    // Waits until the recorder thread has ended and the file is finished, at most until deadline.
    // False when the deadline passed first (the file is then finished in the background).
    bool finishFile(QDeadlineTimer deadline = QDeadlineTimer(3000));
    // Starts the thread for a recording into path (the regular file's name).
    void startRecording(const QString &path);

    Status status() const { return m_status; }
    int64_t framesWritten() const { return m_framesWritten; }

    const std::atomic_bool &recording;
    const std::atomic<CaptureProbe *> &probe;
    std::atomic_bool busy {false};

protected:
    void run() override;

private:
    void write(const CameraFrame &frame);
    void checkRoom();
    void setFailure(Status failure);

    QMutex framesLock; // guards frames
    QWaitCondition framesChanged;
    QVector<TimedFrame> frames; // newest first
    std::atomic<CaptureClock::rep> endTicks {0};
    std::atomic<Status> m_status {Idle};
    std::atomic<int64_t> m_framesWritten {0};
    QString m_path; // written by the GUI thread only while the thread is not running
    std::unique_ptr<VideoFileWriter> m_writer; // recorder thread only
    std::shared_ptr<FinishJob> m_finishing;    // GUI thread only
    CaptureClock::time_point m_nextRoomCheck;
};

// Recordings whose files are still being finished by worker threads; waits at most `ms` for
// them (the station does so before it quits). True when none is left.
bool waitForRecordingsToFinish(int ms);
// Runs job, which finishes the given working files, on a worker thread that
// waitForRecordingsToFinish waits for.
void runFinishingJob(const QStringList &workingFiles, std::function<void()> job);
// The working files queued or being finished now.
QStringList recordingsBeingFinished();
