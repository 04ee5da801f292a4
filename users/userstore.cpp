#include "users/userstore.h"

#include "base/atomicfile.h"
#include "base/regularfile.h"
#include "base/globals.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString userFileSuffix = QStringLiteral(".usr");

// Regular files (or links to them), not hidden, named "*.usr" in exactly that letter case.
const QDir::Filters userFileFilter = QDir::Files | QDir::CaseSensitive;

// Where a record of userList came from, by its place in the list.
struct RecordSource {
    QString path;         // the file it was loaded from or created as
    QString name;         // its name then: a different name at that place means the list changed
    QByteArray shortFile; // what a file shorter than a record held, kept beside it at the first save
    bool isShort = false;
};
QVector<RecordSource> sources;

QStringList userFileNames()
{
    return QDir(usersPath).entryList({QStringLiteral("*") + userFileSuffix}, userFileFilter, QDir::Unsorted);
}

// The file of a user as the listing shows it: exactly userName + ".usr". Empty when missing;
// the store never creates a file here.
QString userFilePath(const QString &userName)
{
    const QString fileName = userName + userFileSuffix;
    if (!userFileNames().contains(fileName))
        return QString();
    return usersPath + fileName;
}

// Up to UserRecord::Size bytes of a regular file. False for anything else (a FIFO, a device),
// which is opened without waiting and never read.
bool readRecordFile(const QString &path, QByteArray *bytes)
{
    switch (readRegularFile(path, UserRecord::Size, bytes)) {
    case FileRead::Read:
    case FileRead::TooLarge:
        return true;
    case FileRead::NotRegular:
        qDebug() << "not a regular file, skipped:" << path;
        return false;
    case FileRead::CannotOpen:
        break;
    }
    return false;
}

// Keeps what a short record file held as "<file>.short" beside it, once: an earlier copy is never
// replaced. The record is saved whole even when the copy cannot be made.
void keepShortOriginal(RecordSource *source)
{
    const QString copy = source->path + QStringLiteral(".short");
    const int fd = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        qDebug() << "cannot keep the short user file as" << copy << std::strerror(errno);
    } else {
        const QByteArray &bytes = source->shortFile;
        const bool kept = ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !kept)
            qDebug() << "cannot write" << copy << std::strerror(errno);
    }
    source->isShort = false;
    source->shortFile.clear();
}

bool writeCurrentUser()
{
    UserRecord *user = currentUser;
    if (!user)
        return false;
    const int index = currentUser.index();
    const bool known = index < sources.size() && sources.at(index).name == user->name();
    const QString path = known ? sources.at(index).path : userFilePath(user->name());
    bool written = false;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        qDebug() << "no user file for" << user->name();
    } else {
        if (known && sources.at(index).isShort)
            keepShortOriginal(&sources[index]);
        written = replaceFileContent(path, user->toBytes());
        if (!written)
            qDebug() << "cannot write user file" << path;
    }
    if (!written)
        emit userStoreEvents()->saveFailed(path);
    return written;
}

bool sameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

CreateUserError nameError(const QString &name)
{
    if (name.isEmpty())
        return CreateUserError::EmptyName;
    if (name.startsWith(QLatin1Char('.')))
        return CreateUserError::HiddenName;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return CreateUserError::BadCharacter;
    if (name.toUtf8().size() >= int(sizeof(UserRecord::userName)))
        return CreateUserError::NameTooLong;
    return CreateUserError::None;
}

bool refuse(CreateUserError reason, CreateUserError *error)
{
    if (error)
        *error = reason;
    return false;
}
} // namespace

UserStoreEvents *userStoreEvents()
{
    static UserStoreEvents events;
    return &events;
}

bool isValidUserName(const QString &name)
{
    return nameError(name) == CreateUserError::None;
}

