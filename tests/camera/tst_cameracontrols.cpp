#include "tests/common/testenv.h"
#include "tests/common/capturetesting.h"

#include "base/globals.h"
#include "camera/cameracontrols.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/ui/videowidget.h"

#include <QFile>

using namespace CaptureTesting;

// Image controls of the open camera: listed from the camera, applied at once, remembered per
// camera in camera_settings.xml and applied again at every open, after a reconnect too.
class CameraControlsTest : public QObject
{
    Q_OBJECT

private:
    VideoWidget *widget = nullptr;

    bool liveOn(const QString &camera)
    {
        selectCamera(camera);
        startLiveView(widget, false, false, QString());
        return QTest::qWaitFor([this] { return !widget->image().isNull() && !captureThread->controls().isEmpty(); }, 10000);
    }

    static int value(quint32 id)
    {
        for (const CameraControlInfo &c : captureThread->controls()) {
            if (c.id == id)
                return c.value;
        }
        return -1000;
    }

    // Mean grey level and spread of the picture the widget received last.
    QPair<double, double> lightAndSpread() const
    {
        const QImage image = widget->image().convertToFormat(QImage::Format_Grayscale8);
        const cv::Mat grey(image.height(), image.width(), CV_8UC1, const_cast<uchar *>(image.bits()), size_t(image.bytesPerLine()));
        cv::Scalar mean, deviation;
        cv::meanStdDev(grey, mean, deviation);
        return {mean[0], deviation[0]};
    }

    // Waits for a picture made after the camera's controls changed.
    void freshPicture()
    {
        QTest::qWait(200);
        const qint64 key = widget->image().cacheKey();
        QTRY_VERIFY_WITH_TIMEOUT(widget->image().cacheKey() != key, 3000);
    }

private slots:
    void init()
    {
        TestEnv::resetGlobals();
        QFile::remove(CameraSettingsFile::path());
        widget = new VideoWidget;
        widget->resize(320, 240);
    }

    void cleanup()
    {
        stopLiveView();
        delete widget;
    }

