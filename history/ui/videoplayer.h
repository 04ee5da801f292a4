#pragma once

#include "base/enums.h"

#include <QGraphicsVideoItem>
#include <QMediaContent>
#include <QMediaPlayer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class QPushButton;
class TrackPathItem;

namespace Ui {
class VideoPlayer;
}

// Positions and lengths below are the player's milliseconds; the arithmetic is single-precision
// and cuts fractions off.

// Where the seek bar shows a position: position x 100 / duration, or -1 while the length is not
// known yet (0 or less), so the handle stays where it is.
int playbackPercent(qint64 position, qint64 duration);
// The time label for a position report: "hh:mm:ss/hh:mm:ss", position first, length second.
QString playbackTimeText(qint64 position, qint64 duration);
// The position a seek to percent of the length goes to.
qint64 seekTarget(int percent, qint64 duration);
// The time label right after a seek to percent of the length.
QString seekTimeText(int percent, qint64 duration);

// Plays one recorded training, currentVideoPath, over the whole form above a bar with RETURN,
// the touch seek bar, the position and length, the volume and play/pause and stop. Each show
// loads the file and starts it once it has loaded; each hide stops and releases the file. A file
// that is missing or cannot be played is said so over the picture, and only RETURN and the volume
// stay usable. The volume comes from the current user's record and is stored there on RETURN.
class VideoPlayer : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPlayer(QWidget *parent = nullptr);
    ~VideoPlayer() override;

    // A file that has not loaded this long after it was given to the media back end counts as
    // unplayable (the back end can stall on a damaged file without ever reporting it).
    static constexpr int LoadTimeoutMs = 8000;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt opt);

private slots:
    void on_returnBtn_clicked();
    void on_playBtn_clicked();
    void on_stopBtn_clicked();
    void on_volume_valueChanged(int position);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // What happens when the file has loaded: playback starts at a show; after the end the file
    // waits paused at its start.
    enum class WhenLoaded { Nothing, Play, Pause };

    void stateChangedHandler(QMediaPlayer::State state);
    void on_mediaStatusChanged(QMediaPlayer::MediaStatus m);
    void on_positionChanged(qlonglong pos);
    void on_sliderUserMoved(int percent);
    void load(WhenLoaded then);
    void errorHandler(QMediaPlayer::Error error);
    void loadTimedOut();
    void reloadAfterEnd();
    void fitVideo();
    void setPlaybackEnabled(bool enabled);
    void showFailure(const QString &text);
    void showUnplayable();
    void loadTrack();
    void showPath();

    std::unique_ptr<Ui::VideoPlayer> ui;
    QMediaPlayer *player;
    QMediaContent content;
    QGraphicsVideoItem videoItem;
    WhenLoaded whenLoaded = WhenLoaded::Nothing;
    QTimer loadTimer;
    // PATH: the instruments' recent path over the video, from the recording's track file (hidden
    // without one); it follows the playback position 25 times a second while it is on.
    QPushButton *pathBtn;
    TrackPathItem *pathItem;
    QTimer pathTimer;
};
