/*
 * Runs the main window through start-up under Qt Test and checks the result in widgets, program
 * globals and files on disk. A test calls prepare() for a fresh folder and reset globals, writes
 * whatever configuration and user records it needs, and then calls start(), which shows the
 * window. If first-run set-up is expected, expectFirstRun() checks its opening state and the
 * answer helpers click through language, camera and location in that order. Files and simulated
 * cameras must be in place before start(), because start-up reads them. The globals outlive a
 * test, so cleanup() destroys the window and restores the cameras.
 */
#include "tests/common/testenv.h"

#include "base/config.h"
#include "base/globals.h"
#include "app/mainwindow.h"
#include "camera/ui/cameraselectdialog.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/ui/videowidget.h"
#include "simcam/simulatedcamera.h"
#include "widgets/dialogform.h"
#include "widgets/languageselectdialog.h"
#include "menu/menu.h"
#include "users/ui/loginform.h"
#include "widgets/writelocationdialog.h"
#include "base/userrecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace {

// Goes into the station settings written by initTestCase(); freshInstallation() then expects the
// first user's record to carry it.
const char defaultPinInFile[] = "4821";

// Reads the file anew on each call, so callers see what is stored and not what the program holds
// in memory. Gives the text of the first matching element, or an empty string when there is none;
// entities are not decoded.
QString configElement(const QString &name)
{
    // Gives the owner read and write access first, so a file left with narrower permissions can
    // still be read. The changed permissions stay on the file afterwards.
    QFile::setPermissions(configPath, QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QRegularExpression element(QStringLiteral("<%1>([^<]*)</%1>").arg(name));
    return element.match(QString::fromUtf8(TestEnv::readFile(configPath))).captured(1);
}

// Values go in without XML escaping, so they must not contain markup characters. Tests that need a
// damaged file replace pieces of this text, so the element names and the closing tag have to stay
// in step with those replacements.
QByteArray configText(const QString &language, const QString &location, const QString &camera)
{
    // The three values are passed to one arg() call, which fills the places in a single pass; a
    // percent sign with a digit inside a path is therefore not taken for another place.
    return QStringLiteral("<application_params>\n <language>%1</language>\n <recordingPath>%2</recordingPath>\n"
                          " <selected_camera>%3</selected_camera>\n</application_params>\n")
        .arg(language, location, camera)
        .toUtf8();
}

// Writes a user record file under location (which ends with "/") as the store would.
QString writeUser(const QString &location, const QString &name, const QString &pin, qint32 totalTime)
{
    const QString users = location + QStringLiteral("Korvex/Meridan/Users/");
    const QString records = location + QStringLiteral("Korvex/Meridan/Records/");
    // Creates missing parent folders too, so writing a user also brings the Records tree into
    // being. A test of missing data directories must therefore not call this function.
    QDir().mkpath(records + name);
    UserRecord record;
    record.setName(name);
    record.setPin(pin);
    record.setRecordingsFolder(records + name + QLatin1Char('/'));
    record.totalTime = totalTime;
    const QString file = users + name + QStringLiteral(".usr");
    TestEnv::writeFile(file, record.toBytes());
    return file;
}

// Lays the bytes of the file over a default-constructed record, so the checks compare what was
// stored and not the record in userList.
UserRecord readUser(const QString &file)
{
    UserRecord record;
    record.overlayBytes(TestEnv::readFile(file));
    return record;
}

// Finds the first descendant of the given type, or null without a form. Hidden dialogs are found
// as well, which is why callers check isVisible() separately.
template <class Dialog>
Dialog *hosted()
{
    return dialogForm ? dialogForm->findChild<Dialog *>() : nullptr;
}

// Looks the button up by object name and gives null for a null parent or an unknown name. Callers
// hand the result straight to mouseClick(), so the names must match those set in the dialogs.
QPushButton *button(QWidget *parent, const char *name)
{
    return parent ? parent->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

// Closes any message box that comes up and remembers its text, so a wrong turn of the set-up
// fails the test instead of blocking it.
class MessageBoxGuard : public QObject
{
public:
    // Texts in the order the boxes came up. Tests compare it with an empty list to show that the
    // set-up raised no message.
    QStringList seen;

    MessageBoxGuard()
    {
        // A modal box runs its own event loop inside the call that opened it, so the test code
        // after that call cannot close it. Timers still fire in that inner loop, which lets this
        // poll reach the box.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
};

} // namespace

// The window and the program's globals are shared by the test functions, so each of them begins
// with prepare() and none may rely on what another left behind.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Empty between tests: start() fills it and cleanup() destroys the window.
    std::unique_ptr<MainWindow> window;
    // Folder of the running test or data row, without a trailing slash; set by prepare().
    QString base;

    QWidget *menu() const { return window->menu; }
    // True once neither transition timer runs. Checks on the menu's graphics effect belong after
    // this, since the effect may still be in place while a transition is under way.
    bool settled() const
    {
        return !window->blurTimer->isActive() && !window->opacityTimer->isActive();
    }

    // Every test starts from its own folder: application data, data location, station settings.
    void prepare()
    {
        TestEnv::resetGlobals();
        // Function name and data tag make the folder unique per row: the row "no user record" of
        // firstRunTriggers gives "firstRunTriggers-no_user_record". Without a data row the tag is
        // empty and the name ends in the dash.
        base = TestEnv::root() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
            + QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        // Clears what an earlier run may have left, since an old config.xml or user record would
        // change which way start-up goes.
        QDir(base).removeRecursively();
        QVERIFY(QDir().mkpath(base + QStringLiteral("/appdata")));
        // Only the folder exists at this point. A test that writes no config.xml starts as a
        // station without configuration.
        configPath = base + QStringLiteral("/appdata/config.xml");
        dataPath.clear();
        usersPath.clear();
        recordsPath.clear();
    }

    // Start-up has taken its decision when this returns, so callers can check configured, the
    // dialogs and the current user at once.
    void start()
    {
        // reset() deletes the old window after the new one has been constructed, so two would
        // exist together if cleanup() had not emptied the pointer.
        window.reset(new MainWindow);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Holds between start() and the first answer: the language dialog is in front, the menu is
    // visible but disabled, and nobody is logged in.
    void expectFirstRun()
    {
        QVERIFY(!window->configured);
        QVERIFY(dialogForm);
        QVERIFY(dialogForm->isVisible());
        QCOMPARE(dialogForm->dialogOpt, DialogLanguage);
        QVERIFY(hosted<LanguageSelectDialog>()->isVisible());
        QVERIFY(menu()->isVisible());
        QVERIFY(!menu()->isEnabled());
        QCOMPARE(actualWidget, menu());
        QCOMPARE(currentUser.get(), nullptr);
    }

    // The flag is the object name of a language button, such as "de_label". The first click
    // chooses and the second confirms; the answer is handled during that click, so callers can
    // check the language and the next dialog right away.
    void answerLanguage(const char *flag)
    {
        auto *dialog = hosted<LanguageSelectDialog>();
        QVERIFY(dialog && dialog->isVisible());
        QTest::mouseClick(button(dialog, flag), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "nextBtn"), Qt::LeftButton);
    }

    // Confirms whatever the camera dialog has selected, which may be nothing when the list is
    // empty.
    void answerCamera()
    {
        auto *dialog = hosted<CameraSelectDialog>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialogForm->dialogOpt, DialogCameraSelect);
        QTest::mouseClick(button(dialog, "nextBtn"), Qt::LeftButton);
    }

    // Confirms location as if chosen in the directory chooser.
    void answerLocation(const QString &location)
    {
        auto *dialog = hosted<WriteLocationDialog>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialogForm->dialogOpt, DialogWriteLocation);
        // The dialog takes the location from this label, so setting its text replaces the chooser.
        // The trailing slash may be left out: "/station data" is stored as "/station data/".
        dialog->findChild<QLabel *>(QStringLiteral("label_2"))->setText(location);
        QTest::mouseClick(button(dialog, "nextBtn"), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Set once before any window exists. The result is two cameras, simulated:video0 and
        // simulated:video1, which the tests name directly.
        qputenv("KORVEX_SIMULATED_CAMERAS", "2");
        const QString ini = TestEnv::root() + QStringLiteral("/station.ini");
        QVERIFY(TestEnv::writeFile(ini, QByteArray("[station]\ndefault_pin=") + defaultPinInFile + "\n"));
        qputenv("KORVEX_STATION_INI", ini.toUtf8());
    }

    // Runs after each test function and each data row, also after a failure. The window goes
    // first, so it is no longer there when the cameras change; the reconfiguration undoes what a
    // test did to the shared camera instance.
    void cleanup()
    {
        window.reset();
        SimulatedCameras::instance().configure(QStringLiteral("2"));
    }

    // A fresh installation: language, camera and location dialogs, then the first user.
    void freshInstallation()
    {
        MessageBoxGuard guard;
        prepare();
        // An ignored message that never arrives fails the test, so these two lines also check that
        // start-up takes the path for a missing user.
        QTest::ignoreMessage(QtDebugMsg, "Main window show event");
        QTest::ignoreMessage(QtDebugMsg, "user does not exist");
        start();
        expectFirstRun();
        // No configuration was written by the test, so this value comes from the file that
        // start-up itself created.
        QCOMPARE(configElement(QStringLiteral("language")), QStringLiteral("en"));
        QCOMPARE(actualCamera, QStringLiteral("simulated:video0"));

        answerLanguage("de_label");
        QCOMPARE(currentLanguage, DE);
        QCOMPARE(configElement(QStringLiteral("language")), QStringLiteral("de"));
        // Any text other than the English source shows that a translation is loaded, without tying
        // the test to its wording.
        QVERIFY(QCoreApplication::translate("Menu", "New Training") != QStringLiteral("New Training"));
        QVERIFY(!hosted<LanguageSelectDialog>()->isVisible());
        QVERIFY(dialogForm->isVisible());

        // The preview starts on the first camera; picking the second one stores it.
        auto *cameras = hosted<CameraSelectDialog>()->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QTRY_COMPARE_WITH_TIMEOUT(cameras->count(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(isLiveViewActive(), 10000);
        // The file still holds its default name although the preview already runs on
        // simulated:video0. It changes when a camera is picked from the list.
        QCOMPARE(configElement(QStringLiteral("selected_camera")), QStringLiteral("HD USB Camera"));
        cameras->setFocus();
        // The key goes to the focused list and moves it from the first entry to the second,
        // simulated:video1.
        QTest::keyClick(cameras, Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(configElement(QStringLiteral("selected_camera")), QStringLiteral("simulated:video1"), 10000);
        answerCamera();

        const QString location = base + QStringLiteral("/station data");
        QVERIFY(QDir().mkpath(location));
        answerLocation(location);

        QVERIFY(window->configured);
        QVERIFY(dialogForm->isHidden());
        QVERIFY(menu()->isEnabled());
        QCOMPARE(actualWidget, menu());
        QCOMPARE(actualForm, FormMenu);
        // Finishing the set-up starts a transition, so the test waits for it before expecting the
        // menu to have no effect left.
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        QCOMPARE(menu()->graphicsEffect(), nullptr);
        QVERIFY(!isLiveViewActive());

        QCOMPARE(configElement(QStringLiteral("recordingPath")), location + QLatin1Char('/'));
        QCOMPARE(dataPath, location + QLatin1Char('/'));
        for (const char *folder : {"Korvex", "Korvex/Meridan", "Korvex/Meridan/Users", "Korvex/Meridan/Records"})
            QVERIFY2(QFileInfo(location + QLatin1Char('/') + QLatin1String(folder)).isDir(), folder);
        const QString userFile = location + QStringLiteral("/Korvex/Meridan/Users/usr.usr");
        QCOMPARE(QFileInfo(userFile).size(), qint64(UserRecord::Size));
        const UserRecord stored = readUser(userFile);
        QCOMPARE(stored.name(), QStringLiteral("usr"));
        // The PIN comes from the station settings, while the timer, volume and total time below
        // are the starting values of a new user.
        QCOMPARE(stored.pinText(), QString::fromLatin1(defaultPinInFile));
        QCOMPARE(stored.timerSeconds, 5);
        QCOMPARE(stored.volume, 50);
        QCOMPARE(stored.totalTime, 0);
        QCOMPARE(userList.size(), 1);
        // The current user is the list's own element and not a copy, hence the comparison of
        // addresses.
        QCOMPARE(currentUser.get(), &userList[0]);
        QCOMPARE(currentUser->name(), QStringLiteral("usr"));

        // Each answer was handled once: the chain holds no connection any more.
        emit dialogForm->rightButtonLanguageDialog(PL);
        emit dialogForm->rightButtonCamSelectDialog(QStringLiteral("simulated:video0"), 0);
        emit dialogForm->rightButtonLocationDialog(base);
        // A handler still connected would show here: the language would turn to PL, or the
        // recording path would move to the base folder.
        QCOMPARE(currentLanguage, DE);
        QVERIFY(dialogForm->isHidden());
        QCOMPARE(configElement(QStringLiteral("recordingPath")), location + QLatin1Char('/'));
        QCOMPARE(userList.size(), 1);
        QCOMPARE(guard.seen, QStringList());
    }

    // A configured installation of one user goes straight to the menu with that user current.
    void configuredInstallation()
    {
        prepare();
        const QString location = base + QStringLiteral("/data/");
        writeUser(location, QStringLiteral("usr"), QStringLiteral("1111"), 60);
        // The odd case and the spaces are part of the test. Start-up rewrites "PL" as "pl" in the
        // file, while the camera is matched regardless of case and outer spaces and its stored
        // text stays as it was.
        QVERIFY(TestEnv::writeFile(configPath, configText(QStringLiteral("PL"), location, QStringLiteral(" Simulated:VIDEO1 "))));

        QTest::ignoreMessage(QtDebugMsg, "datapath exists");
        start();
        QVERIFY(window->configured);
        QVERIFY(dialogForm->isHidden());
        QVERIFY(menu()->isVisible());
        QVERIFY(menu()->isEnabled());
        QCOMPARE(actualWidget, menu());
        // Checked without waiting, unlike after the set-up: a configured start shows the menu with
        // no transition.
        QVERIFY(settled());
        QCOMPARE(menu()->graphicsEffect(), nullptr);
        QCOMPARE(userList.size(), 1);
        QCOMPARE(currentUser.get(), &userList[0]);
        QCOMPARE(currentLanguage, PL);
        QCOMPARE(configElement(QStringLiteral("language")), QStringLiteral("pl"));
        QCOMPARE(actualCamera, QStringLiteral("simulated:video1"));
        QCOMPARE(configElement(QStringLiteral("selected_camera")), QStringLiteral(" Simulated:VIDEO1 "));
        QCOMPARE(dataPath, location);
        QCOMPARE(screenGeometry, window->screen()->geometry());
        QVERIFY(!screenGeometry.isEmpty());
        QVERIFY(!isLiveViewActive());

        // The settings dialog reports a language by its upper-case code.
        const QString polish = QCoreApplication::translate("Menu", "New Training");
        QVERIFY(polish != QStringLiteral("New Training"));
        emit dialogForm->languageChanged(QStringLiteral("RU"));
        QCOMPARE(currentLanguage, RU);
        // The global keeps the upper-case code while the file gets the lower-case one.
        QCOMPARE(configLanguage, QStringLiteral("RU"));
        QCOMPARE(configElement(QStringLiteral("language")), QStringLiteral("ru"));
        const QString russian = QCoreApplication::translate("Menu", "New Training");
        QVERIFY(russian != polish && russian != QStringLiteral("New Training"));
        emit dialogForm->languageChanged(QStringLiteral("PL"));
        QCOMPARE(currentLanguage, PL);
        QCOMPARE(QCoreApplication::translate("Menu", "New Training"), polish);

        // Restored after being minimised: back to full screen, nothing read again.
        QVERIFY(TestEnv::writeFile(configPath, configText(QStringLiteral("de"), base, QStringLiteral("x"))));
        const UserRecord *current = currentUser;
        window->hide();
        QTest::ignoreMessage(QtDebugMsg, "Main window show event");
        window->show();
        QVERIFY(window->isFullScreen());
        QCOMPARE(currentLanguage, PL);
        QCOMPARE(dataPath, location);
        QCOMPARE(currentUser.get(), current);
        // A second show event must not build the menu or the dialog form again.
        QCOMPARE(window->findChildren<Menu *>().size(), 1);
        QCOMPARE(window->findChildren<DialogForm *>().size(), 1);
    }

    // A station of several users starts on the login form with nobody logged in; the tiles name
    // every user, and a log-out from the menu comes back to it.
    void sharedStationStartsOnTheLogin()
    {
        prepare();
        const QString location = base + QStringLiteral("/data/");
        writeUser(location, QStringLiteral("usr"), QStringLiteral("1111"), 60);
        writeUser(location, QStringLiteral("anna"), QStringLiteral("2222"), 120);
        // The camera "x" matches no simulated camera, yet the station still counts as configured.
        QVERIFY(TestEnv::writeFile(configPath, configText(QStringLiteral("en"), location, QStringLiteral("x"))));
        start();
        QVERIFY(window->configured);
        QVERIFY(!menu()->isVisible());
        QVERIFY(window->loginForm->isVisible());
        QCOMPARE(actualForm, FormLogin);
        QCOMPARE(currentUser.get(), nullptr);
        QTRY_COMPARE(window->loginForm->tiles().size(), 2);

        window->loginForm->chooseTrainee(QStringLiteral("anna"));
        auto *pin = TestEnv::child<QLineEdit>(window->loginForm, "loginLine");
        // The PIN is the one of the chosen user; the other user has 1111, so the login also
        // depends on the right tile being chosen.
        pin->setText(QStringLiteral("2222"));
        TestEnv::child<QPushButton>(window->loginForm, "loginButton")->click();
        QTRY_VERIFY(menu()->isVisible() && settled());
        QCOMPARE(currentUser->name(), QStringLiteral("anna"));
        static_cast<Menu *>(menu())->logOut();
        QTRY_VERIFY(window->loginForm->isVisible() && settled());
        QCOMPARE(currentUser.get(), nullptr);
    }

    // The chosen camera comes back under another node after an unplug: the station takes the new
    // node as its camera and config.xml names it for the next start.
    void cameraBackUnderAnotherNode()
    {
        prepare();
        // Replaces the usual two cameras and must come before start(), which picks the camera.
        // After the replug the camera appears as simulated:video6.
        QVERIFY(SimulatedCameras::instance().configure(QStringLiteral("640x480,30fps,unplug=1+1,replug=6")));
        const QString location = base + QStringLiteral("/data/");
        writeUser(location, QStringLiteral("anna"), QStringLiteral("2222"), 120);
        QVERIFY(TestEnv::writeFile(configPath, configText(QStringLiteral("en"), location, QStringLiteral("simulated:video0"))));
        start();
        QVERIFY(window->configured);
        QCOMPARE(actualCamera, QStringLiteral("simulated:video0"));

        VideoWidget preview;
        QVERIFY(startLiveView(&preview, false, false, QString()));
        // The unplug and replug happen while the live view runs, so the test waits for the new
        // node instead of checking at once.
        QTRY_COMPARE_WITH_TIMEOUT(actualCamera, QStringLiteral("simulated:video6"), 10000);
        QCOMPARE(selectedCamera, QStringLiteral("simulated:video6"));
        QCOMPARE(configElement(QStringLiteral("selected_camera")), QStringLiteral("simulated:video6"));
        // Storing the new camera must leave the other settings in the file alone.
        QCOMPARE(configElement(QStringLiteral("recordingPath")), location);
        // The preview widget is local to this test, so the live view has to stop before it goes
        // out of scope.
        stopLiveView();
    }

    // Each of these leads into the first-run set-up, even when user records exist somewhere.
    void firstRunTriggers_data()
    {
        // The columns say whether config.xml is written, which element it lacks (empty for none),
        // whether the data folders exist and whether a user record exists.
        QTest::addColumn<bool>("writeConfig");
        QTest::addColumn<QString>("elementLeftOut");
        QTest::addColumn<bool>("tree");
        QTest::addColumn<bool>("users");
        QTest::newRow("no configuration") << false << QString() << true << true;
        QTest::newRow("configuration without camera") << true << "selected_camera" << true << true;
        QTest::newRow("configuration without language") << true << "language" << true << true;
        // Both flags are false, because writing a user would create data folders as well.
        QTest::newRow("data directories missing") << true << QString() << false << false;
        QTest::newRow("no user record") << true << QString() << true << false;
    }

    void firstRunTriggers()
    {
        QFETCH(bool, writeConfig);
        QFETCH(QString, elementLeftOut);
        QFETCH(bool, tree);
        QFETCH(bool, users);
        prepare();
        const QString location = base + QStringLiteral("/data/");
        if (tree)
            QVERIFY(QDir().mkpath(location + QStringLiteral("Korvex/Meridan/Users")) && QDir().mkpath(location + QStringLiteral("Korvex/Meridan/Records")));
        if (users)
            writeUser(location, QStringLiteral("usr"), QStringLiteral("1111"), 60);
        if (writeConfig) {
            QByteArray text = configText(QStringLiteral("pl"), location, QStringLiteral("simulated:video0"));
            // Opening and closing tags are renamed together, so the file stays well formed and
            // merely lacks the element: <language>pl</language> becomes <other>pl</other>.
            if (!elementLeftOut.isEmpty())
                text.replace(elementLeftOut.toUtf8(), "other");
            QVERIFY(TestEnv::writeFile(configPath, text));
        }
        start();
        expectFirstRun();
        // With the file or an element missing, start-up puts default settings in place, including
        // this path. The last two rows have a complete file, so the default is not expected there.
        if (!elementLeftOut.isEmpty() || !writeConfig)
            QCOMPARE(configElement(QStringLiteral("recordingPath")), QStringLiteral("C:/"));
    }

    // The chosen location already holds a user (the configuration was lost): that user is taken
    // over as it is.
    void firstRunKeepsUsersAtChosenLocation()
    {
        MessageBoxGuard guard;
        prepare();
        const QString location = base + QStringLiteral("/data");
        // The total of 3600 and the PIN 1111 differ from what a new user gets, so a record created
        // afresh would be noticed below.
        const QString userFile = writeUser(location + QLatin1Char('/'), QStringLiteral("usr"), QStringLiteral("1111"), 3600);
        const QByteArray before = TestEnv::readFile(userFile);
        QByteArray config = configText(QStringLiteral("en"), location + QLatin1Char('/'), QStringLiteral("simulated:video0"));
        // Leaves the location and the users intact and removes just the camera element, which is
        // enough to send start-up into the set-up.
        QVERIFY(TestEnv::writeFile(configPath, config.replace("selected_camera", "camera")));
        start();
        expectFirstRun();
        answerLanguage("en_label");
        answerCamera();
        answerLocation(location);

        QCOMPARE(guard.seen, QStringList());
        QVERIFY(window->configured);
        QVERIFY(dialogForm->isHidden());
        QVERIFY(currentUser);
        QCOMPARE(currentUser->name(), QStringLiteral("usr"));
        QCOMPARE(currentUser->totalTime, 3600);
        QCOMPARE(currentUser->pinText(), QStringLiteral("1111"));
        // Byte equality shows that the record was adopted without being changed on disk.
        QCOMPARE(TestEnv::readFile(userFile), before);
        QCOMPARE(configElement(QStringLiteral("recordingPath")), location + QLatin1Char('/'));
    }

    // Settings that start-up had to set aside: the first screen says where they were kept, and the
    // location screen offers their data location when it can be read and still exists, so one
    // NEXT brings the station back with its users.
    void damagedSettingsAreSaid_data()
    {
        // The first two columns are a replacement made in a complete configuration. The third says
        // whether the data location exists, the fourth whether the location screen should propose
        // it.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("locationExists");
        QTest::addColumn<bool>("offered");
        // The byte \xf3 followed by "<" is not valid UTF-8. It stands after recordingPath, so the
        // location can still be read before the damage.
        QTest::newRow("not UTF-8 after the location")
            << QByteArray("</application_params>") << QByteArray("<note>Nagrania \xf3</note></application_params>") << true << true;
        QTest::newRow("lacks an element name") << QByteArray("selected_camera") << QByteArray("camera") << true << true;
        // The closing tag is replaced by an element that is never closed. The location itself is
        // undamaged in the text, but its folder does not exist, so it must not be proposed.
        QTest::newRow("location gone") << QByteArray("</application_params>") << QByteArray("<n a=\"/>\">") << false << false;
    }

    void damagedSettingsAreSaid()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, locationExists);
        QFETCH(bool, offered);
        MessageBoxGuard guard;
        prepare();
        const QString location = base + QStringLiteral("/data/");
        if (locationExists)
            writeUser(location, QStringLiteral("usr"), QStringLiteral("1111"), 3600);
        QByteArray config = configText(QStringLiteral("en"), location, QStringLiteral("simulated:video0"));
        config.replace(from, to);
        QVERIFY(TestEnv::writeFile(configPath, config));
        start();
        expectFirstRun();
        const QString said = hosted<LanguageSelectDialog>()->findChild<QLabel *>(QStringLiteral("label"))->text();
        QVERIFY2(said.contains(configPath + QStringLiteral(".broken")), qPrintable(said));
        // The kept copy must equal the damaged file byte for byte, including bytes that are not
        // valid text.
        QCOMPARE(TestEnv::readFile(configPath + QStringLiteral(".broken")), config);
        answerLanguage("en_label");
        answerCamera();
        auto *dialog = hosted<WriteLocationDialog>();
        const QString proposed = dialog->findChild<QLabel *>(QStringLiteral("label_2"))->text();
        // One comparison covers both outcomes: the label shows the old location exactly when the
        // row expects the offer, and something else otherwise.
        QCOMPARE(proposed == location, offered);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("noteLabel"))->isVisible(), offered);
        if (!offered)
            return;
        // answerLocation() is not used here because it would overwrite the label; the point is
        // that the proposed text is accepted as it stands.
        QTest::mouseClick(button(dialog, "nextBtn"), Qt::LeftButton);
        QCOMPARE(guard.seen, QStringList());
        QVERIFY(window->configured);
        QVERIFY(currentUser);
        QCOMPARE(currentUser->totalTime, 3600);
        QCOMPARE(configElement(QStringLiteral("recordingPath")), location);
    }

    // No camera at all: nothing is selected, and the set-up still passes the camera dialog.
    void firstRunWithoutCamera()
    {
        prepare();
        // Has to come before start(), which selects the camera; cleanup() brings the two cameras
        // back.
        QVERIFY(SimulatedCameras::instance().configure(QString()));
        start();
        expectFirstRun();
        QVERIFY(actualCamera.isNull());
        answerLanguage("en_label");
        auto *cameras = hosted<CameraSelectDialog>()->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QTest::qWait(1200); // two refreshes of the camera list
        QCOMPARE(cameras->count(), 0);
        QVERIFY(!isLiveViewActive());
        answerCamera();
        const QString location = base + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(location));
        answerLocation(location);
        QVERIFY(window->configured);
        QVERIFY(currentUser);
        QVERIFY(dialogForm->isHidden());
    }

    // The first user cannot be written: the message, then the event loop ends with code 0.
    void unwritableLocation()
    {
        prepare();
        // No folder can be made beneath a regular file, whatever rights the account running the
        // test has, so writing fails reliably.
        const QString plainFile = base + QStringLiteral("/not-a-folder");
        QVERIFY(TestEnv::writeFile(plainFile, "x"));
        start();
        expectFirstRun();
        answerLanguage("en_label");
        answerCamera();
        auto *dialog = hosted<WriteLocationDialog>();
        QVERIFY(dialog->isVisible());
        dialog->findChild<QLabel *>(QStringLiteral("label_2"))->setText(plainFile + QStringLiteral("/data"));

        // Filled in while the box is open and compared after the event loop has ended, when the
        // box may no longer exist.
        QString title, text;
        QWidget *boxParent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer answer;
        // Polls as MessageBoxGuard does, but records the details of the box and presses its OK
        // button.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before the click, so the poll cannot run again while the box is closing.
            answer.stop();
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            boxParent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        answer.start(20);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Ends the loop after a minute if the program does not. The code 99 differs from the
        // expected 0, so the comparison below fails instead of the test hanging.
        connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
        watchdog.start(60000);
        // The click is queued to run inside exec(). An exit request made before the loop runs has
        // no effect, so clicking directly would leave exec() waiting for the watchdog.
        QTimer::singleShot(0, this, [&] { QTest::mouseClick(button(dialog, "nextBtn"), Qt::LeftButton); });

        const int exitCode = QCoreApplication::exec();
        QCOMPARE(exitCode, 0);
        QCOMPARE(title, QStringLiteral("Error"));
        QCOMPARE(text, QStringLiteral("Failed to write in data directory. Please reinstall application"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boxParent, window.get());
        // Nothing else happened: the set-up did not finish.
        QVERIFY(!window->configured);
        QCOMPARE(currentUser.get(), nullptr);
        QVERIFY(dialogForm->isVisible());
        QVERIFY(QFileInfo(plainFile).isFile());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated .moc has to be included after it.
KORVEX_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
