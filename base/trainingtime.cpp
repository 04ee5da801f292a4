/*
 * Turns elapsed milliseconds and stored second counts into a training's time, its overlay and its
 * texts, with no state kept between calls. trainingSeconds and sessionDisplayTime clamp elapsed
 * time at zero and cut it to whole seconds in the same way, so the stopwatch and the logged time
 * agree. msToNextSecond times the overlay's refresh to those same seconds.
 */
#include "base/trainingtime.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {
constexpr qint32 secondsPerDay = 24 * 3600;
}

QTime timeOfDay(qint32 seconds)
{
    // The remainder of a negative count is negative or zero, so a day is added: -1 gives 86399,
    // which is 23:59:59. The first remainder keeps that sum from overflowing.
    const qint32 wrapped = ((seconds % secondsPerDay) + secondsPerDay) % secondsPerDay;
    return QTime(0, 0).addSecs(wrapped);
}

qint32 secondsOfDay(const QTime &time)
{
    // An invalid QTime answers -1 for each of its parts, which would add up to -3661.
    if (!time.isValid())
        return 0;
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

int trainingSeconds(TimerType type, const QTime &countdown, qint64 elapsedMs)
{
    qint64 seconds = std::max<qint64>(0, elapsedMs) / 1000;
    if (type == TimerCountdown && countdown.isValid())
        seconds = std::min<qint64>(seconds, secondsOfDay(countdown));
    return int(std::min<qint64>(seconds, std::numeric_limits<int>::max()));
}

QTime sessionDisplayTime(TimerType type, const QTime &duration, qint64 elapsedMs)
{
    const qint64 seconds = std::max<qint64>(0, elapsedMs) / 1000;
    switch (type) {
    case TimerStopwatch:
        return QTime(0, 0).addSecs(int(seconds % secondsPerDay));
    case TimerCountdown:
        // A 10 s countdown shows 10 up to 999 ms and 9 from 1000 ms on; past its end it stays at
        // zero.
        return QTime(0, 0).addSecs(int(std::max<qint64>(0, secondsOfDay(duration) - seconds)));
    case TimerNone:
        break;
    }
    return QTime();
}

int msToNextSecond(qint64 elapsedMs)
{
    // A few milliseconds after the second, so that a timer firing a little early still finds it.
    constexpr int margin = 5;
    // At 2300 ms this gives 705; exactly on a second it gives 1005.
    return int(1000 - std::max<qint64>(0, elapsedMs) % 1000) + margin;
}

int countdownIntervalMs(const QTime &duration)
{
    return secondsOfDay(duration) * 1000;
}

qint32 totalAfterSession(qint32 total, int seconds)
{
    // Added in 64 bits, so that the sum is still correct when it is cut to the 32-bit maximum.
    const qint64 sum = qint64(total) + std::max(0, seconds);
    return qint32(std::min<qint64>(sum, std::numeric_limits<qint32>::max()));
}

QString trainingTimeText(int seconds)
{
    seconds = std::max(0, seconds);
    if (seconds < 60)
        return QCoreApplication::translate("TrainingTime", "%1 s").arg(seconds);
    const int h = seconds / 3600;
    const int m = seconds / 60 % 60;
    const int s = seconds % 60;
    if (h == 0)
        return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

QString totalTimeText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

TargetState targetState(int seconds, int targetSeconds)
{
    if (targetSeconds <= 0)
        return TargetState::None;
    if (seconds > targetSeconds)
        return TargetState::Past;
    // Four fifths, in whole seconds: a target of 48 s is near from 38.4, so from 39 s on.
    return qint64(seconds) * 5 >= qint64(targetSeconds) * 4 ? TargetState::Near : TargetState::Within;
}

QColor targetColour(TargetState state)
{
    switch (state) {
    case TargetState::Within:
        return QColor(60, 190, 90);
    case TargetState::Near:
        return QColor(245, 175, 40);
    case TargetState::Past:
        return QColor(235, 70, 55);
    case TargetState::None:
        break;
    }
    return QColor(150, 150, 150);
}

bool logoFitsScreen(const QRect &screen)
{
    // QRect's right() is left() + width() - 1, so a width of 1100 gives 1099 and passes, while
    // 1099 gives 1098 and fails.
    return screen.right() - screen.left() > 1098;
}
