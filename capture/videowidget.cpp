/*
 * Paints the newest camera image centred between black bars, with an optional message across it.
 * New images and messages are stored first, then the opaque attribute is updated to match what
 * painting will cover, and a repaint is requested. Enabled state and size are copied into a shared
 * object of atomics, so another thread can read them without calling the widget.
 */
#include "capture/videowidget.h"

#include "capture/capturecontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

VideoWidget::VideoWidget(QWidget *parent)
    : QVideoWidget(parent)
    , m_state(std::make_shared<VideoViewState>())
{
    // Starting values; later ones come from changeEvent and resizeEvent.
    m_state->live = isEnabled();
    m_state->width = width();
    m_state->height = height();
}

VideoWidget::~VideoWidget()
{
    liveViewWidgetDestroyed(this);
}

void VideoWidget::setImage(const QImage &image, qint64 capturedUs)
{
    // Stored even while disabled, so that enabling the widget repaints with the newest image.
    m_image = image;
    m_capturedUs = capturedUs;
    coverWhenPainted();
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

void VideoWidget::setMessage(Message message)
{
    if (m_message == message)
        return;
    m_message = message;
    coverWhenPainted();
    update();
}

bool VideoWidget::hasPicture() const
{
    // An image 100 pixels wide or narrower counts as no picture, as does a null one, whose width
    // is 0.
    return m_image.width() > 100;
}

void VideoWidget::coverWhenPainted()
{
    // Painting every pixel itself, the widget spares Qt filling the window's background beneath
    // it for every frame; otherwise what is behind it shows.
    setAttribute(Qt::WA_OpaquePaintEvent, hasPicture() || m_message != NoMessage);
}

QString VideoWidget::messageText() const
{
    switch (m_message) {
    case CameraDisconnected:
        return tr("Camera disconnected. Reconnect the camera.");
    case NoCamera:
        return tr("No camera connected");
    case NoMessage:
        break;
    }
    return QString();
}

QRect VideoWidget::fittedRect(const QSize &imageSize, const QSize &areaSize)
{
    if (imageSize.isEmpty() || areaSize.isEmpty())
        return QRect();
    // A 640x480 image in a 1000x600 area becomes 800x600 at x = 100, y = 0.
    const QSize fitted = imageSize.scaled(areaSize, Qt::KeepAspectRatio);
    return QRect(QPoint((areaSize.width() - fitted.width()) / 2, (areaSize.height() - fitted.height()) / 2), fitted);
}

void VideoWidget::mousePressEvent(QMouseEvent *event)
{
    emit mouseClicked();
    event->accept();
}

void VideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (hasPicture()) {
        // Black bars beside the picture only: the picture covers the rest.
        const QRect fitted = fittedRect(m_image.size(), size());
        // Subtracting the picture leaves up to two bars, and none when the proportions match.
        for (const QRect &bar : QRegion(rect()).subtracted(fitted))
            painter.fillRect(bar, Qt::black);
        painter.drawImage(QRectF(fitted), m_image, QRectF(m_image.rect()));
    } else if (m_message != NoMessage) {
        painter.fillRect(rect(), Qt::black);
    }
    if (m_message == NoMessage)
        return;
    // The message on a dark band across the middle, over the last picture.
    QFont font = painter.font();
    // A height of 720 gives 40 pixel text; the band then starts at 360 - 80 = 280 and is 160 high,
    // centred on the widget.
    font.setPixelSize(qBound(14, height() / 18, 48));
    font.setBold(true);
    painter.setFont(font);
    const QString text = messageText();
    const QRect band(0, height() / 2 - font.pixelSize() * 2, width(), font.pixelSize() * 4);
    painter.fillRect(band, QColor(0, 0, 0, 190));
    painter.setPen(Qt::white);
    painter.drawText(band.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void VideoWidget::resizeEvent(QResizeEvent *event)
{
    m_state->width = width();
    m_state->height = height();
    QVideoWidget::resizeEvent(event);
}
