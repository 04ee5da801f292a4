/*
 * Loads the pictures of the scenario cards and remembers each outcome, good or bad, by path.
 * load() compares the file's present identity with the remembered one and returns the kept outcome
 * on a match; otherwise it reads the bytes, checks the size in their header and decodes them at
 * card size. The reason for a failure is kept beside the image, so a bad file is neither read nor
 * logged again while its entry stands. The table of kept pictures is shared and has no lock.
 */
#include "scenarios/scenariopicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int scenarioPictureWidth(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Below 96 the divisor of the last line would be 0. A 200 x 50 picture gives 200 * 96 / 50 =
    // 384; the product is 64-bit so that a huge width cannot overflow it.
    if (height < 96)
        return int(qMin<qint64>(qint64(width) * 96 / height, MaxScenarioPictureWidth));
    // 640 x 480 gives 640 / 5 = 128; 1000 x 100 gives 1000 / 1, cut to 480.
    return qMin(width / (height / 96), MaxScenarioPictureWidth);
}

namespace ScenarioPicture {
namespace {

// The file a kept picture was read from: the same path holding another file is read again.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    // No real file has size -1, so a default identity equals only another default one: that of a
    // bundled picture or of a path stat() could not look up.
    off_t size = -1;
    qint64 modifiedNs = -1;

    bool operator==(const Identity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs;
    }
};

struct Kept {
    Identity identity;
    QImage image;
    ScenarioFault why;
};

QHash<QString, Kept> &kept()
{
    static QHash<QString, Kept> pictures;
    return pictures;
}

Identity identityOf(const struct stat &file)
{
    return Identity {file.st_dev, file.st_ino, file.st_size, qint64(file.st_mtim.tv_sec) * 1000000000 + file.st_mtim.tv_nsec};
}

ScenarioFault fault(const char *text, const QString &path, const QString &more = QString())
{
    QStringList arguments {QFileInfo(path).fileName()};
    if (!more.isEmpty())
        arguments << more;
    return ScenarioFault {text, arguments};
}

// The bytes of a regular file, opened without waiting: a pipe or a device is never read.
bool readPictureFile(const QString &path, QByteArray *bytes, Identity *identity, ScenarioFault *why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = fault(QT_TRANSLATE_NOOP("ScenarioFile", "its picture %1 cannot be read: %2"), path,
                     QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat file {};
    bool read = false;
    // Asked of the descriptor, not of the path, so the checks hold for the very file that is read
    // below.
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        *why = fault(QT_TRANSLATE_NOOP("ScenarioFile", "its picture %1 is not a regular file"), path);
    } else if (file.st_size > MaxBytes) {
        *why = fault(QT_TRANSLATE_NOOP("ScenarioFile", "its picture %1 is larger than %2 MB"), path,
                     QString::number(MaxBytes / (1024 * 1024)));
    } else {
        *identity = identityOf(file);
        bytes->resize(int(file.st_size));
        qint64 got = 0;
        while (got < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + got, size_t(bytes->size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        // A file that shrank meanwhile gives fewer bytes than its size; the unfilled tail is
        // dropped and decode() judges what came.
        bytes->truncate(int(got));
        read = true;
    }
    ::close(fd);
    return read;
}

// The picture decoded at its card's size, when its header gives a size the card may show.
QImage decode(const QString &path, QByteArray *bytes, ScenarioFault *why)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        *why = fault(QT_TRANSLATE_NOOP("ScenarioFile", "its picture %1 is not a picture the station can read"), path);
        return QImage();
    }
    // Multiplied in 64 bits, since 65535 x 65535 overflows an int. 4096 x 4096 is exactly the
    // limit and passes.
    if (qint64(size.width()) * size.height() > MaxPixels) {
        *why = fault(QT_TRANSLATE_NOOP("ScenarioFile", "its picture %1 has %2 pixels, more than 16 megapixels"), path,
                     QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        return QImage();
    }
    reader.setScaledSize(QSize(scenarioPictureWidth(size.width(), size.height()), ShownHeight));
    QImage image = reader.read();
    if (image.isNull())
        *why = fault(QT_TRANSLATE_NOOP("ScenarioFile", "its picture %1 cannot be read: %2"), path, reader.errorString());
    return image;
}

} // namespace

QImage load(const QString &path, ScenarioFault *why)
{
    *why = ScenarioFault();
    const bool bundled = path.startsWith(QLatin1String(":/"));
    Identity now;
    struct stat file {};
    // When stat() fails, the identity stays the default one, so the failure is kept until the file
    // appears.
    if (!bundled && ::stat(QFile::encodeName(path).constData(), &file) == 0)
        now = identityOf(file);
    const auto found = kept().constFind(path);
    if (found != kept().constEnd() && found->identity == now) {
        *why = found->why;
        return found->image;
    }

    QByteArray bytes;
    QImage image;
    if (bundled) {
        QFile resource(path);
        if (resource.open(QIODevice::ReadOnly))
            bytes = resource.readAll();
        image = decode(path, &bytes, why);
    } else if (readPictureFile(path, &bytes, &now, why)) {
        // The identity is now that of the opened file, so the entry describes the bytes decoded
        // even if the path was given another file after stat().
        image = decode(path, &bytes, why);
    }
    if (!why->isNull())
        qDebug().noquote() << "scenario picture" << path << "not shown:" << why->english();

    // A full table is emptied whole, not by age; pictures still wanted are read again at their
    // next load().
    if (kept().size() >= MaxKept)
        kept().clear();
    kept().insert(path, Kept {now, image, *why});
    return image;
}

void forget()
{
    kept().clear();
}

} // namespace ScenarioPicture
