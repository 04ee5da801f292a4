/*
 * Drives the station's settings dialog as a user would and checks its widgets, the program's
 * globals and the files on disk. Before each test a new data directory, a new window and a hidden
 * dialog inside it are made; afterwards the window goes, the live view stops and the translator is
 * removed. Tests that need a camera configure the simulated ones and set selectedCamera before
 * they show the dialog, because showing starts the preview and fills the image panel from that
 * camera. The capture thread is then read directly, to tell what reached the camera from what the
 * sliders merely show.
 */
#include "tests/common/testenv.h"

#include "base/config.h"
#include "base/globals.h"
#include "camera/cameracontrols.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/ui/settingsdialog.h"
#include "simcam/simulatedcamera.h"
#include "camera/ui/videowidget.h"
#include "users/userstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTranslator>

namespace {

using TestEnv::child;

// What a user's pick in a combo box does: the entry becomes current and activated() goes out.
void pickEntry(QComboBox *combo, const QString &text)
{
    // The visible text is tried first, then the item data, so one helper serves both kinds of
    // list: "60 Hz" or a camera name is found as text, "FR" only as the data behind "Français".
    int index = combo->findText(text);
    if (index < 0)
        index = combo->findData(text);
    // A failed check returns from this helper alone: the test is marked as failed, but its caller
    // runs on with the entry not picked.
    QVERIFY2(index >= 0, qPrintable(text));
    // Setting the index from code does not send activated(), which Qt keeps for picks by the user,
    // so it is emitted by hand. The index comes first, so a slot that reads the current entry sees
    // the new one. Both overloads go out, by number and by text, as they do for a real pick.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->activated(combo->itemText(index));
}

QByteArray userFile(const QString &name)
{
    return TestEnv::readFile(usersPath + name + QStringLiteral(".usr"));
}

// The stored language is a little-endian 32-bit number at byte 324, so the record must hold at
// least 328 bytes; that is not tested here. makeUser() compares the size of the new file with
// UserRecord::Size.
qint32 languageInFile(const QByteArray &record)
{
    return qFromLittleEndian<qint32>(record.constData() + 324);
}

} // namespace

// Qt Test runs init() before and cleanup() after each row of a _data table, not just each test, so
// rows cannot pass a dialog, a user or a remembered camera setting on to one another.
class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void languageList();
    void showsTheLanguageInForce_data();
    void showsTheLanguageInForce();
    void pickingALanguage_data();
    void pickingALanguage();
    void pickingWithoutAUser();
    void defaultPosition_data();
    void defaultPosition();
    void defaultButtons_data();
    void defaultButtons();
    void noCameraNoImagePanel();
    void imagePanelShowsTheCameraControls_data();
    void imagePanelShowsTheCameraControls();
    void controlsApplyAndDefaultRestores();
    void autoModes();
    void defaultButtonsFitInEveryLanguage();
    void returnButton();
    void previewOfTheConfiguredCamera();
    void userPickIsRemembered();

private:
    void makeUser();
    // Owns the dialog, which is its child: deleting the window deletes both.
    QWidget *window = nullptr;
    SettingsDialog *dialog = nullptr;
    // A member, so that it outlives the test that installed it and cleanup() can remove it even
    // when that test stopped half-way.
    QTranslator translator;
};

void TestSettingsDialog::initTestCase()
{
    QVERIFY(SimulatedCameras::instance().configure(QString()));
}

void TestSettingsDialog::init()
{
    // The globals are reset first because the paths used below come from them. The directory is
    // then emptied before its folders and the configuration are created again.
    TestEnv::resetGlobals();
    QVERIFY(QDir(dataPath + QStringLiteral("Korvex")).removeRecursively());
    createDataDirectories();
    // A false result is accepted as long as the configuration file is there.
    QVERIFY(prepareConfigFile() || QFile::exists(configPath));
    window = new QWidget;
    dialog = new SettingsDialog(window);
    // Hidden explicitly: showing a parent also shows the children that were not, and the tests
    // must choose the moment of the dialog's show themselves.
    dialog->hide();
    window->show();
}

