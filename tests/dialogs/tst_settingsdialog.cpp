/*
 * Drives the settings dialog through its widgets, found by object name, and checks the effect on
 * the screen, the globals and the stored files. Each test gets a fresh dialog, hidden inside a
 * shown window, so it can set the language, user or camera before dialog->show() makes the dialog
 * take them up. The language tests follow a pick into the signal, the user record and the dialog's
 * own texts. The camera tests run on simulated cameras and follow the live view as the dialog is
 * shown, hidden or given another camera.
 */
#include "tests/common/testenv.h"

#include "app/config.h"
#include "app/globals.h"
#include "capture/capturecontrol.h"
#include "capture/settingsdialog.h"
#include "capture/simulatedcamera.h"
#include "capture/videowidget.h"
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
    // A missing entry fails the test but returns from this helper alone; the calling test goes on
    // to its next line.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // setCurrentIndex() by itself does not emit activated(), which Qt keeps for picks by the user,
    // so both overloads are emitted by hand.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->activated(combo->itemText(index));
}

QByteArray userFile(const QString &name)
{
    return TestEnv::readFile(usersPath + name + QStringLiteral(".usr"));
}

// The language is a little-endian 32-bit number at byte 324, so the record must hold at least 328
// bytes. makeUser() compares the file's size with UserRecord::Size before a test reads from it.
qint32 languageInFile(const QByteArray &record)
{
    return qFromLittleEndian<qint32>(record.constData() + 324);
}

} // namespace

// Qt Test runs the private slots in the order declared here, with init() and cleanup() around each
// test and, for a test with a _data() slot, around each of its rows.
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
    void autoWhiteBalanceAtEveryShow();
    void imagePanelStaysHidden();
    void returnButton();
    void previewOfTheConfiguredCamera();
    void userPickIsRemembered();

private:
    void makeUser();
    QWidget *window = nullptr;
    SettingsDialog *dialog = nullptr;
    QTranslator translator;
};

void TestSettingsDialog::initTestCase()
{
    QVERIFY(SimulatedCameras::instance().configure(QString()));
}

void TestSettingsDialog::init()
{
    TestEnv::resetGlobals();
    // The temporary root lasts for the whole process, so users stored by an earlier test must go
    // before the folders are made again. The reset above has to come first, because it sets
    // dataPath. A folder that does not exist yet counts as removed.
    QVERIFY(QDir(dataPath + QStringLiteral("Korvex")).removeRecursively());
    createDataDirectories();
    // A false result is accepted when the file is there, as it may be from an earlier test.
    QVERIFY(prepareConfigFile() || QFile::exists(configPath));
    window = new QWidget;
    dialog = new SettingsDialog(window);
    // A child that was not hidden explicitly would appear together with its window, before the
    // test has set its globals.
    dialog->hide();
    window->show();
}

void TestSettingsDialog::cleanup()
{
    // The dialog is a child of window and goes with it, so it is not deleted separately.
    delete window;
    window = nullptr;
    dialog = nullptr;
    // A test may end with the preview still running, as userPickIsRemembered() does.
    stopLiveView();
    // Without this, the language installed by pickingALanguage() would reach later tests that
    // compare English texts. Removing a translator that was not installed does no harm.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(SimulatedCameras::instance().configure(QString()));
}

void TestSettingsDialog::makeUser()
{
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1111")));
    // This points at the element inside userList, so it holds as long as that element stays in
    // place.
    currentUser = &userList.last();
    QCOMPARE(userFile(QStringLiteral("anna")).size(), UserRecord::Size);
}

void TestSettingsDialog::languageList()
{
    QComboBox *list = child<QComboBox>(dialog, "comboBox");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries << list->itemText(i);
        QVERIFY2(!list->itemIcon(i).pixmap(16, 16).isNull(), qPrintable(list->itemText(i)));
        // The entries carry no data of their own, so the text is what identifies a language.
        QVERIFY(!list->itemData(i).isValid());
    }
    QCOMPARE(entries, (QStringList{"PL", "EN", "DE", "FR", "ES", "JP", "CN", "PT", "RU"}));
}

