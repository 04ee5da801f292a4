/*
 * Writes and reads the training log, a text file with one tab-separated line for each training or
 * reset of the total time. A finished training becomes a line that WaitingLogLines appends; when
 * the write fails, the line is held in memory and in a file of its own, and a timer tries again.
 * Confirming a training appends a second line instead of editing the first, and readTrainingLog
 * folds the two into one session. The order of lines within a log therefore carries meaning, and
 * the waiting lines keep it. TrainingLogReader does the reading on a separate thread and reports
 * only the answer to its latest request.
 */
#include "history/traininglog.h"

#include "base/atomicfile.h"
#include "base/globals.h"
#include "base/regularfile.h"
#include "base/trainingtime.h"
#include "history/laboutbox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The last field of every line: a line cut short anywhere before it is not an event.
const char endMark[] = ".";
const char resetKind[] = "reset";
// A log this large is no log the station wrote (fifty years of trainings every minute).
const qint64 largestLog = 256LL * 1024 * 1024;

// A field of a line: [begin, end).
struct Field {
    // Both pointers point into the bytes of the line being parsed, so a field is valid only while
    // that line is.
    const char *begin;
    const char *end;
    int size() const { return int(end - begin); }
    bool is(const char *text) const
    {
        const size_t length = std::strlen(text);
        return size_t(size()) == length && std::memcmp(begin, text, length) == 0;
    }
};

// Digits only, no sign; false past maximum.
bool parseCount(const Field &field, qint64 maximum, qint64 *value)
{
    // An empty field is no number, so a missing value is refused instead of read as 0.
    if (field.size() == 0 || field.size() > 19)
        return false;
    qint64 n = 0;
    for (const char *c = field.begin; c != field.end; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        n = n * 10 + (*c - '0');
        // Tested after each digit: with a maximum of 2147483647, "2147483648" fails at its last
        // digit. The caller's value is written only on success.
        if (n > maximum)
            return false;
    }
    *value = n;
    return true;
}

// Clears ok on a non-digit but never sets it, so one flag can collect the outcome of several
// calls. The returned number means nothing once ok is false.
int twoDigits(const char *c, bool *ok)
{
    if (c[0] < '0' || c[0] > '9' || c[1] < '0' || c[1] > '9')
        *ok = false;
    return (c[0] - '0') * 10 + (c[1] - '0');
}

// "yyyy-MM-ddThh:mm:ss" read by hand: a format string is most of the cost of a long log.
bool parseWallClock(const Field &field, QDateTime *when)
{
    const char *c = field.begin;
    // The length is tested first, which keeps every index below inside the field.
    if (field.size() != 19 || c[4] != '-' || c[7] != '-' || c[10] != 'T' || c[13] != ':' || c[16] != ':')
        return false;
    bool ok = true;
    // The year is read as two pairs: "2024" gives 20 * 100 + 24.
    const int year = twoDigits(c, &ok) * 100 + twoDigits(c + 2, &ok);
    const QDate date(year, twoDigits(c + 5, &ok), twoDigits(c + 8, &ok));
    const QTime time(twoDigits(c + 11, &ok), twoDigits(c + 14, &ok), twoDigits(c + 17, &ok));
    // Digits alone are not enough: 30 February or 25 o'clock passes twoDigits and is refused here.
    if (!ok || !date.isValid() || !time.isValid())
        return false;
    *when = QDateTime(date, time, Qt::UTC);
    return true;
}

// Appends one line: 0, or the errno of the failure, without a word on the log. A line the
// failure cut short is taken back, so the log ends where it did.
int writeLine(const QString &path, const QString &text)
{
    // Read access is for looking at the last byte below, and O_APPEND puts the line at the end of
    // the file. O_NONBLOCK keeps the open from waiting on something that is not a plain file,
    // which the next test then refuses.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    struct stat file;
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    QByteArray line = text.toUtf8() + '\n';
    // A line cut short by a power failure stays a line of its own, which reading skips.
    char last = '\n';
    if (file.st_size > 0 && ::pread(fd, &last, 1, file.st_size - 1) == 1 && last != '\n')
        line.prepend('\n');
    int error = 0;
    // The line goes out in a single call together with its line end. A short write sets no errno,
    // so it is reported as a full disk.
    const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
    if (written != ssize_t(line.size()))
        error = written < 0 ? errno : ENOSPC;
    else if (::fsync(fd) != 0)
        error = errno;
    // Also reached when the whole line was written but fsync failed. Taking the line back matters
    // because the caller may write it again later, which would otherwise leave it in the log
    // twice. The length is the one taken before the write, so this counts on nobody else appending
    // in between.
    if (error != 0 && written > 0 && ::ftruncate(fd, file.st_size) == 0)
        ::fsync(fd);
    ::close(fd);
    return error;
}