void TestSettingsDialog::cleanup()
{
    delete window;
    window = nullptr;
    dialog = nullptr;
    // Several tests end with the dialog still shown and the camera running, so the live view is
    // stopped here and not left to them.
    stopLiveView();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(SimulatedCameras::instance().configure(QString()));
}

void TestSettingsDialog::makeUser()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1111")));
    // Points into userList, so it holds only while that entry stays where it is; the tests add no
    // further user after this.
    currentUser = &userList.last();
    QCOMPARE(userFile(QStringLiteral("anna")).size(), UserRecord::Size);
}

void TestSettingsDialog::languageList()
{
    QComboBox *list = child<QComboBox>(dialog, "comboBox");
    QStringList entries;
    QStringList codes;
    for (int i = 0; i < list->count(); ++i) {
        entries << list->itemText(i);
        codes << list->itemData(i).toString();
        // An icon that failed to load gives a null pixmap, so this catches a missing picture as
        // well as an entry without one.
        QVERIFY2(!list->itemIcon(i).pixmap(16, 16).isNull(), qPrintable(list->itemText(i)));
    }
    // Each language named in that language, by its code.
    QCOMPARE(entries, (QStringList{"Polski", "English", "Deutsch", "Français", "Español", "日本語", "中文", "Português", "Русский"}));
    // Compared in list order, so a name paired with the wrong code fails too. In lower case these
    // codes also name the translation files: "JP" belongs to jp.qm.
    QCOMPARE(codes, (QStringList{"PL", "EN", "DE", "FR", "ES", "JP", "CN", "PT", "RU"}));
    // A row a finger's height.
    QVERIFY(list->minimumHeight() >= 48);
}

void TestSettingsDialog::showsTheLanguageInForce_data()
{
    QTest::addColumn<Language>("inForce");
    // What the list stands on before the dialog is shown. It differs from the expected entry in
    // the first three rows, so showing has to move it; in the Japanese row it is already right and
    // has to stay.
    QTest::addColumn<QString>("entryBefore");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English") << EN << "RU" << "EN";
    QTest::newRow("Polish") << PL << "EN" << "PL";
    QTest::newRow("Chinese") << CN << "PT" << "CN";
    QTest::newRow("Japanese") << JP << "JP" << "JP";
}

void TestSettingsDialog::showsTheLanguageInForce()
{
    QFETCH(Language, inForce);
    QFETCH(QString, entryBefore);
    QFETCH(QString, expected);

    QComboBox *list = child<QComboBox>(dialog, "comboBox");
    // Done while the dialog is hidden and without activated(), so this does not count as a pick.
    // In the first row the list stands on RU, the language in force becomes EN, and showing must
    // bring the list to EN.
    list->setCurrentIndex(list->findData(entryBefore));
    currentLanguage = inForce;
    dialog->show();
    QCOMPARE(list->currentData().toString(), expected);
}

void TestSettingsDialog::pickingALanguage_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Language>("stored");

    QTest::newRow("Russian") << "RU" << RU;
    QTest::newRow("Polish") << "PL" << PL;
    QTest::newRow("German") << "DE" << DE;
}

