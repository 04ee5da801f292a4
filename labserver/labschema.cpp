/*
 * Brings the server's tables up to a wanted version, one numbered step per transaction. The steps
 * array gives both the statements and the latest version, and the single row of korvex_schema
 * records how many steps have been applied. migrate takes a lock, reads the version, runs the step
 * with that index and stores the version plus one, until the target is reached. PostgreSQL can
 * roll back changes to tables, so a failed step leaves tables and version number as they were
 * before it.
 */
#include "labserver/labschema.h"

#include "labserver/labconnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// The key of the advisory lock the migrating station holds (any number all stations share).
const qint64 migrationLock = 0x4b6f72766578; // "Korvex"

// The statements of each step: steps[0] takes the tables from version 0 to 1, and so on.
const QStringList steps[] = {
    {
        QStringLiteral("CREATE TABLE stations ("
                       " id serial PRIMARY KEY,"
                       " name text NOT NULL UNIQUE,"
                       " first_seen timestamptz NOT NULL DEFAULT now(),"
                       " last_sent timestamptz)"),
        QStringLiteral("CREATE TABLE trainees ("
                       " id serial PRIMARY KEY,"
                       " name text NOT NULL,"
                       " name_key text NOT NULL UNIQUE,"
                       " pin text NOT NULL DEFAULT '',"
                       " instructor boolean NOT NULL DEFAULT false,"
                       " archived boolean NOT NULL DEFAULT false,"
                       " passphrase_hash text NOT NULL DEFAULT '',"
                       " stopwatch_on boolean NOT NULL DEFAULT false,"
                       " timer_on boolean NOT NULL DEFAULT false,"
                       " timer_seconds integer NOT NULL DEFAULT 5,"
                       " language integer NOT NULL DEFAULT 0,"
                       " record_video boolean NOT NULL DEFAULT false,"
                       " record_sound boolean NOT NULL DEFAULT false,"
                       " volume integer NOT NULL DEFAULT 50,"
                       " created_at timestamptz NOT NULL DEFAULT now())"),
        QStringLiteral("CREATE TABLE trainings ("
                       " id bigserial PRIMARY KEY,"
                       " station_id integer NOT NULL REFERENCES stations,"
                       " trainee_id integer NOT NULL REFERENCES trainees,"
                       " start timestamp NOT NULL,"
                       " seconds integer NOT NULL,"
                       " timer text NOT NULL,"
                       " countdown_seconds integer NOT NULL,"
                       " recorded boolean NOT NULL,"
                       " video_name text NOT NULL,"
                       " task integer,"
                       " answers text NOT NULL,"
                       " verdict text NOT NULL,"
                       " confirmed boolean NOT NULL,"
                       " motion text NOT NULL,"
                       " tracked_share double precision,"
                       " received_at timestamptz NOT NULL DEFAULT now(),"
                       " UNIQUE (station_id, trainee_id, start))"),
    },
    {
        QStringLiteral("CREATE TABLE scenarios ("
                       " id serial PRIMARY KEY,"
                       " station_id integer NOT NULL REFERENCES stations,"
                       " scenario_id integer NOT NULL,"
                       " title text NOT NULL,"
                       " content text NOT NULL,"
                       " added_by integer REFERENCES trainees,"
                       " added_at timestamptz NOT NULL DEFAULT now(),"
                       " UNIQUE (station_id, scenario_id))"),
        QStringLiteral("CREATE TABLE recordings ("
                       " id bigserial PRIMARY KEY,"
                       " station_id integer NOT NULL REFERENCES stations,"
                       " trainee_id integer NOT NULL REFERENCES trainees,"
                       " name text NOT NULL,"
                       " seconds integer NOT NULL,"
                       " UNIQUE (station_id, trainee_id, name))"),
    },
    {
        // The lab table and a trainee's progress read trainings by trainee.
        QStringLiteral("CREATE INDEX trainings_by_trainee ON trainings (trainee_id, start)"),
        // A trainee's settings follow their latest change: when it was made, and where.
        QStringLiteral("ALTER TABLE trainees ADD COLUMN settings_changed_at timestamp"),
        QStringLiteral("ALTER TABLE trainees ADD COLUMN settings_changed_by integer REFERENCES stations"),
    },
};

// Adding a step at the end raises the latest version by itself. Steps already applied must keep
// their place and content: a server at version 2 runs steps[2] next and does not look at the
// earlier ones again.
const int stepCount = int(sizeof(steps) / sizeof(steps[0]));

