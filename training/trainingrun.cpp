#include "training/trainingrun.h"

#include "base/globals.h"
#include "base/scenariorecord.h"
#include "base/trainingtime.h"
#include "camera/cameracontrols.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "history/recordings.h"
#include "history/trainingresult.h"
#include "users/userstore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

void saveUser()
{
    if (!saveCurrentUser())
        qDebug() << "failed update user";
}

} // namespace

bool TrainingRun::roomToRecord(const QString &folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || storage.bytesAvailable() >= minimumFreeBytesToRecord)
        return true;
    qDebug() << "too little room to record in" << folder << storage.bytesAvailable();
    return false;
}

QString TrainingRun::shownCamera()
{
    const QString open = captureThread ? captureThread->cameraIdentity() : QString();
    return open.isEmpty() ? CameraSettingsFile::chosenIdentity(selectedCamera) : open;
}

TrainingRun::TrainingRun(VideoWidget *picture, QObject *parent)
    : QObject(parent)
    , picture(picture)
{
    countdownTimer.setSingleShot(true);
    countdownTimer.setTimerType(Qt::PreciseTimer);
    connect(&countdownTimer, &QTimer::timeout, this, &TrainingRun::countdownEnded);
    thumbnailTimer.setSingleShot(true);
    connect(&thumbnailTimer, &QTimer::timeout, this, &TrainingRun::makeScreen);
    recordingWatch.setInterval(250);
    connect(&recordingWatch, &QTimer::timeout, this, &TrainingRun::watchRecording);
}

TrainingRun::~TrainingRun() = default;

void TrainingRun::start(const Plan &plan)
{
    m_plan = plan;
    const RecordingPaths paths = makeRecordingPaths();
    m_videoPath = paths.videoPath;
    m_thumbnailPath = paths.screenshotPath;
    currentVideoPath = m_videoPath;

    const bool record = plan.record && !m_videoPath.isEmpty();
    if (record) {
        // The user's folder is made when the user is created; make it again (one level only,
        // never a whole missing data location) if it has gone, so the recording is not lost.
        const QString folder = QFileInfo(m_videoPath).absolutePath();
        if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
            qDebug() << "cannot create recordings folder" << folder;
    }
    instrumentTrack.start(plan.camera);
    // A recording that cannot start (the previous one has not ended) is said at once.
    sessionRecorded = startLiveView(picture, record, plan.sound, currentVideoPath) && record;

    sessionClock.start();
    sessionStarted = QDateTime::currentDateTime();
    stopTapMs = -1;
    timeAccounted = false;
    if (plan.timer == TimerCountdown)
        countdownTimer.start(countdownIntervalMs(plan.countdown));
    const ScenarioRecord *task = plan.scenarioId >= 0 ? scenarioById(plan.scenarioId) : nullptr;
    m_target = task ? task->proficiency_time : 0;

    if (sessionRecorded)
        thumbnailTimer.start(2000);
    watchedStatus = -1;
    if (record) {
        recordingWatch.start();
        watchRecording();
    }
}

TrainingRun::Reading TrainingRun::read()
{
    Reading reading;
    if (m_plan.timer != TimerNone && sessionClock.isValid()) {
        const qint64 elapsed = sessionClock.elapsed();
        reading.seconds = trainingSeconds(m_plan.timer, m_plan.countdown, elapsed);
        // A task counts its time up against the target; a free training shows its own choice.
        displayTime = sessionDisplayTime(m_target > 0 ? TimerStopwatch : m_plan.timer, m_plan.countdown, elapsed);
        reading.nextInMs = msToNextSecond(elapsed);
    }
    reading.shown = displayTime;
    return reading;
}

void TrainingRun::stopTapped()
{
    if (sessionClock.isValid())
        stopTapMs = sessionClock.elapsed();
}

void TrainingRun::stopDeclined()
{
    stopTapMs = -1;
}

void TrainingRun::finish()
{
    if (const std::optional<TrainingSession> session = end())
        emit ended(*session);
}

