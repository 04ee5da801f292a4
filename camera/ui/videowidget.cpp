#include "camera/ui/videowidget.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

VideoWidget::VideoWidget(QWidget *parent)
    : QVideoWidget(parent)
    , m_state(std::make_shared<VideoViewState>())
{
    m_state->live = isEnabled();
    m_state->width = width();
    m_state->height = height();
}

VideoWidget::~VideoWidget()
{
    emit ending(this);
}

void VideoWidget::setImage(const QImage &image, qint64 capturedUs)
{
    m_image = image;
    m_planes = YccPlanes();
    m_capturedUs = capturedUs;
    coverWhenPainted();
    if (isEnabled())
        update();
}

void VideoWidget::setPlanes(const YccPlanes &planes, qint64 capturedUs)
{
    m_planes = planes;
    m_image = QImage();
    m_capturedUs = capturedUs;
    coverWhenPainted();
    if (isEnabled())
        update();
}

const QImage &VideoWidget::image() const
{
    if (m_image.isNull() && !m_planes.empty()) {
        QImage picture(m_planes.luma.cols, m_planes.luma.rows, QImage::Format_RGB32);
        yccToBgrx(m_planes, cv::Rect(0, 0, picture.width(), picture.height()), picture.bits(), size_t(picture.bytesPerLine()));
        m_image = picture;
    }
    return m_image;
}

QSize VideoWidget::pictureSize() const
{
    return m_planes.empty() ? m_image.size() : QSize(m_planes.luma.cols, m_planes.luma.rows);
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
    return pictureSize().width() > 100;
}

// Whether w or a visible widget inside it is drawn through a graphics effect.
static bool drawnThroughEffect(const QWidget *w)
{
    if (w->graphicsEffect())
        return true;
    for (const QObject *child : w->children()) {
        const auto *inside = qobject_cast<const QWidget *>(child);
        if (inside && !inside->isWindow() && inside->isVisible() && drawnThroughEffect(inside))
            return true;
    }
    return false;
}

bool VideoWidget::mayPaintAlone() const
{
    // Qt repaints a widget drawn through a graphics effect (a form blurred under the dialog
    // overlay, a form fading in or out) over the whole bounding rectangle of the region it
    // repaints, after the widgets it painted alone: the blurred form would cover the picture,
    // and nothing would paint the picture again.
    for (const QWidget *w = this; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->graphicsEffect())
            return false;
        for (const QObject *sibling : w->parentWidget()->children()) {
            if (sibling == w)
                break; // the siblings after it lie above it
            const auto *below = qobject_cast<const QWidget *>(sibling);
            if (below && !below->isWindow() && below->isVisible() && drawnThroughEffect(below))
                return false;
        }
    }
    return true;
}

void VideoWidget::coverWhenPainted()
{
    // Painting every pixel itself, the widget spares Qt filling the window's background beneath
    // it for every frame; otherwise what is behind it shows. Where a widget beneath it or around
    // it is drawn through a graphics effect, it is repainted with the rest of the window instead.
    setAttribute(Qt::WA_OpaquePaintEvent, (hasPicture() || m_message != NoMessage) && mayPaintAlone());
}

QString VideoWidget::messageText() const
{
    switch (m_message) {
    case CameraDisconnected:
        return tr("Camera disconnected. Reconnect the camera.");
    case NoCamera:
        return tr("No camera connected");
    case PicturesUnreadable:
        return tr("The camera's pictures cannot be read: check the camera, or choose another one in Settings.");
    case NoMessage:
        break;
    }
    return QString();
}

QRect VideoWidget::fittedRect(const QSize &imageSize, const QSize &areaSize)
{
    if (imageSize.isEmpty() || areaSize.isEmpty())
        return QRect();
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
        const QRect fitted = fittedRect(pictureSize(), size());
        for (const QRect &bar : QRegion(rect()).subtracted(fitted))
            painter.fillRect(bar, Qt::black);
        if (m_planes.empty() || !paintPlanes(painter, fitted)) {
            const QImage &picture = image();
            painter.drawImage(QRectF(fitted), picture, QRectF(picture.rect()));
        }
    } else if (m_message != NoMessage) {
        painter.fillRect(rect(), Qt::black);
    }
    if (m_message == NoMessage)
        return;
    // The message on a dark band across the middle, over the last picture.
    QFont font = painter.font();
    font.setPixelSize(qBound(14, height() / 18, 48));
    font.setBold(true);
    painter.setFont(font);
    const QString text = messageText();
    const QRect band(0, height() / 2 - font.pixelSize() * 2, width(), font.pixelSize() * 4);
    painter.fillRect(band, QColor(0, 0, 0, 190));
    painter.setPen(Qt::white);
    painter.drawText(band.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
}

bool VideoWidget::paintPlanes(QPainter &painter, const QRect &fitted)
{
    // The device painted on in the end: for a widget, the window's store.
    const QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (fitted.size() != pictureSize() || !device || device->devType() != QInternal::Image)
        return false;
    const auto *store = static_cast<const QImage *>(device);
    const QTransform &toDevice = painter.deviceTransform();
    if ((store->format() != QImage::Format_RGB32 && store->format() != QImage::Format_ARGB32_Premultiplied)
        || store->devicePixelRatio() != 1 || toDevice.type() > QTransform::TxTranslate)
        return false;
    // Only where the painter may paint: the region being repainted (the system clip, in the
    // store's pixels; none is the whole store) less what the painter clips.
    const QRect target = toDevice.mapRect(fitted);
    QRegion allowed = painter.paintEngine()->systemClip();
    if (allowed.isEmpty())
        allowed = store->rect();
    if (painter.hasClipping())
        allowed &= toDevice.map(painter.clipRegion());
    allowed &= target & store->rect();
    // Written as the painter would write them: the store is the painter's, shared with nobody.
    auto *pixels = const_cast<uint8_t *>(store->constBits());
    for (const QRect &part : allowed)
        yccToBgrx(m_planes, cv::Rect(part.x() - target.x(), part.y() - target.y(), part.width(), part.height()),
                  pixels + size_t(part.y()) * size_t(store->bytesPerLine()) + 4 * size_t(part.x()),
                  size_t(store->bytesPerLine()));
    return true;
}

void VideoWidget::resizeEvent(QResizeEvent *event)
{
    m_state->width = width();
    m_state->height = height();
    QVideoWidget::resizeEvent(event);
}

QImage VideoWidget::snapshot()
{
    QImage picture(rect().size(), QImage::Format_RGB32);
    render(&picture, QPoint(0, 0), QRegion(rect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}
