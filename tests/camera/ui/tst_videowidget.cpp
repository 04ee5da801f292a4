#include "tests/common/testenv.h"

#include "tests/common/capturetesting.h"

#include "base/globals.h"
#include "camera/cameras.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "camera/framedecoder.h"
#include "camera/ui/videowidget.h"

#include <QBackingStore>
#include <QGraphicsBlurEffect>
#include <QGraphicsOpacityEffect>
#include <QSignalSpy>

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
