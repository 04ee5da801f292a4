/*
 * Draws the small translucent overlay of a training: a time text, a mark that setTime toggles
 * while frames are being written, and the instruments' dots. It runs no timer of its own, so its
 * caller sets the pace.
 */
#include "training/timerwidget.h"
#include "ui_timerwidget.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"
#include "training/instrumentdots.h"

#include <QShowEvent>

TimerWidget::TimerWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimerWidget)
{
    ui->setupUi(this);
    // The instruments' dots after the recording mark; the overlay grows by their width.
    dots = new InstrumentDots(this);
    ui->horizontalLayout->insertWidget(2, dots, 0, Qt::AlignVCenter);
    // The fixed width is worked out here once, so the dots must already have their final width.
    setFixedWidth(width() + dots->width() + ui->horizontalLayout->spacing());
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

void TimerWidget::setInstruments(int seen, const QColor &left, const QColor &right)
{
    dots->setState(seen, left, right);
}

void TimerWidget::showEvent(QShowEvent *event)
{
    // Decided only on showing; a later change of currentTimerType waits for the next show.
    ui->label->setVisible(currentTimerType != TimerNone);
    event->accept();
}
