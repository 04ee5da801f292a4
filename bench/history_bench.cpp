// history_bench: fills a temporary folder with a number of recordings (a short real MP4 and a
// full-screen PNG thumbnail each), opens the real history form on it and prints how soon the list
// answers, the longest the GUI thread was busy at a stretch while the rows in sight get their
// pictures and durations and while the list is then scrolled from top to bottom and back, and
// the process's peak memory.
//
//   history_bench --recordings N
//
// With --log-lines N it measures the training log instead: a log of N trainings (two a day) is
// read five times (median parse time), then PROGRESS is touched on the history form and the
// time until the chart shows and the longest GUI-thread stall meanwhile are printed.
//
//   history_bench --log-lines 50000

#include "base/globals.h"
#include "recording/finishing.h"
#include "recording/videowriter.h"
#include "history/ui/progressview.h"
#include "history/recordings.h"
#include "history/ui/resultslistform.h"
#include "history/traininglog.h"
#include "history/ui/recordinglistmodel.h"
#include "users/userstore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>


#include <algorithm>
#include <cstdio>
#include <vector>

#include <malloc.h>

namespace {

// Forgets the peak memory so far: the sample files are made with far more memory than the form uses.
void resetPeakRss()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A memory figure of the process from /proc/self/status (VmHWM: peak, VmRSS: now) in MB.
double memoryMb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

bool writeSampleVideo(const QString &path)
{
    const QString working = path + QStringLiteral(".part");
    VideoFileWriter writer;
    if (!writer.open(working))
        return false;
    cv::Mat frame(180, 320, CV_8UC4);
    for (int i = 0; i < 60; ++i) {
        frame.setTo(cv::Scalar(i * 4, 128, 255 - i * 4, 255));
        if (!writer.write(frame))
            return false;
    }
    return writer.close() && finishRecording(working, path).result == FinishOutcome::Finished;
}

bool writeSampleThumbnail(const QString &path)
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor(120, 40, 40));
    gradient.setColorAt(1, QColor(230, 180, 160));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::white, 6));
    for (int i = 0; i < 20; ++i)
        painter.drawEllipse(QPoint(960, 540), 40 * i, 25 * i);
    painter.end();
    return picture.save(path, "PNG");
}

