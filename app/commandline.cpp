/*
 * Answers the options that need no running station and tells the caller whether to start it.
 * answerCommandLine looks through the arguments first and then acts on one option: the help text,
 * the version line or the video analysis, which it passes on to runAnalysisCommand. It works on
 * the raw argv and needs no QCoreApplication object. The result is an exit code, or -1 when
 * nothing was answered.
 */
#include "app/commandline.h"

#include "app/analysis.h"
#include "base/installation.h"
#include "base/version.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstring>

namespace {

QString helpText()
{
    // The same application name as main sets, so the folder shown is the one the station uses.
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    // The location is built from the application name, so the name has to be set first.
    const QString configFile
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.xml");

    // The three values go in with one arg() call, so a percent sign inside a path is not taken for
    // a placeholder. The default scale and the option list are plain text here and must be kept in
    // step with defaultMmPerPixel and runAnalysisCommand by hand.
    return QStringLiteral(
               "Usage: korvex [Qt options]\n"
               "       korvex --analyse FILE [--json] [--mm-per-pixel X] [--track-csv OUT]\n"
               "\n"
               "Korvex training station, version %1\n"
               "The station software of a box trainer for keyhole-surgery skills. It starts full\n"
               "screen and is operated by touch.\n"
               "\n"
               "Options:\n"
               "  -h, --help     show this text and exit\n"
               "  --version      show the version and exit\n"
               "  --analyse FILE track the two instruments' bands through a video (a recording of\n"
               "                 the station or any video file) and print their motion figures:\n"
               "                 time seen and out of view, path, mean speed, idle time,\n"
               "                 movements, smoothness, working area; no display is needed.\n"
               "                 Exit status 2 when FILE cannot be read as a video.\n"
               "    --json             the figures as one JSON object\n"
               "    --mm-per-pixel X   the scale: millimetres per pixel of FILE's picture\n"
               "                       (default: the scale saved in the recording's .track.csv,\n"
               "                       else 0.15 mm per pixel of a 1920-pixel-wide picture)\n"
               "    --track-csv OUT    also write the position of each band in each frame to OUT\n"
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

int answerCommandLine(int argc, char *argv[], std::FILE *out, std::FILE *err)
{
    bool help = false;
    bool version = false;
    bool analyse = false;
    // The whole line is scanned before anything is answered, so the order of the arguments does
    // not matter: "--analyse a.mp4 --help" prints the help and analyses nothing.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            help = true;
        else if (std::strcmp(argv[i], "--version") == 0)
            version = true;
        else if (std::strcmp(argv[i], "--analyse") == 0)
            analyse = true;
    }
    if (help) {
        std::fputs(helpText().toLocal8Bit().constData(), out);
    } else if (version) {
        std::fprintf(out, "korvex %s\n", korvexVersion());
    } else if (analyse) {
        // Everything after the program name is passed on, "--analyse" included, because
        // runAnalysisCommand parses the list from the start and rejects words it does not know.
        // decodeName is the counterpart of the encodeName used when the video is opened.
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QFile::decodeName(argv[i]));
        return runAnalysisCommand(arguments, out, err);
    } else {
        // The answered cases return 0 or 2, so -1 cannot be mistaken for an exit code.
        return -1;
    }
    std::fflush(out);
    return 0;
}
