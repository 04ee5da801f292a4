// Every way a recorded training can end, on real station processes under Xvfb: the stop
// question's YES, the countdown's end, the window closed, SIGTERM, and SIGKILL followed by a
// restart of the station binary. Each must leave one finished recording with its thumbnail in
// the user's folder, playable as ffprobe and GStreamer read it, and no working file.
//
// The station processes are this program started again with "--station <how>": it runs the
// station as main does (same window, same signal handling, same way out) and taps its way into a
// recorded training as a trainee would; "<how>" says how the training ends when it is not ended
// from outside.

#include "tests/common/mediaprobe.h"
#include "tests/common/testenv.h"
#include "tests/common/wholestation.h"

#include "simcam/simulatedcamera.h"
#include "base/globals.h"
#include "app/mainwindow.h"
#include "app/shutdown.h"
#include "camera/capturecontrol.h"
#include "camera/ui/videowidget.h"
#include "catalogue/choosetrainingform.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "menu/menu.h"
#include "base/userrecord.h"
#include "history/traininglog.h"
#include "tracking/trackfile.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>

namespace {

// The station processes of the sanitizer build run several times slower: waits for them last
// that much longer.
int slowdown()
{
    // Multiplies time limits only, so a 20000 ms limit becomes 60000 ms under the sanitizer. The 5
    // s and 8 s a training runs before it is ended are not scaled.
    return TestEnv::sanitized() ? 3 : 1;
}

// ---------------------------------------------------------------------------------------------
// The station side

template <class Dialog>
bool tapDialog(const char *buttonName)
{
    // A null dialogForm, a dialog not made yet and a hidden one all give false, which the driver
    // in runStation takes as "try again at the next tick".
    Dialog *dialog = dialogForm ? dialogForm->findChild<Dialog *>() : nullptr;
    auto *button = dialog && dialog->isVisible() ? dialog->template findChild<QPushButton *>(QLatin1String(buttonName)) : nullptr;
    if (!button)
        return false;
    button->click();
    return true;
}

// Prints "station: <what> <ms since the epoch>", the line stationTime picks apart. Both processes
// read the same machine clock, so these times can be compared directly with those the test takes
// itself.
void say(const char *what)
{
    printf("station: %s %lld\n", what, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    // stdout is a pipe here and therefore fully buffered. Without the flush the test would not see
    // "recording started" while the station runs, and SIGKILL would take the line with it.
    fflush(stdout);
}

// The steps and the driver's lambda hold references to locals of this function. That works because
// the event loop runs inside it, so the locals outlive every call.
int runStation(int argc, char *argv[])
{
    QApplication app(argc, argv);
    registerSimulatedCameras();
    // Must come before the AppDataLocation lookup, because Qt builds the application name into
    // that path: config.xml is looked for in .local/share/KorvexUnix under the home folder.
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    const QString how = QString::fromLatin1(argv[2]);
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    configPath = appData + QStringLiteral("/config.xml");
    MainWindow window;
    window.showFullScreen();
    // With no window manager on the display, the full-screen request alone need not resize the
    // window, so its geometry is set to the whole screen as well.
    window.setGeometry(window.screen()->geometry());
    installQuitSignals();

    QPushButton *start = nullptr;
    // A step returns true once its tap has been made. False leaves it current and runs it again
    // 100 ms later, so a step must bear being repeated.
    const auto steps = std::make_shared<QList<std::function<bool()>>>();
    *steps << [&window] {
        Menu *menu = window.findChild<Menu *>();
        auto *button = menu && menu->isVisible() ? menu->findChild<QPushButton *>(QStringLiteral("trainingButton")) : nullptr;
        if (button)
            button->click();
        return button != nullptr;
    };
    *steps << [&window] {
        auto *catalogue = window.findChild<ChooseTrainingForm *>();
        // Once the catalogue has faded in: a form on its way in or out takes no tap.
        const bool settled = catalogue && catalogue->isVisible() && !catalogue->graphicsEffect();
        auto *button = settled ? catalogue->findChild<QPushButton *>(QStringLiteral("freeTrainingBtn")) : nullptr;
        if (button)
            button->click();
        return button != nullptr;
    };
    *steps << [&window, &start] {
        // click() on a disabled button does nothing, so without the isEnabled() check the step
        // would count as done with no training asked for.
        start = window.findChild<QPushButton *>(QStringLiteral("recordBtn"));
        if (!start || !start->isVisible() || !start->isEnabled())
            return false;
        start->click();
        return true;
    };
    *steps << [] {
        // The time is printed after the click has returned. The countdown row of the test adds
        // 6000 ms to it to work out when the recording ended.
        if (!tapDialog<DecisionDialog>("rightBtn"))
            return false;
        say("training started");
        return true;
    };
    // "stop" appends steps 4, 5 and 6, "countdown" and "close" append step 4 only. "signal"
    // appends none: the station goes on recording until the signal from the test arrives.
    if (how == QLatin1String("stop")) {
        *steps << [&window] {
            // The press is sent straight to the video widget, with no release after it. It counts
            // only when a dialog has come up; otherwise the next tick presses again.
            VideoWidget *video = window.findChild<VideoWidget *>(QStringLiteral("fullScreenVideo"));
            const QPoint centre = video->rect().center();
            QMouseEvent press(QEvent::MouseButtonPress, centre, video->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(video, &press);
            return dialogForm->isVisible();
        };
        *steps << [] {
            // The end is timed before YES is tapped. If the tap has to be repeated, the line is
            // printed again and stationTime uses the first one.
            say("training stopped");
            return tapDialog<DecisionDialog>("rightBtn");
        };
        // The results follow; the station is closed over them, which stores them unconfirmed.
        *steps << [&window] {
            window.close();
            return true;
        };
    } else if (how == QLatin1String("countdown")) {
        *steps << [&window] {
            // A visible dialogForm is not enough, because the question after START is shown in it
            // too. dialogOpt tells the time-up message from that one.
            if (!dialogForm->isVisible() || dialogForm->dialogOpt != DialogTimeFinished)
                return false;
            say("training stopped");
            window.close();
            return true;
        };
    } else if (how == QLatin1String("close")) {
        *steps << [&window] {
            // This step has no condition of its own; the 5 s wait in the driver is what lets the
            // training run before the window closes.
            say("training stopped");
            window.close();
            return true;
        };
    }
    // Each step is tried every 100 ms until it works; the stop steps wait 5 s into the training.
    QTimer driver;
    int next = 0;
    QElapsedTimer sinceStart;
    bool recordingSeen = false;
    QObject::connect(&driver, &QTimer::timeout, &app, [&] {
        // Looked at every 100 ms, so the printed time can be about one tick later than the first
        // frame. The test's tolerance of 1 s or more absorbs that.
        if (!recordingSeen && liveViewRecording && captureThread && captureThread->framesRecorded() > 0) {
            recordingSeen = true;
            say("recording started");
        }
        // The timer keeps ticking after the last step. This return has to stay below the recording
        // check: in a "signal" run the steps are used up at YES, and the recording may only be
        // seen afterwards.
        if (next >= steps->size())
            return;
        // Steps: New Training, FREE TRAINING, START, YES, then the way the training ends.
        const bool stopping = next == 4 && how != QLatin1String("countdown");
        // Only step 4 waits; the steps after it follow one tick apart. sinceStart is valid here
        // because next reaches 4 only after step 3 has started it. A step inserted earlier would
        // shift both numbers.
        if (stopping && sinceStart.elapsed() < 5000)
            return;
        if ((*steps)[next]()) {
            if (next == 3)
                sinceStart.start();
            ++next;
        }
    });
    // The window gets 1.5 s to come up, so the first tap is tried about 1.6 s after this line.
    QTimer::singleShot(1500, &driver, [&driver] { driver.start(100); });
    const int code = app.exec();
    // Runs after the event loop has ended but while the window still exists, since window is
    // destroyed only when this function returns.
    finishRecordingsBeforeQuit();
    return code;
}

// ---------------------------------------------------------------------------------------------
// The test side

struct Probe {
    // The defaults are what a failed probe leaves behind: empty texts, a size of 0 x 0 and -1
    // seconds, which the comparisons in the tests then reject.
    QString codec, tag;
    int width = 0, height = 0;
    QString rate;
    double seconds = -1;
};

Probe ffprobe(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
                                        QStringLiteral("-show_streams"), QStringLiteral("-show_format"), file});
    // A missing program or a timeout is not reported here. The output then does not parse, root is
    // empty and the Probe keeps values that match no recording.
    p.waitForFinished(30000 * slowdown());
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    Probe probe;
    // Only the first stream is examined. With no streams, first() gives an undefined value and
    // toObject() an empty object, so nothing needs checking in between.
    const QJsonObject stream = root.value(QStringLiteral("streams")).toArray().first().toObject();
    probe.codec = stream.value(QStringLiteral("codec_name")).toString();
    probe.tag = stream.value(QStringLiteral("codec_tag_string")).toString();
    probe.width = stream.value(QStringLiteral("width")).toInt();
    probe.height = stream.value(QStringLiteral("height")).toInt();
    probe.rate = stream.value(QStringLiteral("r_frame_rate")).toString();
    probe.seconds = root.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString(QStringLiteral("-1")).toDouble();
    return probe;
}

// Gives the time of the first matching line, or -1 if there is none: "station: training stopped
// 1234" gives 1234. The text goes into the pattern unescaped, so it must not hold characters
// special to regular expressions.
qint64 stationTime(const QString &output, const char *what)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("station: %1 (\\d+)").arg(QLatin1String(what))).match(output);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// The pattern has to match the whole name, so "*.mp4" does not count a working file ending in
// ".mp4.part".
QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

