#pragma once

#include <QColor>
#include <QTime>
#include <QWidget>

class InstrumentDots;
class QLabel;
class TargetBar;

namespace Ui {
class TimerWidget;
}

// The plate in the top left corner of a full-screen training, read from the box at 70 cm: the
// time in large digits, for a task the time against its proficiency time as a bar that turns
// amber near it and red past it (with the target and the cut-off in small), the instruments'
// markers, and the blinking recording mark. Every part keeps its place for the whole training:
// nothing moves when the mark blinks or a band is lost.
class TimerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimerWidget(QWidget *parent = nullptr);
    ~TimerWidget() override;

    // The task's proficiency time and cut-off in seconds; 0 and 0 for a free training. Called
    // before the training shows.
    void setTarget(int targetSeconds, int cutOffSeconds);
    // Shows the time (empty for an invalid time) and, for a task, the training's time so far
    // against the target; while the live view records, turns the recording mark on or off:
    // called once a second, that makes it blink.
    void setTime(const QTime &time, int elapsedSeconds = 0);
    // The instruments' markers: seen holds bit 0 for the left band, bit 1 for the right
    // (negative: neither tracked yet).
    void setInstruments(int seen, const QColor &left, const QColor &right);
    InstrumentDots *instrumentDots() const { return dots; }
    TargetBar *targetBar() const { return bar; }

    // The digits' height in pixels: readable from the box.
    static constexpr int DigitPixelSize = 96;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fixSize();

    Ui::TimerWidget *ui;
    InstrumentDots *dots;
    TargetBar *bar;
    QLabel *targetText;
};

// The training's time against a task's proficiency time: filled to the time so far, with a mark
// at the target; green within, amber near, red past it.
class TargetBar : public QWidget
{
    Q_OBJECT
public:
    explicit TargetBar(QWidget *parent = nullptr);
    void setTimes(int elapsedSeconds, int targetSeconds);
    int elapsed() const { return m_elapsed; }
    int target() const { return m_target; }
    // The colour it is filled with now.
    QColor fillColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_elapsed = 0;
    int m_target = 0;
};
