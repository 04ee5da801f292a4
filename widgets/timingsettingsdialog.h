#pragma once

#include "base/enums.h"

#include <QTime>
#include <QWidget>

namespace Ui {
class TimingSettingsDialog;
}

// Chooses the timing of a training: stopwatch, countdown of a set duration, or neither.
// It reads the current user's choice (during a task of the catalogue, the task's timing) at every
// show and stores nothing itself: the training screen stores what OK sends.
class TimingSettingsDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TimingSettingsDialog(QWidget *parent = nullptr);
    ~TimingSettingsDialog() override;

signals:
    void okClicked(TimerType type, QTime time);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButton_clicked();
    void on_plus_clicked();
    void on_minus_clicked();
    void on_stopwatch_toggled(bool checked);
    void on_timer_toggled(bool checked);

private:
    Ui::TimingSettingsDialog *ui;
    TimerType timingType = TimerNone;
};