void TestSettingsDialog::pickingALanguage()
{
    QFETCH(QString, entry);
    QFETCH(Language, stored);

    makeUser();
    // A check that fails inside makeUser() leaves only that method, so the user is checked again
    // before it is dereferenced below.
    QVERIFY(currentUser);
    const QString qm = QStringLiteral(":/qm/%1.qm").arg(entry.toLower());
    // The main window installs the new translation when the dialog names the language.
    connect(dialog, &SettingsDialog::language, this, [this, qm] {
        QVERIFY(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
    });
    dialog->show();
    // The text before the pick is the English source, so a translated text later can only come
    // from the pick.
    QCOMPARE(child<QLabel>(dialog, "label_5")->text(), QStringLiteral("Select Camera:"));

    // The spy is connected after the lambda that stands in for the main window; both must be in
    // place before the pick, as the signal goes out during it.
    QSignalSpy language(dialog, &SettingsDialog::language);
    pickEntry(child<QComboBox>(dialog, "comboBox"), entry);

    QCOMPARE(language.count(), 1);
    QCOMPARE(language.first().first().toString(), entry);
    // The choice must be both in the user in memory and in the record on disk.
    QCOMPARE(currentUser->language, qint32(stored));
    QCOMPARE(languageInFile(userFile(QStringLiteral("anna"))), qint32(stored));

    // The dialog speaks the new language at once.
    const struct {
        const char *object;
        const char *source;
    } texts[] = {{"label_5", "Select Camera:"}, {"label_6", "Language:"}, {"pushButton", "RETURN"}};
    for (const auto &text : texts) {
        const QString translated = translator.translate("SettingsDialog", text.source);
        // A missing translation comes back empty, and one equal to the source could not show that
        // the dialog changed, so either fails here.
        QVERIFY2(!translated.isEmpty() && translated != QLatin1String(text.source), text.source);
        QWidget *widget = child<QWidget>(dialog, text.object);
        // Each object in the table must be a label or a push button; for another type the second
        // cast would give null.
        const QString shown = qobject_cast<QLabel *>(widget) ? qobject_cast<QLabel *>(widget)->text()
                                                              : qobject_cast<QPushButton *>(widget)->text();
        QCOMPARE(shown, translated);
    }
}

void TestSettingsDialog::pickingWithoutAUser()
{
    dialog->show();
    QSignalSpy language(dialog, &SettingsDialog::language);
    pickEntry(child<QComboBox>(dialog, "comboBox"), QStringLiteral("FR"));
    QCOMPARE(language.count(), 1);
    QCOMPARE(language.first().first().toString(), QStringLiteral("FR"));
    // init() emptied the users' folder, so a file found here would have been written by the pick.
    QVERIFY(QDir(usersPath).entryList(QDir::Files).isEmpty());
}

void TestSettingsDialog::defaultPosition_data()
{
    // The expected values are those of halving each bound toward zero and then adding: 0 and 99
    // give 0 + 49 = 49.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");

    QTest::newRow("slider default range") << 0 << 99 << 49;
    QTest::newRow("even maximum") << 0 << 100 << 50;
    // Tells the two ways of halving apart: 1/2 + 3/2 is 0 + 1 = 1, while (1 + 3)/2 would be 2.
    // Likewise -3 and -1 give -1 + 0 = -1, not -2.
    QTest::newRow("odd halves both truncated") << 1 << 3 << 1;
    QTest::newRow("negative minimum toward zero") << -5 << 4 << 0;
    QTest::newRow("all negative") << -3 << -1 << -1;
}

void TestSettingsDialog::defaultPosition()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QCOMPARE(SettingsDialog::defaultPosition(minimum, maximum), expected);
}

void TestSettingsDialog::defaultButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("slider");

    QTest::newRow("brightness") << "brightDefaultBtn" << "brightness";
    QTest::newRow("contrast") << "contrDefaultBtn" << "contrast";
    QTest::newRow("saturation") << "satDefaultBtn" << "saturation";
}

void TestSettingsDialog::defaultButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, slider);

    dialog->show();
    QSlider *control = child<QSlider>(dialog, qPrintable(slider));
    // This test configures no camera, so the sliders have the range 0 to 99 and DEFAULT means the
    // middle, 49. With a camera the range and the default are the camera's own.
    QCOMPARE(control->minimum(), 0);
    QCOMPARE(control->maximum(), 99);
    // Moved off the middle before the spy starts, because a slider already at 49 would send no
    // valueChanged() for the click.
    control->setValue(0);
    QSignalSpy moved(control, &QSlider::valueChanged);
    child<QPushButton>(dialog, qPrintable(button))->click();
    QCOMPARE(control->value(), 49);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(child<QPushButton>(dialog, qPrintable(button))->text(), QStringLiteral("DEFAULT"));
}

