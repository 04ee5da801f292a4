/*
 * Runs station processes against one database server and compares what LabTraineeSource shows at
 * each station with what was sent. bothStationsShowBoth() is one long sequence in which each step
 * builds on those before: trainings are queued and sent, viewed from both stations, a delete and
 * an unarchive travel between them, and last the server is stopped to test the copy. A station is
 * known by its ini file, which runStation() hands to the child process and settingsOf() reads in
 * this one. The lambda check() holds the expectations that stay the same with and without the
 * server.
 */
#include "tests/common/pgcluster.h"
#include "tests/common/testenv.h"
#include "tests/labserver/labtraining.h"

#include "base/globals.h"
#include "base/installation.h"
#include "lab/labtable.h"
#include "lab/labtrainees.h"
#include "labserver/labrequests.h"
#include "scenarios/scenariofile.h"

#include <QDir>
#include <QProcess>

// A trainee who trains at two stations of one lab (a private PostgreSQL cluster, each station a
// process of its own), as each station then shows them: their trainings at both, each once, from
// the server, and from the station's copy of the lab, as of when it was taken, once the server
// is gone.
class TestLabTrainees : public QObject
{
    Q_OBJECT

    PgCluster cluster;

    // Runs a station process until it has sent everything; false when it did not.
    bool runStation(const QString &ini, const QStringList &arguments)
    {
        // The ini path goes into the child's environment only, so this process's own settings stay
        // as they are between runs.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KORVEX_STATION_INI"), ini);
        process.setProcessEnvironment(environment);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QStringLiteral(LABSTATION), arguments + QStringList{QStringLiteral("--sync")});
        // Fails on a run of more than two minutes, on a crash and on an exit code other than 0.
        // The exit code means something only after a normal exit, so that is asked first. A
        // process still running is killed when the QProcess goes out of scope.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            qWarning().noquote() << "station ended with" << process.exitCode() << process.readAllStandardError();
            return false;
        }
        return true;
    }

    // labServerSettings() finds its ini through the environment, so the variable is set just
    // around the call; left in place, it would steer later reads too. The result can be empty, so
    // callers check it before use.
    static std::optional<LabServerSettings> settingsOf(const QString &ini)
    {
        qputenv("KORVEX_STATION_INI", ini.toUtf8());
        std::optional<LabServerSettings> settings = labServerSettings();
        qunsetenv("KORVEX_STATION_INI");
        return settings;
    }

