/*
 * Holds the state the whole process shares and works out the folder tree below the data location.
 * The users and records folders are derived from dataPath, which has to be set first and end in a
 * slash, as names are appended to it directly. The current user is a position in userList, so
 * changes to that list decide which record it yields.
 */
#include "base/globals.h"

#include "base/config.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

// The resource bundle is registered before main runs and unregistered at exit.
static void registerResourceBundle()
{
    // Q_INIT_RESOURCE declares an external function, so it must expand at global scope; inside the
    // unnamed namespace below it would not link.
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
// Defined above the variables, so it is constructed before their dynamic initialisation and
// destroyed after them.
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
CurrentUserRef currentUser;

CurrentUserRef &CurrentUserRef::operator=(const UserRecord *record)
{
    // constData does not detach a shared list; a detach would move the records and leave record
    // out of range. With three records, first + 2 gives 2, while first + 3 or null gives -1.
    const UserRecord *first = userList.constData();
    m_index = record && record >= first && record < first + userList.size() ? int(record - first) : -1;
    return *this;
}

CurrentUserRef::operator UserRecord *() const
{
    // m_index survives a shrinking list: once the list grows again, it names whatever record then
    // stands there.
    if (m_index < 0 || m_index >= userList.size())
        return nullptr;
    return &userList[m_index];
}
bool guestMode = false;
QString instructorSession;
QVector<ScenarioRecord> scenarioList;
QVector<ScenarioFileProblem> scenarioProblems;
TrainingTask currentTask;
CaptureControl *captureThread = nullptr;
XmlConfigReader *xmlConfigReader = new XmlConfigReader;
QString currentVideoPath;
TimerType currentTimerType = TimerNone;
MainWindow *mainWindow = nullptr;
DialogForm *dialogForm = nullptr;
QWidget *actualWidget = nullptr;
QWidget *nextWidget = nullptr;
FormEnum actualForm = FormLogin;
QRect screenGeometry;
LabLink labLinkState = LabLink::Off;
VideoWidget *liveViewWidget = nullptr;
bool liveViewRecording = false;
bool liveViewSound = false;

void resetProcessState()
{
    configPath.clear();
    dataPath.clear();
    usersPath.clear();
    recordsPath.clear();
    configLanguage.clear();
    currentLanguage = EN;
    selectedCamera.clear();
    actualCamera.clear();
    userList.clear();
    currentUser = nullptr;
    guestMode = false;
    instructorSession.clear();
    scenarioList.clear();
    scenarioProblems.clear();
    currentTask = TrainingTask();
    currentVideoPath.clear();
    currentTimerType = TimerNone;
    mainWindow = nullptr;
    dialogForm = nullptr;
    actualWidget = nullptr;
    nextWidget = nullptr;
    actualForm = FormLogin;
    screenGeometry = QRect();
    labLinkState = LabLink::Off;
    liveViewWidget = nullptr;
    liveViewRecording = false;
    liveViewSound = false;
}

void computeDataPaths()
{
    dataPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    usersPath = dataPath + QStringLiteral("Korvex/Meridan/Users/");
    recordsPath = recordsPathOf(dataPath);
}

QString recordsPathOf(QString location)
{
    location.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return location + QStringLiteral("Korvex/Meridan/Records/");
}

bool dataLocationFits(const QString &location)
{
    QString folder = location;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder = recordsPathOf(folder) + firstUserName + QLatin1Char('/');
    // Counts UTF-8 bytes, not characters, and leaves room for a terminating zero. The location
    // /data becomes /data/Korvex/Meridan/Records/usr/, 33 bytes.
    return folder.toUtf8().size() < int(sizeof(UserRecord::recPath));
}

bool dataPathsExist()
{
    // Refreshes usersPath and recordsPath even when the answer is false.
    computeDataPaths();
    qDebug() << dataPath;
    qDebug() << recordsPath;
    return QFileInfo(dataPath).isDir() && QFileInfo(usersPath).isDir() && QFileInfo(recordsPath).isDir();
}

void createDataDirectories()
{
    if (!QFileInfo(dataPath).isDir())
        return;
    // Parents come before children because QDir::mkdir creates one level only.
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
        // Failing at Meridan or Records ends the run silently; dataPathsExist tells whether the
        // tree is complete.
        if (relative != QLatin1String("Korvex/Meridan/Users"))
            return;
    }
}
