#pragma once

#include "base/enums.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QTime>
#include <QtGlobal>

// Time arithmetic of a training, kept free of widgets so it can be checked on its own.

// The time of day that lies `seconds` after midnight, taken modulo 24 hours (negative counts
// from a damaged record wrap the same way, so the result is always a valid time).
QTime timeOfDay(qint32 seconds);

// Hours x 3600 + minutes x 60 + seconds; 0 for an invalid time.
qint32 secondsOfDay(const QTime &time);

// The time of a training in whole seconds, `elapsedMs` after its start: the whole seconds that
// had passed (what a stopwatch shows at that moment), never more than a countdown's time. The one
// rule for a training's time: the overlay shows it, the log stores it, the verdict compares it
// and the total training time adds it.
int trainingSeconds(TimerType type, const QTime &countdown, qint64 elapsedMs);

// What the timer overlay shows `elapsedMs` into a session: the stopwatch the training's time
// (wrapping after 23:59:59), the countdown what is left of `duration` in whole seconds begun, down
// to 00:00:00. Taken from the clock rather than from counting refreshes, so a busy moment that
// delays or swallows a refresh never leaves the overlay behind. Invalid for no timing.
QTime sessionDisplayTime(TimerType type, const QTime &duration, qint64 elapsedMs);

// Milliseconds from `elapsedMs` to just after the session's next whole second, when the overlay
// is refreshed so that it changes with the training's time.
int msToNextSecond(qint64 elapsedMs);

// Interval of the single timer that ends a countdown session: exactly its duration.
int countdownIntervalMs(const QTime &duration);

// The total training time after a training of `seconds` (its time as the log stores it). A
// training never takes time away from the total, and the total saturates instead of overflowing.
qint32 totalAfterSession(qint32 total, int seconds);

// A training's time as every screen shows it: "44 s" under a minute, then "2:16", and "1:02:03"
// from an hour on.
QString trainingTimeText(int seconds);
// A total of training time: "hh:mm:ss", the hours going on past a day ("26:00:00").
QString totalTimeText(qint64 seconds);

// Where a task's time stands against its proficiency time: within it, near it (from four fifths
// of it on, still a pass) or past it. None without a target.
enum class TargetState { None, Within, Near, Past };
TargetState targetState(int seconds, int targetSeconds);
// The colour every screen gives that state: green, amber, red (grey for none).
QColor targetColour(TargetState state);

// The logo fits in the bar only on screens at least 1100 pixels wide.
bool logoFitsScreen(const QRect &screen);
