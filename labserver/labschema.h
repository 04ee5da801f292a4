#pragma once

#include <QSqlDatabase>
#include <QString>

// The lab server's tables, created and brought up to date by the stations themselves. The
// table "korvex_schema" holds the version the tables are at; each step from one version to the
// next runs in a transaction of its own, under a lock that keeps two stations from migrating at
// once, so a step is either done whole or not at all.
namespace LabSchema {

// The version this station brings the tables to.
int latestVersion();

// The version the server's tables are at: 0 for a database without them; -1 (with *error set)
// when it cannot be read or is not a version.
int currentVersion(QSqlDatabase &db, QString *error);

// Brings the tables from whatever version they are at up to target (at most latestVersion()).
// False with *error set when a step fails (it is rolled back) or the tables are at a version
// newer than this station knows.
bool migrate(QSqlDatabase &db, QString *error, int target = latestVersion());

} // namespace LabSchema
