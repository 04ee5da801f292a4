/*
 * Runs a private PostgreSQL server in a temporary folder for the tests. The first start() picks a
 * port, creates the data folder with initdb and launches the server; later calls reuse both, so
 * the data outlasts a stop(). Server programs go through runAsOwner(), which changes account when
 * the tests run as root. psql() talks to the server over its Unix socket in the same folder, while
 * the settings from writeStationIni() lead a client to it over TCP with a password. Both need the
 * port that start() chose.
 */
#include "tests/common/pgcluster.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The newest PostgreSQL server programs installed (Debian keeps them per version).
QString serverPrograms()
{
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    int best = -1;
    QString found;
    for (const QString &version : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
        // Versions are compared as numbers, since by name "9" sorts after "15". A name such as
        // "9.6" converts to 0, so it beats the initial -1 but loses to 15. A folder without initdb
        // is passed over.
        if (version.toInt() > best && QFile::exists(bin + QStringLiteral("/initdb"))) {
            best = version.toInt();
            found = bin;
        }
    }
    return found;
}

int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port makes the kernel choose a free one, which getsockname() then reads back. A
    // result of 0 means that no port was obtained.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// The account that owns the cluster when the tests run as root.
const passwd *ownerAccount()
{
    // The entry lies in static storage that a later lookup may overwrite, so callers use it at
    // once and don't keep it.
    if (const passwd *account = ::getpwnam("postgres"))
        return account;
    return ::getpwuid(65534);
}

} // namespace

// Nothing is launched here; missing programs or an unusable folder are reported by start().
PgCluster::PgCluster()
    : m_dir(QDir::tempPath() + QStringLiteral("/korvex-pg-XXXXXX"))
    , m_bin(serverPrograms())
{
}

PgCluster::~PgCluster()
{
    // Runs before the members are destroyed, so the server is shut down while m_dir still exists.
    stop();
}

