/*
 * Drives the history form with synthetic presses, moves and clicks, then checks what it shows,
 * which signals it emits and what is left on disk. Before each test, init builds a fresh user
 * folder and a window holding the form and an overlay; the test writes recordings with
 * addRecording, shows the form with showForm and reads the outcome through Row, the buttons and
 * report. Deletions and exports run as jobs, so files are looked at after waitForJob. State is
 * shared with the form through globals such as currentUser, currentVideoPath and dialogForm, so
 * init sets them up again each time. The later tests check the KineticScroll arithmetic with plain
 * numbers, and then a real flick on the list.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "camera/capturecontrol.h"
#include "recording/recordingrecovery.h"
#include "recording/videowriter.h"
#include "base/language.h"
#include "widgets/decisiondialog.h"
#include "widgets/dialogform.h"
#include "widgets/infodialog.h"
#include "widgets/progressdialog.h"
#include "history/ui/progressview.h"
#include "history/recordings.h"
#include "catalogue/scenarioframe.h"
#include "scenarios/scenariofile.h"
#include "history/ui/resultslistform.h"
#include "history/ui/recordinglistmodel.h"
#include "history/traininglog.h"
#include "history/traininglogcsv.h"
#include "tracking/trackfile.h"
#include "style/stationstyle.h"
#include "users/userstore.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWindow>
#include <QTableWidget>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <opencv2/videoio.hpp>

namespace {

// The overlay, with a way to count who listens to its answers.
class CountingOverlay : public DialogForm
{
public:
    using DialogForm::DialogForm;
    // QObject::receivers is protected, so it takes a subclass to read it. The three counts are
    // added up: the tests expect 2 while a delete or reset question is open and 0 once it is
    // settled, which shows that a later answer of the same overlay can no longer reach the form.
    int listeners() const
    {
        return receivers(SIGNAL(rightButtonDecision())) + receivers(SIGNAL(leftButtonDecision()))
            + receivers(SIGNAL(cancelButtonProgress()));
    }
};

// Fixed, so that expected dates can be written as literals. Recordings are placed by minutes after
// it: 20 gives a start at 09:25:07.
const QDateTime firstStart(QDate(2021, 3, 4), QTime(9, 5, 7));

// QIcon has no comparison of its own, so icons are compared by their pixels. Both sides go through
// the same size and the same pixel format, since QImage counts images of different formats as
// unequal.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(50, 50).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool showsIcon(const QPushButton *button, const char *resource)
{
    return iconImage(button->icon()) == iconImage(QIcon(QString::fromLatin1(resource)));
}

// One row of the list as the trainee meets it: the recording of that id where the view paints it.
struct Row {
    // A Row holds no data of the recording: its methods ask the form's model anew at each call. It
    // therefore shows changes such as a check or a thumbnail that arrives later, but it cannot
    // answer for a recording that has been deleted. Tests that need a path after a deletion copy
    // it first.
    ResultsListForm *form = nullptr;
    // The model's id of the recording, not its row number; index() looks up the current row for it
    // each time.
    int id = -1;

    RecordingListModel *model() const { return form->recordings(); }
    QModelIndex index() const { return model()->index(model()->rowOfId(id)); }
    QString videoPath() const { return model()->entry(id).videoPath; }
    bool isMarkedSelected() const { return model()->selectedId() == id; }
    bool isChecked() const { return model()->isChecked(id); }
    // The prefix is added here, as the display role gives the bare date. Expected strings in the
    // tests carry the same prefix.
    QString date() const { return QStringLiteral("date: ") + index().data().toString(); }
    QString duration() const { return index().data(RecordingListModel::DurationRole).toString(); }
    QString title() const { return index().data(RecordingListModel::TitleRole).toString(); }
    QString trainingTime() const { return index().data(RecordingListModel::TrainingTimeRole).toString(); }
    bool passMark() const { return index().data(RecordingListModel::PassRole).toBool(); }
    bool waiting() const { return index().data(RecordingListModel::WaitingRole).toBool(); }
    // Null until the picture has been read in the background, and it stays null for a recording
    // without a usable picture, so tests wait for it with QTRY macros.
    QPixmap thumbnail() const { return index().data(RecordingListModel::ThumbnailRole).value<QPixmap>(); }
    // Where the view paints it, in the view's viewport.
    QRect rect() const { return form->list()->visualRect(index()); }
    // Lets QCOMPARE compare whole vectors of rows, as the test of minimizing does to show that the
    // same recordings stand in the same order.
    bool operator==(const Row &other) const { return form == other.form && id == other.id; }
};

} // namespace

// The history form in a window of its own, with the real overlay wired as the main window wires
// it, over recordings the test writes into the user's folder.
class TestResultsList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newestOnTopOldestSelected();
    void finishedRecordingJoinsTheList();
    void tapSelectsDragDoesNot_data();
    void tapSelectsDragDoesNot();
    void doubleTapPlaysThatRow();
    void deleteAfterYes_data();
    void deleteAfterYes();
    void noConnectionLeftWithoutYes_data();
    void noConnectionLeftWithoutYes();
    void selectAllToggle();
    void exportTargets_data();
    void exportTargets();
    void resetAsksFirst_data();
    void resetAsksFirst();
    void deleteFailureIsReported();
    void exportReportsClashesAndFailures();
    void exportCancelled();
    void rowsShowDurations();
    void rowsShowTheirTraining_data();
    void rowsShowTheirTraining();
    void waitingRecordingIsDeletedNotPlayed();
    void progressView();
    void progressPerTask();
    void progressFromEveryStation();
    void trainingLogExportForSpreadsheets_data();
    void trainingLogExportForSpreadsheets();
    void exportRefusesTheOwnFolder_data();
    void exportRefusesTheOwnFolder();
    void deleteEndingElsewhere();
    void fifoInPlaceOfAThumbnail();
    void emptyHistory_data();
    void emptyHistory();
    void userCaptionNeverShows();
    void minimizedAndRestoredKeepsTheList();
    void longListComesInOrder();
    void longListAnswersBeforeItIsComplete_data();
    void longListAnswersBeforeItIsComplete();
    void screenshots();
    void touchFeedbackAlsoOnDisabledButtons();

    void velocityAfterMove_data();
    void velocityAfterMove();
    void velocityAfterTick_data();
    void velocityAfterTick();
    void scrolledValue_data();
    void scrolledValue();
    void flickCoastsAndStops();
    void flickOnTheList();

private:
    // Writes a recording started `minutes` after firstStart and finished a minute later; returns
    // its video path.
    QString addRecording(int minutes, bool screenshot = true);
    void showForm();
    // Shows the form over that many recordings without letting the event loop run, so only the
    // first rows are made; true when some are still to come.
    bool showLongList(int count);
    QPushButton *button(const char *name) const { return TestEnv::child<QPushButton>(form, name); }
    // The rows of the list, from the top down.
    QVector<Row> rowsOnScreen() const;
    QPoint inWindow(QWidget *widget, QPoint local) const;
    // Where a finger touches the row's date, in the window.
    QPoint onDate(const Row &row) const;
    // A press on the row's date, moves straight down by the given steps, and a release.
    void drag(const Row &row, const QVector<int> &steps);
    // A tap on the row's check box.
    void tapCheckBox(const Row &row);
    void answerDeleteQuestion(bool yes);
    // The text of the report the overlay shows; empty when it shows none.
    QString report() const;
    bool exists(const QString &video) const;

    // The window is the parent of the form and the overlay and owns both; cleanup deletes the
    // window alone and sets the three pointers to null.
    QWidget *window = nullptr;
    ResultsListForm *form = nullptr;
    CountingOverlay *overlay = nullptr;
    // Tests append file names to this directly, so it has to end with a separator.
    QString folder;
    QVector<QString> videos; // in order of writing, oldest first
};

void TestResultsList::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, which needs these enum types known to the
    // meta-type system before the first spy is made. Without that, value<FormEnum>() and
    // value<DialogOpt>() on a spied argument could not give the value that was sent.
    qRegisterMetaType<FormEnum>();
    qRegisterMetaType<DialogOpt>();
}

// The order matters. The old data folder goes first, so nothing of an earlier test is listed; the
// directories are made again before the user is created in them; and currentUser and
// screenGeometry are set before the form is built. A failed QVERIFY here makes Qt Test skip the
// test function, and cleanup then still runs.
void TestResultsList::init()
{
    TestEnv::resetGlobals();
    QDir(dataPath + QStringLiteral("Korvex")).removeRecursively();
    createDataDirectories();
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    currentUser = &userList[0];
    folder = currentUser->recordingsFolder();
    QVERIFY(QFileInfo(folder).isDir());
    videos.clear();
    screenGeometry = QRect(0, 0, 1920, 1080);

    window = new QWidget;
    window->resize(1920, 1080);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    form = new ResultsListForm(window);
    layout->addWidget(form);
    overlay = new CountingOverlay(window);
    // Points the global at this test's overlay. The overlay dies with the window, so cleanup has
    // to set the global back to null.
    dialogForm = overlay;
    // What the main window does with the form's requests and the overlay's close request.
    connect(form, &ResultsListForm::ShowDialogForm, overlay, [this](DialogOpt opt) {
        // showDialog takes no argument: which dialog appears is decided by dialogOpt, so it has to
        // be set first. Tests that open another question by hand keep the same order.
        overlay->dialogOpt = opt;
        overlay->showDialog();
    });
    connect(overlay, &DialogForm::hideDialog, overlay, &DialogForm::hideAllDialogs);
    // A child widget is shown together with its window unless it was hidden explicitly. Hidden
    // here, the form builds its list at the test's own showForm, after the recordings have been
    // written.
    form->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestResultsList::cleanup()
{
    // One test sets this variable for the whole process. Clearing it here as well keeps it from
    // reaching later tests when that test ends early.
    qunsetenv("KORVEX_STATION_INI");
    delete window;
    window = nullptr;
    form = nullptr;
    overlay = nullptr;
    dialogForm = nullptr;
}

// Gives an empty string at the first step that fails, because QVERIFY cannot be used in a function
// that returns a value; callers check the result for emptiness. With minutes 10 the recording
// starts at 09:15:07 and its file time is 09:16:07. The 64 bytes are no real video, so such a
// recording has no duration. Tests call this with growing minutes, which is what keeps videos in
// order from oldest to newest.
QString TestResultsList::addRecording(int minutes, bool screenshot)
{
    const RecordingPaths paths = makeRecordingPaths(folder, firstStart.addSecs(60 * minutes));
    if (!TestEnv::writeFile(paths.videoPath, QByteArray(64, 'v')))
        return QString();
    QFile video(paths.videoPath);
    // setFileTime needs an open file, and ReadWrite opens it without cutting off its content as
    // WriteOnly would. The time is set after the content is written, since writing would move it
    // to the present.
    if (!video.open(QIODevice::ReadWrite)
        || !video.setFileTime(firstStart.addSecs(60 * minutes + 60), QFileDevice::FileModificationTime))
        return QString();
    if (screenshot) {
        QImage picture(320, 180, QImage::Format_RGB32);
        // The hue tells neighbouring recordings apart, so a test can see whose picture a row
        // shows: minutes 0, 10, 20 and 30 give hues 0, 40, 80 and 120. From minute 90 on the hues
        // repeat, as 40 * 90 is a multiple of 360.
        picture.fill(QColor::fromHsv((40 * minutes) % 360, 200, 200));
        if (!picture.save(paths.screenshotPath, "PNG"))
            return QString();
    }
    videos << paths.videoPath;
    return paths.videoPath;
}

// Hiding first makes the show a real one even when the form is already visible, and it is the
// showing that rebuilds the list and resets the toggles. Afterwards the rows are there, but
// durations, thumbnails and the training log are read in the background and may still be missing,
// so tests wait for those with QTRY macros.
void TestResultsList::showForm()
{
    form->hide();
    form->show();
    QCoreApplication::processEvents();
}

// Takes the ids in the model's order, so element 0 is the newest recording. The vector is a
// snapshot: after a deletion or a new showing it has to be fetched again. Processing events first
// also makes rect() correct, which the taps rely on for their position.
QVector<Row> TestResultsList::rowsOnScreen() const
{
    QCoreApplication::processEvents(); // lays out a list that was just rebuilt
    QVector<Row> rows;
    for (int row = 0; row < form->recordings()->count(); ++row)
        rows << Row {form, form->recordings()->idOfRow(row)};
    return rows;
}

// Events are sent to the native window and not to the widget, so Qt itself finds the widget under
// the point, as it does for a real finger. This is why positions local to a widget have to be
// turned into window coordinates by way of the screen.
QPoint TestResultsList::inWindow(QWidget *widget, QPoint local) const
{
    return window->windowHandle()->mapFromGlobal(widget->mapToGlobal(local));
}

// A point 150 px to the right of the check box, at its middle height, so that the touch lands on
// the row and does not toggle its check. visualRect is given in the coordinates of the viewport,
// so the viewport has to be the widget that is mapped.
QPoint TestResultsList::onDate(const Row &row) const
{
    const QRect box = RecordingDelegate::checkBoxRect(row.rect());
    return inWindow(form->list()->viewport(), QPoint(box.right() + 150, box.center().y()));
}

// Each step is added to the last position, so the steps are moves relative to each other: {30,
// -30} ends where it began. With no steps this is a plain tap, which the tests use to select a
// row. The starting point is taken once, before any move, and does not follow a list that scrolls
// under the finger.
void TestResultsList::drag(const Row &row, const QVector<int> &steps)
{
    QPoint pos = onDate(row);
    QWindow *handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, pos);
    for (int step : steps) {
        pos.ry() += step;
        QTest::mouseMove(handle, pos);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, pos);
}

void TestResultsList::tapCheckBox(const Row &row)
{
    const QPoint pos = inWindow(form->list()->viewport(), RecordingDelegate::checkBoxRect(row.rect()).center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

// The right button says YES and the left one NO. The overlay is checked before the wait, because a
// job that fails opens it again with a report. After NO there is no job, and waitForJob has to
// return true then too. A QVERIFY that fails in this helper returns from the helper, not from the
// test that called it.
void TestResultsList::answerDeleteQuestion(bool yes)
{
    auto *question = overlay->findChild<DecisionDialog *>();
    QVERIFY(question && question->isVisible());
    QCOMPARE(TestEnv::child<QLabel>(question, "text")->text(),
             QStringLiteral("\u26A0 Would you like to delete video of this training?\nThis cannot be undone."));
    TestEnv::child<QPushButton>(question, yes ? "rightBtn" : "leftBtn")->click();
    QVERIFY(!overlay->isVisible());
    // Deleting runs on a thread of its own; the list is rebuilt when it is over.
    QVERIFY(form->waitForJob(10000));
}

// An InfoDialog may exist without being shown, so both the overlay and the dialog have to be
// visible before its text counts. Tests compare with an empty string to say that nothing was
// reported.
QString TestResultsList::report() const
{
    auto *info = overlay->findChild<InfoDialog *>();
    if (!overlay->isVisible() || !info || !info->isVisible())
        return QString();
    return TestEnv::child<QLabel>(info, "label")->text();
}

// True when both the video and its screenshot are there. Its negation does not mean that both are
// gone, so the tests of a deletion look at the two paths one by one. For recordings written
// without a screenshot it is false from the start.
bool TestResultsList::exists(const QString &video) const
{
    return QFileInfo::exists(video) && QFileInfo::exists(screenshotPathFor(video));
}

// A recording finished in the background (the one just trained, its file renamed after the
// trainee came to the history) appears at once, and the trainee's checks and choice stay.
void TestResultsList::finishedRecordingJoinsTheList()
{
    for (int minutes : {0, 10})
        QVERIFY(!addRecording(minutes).isEmpty());
    showForm();
    QVector<Row> rows = rowsOnScreen();
    QCOMPARE(rows.size(), 2);
    // The newest row gets the check while the selection stays on the oldest. With check and
    // selection on different recordings, the comparison at the end can tell whether either has
    // moved to another row.
    tapCheckBox(rows[0]);
    QVERIFY(rows[0].isChecked());
    // Both are remembered by path, because the new recording goes on top and shifts the rows: the
    // checked one moves from row 0 to row 1.
    const QString checkedVideo = rows[0].videoPath();
    const QString selectedVideo = form->recordings()->entry(form->recordings()->selectedId()).videoPath;

    const RecordingPaths paths = makeRecordingPaths(folder, firstStart.addSecs(3600));
    const QString working = paths.videoPath + RecordingFormat::workingSuffix;
    {
        // Ten frames of 1280 by 720 with four channels, written under the working name. The block
        // ends the writer before the recovery is given the file.
        VideoFileWriter writer;
        QVERIFY(writer.open(working));
        for (int i = 0; i < 10; ++i)
            QVERIFY(writer.write(cv::Mat(720, 1280, CV_8UC4, cv::Scalar(40, 90, 200, 255))));
        QVERIFY(writer.close());
    }
    recoverRecordingsInBackground({working});
    QVERIFY(waitForRecordingsToFinish(10000));
    // The form is not shown again here. The new row has to come from the form noticing the
    // finished recording, which needs the event loop that QTRY_COMPARE runs.
    QTRY_COMPARE(form->recordings()->count(), 3);

    rows = rowsOnScreen();
    QCOMPARE(rows[0].videoPath(), paths.videoPath);
    QCOMPARE(rows[0].date(), QStringLiteral("date: 2021-03-04 10:05:07"));
    // Goes over the new row as well, which therefore must be neither checked nor selected.
    for (const Row &row : rows) {
        QCOMPARE(row.isChecked(), row.videoPath() == checkedVideo);
        QCOMPARE(row.isMarkedSelected(), row.videoPath() == selectedVideo);
    }
}

// Recordings are written oldest first and listed newest first, so row i is videos[2 - i]: row 0 is
// 09:25:07 and row 2 is 09:05:07. The oldest is selected after each rebuild, and its path is in
// currentVideoPath before anything is touched.
void TestResultsList::newestOnTopOldestSelected()
{
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    QSignalSpy next(form, &ResultsListForm::ShowNextForm);
    showForm();
    QCOMPARE(actualWidget, form);
    QCOMPARE(actualForm, FormResults);

    const QVector<Row> rows = rowsOnScreen();
    QCOMPARE(rows.size(), 3);
    const QStringList dates = {"date: 2021-03-04 09:25:07", "date: 2021-03-04 09:15:07", "date: 2021-03-04 09:05:07"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows[i].date(), dates[i]);
        QCOMPARE(rows[i].videoPath(), videos[2 - i]);
        QCOMPARE(rows[i].isMarkedSelected(), i == 2);
        QVERIFY(!rows[i].isChecked());
    }
    QCOMPARE(currentVideoPath, videos[0]);
    for (const char *name : {"deleteBtn", "exportBtn", "playBtn"})
        QVERIFY(button(name)->isEnabled());

    // The signal names just the form to go to. Which video to play travels in the global
    // currentVideoPath, so the test checks both.
    button("playBtn")->click();
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.at(0).at(0).value<FormEnum>(), FormVideoPlayer);
    QCOMPARE(currentVideoPath, videos[0]);
}

// The cases pin down when a touch becomes a drag: the lengths of the moves add up whatever their
// direction, and from 40 px on the row is not selected. 19 + 20 = 39 still selects. 30 down and 30
// up ends at the starting point but has covered 60. Six moves of 10 show that no single move has
// to be long.
void TestResultsList::tapSelectsDragDoesNot_data()
{
    QTest::addColumn<QVector<int>>("steps");
    QTest::addColumn<bool>("selects");

    QTest::newRow("tap") << QVector<int>() << true;
    QTest::newRow("39 px in two moves") << QVector<int>{19, 20} << true;
    QTest::newRow("40 px") << QVector<int>{40} << false;
    QTest::newRow("30 px down and back up") << QVector<int>{30, -30} << false;
    QTest::newRow("60 px in small moves") << QVector<int>{10, 10, 10, 10, 10, 10} << false;
}

void TestResultsList::tapSelectsDragDoesNot()
{
    QFETCH(QVector<int>, steps);
    QFETCH(bool, selects);
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    showForm();
    const QVector<Row> rows = rowsOnScreen();
    QCOMPARE(rows.size(), 3);

    // The middle row is touched because the last one is selected after the rebuild. A tap moves
    // the selection from row 2 to row 1, and a drag leaves it on row 2, so the two results cannot
    // be mistaken for each other.
    drag(rows[1], steps);

    QCOMPARE(rows[1].isMarkedSelected(), selects);
    QCOMPARE(rows[2].isMarkedSelected(), !selects);
    QVERIFY(!rows[0].isMarkedSelected());
    QCOMPARE(currentVideoPath, selects ? videos[1] : videos[0]);

    QSignalSpy next(form, &ResultsListForm::ShowNextForm);
    button("playBtn")->click();
    QCOMPARE(next.count(), 1);
    QCOMPARE(currentVideoPath, selects ? videos[1] : videos[0]);
}

// The double tap goes to the newest row while the oldest is selected. It has to select the touched
// row before it plays, or the player would get the path of the old selection, and it has to ask
// for the player once although it consists of two clicks.
void TestResultsList::doubleTapPlaysThatRow()
{
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    showForm();
    const QVector<Row> rows = rowsOnScreen();
    QSignalSpy next(form, &ResultsListForm::ShowNextForm);

    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onDate(rows[0]));

    QCOMPARE(next.count(), 1);
    QCOMPARE(next.at(0).at(0).value<FormEnum>(), FormVideoPlayer);
    QCOMPARE(currentVideoPath, videos[2]);
    QVERIFY(rows[0].isMarkedSelected());
    QVERIFY(!rows[2].isMarkedSelected());
}

void TestResultsList::deleteAfterYes_data()
{
    // Rows counted from the top: 0 is the newest of three, 2 the oldest (selected after a rebuild).
    QTest::addColumn<QVector<int>>("checked");
    // -1 means that no row is tapped, which leaves the selection on the oldest.
    QTest::addColumn<int>("tapped");
    QTest::addColumn<QVector<int>>("removed");

    // The cases state one rule: when rows are checked, exactly those are deleted and the selection
    // is ignored; when none is checked, the selected row is. The second case taps row 1 but checks
    // 0 and 2, and row 1 survives. The last one taps row 0 with nothing checked, and row 0 goes.
    QTest::newRow("two checked, not the selected one") << QVector<int>{0, 1} << -1 << QVector<int>{0, 1};
    QTest::newRow("two checked after tapping a third") << QVector<int>{0, 2} << 1 << QVector<int>{0, 2};
    QTest::newRow("none checked: the selected oldest") << QVector<int>() << -1 << QVector<int>{2};
    QTest::newRow("none checked: the tapped one") << QVector<int>() << 0 << QVector<int>{0};
}

void TestResultsList::deleteAfterYes()
{
    QFETCH(QVector<int>, checked);
    QFETCH(int, tapped);
    QFETCH(QVector<int>, removed);
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    // A file in the same folder that is no recording; the deletion must leave it alone.
    const QString notes = folder + QStringLiteral("notes.txt");
    QVERIFY(TestEnv::writeFile(notes, "kept"));
    showForm();
    const QVector<Row> rows = rowsOnScreen();
    // The paths are copied now because a Row asks the model, which no longer knows the deleted ids
    // afterwards.
    QVector<QString> onScreen;
    for (const Row &row : rows)
        onScreen << row.videoPath();
    if (tapped >= 0)
        drag(rows[tapped], {});
    for (int index : checked)
        tapCheckBox(rows[index]);
    // Checked in a loop of its own after all the taps, so a later tap that cleared an earlier
    // check would be noticed.
    for (int index : checked)
        QVERIFY(rows[index].isChecked());

    button("deleteBtn")->click();
    // The question is open and the form listens for its answer. Nothing may be removed yet, so the
    // files are checked before YES is given.
    QCOMPARE(overlay->listeners(), 2);
    for (const QString &video : onScreen)
        QVERIFY(exists(video));
    answerDeleteQuestion(true);

    for (int i = 0; i < 3; ++i) {
        const bool gone = removed.contains(i);
        QCOMPARE(QFileInfo::exists(onScreen[i]), !gone);
        QCOMPARE(QFileInfo::exists(screenshotPathFor(onScreen[i])), !gone);
    }
    QVERIFY(QFileInfo::exists(notes));
    QCOMPARE(overlay->listeners(), 0);

    const QVector<Row> after = rowsOnScreen();
    QCOMPARE(after.size(), 3 - removed.size());
    for (const Row &row : after) {
        QVERIFY(!row.isChecked());
        QVERIFY(QFileInfo::exists(row.videoPath()));
    }
    // The rebuilt list selects its last row, the oldest that is left. When row 2 was removed, this
    // is the former row 1, and currentVideoPath must follow it, since it must not keep naming a
    // deleted file.
    QVERIFY(after.last().isMarkedSelected());
    QCOMPARE(currentVideoPath, after.last().videoPath());
}

void TestResultsList::noConnectionLeftWithoutYes_data()
{
    QTest::addColumn<bool>("hideForm");
    QTest::newRow("answered NO") << false;
    QTest::newRow("form hidden while asking") << true;
}

// The overlay answers every question through the same signals. A connection left from the delete
// question would take the YES to the shutdown question below as its own and delete recordings, so
// both ways out without a YES, the answer NO and hiding the form, have to drop it.
void TestResultsList::noConnectionLeftWithoutYes()
{
    QFETCH(bool, hideForm);
    for (int minutes : {0, 10})
        QVERIFY(!addRecording(minutes).isEmpty());
    showForm();
    button("deleteBtn")->click();
    QCOMPARE(overlay->listeners(), 2);
    if (hideForm)
        form->hide();
    else
        answerDeleteQuestion(false);
    QCOMPARE(overlay->listeners(), 0);

    // Another question of the overlay answered YES.
    overlay->dialogOpt = DialogShutDown;
    overlay->showDialog();
    TestEnv::child<QPushButton>(overlay->findChild<DecisionDialog *>(), "rightBtn")->click();
    for (const QString &video : qAsConst(videos))
        QVERIFY(exists(video));
}

// Walks the toggle through its states. The button and the checks of the rows have to agree after
// each press, and a new showing clears both. After a deletion they may differ for a while: the
// rows are new and unchecked while the button is still on, and the next press clears the button
// instead of checking the rows.
void TestResultsList::selectAllToggle()
{
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    showForm();
    QPushButton *all = button("pushButton");
    QVERIFY(!all->isChecked());
    QVERIFY(showsIcon(all, ":/graphics/application_layout/unchecked_checkbox.png"));

    all->click();
    QVERIFY(showsIcon(all, ":/graphics/application_layout/checked_checkbox.png"));
    for (const Row &row : rowsOnScreen())
        QVERIFY(row.isChecked());
    all->click();
    QVERIFY(showsIcon(all, ":/graphics/application_layout/unchecked_checkbox.png"));
    for (const Row &row : rowsOnScreen())
        QVERIFY(!row.isChecked());

    // Leaving and re-entering the history turns it off.
    all->click();
    showForm();
    QVERIFY(!all->isChecked());
    QVERIFY(showsIcon(all, ":/graphics/application_layout/unchecked_checkbox.png"));
    for (const Row &row : rowsOnScreen())
        QVERIFY(!row.isChecked());

    // A deletion with everything checked: the rebuilt rows are unchecked, the toggle stays on
    // and its next press turns it off.
    all->click();
    QVERIFY(!addRecording(30).isEmpty());
    showForm();
    all->click();
    // Leaves videos[0] to videos[2] checked, so videos[3] is the one row that survives. Taking one
    // check away does not switch the toggle off, as the check after the deletion shows.
    tapCheckBox(rowsOnScreen().first()); // uncheck the newest
    button("deleteBtn")->click();
    answerDeleteQuestion(true);
    QCOMPARE(rowsOnScreen().size(), 1);
    QCOMPARE(rowsOnScreen().first().videoPath(), videos[3]);
    QVERIFY(!rowsOnScreen().first().isChecked());
    QVERIFY(all->isChecked());
    all->click();
    QVERIFY(!all->isChecked());
    QVERIFY(!rowsOnScreen().first().isChecked());
}

// The same choice as for deleting: the checked rows, or the selected one when none is checked. In
// the last case rows are checked but no folder is chosen, so nothing may be copied.
void TestResultsList::exportTargets_data()
{
    QTest::addColumn<QVector<int>>("checked");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QVector<int>>("exported");

    QTest::newRow("two checked") << QVector<int>{0, 2} << true << QVector<int>{0, 2};
    QTest::newRow("none checked: the selected one") << QVector<int>() << true << QVector<int>{2};
    QTest::newRow("choice cancelled") << QVector<int>{0, 1} << false << QVector<int>();
}

void TestResultsList::exportTargets()
{
    QFETCH(QVector<int>, checked);
    QFETCH(bool, chosen);
    QFETCH(QVector<int>, exported);
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    QTemporaryDir target;
    QVERIFY(target.isValid());
    QStringList titles;
    // Stands in for the folder dialog, which would block the test. An empty path means that the
    // choice was cancelled. The lambda also gives an empty path when the parent is not the form,
    // which makes the export fail visibly. It captures locals by reference, so the form must not
    // call it after the test function has returned.
    form->setDirectoryChooser([&](QWidget *parent, const QString &title) {
        titles << title;
        return parent == form && chosen ? target.path() : QString();
    });
    showForm();
    const QVector<Row> rows = rowsOnScreen();
    for (int index : checked)
        tapCheckBox(rows[index]);

    button("exportBtn")->click();
    QVERIFY(form->waitForJob(10000));

    // Exactly one title: the folder is asked for once per export, not once per recording.
    QCOMPARE(titles, QStringList{QStringLiteral("Choose video export directory")});
    // QString::arg replaces every %1 with the same number, so two exported rows give "2 of 2".
    if (chosen)
        QCOMPARE(report(), QStringLiteral("Recordings exported: %1 of %1").arg(exported.size()));
    else
        QCOMPARE(report(), QString());
    // The rows are numbered from the newest down while the folder is listed by name, so the
    // expected names are sorted before they are compared.
    QStringList expected;
    for (int index : exported)
        expected << QFileInfo(rows[index].videoPath()).fileName();
    expected.sort();
    QCOMPARE(QDir(target.path()).entryList(QDir::Files, QDir::Name), expected);
    for (const QString &name : expected)
        QCOMPARE(TestEnv::readFile(target.filePath(name)), QByteArray(64, 'v'));
    // An export copies: the originals and their screenshots have to stay.
    for (const QString &video : qAsConst(videos))
        QVERIFY(exists(video));
}

void TestResultsList::resetAsksFirst_data()
{
    QTest::addColumn<int>("totalTime");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("saveFails");

    // The clock text is hours, minutes and seconds with the hours not limited to a day: 3599 is 59
    // minutes and 59 seconds, 90000 is 25 times 3600, and 125 is 2 minutes and 5 seconds.
    QTest::newRow("an hour less a second") << 3599 << "00:59:59" << true << false;
    QTest::newRow("a day and an hour: the total goes on past a day") << 90000 << "25:00:00" << true << false;
    QTest::newRow("saving fails") << 125 << "00:02:05" << true << true;
    QTest::newRow("answered NO") << 3599 << "00:59:59" << false << false;
}

// One touch on RESET only asks; YES sets the total to zero at once, NO changes nothing.
void TestResultsList::resetAsksFirst()
{
    QFETCH(int, totalTime);
    QFETCH(QString, shown);
    QFETCH(bool, yes);
    QFETCH(bool, saveFails);
    // Written to disk before the question, so that the file holds the old total. Without this, the
    // check after NO could not tell an untouched file from one that was never written.
    currentUser->totalTime = totalTime;
    QVERIFY(saveCurrentUser());
    const QString userFile = usersPath + QStringLiteral("anna.usr");
    QVERIFY(QFileInfo::exists(userFile));
    QSignalSpy dialogs(form, &ResultsListForm::ShowDialogForm);
    showForm();
    auto *time = TestEnv::child<QLabel>(form, "timeLabel");
    QCOMPARE(time->text(), shown);

    if (saveFails) {
        // The users folder replaced by a file: nothing can be written there.
        QVERIFY(QDir(usersPath).removeRecursively());
        // usersPath ends with a separator; without its last character it is the folder's own name,
        // which the plain file now takes.
        QVERIFY(TestEnv::writeFile(usersPath.chopped(1), "not a folder"));
    }
    button("resetTimeBtn")->click();
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.at(0).at(0).value<DialogOpt>(), DialogResetTime);
    auto *question = overlay->findChild<DecisionDialog *>();
    QVERIFY(question && question->isVisible());
    QCOMPARE(TestEnv::child<QLabel>(question, "text")->text(),
             QStringLiteral("\u26A0 Would you like to set your total training time to zero?\nThis cannot be undone."));
    QCOMPARE(TestEnv::child<QPushButton>(question, "rightBtn")->property("destructive").toBool(), true);
    // The question alone must not change anything, neither the label nor the record.
    QCOMPARE(time->text(), shown);
    QCOMPARE(currentUser->totalTime, totalTime);
    QCOMPARE(overlay->listeners(), 2);

    TestEnv::child<QPushButton>(question, yes ? "rightBtn" : "leftBtn")->click();
    QVERIFY(!overlay->isVisible());
    QCOMPARE(overlay->listeners(), 0);
    // When saving fails the label and the record in memory still go to zero. Only the disk is left
    // out of the check below, because the user's file went away together with the folder.
    QCOMPARE(time->text(), yes ? QStringLiteral("00:00:00") : shown);
    QCOMPARE(currentUser->totalTime, yes ? 0 : totalTime);
    if (!saveFails) {
        // Read into a fresh record rather than through currentUser, so this sees what was really
        // saved. The name is checked too, to show that the reset kept the rest of the record.
        UserRecord onDisk;
        onDisk.overlayBytes(TestEnv::readFile(userFile));
        QCOMPARE(onDisk.totalTime, yes ? 0 : totalTime);
        QCOMPARE(onDisk.name(), QStringLiteral("anna"));
    }

    // A later YES to another question of the overlay leaves the total alone.
    currentUser->totalTime = 77;
    overlay->dialogOpt = DialogShutDown;
    overlay->showDialog();
    TestEnv::child<QPushButton>(question, "rightBtn")->click();
    QCOMPARE(currentUser->totalTime, 77);
}

// The middle recording is the one that can be removed, so whichever end the deletion starts from,
// it has to go on after a failure to reach it.
void TestResultsList::deleteFailureIsReported()
{
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    showForm();
    button("pushButton")->click();
    // Two of the listed videos turn into folders: they cannot be removed as files.
    for (int i : {0, 2}) {
        QVERIFY(QFile::remove(videos[i]));
        // Makes a folder with the video's own name and another inside it. On Linux, unlinking a
        // folder gives EISDIR, the reason the report has to show. The two failures are counted as
        // 2, and their common reason appears once.
        QVERIFY(QDir().mkpath(videos[i] + QStringLiteral("/inside")));
    }
    button("deleteBtn")->click();
    answerDeleteQuestion(true);
    QCOMPARE(report(), QStringLiteral("Recordings that could not be deleted: 2\n") + QString::fromLocal8Bit(strerror(EISDIR)));
    QVERIFY(!QFileInfo::exists(videos[1]));
    TestEnv::child<QPushButton>(overlay->findChild<InfoDialog *>(), "pushButton")->click();
    QVERIFY(!overlay->isVisible());
}

// Three recordings meet three fates: videos[2] finds its name taken, videos[1] is copied under its
// own name, and videos[0] is gone before the copy. The report counts the missing one in the total
// of 3 but not in the 2 that were exported, and it names the file with the reason.
void TestResultsList::exportReportsClashesAndFailures()
{
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    QTemporaryDir target;
    QVERIFY(target.isValid());
    const QString taken = QFileInfo(videos[2]).fileName();
    QVERIFY(TestEnv::writeFile(target.filePath(taken), "older"));
    form->setDirectoryChooser([&](QWidget *, const QString &) { return target.path(); });
    showForm();
    button("pushButton")->click();
    QVERIFY(QFile::remove(videos[0])); // gone after the list was made

    button("exportBtn")->click();
    QVERIFY(form->waitForJob(10000));
    QCOMPARE(report(), QStringLiteral("Recordings exported: 2 of 3\n%1: The file no longer exists")
                           .arg(QFileInfo(videos[0]).fileName()));
    // The clashing name gets " (2)" before the extension, and the file already there keeps its
    // content.
    const QString second = QFileInfo(videos[2]).completeBaseName() + QStringLiteral(" (2).mp4");
    QStringList expected {QFileInfo(videos[1]).fileName(), taken, second};
    expected.sort();
    // Hidden files are listed too, so a temporary copy left behind under a dotted name would make
    // the comparison fail.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    QCOMPARE(TestEnv::readFile(target.filePath(taken)), QByteArray("older"));
    QCOMPARE(TestEnv::readFile(target.filePath(second)), QByteArray(64, 'v'));
    QVERIFY(button("exportBtn")->isEnabled());
}

void TestResultsList::exportCancelled()
{
    for (int minutes : {0, 10})
        QVERIFY(!addRecording(minutes).isEmpty());
    // Big enough to be copied in many blocks, so the cancel comes while it is being copied.
    QVERIFY(TestEnv::writeFile(videos[1], QByteArray(32 << 20, 'v')));
    QTemporaryDir target;
    QVERIFY(target.isValid());
    form->setDirectoryChooser([&](QWidget *, const QString &) { return target.path(); });
    QSignalSpy dialogs(form, &ResultsListForm::ShowDialogForm);
    showForm();
    button("pushButton")->click();
    // The click returns with the progress dialog already open and EXPORT disabled, so a second
    // export cannot be started while the first one runs. No event loop runs between here and
    // CANCEL.
    button("exportBtn")->click();
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.at(0).at(0).value<DialogOpt>(), DialogProgress);
    auto *progress = overlay->findChild<ProgressDialog *>();
    QVERIFY(progress && progress->isVisible());
    QVERIFY(!button("exportBtn")->isEnabled());
    QCOMPARE(TestEnv::child<QPushButton>(progress, "cancelBtn")->text(), QStringLiteral("CANCEL"));
    TestEnv::child<QPushButton>(progress, "cancelBtn")->click();
    QVERIFY(form->waitForJob(10000));
    // How many recordings were copied before the cancel took effect depends on timing, so the test
    // looks for the sentence and not for the whole text.
    QVERIFY(report().contains(QStringLiteral("The export was cancelled.")));
    QCOMPARE(overlay->listeners(), 0);
    // Whatever was copied before the cancel is whole; nothing half-copied is left.
    for (const QString &name : QDir(target.path()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
}

void TestResultsList::rowsShowDurations()
{
    QVERIFY(!addRecording(0).isEmpty()); // not a readable video
    showForm();
    Row row = rowsOnScreen().first();
    QCOMPARE(row.duration(), QString());
    // There is no signal to wait for when nothing is going to appear, so the background reader
    // gets some time before the duration is checked again.
    QTest::qWait(200);
    QCOMPARE(row.duration(), QString()); // not a readable video
    // A real two-second video in its place; shown at the next showing, read anew since it changed.
    QVERIFY(QFile::remove(videos[0]));
    {
        // 40 frames at 20 per second make the two seconds expected below. The block ends the
        // writer, because an MP4 file can be read only once its index has been written at the
        // close.
        cv::VideoWriter writer(videos[0].toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 20, cv::Size(64, 48));
        QVERIFY(writer.isOpened());
        cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(10, 20, 30));
        for (int i = 0; i < 40; ++i)
            writer.write(frame);
    }
    showForm();
    row = rowsOnScreen().first();
    QTRY_COMPARE(row.duration(), QStringLiteral("0:02"));
}

// The training log names a recording's training: the row paints its title, its result chip, its
// time against the task's proficiency time in the colour of where it stands, and the path where
// the instruments were tracked; the date as the language writes it.
void TestResultsList::rowsShowTheirTraining_data()
{
    QTest::addColumn<QString>("line"); // the log line naming the recording, without its video field and after
    QTest::addColumn<QString>("fields"); // the task's fields, tab-separated, after the video field
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("pass");
    QTest::addColumn<QString>("time"); // the training's time, as the log has it
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QString>("shownTime"); // as the row writes it
    QTest::addColumn<QColor>("timeColour");
    QTest::addColumn<QString>("path");

    // The time is coloured by where it stands against the proficiency time. With a limit of 48 s,
    // 30 s counts as within, 47 s as near and 56 s as past it; without a limit the plain text
    // colour is used.
    const QColor plain = StationStyle::color(StationStyle::Text);
    const QColor within = StationStyle::color(StationStyle::WithinText);
    const QColor near = StationStyle::color(StationStyle::NearText);
    const QColor past = StationStyle::color(StationStyle::PastText);
    QTest::newRow("no line") << QString() << QString() << QString() << false << QString() << QString() << QString() << plain
                             << QString();
    QTest::newRow("first format") << "2021-03-04T09:05:07\t60\tnone\t0\t1" << QString() << "Free training" << false << "1:00"
                                  << QString() << "time: 1:00" << plain << QString();
    // The path is the sum of both instruments, turned from millimetres into metres with one
    // decimal: 2000 + 1240 = 3240 mm, shown as 3.2 m. Free training has no chip and no limit
    // beside its time.
    QTest::newRow("free training, tracked") << "2021-03-04T09:05:07\t136\tnone\t0\t1"
                                            << "\t\tnone\t1\tleft.path_mm=2000,right.path_mm=1240" << "Free training" << false
                                            << "2:16" << QString() << "time: 2:16" << plain << "path: 3.2 m";
    QTest::newRow("task passed, first attempt") << "2021-03-04T09:05:07\t30\tcountdown\t300\t1" << "1\t0\tpass\t1\t"
                                                << "Peg transfer" << true << "30 s" << "PASS" << "time: 30 s / 48 s" << within
                                                << QString();
    // With one instrument tracked, the path is that one alone: 900 mm gives 0.9 m.
    QTest::newRow("task passed near its time") << "2021-03-04T09:05:07\t47\tcountdown\t300\t1"
                                               << "1\t0\tpass\t1\tleft.path_mm=900" << "Peg transfer" << true << "47 s"
                                               << "PASS" << "time: 47 s / 48 s" << near << "path: 0.9 m";
    // A time under a minute is written in seconds, from a minute on as minutes and seconds: 56
    // gives "56 s", and 60 in the next case "1:00". The limit beside it follows the same form.
    QTest::newRow("task not yet, over its time") << "2021-03-04T09:05:07\t56\tcountdown\t300\t1" << "1\t0\tnotyet\t1\t"
                                                 << "Peg transfer" << false << "56 s" << "NOT YET" << "time: 56 s / 48 s" << past
                                                 << QString();
    QTest::newRow("task not yet, a check") << "2021-03-04T09:05:07\t60\tcountdown\t300\t1" << "3\t1,0\tnotyet\t1\t"
                                           << "Ligating loop" << false << "1:00" << "NOT YET" << "time: 1:00 / 53 s" << past
                                           << QString();
    // The verdict field says pass, but the field after it, which tells whether it was confirmed,
    // is 0. Such a row gets no pass mark, and its chip says so in place of PASS.
    QTest::newRow("pass not confirmed") << "2021-03-04T09:05:07\t47\tcountdown\t300\t1" << "1\t0\tpass\t0\t"
                                        << "Peg transfer" << false << "47 s" << "not confirmed" << "time: 47 s / 48 s" << near
                                        << QString();
    // Task number 42 has no entry to take a title or a limit from, so the row shows the number, a
    // time without a limit and the plain colour.
    QTest::newRow("task no longer in the catalogue") << "2021-03-04T09:05:07\t47\tcountdown\t300\t1"
                                                     << "42\t\tnone\t0\t" << "Task 42" << false << "47 s" << "not confirmed"
                                                     << "time: 47 s" << plain << QString();
}

void TestResultsList::rowsShowTheirTraining()
{
    QFETCH(QString, line);
    QFETCH(QString, fields);
    QFETCH(QString, title);
    QFETCH(bool, pass);
    QFETCH(QString, time);
    QFETCH(QString, chip);
    QFETCH(QString, shownTime);
    QFETCH(QColor, timeColour);
    QFETCH(QString, path);
    // Titles and limits of tasks come from the catalogue, so it has to be loaded before the form
    // shows.
    scenarioList = loadScenarios(QString());
    QVERIFY(!addRecording(0).isEmpty());
    // The newer recording is not named in the log and stands in row 0. It has to stay without any
    // training data, which shows that the log is matched by file name and not by position.
    const QString untouched = addRecording(10);
    QVERIFY(!untouched.isEmpty());
    if (!line.isEmpty()) {
        // Puts a log line together: the fields up to the video, the file name, the task's fields
        // if the case has them, and a closing field with a dot. The first format has no task
        // fields, and it has to be read as well.
        QString text = line + QLatin1Char('\t') + QFileInfo(videos.first()).fileName();
        if (!fields.isEmpty())
            text += QLatin1Char('\t') + fields;
        QVERIFY(TestEnv::writeFile(trainingLogPath(folder), (text + QStringLiteral("\t.\n")).toUtf8()));
    }
    showForm();
    const QVector<Row> rows = rowsOnScreen();
    QCOMPARE(rows.size(), 2);
    // The log is read away from the screen; the rows are there before it.
    QTRY_COMPARE(rows[1].title(), title);
    QCOMPARE(rows[1].passMark(), pass);
    // The time its verdict used, not the video's length; a recording the log does not name has none.
    QCOMPARE(rows[1].trainingTime(), time);
    QCOMPARE(rows[0].trainingTime(), QString());
    QCOMPARE(rows[0].title(), QString());
    QVERIFY(!rows[0].passMark() && !rows[0].waiting() && !rows[1].waiting());
    QCOMPARE(rows[1].date(), QStringLiteral("date: 2021-03-04 09:05:07"));

    const RecordingDelegate::Texts shown = RecordingDelegate::texts(rows[1].index());
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.chip, chip);
    // The case without a log line is left out, since it expects no training time in that place.
    if (!line.isEmpty())
        QCOMPARE(shown.time, shownTime);
    QCOMPARE(shown.path, path);
    QCOMPARE(shown.date, languageLocale(EN).toString(QDateTime(QDate(2021, 3, 4), QTime(9, 5, 7)), QLocale::ShortFormat));
    QCOMPARE(RecordingDelegate::texts(rows[0].index()).chip, QString());

    // What the row paints: the chip's fill (green for PASS, amber for NOT YET, none otherwise) and
    // the time's figure in its colour.
    QImage painted(rows[1].rect().size(), QImage::Format_RGB32);
    painted.fill(Qt::black);
    {
        QPainter painter(&painted);
        QStyleOptionViewItem option;
        option.rect = painted.rect();
        form->list()->itemDelegate()->paint(&painter, option, rows[1].index());
    }
    const RecordingDelegate::Layout parts = RecordingDelegate::layout(painted.rect());
    // Gives the part of an area painted in about the given colour. The differences in red, green
    // and blue are added up, and a pixel counts when the sum is below 24: 10 + 10 + 3 counts, 10 +
    // 10 + 4 does not. This allows for smoothed edges. An empty area gives 0, because the loops do
    // not run and qMax keeps the divisor at 1.
    const auto share = [&](const QRect &area, const QColor &colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = painted.pixelColor(x, y);
                count += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 24;
            }
        return double(count) / qMax(1, area.width() * area.height());
    };
    const double green = share(parts.chip, StationStyle::color(StationStyle::PassFill));
    const double amber = share(parts.chip, StationStyle::color(StationStyle::NotYetFill));
    // The chip's text and rounded corners cover part of its area, so the fill is taken as present
    // from 40 percent on. Both colours are tested in both directions: a PASS chip must be green
    // and must not be amber.
    QVERIFY2((green > 0.4) == (chip == QLatin1String("PASS")), qPrintable(QString::number(green)));
    QVERIFY2((amber > 0.4) == (chip == QLatin1String("NOT YET")), qPrintable(QString::number(amber)));
    // Digits cover very little of the line, so one pixel in a thousand is enough. Plain text is
    // left out, as its colour would say nothing about the limit.
    if (!shownTime.isEmpty() && timeColour != StationStyle::color(StationStyle::Text))
        QVERIFY(share(parts.detailLine, timeColour) > 0.001);
}

// A recording whose finish failed waits for room: the history lists it, as waiting, so the trainee
// can delete it (with its thumbnail and track); it is never played. One being written or finished
// is not listed.
void TestResultsList::waitingRecordingIsDeletedNotPlayed()
{
    const QString finished = addRecording(0);
    const QString waitingVideo = addRecording(10);
    const QString held = addRecording(20);
    QVERIFY(!finished.isEmpty() && !waitingVideo.isEmpty() && !held.isEmpty());
    const QString working = waitingVideo + QStringLiteral(".part");
    // The name with .part marks a recording that is not finished. Thumbnail and track keep the
    // names derived from the final video name, so a deletion has to find them from there.
    QVERIFY(QFile::rename(waitingVideo, working));
    QVERIFY(TestEnv::writeFile(trackFilePath(waitingVideo), "# korvex track\n"));
    QVERIFY(QFile::rename(held, held + QStringLiteral(".part")));
    // A flock belongs to the open file description, so this one stands in the way of a second open
    // in the same process too. It makes the file look like one that is being written, and it has
    // to stay open until the last check. A descriptor opened for reading is enough for an
    // exclusive lock.
    const int writer = ::open(QFile::encodeName(held + QStringLiteral(".part")).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(writer >= 0);
    QCOMPARE(::flock(writer, LOCK_EX | LOCK_NB), 0);

    showForm();
    QVector<Row> rows = rowsOnScreen();
    // Three recordings exist and two rows show: the locked one is left out. The waiting one, from
    // 09:15:07, stands above the finished one, which is selected as the oldest, and so PLAY is
    // enabled at first.
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[0].waiting());
    QCOMPARE(rows[0].videoPath(), working);
    QVERIFY(!rows[1].waiting());
    QVERIFY(button("playBtn")->isEnabled());

    // Selected, it cannot be played, by PLAY or by a double tap.
    QSignalSpy next(form, &ResultsListForm::ShowNextForm);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onDate(rows[0]));
    QVERIFY(rows[0].isMarkedSelected());
    QVERIFY(!button("playBtn")->isEnabled());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onDate(rows[0]));
    QCOMPARE(next.count(), 0);
    QVERIFY(button("deleteBtn")->isEnabled());

    // No row is checked, so the deletion takes the selected one, the waiting recording.
    button("deleteBtn")->click();
    answerDeleteQuestion(true);
    QCOMPARE(report(), QString());
    QVERIFY(!QFileInfo::exists(working));
    QVERIFY(!QFileInfo::exists(screenshotPathFor(waitingVideo)));
    QVERIFY(!QFileInfo::exists(trackFilePath(waitingVideo)));
    QVERIFY(exists(finished));
    // The recording that is being written is not in the list and must survive the deletion.
    QVERIFY(QFileInfo::exists(held + QStringLiteral(".part")));
    rows = rowsOnScreen();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].videoPath(), finished);
    ::close(writer);
}

// At a station of a lab that cannot reach its server, PROGRESS counts the trainee's trainings at
// every station from the station's copy of the lab, says as of when, and where the recordings
// made elsewhere are kept.
void TestResultsList::progressFromEveryStation()
{
    const QString ini = TestEnv::root() + QStringLiteral("/lab/station.ini");
    QVERIFY(TestEnv::writeFile(ini, "[station]\nlab_server=postgresql://127.0.0.1:9/korvex\nstation_name=Room 1\n"));
    // The variable belongs to the whole process, not to this test. It is set before the form is
    // shown and cleared again once the note has appeared.
    qputenv("KORVEX_STATION_INI", ini.toUtf8());
    const QDateTime now = wallClock(QDateTime::currentDateTime());
    TrainingSession session;
    session.start = now;
    session.seconds = 600;
    QVERIFY(appendTrainingSession(trainingLogPath(folder), session));
    const QDateTime asOf(QDate(2027, 1, 4), QTime(10, 0), Qt::UTC);
    // One line of the cache per training. The trainee is matched without regard to case, as ANNA
    // counts for anna, and %20 stands for the space in a station's name. The last training is this
    // station's own, the same one that was appended to the log above, and it must not count twice.
    const QByteArray day = wallClockText(now.addDays(-1)).toLatin1();
    // Room 2 holds two trainings of anna (one recorded), and Room 1's own, which its log already has.
    QVERIFY(TestEnv::writeFile(recordsPath + QStringLiteral("lab_cache.txt"),
                               "trainee\tanna\t1234\t0\t0\t\t.\n"
                               "training\tanna\tRoom%202\t" + day + "\t300\tstopwatch\t0\t1\tx.mp4\t\t\tnone\t1\t\t.\n"
                               "training\tANNA\tRoom%202\t" + day + "\t300\tstopwatch\t0\t0\t\t\t\tnone\t1\t\t.\n"
                               "training\tanna\tRoom%201\t" + wallClockText(now).toLatin1() + "\t600\tstopwatch\t0\t0\t\t\t\tnone\t1\t\t.\n"
                               "asof\t2027-01-04T10:00:00Z\t.\n"));
    showForm();
    button("progressBtn")->click();
    auto *view = form->findChild<ProgressView *>();
    auto *summary = TestEnv::child<QLabel>(view, "progressSummary");
    auto *note = TestEnv::child<QLabel>(view, "progressSourceNote");
    QTRY_VERIFY(note->isVisible());
    qunsetenv("KORVEX_STATION_INI");
    QCOMPARE(note->text(), QStringLiteral("Trainings at the other stations as of %1\nRecorded at Room 2 (kept at that station): 1")
                               .arg(languageLocale(EN).toString(asOf.toLocalTime(), QLocale::ShortFormat)));
    // 600 s from this station and twice 300 s from Room 2 make 1200 s in 3 sessions. Counting the
    // copy of the station's own training again would give 30 minutes in 4. One of the two
    // trainings at Room 2 has a video, hence the 1 in the note.
    QTRY_VERIFY2(summary->text().contains(QStringLiteral("00:20:00 in 3 sessions")), qPrintable(summary->text()));
}

void TestResultsList::progressView()
{
    QVERIFY(!addRecording(0).isEmpty());
    const QString log = trainingLogPath(folder);
    const QDateTime now = wallClock(QDateTime::currentDateTime());
    // Three sessions: 600 s and 300 s now and 300 s seven days ago. Going back exactly seven days
    // always lands in the week before, whatever day the test runs on. Two sessions with the same
    // start both count.
    TrainingSession session;
    session.start = now;
    session.seconds = 600;
    QVERIFY(appendTrainingSession(log, session));
    session.seconds = 300;
    QVERIFY(appendTrainingSession(log, session));
    session.start = now.addDays(-7);
    QVERIFY(appendTrainingSession(log, session));
    QTemporaryDir target;
    QVERIFY(target.isValid());
    form->setDirectoryChooser([&](QWidget *, const QString &) { return target.path(); });
    // The record's total differs from the log's 20 minutes on purpose of the check: 3600 s must
    // turn up as "it was 01:00:00" in the reset line, and not in the sum of the sessions.
    currentUser->totalTime = 3600;
    showForm();

    QPushButton *progressBtn = button("progressBtn");
    QCOMPARE(progressBtn->text(), QStringLiteral("PROGRESS"));
    auto *view = form->findChild<ProgressView *>();
    QVERIFY(view && !view->isVisible());
    auto *summary = TestEnv::child<QLabel>(view, "progressSummary");
    progressBtn->click();
    QVERIFY(view->isVisible());
    // The log is read away from the screen: the view says so until it is there.
    QCOMPARE(summary->text(), QStringLiteral("Reading the training log..."));
    QTRY_VERIFY(summary->text() != QStringLiteral("Reading the training log..."));
    // With the list out of sight, DELETE and PLAY have no row to act on and are disabled. EXPORT
    // stays enabled, because it now writes the training log.
    QVERIFY(!TestEnv::child<QListView>(form, "scrollArea")->isVisible());
    QVERIFY(!button("deleteBtn")->isEnabled());
    QVERIFY(!button("playBtn")->isEnabled());
    QVERIFY(button("exportBtn")->isEnabled());
    auto *chart = view->findChild<QtCharts::QChartView *>()->chart();
    auto *series = qobject_cast<QtCharts::QBarSeries *>(chart->series().first());
    QVERIFY(series);
    QtCharts::QBarSet *minutes = series->barSets().first();
    // One bar per week, with the current week last: 600 + 300 s give 15 minutes at index 11, and
    // the 300 s of the week before give 5 at index 10.
    QCOMPARE(minutes->count(), 12);
    QCOMPARE(minutes->at(11), 15.0);
    QCOMPARE(minutes->at(10), 5.0);
    // The log's total says since when it counts (the record's total, beside it, counts since
    // the last reset).
    const QLocale locale = languageLocale(EN);
    const QString firstDay = locale.toString(now.date().addDays(-7), QLocale::ShortFormat);
    QVERIFY2(summary->text().contains(QStringLiteral("Since %1: 00:20:00 in 3 sessions").arg(firstDay)), qPrintable(summary->text()));
    QVERIFY(!summary->text().contains(QStringLiteral("reset")));

    // RESET while the progress shows: the mark is in the log and on the screen.
    button("resetTimeBtn")->click();
    TestEnv::child<QPushButton>(overlay->findChild<DecisionDialog *>(), "rightBtn")->click();
    QCOMPARE(TestEnv::child<QLabel>(form, "timeLabel")->text(), QStringLiteral("00:00:00"));
    QTRY_VERIFY(summary->text().contains(QStringLiteral("Total training time reset on ")));
    QVERIFY2(summary->text().contains(QStringLiteral("Total training time reset on %1 (it was 01:00:00)")
                                          .arg(locale.toString(QDate::currentDate(), QLocale::ShortFormat))),
             qPrintable(summary->text()));
    // The reset is added to the log as a mark of its own, and reading the log gives it back apart
    // from the sessions.
    QCOMPARE(readTrainingLog(log).resets.size(), 1);

    // EXPORT now writes the log for a spreadsheet; a second export gets a name of its own.
    button("exportBtn")->click();
    QVERIFY(form->waitForJob(10000));
    QCOMPARE(report(), QStringLiteral("The training log was exported.\nanna training log.csv"));
    QCOMPARE(TestEnv::readFile(target.filePath(QStringLiteral("anna training log.csv"))),
             trainingLogCsv(readTrainingLog(log).sessions));
    // The report is closed before the next export, so the text read after that one belongs to it
    // and not to the first.
    TestEnv::child<QPushButton>(overlay->findChild<InfoDialog *>(), "pushButton")->click();
    button("exportBtn")->click();
    QVERIFY(form->waitForJob(10000));
    QCOMPARE(report(), QStringLiteral("The training log was exported.\nanna training log (2).csv"));
    TestEnv::child<QPushButton>(overlay->findChild<InfoDialog *>(), "pushButton")->click();

    // Back to the list; the next showing starts with the list.
    progressBtn->click();
    QVERIFY(!view->isVisible());
    QVERIFY(TestEnv::child<QListView>(form, "scrollArea")->isVisible());
    QVERIFY(button("deleteBtn")->isEnabled());
    // Leaves the progress showing on purpose, so the new showing has something to put back to the
    // list.
    progressBtn->click();
    showForm();
    QVERIFY(!progressBtn->isChecked());
    QVERIFY(!view->isVisible());
}

// PROGRESS steps from the training per week to each task of the catalogue: the time of each
// attempt against the task's proficiency time, the path where it was tracked, and the task's
// proficiency; the week's summary says where each task trained stands.
void TestResultsList::progressPerTask()
{
    scenarioList = loadScenarios(QString());
    const QString log = trainingLogPath(folder);
    const QDateTime now = wallClock(QDateTime::currentDateTime());
    // Appends one finished attempt. A negative path means not tracked, and the session then has no
    // motion at all, which is not the same as a path of 0. The verdict is worked out with task 1's
    // limit of 48 s: 70 s is not yet, 45 s is a pass. The single attempt at task 2 takes 120 s and
    // is not yet as well.
    const auto attempt = [&](int task, int seconds, int answer, double pathMm) {
        TrainingSession session;
        session.start = now;
        session.seconds = seconds;
        session.scenarioId = task;
        session.answers = {answer};
        session.confirmed = true;
        session.verdict = seconds <= 48 && answer == 0 ? Verdict::Pass : Verdict::NotYet;
        if (pathMm >= 0) {
            TrainingMotion motion;
            motion.metrics.left.path_mm = pathMm;
            session.motion = motion;
        }
        return appendTrainingSession(log, session);
    };
    // All attempts have the same start, so their order comes from the order in which they are
    // written to the log.
    QVERIFY(attempt(1, 70, 0, 3000));
    QVERIFY(attempt(1, 45, 0, -1));
    QVERIFY(attempt(2, 120, 0, -1));
    showForm();
    button("progressBtn")->click();
    ProgressView *view = form->progress();
    auto *summary = TestEnv::child<QLabel>(view, "progressSummary");
    auto *page = TestEnv::child<QLabel>(view, "progressPageLabel");
    QTRY_VERIFY(summary->text() != QStringLiteral("Reading the training log..."));
    QCOMPARE(page->text(), QStringLiteral("Training per week"));
    // Each task trained has a row of the summary table: task, attempts, best time, state, and the
    // day it was passed to proficiency (none yet).
    auto *table = TestEnv::child<QTableWidget>(view, "progressTable");
    QVERIFY(table->isVisible());
    QCOMPARE(table->rowCount(), 2);
    const auto cells = [&](int row) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << table->item(row, c)->text();
        return texts;
    };
    // The best time counts passed attempts. Peg transfer has 45 s from its second attempt, while
    // Precision cutting shows a dash although it has a time of 120 s. The last attempt at Peg
    // transfer passed and the one before did not, hence 1 of 2 in a row.
    QCOMPARE(cells(0), (QStringList{"Peg transfer", "2", "45 s", "1 of 2 passes in a row", "–"}));
    QCOMPARE(cells(1), (QStringList{"Precision cutting", "1", "–", "0 of 2 passes in a row", "–"}));
    QVERIFY(!summary->text().contains(QStringLiteral("Peg transfer")));

    // The arrows are a finger's size and step through the tasks, round to the week.
    auto *nextBtn = TestEnv::child<QPushButton>(view, "nextPageBtn");
    auto *previousBtn = TestEnv::child<QPushButton>(view, "previousPageBtn");
    for (QPushButton *arrow : {nextBtn, previousBtn}) {
        QVERIFY(arrow->width() >= 48 && arrow->height() >= 48);
        QVERIFY(!arrow->accessibleName().isEmpty());
    }
    nextBtn->click();
    QCOMPARE(view->page(), 1);
    QCOMPARE(page->text(), QStringLiteral("Peg transfer"));
    QCOMPARE(summary->text(), QStringLiteral("Attempts: 2 · Best time: 45 s · 1 of 2 passes in a row"));
    // One measure per chart: the times over the shaded band of the proficiency time, the path in a
    // chart of its own; passes filled, the others open.
    QStringList faults;
    // Collects a chart's series as name and points and notes faults of drawing on the way. Faults
    // go into a list because a lambda that returns a value cannot use QVERIFY; the list is checked
    // once after the last chart. Scatter series are tried before lines, as both are QXYSeries.
    // Markers get " filled" or " open" added to their name, by whether brush and pen have the same
    // colour.
    const auto seriesOf = [&](const char *name) {
        QMap<QString, QVector<QPointF>> series;
        auto *chart = TestEnv::child<QtCharts::QChartView>(view, name)->chart();
        for (QtCharts::QAbstractSeries *one : chart->series()) {
            if (auto *area = qobject_cast<QtCharts::QAreaSeries *>(one)) {
                series.insert(area->name(), area->upperSeries()->pointsVector());
                if (area->brush().style() == Qt::NoBrush || area->brush().color().alpha() == 0)
                    faults << area->name() + QStringLiteral(": the band is not shaded");
                continue;
            }
            auto *xy = qobject_cast<QtCharts::QXYSeries *>(one);
            if (!xy) {
                faults << one->name() + QStringLiteral(": neither band, line nor markers");
                continue;
            }
            if (auto *points = qobject_cast<QtCharts::QScatterSeries *>(xy)) {
                if (points->markerSize() != ProgressView::MarkerSize)
                    faults << xy->name() + QStringLiteral(": markers of %1 px").arg(points->markerSize());
                series.insert(xy->name() + (points->brush().color() == points->pen().color() ? " filled" : " open"), xy->pointsVector());
            } else {
                if (xy->pen().widthF() < 3 || xy->pen().widthF() > 4)
                    faults << xy->name() + QStringLiteral(": a line of %1 px").arg(xy->pen().widthF());
                series.insert(xy->name(), xy->pointsVector());
            }
        }
        if (chart->axes(Qt::Vertical).size() != 1)
            faults << QStringLiteral("%1: %2 measures").arg(QLatin1String(name)).arg(chart->axes(Qt::Vertical).size());
        for (QtCharts::QAbstractAxis *axis : chart->axes())
            if (QFontInfo(axis->labelsFont()).pixelSize() < 16)
                faults << QStringLiteral("%1: axis text of %2 px").arg(QLatin1String(name)).arg(QFontInfo(axis->labelsFont()).pixelSize());
        return series;
    };
    QMap<QString, QVector<QPointF>> series = seriesOf("progressChart");
    // x is the number of the attempt, counted from 1, and y the seconds. The line joins all
    // attempts, while the markers are split by verdict into two series.
    QCOMPARE(series.value(QStringLiteral("Time (s)")), (QVector<QPointF>{{1, 70}, {2, 45}}));
    QCOMPARE(series.value(QStringLiteral("PASS filled")), (QVector<QPointF>{{2, 45}}));
    QCOMPARE(series.value(QStringLiteral("Not passed open")), (QVector<QPointF>{{1, 70}}));
    // The top edge of the band lies at the limit and reaches half an attempt beyond the first and
    // the last: from 0.5 to 2.5 for two attempts.
    QCOMPARE(series.value(QStringLiteral("Proficiency time: 48 s")), (QVector<QPointF>{{0.5, 48}, {2.5, 48}}));
    QVERIFY(!series.contains(QStringLiteral("Path (m)")));
    QVERIFY(TestEnv::child<QtCharts::QChartView>(view, "pathChart")->isVisible());
    const QMap<QString, QVector<QPointF>> path = seriesOf("pathChart");
    // 3000 mm are 3.0 m. The second attempt was not tracked, so it leaves no point here instead of
    // one at zero. The marker is filled although that attempt was not passed.
    QCOMPARE(path.value(QStringLiteral("Path (m)")), (QVector<QPointF>{{1, 3.0}}));
    QCOMPARE(path.value(QStringLiteral("Path (m) filled")), (QVector<QPointF>{{1, 3.0}}));
    QVERIFY(!table->isVisible());

    // A single attempt shows as its marker, open for a task not passed, with no path chart.
    nextBtn->click();
    QCOMPARE(page->text(), QStringLiteral("Precision cutting"));
    series = seriesOf("progressChart");
    QCOMPARE(series.value(QStringLiteral("Not passed open")), (QVector<QPointF>{{1, 120}}));
    QCOMPARE(series.value(QStringLiteral("PASS filled")), QVector<QPointF>());
    QVERIFY(!TestEnv::child<QtCharts::QChartView>(view, "pathChart")->isVisible());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    nextBtn->click();
    QCOMPARE(summary->text(), QStringLiteral("No training of this task yet"));
    // From page 3 three steps back lead over tasks 2 and 1 to the week; a fourth goes round to the
    // last task, page 5.
    previousBtn->click();
    previousBtn->click();
    previousBtn->click();
    QCOMPARE(view->page(), int(ProgressView::WeekPage));
    previousBtn->click();
    QCOMPARE(view->page(), 5);

    // The page stays when the log is read again.
    button("progressBtn")->click();
    button("progressBtn")->click();
    QTRY_VERIFY(summary->text() != QStringLiteral("Reading the training log..."));
    QCOMPARE(view->page(), 5);
    QCOMPARE(page->text(), QStringLiteral("Intracorporeal suturing"));

    // The export names each task by its title in the interface language.
    QTemporaryDir target;
    QVERIFY(target.isValid());
    form->setDirectoryChooser([&](QWidget *, const QString &) { return target.path(); });
    button("exportBtn")->click();
    QVERIFY(form->waitForJob(10000));
    const QList<QByteArray> lines = TestEnv::readFile(target.filePath(QStringLiteral("anna training log.csv"))).split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines.at(1).contains(",70,none,0,no,,1,Peg transfer,0,notyet,yes,3000.0,"), lines.at(1).constData());
    QVERIFY2(lines.at(3).contains(",2,Precision cutting,0,notyet,yes,,,"), lines.at(3).constData());
}

// The CSV file is named for any medium, and split as the language's spreadsheets expect.
void TestResultsList::trainingLogExportForSpreadsheets_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("header");

    QTest::newRow("English") << "bob" << int(EN) << "bob training log.csv"
                             << "start,duration_seconds,timer,countdown_seconds,recorded,video,task_id,task";
    // The characters :, * and ? each become an underscore while the spaces stay. German uses the
    // comma in decimal numbers, so the fields are split by semicolons.
    QTest::newRow("German, a name FAT refuses") << "dr: a*b?" << int(DE) << "dr_ a_b_ training log.csv"
                                                << "start;duration_seconds;timer;countdown_seconds;recorded;video;task_id;task";
}

void TestResultsList::trainingLogExportForSpreadsheets()
{
    QFETCH(QString, user);
    QFETCH(int, language);
    QFETCH(QString, fileName);
    QFETCH(QString, header);
    QVERIFY(createUser(user, QStringLiteral("5555")));
    // Set after createUser, because currentUser points at an element of userList and the new user
    // is its last one. User and language both have to be in place before the form is shown.
    currentUser = &userList.last();
    currentLanguage = Language(language);
    TrainingSession session;
    session.start = wallClock(QDateTime::currentDateTime());
    session.seconds = 60;
    QVERIFY(appendTrainingSession(trainingLogPath(currentUser->recordingsFolder()), session));
    QTemporaryDir target;
    QVERIFY(target.isValid());
    form->setDirectoryChooser([&](QWidget *, const QString &) { return target.path(); });
    showForm();
    button("progressBtn")->click();
    // Clicked without waiting until the view has read the log; the export has to contain the
    // session all the same.
    button("exportBtn")->click();
    QVERIFY(form->waitForJob(10000));
    QCOMPARE(report(), QStringLiteral("The training log was exported.\n") + fileName);
    const QList<QByteArray> lines = TestEnv::readFile(target.filePath(fileName)).split('\n');
    QVERIFY2(QString::fromUtf8(lines.first()).startsWith(header), lines.first().constData());
    QCOMPARE(lines.size(), 3);
}

// An export into the user's own recordings folder would list every exported recording twice.
void TestResultsList::exportRefusesTheOwnFolder_data()
{
    QTest::addColumn<QString>("chosen"); // "own": the folder itself; "link": a link to it

    QTest::newRow("the folder itself") << "own";
    QTest::newRow("a link to it") << "link";
}

void TestResultsList::exportRefusesTheOwnFolder()
{
    QFETCH(QString, chosen);
    for (int minutes : {0, 10})
        QVERIFY(!addRecording(minutes).isEmpty());
    // absolutePath has no separator at the end, so even this choice is not the same text as
    // folder, and the link has another name altogether. To refuse both, the form has to compare
    // the folders themselves and not their paths.
    QString dir = QDir(folder).absolutePath();
    if (chosen == QLatin1String("link")) {
        dir = TestEnv::root() + "/link to records";
        // Removes a link that an earlier run may have left. On a link, this takes away the link
        // and not the folder it points to.
        QFile::remove(dir);
        QVERIFY(QFile::link(folder, dir));
    }
    form->setDirectoryChooser([&](QWidget *, const QString &) { return dir; });
    QSignalSpy dialogs(form, &ResultsListForm::ShowDialogForm);
    showForm();
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    button("pushButton")->click();
    button("exportBtn")->click();
    QVERIFY(form->waitForJob(10000));
    QCOMPARE(report(), QStringLiteral("The recordings are already in this folder. Choose another folder to export them to."));
    // The report is the one dialog asked for. No progress dialog came before it, so the refusal
    // happens before any copying begins.
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.at(0).at(0).value<DialogOpt>(), DialogReport);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
}

// A delete still running when the trainee leaves the history (a file held busy keeps it going):
// no double tap plays meanwhile, and when it ends it leaves the video of a training started since
// alone and says what failed only when the history shows again.
void TestResultsList::deleteEndingElsewhere()
{
    for (int minutes : {0, 10, 20, 30})
        QVERIFY(!addRecording(minutes).isEmpty());
    showForm();
    const QVector<Row> rows = rowsOnScreen(); // videos[3] on top
    // Rows 1 to 3 are videos[2], videos[1] and videos[0]. The top row, videos[3], stays unchecked
    // and has to survive.
    for (int i : {1, 2, 3})
        tapCheckBox(rows[i]);
    // The oldest cannot be removed (a folder in its place); the one of 09:25 is busy a while.
    QVERIFY(QFile::remove(videos[0]));
    QVERIFY(QDir().mkpath(videos[0] + QStringLiteral("/inside")));
    const QString holder = TestEnv::root() + QStringLiteral("/holder");
    QVERIFY(TestEnv::writeFile(holder, "held"));
    const QByteArray busy = QFile::encodeName(videos[2]);
    // A file that is a mount point cannot be unlinked in the same mount namespace until it is
    // unmounted, which keeps the deletion busy for as long as the test wants. Mounting needs
    // privileges, so the test is skipped where they are missing.
    if (::mount(QFile::encodeName(holder).constData(), busy.constData(), nullptr, MS_BIND, nullptr) != 0)
        QSKIP("cannot bind-mount a file here");
    // Takes the mount away on every way out of the test, including a failed check. After the
    // unmount further down has succeeded, this second call finds nothing to detach, and its result
    // is not looked at.
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount {busy};

    button("deleteBtn")->click();
    // Clicked directly, since answerDeleteQuestion would wait for a job that cannot end while the
    // file is mounted.
    TestEnv::child<QPushButton>(overlay->findChild<DecisionDialog *>(), "rightBtn")->click();
    QSignalSpy next(form, &ResultsListForm::ShowNextForm);
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onDate(rows[0]));
    QCOMPARE(next.count(), 0);

    // The trainee goes back and starts a training.
    form->hide();
    const QString training = folder + QStringLiteral("2026_12_14T10_00_00.mp4");
    // Plays the part of a training that has set the global to its own new file.
    currentVideoPath = training;
    QCOMPARE(::umount2(busy.constData(), MNT_DETACH), 0);
    QVERIFY(form->waitForJob(10000));
    // A deletion that ends on screen selects the oldest recording left and writes its path here.
    // With the form hidden it must not, or the training would go on with the path of another
    // video.
    QCOMPARE(currentVideoPath, training);
    QVERIFY(!overlay->isVisible());

    showForm();
    // One failure: the folder in place of videos[0]. The busy file was removed once it was free.
    // The folder is no recording, so videos[3] is the one row left.
    QCOMPARE(report(), QStringLiteral("Recordings that could not be deleted: 1\n") + QString::fromLocal8Bit(strerror(EISDIR)));
    QCOMPARE(rowsOnScreen().size(), 1);
    QCOMPARE(rowsOnScreen().first().videoPath(), videos[3]);
}

// A FIFO where a thumbnail belongs is never opened to wait for a writer: the other rows get their
// pictures, and leaving the history does not wait on it.
void TestResultsList::fifoInPlaceOfAThumbnail()
{
    QVERIFY(!addRecording(0).isEmpty());
    QVERIFY(!addRecording(10, false).isEmpty());
    QVERIFY(!addRecording(20).isEmpty());
    // The middle recording was written without a screenshot, so its place is free for the FIFO.
    // Being in the middle, it has a row on either side whose picture must still arrive.
    const QByteArray fifo = QFile::encodeName(screenshotPathFor(videos[1]));
    QCOMPARE(::mkfifo(fifo.constData(), 0644), 0);
    RecordingListModel *model = form->recordings();
    // Collects the ids of the rows for which the model has announced a change. A set is used
    // because a row may announce more than one; the row with the FIFO has to be announced too,
    // although it gets no picture.
    QSet<int> answered;
    connect(model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &from) { answered.insert(model->idOfRow(from.row())); });
    showForm();
    const bool all = QTest::qWaitFor([&] { return answered.size() == 3; }, 10000);
    // Nobody may be left waiting in an open of the FIFO; one that is gets a writer and ends, so
    // that the test itself ends.
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    // Saved at once, because later calls may overwrite errno before it is compared.
    const int openError = errno;
    if (writer >= 0)
        ::close(writer);
    QVERIFY2(all, qPrintable(QStringLiteral("rows answered: %1").arg(answered.size())));
    QCOMPARE(writer, -1);
    QCOMPARE(openError, ENXIO);
    const QVector<Row> rows = rowsOnScreen();
    QVERIFY(!rows[0].thumbnail().isNull());
    QVERIFY(rows[1].thumbnail().isNull());
    QVERIFY(!rows[2].thumbnail().isNull());

    form->hide();
    showForm();
    QCOMPARE(rowsOnScreen().size(), 3);
}

void TestResultsList::emptyHistory_data()
{
    QTest::addColumn<int>("situation");
    QTest::newRow("empty folder") << 0;
    QTest::newRow("no folder") << 1;
    QTest::newRow("only files that are not recordings") << 2;
    QTest::newRow("everything deleted") << 3;
}

void TestResultsList::emptyHistory()
{
    QFETCH(int, situation);
    if (situation == 1)
        QVERIFY(QDir(folder).removeRecursively());
    // Two files that must not be listed: one has no recording's name, the other has a proper name
    // but just 10 bytes, while the 64 bytes written by addRecording are enough for a row.
    if (situation == 2) {
        QVERIFY(TestEnv::writeFile(folder + "notes.mp4", QByteArray(64, 'n')));
        QVERIFY(TestEnv::writeFile(folder + "2021_03_04T09_05_07.mp4", QByteArray(10, 'v')));
    }
    if (situation == 3)
        QVERIFY(!addRecording(0).isEmpty());
    showForm();
    if (situation == 3) {
        QCOMPARE(rowsOnScreen().size(), 1);
        button("deleteBtn")->click();
        answerDeleteQuestion(true);
        QVERIFY(!QFileInfo::exists(videos[0]));
    }

    QVERIFY(rowsOnScreen().isEmpty());
    QCOMPARE(form->list()->model()->rowCount(), 0);
    // Without rows, nothing is selected that these buttons could fall back on, so all three are
    // disabled; going back and resetting the time still work.
    for (const char *name : {"deleteBtn", "exportBtn", "playBtn"})
        QVERIFY(!button(name)->isEnabled());
    QVERIFY(button("returnBtn")->isEnabled());
    QVERIFY(button("resetTimeBtn")->isEnabled());

    QPushButton *all = button("pushButton");
    // The toggle still changes its state and its picture when there is nothing to check.
    all->click();
    QVERIFY(all->isChecked());
    QVERIFY(showsIcon(all, ":/graphics/application_layout/checked_checkbox.png"));

    QSignalSpy next(form, &ResultsListForm::ShowNextForm);
    button("returnBtn")->click();
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.at(0).at(0).value<FormEnum>(), FormMenu);
}

void TestResultsList::userCaptionNeverShows()
{
    QVERIFY(!addRecording(0).isEmpty());
    // Done twice, because showing the form again could bring the hidden labels back.
    for (int show = 0; show < 2; ++show) {
        showForm();
        QCOMPARE(TestEnv::child<QLabel>(form, "userLabel")->text(), QStringLiteral("anna"));
        QCOMPARE(TestEnv::child<QLabel>(form, "label_2")->text(), QStringLiteral("Current user:"));
        // A child of a hidden form is never visible, so the checks below would mean nothing
        // without this one.
        QVERIFY(form->isVisible());
        QVERIFY(!TestEnv::child<QLabel>(form, "userLabel")->isVisible());
        QVERIFY(!TestEnv::child<QLabel>(form, "label_2")->isVisible());
        QVERIFY(TestEnv::child<QLabel>(form, "label")->isVisible()); // the logo
    }
}

// Minimizing is no leaving: selection, checks and the open question with its two connections all
// have to survive it. A hide called by the program is different and drops the question, so the
// form has to tell the two kinds of hide event apart.
void TestResultsList::minimizedAndRestoredKeepsTheList()
{
    for (int minutes : {0, 10, 20})
        QVERIFY(!addRecording(minutes).isEmpty());
    showForm();
    const QVector<Row> rows = rowsOnScreen();
    // Moves the selection to the newest row and, with the next line, puts a check on the middle
    // one. Both differ from what a rebuilt list would have, so a rebuild could not pass unnoticed.
    drag(rows[0], {});
    tapCheckBox(rows[1]);
    button("pushButton")->setChecked(false);
    button("deleteBtn")->click();
    QCOMPARE(overlay->listeners(), 2);

    // The form stays "visible" meanwhile; it gets a hide and a show event from the window system.
    window->showMinimized();
    QCoreApplication::processEvents();
    QVERIFY(window->isMinimized());
    window->showNormal();
    QCoreApplication::processEvents();
    QVERIFY(!window->isMinimized());

    QCOMPARE(rowsOnScreen(), rows);
    QVERIFY(rows[0].isMarkedSelected());
    QVERIFY(rows[1].isChecked());
    QCOMPARE(overlay->listeners(), 2);
}

// Writes recordings ten minutes apart without screenshots and shows the form, but does not process
// events. It returns true when the model holds all of them directly after the show, and false when
// a recording could not be written or rows are missing.
bool TestResultsList::showLongList(int count)
{
    for (int i = 0; i < count; ++i)
        if (addRecording(10 * i, false).isEmpty())
            return false;
    form->show();
    return form->recordings()->count() == count;
}

void TestResultsList::longListComesInOrder()
{
    QVERIFY(showLongList(70));
    // The whole list is there at once, and PLAY already plays the oldest recording.
    QCOMPARE(currentVideoPath, videos[0]);
    QVERIFY(button("playBtn")->isEnabled());
    const QVector<Row> rows = rowsOnScreen();
    QCOMPARE(rows.size(), 70);
    // The newest on top, where the view paints it first.
    QVERIFY(form->list()->viewport()->rect().contains(rows[0].rect().center()));
    QVERIFY(rows[69].rect().top() > rows[0].rect().top());
    // Row i is videos[69 - i], so the selected last row is videos[0].
    for (int i = 0; i < 70; ++i) {
        QCOMPARE(rows[i].videoPath(), videos[69 - i]);
        QCOMPARE(rows[i].isMarkedSelected(), i == 69);
    }
    QCOMPARE(currentVideoPath, videos[0]);
}

void TestResultsList::longListAnswersBeforeItIsComplete_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<bool>("tapTop");
    QTest::addColumn<QVector<int>>("removed"); // indexes into videos; -1 for all

    // Each case deletes by another route: through the checks, through the selection a new list
    // starts with, and through a selection made by a tap. The top of 200 rows is videos[199].
    QTest::newRow("select-all and DELETE") << true << false << QVector<int>{-1};
    QTest::newRow("DELETE the selected oldest") << false << false << QVector<int>{0};
    QTest::newRow("tap the top row, DELETE") << false << true << QVector<int>{199};
}

void TestResultsList::longListAnswersBeforeItIsComplete()
{
    QFETCH(bool, selectAll);
    QFETCH(bool, tapTop);
    QFETCH(QVector<int>, removed);
    // No events have been processed up to here. In the cases without a tap, DELETE is pressed
    // while the background reading for the rows may still be under way.
    QVERIFY(showLongList(200));
    if (selectAll)
        button("pushButton")->click();
    if (tapTop) {
        QCoreApplication::processEvents(); // lays out the first rows
        drag(rowsOnScreen().first(), {});
        QVERIFY(rowsOnScreen().first().isMarkedSelected());
        QVERIFY(!rowsOnScreen().last().isMarkedSelected());
        QCOMPARE(currentVideoPath, videos[199]);
    }
    button("deleteBtn")->click();
    answerDeleteQuestion(true);

    for (int i = 0; i < 200; ++i)
        QCOMPARE(QFileInfo::exists(videos[i]), !(removed.contains(-1) || removed.contains(i)));
    // -1 stands for all recordings and leaves 0; each of the other cases removes one and leaves
    // 199.
    const int left = removed.contains(-1) ? 0 : 200 - removed.size();
    QCOMPARE(rowsOnScreen().size(), left);
    for (const Row &row : rowsOnScreen())
        QVERIFY(!row.isChecked());
}

void TestResultsList::screenshots()
{
    // Oldest to newest: a PNG, none, a file that is not a picture, another PNG. The pictures are
    // read newest first, so once the oldest one shows, every row has had its turn.
    QVERIFY(!addRecording(0).isEmpty());
    QVERIFY(!addRecording(10, false).isEmpty());
    QVERIFY(!addRecording(20, false).isEmpty());
    QVERIFY(TestEnv::writeFile(screenshotPathFor(videos[2]), QByteArray(500, 'x')));
    QVERIFY(!addRecording(30).isEmpty());
    showForm();
    QVector<Row> rows = rowsOnScreen();
    // Reversed so that rows[i] belongs to videos[i], which lets one index serve both in the checks
    // below.
    std::reverse(rows.begin(), rows.end()); // oldest first, as written
    QCOMPARE(rows.size(), 4);

    QTRY_VERIFY_WITH_TIMEOUT(!rows[0].thumbnail().isNull() && !rows[3].thumbnail().isNull(), 10000);
    for (int i : {0, 3}) {
        const QPixmap shown = rows[i].thumbnail();
        // The pictures are 320 by 180 and are shown at half that size. The middle pixel (80, 45)
        // therefore corresponds to (160, 90) in the file, and each file has a colour of its own.
        QCOMPARE(shown.size(), QSize(160, 90));
        // The picture of that row's own file.
        const QString file = screenshotPathFor(videos[i]);
        QCOMPARE(shown.toImage().pixelColor(80, 45).rgb(), QImage(file).pixelColor(160, 90).rgb());
        // The file was saved with ordinary permissions, so the write permission has been taken
        // away since. Reading has to stay allowed.
        QVERIFY(!(QFile::permissions(file) & QFileDevice::WriteOwner));
        QVERIFY(QFile::permissions(file) & QFileDevice::ReadOwner);
    }
    QTest::qWait(200);
    QVERIFY(rows[1].thumbnail().isNull());
    QVERIFY(rows[2].thumbnail().isNull());
    // A row without a picture is listed like any other.
    QCOMPARE(rows[1].videoPath(), videos[1]);
    QCOMPARE(rows[2].videoPath(), videos[2]);

    // Shown again: a picture read before is there at once, and one whose file has been replaced
    // since (a training started in the same second) is read anew.
    const QString replaced = screenshotPathFor(videos[3]);
    // Removing a read-only file works, because that depends on the permissions of the folder.
    // Saving over it would fail for an ordinary user.
    QVERIFY(QFile::remove(replaced));
    QImage red(320, 180, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(replaced, "PNG"));
    {
        QFile file(replaced);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Gives the new picture a file time far from that of the old one, so the change can be
        // seen even when both were written within the same moment. ReadWrite keeps the picture
        // just saved.
        QVERIFY(file.setFileTime(firstStart.addDays(1), QFileDevice::FileModificationTime));
    }
    showForm();
    QVector<Row> again = rowsOnScreen();
    std::reverse(again.begin(), again.end());
    QCOMPARE(again.size(), 4);
    const QPixmap kept = again[0].thumbnail();
    // Checked without waiting: the picture has to come from what was kept at the first showing.
    // The replaced one, in contrast, may take its time.
    QVERIFY(!kept.isNull());
    // The pictures are filled with one colour, so any pixel inside the thumbnail would do.
    QCOMPARE(kept.toImage().pixelColor(60, 32).rgb(), QImage(screenshotPathFor(videos[0])).pixelColor(160, 90).rgb());
    QTRY_COMPARE_WITH_TIMEOUT(again[3].thumbnail().toImage().pixelColor(60, 32).rgb(), QColor(Qt::red).rgb(), 10000);
}

void TestResultsList::touchFeedbackAlsoOnDisabledButtons()
{
    showForm();
    // With an empty list DELETE is disabled, and a disabled button does not react to the press
    // itself. The property has to follow the finger all the same, and it has to be cleared on
    // release.
    QPushButton *remove = button("deleteBtn");
    QVERIFY(!remove->isEnabled());
    QCOMPARE(remove->property("touched").toBool(), false);
    QTest::mousePress(remove, Qt::LeftButton);
    QCOMPARE(remove->property("touched").toBool(), true);
    QTest::mouseRelease(remove, Qt::LeftButton);
    QCOMPARE(remove->property("touched").toBool(), false);
}

void TestResultsList::velocityAfterMove_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<int>("dy");
    QTest::addColumn<double>("after");

    // The expected values fit one rule: half the old velocity plus one and a half times the move.
    // From 15 with a move of 10 this gives 7.5 + 15 = 22.5, and from 30 with a move of 2 it gives
    // 15 + 3 = 18. A move of 0 just halves. A move against the motion leaves the velocity as it
    // is, so -15 with 5 stays -15.
    QTest::newRow("from rest, down") << 0.0 << 10 << 15.0;
    QTest::newRow("from rest, up") << 0.0 << -10 << -15.0;
    QTest::newRow("same direction") << 15.0 << 10 << 22.5;
    QTest::newRow("against the motion, down") << -15.0 << 5 << -15.0;
    QTest::newRow("against the motion, up") << 15.0 << -1 << 15.0;
    QTest::newRow("no move halves") << 20.0 << 0 << 10.0;
    QTest::newRow("no move at rest") << 0.0 << 0 << 0.0;
    QTest::newRow("slower move in the same direction") << 30.0 << 2 << 18.0;
}

void TestResultsList::velocityAfterMove()
{
    QFETCH(double, velocity);
    QFETCH(int, dy);
    QFETCH(double, after);
    QCOMPARE(KineticScroll::afterMove(velocity, dy), after);
}

void TestResultsList::velocityAfterTick_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("moving");

    // Each tick keeps nine tenths of the velocity, and a velocity below one pixel ends at exactly
    // 0. So 1.0 still becomes 0.9, but 0.95 becomes 0. Whether the list counts as moving has a
    // much lower threshold: 0.95 is still moving and gets one last tick, 0.0009 is at rest.
    QTest::newRow("down") << 10.0 << 9.0 << true;
    QTest::newRow("up") << -10.0 << -9.0 << true;
    QTest::newRow("one pixel") << 1.0 << 0.9 << true;
    QTest::newRow("below one pixel") << 0.95 << 0.0 << true;
    QTest::newRow("below one pixel, up") << -0.5 << 0.0 << true;
    QTest::newRow("at rest") << 0.0 << 0.0 << false;
    QTest::newRow("below the rest threshold") << 0.0009 << 0.0 << false;
}

void TestResultsList::velocityAfterTick()
{
    QFETCH(double, velocity);
    QFETCH(double, after);
    QFETCH(bool, moving);
    QCOMPARE(KineticScroll::isMoving(velocity), moving);
    QCOMPARE(KineticScroll::afterTick(velocity), after);
}

void TestResultsList::scrolledValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<int>("after");

    // A positive velocity moves the content down, which lowers the scroll value. The velocity is
    // cut toward zero first, so 2.9 moves by 2 in either direction and 0.9 not at all. The result
    // is kept between 0 and 1000. A value outside is brought back before the step: 1200 becomes
    // 1000, then 995.
    QTest::newRow("content down") << 500 << 20.0 << 480;
    QTest::newRow("content up") << 500 << -20.0 << 520;
    QTest::newRow("truncated toward zero, down") << 500 << 2.9 << 498;
    QTest::newRow("truncated toward zero, up") << 500 << -2.9 << 502;
    QTest::newRow("below a pixel") << 500 << 0.9 << 500;
    QTest::newRow("stops at the top") << 10 << 25.0 << 0;
    QTest::newRow("stops at the bottom") << 990 << -25.0 << 1000;
    QTest::newRow("out of range first brought back") << 1200 << 5.0 << 995;
}

void TestResultsList::scrolledValue()
{
    QFETCH(int, value);
    QFETCH(double, velocity);
    QFETCH(int, after);
    QCOMPARE(KineticScroll::scrolledValue(value, 0, 1000, velocity), after);
}

void TestResultsList::flickCoastsAndStops()
{
    // A quick downward flick: three moves of 20 px, then the finger lifts.
    double velocity = 0.0;
    // The velocity grows from 0 to 30, then to 15 + 30 = 45 and to 22.5 + 30 = 52.5.
    for (int i = 0; i < 3; ++i)
        velocity = KineticScroll::afterMove(velocity, 20);
    QVERIFY(velocity > 40.0);

    // While it coasts, a drag the other way changes nothing.
    QCOMPARE(KineticScroll::afterMove(velocity, -30), velocity);

    int value = 5000;
    int ticks = 0;
    int previousStep = INT_MAX;
    // The limit on the ticks keeps the test from running for ever if the velocity did not die
    // away. From 52.5, losing a tenth each time, it takes 38 ticks to fall below one pixel, and
    // the 39th sets it to 0.
    while (KineticScroll::isMoving(velocity) && ticks < 1000) {
        const int next = KineticScroll::scrolledValue(value, 0, 10000, velocity);
        const int step = value - next;
        QVERIFY(step >= 0);
        // The steps may stay equal for a few ticks because of the truncation, but they must not
        // grow again.
        QVERIFY(step <= previousStep);
        previousStep = step;
        value = next;
        velocity = KineticScroll::afterTick(velocity);
        ++ticks;
    }
    QVERIFY2(ticks >= 20 && ticks <= 60, qPrintable(QString::number(ticks)));
    // The steps add up to less than 525 px, ten times the starting velocity, so the start at 5000
    // leaves plenty of room and the end of the range does not cut the coasting short.
    QVERIFY2(5000 - value > 200, qPrintable(QString::number(value))); // it coasted a good way
    QCOMPARE(velocity, 0.0);
    // Once at rest, a drag either way moves it again.
    QVERIFY(KineticScroll::afterMove(velocity, -4) < 0);
}

void TestResultsList::flickOnTheList()
{
    for (int i = 0; i < 30; ++i)
        QVERIFY(!addRecording(10 * i, false).isEmpty());
    showForm();
    QScrollBar *bar = TestEnv::child<QListView>(form, "scrollArea")->verticalScrollBar();
    // The list has to be much longer than the flick carries, or it would be the end of the list
    // that stops it. The wait allows for a layout that comes after the showing.
    QTRY_VERIFY(bar->maximum() > 1000);
    QCOMPARE(bar->value(), 0);

    // A finger flicks the list upwards from a row near the top.
    const Row row = rowsOnScreen().first();
    const Row selected = rowsOnScreen().last();
    QVERIFY(!(selected == row));
    // Three moves of 15 px add up to 45, over the 40 px up to which a touch still selects. The
    // first row must stay unselected and the oldest keep the selection.
    drag(row, {-15, -15, -15});
    QVERIFY(!row.isMarkedSelected());
    QVERIFY(selected.isMarkedSelected());

    // The content goes on moving up after the finger has lifted, then stops.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 200, 10000);
    int settled = -1;
    // QTRY evaluates this lambda again and again. Two readings 300 ms apart that are equal mean
    // that the list has stopped; the last reading stays in settled for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const int before = bar->value();
            QTest::qWait(300);
            settled = bar->value();
            return settled == before;
        }(),
        20000);
    QVERIFY(settled > 200);
    // Short of the end, so the list came to rest by losing speed and not by running out of rows.
    QVERIFY(settled < bar->maximum());
}

// The class is declared in a source file and not in a header, so its moc code has to be included
// here, after the declaration.
KORVEX_TEST_MAIN(TestResultsList)
#include "tst_resultslist.moc"