// One attempt with a message on failure; the line is not kept for later, unlike with
// WaitingLogLines::append.
bool appendLine(const QString &path, const QString &text)
{
    const int error = writeLine(path, text);
    if (error != 0)
        qDebug() << "cannot write training log" << path << std::strerror(error);
    return error == 0;
}

} // namespace

// These words are stored in the log and matched by parseTrainingLogLine, which refuses a line with
// any other word. Renaming one makes the lines already written unreadable.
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

// The zero-padded widths give the 19 characters that parseWallClock expects. Milliseconds are
// dropped, which is why sameTraining compares whole seconds.
QString wallClockText(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second());
}

// Stored in the log like the timer names, but more forgiving on reading: a word other than "pass"
// or "notyet" is taken as no verdict.
const char *verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Pass:
        return "pass";
    case Verdict::NotYet:
        return "notyet";
    case Verdict::None:
        break;
    }
    return "none";
}

// No separator is added, so the folder must end with a slash: "/data/rec/" gives
// "/data/rec/training_log.txt".
QString trainingLogPath(const QString &folder)
{
    return folder + QStringLiteral("training_log.txt");
}

// Keeps the reading of the clock and only relabels it as UTC: 14:05 local time becomes 14:05 UTC,
// not the same moment converted. Times made here and times parsed from the log can then be
// compared directly, and neither shifts with the time zone or daylight saving.
QDateTime wallClock(const QDateTime &local)
{
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

namespace {
// An unanswered check, as the log keeps it.
constexpr int NotAnsweredValue = -1;

// The figures of one instrument, under their names in the motion field.
struct FigureName {
    const char *name;
    double InstrumentMetrics::*value;
};
// Writer and reader both walk this table, so an entry added here is stored and read back without
// further code. The names are in existing logs; after a rename the old values are passed over as
// unknown. The movement count is an int and is handled apart from the table.
const FigureName instrumentFigures[] = {
    {"visible_s", &InstrumentMetrics::visible_s},
    {"out_of_view_s", &InstrumentMetrics::out_of_view_s},
    {"path_mm", &InstrumentMetrics::path_mm},
    {"mean_speed_mm_s", &InstrumentMetrics::mean_speed_mm_s},
    {"idle_s", &InstrumentMetrics::idle_s},
    {"smoothness_ldlj", &InstrumentMetrics::smoothness_ldlj},
    {"working_area_cm2", &InstrumentMetrics::working_area_cm2},
    {"tracked_share", &InstrumentMetrics::tracked_share},
};
struct BothFigureName {
    const char *name;
    double MotionMetrics::*value;
};
// Figures that belong to both instruments together, written without the "left." or "right."
// prefix. The rule about renaming holds here too.
const BothFigureName bothFigures[] = {
    {"duration_s", &MotionMetrics::duration_s},
    {"both_idle_s", &MotionMetrics::both_idle_s},
    {"mean_tip_distance_mm", &MotionMetrics::mean_tip_distance_mm},
    {"left_share_of_path", &MotionMetrics::left_share_of_path},
};
} // namespace

// Builds a comma-separated list of name=value pairs, such as
// "mm_per_pixel=0.12,calibrated=1,left.path_mm=1500". It holds no tab, so it fits into one field
// of a log line.
QString motionField(const TrainingMotion &motion)
{
    QStringList pairs;
    const auto add = [&pairs](const QString &name, double value) {
        // A figure that is NaN or infinite is left out, and on reading it keeps the default of its
        // struct. QString::number writes a decimal point in every locale, so the comma stays free
        // as the separator; seven significant digits turn 1234.56789 into 1234.568.
        if (std::isfinite(value))
            pairs.append(name + QLatin1Char('=') + QString::number(value, 'g', 7));
    };
    add(QStringLiteral("mm_per_pixel"), motion.mmPerPixel);
    pairs.append(QStringLiteral("calibrated=") + (motion.calibrated ? QLatin1Char('1') : QLatin1Char('0')));
    for (const BothFigureName &figure : bothFigures)
        add(QLatin1String(figure.name), motion.metrics.*figure.value);
    for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
        const QString side = instrument == Instrument::Left ? QStringLiteral("left.") : QStringLiteral("right.");
        const InstrumentMetrics &metrics = motion.metrics.at(instrument);
        for (const FigureName &figure : instrumentFigures)
            add(side + QLatin1String(figure.name), metrics.*figure.value);
        pairs.append(side + QStringLiteral("movements=") + QString::number(metrics.movements));
    }
    return pairs.join(QLatin1Char(','));
}

