#include "base/atomicfile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
enum class Outcome { Written, NoTemporary, Failed };

Outcome replaceThroughTemporary(const QString &path, const QByteArray &bytes)
{
    struct stat old {};
    const bool hadFile = ::stat(QFile::encodeName(path).constData(), &old) == 0;

    // Unbuffered, so a short write (a full disk) shows in the count here; a buffered write would
    // fail only while committing, where a partial write goes unnoticed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::NoTemporary;
    if (file.write(bytes) != bytes.size())
        return Outcome::Failed; // the temporary file is discarded, the old file stays
    if (hadFile) {
        // The temporary file belongs to whoever runs this; give it the old file's owner and
        // group. Only root can do that for another user, and only then does it matter.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            && ::fchown(file.handle(), old.st_uid, old.st_gid) != 0 && ::geteuid() == 0)
            return Outcome::Failed;
        ::fchmod(file.handle(), old.st_mode & 07777);
    }
    return file.commit() ? Outcome::Written : Outcome::Failed;
}

// Over the old bytes from the start: until the last write the file keeps its length, so a
// power cut leaves the old record, the new one or a mixture of the two, never an empty file.
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        qDebug() << "cannot open for writing" << path << std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool done = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    qint64 at = 0;
    while (done && at < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + at, size_t(bytes.size() - at), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            done = false;
        else
            at += n;
    }
    if (done && st.st_size > bytes.size() && ::ftruncate(fd, off_t(bytes.size())) != 0)
        done = false;
    if (done && ::fsync(fd) != 0)
        done = false;
    if (!done)
        qDebug() << "cannot write in place" << path << std::strerror(errno);
    if (::close(fd) != 0)
        done = false;
    return done;
}
} // namespace

bool replaceFileAtomically(const QString &path, const QByteArray &bytes)
{
    return replaceThroughTemporary(path, bytes) == Outcome::Written;
}

bool replaceFileContent(const QString &path, const QByteArray &bytes)
{
    switch (replaceThroughTemporary(path, bytes)) {
    case Outcome::Written:
        return true;
    case Outcome::Failed:
        return false;
    case Outcome::NoTemporary:
        break;
    }
    qDebug() << "no new file can be made beside" << path << "- writing it in place";
    return writeInPlace(path, bytes);
}
