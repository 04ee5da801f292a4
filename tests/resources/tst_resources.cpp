/*
 * Checks the pictures and the default configuration built into the Qt resource bundle, opening
 * them by their ":/" paths. Most checks come in pairs: a slot ending in _data fills a table of
 * named rows, and QtTest then runs its partner once for each row, which fetches the columns by
 * name. The checks look at sizes, alpha values, whole images or, through a pixel-counting helper,
 * at how much colour a picture holds. No state passes from one slot to another, so each can be run
 * alone.
 */
#include "tests/common/testenv.h"

#include <QFile>
#include <QImage>
#include <QMovie>

namespace {

// File names are appended directly, so the slash at the end has to stay.
const QString layout = QStringLiteral(":/graphics/application_layout/");

// The share of opaque pixels whose colour is not a shade of grey (channels more than 12 apart),
// leaving out a frame of `margin` pixels.
double colourfulShare(const QImage &image, int margin)
{
    // ARGB32 makes each scan line a plain array of QRgb, which the cast below relies on, and its
    // colour channels are not multiplied by alpha, so half-transparent pixels keep their true
    // colour.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 colourful = 0;
    qint64 opaque = 0;
    // A 158 x 124 flag with a margin of 6 leaves 146 x 112 pixels to look at. An image no larger
    // than twice the margin leaves none.
    for (int y = margin; y < rgb.height() - margin; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = margin; x < rgb.width() - margin; ++x) {
            // Pixels less than about half opaque count neither as grey nor as coloured, so soft
            // edges do not shift the share.
            if (qAlpha(line[x]) < 128)
                continue;
            ++opaque;
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            // The spread between the strongest and weakest channel decides: (120, 110, 105)
            // spreads 15 and counts as coloured, (120, 112, 108) spreads 12 and still passes as
            // grey.
            if (qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) > 12)
                ++colourful;
        }
    }
    // With no opaque pixel, as in a null image, the result is 0.0 and not a division by zero. A
    // caller therefore cannot tell such an image from a grey one.
    return opaque ? double(colourful) / double(opaque) : 0.0;
}

} // namespace