// Reads the pairs by name, in whatever order they come, and skips unknown names and broken values
// without giving up on the rest. Returns nothing when no figure was found; the scale and the
// calibration flag alone do not count as a motion.
std::optional<TrainingMotion> parseMotionField(const QString &field)
{
    TrainingMotion motion;
    bool any = false;
    for (const QString &pair : field.split(QLatin1Char(','))) {
        const int equals = pair.indexOf(QLatin1Char('='));
        // Passes over pieces without an equals sign, such as the single empty piece of an empty
        // field, and pieces with no name before it.
        if (equals <= 0)
            continue;
        const QString name = pair.left(equals);
        bool ok = false;
        const double value = pair.mid(equals + 1).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            continue;
        if (name == QLatin1String("mm_per_pixel")) {
            motion.mmPerPixel = value;
            continue;
        }
        if (name == QLatin1String("calibrated")) {
            motion.calibrated = value != 0;
            continue;
        }
        for (const BothFigureName &figure : bothFigures) {
            if (name == QLatin1String(figure.name)) {
                motion.metrics.*figure.value = value;
                any = true;
            }
        }
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            const QString side = instrument == Instrument::Left ? QStringLiteral("left.") : QStringLiteral("right.");
            if (!name.startsWith(side))
                continue;
            InstrumentMetrics &metrics = instrument == Instrument::Left ? motion.metrics.left : motion.metrics.right;
            const QString figureName = name.mid(side.size());
            if (figureName == QLatin1String("movements")) {
                // Bounded before the conversion, since casting a double outside the range of int
                // is undefined. -3 becomes 0 and 2.9 becomes 2.
                metrics.movements = int(qBound(0.0, value, double(std::numeric_limits<int>::max())));
                any = true;
            }
            for (const FigureName &figure : instrumentFigures) {
                if (figureName == QLatin1String(figure.name)) {
                    metrics.*figure.value = value;
                    any = true;
                }
            }
        }
    }
    if (!any)
        return std::nullopt;
    return motion;
}

// Writes twelve fields in a fixed order; parseTrainingLogLine finds them by position. New fields
// belong just before the end mark, where older readers pass over them, and existing ones must not
// move.
QString trainingLogLine(const TrainingSession &session)
{
    QString video = session.videoName;
    // A tab in the name would shift all later fields, and a line end would split the line in two.
    video.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    QStringList answers;
    for (const int answer : session.answers)
        answers.append(QString::number(answer));
    // A free training leaves the task field empty, and a training without motion leaves the motion
    // field empty. The tabs around them stay, so the fields that follow keep their positions.
    return QStringList{wallClockText(session.start), QString::number(session.seconds), timerName(session.timer),
                       QString::number(session.countdownSeconds), session.recorded ? QStringLiteral("1") : QStringLiteral("0"),
                       video, session.scenarioId >= 0 ? QString::number(session.scenarioId) : QString(),
                       answers.join(QLatin1Char(',')), QLatin1String(verdictName(session.verdict)),
                       session.confirmed ? QStringLiteral("1") : QStringLiteral("0"),
                       session.motion ? motionField(*session.motion) : QString(), QLatin1String(endMark)}
        .join(QLatin1Char('\t'));
}

// The word "reset" stands where a training line has its seconds. Since seconds are digits only,
// the second field is enough to tell the two kinds of line apart.
QString totalResetLine(const TotalTimeReset &reset)
{
    return QStringList{wallClockText(reset.when), QLatin1String(resetKind), QString::number(reset.totalBefore),
                       QLatin1String(endMark)}
        .join(QLatin1Char('\t'));
}

