/*
 * Runs a test body in a forked child without root's rights and prepares files for that child.
 * letReach and handOver change modes and owners, so they belong in the parent before run. The
 * child answers only by its exit status: 0 for true, 1 for false, 3 or 4 when the drop failed.
 */
#include "tests/common/unprivileged.h"

#include "tests/common/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Unprivileged {

bool run(const std::function<bool()> &body)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (geteuid() == 0) {
            // Groups and gid go first: after setuid(id) the process may no longer change them.
            if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0)
                _exit(3);
            if (setuid(0) == 0) // the drop must be for good
                _exit(4);
        }
        // _exit skips static destructors, so the child does not delete the temporary folder that
        // the parent still uses.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so EINTR just waits again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    if (!WIFEXITED(status)) {
        qWarning("unprivileged child ended by signal %d", WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return false;
    }
    if (WEXITSTATUS(status) >= 3)
        qWarning("unprivileged child could not drop to %u (status %d)", id, WEXITSTATUS(status));
    return WEXITSTATUS(status) == 0;
}

void letReach(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString top = absolute.startsWith(TestEnv::root()) ? TestEnv::root() : QStringLiteral("/");
    QString folder = QFileInfo(absolute).absolutePath();
    while (true) {
        struct stat st {};
        const QByteArray name = QFile::encodeName(folder);
        // Bits are only added; the folder's existing mode stays as it was.
        if (stat(name.constData(), &st) == 0)
            chmod(name.constData(), (st.st_mode & 07777) | S_IXOTH | S_IROTH);
        if (folder == top || folder.size() <= top.size() || folder == QLatin1String("/"))
            break;
        folder = QFileInfo(folder).absolutePath();
    }
    struct stat st {};
    const QByteArray name = QFile::encodeName(absolute);
    if (stat(name.constData(), &st) == 0)
        chmod(name.constData(), (st.st_mode & 07777) | S_IROTH | (S_ISDIR(st.st_mode) ? S_IXOTH : 0));
}

void handOver(const QString &path)
{
    const QByteArray top = QFile::encodeName(path);
    lchown(top.constData(), id, id);
    // A link to a folder is not followed, so files outside path keep their owner.
    if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        lchown(QFile::encodeName(it.next()).constData(), id, id);
}

} // namespace Unprivileged
