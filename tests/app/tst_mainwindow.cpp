/*
 * Tests the application's main window with Qt Test: which form a request leads to, the fade
 * between forms, the blur behind dialogs, the loading form, and how keys, window states, save
 * failures and painting are handled. The navigation rules are checked on a bare FormNavigation
 * object, the rest on a real MainWindow. Apart from windowShell(), tests on a real window begin
 * with startWindow(), which puts the menu on screen, then send requests and wait on the window's
 * two timers or its GraphicsEffect signal. Globals such as actualWidget, actualForm, nextWidget
 * and dialogForm are shared with the code under test, so they are reset before a window is built.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "app/mainwindow.h"
#include "catalogue/choosetrainingform.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "widgets/loadingform.h"
#include "menu/menu.h"
#include "history/ui/resultslistform.h"
#include "history/ui/videoplayer.h"
#include "training/previewform.h"
#include "training/trainingresultform.h"
#include "users/ui/loginform.h"
#include "users/userstore.h"

#include <QElapsedTimer>
#include <QGraphicsBlurEffect>
#include <QGraphicsOpacityEffect>
#include <QBackingStore>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

Q_DECLARE_METATYPE(QVector<double>)

namespace {

// Every form makes itself the current widget in its show event, and the main forms also name
// themselves in actualForm. This filter holds the forms of a test window to that contract, so
// the window is tested against it whatever each form does besides.
class FormContract : public QObject
{
public:
    // Only the forms listed here change actualForm when shown. A form missing from the hash, such
    // as the preview or the video player, still becomes actualWidget but leaves actualForm at its
    // last value.
    QHash<QObject *, FormEnum> announced;

    // Runs before the form handles the event itself. The cast holds because the filter is
    // installed on forms only, and those are widgets.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            actualWidget = static_cast<QWidget *>(watched);
            if (announced.contains(watched))
                actualForm = announced.value(watched);
        }
        // False passes the event on, so the form's own show handling still runs after the filter.
        return false;
    }
};

// Compares with an absolute tolerance. QCOMPARE on doubles is relative, so near 0 it would reject
// even a tiny rounding remainder, such as one left after ten opacity steps of 0.1.
bool fuzzyEqual(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot with the suffix _data first to fill the
// rows of its namesake. The tests read and set members of MainWindow directly, so a change to
// those members has to be followed here.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    // One filter serves the windows of all tests in turn. It outlives each of them, because
    // cleanup() destroys the window while this object stays.
    FormContract contract;

    QWidget *form(FormEnum f) const { return window->formWidget(f); }
    // Looks the timer up by object name and gives null if there is none, so the names used by the
    // tests must match those set in the window.
    QTimer *timer(const char *name) const { return window->findChild<QTimer *>(QLatin1String(name)); }
    // True when neither a fade nor a blur is running. It needs a window, since both timers are
    // looked up in it.
    bool idle() const { return !timer("opacityTimer")->isActive() && !timer("blurTimer")->isActive(); }

    // A shown window whose forms exist, with the menu on screen, as after a configured start.
    void startWindow()
    {
        TestEnv::resetGlobals();
        window.reset(new MainWindow);
        window->startedUp = true; // these tests drive the window shell, not the start-up sequence
        window->createForms();
        // Replaces the whole hash, so no pointers to the forms of an earlier, destroyed window
        // stay behind as keys.
        contract.announced = {{window->loginForm, FormLogin},
                              {window->chooseTrainingForm, FormChooseTraining},
                              {window->menu, FormMenu},
                              {window->resultsListForm, FormResults}};
        // The filter has to be in place before the menu is shown below, otherwise actualWidget
        // would not be set through it by that first show event.
        for (FormEnum f : {FormLogin, FormChooseTraining, FormMenu, FormPreview, FormVideoPlayer, FormResults, FormLoading,
                            FormTrainingResult})
            form(f)->installEventFilter(&contract);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Gives the same geometry whatever screen the test runs on. A test that needs the real one
        // sets it again after this call.
        screenGeometry = QRect(0, 0, 1920, 1080);
        window->menu->show();
        // The menu was shown directly and not through ShowNextForm, so navigation has to be told
        // by hand. Without this a request for the menu would not count as a request for the
        // current form.
        window->navigation.currentForm = FormMenu;
        QCOMPARE(actualWidget, form(FormMenu));
    }

    // Requests a form and waits until its fade-in has ended.
    void switchTo(FormEnum f)
    {
        // The spy is created before the request so that no signal is missed. A request that starts
        // no fade, such as one for the current form, never brings OpacityMax and would run into
        // the timeout.
        QSignalSpy done(window.get(), &MainWindow::GraphicsEffect);
        // Window and test live in one thread, so the call by name runs the slot at once. Checks
        // right after such a call already see the new navigation state.
        QMetaObject::invokeMethod(window.get(), "ShowNextForm", Q_ARG(FormEnum, f));
        QTRY_VERIFY_WITH_TIMEOUT(done.contains({QVariant::fromValue(OpacityMax)}), 10000);
    }

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // no window carries over. Where a test built none, the reset does nothing.
    void cleanup()
    {
        window.reset();
    }

    // The first three columns are the state before the call, the next two the arguments of
    // request(), and the last three the expected result. A target of 0 means that there is nothing
    // to switch to. In the first row 6 is asked for while 3 is on screen: the target and the
    // current form become 6 and the previous form becomes 3.
    void navigation_data()
    {
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<int>("previousAfter");

        QTest::newRow("another form") << 0 << 3 << 1 << 6 << 3 << 6 << 6 << 3;
        // Asking for the form that is already current leaves the previous form at 3. Overwriting
        // it with the form on screen, 6, would lose the way back.
        QTest::newRow("the current form") << 0 << 6 << 3 << 6 << 6 << 0 << 6 << 3;
        // Request 0 falls back on the pending form, here 4, and is then handled like a direct
        // request for it.
        QTest::newRow("none takes the pending form") << 4 << 7 << 3 << 0 << 3 << 4 << 4 << 3;
        QTest::newRow("none with nothing pending") << 0 << 3 << 1 << 0 << 3 << 0 << 0 << 3;
        QTest::newRow("pending form already current") << 4 << 4 << 3 << 0 << 3 << 0 << 4 << 3;
        // Request 8 means the previous form. 6 is remembered, so it becomes target and current
        // form, and the previous form is then taken from the form on screen, which is 6 as well.
        QTest::newRow("previous") << 0 << 5 << 6 << 8 << 6 << 6 << 6 << 6;
        QTest::newRow("previous is the menu") << 0 << 5 << 3 << 8 << 3 << 3 << 3 << 3;
        // With no previous form remembered, request 8 falls back on the pending form, 4.
        QTest::newRow("previous unknown, pending form") << 4 << 5 << 0 << 8 << 3 << 4 << 4 << 3;
        QTest::newRow("previous unknown, nothing pending") << 0 << 5 << 0 << 8 << 3 << 0 << 0 << 3;
        // The pending form is itself 8, and it is not resolved a second time. The target is 0, the
        // current form ends as 8 and the previous form stays 0 instead of taking the 3 on screen.
        QTest::newRow("previous leads back to previous") << 8 << 5 << 0 << 8 << 3 << 0 << 8 << 0;
        // A value beyond the known forms gives no target but is still recorded as current.
        // valuePastTheLastForm() checks the same case on a real window.
        QTest::newRow("past the last form") << 0 << 3 << 1 << 11 << 3 << 0 << 11 << 3;
        QTest::newRow("training results") << 0 << 4 << 3 << 9 << 3 << 9 << 9 << 3;
        QTest::newRow("loading form") << 4 << 4 << 3 << 7 << 3 << 7 << 7 << 3;
        QTest::newRow("the lab") << 0 << 3 << 1 << 10 << 3 << 10 << 10 << 3;
    }

    void navigation()
    {
        QFETCH(int, pending);
        QFETCH(int, current);
        QFETCH(int, previous);
        QFETCH(int, requested);
        QFETCH(int, actual);
        QFETCH(int, target);
        QFETCH(int, currentAfter);
        QFETCH(int, previousAfter);
        FormNavigation nav;
        // The columns are plain ints, so the rows can also hold values without an enumerator, such
        // as 11.
        nav.pendingForm = FormEnum(pending);
        nav.currentForm = FormEnum(current);
        nav.previousForm = FormEnum(previous);
        QCOMPARE(int(nav.request(FormEnum(requested), FormEnum(actual))), target);
        QCOMPARE(int(nav.currentForm), currentAfter);
        QCOMPARE(int(nav.previousForm), previousAfter);
        // request() may read the pending form but must leave it as it was, whichever branch it
        // takes.
        QCOMPARE(int(nav.pendingForm), pending);
    }

    void windowShell()
    {
        TestEnv::resetGlobals();
        MainWindow w;
        // The constructor alone must set the global pointer: this window is never shown and its
        // forms are not created by the test.
        QCOMPARE(mainWindow, &w);
        QCOMPARE(w.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(w.size(), QSize(1920, 1081));
        QCOMPARE(w.minimumSize(), QSize(1024, 768));
        QCOMPARE(w.maximumSize(), QSize(4096, 3112));
        QCOMPARE(w.palette().color(QPalette::WindowText), QColor(203, 203, 203));
        QWidget *central = w.findChild<QWidget *>(QStringLiteral("centralWidget"));
        QVERIFY(central);
        QCOMPARE(w.centralWidget(), central);
        QCOMPARE(central->layout()->contentsMargins(), QMargins());
        QVERIFY(!w.background.isNull());
    }

    void formsInOrder()
    {
        startWindow();
        QLayout *layout = window->centralWidget()->layout();
        const QList<QWidget *> expected = {form(FormLogin), form(FormChooseTraining), form(FormMenu),
                                           form(FormPreview), form(FormVideoPlayer), form(FormLoading),
                                           form(FormResults), form(FormTrainingResult)};
        // The training screen adds its full-screen video to the same layout; the forms keep
        // their order among the items.
        QList<QWidget *> forms;
        // Collects only the known forms, in layout order, so extra items between them do not
        // matter but a swapped or missing form does.
        for (int i = 0; i < layout->count(); ++i) {
            if (expected.contains(layout->itemAt(i)->widget()))
                forms << layout->itemAt(i)->widget();
        }
        QCOMPARE(forms, expected);
        for (QWidget *f : expected) {
            QCOMPARE(f->parentWidget(), window->centralWidget());
            // Only the menu is on screen, because startWindow() showed it; creating the other
            // forms must not show them.
            QCOMPARE(f->isVisible(), f == form(FormMenu));
        }
        QVERIFY(dialogForm);
        QCOMPARE(dialogForm->parentWidget(), window.get());
        QVERIFY(dialogForm->isHidden());
        QVERIFY(idle());
    }

    void formsReachTheWindow_data()
    {
        QTest::addColumn<int>("sender");
        QTest::newRow("login") << int(FormLogin);
        QTest::newRow("catalogue") << int(FormChooseTraining);
        QTest::newRow("video player") << int(FormVideoPlayer);
        QTest::newRow("results") << int(FormResults);
        QTest::newRow("preview") << int(FormPreview);
        QTest::newRow("menu") << int(FormMenu);
        QTest::newRow("training results") << int(FormTrainingResult);
    }

    // Every form's navigation and dialog signals reach the window.
    void formsReachTheWindow()
    {
        QFETCH(int, sender);
        startWindow();
        QWidget *w = form(FormEnum(sender));
        // Calling a signal by name emits it from the form, just as the form would do itself. The
        // result is false if the form has no such signal, so a missing declaration fails here and
        // a missing connection fails in the checks below.
        QVERIFY(QMetaObject::invokeMethod(w, "ShowDialogForm", Q_ARG(DialogOpt, DialogShutDown)));
        QVERIFY(dialogForm->isVisible());
        QVERIFY(!form(FormMenu)->isEnabled());
        QCOMPARE(dialogForm->dialogOpt, DialogShutDown);
        window->HideDialogForm();
        // Waits for the unblur to end, so the navigation check below starts from a window with no
        // effect running.
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        QVERIFY(QMetaObject::invokeMethod(w, "ShowNextForm", Q_ARG(FormEnum, FormResults)));
        QCOMPARE(window->navigation.currentForm, FormResults);
        QTRY_VERIFY_WITH_TIMEOUT(form(FormResults)->isVisible() && idle(), 10000);
    }

    // Fade out in 11 ticks of 0.1, switch, fade in in 11 ticks; the effect moves to the new form.
    void fade()
    {
        startWindow();
        QVector<double> opacities;
        QVector<QWidget *> holders;
        // Qt calls slots in the order they were connected. This one is connected after the window
        // was built and records each tick once the window has dealt with it, which is why the
        // first sample is 0.9 and not 1.0.
        connect(timer("opacityTimer"), &QTimer::timeout, this, [&] {
            opacities << window->opacity;
            holders << (form(FormMenu)->graphicsEffect() ? form(FormMenu)
                        : form(FormResults)->graphicsEffect() ? form(FormResults) : nullptr);
        });
        QSignalSpy effects(window.get(), &MainWindow::GraphicsEffect);

        QMetaObject::invokeMethod(window.get(), "ShowNextForm", Q_ARG(FormEnum, FormResults));
        QVERIFY(timer("opacityTimer")->isActive());
        QCOMPARE(timer("opacityTimer")->interval(), 25);
        QCOMPARE(nextWidget, form(FormResults));
        QCOMPARE(window->navigation.currentForm, FormResults);
        QCOMPARE(window->navigation.previousForm, FormMenu);
        // The two signals are the two turning points: OpacityMin when the old form is gone,
        // OpacityMax when the new one is fully in.
        QTRY_COMPARE_WITH_TIMEOUT(effects.count(), 2, 10000);
        QCOMPARE(effects.at(0).at(0).value<graphicsEffectActual>(), OpacityMin);
        QCOMPARE(effects.at(1).at(0).value<graphicsEffectActual>(), OpacityMax);

        QCOMPARE(opacities.size(), 22);
        // Ticks 0 to 9 go from 0.9 down to about 0 and still belong to the menu. For example, tick
        // 3 is 0.9 - 0.3 = 0.6.
        for (int i = 0; i < 10; ++i) {
            QVERIFY2(fuzzyEqual(opacities[i], 0.9 - 0.1 * i, 1e-9), qPrintable(QString::number(i)));
            QCOMPARE(holders[i], form(FormMenu));
        }
        // The eleventh tick makes the switch. Opacity must be exactly 0 here, with no rounding
        // remainder, and the effect already sits on the new form.
        QCOMPARE(opacities[10], 0.0);
        QCOMPARE(holders[10], form(FormResults));
        // Ticks 11 to 20 climb from 0.1 to about 1.0 on the new form; tick 15 is 0.1 * 5 = 0.5.
        for (int i = 11; i < 21; ++i) {
            QVERIFY2(fuzzyEqual(opacities[i], 0.1 * (i - 10), 1e-9), qPrintable(QString::number(i)));
            QCOMPARE(holders[i], form(FormResults));
        }
        // The last tick sets exactly 1.0 and takes the effect away, so neither form holds one and
        // the new form is painted normally again.
        QCOMPARE(opacities[21], 1.0);
        QCOMPARE(holders[21], nullptr);

        QVERIFY(idle());
        QVERIFY(form(FormMenu)->isHidden());
        // The form that left stays disabled as well as hidden, while the one that came in is
        // enabled.
        QVERIFY(!form(FormMenu)->isEnabled());
        QVERIFY(form(FormResults)->isVisible());
        QVERIFY(form(FormResults)->isEnabled());
        QCOMPARE(actualWidget, form(FormResults));
        QCOMPARE(actualForm, FormResults);
    }

    void requestForCurrentFormDoesNothing()
    {
        startWindow();
        QSignalSpy effects(window.get(), &MainWindow::GraphicsEffect);
        QMetaObject::invokeMethod(window.get(), "ShowNextForm", Q_ARG(FormEnum, FormMenu));
        QVERIFY(idle());
        QCOMPARE(form(FormMenu)->graphicsEffect(), nullptr);
        // No previous form was recorded, so the ignored request left the navigation history
        // untouched too.
        QCOMPARE(window->navigation.previousForm, FormNone);
        QTest::qWait(100);
        QVERIFY(effects.isEmpty());
        QVERIFY(form(FormMenu)->isVisible());
    }

    void valuePastTheLastForm()
    {
        startWindow();
        QMetaObject::invokeMethod(window.get(), "ShowNextForm", Q_ARG(FormEnum, FormEnum(11)));
        QVERIFY(idle());
        // The navigation state moves on to 11 although no widget belongs to it, so the screen and
        // the navigation state differ on purpose in this check.
        QCOMPARE(int(window->navigation.currentForm), 11);
        QCOMPARE(window->navigation.previousForm, FormMenu);
        QCOMPARE(form(FormMenu)->graphicsEffect(), nullptr);
        QVERIFY(form(FormMenu)->isVisible());
        QCOMPARE(actualWidget, form(FormMenu));
    }

    void previousForm_data()
    {
        QTest::addColumn<int>("start");
        QTest::newRow("from the menu") << int(FormMenu);
        QTest::newRow("from the history") << int(FormResults);
    }

    // The video player does not name itself in actualForm: FormPrevious leads back to the main
    // form it was opened from.
    void previousForm()
    {
        QFETCH(int, start);
        startWindow();
        // Starting from the menu needs no switch. A request for it would be ignored, and
        // switchTo() would wait in vain for the end of a fade.
        if (start != FormMenu)
            switchTo(FormEnum(start));
        switchTo(FormVideoPlayer);
        QCOMPARE(actualWidget, form(FormVideoPlayer));
        // The video player is now actualWidget while actualForm still names the start form. This
        // difference is what makes the way back work.
        QCOMPARE(int(actualForm), start);
        switchTo(FormPrevious);
        QCOMPARE(actualWidget, form(FormEnum(start)));
        QVERIFY(form(FormEnum(start))->isVisible());
        QVERIFY(form(FormVideoPlayer)->isHidden());
        QCOMPARE(int(window->navigation.currentForm), start);
    }

    // Blur in from 0: 24 ticks (1.5, 3.619, 5.301, 6.702 ... 18.719, 19); unblur in 10 ticks of 2.
    void blur()
    {
        startWindow();
        QVector<double> radii;
        connect(timer("blurTimer"), &QTimer::timeout, this, [&] {
            auto *effect = qobject_cast<QGraphicsBlurEffect *>(form(FormMenu)->graphicsEffect());
            // -1.0 marks a tick after which the menu carries no blur effect; it is not a radius.
            radii << (effect ? effect->blurRadius() : -1.0);
        });
        QSignalSpy effects(window.get(), &MainWindow::GraphicsEffect);

        window->ShowDialogForm(DialogShutDown);
        QVERIFY(!form(FormMenu)->isEnabled());
        QVERIFY(dialogForm->isVisible());
        QCOMPARE(timer("blurTimer")->interval(), 25);
        QTRY_COMPARE_WITH_TIMEOUT(effects.count(), 1, 10000);
        QCOMPARE(effects.at(0).at(0).value<graphicsEffectActual>(), BlurMax);
        QCOMPARE(radii.size(), 24);
        const double start[] = {1.5, 3.619, 5.301, 6.702};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(fuzzyEqual(radii[i], start[i], 0.0005), qPrintable(QString::number(radii[i])));
        QVERIFY2(fuzzyEqual(radii[22], 18.719, 0.0005), qPrintable(QString::number(radii[22])));
        // The last step lands exactly on 19 instead of running past it.
        QCOMPARE(radii[23], 19.0);
        for (int i = 1; i < radii.size(); ++i)
            QVERIFY(radii[i] > radii[i - 1]);

        // A second dialog over the blurred form does not blur again.
        window->ShowDialogForm(DialogDeleteVideo);
        QVERIFY(idle());
        QCOMPARE(dialogForm->dialogOpt, DialogDeleteVideo);

        // Cleared so that the samples below count the unblur ticks alone.
        radii.clear();
        window->HideDialogForm();
        QVERIFY(form(FormMenu)->isEnabled());
        QVERIFY(dialogForm->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(effects.count(), 2, 10000);
        QCOMPARE(effects.at(1).at(0).value<graphicsEffectActual>(), BlurMin);
        QCOMPARE(radii.size(), 10);
        // From 19 the ticks give 17, 15 and so on down to 1 at the ninth. A further step of 2
        // would pass 0, so the tenth removes the effect instead.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(radii[i], 17.0 - 2 * i);
        QCOMPARE(radii[9], -1.0); // the effect is gone after the last tick
        QCOMPARE(form(FormMenu)->graphicsEffect(), nullptr);
        QVERIFY(idle());
    }

    // A blur-in interrupted by an unblur, then a new blur: it continues from the radius reached.
    void blurInterrupted()
    {
        startWindow();
        window->ShowDialogForm(DialogShutDown);
        // Waits until the blur is well under way but short of 19, then turns it round. Below 6 it
        // is turned round again, so both reversals happen in the middle of a run.
        QTRY_VERIFY_WITH_TIMEOUT(window->blurRadius > 8.0, 10000);
        window->HideDialogForm();
        QTRY_VERIFY_WITH_TIMEOUT(window->blurRadius < 6.0, 10000);
        const double reached = window->blurRadius;
        // Makes sure the unblur had not finished yet; from 0 the next blur would be a fresh one
        // and prove nothing about continuing.
        QVERIFY(reached > 0.0);
        window->ShowDialogForm(DialogShutDown);
        auto *effect = qobject_cast<QGraphicsBlurEffect *>(form(FormMenu)->graphicsEffect());
        QVERIFY(effect);
        // Read before the next tick, so the effect must take over the radius reached, with no jump
        // to 0 or to the starting value of 1.5.
        QCOMPARE(effect->blurRadius(), reached);
        QVERIFY(window->blurStep > 0);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        QCOMPARE(window->blurRadius, 19.0);
        QCOMPARE(effect->blurRadius(), 19.0);
    }

    void blurBlursTheFormOnScreenOnly_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("shown window") << false;
        QTest::newRow("hidden window") << true;
    }

    void blurBlursTheFormOnScreenOnly()
    {
        QFETCH(bool, hidden);
        startWindow();
        // Hiding the window makes the menu invisible too, since a Qt widget is visible only if its
        // ancestors are.
        if (hidden)
            window->hide();
        window->ShowDialogForm(DialogTimeFinished);
        // Without a visible form no blur is started, but the form is still disabled and enabled
        // again, so input stays blocked under the dialog either way.
        QCOMPARE(timer("blurTimer")->isActive(), !hidden);
        QVERIFY(!form(FormMenu)->isEnabled());
        window->HideDialogForm();
        QVERIFY(form(FormMenu)->isEnabled());
        QVERIFY(dialogForm->isHidden());
    }

    // Armed by the training screen; the loading form comes at the end of the next unblur and the
    // target form 1000 ms later.
    void loadingInterlude()
    {
        startWindow();
        switchTo(FormPreview);
        window->ShowDialogForm(DialogStopTraining);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);

        // A dialog is open, so this call only arms the switch: no timer starts and the current
        // form stays the same until the dialog closes.
        QMetaObject::invokeMethod(window.get(), "ShowNextFormWithLoading", Q_ARG(FormEnum, FormPreview), Q_ARG(int, 1000));
        QVERIFY(idle());
        QCOMPARE(window->navigation.currentForm, FormPreview);

        QElapsedTimer sinceUnblur;
        // -1 means not seen yet. The slots below fill in only the first occurrence, so later ticks
        // and unblurs do not overwrite the times.
        qint64 loadingRequestedAt = -1;
        qint64 previewRequestedAt = -1;
        bool loadingOnScreenAtPreviewRequest = false;
        connect(window.get(), &MainWindow::GraphicsEffect, this, [&](graphicsEffectActual t) {
            if (t == BlurMin && loadingRequestedAt < 0) {
                loadingRequestedAt = sinceUnblur.elapsed();
                // When this slot sees the end of the unblur, the loading form must already be the
                // target of the next fade.
                QCOMPARE(nextWidget, form(FormLoading));
            }
        });
        connect(timer("opacityTimer"), &QTimer::timeout, this, [&] {
            // The preview as target together with a falling opacity is the fade-out of the loading
            // form. While the preview itself fades out, the target is the loading form, so that
            // phase does not match.
            if (previewRequestedAt < 0 && nextWidget == form(FormPreview) && window->opacityStep < 0) {
                previewRequestedAt = sinceUnblur.elapsed();
                loadingOnScreenAtPreviewRequest = actualWidget == form(FormLoading) && form(FormLoading)->isVisible();
            }
        });
        sinceUnblur.start();
        window->HideDialogForm();

        QTRY_VERIFY_WITH_TIMEOUT(form(FormLoading)->isVisible(), 10000);
        QVERIFY(loadingRequestedAt >= 0);
        QVERIFY(form(FormPreview)->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(form(FormPreview)->isVisible() && idle(), 15000);
        QVERIFY(loadingOnScreenAtPreviewRequest);
        // A coarse single-shot timer may fire up to 5 % early.
        QVERIFY2(previewRequestedAt - loadingRequestedAt >= 940,
                 qPrintable(QString::number(previewRequestedAt - loadingRequestedAt)));
        QCOMPARE(actualWidget, form(FormPreview));
        QVERIFY(!window->loadingArmed);

        // Disarmed: the next unblur switches nothing.
        window->ShowDialogForm(DialogStopTraining);
        window->HideDialogForm();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        // A fade takes 22 ticks of 25 ms, about 550 ms, so one started by this unblur would still
        // be running after 200 ms and idle() would be false.
        QTest::qWait(200);
        QVERIFY(idle());
        QCOMPARE(actualWidget, form(FormPreview));
    }

    // From the training results, with no dialog closing over them: the loading form comes at
    // once and the training screen 1000 ms later.
    void loadingWithoutDialog()
    {
        startWindow();
        switchTo(FormTrainingResult);
        QVERIFY(QMetaObject::invokeMethod(form(FormTrainingResult), "ShowNextFormWithLoading", Q_ARG(FormEnum, FormPreview),
                                          Q_ARG(int, 1000)));
        // With no unblur to wait for, nothing may stay armed; otherwise the next dialog to close
        // would bring up the loading form by surprise.
        QVERIFY(!window->loadingArmed);
        QCOMPARE(nextWidget, form(FormLoading));
        QTRY_VERIFY_WITH_TIMEOUT(form(FormLoading)->isVisible(), 5000);
        QVERIFY(form(FormTrainingResult)->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(form(FormPreview)->isVisible() && idle(), 10000);
        QVERIFY(form(FormLoading)->isHidden());
    }

    // A dialog asked for while a form fades out: the switch completes at once and the dialog
    // blurs the form that came in; nothing is left half faded.
    void dialogDuringFade()
    {
        startWindow();
        QMetaObject::invokeMethod(window.get(), "ShowNextForm", Q_ARG(FormEnum, FormResults));
        // Below 0.75 the fade has done a few steps. The opacity also passes such values on the way
        // back up, so the sign of the step is checked to prove that the menu is still fading out.
        QTRY_VERIFY_WITH_TIMEOUT(window->opacity < 0.75, 10000);
        QVERIFY(window->opacityStep < 0);
        window->ShowDialogForm(DialogDeleteVideo);
        QVERIFY(!timer("opacityTimer")->isActive());
        QCOMPARE(actualWidget, form(FormResults));
        QVERIFY(form(FormMenu)->isHidden());
        QCOMPARE(form(FormMenu)->graphicsEffect(), nullptr);
        // A widget holds one graphics effect at a time. The fade has to be finished first so that
        // its opacity effect and the blur do not compete for the same form.
        QVERIFY(qobject_cast<QGraphicsBlurEffect *>(form(FormResults)->graphicsEffect()));
        QVERIFY(!form(FormResults)->isEnabled());
        window->HideDialogForm();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        QCOMPARE(form(FormResults)->graphicsEffect(), nullptr);
        QVERIFY(form(FormResults)->isEnabled());
    }

    // "New Training" and then, while the menu is still fading out, "Settings": the second tap is
    // dropped, so no dialog opens over the catalogue. A form under a dialog takes no tap either.
    void noInputToAFormLeavingOrUnderADialog()
    {
        startWindow();
        // The spies count what the menu emits, so a tap that is dropped leaves the count unchanged
        // even if the window would have ignored the request.
        QSignalSpy dialogs(window->menu, &Menu::ShowDialogForm);
        QSignalSpy forms(window->menu, &Menu::ShowNextForm);
        auto *training = window->menu->findChild<QPushButton *>(QStringLiteral("trainingButton"));
        auto *settings = window->menu->findChild<QPushButton *>(QStringLiteral("camSettingsBtn"));
        QVERIFY(training && settings);

        QTest::mouseClick(training, Qt::LeftButton);
        QCOMPARE(forms.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(window->opacity < 0.75, 10000);
        // Confirms that the taps below fall into the fade-out. After it the menu would be hidden
        // and the test would show something else.
        QVERIFY(window->opacityStep < 0 && timer("opacityTimer")->isActive());
        QTest::mouseClick(settings, Qt::LeftButton);
        QTest::mouseClick(training, Qt::LeftButton);
        // The space bar also presses a button, so the keyboard has to be blocked as well as the
        // mouse.
        QTest::keyClick(settings, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        // Checked after the fade has ended, so a tap that was merely put off would show up here
        // too.
        QCOMPARE(dialogs.count(), 0);
        QCOMPARE(forms.count(), 1);
        QVERIFY(!dialogForm->isVisible());
        QCOMPARE(actualWidget, form(FormChooseTraining));

        // Back on the menu, the menu takes taps again; under a dialog it does not.
        switchTo(FormMenu);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        window->ShowDialogForm(DialogShutDown);
        QTest::mouseClick(training, Qt::LeftButton);
        QCOMPARE(forms.count(), 1);
        window->HideDialogForm();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        QTest::mouseClick(training, Qt::LeftButton);
        QCOMPARE(forms.count(), 2);
    }

    // A failed save of the user's data is said on screen, once while the message is open.
    void saveFailureIsShown()
    {
        startWindow();
        emit userStoreEvents()->saveFailed(QStringLiteral("/data/anna.usr"));
        // Both emits return at once, so the message must not wait in an event loop of its own. The
        // second failure finds the message open and adds no other box.
        emit userStoreEvents()->saveFailed(QStringLiteral("/data/anna.usr"));
        const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first()->isVisible());
        QVERIFY(boxes.first()->text().startsWith(QStringLiteral("Your data could not be saved.")));
        QTest::mouseClick(boxes.first()->button(QMessageBox::Ok), Qt::LeftButton);
        // Waits for the box to be destroyed and not just hidden, since findChildren() also finds
        // hidden children. Only then does the next failure open a new one.
        QTRY_VERIFY(window->findChildren<QMessageBox *>().isEmpty());
        emit userStoreEvents()->saveFailed(QString());
        QCOMPARE(window->findChildren<QMessageBox *>().size(), 1);
    }

    // A form switch while a dialog blurs the form: the opacity effect replaces the blur, and the
    // later unblur must not touch an effect that no longer exists.
    void switchDuringBlur()
    {
        startWindow();
        window->ShowDialogForm(DialogShutDown);
        QTRY_VERIFY_WITH_TIMEOUT(window->blurRadius > 5.0, 10000);
        switchTo(FormResults);
        // Qt deletes a widget's old effect when a new one is set, so blurEffect has to read as
        // null after the fade took over, and the radius starts again from 0.
        QVERIFY(window->blurEffect.isNull());
        QCOMPARE(window->blurRadius, 0.0);
        QCOMPARE(form(FormResults)->graphicsEffect(), nullptr);
        QSignalSpy effects(window.get(), &MainWindow::GraphicsEffect);
        window->HideDialogForm();
        // BlurMin is sent even though no blur is left to undo, so code waiting for the end of an
        // unblur, such as the armed loading form, still gets its signal.
        QTRY_VERIFY_WITH_TIMEOUT(effects.contains({QVariant::fromValue(BlurMin)}), 10000);
        QCOMPARE(form(FormResults)->graphicsEffect(), nullptr);
        QVERIFY(form(FormResults)->isVisible());
    }

    // A second request during a fade goes to the newer form.
    void requestDuringFade()
    {
        startWindow();
        QMetaObject::invokeMethod(window.get(), "ShowNextForm", Q_ARG(FormEnum, FormPreview));
        QTRY_VERIFY_WITH_TIMEOUT(window->opacity < 0.75, 10000);
        // The menu is still fading out towards the preview when this request comes. switchTo()
        // returns at the end of a fade-in, and the checks below make sure it was the one of the
        // newer form.
        switchTo(FormResults);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        QVERIFY(form(FormResults)->isVisible());
        QVERIFY(form(FormPreview)->isHidden());
        QVERIFY(form(FormMenu)->isHidden());
        for (FormEnum f : {FormMenu, FormPreview, FormResults})
            QCOMPARE(form(f)->graphicsEffect(), nullptr);
    }

    // Two separate parts of a dialog change at once (as a live preview and a camera list do).
    // The blurred form beneath is painted over the bounding rectangle of what is repainted; the
    // dialog panel must still cover everything between the two parts.
    void dialogStaysOnTopOfBlurredForm()
    {
        startWindow();
        // The dialog must lie inside the part of the window the test platform keeps pixels of.
        screenGeometry = window->screen()->geometry();
        window->ShowDialogForm(DialogShutDown);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        auto *dialog = dialogForm->findChild<DecisionDialog *>();
        auto *message = dialog->findChild<QLabel *>(QStringLiteral("text"));
        auto *no = dialog->findChild<QPushButton *>(QStringLiteral("leftBtn"));
        auto *yes = dialog->findChild<QPushButton *>(QStringLiteral("rightBtn"));
        QVERIFY(message && no && yes);
        QVERIFY(yes->isVisible());
        // The right button is the area to watch. It is mapped to window coordinates, because the
        // pixels compared below belong to the whole window.
        const QRect between(yes->mapTo(window.get(), QPoint(0, 0)), yes->size());
        // The two checks confirm that neither repainted part touches the watched area, so any
        // change in it comes from painting between the parts.
        QVERIFY(!QRect(message->mapTo(window.get(), QPoint(0, 0)), message->size()).intersects(between));
        QVERIFY(!QRect(no->mapTo(window.get(), QPoint(0, 0)), no->size()).intersects(between));

        auto *store = dynamic_cast<QImage *>(window->backingStore()->paintDevice());
        QVERIFY(store);
        // QImage::copy() fills areas outside the image with blank pixels, so without this check
        // two blank copies could compare as equal.
        QVERIFY(store->rect().contains(between));
        // repaint() paints at once and gives the reference image. update() below only schedules,
        // so both parts are painted together when the event loop runs again.
        window->repaint();
        const QImage before = store->copy(between);
        message->update();
        no->update();
        QTest::qWait(100);
        QCOMPARE(store->copy(between), before);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // logLines is the number of "fullscreen" debug messages the key press must produce. The
        // keypad Enter alone logs once, with Alt it logs twice and goes full screen, and Return on
        // the main keyboard does neither.
        QTest::addColumn<int>("logLines");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << false;
        QTest::newRow("Alt+keypad Enter") << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier) << 2 << true;
        QTest::newRow("Alt+Enter without keypad flag") << int(Qt::Key_Enter) << int(Qt::AltModifier) << 2 << true;
        QTest::newRow("Ctrl+Alt+keypad Enter") << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier) << 1 << false;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << 0 << false;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, logLines);
        QFETCH(bool, fullScreen);
        startWindow();
        window->setWindowState(Qt::WindowNoState);
        QVERIFY(!window->isFullScreen());
        // Each call expects one message, and Qt Test fails the test if an expected one does not
        // arrive. The calls must therefore come before the key press.
        for (int i = 0; i < logLines; ++i)
            QTest::ignoreMessage(QtDebugMsg, "fullscreen");
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        // sendEvent() delivers at once and takes no ownership, so the event can live on the stack
        // and the state can be checked right after.
        QCoreApplication::sendEvent(window.get(), &press);
        QCOMPARE(window->isFullScreen(), fullScreen);
    }

    // The request minimizes a full-screen window but turns a windowed one into full screen.
    void minimize_data()
    {
        QTest::addColumn<bool>("fullScreenBefore");
        QTest::addColumn<int>("stateAfter");
        QTest::newRow("full screen") << true << int(Qt::WindowMinimized);
        QTest::newRow("windowed") << false << int(Qt::WindowFullScreen);
    }

    void minimize()
    {
        QFETCH(bool, fullScreenBefore);
        QFETCH(int, stateAfter);
        startWindow();
        window->setWindowState(fullScreenBefore ? Qt::WindowFullScreen : Qt::WindowNoState);
        QVERIFY(QMetaObject::invokeMethod(window->loginForm, "minimize"));
        // Compares the whole set of state flags, so a window that is minimized but keeps its
        // full-screen flag would not pass.
        QCOMPARE(int(window->windowState()), stateAfter);
    }

    // The background is scaled once per window size, not at every paint.
    void backgroundCachedAtWindowSize()
    {
        startWindow();
        window->setWindowState(Qt::WindowNoState);
        window->resize(1280, 800);
        // grab() renders the window into a pixmap, which forces a paint and so fills the cache
        // without waiting for the screen.
        window->grab();
        QCOMPARE(window->scaledBackground.size(), window->centralWidget()->size());
        const qint64 key = window->scaledBackground.cacheKey();
        window->grab();
        window->repaint();
        // The cache key changes when the image is replaced or modified. The same key after two
        // more paints shows that the scaled image was reused.
        QCOMPARE(window->scaledBackground.cacheKey(), key);
        window->resize(1600, 900);
        window->grab();
        QCOMPARE(window->scaledBackground.size(), QSize(1600, 900));
        QVERIFY(window->scaledBackground.cacheKey() != key);
        // The source image keeps its full size. Each new window size has to be scaled from it,
        // since scaling an already scaled image would lose quality with each resize.
        QCOMPARE(window->background.size(), QImage(QStringLiteral(":/graphics/application_layout/background5.jpg")).size());
    }
};

// The test class with Q_OBJECT is defined in this source file and not in a header, so the moc
// output has to be included here, after the class.
KORVEX_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
