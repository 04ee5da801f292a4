/*
 * Keeps two check buttons mutually exclusive and turns them into a TimerType when OK is pressed.
 * Each show fills the buttons and the duration from the current task or, outside a task, from the
 * user record; the two toggled slots keep check state, icon and the opposite button in step.
 */
#include "widgets/timingsettingsdialog.h"
#include "ui_timingsettingsdialog.h"

#include "base/globals.h"
#include "base/trainingtime.h"

#include <QDebug>
#include <QIcon>
#include <QShowEvent>

namespace {
QIcon checkboxIcon(bool checked)
{
    return QIcon(checked ? QStringLiteral(":/graphics/application_layout/checked_checkbox.png")
                         : QStringLiteral(":/graphics/application_layout/unchecked_checkbox.png"));
}
} // namespace

TimingSettingsDialog::TimingSettingsDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimingSettingsDialog)
{
    ui->setupUi(this);
}

TimingSettingsDialog::~TimingSettingsDialog()
{
    delete ui;
}

void TimingSettingsDialog::showEvent(QShowEvent *event)
{
    ui->retranslateUi(this);
    // Without a current user a default record stands in, so the reads below need no null check.
    const UserRecord user = currentUser ? *currentUser : UserRecord();
    qDebug() << "timer" << user.stopwatchOn;
    qDebug() << "stopw" << user.timerOn;
    // During a task the task's timing is shown, else the user's own.
    const bool task = currentTask.isTask();
    on_timer_toggled(task ? currentTask.timer == TimerStopwatch : user.stopwatchOn != 0);
    // This call comes second, so a record with both flags set ends up with the countdown checked
    // and the stopwatch cleared.
    on_stopwatch_toggled(task ? currentTask.timer == TimerCountdown : user.timerOn != 0);
    ui->timeEdit->setTime(timeOfDay(task ? currentTask.timerSeconds : user.timerSeconds));
    event->accept();
}

void TimingSettingsDialog::on_pushButton_clicked()
{
    if (ui->timer->isChecked())
        timingType = TimerStopwatch;
    else if (ui->stopwatch->isChecked())
        timingType = TimerCountdown;
    else
        timingType = TimerNone;
    // The time goes along with every type, TimerNone included.
    emit okClicked(timingType, ui->timeEdit->time());
}

void TimingSettingsDialog::on_plus_clicked()
{
    ui->timeEdit->stepUp();
}

void TimingSettingsDialog::on_minus_clicked()
{
    ui->timeEdit->stepDown();
}

// The button named "stopwatch" is the countdown row ("Enable timer").
void TimingSettingsDialog::on_stopwatch_toggled(bool checked)
{
    ui->stopwatch->setChecked(checked);
    ui->stopwatch->setIcon(checkboxIcon(checked));
    // The opposite slot gets false, which skips its own cross-call, so the two cannot call each
    // other endlessly.
    if (checked)
        on_timer_toggled(false);
    ui->stopwatchframe->setEnabled(checked);
}

// The button named "timer" is the stopwatch row ("Enable stopwatch").
void TimingSettingsDialog::on_timer_toggled(bool checked)
{
    ui->timer->setChecked(checked);
    ui->timer->setIcon(checkboxIcon(checked));
    if (checked)
        on_stopwatch_toggled(false);
}
