/*
 * Runs the camera choice code on simulated cameras and checks what it leaves in three places: the
 * configuration file, the globals actualCamera and selectedCamera, and the open counts the
 * simulated cameras keep. Dialog tests that depend on a configured camera write the file before
 * they build the dialog, show it, wait for the list or the preview to catch up, and only then act
 * and compare. The globals, the capture thread and the live view are shared by the whole process,
 * so init() sets up afresh before each test and cleanup() stops the live view after it.
 */
#include "tests/common/testenv.h"
#include "tests/common/capturetesting.h"

#include "base/config.h"
#include "base/globals.h"
#include "camera/cameracontrols.h"
#include "camera/cameras.h"
#include "camera/ui/cameraselectdialog.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/ui/videowidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace CaptureTesting;

// Camera discovery, the start-up choice and the camera choice dialog's list and preview rules.
class CameraSelectDialogTest : public QObject
{
    Q_OBJECT

private:
    const QString video0 = QStringLiteral("simulated:video0");
    const QString video1 = QStringLiteral("simulated:video1");

    // Reads the file again on every call instead of trusting selectedCamera, so a test can tell a
    // choice that was saved from one held only in memory.
    static QString configuredCamera()
    {
        QString location;
        QString language;
        QString camera;
        readConfig(configPath, &location, &language, &camera);
        return camera;
    }

    // Makes the file writable before replacing it, then sets selectedCamera to the same name so
    // that memory and file agree. QVERIFY returns from this helper only: after a failed write the
    // test is marked failed, selectedCamera keeps its old value and the caller runs on.
    static void writeConfig(const QString &camera)
    {
        QFile::setPermissions(configPath, QFileDevice::WriteUser | QFileDevice::ReadUser);
        QVERIFY(TestEnv::writeFile(configPath, QStringLiteral("<application_params>\n <language>en</language>\n"
                                                              " <recordingPath>/tmp/</recordingPath>\n"
                                                              " <selected_camera>%1</selected_camera>\n"
                                                              "</application_params>\n")
                                                   .arg(camera)
                                                   .toUtf8()));
        selectedCamera = camera;
    }

    // A running total that closing does not lower, unlike openNow. Tests take it before a step and
    // compare afterwards, which also shows a camera that was closed and opened again.
    static int opens(const QString &name) { return SimulatedCameras::instance().stats(name).opens; }

private slots:
    void init()
    {
        TestEnv::resetGlobals();
        // Each part between semicolons makes one camera, named in order: here video0 and video1.
        useCameras(QStringLiteral("640x480;640x480"));
    }

    // Runs after every data row, also when a check has returned early from the test before its
    // dialog was hidden.
    void cleanup() { stopLiveView(); }

    void discovery()
    {
        // No real camera on a test machine: only the simulated ones, in order.
        QCOMPARE(cameraDeviceNames(), QStringList({video0, video1}));
        useCameras(QString());
        QCOMPARE(cameraDeviceNames(), QStringList());
    }

    void startupChoice_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("chosen");

