/*
 * Drives the video player form and its slider through real recordings and synthetic mouse input,
 * using Qt Test. Three files are written once, a playable recording, random bytes and a recording
 * cut in half, and the tests share them. Before a test the globals and the data folder are reset,
 * a user is created and logged in, and a new player is built; afterwards the player is deleted.
 * Most playback tests set the path, show the form, wait until the back end reports a length, then
 * press buttons and poll, because loading, seeking and the end of the file arrive asynchronously.
 * Pure arithmetic and the slider on its own are tested first, without any media.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "app/mainwindow.h"
#include "menu/menu.h"
#include "history/ui/slider.h"
#include "history/ui/videoplayer.h"
#include "history/ui/trackpath.h"
#include "camera/ui/cameratracking.h"
#include "tracking/trackfile.h"
#include "users/userstore.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSignalSpy>
#include <QGraphicsVideoItem>
#include <QGraphicsView>
#include <QSlider>
#include <QTranslator>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

// The player's back end (GStreamer) on a busy two-core machine: generous waits.
constexpr int LoadMs = 30000;

// A recording as the station writes it: 'mp4v', 1280 x 720, 20 frames a second, frames seconds
// long / 20. Each frame differs, so a decoded picture is never a copy of the one before.
bool writeRecording(const QString &path, int frames)
{
    // The frame rate fixes the length: 50 frames at 20 a second make 2500 ms, the figure behind
    // the 00:00:02 texts in the playback tests.
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 20.0,
                           cv::Size(1280, 720));
    if (!writer.isOpened())
        return false;
    cv::Mat frame(720, 1280, CV_8UC3);
    for (int i = 0; i < frames; ++i) {
        // The second channel rises by one a frame, from 90, and would stop changing at 255, so
        // frames differ in colour only up to about 165 of them.
        frame.setTo(cv::Scalar(40, 90 + i, 160));
        // The square moves 20 pixels a frame. In a 50-frame recording it ends with its left edge
        // at 980 and its right edge at 1100, still inside the 1280 pixels.
        cv::rectangle(frame, cv::Rect(20 * i, 300, 120, 120), cv::Scalar(240, 240, 240), cv::FILLED);
        writer.write(frame);
    }
    // The container is completed on release. Without it the size below, and any reader, would see
    // an unfinished file.
    writer.release();
    return QFileInfo(path).size() > 10;
}

// How many of this process's open files are the file at path.
int openDescriptors(const QString &path)
{
    // Links under /proc name the resolved path, so the path is made canonical before comparing.
    // The file has to exist, as canonicalFilePath gives an empty string otherwise.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    // The entries are symbolic links. QDir::System also lists those leading to sockets and pipes,
    // which simply do not match the target.
    const QFileInfoList fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo &fd : fds)
        count += fd.symLinkTarget() == target ? 1 : 0;
    return count;
}

// Both icons drawn at the size the button shows them.
bool sameIcon(const QIcon &shown, const char *resource)
{
    const QSize size(50, 50);
    // QIcon has no comparison of its own, so both are rendered and compared pixel by pixel.
    return shown.pixmap(size).toImage() == QIcon(QString::fromLatin1(resource)).pixmap(size).toImage();
}

const char PlayIcon[] = ":/graphics/common_icons/play.png";
const char PauseIcon[] = ":/graphics/common_icons/pause.png";

} // namespace

// The fixture. Player and counter are renewed for each test, while the three video paths are set
// once and stay the same for the whole run.
class TestVideoPlayer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each test, for tables around
    // each row. A slot ending in _data fills the table for the slot of the same name without the
    // ending.
    void initTestCase();
    void init();
    void cleanup();

    void playbackArithmetic_data();
    void playbackArithmetic();
    void seekArithmetic_data();
    void seekArithmetic();

    void sliderPress_data();
    void sliderPress();
    void sliderPressOnTheHandle();
    void sliderDragAndRelease();
    void sliderSetValue_data();
    void sliderSetValue();
    void sliderKeepsItsValueWhenResized();
    void sliderWithoutRoomToMove();

    void playsToTheEnd();
    void pauseAndResume();
    void stopGoesBackToTheStart();
    void seekThroughTheSlider_data();
    void seekThroughTheSlider();
    void dragWhilePlaying();
    void seekWhileStopped_data();
    void seekWhileStopped();
    void hideStopsAndReleasesTheFile();
    void everyShowStartsAfresh();
    void volumeFromTheUserRecord_data();
    void volumeFromTheUserRecord();
    void volumeStoredOnReturn();
    void noUserKeepsTheVolumeToItself();
    void returnGoesToTheMainForm_data();
    void returnGoesToTheMainForm();
    void unplayableFile_data();
    void unplayableFile();
    void goodFileAfterABadOne();
    void loadThatNeverEnds();
    void pathRelativeToTheWorkingFolder();
    void pictureFitsTheView();
    void recentPathOfATrack_data();
    void recentPathOfATrack();
    void pathFromTheTrackFile();
    void textsFollowTheLanguage();
    void touchFeedback_data();
    void touchFeedback();
    void inTheMainWindow();

private:
    void showPlayer(const QString &path);
    void waitPlaying();
    UserRecord userOnDisk() const;
    // Looked up again at each call, so it follows whichever player the pointer holds at the
    // moment, including the main window's own in the last test.
    QMediaPlayer *media() const { return player->findChild<QMediaPlayer *>(); }
    QPushButton *button(const char *name) const { return TestEnv::child<QPushButton>(player, name); }
    QLabel *label(const char *name) const { return TestEnv::child<QLabel>(player, name); }
    Slider *seekBar() const { return TestEnv::child<Slider>(player, "slider"); }
    QSlider *volume() const { return TestEnv::child<QSlider>(player, "volume"); }
    // The knob is a child button of the slider; its x is the left edge of the handle, which is
    // what the tests compare.
    static QPushButton *handleOf(Slider *slider) { return TestEnv::child<QPushButton>(slider, "pushButton"); }

    // Filled by initTestCase before the first data function runs, so the tables may use these
    // paths as well.
    QString goodVideo;
    QString garbageVideo;
    QString truncatedVideo;
    // Owned by the fixture, except in inTheMainWindow, where it points to a child of the window
    // and must be cleared before cleanup.
    VideoPlayer *player = nullptr;
    int ends = 0; // how often the player reported the end of the file
};

void TestVideoPlayer::initTestCase()
{
    // FormEnum has to be known to the meta-type system, so that QSignalSpy can record it from
    // ShowNextForm and Q_ARG can pass it by name.
    qRegisterMetaType<FormEnum>();
    qRegisterMetaType<DialogOpt>();
    const QString folder = TestEnv::root() + QStringLiteral("/videos/");
    QVERIFY(QDir().mkpath(folder));
    goodVideo = folder + QStringLiteral("2021_03_04T09_05_07.mp4");
    QVERIFY(writeRecording(goodVideo, 50));

    // Random bytes under a recording's name.
    garbageVideo = folder + QStringLiteral("2021_03_04T09_06_00.mp4");
    QByteArray noise(200000, '\0');
    // A fixed seed gives the same noise in each run, so a failure on this file can be repeated.
    quint32 seed = 12345;
    for (char &c : noise) {
        // A linear congruential step. The unsigned product wraps at 32 bits by definition, and the
        // top byte is taken because the low bits of such a generator repeat after short cycles.
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    QVERIFY(TestEnv::writeFile(garbageVideo, noise));

    // The first half of a good recording, as a power cut leaves it: no index.
    truncatedVideo = folder + QStringLiteral("2021_03_04T09_07_00.mp4");
    // Read only after writeRecording has released the file, so the half is taken from a complete
    // recording.
    const QByteArray whole = TestEnv::readFile(goodVideo);
    QVERIFY(TestEnv::writeFile(truncatedVideo, whole.left(whole.size() / 2)));
}

void TestVideoPlayer::init()
{
    // The order matters: globals first, since the paths used next are globals, then an empty data
    // folder with its subfolders, and only then the user, whose record is stored there.
    TestEnv::resetGlobals();
    QDir(dataPath).removeRecursively();
    QDir().mkpath(dataPath);
    createDataDirectories();
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    QVERIFY(loginByPin(QStringLiteral("1234")));
    // The form RETURN leads back to unless a test sets another one before the player is shown.
    actualForm = FormResults;
    player = new VideoPlayer;
    player->resize(1280, 800);
    ends = 0;
    // Counts the signal rather than reading the status later: the player goes back to the start
    // after the end, so a poll could miss the moment. The connection dies with the media player,
    // so a deleted player cannot add to the count.
    connect(media(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        ends += status == QMediaPlayer::EndOfMedia ? 1 : 0;
    });
}

void TestVideoPlayer::cleanup()
{
    // Deleting null does nothing, which inTheMainWindow relies on.
    delete player;
    player = nullptr;
}

// Hands the path over and shows the form. A failed check in here leaves only this helper; the
// calling test goes on, already marked as failed.
void TestVideoPlayer::showPlayer(const QString &path)
{
    // The form takes its file from this global when it is shown, so it must be set before show().
    currentVideoPath = path;
    player->show();
    // Until the first position report.
    QCOMPARE(label("time")->text(), QStringLiteral("00:00:00/00:00:00"));
    QVERIFY(QTest::qWaitForWindowExposed(player));
}

void TestVideoPlayer::waitPlaying()
{
    // Two separate waits: the playing state alone does not tell that the length has arrived, and
    // many tests read the duration or the time text right afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(media()->state(), QMediaPlayer::PlayingState, LoadMs);
    // The first position report: the length is known and shown.
    QTRY_VERIFY_WITH_TIMEOUT(label("time")->text() != QStringLiteral("00:00:00/00:00:00"), LoadMs);
}

// Parses the stored file anew at each call, so a test can tell what was saved from what only
// changed in currentUser.
UserRecord TestVideoPlayer::userOnDisk() const
{
    UserRecord record;
    record.overlayBytes(TestEnv::readFile(usersPath + QStringLiteral("anna.usr")));
    return record;
}

void TestVideoPlayer::playbackArithmetic_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << qint64(2500) << 0 << QStringLiteral("00:00:00/00:00:02");
    // 1999 * 100 / 2500 is 79.96, cut to 79. The times are cut the same way: 1999 ms shows as 1 s
    // and 2500 ms as 2 s.
    QTest::newRow("fraction cut off") << qint64(1999) << qint64(2500) << 79 << QStringLiteral("00:00:01/00:00:02");
    QTest::newRow("end") << qint64(2500) << qint64(2500) << 100 << QStringLiteral("00:00:02/00:00:02");
    QTest::newRow("hour and a half") << qint64(2700000) << qint64(5400000) << 50
                                     << QStringLiteral("00:45:00/01:30:00");
    // A length of zero gives -1, a value outside 0 to 100, instead of a division by zero; the
    // position is still shown.
    QTest::newRow("length not known yet") << qint64(1000) << qint64(0) << -1 << QStringLiteral("00:00:01/00:00:00");
    // 90000000 ms is 25 hours. The text is a time of day, so the hours wrap at 24 and it shows
    // 01:00:00.
    QTest::newRow("day and more") << qint64(90000000) << qint64(90000000) << 100
                                  << QStringLiteral("01:00:00/01:00:00");
}

void TestVideoPlayer::playbackArithmetic()
{
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(int, percent);
    QFETCH(QString, text);
    QCOMPARE(playbackPercent(position, duration), percent);
    QCOMPARE(playbackTimeText(position, duration), text);
}

void TestVideoPlayer::seekArithmetic_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<QString>("text");
    QTest::newRow("left end") << 0 << qint64(2500) << qint64(0) << QStringLiteral("00:00:00/00:00:02");
    // 50 * 2500 / 100 is 1250 ms, and the text cuts that to whole seconds, 00:00:01.
    QTest::newRow("middle") << 50 << qint64(2500) << qint64(1250) << QStringLiteral("00:00:01/00:00:02");
    QTest::newRow("right end") << 100 << qint64(2500) << qint64(2500) << QStringLiteral("00:00:02/00:00:02");
    QTest::newRow("hour and a half") << 100 << qint64(5400000) << qint64(5400000)
                                     << QStringLiteral("01:30:00/01:30:00");
    // With no length, any percentage seeks to 0. Unlike the playback text, this one is zero on
    // both sides, since the position itself derives from the length.
    QTest::newRow("length not known yet") << 60 << qint64(0) << qint64(0) << QStringLiteral("00:00:00/00:00:00");
}

void TestVideoPlayer::seekArithmetic()
{
    QFETCH(int, percent);
    QFETCH(qint64, duration);
    QFETCH(qint64, target);
    QFETCH(QString, text);
    QCOMPARE(seekTarget(percent, duration), target);
    QCOMPARE(seekTimeText(percent, duration), text);
}

// A slider 330 pixels wide: the handle travels 300.
void TestVideoPlayer::sliderPress_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("percent");
    // The handle is centred on the press: 0 - 15 is -15, which is held at 0.
    QTest::newRow("left edge") << 0.0 << 0 << 0;
    QTest::newRow("half a handle in") << 15.0 << 0 << 0;
    // 89.6 - 15 is 74.6, rounded to 75; 75 * 100 / 300 is 25 percent. Cutting instead of rounding
    // would give 74.
    QTest::newRow("quarter, rounded") << 89.6 << 75 << 25;
    QTest::newRow("middle") << 165.0 << 150 << 50;
    QTest::newRow("right end") << 315.0 << 300 << 100;
    // 329 - 15 is 314, beyond the travel, so it is held at 300.
    QTest::newRow("right edge") << 329.0 << 300 << 100;
}

void TestVideoPlayer::sliderPress()
{
    QFETCH(double, x);
    QFETCH(int, left);
    QFETCH(int, percent);
    // The two functions are checked first, then the widget with the same numbers, so a failure
    // shows whether the arithmetic or the event handling is at fault.
    QCOMPARE(sliderHandleLeft(x, 300), left);
    QCOMPARE(sliderPercent(left, 300), percent);

    Slider slider;
    slider.resize(330, 30);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy moved(&slider, &Slider::userMove);
    // Built by hand because QTest::mousePress takes whole pixels and one row needs x = 89.6.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 12), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
    // The press alone reports the position; no release is needed for a tap to count.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), percent);
    QCOMPARE(handleOf(&slider)->pos(), QPoint(left, 0));
    QVERIFY(slider.isDragging());
}

// A finger on the knob itself: the press reaches the bar through the window, as a real touch does.
void TestVideoPlayer::sliderPressOnTheHandle()
{
    // An event sent straight to the slider would skip the knob lying on top. Going through the
    // window lets Qt find the widget under the point, so a knob that swallowed the press would
    // fail the test.
    QWidget window;
    window.resize(400, 100);
    auto *slider = new Slider(&window);
    slider->setGeometry(20, 30, 330, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    slider->setValue(50);
    const QPoint knob = handleOf(slider)->geometry().center();
    QSignalSpy moved(slider, &Slider::userMove);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, slider->mapTo(&window, knob + QPoint(10, 0)));
    QCOMPARE(moved.count(), 1);
    // The press is 10 pixels right of the knob's middle and the handle is centred on it again. A
    // handle 30 wide at 150 has its centre at 164, so the new left is 164 + 10 - 15 = 159, or 53
    // percent.
    QCOMPARE(moved.at(0).at(0).toInt(), sliderPercent(knob.x() + 10 - 15, 300));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, slider->mapTo(&window, knob + QPoint(10, 0)));
    QVERIFY(!slider->isDragging());
}

void TestVideoPlayer::sliderDragAndRelease()
{
    Slider slider;
    slider.resize(330, 30);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy moved(&slider, &Slider::userMove);

    // Moves without a press do nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(200, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &hover);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(handleOf(&slider)->x(), 0);

    // Less the 15 of half a handle, the three points are 30, 240 and 585. Out of 300 that makes 10
    // and 80 percent, and the last is held at 100.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(45, 10));
    QMouseEvent drag(QEvent::MouseMove, QPointF(255, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &drag);
    QMouseEvent beyond(QEvent::MouseMove, QPointF(600, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &beyond);
    QCOMPARE(moved.count(), 3);
    QCOMPARE(moved.at(0).at(0).toInt(), 10);
    QCOMPARE(moved.at(1).at(0).toInt(), 80);
    QCOMPARE(moved.at(2).at(0).toInt(), 100);
    QCOMPARE(handleOf(&slider)->x(), 300);

    // Playback reports do not pull the handle from the finger.
    slider.setValue(20);
    QCOMPARE(handleOf(&slider)->x(), 300);

    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));
    // The release ends the drag without reporting again, so a listener gets one report for the
    // press and one for each move.
    QCOMPARE(moved.count(), 3);
    QVERIFY(!slider.isDragging());
    // Now the same call is obeyed: 20 percent of 300 is 60.
    slider.setValue(20);
    QCOMPARE(handleOf(&slider)->x(), 60);

    // After the release a move is a hover again.
    QMouseEvent after(QEvent::MouseMove, QPointF(100, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &after);
    QCOMPARE(moved.count(), 3);
}

void TestVideoPlayer::sliderSetValue_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("left");
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("a third") << 33 << 99;
    QTest::newRow("end") << 100 << 300;
    // Values outside 0 to 100 are held at the ends, so a position slightly past the length cannot
    // push the handle off the bar.
    QTest::newRow("past the end") << 104 << 300;
    QTest::newRow("below zero") << -3 << 0;
}

void TestVideoPlayer::sliderSetValue()
{
    QFETCH(int, percent);
    QFETCH(int, left);
    QCOMPARE(sliderHandleLeftFor(percent, 300), left);
    Slider slider;
    slider.resize(330, 30);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    // Moves the handle away from 0 first, or the rows expecting 0 would pass even if setValue did
    // nothing.
    slider.setValue(50);
    slider.setValue(percent);
    QCOMPARE(handleOf(&slider)->pos(), QPoint(left, 0));
}

void TestVideoPlayer::sliderKeepsItsValueWhenResized()
{
    Slider slider;
    slider.resize(330, 30);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.setValue(50);
    QCOMPARE(handleOf(&slider)->x(), 150);
    slider.resize(630, 30);
    // The percentage survives, not the pixel: 50 percent is 150 of 300 and, on the wider bar, 300
    // of 600.
    QCOMPARE(handleOf(&slider)->x(), 300);
}

void TestVideoPlayer::sliderWithoutRoomToMove()
{
    Slider slider;
    // As wide as the handle, so the travel is 0. The press must still be reported, as 0 percent,
    // without dividing by the travel.
    slider.resize(30, 30);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy moved(&slider, &Slider::userMove);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(25, 10));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 0);
    slider.setValue(70);
    QCOMPARE(handleOf(&slider)->x(), 0);
}

void TestVideoPlayer::playsToTheEnd()
{
    showPlayer(goodVideo);
    QCOMPARE(actualWidget, player);
    QCOMPARE(button("returnBtn")->text(), QStringLiteral("RETURN"));
    // Searched inside its frame, so that the plain name "label" finds the volume caption.
    QCOMPARE(TestEnv::child<QLabel>(TestEnv::child<QFrame>(player, "frame_2"), "label")->text(), QStringLiteral("VOLUME:"));
    waitPlaying();
    QVERIFY(sameIcon(button("playBtn")->icon(), PauseIcon));
    QCOMPARE(button("playBtn")->accessibleName(), QStringLiteral("Pause"));
    // Only the length is compared, as the position in front of the slash is already moving.
    QVERIFY(label("time")->text().endsWith(QStringLiteral("/00:00:02")));
    // The tolerance of 100 ms is two frames.
    QVERIFY2(qAbs(media()->duration() - 2500) <= 100, qPrintable(QString::number(media()->duration())));
    QVERIFY(!label("message")->isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, LoadMs);
    // Only "not playing" is required, so a player resting paused on its first frame passes as well
    // as a stopped one.
    QVERIFY(media()->state() != QMediaPlayer::PlayingState);
    QVERIFY(sameIcon(button("playBtn")->icon(), PlayIcon));
    QCOMPARE(button("playBtn")->accessibleName(), QStringLiteral("Play"));

    // Stopped at its start, as after STOP, and it stays stopped.
    QTRY_COMPARE_WITH_TIMEOUT(label("time")->text(), QStringLiteral("00:00:00/00:00:02"), LoadMs);
    QCOMPARE(handleOf(seekBar())->x(), 0);
    // Long enough for a restart to show itself, had the return to the start set playback going
    // again.
    QTest::qWait(1500);
    QVERIFY(media()->state() != QMediaPlayer::PlayingState);
    QVERIFY(!label("message")->isVisible());

    // Play runs the recording again, to its end.
    QTest::mouseClick(button("playBtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(media()->state(), QMediaPlayer::PlayingState, LoadMs);
    QVERIFY(sameIcon(button("playBtn")->icon(), PauseIcon));
    // The second run must bring its own end, so the count goes from 1 to 2.
    QTRY_COMPARE_WITH_TIMEOUT(ends, 2, LoadMs);
    QVERIFY(!label("message")->isVisible());
}

void TestVideoPlayer::pauseAndResume()
{
    showPlayer(goodVideo);
    waitPlaying();
    QTest::mouseClick(button("playBtn"), Qt::LeftButton);
    QCOMPARE(media()->state(), QMediaPlayer::PausedState);
    QVERIFY(sameIcon(button("playBtn")->icon(), PlayIcon));
    // Over the 1200 ms waited, running playback would move far more than the 50 ms allowed, which
    // is one frame.
    const qint64 at = media()->position();
    QTest::qWait(1200);
    QCOMPARE(media()->state(), QMediaPlayer::PausedState);
    QVERIFY2(qAbs(media()->position() - at) < 50, qPrintable(QStringLiteral("%1 -> %2").arg(at).arg(media()->position())));

    QTest::mouseClick(button("playBtn"), Qt::LeftButton);
    QCOMPARE(media()->state(), QMediaPlayer::PlayingState);
    QVERIFY(sameIcon(button("playBtn")->icon(), PauseIcon));
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, LoadMs);
}

void TestVideoPlayer::stopGoesBackToTheStart()
{
    showPlayer(goodVideo);
    waitPlaying();
    QTest::mouseClick(button("stopBtn"), Qt::LeftButton);
    QVERIFY(media()->state() != QMediaPlayer::PlayingState);
    QVERIFY(sameIcon(button("playBtn")->icon(), PlayIcon));
    QTRY_COMPARE_WITH_TIMEOUT(label("time")->text(), QStringLiteral("00:00:00/00:00:02"), 5000);
    // Stopped stays stopped, at the start (the back end reports the frame it shows).
    QTest::qWait(1500);
    QVERIFY(media()->state() != QMediaPlayer::PlayingState);
    QVERIFY2(media()->position() <= 150, qPrintable(QString::number(media()->position())));
    // The same allowance as the line above, in slider terms: 150 of 2500 ms is 6 percent.
    QVERIFY(handleOf(seekBar())->x() <= sliderHandleLeftFor(6, seekBar()->width() - SliderHandleSize));

    // Set up before the click, so its first entry belongs to the new run. A value under 1000 ms
    // shows that the run began near the start and not where STOP was pressed.
    QSignalSpy reports(media(), &QMediaPlayer::positionChanged);
    QTest::mouseClick(button("playBtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(media()->state(), QMediaPlayer::PlayingState, LoadMs);
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, LoadMs);
    QVERIFY(!reports.isEmpty());
    QVERIFY2(reports.first().at(0).toLongLong() < 1000, qPrintable(reports.first().at(0).toString()));
}

void TestVideoPlayer::seekThroughTheSlider_data()
{
    QTest::addColumn<double>("fromX");   // press, as a fraction of the handle's travel
    QTest::addColumn<double>("toX");     // release after a drag (same as fromX: a tap)
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    // The point lies left of the handle's middle at its leftmost place, so it has to be held at 0
    // percent.
    QTest::newRow("tap at the left end") << -0.1 << -0.1 << 0 << QStringLiteral("00:00:00/00:00:02");
    QTest::newRow("tap in the middle") << 0.5 << 0.5 << 50 << QStringLiteral("00:00:01/00:00:02");
    // Pressed at a fifth of the travel and dragged to one and a half times its length, which is
    // held at 100 percent.
    QTest::newRow("drag beyond the right end") << 0.2 << 1.5 << 100 << QStringLiteral("00:00:02/00:00:02");
}

// Seeks made while paused, so the position reached can be read back at rest.
void TestVideoPlayer::seekThroughTheSlider()
{
    QFETCH(double, fromX);
    QFETCH(double, toX);
    QFETCH(int, percent);
    QFETCH(QString, text);
    showPlayer(goodVideo);
    waitPlaying();
    QTest::mouseClick(button("playBtn"), Qt::LeftButton);
    QCOMPARE(media()->state(), QMediaPlayer::PausedState);

    Slider *bar = seekBar();
    const int travel = bar->width() - SliderHandleSize;
    // Adds half a handle, so a fraction of 0 or 1 puts the pointer where the handle's middle rests
    // at that end.
    const auto at = [travel](double fraction) { return QPoint(int(fraction * travel) + 15, 15); };
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at(fromX));
    if (toX != fromX) {
        QMouseEvent drag(QEvent::MouseMove, at(toX), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &drag);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at(toX));
    // The text follows the finger at once, computed from the percentage, before the back end has
    // reached the place.
    QCOMPARE(label("time")->text(), text);

    // Computed from the length the back end reports, which may differ a little from 2500 ms. The
    // 150 ms allowed below are three frames.
    const qint64 target = seekTarget(percent, media()->duration());
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(media()->position() - target) <= 150,
                              qPrintable(QStringLiteral("at %1, sought %2").arg(media()->position()).arg(target)), LoadMs);
    // A seek never turns playback back on.
    QTest::qWait(1000);
    QCOMPARE(media()->state(), QMediaPlayer::PausedState);
    QVERIFY(sameIcon(button("playBtn")->icon(), PlayIcon));
}

void TestVideoPlayer::dragWhilePlaying()
{
    showPlayer(goodVideo);
    waitPlaying();
    Slider *bar = seekBar();
    // The middle of the handle at the left end, so the press leaves it at 0 and the move by two
    // pixels puts it at 2.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    QMouseEvent drag(QEvent::MouseMove, QPoint(15 + 2, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &drag);
    QCOMPARE(handleOf(bar)->x(), 2);

    // Playback goes on and reports positions; the handle stays under the finger.
    QSignalSpy reports(media(), &QMediaPlayer::positionChanged);
    // Past 500 ms the played share is about a fifth of the bar, so a handle that followed playback
    // would be well away from 2.
    QTRY_VERIFY_WITH_TIMEOUT(reports.count() >= 2 && media()->position() > 500, LoadMs);
    QCOMPARE(handleOf(bar)->x(), 2);

    // Lifted: the next report moves it to the playing position.
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(17, 15));
    QTRY_VERIFY_WITH_TIMEOUT(handleOf(bar)->x() > 2, LoadMs);
}

void TestVideoPlayer::seekWhileStopped_data()
{
    QTest::addColumn<bool>("toTheEnd");
    QTest::newRow("after STOP") << false;
    QTest::newRow("after the end") << true;
}

// Stopped, the trainee taps the middle of the bar, then play: playback goes on from there.
void TestVideoPlayer::seekWhileStopped()
{
    QFETCH(bool, toTheEnd);
    showPlayer(goodVideo);
    waitPlaying();
    if (toTheEnd)
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, LoadMs);
    else
        QTest::mouseClick(button("stopBtn"), Qt::LeftButton);
    // The return to the start has to be over before the tap, or its late report could overwrite
    // the time just sought.
    QTRY_COMPARE_WITH_TIMEOUT(label("time")->text(), QStringLiteral("00:00:00/00:00:02"), LoadMs);

    Slider *bar = seekBar();
    // Half the width less half a handle is half the travel, so this is 50 percent, or 1250 ms of
    // 2500, shown as 00:00:01.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, 15));
    QCOMPARE(label("time")->text(), QStringLiteral("00:00:01/00:00:02"));
    QTest::qWait(1000);
    QVERIFY(media()->state() != QMediaPlayer::PlayingState);
    QCOMPARE(label("time")->text(), QStringLiteral("00:00:01/00:00:02"));
    // The back end may report a frame near the sought place, so the handle may lie up to a
    // twentieth of the bar away.
    QVERIFY(qAbs(handleOf(bar)->x() - sliderHandleLeftFor(50, bar->width() - SliderHandleSize)) <= bar->width() / 20);

    QSignalSpy reports(media(), &QMediaPlayer::positionChanged);
    // Already 1 in the row that played to the end and 0 after STOP, so the next end is counted
    // from here.
    const int endsBefore = ends;
    QTest::mouseClick(button("playBtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(media()->state(), QMediaPlayer::PlayingState, LoadMs);
    QTRY_COMPARE_WITH_TIMEOUT(ends, endsBefore + 1, LoadMs);
    QVERIFY(!label("message")->isVisible());
    // That run started in the second half (after its end the file waits at the start again).
    QVERIFY(!reports.isEmpty());
    QVERIFY2(reports.first().at(0).toLongLong() >= 1000, qPrintable(reports.first().at(0).toString()));
}

void TestVideoPlayer::hideStopsAndReleasesTheFile()
{
    showPlayer(goodVideo);
    waitPlaying();
    // Shows that the count can see the file at all; without this the zero below would prove
    // nothing.
    QVERIFY(openDescriptors(goodVideo) > 0);
    player->hide();
    QCOMPARE(media()->state(), QMediaPlayer::StoppedState);
    QVERIFY(media()->media().isNull());
    // Polled, since the back end may close the file a little after the media has been cleared.
    QTRY_COMPARE_WITH_TIMEOUT(openDescriptors(goodVideo), 0, 5000);
    // The file can go now, as a deletion from the history does.
    QVERIFY(QFile::copy(goodVideo, goodVideo + QStringLiteral(".copy")));
    QVERIFY(QFile::remove(goodVideo + QStringLiteral(".copy")));
}

void TestVideoPlayer::everyShowStartsAfresh()
{
    showPlayer(goodVideo);
    waitPlaying();
    // The handle must have left 0 first, or the reset checked after the second show would not be
    // visible.
    QTRY_VERIFY_WITH_TIMEOUT(handleOf(seekBar())->x() > 0, LoadMs);
    player->hide();

    player->show();
    QCOMPARE(label("time")->text(), QStringLiteral("00:00:00/00:00:00"));
    QCOMPARE(handleOf(seekBar())->x(), 0);
    waitPlaying();
    QVERIFY(media()->position() < 2000);
}

void TestVideoPlayer::volumeFromTheUserRecord_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("silent") << 0; // equal to the slider's start: must still reach the player
    QTest::newRow("low") << 30;
    QTest::newRow("full") << 100;
}

void TestVideoPlayer::volumeFromTheUserRecord()
{
    QFETCH(int, stored);
    currentUser->volume = stored;
    // Stored as well as set, so record and file agree before the form is shown.
    QVERIFY(saveCurrentUser());
    showPlayer(goodVideo);
    QCOMPARE(volume()->value(), stored);
    QCOMPARE(media()->volume(), stored);
    waitPlaying();
    // Checked a second time because loading the file must not change the volume set before it.
    QCOMPARE(media()->volume(), stored);
}

void TestVideoPlayer::volumeStoredOnReturn()
{
    currentUser->volume = 40;
    QVERIFY(saveCurrentUser());
    showPlayer(goodVideo);
    volume()->setValue(70);
    QCOMPARE(media()->volume(), 70);
    // Moving the slider changes the sound at once, but the stored record keeps its old value until
    // RETURN is pressed.
    QCOMPARE(userOnDisk().volume, 40);

    QTest::mouseClick(button("returnBtn"), Qt::LeftButton);
    QCOMPARE(currentUser->volume, 70);
    QCOMPARE(userOnDisk().volume, 70);
    // The rest of the record is untouched.
    QCOMPARE(userOnDisk().toBytes(), currentUser->toBytes());

    // The next showing starts at the stored volume.
    player->hide();
    // Moved while hidden, so the 70 expected below can only come from the user record being read
    // again at the show.
    volume()->setValue(10);
    player->show();
    QCOMPARE(volume()->value(), 70);
    QCOMPARE(media()->volume(), 70);
}

void TestVideoPlayer::noUserKeepsTheVolumeToItself()
{
    const QByteArray before = TestEnv::readFile(usersPath + QStringLiteral("anna.usr"));
    // Without a user there is no record to read or write. RETURN must still work, leave anna's
    // file as it was, and the slider keeps its own value over a hide and show.
    currentUser = nullptr;
    showPlayer(goodVideo);
    volume()->setValue(20);
    QSignalSpy next(player, &VideoPlayer::ShowNextForm);
    QTest::mouseClick(button("returnBtn"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(TestEnv::readFile(usersPath + QStringLiteral("anna.usr")), before);
    player->hide();
    player->show();
    QCOMPARE(volume()->value(), 20);
    QCOMPARE(media()->volume(), 20);
}

void TestVideoPlayer::returnGoesToTheMainForm_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("path");
    // The enum travels through the table as an int and is cast back in the test.
    QTest::newRow("history") << int(FormResults) << goodVideo;
    QTest::newRow("menu") << int(FormMenu) << goodVideo;
    QTest::newRow("history, missing file") << int(FormResults) << QStringLiteral("/nonexistent/a.mp4");
}

void TestVideoPlayer::returnGoesToTheMainForm()
{
    QFETCH(int, from);
    QFETCH(QString, path);
    actualForm = FormEnum(from);
    showPlayer(path);
    // Showing the player does not itself change the current form; that value is what RETURN must
    // carry in its signal.
    QCOMPARE(actualForm, FormEnum(from));
    QSignalSpy next(player, &VideoPlayer::ShowNextForm);
    QVERIFY(button("returnBtn")->isEnabled());
    QTest::mouseClick(button("returnBtn"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.at(0).at(0).value<FormEnum>(), FormEnum(from));
}

void TestVideoPlayer::unplayableFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("This recording cannot be found.");
    const QString damaged = QStringLiteral("This recording cannot be played. The file may be damaged or incomplete.");
    QTest::newRow("missing") << TestEnv::root() + QStringLiteral("/videos/2020_01_01T00_00_00.mp4") << missing;
    // An empty path and a folder count as missing, not as damaged: the form has to tell a regular
    // file from anything else.
    QTest::newRow("no recording chosen") << QString() << missing;
    QTest::newRow("a folder") << TestEnv::root() + QStringLiteral("/videos") << missing;
    // These files exist, so the failure comes to light only when the back end tries to load them.
    // Hence the long wait in the test.
    QTest::newRow("random bytes") << garbageVideo << damaged;
    QTest::newRow("cut short") << truncatedVideo << damaged;
}

void TestVideoPlayer::unplayableFile()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    showPlayer(path);
    QTRY_VERIFY_WITH_TIMEOUT(label("message")->isVisible(), LoadMs);
    QCOMPARE(label("message")->text(), message);
    QVERIFY(!button("playBtn")->isEnabled());
    QVERIFY(!button("stopBtn")->isEnabled());
    QVERIFY(!seekBar()->isEnabled());
    QVERIFY(button("returnBtn")->isEnabled());
    QCOMPARE(label("time")->text(), QStringLiteral("00:00:00/00:00:00"));
    // A late report from the back end must neither start playback nor take the message away.
    QTest::qWait(1000);
    QCOMPARE(media()->state(), QMediaPlayer::StoppedState);
    QVERIFY(label("message")->isVisible());
}

void TestVideoPlayer::goodFileAfterABadOne()
{
    showPlayer(garbageVideo);
    QTRY_VERIFY_WITH_TIMEOUT(label("message")->isVisible(), LoadMs);
    // Goes through hide, as in use. The next show has to undo the whole error state: message gone,
    // buttons and slider enabled again.
    player->hide();
    showPlayer(goodVideo);
    QVERIFY(!label("message")->isVisible());
    QVERIFY(button("playBtn")->isEnabled());
    QVERIFY(button("stopBtn")->isEnabled());
    QVERIFY(seekBar()->isEnabled());
    waitPlaying();
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, LoadMs);
    QVERIFY(!label("message")->isVisible());
}

// The back end can stall on a damaged file and never report anything. Here the form hears nothing
// from it from the show on.
void TestVideoPlayer::loadThatNeverEnds()
{
    // showPlayer is not used here because it waits for the window and runs the event loop, in
    // which reports could reach the form before they are blocked.
    currentVideoPath = goodVideo;
    player->show();
    media()->blockSignals(true);
    // With the media player silent, only the form's own time limit can bring up the message.
    // LoadMs on top of it is slack for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(label("message")->isVisible(), VideoPlayer::LoadTimeoutMs + LoadMs);
    media()->blockSignals(false);
    QCOMPARE(label("message")->text(),
             QStringLiteral("This recording cannot be played. The file may be damaged or incomplete."));
    QVERIFY(!button("playBtn")->isEnabled());
    QVERIFY(!seekBar()->isEnabled());
    QVERIFY(button("returnBtn")->isEnabled());
    QCOMPARE(media()->state(), QMediaPlayer::StoppedState);
    // Reports get through again here, and a load finishing late must not start a recording already
    // given up.
    QTest::qWait(1000);
    QCOMPARE(media()->state(), QMediaPlayer::StoppedState);
}

void TestVideoPlayer::pathRelativeToTheWorkingFolder()
{
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QFileInfo(goodVideo).absolutePath()));
    showPlayer(QFileInfo(goodVideo).fileName());
    // Restored before playback is awaited, so the path must have been resolved during the show. A
    // failed check inside showPlayer returns only from there, so this line still runs.
    QDir::setCurrent(before);
    waitPlaying();
    QVERIFY(!label("message")->isVisible());
}

// The picture fills the view in one direction and keeps its 16:9 shape, also after a resize, and
// the frames are really drawn.
void TestVideoPlayer::pictureFitsTheView()
{
    auto *view = TestEnv::child<QGraphicsView>(player, "graphicsView");
    QGraphicsVideoItem *item = nullptr;
    // Keeps the first video item found; once item is set, the remaining candidates are passed
    // over.
    for (QGraphicsItem *candidate : view->scene()->items())
        item = item ? item : dynamic_cast<QGraphicsVideoItem *>(candidate);
    QVERIFY(item);
    const auto fitted = [view, item] {
        // Mapped to view pixels, which are whole numbers, hence the few pixels of slack in the
        // checks below.
        const QRectF shown = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        const QSize room = view->viewport()->size();
        const bool fillsOneWay = qAbs(shown.width() - room.width()) <= 6 || qAbs(shown.height() - room.height()) <= 6;
        const bool inside = shown.width() <= room.width() + 2 && shown.height() <= room.height() + 2;
        // 16:9 is about 1.778. The picture must touch the view in one direction, stay inside it in
        // the other and keep this ratio.
        return fillsOneWay && inside && qAbs(shown.width() / shown.height() - 16.0 / 9.0) < 0.02;
    };
    showPlayer(goodVideo);
    waitPlaying();
    QTRY_VERIFY_WITH_TIMEOUT(fitted(), 5000);
    const QImage picture = view->grab().toImage();
    const QColor centre = picture.pixelColor(picture.rect().center());
    // The recording's background adds up to at least 40 + 90 + 160 = 290 and the square to 720,
    // while an undrawn black view gives 0.
    QVERIFY2(centre.red() + centre.green() + centre.blue() > 100, qPrintable(centre.name()));

    // Paused, so that nothing but the resize moves the picture.
    QTest::mouseClick(button("playBtn"), Qt::LeftButton);
    QCOMPARE(media()->state(), QMediaPlayer::PausedState);
    player->resize(900, 1000); // now narrower than 16:9
    QTRY_VERIFY_WITH_TIMEOUT(fitted(), 5000);
}

void TestVideoPlayer::recentPathOfATrack_data()
{
    // A track of one sample every 100 ms from 0 to 10 s; the left band unseen from 4.05 to 4.95 s.
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QVector<int>>("stretchSizes"); // points of each stretch, oldest first
    QTest::addColumn<double>("lastX");              // of the newest point drawn
    // Both ends count: 6000 to 9000 ms in steps of 100 is 31 samples. The x of a sample is its
    // time divided by 10, so the newest lies at 900.
    QTest::newRow("the last 3 s, one stretch") << qint64(9000) << QVector<int> {31} << 900.0;
    // The window is 3000 to 6000 ms. Seen samples run from 3000 to 4000 and from 5000 to 6000, 11
    // in each stretch.
    QTest::newRow("across the gap: two stretches") << qint64(6000) << QVector<int> {11, 11} << 600.0;
    QTest::newRow("the start: only what was") << qint64(1000) << QVector<int> {11} << 100.0;
    // The window starts at 1500 ms and the last seen sample is at 4000, which makes 26 points. The
    // stretch ends there instead of reaching the playback position.
    QTest::newRow("inside the gap") << qint64(4500) << QVector<int> {26} << 400.0;
    // No sample is old enough, so nothing is drawn; the last column is then not compared.
    QTest::newRow("before the track") << qint64(-500) << QVector<int> {} << 0.0;
}

// The stretches drawn for a playback position: the last 3 s of the track, broken where the band
// was not seen.
void TestVideoPlayer::recentPathOfATrack()
{
    QFETCH(qint64, position);
    QFETCH(QVector<int>, stretchSizes);
    QFETCH(double, lastX);
    QVector<TrackSample> track;
    for (int t = 0; t <= 10000; t += 100) {
        TrackSample sample;
        sample.tMs = t;
        sample.left = {double(t) / 10, 100, t < 4050 || t > 4950};
        track.append(sample);
    }
    const QVector<QPolygonF> stretches = recentPath(track, Instrument::Left, position);
    QVector<int> sizes;
    for (const QPolygonF &stretch : stretches)
        sizes.append(stretch.size());
    QCOMPARE(sizes, stretchSizes);
    if (!stretches.isEmpty())
        QCOMPARE(stretches.last().last(), QPointF(lastX, 100));
    // The right band was not set in any sample, so it must yield no stretch, which also shows that
    // the two bands are kept apart.
    QVERIFY(recentPath(track, Instrument::Right, position).isEmpty());
}

// PATH shows only for a recording with a track file; on, it draws the left band's path over the
// picture in the band's colour.
void TestVideoPlayer::pathFromTheTrackFile()
{
    auto *view = TestEnv::child<QGraphicsView>(player, "graphicsView");
    QPushButton *path = button("pathBtn");
    showPlayer(goodVideo);
    waitPlaying();
    // No track file exists yet. The form is hidden and shown again further down, because the file
    // has to be in place before the show that is to offer the path.
    QVERIFY(!path->isVisible());
    player->hide();

    TrackFileHeader header;
    header.picture = cv::Size(1280, 720);
    header.mmPerPixel = 0.225;
    header.left = defaultMarkerColour(Instrument::Left);
    header.right = defaultMarkerColour(Instrument::Right);
    QVector<TrackSample> track;
    for (int t = 0; t <= 5000; t += 50) {
        TrackSample sample;
        sample.tMs = t;
        // A level line through the middle of the picture, moving right 10 pixels a sample: x is
        // 100 at the start and 300 after one second.
        sample.left = {100 + t / 5.0, 360, true};
        track.append(sample);
    }
    QVERIFY(writeTrackFile(trackFilePath(goodVideo), header, track));
    const QColor green = markerDisplayColour(header.left);
    const auto greenPixels = [view, green] {
        const QImage picture = view->grab().toImage();
        int count = 0;
        // Looks at every second pixel both ways, a quarter of the picture, so the counts compared
        // below are of sampled pixels.
        for (int y = 0; y < picture.height(); y += 2) {
            for (int x = 0; x < picture.width(); x += 2) {
                const QColor c = picture.pixelColor(x, y);
                // Near in hue and also strong in colour and bright, which leaves out greys and
                // dark areas, where the hue says little.
                count += qAbs(c.hsvHue() - green.hsvHue()) < 20 && c.hsvSaturation() > 80 && c.value() > 80;
            }
        }
        return count;
    };
    showPlayer(goodVideo);
    waitPlaying();
    QVERIFY(path->isVisible());
    QVERIFY(!path->isChecked());
    // Paused a second in: the path of that second shows.
    QTRY_VERIFY_WITH_TIMEOUT(media()->position() >= 1000, LoadMs);
    // Paused so that the recording stands still and the counts differ only by the drawn path.
    QTest::mouseClick(button("playBtn"), Qt::LeftButton);
    QCOMPARE(media()->state(), QMediaPlayer::PausedState);
    // The picture may hold some matching pixels of its own, so the path is judged by the increase
    // over this count.
    const int without = greenPixels();
    path->click();
    QTRY_VERIFY2_WITH_TIMEOUT(greenPixels() > without + 50, qPrintable(QString::number(greenPixels())), 3000);
    path->click();
    QTRY_VERIFY_WITH_TIMEOUT(greenPixels() <= without + 10, 3000);
    // The videos folder outlives each test, so a track file left here would give the recording a
    // PATH button in the tests that follow.
    QFile::remove(trackFilePath(goodVideo));
}

void TestVideoPlayer::textsFollowTheLanguage()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/qm/pl.qm")));
    const QString translated = polish.translate("VideoPlayer", "RETURN");
    // Makes sure the translation exists and differs from the English text; otherwise the
    // comparison at the end could pass without any change of language.
    QVERIFY(!translated.isEmpty() && translated != QStringLiteral("RETURN"));
    showPlayer(goodVideo);
    QCOMPARE(button("returnBtn")->text(), QStringLiteral("RETURN"));
    player->hide();
    QCoreApplication::installTranslator(&polish);
    player->show();
    // Taken out at once: the texts compared below are those the form was given while it was being
    // shown.
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(button("returnBtn")->text(), translated);
    QCOMPARE(TestEnv::child<QLabel>(TestEnv::child<QFrame>(player, "frame_2"), "label")->text(),
             polish.translate("VideoPlayer", "VOLUME:"));
}

void TestVideoPlayer::touchFeedback_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("RETURN") << QStringLiteral("returnBtn");
    QTest::newRow("play") << QStringLiteral("playBtn");
    QTest::newRow("stop") << QStringLiteral("stopBtn");
}

void TestVideoPlayer::touchFeedback()
{
    QFETCH(QString, name);
    showPlayer(QString()); // nothing to play: play and stop are disabled and still show the press
    QPushButton *pressed = button(qPrintable(name));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the button, so it arrives even while the button is disabled. The property
    // must follow the press and the release all the same.
    QApplication::sendEvent(pressed, &press);
    QCOMPARE(pressed->property("touched").toBool(), true);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pressed, &release);
    QCOMPARE(pressed->property("touched").toBool(), false);
}

// A configured station: the history asks for the player, which plays inside the main window and
// RETURN fades back to the form it came from.
void TestVideoPlayer::inTheMainWindow()
{
    // The window brings its own player, so the fixture's is deleted first. The end counter was
    // connected to that one and is not used here.
    delete player;
    player = nullptr;
    const QByteArray config = "<application_params>\n <language>en</language>\n <recordingPath>" + dataPath.toUtf8()
                              + "</recordingPath>\n <selected_camera></selected_camera>\n</application_params>\n";
    // Written before the window is built, so that it starts with a recording folder and in
    // English.
    QVERIFY(TestEnv::writeFile(configPath, config));
    // Undoes the login made by init, so the window starts with no user present.
    userList.clear();
    currentUser = nullptr;

    MainWindow window;
    window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *menu = window.findChild<Menu *>();
    // A form that is still fading carries a graphics effect, so the menu counts as ready only once
    // the effect is gone.
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible() && !menu->graphicsEffect(), 10000);
    player = window.findChild<VideoPlayer *>();
    QVERIFY(player);

    currentVideoPath = goodVideo;
    // Called by name through the meta-object, the same entry the forms' ShowNextForm signals are
    // named after.
    QVERIFY(QMetaObject::invokeMethod(&window, "ShowNextForm", Q_ARG(FormEnum, FormVideoPlayer)));
    QTRY_VERIFY_WITH_TIMEOUT(player->isVisible() && !menu->isVisible(), 10000);
    QCOMPARE(actualWidget, player);
    waitPlaying();

    QTest::mouseClick(button("returnBtn"), Qt::LeftButton);
    // Waits for the fade back to finish. By then the player is hidden, which must have stopped
    // playback and let go of the file.
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible() && !player->isVisible() && !menu->graphicsEffect(), 10000);
    QCOMPARE(media()->state(), QMediaPlayer::StoppedState);
    QVERIFY(media()->media().isNull());
    player = nullptr; // the window owns it
}

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included at the end,
// or its meta-object would be undefined when linking.
KORVEX_TEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
