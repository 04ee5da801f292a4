// history_bench: fills a temporary folder with a number of recordings (a short real MP4 and a
// full-screen PNG thumbnail each), opens the real history form on it and prints how soon the list
// answers, the longest the GUI thread was busy at a stretch until every row had its picture and
// duration, and the process's peak memory.
//
//   history_bench --recordings N

#include "app/globals.h"
#include "history/recordings.h"
#include "history/resultslistform.h"
#include "history/simplelistitem.h"
#include "users/userstore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <opencv2/videoio.hpp>

#include <cstdio>

namespace {

// The process's peak resident memory (VmHWM) in MB.
double peakRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

bool writeSampleVideo(const QString &path)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 20, cv::Size(320, 180));
    if (!writer.isOpened())
        return false;
    cv::Mat frame(180, 320, CV_8UC3);
    for (int i = 0; i < 60; ++i) {
        frame.setTo(cv::Scalar(i * 4, 128, 255 - i * 4));
        writer.write(frame);
    }
    writer.release();
    return true;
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

// True once every row is made and shows its picture and its duration.
bool complete(const ResultsListForm &form)
{
    for (SimpleListItem *row : form.rows()) {
        if (!row)
            return false;
        const QLabel *picture = row->findChild<QLabel *>(QStringLiteral("screenshotLabel"));
        const QLabel *duration = row->findChild<QLabel *>(QStringLiteral("durationLabel"));
        if (!picture || !picture->pixmap() || picture->pixmap()->isNull() || !duration
            || !duration->text().contains(QLatin1Char(':')))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("recordings"), QStringLiteral("Number of recordings."), QStringLiteral("N"),
                      QStringLiteral("2000")});
    parser.process(app);
    const int count = parser.value(QStringLiteral("recordings")).toInt();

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
    qint64 longestGap = 0;
    QTimer heart;
    heart.setInterval(1);
    QObject::connect(&heart, &QTimer::timeout, [&] {
        longestGap = qMax(longestGap, beat.restart());
    });

    QElapsedTimer clock;
    clock.start();
    form.show();
    app.processEvents();
    // Usable: the newest recording's row is on screen and painted.
    while (form.rows().isEmpty() || !form.rows().last() || !form.rows().last()->isVisible())
        app.processEvents();
    form.repaint();
    const qint64 ready = clock.elapsed();

    beat.start();
    heart.start();
    while (!complete(form) && clock.elapsed() < 600000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    heart.stop();
    const qint64 allDetails = clock.elapsed();

    std::printf("recordings %d\n", count);
    std::printf("list_ready_ms %lld\n", ready);
    std::printf("max_gui_stall_ms %lld\n", longestGap);
    std::printf("details_complete_ms %lld%s\n", allDetails, complete(form) ? "" : " (incomplete)");
    std::printf("rss_mb %.1f\n", peakRssMb());
    return 0;
}