void TestSettingsDialog::showsTheLanguageInForce_data()
{
    QTest::addColumn<Language>("inForce");
    QTest::addColumn<QString>("entryBefore");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English") << EN << "RU" << "EN";
    QTest::newRow("Polish") << PL << "EN" << "PL";
    QTest::newRow("Chinese") << CN << "PT" << "CN";
    // Here the list already stands on the right entry, and showing the dialog must leave it there.
    // The other rows start from a wrong one.
    QTest::newRow("Japanese") << JP << "JP" << "JP";
}

void TestSettingsDialog::showsTheLanguageInForce()
{
    QFETCH(Language, inForce);
    QFETCH(QString, entryBefore);
    QFETCH(QString, expected);

    QComboBox *list = child<QComboBox>(dialog, "comboBox");
    list->setCurrentText(entryBefore);
    // Set after the dialog was built, so the test passes only if showing it reads the language
    // again.
    currentLanguage = inForce;
    dialog->show();
    QCOMPARE(list->currentText(), expected);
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
    QVERIFY(currentUser);
    // The entry in lower case names the translation: "RU" loads :/qm/ru.qm.
    const QString qm = QStringLiteral(":/qm/%1.qm").arg(entry.toLower());
    // The main window installs the new translation when the dialog names the language.
    connect(dialog, &SettingsDialog::language, this, [this, qm] {
        // The slot runs inside the emit, so the translator is in place before pickEntry() returns.
        QVERIFY(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
    });
    dialog->show();
    QCOMPARE(child<QLabel>(dialog, "label_5")->text(), QStringLiteral("Select Camera:"));

    QSignalSpy language(dialog, &SettingsDialog::language);
    pickEntry(child<QComboBox>(dialog, "comboBox"), entry);

    QCOMPARE(language.count(), 1);
    QCOMPARE(language.first().first().toString(), entry);
    QCOMPARE(currentUser->language, qint32(stored));
    QCOMPARE(languageInFile(userFile(QStringLiteral("anna"))), qint32(stored));

    // The dialog speaks the new language at once.
    const struct {
        const char *object;
        const char *source;
    } texts[] = {{"label_5", "Select Camera:"}, {"label_6", "Language:"}, {"pushButton", "RETURN"}};
    // Nothing here returns to the event loop after the pick, so the texts must have changed during
    // it. A translation equal to its English source is refused, because a label left unchanged
    // would then pass.
    for (const auto &text : texts) {
        const QString translated = translator.translate("SettingsDialog", text.source);
        QVERIFY2(!translated.isEmpty() && translated != QLatin1String(text.source), text.source);
        QWidget *widget = child<QWidget>(dialog, text.object);
        const QString shown = qobject_cast<QLabel *>(widget) ? qobject_cast<QLabel *>(widget)->text()
                                                              : qobject_cast<QPushButton *>(widget)->text();
        QCOMPARE(shown, translated);
    }
}

// With no current user the choice is still announced, but no user file may appear.
void TestSettingsDialog::pickingWithoutAUser()
{
    dialog->show();
    QSignalSpy language(dialog, &SettingsDialog::language);
    pickEntry(child<QComboBox>(dialog, "comboBox"), QStringLiteral("FR"));
    QCOMPARE(language.count(), 1);
    QCOMPARE(language.first().first().toString(), QStringLiteral("FR"));
    QVERIFY(QDir(usersPath).entryList(QDir::Files).isEmpty());
}

void TestSettingsDialog::defaultPosition_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");

    QTest::newRow("slider default range") << 0 << 99 << 49;
    QTest::newRow("even maximum") << 0 << 100 << 50;
    // The expected values come from halving each end toward zero and then adding. For 1 and 3 that
    // is 0 + 1 = 1, where halving the sum would give 2; for -3 and -1 it is -1 + 0 = -1, not -2.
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
    QCOMPARE(control->minimum(), 0);
    QCOMPARE(control->maximum(), 99);
    // Moving the slider away from 49 first makes the click a real change, since valueChanged() is
    // not emitted for an equal value. The spy is made afterwards, so this move is not counted.
    control->setValue(0);
    QSignalSpy moved(control, &QSlider::valueChanged);
    child<QPushButton>(dialog, qPrintable(button))->click();
    QCOMPARE(control->value(), 49);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(child<QPushButton>(dialog, qPrintable(button))->text(), QStringLiteral("DEFAULT"));
}

