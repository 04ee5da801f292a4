#include "capture/videowidget.h"

#include <QMouseEvent>
#include <QPainter>

VideoWidget::VideoWidget(QWidget *parent)
    : QVideoWidget(parent)
    , m_state(std::make_shared<VideoViewState>())
{
    m_state->live = isEnabled();
    m_state->width = width();
    m_state->height = height();
}

void VideoWidget::setImage(const QImage &image)
{
    m_image = image;
    if (isEnabled())
        update();
}

void VideoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        m_state->live = isEnabled();
        if (isEnabled())
            update();
    }
    QVideoWidget::changeEvent(event);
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

void VideoWidget::resizeEvent(QResizeEvent *event)
{
    m_state->width = width();
    m_state->height = height();
    QVideoWidget::resizeEvent(event);
}
