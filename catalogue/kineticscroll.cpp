/*
 * Does the scrolling arithmetic without any state: the caller keeps the velocity and hands it back
 * at the next call.
 */
#include "catalogue/kineticscroll.h"

#include <QtGlobal>

namespace KineticScroll {

float afterMove(float velocity, int dy)
{
    if (dy != 0 && velocity / float(dy) < 0.0f)
        return velocity;
    return velocity + 0.5f * (3.0f * float(dy) - velocity);
}

bool atRest(float velocity)
{
    return qAbs(velocity) < 0.001f;
}

Tick tick(float velocity, int value, int minimum, int maximum)
{
    if (atRest(velocity))
        return {value, velocity};
    const int start = qBound(minimum, value, maximum);
    // At value 100, a velocity of 10.5 moves to 90 and leaves 9.45 for the next tick.
    const int moved = qBound(minimum, start - int(velocity), maximum);
    const float next = qAbs(velocity) < 1.0f ? 0.0f : velocity * 0.9f;
    return {moved, next};
}

} // namespace KineticScroll
