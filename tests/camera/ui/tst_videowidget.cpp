#include "tests/common/testenv.h"

#include "tests/common/capturetesting.h"

#include "base/globals.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/framedecoder.h"
#include "camera/ui/videowidget.h"
#include "recording/recorder.h"

#include <QBackingStore>
#include <QGraphicsBlurEffect>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QSignalSpy>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

// The live image surface: what it paints and what a press on it reports.
class VideoWidgetTest : public QObject
{
    Q_OBJECT

private:
    static QImage solid(const QSize &size, QRgb colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // A frame's planes as the decoder gives them: a JPEG of a picture with colour edges in
    // every direction, decoded to its planes without the picture.
    static YccPlanes testPlanes(const QSize &size)
    {
        cv::Mat picture(size.height(), size.width(), CV_8UC3);
        for (int y = 0; y < picture.rows; ++y)
            for (int x = 0; x < picture.cols; ++x)
                picture.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 7), uchar(y * 5), uchar((x / 9 + y / 7) % 2 ? 230 : 20));
        std::vector<uchar> jpeg;
        cv::imencode(".jpg", picture, jpeg, {cv::IMWRITE_JPEG_QUALITY, 90}); // 4:2:0, libjpeg's choice for colour
        FrameDecoder decoder;
        return decoder.decodeWithPlanes(jpeg.data(), jpeg.size(), false).planes;
    }

    static QImage converted(const YccPlanes &planes)
    {
        cv::Mat picture;
        yccToBgrx(planes, picture);
        return QImage(picture.data, picture.cols, picture.rows, int(picture.step[0]), QImage::Format_RGB32).copy();
    }

    // Pixels of `a` in `area` that differ from `b` at the same place.
    static int differing(const QImage &a, const QImage &b, const QRect &area)
    {
        int off = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                off += a.pixel(x, y) != b.pixel(x, y);
        return off;
    }

    // What the widget shows, over a background of a known colour.
    static QImage shown(VideoWidget &widget)
    {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, QColor(Qt::magenta));
        widget.setPalette(palette);
        widget.setAutoFillBackground(true);
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void painting_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("drawn");

        QTest::newRow("before the first frame") << QImage() << false;
        QTest::newRow("a frame that failed to decode") << displayImage(cv::Mat()) << false;
        QTest::newRow("100 pixels wide: not drawn") << solid(QSize(100, 80), qRgb(0, 200, 0)) << false;
        QTest::newRow("101 pixels wide: drawn") << solid(QSize(101, 80), qRgb(0, 200, 0)) << true;
        QTest::newRow("640x480") << solid(QSize(640, 480), qRgb(0, 200, 0)) << true;
        QTest::newRow("1920x1080 frame of the decoder")
            << displayImage(cv::Mat(1080, 1920, CV_8UC4, cv::Scalar(0, 200, 0, 255))) << true;
    }

    void painting()
    {
        QFETCH(QImage, image);
        QFETCH(bool, drawn);

        VideoWidget widget;
        widget.resize(800, 450);
        widget.setImage(image);
        const QImage result = shown(widget);
        const QRect fitted = VideoWidget::fittedRect(image.size(), widget.size());
        for (const QPoint &p : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 449), QPoint(799, 449), QPoint(400, 225)}) {
            // A drawn picture fills its fitted rectangle; black bars the rest; no picture, the background.
            const QRgb expected = !drawn ? QColor(Qt::magenta).rgb() : fitted.contains(p) ? qRgb(0, 200, 0) : qRgb(0, 0, 0);
            QCOMPARE(result.pixel(p), expected);
        }
    }

    // Pictures keep their proportions at every widget size: bars left and right or above and below.
    void fittedRect_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("fitted");
        QTest::newRow("16:9 in 16:9: whole area") << QSize(1920, 1080) << QSize(1920, 1080) << QRect(0, 0, 1920, 1080);
        QTest::newRow("16:9 on a 1024x768 screen: bars above and below")
            << QSize(1920, 1080) << QSize(1024, 768) << QRect(0, 96, 1024, 576);
        QTest::newRow("4:3 on a 16:9 screen: bars left and right")
            << QSize(1280, 960) << QSize(1920, 1080) << QRect(240, 0, 1440, 1080);
        QTest::newRow("5:4 on 1024x768") << QSize(1280, 1024) << QSize(1024, 768) << QRect(32, 0, 960, 768);
        QTest::newRow("small picture grows") << QSize(640, 480) << QSize(1280, 1024) << QRect(0, 32, 1280, 960);
        QTest::newRow("no picture") << QSize() << QSize(800, 600) << QRect();
    }

    void fittedRect()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, area);
        QFETCH(QRect, fitted);
        QCOMPARE(VideoWidget::fittedRect(image, area), fitted);
    }

    void keepsProportions()
    {
        // Left half red, right half blue, 4:3 in a wide widget: centred, the halves meet in the
        // middle, black bars at both sides.
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 0));
        for (int y = 0; y < 480; ++y)
            for (int x = 320; x < 640; ++x)
                image.setPixel(x, y, qRgb(0, 0, 255));
        VideoWidget widget;
        widget.resize(1600, 300);
        widget.setImage(image);
        const QImage result = shown(widget);
        QCOMPARE(result.pixel(790, 150), qRgb(255, 0, 0));
        QCOMPARE(result.pixel(810, 150), qRgb(0, 0, 255));
        QCOMPARE(result.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(result.pixel(1599, 299), qRgb(0, 0, 0));
        QCOMPARE(result.pixel(605, 150), qRgb(255, 0, 0));
        QCOMPARE(result.pixel(995, 150), qRgb(0, 0, 255));
    }

    // A message about the camera shows over the last picture, or on black without one.
    void message_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("picture");
        QTest::newRow("disconnected, over the last picture")
            << int(VideoWidget::CameraDisconnected) << "Camera disconnected. Reconnect the camera." << true;
        QTest::newRow("no camera, no picture") << int(VideoWidget::NoCamera) << "No camera connected" << false;
        QTest::newRow("pictures unreadable, over the last good one")
            << int(VideoWidget::PicturesUnreadable)
            << "The camera's pictures cannot be read: check the camera, or choose another one in Settings." << true;
    }

    void message()
    {
        QFETCH(int, message);
        QFETCH(QString, text);
        QFETCH(bool, picture);
        VideoWidget widget;
        widget.resize(640, 360);
        if (picture)
            widget.setImage(solid(QSize(640, 360), qRgb(0, 200, 0)));
        const QImage plain = shown(widget);
        widget.setMessage(VideoWidget::Message(message));
        QCOMPARE(widget.messageText(), text);
        const QImage withMessage = shown(widget);
        // The band across the middle differs; the picture (or black) stays above it.
        QVERIFY(withMessage.pixel(320, 180) != plain.pixel(320, 180) || !picture);
        QCOMPARE(withMessage.pixel(320, 10), picture ? qRgb(0, 200, 0) : qRgb(0, 0, 0));
        int light = 0;
        for (int x = 0; x < 640; ++x)
            for (int y = 150; y < 210; ++y)
                light += qGray(withMessage.pixel(x, y)) > 200;
        QVERIFY2(light > 100, "no text in the band");
        widget.setMessage(VideoWidget::NoMessage);
        QCOMPARE(shown(widget), plain);
    }

    void keepsLastFrameWhenShownAgain()
    {
        VideoWidget widget;
        widget.resize(300, 200);
        widget.show();
        widget.setImage(solid(QSize(640, 480), qRgb(10, 20, 200)));
        widget.hide();
        widget.show();
        QCOMPARE(shown(widget).pixel(150, 100), qRgb(10, 20, 200));
    }

    void press_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void press()
    {
        QFETCH(int, button);
        QWidget parent;
        int parentPresses = 0;
        struct PressCounter : QObject {
            int *count;
            explicit PressCounter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    ++*count;
                return false;
            }
        } counter(&parentPresses);
        parent.installEventFilter(&counter);
        auto *widget = new VideoWidget(&parent);
        widget->resize(200, 100);
        parent.show();
        QSignalSpy clicked(widget, &VideoWidget::mouseClicked);
        QTest::mousePress(widget, Qt::MouseButton(button), Qt::NoModifier, QPoint(50, 50));
        QCOMPARE(clicked.count(), 1);
        // The press is accepted: it does not travel on to the parent.
        QCOMPARE(parentPresses, 0);
    }

    // A new frame repaints the picture alone, not the window beneath it: filling a full-screen
    // background per camera frame costs the GUI thread about as much as drawing the picture.
    // Without a picture, what is behind the widget shows through and is painted.
    void newFrameRepaintsOnlyThePicture()
    {
        struct CountingForm : QWidget {
            int paints = 0;
            void paintEvent(QPaintEvent *) override { ++paints; }
        } form;
        form.resize(640, 400);
        auto *video = new VideoWidget(&form);
        video->setGeometry(0, 0, 640, 400);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage frame = solid(QSize(640, 360), qRgb(0, 200, 0));

        const int before = form.paints;
        for (int i = 0; i < 5; ++i) {
            video->setImage(frame.copy());
            QTest::qWait(20);
        }
        QCOMPARE(form.paints, before);
        QCOMPARE(video->grab().toImage().pixel(320, 200), qRgb(0, 200, 0));
        QCOMPARE(video->grab().toImage().pixel(320, 10), qRgb(0, 0, 0));

        video->setImage(QImage());
        QTRY_VERIFY(form.paints > before);
    }

    // What reaches the window's backing store after a few frames, wherever the widget is: alone on
    // a form; in a see-through overlay above a blurred form, the whole overlay repainted with each
    // frame (as the main window does it while a dialog is up); inside a form fading in. Qt draws a
    // form with a graphics effect over the bounding rectangle of what it repaints, so a picture
    // painted alone before it would be covered (or shown unfaded).
    void pictureInTheWindow_data()
    {
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("on a form") << "form" << qRgb(0, 200, 0);
        QTest::newRow("in an overlay above a blurred form") << "overlay" << qRgb(0, 200, 0);
        QTest::newRow("in a form at half opacity, fading in") << "fading" << qRgb(0, 100, 0);
    }

    void pictureInTheWindow()
    {
        QFETCH(QString, arrangement);
        QFETCH(QRgb, expected);

        QWidget window;
        window.resize(640, 400);
        QPalette black = window.palette();
        black.setColor(QPalette::Window, Qt::black);
        window.setPalette(black);
        window.setAutoFillBackground(true);
        QWidget *host = &window;
        QWidget *overlay = nullptr;
        if (arrangement == QLatin1String("overlay")) {
            auto *blurred = new QWidget(&window);
            blurred->setGeometry(window.rect());
            blurred->setStyleSheet(QStringLiteral("background: magenta"));
            blurred->setAttribute(Qt::WA_StyledBackground);
            auto *blur = new QGraphicsBlurEffect;
            blur->setBlurRadius(19);
            blurred->setGraphicsEffect(blur);
            overlay = new QWidget(&window);
            overlay->setAttribute(Qt::WA_TranslucentBackground);
            overlay->setGeometry(window.rect());
            host = overlay;
        } else if (arrangement == QLatin1String("fading")) {
            host = new QWidget(&window);
            host->setGeometry(window.rect());
            auto *opacity = new QGraphicsOpacityEffect;
            opacity->setOpacity(0.5);
            host->setGraphicsEffect(opacity);
        }
        auto *video = new VideoWidget(host);
        const QRect area(40, 40, 560, 315);
        video->setGeometry(area);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage frame = solid(QSize(640, 360), qRgb(0, 200, 0));
        for (int i = 0; i < 5; ++i) {
            video->setImage(frame.copy());
            if (overlay)
                overlay->update();
            QTest::qWait(40);
        }
        auto *store = dynamic_cast<QImage *>(window.backingStore()->paintDevice());
        QVERIFY(store);
        int off = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb seen = store->pixel(x, y);
                if (qAbs(qRed(seen) - qRed(expected)) > 2 || qAbs(qGreen(seen) - qGreen(expected)) > 2 || qAbs(qBlue(seen) - qBlue(expected)) > 2)
                    ++off;
            }
        }
        QVERIFY2(off == 0, qPrintable(QStringLiteral("%1 of %2 pixels are not the picture's").arg(off).arg(area.width() * area.height())));
    }

    // A frame handed as its planes shows exactly the picture they make: converted straight into
    // the window's store at their own size (only where the paint may write: a part repainted alone
    // leaves the rest of the store as it was), and drawn from the picture made of them otherwise
    // (scaled, or through a form's effect), as an image of the same picture would be.
    void planesPaintAsTheirPicture_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<bool>("fading");
        QTest::newRow("at their size") << QSize(560, 316) << false;
        QTest::newRow("at their size, bars below") << QSize(560, 340) << false;
        QTest::newRow("scaled") << QSize(600, 340) << false;
        QTest::newRow("through a form's effect") << QSize(560, 316) << true;
    }

    void planesPaintAsTheirPicture()
    {
        QFETCH(QSize, view);
        QFETCH(bool, fading);
        const YccPlanes planes = testPlanes(QSize(560, 316));
        QVERIFY(!planes.empty());

        // The same window twice: the planes, and an image of their picture.
        QImage stores[2];
        QRect area;
        for (int image = 0; image < 2; ++image) {
            QWidget window;
            window.resize(640, 400);
            QWidget *host = &window;
            if (fading) {
                host = new QWidget(&window);
                host->setGeometry(window.rect());
                auto *opacity = new QGraphicsOpacityEffect;
                opacity->setOpacity(0.5);
                host->setGraphicsEffect(opacity);
            }
            auto *video = new VideoWidget(host);
            video->setGeometry(QRect(QPoint(41, 23), view));
            area = video->geometry();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            if (image)
                video->setImage(converted(planes));
            else
                video->setPlanes(planes);
            QTest::qWait(60);
            auto *store = dynamic_cast<QImage *>(window.backingStore()->paintDevice());
            QVERIFY(store);
            stores[image] = store->convertToFormat(QImage::Format_RGB32);
            QCOMPARE(video->image(), converted(planes));
        }
        QCOMPARE(differing(stores[0], stores[1], area), 0);

        // A part repainted alone.
        VideoWidget video;
        video.resize(view);
        video.setPlanes(planes);
        QImage partly(view, QImage::Format_RGB32);
        partly.fill(Qt::magenta);
        const QRect part(33, 17, 101, 57);
        video.render(&partly, part.topLeft(), QRegion(part));
        QImage whole(view, QImage::Format_RGB32);
        video.render(&whole);
        QImage expected(view, QImage::Format_RGB32);
        expected.fill(Qt::magenta);
        QPainter(&expected).drawImage(part.topLeft(), whole.copy(part));
        QCOMPARE(differing(partly, expected, partly.rect()), 0);
    }

    // While recording, a display showing frames at their own size is handed the planes and no
    // picture; one that scales them, or any display while nothing is recorded, an image.
    void planesOnlyToADisplayAtTheirSize_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<bool>("record");
        QTest::addColumn<bool>("planes");
        QTest::newRow("recording, at the frame's size") << QSize(640, 480) << true << true;
        QTest::newRow("recording, bars beside") << QSize(700, 480) << true << true;
        QTest::newRow("recording, scaled down") << QSize(600, 400) << true << false;
        QTest::newRow("not recording, at the frame's size") << QSize(640, 480) << false << false;
    }

    void planesOnlyToADisplayAtTheirSize()
    {
        QFETCH(QSize, view);
        QFETCH(bool, record);
        QFETCH(bool, planes);
        struct CountingWidget : VideoWidget {
            int images = 0;
            int planes = 0;
            void setImage(const QImage &image, qint64 capturedUs) override
            {
                images += !image.isNull();
                VideoWidget::setImage(image, capturedUs);
            }
            void setPlanes(const YccPlanes &frame, qint64 capturedUs) override
            {
                ++planes;
                VideoWidget::setPlanes(frame, capturedUs);
            }
        } video;
        TestEnv::resetGlobals();
        video.resize(view);
        video.show();
        QVERIFY(QTest::qWaitForWindowExposed(&video));
        selectCamera(CaptureTesting::useCameras(QStringLiteral("640x480,30fps")));
        const QString recording = TestEnv::root() + QStringLiteral("/planes.mp4");
        QVERIFY(startLiveView(&video, record, false, recording));
        QTRY_VERIFY(video.images + video.planes >= 10);
        stopLiveView();
        QVERIFY(waitForRecordingsToFinish(10000));
        QCOMPARE(video.planes > 0, planes);
        QCOMPARE(video.images > 0, !planes);
        QFile::remove(recording);
    }

    // While a dialog is up, the form behind it is disabled and blurred (as the main window does it):
    // its live picture stands still, without a paint per camera frame and without decoding, and
    // goes live again when the dialog closes.
    void stillBehindDialog()
    {
        struct CountingWidget : VideoWidget {
            using VideoWidget::VideoWidget;
            int paints = 0;
            void paintEvent(QPaintEvent *event) override
            {
                ++paints;
                VideoWidget::paintEvent(event);
            }
        };
        struct SkipCounter : CaptureProbe {
            std::atomic_int decoded {0};
            std::atomic_int skipped {0};
            void frameDecoded(uint32_t, qint64, bool) override { ++decoded; }
            void frameWritten(qint64) override {}
            void frameSkipped(uint32_t) override { ++skipped; }
        } probe;

        TestEnv::resetGlobals();
        QWidget form;
        form.resize(640, 400);
        auto *video = new CountingWidget(&form);
        video->resize(640, 400);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        selectCamera(CaptureTesting::useCameras(QStringLiteral("640x480,30fps")));
        startLiveView(video, false, false, QString());
        QVERIFY(captureThread);
        captureThread->thread.probe = &probe;
        QTRY_VERIFY(video->paints >= 5);

        form.setEnabled(false);
        auto *blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(19);
        form.setGraphicsEffect(blur);
        QTest::qWait(300);
        const qint64 heldKey = video->image().cacheKey();
        const int paints = video->paints;
        const int decoded = probe.decoded;
        QTest::qWait(1000);
        QCOMPARE(video->paints, paints);
        QCOMPARE(video->image().cacheKey(), heldKey);
        QVERIFY2(probe.decoded - decoded <= 1, qPrintable(QString::number(probe.decoded - decoded)));
        QVERIFY(probe.skipped >= 20);

        form.setGraphicsEffect(nullptr);
        form.setEnabled(true);
        QTRY_VERIFY(video->paints >= paints + 5);
        QVERIFY(video->image().cacheKey() != heldKey);
        captureThread->thread.probe = nullptr;
        stopLiveView();
    }

    void touchDeliveredAsPress()
    {
        VideoWidget widget;
        widget.resize(200, 100);
        widget.show();
        QSignalSpy clicked(&widget, &VideoWidget::mouseClicked);
        QTouchDevice *screen = QTest::createTouchDevice();
        QTest::touchEvent(&widget, screen).press(0, QPoint(40, 40), &widget);
        QTest::touchEvent(&widget, screen).release(0, QPoint(40, 40), &widget);
        QCOMPARE(clicked.count(), 1);
    }
};

KORVEX_TEST_MAIN(VideoWidgetTest)
#include "tst_videowidget.moc"
