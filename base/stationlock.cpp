#include "base/stationlock.h"

#include <QDebug>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the lock file at path is held by no live process: Qt keeps an flock on the file for as
// long as its QLockFile holds it; where the file system has no flock, by its process number.
// Removes it when no one holds it; true then.
bool removeUnheld(const QString &path, qint64 pid, const QString &host)
{
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false; // a station on another machine sharing the data location
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // gone meanwhile: free to take
    bool unheld = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        unheld = true;
    else if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS)
        unheld = pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    // Only the file looked at: another station may have put a new one in its place meanwhile.
    struct stat held;
    struct stat named;
    if (unheld && ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_ino == named.st_ino
        && held.st_dev == named.st_dev)
        unheld = ::unlink(name.constData()) == 0;
    else
        unheld = false;
    ::close(fd);
    return unheld;
}

} // namespace

StationLock::Outcome StationLock::take(std::unique_ptr<QLockFile> &held, QString &heldPath, const QString &path)
{
    if (held && heldPath == path)
        return Taken;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto lock = std::make_unique<QLockFile>(path);
        // Held for as long as the station runs: never taken as stale while its process lives.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            held = std::move(lock);
            heldPath = path;
            return Taken;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            qDebug() << "Cannot make lock file" << path << lock->error();
            return NotPossible;
        }
        qint64 pid = 0;
        QString host;
        QString application;
        lock->getLockInfo(&pid, &host, &application);
        if (attempt == 0 && removeUnheld(path, pid, host)) {
            qDebug() << "Stale lock file removed:" << path << "pid" << pid << host;
            continue;
        }
        qDebug() << "Station already running:" << path << "pid" << pid << host;
        return HeldByOther;
    }
    return HeldByOther;
}
