#include "users/userstore.h"

#include "app/globals.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString userFileSuffix = QStringLiteral(".usr");

// Regular files (or links to them), not hidden, named "*.usr" in exactly that letter case.
const QDir::Filters userFileFilter = QDir::Files | QDir::CaseSensitive;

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

bool writeCurrentUserTo(const QString &userName)
{
    if (!currentUser)
        return false;
    const QString path = userFilePath(userName);
    if (path.isEmpty())
        return false;
    return replaceFileAtomically(path, currentUser->toBytes());
}

bool sameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The PIN as the 5-byte field will hold it, so a longer text cannot slip past the uniqueness test.
QString storedPin(const QString &pin)
{
    UserRecord record;
    record.setPin(pin);
    return record.pinText();
}
} // namespace

bool replaceFileAtomically(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so a short write (a full disk) shows in the count here; a buffered write would
    // fail only while committing, where a partial write goes unnoticed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size())
        return false; // the temporary file is discarded, the old file stays
    return file.commit();
}

bool isValidUserName(const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    return name.toUtf8().size() < int(sizeof(UserRecord::userName));
}

void loadUsers()
{
    userList.clear();
    currentUser = nullptr;
    const QFileInfoList files = QDir(usersPath).entryInfoList({QStringLiteral("*") + userFileSuffix},
                                                              userFileFilter, QDir::Unsorted);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        UserRecord record;
        record.overlayBytes(file.read(UserRecord::Size));
        file.close();
        userList.append(record);
    }
}

bool saveCurrentUser()
{
    if (!currentUser)
        return false;
    return writeCurrentUserTo(currentUser->name());
}

bool changePin(const QString &userName, const QString &pin)
{
    if (!currentUser)
        return false;
    currentUser->setPin(pin);
    // The record of the current user never goes into another user's file.
    if (userName != currentUser->name())
        return false;
    return writeCurrentUserTo(userName);
}

bool createUser(const QString &name, const QString &pin)
{
    qDebug() << "name" << name;
    const QString newPin = storedPin(pin);
    for (const UserRecord &user : qAsConst(userList)) {
        if (sameText(user.name(), name))
            return false;
        if (sameText(user.pinText(), newPin))
            return false;
    }
    if (!isValidUserName(name))
        return false;
    const QString recPath = recordsPath + name + QLatin1Char('/');
    if (recPath.toUtf8().size() >= int(sizeof(UserRecord::recPath)))
        return false;
    const QString filePath = usersPath + name + userFileSuffix;
    const QFileInfo existing(filePath);
    if (existing.exists() || existing.isSymLink()) {
        qDebug() << "user file already exists" << filePath;
        return false;
    }

    UserRecord record;
    record.setName(name);
    record.setRecordingsFolder(recPath);
    record.setPin(pin);
    record.totalTime = 0;

    qDebug() << "here";
    const UserRecord *oldData = userList.constData();
    const int currentIndex = currentUser && currentUser >= oldData && currentUser < oldData + userList.size()
                                 ? int(currentUser - oldData)
                                 : -1;
    userList.append(record);
    if (currentIndex >= 0)
        currentUser = &userList[currentIndex];

    qDebug() << filePath;
    qDebug() << "full rec path" << recordsPath;
    const QString folder = recordsPath + name;
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    qDebug() << "rec path 2" << recPath;
    return replaceFileAtomically(filePath, record.toBytes());
}

bool loginByPin(const QString &pin)
{
    for (UserRecord &user : userList) {
        if (!sameText(user.pinText(), pin))
            continue;
        currentUser = &user;
        qDebug() << "actual recording path" << user.name() << user.recordingsFolder() << user.timerOn
                 << user.stopwatchOn;
        return true;
    }
    return false;
}
