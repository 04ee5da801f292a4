#pragma once

#include "base/enums.h"
#include "history/traininglog.h"
#include "training/trainingtrack.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class TimerWidget;
class VideoWidget;

namespace Ui {
class PreviewForm;
}

// The training screen: the live image of the training box above a bar with the record and
// sound switches, the timing choice and the start button. A session replaces the whole window
// by a full-screen live image with the timer in its corner; a tap asks whether to finish, a
// countdown that runs out finishes by itself, and the session's time goes to the user's total.
// For a task of the catalogue (currentTask) it shows the task's title over the image and starts
// with the task's timing, a countdown of its cut-off, which the trainee may change for that task.
// A training that ends goes to the results screen (trainingEnded), which stores it; one ended by
// the station closing is stored at once, unconfirmed.
class PreviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewForm(QWidget *parent = nullptr);
    ~PreviewForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Ends a training under way as the stop question's YES does (time saved, recording
    // finished), without leaving the screen, and stores its result unconfirmed; the station
    // calls it when it is closed.
    void endSession();
    // The picture a training is shown in full screen; the main window places it over its forms.
    VideoWidget *fullScreenVideoWidget() const;

    // The free room a recorded training needs to start with, and the text over the image while
    // a recording fails (empty while it goes well).
    static constexpr qint64 minimumFreeBytesToRecord = 500LL * 1024 * 1024;
    static QString recordingProblemText(int recorderStatus);

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt opt);
    // A training has ended: its result, not yet answered, for the results screen.
    void trainingEnded(const TrainingSession &session);

public slots:
    void on_returnBtn_clicked();
    void showFullScreen();
    void closeFullScreen();
    void closeDialog();
    void on_recordBtn_clicked();
    void disconnectDialogButtons();
    void updateTime();
    void on_settingsBtn_clicked();
    void timingSlot(TimerType type, QTime time);
    void timeoutDialog();
    void on_record_toggled(bool checked);
    void on_sound_toggled(bool checked);
    void makeScreen();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Makes a timing the one of the next session, without storing it.
    void applyTiming(TimerType type, QTime time);
    void saveUser();
    void takePendingThumbnail();
    void startSession(bool record);
    // Ends the session; the training that ended, when its time had not been accounted yet.
    std::optional<TrainingSession> finishSession();
    // The training that has just ended, ran elapsedMs, recorded into recording (or empty), with
    // the instruments' motion.
    TrainingSession endedTraining(qint64 elapsedMs, const QString &recording, const std::optional<TrainingMotion> &motion);
    void watchRecording();
    void endRecordingChecks();
    void showWaitingRecordings();
    QString recordingMade() const;
    // Ends the training's track and gives its figures (none when nothing was tracked); a recorded
    // training's track is written beside its video.
    std::optional<TrainingMotion> takeTrainingMotion();
    void showInstruments();
    void placeSessionTitle();

    Ui::PreviewForm *ui;
    QPointer<VideoWidget> fullScreenVideo;
    TimerWidget *timerWidget;
    QElapsedTimer sessionClock;
    // The wall clock at the start of the session, for its log line.
    QDateTime sessionStarted;
    // Where the session's clock stood at the tap that asked to finish: the training's end if the
    // trainee confirms; -1 while no stop question is up.
    qint64 stopTapMs = -1;
    QTimer tickTimer;
    QTimer countdownTimer;
    QTimer thumbnailTimer;
    QTimer recordingWatch;
    QTimer instrumentsWatch;
    QLabel *recordingMessage;
    QLabel *finishMessage;
    QLabel *taskTitle;
    QLabel *sessionTitle;
    // The proficiency time of the task being trained; 0 for a free training.
    int sessionTarget = 0;
    QFrame *spaceQuestion;
    QLabel *spaceText;
    QPushButton *trainWithoutRecordingBtn;
    QPushButton *cancelTrainingBtn;
    bool sessionRecorded = false;
    QTime timerDuration;
    QTime displayTime;
    bool timeAccounted = false;
    QString videoPath;
    QString thumbnailPath;
    // The instruments' track of the training running, its tracker registered with the capture
    // thread from the session's start to its end.
    TrainingTrack instrumentTrack;
};
