#pragma once

// Momentum scrolling of a touch list. A finger moving dy pixels feeds the velocity; a timer
// ticking every TickMs moves the scroll bar by the velocity and lets it decay by 10 % a tick,
// until it falls below one pixel a tick.
namespace KineticScroll {

constexpr int TickMs = 30;

// The velocity after a finger move of dy pixels (down positive). A move against the current
// motion is ignored and the velocity returned unchanged; a move of 0 halves the velocity.
float afterMove(float velocity, int dy);

// Below 0.001 pixels a tick the list is at rest.
bool atRest(float velocity);

struct Tick {
    int value;      // the scroll bar value to set
    float velocity; // the velocity for the next tick
};

// One timer tick on a scroll bar of the range [minimum, maximum] now at value. At rest nothing
// changes. Otherwise the value, brought into the range, moves by the velocity truncated toward
// zero (a positive velocity shows content further up) and stays in the range; the velocity then
// decays by 10 %, or stops once it is below 1.
Tick tick(float velocity, int value, int minimum, int maximum);

} // namespace KineticScroll
