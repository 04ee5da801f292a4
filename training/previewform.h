#pragma once

#include "app/enums.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QWidget>

class TimerWidget;
class VideoWidget;

namespace Ui {
class PreviewForm;
}

// The training screen: the live image of the training box above a bar with the record and
// sound switches, the timing choice and the start button. A session replaces the whole window
// by a full-screen live image with the timer in its corner; a tap asks whether to finish, a
// countdown that runs out finishes by itself, and the session's time goes to the user's total.
class PreviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewForm(QWidget *parent = nullptr);
    ~PreviewForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt opt);
    void ShowNextFormWithLoading(FormEnum nextForm, int msec);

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
    void saveUser();
    void takePendingThumbnail();

    Ui::PreviewForm *ui;
    QPointer<VideoWidget> fullScreenVideo;
    TimerWidget *timerWidget;
    QElapsedTimer sessionClock;
    QTimer tickTimer;
    QTimer countdownTimer;
    QTimer thumbnailTimer;
    QTime timerDuration;
    QTime displayTime;
    bool timeAccounted = false;
    QString videoPath;
    QString thumbnailPath;
};