    void listed_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<bool>("focus");
        QTest::newRow("fixed focus") << "320x240,10fps" << false;
        QTest::newRow("autofocus") << "320x240,10fps,autofocus" << true;
    }

    void listed()
    {
        QFETCH(QString, camera);
        QFETCH(bool, focus);
        QVERIFY(captureThread == nullptr || captureThread->controls().isEmpty());
        QVERIFY(liveOn(useCameras(camera)));
        QVector<quint32> ids;
        for (const CameraControlInfo &c : captureThread->controls())
            ids.append(c.id);
        for (quint32 id : {V4L2_CID_BRIGHTNESS, V4L2_CID_CONTRAST, V4L2_CID_SATURATION, V4L2_CID_AUTO_WHITE_BALANCE,
                           V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_EXPOSURE_AUTO, V4L2_CID_EXPOSURE_ABSOLUTE,
                           V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CID_SHARPNESS})
            QVERIFY2(ids.contains(id), qPrintable(controlKey(id)));
        QCOMPARE(ids.contains(V4L2_CID_FOCUS_AUTO), focus);
        QCOMPARE(ids.contains(V4L2_CID_FOCUS_ABSOLUTE), focus);
        for (const CameraControlInfo &c : captureThread->controls()) {
            if (c.id == V4L2_CID_BRIGHTNESS) {
                QCOMPARE(c.minimum, -64);
                QCOMPARE(c.maximum, 64);
                QCOMPARE(c.defaultValue, 0);
                QCOMPARE(c.value, 0);
            }
            if (c.id == V4L2_CID_POWER_LINE_FREQUENCY)
                QVERIFY(c.menu);
        }
        stopLiveView();
        QVERIFY(captureThread->controls().isEmpty());
    }

    // The simulated picture follows brightness and contrast, as a camera's does.
    void pictureFollows()
    {
        QVERIFY(liveOn(useCameras(QStringLiteral("320x240,15fps"))));
        freshPicture();
        const QPair<double, double> plain = lightAndSpread();
        QVERIFY(captureThread->setControlValue(V4L2_CID_BRIGHTNESS, 40));
        freshPicture();
        QVERIFY2(lightAndSpread().first > plain.first + 30, qPrintable(QString::number(lightAndSpread().first)));
        QVERIFY(captureThread->setControlValue(V4L2_CID_BRIGHTNESS, 0));
        QVERIFY(captureThread->setControlValue(V4L2_CID_CONTRAST, 4));
        freshPicture();
        QVERIFY2(lightAndSpread().second < plain.second / 3, qPrintable(QString::number(lightAndSpread().second)));
        // A value out of the camera's range is refused and not remembered.
        QVERIFY(!captureThread->setControlValue(V4L2_CID_CONTRAST, 500));
        QCOMPARE(CameraSettingsFile::load(captureThread->cameraIdentity()).value(QStringLiteral("contrast")), 4);
    }

    // Remembered per camera identity, in a file of its own; config.xml keeps its three elements.
    void rememberedAcrossRestart()
    {
        QVERIFY(liveOn(useCameras(QStringLiteral("320x240,10fps;320x240,10fps"), 0)));
        const QString first = captureThread->cameraIdentity();
        QVERIFY(captureThread->setControlValue(V4L2_CID_AUTO_WHITE_BALANCE, 0));
        QVERIFY(captureThread->setControlValue(V4L2_CID_WHITE_BALANCE_TEMPERATURE, 3200));
        QVERIFY(captureThread->setControlValue(V4L2_CID_SHARPNESS, 5));
        stopLiveView();
        QVERIFY(QFile::exists(CameraSettingsFile::path()));
        QCOMPARE(QFileInfo(CameraSettingsFile::path()).dir(), QFileInfo(configPath).dir());

        // The cameras come up anew with their defaults, as after a restart of the station.
        useCameras(QStringLiteral("320x240,10fps;320x240,10fps"));
        QVERIFY(liveOn(SimulatedCameras::instance().names().at(1)));
        QVERIFY(captureThread->cameraIdentity() != first);
        QCOMPARE(value(V4L2_CID_SHARPNESS), 3);
        stopLiveView();
        QVERIFY(liveOn(SimulatedCameras::instance().names().at(0)));
        QCOMPARE(value(V4L2_CID_AUTO_WHITE_BALANCE), 0);
        QCOMPARE(value(V4L2_CID_WHITE_BALANCE_TEMPERATURE), 3200);
        QCOMPARE(value(V4L2_CID_SHARPNESS), 5);
    }

    // A replugged camera comes back with its own defaults; the chosen values are applied again,
    // also when it comes back on another port (where it is taken for the camera it was).
    void appliedAgainAfterReconnect_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::newRow("same port") << "320x240,15fps,unplug=1.2+0.5";
        QTest::newRow("another port") << "320x240,15fps,unplug=1.2+0.5,replug-port=4";
    }

    void appliedAgainAfterReconnect()
    {
        QFETCH(QString, camera);
        const QString name = useCameras(camera);
        QVERIFY(liveOn(name));
        QVERIFY(captureThread->setControlValue(V4L2_CID_BRIGHTNESS, 30));
        QVERIFY(captureThread->setControlValue(V4L2_CID_POWER_LINE_FREQUENCY, 2));
        QTRY_COMPARE_WITH_TIMEOUT(widget->message(), VideoWidget::CameraDisconnected, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(widget->message(), VideoWidget::NoMessage, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!captureThread->controls().isEmpty(), 2000);
        QCOMPARE(value(V4L2_CID_BRIGHTNESS), 30);
        QCOMPARE(value(V4L2_CID_POWER_LINE_FREQUENCY), 2);
        // Remembered for the camera as it is now, and still for its old port.
        QCOMPARE(CameraSettingsFile::load(captureThread->cameraIdentity()).value(QStringLiteral("brightness")), 30);
        QCOMPARE(CameraSettingsFile::load(QStringLiteral("Simulated USB camera@usb-simulated-1")).value(QStringLiteral("brightness")), 30);
    }

    // The chosen camera's identity is kept beside its node, for that node only; the image
    // settings of every camera stay in the same file.
    void chosenCamera()
    {
        const QString boxCamera = QStringLiteral("Box camera@usb-0000:00:14.0-2");
        QCOMPARE(CameraSettingsFile::chosenIdentity(QStringLiteral("/dev/video0")), QString());
        QVERIFY(CameraSettingsFile::store(boxCamera, QStringLiteral("brightness"), 7));
        QVERIFY(CameraSettingsFile::storeChosen(boxCamera, QStringLiteral("/dev/video2")));
        QCOMPARE(CameraSettingsFile::chosenIdentity(QStringLiteral("/dev/video2")), boxCamera);
        // config.xml names another node (changed by an older version): the identity is not for it.
        QCOMPARE(CameraSettingsFile::chosenIdentity(QStringLiteral("/dev/video0")), QString());
        QCOMPARE(CameraSettingsFile::chosenIdentity(QString()), QString());
        QCOMPARE(CameraSettingsFile::load(boxCamera).value(QStringLiteral("brightness")), 7);
        QVERIFY(CameraSettingsFile::store(boxCamera, QStringLiteral("sharpness"), 1));
        QCOMPARE(CameraSettingsFile::chosenIdentity(QStringLiteral("/dev/video2")), boxCamera);
        // A camera the user has just picked: its identity is not known until it is open.
        QVERIFY(CameraSettingsFile::storeChosen(QString(), QStringLiteral("/dev/video0")));
        QCOMPARE(CameraSettingsFile::chosenIdentity(QStringLiteral("/dev/video0")), QString());
        QCOMPARE(CameraSettingsFile::chosenIdentity(QStringLiteral("/dev/video2")), QString());
        QVERIFY(CameraSettingsFile::storeChosen(QStringLiteral("Webcam@usb-3"), QStringLiteral("/dev/video0")));
        QCOMPARE(CameraSettingsFile::chosenIdentity(QStringLiteral("/dev/video0")), QStringLiteral("Webcam@usb-3"));
        QCOMPARE(CameraSettingsFile::load(boxCamera).value(QStringLiteral("sharpness")), 1);
        QCOMPARE(QString::fromUtf8(TestEnv::readFile(CameraSettingsFile::path())).count(QStringLiteral("<selected_camera")), 1);
    }

    void settingsFile()
    {
        QVERIFY(CameraSettingsFile::store(QStringLiteral("Cam A@usb-1"), QStringLiteral("brightness"), 12));
        QVERIFY(CameraSettingsFile::store(QStringLiteral("Cam B@usb-2"), QStringLiteral("brightness"), -5));
        QVERIFY(CameraSettingsFile::store(QStringLiteral("Cam A@usb-1"), QStringLiteral("brightness"), 13));
        QCOMPARE(CameraSettingsFile::load(QStringLiteral("Cam A@usb-1")), (QMap<QString, int> {{QStringLiteral("brightness"), 13}}));
        QCOMPARE(CameraSettingsFile::load(QStringLiteral("Cam B@usb-2")).value(QStringLiteral("brightness")), -5);
        QVERIFY(CameraSettingsFile::load(QStringLiteral("Cam C@usb-3")).isEmpty());
    }

    void damagedFileKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        const QByteArray sound = "<camera_settings>\n <camera id=\"Cam A@usb-1\">\n  <control name=\"brightness\" value=\"12\"/>\n"
                                 "  <marker_left hue=\"120\"/>\n </camera>\n</camera_settings>\n";
        QTest::newRow("sound") << sound << false;
        QTest::newRow("cut short") << sound.left(30) << true;
        QTest::newRow("one byte of a tag damaged") << QByteArray(sound).replace("</camera>", "</camdra>") << true;
        QTest::newRow("one byte of the root damaged") << QByteArray(sound).replace("camera_settings>\n <", "camera_settingz>\n <") << true;
        QTest::newRow("a byte that is not UTF-8") << QByteArray(sound).replace("Cam A", "Cam \xff") << true;
        QTest::newRow("another root element") << QByteArray("<settings/>\n") << true;
        QTest::newRow("a DTD") << QByteArray("<!DOCTYPE camera_settings>\n") + sound << true;
    }

    // A damaged file is kept aside as camera_settings.xml.broken, never written over: the next
    // slider move, band tap or calibration starts a new file, and Settings says so.
    void damagedFileKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        const QString path = CameraSettingsFile::path();
        QFile::remove(path + QStringLiteral(".broken"));
        QVERIFY(TestEnv::writeFile(path, content));
        QCOMPARE(CameraSettingsFile::load(QStringLiteral("Cam A@usb-1")).value(QStringLiteral("brightness")), damaged ? 0 : 12);
        QVERIFY(CameraSettingsFile::storeEntry(QStringLiteral("Cam B@usb-2"), QStringLiteral("scale"), {{QStringLiteral("mm"), QStringLiteral("0.2")}}));
        QVERIFY(CameraSettingsFile::store(QStringLiteral("Cam B@usb-2"), QStringLiteral("sharpness"), 2));
        QCOMPARE(CameraSettingsFile::load(QStringLiteral("Cam B@usb-2")).value(QStringLiteral("sharpness")), 2);
        QCOMPARE(QFile::exists(path + QStringLiteral(".broken")), damaged);
        if (damaged) {
            QCOMPARE(TestEnv::readFile(path + QStringLiteral(".broken")), content);
            QCOMPARE(CameraSettingsFile::keptAside(), path + QStringLiteral(".broken"));
        } else {
            QCOMPARE(CameraSettingsFile::loadEntry(QStringLiteral("Cam A@usb-1"), QStringLiteral("marker_left")).value(QStringLiteral("hue")),
                     QStringLiteral("120"));
        }
    }

    // What cannot be read is never written over (as root, a folder stands in the file's place).
    void unreadableFileNeverWrittenOver()
    {
        const QString path = CameraSettingsFile::path();
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!CameraSettingsFile::store(QStringLiteral("Cam A@usb-1"), QStringLiteral("brightness"), 3));
        QVERIFY(!CameraSettingsFile::storeChosen(QStringLiteral("Cam A@usb-1"), QStringLiteral("/dev/video0")));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).removeRecursively());
    }
};

KORVEX_TEST_MAIN(CameraControlsTest)
#include "tst_cameracontrols.moc"