// The first entry of command is the program, so the list must not be empty. True means that it
// ended normally with exit code 0 within 60 seconds; output, if given, is filled either way.
bool PgCluster::runAsOwner(const QStringList &command, QString *output) const
{
    QStringList arguments = command;
    QString program = arguments.takeFirst();
    // initdb and pg_ctl refuse to run as root. As root, {initdb, -D, x} therefore becomes runuser
    // -u postgres -- initdb -D x, where "--" keeps runuser from taking -D as its own option.
    if (::geteuid() == 0) {
        arguments.prepend(program);
        arguments.prepend(QStringLiteral("--"));
        arguments.prepend(QString::fromLocal8Bit(ownerAccount()->pw_name));
        arguments.prepend(QStringLiteral("-u"));
        program = QStringLiteral("runuser");
    }
    QProcess process;
    // The other account may have no access to the directory the tests were started in, but it owns
    // this one.
    process.setWorkingDirectory(m_dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// On failure the reason goes to *error, which must therefore be a valid pointer. A call while the
// server runs changes nothing.
bool PgCluster::start(QString *error)
{
    if (m_running)
        return true;
    if (m_bin.isEmpty() || !m_dir.isValid()) {
        *error = QStringLiteral("no PostgreSQL server programs in /usr/lib/postgresql (scripts/setup installs them)");
        return false;
    }
    const QString root = m_dir.path();
    if (!m_created) {
        // Chosen once per cluster, so a restarted server keeps its address and station files
        // written earlier stay valid.
        m_port = freeLoopbackPort();
        const QString passwordFile = root + QStringLiteral("/password");
        QFile file(passwordFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(password().toUtf8() + '\n') < 0) {
            *error = QStringLiteral("cannot write %1").arg(passwordFile);
            return false;
        }
        // Closing flushes the password to disk, where initdb reads it from another process.
        file.close();
        if (::geteuid() == 0) {
            const passwd *owner = ownerAccount();
            // The folder and the password file were created by root; the cluster's account must be
            // able to read the file and create the data folder beside it.
            if (::chown(QFile::encodeName(root).constData(), owner->pw_uid, owner->pw_gid) != 0
                || ::chown(QFile::encodeName(passwordFile).constData(), owner->pw_uid, owner->pw_gid) != 0) {
                *error = QStringLiteral("cannot hand %1 to the cluster's account").arg(root);
                return false;
            }
        }
        QString output;
        // Socket connections are trusted, which is why psql() passes no password; TCP connections
        // must give the one from the file. The superuser is "station", the name used by both
        // psql() and the station settings.
        if (!runAsOwner({m_bin + QStringLiteral("/initdb"), QStringLiteral("-D"), root + QStringLiteral("/data"),
                         QStringLiteral("-U"), QStringLiteral("station"), QStringLiteral("--pwfile=") + passwordFile,
                         QStringLiteral("--auth-local=trust"), QStringLiteral("--auth-host=scram-sha-256"),
                         QStringLiteral("--no-locale"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync")},
                        &output)) {
            *error = QStringLiteral("initdb failed: ") + output;
            return false;
        }
        m_created = true;
    }
    QString output;
    // -w waits until the server is ready, so the queries below can connect. -k puts the socket
    // into the cluster's folder, where psql() looks for it.
    if (!runAsOwner({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), root + QStringLiteral("/data"), QStringLiteral("-w"),
                     QStringLiteral("-l"), root + QStringLiteral("/log"), QStringLiteral("-o"),
                     QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c max_connections=60").arg(m_port).arg(root),
                     QStringLiteral("start")},
                    &output)) {
        *error = QStringLiteral("pg_ctl start failed: ") + output;
        return false;
    }
    // Set before the database is created, so that stop() still shuts the server down if that step
    // fails.
    m_running = true;
    if (!m_watched) {
        // A test killed before its destructor runs (a timeout, a crash) would leave the server running,
        // holding every descriptor it inherited; a watcher stops it and removes its folder once this
        // process is gone.
        const QString quotedRoot = QLatin1Char('\'') + root + QLatin1Char('\'');
        QStringList stop = {m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), quotedRoot + QStringLiteral("/data"),
                            QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")};
        if (::geteuid() == 0)
            stop = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QString::fromLocal8Bit(ownerAccount()->pw_name),
                               QStringLiteral("--")} + stop;
        // kill -0 sends no signal and only tests whether the process exists, here once a second.
        // One watcher serves every restart, because the data folder stays the same.
        const QString script = QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; %2 >/dev/null 2>&1; rm -rf %3")
                                   .arg(::getpid()).arg(stop.join(QLatin1Char(' ')), quotedRoot);
        m_watched = QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    }
    // An empty answer means that the database isn't there yet, and CREATE DATABASE succeeds with
    // an empty but non-null string, so only isNull() shows its failure. On a restart the first
    // query gives "1" and nothing is created.
    if (psql(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = 'korvex'"), QStringLiteral("postgres")).isEmpty()
        && psql(QStringLiteral("CREATE DATABASE korvex"), QStringLiteral("postgres")).isNull()) {
        *error = QStringLiteral("cannot create the database");
        return false;
    }
    return true;
}

// Keeps the data folder and port for another start(). If pg_ctl fails, m_running stays true, so a
// later call tries again.
bool PgCluster::stop()
{
    if (!m_running)
        return true;
    QString output;
    const bool stopped = runAsOwner({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), m_dir.path() + QStringLiteral("/data"),
                                     QStringLiteral("-w"), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")},
                                    &output);
    if (!stopped)
        qWarning().noquote() << "pg_ctl stop failed:" << output;
    m_running = !stopped;
    return stopped;
}

// A null string means failure; a statement that succeeds without printing anything gives an empty,
// non-null one. Callers rely on this difference.
QString PgCluster::psql(const QString &sql, const QString &database) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // -A and -t strip alignment and headers, so SELECT 1 yields just "1"; -X keeps a user's psqlrc
    // from altering the output. A host that starts with a slash is taken as the socket's folder.
    process.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-q"),
                                          QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), m_dir.path(),
                                          QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-U"), QStringLiteral("station"),
                                          QStringLiteral("-d"), database, QStringLiteral("-c"), sql});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << "psql failed:" << sql << process.readAllStandardError();
        return QString();
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return output.isNull() ? QStringLiteral("") : output;
}

QString PgCluster::writeStationIni(const QString &folder, const QString &station) const
{
    QDir().mkpath(folder);
    const QString passwordFile = folder + QStringLiteral("/lab_password");
    QFile password(passwordFile);
    password.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The local file object hides the method of the same name, hence this->.
    password.write(this->password().toUtf8() + '\n');
    password.close();
    ::chmod(QFile::encodeName(passwordFile).constData(), 0600);
    const QString ini = folder + QStringLiteral("/station.ini");
    QFile file(ini);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QStringLiteral("[station]\nlab_server=postgresql://127.0.0.1:%1/korvex\nlab_user=station\nstation_name=\"%2\"\nlab_password_file=%3\n")
                   .arg(m_port).arg(station, passwordFile).toUtf8());
    return ini;
}
