/*
 * Queues training sessions for the lab server in a text file, one line each, and keeps in a second
 * file beside it how many bytes have been dealt with. queueForLab appends the current user's
 * session. The offset from sentOffset is where read can start, and an entry's end, or readTo, is a
 * value markSent can store. Nothing here shortens or rewrites the outbox, so byte offsets stay
 * valid as it grows.
 */
#include "history/laboutbox.h"

#include "base/atomicfile.h"
#include "base/globals.h"
#include "base/installation.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An outbox this large is no outbox the station wrote.
const qint64 largestOutbox = 256LL * 1024 * 1024;

bool appendWholeLine(const QString &path, const QByteArray &text)
{
    // Read access is needed to look at the last byte below; O_APPEND puts the write at the end of
    // the file even if it has grown meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        qDebug() << "cannot open lab outbox" << path << std::strerror(errno);
        return false;
    }
    struct stat file;
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        qDebug() << "lab outbox is not a regular file" << path;
        ::close(fd);
        return false;
    }
    QByteArray line = text + '\n';
    char last = '\n';
    // A last byte other than a newline means an earlier write broke off. The newline put in front
    // ends that fragment, so it cannot swallow this session's line.
    if (file.st_size > 0 && ::pread(fd, &last, 1, file.st_size - 1) == 1 && last != '\n')
        line.prepend('\n');
    bool done = ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size());
    if (!done)
        qDebug() << "cannot write lab outbox" << path << std::strerror(errno);
    if (::fsync(fd) != 0)
        done = false;
    ::close(fd);
    return done;
}

} // namespace

namespace LabOutbox {

QString outboxPath(const QString &folder)
{
    return folder + QStringLiteral("lab_outbox.txt");
}

QString sentMarkPath(const QString &folder)
{
    return folder + QStringLiteral("lab_outbox.sent");
}

bool append(const QString &folder, const QString &trainee, const TrainingSession &session)
{
    // Percent-encoding turns a tab in the name into %09 and a newline into %0A, so the first tab
    // of a line is the separator read looks for.
    return appendWholeLine(outboxPath(folder), trainee.toUtf8().toPercentEncoding() + '\t' + trainingLogLine(session).toUtf8());
}

QVector<Entry> read(const QString &path, qint64 offset, int limit, qint64 *readTo)
{
    *readTo = offset;
    QVector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const qint64 size = file.size();
    if (size > largestOutbox || offset >= size || !file.seek(offset)) {
        if (size > largestOutbox)
            qDebug() << "lab outbox is too large to read" << path;
        return entries;
    }
    const QByteArray bytes = file.read(size - offset);
    int at = 0;
    while (entries.size() < limit) {
        const int newline = bytes.indexOf('\n', at);
        if (newline < 0)
            break; // a line still being written
        const QByteArray line = QByteArray::fromRawData(bytes.constData() + at, newline - at);
        const int tab = line.indexOf('\t');
        TrainingLog log;
        if (tab > 0 && parseTrainingLogLine(line.mid(tab + 1), &log) && log.sessions.size() == 1) {
            Entry entry;
            entry.trainee = QString::fromUtf8(QByteArray::fromPercentEncoding(line.left(tab)));
            entry.session = log.sessions.first();
            // Counted from the start of the file: with offset 100 and the newline at index 40 of
            // the bytes read, the end is 141, where the next line starts.
            entry.end = offset + newline + 1;
            entries.append(entry);
        } else if (!line.isEmpty()) {
            qDebug() << "lab outbox line passed over, not a training" << path << "at byte" << offset + at;
        }
        // Lines passed over advance readTo too, so they are not met again; an unfinished last line
        // does not.
        at = newline + 1;
        *readTo = offset + at;
    }
    return entries;
}

qint64 sentOffset(const QString &folder)
{
    QFile mark(sentMarkPath(folder));
    if (!mark.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 offset = mark.read(32).trimmed().toLongLong(&ok);
    const qint64 size = QFileInfo(outboxPath(folder)).size();
    if (!ok || offset < 0 || offset > size) {
        qDebug() << "lab outbox mark not usable, sending again from the start" << mark.fileName();
        return 0;
    }
    return offset;
}

bool markSent(const QString &folder, qint64 offset)
{
    return replaceFileAtomically(sentMarkPath(folder), QByteArray::number(offset) + '\n');
}

} // namespace LabOutbox

bool queueForLab(const TrainingSession &session)
{
    // With nowhere to queue to, true means there was nothing to do; false is left for a failed
    // append.
    if (!currentUser || currentUser->recordingsFolder().isEmpty() || !labServerSettings())
        return true;
    return LabOutbox::append(currentUser->recordingsFolder(), currentUser->name(), session);
}