// A start of 10:00:00.400 still held in memory matches the 10:00:00 read back from the log. A
// field that confirming may change must stay out of this comparison, or the confirmation would be
// listed as a second training.
bool sameTraining(const TrainingSession &earlier, const TrainingSession &later)
{
    // Confirming changes the answers, the verdict and the confirmation only.
    // The log keeps whole seconds of the start.
    return earlier.start.toSecsSinceEpoch() == later.start.toSecsSinceEpoch() && earlier.seconds == later.seconds && earlier.timer == later.timer
        && earlier.countdownSeconds == later.countdownSeconds && earlier.recorded == later.recorded
        && earlier.scenarioId == later.scenarioId && earlier.videoName == later.videoName;
}

// Adds one session or one reset to the log, or returns false and leaves the log as it was: nothing
// is appended until every required field has been accepted.
bool parseTrainingLogLine(const QByteArray &line, TrainingLog *log)
{
    // The fields a reader knows come first; any later ones (newer writers) are passed over.
    constexpr int known = 12;
    Field fields[known];
    int count = 0;
    const char *begin = line.constData();
    const char *end = begin + line.size();
    // Accepts lines that end in CR LF; otherwise the end mark would read as ".\r" and the line
    // would be refused.
    if (end > begin && end[-1] == '\r')
        --end;
    const char *lastField = begin;
    // Splits at the tabs without copying. Fields past the known ones are counted but not stored,
    // while lastField follows the real last one, so the end mark of a longer line is still found.
    // An empty line yields one empty field.
    for (const char *at = begin;;) {
        const char *tab = static_cast<const char *>(std::memchr(at, '\t', size_t(end - at)));
        const char *fieldEnd = tab ? tab : end;
        if (count < known)
            fields[count] = {at, fieldEnd};
        ++count;
        lastField = at;
        if (!tab)
            break;
        at = tab + 1;
    }
    // Four is the length of a reset line, the shortest there is. Past this test the first four
    // fields are filled and may be read.
    if (count < 4 || !Field{lastField, end}.is(endMark))
        return false;

    if (fields[1].is(resetKind)) {
        TotalTimeReset reset;
        if (!parseWallClock(fields[0], &reset.when) || !parseCount(fields[2], std::numeric_limits<qint64>::max() / 10, &reset.totalBefore))
            return false;
        log->resets.append(reset);
        return true;
    }

    // Lines of the first format end after the video's name.
    constexpr int first = 7;
    // Six values and the end mark make seven. A line of seven to eleven fields is accepted for
    // these six values, and whatever lies between them and the mark is not looked at.
    if (count < first)
        return false;
    TrainingSession session;
    qint64 seconds = 0;
    qint64 countdown = 0;
    if (!parseWallClock(fields[0], &session.start) || !parseCount(fields[1], std::numeric_limits<int>::max(), &seconds)
        || !parseCount(fields[3], std::numeric_limits<int>::max(), &countdown))
        return false;
    if (fields[2].is("none"))
        session.timer = TimerNone;
    else if (fields[2].is("stopwatch"))
        session.timer = TimerStopwatch;
    else if (fields[2].is("countdown"))
        session.timer = TimerCountdown;
    else
        return false;
    if (!fields[4].is("0") && !fields[4].is("1"))
        return false;
    session.seconds = int(seconds);
    session.countdownSeconds = int(countdown);
    session.recorded = fields[4].is("1");
    if (fields[5].size() > 0)
        session.videoName = QString::fromUtf8(fields[5].begin, fields[5].size());
    // The task's fields: a line with all of them and an end mark after them; anything else is
    // read as a free training.
    if (count >= known) {
        qint64 id = 0;
        // An empty or unreadable number leaves the id at its default, and the answers, verdict and
        // confirmation are then not read either.
        if (fields[6].size() > 0 && parseCount(fields[6], std::numeric_limits<int>::max(), &id))
            session.scenarioId = int(id);
        if (session.scenarioId >= 0) {
            if (fields[7].size() > 0) {
                for (const QByteArray &answer : QByteArray(fields[7].begin, fields[7].size()).split(',')) {
                    bool ok = false;
                    const int value = answer.toInt(&ok);
                    // A broken answer is kept as unanswered instead of dropped, so the later ones
                    // stay at the position of their check: "1,x,-5" is read as 1, -1, -1.
                    session.answers.append(ok && value >= NotAnsweredValue ? value : NotAnsweredValue);
                }
            }
            session.verdict = fields[8].is("pass") ? Verdict::Pass : fields[8].is("notyet") ? Verdict::NotYet : Verdict::None;
            session.confirmed = fields[9].is("1");
        }
        // Outside the test for a task, because a free training can have a motion as well.
        if (fields[10].size() > 0)
            session.motion = parseMotionField(QString::fromUtf8(fields[10].begin, fields[10].size()));
    }
    log->sessions.append(session);
    return true;
}