using TestEnv::waitFor;

// Each test, and each data row, works in a folder of its own under the test root, while all
// stations share the one display started in initTestCase.
class TestTrainingEnd : public QObject
{
    Q_OBJECT

private:
    WholeStation::PrivateDisplay display;

    QProcessEnvironment stationEnvironment(const QString &base) const
    {
        return WholeStation::stationEnvironment(base, display.name(), QStringLiteral("1"));
    }

    // A configured station whose user records, optionally with a countdown; returns the user's
    // folder.
    static QString prepareStation(const QString &base, int countdownSeconds)
    {
        // Files left by an earlier run would upset the checks that exactly one recording is there.
        QDir(base).removeRecursively();
        UserRecord user;
        user.recordVideo = 1;
        // 0 seconds stands for no countdown: the timer stays off and the training runs until
        // something else ends it.
        user.timerOn = countdownSeconds > 0 ? 1 : 0;
        user.timerSeconds = countdownSeconds;
        return WholeStation::prepareStation(base, user);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so the tests below can rely on
        // these programs.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gst-discoverer-1.0")).isEmpty())
            QSKIP("needs Xvfb, ffprobe and gst-discoverer-1.0 (scripts/setup installs them)");
        QVERIFY2(display.start(QStringLiteral("1280x800")), "no Xvfb");
    }

