// Two trainees share one station, on a real station process under Xvfb: each logs in by their
// tile and PIN, trains the peg transfer (a countdown of 5 s, nothing dropped: a pass), confirms it
// with DONE, looks at the catalogue's card and the history's PROGRESS, and logs out; then the
// other. Each sees only their own progress, and each training lands in its trainee's log alone.
//
// The station process is this program started again with "--station NAME PIN NAME PIN": it runs
// the station as main does and taps its way through as the trainees would.

#include "tests/common/stationsteps.h"
#include "tests/common/testenv.h"
#include "tests/common/wholestation.h"

#include "base/globals.h"
#include "app/mainwindow.h"
#include "app/shutdown.h"
#include "catalogue/choosetrainingform.h"
#include "catalogue/scenarioframe.h"
#include "history/traininglog.h"
#include "history/ui/resultslistform.h"
#include "menu/menu.h"
#include "training/previewform.h"
#include "training/trainingresultform.h"
#include "users/ui/loginform.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "widgets/infodialog.h"
#include "widgets/timingsettingsdialog.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QTimer>

#include <functional>

namespace {

using namespace StationSteps;

// ---------------------------------------------------------------------------------------------
// The station side

// What one trainee does, from the login form back to it.
void traineeSteps(QWidget *window, const QString &name, const QString &pin, QList<std::function<bool()>> *steps)
{
    *steps << [=] {
        // A step that returns false has done nothing yet. It is called again at the next tick, so
        // a missing form, a hidden list or an absent tile just means waiting.
        auto *login = settled<LoginForm>(window);
        auto *tiles = login ? login->findChild<QListWidget *>(QStringLiteral("traineeTiles")) : nullptr;
        if (!tiles || !tiles->isVisible())
            return false;
        const QList<QListWidgetItem *> found = tiles->findItems(name, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        // visualItemRect gives a place in the coordinates of the list's viewport, so the tap goes
        // to the viewport and not to the list itself.
        tap(tiles->viewport(), tiles->visualItemRect(found.first()).center());
        return true;
    };
    *steps << [=] {
        auto *login = settled<LoginForm>(window);
        auto *pad = login ? login->findChild<QWidget *>(QStringLiteral("pinPad")) : nullptr;
        if (!pad || !pad->isVisible())
            return false;
        // The pad is checked before the first key, because a step that gives up halfway is run
        // again and would enter its digits twice. PIN 2580 presses pinKey2, pinKey5, pinKey8 and
        // pinKey0, in that order.
        for (const QChar digit : pin)
            click(pad, qPrintable(QStringLiteral("pinKey") + digit));
        return click(login, "loginButton");
    };
    *steps << [=] {
        auto *menu = settled<Menu>(window);
        auto *who = menu ? menu->findChild<QLabel *>(QStringLiteral("currentUserLabel")) : nullptr;
        // The menu must show this trainee's name before anything is opened, or the second round
        // could go on under the first trainee's login.
        if (!who || who->text() != name)
            return false;
        say(name + QStringLiteral(" logged in"));
        return click(menu, "trainingButton");
    };
    *steps << [=] {
        auto *catalogue = settled<ChooseTrainingForm>(window);
        QScenarioFrame *card = catalogue ? pegTransferCard(catalogue) : nullptr;
        if (!card)
            return false;
        auto *progress = card->findChild<QLabel *>(QStringLiteral("progressLabel"));
        // A hidden label is reported as empty text. The test expects exactly that from a trainee
        // who has no training yet, and it would show here if the other's pass were counted.
        say(name + QStringLiteral(" card before: ") + (progress->isVisible() ? progress->text() : QString()));
        tap(card, card->rect().center());
        return click(catalogue, "chooseButton");
    };
    // A countdown of 5 s instead of the task's 300, chosen in the timing dialog.
    *steps << [=] { return click(settled<PreviewForm>(window), "settingsBtn"); };
    *steps << [] {
        auto *timing = shownDialog<TimingSettingsDialog>();
        if (!timing)
            return false;
        auto *countdown = timing->findChild<QPushButton *>(QStringLiteral("stopwatch"));
        // Clicking a checkable button that is already checked can switch it off, so the click is
        // made only when the countdown is not chosen yet.
        if (!countdown->isChecked())
            countdown->click();
        timing->findChild<QTimeEdit *>(QStringLiteral("timeEdit"))->setTime(QTime(0, 0, 5));
        return click(timing, "pushButton");
    };
    *steps << [=] { return !dialogForm->isVisible() && click(settled<PreviewForm>(window), "recordBtn"); };
    *steps << [] { return click(shownDialog<DecisionDialog>(), "rightBtn"); };
    *steps << [] {
        auto *message = shownDialog<InfoDialog>();
        // Only the message of the ended countdown is answered; another InfoDialog fails the
        // dialogOpt test and stays open. The countdown takes 5 s, so at one try every 100 ms this
        // step fails some fifty times before it works.
        return message && dialogForm->dialogOpt == DialogTimeFinished && click(message, "pushButton");
    };
    // Nothing dropped: one more, then one fewer.
    *steps << [=] {
        auto *results = settled<TrainingResultForm>(window);
        return results && click(results, "plusBtn") && click(results, "minusBtn");
    };
    *steps << [=] {
        auto *results = settled<TrainingResultForm>(window);
        auto *verdict = results ? results->findChild<QLabel *>(QStringLiteral("verdictLabel")) : nullptr;
        auto *done = results ? results->findChild<QPushButton *>(QStringLiteral("doneBtn")) : nullptr;
        // The button has to be enabled first. The verdict is then read before DONE is clicked,
        // while the result form is still the one shown.
        if (!verdict || !done || !done->isEnabled())
            return false;
        say(name + QStringLiteral(" result: ") + verdict->text());
        return click(results, "doneBtn");
    };
    *steps << [=] { return click(settled<PreviewForm>(window), "returnBtn"); };
    *steps << [=] { return click(settled<Menu>(window), "trainingButton"); };
    *steps << [=] {
        auto *catalogue = settled<ChooseTrainingForm>(window);
        QScenarioFrame *card = catalogue ? pegTransferCard(catalogue) : nullptr;
        auto *progress = card ? card->findChild<QLabel *>(QStringLiteral("progressLabel")) : nullptr;
        // Unlike the first visit to the catalogue, a hidden label is not accepted here: after a
        // confirmed pass the card has to show progress, so the step waits for it.
        if (!progress || !progress->isVisible())
            return false;
        say(name + QStringLiteral(" card after: ") + progress->text());
        // The way back may have either of two object names. The second is tried only if the first
        // click returns false.
        return click(catalogue, "returnButton") || click(catalogue, "returnBtn");
    };
    *steps << [=] { return click(settled<Menu>(window), "resultsButton"); };
    *steps << [=] { return click(settled<ResultsListForm>(window), "progressBtn"); };
    *steps << [=] {
        auto *history = settled<ResultsListForm>(window);
        auto *summary = history ? history->findChild<QLabel *>(QStringLiteral("progressSummary")) : nullptr;
        // The summary counts as ready once it is visible, not empty and no longer starts with
        // "Reading"; until then the step waits.
        if (!summary || !summary->isVisible() || summary->text().isEmpty() || summary->text().startsWith(QLatin1String("Reading")))
            return false;
        // The test reads the output line by line, so a summary of several lines is joined with " |
        // " into one. The replacement works on a copy, as replace changes the string it is called
        // on.
        say(name + QStringLiteral(" progress: ") + QString(summary->text()).replace(QLatin1Char('\n'), QLatin1String(" | ")));
        return click(history, "returnBtn");
    };
    *steps << [=] { return click(settled<Menu>(window), "returnButton"); };
    *steps << [=] {
        // Logging out has worked once the login form is back, which is also where the next
        // trainee's first step starts.
        if (!settled<LoginForm>(window))
            return false;
        say(name + QStringLiteral(" logged out"));
        return true;
    };
}

// Builds the whole list of steps before the event loop starts, then lets a timer work through it.
// The last step quits the application, so if any earlier step never succeeds the process keeps
// running until the test kills it.
int runStation(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    // AppDataLocation contains the application name, so the name has to be set before this call.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    configPath = appData + QStringLiteral("/config.xml");
    MainWindow window;
    window.showFullScreen();
    // Full screen is a request to the window manager. Setting the geometry as well fills the
    // screen even where no window manager answers.
    window.setGeometry(window.screen()->geometry());
    installQuitSignals();

    QList<std::function<bool()>> steps;
    // Names and PINs come in pairs after the program name and "--station". With two trainees argc
    // is 6, so i is 2 and then 4; a name without a PIN at the end is left out.
    for (int i = 2; i + 1 < argc; i += 2)
        traineeSteps(&window, QString::fromUtf8(argv[i]), QString::fromLatin1(argv[i + 1]), &steps);
    steps << [] {
        QCoreApplication::quit();
        return true;
    };
    // Each step is tried every 100 ms until it works.
    QTimer driver;
    int next = 0;
    QObject::connect(&driver, &QTimer::timeout, &app, [&] {
        // At most one step succeeds per tick, and the next one waits for the following tick, which
        // gives the interface time to react. The size check comes first so that a tick after the
        // last step does not read past the list.
        if (next < steps.size() && steps[next]())
            ++next;
    });
    // The first try comes 1.5 s after the start, which gives the window time to appear.
    QTimer::singleShot(1500, &driver, [&driver] { driver.start(100); });
    const int code = app.exec();
    // Called after the event loop has ended but while the window still exists, since the window is
    // destroyed when this function returns.
    finishRecordingsBeforeQuit();
    return code;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The test side

using TestEnv::waitFor;

// The display is a member, so the X server it starts outlives the station process, which is local
// to the test method.
class TestTwoTrainees : public QObject
{
    Q_OBJECT

    WholeStation::PrivateDisplay display;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the test methods of the class too.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("needs Xvfb (scripts/setup installs it)");
        QVERIFY2(display.start(QStringLiteral("1280x800")), "no Xvfb");
    }

    void eachSeesOnlyTheirOwnProgress()
    {
        const QString base = TestEnv::root() + QStringLiteral("/two");
        // The returned folder is the first trainee's recordings folder; its log is read at the
        // end.
        const QString usrFolder = WholeStation::prepareStation(base);
        const QString records = base + QStringLiteral("/data/Korvex/Meridan/Records/");
        UserRecord anna;
        anna.setName(QStringLiteral("Anna Berg"));
        anna.setPin(QStringLiteral("2580"));
        anna.setRecordingsFolder(records + QStringLiteral("Anna Berg/"));
        QVERIFY(QDir().mkpath(anna.recordingsFolder()));
        // The second trainee's file has to be on disk before the station starts, as the steps
        // expect a tile with that name.
        QVERIFY(TestEnv::writeFile(base + QStringLiteral("/data/Korvex/Meridan/Users/Anna Berg.usr"), anna.toBytes()));

        QProcess station;
        station.setProcessEnvironment(WholeStation::stationEnvironment(base, display.name(), QStringLiteral("1280x720,15fps")));
        // Standard error goes straight to the test's own output. Standard output stays readable
        // here, because the station's reports are taken from it.
        station.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        station.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--station"), QStringLiteral("usr"), QStringLiteral("1111"), QStringLiteral("Anna Berg"), QStringLiteral("2580")});
        QVERIFY(station.waitForStarted());
        QString output;
        const bool done = waitFor([&] {
            // The output is collected at each poll while the station runs, for at most 240000 ms,
            // which is four minutes.
            output += QString::fromUtf8(station.readAllStandardOutput());
            return station.state() == QProcess::NotRunning;
        }, 240000);
        if (!done)
            station.kill();
        station.waitForFinished(30000);
        // Picks up what the station wrote between the last poll and its end.
        output += QString::fromUtf8(station.readAllStandardOutput());
        QVERIFY2(done && station.exitStatus() == QProcess::NormalExit && station.exitCode() == 0, qPrintable(output));

        const QStringList lines = output.split(QLatin1Char('\n'));
        // Returns what follows the given start in the first matching line. For "station: usr
        // result: PASS" and "usr result: " it skips 9 + 12 characters and leaves "PASS". A missing
        // line gives "(none)", so it cannot be taken for a line with nothing after the start.
        const auto line = [&](const QString &start) {
            for (const QString &l : lines) {
                if (l.startsWith(QStringLiteral("station: ") + start))
                    return l.mid(9 + start.size());
            }
            return QStringLiteral("(none)");
        };
        for (const QString &name : {QStringLiteral("usr"), QStringLiteral("Anna Berg")}) {
            // An empty rest means that the line was found and ended there; a trainee who never got
            // this far would give "(none)".
            QCOMPARE(line(name + QStringLiteral(" logged out")), QString());
            QCOMPARE(line(name + QStringLiteral(" result: ")), QStringLiteral("PASS"));
            // Each starts on a card of their own, and after one pass sees one.
            QCOMPARE(line(name + QStringLiteral(" card before: ")), QString());
            // The second trainee has to read 1 here as well. A count shared between the two would
            // already stand at 2.
            const QString card = line(name + QStringLiteral(" card after: "));
            QVERIFY2(card.endsWith(QStringLiteral("1 of 2 passes in a row")), qPrintable(card));
            const QString progress = line(name + QStringLiteral(" progress: "));
            QVERIFY2(progress.endsWith(QStringLiteral(" in 1 session")), qPrintable(progress));
        }
        // Each training is in its own trainee's log, and only there.
        for (const QString &folder : {usrFolder, anna.recordingsFolder()}) {
            const QVector<TrainingSession> sessions = readTrainingLog(trainingLogPath(folder)).sessions;
            // The size is compared first because a failed QCOMPARE leaves the method, so first()
            // is not called on an empty list.
            QCOMPARE(sessions.size(), 1);
            QCOMPARE(sessions.first().verdict, Verdict::Pass);
            QVERIFY(sessions.first().confirmed);
        }
    }
};

int main(int argc, char *argv[])
{
    // The station role is decided before isolateHome and before a QApplication is made: runStation
    // makes its own, and the process keeps the environment the test gave it. At least one name and
    // PIN are needed, hence four arguments.
    if (argc >= 4 && qstrcmp(argv[1], "--station") == 0)
        return runStation(argc, argv);
    TestEnv::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    TestTwoTrainees tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_twotrainees.moc"
