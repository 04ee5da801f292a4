#include "app/commandline.h"

#include "app/installation.h"
#include "app/version.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

#include <cstring>

namespace {

QString helpText()
{
    // The same application name as main sets, so the folder shown is the one the station uses.
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    const QString configFile
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.xml");

    return QStringLiteral(
               "Usage: korvex [Qt options]\n"
               "\n"
               "Korvex training station, version %1\n"
               "The station software of a box trainer for keyhole-surgery skills. It starts full\n"
               "screen and is operated by touch.\n"
               "\n"
               "Options:\n"
               "  -h, --help     show this text and exit\n"
               "  --version      show the version and exit\n"
               "  Qt's own options (-platform, -display, -style, ...) are passed to Qt.\n"
               "\n"
               "Environment:\n"
               "  KORVEX_SIMULATED_CAMERAS  adds simulated cameras after the real ones: a number of\n"
               "                            1920x1080 30 fps cameras (1 to 8), or one item per camera\n"
               "                            separated by ';', e.g. '1280x720,15fps;640x480,yuyv'\n"
               "  KORVEX_STATION_INI        the installation settings file to read instead of\n"
               "                            /etc/korvex/station.ini\n"
               "\n"
               "Files:\n"
               "  %2\n"
               "      installation settings, group [station]: default_pin (PIN of the first user),\n"
               "      tutorials_url (the page \"Training Tutorials\" opens)\n"
               "  %3\n"
               "      the interface language, the data location and the camera\n"
               "  <data location>/Korvex/Meridan/Users/ and .../Records/\n"
               "      the user records and the recordings, in the folder chosen at first run\n")
        .arg(QString::fromLatin1(korvexVersion()), Installation::settingsFile(), configFile);
}

} // namespace

int answerCommandLine(int argc, char *argv[], std::FILE *out)
{
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            help = true;
        else if (std::strcmp(argv[i], "--version") == 0)
            version = true;
    }
    if (help)
        std::fputs(helpText().toLocal8Bit().constData(), out);
    else if (version)
        std::fprintf(out, "korvex %s\n", korvexVersion());
    else
        return -1;
    std::fflush(out);
    return 0;
}
