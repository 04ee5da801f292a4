/*
 * Shows the station's forms and dialogs, walks their widgets and collects a line for each text
 * that does not fit, each touch target that is too small and each text that stands out too little.
 * init() gives every data row a new user who is logged in, a default configuration and a freshly
 * loaded scenario list. In the data-driven tests the language is applied before a form is made.
 * Findings are mostly gathered and compared with an empty list at the end, so one run names them
 * together, while a count of measured texts catches a walk that saw nothing. Four tests take their
 * rows from touchTargets_data().
 */
#include "tests/common/testenv.h"
#include "tests/common/drawncontrast.h"

#include "base/config.h"
#include "base/fonts.h"
#include "base/globals.h"
#include "base/language.h"
#include "camera/ui/cameraselectdialog.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"
#include "catalogue/choosetrainingform.h"
#include "scenarios/scenariofile.h"
#include "catalogue/scenarioframe.h"
#include "widgets/dialogform.h"
#include "widgets/decisiondialog.h"
#include "widgets/folderchooser.h"
#include "widgets/languageselectdialog.h"
#include "widgets/loadingform.h"
#include "menu/menu.h"
#include "widgets/writelocationdialog.h"
#include "history/ui/progressview.h"
#include "history/ui/recordinglistmodel.h"
#include "history/ui/resultslistform.h"
#include "history/taskprogress.h"
#include "history/ui/videoplayer.h"
#include "camera/ui/instrumentsettings.h"
#include "camera/ui/settingsdialog.h"
#include "style/stationstyle.h"
#include "training/previewform.h"
#include "users/ui/loginform.h"
#include "training/trainingresultform.h"
#include "users/userstore.h"
#include "base/trainingtime.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QHeaderView>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// Room a push button keeps free at each side of its text: the rounded edge of the button image.
const int ButtonPadding = 5;

// Names a widget in a failure message by its chain of parents, with the class name where no object
// name is set: an unnamed label in a frame "bar" of a window "Menu" gives Menu/bar/QLabel.
QString path(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        // The test comes after the prepend, so the window's own name is still included. Stopping
        // there keeps the parents of a dialog out of the path.
        if (!w->parentWidget() || w->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

// Every push button and label under root, shown or hidden, whose width is fixed or limited and
// whose text (each line, as the widget breaks it) is wider than the widget can show, measured in
// the widget's own font. A shown widget has the width the layout gave it at the screen's size,
// a hidden one at most its maximum width; a button keeps its padding free at both sides.
QStringList misfits(const QWidget *root, int *measured)
{
    QStringList found;
    QList<const QWidget *> widgets;
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets.append(w);
    // findChildren() does not return the widget it is called on, so root is added by hand.
    widgets.prepend(root);
    for (const QWidget *w : widgets) {
        // QWIDGETSIZE_MAX is the maximum width Qt gives a widget by default. Reaching it means
        // that no limit was set, and such widgets are not judged here.
        if (w->maximumWidth() >= QWIDGETSIZE_MAX)
            continue;
        QString text;
        int room = w->isVisible() ? w->width() : w->maximumWidth();
        bool wraps = false;
        if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            text = button->text();
            room -= 2 * ButtonPadding;
            // The icon and a gap of 4 px take room from the text. A button 200 px wide with an
            // icon of 32 px has 200 - 10 - 36 = 154 px left.
            if (!button->icon().isNull())
                room -= button->iconSize().width() + 4;
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            text = label->text();
            wraps = label->wordWrap();
        } else {
            continue;
        }
        // In a button's text an ampersand marks the shortcut letter and takes no width. All of
        // them are dropped, so a literal one is not counted in the width either.
        text.remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty())
            continue;
        // Counted only after the filters above, so the callers' lower bounds speak of texts that
        // were really measured, not of widgets visited.
        ++*measured;
        const QFontMetrics metrics(w->font());
        // A wrapping label breaks between words (between any two characters in Chinese and
        // Japanese); what cannot be broken must fit.
        const int flags = wraps ? Qt::TextWordWrap : 0;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // The height of 10000 leaves the text free to take as many lines as it wants. With
            // word wrap the result exceeds the room only if a single unbreakable piece is too
            // wide; without it the width is that of the whole line.
            const int needed = metrics.boundingRect(QRect(0, 0, room, 10000), flags, line.trimmed()).width();
            if (needed > room)
                found.append(QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(path(w), line.trimmed()).arg(needed).arg(room));
        }
    }
    return found;
}

} // namespace

// The main window's background, behind the forms as the station shows them.
class StationBackground : public QWidget
{
public:
    void paintEvent(QPaintEvent *) override
    {
        // Loaded once, at the first paint. A QPixmap needs the application object, so it could not
        // be a constant of the namespace, which would be made before main().
        static const QPixmap picture(QStringLiteral(":/graphics/application_layout/background5.jpg"));
        QPainter(this).drawPixmap(rect(), picture);
    }
};

