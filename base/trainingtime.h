#pragma once

#include "base/enums.h"

#include <QRect>
#include <QTime>
#include <QtGlobal>

// Time arithmetic of a training, kept free of widgets so it can be checked on its own.

// The time of day that lies `seconds` after midnight, taken modulo 24 hours (negative counts
// from a damaged record wrap the same way, so the result is always a valid time).
QTime timeOfDay(qint32 seconds);

// Hours x 3600 + minutes x 60 + seconds; 0 for an invalid time.
qint32 secondsOfDay(const QTime &time);

// What the timer overlay shows `elapsedMs` into a session, in whole seconds to the nearest (the
// overlay is refreshed about on every whole second): the stopwatch counts up from 00:00:00
// (wrapping after 23:59:59), the countdown counts down from `duration` and stays at 00:00:00.
// Taken from the clock rather than from counting refreshes, so a busy moment that delays or
// swallows a refresh never leaves the overlay behind. Invalid for no timing.
QTime sessionDisplayTime(TimerType type, const QTime &duration, qint64 elapsedMs);

// Interval of the single timer that ends a countdown session: one second more than the
// duration, in milliseconds.
int countdownIntervalMs(const QTime &duration);

// How a session ended, which decides how many whole seconds are not counted.
enum class SessionEnd {
    Stopped,      // the trainee tapped and confirmed: one second less
    CountdownRan  // the countdown ran out: two seconds less
};

// The total training time after a session of `elapsedMs` milliseconds. A session never takes
// time away from the total, and the total saturates instead of overflowing.
qint32 totalAfterSession(qint32 total, qint64 elapsedMs, SessionEnd end);

// The logo fits in the bar only on screens at least 1100 pixels wide.
bool logoFitsScreen(const QRect &screen);
