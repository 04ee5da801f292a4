#pragma once

#include "base/enums.h"
#include "tracking/motionmetrics.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QMetaType>
#include <QSize>
#include <QObject>
#include <QString>
#include <QTime>
#include <QVector>

#include <memory>
#include <optional>

// The training log of a user: the file "training_log.txt" in the user's recordings folder, UTF-8,
// one line per event, the fields of a line separated by tabs. Lines are appended whole and
// flushed to the medium.
//
// A finished training:
//     <start> TAB <seconds> TAB <timer> TAB <countdown> TAB <recorded> TAB <video>
//             TAB <task> TAB <answers> TAB <verdict> TAB <confirmed> TAB <motion> TAB .
//   start      the local date and time the training began, yyyy-MM-ddThh:mm:ss as on the clock
//   seconds    how long it ran, whole seconds
//   timer      "none", "stopwatch" or "countdown"
//   countdown  the countdown's target in seconds; 0 without a countdown
//   recorded   "1" when a recording with pictures was made, else "0"
//   video      the recording's file name; empty when none was made
//   task       the id of the catalogue's task trained; empty for a free training
//   answers    the task's error checks as answered, in the task's order, separated by ","
//              (-1 unanswered; a yes/no check 1 met, 0 not met; a count check the count)
//   verdict    "pass", "notyet" or "none" (a check unanswered, or a free training)
//   confirmed  "1" when the trainee confirmed the answers (DONE), "0" when the result was
//              stored because the station closed over it
//   motion     the instruments' motion figures, "key=value" pairs separated by ",": mm_per_pixel,
//              calibrated (0 or 1), duration_s, both_idle_s, mean_tip_distance_mm,
//              left_share_of_path, and left.<figure> and right.<figure> for visible_s,
//              out_of_view_s, path_mm, mean_speed_mm_s, idle_s, movements, smoothness_ldlj,
//              working_area_cm2, tracked_share (the share of the training, 0-1, the band was
//              tracked with confidence; lines written before it read as trusted figures); a
//              figure not measured is left out; empty when no instrument was tracked
// Lines written before these five fields existed end after video: they read as free trainings
// without motion.
// A training's line is written when the training ends, unconfirmed and with its checks
// unanswered, so that nothing is lost if the station is killed on the results screen; when the
// trainee confirms the answers (DONE) the same training is written again. A later line with the
// same start, seconds, timer, countdown, recorded, video and task (all but the answers, verdict,
// confirmed and motion) stands for the earlier one, in the earlier one's place: a reader keeps
// the last of them. Logs written before this rule hold one line per training and read the
// same.
// A reset of the total training time (RESET in the history):
//     <when> TAB reset TAB <total before, seconds> TAB .
//
// Every line ends with the field "." (the end mark). Later fields are added before the end
// mark: a reader takes the fields it knows and passes over the ones after them, so older lines
// and newer ones are both read. A line without its end mark (cut short by a power failure) is
// skipped, and the next append starts on a line of its own. A reader that predates the reset
// line skips it as a line it does not know.

// Dates and times of the log are wall-clock values as written, held as Qt::UTC without a time
// zone, so that no daylight-saving change makes one invalid or moves it.
// The track a training's figures were measured on, for drawing the instruments' paths: positions
// in pixels of a picture of `picture`'s size, and the bands' colours.
struct TrainingPaths {
    QVector<TrackSample> samples; // in time order
    QSize picture;
    MarkerColour left = defaultMarkerColour(Instrument::Left);
    MarkerColour right = defaultMarkerColour(Instrument::Right);

    const MarkerColour &colour(Instrument instrument) const { return instrument == Instrument::Left ? left : right; }
};

// How the instruments moved during a training, and the scale the figures were measured at.
struct TrainingMotion {
    MotionMetrics metrics;
    double mmPerPixel = 0; // millimetres per pixel of the tracked picture
    bool calibrated = false; // the scale was measured with the card, not the default
    // The track itself, while the training has just ended; the log does not hold it, so a
    // training read from the log has none.
    std::shared_ptr<const TrainingPaths> paths;
};

// The motion field of a log line, and back. A field that holds no figure gives none.
QString motionField(const TrainingMotion &motion);
std::optional<TrainingMotion> parseMotionField(const QString &field);

struct TrainingSession {
    QDateTime start;       // wall clock: when the full-screen training began
    int seconds = 0;       // how long it ran
    TimerType timer = TimerNone;
    int countdownSeconds = 0; // the countdown's target; 0 without a countdown
    bool recorded = false;
    QString videoName;     // file name of the recording, empty when none was made
    int scenarioId = -1;   // the task trained; -1 for a free training
    QVector<int> answers;  // the task's checks as answered, in its order (NotAnswered: -1)
    Verdict verdict = Verdict::None;
    bool confirmed = false;
    std::optional<TrainingMotion> motion; // none when no instrument was tracked
    // The lab's station where it was done, for a training another station of the lab sent; empty
    // for this station's own. Not a field of the log line.
    QString station;
};

