/*
 * Runs the instrument tracker on the capture thread's frames for the length of one training, then
 * turns the finished track into motion figures and a track file. start() registers the tracking
 * thread as a consumer; stop() takes it off again and hands the samples over as a LiveTrack.
 * trackMotion() and writeRecordingTrack() work on that LiveTrack alone, so they can run after the
 * tracker has ended.
 */
#include "training/trainingtrack.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"
#include "recording/videowriter.h"
#include "tracking/motionmetrics.h"
#include "tracking/trackfile.h"

#include <QDebug>

TrainingTrack::~TrainingTrack()
{
    stop();
}

void TrainingTrack::start(const QString &cameraIdentity)
{
    if (!captureThread)
        return;
    // A track still running is ended and its samples dropped, so the tracker is not registered
    // twice.
    stop();
    m_setup = loadCameraTracking(cameraIdentity);
    m_thread.setColours(m_setup.left, m_setup.right);
    m_thread.begin();
    captureThread->addConsumer(&m_thread);
    m_running = true;
}

int TrainingTrack::visibility() const
{
    return m_running ? m_thread.visibility() : -1;
}

LiveTrack TrainingTrack::stop()
{
    LiveTrack track;
    if (!m_running || !captureThread)
        return track;
    m_running = false;
    // No new frames may arrive before the wait below, or the tracker might not fall idle.
    captureThread->removeConsumer(&m_thread);
    // The frame handed over last is still tracked: a few milliseconds.
    m_thread.waitUntilIdle(200);
    m_thread.end();
    track.setup = m_setup;
    track.samples = m_thread.takeSamples();
    track.frameSize = m_thread.frameSize();
    track.skipped = m_thread.framesSkipped();
    if (track.skipped > 0)
        qDebug() << "tracking skipped" << track.skipped << "of" << track.skipped + m_thread.framesTracked() << "frames";
    return track;
}

std::optional<TrainingMotion> trackMotion(const LiveTrack &track)
{
    if (track.samples.isEmpty() || track.frameSize.empty())
        return std::nullopt;
    TrainingMotion motion;
    motion.mmPerPixel = track.setup.mmPerPixel(track.frameSize.width);
    motion.calibrated = track.setup.scale.isValid();
    motion.metrics = motionMetrics(track.samples, motion.mmPerPixel);
    auto paths = std::make_shared<TrainingPaths>();
    paths->samples = track.samples;
    paths->picture = QSize(track.frameSize.width, track.frameSize.height);
    paths->left = track.setup.left;
    paths->right = track.setup.right;
    motion.paths = std::move(paths);
    return motion;
}

bool writeRecordingTrack(const QString &videoPath, const LiveTrack &track, QString *error)
{
    if (track.samples.isEmpty() || track.frameSize.empty()) {
        if (error)
            *error = QStringLiteral("%1: nothing was tracked").arg(videoPath);
        return false;
    }
    const QRect into = letterboxRect(QSize(track.frameSize.width, track.frameSize.height));
    QVector<TrackSample> samples = mapTrack(track.samples, track.frameSize, cv::Rect(into.x(), into.y(), into.width(), into.height()));
    // Copied before the loop, which sets the first sample's own time to 0: 5000 and 5040 ms become
    // 0 and 40.
    const qint64 first = samples.first().tMs;
    for (TrackSample &sample : samples)
        sample.tMs -= first;
    TrackFileHeader header;
    header.picture = cv::Size(RecordingFormat::width, RecordingFormat::height);
    // A 1920x1080 picture fills the recording's 1280 pixels of width, so one recorded pixel covers
    // 1920 / 1280 = 1.5 camera pixels.
    header.mmPerPixel = track.setup.mmPerPixel(track.frameSize.width) * track.frameSize.width / into.width();
    header.calibrated = track.setup.scale.isValid();
    header.left = track.setup.left;
    header.right = track.setup.right;
    return writeTrackFile(trackFilePath(videoPath), header, samples, error);
}
