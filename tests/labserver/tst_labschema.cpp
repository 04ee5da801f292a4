/*
 * Runs LabSchema against real PostgreSQL databases and checks what it leaves behind. Each case
 * takes a database of its own from freshDatabase, brings it to a chosen version through the Qt
 * connection, then looks at it from outside with psql, so the station's own reads are not the only
 * witness. The cluster is shared by the cases and has to run before the first of them. A null
 * string from psql means that the command failed.
 */
#include "tests/common/pgcluster.h"
#include "tests/common/testenv.h"

#include "base/installation.h"
#include "labserver/labconnection.h"
#include "labserver/labschema.h"

#include <QSqlQuery>

// The lab server's tables, made and brought up to date by the station, on a private cluster.
class TestLabSchema : public QObject
{
    Q_OBJECT

    PgCluster cluster;
    // Counted up and never set back, so a data-driven case gets a new database for each row:
    // schema1, schema2 and so on. The same name serves as the Qt connection name.
    int databases = 0;

    // A fresh database of its own for each case, and a connection to it.
    QSqlDatabase freshDatabase()
    {
        const QString name = QStringLiteral("schema%1").arg(++databases);
        if (cluster.psql(QStringLiteral("CREATE DATABASE ") + name, QStringLiteral("postgres")).isNull())
            return QSqlDatabase();
        LabServerSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = cluster.port();
        settings.database = name;
        settings.user = QStringLiteral("station");
        settings.passwordFile = TestEnv::root() + QStringLiteral("/lab_password");
        TestEnv::writeFile(settings.passwordFile, cluster.password().toUtf8());
        // The password reader refuses a file that the group or others may read.
        QFile::setPermissions(settings.passwordFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QString error;
        // A failed open is only logged, so a case notices it at its own first check on the
        // returned connection.
        if (!LabConnection::open(settings, name, &error))
            qWarning().noquote() << error;
        // With false, Qt hands back the connection as LabConnection::open left it, without trying
        // to open it itself.
        return QSqlDatabase::database(name, false);
    }

    // Sorted and joined into one string, so that a single comparison finds a missing table as well
    // as one too many. Asking for the public schema alone keeps PostgreSQL's own catalogue tables
    // out.
    QString tables(const QString &database)
    {
        return cluster.psql(QStringLiteral("SELECT string_agg(tablename, ',' ORDER BY tablename) FROM pg_tables WHERE schemaname = 'public'"), database);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(cluster.start(&error), qPrintable(error));
    }

    void fromEmpty()
    {
        QSqlDatabase db = freshDatabase();
        QVERIFY(db.isOpen());
        QString error;
        QCOMPARE(LabSchema::currentVersion(db, &error), 0);
        QVERIFY2(LabSchema::migrate(db, &error), qPrintable(error));
        QCOMPARE(LabSchema::currentVersion(db, &error), LabSchema::latestVersion());
        QCOMPARE(tables(db.databaseName()), QStringLiteral("korvex_schema,recordings,scenarios,stations,trainees,trainings"));
        // Once up to date, a second run changes nothing.
        QVERIFY2(LabSchema::migrate(db, &error), qPrintable(error));
        // One row however many steps ran: the version is replaced, not added to. With a latest
        // version of 3 the text would be "1 3".
        QCOMPARE(cluster.psql(QStringLiteral("SELECT count(*) || ' ' || max(version) FROM korvex_schema"), db.databaseName()),
                 QStringLiteral("1 %1").arg(LabSchema::latestVersion()));
        // The key that stores a training sent twice once.
        QVERIFY(!cluster.psql(QStringLiteral("INSERT INTO stations (name) VALUES ('s'); INSERT INTO trainees (name, name_key) VALUES ('a', 'a');"
                                             "INSERT INTO trainings (station_id, trainee_id, start, seconds, timer, countdown_seconds, recorded,"
                                             " video_name, answers, verdict, confirmed, motion) VALUES (1, 1, '2026-12-01 08:00', 5, 'none', 0,"
                                             " false, '', '', 'none', false, '')"), db.databaseName()).isNull());
        // Has to be announced before the insert that causes it. That insert has the same station,
        // trainee and start as the first and differs only in its 9 seconds, so the length plays no
        // part in the key.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^psql failed:.*duplicate key")));
        QVERIFY(cluster.psql(QStringLiteral("INSERT INTO trainings (station_id, trainee_id, start, seconds, timer, countdown_seconds, recorded,"
                                            " video_name, answers, verdict, confirmed, motion) VALUES (1, 1, '2026-12-01 08:00', 9, 'none', 0,"
                                            " false, '', '', 'none', false, '')"), db.databaseName()).isNull());
    }

    void fromEachEarlierVersion_data()
    {
        QTest::addColumn<int>("from");
        // The last row is the version before the latest, so a new migration step brings its own
        // row with it.
        for (int version = 1; version < LabSchema::latestVersion(); ++version)
            QTest::addRow("version %d", version) << version;
    }

    // What a station at an earlier version stored survives the later steps.
    void fromEachEarlierVersion()
    {
        QFETCH(int, from);
        QSqlDatabase db = freshDatabase();
        QString error;
        // The third argument is the version to stop at; without it migrate goes on to the latest.
        QVERIFY2(LabSchema::migrate(db, &error, from), qPrintable(error));
        QCOMPARE(LabSchema::currentVersion(db, &error), from);
        // Runs for every earlier version, so it may name only columns that version 1 already has.
        // The ids can be written as 1 because the database is new. The pin 0042 would lose its
        // zeros if a later step turned it into a number.
        QVERIFY(!cluster.psql(QStringLiteral("INSERT INTO stations (name) VALUES ('Station 1');"
                                             "INSERT INTO trainees (name, name_key, pin) VALUES ('Anna', 'anna', '0042');"
                                             "INSERT INTO trainings (station_id, trainee_id, start, seconds, timer, countdown_seconds, recorded,"
                                             " video_name, answers, verdict, confirmed, motion) VALUES (1, 1, '2026-12-01 08:00', 75, 'stopwatch', 0,"
                                             " true, '2026_12_01T08_00_00.mp4', '1,0', 'notyet', true, '')"), db.databaseName()).isNull());
        QVERIFY2(LabSchema::migrate(db, &error), qPrintable(error));
        QCOMPARE(LabSchema::currentVersion(db, &error), LabSchema::latestVersion());
        // In SQL a null joined with || makes the whole text null, so one lost value is enough to
        // fail the comparison.
        QCOMPARE(cluster.psql(QStringLiteral("SELECT s.name || '|' || p.name || '|' || p.pin || '|' || t.seconds || '|' || t.video_name"
                                             " FROM trainings t JOIN stations s ON s.id = t.station_id JOIN trainees p ON p.id = t.trainee_id"),
                              db.databaseName()),
                 QStringLiteral("Station 1|Anna|0042|75|2026_12_01T08_00_00.mp4"));
        QCOMPARE(tables(db.databaseName()), QStringLiteral("korvex_schema,recordings,scenarios,stations,trainees,trainings"));
    }

    void unusableVersion_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("newer than the station") << QStringLiteral("CREATE TABLE korvex_schema (version integer NOT NULL); INSERT INTO korvex_schema VALUES (99)")
                                                << QStringLiteral("version 99, newer");
        // The column is text here, so the value can be something that no integer column would
        // hold.
        QTest::newRow("not a number") << QStringLiteral("CREATE TABLE korvex_schema (version text NOT NULL); INSERT INTO korvex_schema VALUES ('two; DROP TABLE x')")
                                      << QStringLiteral("not one version number");
        QTest::newRow("two versions") << QStringLiteral("CREATE TABLE korvex_schema (version integer NOT NULL); INSERT INTO korvex_schema VALUES (1), (2)")
                                      << QStringLiteral("not one version number");
        QTest::newRow("negative") << QStringLiteral("CREATE TABLE korvex_schema (version integer NOT NULL); INSERT INTO korvex_schema VALUES (-3)")
                                  << QStringLiteral("not one version number");
    }

