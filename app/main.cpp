#include "app/commandline.h"
#include "base/fonts.h"
#include "base/globals.h"
#include "app/mainwindow.h"
#include "app/shutdown.h"
#include "simcam/simulatedcamera.h"
#include "widgets/accessibletree.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    const int answered = answerCommandLine(argc, argv, stdout);
    if (answered >= 0)
        return answered;
    QApplication app(argc, argv);
    installQuitSignals();
    keepAccessibleTreeCurrent();
    registerSimulatedCameras();
    installFonts();
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    configPath = appData + QStringLiteral("/config.xml");

    MainWindow window;
    if (!QDir(appData).exists())
        QDir().mkpath(appData);
    // A quit signal read while the window was being made (its start works through events) ended
    // those events' loop, not the one below: the station then goes no further.
    int code = 0;
    if (!quitRequested()) {
        window.showCoveringScreen();
        code = app.exec();
    }
    finishRecordingsBeforeQuit();
    return code;
}
