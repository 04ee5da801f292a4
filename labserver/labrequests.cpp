/*
 * Keeps a journal of trainee changes and, apart from it, a mark of how far the journal has been
 * sent. append adds a line, and read parses the whole lines from an offset and gives each request
 * the offset just past its line. Such an end, stored with markSent and given back by sentOffset,
 * is where the next read can start. This works because bytes already in the journal keep their
 * place.
 */
#include "labserver/labrequests.h"

#include "base/atomicfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <unistd.h>

namespace {

// A file this large is none the station wrote.
const qint64 largestFile = 64LL * 1024 * 1024;

// These words are the file's format: read matches the same three, so changing one here would make
// it pass over lines already written.
const char *kindName(LabRequests::Kind kind)
{
    switch (kind) {
    case LabRequests::Kind::Archive: return "archive";
    case LabRequests::Kind::Unarchive: return "unarchive";
    case LabRequests::Kind::Delete: return "delete";
    }
    return "archive";
}

} // namespace

namespace LabRequests {

QString path(const QString &usersFolder)
{
    return usersFolder + QStringLiteral("lab_requests.txt");
}

QString sentMarkPath(const QString &usersFolder)
{
    return usersFolder + QStringLiteral("lab_requests.sent");
}

bool append(const QString &usersFolder, Kind kind, const QString &name, const QDateTime &when)
{
    const QString file = path(usersFolder);
    QFile out(file);
    if (!out.open(QIODevice::ReadWrite | QIODevice::Append)) {
        qDebug() << "cannot open" << file << out.errorString();
        return false;
    }
    QByteArray line = when.toUTC().toString(Qt::ISODate).toLatin1() + '\t' + kindName(kind) + '\t' + name.toUtf8().toPercentEncoding() + "\t.\n";
    // A line cut short before this one ends where this one starts.
    if (out.size() > 0 && out.seek(out.size() - 1) && out.read(1) != "\n")
        line.prepend('\n');
    // Append mode writes at the end wherever the seek above left the position. flush hands Qt's
    // buffer to the system and fsync then puts it on the medium, so the order matters. After
    // false, part of the line may still be in the file.
    if (out.write(line) != line.size() || !out.flush() || ::fsync(out.handle()) != 0) {
        qDebug() << "cannot write" << file << out.errorString();
        return false;
    }
    return true;
}

QVector<Request> read(const QString &usersFolder, qint64 offset)
{
    QVector<Request> requests;
    QFile file(path(usersFolder));
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile || offset < 0 || !file.seek(offset))
        return requests;
    qint64 at = offset;
    const QByteArray bytes = file.readAll();
    const QList<QByteArray> lines = bytes.split('\n');
    // The last piece is a line still being written, or nothing.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // Counted before the checks below, so that skipped lines are included; the 1 is the
        // newline. From offset 0, lines of 40 and 35 bytes end at 41 and 77.
        at += line.size() + 1;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 4 || fields[3] != ".")
            continue;
        Request request;
        request.when = QDateTime::fromString(QString::fromLatin1(fields[0]), Qt::ISODate);
        if (fields[1] == "archive")
            request.kind = Kind::Archive;
        else if (fields[1] == "unarchive")
            request.kind = Kind::Unarchive;
        else if (fields[1] == "delete")
            request.kind = Kind::Delete;
        else
            continue;
        // Decoded after the split, so a tab within a name does not count as a separator.
        request.name = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[2]));
        if (!request.when.isValid() || request.name.isEmpty())
            continue;
        request.when = request.when.toUTC();
        request.end = at;
        requests.append(request);
    }
    return requests;
}

qint64 sentOffset(const QString &usersFolder)
{
    QFile mark(sentMarkPath(usersFolder));
    if (!mark.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    // 32 bytes are ample for a qint64, which has at most 19 digits.
    const qint64 offset = mark.read(32).trimmed().toLongLong(&ok);
    return ok && offset >= 0 && offset <= QFileInfo(path(usersFolder)).size() ? offset : 0;
}

// To be called once the server has taken the requests; marking earlier would make a read from
// sentOffset pass over them.
bool markSent(const QString &usersFolder, qint64 offset)
{
    return replaceFileAtomically(sentMarkPath(usersFolder), QByteArray::number(offset) + '\n');
}

} // namespace LabRequests
