#include "tests/common/capturetesting.h"
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"
#include "camera/ui/bandfinder.h"
#include "camera/ui/cameratracking.h"
#include "camera/ui/liveview.h"
#include "camera/ui/videowidget.h"
#include "simcam/simulatedcameraoptions.h"
#include "simcam/simulatedinstruments.h"
#include "simcam/simulatedscene.h"

#include <QLabel>

namespace {

// The outlines of one colour on the preview: solid (the band followed) and dashed (anything else).
int outlinesOf(const VideoWidget &preview, const QColor &colour, bool dashed)
{
    int n = 0;
    for (const VideoWidget::Outline &outline : preview.outlines())
        n += outline.colour == colour && outline.dashed == dashed ? 1 : 0;
    return n;
}

// The colour a tap on the band teaches, from the simulated camera's own picture.
MarkerColour taughtColour(const QString &options, Instrument instrument)
{
    QVector<SimulatedCameraSettings> parsed;
    QString error;
    MarkerColour colour = defaultMarkerColour(instrument);
    if (!parseSimulatedCameras(QStringLiteral("1920x1080,") + options, &parsed, &error))
        return colour;
    const SimulatedLook look = parsed.first().look;
    const SimulatedInstruments::Truth truth = SimulatedInstruments::truth(cv::Size(1920, 1080), 4.0, look);
    const cv::Mat picture = SimulatedScene::forSize(1920, 1080, look)->picture(120, QString(), 4.0);
    learnMarkerColour(picture, cv::Point(instrument == Instrument::Left ? truth.left.centre : truth.right.centre), &colour);
    return colour;
}

} // namespace

// The bands outlined live on a preview of the real capture thread, in their colours, and the
// words when a band's colour is also on things in the box: the plain scene (nothing else of the
// bands' colours), the box with a green and a pink object near the built-in colours, and blue
// and yellow tape taught in a box with blue- and yellow-capped pegs.
class TestBandFinder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnv::resetGlobals();
        if (!captureThread)
            captureThread = new CaptureControl;
    }

    void cleanup() { stopLiveView(); }

    void outlinesAndLookalikes_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<bool>("taught");
        QTest::addColumn<QString>("said");
        QTest::newRow("plain scene") << QStringLiteral("1920x1080") << false << QString();
        QTest::newRow("box") << QStringLiteral("1920x1080,scene=box") << false
                             << QStringLiteral("The left band's colour is also on 2 objects in the box: use tape of another colour\n"
                                               "The right band's colour is also on 2 objects in the box: use tape of another colour");
        QTest::newRow("blue and yellow tape taught among blue and yellow pegs")
            << QStringLiteral("1920x1080,left=blue,right=yellow") << true
            << QStringLiteral("The left band's colour is also on 3 objects in the box: use tape of another colour\n"
                              "The right band's colour is also on 3 objects in the box: use tape of another colour");
    }
    void outlinesAndLookalikes()
    {
        QFETCH(QString, camera);
        QFETCH(bool, taught);
        QFETCH(QString, said);
        const QString name = CaptureTesting::useCameras(camera);
        captureThread->setDevice(name, QString());
        VideoWidget preview;
        preview.resize(960, 540);
        preview.show();
        QVERIFY(startLiveView(&preview, false, false, QString()));
        QTRY_VERIFY_WITH_TIMEOUT(!captureThread->cameraIdentity().isEmpty(), 5000);
        const QString identity = captureThread->cameraIdentity();
        QVERIFY(resetMarkerColours(identity));
        if (taught) {
            const QString options = camera.section(QLatin1Char(','), 1);
            QVERIFY(storeMarkerColour(identity, Instrument::Left, taughtColour(options, Instrument::Left)));
            QVERIFY(storeMarkerColour(identity, Instrument::Right, taughtColour(options, Instrument::Right)));
        }
        const CameraTracking setup = loadCameraTracking(identity);
        const QColor left = markerDisplayColour(setup.left);
        const QColor right = markerDisplayColour(setup.right);

        BandFinder finder(&preview);
        QSignalSpy changed(&finder, &BandFinder::changed);
        finder.start(identity);
        QVERIFY(finder.isRunning());
        // Each band followed, outlined in its colour where it is in the picture.
        QTRY_VERIFY_WITH_TIMEOUT(outlinesOf(preview, left, false) == 1 && outlinesOf(preview, right, false) == 1, 10000);
        // The words once the count has held for two seconds.
        auto *message = TestEnv::child<QLabel>(&preview, "lookalikeMessage");
        if (said.isEmpty()) {
            QTest::qWait(3000);
            QCOMPARE(finder.lookalikeText(), QString());
            QVERIFY(message->isHidden());
            QCOMPARE(outlinesOf(preview, left, true) + outlinesOf(preview, right, true), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(finder.lookalikeText(), said, 10000);
            QVERIFY(message->isVisible());
            QCOMPARE(message->text(), said);
            QVERIFY(changed.count() >= 1);
            QVERIFY(outlinesOf(preview, left, true) >= 1 && outlinesOf(preview, right, true) >= 1);
        }
        // START (or leaving the screen) takes them off.
        finder.stop();
        QVERIFY(!finder.isRunning());
        QVERIFY(preview.outlines().isEmpty());
        QVERIFY(message->isHidden());
        QCOMPARE(finder.lookalikeText(), QString());
        stopLiveView();
    }

    // A count must hold over half the last looks: one look's glint or miss says nothing.
    void heldCount()
    {
        QCOMPARE(heldLookalikes({2, 2, 2}, 3), 2);
        QCOMPARE(heldLookalikes({2, 0, 2}, 3), 2);
        QCOMPARE(heldLookalikes({0, 5, 0}, 3), 0);
        QCOMPARE(heldLookalikes({0, 0, 3, 3, 2, 3}, 4), 3);
        QCOMPARE(heldLookalikes({0, 0, 0, 3, 2, 3}, 5), 2);
        QCOMPARE(heldLookalikes({2, 2}, 3), 0);
    }
};

KORVEX_TEST_MAIN(TestBandFinder)
#include "tst_bandfinder.moc"
