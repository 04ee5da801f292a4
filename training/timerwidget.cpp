/*
 * Draws the plate over a full-screen training: time, target bar, instrument dots and recording
 * mark in one grid. setTarget comes before the training shows, as it settles which rows are
 * visible and fixes the plate's size; setTime and setInstruments then change the contents without
 * touching that size. Whether the digits appear is decided in showEvent from currentTimerType.
 * TargetBar keeps its own elapsed and target seconds and takes both its fill and its colour from
 * them.
 */
#include "training/timerwidget.h"
#include "ui_timerwidget.h"

#include "base/globals.h"
#include "base/trainingtime.h"
#include "camera/capturecontrol.h"
#include "training/instrumentdots.h"

#include <QPainter>
#include <QShowEvent>

namespace {
const QColor PlateColour(0, 0, 0, 200);

// A hidden widget normally gives its cell back to the layout; with this policy the cell stays, so
// the blinking mark does not shift the digits.
void keepRoomWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}
} // namespace

TimerWidget::TimerWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimerWidget)
{
    ui->setupUi(this);
    QFont digits(QStringLiteral("Arial Rounded MT Bold"));
    digits.setPixelSize(DigitPixelSize);
    digits.setBold(true);
    ui->label->setFont(digits);
    // Wide enough for the longest time, so the plate never changes its width.
    ui->label->setMinimumWidth(QFontMetrics(digits).horizontalAdvance(QStringLiteral("00:00:00")) + 8);
    QFont mark(QStringLiteral("Arial"));
    mark.setPixelSize(36);
    mark.setBold(true);
    ui->rec->setFont(mark);
    keepRoomWhenHidden(ui->rec);
    keepRoomWhenHidden(ui->label);

    bar = new TargetBar(this);
    bar->setObjectName(QStringLiteral("targetBar"));
    targetText = new QLabel(this);
    targetText->setObjectName(QStringLiteral("targetText"));
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(24);
    targetText->setFont(small);
    targetText->setStyleSheet(QStringLiteral("color: rgb(225, 225, 225);"));
    ui->grid->addWidget(bar, 1, 0, 1, 2);
    ui->grid->addWidget(targetText, 2, 0, 1, 2);
    dots = new InstrumentDots(this);
    ui->grid->addWidget(dots, 3, 0, 1, 2, Qt::AlignLeft);
    // These two do not keep their room, so the plate of a free training is lower by their rows.
    bar->hide();
    targetText->hide();

    // The widget's own background is left out; what shows behind the parts is the rounded plate
    // from paintEvent. Taps pass through to the image below, where they open the stop question.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    fixSize();
    move(0, 0);
}

TimerWidget::~TimerWidget()
{
    delete ui;
}

void TimerWidget::fixSize()
{
    // The limits of the last setFixedSize are lifted first, and the layout is activated so that
    // its size hint counts the rows just shown or hidden.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    setFixedSize(layout()->sizeHint());
}

void TimerWidget::setTarget(int targetSeconds, int cutOffSeconds)
{
    const bool task = targetSeconds > 0;
    bar->setVisible(task);
    targetText->setVisible(task);
    // Puts the elapsed time back to 0, so the bar does not begin with the last training's fill.
    bar->setTimes(0, targetSeconds);
    if (task) {
        QString text = tr("target %1").arg(trainingTimeText(targetSeconds));
        if (cutOffSeconds > 0)
            text += QStringLiteral("  ·  ") + tr("cut-off %1").arg(trainingTimeText(cutOffSeconds));
        targetText->setText(text);
    }
    fixSize();
}

void TimerWidget::setTime(const QTime &time, int elapsedSeconds)
{
    ui->label->setText(time.toString(QStringLiteral("hh:mm:ss")));
    // The bar takes both times together, so its present target is handed back unchanged.
    bar->setTimes(elapsedSeconds, bar->target());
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
    // Read once per showing: a timing type changed later has no effect on the digits until the
    // plate is shown again.
    ui->label->setVisible(currentTimerType != TimerNone);
    event->accept();
}

void TimerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PlateColour);
    painter.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 14, 14);
}

TargetBar::TargetBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(26);
    setMinimumWidth(300);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TargetBar::setTimes(int elapsedSeconds, int targetSeconds)
{
    if (elapsedSeconds == m_elapsed && targetSeconds == m_target)
        return;
    // Negative times count as 0, and with a target of 0 paintEvent draws nothing.
    m_elapsed = qMax(0, elapsedSeconds);
    m_target = qMax(0, targetSeconds);
    update();
}

QColor TargetBar::fillColour() const
{
    return targetColour(targetState(m_elapsed, m_target));
}

void TargetBar::paintEvent(QPaintEvent *)
{
    // Also keeps the divisions by span below from dividing by zero.
    if (m_target <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The target stands at four fifths of the bar: the last fifth shows how far past it.
    const double span = m_target * 1.25;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 70));
    painter.drawRoundedRect(all, 6, 6);
    // With a target of 120 s the span is 150 s: 60 s fill 0.4 of the bar, 120 s reach the mark at
    // 0.8, and from 150 s on it stays full.
    const double share = qMin(1.0, m_elapsed / span);
    painter.setBrush(fillColour());
    painter.drawRoundedRect(QRectF(all.x(), all.y(), all.width() * share, all.height()), 6, 6);
    const double targetX = all.x() + all.width() * (m_target / span);
    // Drawn last, so the mark stays visible on top of the fill once the time has passed it.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawLine(QPointF(targetX, 0), QPointF(targetX, height()));
}
