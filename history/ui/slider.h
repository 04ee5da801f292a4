#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class Slider;
}

// Side of the square handle of the seek bar, in pixels.
constexpr int SliderHandleSize = 30;

// Left edge of the handle for a press at x (the slider's own pixels): centred under the finger and
// kept on a track whose widest handle position is travel.
int sliderHandleLeft(double x, int travel);
// The percent (0 to 100) that a handle at left shows; 0 on a track without room to move.
int sliderPercent(int left, int travel);
// Left edge of the handle that shows percent (taken as 0 to 100).
int sliderHandleLeftFor(int percent, int travel);

// The touch seek bar of the video player: a 30 x 30 handle over a track. A press puts the handle
// under the finger and a drag keeps it there, each reported as userMove(percent); while a drag is
// in progress setValue leaves the handle alone, so playback reports never pull it from the finger.
class Slider : public QWidget
{
    Q_OBJECT
public:
    explicit Slider(QWidget *parent = nullptr);
    ~Slider() override;

    // Moves the handle to show percent, unless a drag is in progress.
    void setValue(int percent);

    bool isDragging() const { return dragging; }

signals:
    void userMove(int percent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateTravel();
    void placeHandle(int left);
    void dragTo(double x);

    std::unique_ptr<Ui::Slider> ui;
    QPushButton *handle;
    bool dragging = false;
    int travel = 0;
    int shownPercent = 0; // what the handle shows, so a resize keeps it at the same place
};
