// A station as far as the lab server sees it, for the tests and the load benchmark: queues
// trainings of its trainees as the station logs them, then sends them until the server holds them
// all. The lab server comes from the station.ini that KORVEX_STATION_INI names.
//
//   labstation --records DIR [--users DIR] [--trainee NAME] [--trainees K] [--queue N] [--offset I]
//              [--sync] [--timeout S]
//
// --queue N logs N trainings spread over K trainees ("NAME" alone for K = 1, else "NAME 1" to
// "NAME K"), the i-th starting i minutes after 2026-12-01 08:00 (plus --offset minutes). --sync then
// runs the sending thread until nothing waits. Each change of the link is printed as
// "link <state> <waiting>"; exit 0 once synced, 2 after the timeout.
#include "tests/labserver/labtraining.h"

#include "base/globals.h"
#include "base/installation.h"
#include "labserver/labsync.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

const char *linkName(LabLink link)
{
    switch (link) {
    case LabLink::Off: return "off";
    case LabLink::Synced: return "synced";
    case LabLink::Waiting: return "waiting";
    case LabLink::Unreachable: return "unreachable";
    case LabLink::Refused: return "refused";
    }
    return "?";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("records"), QStringLiteral("recordings folder"), QStringLiteral("dir")},
                       {QStringLiteral("trainee"), QStringLiteral("trainee name"), QStringLiteral("name"), QStringLiteral("trainee")},
                       {QStringLiteral("trainees"), QStringLiteral("how many trainees"), QStringLiteral("k"), QStringLiteral("1")},
                       {QStringLiteral("queue"), QStringLiteral("trainings to log"), QStringLiteral("n"), QStringLiteral("0")},
                       {QStringLiteral("offset"), QStringLiteral("minutes added to each start"), QStringLiteral("i"), QStringLiteral("0")},
                       {QStringLiteral("users"), QStringLiteral("folder of user record files"), QStringLiteral("dir")},
                       {QStringLiteral("sync"), QStringLiteral("send until synced")},
                       {QStringLiteral("timeout"), QStringLiteral("seconds to wait for the sync"), QStringLiteral("s"), QStringLiteral("120")}});
    parser.process(app);
    const QString records = QDir(parser.value(QStringLiteral("records"))).absolutePath() + QLatin1Char('/');
    const int trainees = qMax(1, parser.value(QStringLiteral("trainees")).toInt());
    const int count = parser.value(QStringLiteral("queue")).toInt();
    const int offset = parser.value(QStringLiteral("offset")).toInt();
    const QString name = parser.value(QStringLiteral("trainee"));

    for (int k = 0; k < trainees; ++k) {
        UserRecord record;
        record.setName(trainees == 1 ? name : QStringLiteral("%1 %2").arg(name).arg(k + 1));
        record.setRecordingsFolder(records + record.name() + QLatin1Char('/'));
        QDir().mkpath(record.recordingsFolder());
        userList.append(record);
    }
    for (int i = 0; i < count; ++i) {
        currentUser = &userList[i % trainees];
        if (!logTraining(labTraining(i + offset, labFirstStart()))) {
            std::fprintf(stderr, "cannot log training %d\n", i);
            return 1;
        }
    }
    if (!parser.isSet(QStringLiteral("sync")))
        return 0;

    const std::optional<LabServerSettings> settings = labServerSettings();
    if (!settings) {
        std::fprintf(stderr, "no lab server in %s\n", qPrintable(Installation::settingsFile()));
        return 1;
    }
    const QString users = parser.isSet(QStringLiteral("users")) ? QDir(parser.value(QStringLiteral("users"))).absolutePath() + QLatin1Char('/') : records;
    LabSync sync(*settings, users, records, 200);
    QObject::connect(&sync, &LabSync::linkChanged, &app, [&](LabLink link, int waiting) {
        std::printf("link %s %d\n", linkName(link), waiting);
        std::fflush(stdout);
        if (link == LabLink::Synced && waiting == 0)
            app.exit(0);
    });
    QTimer::singleShot(parser.value(QStringLiteral("timeout")).toInt() * 1000, &app, [&] { app.exit(2); });
    sync.start();
    return app.exec();
}