    // A server whose version table the station cannot make sense of is left as it is.
    void unusableVersion()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QSqlDatabase db = freshDatabase();
        QVERIFY(!cluster.psql(sql, db.databaseName()).isNull());
        QString error;
        QVERIFY(!LabSchema::migrate(db, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        // Had a step run before the version was judged, its tables would be listed beside
        // korvex_schema.
        QCOMPARE(tables(db.databaseName()), QStringLiteral("korvex_schema"));
    }

    // A step that fails leaves the tables at the version before it, nothing half made.
    void failedStepRollsBack()
    {
        QSqlDatabase db = freshDatabase();
        QString error;
        QVERIFY2(LabSchema::migrate(db, &error, 1), qPrintable(error));
        // Something of the next step's name already there makes it fail.
        QVERIFY(!cluster.psql(QStringLiteral("CREATE TABLE recordings (x integer)"), db.databaseName()).isNull());
        QVERIFY(!LabSchema::migrate(db, &error));
        QVERIFY2(error.contains(QLatin1String("recordings")), qPrintable(error));
        QCOMPARE(LabSchema::currentVersion(db, &error), 1);
        // recordings is the table made by hand above. scenarios is absent, so no later step ran
        // after the failed one.
        QCOMPARE(tables(db.databaseName()), QStringLiteral("korvex_schema,recordings,stations,trainees,trainings"));
    }
};

KORVEX_TEST_MAIN(TestLabSchema)
#include "tst_labschema.moc"
