#include "tests/common/testenv.h"

#include "simcam/simulatedcameraoptions.h"
#include "simcam/simulatedinstruments.h"
#include "simcam/simulatedscene.h"
#include "tracking/colourpatches.h"

#include <opencv2/imgproc.hpp>

namespace {

struct Scene {
    cv::Mat picture; // 1920x1080, blue, green, red, x
    SimulatedInstruments::Truth truth;
};

Scene sceneOf(const QString &options, double at)
{
    Scene scene;
    QVector<SimulatedCameraSettings> parsed;
    QString error;
    if (!parseSimulatedCameras(QStringLiteral("1920x1080,") + options, &parsed, &error))
        return scene;
    const SimulatedLook look = parsed.first().look;
    scene.truth = SimulatedInstruments::truth(cv::Size(1920, 1080), at, look);
    cv::Mat picture = SimulatedScene::forSize(1920, 1080, look)->picture(quint32(at * 30), QString(), at);
    if (picture.channels() == 3)
        cv::cvtColor(picture, scene.picture, cv::COLOR_BGR2BGRA);
    else
        scene.picture = picture;
    return scene;
}

} // namespace

// The patches of each band's colour in the simulated camera's picture: the band the tracker
// follows taken, and a count of the things in the box that wear its colour, for the plain scene
// (nothing else of a band's colour), the box with its green and pink objects near the built-in
// colours, and blue and yellow tape taught in a box with blue- and yellow-capped pegs.
class TestColourPatches : public QObject
{
    Q_OBJECT
private slots:
    void bandAndLookalikes_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<double>("at");
        QTest::addColumn<bool>("taught"); // the colours learned from a tap on each band
        QTest::addColumn<int>("leftLookalikes");
        QTest::addColumn<int>("rightLookalikes");
        QTest::addColumn<bool>("leftInSight");
        QTest::newRow("plain scene, built-in colours") << QString() << 4.0 << false << 0 << 0 << true;
        QTest::newRow("plain scene, colours taught") << QStringLiteral("scene=plain") << 9.0 << true << 0 << 0 << true;
        QTest::newRow("box, built-in colours") << QStringLiteral("scene=box") << 4.0 << false << 2 << 2 << true;
        QTest::newRow("box, colours taught") << QStringLiteral("scene=box") << 9.0 << true << 2 << 2 << true;
        QTest::newRow("box, blue and yellow tape among blue and yellow pegs")
            << QStringLiteral("scene=box,left=blue,right=yellow") << 4.0 << true << 3 << 3 << true;
        QTest::newRow("box, the left band out of the picture") << QStringLiteral("scene=box") << 20.0 << false << 2 << 2 << false;
    }
    void bandAndLookalikes()
    {
        QFETCH(QString, options);
        QFETCH(double, at);
        QFETCH(bool, taught);
        QFETCH(int, leftLookalikes);
        QFETCH(int, rightLookalikes);
        QFETCH(bool, leftInSight);
        const Scene scene = sceneOf(options, at);
        QVERIFY(!scene.picture.empty());
        QCOMPARE(scene.truth.left.visible > 0.5, leftInSight);
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            const auto &band = instrument == Instrument::Left ? scene.truth.left : scene.truth.right;
            const bool seen = band.visible > 0.5;
            MarkerColour colour = defaultMarkerColour(instrument);
            if (taught)
                QVERIFY(learnMarkerColour(scene.picture, cv::Point(band.centre), &colour));
            const std::vector<ColourPatch> patches = colourPatches(scene.picture, colour, cv::Size(1920, 1080), seen, band.centre);
            const auto taken = std::find_if(patches.begin(), patches.end(), [](const ColourPatch &p) { return p.taken; });
            QCOMPARE(taken != patches.end(), seen);
            if (seen) {
                // The band's own patch, about its size (100 x 33 px at 1080p, smaller with depth).
                std::vector<cv::Point2f> corners(4);
                taken->box.points(corners.data());
                QVERIFY(cv::pointPolygonTest(corners, cv::Point2f(band.centre), false) >= 0);
                QVERIFY2(taken->box.size.area() > 1000 && taken->box.size.area() < 12000, qPrintable(QString::number(taken->box.size.area())));
            }
            QCOMPARE(lookalikeCount(patches), instrument == Instrument::Left ? leftLookalikes : rightLookalikes);
        }
        // Nothing of a band's colour in an empty or grey picture.
        const cv::Mat grey(1080, 1920, CV_8UC4, cv::Scalar(128, 128, 128, 255));
        QVERIFY(colourPatches(grey, defaultMarkerColour(Instrument::Left), cv::Size(1920, 1080), true, cv::Point2d(960, 540)).empty());
        QVERIFY(colourPatches(cv::Mat(), defaultMarkerColour(Instrument::Left), cv::Size(1920, 1080), false, cv::Point2d()).empty());
    }
};

KORVEX_TEST_MAIN(TestColourPatches)
#include "tst_colourpatches.moc"