// Returns false when the line could not be written, and does not queue it; logTraining is the way
// that does.
bool appendTrainingSession(const QString &path, const TrainingSession &session)
{
    return appendLine(path, trainingLogLine(session));
}

bool appendTotalReset(const QString &path, const TotalTimeReset &reset)
{
    return appendLine(path, totalResetLine(reset));
}

TrainingLog readTrainingLog(const QString &path)
{
    TrainingLog log;
    // Without waiting: a FIFO in the log's place must not hold the reader.
    QByteArray content;
    const FileRead read = readRegularFile(path, largestLog, &content);
    // A log that cannot be opened gives an empty result without a message; other failures are
    // reported below and also give an empty log.
    if (read == FileRead::CannotOpen)
        return log;
    if (read != FileRead::Read) {
        qDebug() << "training log not read" << path;
        return log;
    }
    // Only whole lines count: what follows the last line end was never finished.
    const char *at = content.constData();
    const char *end = at + content.size();
    int lines = 0;
    // Counted only to reserve room once. It is an upper bound, as resets, refused lines and
    // confirmations add no session of their own.
    for (const char *c = at; c != end; ++c)
        lines += *c == '\n';
    log.sessions.reserve(lines);
    // A later line of the same training (its confirmation) takes the earlier one's place.
    QHash<qint64, int> byStart;
    while (at < end) {
        const char *newline = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        if (!newline)
            break;
        // Doubles as the index the new session will have if the line turns out to be a training.
        const int before = log.sessions.size();
        // Wraps the bytes without copying them. That works because content outlives the loop and
        // the parser copies the texts it keeps.
        parseTrainingLogLine(QByteArray::fromRawData(at, int(newline - at)), &log);
        at = newline + 1;
        // No new session means that the line was refused or was a reset, which goes to its own
        // list.
        if (log.sessions.size() == before)
            continue;
        const TrainingSession &added = log.sessions.constLast();
        const qint64 start = added.start.toMSecsSinceEpoch();
        const auto earlier = byStart.constFind(start);
        // The start alone is only the quick lookup; the other fields decide. If a training sits at
        // index 5 and its confirmation arrives as index 9, the confirmation overwrites index 5 and
        // index 9 is removed, so the training keeps its place in the order.
        if (earlier != byStart.cend() && sameTraining(log.sessions.at(*earlier), added)) {
            log.sessions[*earlier] = added;
            log.sessions.removeLast();
        } else {
            // For two different trainings with the same start, the index moves to the later one,
            // and a further line is compared with that.
            byStart.insert(start, before);
        }
    }
    return log;
}

// Builds the session at the moment the training ends; the task, its answers and the motion are not
// set here.
TrainingSession finishedTraining(qint64 elapsedMs, TimerType timer, const QTime &countdown, const QString &videoPath)
{
    TrainingSession session;
    // Ending at 14:10:00 after 90000 ms gives a start of 14:08:30. The time is subtracted before
    // the zone is dropped, so across a daylight saving change the start is what the clock showed
    // then. A negative elapsed time counts as none.
    session.start = wallClock(QDateTime::currentDateTime().addMSecs(-qMax<qint64>(0, elapsedMs)));
    session.seconds = trainingSeconds(timer, countdown, elapsedMs);
    session.timer = timer;
    // A countdown of 00:02:00 is stored as 120. Other timers, or an invalid time, store 0.
    session.countdownSeconds = timer == TimerCountdown && countdown.isValid() ? QTime(0, 0).secsTo(countdown) : 0;
    session.recorded = !videoPath.isEmpty();
    session.videoName = QFileInfo(videoPath).fileName();
    return session;
}