// A failed QVERIFY or QCOMPARE returns from the slot at once, so it ends the current row while the
// remaining rows still run.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    // Every image a form names opens, at the size the art was drawn for (buttons, tiles and
    // flags at twice their widget size; panels and rows at the size they are shown).
    void namedImagesOpen_data()
    {
        // Column names and types must match the QFETCH lines of the test slot, which looks them up
        // at run time.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // A default QSize is -1 x -1 and so not valid, which tells namedImagesOpen to skip the
        // size comparison for that row.
        const QSize any;
        const QSize button(400, 154);
        const QSize tile(652, 436);
        const QSize flag(158, 124);
        const QSize checkBox(100, 100);
        for (const char *name : {"button_blue2", "button_blue2_p", "button_blue2_i", "button_blue", "button_blue_p",
                                 "off", "off_p"})
            QTest::newRow(name) << layout + QLatin1String(name) + QStringLiteral(".png") << button;
        QTest::newRow("checked") << layout + QStringLiteral("checked_checkbox.png") << checkBox;
        QTest::newRow("unchecked") << layout + QStringLiteral("unchecked_checkbox.png") << checkBox;
        QTest::newRow("background5") << layout + QStringLiteral("background5.jpg") << QSize(1920, 1080);
        // These names carry their extensions because the list mixes .jpg and .png; background
        // exists in both and needs two distinct rows.
        for (const char *name : {"background.jpg", "background.png", "background2.jpg", "background3.jpg",
                                 "background4.jpg", "splashScreen.png", "directory.png", "record_icon.png",
                                 "return.png", "timer.png", "transparent.png", "black.png", "arrow_left.png",
                                 "arrow_right.png", "arrow_up.png", "arrow_down.png"})
            QTest::newRow(name) << layout + QLatin1String(name) << any;
        // These six tiles have a disabled picture (_d) besides the pressed one (_p), which gives 6
        // x 3 = 18 rows. The empty variant stands for the normal picture.
        for (const char *name : {"bsta", "tutorials", "bres", "bcam", "hist", "badm"}) {
            for (const char *variant : {"", "_p", "_d"}) {
                const QString file = QLatin1String(name) + QLatin1String(variant) + QStringLiteral(".png");
                // The row name is copied by newRow, so the temporary buffer behind qPrintable need
                // only last for this statement.
                QTest::newRow(qPrintable(file)) << QStringLiteral(":/graphics/menu/") + file << tile;
            }
        }
        // Tiles without a disabled picture: ten names with two variants give 20 rows.
        for (const char *name : {"bxml", "blap", "bscen", "btro", "bpau", "bser", "bserw", "buser", "empty",
                                 "education"}) {
            for (const char *variant : {"", "_p"}) {
                const QString file = QLatin1String(name) + QLatin1String(variant) + QStringLiteral(".png");
                QTest::newRow(qPrintable(file)) << QStringLiteral(":/graphics/menu/") + file << tile;
            }
        }
        // Each language has a coloured flag and a grey one (_g), the pair that
        // flagsColouredAndGrey compares by colour.
        for (const char *code : {"pl", "en", "de", "fr", "es", "ru", "cn", "jp", "pt"}) {
            for (const char *variant : {"", "_g"}) {
                const QString file = QLatin1String(code) + QLatin1String(variant) + QStringLiteral(".png");
                QTest::newRow(qPrintable(file)) << QStringLiteral(":/graphics/flags/") + file << flag;
            }
        }
        QTest::newRow("list background") << QStringLiteral(":/graphics/lists/list_background.png") << any;
        QTest::newRow("row") << QStringLiteral(":/graphics/lists/item_background.png") << QSize(1440, 75);
        QTest::newRow("selected row") << QStringLiteral(":/graphics/lists/item_selected_background.png")
                                      << QSize(1440, 75);
        QTest::newRow("login panel") << QStringLiteral(":/graphics/login/loginPanel.png") << QSize(709, 439);
        QTest::newRow("dialog1000600") << QStringLiteral(":/graphics/dialogs/dialog1000600.png") << QSize(1000, 600);
        QTest::newRow("dialog800300") << QStringLiteral(":/graphics/dialogs/dialog800300.png") << QSize(800, 300);
        QTest::newRow("logo") << QStringLiteral(":/graphics/common_icons/logo.png") << QSize(400, 100);
        for (const char *name : {"play.png", "play.jpg", "pause.png", "stop.png", "user_icon.png", "korvex_icon.png",
                                 "warning_icon.png", "warning_icon_y.png", "info.png", "error.png",
                                 "connecting_icon.png", "no_photo.png", "comment.png"})
            QTest::newRow(name) << QStringLiteral(":/graphics/common_icons/") + QLatin1String(name) << any;
        for (const char *name : {"top_bar.png", "abortIcon.png", "settingsIcon.png", "finishIcon.png"})
            QTest::newRow(name) << QStringLiteral(":/graphics/operation_form/") + QLatin1String(name) << any;
        // The catalogue's instruments at twice their 65 x 31 labels, and its tasks' pictures.
        for (const char *name : {"scissors_logo.png", "dissector_icon.png", "grasper_icon.png", "tool_holder.png"})
            QTest::newRow(name) << QStringLiteral(":/graphics/tools/") + QLatin1String(name) << QSize(130, 62);
        for (const char *name : {"peg_transfer.png", "precision_cutting.png", "ligating_loop.png",
                                 "extracorporeal_suturing.png", "intracorporeal_suturing.png"})
            QTest::newRow(name) << QStringLiteral(":/graphics/scenarios/") + QLatin1String(name) << QSize(320, 200);
    }

    void namedImagesOpen()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        // A missing file and one that cannot be decoded both give a null image, so this covers
        // either case; the path in the message tells which row it was.
        QVERIFY2(!image.isNull(), qPrintable(path));
        if (size.isValid())
            QCOMPARE(image.size(), size);
    }

    // Pressed and disabled looks are images of their own, not copies of the normal one.
    void statesLookDifferent_data()
    {
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("other");
        QTest::newRow("button pressed") << layout + QStringLiteral("button_blue2.png")
                                        << layout + QStringLiteral("button_blue2_p.png");
        QTest::newRow("button disabled") << layout + QStringLiteral("button_blue2.png")
                                         << layout + QStringLiteral("button_blue2_i.png");
        QTest::newRow("old button pressed") << layout + QStringLiteral("button_blue.png")
                                            << layout + QStringLiteral("button_blue_p.png");
        QTest::newRow("shut-down pressed") << layout + QStringLiteral("off.png") << layout + QStringLiteral("off_p.png");
        QTest::newRow("check box") << layout + QStringLiteral("unchecked_checkbox.png")
                                   << layout + QStringLiteral("checked_checkbox.png");
        QTest::newRow("row selected") << QStringLiteral(":/graphics/lists/item_background.png")
                                      << QStringLiteral(":/graphics/lists/item_selected_background.png");
        // Each of these tiles adds two rows, its normal picture against the pressed one and
        // against the disabled one.
        for (const char *tile : {"bsta", "tutorials", "bres", "bcam"}) {
            const QString base = QStringLiteral(":/graphics/menu/") + QLatin1String(tile);
            QTest::newRow(qPrintable(QLatin1String(tile) + QStringLiteral(" pressed")))
                << base + QStringLiteral(".png") << base + QStringLiteral("_p.png");
            QTest::newRow(qPrintable(QLatin1String(tile) + QStringLiteral(" disabled")))
                << base + QStringLiteral(".png") << base + QStringLiteral("_d.png");
        }
        // Two different tiles are compared as well, so one picture stored under both names would
        // fail.
        QTest::newRow("tiles differ") << QStringLiteral(":/graphics/menu/bsta.png")
                                      << QStringLiteral(":/graphics/menu/bres.png");
    }

    void statesLookDifferent()
    {
        QFETCH(QString, normal);
        QFETCH(QString, other);
        // Images in different pixel formats compare as unequal even when they look the same.
        // Bringing both to one format leaves the pixels to decide.
        const QImage a = QImage(normal).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(other).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!a.isNull() && !b.isNull());
        // Images of different sizes are unequal too, so without this line the next check could
        // pass on size alone.
        QCOMPARE(a.size(), b.size());
        QVERIFY(a != b);
    }

    // The chosen language shows its flag in colour, the others in grey (inside the flag's edge).
    void flagsColouredAndGrey_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"pl", "en", "de", "fr", "es", "ru", "cn", "jp", "pt"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void flagsColouredAndGrey()
    {
        QFETCH(QString, code);
        const QImage coloured(QStringLiteral(":/graphics/flags/") + code + QStringLiteral(".png"));
        const QImage grey(QStringLiteral(":/graphics/flags/") + code + QStringLiteral("_g.png"));
        // More than a fifth of the opaque pixels must be coloured, while a single coloured pixel
        // is enough to fail the grey flag. A missing grey file would also yield 0.0;
        // namedImagesOpen is the check that catches it.
        QVERIFY(colourfulShare(coloured, 6) > 0.2);
        QCOMPARE(colourfulShare(grey, 6), 0.0);
    }

    void loaderAnimates()
    {
        // The movie is never started: frames are stepped by hand, so no timer or event loop is
        // involved.
        QMovie movie(layout + QStringLiteral("loader.gif"));
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() >= 12);
        // A frame has to be decoded before currentImage has anything to return.
        QVERIFY(movie.jumpToFrame(0));
        const QImage first = movie.currentImage();
        QCOMPARE(first.size(), QSize(100, 100));
        // Transparent outside the spinner, so it sits on whatever lies behind it.
        QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
        // The middle is see-through as well, as in a ring.
        QCOMPARE(qAlpha(first.pixel(50, 50)), 0);
        // Half the frames are stepped through, for example 6 of 12, which stays clear of the end
        // where the animation returns to its first picture.
        for (int i = 0; i < movie.frameCount() / 2; ++i)
            QVERIFY(movie.jumpToNextFrame());
        QVERIFY(movie.currentImage() != first);
        QVERIFY(movie.nextFrameDelay() > 0);
    }

    // Panels and rows are drawn with rounded corners: their corners are see-through.
    void panelsHaveTransparentCorners_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("dialog1000600") << QStringLiteral(":/graphics/dialogs/dialog1000600.png");
        QTest::newRow("dialog800300") << QStringLiteral(":/graphics/dialogs/dialog800300.png");
        QTest::newRow("login panel") << QStringLiteral(":/graphics/login/loginPanel.png");
        QTest::newRow("row") << QStringLiteral(":/graphics/lists/item_background.png");
        QTest::newRow("tile") << QStringLiteral(":/graphics/menu/bsta.png");
    }

    void panelsHaveTransparentCorners()
    {
        QFETCH(QString, path);
        const QImage image(path);
        // Without an alpha channel each pixel reads as fully opaque; failing here names the cause
        // more clearly than the corner checks would.
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        // The centre must be nearly opaque (above 200 of 255), so a wholly transparent picture
        // does not pass on its corners.
        QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 200);
    }

    // Images that are referred to but deliberately not shipped: they load as empty images.
    void unshippedImagesStayAbsent_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : {"flags/frr.png", "flags/ess.png", "flags/frr_g.png", "flags/ess_g.png"})
            QTest::newRow(name) << QStringLiteral(":/graphics/") + QLatin1String(name);
    }

    void unshippedImagesStayAbsent()
    {
        QFETCH(QString, path);
        // Both checks are needed: a null image alone could also mean a bundled file that does not
        // decode.
        QVERIFY(!QFile::exists(path));
        QVERIFY(QImage(path).isNull());
    }

    // Only the presence of the file is tested; its contents are not parsed here.
    void defaultConfigurationIsBundled() { QVERIFY(QFile::exists(QStringLiteral(":/config.xml"))); }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// QtTest finds the slots through that generated code.
KORVEX_TEST_MAIN(TestResources)
#include "tst_resources.moc"