// True once every row in sight shows its picture and its duration.
bool detailsInSight(const ResultsListForm &form)
{
    QListView *view = form.list();
    const QRect sight = view->viewport()->rect();
    const QModelIndex top = view->indexAt(QPoint(sight.center().x(), sight.top() + 12));
    if (!top.isValid())
        return false;
    bool any = false;
    for (int row = top.row(); row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (!view->visualRect(index).intersects(sight))
            break;
        any = true;
        if (index.data(RecordingListModel::ThumbnailRole).value<QPixmap>().isNull()
            || index.data(RecordingListModel::DurationRole).toString().isEmpty())
            return false;
    }
    return any;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

int logBench(QApplication &app, int lines)
{
    const QString log = trainingLogPath(currentUser->recordingsFolder());
    QFile file(log);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const QDateTime first = wallClock(QDateTime::currentDateTime()).addSecs(-qint64(lines) * 43200);
    QByteArray content;
    for (int i = 0; i < lines; ++i) {
        TrainingSession session;
        session.start = first.addSecs(qint64(i) * 43200);
        session.seconds = 300 + i % 1500;
        session.timer = i % 3 == 0 ? TimerCountdown : TimerStopwatch;
        session.countdownSeconds = session.timer == TimerCountdown ? 900 : 0;
        session.recorded = i % 2 == 0;
        if (session.recorded)
            session.videoName = recordingStamp(session.start) + videoExtension;
        content += trainingLogLine(session).toUtf8() + '\n';
    }
    file.write(content);
    file.close();

    std::vector<qint64> parses;
    int read = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer parse;
        parse.start();
        read = readTrainingLog(log).sessions.size();
        parses.push_back(parse.nsecsElapsed() / 1000);
    }
    if (read != lines)
        return 1;

    QWidget window;
    window.resize(1920, 1080);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    ResultsListForm form(&window);
    layout->addWidget(&form);
    window.show();
    app.processEvents();
    auto *summary = form.findChild<QLabel *>(QStringLiteral("progressSummary"));
    auto *progress = form.findChild<QPushButton *>(QStringLiteral("progressBtn"));
    if (!summary || !progress)
        return 1;

    QElapsedTimer beat;
    std::vector<qint64> gaps;
    QTimer heart;
    heart.setInterval(1);
    QObject::connect(&heart, &QTimer::timeout, [&] { gaps.push_back(beat.restart()); });
    beat.start();
    heart.start();
    app.processEvents();
    QElapsedTimer clock;
    clock.start();
    // A touch on PROGRESS comes through the event loop, as the heartbeat does.
    QTimer::singleShot(0, progress, &QPushButton::click);
    while (!summary->text().contains(QStringLiteral("Since")) && clock.elapsed() < 60000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    const qint64 shown = clock.elapsed();
    gaps.push_back(beat.restart());
    heart.stop();

    std::printf("log_lines %d\n", lines);
    std::printf("log_parse_ms %.1f\n", median(parses) / 1000.0);
    std::printf("progress_shown_ms %lld\n", shown);
    std::printf("progress_max_gui_stall_ms %lld\n", *std::max_element(gaps.begin(), gaps.end()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double atStart = memoryMb("VmRSS");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("recordings"), QStringLiteral("Number of recordings."), QStringLiteral("N"),
                      QStringLiteral("2000")});
    parser.addOption({QStringLiteral("log-lines"), QStringLiteral("Measure a training log of N lines instead."),
                      QStringLiteral("N"), QStringLiteral("0")});
    parser.process(app);
    const int count = parser.value(QStringLiteral("recordings")).toInt();
    const int logLines = parser.value(QStringLiteral("log-lines")).toInt();

    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    dataPath = root.path() + QLatin1Char('/');
    usersPath = dataPath + QStringLiteral("Korvex/Meridan/Users/");
    recordsPath = dataPath + QStringLiteral("Korvex/Meridan/Records/");
    createDataDirectories();
    if (!createUser(QStringLiteral("bench"), QStringLiteral("1234")) || userList.isEmpty())
        return 1;
    currentUser = &userList[0];
    if (logLines > 0)
        return logBench(app, logLines);
    const QString folder = currentUser->recordingsFolder();
    const QString sampleVideo = root.path() + QStringLiteral("/sample.mp4");
    const QString sampleThumbnail = root.path() + QStringLiteral("/sample.png");
    if (!writeSampleVideo(sampleVideo) || !writeSampleThumbnail(sampleThumbnail))
        return 1;
    const QDateTime first(QDate(2022, 1, 3), QTime(8, 0, 0));
    for (int i = 0; i < count; ++i) {
        const RecordingPaths paths = makeRecordingPaths(folder, first.addSecs(3600 * i));
        if (!QFile::copy(sampleVideo, paths.videoPath) || !QFile::copy(sampleThumbnail, paths.screenshotPath))
            return 1;
        QFile video(paths.videoPath);
        if (!video.open(QIODevice::ReadWrite)
            || !video.setFileTime(first.addSecs(3600 * i + 600), QFileDevice::FileModificationTime))
            return 1;
    }

    // The folder listing alone, as the form's showing does it.
    QElapsedTimer listing;
    listing.start();
    const int listed = listRecordings().size();
    const qint64 listingMs = listing.elapsed();
    if (listed != count)
        return 1;

    resetPeakRss();
    const double before = memoryMb("VmRSS");
    QWidget window;
    window.resize(1920, 1080);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    ResultsListForm form(&window);
    layout->addWidget(&form);
    form.hide();
    window.show();
    app.processEvents();

    // A heartbeat on the GUI thread: the longest gap between beats is the longest stall.
    QElapsedTimer beat;
    std::vector<qint64> gaps;
    QTimer heart;
    heart.setInterval(1);
    QObject::connect(&heart, &QTimer::timeout, [&] { gaps.push_back(beat.restart()); });

    QElapsedTimer clock;
    clock.start();
    form.show();
    app.processEvents();
    // Usable: every recording is in the list and the rows in sight are painted.
    while (form.recordings()->count() < count)
        app.processEvents();
    form.repaint();
    const qint64 ready = clock.elapsed();

    beat.start();
    heart.start();
    while (!detailsInSight(form) && clock.elapsed() < 600000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    const qint64 allDetails = clock.elapsed();
    // A trainee scrolls through the whole history and back: a screen height every 30 ms.
    QScrollBar *bar = form.list()->verticalScrollBar();
    for (int direction : {1, -1}) {
        const int end = direction > 0 ? bar->maximum() : bar->minimum();
        while (bar->value() != end) {
            bar->setValue(bar->value() + direction * form.list()->viewport()->height());
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 30)
                app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
    }
    while (!detailsInSight(form) && clock.elapsed() < 600000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    heart.stop();

    std::printf("recordings %d\n", count);
    std::printf("listing_ms %lld\n", listingMs);
    std::printf("list_ready_ms %lld\n", ready);
    std::sort(gaps.begin(), gaps.end());
    const qint64 longestGap = gaps.empty() ? 0 : gaps.back();
    const qint64 gap99 = gaps.empty() ? 0 : gaps.at(gaps.size() * 99 / 100);
    std::printf("max_gui_stall_ms %lld\n", longestGap);
    std::printf("p99_gui_stall_ms %lld\n", gap99);
    std::printf("details_in_sight_ms %lld\n", allDetails);
    std::printf("rss_at_start_mb %.1f\n", atStart);
    std::printf("rss_before_form_mb %.1f\n", before);
    std::printf("rss_mb %.1f\n", memoryMb("VmHWM"));
    return 0;
}
