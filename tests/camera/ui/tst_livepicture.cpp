// The live picture as it reaches a real X server: every place that shows the camera (the first-run
// camera dialog and the settings dialog over the blurred menu, the training screen, a full-screen
// session), at 1920x1080 and at 1024x768, must show the camera's whole picture with black bars,
// and nothing of what lies beneath it (the offscreen platform does not compose windows, so only
// a real display shows it).
//
// The station processes are this program started again with "--station <place> <file>": it runs
// the station as main does, taps its way to the place, lets the camera deliver for a second and
// saves what the screen shows in the live picture's area, read back from the X server. The
// camera replays one known picture (smooth colour ramps), so the screen can be compared with it.

#include "tests/common/testenv.h"
#include "tests/common/wholestation.h"

#include "simcam/simulatedcamera.h"
#include "base/globals.h"
#include "app/mainwindow.h"
#include "camera/ui/cameraselectdialog.h"
#include "camera/ui/settingsdialog.h"
#include "camera/ui/videowidget.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "widgets/languageselectdialog.h"
#include "menu/menu.h"
#include "catalogue/choosetrainingform.h"
#include "training/previewform.h"
#include "training/timerwidget.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

// The camera's picture: red grows to the right, green downwards, blue along a slow wave, so any
// part of the screen that is not the picture (a dialog's panel, a blurred form) shows as a
// difference, and scaling changes it by a level or two at most.
QImage knownPicture()
{
    QImage picture(1280, 720, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb(40 + x * 200 / 1280, 30 + y * 210 / 720, int(140 + 100 * std::sin((x + 2 * y) / 260.0)));
    }
    return picture;
}

// ---------------------------------------------------------------------------------------------
// The station side

