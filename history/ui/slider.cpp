/*
 * Turns touches on the track into a percentage, and a percentage into a handle position. Presses
 * and moves run through dragTo, which places the handle, stores shownPercent and emits userMove.
 * setValue works the other way and emits nothing, so a playback report cannot come back as a seek.
 * Both rest on travel, which is worked out again before the handle is placed, as the width may
 * have changed.
 */
#include "history/ui/slider.h"

#include "ui_slider.h"

#include <QDebug>
#include <QMouseEvent>
#include <QtMath>

int sliderHandleLeft(double x, int travel)
{
    // The inner qMax keeps the bounds in order when the widget is narrower than the handle. With
    // travel 270, x = 100 gives 85 and x = 290 gives 275, cut to 270.
    return qBound(0, qRound(x) - SliderHandleSize / 2, qMax(0, travel));
}

int sliderPercent(int left, int travel)
{
    if (travel <= 0)
        return 0;
    // The fraction is cut off: 85 of 270 is 31.48, so 31. Placing 31 percent again gives 83, so a
    // resize may shift a dragged handle slightly.
    return qBound(0, int(float(left) / float(travel) * 100.0f), 100);
}

int sliderHandleLeftFor(int percent, int travel)
{
    return int(float(qMax(0, travel)) * float(qBound(0, percent, 100)) / 100.0f);
}

Slider::Slider(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Slider)
{
    ui->setupUi(this);
    handle = ui->pushButton;
    ui->horizontalLayout->removeWidget(handle);
    handle->setFixedSize(SliderHandleSize, SliderHandleSize);
    // A finger on the handle itself starts a drag of the bar like anywhere else on the track.
    handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    handle->raise();
    handle->setFocus();
    handle->move(0, 0);
}

Slider::~Slider() = default;

void Slider::setValue(int percent)
{
    updateTravel();
    if (dragging)
        return;
    shownPercent = qBound(0, percent, 100);
    placeHandle(sliderHandleLeftFor(shownPercent, travel));
}

void Slider::mousePressEvent(QMouseEvent *event)
{
    updateTravel();
    dragging = true;
    dragTo(event->localPos().x());
}

void Slider::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    dragging = false;
}

void Slider::mouseMoveEvent(QMouseEvent *event)
{
    updateTravel();
    if (dragging)
        dragTo(event->localPos().x());
}

void Slider::showEvent(QShowEvent *event)
{
    updateTravel();
    qDebug() << "slider show event" << width();
    // A drag cut short by hiding the bar never saw its release.
    dragging = false;
    placeHandle(sliderHandleLeftFor(shownPercent, travel));
    QWidget::showEvent(event);
}

void Slider::resizeEvent(QResizeEvent *event)
{
    updateTravel();
    placeHandle(sliderHandleLeftFor(shownPercent, travel));
    QWidget::resizeEvent(event);
}

void Slider::updateTravel()
{
    travel = qMax(0, width() - SliderHandleSize);
}

void Slider::placeHandle(int left)
{
    handle->move(left, handle->y());
}

void Slider::dragTo(double x)
{
    const int left = sliderHandleLeft(x, travel);
    placeHandle(left);
    shownPercent = sliderPercent(left, travel);
    emit userMove(shownPercent);
}
