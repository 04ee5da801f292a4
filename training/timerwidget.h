#pragma once

#include <QColor>
#include <QTime>
#include <QWidget>

class InstrumentDots;

namespace Ui {
class TimerWidget;
}

// The time and the blinking recording mark in the top left corner of a full-screen training.
class TimerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimerWidget(QWidget *parent = nullptr);
    ~TimerWidget() override;

    // Shows the time (empty for an invalid time) and, while the live view records, turns the
    // recording mark on or off; called once a second, that makes it blink.
    void setTime(const QTime &time);
    // The instruments' dots: seen holds bit 0 for the left band, bit 1 for the right (negative:
    // neither seen yet).
    void setInstruments(int seen, const QColor &left, const QColor &right);
    InstrumentDots *instrumentDots() const { return dots; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::TimerWidget *ui;
    InstrumentDots *dots;
};
