/*
 * Opens, uses and closes named PostgreSQL connections through Qt's SQL module, with a password
 * from a file whose owner and mode are checked first. open registers the connection under its name
 * and leaves it registered on success, so that later code can find it by that name until close
 * removes it. execute runs a statement with bound values on a query that already belongs to a
 * connection.
 */
#include "labserver/labconnection.h"

#include <QFile>
#include <QSqlError>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LabConnection {

QString readPassword(const QString &file, QString *problem)
{
    // O_NONBLOCK keeps the call from waiting on a FIFO without a writer, O_NOFOLLOW refuses a
    // symbolic link as the last part of the path, and O_CLOEXEC keeps the descriptor from programs
    // this process starts.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        *problem = QStringLiteral("cannot open lab password file %1: %2").arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    struct stat info;
    QString password;
    // Checks the open descriptor, not the path, so that the file examined is the file read even if
    // the path is replaced meanwhile. The mask 077 covers group and others: 0640 leaves 040 and is
    // refused, 0600 leaves 0.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *problem = QStringLiteral("lab password file %1 is not a regular file").arg(file);
    } else if (info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        *problem = QStringLiteral("lab password file %1 may be read by others than the station's account, not used").arg(file);
    } else {
        char buffer[1024];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            *problem = QStringLiteral("cannot read lab password file %1: %2").arg(file, QString::fromLocal8Bit(std::strerror(errno)));
        } else {
            const QByteArray bytes(buffer, int(got));
            // Cuts at the first line end, "\n" or "\r\n"; an empty file gives an empty password
            // and no problem.
            const int lineEnd = bytes.indexOf('\n');
            password = QString::fromUtf8(lineEnd < 0 ? bytes : bytes.left(lineEnd));
            if (password.endsWith(QLatin1Char('\r')))
                password.chop(1);
        }
    }
    ::close(fd);
    return password;
}

bool open(const LabServerSettings &settings, const QString &name, QString *error)
{
    QString problem;
    // An empty password alone is not a failure, so problem decides.
    const QString password = readPassword(settings.passwordFile, &problem);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    {
        // db lives in its own block because removeDatabase must run after the last QSqlDatabase
        // object for the connection is gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setDatabaseName(settings.database);
        db.setUserName(settings.user);
        db.setPassword(password);
        // TLS whenever the server offers it; a server that stops answering is given up on
        // within about 20 s rather than holding the sending thread for good.
        db.setConnectOptions(QStringLiteral("sslmode=prefer;connect_timeout=10;keepalives=1;keepalives_idle=10;"
                                            "keepalives_interval=3;keepalives_count=3;tcp_user_timeout=20000;"
                                            "application_name=korvex-station"));
        // With the options above, 10 s of silence and three probes 3 s apart make about 19 s;
        // tcp_user_timeout bounds data that stays unacknowledged at 20000 ms.
        if (db.open())
            return true;
        *error = db.lastError().text().trimmed();
        if (error->isEmpty())
            *error = QStringLiteral("cannot connect to the lab server %1:%2").arg(settings.host).arg(settings.port);
    }
    QSqlDatabase::removeDatabase(name);
    return false;
}

bool execute(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    // Binding leaves the quoting to the driver, so a name with a quote in it needs no escaping by
    // the caller.
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

void close(const QString &name)
{
    {
        // The false keeps Qt from opening a closed connection just to close it; an unknown name
        // gives an invalid object.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace LabConnection