private slots:
    // Runs once before the tests. If it fails, Qt Test does not run them, so none meets a server
    // that did not start.
    void initTestCase()
    {
        QString error;
        QVERIFY2(cluster.start(&error), qPrintable(error));
    }

    void bothStationsShowBoth()
    {
        // Each station has a folder tree of its own, so trainings can pass between them only
        // through the server.
        const QString a = TestEnv::root() + QStringLiteral("/a/");
        const QString b = TestEnv::root() + QStringLiteral("/b/");
        const QString iniA = cluster.writeStationIni(a + QStringLiteral("etc"), QStringLiteral("Station 1"));
        const QString iniB = cluster.writeStationIni(b + QStringLiteral("etc"), QStringLiteral("Station 2"));
        // Gus has a record at station 1 only; he trains 6 times there and 4 times at station 2.
        UserRecord gus;
        gus.setName(QStringLiteral("Gus"));
        gus.setPin(QStringLiteral("2468"));
        gus.setRecordingsFolder(a + QStringLiteral("records/Gus/"));
        QVERIFY(TestEnv::writeFile(a + QStringLiteral("users/Gus.usr"), gus.toBytes()));
        // Without --queue, these arguments make a run that only syncs, so they serve the first
        // run, with six trainings added, and the later ones.
        const QStringList atA{QStringLiteral("--records"), a + QStringLiteral("records"), QStringLiteral("--users"), a + QStringLiteral("users"),
                              QStringLiteral("--trainee"), QStringLiteral("Gus")};
        QVERIFY(runStation(iniA, atA + QStringList{QStringLiteral("--queue"), QStringLiteral("6")}));
        // The offset numbers station 2's trainings 100 to 103, apart from station 1's 0 to 5, so
        // no two are the same and the server has to hold 6 + 4 = 10.
        QVERIFY(runStation(iniB, {QStringLiteral("--records"), b + QStringLiteral("records"), QStringLiteral("--trainee"), QStringLiteral("Gus"),
                                  QStringLiteral("--queue"), QStringLiteral("4"), QStringLiteral("--offset"), QStringLiteral("100")}));
        // Station 1 runs again and takes its copy of the lab, station 2's trainings in it.
        QVERIFY(runStation(iniA, atA));
        QCOMPARE(cluster.psql(QStringLiteral("SELECT count(*) FROM trainings")), QStringLiteral("10"));

        const std::optional<LabServerSettings> settingsA = settingsOf(iniA);
        const std::optional<LabServerSettings> settingsB = settingsOf(iniB);
        QVERIFY(settingsA && settingsB);
        // The two views differ on their local side: station 1 has Gus as its one user, station 2
        // has nobody.
        const auto localA = std::make_shared<LocalTraineeSource>(QVector<UserRecord>{gus}, a + QStringLiteral("users/"), QStringLiteral("Gus"));
        const auto noneAtB = std::make_shared<LocalTraineeSource>(QVector<UserRecord>{}, b + QStringLiteral("users/"), QString());
        const QVector<ScenarioRecord> tasks = loadScenarios(QString());
        // labTraining() gives the training for a number, so the ten can be made again here. Only
        // those whose task is in the catalogue have a cell in the lab table, and just these are
        // counted.
        int taskAttempts = 0;
        for (int i : {0, 1, 2, 3, 4, 5, 100, 101, 102, 103}) {
            const int id = labTraining(i, labFirstStart()).scenarioId;
            taskAttempts += std::any_of(tasks.begin(), tasks.end(), [id](const ScenarioRecord &t) { return t.id == id; });
        }
        // With 0 here, the comparison of attempts below would also hold for a table that counts
        // nothing.
        QVERIFY(taskAttempts > 0);

        // The parameters are what differs between the stations: whether Gus has a record there,
        // the other station's name, and how many of the ten trainings were made at it.
        const auto check = [&](const LabTraineeSource &source, bool atStation, const QString &otherStation, int atOther) {
            const QVector<Trainee> trainees = source.trainees();
            QCOMPARE(trainees.size(), 1);
            QCOMPARE(trainees[0].name, QStringLiteral("Gus"));
            QCOMPARE(trainees[0].atStation, atStation);
            QCOMPARE(trainees[0].labPin, QStringLiteral("2468"));
            // The starts lie a minute apart, so the latest training, number 103, starts 103 * 60
            // seconds after the first.
            QCOMPARE(trainees[0].lastTraining, labFirstStart().addSecs(103 * 60));
            const TrainingLog log = source.trainingLog(trainees[0]);
            QCOMPARE(log.sessions.size(), 10);
            // A training made at the viewing station has no station name; those from elsewhere
            // carry theirs. That gives 4 named ones at station 1 and 6 at station 2. Both kinds
            // have to be merged in order of their start.
            int elsewhere = 0;
            for (int i = 0; i < log.sessions.size(); ++i) {
                QVERIFY(log.sessions[i].station.isEmpty() || log.sessions[i].station == otherStation);
                elsewhere += !log.sessions[i].station.isEmpty();
                if (i > 0)
                    QVERIFY(log.sessions[i - 1].start <= log.sessions[i].start);
            }
            QCOMPARE(elsewhere, atOther);
            // The lab table counts each training once.
            const QVector<LabRow> rows = readLab(source, tasks);
            QCOMPARE(rows.size(), 1);
            // A training taken twice would push the sum above taskAttempts, a lost one would leave
            // it below.
            int attempts = 0;
            for (const LabCell &cell : rows[0].cells)
                attempts += cell.progress.attempts;
            QCOMPARE(attempts, taskAttempts);
        };
        {
            const LabTraineeSource live(localA, *settingsA, a + QStringLiteral("users/"), a + QStringLiteral("records/"), true, LabTraineeSource::Reach::Everything);
            check(live, true, QStringLiteral("Station 2"), 4);
            QVERIFY(live.lab().live);
            QVERIFY(live.lab().quietKnown);
            QVERIFY(live.lab().quiet.isEmpty());
            // While the server answers and no station is quiet, there is nothing to say about the
            // age of the data.
            QCOMPARE(labDataNote(live.lab(), QLocale::c()), QString());
        }
        {
            // At station 2, where Gus has no record: listed with the lab's PIN to log in with.
            const LabTraineeSource live(noneAtB, *settingsB, b + QStringLiteral("users/"), b + QStringLiteral("records/"), true, LabTraineeSource::Reach::Everything);
            check(live, false, QStringLiteral("Station 1"), 6);
            QVERIFY(labPinInForce(live.trainees().first(), QDateTime()));
        }

        // An instructor deletes Gus at station 2: hidden there at once, and at station 1 once
        // station 2 has sent it; an unarchive at station 1 shows him again everywhere.
        const auto hidden = [](const LabTraineeSource &source) { return loginOrder(source.trainees()).isEmpty(); };
        // Builds a new source for each check, so no answer comes from one made before the latest
        // request. Gus is the only trainee, so an empty login order means that he is hidden.
        const auto viewAt = [&](const std::shared_ptr<LocalTraineeSource> &local, const LabServerSettings &settings, const QString &base) {
            return std::make_unique<LabTraineeSource>(local, settings, base + QStringLiteral("users/"), base + QStringLiteral("records/"), true,
                                                      LabTraineeSource::Reach::Trainees);
        };
        // Gus never had a record at station 2, so the users folder is made here before a request
        // is filed in it.
        QVERIFY(QDir().mkpath(b + QStringLiteral("users")));
        // The request says "gus" in small letters and still has to reach Gus.
        QVERIFY(LabRequests::append(b + QStringLiteral("users/"), LabRequests::Kind::Delete, QStringLiteral("gus"), QDateTime::currentDateTimeUtc()));
        QVERIFY(hidden(*viewAt(noneAtB, *settingsB, b)));
        // The request lies only in station 2's folder so far, so station 1 still shows him.
        QVERIFY(!hidden(*viewAt(localA, *settingsA, a)));
        // This run gets --users, unlike station 2's first one, because the request to be sent lies
        // in that folder.
        QVERIFY(runStation(iniB, {QStringLiteral("--records"), b + QStringLiteral("records"), QStringLiteral("--users"), b + QStringLiteral("users")}));
        // psql prints a boolean as t or f. The delete reaches the server as a mark on the
        // trainee's row, which stays, so that the unarchive below can bring him back.
        QCOMPARE(cluster.psql(QStringLiteral("SELECT archived FROM trainees")), QStringLiteral("t"));
        QVERIFY(hidden(*viewAt(localA, *settingsA, a)));
        QVERIFY(hidden(*viewAt(noneAtB, *settingsB, b)));
        QVERIFY(LabRequests::append(a + QStringLiteral("users/"), LabRequests::Kind::Unarchive, QStringLiteral("Gus"), QDateTime::currentDateTimeUtc()));
        // Like the delete, the unarchive counts at its own station before it is sent; the run
        // after it carries it to the server and so to station 2.
        QVERIFY(!hidden(*viewAt(localA, *settingsA, a)));
        QVERIFY(runStation(iniA, atA));
        QCOMPARE(cluster.psql(QStringLiteral("SELECT archived FROM trainees")), QStringLiteral("f"));
        QVERIFY(!hidden(*viewAt(noneAtB, *settingsB, b)));

        // The server is gone: station 1 shows the same from its copy, and says as of when.
        QVERIFY(cluster.stop());
        // Taken before the offline source is made, so asOf has to be the time of the copy and not
        // that of reading it. The 600 seconds leave room for a slow test run.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const LabTraineeSource offline(localA, *settingsA, a + QStringLiteral("users/"), a + QStringLiteral("records/"), true, LabTraineeSource::Reach::Everything);
        check(offline, true, QStringLiteral("Station 2"), 4);
        const LabTraineeSource::Lab lab = offline.lab();
        QVERIFY(!lab.live);
        QVERIFY(lab.read);
        QVERIFY(!lab.problem.isEmpty());
        QVERIFY(!lab.quietKnown);
        QVERIFY(lab.asOf.isValid() && lab.asOf <= now && lab.asOf.secsTo(now) < 600);
        // The time of the copy is not known beforehand, so the expected text is built from asOf,
        // in local time.
        QCOMPARE(labDataNote(lab, QLocale::c()),
                 QStringLiteral("Trainings at the other stations as of ") + QLocale::c().toString(lab.asOf.toLocalTime(), QLocale::ShortFormat));
    }
};

KORVEX_TEST_MAIN(TestLabTrainees)
#include "tst_labtrainees.moc"
