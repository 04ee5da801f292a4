// The start-up sequence of the station (the main window's first show event) and the first-run
// set-up: language, camera and data location dialogs, then the first user.

#include "app/mainwindow.h"

#include "base/config.h"
#include "base/globals.h"
#include "base/installation.h"
#include "base/language.h"
#include "base/stationlock.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "history/traininglog.h"
#include "labserver/labsync.h"
#include "recording/recordingrecovery.h"
#include "scenarios/scenariofile.h"
#include "widgets/dialogform.h"
#include "menu/menu.h"
#include "users/userstore.h"
#include "users/ui/loginform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStorageInfo>
#include <QShowEvent>
#include <QTimer>
#include <QTranslator>

void MainWindow::showEvent(QShowEvent *event)
{
    qDebug() << "Main window show event";
    if (startedUp) {
        showCoveringScreen();
        return;
    }
    startedUp = true;

    // The account's lock before its configuration is touched, the data location's once it is read.
    KeptConfig kept;
    bool configExisted = false;
    const bool alone = lockStation();
    if (alone) {
        configExisted = prepareConfigFile(&kept);
        qDebug() << "starting parser";
        readConfig(configPath, &dataPath, &configLanguage, &selectedCamera);
        qDebug() << "parsed";
    }
    if (!alone || !lockStation()) {
        refuseSecondStation();
        event->accept();
        return;
    }

    createForms();
    applyConfigLanguage(*translator);
    // The forms start a live view when they are shown; none is started here.
    captureThread->thread.cameraMoved = followMovedCamera;
    startupCamera();

    if (dataPathsExist()) {
        qDebug() << "datapath exists";
        loadUsers();
        // Recordings cut short by a crash or a power cut are finished off the GUI thread.
        QStringList working = leftoverWorkingFiles(recordsPath);
        for (const UserRecord &user : qAsConst(userList)) {
            for (const QString &file : leftoverWorkingFiles(user.recordingsFolder())) {
                if (!working.contains(file))
                    working << file;
            }
        }
        recoverRecordingsInBackground(working);
        startLabSync();
    }
    // Training log lines a full data location kept from being written at the last run.
    WaitingLogLines::instance()->load();
    scenarioList = loadScenarios(scenariosPathOf(dataPath), &scenarioProblems);
    configured = !userList.isEmpty();
    if (!configured)
        qDebug() << "user does not exist";
    if (!configExisted)
        configured = false;

    screenGeometry = screen()->geometry();

    if (configured && userList.size() > 1) {
        // A shared station: whoever trains says so first.
        currentUser = nullptr;
        navigation.currentForm = FormLogin;
        loginForm->show();
    } else if (configured) {
        currentUser = &userList.first();
        navigation.currentForm = FormMenu;
        menu->show();
        sayIfDataLocationFull();
    } else {
        navigation.currentForm = FormMenu;
        menu->show();
        dialogForm->setKeptSettings(kept.keptAs, kept.dataLocation);
        ShowDialogForm(DialogLanguage);
        dialogForm->answerRequest(this, &DialogForm::rightButtonLanguageDialog,
                                  QOverload<Language>::of(&MainWindow::languageSelectedSlot));
    }
    event->accept();
}

void MainWindow::languageSelectedSlot(Language lang)
{
    dialogForm->answerRequest(this, &DialogForm::rightButtonCamSelectDialog, &MainWindow::cameraSelectedSlot);
    applyLanguage(*translator, lang);
    if (!configured)
        ShowDialogForm(DialogCameraSelect);
}

void MainWindow::languageSelectedSlot(QString lang)
{
    configLanguage = lang;
    applyConfigLanguage(*translator);
}

void MainWindow::cameraSelectedSlot(QString name, int index)
{
    // The camera dialog has stored the choice itself.
    Q_UNUSED(name)
    Q_UNUSED(index)
    dialogForm->answerRequest(this, &DialogForm::rightButtonLocationDialog, &MainWindow::locationSelectedSlot);
    ShowDialogForm(DialogWriteLocation);
}

