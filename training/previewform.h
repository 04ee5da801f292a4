#pragma once

#include "base/enums.h"
#include "history/traininglog.h"
#include "training/trainingrun.h"

#include <QPointer>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QWidget>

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
// The training itself, from its start to its hand-over, is a TrainingRun; the screen shows its
// state. A training that ends goes to the results screen (trainingEnded), which stores it; one
// ended by the station closing is stored at once, unconfirmed.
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

    // The text over the image while a recording fails (empty while it goes well).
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

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Makes a timing the one of the next session, without storing it.
    void applyTiming(TimerType type, QTime time);
    void saveUser();
    void startSession(bool record);
    // Ends the session's showing (timer, dots, questions) and the session.
    void finishSession();
    void showRecordingStatus(int recorderStatus);
    void showWaitingRecordings();
    void showInstruments();
    void placeSessionTitle();

    Ui::PreviewForm *ui;
    QPointer<VideoWidget> fullScreenVideo;
    // The full-screen video as its events name it: they reach the event filter while it is
    // destroyed too, when it is no VideoWidget any more. Never used as a widget.
    const QObject *fullScreenEvents = nullptr;
    TimerWidget *timerWidget;
    QTimer tickTimer;
    QTimer instrumentsWatch;
    QLabel *recordingMessage;
    QLabel *finishMessage;
    QLabel *taskTitle;
    QLabel *sessionTitle;
    QFrame *spaceQuestion;
    QLabel *spaceText;
    QPushButton *trainWithoutRecordingBtn;
    QPushButton *cancelTrainingBtn;
    QTime timerDuration;
    // The training shown in fullScreenVideo.
    TrainingRun *session;
};
