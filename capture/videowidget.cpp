#include "capture/videowidget.h"

#include "capture/capturecontrol.h"

#include <QMouseEvent>
#include <QPainter>

VideoWidget::VideoWidget(QWidget *parent)
    : QVideoWidget(parent)
{
}

VideoWidget::~VideoWidget()
{
    liveViewWidgetDestroyed(this);
}

void VideoWidget::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void VideoWidget::mousePressEvent(QMouseEvent *event)
{
    emit mouseClicked();
    event->accept();
}

void VideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_image.width() <= 100)
        return;
    painter.drawImage(QRectF(0, 0, width(), height()), m_image, QRectF(m_image.rect()));
}