    void trainingEnds_data()
    {
        // "how" goes to the station process as its argument, "signal" is sent by the test. A
        // signal of 0 means that the station ends the training itself.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("signal"); // sent 5 s (SIGTERM) or 8 s (SIGKILL) into the training
        QTest::newRow("stop question YES") << "stop" << 0;
        QTest::newRow("countdown ran out") << "countdown" << 0;
        QTest::newRow("window closed") << "close" << 0;
        QTest::newRow("SIGTERM") << "signal" << int(SIGTERM);
        QTest::newRow("SIGKILL, then a restart") << "signal" << int(SIGKILL);
    }

    void trainingEnds()
    {
        QFETCH(QString, how);
        QFETCH(int, signal);
        // Each character of the row's name that is not a letter, digit or underscore becomes an
        // underscore, so "SIGKILL, then a restart" gives the folder "end-SIGKILL__then_a_restart".
        const QString base = TestEnv::root() + QStringLiteral("/end-") + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W")), QStringLiteral("_"));
        const QString folder = prepareStation(base, how == QLatin1String("countdown") ? 5 : 0);

        QProcess station;
        station.setProcessEnvironment(stationEnvironment(base));
        // The station's own log (and a sanitizer's report) stays in the test's output.
        station.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        station.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--station"), how});
        QVERIFY(station.waitForStarted());
        // The working file appears when the recording starts, the first frame in it soon after.
        QString output;
        // Reading empties the process's buffer, so the pieces are collected in output. The times
        // in them are needed again after the station has ended.
        QVERIFY2(waitFor([&] {
                     output += QString::fromUtf8(station.readAllStandardOutput());
                     return output.contains(QLatin1String("recording started"));
                 }, 20000 * slowdown()),
                 "no recording started");
        QCOMPARE(filesIn(folder, QStringLiteral("*.mp4.part")).size(), 1);
        // Stays -1 unless the test sends a signal. Further down, that value is what makes the end
        // come from the station's own "training stopped" line.
        qint64 recordingTo = -1;
        if (signal != 0) {
            QTest::qWait(signal == SIGKILL ? 8000 : 5000);
            recordingTo = QDateTime::currentMSecsSinceEpoch();
            ::kill(pid_t(station.processId()), signal);
        }
        QVERIFY(station.waitForFinished(30000 * slowdown()));
        output += QString::fromUtf8(station.readAllStandardOutput());
        const qint64 recordingFrom = stationTime(output, "recording started");
        // A process ended by SIGKILL reports CrashExit, so a clean exit with code 0 is asked of
        // the other rows only. SIGTERM is among them: the station handles it and leaves normally.
        if (signal != SIGKILL) {
            QCOMPARE(station.exitStatus(), QProcess::NormalExit);
            QCOMPARE(station.exitCode(), 0);
        }
        // A countdown of 5 s ends the training 6 s after it started (00:00:00 shows for a second).
        if (how == QLatin1String("countdown"))
            recordingTo = stationTime(output, "training started") + 6000;
        else if (recordingTo < 0)
            recordingTo = stationTime(output, "training stopped");
        // A station that never printed "training stopped" leaves -1 here, and the test fails with
        // all the station's output as its message.
        QVERIFY2(recordingTo > 0, qPrintable(output));

        if (signal == SIGKILL) {
            // The killed station must have left its working file behind, or the restart below
            // would have nothing to finish.
            QCOMPARE(filesIn(folder, QStringLiteral("*.mp4.part")).size(), 1);
            // The station binary itself, started again, finishes the recording.
            QProcess restart;
            restart.setProcessEnvironment(stationEnvironment(base));
            restart.setProcessChannelMode(QProcess::ForwardedChannels);
            restart.start(QStringLiteral(KORVEX_STATION_BINARY), QStringList());
            QVERIFY(restart.waitForStarted());
            // Waits for both signs, no working file and one finished file. The outcome is checked
            // only after the restarted station has been stopped, so a failure does not leave it
            // running.
            const bool finished = waitFor([&] { return filesIn(folder, QStringLiteral("*.part")).isEmpty() && filesIn(folder, QStringLiteral("*.mp4")).size() == 1; }, 20000 * slowdown());
            ::kill(pid_t(restart.processId()), SIGTERM);
            QVERIFY(restart.waitForFinished(20000 * slowdown()));
            QCOMPARE(restart.exitCode(), 0);
            QVERIFY2(finished, qPrintable(filesIn(folder, QStringLiteral("*")).join(QLatin1Char(' '))));
        }

        const QStringList videos = filesIn(folder, QStringLiteral("*.mp4"));
        QCOMPARE(videos.size(), 1);
        QCOMPARE(filesIn(folder, QStringLiteral("*.part")), QStringList());
        QCOMPARE(filesIn(folder, QStringLiteral("*.tmp")), QStringList());
        // The two are joined without a separator, so prepareStation must return the folder with a
        // slash at its end.
        const QString video = folder + videos.first();
        // "a.mp4" has its thumbnail in "ami.png". The size of a missing file is 0, so this catches
        // a missing thumbnail as well as an empty one.
        QVERIFY2(QFileInfo(QString(video).replace(QStringLiteral(".mp4"), QStringLiteral("mi.png"))).size() > 0, "no thumbnail");

        const Probe probe = ffprobe(video);
        QCOMPARE(probe.codec, QStringLiteral("mpeg4"));
        QCOMPARE(probe.tag, QStringLiteral("mp4v"));
        QCOMPARE(QSize(probe.width, probe.height), QSize(1280, 720));
        // ffprobe gives the rate as a fraction, here 20 frames per second, and it is compared as
        // text.
        QCOMPARE(probe.rate, QStringLiteral("20/1"));
        const double recorded = (recordingTo - recordingFrom) / 1000.0;
        const QString seconds = QStringLiteral("file %1 s, recorded %2 s").arg(probe.seconds).arg(recorded);
        // A killed station may lose the last moments, so the range is lopsided: with 8 s recorded,
        // the file may last 6 to 9 s. The other rows allow 1 s either way, 7 to 9 s for the same
        // recording.
        if (signal == SIGKILL)
            QVERIFY2(probe.seconds >= recorded - 2 && probe.seconds <= recorded + 1, qPrintable(seconds));
        else
            QVERIFY2(qAbs(probe.seconds - recorded) <= 1.0, qPrintable(seconds));
        // A second, independent reader has to agree on the length to within 0.2 s, so a file that
        // only one of them reads properly does not pass.
        const double gst = gstreamerSeconds(video);
        QVERIFY2(qAbs(gst - probe.seconds) <= 0.2, qPrintable(QStringLiteral("GStreamer %1 s, ffprobe %2 s").arg(gst).arg(probe.seconds)));

        // The instruments' track beside the recording, and their figures in the training's log
        // line, however the training ended, except when the station was killed.
        const QString track = trackFilePath(video);
        const QVector<TrainingSession> logged = readTrainingLog(trainingLogPath(folder)).sessions;
        if (signal == SIGKILL) {
            QVERIFY(!QFile::exists(track));
        } else {
            TrackFileHeader header;
            QVector<TrackSample> samples;
            QString error;
            QVERIFY2(readTrackFile(track, &header, &samples, &error), qPrintable(error));
            QCOMPARE(header.picture, cv::Size(1280, 720));
            QVERIFY2(samples.size() >= 30, qPrintable(QString::number(samples.size())));
            // The track has to reach nearly to the end of the video: for a file of 5 s the last
            // sample must lie at 3500 ms or later. The size check above makes last() valid.
            QVERIFY(samples.last().tMs >= (probe.seconds - 1.5) * 1000);
            QCOMPARE(logged.size(), 1);
            // motion can be unset, so it is checked before the next line looks inside it; likewise
            // the size check guards first().
            QVERIFY(logged.first().motion);
            QVERIFY(logged.first().motion->metrics.right.visible_s > 1);
        }

        // The session's time was saved, except when the station was killed.
        UserRecord user;
        user.overlayBytes(TestEnv::readFile(base + QStringLiteral("/data/Korvex/Meridan/Users/usr.usr")));
        if (signal != SIGKILL)
            QVERIFY2(user.totalTime >= 2, qPrintable(QString::number(user.totalTime)));
    }

