#include "tests/common/testenv.h"
#include "tests/common/trackingtesting.h"

#include "camera/cameracontrols.h"
#include "camera/framedecoder.h"
#include "camera/ui/videowidget.h"
#include "camera/ui/instrumentsettings.h"
#include "camera/ui/cameratracking.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace TrackingTesting;

// The settings screen's instrument strip on a preview showing the simulated camera's picture (both
// bands in sight): learning each band's colour from a tap, DEFAULT, and a calibration without the
// card in the picture and with it.
class TestInstrumentSettings : public QObject
{
    Q_OBJECT

private:
    const QString camera = QStringLiteral("Simulated USB camera@usb-simulated-1");
    cv::Mat m_picture; // 1920x1080, blue, green, red, x
    SimulatedInstruments::Truth m_truth;
    VideoWidget *m_preview = nullptr;
    InstrumentSettings *m_panel = nullptr;
    QWidget m_window;

    QPoint onPreview(const cv::Point2d &pixel) const
    {
        const QRect shown = VideoWidget::fittedRect(QSize(m_picture.cols, m_picture.rows), m_preview->size());
        return QPoint(shown.x() + int(pixel.x * shown.width() / m_picture.cols), shown.y() + int(pixel.y * shown.height() / m_picture.rows));
    }
    void tap(const QPoint &at) { QTest::mouseClick(m_preview, Qt::LeftButton, Qt::NoModifier, at); }
    QPushButton *button(const char *name) const { return TestEnv::child<QPushButton>(m_panel, name); }
    static bool colourOf(const cv::Mat &picture, const cv::Point2d &at, const MarkerColour &colour)
    {
        const cv::Vec4b &p = picture.at<cv::Vec4b>(int(at.y), int(at.x));
        int h = 0, s = 0, v = 0;
        hsvOf(p[0], p[1], p[2], &h, &s, &v);
        return colour.contains(h, s, v);
    }

private slots:
    void initTestCase()
    {
        TestEnv::resetGlobals();
        const cv::Size size(1920, 1080);
        const QByteArray jpeg = simulatedJpeg(size, 120, 30);
        FrameDecoder decoder;
        m_picture = decoder.decode(reinterpret_cast<const uint8_t *>(jpeg.constData()), size_t(jpeg.size())).clone();
        m_truth = SimulatedInstruments::truth(size, 4.0);
        QVERIFY(m_truth.left.visible > 0.99 && m_truth.right.visible > 0.99);

        m_preview = new VideoWidget(&m_window);
        m_preview->setGeometry(0, 0, 960, 600);
        m_panel = new InstrumentSettings(m_preview, &m_window);
        m_panel->setGeometry(0, 600, 1024, 80);
        m_window.resize(1024, 700);
        m_window.show();
        m_preview->setImage(displayImage(m_picture));
        m_panel->setCamera(camera);
    }

    // Left band, then right band: each colour learned around the tapped pixel is kept for the
    // camera; a tap on the grey floor teaches nothing and asks again.
    void learnFromTaps()
    {
        QSignalSpy tapping(m_panel, &InstrumentSettings::tapping);
        button("markersBtn")->click();
        QCOMPARE(m_panel->step(), InstrumentSettings::Step::TapLeft);
        QVERIFY2(m_panel->message().contains(QStringLiteral("LEFT")), qPrintable(m_panel->message()));
        QCOMPARE(tapping.size(), 1);
        QCOMPARE(tapping.first().first().toBool(), true);

        tap(onPreview(cv::Point2d(60, 60)));
        QCOMPARE(m_panel->step(), InstrumentSettings::Step::TapLeft);
        QVERIFY2(m_panel->message().contains(QStringLiteral("No band colour")), qPrintable(m_panel->message()));

        tap(onPreview(m_truth.left.centre));
        QCOMPARE(m_panel->step(), InstrumentSettings::Step::TapRight);
        QVERIFY(CameraSettingsFile::loadEntry(camera, markerSettingName(Instrument::Left)).isEmpty());
        tap(onPreview(m_truth.right.centre));
        QCOMPARE(m_panel->step(), InstrumentSettings::Step::Idle);
        QCOMPARE(tapping.size(), 2);
        QCOMPARE(tapping.last().first().toBool(), false);

        const CameraTracking kept = loadCameraTracking(camera);
        QVERIFY(!CameraSettingsFile::loadEntry(camera, markerSettingName(Instrument::Left)).isEmpty());
        QVERIFY(!CameraSettingsFile::loadEntry(camera, markerSettingName(Instrument::Right)).isEmpty());
        QVERIFY(colourOf(m_picture, m_truth.left.centre, kept.left));
        QVERIFY(colourOf(m_picture, m_truth.right.centre, kept.right));
        QVERIFY(!colourOf(m_picture, m_truth.right.centre, kept.left));
        QVERIFY(!colourOf(m_picture, m_truth.left.centre, kept.right));
        // What a tap on the half-size preview learns is what the tracker would learn at full size.
        MarkerColour atFullSize;
        QVERIFY(learnMarkerColour(m_picture, cv::Point(m_truth.right.centre), &atFullSize));
        QVERIFY(colourOf(m_picture, m_truth.right.centre, atFullSize));
        // Another camera keeps its own (the built-in) colours.
        QCOMPARE(loadCameraTracking(QStringLiteral("Other camera@usb-2")).left, defaultMarkerColour(Instrument::Left));

        button("markersDefaultBtn")->click();
        QVERIFY(CameraSettingsFile::loadEntry(camera, markerSettingName(Instrument::Left)).isEmpty());
        QVERIFY(CameraSettingsFile::loadEntry(camera, markerSettingName(Instrument::Right)).isEmpty());
        QCOMPARE(loadCameraTracking(camera).left, defaultMarkerColour(Instrument::Left));
        QCOMPARE(loadCameraTracking(camera).right, defaultMarkerColour(Instrument::Right));
    }

