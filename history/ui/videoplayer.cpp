/*
 * Plays one recording with a seek bar, a volume control and an optional overlay of the
 * instruments' path. Showing the widget reads the track file and loads the video; hiding it drops
 * both. Loading is asynchronous: load() notes in whenLoaded what should follow, and
 * on_mediaStatusChanged carries that out once, when the player reports the media ready. Errors and
 * a load that takes too long end in showUnplayable, which disables the controls until the next
 * showing.
 */
#include "history/ui/videoplayer.h"
#include "history/ui/trackpath.h"

#include "ui_videoplayer.h"

#include "base/globals.h"
#include "style/stationstyle.h"
#include "widgets/touchfeedback.h"
#include "history/recordings.h"
#include "users/userstore.h"

#include <QDebug>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QShowEvent>
#include <QUrl>

// Gives -1 while the duration is unknown, which tells on_positionChanged to leave the seek bar
// where it is. The result is cut, not rounded: 45000 of 60000 gives 75, and 59900 of 60000 gives
// 99.
int playbackPercent(qint64 position, qint64 duration)
{
    if (duration <= 0)
        return -1;
    return int(float(position) / float(duration) * 100.0f);
}

// Both times are cut to whole seconds, so a position of 61900 ms counts as 61 seconds.
QString playbackTimeText(qint64 position, qint64 duration)
{
    return secondsToHms(int(float(position) / 1000.0f)) + QLatin1Char('/')
           + secondsToHms(int(float(duration) / 1000.0f));
}

// Whole percents set how finely one can seek: 25 percent of 60000 ms is 15000, and in a one hour
// recording each percent is a jump of 36 seconds.
qint64 seekTarget(int percent, qint64 duration)
{
    return qint64(float(percent) / 100.0f * float(duration));
}

// Dividing by 100000 takes off the percent and the milliseconds in one go: 60000 ms at 25 percent
// gives 15 seconds.
QString seekTimeText(int percent, qint64 duration)
{
    return secondsToHms(int(float(duration) * float(percent) / 100000.0f)) + QLatin1Char('/')
           + secondsToHms(int(float(duration) / 1000.0f));
}

namespace {
const char PlayIcon[] = ":/graphics/common_icons/play.png";
const char PauseIcon[] = ":/graphics/common_icons/pause.png";
} // namespace

VideoPlayer::VideoPlayer(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VideoPlayer)
    , player(new QMediaPlayer(this))
{
    ui->setupUi(this);

    auto *scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(Qt::black);
    scene->addItem(&videoItem);
    ui->graphicsView->setScene(scene);
    player->setVideoOutput(&videoItem);

    connect(player, &QMediaPlayer::stateChanged, this, &VideoPlayer::stateChangedHandler);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::on_mediaStatusChanged);
    connect(player, &QMediaPlayer::positionChanged, this, &VideoPlayer::on_positionChanged);
    // In Qt 5 error names both a getter and a signal, so the signal's overload has to be picked
    // explicitly.
    connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, &VideoPlayer::errorHandler);
    connect(ui->slider, &Slider::userMove, this, &VideoPlayer::on_sliderUserMoved);
    // The picture's shape is known once the first frame is decoded.
    connect(&videoItem, &QGraphicsVideoItem::nativeSizeChanged, this, &VideoPlayer::fitVideo);
    // Started by load() and stopped once the media is ready, so it fires only for a load that got
    // stuck.
    loadTimer.setSingleShot(true);
    loadTimer.setInterval(LoadTimeoutMs);
    connect(&loadTimer, &QTimer::timeout, this, &VideoPlayer::loadTimedOut);

    // As a child of the video item, the path shares its coordinates and is scaled with it by
    // fitInView.
    pathItem = new TrackPathItem(&videoItem);
    pathItem->hide();
    pathBtn = new QPushButton(ui->bottomFrame);
    pathBtn->setObjectName(QStringLiteral("pathBtn"));
    pathBtn->setCheckable(true);
    pathBtn->setFixedSize(100, 77);
    pathBtn->setFont(ui->returnBtn->font());
    // On, the button is lit: a light face with dark text, unlike any button that is off.
    pathBtn->setStyleSheet(QStringLiteral("QPushButton { color: %4; } QPushButton:checked { border-image: none; border: 3px solid %1; border-radius: %2px; "
                                          "background-color: %3; color: %5; }")
                               .arg(StationStyle::css(StationStyle::Accent))
                               .arg(StationStyle::ControlRadius)
                               .arg(StationStyle::css(StationStyle::Text), StationStyle::css(StationStyle::Text),
                                    StationStyle::css(StationStyle::ControlFill)));
    ui->horizontalLayout_2->insertWidget(ui->horizontalLayout_2->indexOf(ui->playBtn), pathBtn);
    // Stays hidden until loadTrack finds a track with samples.
    pathBtn->hide();
    connect(pathBtn, &QPushButton::toggled, this, &VideoPlayer::showPath);
    // Polls the position 25 times a second, since positionChanged comes only once a second by
    // default, too seldom for a smooth path.
    pathTimer.setInterval(40);
    connect(&pathTimer, &QTimer::timeout, this, [this] { pathItem->setPosition(player->position()); });

    ui->returnBtn->installEventFilter(this);
    pathBtn->installEventFilter(this);
    ui->playBtn->installEventFilter(this);
    ui->stopBtn->installEventFilter(this);
    ui->graphicsView->viewport()->installEventFilter(this);
    ui->message->hide();
}