    // Without a window manager (nobody honours a full-screen request) the station's window still
    // covers the screen, no larger and no smaller.
    void windowCoversTheScreen()
    {
        // Only this test needs xwininfo, so its absence skips this test and leaves the others
        // running.
        if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("needs xwininfo (x11-utils)");
        const QString base = TestEnv::root() + QStringLiteral("/covers");
        prepareStation(base, 0);
        QProcess station;
        station.setProcessEnvironment(stationEnvironment(base));
        station.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        station.start(QStringLiteral(KORVEX_STATION_BINARY), QStringList());
        QVERIFY(station.waitForStarted());
        QString windows;
        const bool covered = waitFor([&] {
            QProcess info;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // xwininfo has to look at the private display; the test process's own DISPLAY may name
            // another one or none.
            environment.insert(QStringLiteral("DISPLAY"), display.name());
            info.setProcessEnvironment(environment);
            info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
            info.waitForFinished(5000);
            windows = QString::fromUtf8(info.readAllStandardOutput());
            // The dot does not match a line break, so name and geometry must stand in the same
            // line of the list. The white space on both sides keeps a size such as 1280x8000 from
            // matching.
            return windows.contains(QRegularExpression(QStringLiteral("\"MainWindow\".*\\s1280x800\\+0\\+0\\s")));
        }, 20000);
        ::kill(pid_t(station.processId()), SIGTERM);
        // The station is stopped before the result is judged, so that a window of the wrong size
        // does not leave a process behind.
        QVERIFY(station.waitForFinished(20000));
        QVERIFY2(covered, qPrintable(windows));
    }

