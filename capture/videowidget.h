#pragma once

#include <QImage>
#include <QVideoWidget>

// Shows the live camera image, stretched over the whole widget. The capture thread hands it
// RGB32 images that share the decoder's pixels (read-only); any QImage format paints.
class VideoWidget : public QVideoWidget
{
    Q_OBJECT
public:
    explicit VideoWidget(QWidget *parent = nullptr);
    // Stops a live view that shows on this widget before the widget goes.
    ~VideoWidget() override;

    // GUI thread only; the capture thread reaches it through a queued call.
    Q_INVOKABLE void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

signals:
    void mouseClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
