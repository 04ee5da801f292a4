/*
 * Converts between seconds, times of day and elapsed milliseconds without keeping any state. Clock
 * values wrap at a day, while the countdown and the training total stop at their limits.
 */
#include "base/trainingtime.h"

#include <algorithm>
#include <limits>

namespace {
constexpr qint32 secondsPerDay = 24 * 3600;
}

QTime timeOfDay(qint32 seconds)
{
    // The second modulo handles negatives: -1 gives -1, then 86399, which is 23:59:59.
    const qint32 wrapped = ((seconds % secondsPerDay) + secondsPerDay) % secondsPerDay;
    return QTime(0, 0).addSecs(wrapped);
}

qint32 secondsOfDay(const QTime &time)
{
    if (!time.isValid())
        return 0;
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

QTime sessionDisplayTime(TimerType type, const QTime &duration, qint64 elapsedMs)
{
    // Adding 500 rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
    const qint64 seconds = (std::max<qint64>(0, elapsedMs) + 500) / 1000;
    switch (type) {
    case TimerStopwatch:
        return QTime(0, 0).addSecs(int(seconds % secondsPerDay));
    case TimerCountdown:
        return QTime(0, 0).addSecs(int(std::max<qint64>(0, secondsOfDay(duration) - seconds)));
    case TimerNone:
        break;
    }
    return QTime();
}

int countdownIntervalMs(const QTime &duration)
{
    return (secondsOfDay(duration) + 1) * 1000;
}

qint32 totalAfterSession(qint32 total, qint64 elapsedMs, SessionEnd end)
{
    // A session of 10400 ms adds 9 seconds when stopped and 8 when the countdown ran out.
    const qint64 uncounted = end == SessionEnd::CountdownRan ? 2 : 1;
    const qint64 added = std::max<qint64>(0, elapsedMs / 1000 - uncounted);
    const qint64 sum = qint64(total) + added;
    return qint32(std::min<qint64>(sum, std::numeric_limits<qint32>::max()));
}

bool logoFitsScreen(const QRect &screen)
{
    // QRect::right() is left + width - 1, so a width of 1100 gives 1099 and passes.
    return screen.right() - screen.left() > 1098;
}
