#pragma once

#include <QPoint>

class QScrollBar;

// Momentum of the touch-scrolled lists (training history, catalogue). Velocities are in pixels per animation tick; positive moves the
// content down, as a finger dragging downwards does.
namespace KineticScroll {

// Animation tick of a coasting list, in milliseconds.
constexpr int TickMs = 30;

// The velocity after a finger move of dy pixels: it goes half way towards 3 * dy. A move against
// the current motion leaves the velocity unchanged until the motion has died out; a move of 0
// halves it.
double afterMove(double velocity, int dy);
// True while the list coasts.
bool isMoving(double velocity);
// The scroll bar value after one tick: the value, kept in range, less the velocity truncated
// toward zero, kept in range again.
int scrolledValue(int value, int minimum, int maximum, double velocity);
// The velocity after one tick: 10 % less, or 0 once it is below one pixel.
double afterTick(double velocity);

// One animation tick of a coasting list: moves the scroll bar by the velocity and returns the
// velocity for the next tick. Runs from the list's timer in the ordinary event loop; the scroll
// bar schedules the repaint, so no events are processed from in here.
double coast(QScrollBar *bar, double velocity);

// Tells a tap from a drag on a row of a touch list by the finger's travel between press and
// release. Positions are taken on the screen: a list that scrolls under the finger would otherwise
// make a drag look like a finger at rest.
class TapTracker
{
public:
    // Travel, in pixels, from which a press is a drag rather than a tap.
    static constexpr double TapTravel = 40.0;

    void press(const QPoint &screenPos);
    void move(const QPoint &screenPos);
    // Ends the press; true when it was a tap.
    bool release(const QPoint &screenPos);
    bool isPressed() const { return pressed; }

private:
    QPoint last;
    double distance = 0.0;
    bool pressed = false;
};

} // namespace KineticScroll
