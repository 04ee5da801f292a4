#include "training/timerwidget.h"
#include "ui_timerwidget.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"

#include <QShowEvent>

TimerWidget::TimerWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimerWidget)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    move(0, 0);
}

TimerWidget::~TimerWidget()
{
    delete ui;
}

void TimerWidget::setTime(const QTime &time)
{
    ui->label->setText(time.toString(QStringLiteral("hh:mm:ss")));
    // The mark shows only while frames are really being written.
    if (liveViewWidget && liveViewRecording && captureThread && captureThread->recordingStatus() == Recorder::Writing)
        ui->rec->setVisible(ui->rec->isHidden());
    else
        ui->rec->hide();
}

void TimerWidget::showEvent(QShowEvent *event)
{
    ui->label->setVisible(currentTimerType != TimerNone);
    event->accept();
}