bool TrainingRun::close()
{
    if (!isOpen())
        return false;
    const std::optional<TrainingSession> session = end();
    return session && logTraining(unconfirmedResult(*session, scenarioById(session->scenarioId)));
}

std::optional<TrainingSession> TrainingRun::end()
{
    countdownTimer.stop();
    // The training ended at the tap the trainee confirmed, not when the question was answered.
    const bool accounting = isRunning();
    const qint64 sessionMs = !accounting ? 0 : stopTapMs >= 0 ? stopTapMs : sessionClock.elapsed();
    sessionClock.invalidate();
    return endAt(sessionMs, accounting);
}

void TrainingRun::countdownEnded()
{
    // Finishing the recording does not count as training.
    const std::optional<TrainingSession> session = endAt(sessionClock.elapsed(), true);
    if (session)
        emit ended(*session);
    emit timeUp();
}

// The training ends now: its time goes to the total and, once the recording has ended, with
// what was recorded to the result.
std::optional<TrainingSession> TrainingRun::endAt(qint64 sessionMs, bool accounting)
{
    stopTapMs = -1;
    if (accounting && currentUser)
        currentUser->totalTime = totalAfterSession(currentUser->totalTime, trainingSeconds(m_plan.timer, m_plan.countdown, sessionMs));
    timeAccounted = true;
    // Saved at once, before the result is handed over, so neither is lost if the station goes down.
    saveUser();

    takePendingThumbnail();
    stopLiveView();
    const QString recording = recordingMade();
    const std::optional<TrainingMotion> motion = takeTrainingMotion();
    endRecordingChecks();
    if (!accounting || !currentUser)
        return std::nullopt;

    TrainingSession session = finishedTraining(sessionMs, m_plan.timer, m_plan.countdown, recording);
    if (sessionStarted.isValid())
        session.start = wallClock(sessionStarted);
    session.scenarioId = m_plan.scenarioId;
    session.motion = motion;
    return session;
}

// The thumbnail is taken once the video has frames, so it never shows an earlier training's
// picture and never exists without its video; until then it is tried again every half second.
void TrainingRun::makeScreen()
{
    if (captureThread && captureThread->framesRecorded() > 0)
        takeScreenshot(m_thumbnailPath);
    else if (sessionClock.isValid() && sessionRecorded)
        thumbnailTimer.start(500);
}

// A recorded training that ends before its thumbnail was due still gets one, taken from the
// last image of the training, so every recording keeps its pair of files.
void TrainingRun::takePendingThumbnail()
{
    if (!thumbnailTimer.isActive())
        return;
    thumbnailTimer.stop();
    if (captureThread && captureThread->framesRecorded() > 0)
        takeScreenshot(m_thumbnailPath);
}

void TrainingRun::watchRecording()
{
    const int status = captureThread ? captureThread->recordingStatus() : Recorder::Idle;
    if (status == watchedStatus)
        return;
    watchedStatus = status;
    emit recordingStatusChanged(status);
}

// The video of the training that has just ended, when pictures were recorded into it; else empty.
QString TrainingRun::recordingMade() const
{
    return sessionRecorded && captureThread && captureThread->framesRecorded() > 0 ? m_videoPath : QString();
}

// The recording has ended: no thumbnail stays without its video.
void TrainingRun::endRecordingChecks()
{
    recordingWatch.stop();
    emit recordingOver();
    if (sessionRecorded && captureThread && captureThread->framesRecorded() == 0)
        QFile::remove(m_thumbnailPath);
    sessionRecorded = false;
}

// Ends the track and gives its figures (none when nothing was tracked); a recorded training's
// track is written beside its video.
std::optional<TrainingMotion> TrainingRun::takeTrainingMotion()
{
    const LiveTrack track = instrumentTrack.stop();
    const QString video = recordingMade();
    QString error;
    if (!video.isEmpty() && !track.samples.isEmpty() && !writeRecordingTrack(video, track, &error))
        qDebug() << "Cannot write track file" << error;
    return trackMotion(track);
}
