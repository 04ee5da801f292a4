#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private PostgreSQL cluster for one test process: made by initdb in a temporary folder owned by
// an unprivileged account (PostgreSQL refuses to run as root; "postgres" when it exists, else
// nobody), listening on a free loopback port and on a socket in that folder, stopped when the
// object goes. The account "station" connects over TCP with a password; psql() connects through
// the socket without one.
class PgCluster
{
public:
    PgCluster();
    ~PgCluster();

    // Creates the cluster (the first time) and starts it; false with *error set when it cannot.
    bool start(QString *error);
    // Stops it ("fast": open connections are ended, their transactions rolled back).
    bool stop();

    int port() const { return m_port; }
    QString password() const { return QStringLiteral("w1th 'quote\" and \\ back"); }

    // Runs sql with psql on database (unaligned, tuples only); its output, trimmed. A failure
    // gives a null string and prints psql's error.
    QString psql(const QString &sql, const QString &database = QStringLiteral("korvex")) const;

    // Writes a station.ini naming this cluster's database "korvex" and a station name, with its
    // password file (mode 0600) beside it, into folder; gives the INI file's path.
    QString writeStationIni(const QString &folder, const QString &station) const;

private:
    bool runAsOwner(const QStringList &command, QString *output) const;

    QTemporaryDir m_dir;
    QString m_bin;
    int m_port = 0;
    bool m_created = false;
    bool m_running = false;
    bool m_watched = false;
};