void loadUsers()
{
    userList.clear();
    sources.clear();
    currentUser = nullptr;
    const QFileInfoList files = QDir(usersPath).entryInfoList({QStringLiteral("*") + userFileSuffix},
                                                              userFileFilter, QDir::Unsorted);
    for (const QFileInfo &info : files) {
        QByteArray bytes;
        if (!readRecordFile(info.filePath(), &bytes))
            continue;
        UserRecord record;
        record.overlayBytes(bytes);
        // A file cut inside the name (a power cut during a truncating write leaves none at all)
        // still names its user.
        const bool nameCut = bytes.size() < int(sizeof(UserRecord::userName)) && !bytes.contains('\0');
        if (record.name().isEmpty() || nameCut) {
            const QString fileName = info.fileName();
            const QString fromFile = fileName.left(fileName.size() - userFileSuffix.size());
            if (!isValidUserName(fromFile)) {
                qDebug() << "user file" << info.filePath() << "names no user: skipped";
                continue;
            }
            qDebug() << "user file" << info.filePath() << "holds no whole name, using" << fromFile;
            record.setName(fromFile);
        }
        // A PIN the file ends inside of is a part of the trainee's PIN, not theirs (every PIN is
        // given with four digits): the record keeps none, and the next PIN use asks for a new one.
        if (bytes.size() > 100 && bytes.size() < 104 && !bytes.mid(100).contains('\0'))
            record.setPin(QString());
        const QString standard = recordsPath + record.name() + QLatin1Char('/');
        // A recordings path the file does not hold whole would send recordings elsewhere; an
        // empty or relative one into the station's working folder.
        const int pathBytesRead = qBound(0, bytes.size() - 105, int(sizeof(UserRecord::recPath)));
        const QString folder = record.recordingsFolder();
        if (std::memchr(record.recPath, 0, size_t(pathBytesRead)) == nullptr || !folder.startsWith(QLatin1Char('/'))) {
            qDebug() << "user file" << info.filePath() << "holds no whole absolute recordings path, using" << standard;
            record.setRecordingsFolder(standard);
        } else if (!folder.endsWith(QLatin1Char('/'))) {
            // Recordings are named by appending to the folder: without its "/" they would land
            // beside it, where the history never looks.
            const QString withSlash = folder + QLatin1Char('/');
            record.setRecordingsFolder(withSlash.toUtf8().size() < int(sizeof(UserRecord::recPath)) ? withSlash : standard);
        }
        userList.append(record);
        const bool isShort = bytes.size() < UserRecord::Size;
        sources.append({info.filePath(), record.name(), isShort ? bytes : QByteArray(), isShort});
    }
}

bool saveCurrentUser()
{
    return writeCurrentUser();
}

bool changePin(const QString &userName, const QString &pin)
{
    if (!currentUser)
        return false;
    currentUser->setPin(pin);
    // The record of the current user never goes into another user's file.
    if (userName != currentUser->name()) {
        emit userStoreEvents()->saveFailed(QString());
        return false;
    }
    return writeCurrentUser();
}

bool createUser(const QString &name, const QString &pin, CreateUserError *error)
{
    if (error)
        *error = CreateUserError::None;
    qDebug() << "name" << name;
    // Names only: a login checks the PIN against the chosen user alone, and refusing a PIN
    // another user has would tell the new user that someone has it.
    for (const UserRecord &user : qAsConst(userList)) {
        if (sameText(user.name(), name))
            return refuse(CreateUserError::NameOrPinTaken, error);
    }
    const CreateUserError badName = nameError(name);
    if (badName != CreateUserError::None)
        return refuse(badName, error);
    const QString recPath = recordsPath + name + QLatin1Char('/');
    if (recPath.toUtf8().size() >= int(sizeof(UserRecord::recPath)))
        return refuse(CreateUserError::PathTooLong, error);
    const QString filePath = usersPath + name + userFileSuffix;
    const QFileInfo existing(filePath);
    if (existing.exists() || existing.isSymLink()) {
        qDebug() << "user file already exists" << filePath;
        return refuse(CreateUserError::FileExists, error);
    }

    UserRecord record;
    record.setName(name);
    record.setRecordingsFolder(recPath);
    record.setPin(pin);
    record.totalTime = 0;

    qDebug() << "here";
    qDebug() << filePath;
    qDebug() << "full rec path" << recordsPath;
    const QString folder = recordsPath + name;
    const bool folderMade = !QFileInfo(folder).isDir() && QDir().mkdir(folder);
    qDebug() << "rec path 2" << recPath;
    if (!replaceFileAtomically(filePath, record.toBytes())) {
        // Nothing of the refused user stays: not the record, not the PIN, not a new empty folder.
        qDebug() << "cannot write user file" << filePath;
        if (folderMade)
            QDir().rmdir(folder);
        return refuse(CreateUserError::WriteFailed, error);
    }
    // Appending cannot disturb currentUser: it is held by its place in the list.
    userList.append(record);
    sources.resize(userList.size() - 1);
    sources.append({filePath, record.name(), QByteArray(), false});
    return true;
}

bool loginByPin(const QString &pin)
{
    for (int i = 0; i < userList.size(); ++i) {
        if (!userList.at(i).hasUsablePin() || !sameText(userList.at(i).pinText(), pin))
            continue;
        currentUser = &userList[i];
        const UserRecord &user = *currentUser;
        qDebug() << "actual recording path" << user.name() << user.recordingsFolder() << user.timerOn
                 << user.stopwatchOn;
        return true;
    }
    return false;
}

int userIndex(const QString &name)
{
    for (int i = 0; i < userList.size(); ++i) {
        if (sameText(userList.at(i).name(), name))
            return i;
    }
    return -1;
}

bool pinMatches(const QString &name, const QString &pin)
{
    const int index = userIndex(name);
    return index >= 0 && !pin.isEmpty() && sameText(userList.at(index).pinText(), pin);
}

