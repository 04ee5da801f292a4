/*
 * Checks a single catalogue card: the texts, icons and picture it shows for a record, how it tells
 * a tap from a drag, and the signals it sends. A test takes the new card made by init(), hands it
 * a record with setScenario() and reads the result from child widgets found by object name. Mouse
 * events are sent directly to the card or its labels, and spies count the signals. The width and
 * progress text functions are also called on their own, with expected values listed in the _data
 * methods. Pictures are kept outside the cards, so init() forgets them before a test starts.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "catalogue/scenarioframe.h"
#include "base/scenariorecord.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Neither name is contained in the other, so a plain search of the style sheet tells the two looks
// apart.
const char SelectedBackground[] = "item_selected_background.png";
const char NormalBackground[] = "item_background.png";

// Fills in what a card needs at least. The cardId is the number that the card's id() and its
// signals report.
ScenarioRecord record(int cardId, const QString &title)
{
    ScenarioRecord scenario;
    scenario.cardId = cardId;
    scenario.author = QStringLiteral("Korvex Training");
    // A single space in a language's place stands for a missing title; titles[0] then gets the
    // real one.
    scenario.titles.fill(QStringLiteral(" "));
    scenario.titles[0] = title;
    return scenario;
}

// The global position is worked out at each call. If the widget has moved in between, the same
// local point gives another global one, and dragWithTheListIsNoTap() depends on that.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint position)
{
    // Buttons still held after the event: none after a release. The button that caused it, on the
    // next line, is none for a move.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Pixmaps keep their pixels premultiplied: compare in that form.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A colour from a style sheet reaches the palette when the widget is polished, so this is forced
// before the palette is read.
QColor textColour(QLabel *label)
{
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// Each slot and each data row gets its own window and card from init(). Most slots with a _data
// partner read their row with QFETCH under the same column names.
class TestScenarioFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void widths_data();
    void widths();
    void showsTheRecord();
    void layoutFitsTheCard_data();
    void layoutFitsTheCard();
    void progressText_data();
    void progressText();
    void progressCountsInWords_data();
    void progressCountsInWords();
    void longTitleEndsBeforeThePicture();
    void picture_data();
    void picture();
    void pictureIsReadOnce();
    void tools_data();
    void tools();
    void touch_data();
    void touch();
    void dragWithTheListIsNoTap();
    void doubleTapSelectsAndReports();
    void looksColourTheTexts();
    void tickBox();

private:
    // Parent of the card, which is deleted with it.
    QWidget *window = nullptr;
    QScenarioFrame *card = nullptr;
};

void TestScenarioFrame::init()
{
    TestEnv::resetGlobals();
    // Kept pictures outlive the cards. Without this a test could be given a picture that an
    // earlier one had read, instead of reading its own file.
    ScenarioPicture::forget();
    window = new QWidget;
    window->resize(1500, 200);
    card = new QScenarioFrame(window);
    // The cards in the form's list carry this property too, so the card is tested in the same
    // state.
    card->setProperty("parent", true);
    // The window has no layout, so the card keeps this rectangle until a test changes it.
    // picture() works out its expected positions from the width.
    card->setGeometry(0, 0, 1400, 110);
    window->show();
}

// Deleting the window deletes the card, so the card's pointer is just cleared.
void TestScenarioFrame::cleanup()
{
    delete window;
    window = nullptr;
    card = nullptr;
}

// pictureWidth is the width divided by the whole multiples of 96 in the height: for 1920 x 1080
// that is 1080 / 96 = 11 and 1920 / 11 = 174. iconWidth is the width at a height of 50: 1920 * 50
// / 1080 = 88. Fractions are cut off.
void TestScenarioFrame::widths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<int>("iconWidth");
    // The card's rule works on whole multiples of 96 in the height.
    QTest::newRow("full HD") << 1920 << 1080 << 174 << 88;
    QTest::newRow("96 high") << 200 << 96 << 200 << 104;
    // 191 still holds 96 just once, so the width stays 300. At 192 it goes in twice, and 960
    // becomes 480.
    QTest::newRow("191 high") << 300 << 191 << 300 << 78;
    QTest::newRow("192 high") << 960 << 192 << 480 << 250;
    QTest::newRow("square icon") << 100 << 100 << 100 << 50;
    // Under 96 pixels high the proportions of a 96-pixel-high picture.
    QTest::newRow("95 high") << 190 << 95 << 192 << 100;
    // Under 96 the width is scaled up instead: 50 * 96 / 10 = 480.
    QTest::newRow("thin strip") << 50 << 10 << 480 << 250;
    QTest::newRow("one pixel") << 1 << 1 << 96 << 50;
    // A picture never gets wider than the cap, however thin it is.
    QTest::newRow("huge") << 3000000 << 1 << MaxScenarioPictureWidth << QWIDGETSIZE_MAX;
    // The two results have different limits. The picture stops at its own cap, while the icon
    // width of 30000 * 50 = 1500000 is still below QWIDGETSIZE_MAX; the row above goes beyond that
    // as well.
    QTest::newRow("30000 x 1") << 30000 << 1 << MaxScenarioPictureWidth << 1500000;
    // The height holds 96 ten times, and even 100000 / 10 = 10000 is held to the cap.
    QTest::newRow("wide and tall") << 100000 << 960 << MaxScenarioPictureWidth << 5208;
    // A missing width or height gives 0 for both results, with no division by zero.
    QTest::newRow("no picture") << 0 << 0 << 0 << 0;
    QTest::newRow("no height") << 100 << 0 << 0 << 0;
    QTest::newRow("no width") << 0 << 100 << 0 << 0;
}

void TestScenarioFrame::widths()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pictureWidth);
    QFETCH(int, iconWidth);
    QCOMPARE(scenarioPictureWidth(width, height), pictureWidth);
    // 50 is the height of the icon on the card, as showsTheRecord() checks.
    QCOMPARE(widthAtHeight(width, height, 50), iconWidth);
}

void TestScenarioFrame::showsTheRecord()
{
    // A card without a record reports -1, which is no valid cardId in these tests.
    QCOMPARE(card->id(), -1);
    // Set before setScenario(), since the card picks its title for the language in force at that
    // moment.
    currentLanguage = PL;
    ScenarioRecord scenario = record(42, QStringLiteral("Cholecystectomy"));
    scenario.titles[1] = QStringLiteral("Cholecystektomia");
    scenario.author = QStringLiteral("Dr Anna Nowak");
    card->setScenario(scenario);

    QCOMPARE(card->id(), 42);
    // Equal minimum and maximum: the height is fixed, so a layout can change only the width.
    QCOMPARE(card->minimumHeight(), 110);
    QCOMPARE(card->maximumHeight(), 110);
    auto *title = TestEnv::child<QLabel>(card, "titleLabel");
    QCOMPARE(title->text(), QStringLiteral("Cholecystektomia"));
    QVERIFY(title->isVisible());
    // The labels get their final places when the layout has run; positions read before this could
    // be old ones.
    QCoreApplication::processEvents();
    QVERIFY(title->x() > TestEnv::child<QLabel>(card, "iconLabel")->geometry().right());
    QVERIFY2(title->width() >= title->sizeHint().width(), "the whole title fits");
    // The record has an author and the label exists, but the card keeps it hidden. The tick box is
    // hidden in the same way.
    QVERIFY(!TestEnv::child<QLabel>(card, "authorLabel")->isVisible());
    QVERIFY(!TestEnv::child<QPushButton>(card, "tickBox")->isVisible());

    auto *icon = TestEnv::child<QLabel>(card, "iconLabel");
    const QImage userIcon(QStringLiteral(":/graphics/common_icons/user_icon.png"));
    QCOMPARE(premultiplied(icon->pixmap(Qt::ReturnByValue).toImage()), premultiplied(userIcon));
    QCOMPARE(icon->text(), QString());
    // The icon is 50 high in a card of 110, which leaves (110 - 50) / 2 = 30 above it. Its width
    // follows from the proportions of the image.
    QCOMPARE(icon->geometry(), QRect(30, 30, 50 * userIcon.width() / userIcon.height(), 50));
    // Without attempts the card shows no progress, and no figure stands in for one.
    QVERIFY(!TestEnv::child<QLabel>(card, "progressLabel")->isVisible());
}

void TestScenarioFrame::layoutFitsTheCard_data()
{
    QTest::addColumn<int>("width");
    // The list's width at 1920 and at 1024 pixels, less its margins and scroll bar.
    QTest::newRow("1920") << 1840;
    QTest::newRow("1024") << 930;
}

// Icon, texts and picture sit side by side inside the card, whatever its width; the instruments
// beside the proficiency time.
void TestScenarioFrame::layoutFitsTheCard()
{
    QFETCH(int, width);
    ScenarioRecord scenario = record(4, QStringLiteral("Extracorporeal suturing"));
    scenario.picturePath = QStringLiteral(":/graphics/scenarios/extracorporeal_suturing.png");
    // Three of the four instruments are allowed. The strip must still keep room for four, as its
    // size is checked below.
    scenario.allowed_tools = QStringList{"needle_holder", "grasper", "scissors"};
    scenario.proficiency_time = 136;
    card->setScenario(scenario);
    // The number of passes needed is left at its default, which the expected text shows to be 2.
    ProficiencyProgress progress;
    progress.attempts = 3;
    progress.bestSeconds = 140;
    progress.passesInRow = 1;
    card->setProgress(progress);
    // The width is changed after the contents are set, so the layout has to fit texts and picture
    // that are already there.
    card->setGeometry(0, 0, width, 110);
    QCoreApplication::processEvents();

    // Gives a child's rectangle in the card's coordinates. Some children sit inside another frame,
    // so their own geometry() could not be compared directly.
    const auto at = [this](const char *name) {
        QWidget *widget = TestEnv::child<QWidget>(card, name);
        return QRect(widget->mapTo(card, QPoint(0, 0)), widget->size());
    };
    const QRect icon = at("iconLabel");
    const QRect title = at("titleLabel");
    const QRect details = at("detailsLabel");
    const QRect progressText = at("progressLabel");
    const QRect picture = at("pictureLabel");
    const QRect tools = at("toolsFrame");
    QCOMPARE(icon.left(), 30);
    // The same in both rows: on a narrow card the texts have to give way, not the picture.
    QCOMPARE(picture.size(), QSize(160, 100));
    QCOMPARE(tools.size(), QSize(4 * 65, 31));
    QVERIFY(card->rect().contains(picture));
    QVERIFY(picture.right() < width - 10);
    // Each of these parts must lie between the icon and the picture without touching either, and
    // inside the card.
    for (const QRect &part : {title, details, tools, progressText}) {
        QVERIFY(icon.right() < part.left());
        QVERIFY(part.right() < picture.left());
        QVERIFY(card->rect().contains(part));
    }
    QVERIFY(details.right() < tools.left());
    // Three lines from top to bottom: the title, then the proficiency time beside the instruments,
    // then the progress. The taller of the two middle parts decides where the progress may begin.
    QVERIFY(title.bottom() <= qMin(details.top(), tools.top()));
    QVERIFY(qMax(details.bottom(), tools.bottom()) <= progressText.top());
    QCOMPARE(TestEnv::child<QLabel>(card, "titleLabel")->text(), QStringLiteral("Extracorporeal suturing"));
    QCOMPARE(TestEnv::child<QLabel>(card, "detailsLabel")->text(), QStringLiteral("Proficiency time: 136 s"));
    QCOMPARE(TestEnv::child<QLabel>(card, "progressLabel")->text(), QStringLiteral("Best time: 140 s · 1 of 2 passes in a row"));
}

// A best time of -1 means that there is none. An empty text means that the card hides its progress
// label.
void TestScenarioFrame::progressText_data()
{
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("best");
    QTest::addColumn<int>("inRow");
    QTest::addColumn<int>("further");
    QTest::addColumn<int>("furtherNeeded");
    QTest::addColumn<QString>("text");
    QTest::newRow("no attempt") << 0 << -1 << 0 << 0 << 0 << "";
    // Attempts without a valid time: the best time is left out, but the passes are still counted.
    QTest::newRow("no time with every check met") << 2 << -1 << 0 << 0 << 0 << "0 of 2 passes in a row";
    QTest::newRow("one pass") << 1 << 45 << 1 << 0 << 0 << "Best time: 45 s · 1 of 2 passes in a row";
    QTest::newRow("proficient") << 4 << 41 << 2 << 0 << 0 << "Best time: 41 s · Proficient";
    // The run of two passes is complete, so the text moves on to the further passes. With
    // furtherNeeded at 0, as in the row above, the same run already means proficient.
    QTest::newRow("further passes to go") << 9 << 40 << 2 << 3 << 10 << "Best time: 40 s · 3 of 10 further passes";
    QTest::newRow("further passes done") << 20 << 39 << 2 << 10 << 10 << "Best time: 39 s · Proficient";
}

void TestScenarioFrame::progressText()
{
    QFETCH(int, attempts);
    QFETCH(int, best);
    QFETCH(int, inRow);
    QFETCH(int, further);
    QFETCH(int, furtherNeeded);
    QFETCH(QString, text);
    ProficiencyProgress progress;
    progress.attempts = attempts;
    progress.bestSeconds = best;
    progress.passesInRow = inRow;
    progress.furtherPasses = further;
    progress.furtherNeeded = furtherNeeded;
    // The text is checked on its own first and then on the card, which shows whether a fault lies
    // in the wording or in the display.
    QCOMPARE(proficiencyProgressText(progress), text);

    card->setScenario(record(1, QStringLiteral("Peg transfer")));
    card->setProgress(progress);
    auto *label = TestEnv::child<QLabel>(card, "progressLabel");
    // The label's visibility depends on the text: an empty one must hide it, so no empty line
    // remains.
    QCOMPARE(label->isVisible(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
}

void TestScenarioFrame::longTitleEndsBeforeThePicture()
{
    // Much wider than the room between icon and picture, so the card has to shorten it.
    const QString title = QStringLiteral("Suturing and knot tying with a needle holder and a grasper, "
                                         "two instruments, in a confined space");
    ScenarioRecord scenario = record(1, title);
    scenario.picturePath = QStringLiteral(":/graphics/scenarios/peg_transfer.png");
    card->setScenario(scenario);
    QCoreApplication::processEvents();
    auto *label = TestEnv::child<QLabel>(card, "titleLabel");
    // U+2026 is the single ellipsis character that takes the place of the part cut off.
    QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
    // Without the ellipsis the rest must be an unchanged beginning of the title.
    QVERIFY(title.startsWith(label->text().chopped(1)));
    // Guards against a title cut down to almost nothing, which would pass the other checks.
    QVERIFY(label->text().size() > 10);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QVERIFY2(label->geometry().right() < TestEnv::child<QLabel>(card, "pictureLabel")->x(), "the title ends before the picture");
}

// kind says how the file is made; a value that picture() does not know is written as the file's
// contents. The widths follow the rule in widths_data(): 1280 x 720 gives 1280 / 7 = 182 and 40 x
// 30 gives 40 * 96 / 30 = 128. A width of 0 means that no picture is shown.
void TestScenarioFrame::picture_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<QString>("fault");
    QTest::newRow("1280x720") << QByteArray("png") << QSize(1280, 720) << 182 << QString();
    QTest::newRow("96 high") << QByteArray("png") << QSize(160, 96) << 160 << QString();
    QTest::newRow("small") << QByteArray("png") << QSize(40, 30) << 128 << QString();
    QTest::newRow("one pixel") << QByteArray("png") << QSize(1, 1) << 96 << QString();
    QTest::newRow("photo") << QByteArray("jpeg") << QSize(4000, 3000) << 129 << QString();
    // 4096 * 4096 = 16777216 pixels is exactly 16 times 1024 * 1024 and still accepted. One bit
    // per pixel keeps such an image small in memory.
    QTest::newRow("16 megapixels") << QByteArray("mono") << QSize(4096, 4096) << 97 << QString();
    QTest::newRow("over 16 megapixels") << QByteArray("mono") << QSize(5000, 5000) << 0 << "has 5000x5000 pixels, more than 16 megapixels";
    QTest::newRow("missing file") << QByteArray("missing") << QSize() << 0 << "cannot be read: No such file";
    // The kind is the file's contents here: it begins like a PNG but has nothing after that to
    // decode. The empty kind in the next row makes an empty file.
    QTest::newRow("not an image") << QByteArray("\x89PNG garbage", 12) << QSize() << 0 << "not a picture the station can read";
    QTest::newRow("empty file") << QByteArray("") << QSize() << 0 << "not a picture the station can read";
    QTest::newRow("FIFO") << QByteArray("fifo") << QSize() << 0 << "is not a regular file";
    QTest::newRow("folder") << QByteArray("folder") << QSize() << 0 << "is not a regular file";
    QTest::newRow("over 32 MB") << QByteArray("large") << QSize() << 0 << "larger than 32 MB";
    // No path is not a fault: nothing is shown and no reason is given, unlike for a missing file.
    QTest::newRow("no path") << QByteArray("none") << QSize() << 0 << QString();
}

// A picture is shown at the card's size, read at that size; one that cannot be shown is not, and
// the card says why. Nothing waits: a FIFO is never opened to wait for a writer.
void TestScenarioFrame::picture()
{
    QFETCH(QByteArray, kind);
    QFETCH(QSize, size);
    QFETCH(int, expectedWidth);
    QFETCH(QString, fault);

    ScenarioRecord scenario = record(3, QStringLiteral("Peg transfer"));
    const QString folder = TestEnv::root() + QStringLiteral("/pictures/");
    QDir().mkpath(folder);
    // The file is named after the row and has no suffix, so the format must be passed to save().
    // The expected fault text begins with the same name.
    const QString path = folder + QTest::currentDataTag();
    const QByteArray name = QFile::encodeName(path);
    scenario.picturePath = kind == "none" ? QString() : path;
    if (kind == "png" || kind == "jpeg" || kind == "mono") {
        QImage image(size, kind == "mono" ? QImage::Format_Mono : QImage::Format_RGB32);
        image.fill(kind == "mono" ? 1 : qRgb(200, 40, 40));
        QVERIFY(image.save(path, kind == "jpeg" ? "JPEG" : "PNG"));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "large") {
        QFile file(path);
        // One byte over the limit. resize() sets the length without the test having to write 32 MB
        // of data.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(ScenarioPicture::MaxBytes + 1));
    } else if (kind != "missing" && kind != "none") {
        QVERIFY(TestEnv::writeFile(path, kind));
    }
    // Whoever is left waiting in an open of the FIFO gets a writer after a while, so that the
    // test ends and says so.
    std::atomic_bool done {false};
    std::thread writer;
    if (kind == "fifo") {
        // Waits up to 30 * 100 ms = 3 seconds, longer than the 2 seconds allowed below. A card
        // stuck in open() is thus released and then fails the time check instead of hanging the
        // test.
        writer = std::thread([&] {
            for (int i = 0; i < 30 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // With O_NONBLOCK the open fails at once if nobody is reading, so the helper cannot
            // get stuck itself. If a reader is waiting, this open lets it go on.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        });
    }
    QElapsedTimer clock;
    // Only setScenario() is timed; making the file and starting the thread stay outside the
    // measurement.
    clock.start();
    card->setScenario(scenario);
    const qint64 ms = clock.elapsed();
    done = true;
    // Joined before the first check below. A failing check returns from the function, and
    // destroying a std::thread that is still joinable ends the program.
    if (writer.joinable())
        writer.join();

    auto *label = TestEnv::child<QLabel>(card, "pictureLabel");
    if (expectedWidth == 0) {
        QVERIFY(!label->isVisible());
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    } else {
        QVERIFY(label->isVisible());
        QCoreApplication::processEvents();
        // 20 pixels from the right edge and (110 - 100) / 2 = 5 from the top. For the 1280 x 720
        // row on the 1400-pixel card, x is 1400 - 20 - 182 = 1198.
        QCOMPARE(label->geometry(), QRect(card->width() - 20 - expectedWidth, 5, expectedWidth, 100));
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(expectedWidth, 100));
    }
    // An empty fault is contained in any text, so for the good pictures it is the next line that
    // decides.
    QVERIFY2(card->pictureFault().english().contains(fault), qPrintable(card->pictureFault().english()));
    QCOMPARE(card->pictureFault().isNull(), fault.isEmpty());
    if (!fault.isEmpty())
        QVERIFY(card->pictureFault().english().startsWith(QStringLiteral("its picture ") + QTest::currentDataTag()));
    QVERIFY2(ms < 2000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    // A picture that cannot be shown must not keep the rest of the record off the card.
    QCOMPARE(card->id(), 3);
    QCOMPARE(TestEnv::child<QLabel>(card, "titleLabel")->text(), QStringLiteral("Peg transfer"));
}

// The cards are built anew at every showing: a picture is read once, and again only when its file
// changes.
void TestScenarioFrame::pictureIsReadOnce()
{
    const QString path = TestEnv::root() + QStringLiteral("/pictures/kept.png");
    QDir().mkpath(QFileInfo(path).path());
    QImage red(1280, 720, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));
    ScenarioRecord scenario = record(3, QStringLiteral("Peg transfer"));
    scenario.picturePath = path;
    // Builds a fresh card and lets it go again at the end of the call. A picture that survives
    // from one call to the next must therefore be kept outside the cards.
    const auto shown = [&] {
        QScenarioFrame another(window);
        another.setScenario(scenario);
        return TestEnv::child<QLabel>(&another, "pictureLabel")->pixmap(Qt::ReturnByValue).toImage();
    };
    QCOMPARE(shown().pixelColor(10, 10), QColor(Qt::red));

    // The same bytes, damaged, in the same file with its size and time: still the picture kept.
    struct stat before {};
    // Remembers the file's times, so that they can be put back after the contents have changed.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    QByteArray bytes = TestEnv::readFile(path);
    // 32 bytes replace 32 bytes, so the size stays the same.
    bytes.replace(bytes.size() / 2, 32, QByteArray(32, 'x'));
    // Bytes 1 to 3 hold the letters PNG of the file's signature. Without them the file can no
    // longer be read as a picture, so a second reading could not go unnoticed.
    bytes.replace(1, 3, "BAD");
    QFile file(path);
    // Writes into the existing file rather than putting a new one in its place, so it stays the
    // same file on disk.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    // Both times go back with their nanoseconds, so the modification time shows no trace of the
    // write.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    QCOMPARE(shown().pixelColor(10, 10), QColor(Qt::red));

    // Once the file's time changes it is read again.
    const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 5, 0}};
    // Moves the modification time 5 seconds on. The contents are still the damaged ones, so the
    // null image below shows that the file has now really been read.
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
    QVERIFY(shown().isNull());
}

void TestScenarioFrame::tools_data()
{
    QTest::addColumn<QStringList>("allowed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("all four")
        << QStringList{"scissors", "dissector", "grasper", "needle_holder"}
        << QStringList{"dissectorLabel", "grasperLabel", "scissorsLabel", "needleHolderLabel"};
    // The labels are expected for names in mixed and upper case as well.
    QTest::newRow("letter case ignored") << QStringList{"Scissors", "GRASPER"}
                                         << QStringList{"grasperLabel", "scissorsLabel"};
    // The name has to match apart from letter case: "needle holder" with a space is as unknown as
    // "hammer". Unknown names leave the valid one in effect.
    QTest::newRow("unknown names ignored")
        << QStringList{"hammer", "needle holder", "needle_holder", ""} << QStringList{"needleHolderLabel"};
}

void TestScenarioFrame::tools()
{
    QFETCH(QStringList, allowed);
    QFETCH(QStringList, shown);
    ScenarioRecord scenario = record(1, QStringLiteral("Knot tying"));
    scenario.allowed_tools = allowed;
    card->setScenario(scenario);

    // Covers the four labels, so the ones that must stay empty are checked in each row too.
    const QMap<QString, QString> icons = {{"dissectorLabel", ":/graphics/tools/dissector_icon.png"},
                                          {"grasperLabel", ":/graphics/tools/grasper_icon.png"},
                                          {"scissorsLabel", ":/graphics/tools/scissors_logo.png"},
                                          {"needleHolderLabel", ":/graphics/tools/tool_holder.png"}};
    for (auto it = icons.begin(); it != icons.end(); ++it) {
        auto *label = TestEnv::child<QLabel>(card, qPrintable(it.key()));
        // The label keeps its size with or without an icon, so the instruments keep their places
        // from card to card.
        QCOMPARE(label->size(), QSize(65, 31));
        const QImage shownImage = label->pixmap(Qt::ReturnByValue).toImage();
        if (shown.contains(it.key())) {
            const QImage icon(it.value());
            // Without this check two null images would compare as equal and a missing resource
            // would pass.
            QVERIFY2(!icon.isNull(), qPrintable(it.value()));
            QCOMPARE(premultiplied(shownImage), premultiplied(icon));
            QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(it.key()));
        } else {
            QVERIFY2(shownImage.isNull(), qPrintable(it.key()));
            // An empty place must have no name either, or a screen reader would announce an
            // instrument that is not allowed.
            QVERIFY2(label->accessibleName().isEmpty(), qPrintable(it.key()));
        }
    }
    // The strip holds dissector, grasper, scissors, needle holder from left to right.
    const char *const order[] = {"dissectorLabel", "grasperLabel", "scissorsLabel", "needleHolderLabel"};
    // Starts at 1 because each label is compared with its left neighbour.
    for (int i = 1; i < 4; ++i)
        QVERIFY(TestEnv::child<QLabel>(card, order[i - 1])->x() < TestEnv::child<QLabel>(card, order[i])->x());
}

// An empty target means the card itself; otherwise the events go to the named label, and the
// points are in that label's coordinates.
void TestScenarioFrame::touch_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<bool>("selects");
    const QPoint start(300, 50);
    QTest::newRow("tap") << QByteArray() << QList<QPoint>{start} << true;
    // 5 pixels there and 5 back, 10 in all, is still a tap.
    QTest::newRow("wobble") << QByteArray() << QList<QPoint>{start, {305, 50}, start} << true;
    QTest::newRow("39 pixels") << QByteArray() << QList<QPoint>{start, {339, 50}} << true;
    // The limit lies here: 39 pixels of travel still select, 40 no longer do.
    QTest::newRow("40 pixels") << QByteArray() << QList<QPoint>{start, {340, 50}} << false;
    QTest::newRow("diagonal") << QByteArray() << QList<QPoint>{start, {330, 80}} << false;
    // The finger is never more than 20 pixels from the start, yet it travels 20 + 20 + 10 = 50.
    // The distance covered counts, not the distance from the press.
    QTest::newRow("back to the start") << QByteArray()
                                       << QList<QPoint>{start, {320, 50}, start, {290, 50}} << false;
    QTest::newRow("tap on the title") << QByteArray("titleLabel") << QList<QPoint>{{10, 10}} << true;
    QTest::newRow("drag on the title") << QByteArray("titleLabel")
                                       << QList<QPoint>{{10, 10}, {10, 60}} << false;
    QTest::newRow("tap on the icon") << QByteArray("iconLabel") << QList<QPoint>{{5, 5}} << true;
}

// The first point is the press, the last the release, the ones between are moves.
void TestScenarioFrame::touch()
{
    QFETCH(QByteArray, target);
    QFETCH(QList<QPoint>, path);
    QFETCH(bool, selects);
    card->setScenario(record(9, QStringLiteral("Peg transfer")));
    // Gives the card the normal look to start from, so the style sheet checked at the end shows
    // whether the touch changed it.
    card->markUnselected();
    QSignalSpy selected(card, &QScenarioFrame::selected);
    QSignalSpy doubleClicked(card, &QScenarioFrame::dblClick);

    QWidget *widget = target.isEmpty() ? static_cast<QWidget *>(card) : TestEnv::child<QLabel>(card, target.constData());
    sendMouse(widget, QEvent::MouseButtonPress, path.first());
    // The last point is sent as a move as well, so the release at the same place adds no distance.
    for (int i = 1; i < path.size(); ++i)
        sendMouse(widget, QEvent::MouseMove, path[i]);
    sendMouse(widget, QEvent::MouseButtonRelease, path.last());

    QCOMPARE(doubleClicked.count(), 0);
    if (selects) {
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), 9);
        QVERIFY(card->styleSheet().contains(QLatin1String(SelectedBackground)));
    } else {
        QCOMPARE(selected.count(), 0);
        QVERIFY(card->styleSheet().contains(QLatin1String(NormalBackground)));
    }
}

// The list scrolls under the finger: the finger travels on the screen while staying on the same
// point of the card. That is a drag, not a tap.
void TestScenarioFrame::dragWithTheListIsNoTap()
{
    card->setScenario(record(3, QStringLiteral("Peg transfer")));
    card->markUnselected();
    QSignalSpy selected(card, &QScenarioFrame::selected);
    const QPoint point(300, 50);
    sendMouse(card, QEvent::MouseButtonPress, point);
    for (int step = 1; step <= 6; ++step) {
        // The card goes down 10 pixels in each of six steps, 60 in all and beyond the 40-pixel
        // limit. The local point stays the same, so the drag can be seen only in the global
        // position.
        card->move(card->x(), card->y() + 10);
        sendMouse(card, QEvent::MouseMove, point);
    }
    sendMouse(card, QEvent::MouseButtonRelease, point);
    QCOMPARE(selected.count(), 0);
    QVERIFY(card->styleSheet().contains(QLatin1String(NormalBackground)));
}

void TestScenarioFrame::doubleTapSelectsAndReports()
{
    card->setScenario(record(5, QStringLiteral("Suturing")));
    card->markUnselected();
    QSignalSpy doubleClicked(card, &QScenarioFrame::dblClick);
    const QPoint point(400, 60);
    sendMouse(card, QEvent::MouseButtonPress, point);
    sendMouse(card, QEvent::MouseButtonRelease, point);
    // The first tap has already selected the card. Taking the look away again makes sure that the
    // one checked below comes from the double tap.
    card->markUnselected();
    sendMouse(card, QEvent::MouseButtonDblClick, point);
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(doubleClicked.first().first().toInt(), 5);
    QVERIFY(card->styleSheet().contains(QLatin1String(SelectedBackground)));
    // The release that ends the double tap must not report it a second time.
    sendMouse(card, QEvent::MouseButtonRelease, point);
    QCOMPARE(doubleClicked.count(), 1);
}

// The looks differ on screen: the background of the card and the colour of its texts.
void TestScenarioFrame::looksColourTheTexts()
{
    card->setScenario(record(1, QStringLiteral("Suturing")));
    auto *title = TestEnv::child<QLabel>(card, "titleLabel");
    auto *author = TestEnv::child<QLabel>(card, "authorLabel");
    // A spot right of the short title and low on the card, taken as plain background.
    const QPoint free(700, 90);

    card->markUnselected();
    QCOMPARE(textColour(title), QColor(180, 180, 180));
    QCOMPARE(textColour(author), QColor(180, 180, 180));
    // grab() draws the card with its style sheet, so this compares what is seen on screen and not
    // just the name of a picture.
    const QRgb normal = card->grab().toImage().pixel(free);

    card->markSelected();
    QCOMPARE(textColour(title), QColor(255, 255, 255));
    QCOMPARE(textColour(author), QColor(255, 255, 255));
    const QRgb chosen = card->grab().toImage().pixel(free);
    QVERIFY2(normal != chosen, "the selected background differs from the normal one");

    card->markUnselected();
    QCOMPARE(textColour(title), QColor(180, 180, 180));
    // The look must return exactly, with nothing of the selected one left.
    QCOMPARE(card->grab().toImage().pixel(free), normal);
}

void TestScenarioFrame::tickBox()
{
    // The box is hidden on an ordinary card, but click() works on it all the same.
    auto *tick = TestEnv::child<QPushButton>(card, "tickBox");
    QVERIFY(tick->isCheckable());
    QVERIFY(!tick->accessibleName().isEmpty());
    card->setScenario(record(7, QStringLiteral("Suturing")));
    QSignalSpy checked(card, &QScenarioFrame::checked);
    QSignalSpy unchecked(card, &QScenarioFrame::unchecked);
    const QImage checkedImage(QStringLiteral(":/graphics/application_layout/checked_checkbox.png"));
    const QImage uncheckedImage(QStringLiteral(":/graphics/application_layout/unchecked_checkbox.png"));
    // Draws the icon at the size of the source picture, so no scaling changes the pixels to be
    // compared.
    const auto iconImage = [&] {
        return premultiplied(tick->icon().pixmap(checkedImage.size()).toImage());
    };
    // If the two pictures were alike, the icon checks below would prove nothing.
    QVERIFY(premultiplied(checkedImage) != premultiplied(uncheckedImage));

    tick->click();
    QVERIFY(tick->isChecked());
    QCOMPARE(checked.count(), 1);
    // The signal carries the cardId of the record, as selected and dblClick do.
    QCOMPARE(checked.first().first().toInt(), 7);
    QCOMPARE(unchecked.count(), 0);
    QCOMPARE(iconImage(), premultiplied(checkedImage));

    tick->click();
    QVERIFY(!tick->isChecked());
    QCOMPARE(unchecked.count(), 1);
    QCOMPARE(unchecked.first().first().toInt(), 7);
    QCOMPARE(iconImage(), premultiplied(uncheckedImage));

    // check() and uncheck() change the state and the icon without a signal.
    card->check();
    QVERIFY(tick->isChecked());
    QCOMPARE(iconImage(), premultiplied(checkedImage));
    card->uncheck();
    QVERIFY(!tick->isChecked());
    QCOMPARE(iconImage(), premultiplied(uncheckedImage));
    // Both counts are still the ones from the two clicks.
    QCOMPARE(checked.count(), 1);
    QCOMPARE(unchecked.count(), 1);
}

// The macro needs just the class declared above, so test methods may still be defined below it.
KORVEX_TEST_MAIN(TestScenarioFrame)
// The counts read as the language says them: one pass, two or five passes, and the passes
// after the run in a row as passes in addition (not in a row).
void TestScenarioFrame::progressCountsInWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("consecutiveNeeded");
    QTest::addColumn<int>("furtherNeeded");
    QTest::addColumn<int>("inRow");
    QTest::addColumn<QString>("text");
    // The word follows the number needed, not the number reached: "0 of 1 pass" but "1 of 2
    // passes".
    QTest::newRow("en one") << "en" << 1 << 0 << 0 << "0 of 1 pass in a row";
    QTest::newRow("en two") << "en" << 2 << 0 << 1 << "1 of 2 passes in a row";
    // The run of 2 is complete, so the further passes are counted. Their number reached is left at
    // its default and shows as 0.
    QTest::newRow("en one further") << "en" << 2 << 1 << 2 << "0 of 1 further pass";
    QTest::newRow("pl one") << "pl" << 1 << 0 << 0 << "0 z 1 zaliczenia z rzędu";
    QTest::newRow("pl two") << "pl" << 2 << 0 << 1 << "1 z 2 zaliczeń z rzędu";
    QTest::newRow("pl ten further") << "pl" << 2 << 10 << 2 << "0 z 10 dodatkowych zaliczeń";
    // Russian takes different word forms after 1 and after 5, so each gets a row. The Polish rows
    // do the same for 1, 2 and 10.
    QTest::newRow("ru one further") << "ru" << 2 << 1 << 2 << "0 из 1 дополнительного зачёта";
    QTest::newRow("ru five") << "ru" << 5 << 0 << 3 << "3 из 5 зачётов подряд";
    QTest::newRow("de one") << "de" << 1 << 0 << 0 << "0 von 1 in Folge bestanden";
}

void TestScenarioFrame::progressCountsInWords()
{
    QFETCH(QString, language);
    QFETCH(int, consecutiveNeeded);
    QFETCH(int, furtherNeeded);
    QFETCH(int, inRow);
    QFETCH(QString, text);
    QTranslator translator;
    // Without this check a missing translation would show up only as a wrong text in English.
    QVERIFY(translator.load(QStringLiteral(":/qm/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    ProficiencyProgress progress;
    // There must be an attempt, or the text would be empty. The best time is not set, so the text
    // consists of the passes alone.
    progress.attempts = 3;
    progress.consecutiveNeeded = consecutiveNeeded;
    progress.passesInRow = inRow;
    progress.furtherNeeded = furtherNeeded;
    const QString shown = proficiencyProgressText(progress);
    // The text has been made by now, so the translator is taken out before the comparison, which
    // would leave the function if it failed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, text);
}

#include "tst_scenarioframe.moc"
