/*
 * Exercises the whole way of a training: logged or appended to an outbox, sent by LabSync, stored
 * by the server, read back through LabReads or from the station's LabCache copy. Some cases run
 * LabSync in this process and follow its linkChanged signal; others start the labstation program,
 * so that a station can be killed or can run beside another. The cases share one cluster, so those
 * that use the server empty it first, and each takes new folders from caseFolder. The settings
 * come from the file named in KORVEX_STATION_INI, which has to be set before labServerSettings is
 * called.
 */
#include "tests/common/pgcluster.h"
#include "tests/common/testenv.h"
#include "tests/labserver/labtraining.h"

#include "base/globals.h"
#include "history/laboutbox.h"
#include "labserver/labcache.h"
#include "labserver/labconnection.h"
#include "labserver/labreads.h"
#include "labserver/labsync.h"

#include <QProcess>
#include <QSqlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A loopback port that answers every connection with bytes that are no PostgreSQL answer.
class GarbageServer
{
public:
    // The port is left at zero in the address, so the system picks a free one, and getsockname
    // reads back which it was. The thread starts last, when the socket is listening and the port
    // is known.
    GarbageServer()
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Goes in as the size of the buffer and comes back as the size of the address, so it can't
        // be a constant.
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(fd, 8);
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] {
            while (!done) {
                const int client = ::accept(fd, nullptr, nullptr);
                // Also the way out at the end: the destructor shuts the socket down and the
                // waiting accept fails.
                if (client < 0)
                    break;
                // Sent by sizeof, because the bytes hold zeros at which a string length would
                // stop. MSG_NOSIGNAL keeps a client that has already hung up from ending the test
                // with SIGPIPE.
                static const char answer[] = "HTTP/1.1 400 Bad Request\r\n\r\n\x52\0\0\0\x08\xff\xff\xff\xff garbage";
                ::send(client, answer, sizeof answer, MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
    ~GarbageServer()
    {
        // The order matters: the flag first, then the shutdown that wakes the thread out of
        // accept, then the join. A std::thread destroyed while still joinable ends the whole
        // program.
        done = true;
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        thread.join();
    }
    int port = 0;

private:
    int fd = -1;
    // Written by the test's thread and read by the answering one, hence atomic.
    std::atomic<bool> done{false};
    std::thread thread;
};

} // namespace

// Trainings carried from the stations' outboxes to the lab server (a private cluster), in this
// process and in station processes of their own.
class TestLabSync : public QObject
{
    Q_OBJECT

    PgCluster cluster;
    int cases = 0;

    // Each call gives another folder, /case1/, /case2/ and so on, so a test with two stations
    // calls it twice. The slash at the end lets callers append names directly.
    QString caseFolder() { return TestEnv::root() + QStringLiteral("/case%1/").arg(++cases); }

    // How many trainings the server holds; "0" before a station has made the tables.
    QString count()
    {
        // to_regclass gives null for a table that isn't there, where a plain count would be an SQL
        // error. A server that is down ends here as well, since the failed psql doesn't return
        // "t", so "0" can also mean that nobody answered.
        if (cluster.psql(QStringLiteral("SELECT to_regclass('trainings') IS NOT NULL")) != QLatin1String("t"))
            return QStringLiteral("0");
        return cluster.psql(QStringLiteral("SELECT count(*) FROM trainings"));
    }

    // Dropping the schema takes the version table with it, so the next station starts from an
    // empty database and makes its tables anew. The trigger function that unusableServer creates
    // goes the same way. Needs a running server.
    void emptyServer()
    {
        QVERIFY(!cluster.psql(QStringLiteral("DROP SCHEMA public CASCADE; CREATE SCHEMA public")).isNull());
    }

    // Starts a station process; its output is kept for the test to read.
    std::unique_ptr<QProcess> station(const QString &ini, const QString &records, const QStringList &arguments)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set for the child alone, so two stations can run at once with different settings and
        // this process keeps its own.
        environment.insert(QStringLiteral("KORVEX_STATION_INI"), ini);
        process->setProcessEnvironment(environment);
        // Kept apart so that standard output holds the "link" lines the tests search and standard
        // error the reason for a failure.
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        process->start(QStringLiteral(LABSTATION), QStringList{QStringLiteral("--records"), records} + arguments);
        process->waitForStarted();
        // The caller owns the process. Destroying a QProcess kills a station that is still
        // running, so a test that fails early leaves none behind.
        return process;
    }

    // Waits for a station process to end; true when it ended synced.
    bool synced(QProcess &process, int ms = 120000)
    {
        if (!process.waitForFinished(ms))
            return false;
        // The exit status is looked at first because the exit code means nothing after a crash. Of
        // the codes, 1 is a failed setup and 2 is labstation's own timeout.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            qWarning().noquote() << "station ended with" << process.exitCode() << process.readAllStandardError();
            return false;
        }
        return true;
    }

    // A station's record of the user "Gus", saved at `saved`.
    static void writeUser(const QString &base, const QString &pin, int volume, const QDateTime &saved, int totalTime = 0)
    {
        UserRecord record;
        record.setName(QStringLiteral("Gus"));
        record.setPin(pin);
        record.volume = volume;
        record.totalTime = totalTime;
        record.setRecordingsFolder(base + QStringLiteral("records/Gus/"));
        QVERIFY(QDir().mkpath(record.recordingsFolder()));
        const QString file = base + QStringLiteral("users/Gus.usr");
        QVERIFY(TestEnv::writeFile(file, record.toBytes()));
        // The moment of saving reaches the station only as the file's modification time. It is set
        // after the write, which would otherwise replace it with the present, and Qt can set it
        // only on an open file.
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(saved, QFileDevice::FileModificationTime));
    }

    // One run of a station's sending thread until it is synced.
    static void syncOnce(const QString &ini, const QString &base)
    {
        // labServerSettings reads the variable from this process, so it has to be set first.
        // cleanup removes it again after the test.
        qputenv("KORVEX_STATION_INI", ini.toUtf8());
        const std::optional<LabServerSettings> settings = labServerSettings();
        QVERIFY(settings);
        // Declared before sync so that it outlives it, as the slot writes to it. Each signal sets
        // it anew, so an earlier Synced doesn't count once the link has changed.
        bool synced = false;
        LabSync sync(*settings, base + QStringLiteral("users/"), base + QStringLiteral("records/"), 100);
        connect(&sync, &LabSync::linkChanged, &sync, [&](LabLink link, int waiting) { synced = link == LabLink::Synced && waiting == 0; });
        // Started after the connection is made, or the first change of the link could be missed.
        sync.start();
        QVERIFY(TestEnv::waitFor([&] { return synced; }, 120000));
    }

    // Asks for at least the number, not exactly it: the station goes on sending between two looks
    // and may pass it.
    bool serverCountReaches(int least, int ms)
    {
        return TestEnv::waitFor([&] { return count().toInt() >= least; }, ms);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(cluster.start(&error), qPrintable(error));
    }

    // Runs before every test and every data row, so no user or setting is carried over from the
    // one before.
    void init() { TestEnv::resetGlobals(); }

    void cleanup()
    {
        // Runs after a failed test too, so the next one can't pick up the settings of the last,
        // and the connection name "reads" is free to be opened again.
        qunsetenv("KORVEX_STATION_INI");
        LabConnection::close(QStringLiteral("reads"));
    }

    // Every field arrives as the station logged it, names and texts taken as values, never as
    // SQL; a training sent again (its confirmation lost) is stored once.
    void sendsEveryFieldOnce()
    {
        emptyServer();
        const QString folder = caseFolder();
        qputenv("KORVEX_STATION_INI", cluster.writeStationIni(folder + QStringLiteral("etc"), QStringLiteral("Room 2'; DROP TABLE stations; --")).toUtf8());
        const QString records = folder + QStringLiteral("records/");
        // The tab is also what separates the fields of an outbox line, and %0A looks like an
        // escaped line break, so the name tests the outbox format as well as the SQL.
        const QString hostile = QStringLiteral("Robert'); DROP TABLE trainings; --\t%0A\\ \u00e9");
        // The folder has a plain name on purpose: the server can learn the trainee's name only
        // from the outbox lines.
        const QString user = records + QStringLiteral("u/");
        QVERIFY(QDir().mkpath(user));
        QVector<TrainingSession> sessions;
        // Of the trainings 0 to 5, numbers 0 and 3 are recorded and 0 and 4 are tasks with
        // answers.
        for (int i = 0; i < 6; ++i) {
            sessions.append(labTraining(i, labFirstStart()));
            QVERIFY(LabOutbox::append(user, hostile, sessions.last()));
        }
        TrainingMotion motion;
        motion.mmPerPixel = 0.25;
        motion.metrics.left.path_mm = 812.5;
        // Training 4 goes into the outbox a second time, now with motion figures and the same
        // start. The outbox then has 7 lines for 6 trainings, and sessions holds the version that
        // should win.
        TrainingSession withMotion = sessions[4];
        withMotion.motion = motion;
        sessions.replace(4, withMotion);
        QVERIFY(LabOutbox::append(user, hostile, withMotion));

        const std::optional<LabServerSettings> settings = labServerSettings();
        QVERIFY(settings);
        QVector<QPair<LabLink, int>> links;
        {
            // In a block of its own, so that this sender is gone before the results are checked
            // and before the second one below starts.
            LabSync sync(*settings, folder + QStringLiteral("users/"), records, 100);
            connect(&sync, &LabSync::linkChanged, this, [&](LabLink link, int waiting) { links.append({link, waiting}); });
            sync.start();
            QVERIFY(TestEnv::waitFor([&] { return !links.isEmpty() && links.last() == qMakePair(LabLink::Synced, 0); }, 120000));
            // Waiting counts lines of the outbox, not different trainings: the 6 and the repeated
            // one.
            QVERIFY(links.contains(qMakePair(LabLink::Waiting, 7)));
        }
        QCOMPARE(count(), QStringLiteral("6"));
        QCOMPARE(cluster.psql(QStringLiteral("SELECT name FROM trainees")), hostile);
        QCOMPARE(cluster.psql(QStringLiteral("SELECT name FROM stations")), QStringLiteral("Room 2'; DROP TABLE stations; --"));
        // The mark is a byte position in the outbox. Equal to the file size, it says that every
        // line was confirmed.
        QCOMPARE(LabOutbox::sentOffset(user), QFileInfo(LabOutbox::outboxPath(user)).size());

        // What the server holds reads back as the station logged it; the later line of the same
        // training (here with its motion figures) is the one kept.
        QString error;
        QVERIFY2(LabConnection::open(*settings, QStringLiteral("reads"), &error), qPrintable(error));
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("reads"), false);
        QVector<LabReads::StationTraining> stored;
        // Asked for in capitals, as the server is to find a trainee whatever the case of the name.
        QVERIFY2(LabReads::trainingsOf(db, hostile.toUpper(), &stored, &error), qPrintable(error));
        QCOMPARE(stored.size(), 6);
        for (int i = 0; i < 6; ++i) {
            // Compared as log lines, which covers the fields of a training in one go. Index i fits
            // because the trainings come back in the order of their starts.
            QCOMPARE(trainingLogLine(stored[i].session), trainingLogLine(sessions[i]));
            QCOMPARE(stored[i].station, settings->station);
        }
        // Only the recorded trainings have a row here: number 0 with 30 + 0 seconds at 08:00 and
        // number 3 with 30 + 3 seconds at 08:03.
        QCOMPARE(cluster.psql(QStringLiteral("SELECT string_agg(name || ':' || seconds, ',' ORDER BY name) FROM recordings")),
                 QStringLiteral("2026_12_01T08_00_00.mp4:30,2026_12_01T08_03_00.mp4:33"));

        // The marks lost (a station killed between the server's confirmation and the mark):
        // everything goes again, and is stored once.
        QVERIFY(QFile::remove(LabOutbox::sentMarkPath(user)));
        {
            LabSync sync(*settings, folder + QStringLiteral("users/"), records, 100);
            // The list still ends with Synced and 0 from the first run, which would satisfy the
            // wait below before anything was sent.
            links.clear();
            connect(&sync, &LabSync::linkChanged, this, [&](LabLink link, int waiting) { links.append({link, waiting}); });
            sync.start();
            QVERIFY(TestEnv::waitFor([&] { return !links.isEmpty() && links.last() == qMakePair(LabLink::Synced, 0); }, 120000));
        }
        QCOMPARE(count(), QStringLiteral("6"));
        // The recordings are stored beside the trainings and must not double either.
        QCOMPARE(cluster.psql(QStringLiteral("SELECT count(*) FROM recordings")), QStringLiteral("2"));
    }

    // Two stations, one lab: the same trainee (their name typed in another case) trains at both;
    // each training is stored once, and the lab table counts the trainee once with both.
    void twoStations()
    {
        emptyServer();
        const QString folder = caseFolder();
        const QString iniA = cluster.writeStationIni(folder + QStringLiteral("a"), QStringLiteral("Station 1"));
        const QString iniB = cluster.writeStationIni(folder + QStringLiteral("b"), QStringLiteral("Station 2"));
        // Station 1 logs the trainings 0 to 39, starting from 08:00 to 08:39. Station 2 logs 25
        // from an offset of 20, so 20 to 44, starting from 08:20 to 08:44. Both run at the same
        // time and may try to make the tables together.
        auto a = station(iniA, folder + QStringLiteral("a/records"), {QStringLiteral("--trainee"), QStringLiteral("Anna Berg"),
                                                                       QStringLiteral("--queue"), QStringLiteral("40"), QStringLiteral("--sync")});
        auto b = station(iniB, folder + QStringLiteral("b/records"), {QStringLiteral("--trainee"), QStringLiteral("anna BERG"),
                                                                       QStringLiteral("--queue"), QStringLiteral("25"), QStringLiteral("--offset"),
                                                                       QStringLiteral("20"), QStringLiteral("--sync")});
        QVERIFY(synced(*a));
        // 40 + 25 = 65, although 20 starts occur at both stations: the station is part of what
        // makes a training its own.
        QVERIFY(synced(*b));
        // Both stations sent the trainings from 20 to 39 minutes (the same starts, different stations).
        QCOMPARE(count(), QStringLiteral("65"));
        QCOMPARE(cluster.psql(QStringLiteral("SELECT count(*) FROM trainees")), QStringLiteral("1"));

        qputenv("KORVEX_STATION_INI", iniA.toUtf8());
        const std::optional<LabServerSettings> settings = labServerSettings();
        QVERIFY(settings);
        QString error;
        QVERIFY2(LabConnection::open(*settings, QStringLiteral("reads"), &error), qPrintable(error));
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("reads"), false);
        QVector<LabReads::TableRow> table;
        QVERIFY2(LabReads::labTable(db, &table, &error), qPrintable(error));
        QCOMPARE(table.size(), 1);
        QCOMPARE(table[0].trainings, 65);
        QCOMPARE(table[0].stations, 2);
        // Worked out from the same generator the stations use. Each training lasts 30 + i seconds
        // here, so the sums are 1980 for station 1 and 1550 for station 2, 3530 in all.
        qint64 seconds = 0;
        for (int i = 0; i < 40; ++i)
            seconds += labTraining(i, labFirstStart()).seconds;
        for (int i = 20; i < 45; ++i)
            seconds += labTraining(i, labFirstStart()).seconds;
        QCOMPARE(table[0].seconds, seconds);
        // The latest training is number 44, which only station 2 has.
        QCOMPARE(table[0].lastStart, labFirstStart().addSecs(44 * 60));

        QVector<LabReads::StationTraining> trainings;
        QVERIFY2(LabReads::trainingsOf(db, QStringLiteral("ANNA berg"), &trainings, &error), qPrintable(error));
        QCOMPARE(trainings.size(), 65);
        // The order is by start. Only station 1 has trainings before 08:20 and only station 2 has
        // any after 08:39, so both ends are certain.
        QCOMPARE(trainings.first().station, QStringLiteral("Station 1"));
        QCOMPARE(trainings.last().station, QStringLiteral("Station 2"));

        QVector<LabReads::Station> quiet;
        // Quiet are the stations that last sent before the given time. With yesterday as the limit
        // there are none; with a limit one minute ahead both must appear, which shows that the
        // empty answer above wasn't empty for another reason.
        QVERIFY2(LabReads::quietStations(db, QDateTime::currentDateTimeUtc().addDays(-1), &quiet, &error), qPrintable(error));
        QVERIFY(quiet.isEmpty());
        QVERIFY2(LabReads::quietStations(db, QDateTime::currentDateTimeUtc().addSecs(60), &quiet, &error), qPrintable(error));
        QCOMPARE(quiet.size(), 2);
        QVERIFY(qAbs(quiet[0].lastSent.secsTo(QDateTime::currentDateTimeUtc())) < 300);

        // Station 1's copy of the lab, for when the server cannot be reached: the trainee's
        // progress there holds their own log and station 2's trainings, each once.
        const QString records = folder + QStringLiteral("a/records/");
        // The station process may already have written a copy. Without removing it, the wait below
        // could be satisfied by the old one.
        QFile::remove(LabCache::path(records));
        // One second early, so that a time cut to whole seconds still passes the comparison with
        // asOf.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        syncOnce(iniA, folder + QStringLiteral("a/"));
        std::optional<LabCache::Content> cache;
        // read gives nothing for a missing or unfinished file, so it is asked again until a whole
        // copy is there.
        QVERIFY(TestEnv::waitFor([&] { return (cache = LabCache::read(LabCache::path(records))).has_value(); }, 60000));
        QVERIFY(cache->asOf >= before && cache->asOf <= QDateTime::currentDateTimeUtc());
        // The copy holds the data of the whole lab, so neither the group nor others may read it.
        QCOMPARE(QFileInfo(LabCache::path(records)).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QCOMPARE(cache->trainees.size(), 1);
        QCOMPARE(cache->trainees[0].name.toCaseFolded(), QStringLiteral("anna berg")); // as the first to send spelt it
        QCOMPARE(cache->trainings.size(), 65);
        // labstation names the folder after the trainee as typed at that station, hence "Anna
        // Berg" here.
        const QVector<TrainingSession> local = readTrainingLog(trainingLogPath(records + QStringLiteral("Anna Berg/"))).sessions;
        QCOMPARE(local.size(), 40);
        // The copy contains station 1's 40 trainings as well, and so does the local log. The
        // station's name tells the function which are its own; simply adding the two would give
        // 105, not 65.
        const QVector<LabReads::StationTraining> everywhere = LabCache::trainingsEverywhere(*cache, QStringLiteral("ANNA berg"), QStringLiteral("Station 1"), local);
        QCOMPARE(everywhere.size(), 65);
        int atStation2 = 0;
        for (int i = 0; i < everywhere.size(); ++i) {
            atStation2 += everywhere[i].station == QLatin1String("Station 2");
            if (i > 0)
                QVERIFY(everywhere[i - 1].session.start <= everywhere[i].session.start);
        }
        QCOMPARE(atStation2, 25);
        // A recording made at station 2 is known there by name.
        const auto recorded = std::find_if(everywhere.begin(), everywhere.end(), [](const LabReads::StationTraining &t) {
            return t.station == QLatin1String("Station 2") && t.session.recorded;
        });
        // The first one in order is number 21, as 21 is the first multiple of 3 among station 2's
        // trainings.
        QVERIFY(recorded != everywhere.end());
        QVERIFY(!recorded->session.videoName.isEmpty());
    }

    void cacheNotWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The trainee line itself is complete. What is missing is the closing asof line, the sign
        // that the writer got to the end.
        QTest::newRow("no asof line") << QByteArray("trainee\tAnna\t1234\t0\t0\t.\n");
        // Stops in the middle of a field, without the lone dot that closes a line.
        QTest::newRow("cut in a training") << QByteArray("trainee\tAnna\t1234\t0\t0\t.\ntraining\tAnna\tS1\t2026-12-01T08:00:00\t30\tstop");
        // asof is there but not last, so it can't vouch for what follows it.
        QTest::newRow("lines after asof") << QByteArray("asof\t2027-01-04T10:00:00Z\t.\ntrainee\tAnna\t1234\t0\t0\t.\n");
        // The form of the line is right and only the time can't be read.
        QTest::newRow("bad time") << QByteArray("asof\tyesterday\t.\n");
    }

    // A copy that is not whole is not used.
    void cacheNotWhole()
    {
        QFETCH(QByteArray, bytes);
        const QString path = caseFolder() + QStringLiteral("lab_cache.txt");
        QVERIFY(TestEnv::writeFile(path, bytes));
        QVERIFY(!LabCache::read(path));
        // The other direction, repeated for each row: a whole copy written by toBytes is read back
        // unchanged. The names carry a tab and a percent sign, which the tab-separated format has
        // to escape.
        LabCache::Content content;
        content.asOf = QDateTime(QDate(2027, 1, 4), QTime(10, 0), Qt::UTC);
        content.trainees.append({QStringLiteral("A\tB%"), QStringLiteral("0042"), true, false, {}});
        content.trainings.append({labTraining(3, labFirstStart()), QStringLiteral("Room\t2"), QStringLiteral("A\tB%")});
        QVERIFY(TestEnv::writeFile(path, LabCache::toBytes(content)));
        const std::optional<LabCache::Content> back = LabCache::read(path);
        QVERIFY(back);
        QCOMPARE(back->asOf, content.asOf);
        QCOMPARE(back->trainees[0].name, content.trainees[0].name);
        QCOMPARE(back->trainees[0].instructor, true);
        QCOMPARE(back->trainings[0].station, QStringLiteral("Room\t2"));
        QCOMPARE(trainingLogLine(back->trainings[0].session), trainingLogLine(content.trainings[0].session));
    }

    // A user's settings follow the latest change at any station; a record saved again without a
    // change (a training added to its total) moves nothing; an instructor's archive stays.
    void settingsFollowTheLatestChange()
    {
        emptyServer();
        const QString a = caseFolder();
        const QString b = caseFolder();
        const QString iniA = cluster.writeStationIni(a + QStringLiteral("etc"), QStringLiteral("Station 1"));
        const QString iniB = cluster.writeStationIni(b + QStringLiteral("etc"), QStringLiteral("Station 2"));
        // One line with pin, volume, the station that made the last change and the archived flag.
        // A second trainee row would add a line and fail the comparison.
        const auto server = [&] {
            return cluster.psql(QStringLiteral("SELECT p.pin || ' ' || p.volume || ' ' || s.name || ' ' || p.archived"
                                               " FROM trainees p JOIN stations s ON s.id = p.settings_changed_by"));
        };
        // An hour back, so that even the last change below, 2400 seconds later, still lies 20
        // minutes in the past.
        const QDateTime t0 = QDateTime::currentDateTimeUtc().addSecs(-3600);
        writeUser(a, QStringLiteral("1111"), 30, t0);
        syncOnce(iniA, a);
        QCOMPARE(server(), QStringLiteral("1111 30 Station 1 false"));
        writeUser(b, QStringLiteral("2222"), 80, t0.addSecs(600));
        syncOnce(iniB, b);
        QCOMPARE(server(), QStringLiteral("2222 80 Station 2 false"));
        // Station 1 starts again with its older settings; then saves its record later, only its
        // total changed.
        syncOnce(iniA, a);
        // Station 1's file is still dated t0, ten minutes before station 2's change, so sending it
        // again alters nothing.
        QCOMPARE(server(), QStringLiteral("2222 80 Station 2 false"));
        // The file is now the newest, but pin 1111 and volume 30 are what station 1 had before.
        // Going by the file time alone would put these old settings back over station 2's.
        writeUser(a, QStringLiteral("1111"), 30, t0.addSecs(1200), 5000);
        syncOnce(iniA, a);
        QCOMPARE(server(), QStringLiteral("2222 80 Station 2 false"));
        // A change made later at station 1 holds.
        writeUser(a, QStringLiteral("1111"), 45, t0.addSecs(1800));
        syncOnce(iniA, a);
        // This time the volume did change, from 30 to 45, and the pin 1111 comes along with it.
        QCOMPARE(server(), QStringLiteral("1111 45 Station 1 false"));
        // Set directly on the server, as no station writes it here. Station 2's later settings
        // must arrive without clearing it.
        QVERIFY(!cluster.psql(QStringLiteral("UPDATE trainees SET archived = true")).isNull());
        writeUser(b, QStringLiteral("2222"), 60, t0.addSecs(2400));
        syncOnce(iniB, b);
        QCOMPARE(server(), QStringLiteral("2222 60 Station 2 true"));
        QCOMPARE(cluster.psql(QStringLiteral("SELECT count(*) FROM trainees")), QStringLiteral("1"));
    }

    // The server stops in the middle of a send and comes back: the station carries on from its
    // first unconfirmed training; nothing is lost and nothing stored twice.
    void serverStoppedDuringSend()
    {
        emptyServer();
        const QString folder = caseFolder();
        const QString ini = cluster.writeStationIni(folder + QStringLiteral("etc"), QStringLiteral("Station 3"));
        auto process = station(ini, folder + QStringLiteral("records"), {QStringLiteral("--trainee"), QStringLiteral("Cleo"),
                                                                          QStringLiteral("--trainees"), QStringLiteral("3"), QStringLiteral("--queue"),
                                                                          QStringLiteral("1000"), QStringLiteral("--sync")});
        // Twenty stored trainings show that the send is under way, with most of the 1000 still to
        // come.
        QVERIFY(serverCountReaches(20, 180000));
        QVERIFY(cluster.stop());
        QVERIFY(TestEnv::waitFor([&] { return process->readAllStandardOutput().contains("link unreachable"); }, 120000));
        // Losing the server must not end the station; it has to be alive to try again.
        QCOMPARE(process->state(), QProcess::Running);
        QString error;
        QVERIFY2(cluster.start(&error), qPrintable(error));
        const int before = count().toInt();
        // Guards the test itself: with all 1000 already stored at the stop, the rest would prove
        // nothing about an interrupted send.
        QVERIFY2(before < 1000, "the server stopped only after the whole send");
        QVERIFY(synced(*process));
        QCOMPARE(count(), QStringLiteral("1000"));
        // Together with the total above this rules out a duplicate hidden by a lost training: 1000
        // rows and 1000 different pairs.
        QCOMPARE(cluster.psql(QStringLiteral("SELECT count(DISTINCT (trainee_id, start)) FROM trainings")), QStringLiteral("1000"));
    }

    // A station offline for 500 trainings catches up on its own once the server is there.
    void offlineCatchesUp()
    {
        emptyServer();
        const QString folder = caseFolder();
        const QString ini = cluster.writeStationIni(folder + QStringLiteral("etc"), QStringLiteral("Station 4"));
        // Stopped only after emptyServer, which needs it running, and before the station starts,
        // so that the station has never seen the server.
        QVERIFY(cluster.stop());
        auto process = station(ini, folder + QStringLiteral("records"), {QStringLiteral("--trainee"), QStringLiteral("Dora"),
                                                                          QStringLiteral("--queue"), QStringLiteral("500"), QStringLiteral("--sync")});
        QByteArray output;
        // Each read takes away what it returns and a line can arrive in pieces, so the output is
        // collected before it is searched.
        QVERIFY(TestEnv::waitFor([&] { output += process->readAllStandardOutput(); return output.contains("link unreachable 500"); }, 120000));
        // The trainings stay in the station's own log meanwhile, as without a lab server.
        QCOMPARE(readTrainingLog(trainingLogPath(folder + QStringLiteral("records/Dora/"))).sessions.size(), 500);
        QString error;
        QVERIFY2(cluster.start(&error), qPrintable(error));
        // Includes the time until the station tries the server again, not just the sending.
        QElapsedTimer catchingUp;
        catchingUp.start();
        QVERIFY(synced(*process));
        qInfo("500 trainings caught up in %lld ms", catchingUp.elapsed());
        QCOMPARE(count(), QStringLiteral("500"));
        // Catches seconds stored wrongly as well as missing rows. The length is 30 + i % 300, so
        // the 500 trainings come to 15000 + 44850 + 19900 = 79750 seconds.
        QCOMPARE(cluster.psql(QStringLiteral("SELECT sum(seconds) FROM trainings")),
                 QString::number([] { qint64 s = 0; for (int i = 0; i < 500; ++i) s += labTraining(i, labFirstStart()).seconds; return s; }()));
    }

    void killedDuringSend_data()
    {
        QTest::addColumn<bool>("cutLine");
        QTest::newRow("killed while sending") << false;
        QTest::newRow("and a line cut short") << true;
    }

    // A station killed in the middle of a send finds its outbox sound at the next start and
    // sends the rest, each training once.
    void killedDuringSend()
    {
        QFETCH(bool, cutLine);
        emptyServer();
        const QString folder = caseFolder();
        const QString ini = cluster.writeStationIni(folder + QStringLiteral("etc"), QStringLiteral("Station 5"));
        const QString records = folder + QStringLiteral("records");
        auto process = station(ini, records, {QStringLiteral("--trainee"), QStringLiteral("Emil"), QStringLiteral("--queue"),
                                              QStringLiteral("600"), QStringLiteral("--sync")});
        // Waits until the send has begun; SIGKILL then gives the station no chance to finish a
        // write or tidy up.
        QVERIFY(serverCountReaches(20, 180000));
        ::kill(pid_t(process->processId()), SIGKILL);
        QVERIFY(process->waitForFinished(60000));
        const int before = count().toInt();
        QVERIFY2(before < 600, "killed only after the whole send");
        const QString user = records + QStringLiteral("/Emil/");
        // The mark may lag behind what the server holds, but it must not point beyond the end of
        // the outbox.
        QVERIFY(LabOutbox::sentOffset(user) <= QFileInfo(LabOutbox::outboxPath(user)).size());
        if (cutLine) {
            // Killed while a training was being queued: half a line at the end of the outbox.
            QFile outbox(LabOutbox::outboxPath(user));
            // Appended without a line break at the end, so the next training queued meets an
            // unfinished line.
            QVERIFY(outbox.open(QIODevice::Append));
            outbox.write("Emil\t2026-12-09T08:00:00\t40\tstopw");
        }
        // With a cut line, one more training is logged behind it. The offset of 600 gives it a
        // start of its own at 18:00, as the first run used the minutes 0 to 599. Without one,
        // nothing is queued and only the rest is sent.
        auto again = station(ini, records, {QStringLiteral("--trainee"), QStringLiteral("Emil"), QStringLiteral("--queue"),
                                            QString::number(cutLine ? 1 : 0), QStringLiteral("--offset"), QStringLiteral("600"), QStringLiteral("--sync")});
        QVERIFY(synced(*again));
        // 601 is the 600 and the new one. The half line, dated 9 December, must neither count as a
        // training nor swallow the one written after it.
        QCOMPARE(count(), QString::number(cutLine ? 601 : 600));
        QCOMPARE(LabOutbox::sentOffset(user), QFileInfo(LabOutbox::outboxPath(user)).size());
    }

    void unusableServer_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("garbage");
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a database server") << QString() << true << int(LabLink::Unreachable) << QStringLiteral("lab server unreachable");
        QTest::newRow("tables of a newer station") << QStringLiteral("CREATE TABLE korvex_schema (version integer); INSERT INTO korvex_schema VALUES (40)")
                                                   << false << int(LabLink::Refused) << QStringLiteral("newer than this station");
        // The SQL of this row and the next only fills the column. The test replaces it once a
        // station has made the tables that it alters.
        QTest::newRow("a training column gone") << QStringLiteral("SELECT 1") << false << int(LabLink::Refused) << QStringLiteral("lab server answer not usable");
        QTest::newRow("trainings refused") << QStringLiteral("SELECT 1") << false << int(LabLink::Refused) << QStringLiteral("lab server answer not usable");
    }

    // A server that answers what the station cannot use: a clear line in the log, the link shown
    // as such, and the outbox and the training log as they were.
    void unusableServer()
    {
        QFETCH(QString, sql);
        QFETCH(bool, garbage);
        QFETCH(int, link);
        QFETCH(QString, message);
        emptyServer();
        // Started for each row, though only the garbage row points the station at it.
        GarbageServer fake;
        const QString folder = caseFolder();
        QString ini = cluster.writeStationIni(folder + QStringLiteral("etc"), QStringLiteral("Station 6"));
        if (garbage) {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Changes only the port in the settings. psql still talks to the real cluster, so the
            // count at the end is that of the real server.
            QByteArray content = file.readAll().replace(QByteArray::number(cluster.port()), QByteArray::number(fake.port));
            file.close();
            QVERIFY(TestEnv::writeFile(ini, content));
        }
        const QString records = folder + QStringLiteral("records/");
        // The station at the latest version first, for the cases that spoil its tables after.
        if (QTest::currentDataTag() == QByteArray("a training column gone") || QTest::currentDataTag() == QByteArray("trainings refused")) {
            // Nothing is queued, so this run makes the tables and ends as soon as it is synced.
            auto first = station(ini, records, {QStringLiteral("--sync")});
            QVERIFY(synced(*first));
            // Either way the version still reads as the latest, so the trouble shows only when a
            // training is sent: one server lacks a column, the other raises an error on every
            // insert.
            sql = QTest::currentDataTag() == QByteArray("a training column gone")
                ? QStringLiteral("ALTER TABLE trainings DROP COLUMN motion")
                : QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'no more'; END$$;"
                                 "CREATE TRIGGER refuse BEFORE INSERT ON trainings FOR EACH ROW EXECUTE FUNCTION refuse()");
        }
        QVERIFY(!cluster.psql(sql).isNull());
        qputenv("KORVEX_STATION_INI", ini.toUtf8());
        // currentUser points into userList, and appending may move the elements. It is cleared
        // first and set again only when the new record is in place.
        currentUser = nullptr;
        UserRecord record;
        record.setName(QStringLiteral("Fay"));
        record.setRecordingsFolder(records + QStringLiteral("Fay/"));
        QVERIFY(QDir().mkpath(record.recordingsFolder()));
        userList.append(record);
        currentUser = &userList.last();
        // Logs for currentUser, both to the training log and to the outbox; the two files are kept
        // below to compare with later.
        for (int i = 0; i < 3; ++i)
            QVERIFY(logTraining(labTraining(i, labFirstStart())));
        const QByteArray outbox = TestEnv::readFile(LabOutbox::outboxPath(record.recordingsFolder()));
        const QByteArray log = TestEnv::readFile(trainingLogPath(record.recordingsFolder()));
        QCOMPARE(outbox.count('\n'), 3);

        // Qt fails the test if this line isn't logged, so this is a check and not only a way to
        // quiet the output. It is escaped because the text is meant literally.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(message)));
        QVector<QPair<LabLink, int>> links;
        {
            LabSync sync(*labServerSettings(), folder + QStringLiteral("users/"), records, 100);
            connect(&sync, &LabSync::linkChanged, this, [&](LabLink l, int waiting) { links.append({l, waiting}); });
            sync.start();
            // All 3 still wait: a training that was refused isn't taken as sent.
            QVERIFY(TestEnv::waitFor([&] { return !links.isEmpty() && links.last() == qMakePair(LabLink(link), 3); }, 120000));
            // It keeps trying, and keeps everything for when the server is mended.
            QTest::qWait(400);
            QCOMPARE(links.last(), qMakePair(LabLink(link), 3));
        }
        QCOMPARE(TestEnv::readFile(LabOutbox::outboxPath(record.recordingsFolder())), outbox);
        QCOMPARE(TestEnv::readFile(trainingLogPath(record.recordingsFolder())), log);
        // No mark was set, so the next start would send from the first training on.
        QCOMPARE(LabOutbox::sentOffset(record.recordingsFolder()), 0);
        QCOMPARE(count(), QStringLiteral("0"));
    }

    // The password is taken only from a file no one but the station's account can read.
    void passwordFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("symlink");
        QTest::addColumn<bool>("usable");
        QTest::newRow("owner only") << 0600 << false << true;
        QTest::newRow("read only") << 0400 << false << true;
        QTest::newRow("group may read") << 0640 << false << false;
        QTest::newRow("anyone may read") << 0644 << false << false;
        // The file behind the link is itself acceptable with 0600; it is the link that makes it
        // unusable.
        QTest::newRow("through a link") << 0600 << true << false;
    }

    void passwordFile()
    {
        QFETCH(int, mode);
        QFETCH(bool, symlink);
        QFETCH(bool, usable);
        const QString folder = caseFolder();
        const QString file = folder + QStringLiteral("lab_password");
        // Two lines, to show that only the first is the password and that its line break is not
        // part of it.
        QVERIFY(TestEnv::writeFile(file, "s3cret pass\nsecond line\n"));
        // Set explicitly, because the mode of a newly written file depends on the umask.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
        QString path = file;
        if (symlink) {
            path = folder + QStringLiteral("link");
            QVERIFY(QFile::link(file, path));
        }
        QString problem;
        const QString password = LabConnection::readPassword(path, &problem);
        QCOMPARE(password, usable ? QStringLiteral("s3cret pass") : QString());
        // An explanation is given exactly when the password is refused, never beside a usable one.
        QCOMPARE(problem.isEmpty(), usable);
        // The explanation may end up in a log, so it must not quote the file.
        QVERIFY(!problem.contains(QLatin1String("s3cret")));
    }
};

KORVEX_TEST_MAIN(TestLabSync)
#include "tst_labsync.moc"
