#include "camera/cameracontrols.h"
#include "simcam/simulatedinstruments.h"
#include "simcam/simulatedscene.h"
#include "tests/common/testenv.h"
#include "tracking/instrumenttracker.h"
#include "tracking/markercolour.h"
#include "tracking/scalecalibration.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>


// The bands' colours: the built-in green and magenta, a colour learned from a tap on the picture,
// the tables the tracker looks colours up in, and the colours kept per camera.
class TestMarkerColour : public QObject
{
    Q_OBJECT

private:
    // The simulated camera's picture 4 s into the stream (both instruments still), with a red
    // band painted on the field for a colour whose hue range runs through zero.
    static cv::Mat scene()
    {
        static const cv::Mat picture = [] {
            cv::Mat p = SimulatedScene::forSize(1920, 1080)->picture(120, QStringLiteral("simulated"), 4.0);
            cv::rectangle(p, cv::Rect(1500, 200, 100, 34), cv::Scalar(40, 35, 215), cv::FILLED);
            return p;
        }();
        return picture;
    }

    static SimulatedInstruments::Truth truth() { return SimulatedInstruments::truth(cv::Size(1920, 1080), 4.0); }

    static bool holds(const MarkerColour &colour, const cv::Vec3b &bgr)
    {
        int h = 0;
        int s = 0;
        int v = 0;
        hsvOf(bgr[0], bgr[1], bgr[2], &h, &s, &v);
        return colour.contains(h, s, v);
    }

private slots:
    void initTestCase() { TestEnv::resetGlobals(); }

