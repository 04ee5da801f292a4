/*
 * Checks how millimetres per pixel are measured from a picture of a chequered card, against drawn
 * pictures whose true scale is known. cardPhotograph puts the card at given picture corners and
 * hands back the true scale, then calibrateScale has to come within one per cent of it. The other
 * tests cover pictures that cannot be measured, the scale assumed without a calibration, and a
 * calibration turned into text attributes and back. The last one compares the card's SVG with the
 * ScaleCard constants, so the printed card and the code cannot drift apart. Qt Test runs each slot
 * once for every row of the _data slot named after it.
 */
#include "tests/common/trackingtesting.h"

#include "simcam/simulatedscene.h"
#include "tracking/scalecalibration.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>


using namespace TrackingTesting;

// The scale from a picture of the printed card lying on the box floor, seen by a camera at an
// angle; a picture without the card measures nothing; and the card that ships is the one measured.
class TestScaleCalibration : public QObject
{
    Q_OBJECT

private slots:
    void cardAtAnAngle_data()
    {
        // Corners go round the card in the order of its points (0, 0), (90, 0), (90, 60) and (0,
        // 60) mm. The test relies on entries 0 and 2 being opposite ends of a diagonal.
        QTest::addColumn<QVector<QPointF>>("corners");
        QTest::addColumn<bool>("shaded");
        // Straight on, 5 px a millimetre.
        QTest::newRow("square on") << QVector<QPointF>({{735, 390}, {1185, 390}, {1185, 690}, {735, 690}}) << false;
        // Turned by 25 degrees, 4 px a millimetre.
        QVector<QPointF> turned;
        for (const QPointF &p : {QPointF(0, 0), QPointF(90, 0), QPointF(90, 60), QPointF(0, 60)}) {
            const double a = 25 * M_PI / 180;
            // Taking off the card's middle first makes it turn about its own centre, which then
            // lands on the picture's centre. Corner (0, 0) becomes (-180, -120) and ends near
            // (847.6, 355.2).
            const QPointF q = (p - QPointF(45, 30)) * 4;
            turned << QPointF(960 + q.x() * std::cos(a) - q.y() * std::sin(a), 540 + q.x() * std::sin(a) + q.y() * std::cos(a));
        }
        QTest::newRow("turned") << turned << false;
        // The same corners as the row before, so only the lighting differs between the two.
        QTest::newRow("turned, lit from one side") << turned << true;
        // Seen from the side and turned: the far edge shorter than the near one.
        QTest::newRow("tilted and turned") << QVector<QPointF>({{820, 330}, {1210, 380}, {1260, 700}, {700, 640}}) << false;
        // Small in a corner of the picture: 3 px a millimetre.
        QTest::newRow("small, off centre") << QVector<QPointF>({{200, 150}, {470, 170}, {455, 350}, {185, 330}}) << false;
    }

    void cardAtAnAngle()
    {
        QFETCH(QVector<QPointF>, corners);
        QFETCH(bool, shaded);
        double truth = 0;
        const cv::Mat grey = cardPhotograph(corners, &truth, shaded);
        // The card must measure the same from one grey channel, from BGR and from BGRA.
        for (const int channels : {1, 3, 4}) {
            // This shares the grey pixels rather than copying them. The conversions need another
            // pixel type, so OpenCV gives picture a buffer of its own and grey stays intact for
            // the next round.
            cv::Mat picture = grey;
            if (channels == 3)
                cv::cvtColor(grey, picture, cv::COLOR_GRAY2BGR);
            else if (channels == 4)
                cv::cvtColor(grey, picture, cv::COLOR_GRAY2BGRA);
            ScaleCalibration calibration;
            QCOMPARE(int(calibrateScale(picture, &calibration)), int(CalibrationOutcome::Calibrated));
            // The tolerance is relative: at a true 0.2 mm a pixel the measurement may be off by
            // 0.002.
            QVERIFY2(std::fabs(calibration.mmPerPixel - truth) <= 0.01 * truth,
                     qPrintable(QStringLiteral("%1 mm a pixel measured, %2 true").arg(calibration.mmPerPixel).arg(truth)));
            // The scale only holds for the width it was measured at, so the size is kept with it.
            // At 1280 across, each pixel covers 1920 / 1280 = 1.5 times as much floor, which is
            // the factor expected below.
            QCOMPARE(calibration.picture, cv::Size(1920, 1080));
            if (channels == 1)
                qInfo("%.5f mm a pixel measured, %.5f true (%+.2f %%)", calibration.mmPerPixel, truth,
                      100 * (calibration.mmPerPixel - truth) / truth);
            // The floor homography takes the card's corners to their millimetres.
            const cv::Vec3d far = calibration.floorHomography * cv::Vec3d(corners[2].x(), corners[2].y(), 1);
            const cv::Vec3d near = calibration.floorHomography * cv::Vec3d(corners[0].x(), corners[0].y(), 1);
            // Mapped points are homogeneous, so each is divided by its third component before
            // distances mean anything. Only the length of the diagonal is compared, about 108.2
            // mm, which leaves the origin and direction of the floor's axes open.
            const double across = std::hypot(far[0] / far[2] - near[0] / near[2], far[1] / far[2] - near[1] / near[2]);
            QVERIFY2(std::fabs(across - std::hypot(90.0, 60.0)) < 1.5, qPrintable(QString::number(across)));
            // The same view in the recording's 1280 pixels across.
            QCOMPARE(calibration.mmPerPixelAt(1280), calibration.mmPerPixel * 1.5);
        }
    }