        const QStringList two {QStringLiteral("/dev/video0"), QStringLiteral("/dev/video2")};
        QTest::newRow("configured listed second") << two << "/dev/video2" << "/dev/video2";
        QTest::newRow("differs in case") << two << "/DEV/VIDEO2" << "/dev/video2";
        QTest::newRow("surrounding spaces") << two << "  /dev/video2 " << "/dev/video2";
        QTest::newRow("absent: the first") << two << "HD USB Camera" << "/dev/video0";
        QTest::newRow("nothing configured: the first") << two << "" << "/dev/video0";
        QTest::newRow("inner spaces folded")
            << QStringList({QStringLiteral("a"), QStringLiteral("USB  cam")}) << "usb cam" << "USB  cam";
        // An absent device path is kept as the choice even with other cameras listed, while an
        // absent name such as "HD USB Camera" gives way to the first in the list.
        QTest::newRow("configured camera absent, another there: awaited") << two << "/dev/video4" << "/dev/video4";
        QTest::newRow("no camera: the configured one awaited") << QStringList() << "/dev/video0" << "/dev/video0";
        QTest::newRow("no camera, none chosen yet: none") << QStringList() << "HD USB Camera" << QString();
    }

    void startupChoice()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, configured);
        QFETCH(QString, chosen);
        // The leading :: is needed: inside the class the plain name means this test slot, which
        // hides the function under test.
        QCOMPARE(::startupChoice(list, configured), chosen);
        // QString's comparison takes a null and an empty string as equal, so the "none" row needs
        // this second check to insist on null.
        QCOMPARE(::startupChoice(list, configured).isNull(), chosen.isNull());
    }

    void startupSelects()
    {
        selectedCamera = QStringLiteral("SIMULATED:VIDEO1");
        startupCamera();
        QCOMPARE(actualCamera, video1);
        QCOMPARE(captureThread->thread.deviceName, video1);

        useCameras(QString());
        // Cleared because the first half left video1 here. selectedCamera still holds a name, yet
        // with no camera listed nothing may be chosen.
        actualCamera = QString();
        startupCamera();
        QVERIFY(actualCamera.isNull());
    }

    void refreshPreviewsTheConfiguredCamera_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("previewed");
        QTest::newRow("configured camera listed second") << video1 << video1;
        QTest::newRow("case differs: not taken by the list, the first") << "SIMULATED:VIDEO1" << video0;
        QTest::newRow("absent: the first") << "HD USB Camera" << video0;
    }

    void refreshPreviewsTheConfiguredCamera()
    {
        QFETCH(QString, configured);
        QFETCH(QString, previewed);
        writeConfig(configured);

        CameraSelectDialog dialog;
        auto *preview = dialog.findChild<VideoWidget *>(QStringLiteral("widget"));
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(preview && list);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!preview->image().isNull(), 5000);
        QCOMPARE(actualCamera, previewed);
        QCOMPARE(list->currentText(), previewed);
        QCOMPARE(liveViewWidget, preview);
        QVERIFY(isLiveViewActive());

        // Later reports find that camera live and change nothing, the configuration included.
        const int opened = opens(previewed);
        QTest::qWait(1200);
        QCOMPARE(opens(previewed), opened);
        QCOMPARE(list->currentText(), previewed);
        // Previewing a fallback is not choosing it: with "HD USB Camera" configured, video0 is
        // live while the file still says "HD USB Camera".
        QCOMPARE(configuredCamera(), configured);
        dialog.hide();
    }

    void picking()
    {
        writeConfig(video0);
        CameraSelectDialog dialog;
        auto *preview = dialog.findChild<VideoWidget *>(QStringLiteral("widget"));
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!preview->image().isNull(), 5000);
        QCOMPARE(actualCamera, video0);

        // The live camera again: nothing happens.
        const int opened = opens(video0);
        emit list->activated(video0);
        QCOMPARE(opens(video0), opened);
        QCOMPARE(actualCamera, video0);

        // Another camera: saved as the selected one and previewed at once.
        list->setCurrentIndex(1);
        // Qt sends activated() only for a user's choice, not for setCurrentIndex(), so the test
        // emits it by hand after moving the index.
        emit list->activated(video1);
        QCOMPARE(actualCamera, video1);
        QCOMPARE(selectedCamera, video1);
        QCOMPARE(configuredCamera(), video1);
        QTRY_COMPARE_WITH_TIMEOUT(SimulatedCameras::instance().stats(video1).openNow, 1, 3000);
        // Checked without waiting: once video1 is open, video0 must already be closed.
        QCOMPARE(SimulatedCameras::instance().stats(video0).openNow, 0);
        dialog.hide();
    }

    void hideAndShowRestart()
    {
        writeConfig(video1);
        CameraSelectDialog dialog;
        auto *preview = dialog.findChild<VideoWidget *>(QStringLiteral("widget"));
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!preview->image().isNull(), 5000);
        const int opened = opens(video1);

        dialog.hide();
        QVERIFY(!isLiveViewActive());
        // No wait here either: the camera must be released by the time hide() returns.
        QCOMPARE(SimulatedCameras::instance().stats(video1).openNow, 0);
        // Hidden: no detection report starts a preview.
        QTest::qWait(1100);
        QCOMPARE(opens(video1), opened);

        dialog.show();
        // Showing again must open the camera once more, so the total goes from opened to opened +
        // 1.
        QTRY_COMPARE_WITH_TIMEOUT(opens(video1), opened + 1, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(isLiveViewActive(), 3000);
        dialog.hide();
    }

    void texts()
    {
        CameraSelectDialog dialog;
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Select your camera:"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("nextBtn"))->text(), QStringLiteral("NEXT"));
        QCOMPARE(dialog.size(), QSize(700, 500));
        dialog.hide();
    }

    void next_data()
    {
        QTest::addColumn<QString>("cameras");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("two cameras, the second configured") << "640x480;640x480" << "simulated:video1" << 1;
        QTest::newRow("no camera") << "" << "" << -1;
    }

    void next()
    {
        QFETCH(QString, cameras);
        QFETCH(QString, name);
        QFETCH(int, index);
        useCameras(cameras);
        // Both rows configure video1. Without cameras, NEXT must still report an empty name and
        // index -1, not the configured name.
        writeConfig(video1);
        CameraSelectDialog dialog;
        QSignalSpy ok(&dialog, &CameraSelectDialog::okClicked);
        dialog.show();
        // A fixed wait, since the row without cameras never gets a picture to wait for.
        QTest::qWait(800);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("nextBtn")), Qt::LeftButton);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.first().at(0).toString(), name);
        QCOMPARE(ok.first().at(1).toInt(), index);
        dialog.hide();
    }

    // NEXT on the camera the dialog proposes (none configured yet: the first) stores it, with its
    // identity, so a later start with another camera listed first keeps to it.
    void nextStoresTheProposedCamera()
    {
        writeConfig(QStringLiteral("HD USB Camera"));
        // With the settings file gone, the identity found at the end can only have been stored
        // during this test.
        QFile::remove(CameraSettingsFile::path());
        CameraSelectDialog dialog;
        auto *preview = dialog.findChild<VideoWidget *>(QStringLiteral("widget"));
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!preview->image().isNull(), 5000);
        QCOMPARE(actualCamera, video0);
        // The proposal alone writes nothing; the file changes only after the click below.
        QCOMPARE(configuredCamera(), QStringLiteral("HD USB Camera"));
        // Taken while the preview is live, as the value to compare with the stored one. It must
        // not be empty, or two missing identities would pass as a match.
        const QString identity = captureThread->cameraIdentity();
        QVERIFY(!identity.isEmpty());
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("nextBtn")), Qt::LeftButton);
        QCOMPARE(configuredCamera(), video0);
        QCOMPARE(selectedCamera, video0);
        QCOMPARE(CameraSettingsFile::chosenIdentity(video0), identity);
        dialog.hide();
    }
};

KORVEX_TEST_MAIN(CameraSelectDialogTest)
#include "tst_cameraselectdialog.moc"
