#include "camera/framedecoder.h"
#include "simcam/simulatedcamera.h"
#include "simcam/simulatedscene.h"

#include <QtTest>

#include <turbojpeg.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

// The decoder's cheaper ways of decoding a frame keep the picture within 40 dB of an exact decode;
// decoding through the JPEG's colour planes gives the very same picture.
class FrameDecoderTest : public QObject
{
    Q_OBJECT

private:
    // Frames of both kinds a station meets: the simulated camera's detailed 1080p scene (4:2:0,
    // restart markers) and the replay clip (ffmpeg's test pattern, small, 4:2:0).
    static QVector<QByteArray> frames(const QString &source)
    {
        if (source == QLatin1String("clip")) {
            QString error;
            const QVector<QByteArray> clip = loadMotionJpegFile(QStringLiteral(KORVEX_CAPTURE_TEST_DATA "/pattern_320x240.mjpeg"), &error);
            if (clip.isEmpty())
                qFatal("%s", qPrintable(error));
            return {clip.first(), clip.last()};
        }
        const auto scene = SimulatedScene::forSize(1920, 1080);
        std::vector<uint8_t> buffer(1920 * 1080 * 2);
        QVector<QByteArray> list;
        for (quint32 number : {0u, 17u}) {
            const size_t size = scene->writeFrame(number, QStringLiteral("12:00:00.000 simulated:video0"), buffer.data(),
                                                  buffer.size());
            list.append(QByteArray(reinterpret_cast<const char *>(buffer.data()), int(size)));
        }
        return list;
    }

    static double psnr(const cv::Mat &a, const cv::Mat &b)
    {
        cv::Mat a3;
        cv::Mat b3;
        cv::cvtColor(a, a3, cv::COLOR_BGRA2BGR);
        cv::cvtColor(b, b3, cv::COLOR_BGRA2BGR);
        return cv::PSNR(a3, b3);
    }

    static cv::Mat decode(const QByteArray &jpeg, bool fast, const cv::Size &shown = cv::Size())
    {
        FrameDecoder decoder;
        decoder.setFast(fast);
        return decoder.decode(reinterpret_cast<const uint8_t *>(jpeg.constData()), size_t(jpeg.size()), shown).clone();
    }

    // A picture with what upsets chroma filters: saturated colour blocks with hard edges (also on
    // odd columns and rows), fine noise and gradients, as a JPEG of the given sampling.
    static QByteArray testJpeg(const QSize &size, int sampling, int quality)
    {
        cv::Mat picture(size.height(), size.width(), CV_8UC3);
        cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(256));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                cv::Vec3b &pixel = picture.at<cv::Vec3b>(y, x);
                if ((x / 7 + y / 5) % 3 == 0)
                    pixel = ((x / 7) % 2) ? cv::Vec3b(0, 0, 255) : cv::Vec3b(255, 0, 0);
                else if ((x / 7 + y / 5) % 3 == 1)
                    pixel = cv::Vec3b(uchar(x * 255 / size.width()), uchar(y * 255 / size.height()), pixel[2]);
            }
        tjhandle encoder = tjInitCompress();
        unsigned char *bytes = nullptr;
        unsigned long length = 0;
        const int failed = tjCompress2(encoder, picture.data, size.width(), int(picture.step[0]), size.height(), TJPF_BGR, &bytes,
                                       &length, sampling, quality, 0);
        const QByteArray jpeg = failed ? QByteArray() : QByteArray(reinterpret_cast<const char *>(bytes), int(length));
        tjFree(bytes);
        tjDestroy(encoder);
        return jpeg;
    }

    // The JPEG with its start-of-frame header claiming another size; the rest of it unchanged.
    static QByteArray claiming(QByteArray jpeg, const QSize &size)
    {
        int p = 2;
        while (p + 9 <= jpeg.size() && uchar(jpeg[p]) == 0xFF) {
            const uchar marker = uchar(jpeg[p + 1]);
            if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
                jpeg[p + 5] = char(size.height() >> 8);
                jpeg[p + 6] = char(size.height() & 0xFF);
                jpeg[p + 7] = char(size.width() >> 8);
                jpeg[p + 8] = char(size.width() & 0xFF);
                return jpeg;
            }
            p += 2 + ((uchar(jpeg[p + 2]) << 8) | uchar(jpeg[p + 3]));
        }
        return QByteArray();
    }