struct TotalTimeReset {
    QDateTime when;          // wall clock
    qint64 totalBefore = 0;  // the total training time it set to zero, seconds
};

struct TrainingLog {
    QVector<TrainingSession> sessions; // in file order
    QVector<TotalTimeReset> resets;    // in file order
};
Q_DECLARE_METATYPE(TrainingLog)

// The log's own words: a timer ("stopwatch", "countdown", "none"), a verdict ("pass", "notyet",
// "none") and a wall-clock time ("yyyy-MM-ddThh:mm:ss"), as its lines and its export write them.
QString timerName(TimerType timer);
const char *verdictName(Verdict verdict);
QString wallClockText(const QDateTime &when);

// The log file of a recordings folder (which ends with "/").
QString trainingLogPath(const QString &folder);

// A date and time of the local clock as the log holds it.
QDateTime wallClock(const QDateTime &local);

// One line of the log, without its line end.
QString trainingLogLine(const TrainingSession &session);
QString totalResetLine(const TotalTimeReset &reset);
// Whether later is the training earlier holds, written again (confirmed): the same in all but the
// answers, verdict, confirmation and motion.
bool sameTraining(const TrainingSession &earlier, const TrainingSession &later);
// Adds what one line (without its line end) holds to log. False for a line that is neither a
// training nor a reset.
bool parseTrainingLogLine(const QByteArray &line, TrainingLog *log);

// Appends one event to the log at path. False (with a debug line) when it cannot be written; a
// line cut short by the failure is taken back.
bool appendTrainingSession(const QString &path, const TrainingSession &session);
bool appendTotalReset(const QString &path, const TotalTimeReset &reset);
// The content of the log at path; an unreadable or missing log, or anything but a regular file,
// gives none. Any thread.
TrainingLog readTrainingLog(const QString &path);

// The full-screen training that has just ended: it ran elapsedMs up to now with that timer
// (countdown is the countdown's target); videoPath is the recording made, or empty when none was.
// Its time follows trainingSeconds; its start is taken as elapsedMs before now.
// A free training, not yet answered or confirmed.
TrainingSession finishedTraining(qint64 elapsedMs, TimerType timer, const QTime &countdown, const QString &videoPath);
// Appends a training to the current user's log, and to their lab outbox when the station belongs
// to a lab. False when there is no user, or when the line could not be written now: it then waits
// in the WaitingLogLines and is written later.
bool logTraining(const TrainingSession &session);
// Logs that the current user's total training time, totalBefore seconds, is being set to zero.
void logTotalReset(qint64 totalBefore);

// Lines of training logs that could not be written when they were made (a full data location, a
// failed write or fsync), in the order they were made. They are kept in the file
// "training_log.waiting" beside config.xml while they wait, so neither a close nor a kill of the
// station loses them, and appended to their logs as soon as a log can be written: tried every
// retryIntervalMs and at the next start (load). While a log has lines waiting, its later lines
// wait behind them, so the log keeps their order. Each failure is logged once, not at every try.
// GUI thread.
class WaitingLogLines : public QObject
{
    Q_OBJECT
public:
    static constexpr int retryIntervalMs = 5000;

    static WaitingLogLines *instance();
    // "training_log.waiting" beside configPath.
    static QString filePath();

    // Appends line (without its line end) to the log at logPath, or keeps it waiting. True when
    // it was written now.
    bool append(const QString &logPath, const QString &line);
    // The lines waiting for the log at logPath; for every log when logPath is empty.
    QStringList waiting(const QString &logPath = QString()) const;
    // Takes over the lines a previous run left waiting in filePath, and tries them at once.
    void load();
    // Writes what can be written now.
    void retry();
    // Forgets every waiting line held in memory (tests).
    void clear();

signals:
    void waitingChanged();

private:
    WaitingLogLines();
    bool keep();

    struct Line {
        QString log;
        QString text;
    };
    QVector<Line> m_lines;
    class QTimer *m_retry;
    bool m_keepFailed = false;
};

// Reads training logs on a thread of its own ("trainingLog") and hands each content back to the
// GUI thread through the queued signal logRead; only the answer to the latest request is
// delivered. The reader never waits for its thread: one still reading when the reader goes away
// finishes on its own and delivers nothing.
class TrainingLogReader : public QObject
{
    Q_OBJECT
public:
    explicit TrainingLogReader(QObject *parent = nullptr);
    ~TrainingLogReader() override;

    // GUI thread.
    void read(const QString &path);
    bool isReading() const { return pending; }

    struct Mailbox;

signals:
    void logRead(const QString &path, const TrainingLog &log);

private:
    void delivered(int serial, const QString &path, const TrainingLog &log);

    std::shared_ptr<Mailbox> mailbox;
    int latest = 0;
    bool pending = false;
};