// Runs a statement without values; on failure the error text is taken at once, before the query is
// used again.
bool run(QSqlQuery &query, const QString &statement, QString *error)
{
    if (query.exec(statement))
        return true;
    *error = query.lastError().text();
    return false;
}

// Reads the version inside the open transaction; -1 when it is not one.
int readVersion(QSqlDatabase &db, QString *error)
{
    // Asks the catalogue first, because selecting from a missing table is an error, and after an
    // error PostgreSQL refuses further statements in the transaction until it is rolled back.
    QSqlQuery query(db);
    if (!run(query, QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = current_schema() AND tablename = 'korvex_schema'"), error)
        || !query.next()) {
        // Keeps the text run has stored and fills in a message when there is none.
        if (error->isEmpty())
            *error = QStringLiteral("no answer to the question for the schema table");
        return -1;
    }
    if (query.value(0).toInt() == 0)
        return 0;
    if (!run(query, QStringLiteral("SELECT version FROM korvex_schema"), error))
        return -1;
    // A table without a row counts as version 0, like a missing table; migrate then puts the row
    // in.
    if (!query.next())
        return 0;
    bool ok = false;
    const int version = query.value(0).toInt(&ok);
    // The second next() must come after the value is read, as it moves off the row. It succeeds if
    // there is another row, and then the version would be ambiguous.
    if (!ok || version < 0 || query.next()) {
        *error = QStringLiteral("the schema version on the server is not one version number");
        return -1;
    }
    return version;
}

} // namespace

namespace LabSchema {

int latestVersion()
{
    return stepCount;
}

// Takes no lock, so another station may raise the version right after the answer; migrate reads it
// again under its lock.
int currentVersion(QSqlDatabase &db, QString *error)
{
    return readVersion(db, error);
}

// Moves forward only: with target 1, a server at version 2 stays at 2 and the call succeeds. A
// target outside 0 to stepCount is brought into that range, which also keeps the index into steps
// valid.
bool migrate(QSqlDatabase &db, QString *error, int target)
{
    target = qBound(0, target, stepCount);
    // Each pass applies at most one step and commits it. From version 1 with target 3, two passes
    // run steps[1] and steps[2], and a third finds version 3 and returns. Steps committed earlier
    // stay when a later one fails.
    for (;;) {
        if (!db.transaction()) {
            *error = db.lastError().text();
            return false;
        }
        QSqlQuery query(db);
        int version = -1;
        // Waits until no other transaction holds the key, and the lock ends with this transaction,
        // so no unlock is needed. It must come before readVersion: two stations that both read 0
        // would both run steps[0], and the second would fail on tables that exist. Between passes
        // another station may get the lock, which is why the version is read afresh each time.
        bool done = LabConnection::execute(query, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {migrationLock});
        if (!done)
            *error = query.lastError().text();
        if (done) {
            version = readVersion(db, error);
            done = version >= 0;
        }
        // Tested before the target, because version 4 on the server would otherwise satisfy a
        // target of 3, and this station would go on with tables it does not know.
        if (done && version > stepCount) {
            *error = QStringLiteral("the server's tables are at version %1, newer than this station's %2").arg(version).arg(stepCount);
            done = false;
        }
        // The commit here just ends the transaction and releases the lock; nothing has been
        // changed in this pass.
        if (done && version >= target) {
            db.commit();
            return true;
        }
        // Version 0 can mean no table, an empty table or a row holding 0. These statements turn
        // all three into one row, which the UPDATE below needs: on an empty table it would succeed
        // without storing a version.
        if (done && version == 0)
            done = run(query, QStringLiteral("CREATE TABLE IF NOT EXISTS korvex_schema (version integer NOT NULL)"), error)
                && run(query, QStringLiteral("DELETE FROM korvex_schema"), error)
                && run(query, QStringLiteral("INSERT INTO korvex_schema (version) VALUES (0)"), error);
        // done in the condition stops at the first failing statement, so that its error is the one
        // reported.
        for (int i = 0; done && i < steps[version].size(); ++i)
            done = run(query, steps[version][i], error);
        if (done) {
            // Part of the same transaction as the step, so the number and the tables change
            // together or not at all.
            done = LabConnection::execute(query, QStringLiteral("UPDATE korvex_schema SET version = ?"), {version + 1});
            if (!done)
                *error = query.lastError().text();
        }
        // A failed step goes straight to the rollback without trying to commit, its error already
        // set. When the commit itself fails, its text is copied before rollback, which may replace
        // the connection's last error.
        if (!done || !db.commit()) {
            if (done)
                *error = db.lastError().text();
            db.rollback();
            return false;
        }
    }
}

} // namespace LabSchema