    void secondStation_data()
    {
        QTest::addColumn<bool>("sameAccount");
        QTest::newRow("started again by the same account") << true;
        QTest::newRow("another account on the same data location") << false;
    }

    // A second station started while the first records says it is already running and quits;
    // the first one's recording goes on untouched and is finished whole.
    void secondStation()
    {
        QFETCH(bool, sameAccount);
        const QString base = TestEnv::root() + (sameAccount ? QStringLiteral("/second-same") : QStringLiteral("/second-other"));
        const QString folder = prepareStation(base, 0);
        // The other account has its own home and configuration, but its recordingPath names the
        // first station's data folder. A lock kept in the home folder alone would not stop it.
        const QString otherBase = base + QStringLiteral("-account");
        QDir(otherBase).removeRecursively();
        TestEnv::writeFile(otherBase + QStringLiteral("/home/.local/share/KorvexUnix/config.xml"),
                           QStringLiteral("<application_params>\n <language>en</language>\n <recordingPath>%1</recordingPath>\n"
                                          " <selected_camera>simulated:video0</selected_camera>\n</application_params>\n")
                               .arg(base + QStringLiteral("/data/"))
                               .toUtf8());
        TestEnv::writeFile(otherBase + QStringLiteral("/station.ini"), "[station]\ndefault_pin=1111\n");

        QProcess first;
        first.setProcessEnvironment(stationEnvironment(base));
        // "stop" makes the first station end its training by itself about 5 s after the start. The
        // second one is started as soon as the recording is seen, to fall within that time.
        first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--station"), QStringLiteral("stop")});
        QVERIFY(first.waitForStarted());
        QString output;
        QVERIFY2(waitFor([&] {
                     output += QString::fromUtf8(first.readAllStandardOutput());
                     return output.contains(QLatin1String("recording started"));
                 }, 20000 * slowdown()),
                 "no recording started");

        QProcess second;
        second.setProcessEnvironment(stationEnvironment(sameAccount ? base : otherBase));
        second.start(QStringLiteral(KORVEX_STATION_BINARY), QStringList());
        QVERIFY(second.waitForStarted());
        // The state is polled because waitForFinished() returns false for a process that has
        // already ended. The same holds for the first station below, which may end while the
        // second is being waited for.
        QVERIFY2(waitFor([&] { return second.state() == QProcess::NotRunning; }, 30000 * slowdown()), "the second station keeps running");
        // The second station's error output is not forwarded as in the other tests, because its
        // message is read here.
        const QString said = QString::fromUtf8(second.readAllStandardError());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        // Code 1 with a normal exit means that the station turned itself away; a crash would fail
        // the check above.
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(said.contains(QLatin1String("Station already running")), qPrintable(said));

        QVERIFY(waitFor([&] { return first.state() == QProcess::NotRunning; }, 30000 * slowdown()));
        output += QString::fromUtf8(first.readAllStandardOutput());
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        const QStringList videos = filesIn(folder, QStringLiteral("*.mp4"));
        QCOMPARE(videos.size(), 1);
        QCOMPARE(filesIn(folder, QStringLiteral("*.part")), QStringList());
        const Probe probe = ffprobe(folder + videos.first());
        // Both times come from the first station's own output. If the second one had cut the
        // recording short, the file would be shorter than this span.
        const double recorded = (stationTime(output, "training stopped") - stationTime(output, "recording started")) / 1000.0;
        QVERIFY2(qAbs(probe.seconds - recorded) <= 1.0, qPrintable(QStringLiteral("file %1 s, recorded %2 s").arg(probe.seconds).arg(recorded)));
        const double gst = gstreamerSeconds(folder + videos.first());
        QVERIFY2(qAbs(gst - probe.seconds) <= 0.2, qPrintable(QStringLiteral("GStreamer %1 s, ffprobe %2 s").arg(gst).arg(probe.seconds)));
    }
};

int main(int argc, char *argv[])
{
    // Checked before isolateHome, so that a station process keeps the home folder its test gave
    // it. At least three arguments are required because runStation reads argv[2], and it makes the
    // process's one QApplication itself.
    if (argc >= 3 && qstrcmp(argv[1], "--station") == 0)
        return runStation(argc, argv);
    TestEnv::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix"));
    TestTrainingEnd tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_trainingend.moc"