VideoPlayer::~VideoPlayer()
{
    // Stopping can emit stateChanged, whose handler uses ui, so it is done here while ui still
    // exists. The player itself is a child object and is destroyed later.
    player->stop();
}

// Watches without consuming: the base class returns false, so buttons and view still handle their
// events.
bool VideoPlayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->graphicsView->viewport() && event->type() == QEvent::Resize)
        fitVideo();
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    return QWidget::eventFilter(watched, event);
}

void VideoPlayer::showEvent(QShowEvent *event)
{
    ui->slider->show();
    // Sets the form's texts again in the language in force. The path button is not part of the
    // form, so its text and width are set separately below.
    ui->retranslateUi(this);
    actualWidget = this;

    ui->slider->setValue(0);
    ui->message->hide();
    //: The switch that draws the instruments' recent path over the video
    pathBtn->setText(tr("PATH"));
    // A text 90 pixels wide makes the button 120 wide; one of 70 or less leaves it at 100.
    pathBtn->setFixedWidth(qMax(100, pathBtn->fontMetrics().horizontalAdvance(pathBtn->text()) + 30));
    loadTrack();
    // Undoes what showFailure may have left from an earlier showing.
    setPlaybackEnabled(true);

    content = QMediaContent(QUrl::fromLocalFile(QFileInfo(currentVideoPath).absoluteFilePath()));
    qDebug() << "actual media" << currentVideoPath;

    if (currentUser)
        ui->volume->setValue(currentUser->volume);
    // The slider reports only changes: a stored volume equal to its last position must still
    // reach the player.
    player->setVolume(ui->volume->value());

    event->accept();
    // Returns before load(), so no timer is started and the message stays the specific one.
    if (!QFileInfo(currentVideoPath).isFile()) {
        qDebug() << "cannot open" << currentVideoPath;
        showFailure(tr("This recording cannot be found."));
        return;
    }
    load(WhenLoaded::Play);
}

void VideoPlayer::hideEvent(QHideEvent *event)
{
    // Cleared first, so that a late report of loaded media cannot start playback while the widget
    // is hidden.
    whenLoaded = WhenLoaded::Nothing;
    loadTimer.stop();
    pathTimer.stop();
    player->stop();
    // With no media set, errorHandler ignores errors that still arrive.
    player->setMedia(QMediaContent());
    pathItem->setTrack(TrackFileHeader(), {});
    event->accept();
}

void VideoPlayer::on_returnBtn_clicked()
{
    if (currentUser) {
        currentUser->volume = ui->volume->value();
        // A failed save is only logged; the trainee still leaves the player, and the volume stays
        // set in currentUser.
        if (!saveCurrentUser())
            qDebug() << "failed update user";
    }
    emit ShowNextForm(actualForm);
}

void VideoPlayer::on_playBtn_clicked()
{
    qDebug() << "actual player state" << player->state() << player->mediaStatus();
    // The trainee's press replaces the action still waiting for the load, which would otherwise
    // override it later.
    whenLoaded = WhenLoaded::Nothing;
    switch (player->state()) {
    case QMediaPlayer::PlayingState:
        player->pause();
        break;
    case QMediaPlayer::StoppedState:
        player->play();
        qDebug() << player->errorString() << player->error();
        break;
    case QMediaPlayer::PausedState:
        player->play();
        break;
    }
    // Sets the icon from the player's present state, even if the call above emitted no
    // stateChanged.
    stateChangedHandler(player->state());
}

// Back to the start, showing the first picture. The back end forgets a seek made while it is
// stopped, so it is only paused here: the seek bar still works from the start.
void VideoPlayer::on_stopBtn_clicked()
{
    // A pending Play would otherwise start the video after STOP was pressed.
    whenLoaded = WhenLoaded::Nothing;
    player->pause();
    player->setPosition(0);
    stateChangedHandler(player->state());
}

