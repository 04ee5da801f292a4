#include "base/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

FileRead readRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    bytes->clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileRead::CannotOpen;
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(fd);
        return FileRead::NotRegular;
    }
    // The size fstat gives, and one byte more to see whether the file holds more than maxBytes
    // (it may have grown since).
    const qint64 room = std::min<qint64>(std::max<qint64>(file.st_size, 0), maxBytes) + 1;
    bytes->resize(int(room));
    qint64 got = 0;
    while (got < room) {
        const ssize_t n = ::read(fd, bytes->data() + got, size_t(room - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    const bool larger = got > maxBytes || file.st_size > maxBytes;
    bytes->truncate(int(std::min(got, maxBytes)));
    return larger ? FileRead::TooLarge : FileRead::Read;
}
