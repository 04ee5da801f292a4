#pragma once

#include "base/installation.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>

// Connections to the lab server. A connection belongs to the thread that opened it.
namespace LabConnection {

// The password in file: its first line. It is only taken from a regular file owned by this
// process's user that no one else may read or write (mode 0600 or 0400); otherwise *problem
// says why and the password is empty. The password itself is never logged.
QString readPassword(const QString &file, QString *problem);

// Opens a connection named name to the server in settings: TLS when the server offers it, a
// bounded wait for the connection and for a server that stops answering. False with *error set
// when it cannot be opened (the connection is removed again).
bool open(const LabServerSettings &settings, const QString &name, QString *error);

// Runs statement on query's connection with values bound to its placeholders ("?"), in order;
// false when it cannot be prepared or run (query.lastError() says why).
bool execute(QSqlQuery &query, const QString &statement, const QVariantList &values);

// Closes and removes the connection named name.
void close(const QString &name);

} // namespace LabConnection
