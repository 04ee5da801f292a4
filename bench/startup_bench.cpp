// startup_bench: time from launch to the menu on screen, on a configured installation (a
// configuration file naming a simulated camera, a data location with one user).
//
//   startup_bench [--runs N]
//
// Each run is a fresh process (this program again, started the way the station's main starts:
// application, fonts, main window shown full screen) that reports when the menu first paints;
// the time counts from just before the process is launched. Prints every run and the median.

#include "base/fonts.h"
#include "base/globals.h"
#include "app/mainwindow.h"
#include "menu/menu.h"
#include "base/userrecord.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// The monotonic clock is shared by all processes on the machine and is not moved by setting the
// time of day, so a reading in the child can be subtracted from one in the parent.
qint64 monotonicNanoseconds()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Creates the parent folders first. A folder that cannot be made shows up as a failed open, and a
// short write counts as failure too.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A configured installation under root: config.xml in the application data folder, one user.
bool configure(const QString &root)
{
    // The slash at the end matters, as the folders below are appended to this string directly.
    const QString data = root + QStringLiteral("/data/");
    const QString records = data + QStringLiteral("Korvex/Meridan/Records/trainee/");
    QDir().mkpath(records);
    UserRecord user;
    user.setName(QStringLiteral("trainee"));
    user.setPin(QStringLiteral("1234"));
    user.setRecordingsFolder(records);
    const QString config = QStringLiteral("<application_params>\n <language>en</language>\n <recordingPath>%1</recordingPath>\n"
                                          " <selected_camera>simulated:video0</selected_camera>\n</application_params>\n")
                               .arg(data);
    // The second path has to match what the child works out for itself: XDG_DATA_HOME, set in main
    // to home/.local/share, followed by the application name set in runStation.
    return writeFile(data + QStringLiteral("Korvex/Meridan/Users/trainee.usr"), user.toBytes())
           && writeFile(root + QStringLiteral("/home/.local/share/KorvexUnix/config.xml"), config.toUtf8());
}

// The child: the station's start, until the menu paints.
int runStation(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFonts();
    // The name must be set before the next line asks for AppDataLocation, because that path ends
    // in it.
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    configPath = appData + QStringLiteral("/config.xml");

    // Installed on the application, this filter sees the events of every object in the GUI thread
    // before their receivers do.
    struct MenuPaintWatch : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Paints of other widgets do not count, nor does one of the menu while another form is
            // the current one.
            if (event->type() == QEvent::Paint && qobject_cast<Menu *>(watched) && actualForm == FormMenu) {
                // Read before the menu handles the event, so the time marks the start of the first
                // paint, not its end.
                const qint64 at = monotonicNanoseconds();
                // The paint itself runs first, then the program ends.
                QTimer::singleShot(0, qApp, [at] {
                    // The parent searches for this exact label and skips its 12 characters, so
                    // both ends must change together. Stdout is a pipe here and buffered in
                    // blocks; the flush hands the line over before shutdown begins.
                    printf("menu_at_ns: %lld\n", static_cast<long long>(at));
                    fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            // False lets every event go on to its receiver; otherwise the menu would never paint.
            return false;
        }
    } watch;
    // Has to be in place before the window is built and shown, or the first paint could be missed.
    app.installEventFilter(&watch);
    // Gives up with exit code 1 after 20 s, ahead of the parent's own limit of 30 s.
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(1); });

    MainWindow window;
    if (!QDir(appData).exists())
        QDir().mkpath(appData);
    window.showFullScreen();
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Decided before any application object exists, since a process may hold only one and the
    // child needs a QApplication.
    if (argc > 1 && qstrcmp(argv[1], "--station") == 0)
        return runStation(argc, argv);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the time from launch to the menu."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Number of launches."), QStringLiteral("N"), QStringLiteral("7"));
    parser.addOption(runsOption);
    parser.process(app);
    bool ok = false;
    const int runs = parser.value(runsOption).toInt(&ok);
    if (!ok || runs < 1 || runs > 100) {
        fprintf(stderr, "startup_bench: --runs must be 1 to 100\n");
        return 2;
    }

    // All runs share this folder, so what one run leaves there is found by the next; it is removed
    // when main returns.
    QTemporaryDir root;
    if (!root.isValid() || !configure(root.path())) {
        fprintf(stderr, "startup_bench: cannot write the installation under %s\n", qPrintable(root.path()));
        return 2;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = root.path() + QStringLiteral("/home");
    // The home and XDG folders are redirected so that the child finds the configuration written
    // above and not that of the user running the benchmark.
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("KORVEX_SIMULATED_CAMERAS"), QStringLiteral("1"));
    // Without an X display the child draws offscreen; with one, the window really opens on it.
    if (!environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        QDir().mkpath(root.path() + QStringLiteral("/runtime"));
        // The XDG runtime folder must be open to its owner only.
        QFile::setPermissions(root.path() + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path() + QStringLiteral("/runtime"));
    }

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess station;
        station.setProcessEnvironment(environment);
        // Kept apart so that messages on stderr cannot land in the middle of the line with the
        // time.
        station.setProcessChannelMode(QProcess::SeparateChannels);
        // Taken before start(), so creating the process and loading its libraries are part of the
        // result.
        const qint64 launched = monotonicNanoseconds();
        station.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--station")});
        if (!station.waitForFinished(30000) || station.exitCode() != 0) {
            fprintf(stderr, "startup_bench: run %d did not reach the menu (exit %d)\n%s", i + 1, station.exitCode(),
                    station.readAllStandardError().constData());
            return 1;
        }
        const QByteArray output = station.readAllStandardOutput();
        // Finds the first label, so if the menu painted more than once before the child ended, the
        // earliest time counts.
        const int at = output.indexOf("menu_at_ns: ");
        if (at < 0) {
            fprintf(stderr, "startup_bench: run %d printed no time\n", i + 1);
            return 1;
        }
        const qint64 menu = output.mid(at + 12).split('\n').first().toLongLong();
        // Nanoseconds to milliseconds: a difference of 850000000 becomes 850.
        times.push_back((menu - launched) / 1e6);
        printf("run_%d_ms: %.0f\n", i + 1, times.back());
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // Never empty here, as runs is at least 1 and a failed run returns early. Seven runs take the
    // fourth value; an even number takes the upper of the middle two.
    printf("launch_to_menu_ms_median: %.0f\n", sorted[sorted.size() / 2]);
    printf("launch_to_menu_ms_min: %.0f\n", sorted.front());
    printf("launch_to_menu_ms_max: %.0f\n", sorted.back());
    return 0;
}