template <class Dialog>
Dialog *shownDialog()
{
    Dialog *dialog = dialogForm ? dialogForm->findChild<Dialog *>() : nullptr;
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

template <class Dialog>
bool tapDialog(const char *buttonName)
{
    Dialog *dialog = shownDialog<Dialog>();
    auto *button = dialog ? dialog->template findChild<QPushButton *>(QLatin1String(buttonName)) : nullptr;
    if (!button)
        return false;
    button->click();
    return true;
}

bool tapButton(QWidget *parent, const char *name)
{
    auto *button = parent && parent->isVisible() ? parent->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

int runStation(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerSimulatedCameras();
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    const QString place = QString::fromLatin1(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    configPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.xml");
    MainWindow window;
    window.showFullScreen();
    window.setGeometry(window.screen()->geometry());

    // Each step is tried every 100 ms until it gives the live picture's widget, or true to go on.
    VideoWidget *preview = nullptr;
    QList<std::function<bool()>> steps;
    if (place == QLatin1String("first-run camera dialog")) {
        steps << [] { return tapDialog<LanguageSelectDialog>("en_label") && tapDialog<LanguageSelectDialog>("nextBtn"); };
        steps << [&preview] {
            auto *dialog = shownDialog<CameraSelectDialog>();
            preview = dialog ? dialog->findChild<VideoWidget *>() : nullptr;
            return preview != nullptr;
        };
    } else {
        steps << [&window, place] { return tapButton(window.findChild<Menu *>(), place == QLatin1String("settings dialog") ? "camSettingsBtn" : "trainingButton"); };
    }
    if (place == QLatin1String("training screen") || place == QLatin1String("full-screen session"))
        steps << [&window] { return tapButton(window.findChild<ChooseTrainingForm *>(), "freeTrainingBtn"); };
    if (place == QLatin1String("settings dialog")) {
        steps << [&preview] {
            auto *dialog = shownDialog<SettingsDialog>();
            preview = dialog ? dialog->findChild<VideoWidget *>() : nullptr;
            return preview != nullptr;
        };
    } else if (place == QLatin1String("training screen")) {
        steps << [&window, &preview] {
            auto *form = window.findChild<PreviewForm *>();
            preview = form && form->isVisible() ? form->findChild<VideoWidget *>(QStringLiteral("widget")) : nullptr;
            return preview != nullptr;
        };
    } else if (place == QLatin1String("full-screen session")) {
        steps << [&window] { return tapButton(window.findChild<PreviewForm *>(), "recordBtn"); };
        steps << [] { return tapDialog<DecisionDialog>("rightBtn"); };
        steps << [&window, &preview] {
            preview = window.findChild<VideoWidget *>(QStringLiteral("fullScreenVideo"));
            return preview && preview->isVisible();
        };
    }
    // Once the picture is there, the camera delivers for another second before the screen is read.
    QElapsedTimer sincePicture;
    steps << [&preview, &sincePicture] {
        if (!preview->isVisible() || preview->image().width() <= 100)
            return false;
        if (!sincePicture.isValid())
            sincePicture.start();
        return sincePicture.elapsed() >= 1000;
    };

    QTimer driver;
    int next = 0;
    QObject::connect(&driver, &QTimer::timeout, &app, [&] {
        if (next < steps.size() && steps[next]())
            ++next;
        if (next < steps.size())
            return;
        driver.stop();
        const QRect area(preview->mapToGlobal(QPoint(0, 0)), preview->size());
        const QPixmap screen = preview->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        const bool saved = screen.save(output, "PNG");
        // The training's plate covers its corner of the picture by design.
        const QWidget *plate = preview->findChild<TimerWidget *>();
        const QRect covered = plate && plate->isVisible() ? plate->geometry() : QRect();
        // So do the outlines of the bands found before a training, and what they say.
        QImage drawn(area.size(), QImage::Format_Grayscale8);
        drawn.fill(0);
        QPainter marks(&drawn);
        marks.setPen(QPen(Qt::white, 12));
        for (const VideoWidget::Outline &outline : preview->outlines())
            marks.drawPolygon(preview->outlineTransform().map(outline.polygon));
        if (const QWidget *words = preview->findChild<QWidget *>(QStringLiteral("lookalikeMessage")); words && words->isVisible())
            marks.fillRect(words->geometry(), Qt::white);
        marks.end();
        const bool overlaid = drawn.save(output + QStringLiteral(".overlay.png"), "PNG");
        printf("station: %s %d %d plate %d %d %d %d\n", saved && overlaid ? "grabbed" : "cannot save", area.width(), area.height(),
               covered.x(), covered.y(), covered.width(), covered.height());
        fflush(stdout);
        QCoreApplication::quit();
    });
    QTimer::singleShot(1500, &driver, [&driver] { driver.start(100); });
    return app.exec();
}

// ---------------------------------------------------------------------------------------------
// The test side

int largestDifference(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
}

} // namespace

class TestLivePicture : public QObject
{
    Q_OBJECT

private:
    std::map<QString, std::unique_ptr<WholeStation::PrivateDisplay>> displays; // by screen size
    QString cameraFile;

    QString displayFor(const QString &size)
    {
        std::unique_ptr<WholeStation::PrivateDisplay> &display = displays[size];
        if (!display) {
            display = std::make_unique<WholeStation::PrivateDisplay>();
            if (!display->start(size))
                return QString();
        }
        return display->name();
    }

    QProcessEnvironment stationEnvironment(const QString &base, const QString &display) const
    {
        return WholeStation::stationEnvironment(base, display, QStringLiteral("file=%1,30fps").arg(cameraFile));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("needs Xvfb (scripts/setup installs it)");
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(knownPicture().save(&buffer, "JPG", 95));
        cameraFile = TestEnv::root() + QStringLiteral("/camera.mjpeg");
        QVERIFY(TestEnv::writeFile(cameraFile, jpeg));
    }

    void wholePictureOnScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("place");
        for (const char *screen : {"1920x1080", "1024x768"}) {
            for (const char *place : {"first-run camera dialog", "settings dialog", "training screen", "full-screen session"})
                QTest::addRow("%s, %s", place, screen) << QString::fromLatin1(screen) << QString::fromLatin1(place);
        }
    }

    void wholePictureOnScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, place);
        const QString display = displayFor(screen);
        QVERIFY2(!display.isEmpty(), "no Xvfb");
        const QString base = TestEnv::root() + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"));
        QDir(base).removeRecursively();
        if (place != QLatin1String("first-run camera dialog"))
            WholeStation::prepareStation(base);
        const QString grabFile = base + QStringLiteral("/screen.png");

        QProcess station;
        station.setProcessEnvironment(stationEnvironment(base, display));
        station.setProcessChannelMode(QProcess::SeparateChannels);
        station.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--station"), place, grabFile});
        QVERIFY(station.waitForStarted());
        const bool ended = station.waitForFinished(60000);
        if (!ended) {
            station.kill();
            station.waitForFinished(5000);
        }
        const QString output = QString::fromUtf8(station.readAllStandardOutput());
        QVERIFY2(ended && output.contains(QLatin1String("station: grabbed")),
                 qPrintable(output + QString::fromUtf8(station.readAllStandardError()).right(3000)));

        const QStringList reported = output.mid(output.indexOf(QLatin1String(" plate ")) + 7).split(QLatin1Char(' '));
        const QRect plate = reported.size() >= 4 ? QRect(reported[0].toInt(), reported[1].toInt(), reported[2].toInt(),
                                                         reported[3].trimmed().toInt())
                                                 : QRect();
        const QImage shot = QImage(grabFile).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!shot.isNull());
        const QImage overlay = QImage(grabFile + QStringLiteral(".overlay.png")).convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(overlay.size(), shot.size());
        const QRect fitted = VideoWidget::fittedRect(QSize(1280, 720), shot.size());
        QVERIFY(fitted.width() > 100);
        const QImage expected = knownPicture().scaled(fitted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        // The picture: every pixel within a few levels of the camera's (JPEG and scaling), save
        // a few, those under a training's plate and those of the bands' outlines; the bars
        // beside it black.
        qint64 pictureOff = 0;
        qint64 barsOff = 0;
        qint64 bars = 0;
        qint64 outlined = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb seen = shot.pixel(x, y);
                if (plate.contains(x, y))
                    continue;
                if (qGray(overlay.pixel(x, y)) > 0) {
                    outlined += fitted.contains(x, y) ? 1 : 0;
                    continue;
                }
                if (fitted.contains(x, y)) {
                    if (largestDifference(seen, expected.pixel(x - fitted.x(), y - fitted.y())) > 24)
                        ++pictureOff;
                } else {
                    ++bars;
                    if (largestDifference(seen, qRgb(0, 0, 0)) > 8)
                        ++barsOff;
                }
            }
        }
        const qint64 pictureArea = qint64(fitted.width()) * fitted.height() - qint64(plate.width()) * plate.height() - outlined;
        QVERIFY2(outlined <= qint64(fitted.width()) * fitted.height() / 4, qPrintable(QString::number(outlined)));
        const QString report = QStringLiteral("%1x%2 on screen: %3 of %4 picture pixels differ from the camera's, %5 of %6 bar pixels are not black (%7)")
                                   .arg(shot.width()).arg(shot.height()).arg(pictureOff).arg(pictureArea).arg(barsOff).arg(bars).arg(grabFile);
        QVERIFY2(pictureOff <= pictureArea / 200, qPrintable(report));
        QVERIFY2(barsOff <= bars / 200, qPrintable(report));
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 4 && qstrcmp(argv[1], "--station") == 0)
        return runStation(argc, argv);
    TestEnv::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    TestLivePicture tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_livepicture.moc"
