#pragma once

#include "base/enums.h"
#include "base/userrecord.h"
#include "base/scenariorecord.h"

#include <QRect>
#include <QString>
#include <QVector>

class CaptureControl;
class MainWindow;
class DialogForm;
class QWidget;
class VideoWidget;
struct XmlConfigReader;

// Process-wide state. Each comment names who writes the variable. Everything here is written on
// the GUI thread only, and read there, except where a comment names another thread: a variable
// another thread reads is written only while that thread cannot be reading it.

extern QString configPath;       // main, after the application name is set, before the capture thread starts;
                                 // also read on the capture thread (camera_settings.xml beside it)
extern QString dataPath;         // config read at first show; first-run location choice
extern QString usersPath;        // computeDataPaths
extern QString recordsPath;      // computeDataPaths
extern const QString videoExtension; // nobody (".mp4")
extern QString configLanguage;   // config read; settings dialog language change
extern Language currentLanguage; // applyLanguage
extern QString selectedCamera;   // config read; camera choice in the camera dialogs
extern QString actualCamera;     // selectCamera
extern QVector<UserRecord> userList; // user store (loadUsers, createUser)
// The current user, held by its place in userList: no copy, detach or growth of the list can
// leave it pointing at freed memory. Reads as a pointer into userList (null when there is none,
// or when the list no longer reaches that place); takes null or a pointer into userList.
class CurrentUserRef
{
public:
    CurrentUserRef &operator=(const UserRecord *record);
    operator UserRecord *() const;
    UserRecord *operator->() const { return *this; }
    UserRecord *get() const { return *this; }
    int index() const { return m_index; }

private:
    int m_index = -1;
};
extern CurrentUserRef currentUser; // start-up, first-run set-up, loginByPin; loadUsers clears it
extern bool guestMode;           // login form
// The instructor who proved the passphrase since logging in (login form, lab form); empty when none.
// Cleared with every log-out.
extern QString instructorSession;
extern QVector<ScenarioRecord> scenarioList; // start-up; again once the first-run set-up has chosen the data location
extern QVector<ScenarioFileProblem> scenarioProblems; // with scenarioList: the instructor's files it left out
extern TrainingTask currentTask; // catalogue at a choice; training screen: its timing dialog during a task, RETURN
extern CaptureControl *captureThread; // the camera library at static initialisation; never replaced
extern XmlConfigReader *xmlConfigReader; // static initialisation; readConfig sets its targets
extern QString currentVideoPath; // training screen at a session start; history on a row pick
extern TimerType currentTimerType; // training screen
extern MainWindow *mainWindow;   // MainWindow constructor
extern DialogForm *dialogForm;   // main window when it creates its forms
extern QWidget *actualWidget;    // each form's show event
extern QWidget *nextWidget;      // main window transitions
extern FormEnum actualForm;      // show events of the login, catalogue, menu and history forms
extern QRect screenGeometry;     // main window's first show
extern LabLink labLinkState;     // main window, as the labSync thread reports the link (GUI thread)

// Live view of the camera (startLiveView / stopLiveView).
extern VideoWidget *liveViewWidget; // startLiveView, stopLiveView
extern bool liveViewRecording;   // startLiveView
extern bool liveViewSound;       // startLiveView

// The name of the first user, created by the first-run set-up.
inline const QString firstUserName = QStringLiteral("usr");

// Puts every variable above back to its start value, as at the program's start (tests, between
// cases; captureThread and xmlConfigReader, made once at static initialisation, stay). GUI
// thread, while no capture thread runs.
void resetProcessState();

// Data location tree below dataPath.
void computeDataPaths();
// The recordings folder below a data location: location + "Korvex/Meridan/Records/".
QString recordsPathOf(QString location);
// True when the first user's recordings folder below location (a final "/" added when missing)
// fits the 200-byte field of a user record.
bool dataLocationFits(const QString &location);
bool dataPathsExist();
void createDataDirectories();