    // The simulated scene has no card: a clear message, nothing kept, the scale still the
    // approximate default.
    void calibrationWithoutCard()
    {
        QLabel *scale = TestEnv::child<QLabel>(m_panel, "scaleValue");
        QVERIFY2(scale->text().startsWith(QStringLiteral("≈ ")), qPrintable(scale->text()));
        button("calibrateBtn")->click();
        QCOMPARE(m_panel->step(), InstrumentSettings::Step::Calibrating);
        QVERIFY(!button("calibrateBtn")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(m_panel->step(), InstrumentSettings::Step::Idle, 20000);
        QVERIFY2(m_panel->message().contains(QStringLiteral("card was not found")), qPrintable(m_panel->message()));
        QVERIFY(button("calibrateBtn")->isEnabled());
        QVERIFY(CameraSettingsFile::loadEntry(camera, QLatin1String(scaleSettingName)).isEmpty());
        QVERIFY(!loadCameraTracking(camera).scale.isValid());
        QVERIFY(scale->text().startsWith(QStringLiteral("≈ ")));
    }

    // The card on the floor, square on at 5 px a millimetre: CALIBRATE keeps the scale measured
    // from the preview's picture for this camera, says the floor width the picture spans, and
    // the scale loses its "≈".
    void calibrationWithCard()
    {
        double truth = 0;
        const cv::Mat grey = cardPhotograph(QVector<QPointF>({{735, 390}, {1185, 390}, {1185, 690}, {735, 690}}), &truth);
        cv::Mat card;
        cv::cvtColor(grey, card, cv::COLOR_GRAY2BGRA);
        m_preview->setImage(displayImage(card));
        QLabel *scale = TestEnv::child<QLabel>(m_panel, "scaleValue");

        button("calibrateBtn")->click();
        QCOMPARE(m_panel->step(), InstrumentSettings::Step::Calibrating);
        QTRY_COMPARE_WITH_TIMEOUT(m_panel->step(), InstrumentSettings::Step::Idle, 20000);
        const CameraTracking kept = loadCameraTracking(camera);
        m_preview->setImage(displayImage(m_picture));
        QVERIFY(kept.scale.isValid());
        QVERIFY2(std::fabs(kept.scale.mmPerPixel - truth) <= 0.01 * truth,
                 qPrintable(QStringLiteral("%1 mm a pixel kept, %2 true").arg(kept.scale.mmPerPixel).arg(truth)));
        QCOMPARE(kept.scale.picture, cv::Size(1920, 1080));
        const QString spans = QLocale().toString(kept.scale.mmPerPixel * 1920, 'f', 0);
        QCOMPARE(m_panel->message(), QStringLiteral("Scale calibrated: the picture spans %1 mm of the box floor.").arg(spans));
        QVERIFY2(!scale->text().contains(QStringLiteral("≈")) && scale->text().contains(spans), qPrintable(scale->text()));
        QVERIFY(!CameraSettingsFile::loadEntry(camera, QLatin1String(scaleSettingName)).isEmpty());
        // Another camera keeps no scale.
        QVERIFY(!loadCameraTracking(QStringLiteral("Other camera@usb-2")).scale.isValid());
    }

    // Without a camera nothing can be kept: the strip says so and asks for no tap.
    void noCamera()
    {
        m_panel->setCamera(QString());
        button("markersBtn")->click();
        QCOMPARE(m_panel->step(), InstrumentSettings::Step::Idle);
        QVERIFY(!m_panel->message().isEmpty());
        m_panel->setCamera(camera);
    }
};

KORVEX_TEST_MAIN(TestInstrumentSettings)
#include "tst_instrumentsettings.moc"