// False means either that no user or folder is set, and nothing was kept, or that the line is
// waiting to be written. In the second case the caller must not log the training again.
bool logTraining(const TrainingSession &session)
{
    if (!currentUser || currentUser->recordingsFolder().isEmpty())
        return false;
    const bool written = WaitingLogLines::instance()->append(trainingLogPath(currentUser->recordingsFolder()), trainingLogLine(session));
    // The training log is the station's record; the outbox only carries it to the lab server,
    // where a later entry for the same start (the confirmation) takes the earlier one's place.
    queueForLab(session);
    return written;
}

void logTotalReset(qint64 totalBefore)
{
    if (!currentUser || currentUser->recordingsFolder().isEmpty())
        return;
    TotalTimeReset reset;
    reset.when = wallClock(QDateTime::currentDateTime());
    // Kept from going below zero because parseCount accepts no sign and would refuse the line.
    reset.totalBefore = qMax<qint64>(0, totalBefore);
    WaitingLogLines::instance()->append(trainingLogPath(currentUser->recordingsFolder()), totalResetLine(reset));
}

// Where a reading thread hands its answer: the reader while it lives, nobody afterwards.
struct TrainingLogReader::Mailbox {
    // Held both while the reader is cleared and while an answer is posted to it, so the reader
    // cannot disappear between the check and the post.
    QMutex lock;
    TrainingLogReader *reader = nullptr;
};

TrainingLogReader::TrainingLogReader(QObject *parent)
    : QObject(parent)
    , mailbox(std::make_shared<Mailbox>())
{
    // Lets a TrainingLog travel as a signal argument through a queued connection.
    qRegisterMetaType<TrainingLog>();
    mailbox->reader = this;
}

TrainingLogReader::~TrainingLogReader()
{
    // Waits at most for a thread that is just posting its answer. Calls already posted but not yet
    // run are dropped by Qt along with the reader.
    QMutexLocker locked(&mailbox->lock);
    mailbox->reader = nullptr;
}

