/*
 * Computes list momentum as plain functions, with the caller holding the velocity between calls,
 * and tells taps from drags.
 */
#include "widgets/kineticscroll.h"

#include <QScrollBar>
#include <QtGlobal>

#include <cmath>

namespace KineticScroll {

double afterMove(double velocity, int dy)
{
    if (dy != 0 && velocity * dy < 0)
        return velocity;
    // Velocity 10 and dy 4 give 11; velocity -6 and dy 4 stay at -6.
    return velocity + 0.5 * (3.0 * dy - velocity);
}

bool isMoving(double velocity)
{
    return std::fabs(velocity) >= 0.001;
}

int scrolledValue(int value, int minimum, int maximum, double velocity)
{
    const int step = int(std::trunc(velocity));
    return qBound(minimum, qBound(minimum, value, maximum) - step, maximum);
}

double afterTick(double velocity)
{
    // Without this cut-off the decay would never reach 0: 1.0 gives 0.9, then 0.
    return std::fabs(velocity) < 1.0 ? 0.0 : velocity * 0.9;
}

double coast(QScrollBar *bar, double velocity)
{
    if (!isMoving(velocity))
        return velocity;
    bar->setValue(scrolledValue(bar->value(), bar->minimum(), bar->maximum(), velocity));
    return afterTick(velocity);
}

void TapTracker::press(const QPoint &screenPos)
{
    last = screenPos;
    distance = 0.0;
    pressed = true;
}

void TapTracker::move(const QPoint &screenPos)
{
    if (!pressed)
        return;
    distance += std::hypot(double(screenPos.x() - last.x()), double(screenPos.y() - last.y()));
    last = screenPos;
}

bool TapTracker::release(const QPoint &screenPos)
{
    if (!pressed)
        return false;
    // Adds the last stretch while pressed is still true. Path length counts, so 25 pixels out and
    // 25 back is a drag.
    move(screenPos);
    pressed = false;
    return distance < TapTravel;
}

} // namespace KineticScroll
