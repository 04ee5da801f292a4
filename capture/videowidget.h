#pragma once

#include <QImage>
#include <QVideoWidget>

#include <atomic>
#include <memory>

// What the capture thread may know of its display widget without touching the widget: whether
// the widget shows frames now, and the size it shows them at. Written on the GUI thread.
struct VideoViewState {
    std::atomic_bool live {true};
    std::atomic_int width {0};
    std::atomic_int height {0};
};

// Shows the live camera image, stretched over the whole widget. The capture thread hands it
// RGB32 images that share the decoder's pixels (read-only); any QImage format paints.
// A disabled widget (its form is behind a dialog, blurred) holds its picture still: it keeps the
// newest image without repainting and shows it again once enabled.
class VideoWidget : public QVideoWidget
{
    Q_OBJECT
public:
    explicit VideoWidget(QWidget *parent = nullptr);

    // GUI thread only; the capture thread reaches it through a queued call.
    Q_INVOKABLE void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    std::shared_ptr<const VideoViewState> viewState() const { return m_state; }

signals:
    void mouseClicked();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_image;
    std::shared_ptr<VideoViewState> m_state;
};