// Returns at once. Each call starts a thread of its own, and an earlier one is not stopped; its
// answer is discarded by its serial number.
void TrainingLogReader::read(const QString &path)
{
    const int serial = ++latest;
    pending = true;
    const std::shared_ptr<Mailbox> box = mailbox;
    // Captures the mailbox and copies of the values but not this, since the reader may be gone
    // before the file has been read.
    QThread *thread = QThread::create([box, serial, path] {
        const TrainingLog log = readTrainingLog(path);
        // Locked only after the file has been read, so a slow disk does not hold up the
        // destructor.
        QMutexLocker locked(&box->lock);
        if (TrainingLogReader *reader = box->reader)
            QMetaObject::invokeMethod(
                reader, [reader, serial, path, log] { reader->delivered(serial, path, log); }, Qt::QueuedConnection);
    });
    thread->setObjectName(QStringLiteral("trainingLog"));
    // Nothing else keeps the thread object, so it deletes itself when it is done.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void TrainingLogReader::delivered(int serial, const QString &path, const TrainingLog &log)
{
    // After a read of A (1) and then of B (2), answer 1 is dropped whether it comes before or
    // after answer 2, and pending stays true until answer 2 arrives.
    if (serial != latest)
        return;
    pending = false;
    emit logRead(path, log);
}

// ---------------------------------------------------------------------------------------------
// WaitingLogLines

WaitingLogLines::WaitingLogLines()
    : m_retry(new QTimer(this))
{
    // The timer is a child of this object, so it moves along when instance() changes the thread.
    // It is not running until a line has to wait.
    m_retry->setObjectName(QStringLiteral("waitingLogLinesRetry"));
    m_retry->setInterval(retryIntervalMs);
    connect(m_retry, &QTimer::timeout, this, &WaitingLogLines::retry);
}

WaitingLogLines *WaitingLogLines::instance()
{
    // Made once, on first use, and never deleted.
    static WaitingLogLines *const lines = [] {
        auto *made = new WaitingLogLines;
        // The first call may come from a worker thread, whose event loop may not exist or may end;
        // the retry timer needs one that keeps running.
        if (QCoreApplication::instance() && made->thread() != QCoreApplication::instance()->thread())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return lines;
}

// One file beside the configuration serves all logs, which is why each line in it carries the path
// of its log.
QString WaitingLogLines::filePath()
{
    return QFileInfo(configPath).absolutePath() + QStringLiteral("/training_log.waiting");
}

bool WaitingLogLines::append(const QString &logPath, const QString &line)
{
    // While an older line of this log still waits, a new one queues behind it without an attempt
    // to write. Were a confirmation written before its training, the unconfirmed line would come
    // later in the log and replace it on reading.
    const bool behind = !waiting(logPath).isEmpty();
    const int error = behind ? 0 : writeLine(logPath, line);
    if (!behind && error == 0)
        return true;
    if (!behind)
        qDebug() << "cannot write training log" << logPath << std::strerror(error) << "- the line waits and is written later";
    m_lines.append({logPath, line});
    // Saved at once, so that the line can be picked up by load() after a restart.
    keep();
    m_retry->start();
    emit waitingChanged();
    return false;
}

// An empty path asks for the lines of all logs.
QStringList WaitingLogLines::waiting(const QString &logPath) const
{
    QStringList lines;
    for (const Line &line : m_lines) {
        if (logPath.isEmpty() || line.log == logPath)
            lines << line.text;
    }
    return lines;
}

// The waiting lines into filePath, one a line: the log's path percent-encoded, a tab, the line.
// False when they could not be kept there (said once until it works again).
bool WaitingLogLines::keep()
{
    const QString path = filePath();
    bool kept = false;
    if (m_lines.isEmpty()) {
        // With nothing waiting the file has to go, or load() would bring back lines already
        // written. A file that does not exist counts as success.
        kept = !QFileInfo::exists(path) || QFile::remove(path);
    } else {
        QByteArray bytes;
        // Encoding turns a tab in the path into %09, so the first tab of a line always ends the
        // path, even though the log line after it is full of tabs. Slashes are left readable.
        for (const Line &line : qAsConst(m_lines))
            bytes += line.log.toUtf8().toPercentEncoding("/") + '\t' + line.text.toUtf8() + '\n';
        kept = replaceFileAtomically(path, bytes);
    }
    if (!kept && !m_keepFailed)
        qDebug() << "cannot keep the waiting training log lines in" << path;
    m_keepFailed = !kept;
    return kept;
}

// Takes over the lines an earlier run left behind and tries to write them straight away. Without a
// file nothing happens.
void WaitingLogLines::load()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QVector<Line> left;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int tab = line.indexOf('\t');
        // Skips the empty piece after the last line end and lines that have no path.
        if (tab <= 0)
            continue;
        const Line read {QString::fromUtf8(QByteArray::fromPercentEncoding(line.left(tab))), QString::fromUtf8(line.mid(tab + 1))};
        // A line already held in memory is not taken a second time, so loading again does not
        // double it.
        const bool known = std::any_of(m_lines.cbegin(), m_lines.cend(),
                                       [&](const Line &held) { return held.log == read.log && held.text == read.text; });
        if (!known)
            left.append(read);
    }
    if (left.isEmpty())
        return;
    qDebug() << "training log lines left waiting:" << left.size();
    // The lines from the file are the older ones and go first, which keeps the order within each
    // log.
    m_lines = left + m_lines;
    emit waitingChanged();
    retry();
}

void WaitingLogLines::retry()
{
    QSet<QString> blocked;
    int written = 0;
    for (int i = 0; i < m_lines.size();) {
        const Line &line = m_lines.at(i);
        // After one failure the remaining lines of that log are passed over, so none overtakes
        // another. With A1, B1, A2 waiting and log A failing, B1 is written and A1, A2 stay in
        // that order.
        if (blocked.contains(line.log) || writeLine(line.log, line.text) != 0) {
            blocked.insert(line.log);
            ++i;
            continue;
        }
        // The next line moves into this index, so i is not advanced.
        m_lines.remove(i);
        ++written;
    }
    if (m_lines.isEmpty())
        m_retry->stop();
    else if (!m_retry->isActive())
        m_retry->start();
    // With nothing written the list is unchanged, and neither the file nor the listeners need an
    // update.
    if (written == 0)
        return;
    qDebug() << "training log lines written after waiting:" << written;
    keep();
    emit waitingChanged();
}

// Empties the list in memory only: the file of waiting lines stays and waitingChanged() is not
// emitted.
void WaitingLogLines::clear()
{
    m_lines.clear();
    m_retry->stop();
    m_keepFailed = false;
}