void MainWindow::locationSelectedSlot(QString loc)
{
    if (loc.isEmpty() || !loc.endsWith(QLatin1Char('/')))
        loc += QLatin1Char('/');
    dataPath = loc;
    setConfigElement(configPath, QStringLiteral("recordingPath"), loc);
    createDataDirectories();
    computeDataPaths();
    if (!lockStation()) {
        refuseSecondStation();
        return;
    }
    // Users already kept at the chosen location are taken over as they are, never overwritten.
    loadUsers();
    if (!userList.isEmpty()) {
        finishFirstRun();
        return;
    }
    newUserSlot(firstUserName, defaultPin());
}

void MainWindow::startLabSync()
{
    if (labSync)
        return;
    const std::optional<LabServerSettings> settings = labServerSettings();
    if (!settings)
        return;
    labSync = new LabSync(*settings, usersPath, recordsPath, 15000, this);
    connect(labSync, &LabSync::linkChanged, menu, &Menu::showLabLink);
    labSync->start();
}

void MainWindow::newUserSlot(QString u, QString p)
{
    if (!createUser(u, p)) {
        QMessageBox::critical(this, tr("Error"), tr("Failed to write in data directory. Please reinstall application"),
                              QMessageBox::Ok);
        QCoreApplication::exit(0);
        return;
    }
    finishFirstRun();
}


bool MainWindow::lockStation()
{
    using StationLock::HeldByOther;
    if (StationLock::take(configLock, configLockPath, QFileInfo(configPath).absolutePath() + QStringLiteral("/station.lock")) == HeldByOther)
        return false;
    const QString data = QString(dataPath).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("Korvex/Meridan");
    return dataPath.isEmpty() || !QFileInfo(data).isDir()
        || StationLock::take(dataLock, dataLockPath, data + QStringLiteral("/station.lock")) != HeldByOther;
}

void MainWindow::refuseSecondStation()
{
    auto *box = new QMessageBox(QMessageBox::Information, tr("Error"), tr("The station is already running."), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("alreadyRunningBox"));
    // Read and answered by touch like the rest of the station.
    box->setStyleSheet(QStringLiteral("QLabel { font: 16pt \"Corbel\"; } QPushButton { font: 14pt \"Corbel\"; min-width: 120px; min-height: 48px; }"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, qApp, [] { QCoreApplication::exit(1); });
    // Unattended (a kiosk session starting it again) the station goes by itself.
    QTimer::singleShot(10000, box, &QMessageBox::accept);
    box->open();
}

// A data location with no room left (a crash on a full disk leaves it so) is said at start: the
// history is where room is made.
void MainWindow::sayIfDataLocationFull()
{
    const QStorageInfo storage(dataPath);
    if (!storage.isValid() || storage.bytesAvailable() >= fullBelowBytes)
        return;
    qDebug() << "data location full:" << dataPath << storage.bytesAvailable() << "bytes free";
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Error"),
                                tr("The data location is full: new recordings and results cannot be saved. "
                                   "Delete old recordings in Training History to make room."),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("dataLocationFullBox"));
    box->setStyleSheet(QStringLiteral("QLabel { font: 16pt \"Corbel\"; } QPushButton { font: 14pt \"Corbel\"; min-width: 120px; min-height: 48px; }"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::finishFirstRun()
{
    // The data location is chosen now: an instructor's scenarios there join the station's own.
    scenarioList = loadScenarios(scenariosPathOf(dataPath), &scenarioProblems);
    currentUser = &userList.first();
    HideDialogForm();
    configured = true;
    startLabSync();
}

void MainWindow::userSaveFailedSlot()
{
    if (saveFailedBox)
        return;
    saveFailedBox = new QMessageBox(QMessageBox::Warning, tr("Error"),
                                    tr("Your data could not be saved. Training time and settings changed now "
                                       "will be lost when the station is closed."),
                                    QMessageBox::Ok, this);
    saveFailedBox->setAttribute(Qt::WA_DeleteOnClose);
    saveFailedBox->open();
}
