#include "app/fonts.h"
#include "app/globals.h"
#include "app/mainwindow.h"
#include "app/shutdown.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFonts();
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    configPath = appData + QStringLiteral("/config.xml");

    MainWindow window;
    if (!QDir(appData).exists())
        QDir().mkpath(appData);
    window.showFullScreen();
    installQuitSignals();
    const int code = app.exec();
    finishRecordingsBeforeQuit();
    return code;
}
