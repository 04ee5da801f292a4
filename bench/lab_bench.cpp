// lab_bench: the lab server under load. Starts a private PostgreSQL cluster, lets a number of
// station processes queue trainings while the server is out of reach, then starts them all at
// once and times until every one has sent its queue; then times the lab table over all the
// trainees and checks the server's content with psql.
//
//   lab_bench [--stations 20] [--trainings 200] [--trainees 15]
//
// --trainees is per station (20 x 15 = 300 trainees). Pin it as the stations run:
// taskset -c 0,1 build/bench/lab_bench

#include "tests/common/pgcluster.h"

#include "base/installation.h"
#include "labserver/labconnection.h"
#include "labserver/labreads.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// Works in three phases: the station processes first queue their trainings one after another, then
// all run together to send them, and last this process connects on its own to time reads and count
// rows. The run lambda starts the processes of both station phases, and the folders under the
// temporary directory carry each station's settings and records from the first to the second. The
// exit code is 0 only when every station synced and the trainings summed over the lab table equal
// stations times trainings; the psql figures are printed but not compared.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("stations"), QStringLiteral("station processes"), QStringLiteral("n"), QStringLiteral("20")},
                       {QStringLiteral("trainings"), QStringLiteral("trainings per station"), QStringLiteral("n"), QStringLiteral("200")},
                       {QStringLiteral("trainees"), QStringLiteral("trainees per station"), QStringLiteral("n"), QStringLiteral("15")}});
    parser.process(app);
    const int stations = parser.value(QStringLiteral("stations")).toInt();
    const int trainings = parser.value(QStringLiteral("trainings")).toInt();
    const int trainees = parser.value(QStringLiteral("trainees")).toInt();

    PgCluster cluster;
    QString error;
    if (!cluster.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Deleted with all the station folders in it when main returns, on the early returns too.
    QTemporaryDir work;
    // Starts one station process and returns without waiting for it. The caller owns the process
    // and has to keep it until it finishes, because destroying a running QProcess kills it.
    const auto run = [&](int station, bool sync) {
        const QString folder = work.path() + QStringLiteral("/station%1").arg(station);
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set in the child's environment only, so stations running side by side each get their own
        // settings file.
        environment.insert(QStringLiteral("KORVEX_STATION_INI"), folder + QStringLiteral("/station.ini"));
        process->setProcessEnvironment(environment);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardInputFile(QProcess::nullDevice());
        // The station number is padded to two digits, so station 3 passes S03 as its trainee
        // argument.
        QStringList arguments{QStringLiteral("--records"), folder + QStringLiteral("/records"), QStringLiteral("--trainee"),
                              QStringLiteral("S%1").arg(station, 2, 10, QLatin1Char('0')), QStringLiteral("--trainees"), QString::number(trainees),
                              QStringLiteral("--timeout"), QStringLiteral("600")};
        arguments << (sync ? QStringList{QStringLiteral("--sync")} : QStringList{QStringLiteral("--queue"), QString::number(trainings)});
        process->start(QStringLiteral(LABSTATION), arguments);
        return process;
    };

    // Queued while offline: the stations' own logs and outboxes.
    for (int s = 1; s <= stations; ++s) {
        // Has to come before run, which points the process at the settings in this same folder.
        cluster.writeStationIni(work.path() + QStringLiteral("/station%1").arg(s), QStringLiteral("Station %1").arg(s));
        auto process = run(s, false);
        // Waiting inside the loop keeps the queueing sequential and finishes all of it before the
        // clock starts. A process that cannot start fails here as well.
        if (!process->waitForFinished(120000) || process->exitCode() != 0) {
            std::fprintf(stderr, "station %d could not queue its trainings\n", s);
            return 1;
        }
    }

    // All at once: the first to connect makes the tables, the others wait for its migration.
    QElapsedTimer timer;
    // Started before the first launch, so the measured time includes the start-up of the
    // processes.
    timer.start();
    std::vector<std::unique_ptr<QProcess>> running;
    for (int s = 1; s <= stations; ++s)
        running.push_back(run(s, true));
    bool allSynced = true;
    // The processes run side by side, so waiting in start order still ends with the slowest.
    // allSynced stands last in the condition so that the wait happens for every process, even
    // after one has failed.
    for (auto &process : running)
        allSynced = process->waitForFinished(660000) && process->exitCode() == 0 && allSynced;
    const double sendSeconds = timer.elapsed() / 1000.0;
    // With the defaults 20 * 200 = 4000 trainings; sent in 8 s, that would print 500 trainings/s.
    const int total = stations * trainings;
    std::printf("stations %d, trainings %d each, %d in all: sent in %.2f s, %.0f trainings/s%s\n", stations, trainings, total,
                sendSeconds, total / sendSeconds, allSynced ? "" : " (NOT ALL SYNCED)");

    // The lambda is called on the spot: it sets the variable in this process before asking for the
    // settings, so the bench connects with those of station 1.
    const std::optional<LabServerSettings> settings = [&] {
        qputenv("KORVEX_STATION_INI", (work.path() + QStringLiteral("/station1/station.ini")).toUtf8());
        return labServerSettings();
    }();
    if (!settings || !LabConnection::open(*settings, QStringLiteral("bench"), &error)) {
        std::fprintf(stderr, "cannot connect: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> times;
    QVector<LabReads::TableRow> table;
    {
        // The handle lives in its own block because Qt wants no QSqlDatabase object left on a
        // connection that is being removed. The false keeps Qt from opening the connection again
        // here.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("bench"), false);
        for (int i = 0; i < 9; ++i) {
            QElapsedTimer query;
            query.start();
            if (!LabReads::labTable(db, &table, &error)) {
                std::fprintf(stderr, "lab table: %s\n", qPrintable(error));
                return 1;
            }
            // Nanoseconds to milliseconds with the fraction kept: 2500000 ns becomes 2.5.
            times.push_back(query.nsecsElapsed() / 1e6);
        }
    }
    LabConnection::close(QStringLiteral("bench"));
    // Sorting puts the minimum first, the maximum last and the median of the nine runs at index 9
    // / 2 = 4.
    std::sort(times.begin(), times.end());
    // Summed over the trainees' rows, to be held against the number of trainings the stations were
    // told to queue.
    int counted = 0;
    for (const LabReads::TableRow &row : table)
        counted += row.trainings;
    std::printf("lab table: %d trainees, %d trainings, median %.1f ms (min %.1f, max %.1f) over %zu runs\n", int(table.size()), counted,
                times[times.size() / 2], times.front(), times.back(), times.size());
    // A training stored twice would show as a first figure larger than the second.
    std::printf("psql: trainings %s, distinct (station, trainee, start) %s, trainees %s, stations %s, recordings %s\n",
                qPrintable(cluster.psql(QStringLiteral("SELECT count(*) FROM trainings"))),
                qPrintable(cluster.psql(QStringLiteral("SELECT count(DISTINCT (station_id, trainee_id, start)) FROM trainings"))),
                qPrintable(cluster.psql(QStringLiteral("SELECT count(*) FROM trainees"))),
                qPrintable(cluster.psql(QStringLiteral("SELECT count(*) FROM stations"))),
                qPrintable(cluster.psql(QStringLiteral("SELECT count(*) FROM recordings"))));
    return allSynced && counted == total ? 0 : 1;
}
