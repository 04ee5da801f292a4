#pragma once

#include "frames/frames.h"

#include <QImage>
#include <QVideoWidget>

#include <atomic>
#include <memory>

// Shows the live camera image with its proportions kept (black bars fill the rest of the widget).
// The capture thread hands it RGB32 images that share the decoder's pixels (read-only; any QImage
// format paints), or, while it shows frames at their own size, the JPEG's colour planes, which
// the paint converts straight into the window's store where it can (no picture, no copy).
// A message about the camera can be shown over the picture.
// A disabled widget (its form is behind a dialog, blurred) holds its picture still: it keeps the
// newest image without repainting and shows it again once enabled.
class VideoWidget : public QVideoWidget, public FrameDisplay
{
    Q_OBJECT
public:
    explicit VideoWidget(QWidget *parent = nullptr);
    // Says it is ending (ending()) before anything of it goes.
    ~VideoWidget() override;

    // GUI thread only; the capture thread reaches it through a queued call. capturedUs is the
    // driver's time stamp of the frame (CLOCK_MONOTONIC, microseconds), 0 when unknown.
    Q_INVOKABLE void setImage(const QImage &image, qint64 capturedUs = 0) override;
    void setPlanes(const YccPlanes &planes, qint64 capturedUs = 0) override;
    // The picture shown (converted from the planes at the first call, when it came as planes).
    const QImage &image() const;
    std::shared_ptr<const VideoViewState> viewState() const override { return m_state; }
    qint64 capturedUs() const { return m_capturedUs; }

    void setMessage(Message message) override;
    QObject *displayObject() override { return this; }
    QImage snapshot() override;
    Message message() const { return m_message; }
    // The message's text in the current language; empty for NoMessage.
    QString messageText() const;

    // Where an image of imageSize is drawn in an area of areaSize: as large as fits, proportions
    // kept, centred.
    static QRect fittedRect(const QSize &imageSize, const QSize &areaSize);

signals:
    void mouseClicked();
    // The widget is being destroyed and is still whole: whoever shows frames on it lets go now.
    void ending(VideoWidget *widget);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasPicture() const;
    QSize pictureSize() const;
    // Converts the planes straight into the store the painter paints into, where it is a plain
    // image taking the picture at its size; false when it is not.
    bool paintPlanes(QPainter &painter, const QRect &fitted);
    // Whether Qt may paint this widget alone for a new frame, without the widgets beneath it.
    bool mayPaintAlone() const;
    void coverWhenPainted();

    // The picture shown: an image, or planes with the image made from them once asked for.
    mutable QImage m_image;
    YccPlanes m_planes;
    std::shared_ptr<VideoViewState> m_state;
    qint64 m_capturedUs = 0;
    Message m_message = NoMessage;
};