bool loginUser(const QString &name, const QString &pin)
{
    if (!pinMatches(name, pin))
        return false;
    const int index = userIndex(name);
    currentUser = &userList[index];
    const UserRecord &user = *currentUser;
    qDebug() << "actual recording path" << user.name() << user.recordingsFolder() << user.timerOn << user.stopwatchOn;
    return true;
}

namespace {

// The file the user at index was loaded from or created as.
QString recordPathAt(int index)
{
    const QString name = userList.at(index).name();
    if (index < sources.size() && sources.at(index).name == name)
        return sources.at(index).path;
    return userFilePath(name);
}

// Loads the users again, the current one kept by name (or under its new name).
void reloadKeepingCurrent(const QString &oldName = QString(), const QString &newName = QString())
{
    QString current = currentUser ? currentUser->name() : QString();
    if (!oldName.isEmpty() && sameText(current, oldName))
        current = newName;
    loadUsers();
    const int index = current.isEmpty() ? -1 : userIndex(current);
    currentUser = index < 0 ? nullptr : &userList[index];
}

} // namespace

bool resetUserPin(const QString &name, const QString &pin)
{
    const int index = userIndex(name);
    if (index < 0)
        return false;
    const QString path = recordPathAt(index);
    UserRecord record = userList.at(index);
    record.setPin(pin);
    if (!path.isEmpty() && index < sources.size() && sources.at(index).path == path && sources.at(index).isShort)
        keepShortOriginal(&sources[index]);
    if (path.isEmpty() || !replaceFileContent(path, record.toBytes())) {
        qDebug() << "cannot write user file" << path;
        return false;
    }
    userList[index].setPin(pin);
    return true;
}

bool needsNewPin(const QString &name)
{
    const int index = userIndex(name);
    return index >= 0 && !userList.at(index).hasUsablePin();
}

bool setMissingPin(const QString &name, const QString &pin)
{
    UserRecord chosen;
    chosen.setPin(pin);
    if (!needsNewPin(name) || pin.size() != 4 || !chosen.hasUsablePin())
        return false;
    return resetUserPin(name, pin);
}

bool renameUser(const QString &name, const QString &newName, CreateUserError *error)
{
    if (error)
        *error = CreateUserError::None;
    const int index = userIndex(name);
    if (index < 0)
        return refuse(CreateUserError::WriteFailed, error);
    for (int i = 0; i < userList.size(); ++i) {
        if (i != index && sameText(userList.at(i).name(), newName))
            return refuse(CreateUserError::NameOrPinTaken, error);
    }
    const CreateUserError badName = nameError(newName);
    if (badName != CreateUserError::None)
        return refuse(badName, error);
    UserRecord record = userList.at(index);
    const QString oldPath = recordPathAt(index);
    const QString newPath = usersPath + newName + userFileSuffix;
    if (oldPath.isEmpty())
        return refuse(CreateUserError::WriteFailed, error);
    if (QFileInfo(newPath) != QFileInfo(oldPath) && (QFileInfo(newPath).exists() || QFileInfo(newPath).isSymLink()))
        return refuse(CreateUserError::FileExists, error);
    const QString oldFolder = record.recordingsFolder();
    QString folder = oldFolder;
    const bool standard = oldFolder == recordsPath + record.name() + QLatin1Char('/');
    if (standard) {
        folder = recordsPath + newName + QLatin1Char('/');
        if (folder.toUtf8().size() >= int(sizeof(UserRecord::recPath)))
            return refuse(CreateUserError::PathTooLong, error);
        const bool sameFolder = QFileInfo(folder).absoluteFilePath() == QFileInfo(oldFolder).absoluteFilePath();
        if (!sameFolder && QFileInfo(folder).exists())
            return refuse(CreateUserError::FileExists, error);
    }
    const bool moveFolder = standard && QFileInfo(oldFolder).isDir() && folder != oldFolder;
    if (moveFolder && !QDir().rename(oldFolder, folder)) {
        qDebug() << "cannot move" << oldFolder << "to" << folder;
        return refuse(CreateUserError::WriteFailed, error);
    }
    record.setName(newName);
    record.setRecordingsFolder(folder);
    const bool sameFile = oldPath == newPath;
    if (!(sameFile ? replaceFileContent(newPath, record.toBytes()) : replaceFileAtomically(newPath, record.toBytes()))) {
        qDebug() << "cannot write user file" << newPath;
        if (moveFolder)
            QDir().rename(folder, oldFolder);
        return refuse(CreateUserError::WriteFailed, error);
    }
    if (!sameFile && !QFile::remove(oldPath))
        qDebug() << "cannot remove" << oldPath;
    reloadKeepingCurrent(name, newName);
    return true;
}

bool removeUser(const QString &name)
{
    const int index = userIndex(name);
    if (index < 0)
        return false;
    const QString path = recordPathAt(index);
    if (path.isEmpty() || !QFile::remove(path)) {
        qDebug() << "cannot remove user file" << path;
        return false;
    }
    reloadKeepingCurrent();
    return true;
}
