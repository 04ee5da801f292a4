#pragma once

#include "history/recordings.h"
#include "history/taskprogress.h"

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QVector>

#include <memory>

// The recordings of the training history as a list model, newest in row 0. Each row carries its
// check state (the multiple choice DELETE and EXPORT use), whether it is the selected recording,
// and its thumbnail and duration. Thumbnails and durations are read on a worker thread only for
// the rows a view asks for, and kept while the file's size and time stay the same; a bounded
// number of thumbnails is kept in memory, so a history of thousands of recordings costs little.
class RecordingListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        VideoPathRole = Qt::UserRole + 1,
        IdRole,
        SelectedRole,
        DurationRole,  // the video's length as text, empty until read or when unreadable
        ThumbnailRole, // QPixmap, null until read or when missing
        TitleRole,     // the training's title; empty while the training log has not named the recording
        PassRole,      // a confirmed pass of its task
        WaitingRole,   // waiting to be finished: it can be deleted, not played
        TrainingTimeRole, // the training's time as the log stores it, as text; empty while the log has not named it
        ResultRole,    // the RowResult of its training, as int; None while the log has not named it
        TargetRole,    // the task's proficiency time in seconds; 0 without one
        PathRole,      // both instruments' path in metres; negative where nothing was tracked
        DateTextRole,  // the start as the interface language writes a short date and time
        SecondsRole,   // the training's time in seconds as the log stores it; -1 while the log has not named it
    };

    // Thumbnails kept in memory at most.
    static constexpr int KeptThumbnails = 150;
    // Rows waiting for their details at most: the newest wishes are served first, and the rows a
    // fast scroll has passed are dropped and asked for again if they come back into sight.
    static constexpr int WaitingRows = 40;
    // Size of a row's thumbnail.
    static QSize thumbnailSize() { return QSize(160, 90); }

    explicit RecordingListModel(QObject *parent = nullptr);
    // Waits a moment for a detail being read; a reader still busy then (a medium that does not
    // answer) is left to finish on its own and delivers nothing.
    ~RecordingListModel() override;

    // Shows these recordings (oldest first, as listRecordings gives them) from the user's folder:
    // none checked, the oldest selected. Details read before are kept if their files are unchanged.
    void setRecordings(const QVector<RecordingEntry> &recordings, const QString &folder);
    // What the training log says of the recordings: their task and verdict, by file name.
    void setTrainings(const QHash<QString, RecordingTraining> &trainings);
    // Stops reading details for the current list, without waiting for the one being read.
    void stopReading();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int count() const { return entries.size(); }
    // Row of a recording id, and back; the newest recording is row 0.
    int rowOfId(int id) const { return entries.size() - 1 - id; }
    int idOfRow(int row) const { return entries.size() - 1 - row; }
    const RecordingEntry &entry(int id) const { return entries.at(id); }

    bool isChecked(int id) const { return checked.at(id); }
    void setChecked(int id, bool on);
    void setAllChecked(bool on);
    // The checked videos, oldest first.
    QStringList checkedVideos() const;

    int selectedId() const { return selected; }
    void select(int id);

    // A thumbnail file read as PNG at the thumbnail size; null when it cannot be read or is no
    // regular file (a FIFO there is never waited for). Any thread.
    static QImage loadThumbnail(const QString &path);

    struct Mailbox;

private:
    struct Details {
        QString videoVersion;
        qint64 durationMs = -1;
        bool durationRead = false;
        QString thumbnailVersion;
        QImage thumbnail;
        bool thumbnailRead = false;
    };
    void request(int id) const;
    void readNext() const;
    void detailsRead(int generation, int id, const Details &details);

    QVector<RecordingEntry> entries;
    QHash<QString, RecordingTraining> trainingOf; // by file name
    QVector<bool> checked;
    mutable QVector<bool> requested;
    mutable QVector<bool> pictured; // a thumbnail was read for it; it may have left the cache since
    mutable QVector<int> waiting; // ids, the newest wish last
    mutable bool reading = false;
    int selected = -1;
    int generation = 0;
    QString userFolder;
    struct Duration {
        QString version;
        qint64 ms;
    };
    QHash<QString, Duration> durations; // by video
    struct Thumbnail {
        QString version;
        QPixmap picture;
    };
    QCache<QString, Thumbnail> thumbnails; // by thumbnail file
    QThreadPool *reader;
    std::shared_ptr<Mailbox> mailbox;
};

// Paints a row of the training history: the row background (highlighted for the selected one),
// the check box, the thumbnail, and beside it on the upper line the training's title with its
// result chip (PASS, NOT YET, not confirmed) at the row's end, on the lower line the date as the
// interface language writes it, the training's time against its task's proficiency time (green
// within, amber near, red past it) and the instruments' path. A recording the log does not name
// shows its date and its video's length; one waiting to be finished says so in place of a title.
class RecordingDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int RowHeight = 104;
    static constexpr int RowMaxWidth = 1440;
    // Room between the parts of a row.
    static constexpr int Gap = 24;

    // Where a row of that rectangle draws its parts.
    struct Layout {
        QRect checkBox;  // taps there check instead of selecting
        QRect thumbnail;
        QRect titleLine; // the title, the chip at its right end
        QRect detailLine; // the date, the time against the target, the path
        QRect chip;      // as wide as the widest chip text of the language in force
    };
    static Layout layout(const QRect &item);
    static QRect checkBoxRect(const QRect &item) { return layout(item).checkBox; }

    // What a row says, as it paints it.
    struct Texts {
        QString title;
        QString chip;      // empty without a result
        QString date;
        QString time;      // "44 s / 48 s", or the video's length; empty when unknown
        QString path;      // empty where nothing was tracked
    };
    static Texts texts(const QModelIndex &index);
    // The three chip texts of the language in force.
    static QStringList chipTexts();

    static QFont titleFont();
    static QFont detailFont();
    static QFont chipFont();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    static QRect rowRect(const QRect &item);
};