    // The built-in colours: the tape's green and magenta, not the greys, dark greens, cyans,
    // yellows and oranges of a box and its pegs; only well lit tape holds them strongly.
    void builtInColours_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("strongly");
        QTest::newRow("green tape") << 125 << 200 << 190 << true << false << true;
        QTest::newRow("green tape in shadow") << 128 << 200 << 120 << true << false << false;
        QTest::newRow("magenta tape") << 304 << 195 << 210 << false << true << true;
        QTest::newRow("pink-magenta tape") << 335 << 150 << 230 << false << true << false;
        QTest::newRow("a lit line on a dark green field") << 94 << 130 << 106 << true << false << false;
        QTest::newRow("grey shaft") << 0 << 10 << 170 << false << false << false;
        QTest::newRow("dark green cloth") << 100 << 150 << 80 << false << false << false;
        QTest::newRow("dull green") << 110 << 100 << 130 << false << false << false;
        QTest::newRow("cyan") << 185 << 190 << 230 << false << false << false;
        QTest::newRow("yellow") << 50 << 215 << 255 << false << false << false;
        QTest::newRow("orange") << 28 << 220 << 230 << false << false << false;
        QTest::newRow("red") << 0 << 220 << 220 << false << false << false;
        QTest::newRow("blue") << 240 << 220 << 200 << false << false << false;
    }

    void builtInColours()
    {
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, value);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, strongly);
        const MarkerColour green = defaultMarkerColour(Instrument::Left);
        const MarkerColour magenta = defaultMarkerColour(Instrument::Right);
        QCOMPARE(green.contains(hue, saturation, value), left);
        QCOMPARE(magenta.contains(hue, saturation, value), right);
        QCOMPARE(green.containsStrongly(hue, saturation, value) || magenta.containsStrongly(hue, saturation, value), strongly);
    }

    // A tap on a band learns its colour: the tracker then finds that band, and only that one. A
    // tap on grey, on the dark field or off the picture learns nothing.
    void learnedFromATap_data()
    {
        QTest::addColumn<QPointF>("tap");
        QTest::addColumn<bool>("learned");
        QTest::addColumn<QPointF>("band");
        const SimulatedInstruments::Truth t = truth();
        const QPointF left(t.left.centre.x, t.left.centre.y);
        const QPointF right(t.right.centre.x, t.right.centre.y);
        // The left shaft runs from its band towards the lower left corner, the right one's towards
        // the lower right.
        const QPointF leftShaft = left + (QPointF(0, 1080) - left) * (150.0 / QLineF(left, QPointF(0, 1080)).length());
        QTest::newRow("green band") << left << true << left;
        QTest::newRow("magenta band, off its centre") << right + QPointF(12, 4) << true << right;
        QTest::newRow("red band") << QPointF(1530, 215) << true << QPointF(1549.5, 216.5);
        QTest::newRow("grey shaft") << leftShaft << false << QPointF();
        QTest::newRow("dark field") << QPointF(300, 900) << false << QPointF();
        QTest::newRow("off the picture") << QPointF(-1, 500) << false << QPointF();
    }

    void learnedFromATap()
    {
        QFETCH(QPointF, tap);
        QFETCH(bool, learned);
        QFETCH(QPointF, band);

        const cv::Mat picture = scene();
        cv::Mat bgrx;
        cv::cvtColor(picture, bgrx, cv::COLOR_BGR2BGRA);
        const MarkerColour before = defaultMarkerColour(Instrument::Right);
        MarkerColour colour = before;
        const cv::Point at(qRound(tap.x()), qRound(tap.y()));
        QCOMPARE(learnMarkerColour(bgrx, at, &colour), learned);
        QCOMPARE(learnMarkerColour(picture, at, &colour), learned);
        if (!learned) {
            QCOMPARE(colour, before);
            return;
        }
        QVERIFY(colour.isValid());
        QVERIFY(holds(colour, picture.at<cv::Vec3b>(at)));
        // The tracker with the learned colour on the left finds the tapped band.
        InstrumentTracker tracker;
        tracker.setColours(colour, defaultMarkerColour(Instrument::Right));
        TrackerFrame frame;
        frame.picture = bgrx;
        const TrackSample sample = tracker.track(frame, 0);
        QVERIFY(sample.left.visible);
        QVERIFY2(std::hypot(sample.left.x - band.x(), sample.left.y - band.y()) < 2.0,
                 qPrintable(QStringLiteral("%1 %2").arg(sample.left.x).arg(sample.left.y)));
        // Nothing else of the picture has that colour in any amount.
        int others = 0;
        for (int y = 0; y < picture.rows; y += 2) {
            for (int x = 0; x < picture.cols; x += 2) {
                if (std::hypot(x - band.x(), y - band.y()) > 90 && holds(colour, picture.at<cv::Vec3b>(y, x)))
                    ++others;
            }
        }
        QVERIFY2(others < 100, qPrintable(QString::number(others)));
    }

    // A red band's hue range runs through zero.
    void hueRangeThroughRed()
    {
        MarkerColour colour;
        QVERIFY(learnMarkerColour(scene(), cv::Point(1540, 217), &colour));
        QVERIFY2(colour.hueLow > colour.hueHigh, qPrintable(markerColourText(colour)));
        QVERIFY(colour.contains(0, 230, 220));
        QVERIFY(colour.contains(355, 230, 220));
        QVERIFY(colour.contains(5, 230, 220));
        QVERIFY(!colour.contains(180, 230, 220));
    }

    // A dim, noisy magenta band spreads its hues; what is learned stays within 60 degrees around
    // them and leaves out the reds beside magenta.
    void dimBandStaysClearOfItsNeighbours()
    {
        cv::Mat picture = scene().clone();
        cv::Mat patch = picture(cv::Rect(300, 150, 100, 34));
        patch.setTo(cv::Scalar(70, 16, 66));
        cv::Mat noise(patch.size(), CV_16SC3);
        cv::RNG random(5);
        random.fill(noise, cv::RNG::NORMAL, 0, 14);
        cv::Mat wide;
        patch.convertTo(wide, CV_16SC3);
        wide += noise;
        wide.convertTo(patch, CV_8UC3);
        MarkerColour colour;
        QVERIFY(learnMarkerColour(picture, cv::Point(350, 167), &colour));
        const QString text = markerColourText(colour);
        QVERIFY2((colour.hueHigh - colour.hueLow + 360) % 360 <= 60, qPrintable(text));
        QVERIFY2(colour.contains(302, 200, 120), qPrintable(text));
        QVERIFY2(!colour.contains(0, 200, 120) && !colour.contains(350, 200, 120), qPrintable(text));
    }

    // The tracker's tables say what the colour ranges say, held and held strongly, for pictures and
    // for JPEG and video planes, but for colours right at a bound (a table cell spans 8 levels of
    // each value).
    void tablesAgreeWithTheRanges_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("blue, green, red") << int(MarkerColourTable::Bgr);
        QTest::newRow("JPEG planes") << int(MarkerColourTable::YccFullRange);
        QTest::newRow("video planes") << int(MarkerColourTable::YccLimitedRange);
    }

    void tablesAgreeWithTheRanges()
    {
        QFETCH(int, layout);
        MarkerColourTable tables;
        const MarkerColour left = defaultMarkerColour(Instrument::Left);
        MarkerColour right;
        QVERIFY(parseMarkerColour(QStringLiteral("hue 330-20 saturation 90-255 value 80-255"), &right));
        tables.setColours(left, right);
        const uint8_t *leftLevels = tables.levels(MarkerColourTable::Layout(layout), Instrument::Left);
        const uint8_t *rightLevels = tables.levels(MarkerColourTable::Layout(layout), Instrument::Right);
        cv::RNG random(7);
        int compared = 0;
        int inside = 0;
        for (int i = 0; i < 200000; ++i) {
            const int b = random.uniform(0, 256);
            const int g = random.uniform(0, 256);
            const int r = random.uniform(0, 256);
            int h = 0;
            int s = 0;
            int v = 0;
            hsvOf(b, g, r, &h, &s, &v);
            // Away from every bound (of the ranges and of their strongly held cores) by more than a
            // cell's spread.
            bool nearBound = s < 40 || v < 40;
            for (const MarkerColour &c : {left, right}) {
                const int inset = ((c.hueHigh - c.hueLow + 360) % 360) / 6;
                for (const int bound : {c.hueLow, c.hueHigh, c.hueLow + inset, c.hueHigh - inset}) {
                    const int d = std::abs(h - (bound + 360) % 360);
                    nearBound = nearBound || std::min(d, 360 - d) <= 12;
                }
                for (const int bound : {c.saturationLow, c.saturationLow + c.saturationLow / 4})
                    nearBound = nearBound || std::abs(s - bound) <= 24;
                for (const int bound : {c.valueLow, c.valueLow + c.valueLow / 4})
                    nearBound = nearBound || std::abs(v - bound) <= 24;
            }
            if (nearBound)
                continue;
            int index = 0;
            if (layout == MarkerColourTable::Bgr) {
                index = (b >> 3) << 10 | (g >> 3) << 5 | (r >> 3);
            } else {
                double y = 0.299 * r + 0.587 * g + 0.114 * b;
                double cb = 128 - 0.168736 * r - 0.331264 * g + 0.5 * b;
                double cr = 128 + 0.5 * r - 0.418688 * g - 0.081312 * b;
                if (layout == MarkerColourTable::YccLimitedRange) {
                    y = 16 + y * 219 / 255;
                    cb = 128 + (cb - 128) * 224 / 255;
                    cr = 128 + (cr - 128) * 224 / 255;
                }
                index = (int(std::lround(y)) >> 3) << 10 | (int(std::lround(cb)) >> 3) << 5 | (int(std::lround(cr)) >> 3);
            }
            const auto level = [&](const MarkerColour &c) { return c.contains(h, s, v) ? (c.containsStrongly(h, s, v) ? 2 : 1) : 0; };
            QVERIFY2(leftLevels[index] == level(left) && rightLevels[index] == level(right),
                     qPrintable(QStringLiteral("bgr %1 %2 %3 hsv %4 %5 %6: %7 %8")
                                    .arg(b).arg(g).arg(r).arg(h).arg(s).arg(v).arg(leftLevels[index]).arg(rightLevels[index])));
            ++compared;
            inside += level(left) + level(right) > 0 ? 1 : 0;
        }
        QVERIFY2(compared > 10000 && inside > 1000, qPrintable(QStringLiteral("%1 %2").arg(compared).arg(inside)));
    }

    // Text and attributes: what is written is read back, anything else is refused.
    void colourAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("built-in green") << markerColourText(defaultMarkerColour(Instrument::Left)) << true;
        QTest::newRow("through red") << QStringLiteral("hue 340-15 saturation 90-255 value 80-250") << true;
        QTest::newRow("hue beyond 359") << QStringLiteral("hue 300-400 saturation 90-255 value 80-255") << false;
        QTest::newRow("saturation low above high") << QStringLiteral("hue 300-340 saturation 200-100 value 80-255") << false;
        QTest::newRow("value missing") << QStringLiteral("hue 300-340 saturation 90-255") << false;
        QTest::newRow("not numbers") << QStringLiteral("hue a-b saturation 90-255 value 80-255") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void colourAsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        MarkerColour colour = defaultMarkerColour(Instrument::Right);
        QCOMPARE(parseMarkerColour(text, &colour), valid);
        if (!valid) {
            QCOMPARE(colour, defaultMarkerColour(Instrument::Right));
            return;
        }
        QCOMPARE(markerColourText(colour), text);
        MarkerColour back;
        QVERIFY(markerColourFromAttributes(markerColourAttributes(colour), &back));
        QCOMPARE(back, colour);
    }

    // Kept per camera in camera_settings.xml beside the camera's image controls, which stay; an
    // empty entry is removed; another camera has its own.
    void keptPerCamera()
    {
        QFile::remove(CameraSettingsFile::path());
        const QString camera = QStringLiteral("USB camera@usb-1");
        QVERIFY(CameraSettingsFile::store(camera, QStringLiteral("brightness"), 12));
        MarkerColour learned;
        QVERIFY(parseMarkerColour(QStringLiteral("hue 90-140 saturation 110-255 value 95-255"), &learned));
        QVERIFY(CameraSettingsFile::storeEntry(camera, markerSettingName(Instrument::Left), markerColourAttributes(learned)));
        ScaleCalibration scale;
        scale.picture = cv::Size(1920, 1080);
        scale.mmPerPixel = 0.1234;
        scale.floorHomography = cv::Matx33d(0.12, 0.01, -3, -0.01, 0.12, 4, 1e-5, 2e-5, 1);
        QVERIFY(CameraSettingsFile::storeEntry(camera, QLatin1String(scaleSettingName), scaleAttributes(scale)));
        QVERIFY(CameraSettingsFile::store(camera, QStringLiteral("contrast"), 40));

        MarkerColour read;
        QVERIFY(markerColourFromAttributes(CameraSettingsFile::loadEntry(camera, markerSettingName(Instrument::Left)), &read));
        QCOMPARE(read, learned);
        QVERIFY(CameraSettingsFile::loadEntry(camera, markerSettingName(Instrument::Right)).isEmpty());
        ScaleCalibration readScale;
        QVERIFY(scaleFromAttributes(CameraSettingsFile::loadEntry(camera, QLatin1String(scaleSettingName)), &readScale));
        QCOMPARE(readScale.mmPerPixel, scale.mmPerPixel);
        QCOMPARE(readScale.picture, scale.picture);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(readScale.floorHomography.val[i], scale.floorHomography.val[i]);
        const QMap<QString, int> controls = CameraSettingsFile::load(camera);
        QCOMPARE(controls.value(QStringLiteral("brightness")), 12);
        QCOMPARE(controls.value(QStringLiteral("contrast")), 40);
        QVERIFY(CameraSettingsFile::loadEntry(QStringLiteral("Other camera@usb-2"), markerSettingName(Instrument::Left)).isEmpty());

        // Back to the built-in colour: the entry goes, the rest stays.
        QVERIFY(CameraSettingsFile::storeEntry(camera, markerSettingName(Instrument::Left), {}));
        QVERIFY(CameraSettingsFile::loadEntry(camera, markerSettingName(Instrument::Left)).isEmpty());
        QVERIFY(!CameraSettingsFile::loadEntry(camera, QLatin1String(scaleSettingName)).isEmpty());
        QCOMPARE(CameraSettingsFile::load(camera).size(), 2);
        // Image controls are not reached through entries.
        QVERIFY(!CameraSettingsFile::storeEntry(camera, QStringLiteral("control"), {{QStringLiteral("name"), QStringLiteral("x")}}));
        QCOMPARE(CameraSettingsFile::load(camera).size(), 2);
    }
};

KORVEX_TEST_MAIN(TestMarkerColour)
#include "tst_markercolour.moc"
