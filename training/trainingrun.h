#pragma once

#include "base/enums.h"
#include "history/traininglog.h"
#include "training/trainingtrack.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTime>
#include <QTimer>

#include <optional>

class VideoWidget;

// One training from its start to its hand-over, without widgets: the picture shown (and
// recorded) in the widget it is given, the clock and its countdown, the recording and what goes
// wrong with it, the thumbnail, the instruments' track, the time added to the user's total and
// the training that ended. The training screen shows its state; GUI thread.
//
// A training ends by the trainee (finish: handed over through ended, for the results screen to
// write and complete), by its countdown running out (ended, then timeUp) or by the station
// closing (close: its line is written unconfirmed at once).
class TrainingRun : public QObject
{
    Q_OBJECT
public:
    // What the trainee chose before starting.
    struct Plan {
        TimerType timer = TimerNone;
        QTime countdown;       // the countdown's time; kept for other timings too
        int scenarioId = -1;   // the task trained; -1 for a free training
        bool record = false;
        bool sound = false;
        QString camera;        // the camera's identity, for the colours and scale kept for it
    };
    // What the timer shows at a moment of the training.
    struct Reading {
        QTime shown;           // the overlay's time: invalid before any timing
        int seconds = 0;       // the training's time, the one rule
        int nextInMs = -1;     // when the reading changes next; -1 when it does not follow a clock
    };

    // The free room a recorded training needs to start with.
    static constexpr qint64 minimumFreeBytesToRecord = 500LL * 1024 * 1024;
    // Whether the folder's file system has the room to record a training (true when it cannot
    // be told).
    static bool roomToRecord(const QString &folder);
    // The camera the screen shows now, or the one chosen when none is open.
    static QString shownCamera();

    // picture: where the training is shown; it must outlive the training.
    explicit TrainingRun(VideoWidget *picture, QObject *parent = nullptr);
    ~TrainingRun() override;

    void start(const Plan &plan);
    // From the start until the time is accounted (the trainee's end, the countdown, the close).
    bool isRunning() const { return sessionClock.isValid() && !timeAccounted; }
    // From the start until finish or close: a countdown that ran out leaves it open.
    bool isOpen() const { return sessionClock.isValid(); }
    // Pictures are being recorded into the training's video (its recording started).
    bool isRecording() const { return sessionRecorded; }
    const Plan &plan() const { return m_plan; }
    // The task's proficiency time; 0 for a free training.
    int target() const { return m_target; }
    Reading read();
    // The trainee tapped to ask whether to finish: a YES ends the training at this moment.
    void stopTapped();
    // NO: the training goes on, and its time with it.
    void stopDeclined();
    // The trainee's end: ended() hands the training over.
    void finish();
    // The station closes: the training ends as by the trainee and its line is written
    // unconfirmed. False when nothing was running or the line could not be written now.
    bool close();

    // The instruments' track of the training.
    const TrainingTrack &track() const { return instrumentTrack; }
    // The training's video and thumbnail (empty before the first start).
    QString videoPath() const { return m_videoPath; }
    QString thumbnailPath() const { return m_thumbnailPath; }

signals:
    // The training has ended: its result, not yet answered.
    void ended(const TrainingSession &session);
    // The countdown ran out; the training has ended (and was handed over) already.
    void timeUp();
    // The recording's state (Recorder::Status) at its start and at every change until it ends.
    void recordingStatusChanged(int status);
    // The recording has ended, or was never asked for.
    void recordingOver();

private:
    void countdownEnded();
    // Ends the picture, the recording and the track; the training that ended, when its time had
    // not been accounted yet.
    std::optional<TrainingSession> end();
    std::optional<TrainingSession> endAt(qint64 sessionMs, bool accounting);
    void makeScreen();
    void takePendingThumbnail();
    void watchRecording();
    void endRecordingChecks();
    QString recordingMade() const;
    std::optional<TrainingMotion> takeTrainingMotion();

    VideoWidget *picture;
    Plan m_plan;
    int m_target = 0;
    QElapsedTimer sessionClock;
    // The wall clock at the start, for its log line.
    QDateTime sessionStarted;
    // Where the clock stood at the tap that asked to finish; -1 while no stop question is up.
    qint64 stopTapMs = -1;
    bool timeAccounted = false;
    QTimer countdownTimer;
    QTimer thumbnailTimer;
    QTimer recordingWatch;
    int watchedStatus = -1;
    bool sessionRecorded = false;
    QTime displayTime;
    QString m_videoPath;
    QString m_thumbnailPath;
    // The instruments' track, its tracker registered with the capture thread from the start to
    // the end.
    TrainingTrack instrumentTrack;
};
