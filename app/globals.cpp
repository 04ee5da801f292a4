/*
 * Defines the state shared by the whole program and derives the data folders from dataPath.
 * Objects here are initialised from top to bottom before main runs. dataPathsExist refreshes the
 * derived paths and checks them; createDataDirectories makes the missing folders but returns no
 * result, so success has to be checked afterwards.
 */
#include "app/globals.h"

#include "app/config.h"
#include "capture/capturecontrol.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

// The resource bundle is registered before main runs and unregistered at exit.
static void registerResourceBundle()
{
    // Q_INIT_RESOURCE declares a function and does not work inside a namespace, so these two
    // helpers stay at global scope.
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
}

static void unregisterResourceBundle()
{
    Q_CLEANUP_RESOURCE(translations);
    Q_CLEANUP_RESOURCE(resources);
}

namespace {
struct ResourceBundle {
    ResourceBundle() { registerResourceBundle(); }
    ~ResourceBundle() { unregisterResourceBundle(); }
};
// Defined before the other globals, so the resources are registered when the constructors below
// run.
const ResourceBundle resourceBundle;
} // namespace

QString configPath;
QString dataPath;
QString usersPath;
QString recordsPath;
const QString videoExtension = QStringLiteral(".mp4");
QString configLanguage;
Language currentLanguage = EN;
QString selectedCamera;
QString actualCamera;
QVector<UserRecord> userList;
UserRecord *currentUser = nullptr;
bool guestMode = false;
QVector<ScenarioRecord> scenarioList;
// Held by plain pointers, so static destruction at exit does not run the destructors of these two
// objects.
CaptureControl *captureThread = new CaptureControl;
XmlConfigReader *xmlConfigReader = new XmlConfigReader;
QString currentVideoPath;
TimerType currentTimerType = TimerNone;
MainWindow *mainWindow = nullptr;
DialogForm *dialogForm = nullptr;
QWidget *actualWidget = nullptr;
QWidget *nextWidget = nullptr;
FormEnum actualForm = FormLogin;
QRect screenGeometry;
VideoWidget *liveViewWidget = nullptr;
bool liveViewRecording = false;
bool liveViewSound = false;

void computeDataPaths()
{
    // dataPath must end in a slash, as none is added: "D:\data\" becomes "D:/data/" and usersPath
    // "D:/data/Korvex/Meridan/Users/".
    dataPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    usersPath = dataPath + QStringLiteral("Korvex/Meridan/Users/");
    recordsPath = dataPath + QStringLiteral("Korvex/Meridan/Records/");
}

bool dataPathsExist()
{
    computeDataPaths();
    qDebug() << dataPath;
    qDebug() << recordsPath;
    return QFileInfo(dataPath).isDir() && QFileInfo(usersPath).isDir() && QFileInfo(recordsPath).isDir();
}

void createDataDirectories()
{
    if (!QFileInfo(dataPath).isDir())
        return;
    // mkdir creates one level at a time, so parents come before their children.
    const char *levels[] = {"Korvex", "Korvex/Meridan", "Korvex/Meridan/Records", "Korvex/Meridan/Users"};
    for (const char *level : levels) {
        const QString relative = QString::fromLatin1(level);
        if (QFileInfo(dataPath + relative).isDir())
            continue;
        if (QDir().mkdir(dataPath + relative))
            continue;
        if (relative == QLatin1String("Korvex")) {
            qDebug() << "error when creating directory";
            return;
        }
        if (relative != QLatin1String("Korvex/Meridan/Users"))
            return;
    }
}
