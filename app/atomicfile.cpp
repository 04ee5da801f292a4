#include "app/atomicfile.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

bool replaceFileAtomically(const QString &path, const QByteArray &bytes)
{
    struct stat old {};
    const bool hadFile = ::stat(QFile::encodeName(path).constData(), &old) == 0;

    // Unbuffered, so a short write (a full disk) shows in the count here; a buffered write would
    // fail only while committing, where a partial write goes unnoticed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size())
        return false; // the temporary file is discarded, the old file stays
    if (hadFile) {
        // The temporary file belongs to whoever runs this; give it the old file's owner and
        // group. Only root can do that for another user, and only then does it matter.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            && ::fchown(file.handle(), old.st_uid, old.st_gid) != 0 && ::geteuid() == 0)
            return false;
        ::fchmod(file.handle(), old.st_mode & 07777);
    }
    return file.commit();
}
