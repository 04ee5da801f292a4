// The start-up sequence of the station (the main window's first show event) and the first-run
// set-up: language, camera and data location dialogs, then the first user.

#include "app/mainwindow.h"

#include "base/config.h"
#include "base/globals.h"
#include "base/installation.h"
#include "base/language.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "labserver/labsync.h"
#include "recording/recordingrecovery.h"
#include "scenarios/scenariofile.h"
#include "widgets/dialogform.h"
#include "menu/menu.h"
#include "users/userstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QTranslator>

void MainWindow::showEvent(QShowEvent *event)
{
    qDebug() << "Main window show event";
    if (startedUp) {
        showFullScreen();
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
    scenarioList = loadScenarios(scenariosPathOf(dataPath));
    configured = !userList.isEmpty();
    if (!configured)
        qDebug() << "user does not exist";
    if (!configExisted)
        configured = false;

    screenGeometry = screen()->geometry();

    if (configured) {
        currentUser = &userList.first();
        menu->show();
    } else {
        menu->show();
        dialogForm->setKeptSettings(kept.keptAs, kept.dataLocation);
        ShowDialogForm(DialogLanguage);
        connect(dialogForm, &DialogForm::rightButtonLanguageDialog, this,
                QOverload<Language>::of(&MainWindow::languageSelectedSlot));
    }
    event->accept();
}

void MainWindow::languageSelectedSlot(Language lang)
{
    disconnect(dialogForm, &DialogForm::rightButtonLanguageDialog, this,
               QOverload<Language>::of(&MainWindow::languageSelectedSlot));
    connect(dialogForm, &DialogForm::rightButtonCamSelectDialog, this, &MainWindow::cameraSelectedSlot);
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
    disconnect(dialogForm, &DialogForm::rightButtonCamSelectDialog, this, &MainWindow::cameraSelectedSlot);
    connect(dialogForm, &DialogForm::rightButtonLocationDialog, this, &MainWindow::locationSelectedSlot);
    ShowDialogForm(DialogWriteLocation);
}

void MainWindow::locationSelectedSlot(QString loc)
{
    disconnect(dialogForm, &DialogForm::rightButtonLocationDialog, this, &MainWindow::locationSelectedSlot);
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

namespace {

// Takes the lock file at path unless held already; false only when another running process
// holds it. A place where no lock file can be made (read-only) does not stop the station.
bool takeLock(std::unique_ptr<QLockFile> &held, QString &heldPath, const QString &path)
{
    if (held && heldPath == path)
        return true;
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as the station runs: never taken as stale while its process lives.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held = std::move(lock);
        heldPath = path;
        return true;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        qDebug() << "Cannot make lock file" << path << lock->error();
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    lock->getLockInfo(&pid, &host, &application);
    qDebug() << "Station already running:" << path << "pid" << pid << host;
    return false;
}

} // namespace

bool MainWindow::lockStation()
{
    if (!takeLock(configLock, configLockPath, QFileInfo(configPath).absolutePath() + QStringLiteral("/station.lock")))
        return false;
    const QString data = QString(dataPath).replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("Korvex/Meridan");
    return dataPath.isEmpty() || !QFileInfo(data).isDir() || takeLock(dataLock, dataLockPath, data + QStringLiteral("/station.lock"));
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

void MainWindow::finishFirstRun()
{
    // The data location is chosen now: an instructor's scenarios there join the station's own.
    scenarioList = loadScenarios(scenariosPathOf(dataPath));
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