// The settings screen's instrument strip lays its labels and buttons out in one row of the
// screen's width: each must get the room its text needs.
QStringList cutInStrip(const InstrumentSettings *strip)
{
    // findChild() returns null if the dialog has no strip. Reporting that as a finding keeps the
    // check from passing with nothing measured.
    if (!strip)
        return {QStringLiteral("no instrument strip on the settings screen")};
    QStringList found;
    for (const QWidget *w : strip->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<const QPushButton *>(w);
        const auto *label = qobject_cast<const QLabel *>(w);
        // Only direct children belong to the row. Labels and buttons nested deeper, inside another
        // widget of the strip, are passed over.
        if ((!button && !label) || !w->isVisible() || w->parentWidget() != strip)
            continue;
        const QString text = button ? button->text() : label->text();
        // misfits() passes over widgets without a width limit, so the row is measured here against
        // the width its layout gave. A button whose text is 90 px wide needs 90 + 10 = 100 px.
        const int needed = w->fontMetrics().horizontalAdvance(text) + (button ? 2 * ButtonPadding : 0);
        if (needed > w->width())
            found.append(QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(path(w), text).arg(needed).arg(w->width()));
        if (button && w->height() < 48)
            found.append(QStringLiteral("%1: %2 px high, a touch target needs 48").arg(path(w)).arg(w->height()));
    }
    return found;
}