// The icon shows what the next press does, so paused and stopped look the same.
void VideoPlayer::stateChangedHandler(QMediaPlayer::State state)
{
    const bool playing = state == QMediaPlayer::PlayingState;
    ui->playBtn->setIcon(QIcon(QString::fromLatin1(playing ? PauseIcon : PlayIcon)));
    ui->playBtn->setAccessibleName(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

void VideoPlayer::on_volume_valueChanged(int position)
{
    player->setVolume(position);
}

void VideoPlayer::on_mediaStatusChanged(QMediaPlayer::MediaStatus m)
{
    if (m == QMediaPlayer::InvalidMedia) {
        errorHandler(player->error());
        return;
    }
    if (m == QMediaPlayer::EndOfMedia) {
        // Not from inside the back end's own end-of-file handling.
        QMetaObject::invokeMethod(this, &VideoPlayer::reloadAfterEnd, Qt::QueuedConnection);
        return;
    }
    if (m != QMediaPlayer::LoadedMedia && m != QMediaPlayer::BufferedMedia)
        return;
    loadTimer.stop();
    fitVideo();
    // Later reports (after a seek or a pause) leave the trainee's choice alone.
    const WhenLoaded action = whenLoaded;
    // Cleared before acting, because play() can bring further status reports, and these must find
    // nothing left to do.
    whenLoaded = WhenLoaded::Nothing;
    if (action == WhenLoaded::Play)
        player->play();
    else if (action == WhenLoaded::Pause)
        player->pause();
}

void VideoPlayer::on_positionChanged(qlonglong pos)
{
    const qint64 duration = player->duration();
    const int percent = playbackPercent(pos, duration);
    if (percent >= 0)
        ui->slider->setValue(percent);
    ui->time->setText(playbackTimeText(pos, duration));
}

// The time text is worked out from the percent, not the player's position, so it follows the
// finger without waiting for the seek.
void VideoPlayer::on_sliderUserMoved(int percent)
{
    const qint64 duration = player->duration();
    player->setPosition(seekTarget(percent, duration));
    ui->time->setText(seekTimeText(percent, duration));
}

void VideoPlayer::load(WhenLoaded then)
{
    // Action and timer are set before setMedia, which may report a status at once; a timer started
    // afterwards could run on although the media is already loaded.
    whenLoaded = then;
    loadTimer.start();
    player->setMedia(content);
}

void VideoPlayer::errorHandler(QMediaPlayer::Error error)
{
    if (!isVisible() || player->media().isNull())
        return;
    qDebug() << "cannot play" << currentVideoPath << player->errorString() << error;
    showUnplayable();
}

void VideoPlayer::loadTimedOut()
{
    qDebug() << "cannot load" << currentVideoPath << player->mediaStatus();
    showUnplayable();
}

// The media back end can neither seek in nor play again a file it has played to the end: the file
// is loaded again and waits paused at its start, as after STOP.
void VideoPlayer::reloadAfterEnd()
{
    // The call was queued, so by now the widget may be hidden or the media loaded anew; then
    // nothing is reloaded.
    if (!isVisible() || player->mediaStatus() != QMediaPlayer::EndOfMedia)
        return;
    load(WhenLoaded::Pause);
}

// Runs on a new picture size, on a resized view and after each load, so the path stays aligned
// with the video.
void VideoPlayer::fitVideo()
{
    ui->graphicsView->fitInView(&videoItem, Qt::KeepAspectRatio);
    pathItem->setPictureRect(videoItem.boundingRect());
}

// The track file beside the recording, when there is one that reads.
void VideoPlayer::loadTrack()
{
    TrackFileHeader header;
    QVector<TrackSample> samples;
    QString error;
    const QString path = trackFilePath(currentVideoPath);
    const bool have = QFileInfo(path).isFile() && readTrackFile(path, &header, &samples, &error);
    if (!have && QFileInfo(path).exists())
        qDebug() << "cannot read track" << error;
    pathItem->setTrack(header, samples);
    // A track that reads but holds no samples gets no button either.
    pathBtn->setVisible(have && !samples.isEmpty());
    // Called directly because the button may still be checked from the previous recording, in
    // which case toggled is not emitted.
    showPath();
}

void VideoPlayer::showPath()
{
    // isHidden looks at the button's own flag, so a button left checked but hidden for lack of a
    // track draws nothing.
    if (pathBtn->isChecked() && !pathBtn->isHidden()) {
        pathItem->setPictureRect(videoItem.boundingRect());
        pathItem->setPosition(player->position());
        pathItem->show();
        pathTimer.start();
    } else {
        pathItem->hide();
        pathTimer.stop();
    }
}

// The return button and the volume are left out, so the trainee can leave after a failure.
void VideoPlayer::setPlaybackEnabled(bool enabled)
{
    ui->playBtn->setEnabled(enabled);
    ui->stopBtn->setEnabled(enabled);
    ui->slider->setEnabled(enabled);
}

void VideoPlayer::showUnplayable()
{
    // Pending action and timer are dropped first, so neither can start playback nor report a
    // second failure after the message.
    whenLoaded = WhenLoaded::Nothing;
    loadTimer.stop();
    player->stop();
    showFailure(tr("This recording cannot be played. The file may be damaged or incomplete."));
}

void VideoPlayer::showFailure(const QString &text)
{
    setPlaybackEnabled(false);
    ui->message->setText(text);
    ui->message->show();
}
