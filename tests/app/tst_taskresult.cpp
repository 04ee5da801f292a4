// A task trained from start to end on real station processes under Xvfb: the menu, the
// catalogue, the peg transfer with a short countdown, the results with a drop answered, and then
// DONE (the catalogue's card shows the attempt), the window closed or SIGTERM while the results
// are open (the result is stored unconfirmed, with its check unanswered).
//
// The station processes are this program started again with "--station <how>": it runs the
// station as main does (same window, same signal handling, same way out) and taps its way through
// as a trainee would.

#include "tests/common/stationsteps.h"
#include "tests/common/testenv.h"
#include "tests/common/wholestation.h"

#include "base/globals.h"
#include "app/mainwindow.h"
#include "app/shutdown.h"
#include "catalogue/choosetrainingform.h"
#include "catalogue/scenarioframe.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "widgets/infodialog.h"
#include "menu/menu.h"
#include "history/traininglog.h"
#include "training/previewform.h"
#include "widgets/timingsettingsdialog.h"
#include "training/trainingresultform.h"
#include "base/userrecord.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QTimer>

#include <csignal>
#include <functional>

namespace {

using namespace StationSteps;

// ---------------------------------------------------------------------------------------------
// The station side

int runStation(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    const QString how = QString::fromLatin1(argv[2]);
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    configPath = appData + QStringLiteral("/config.xml");
    MainWindow window;
    window.showFullScreen();
    window.setGeometry(window.screen()->geometry());
    installQuitSignals();

    QList<std::function<bool()>> steps;
    const auto openCatalogue = [&window] { return click(settled<Menu>(&window), "trainingButton"); };
    steps << openCatalogue;
    steps << [&window] {
        auto *catalogue = settled<ChooseTrainingForm>(&window);
        QScenarioFrame *card = catalogue ? pegTransferCard(catalogue) : nullptr;
        if (!card)
            return false;
        const QPoint point = card->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, point, card->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, card->mapToGlobal(point), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(card, &press);
        QCoreApplication::sendEvent(card, &release);
        return click(catalogue, "chooseButton");
    };
    // A countdown of 5 s instead of the task's 300, chosen in the timing dialog.
    steps << [&window] { return click(settled<PreviewForm>(&window), "settingsBtn"); };
    steps << [] {
        auto *timing = shownDialog<TimingSettingsDialog>();
        if (!timing)
            return false;
        auto *countdown = timing->findChild<QPushButton *>(QStringLiteral("stopwatch"));
        if (!countdown->isChecked())
            countdown->click();
        timing->findChild<QTimeEdit *>(QStringLiteral("timeEdit"))->setTime(QTime(0, 0, 5));
        return click(timing, "pushButton");
    };
    steps << [&window] { return !dialogForm->isVisible() && click(settled<PreviewForm>(&window), "recordBtn"); };
    steps << [] {
        if (!click(shownDialog<DecisionDialog>(), "rightBtn"))
            return false;
        say(QStringLiteral("training started"));
        return true;
    };
    steps << [] {
        auto *message = shownDialog<InfoDialog>();
        if (!message || dialogForm->dialogOpt != DialogTimeFinished)
            return false;
        say(QStringLiteral("time up"));
        return click(message, "pushButton");
    };
    steps << [&window] {
        // One object dropped.
        auto *results = settled<TrainingResultForm>(&window);
        if (!results || !click(results, "plusBtn"))
            return false;
        auto *verdict = results->findChild<QLabel *>(QStringLiteral("verdictLabel"));
        say(QStringLiteral("results shown: ") + verdict->text());
        return true;
    };
    if (how == QLatin1String("done")) {
        // DONE once the test has read the unconfirmed line (a slow test process, as in the
        // sanitizer build, would otherwise find it confirmed already).
        steps << [&window] {
            return QFile::exists(QDir::homePath() + QStringLiteral("/results-read"))
                && click(settled<TrainingResultForm>(&window), "doneBtn");
        };
        steps << [&window] { return click(settled<PreviewForm>(&window), "returnBtn"); };
        steps << openCatalogue;
        steps << [&window] {
            auto *catalogue = settled<ChooseTrainingForm>(&window);
            QScenarioFrame *card = catalogue ? pegTransferCard(catalogue) : nullptr;
            auto *progress = card ? card->findChild<QLabel *>(QStringLiteral("progressLabel")) : nullptr;
            if (!progress || !progress->isVisible())
                return false;
            say(QStringLiteral("card: ") + progress->text());
            QCoreApplication::quit();
            return true;
        };
    } else if (how == QLatin1String("close")) {
        steps << [&window] {
            window.close();
            return true;
        };
    }
    // Each step is tried every 100 ms until it works.
    QTimer driver;
    int next = 0;
    QObject::connect(&driver, &QTimer::timeout, &app, [&] {
        if (next < steps.size() && steps[next]())
            ++next;
    });
    QTimer::singleShot(1500, &driver, [&driver] { driver.start(100); });
    const int code = app.exec();
    finishRecordingsBeforeQuit();
    return code;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The test side

using TestEnv::waitFor;

class TestTaskResult : public QObject
{
    Q_OBJECT

private:
    WholeStation::PrivateDisplay display;

    QProcessEnvironment stationEnvironment(const QString &base) const
    {
        return WholeStation::stationEnvironment(base, display.name(), QStringLiteral("1280x720,15fps"));
    }

    // A configured station with one user who does not record; returns the user's folder.
    static QString prepareStation(const QString &base)
    {
        QDir(base).removeRecursively();
        return WholeStation::prepareStation(base);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("needs Xvfb (scripts/setup installs it)");
        QVERIFY2(display.start(QStringLiteral("1280x800")), "no Xvfb");
    }

    void taskResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("signal"); // sent once the results are shown
        QTest::newRow("DONE") << "done" << 0;
        QTest::newRow("window closed on the results") << "close" << 0;
        QTest::newRow("SIGTERM on the results") << "signal" << int(SIGTERM);
        QTest::newRow("SIGKILL on the results") << "signal" << int(SIGKILL);
    }

    void taskResult()
    {
        QFETCH(QString, how);
        QFETCH(int, signal);
        const QString base = TestEnv::root() + QStringLiteral("/task-") + how + QString::number(signal);
        const QString folder = prepareStation(base);

        QProcess station;
        station.setProcessEnvironment(stationEnvironment(base));
        station.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        station.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--station"), how});
        QVERIFY(station.waitForStarted());
        QString output;
        const bool shown = waitFor([&] {
            output += QString::fromUtf8(station.readAllStandardOutput());
            return output.contains(QLatin1String("results shown"));
        }, 60000);
        if (!shown)
            station.kill();
        QVERIFY2(shown, qPrintable(output));
        // The countdown ended the training; the result waits for the trainee.
        QVERIFY2(output.contains(QLatin1String("results shown: NOT YET")), qPrintable(output));
        // Its line is written already, unconfirmed: nothing is lost whatever ends the station now.
        const QVector<TrainingSession> ended = readTrainingLog(trainingLogPath(folder)).sessions;
        QCOMPARE(ended.size(), 1);
        QVERIFY(!ended.first().confirmed);
        QVERIFY(TestEnv::writeFile(base + QStringLiteral("/home/results-read"), QByteArray()));
        if (signal != 0)
            ::kill(pid_t(station.processId()), signal);
        QVERIFY(station.waitForFinished(30000));
        output += QString::fromUtf8(station.readAllStandardOutput());
        QCOMPARE(station.exitStatus(), signal == SIGKILL ? QProcess::CrashExit : QProcess::NormalExit);
        if (signal != SIGKILL)
            QCOMPARE(station.exitCode(), 0);

        const QVector<TrainingSession> sessions = readTrainingLog(trainingLogPath(folder)).sessions;
        QCOMPARE(sessions.size(), 1);
        const TrainingSession &result = sessions.first();
        QCOMPARE(result.scenarioId, 1);
        QCOMPARE(result.timer, TimerCountdown);
        QCOMPARE(result.countdownSeconds, 5);
        // A countdown of 5 s ends the training 6 s after it started.
        QVERIFY2(result.seconds >= 5 && result.seconds <= 7, qPrintable(QString::number(result.seconds)));
        const bool done = how == QLatin1String("done");
        QCOMPARE(result.answers, QVector<int>{done ? 1 : NotAnswered});
        QCOMPARE(int(result.verdict), int(done ? Verdict::NotYet : Verdict::None));
        QCOMPARE(result.confirmed, done);
        if (done)
            QVERIFY2(output.contains(QLatin1String("card: 0 of 2 passes in a row")), qPrintable(output));

        // The training's time went to the user's total when it ended.
        UserRecord user;
        user.overlayBytes(TestEnv::readFile(base + QStringLiteral("/data/Korvex/Meridan/Users/usr.usr")));
        QVERIFY2(user.totalTime >= 3, qPrintable(QString::number(user.totalTime)));
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--station") == 0)
        return runStation(argc, argv);
    TestEnv::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    TestTaskResult tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_taskresult.moc"