// Texts of the forms and dialogs against the widgets that show them, in all nine languages, and the
// touch targets of the training screen's switches.
class TestFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // All widths depend on the fonts. If this check fails, QtTest runs none of the test
        // functions, so nothing is measured with a substitute font.
        QVERIFY(!installFonts().isEmpty());
        // Registered types can be carried as arguments by queued signals.
        qRegisterMetaType<FormEnum>();
        qRegisterMetaType<DialogOpt>();
    }

    void init()
    {
        // The globals are reset first because the lines below delete and create files at the paths
        // they hold.
        TestEnv::resetGlobals();
        QDir(dataPath).removeRecursively();
        QDir().mkpath(dataPath);
        QFile::remove(configPath);
        // A result of false means that the default was just written, which holds only because the
        // old file was removed above.
        QVERIFY(!prepareConfigFile());
        createDataDirectories();
        QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
        // Logging in sets the current user, whose recordings folder and settings later tests use.
        QVERIFY(loginByPin(QStringLiteral("1234")));
        // The small screen is the default. Tests with a "screen" column replace it before they
        // make a form.
        screenGeometry = QRect(0, 0, 1024, 768);
        // Loaded anew for each row, so scenarios that a test appends to the global list are gone
        // in the next one.
        scenarioList = loadScenarios(QString());
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        // The loop counts through the enum's values, so it covers the languages only as long as EN
        // stays the first and FR the last of an unbroken sequence.
        for (int l = EN; l <= FR; ++l)
            QTest::newRow(qPrintable(languageCode(Language(l)))) << l;
    }

    void texts()
    {
        QFETCH(int, language);
        // A QTranslator takes itself out of the application when it is destroyed. It is declared
        // before the forms, so it outlives them, and the next row starts without its texts.
        QTranslator translator;
        applyLanguage(translator, Language(language));
        QStringList found;
        int measured = 0;

        // Functions instead of finished forms: each form is made when its turn comes, with the
        // language already applied, and is destroyed before the next one.
        const std::vector<std::function<QWidget *()>> forms = {
            [] { return new Menu; },
            [] { return new PreviewForm; },
            [] { return new ResultsListForm; },
            [] { return new VideoPlayer; },
            [] { return new LoginForm; },
            [] { return new ChooseTrainingForm; },
            [] { return new LoadingForm; },
        };
        for (const auto &make : forms) {
            std::unique_ptr<QWidget> form(make());
            form->resize(screenGeometry.size());
            form->show();
            // misfits() takes the real width only of shown widgets, so the form must be on screen
            // and laid out before the walk.
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            found += misfits(form.get(), &measured);
            form->hide();
        }

        DialogForm overlay;
        const DialogOpt dialogs[] = {DialogNewUser,    DialogEditUser,   DialogLanguage,     DialogCameraSelect,
                                     DialogWriteLocation, DialogShutDown, DialogFullScreen, DialogStopTraining,
                                     DialogDeleteVideo, DialogSettings,  DialogTiming,       DialogTimeFinished};
        for (DialogOpt opt : dialogs) {
            // One overlay serves all the dialogs. The kind is set before showDialog(), and
            // hideAllDialogs() clears the stage for the next round.
            overlay.dialogOpt = opt;
            overlay.showDialog();
            QVERIFY(QTest::qWaitForWindowExposed(&overlay));
            found += misfits(&overlay, &measured);
            if (opt == DialogSettings)
                found += cutInStrip(overlay.findChild<InstrumentSettings *>());
            overlay.hideAllDialogs();
        }
        stopLiveView();
        // The forms' buttons and labels of fixed width are many; none of them measured means the
        // walk went wrong.
        QVERIFY2(measured > 50, qPrintable(QString::number(measured)));
        // The overlay is walked once for each dialog, and widgets of hidden ones are measured as
        // well, so the same misfit can turn up many times.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The catalogue's cards show their texts whole (none cut short with an ellipsis), with the
    // longest progress a trainee can have, and a task's title stays over the training screen's
    // image, at both screen sizes and in every language.
    void catalogueAndTaskScreen_data() { touchTargets_data(); }

    void catalogueAndTaskScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QTranslator translator;
        applyLanguage(translator, Language(language));
        screenGeometry = QRect(QPoint(0, 0), screen);
        // init() loaded these five; the number of cards below is checked against the same figure.
        QCOMPARE(scenarioList.size(), 5);

        ChooseTrainingForm catalogue;
        catalogue.resize(screen);
        catalogue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&catalogue));
        const QList<QScenarioFrame *> cards = catalogue.findChildren<QScenarioFrame *>();
        QCOMPARE(cards.size(), 5);
        QStringList cut;
        for (int i = 0; i < cards.size(); ++i) {
            ProficiencyProgress progress;
            progress.attempts = 30;
            progress.bestSeconds = 599;
            progress.consecutiveNeeded = 2;
            // Cards with an even index stand at 1 of 2 passes in a row. Those with an odd index
            // have both and are at 9 of 10 further passes, so both states of the progress text are
            // measured.
            progress.passesInRow = i % 2 ? 2 : 1;
            progress.furtherNeeded = i % 2 ? 10 : 0;
            progress.furtherPasses = 9;
            cards[i]->setProgress(progress);
        }
        // The cards take the list's width, less its margins.
        const QWidget *list = TestEnv::child<QWidget>(&catalogue, "listContainer");
        // The layout reaches its final width only after events have been handled, so the
        // comparison is repeated until it holds or times out. The 60 px are the margins of both
        // sides together.
        QTRY_COMPARE(cards.first()->width(), list->width() - 60);
        // On a screen 1920 px wide the list must have at least 1500 - 120 = 1380 px, on one of
        // 1024 px at least 904.
        QVERIFY2(list->width() >= qMin(screen.width(), 1500) - 120, qPrintable(QString::number(list->width())));
        for (QScenarioFrame *card : cards) {
            for (const char *name : {"titleLabel", "detailsLabel", "progressLabel"}) {
                const auto *label = TestEnv::child<QLabel>(card, name);
                QVERIFY2(label->isVisible() && !label->text().isEmpty(), name);
                // 0x2026 is the ellipsis. The text itself is examined, because a text already cut
                // short fits its label and would pass a check of widths.
                if (label->text().endsWith(QChar(0x2026)))
                    cut << QStringLiteral("%1: \"%2\" in %3 px").arg(QLatin1String(name), label->text()).arg(label->width());
            }
            const auto *tools = TestEnv::child<QWidget>(card, "toolsFrame");
            // The frame's position is translated into the card's coordinates, which also holds if
            // it sits in a nested widget.
            QVERIFY(card->rect().contains(QRect(tools->mapTo(card, QPoint(0, 0)), tools->size())));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        catalogue.hide();

        for (const ScenarioRecord &task : qAsConst(scenarioList)) {
            // The form takes its title from this global, so the task must be set before the form
            // is made.
            currentTask = trainingTaskOf(task);
            PreviewForm form;
            form.resize(screen);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const auto *title = TestEnv::child<QLabel>(&form, "taskTitle");
            const auto *video = TestEnv::child<QWidget>(&form, "widget");
            QVERIFY(title->isVisible());
            QCOMPARE(title->text(), currentTitle(task));
            // On one line, whole, over the top of the image.
            QVERIFY2(video->rect().contains(title->geometry()), qPrintable(title->text()));
            QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width(),
                     qPrintable(title->text()));
            QVERIFY2(title->height() >= title->sizeHint().height(), qPrintable(title->text()));
            // At most a sixth of the image may be covered: on an image 600 px high the title must
            // stay below 100 px.
            QVERIFY2(title->height() < video->height() / 6, qPrintable(title->text()));
        }
        currentTask = TrainingTask();
        stopLiveView();
    }

    // The results of a task of four checks with motion figures, averages, limits and remarks, and
    // of a free training: every text whole inside the form, wrapped texts given the height they
    // need, the four checks without scrolling, the touch targets at least 48 px, at both screen
    // sizes and in every language.
    void trainingResults_data() { touchTargets_data(); }

    void trainingResults()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QTranslator translator;
        applyLanguage(translator, Language(language));
        screenGeometry = QRect(QPoint(0, 0), screen);
        // A copy, so scenario 5 in the list stays as it was loaded. Its new id 90 ties the
        // sessions below to it, and it is appended to the global list so that it can be found by
        // that id.
        ScenarioRecord limited = *scenarioById(5);
        limited.id = 90;
        limited.max_distance = {1500, 1500, 0, 0};
        limited.max_vel = {40, 40, 0, 0};
        limited.max_eff_cnt = {25, 25, 0, 0};
        scenarioList.append(limited);

        // The scale multiplies path, times and smoothness and divides the speed. A scale of 3
        // turns 12345 mm into 37035 mm and 123 mm/s into 41 mm/s; 0.3 goes the other way, to
        // 3703.5 mm and 410 mm/s.
        const auto motion = [](double scale, bool calibrated) {
            TrainingMotion m;
            m.mmPerPixel = 0.2;
            m.calibrated = calibrated;
            // Both instruments get the same figures, so the two sides are measured with texts of
            // equal length.
            for (InstrumentMetrics *i : {&m.metrics.left, &m.metrics.right}) {
                i->visible_s = 100;
                i->path_mm = 12345 * scale;
                i->mean_speed_mm_s = 123 / scale;
                i->idle_s = 123.4 * scale;
                i->out_of_view_s = 99.9 * scale;
                i->smoothness_ldlj = -12.3 * scale;
                i->movements = 999;
            }
            return m;
        };
        const QString log = trainingLogPath(currentUser->recordingsFolder());
        QFile::remove(log);
        // One earlier session is logged for each of the two ids, at scale 1. The old log was
        // removed before, so these two are all the history the form finds to set the new result
        // against.
        for (int id : {90, -1}) {
            TrainingSession before = finishedTraining(100000, TimerStopwatch, QTime(), QString());
            before.scenarioId = id;
            before.motion = motion(1, true);
            QVERIFY(appendTrainingSession(log, before));
        }

        for (int id : {90, -1}) {
            TrainingResultForm form;
            form.resize(screen);
            TrainingSession session = finishedTraining(3599000, TimerStopwatch, QTime(), QString());
            session.scenarioId = id;
            // Every figure much worse, every remark shown, distances estimated.
            session.motion = motion(id < 0 ? 0.3 : 3, false);
            form.setResult(session);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // The log is read while the event loop runs, and the remarks appear after that.
            // Measuring earlier would miss them, hence the two waits in this order.
            QTRY_VERIFY(!form.findChild<TrainingLogReader *>()->isReading());
            QTRY_VERIFY(!form.findChildren<QLabel *>(QStringLiteral("remark")).isEmpty());
            QStringList found;
            int measured = 0;
            // One look at every shown label and button of the form.
            const auto misfitsNow = [&](const char *state, int *counted) {
                QStringList seen;
                for (QWidget *w : form.findChildren<QWidget *>()) {
                    if (!w->isVisible() || !w->isVisibleTo(&form))
                        continue;
                    const QRect inForm(w->mapTo(&form, QPoint(0, 0)), w->size());
                    auto *label = qobject_cast<QLabel *>(w);
                    auto *button = qobject_cast<QPushButton *>(w);
                    if (!label && !button)
                        continue;
                    const QString where = QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(state), path(w), label ? label->text() : button->text());
                    // Inside the form; in a scrolling part, inside its content, which is no wider than
                    // the part shows.
                    QWidget *content = nullptr;
                    // A text further down in a scrolling part can lie outside the form's rectangle
                    // and still be reached by scrolling. So the nearest scroll area above the
                    // widget is looked up, and the text is judged against that area's content.
                    for (QWidget *up = w->parentWidget(); up && up != &form; up = up->parentWidget()) {
                        if (qobject_cast<QScrollArea *>(up)) {
                            content = static_cast<QScrollArea *>(up)->widget();
                            if (content->width() > static_cast<QScrollArea *>(up)->viewport()->width())
                                seen << where + QStringLiteral(" in content wider than its scrolling part");
                            break;
                        }
                    }
                    if (content ? !content->rect().contains(QRect(w->mapTo(content, QPoint(0, 0)), w->size())) : !form.rect().contains(inForm))
                        seen << where + QStringLiteral(" outside the form");
                    ++*counted;
                    if (button && (button->width() < 48 || button->height() < 48))
                        seen << where + QStringLiteral(" smaller than 48 px");
                    // A wrapped label can have enough width and still lose its last lines, so its
                    // height is what counts here.
                    if (label && label->wordWrap()) {
                        if (label->heightForWidth(label->width()) > label->height())
                            seen << where + QStringLiteral(" needs %1 px high, has %2").arg(label->heightForWidth(label->width())).arg(label->height());
                    } else if (label && label->pixmap() == nullptr) {
                        // contentsRect() leaves out the label's margins and frame. Labels that
                        // show a picture have no text to measure and are left out by the condition
                        // above.
                        for (const QString &line : label->text().split(QLatin1Char('\n'))) {
                            if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                                seen << where + QStringLiteral(" needs %1 px, has %2").arg(label->fontMetrics().horizontalAdvance(line)).arg(label->contentsRect().width());
                        }
                    }
                }
                // misfits() adds the hidden widgets of limited width and the padding of buttons.
                // It counts some texts a second time, so the total is only a rough measure.
                seen += misfits(&form, counted);
                return seen;
            };
            // The form is laid out again after the scrolling parts took the height their texts
            // need, in several passes of the event loop (many more in the sanitizer build): it is
            // measured once the layout has settled, and a misfit that stays is reported.
            const auto measure = [&](const char *state) {
                QStringList now;
                int counted = 0;
                QElapsedTimer settling;
                settling.start();
                // At least one look is taken, after 100 ms. The loop ends with the first look that
                // finds nothing, or after 10 seconds with the misfits that are still there.
                do {
                    QTest::qWait(100);
                    // Reset for each look, so that only the last one enters the total and waiting
                    // longer cannot raise it.
                    counted = 0;
                    now = misfitsNow(state, &counted);
                } while (!now.isEmpty() && settling.elapsed() < 10000);
                found += now;
                measured += counted;
            };
            measure("unanswered");
            // On the large screen, everything shows without scrolling.
            if (screen.width() >= 1920)
                QCOMPARE(form.findChild<QScrollArea *>(QStringLiteral("motionArea"))->verticalScrollBar()->maximum(), 0);
            if (id >= 0) {
                // The four checks without scrolling.
                auto *checks = form.findChild<QScrollArea *>(QStringLiteral("checksArea"));
                QCOMPARE(checks->verticalScrollBar()->maximum(), 0);
                // Each check is answered with its "noBtn", and the form is measured a second time
                // in that state. The free training has no such step.
                for (QPushButton *no : form.findChildren<QPushButton *>(QStringLiteral("noBtn")))
                    no->click();
                measure("answered");
            }
            QVERIFY(measured > 20);
            found.removeDuplicates();
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        }
    }

    // Every text of the screens stands out from what is drawn behind it by at least 4.5:1 (WCAG
    // AA): the forms, the player with PATH on and off, the login form's error, the progress view,
    // the menu's version line and the dialogs, at both screen sizes.
    void textContrast_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("language");
        // Two sizes and four languages make eight rows, fewer than touchTargets_data() gives.
        for (const QSize &size : {QSize(1920, 1080), QSize(1024, 768)}) {
            for (int l : {EN, DE, JP, PL})
                QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(languageCode(Language(l)))))
                    << size << l;
        }
    }

    void textContrast()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QTranslator translator;
        applyLanguage(translator, Language(language));
        screenGeometry = QRect(QPoint(0, 0), screen);
        QStringList found;
        int measured = 0;
        // Each finding gets the state in front, as the same form is looked at several times. The
        // counter is shared by all the looks of a row.
        const auto look = [&](QWidget *form, const QString &state) {
            for (const QString &low : TestEnv::lowContrastTexts(form, 4.5, &measured))
                found << state + QStringLiteral(" ") + low;
        };

        const std::vector<std::pair<const char *, std::function<QWidget *()>>> forms = {
            {"menu", [] { return new Menu; }},
            {"training", [] { return new PreviewForm; }},
            {"history", [] { return new ResultsListForm; }},
            {"player", [] { return new VideoPlayer; }},
            {"login", [] { return new LoginForm; }},
            {"catalogue", [] { return new ChooseTrainingForm; }},
        };
        StationBackground window;
        window.resize(screen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const auto &make : forms) {
            std::unique_ptr<QWidget> form(make.second());
            // setParent() hides the widget, so show() has to come after it. The form now has two
            // owners, the window and the unique_ptr; the pointer destroys it at the end of each
            // round, while the window still lives, and the form then leaves the window's list of
            // children.
            form->setParent(&window);
            form->setGeometry(window.rect());
            form->show();
            // The form is a child here and not a window that could be waited for, so the event
            // loop gets 50 ms to lay it out and paint it.
            QTest::qWait(50);
            // The whole window is examined, not only the form, so that the picture behind
            // transparent parts counts as background.
            look(&window, QLatin1String(make.first));
            if (auto *player = qobject_cast<VideoPlayer *>(form.get())) {
                // Inside this block the name hides the function path() from above.
                auto *path = TestEnv::child<QPushButton>(player, "pathBtn");
                // No recording was loaded into this player, so the test shows the button itself.
                path->show();
                QImage face[2];
                for (bool on : {false, true}) {
                    path->setChecked(on);
                    look(&window, on ? QStringLiteral("player, PATH on") : QStringLiteral("player, PATH off"));
                    // Index 0 holds the face when off, index 1 when on. Both are brought to one
                    // format without transparency, so that pixels can be compared by value.
                    face[on] = path->grab().toImage().convertToFormat(QImage::Format_RGB32);
                }
                // On and off differ over the button's face, not by a border.
                int differing = 0;
                for (int y = 0; y < face[0].height(); ++y)
                    for (int x = 0; x < face[0].width(); ++x)
                        differing += face[0].pixel(x, y) != face[1].pixel(x, y) ? 1 : 0;
                // More than half of the pixels must differ: for a face of 100 x 60 px at least
                // 3001. A changed border alone would not reach that.
                QVERIFY2(differing > face[0].width() * face[0].height() / 2, qPrintable(QString::number(differing)));
            }
            if (auto *login = qobject_cast<LoginForm *>(form.get())) {
                // Nothing was entered before the click, so the form answers with its error text,
                // which is then examined as well.
                TestEnv::child<QPushButton>(login, "loginButton")->click();
                look(&window, QStringLiteral("login, error"));
            }
            if (auto *history = qobject_cast<ResultsListForm *>(form.get())) {
                TestEnv::child<QPushButton>(history, "progressBtn")->click();
                QTest::qWait(200);
                look(&window, QStringLiteral("progress"));
            }
            form->hide();
        }

        // The dialogs are examined on their own overlay, without the station's background window.
        window.hide();
        DialogForm overlay;
        for (DialogOpt opt : {DialogLanguage, DialogCameraSelect, DialogWriteLocation, DialogStopTraining, DialogSettings,
                              DialogTiming, DialogTimeFinished, DialogEditUser}) {
            overlay.dialogOpt = opt;
            overlay.showDialog();
            QVERIFY(QTest::qWaitForWindowExposed(&overlay));
            look(&overlay, QStringLiteral("dialog %1").arg(int(opt)));
            overlay.hideAllDialogs();
        }
        stopLiveView();
        QVERIFY2(measured > 40, qPrintable(QString::number(measured)));
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The set-up screens in the station's style: the folder chooser, the language dialog's flags with
    // their names, the settings' lists and a destructive question show every text whole and every
    // target at least 48 px, at both screen sizes and in every language.
    void setUpScreens_data() { touchTargets_data(); }

    void setUpScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QTranslator translator;
        applyLanguage(translator, Language(language));
        screenGeometry = QRect(QPoint(0, 0), screen);
        QStringList found;
        int measured = 0;
        // Looks at the controls a finger has to hit, then lets misfits() check the texts under the
        // same root. Labels are no targets, so their size does not matter here.
        const auto targets = [&](QWidget *root, const QString &where) {
            for (QWidget *w : root->findChildren<QWidget *>()) {
                if (!w->isVisible()
                    || !(qobject_cast<QPushButton *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QSlider *>(w)
                         || qobject_cast<QCheckBox *>(w)))
                    continue;
                if (w->width() < 48 || w->height() < 48)
                    found << QStringLiteral("%1 %2: %3x%4, a touch target needs 48").arg(where, path(w)).arg(w->width()).arg(w->height());
            }
            found += misfits(root, &measured);
        };

        QWidget window;
        window.resize(screen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The long name gives the chooser's list a demanding entry. mkpath() also succeeds if the
        // folder exists, so later rows can use it again.
        const QString folder = TestEnv::root() + QStringLiteral("/fit-folders");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/a folder with a rather long name for a USB stick")));
        // The title is looked up under the context of the results list, which holds its
        // translation.
        FolderChooser chooser(QCoreApplication::translate("ResultsListForm", "Choose video export directory"), folder, &window);
        // On both screens this gives 900 x 700 px: the small one leaves 1024 - 40 = 984 and 768 -
        // 40 = 728, which is more than either limit.
        chooser.resize(qMin(900, screen.width() - 40), qMin(700, screen.height() - 40));
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QVERIFY(QRect(QPoint(0, 0), screen).contains(QRect(QPoint(0, 0), chooser.size())));
        // This loop also covers buttons without a width limit, which misfits() passes over.
        for (QPushButton *button : chooser.findChildren<QPushButton *>()) {
            if (button->isVisible())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * ButtonPadding <= button->width(),
                         qPrintable(button->text()));
        }
        targets(&chooser, QStringLiteral("folder chooser"));
        chooser.hide();

        DialogForm overlay;
        for (DialogOpt opt : {DialogLanguage, DialogSettings, DialogCameraSelect, DialogResetTime, DialogDeleteVideo, DialogNewUser}) {
            overlay.dialogOpt = opt;
            overlay.showDialog();
            QVERIFY(QTest::qWaitForWindowExposed(&overlay));
            QVERIFY2(QRect(QPoint(0, 0), screen).contains(overlay.geometry()), qPrintable(QString::number(int(opt))));
            if (opt == DialogSettings) {
                // The image controls every camera may offer, and the preview half the dialog's width.
                auto *dialog = overlay.findChild<SettingsDialog *>();
                auto *controls = TestEnv::child<QWidget>(dialog, "controlsArea");
                controls->show();
                auto *panel = TestEnv::child<QFrame>(dialog, "frame_3");
                panel->show();
                // With every row shown the panel is as full as it can get. The wait after it lets
                // the layout take the new rows in before anything is measured.
                for (QFrame *row : panel->findChildren<QFrame *>())
                    row->show();
                QTest::qWait(50);
                QVERIFY(dialog->rect().contains(QRect(controls->mapTo(dialog, QPoint(0, 0)), controls->size())));
                // A panel wider than its area would have to be scrolled sideways.
                QVERIFY2(panel->width() <= controls->width(), qPrintable(QStringLiteral("%1 in %2").arg(panel->width()).arg(controls->width())));
                const QWidget *preview = TestEnv::child<QWidget>(dialog, "widget");
                QVERIFY2(preview->width() * 2 >= dialog->width(), qPrintable(QString::number(preview->width())));
                // The preview keeps 16:9 in whole pixels, rounded down: 640 px wide gives 360
                // high, 650 gives 365.
                QCOMPARE(preview->height(), preview->width() * 9 / 16);
                // QFontInfo reports the size of the font really used. QFont's own pixelSize()
                // would be -1 for a font set in points.
                for (QWidget *w : panel->findChildren<QWidget *>())
                    if (w->isVisible() && (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
                        QVERIFY2(QFontInfo(w->font()).pixelSize() == StationStyle::SmallText, qPrintable(path(w)));
            }
            targets(&overlay, QStringLiteral("dialog %1").arg(int(opt)));
            overlay.hideAllDialogs();
        }
        stopLiveView();
        QVERIFY(measured > 10);
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Every NEXT of the first-run chain looks the same.
    void nextButtonsAlike()
    {
        CameraSelectDialog camera;
        LanguageSelectDialog language;
        WriteLocationDialog location;
        // The camera dialog's button is the pattern that the other two dialogs are compared with.
        const QFont font = camera.findChild<QPushButton *>(QStringLiteral("nextBtn"))->font();
        // The list type is written out because the two pointers have different classes, from which
        // no common type could be deduced.
        for (QWidget *dialog : std::initializer_list<QWidget *>{&language, &location}) {
            const auto *next = dialog->findChild<QPushButton *>(QStringLiteral("nextBtn"));
            QVERIFY(next);
            QCOMPARE(next->font().family(), font.family());
            QCOMPARE(next->font().pointSize(), font.pointSize());
            QCOMPARE(next->font().bold(), font.bold());
            QCOMPARE(next->size(), camera.findChild<QPushButton *>(QStringLiteral("nextBtn"))->size());
        }
    }

    // A history row shows every task's title (and the other titles a row can have) whole before the
    // widest result chip, and its longest details (the date, a time over an hour against the
    // longest target, a path of three figures) whole on the line below, beside a thumbnail of its
    // full size; the progress view's pages show their titles whole between arrows a finger's size,
    // and its summary table shows every column whole; at both screen sizes and in every language.
    void historyTitlesAndProgressPages_data() { touchTargets_data(); }

    void historyTitlesAndProgressPages()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QTranslator translator;
        applyLanguage(translator, Language(language));
        currentLanguage = Language(language);
        screenGeometry = QRect(QPoint(0, 0), screen);
        ResultsListForm form;
        form.resize(screen);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The list needs no recording for this: the delegate is asked how it would divide a row of
        // the list's present width, and the texts are measured against those parts.
        const QRect item(0, 0, form.list()->viewport()->width(), RecordingDelegate::RowHeight);
        const RecordingDelegate::Layout parts = RecordingDelegate::layout(item);
        QCOMPARE(parts.thumbnail.size(), RecordingListModel::thumbnailSize());
        QVERIFY(parts.thumbnail.width() >= 160);
        for (const QRect &part : {parts.checkBox, parts.thumbnail, parts.titleLine, parts.detailLine, parts.chip})
            QVERIFY2(item.contains(part), qPrintable(QStringLiteral("row %1 px").arg(item.width())));
        QVERIFY(parts.checkBox.width() >= 48 && parts.checkBox.height() >= 48);
        const QFontMetrics titleFont(RecordingDelegate::titleFont());
        const QFontMetrics chipFont(RecordingDelegate::chipFont());
        // Strictly smaller, so that some of the chip's surface stays visible around the widest
        // text.
        for (const QString &chip : RecordingDelegate::chipTexts())
            QVERIFY2(chipFont.horizontalAdvance(chip) < parts.chip.width() && chipFont.height() < parts.chip.height(), qPrintable(chip));
        // The title may run up to one Gap before the chip. With the title at 260, the chip at 900
        // and a Gap of 10, that leaves 630 px.
        const int titleRoom = parts.chip.left() - RecordingDelegate::Gap - parts.titleLine.left();
        QStringList titles {trainingTitle(-1), QCoreApplication::translate("SimpleListItem", "Waiting to be finished")};
        for (const ScenarioRecord &task : scenarioList)
            titles << currentTitle(task);
        // The title of the free training, the one for waiting recordings and those of the five
        // scenarios.
        QCOMPARE(titles.size(), 7);
        for (const QString &title : titles)
            QVERIFY2(titleFont.horizontalAdvance(title) <= titleRoom,
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(title).arg(titleFont.horizontalAdvance(title)).arg(titleRoom)));
        const QFontMetrics detailFont(RecordingDelegate::detailFont());
        const QLocale locale = languageLocale(Language(language));
        // The values are chosen for their length: a date and time with two digits in each part,
        // 35999 s, which is one second short of ten hours, against 599 s, and a path with three
        // figures before the decimal sign.
        const QStringList details {
            locale.toString(QDateTime(QDate(2027, 12, 28), QTime(23, 58, 59)), QLocale::ShortFormat),
            QCoreApplication::translate("SimpleListItem", "time: ") + trainingTimeText(35999) + QStringLiteral(" / ") + trainingTimeText(599),
            QCoreApplication::translate("SimpleListItem", "path: %1 m").arg(locale.toString(123.4, 'f', 1))};
        int needed = 0;
        for (const QString &detail : details)
            needed += detailFont.horizontalAdvance(detail) + RecordingDelegate::Gap;
        // The loop added a Gap after each detail, but three details have only two between them.
        needed -= RecordingDelegate::Gap;
        QVERIFY2(needed <= parts.detailLine.width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(details.join(QStringLiteral(" "))).arg(needed).arg(parts.detailLine.width())));
        QVERIFY(detailFont.height() <= parts.detailLine.height() && titleFont.height() <= parts.titleLine.height());

        TestEnv::child<QPushButton>(&form, "progressBtn")->click();
        ProgressView *view = form.progress();
        QVERIFY(view->isVisible());
        const auto *page = TestEnv::child<QLabel>(view, "progressPageLabel");
        // The week's summary comes first, then one page for each task. Each page is opened in
        // turn, because the title label shows only the current one.
        QVector<int> pages {ProgressView::WeekPage};
        for (const ScenarioRecord &task : scenarioList)
            pages << task.id;
        for (int id : pages) {
            view->showPage(id);
            QCOMPARE(view->page(), id);
            const int needed = QFontMetrics(page->font()).horizontalAdvance(page->text());
            QVERIFY2(needed <= page->width(), qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(page->text()).arg(needed).arg(page->width())));
        }
        for (const char *name : {"previousPageBtn", "nextPageBtn"}) {
            const auto *arrow = TestEnv::child<QPushButton>(view, name);
            QVERIFY2(arrow->isVisible() && arrow->width() >= 48 && arrow->height() >= 48, name);
            // The arrows need a spoken name for assistive software.
            QVERIFY(!arrow->accessibleName().isEmpty());
        }

        // Seven tasks trained, the longest state of each: the table shows every cell whole, inside
        // the screen, and scrolls to its last row.
        for (int id : {90, 91}) {
            // Copied before it is appended, since appending can move the list's elements. Two
            // copies with new ids bring the five tasks to seven.
            ScenarioRecord more = *scenarioById(5);
            more.id = id;
            scenarioList.append(more);
        }
        TrainingLog log;
        for (const ScenarioRecord &task : qAsConst(scenarioList)) {
            for (int i = 0; i < 12; ++i) {
                TrainingSession session;
                // The days run from the 20th to the 27th and start over: i = 7 falls on the 27th,
                // i = 8 on the 20th again. All lie before the 31st, which is passed as the current
                // day below.
                session.start = QDateTime(QDate(2027, 12, 20 + i % 8), QTime(9, 0));
                // Two sessions of nearly an hour come first, then ten at the task's own target
                // time.
                session.seconds = i < 2 ? 3599 : task.proficiency_time;
                session.scenarioId = task.id;
                // One answer for each check, so that the session matches the number of checks its
                // task has.
                session.answers = QVector<int>(task.checks.size(), 0);
                session.confirmed = true;
                session.verdict = Verdict::Pass;
                log.sessions.append(session);
            }
        }
        // The loop above left the view on the last task's page. The table belongs to the summary,
        // so that page has to be opened again.
        view->showPage(ProgressView::WeekPage);
        view->showProgress(log, QDate(2027, 12, 31), languageLocale(Language(language)));
        auto *table = TestEnv::child<QTableWidget>(view, "progressTable");
        QVERIFY(table->isVisible());
        QCOMPARE(table->rowCount(), 7);
        QVERIFY(form.rect().contains(QRect(table->mapTo(&form, QPoint(0, 0)), table->size())));
        int columns = 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            columns += table->columnWidth(c);
            const QFontMetrics header(table->horizontalHeader()->font());
            const QString title = table->horizontalHeaderItem(c)->text();
            // 24 px are kept free beside each text, in the header as in the cells: a title 60 px
            // wide needs a column of 84.
            QVERIFY2(header.horizontalAdvance(title) + 24 <= table->columnWidth(c),
                     qPrintable(QStringLiteral("\"%1\" in %2 px").arg(title).arg(table->columnWidth(c))));
            for (int r = 0; r < table->rowCount(); ++r) {
                const QString text = table->item(r, c)->text();
                QVERIFY2(table->fontMetrics().horizontalAdvance(text) + 24 <= table->columnWidth(c),
                         qPrintable(QStringLiteral("\"%1\" in %2 px").arg(text).arg(table->columnWidth(c))));
            }
        }
        // If the columns together are no wider than the viewport, the table needs no scrolling
        // sideways.
        QVERIFY2(columns <= table->viewport()->width(), qPrintable(QStringLiteral("%1 of %2 px").arg(columns).arg(table->viewport()->width())));
        QVERIFY(table->rowHeight(0) >= 48);
        table->scrollToBottom();
        // Index 6 is the last of the seven rows. Its rectangle is given in the viewport's
        // coordinates, so it must lie inside once the table is scrolled down.
        QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(6, 0))));
    }

    // The record switches of the training screen's bar are at least 48 x 48 px, take their labels
    // in, and a tap on the label turns the switch, at both screen sizes and in every language.
    void touchTargets_data()
    {
        // These rows also serve four other tests, which fetch both columns by name, so renaming a
        // column or changing its type affects them too.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("language");
        for (const QSize &size : {QSize(1920, 1080), QSize(1024, 768)}) {
            for (int l = EN; l <= FR; ++l) {
                const QString name = QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(languageCode(Language(l)));
                QTest::newRow(qPrintable(name)) << size << l;
            }
        }
    }

    void touchTargets()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QTranslator translator;
        applyLanguage(translator, Language(language));
        screenGeometry = QRect(QPoint(0, 0), screen);
        currentUser->recordVideo = 1;
        PreviewForm form;
        form.resize(screen);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Rectangles of the bar's buttons in the form's coordinates. Each switch is compared with
        // them and then added, so the second switch is also checked against the first.
        QList<QRect> taken;
        for (const char *name : {"returnBtn", "recordBtn", "settingsBtn"}) {
            const auto *button = TestEnv::child<QPushButton>(&form, name);
            taken.append(QRect(button->mapTo(&form, QPoint(0, 0)), button->size()));
        }
        // Each pair holds the object names of a switch and of the label that belongs to it.
        for (const auto &pair : {std::make_pair("record", "label"), std::make_pair("sound", "sound_2")}) {
            auto *button = TestEnv::child<QPushButton>(&form, pair.first);
            auto *label = TestEnv::child<QLabel>(&form, pair.second);
            const QRect target(button->mapTo(&form, QPoint(0, 0)), button->size());
            QVERIFY2(target.width() >= 48 && target.height() >= 48, qPrintable(pair.first));
            const QRect text(label->mapTo(&form, QPoint(0, 0)), label->size());
            QVERIFY2(target.contains(text), qPrintable(pair.second));
            QVERIFY(form.rect().contains(target));
            // size() takes line breaks into account and gives the width of the widest line.
            const int labelNeeds = QFontMetrics(label->font()).size(0, label->text()).width();
            QVERIFY2(label->width() >= labelNeeds, qPrintable(QStringLiteral("%1 %2 < %3").arg(pair.second).arg(label->width()).arg(labelNeeds)));
            for (const QRect &other : taken)
                QVERIFY2(!target.intersects(other), qPrintable(pair.first));
            taken.append(target);

            const bool before = button->isChecked();
            // The click is sent to the label and not to the switch, so the switch turns only if
            // the label passes it on.
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
            QCOMPARE(button->isChecked(), !before);
            // The second click, close to the corner, shows that the switch reacts near its edge
            // too, and it restores the state from before.
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            QCOMPARE(button->isChecked(), before);
        }
        stopLiveView();
    }
};

KORVEX_TEST_MAIN(TestFit)
#include "tst_fit.moc"