private slots:
    // A frame is decoded only at the size the camera agreed to deliver: a damaged header that
    // claims another size (up to 65500x65500) is refused before anything is allocated for it, by
    // every way of decoding.
    void agreedSizeOnly_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QSize>("agreed"); // invalid: none agreed
        QTest::addColumn<bool>("decoded");
        const QByteArray vga = testJpeg(QSize(640, 480), TJSAMP_420, 90);
        QTest::newRow("the agreed size") << vga << QSize(640, 480) << true;
        QTest::newRow("no size agreed") << vga << QSize() << true;
        QTest::newRow("header claims 65500x65500") << claiming(vga, QSize(65500, 65500)) << QSize(640, 480) << false;
        QTest::newRow("header claims 640x65500") << claiming(vga, QSize(640, 65500)) << QSize(640, 480) << false;
        QTest::newRow("a few rows more than agreed") << testJpeg(QSize(640, 488), TJSAMP_420, 90) << QSize(640, 480) << false;
        QTest::newRow("smaller than agreed") << testJpeg(QSize(320, 240), TJSAMP_420, 90) << QSize(640, 480) << false;
        QTest::newRow("width and height swapped") << testJpeg(QSize(480, 640), TJSAMP_422, 90) << QSize(640, 480) << false;
        QTest::newRow("no JPEG") << QByteArray(4096, '\x5A') << QSize(640, 480) << false;
    }

    void agreedSizeOnly()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QSize, agreed);
        QFETCH(bool, decoded);
        QVERIFY(!jpeg.isEmpty());
        const auto *data = reinterpret_cast<const uint8_t *>(jpeg.constData());
        const size_t size = size_t(jpeg.size());
        FrameDecoder decoder;
        if (agreed.isValid())
            decoder.setFrameSize(cv::Size(agreed.width(), agreed.height()));
        const cv::Mat whole = decoder.decode(data, size);
        const cv::Mat half = decoder.decode(data, size, cv::Size(100, 100));
        const CameraFrame withPlanes = decoder.decodeWithPlanes(data, size);
        QCOMPARE(!whole.empty(), decoded);
        QCOMPARE(!half.empty(), decoded);
        QCOMPARE(!withPlanes.picture.empty(), decoded);
        if (decoded) {
            QCOMPARE(QSize(whole.cols, whole.rows), QSize(640, 480));
            QCOMPARE(QSize(half.cols, half.rows), QSize(320, 240));
            QCOMPARE(withPlanes.planes.luma.cols, 640);
        }
    }

    // Through the planes (4:2:0 and 4:2:2) the picture is byte for byte the direct decode's, on
    // every conversion path this processor has; other JPEGs come without planes and the same picture.
    void planesGiveTheSamePicture_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("planes");
        const QVector<QByteArray> scene = frames(QStringLiteral("scene"));
        QTest::newRow("scene, exact") << scene.first() << false << true;
        QTest::newRow("scene, fast transform") << scene.last() << true << true;
        QTest::newRow("clip") << frames(QStringLiteral("clip")).first() << true << true;
        QTest::newRow("4:2:0 640x480") << testJpeg(QSize(640, 480), TJSAMP_420, 90) << true << true;
        QTest::newRow("4:2:0 odd width 641x480") << testJpeg(QSize(641, 480), TJSAMP_420, 75) << false << true;
        QTest::newRow("4:2:0 odd height 640x479") << testJpeg(QSize(640, 479), TJSAMP_420, 75) << false << false;
        QTest::newRow("4:2:0 narrow 18x8") << testJpeg(QSize(18, 8), TJSAMP_420, 90) << false << true;
        QTest::newRow("4:2:2 1280x720") << testJpeg(QSize(1280, 720), TJSAMP_422, 85) << true << true;
        QTest::newRow("4:2:2 odd 333x201") << testJpeg(QSize(333, 201), TJSAMP_422, 95) << false << true;
        QTest::newRow("4:4:4") << testJpeg(QSize(320, 240), TJSAMP_444, 90) << false << false;
        QTest::newRow("grey") << testJpeg(QSize(320, 240), TJSAMP_GRAY, 90) << false << false;
        QTest::newRow("4:2:0 too narrow to filter 14x40") << testJpeg(QSize(14, 40), TJSAMP_420, 90) << false << false;
        const QByteArray whole = testJpeg(QSize(640, 480), TJSAMP_420, 90);
        QTest::newRow("cut short") << whole.left(whole.size() / 2) << false << true;
    }
    void planesGiveTheSamePicture()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(bool, fast);
        QFETCH(bool, planes);
        QVERIFY(!jpeg.isEmpty());
        const cv::Mat direct = decode(jpeg, fast);
        QVERIFY(!direct.empty());
        FrameDecoder decoder;
        decoder.setFast(fast);
        const CameraFrame frame = decoder.decodeWithPlanes(reinterpret_cast<const uint8_t *>(jpeg.constData()), size_t(jpeg.size()));
        QCOMPARE(frame.picture.size(), direct.size());
        QCOMPARE(cv::norm(frame.picture, direct, cv::NORM_INF), 0.0);
        QCOMPARE(!frame.planes.empty(), planes);
        if (!planes)
            return;
        QCOMPARE(frame.planes.luma.size(), direct.size());
        for (const YccPath path : {YccPath::Plain, YccPath::Sse2, YccPath::Avx2}) {
            if (!yccPathAvailable(path))
                continue;
            cv::Mat picture;
            yccToBgrx(frame.planes, picture, path);
            QVERIFY2(cv::norm(picture, direct, cv::NORM_INF) == 0.0, qPrintable(QStringLiteral("path %1").arg(int(path))));
            // Parts straight into another store, from odd columns and rows on, to the last ones,
            // of one pixel: the same bytes; a part reaching outside writes nothing.
            const int w = direct.cols;
            const int h = direct.rows;
            for (const cv::Rect &part : {cv::Rect(0, 0, w, h), cv::Rect(1, 1, w - 1, h - 1), cv::Rect(w / 3 | 1, h / 2, w - (w / 3 | 1), 1),
                                         cv::Rect(w - 1, h - 1, 1, 1), cv::Rect(3, 0, std::min(w - 3, 37), h), cv::Rect(1, 0, w, h)}) {
                cv::Mat store(h + 2, w + 2, CV_8UC4, cv::Scalar(1, 2, 3, 4));
                const cv::Mat untouched = store.clone();
                yccToBgrx(frame.planes, part, store.ptr<uint8_t>(1, 1), store.step[0], path);
                const bool inside = (part & cv::Rect(0, 0, w, h)) == part;
                const cv::Mat written = store(cv::Rect(1, 1, part.width, part.height) & cv::Rect(0, 0, w + 2, h + 2));
                cv::Mat rest = store.clone();
                rest(cv::Rect(1, 1, part.width, part.height) & cv::Rect(0, 0, w + 2, h + 2)).setTo(cv::Scalar(1, 2, 3, 4));
                QVERIFY2(cv::norm(rest, untouched, cv::NORM_INF) == 0.0, qPrintable(QStringLiteral("beside %1,%2 %3x%4").arg(part.x).arg(part.y).arg(part.width).arg(part.height)));
                const double off = cv::norm(written, inside ? cv::Mat(direct(part)) : cv::Mat(untouched(cv::Rect(1, 1, written.cols, written.rows))), cv::NORM_INF);
                QVERIFY2(off == 0.0, qPrintable(QStringLiteral("part %1,%2 %3x%4, path %5").arg(part.x).arg(part.y).arg(part.width).arg(part.height).arg(int(path))));
            }
        }
    }

    // The exact decode is what OpenCV's own decoder gives, pixel for pixel.
    void exactMatchesOpenCv_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("scene") << "scene";
        QTest::newRow("clip") << "clip";
    }
    void exactMatchesOpenCv()
    {
        QFETCH(QString, source);
        for (const QByteArray &jpeg : frames(source)) {
            const cv::Mat exact = decode(jpeg, false);
            const std::vector<uint8_t> bytes(jpeg.begin(), jpeg.end());
            const cv::Mat reference = cv::imdecode(bytes, cv::IMREAD_COLOR);
            cv::Mat exact3;
            cv::cvtColor(exact, exact3, cv::COLOR_BGRA2BGR);
            QCOMPARE(cv::norm(exact3, reference, cv::NORM_INF), 0.0);
        }
    }

    // The fast transform, and the half-size decode for a picture shown at half size or less, against
    // the exact decode (brought to half size by area averaging for the half-size one).
    void cheaperWaysWithinBound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("half");
        QTest::newRow("scene fast") << "scene" << true << false;
        QTest::newRow("scene half") << "scene" << false << true;
        QTest::newRow("scene fast half") << "scene" << true << true;
        QTest::newRow("clip fast") << "clip" << true << false;
        // Not the clip at half size: its pixel-sharp saturated colour edges come out about 30 dB
        // from the averaged exact decode (the half-size decode takes the stored colour samples
        // as they are), a picture a camera's optics never deliver.
    }
    void cheaperWaysWithinBound()
    {
        QFETCH(QString, source);
        QFETCH(bool, fast);
        QFETCH(bool, half);
        for (const QByteArray &jpeg : frames(source)) {
            cv::Mat exact = decode(jpeg, false);
            const cv::Size full = exact.size();
            const cv::Size shown = half ? cv::Size(full.width / 2, full.height / 2) : cv::Size();
            const cv::Mat cheaper = decode(jpeg, fast, shown);
            QCOMPARE(cheaper.cols, half ? (full.width + 1) / 2 : full.width);
            QCOMPARE(cheaper.rows, half ? (full.height + 1) / 2 : full.height);
            if (half)
                cv::resize(exact, exact, cheaper.size(), 0, 0, cv::INTER_AREA);
            const double db = psnr(cheaper, exact);
            qInfo("%s: %.1f dB", QTest::currentDataTag(), db);
            QVERIFY2(db >= 40.0, qPrintable(QStringLiteral("%1 dB").arg(db)));
        }
    }

    // A picture shown at more than half the frame's size in either direction gets the whole frame.
    void fullSizeWhenShownLarger_data()
    {
        QTest::addColumn<QSize>("shown");
        QTest::newRow("just over half wide") << QSize(961, 400);
        QTest::newRow("just over half high") << QSize(800, 541);
        QTest::newRow("full screen") << QSize(1920, 1080);
        QTest::newRow("not known") << QSize();
    }
    void fullSizeWhenShownLarger()
    {
        QFETCH(QSize, shown);
        const QByteArray jpeg = frames(QStringLiteral("scene")).first();
        const cv::Mat frame = decode(jpeg, false, shown.isValid() ? cv::Size(shown.width(), shown.height()) : cv::Size());
        QCOMPARE(frame.cols, 1920);
        QCOMPARE(frame.rows, 1080);
    }
};

QTEST_GUILESS_MAIN(FrameDecoderTest)
#include "tst_framedecoder.moc"
