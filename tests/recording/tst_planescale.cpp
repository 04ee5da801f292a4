#include "recording/planescale.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>

// A JPEG's planes scaled into a recording's: the one-pass two-thirds scaler against exact
// arithmetic and against the general path.
class PlaneScaleTest : public QObject
{
    Q_OBJECT

private:
    // Noise with runs of black and white, so both ends of the range are reached.
    static cv::Mat plane(const cv::Size &size)
    {
        cv::Mat p(size, CV_8UC1);
        cv::RNG rng(size.area());
        rng.fill(p, cv::RNG::UNIFORM, 0, 256);
        p(cv::Rect(0, 0, size.width / 3, size.height / 3)).setTo(0);
        p(cv::Rect(size.width / 2, size.height / 2, size.width / 3, size.height / 3)).setTo(255);
        return p;
    }

    // Bilinear at two thirds (output 2k a quarter of the way from 3k to 3k+1, 2k+1 three quarters
    // of the way from 3k+1 to 3k+2) and the range mapping, in floating point.
    static double exact(const cv::Mat &source, int x, int y, PlaneKind kind)
    {
        const auto taps = [](int o, int &first, double &weight) {
            first = o / 2 * 3 + (o % 2);
            weight = o % 2 == 0 ? 0.75 : 0.25;
        };
        int x0, y0;
        double wx, wy;
        taps(x, x0, wx);
        taps(y, y0, wy);
        const auto at = [&](int yy, int xx) { return double(source.at<uint8_t>(yy, xx)); };
        const double v = wy * (wx * at(y0, x0) + (1 - wx) * at(y0, x0 + 1))
                         + (1 - wy) * (wx * at(y0 + 1, x0) + (1 - wx) * at(y0 + 1, x0 + 1));
        return kind == PlaneKind::Luma ? 16 + v * 219 / 255 : 128 + (v - 128) * 224 / 255;
    }

private slots:
    void twoThirds_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("kind");
        QTest::newRow("1080p luma") << QSize(1920, 1080) << int(PlaneKind::Luma);
        QTest::newRow("1080p chroma") << QSize(960, 540) << int(PlaneKind::Chroma);
        // Widths whose end is not a whole vector step: the last pixels take the plain path.
        QTest::newRow("luma, 1926 wide") << QSize(1926, 42) << int(PlaneKind::Luma);
        QTest::newRow("chroma, 30 wide") << QSize(30, 6) << int(PlaneKind::Chroma);
        QTest::newRow("3x3") << QSize(3, 3) << int(PlaneKind::Luma);
    }
    void twoThirds()
    {
        QFETCH(QSize, source);
        QFETCH(int, kind);
        const PlaneKind planeKind = PlaneKind(kind);
        const cv::Mat input = plane(cv::Size(source.width(), source.height()));
        // The target is a view into a larger frame, as the recorder's is: the bytes around it stay.
        const int width = source.width() * 2 / 3, height = source.height() * 2 / 3;
        cv::Mat frame(height + 2, width + 32, CV_8UC1, cv::Scalar(7));
        cv::Mat target = frame(cv::Rect(16, 1, width, height));
        const uchar *buffer = target.data;
        if (!scaleTwoThirdsToLimitedRange(input, target, planeKind))
            QSKIP("This processor has no SSSE3; the general path scales.");
        QCOMPARE(target.data, buffer);

        double worst = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                worst = std::max(worst, std::abs(target.at<uint8_t>(y, x) - exact(input, x, y, planeKind)));
        QVERIFY2(worst <= 0.53, qPrintable(QString::number(worst)));
        const cv::Mat result = target.clone();
        target.setTo(7);
        QCOMPARE(cv::countNonZero(frame != 7), 0);

        cv::Mat general(height, width, CV_8UC1);
        scalePlane(input, general);
        general.convertTo(general, -1, planeKind == PlaneKind::Luma ? 219.0 / 255.0 : 224.0 / 255.0,
                          planeKind == PlaneKind::Luma ? 16.0 : 128.0 - 128.0 * 224.0 / 255.0);
        cv::Mat difference;
        cv::absdiff(general, result, difference);
        double largest = 0;
        cv::minMaxLoc(difference, nullptr, &largest);
        QVERIFY(largest <= 1);
    }

    // Other proportions are left to the general path.
    void notTwoThirds_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::newRow("4:2:2 chroma, a third of the height") << QSize(960, 1080) << QSize(640, 360);
        QTest::newRow("letterboxed 1280x1024") << QSize(1280, 1024) << QSize(900, 720);
        QTest::newRow("same size") << QSize(1280, 720) << QSize(1280, 720);
        QTest::newRow("empty target") << QSize(3, 3) << QSize(0, 0);
    }
    void notTwoThirds()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        const cv::Mat input = plane(cv::Size(source.width(), source.height()));
        cv::Mat output(target.height(), target.width(), CV_8UC1, cv::Scalar(7));
        QVERIFY(!scaleTwoThirdsToLimitedRange(input, output, PlaneKind::Luma));
        QVERIFY(output.empty() || cv::countNonZero(output != 7) == 0);
    }
};

QTEST_APPLESS_MAIN(PlaneScaleTest)
#include "tst_planescale.moc"
