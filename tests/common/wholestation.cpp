/*
 * Prepares what a station process needs to run apart from the desktop and the real home.
 * PrivateDisplay runs an X server, whose name goes into stationEnvironment(), while
 * prepareStation() writes the settings and the user record. The last two must get the same base,
 * because the environment points at the files that prepareStation() writes there.
 */
#include "tests/common/wholestation.h"

#include "tests/common/testenv.h"

#include <QDir>
#include <QFile>

namespace WholeStation {

// A server that outlasts the 5 seconds is killed by the destructor of QProcess.
PrivateDisplay::~PrivateDisplay()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}

bool PrivateDisplay::start(const QString &size)
{
    // The server takes the first free display number itself and says it on its output: a number
    // chosen here could be taken by another test's server between the look and the start, and
    // both tests would then draw on one screen.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                            size + QStringLiteral("x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted())
        return false;
    // The number may arrive in pieces, so output is gathered up to the line's end: "140\n" gives
    // the name ":140" and the socket X140. A server that exits also ends the wait, and the state
    // check below turns that into a failure.
    QByteArray said;
    if (!TestEnv::waitFor([&] {
            said += m_server.readAllStandardOutput();
            return said.endsWith('\n') || m_server.state() == QProcess::NotRunning;
        }, 10000))
        return false;
    bool isNumber = false;
    const int number = said.trimmed().toInt(&isNumber);
    if (!isNumber || m_server.state() == QProcess::NotRunning)
        return false;
    const QString name = QStringLiteral(":%1").arg(number);
    if (!TestEnv::waitFor([&] { return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)); }, 10000))
        return false;
    // Set last, so name() stays empty after a failed start.
    m_name = name;
    return true;
}

QProcessEnvironment stationEnvironment(const QString &base, const QString &display, const QString &cameras)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Inherited XDG folders would win over HOME; without them the defaults, such as .local/share,
    // fall under the new home.
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    QDir().mkpath(base + QStringLiteral("/runtime"));
    QDir().mkpath(base + QStringLiteral("/home"));
    // Qt expects the runtime folder to be open to its owner alone.
    QFile::setPermissions(base + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("HOME"), base + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("KORVEX_SIMULATED_CAMERAS"), cameras);
    env.insert(QStringLiteral("KORVEX_STATION_INI"), base + QStringLiteral("/station.ini"));
    return env;
}

QString prepareStation(const QString &base, UserRecord user)
{
    const QString data = base + QStringLiteral("/data/");
    const QString folder = data + QStringLiteral("Korvex/Meridan/Records/usr/");
    QDir().mkpath(folder);
    user.setName(QStringLiteral("usr"));
    user.setPin(QStringLiteral("1111"));
    user.setRecordingsFolder(folder);
    TestEnv::writeFile(data + QStringLiteral("Korvex/Meridan/Users/usr.usr"), user.toBytes());
    // This is where the application's data folder falls once HOME is base/home and XDG_DATA_HOME
    // is unset.
    TestEnv::writeFile(base + QStringLiteral("/home/.local/share/KorvexUnix/config.xml"),
                       QStringLiteral("<application_params>\n <language>en</language>\n <recordingPath>%1</recordingPath>\n"
                                      " <selected_camera>simulated:video0</selected_camera>\n</application_params>\n")
                           .arg(data)
                           .toUtf8());
    TestEnv::writeFile(base + QStringLiteral("/station.ini"), "[station]\ndefault_pin=1111\n");
    return folder;
}

} // namespace WholeStation
