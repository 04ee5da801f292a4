#include "history/traininglog.h"

#include "app/globals.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString startFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");
// The last field of every line: a line cut short anywhere before it is not a session.
const QString endMark = QStringLiteral(".");

QString timerName(TimerType timer)
{
    switch (timer) {
    case TimerStopwatch:
        return QStringLiteral("stopwatch");
    case TimerCountdown:
        return QStringLiteral("countdown");
    case TimerNone:
        break;
    }
    return QStringLiteral("none");
}

bool timerFromName(const QString &name, TimerType *timer)
{
    for (TimerType t : {TimerNone, TimerStopwatch, TimerCountdown}) {
        if (name == timerName(t)) {
            *timer = t;
            return true;
        }
    }
    return false;
}

QDate mondayOf(const QDate &day)
{
    return day.addDays(1 - day.dayOfWeek());
}

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

QString trainingLogPath(const QString &folder)
{
    return folder + QStringLiteral("training_log.txt");
}

QString trainingLogLine(const TrainingSession &session)
{
    QString video = session.videoName;
    video.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return QStringList{session.start.toString(startFormat), QString::number(session.seconds), timerName(session.timer),
                       QString::number(session.countdownSeconds), session.recorded ? QStringLiteral("1") : QStringLiteral("0"),
                       video, endMark}
        .join(QLatin1Char('\t'));
}

bool parseTrainingLogLine(const QString &line, TrainingSession *session)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 7 || fields.at(6) != endMark)
        return false;
    TrainingSession parsed;
    parsed.start = QDateTime::fromString(fields.at(0), startFormat);
    bool secondsOk = false;
    bool countdownOk = false;
    parsed.seconds = fields.at(1).toInt(&secondsOk);
    parsed.countdownSeconds = fields.at(3).toInt(&countdownOk);
    if (!parsed.start.isValid() || !secondsOk || parsed.seconds < 0 || !countdownOk || parsed.countdownSeconds < 0
        || !timerFromName(fields.at(2), &parsed.timer)
        || (fields.at(4) != QLatin1String("0") && fields.at(4) != QLatin1String("1")))
        return false;
    parsed.recorded = fields.at(4) == QLatin1String("1");
    parsed.videoName = fields.at(5);
    *session = parsed;
    return true;
}

bool appendTrainingSession(const QString &path, const TrainingSession &session)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        qDebug() << "cannot open training log" << path << std::strerror(errno);
        return false;
    }
    QByteArray line = trainingLogLine(session).toUtf8() + '\n';
    // A line cut short by a power failure stays a line of its own, which reading skips.
    struct stat file;
    char last = '\n';
    if (::fstat(fd, &file) == 0 && file.st_size > 0 && ::pread(fd, &last, 1, file.st_size - 1) == 1 && last != '\n')
        line.prepend('\n');
    bool done = ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size());
    if (!done)
        qDebug() << "cannot write training log" << path << std::strerror(errno);
    if (::fsync(fd) != 0)
        done = false;
    ::close(fd);
    return done;
}

QVector<TrainingSession> readTrainingLog(const QString &path)
{
    QVector<TrainingSession> sessions;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sessions;
    const QByteArray content = file.readAll();
    // Only whole lines count: what follows the last line end was never finished.
    const QList<QByteArray> lines = content.left(content.lastIndexOf('\n') + 1).split('\n');
    for (const QByteArray &line : lines) {
        TrainingSession session;
        if (parseTrainingLogLine(QString::fromUtf8(line), &session))
            sessions.append(session);
    }
    return sessions;
}

void logFinishedTraining(qint64 elapsedMs, TimerType timer, const QTime &countdown, bool recorded,
                         const QString &videoPath)
{
    if (!currentUser || currentUser->recordingsFolder().isEmpty())
        return;
    TrainingSession session;
    session.start = QDateTime::currentDateTime().addMSecs(-qMax<qint64>(0, elapsedMs));
    session.seconds = int(qBound<qint64>(0, elapsedMs / 1000, std::numeric_limits<int>::max()));
    session.timer = timer;
    session.countdownSeconds = timer == TimerCountdown && countdown.isValid() ? QTime(0, 0).secsTo(countdown) : 0;
    session.recorded = recorded;
    session.videoName = recorded ? QFileInfo(videoPath).fileName() : QString();
    appendTrainingSession(trainingLogPath(currentUser->recordingsFolder()), session);
}

QByteArray trainingLogCsv(const QVector<TrainingSession> &sessions)
{
    QString csv = QStringLiteral("start,duration_seconds,timer,countdown_seconds,recorded,video\n");
    for (const TrainingSession &session : sessions) {
        csv += QStringList{session.start.toString(startFormat), QString::number(session.seconds),
                           timerName(session.timer), QString::number(session.countdownSeconds),
                           session.recorded ? QStringLiteral("yes") : QStringLiteral("no"), csvField(session.videoName)}
                   .join(QLatin1Char(','))
            + QLatin1Char('\n');
    }
    return csv.toUtf8();
}

TrainingProgress summarizeTraining(const QVector<TrainingSession> &sessions, const QDate &today, int weeks)
{
    TrainingProgress progress;
    const QDate first = mondayOf(today).addDays(-7 * (weeks - 1));
    for (int i = 0; i < weeks; ++i)
        progress.weeks.append({first.addDays(7 * i), 0, 0});
    QSet<qint64> days;
    for (const TrainingSession &session : sessions) {
        const QDate day = session.start.date();
        progress.totalSeconds += session.seconds;
        ++progress.totalSessions;
        days.insert(day.toJulianDay());
        const qint64 week = first.daysTo(mondayOf(day)) / 7;
        if (day <= today && week >= 0 && week < weeks) {
            progress.weeks[int(week)].seconds += session.seconds;
            ++progress.weeks[int(week)].sessions;
        }
    }
    QVector<qint64> ordered(days.cbegin(), days.cend());
    std::sort(ordered.begin(), ordered.end());
    int run = 0;
    for (int i = 0; i < ordered.size(); ++i) {
        run = i > 0 && ordered.at(i) == ordered.at(i - 1) + 1 ? run + 1 : 1;
        progress.longestStreakDays = qMax(progress.longestStreakDays, run);
    }
    return progress;
}