void TestSettingsDialog::noCameraNoImagePanel()
{
    for (int show = 0; show < 2; ++show) {
        dialog->show();
        // That something does not appear cannot be polled for, so the dialog gets a fixed time in
        // which a panel could wrongly come up. The second round covers a dialog that is shown
        // again.
        QTest::qWait(700);
        QVERIFY(!child<QFrame>(dialog, "frame_3")->isVisible());
        QVERIFY(child<QComboBox>(dialog, "comboBox")->isVisible());
        dialog->hide();
    }
}

// The panel shows the rows of the controls the previewed camera has, with its ranges and values.
void TestSettingsDialog::imagePanelShowsTheCameraControls_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("focus");
    QTest::newRow("fixed-focus camera: no focus row") << "320x240,10fps" << false;
    QTest::newRow("camera with autofocus") << "320x240,10fps,autofocus" << true;
}

void TestSettingsDialog::imagePanelShowsTheCameraControls()
{
    QFETCH(QString, camera);
    QFETCH(bool, focus);
    QVERIFY(SimulatedCameras::instance().configure(camera));
    selectedCamera = SimulatedCameras::instance().names().first();
    dialog->show();
    // The panel comes up some time after the show, so it is waited for; the rows and ranges are
    // read only once it is visible.
    QTRY_VERIFY_WITH_TIMEOUT(child<QFrame>(dialog, "frame_3")->isVisible(), 5000);
    for (const char *row : {"frame_4", "frame_5", "frame_6", "frame_7", "exposureRow", "sharpnessRow", "powerLineRow"})
        QVERIFY2(child<QFrame>(dialog, row)->isVisible(), row);
    QCOMPARE(child<QFrame>(dialog, "focusRow")->isVisible(), focus);

    QSlider *brightness = child<QSlider>(dialog, "brightness");
    // The camera's range has replaced the 0 to 99 that the slider has without one.
    QCOMPARE(brightness->minimum(), -64);
    QCOMPARE(brightness->maximum(), 64);
    QCOMPARE(brightness->value(), 0);
    QCOMPARE(child<QSlider>(dialog, "whitebalance")->minimum(), 2800);
    QVERIFY(child<QCheckBox>(dialog, "autowb")->isChecked());
    // While the camera sets the white balance itself, its slider must not be movable.
    QVERIFY(!child<QSlider>(dialog, "whitebalance")->isEnabled());
    QComboBox *powerLine = child<QComboBox>(dialog, "powerLine");
    QCOMPARE(powerLine->count(), 3);
    QCOMPARE(powerLine->currentText(), QStringLiteral("50 Hz"));
    QCOMPARE(child<QLabel>(dialog, "powerLineLabel")->text(), QStringLiteral("Power line:"));
    dialog->hide();
    QVERIFY(!isLiveViewActive());
}

