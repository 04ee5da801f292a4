#pragma once

#include "app/enums.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVector>

// The training log of a user: one line per finished training in the file "training_log.txt" of
// the user's recordings folder, tab-separated fields ending with a "." field. Lines are appended
// whole and flushed to the medium; a line cut short by a power failure lacks its end field and is
// ignored when the log is read, and the next append starts on a line of its own.
struct TrainingSession {
    QDateTime start;       // local time the full-screen training began
    int seconds = 0;       // how long it ran
    TimerType timer = TimerNone;
    int countdownSeconds = 0; // the countdown's target; 0 without a countdown
    bool recorded = false;
    QString videoName;     // file name of the recording, empty when none was made
};

// The log file of a recordings folder (which ends with "/").
QString trainingLogPath(const QString &folder);

// One line of the log, without its line end; and back. False for a line that is not a session.
QString trainingLogLine(const TrainingSession &session);
bool parseTrainingLogLine(const QString &line, TrainingSession *session);

// Appends one session to the log at path. False (with a debug line) when it cannot be written.
bool appendTrainingSession(const QString &path, const TrainingSession &session);
// The sessions of the log at path, in file order; an unreadable or missing log gives none.
QVector<TrainingSession> readTrainingLog(const QString &path);

// Logs the full-screen training that has just ended for the current user: it ran elapsedMs up to
// now with that timer (countdown is the countdown's target), recording videoPath when recorded.
void logFinishedTraining(qint64 elapsedMs, TimerType timer, const QTime &countdown, bool recorded,
                         const QString &videoPath);

// The log as CSV for a spreadsheet: a header line, then one line per session.
QByteArray trainingLogCsv(const QVector<TrainingSession> &sessions);

// Training per week, weeks starting on Monday.
struct TrainingWeek {
    QDate monday;
    int seconds = 0;
    int sessions = 0;
};

struct TrainingProgress {
    QVector<TrainingWeek> weeks; // the last `weeks` weeks, oldest first, the current one last
    int longestStreakDays = 0;   // most consecutive calendar days with at least one training
    int totalSeconds = 0;
    int totalSessions = 0;
};

// Sums the sessions by week of their start, for the weeks up to and including today's.
TrainingProgress summarizeTraining(const QVector<TrainingSession> &sessions, const QDate &today, int weeks = 12);