    // No card, or half of it out of the picture: a clear outcome, and nothing measured.
    void cardNotFound_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("outcome");
        QTest::newRow("the simulated box") << 0 << int(CalibrationOutcome::CardNotFound);
        // The card runs from x = 1700 to 2150 in a picture 1920 wide, so 220 of its 450 pixels are
        // inside.
        QTest::newRow("card half out of the picture") << 1 << int(CalibrationOutcome::CardNotFound);
        QTest::newRow("a plain grey picture") << 2 << int(CalibrationOutcome::CardNotFound);
        QTest::newRow("no picture") << 3 << int(CalibrationOutcome::NoPicture);
    }

    void cardNotFound()
    {
        QFETCH(int, kind);
        QFETCH(int, outcome);
        // Kind 3 matches no branch below and leaves this empty, which is the "no picture" case.
        cv::Mat picture;
        double truth = 0;
        if (kind == 0)
            picture = SimulatedScene::forSize(1920, 1080)->picture(0, QStringLiteral("simulated"), 4.0);
        else if (kind == 1)
            picture = cardPhotograph(QVector<QPointF>({{1700, 400}, {2150, 400}, {2150, 700}, {1700, 700}}), &truth);
        else if (kind == 2)
            picture = cv::Mat(1080, 1920, CV_8UC1, cv::Scalar(128));
        ScaleCalibration calibration;
        // Recognisable values put in beforehand: a failed calibration must leave the caller's
        // earlier one untouched.
        calibration.picture = cv::Size(640, 480);
        calibration.mmPerPixel = 0.5;
        QCOMPARE(int(calibrateScale(picture, &calibration)), outcome);
        QCOMPARE(calibration.mmPerPixel, 0.5);
        QCOMPARE(calibration.picture, cv::Size(640, 480));
    }

    // Without a calibration: 0.15 mm a pixel of a 1920-pixel-wide picture.
    void defaultScale()
    {
        // Both widths stand for the same 288 mm of floor: 1920 * 0.15 = 1280 * 0.225. A width of
        // zero has to give zero, not a division by it.
        QCOMPARE(defaultMmPerPixel(1920), 0.15);
        QCOMPARE(defaultMmPerPixel(1280), 0.225);
        QCOMPARE(defaultMmPerPixel(0), 0.0);
    }

    // Remembered and read back; attributes that make no sense are refused.
    void attributes_data()
    {
        // Each row overwrites one attribute of an otherwise valid set, so a refusal can only come
        // from that one. An empty key changes nothing.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("as written") << QString() << QString() << true;
        QTest::newRow("no scale") << QStringLiteral("mm_per_pixel") << QString() << false;
        QTest::newRow("negative scale") << QStringLiteral("mm_per_pixel") << QStringLiteral("-0.2") << false;
        // Qt's number parsing accepts "nan", and every ordering comparison with NaN is false, so
        // neither a successful conversion nor a test for "zero or less" would catch it.
        QTest::newRow("scale not a number") << QStringLiteral("mm_per_pixel") << QStringLiteral("nan") << false;
        QTest::newRow("size without height") << QStringLiteral("picture") << QStringLiteral("1920x") << false;
        // A 3 x 3 homography needs nine.
        QTest::newRow("eight numbers") << QStringLiteral("homography") << QStringLiteral("1 0 0 0 1 0 0 0") << false;
    }

    void attributes()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        ScaleCalibration calibration;
        calibration.picture = cv::Size(1280, 720);
        calibration.mmPerPixel = 0.2875;
        // The perspective terms are tiny beside the offsets. QCOMPARE allows doubles a relative
        // difference of about 1e-12, so the text has to carry their significant digits, not a
        // fixed number of decimals.
        calibration.floorHomography = cv::Matx33d(0.3, 0.02, -10, -0.01, 0.29, 5, 1e-5, -2e-5, 1);
        QMap<QString, QString> attributes = scaleAttributes(calibration);
        if (!key.isEmpty())
            attributes.insert(key, value);
        ScaleCalibration read;
        QCOMPARE(scaleFromAttributes(attributes, &read), valid);
        if (!valid) {
            // read starts out without a calibration, and a refused set of attributes must not make
            // it look valid.
            QVERIFY(!read.isValid());
            return;
        }
        QCOMPARE(read.mmPerPixel, calibration.mmPerPixel);
        QCOMPARE(read.picture, calibration.picture);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(read.floorHomography.val[i], calibration.floorHomography.val[i]);
    }

    // The card that ships: 9 x 6 squares of 10 mm, alternately black, and a 50 mm check line, on a
    // page measured in millimetres; its PDF is there too.
    void shippedCard()
    {
        QFile svg(QStringLiteral(KORVEX_SOURCE_DIR "/resources/card/korvex-scale-card.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QString width;
        QString viewBox;
        QVector<QRectF> squares;
        // Stays at length zero if the drawing has no check line, which then fails the length
        // comparison at the end.
        QLineF checkLine;
        while (!xml.atEnd()) {
            // Malformed XML also ends this loop, because the reader reports atEnd after an error.
            // That is why hasError is checked before anything collected here is used.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("svg")) {
                width = a.value(QLatin1String("width")).toString();
                viewBox = a.value(QLatin1String("viewBox")).toString();
            } else if (xml.name() == QLatin1String("rect") && a.value(QLatin1String("class")) == QLatin1String("square")) {
                // Only rectangles of class "square" count, so others in the drawing do not disturb
                // the number or the bounds.
                squares.append(QRectF(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble(),
                                      a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble()));
            } else if (xml.name() == QLatin1String("line") && a.value(QLatin1String("class")) == QLatin1String("check")) {
                checkLine = QLineF(a.value(QLatin1String("x1")).toDouble(), a.value(QLatin1String("y1")).toDouble(),
                                   a.value(QLatin1String("x2")).toDouble(), a.value(QLatin1String("y2")).toDouble());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY2(width.endsWith(QLatin1String("mm")), qPrintable(width));
        // One user unit a millimetre.
        const QStringList box = viewBox.split(QLatin1Char(' '));
        // A failed QCOMPARE leaves the function, so box[2] is only read when it exists.
        QCOMPARE(box.size(), 4);
        QCOMPARE(box[2].toDouble(), width.chopped(2).toDouble());
        // Half the squares are black, rounded up for a board with an odd number: (9 * 6 + 1) / 2 =
        // 27.
        QCOMPARE(squares.size(), (ScaleCard::squaresAcross * ScaleCard::squaresDown + 1) / 2);
        QRectF board;
        for (const QRectF &square : squares) {
            QCOMPARE(square.width(), ScaleCard::squareMm);
            QCOMPARE(square.height(), ScaleCard::squareMm);
            // Grows to the rectangle round all the black squares. On a chequered board these reach
            // all four edges, so it must come to the full 90 x 60 mm.
            board = board.isNull() ? square : board.united(square);
        }
        QCOMPARE(board.width(), ScaleCard::squaresAcross * ScaleCard::squareMm);
        QCOMPARE(board.height(), ScaleCard::squaresDown * ScaleCard::squareMm);
        QCOMPARE(checkLine.length(), ScaleCard::checkLineMm);
        QVERIFY(QFile::exists(QStringLiteral(KORVEX_SOURCE_DIR "/resources/card/korvex-scale-card.pdf")));
    }
};

// Starts without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestScaleCalibration)
#include "tst_scalecalibration.moc"