// A change reaches the camera at once and is remembered for it; DEFAULT restores the camera's own
// default, not the middle of the slider.
void TestSettingsDialog::controlsApplyAndDefaultRestores()
{
    QVERIFY(SimulatedCameras::instance().configure(QStringLiteral("320x240,10fps")));
    selectedCamera = SimulatedCameras::instance().names().first();
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(child<QFrame>(dialog, "frame_3")->isVisible(), 5000);
    // Asks the capture thread, not the widget, so a slider that moved without reaching the camera
    // fails. A control the camera lacks gives -1000, which equals none of the values compared
    // here.
    const auto cameraValue = [](quint32 id) {
        for (const CameraControlInfo &c : captureThread->controls()) {
            if (c.id == id)
                return c.value;
        }
        return -1000;
    };
    QSlider *contrast = child<QSlider>(dialog, "contrast");
    contrast->setValue(50);
    QCOMPARE(cameraValue(V4L2_CID_CONTRAST), 50);
    QSlider *sharpness = child<QSlider>(dialog, "sharpness");
    sharpness->setValue(6);
    QCOMPARE(cameraValue(V4L2_CID_SHARPNESS), 6);
    QComboBox *powerLine = child<QComboBox>(dialog, "powerLine");
    pickEntry(powerLine, QStringLiteral("60 Hz"));
    // The camera takes the menu's number, not its text: in V4L2 60 Hz is 2.
    QCOMPARE(cameraValue(V4L2_CID_POWER_LINE_FREQUENCY), 2);
    // Settings are filed under the camera's identity and the control's name, so they are read back
    // the same way.
    const QMap<QString, int> remembered = CameraSettingsFile::load(captureThread->cameraIdentity());
    QCOMPARE(remembered.value(QStringLiteral("contrast")), 50);
    QCOMPARE(remembered.value(QStringLiteral("sharpness")), 6);
    QCOMPARE(remembered.value(QStringLiteral("power_line_frequency")), 2);

    child<QPushButton>(dialog, "contrDefaultBtn")->click();
    QCOMPARE(contrast->value(), 32);
    QCOMPARE(cameraValue(V4L2_CID_CONTRAST), 32);
    child<QPushButton>(dialog, "sharpDefaultBtn")->click();
    QCOMPARE(cameraValue(V4L2_CID_SHARPNESS), 3);
    // DEFAULT stores the default value as well; it does not leave the earlier 50 in the file.
    QCOMPARE(CameraSettingsFile::load(captureThread->cameraIdentity()).value(QStringLiteral("contrast")), 32);

    // Shown again: the panel shows what the camera has now.
    dialog->hide();
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(child<QFrame>(dialog, "frame_3")->isVisible(), 5000);
    // Power line was not put back to its default, so the 60 Hz picked above must be read from the
    // camera again.
    QTRY_COMPARE_WITH_TIMEOUT(powerLine->currentText(), QStringLiteral("60 Hz"), 2000);
}

void TestSettingsDialog::autoModes()
{
    QVERIFY(SimulatedCameras::instance().configure(QStringLiteral("320x240,10fps,autofocus")));
    selectedCamera = SimulatedCameras::instance().names().first();
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(child<QFrame>(dialog, "frame_3")->isVisible(), 5000);
    const auto cameraValue = [](quint32 id) {
        for (const CameraControlInfo &c : captureThread->controls()) {
            if (c.id == id)
                return c.value;
        }
        return -1000;
    };
    // One automatic mode: its check box, the slider it locks, the camera control behind it, and
    // that control's value with the box cleared and ticked.
    struct Mode {
        const char *box;
        const char *slider;
        quint32 automatic;
        int manualValue;
        int autoValue;
    };
    // White balance and focus are plain switches, 0 or 1. Exposure is a V4L2 menu, in which 3 is
    // aperture priority, so its values differ from the other two.
    for (const Mode &mode : {Mode {"autowb", "whitebalance", V4L2_CID_AUTO_WHITE_BALANCE, 0, 1},
                             Mode {"autoExposure", "exposure", V4L2_CID_EXPOSURE_AUTO, manualExposure, 3},
                             Mode {"autoFocus", "focus", V4L2_CID_FOCUS_AUTO, 0, 1}}) {
        QCheckBox *box = child<QCheckBox>(dialog, mode.box);
        QSlider *slider = child<QSlider>(dialog, mode.slider);
        QVERIFY2(box->isChecked(), mode.box);
        QVERIFY(!slider->isEnabled());
        // Off and on again: the camera's value and the slider's lock must follow in both
        // directions.
        box->click();
        QCOMPARE(cameraValue(mode.automatic), mode.manualValue);
        QVERIFY(slider->isEnabled());
        box->click();
        QCOMPARE(cameraValue(mode.automatic), mode.autoValue);
        QVERIFY(!slider->isEnabled());
    }
}