void TestSettingsDialog::autoWhiteBalanceAtEveryShow()
{
    QCheckBox *autoBox = child<QCheckBox>(dialog, "autowb");
    QSlider *whiteBalance = child<QSlider>(dialog, "whitebalance");

    for (int show = 0; show < 3; ++show) {
        dialog->show();
        QVERIFY(autoBox->isChecked());
        QCOMPARE(autoBox->text(), QStringLiteral("Auto"));
        QVERIFY(!whiteBalance->isEnabled());

        autoBox->click();
        QVERIFY(!autoBox->isChecked());
        QVERIFY(whiteBalance->isEnabled());
        // The first round hides the dialog with Auto off and the second with Auto on, so the next
        // show is tested from both states.
        if (show == 1) {
            autoBox->click();
            QVERIFY(autoBox->isChecked());
            QVERIFY(!whiteBalance->isEnabled());
        }
        dialog->hide();
    }
}

void TestSettingsDialog::imagePanelStaysHidden()
{
    for (int show = 0; show < 2; ++show) {
        dialog->show();
        QVERIFY(!child<QFrame>(dialog, "frame_3")->isVisible());
        // isVisible() is also false for a child of a hidden dialog; the visible combo box proves
        // that the panel itself is hidden.
        QVERIFY(child<QComboBox>(dialog, "comboBox")->isVisible());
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
    // The second camera is chosen so that a dialog simply taking the first one would fail.
    selectedCamera = names.at(1);
    QComboBox *list = child<QComboBox>(dialog, "cameraList");
    VideoWidget *preview = child<VideoWidget>(dialog, "widget");

    for (int show = 0; show < 2; ++show) {
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(isLiveViewActive(), 10000);
        QCOMPARE(liveViewWidget, preview);
        QCOMPARE(actualCamera, names.at(1));
        // At least two, because the list may hold other cameras besides the simulated ones.
        QVERIFY(list->count() >= 2);
        QCOMPARE(list->currentText(), names.at(1));
        // The live view can be active before its first frame arrives, so the picture gets a wait
        // of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!preview->image().isNull(), 10000);

        // Hiding stops the preview; the next show starts it again.
        dialog->hide();
        // Checked without waiting: the preview must have stopped by the time hide() returns.
        QVERIFY(!isLiveViewActive());
    }
}

void TestSettingsDialog::userPickIsRemembered()
{
    QVERIFY(SimulatedCameras::instance().configure(QStringLiteral("320x240,5fps;320x240,5fps")));
    const QStringList names = SimulatedCameras::instance().names();
    selectedCamera = names.at(0);
    dialog->show();
    // The first camera has to be running before the pick, so that choosing the second is a switch
    // and not a first start.
    QTRY_VERIFY_WITH_TIMEOUT(isLiveViewActive() && actualCamera == names.at(0), 10000);

    pickEntry(child<QComboBox>(dialog, "cameraList"), names.at(1));
    QCOMPARE(selectedCamera, names.at(1));
    QCOMPARE(actualCamera, names.at(1));
    QVERIFY(isLiveViewActive());
    QString location, language, camera;
    // Reading the file back shows that the choice was saved and not just kept in selectedCamera.
    readConfig(configPath, &location, &language, &camera);
    QCOMPARE(camera, names.at(1));
}

// The test class is declared in a source file, not a header, so its moc output is included below.
KORVEX_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