// DEFAULT in all nine languages is shown whole on its button, in the station's own font.
void TestSettingsDialog::defaultButtonsFitInEveryLanguage()
{
    const QStringList codes = {"pl", "de", "fr", "es", "jp", "cn", "pt", "ru", "en"};
    for (const QString &code : codes) {
        // Removed before the next file is loaded into the same translator. For "en" none is
        // installed again, so the last round measures the source texts.
        QCoreApplication::removeTranslator(&translator);
        if (code != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral(":/qm/%1.qm").arg(code)));
            QCoreApplication::installTranslator(&translator);
        }
        dialog->show();
        for (const char *name : {"brightDefaultBtn", "contrDefaultBtn", "satDefaultBtn", "sharpDefaultBtn"}) {
            QPushButton *button = child<QPushButton>(dialog, name);
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            // Eight pixels more than the text are asked for: a text 90 pixels wide needs a button
            // of at least 98.
            QVERIFY2(button->width() >= needed + 8, qPrintable(code + QLatin1Char(' ') + button->text()));
        }
        dialog->hide();
    }
}

void TestSettingsDialog::returnButton()
{
    dialog->show();
    QCOMPARE(dialog->size(), QSize(1024, 768));
    QSignalSpy ok(dialog, &SettingsDialog::okClicked);
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
}

void TestSettingsDialog::previewOfTheConfiguredCamera()
{
    QVERIFY(SimulatedCameras::instance().configure(QStringLiteral("320x240,5fps;320x240,5fps")));
    const QStringList names = SimulatedCameras::instance().names();
    QCOMPARE(names.size(), 2);
    // The second of two cameras with equal settings, so a dialog that simply opened the first one
    // would fail.
    selectedCamera = names.at(1);
    QComboBox *list = child<QComboBox>(dialog, "cameraList");
    VideoWidget *preview = child<VideoWidget>(dialog, "widget");

    for (int show = 0; show < 2; ++show) {
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(isLiveViewActive(), 10000);
        QCOMPARE(liveViewWidget, preview);
        QCOMPARE(actualCamera, names.at(1));
        // At least two, since the list may hold more than the simulated cameras.
        QVERIFY(list->count() >= 2);
        QCOMPARE(list->currentText(), names.at(1));
        // The live view counts as active before a picture has come, so the first frame is waited
        // for separately.
        QTRY_VERIFY_WITH_TIMEOUT(!preview->image().isNull(), 10000);

        // Hiding stops the preview; the next show starts it again.
        dialog->hide();
        QVERIFY(!isLiveViewActive());
    }
}

void TestSettingsDialog::userPickIsRemembered()
{
    QVERIFY(SimulatedCameras::instance().configure(QStringLiteral("320x240,5fps;320x240,5fps")));
    const QStringList names = SimulatedCameras::instance().names();
    selectedCamera = names.at(0);
    dialog->show();
    // The first camera must be running before the pick, so that what follows is a switch from one
    // live camera to another.
    QTRY_VERIFY_WITH_TIMEOUT(isLiveViewActive() && actualCamera == names.at(0), 10000);

    pickEntry(child<QComboBox>(dialog, "cameraList"), names.at(1));
    QCOMPARE(selectedCamera, names.at(1));
    // Checked without waiting: the switch has to be complete when the pick returns.
    QCOMPARE(actualCamera, names.at(1));
    QVERIFY(isLiveViewActive());
    QString location, language, camera;
    // Read back from the file, as the next start of the station would find it; only the camera is
    // compared.
    readConfig(configPath, &location, &language, &camera);
    QCOMPARE(camera, names.at(1));
}

KORVEX_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
