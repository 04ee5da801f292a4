#include "history/ui/recordinglistmodel.h"

#include "base/regularfile.h"
#include "base/trainingtime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <QPainter>

#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

// Where a reading task hands its answer: the model while it lives, nobody afterwards.
struct RecordingListModel::Mailbox {
    QMutex lock;
    RecordingListModel *model = nullptr;
};

namespace {
// A thumbnail is a picture of the screen; anything much larger is no thumbnail.
const qint64 largestThumbnail = 32 * 1024 * 1024;
// How long the model's end waits for a detail being read.
const int lastReadWaitMs = 1000;

bool isRegularFile(const QString &path)
{
    struct stat file;
    return ::stat(QFile::encodeName(path).constData(), &file) == 0 && S_ISREG(file.st_mode);
}

QString fileVersion(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QString();
    return file.lastModified().toString(Qt::ISODateWithMs) + QLatin1Char('/') + QString::number(file.size());
}

// A picture of the bundle at the size it is painted, scaled once.
const QPixmap &picture(const char *resource, const QSize &size)
{
    static QHash<QString, QPixmap> scaled;
    const QString key = QStringLiteral("%1@%2x%3").arg(QLatin1String(resource)).arg(size.width()).arg(size.height());
    auto it = scaled.find(key);
    if (it == scaled.end())
        it = scaled.insert(key, QPixmap(QString::fromLatin1(resource))
                                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return *it;
}
} // namespace

RecordingListModel::RecordingListModel(QObject *parent)
    : QAbstractListModel(parent)
    , thumbnails(KeptThumbnails)
    , reader(new QThreadPool)
    , mailbox(std::make_shared<Mailbox>())
{
    reader->setMaxThreadCount(1);
    mailbox->model = this;
}

RecordingListModel::~RecordingListModel()
{
    {
        QMutexLocker locked(&mailbox->lock);
        mailbox->model = nullptr;
    }
    stopReading();
    if (reader->waitForDone(lastReadWaitMs))
        delete reader;
    else
        qDebug() << "thumbnail reader still busy: left to finish on its own";
}

void RecordingListModel::stopReading()
{
    ++generation;
    waiting.clear();
    reader->clear();
    reading = false;
}

void RecordingListModel::setRecordings(const QVector<RecordingEntry> &recordings, const QString &folder)
{
    stopReading();
    beginResetModel();
    entries = recordings;
    checked = QVector<bool>(entries.size(), false);
    requested = QVector<bool>(entries.size(), false);
    pictured = QVector<bool>(entries.size(), false);
    selected = entries.isEmpty() ? -1 : 0;
    userFolder = folder;
    endResetModel();
}

int RecordingListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : entries.size();
}

QVariant RecordingListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return QVariant();
    const int id = idOfRow(index.row());
    const RecordingEntry &recording = entries.at(id);
    switch (role) {
    case Qt::DisplayRole:
        return recording.dateText;
    case Qt::CheckStateRole:
        return checked.at(id) ? Qt::Checked : Qt::Unchecked;
    case VideoPathRole:
        return recording.videoPath;
    case IdRole:
        return id;
    case SelectedRole:
        return id == selected;
    case TitleRole: {
        const auto it = trainingOf.constFind(QFileInfo(recordingOfPath(recording.videoPath)).fileName());
        return it == trainingOf.constEnd() ? QString() : trainingTitle(it->scenarioId);
    }
    case PassRole: {
        const auto it = trainingOf.constFind(QFileInfo(recordingOfPath(recording.videoPath)).fileName());
        return it != trainingOf.constEnd() && it->pass;
    }
    case WaitingRole:
        return recording.waiting;
    case TrainingTimeRole: {
        const auto it = trainingOf.constFind(QFileInfo(recordingOfPath(recording.videoPath)).fileName());
        return it == trainingOf.constEnd() ? QString() : trainingTimeText(it->seconds);
    }
    case DurationRole: {
        request(id);
        const auto it = durations.constFind(recording.videoPath);
        return it == durations.constEnd() ? QString() : durationText(it->ms);
    }
    case ThumbnailRole: {
        const Thumbnail *known = thumbnails.object(recording.screenshotPath);
        if (!known && pictured.at(id)) {
            // Read before and dropped from memory since: read again.
            pictured[id] = false;
            requested[id] = false;
        }
        request(id);
        return known ? known->picture : QPixmap();
    }
    default:
        break;
    }
    return QVariant();
}

void RecordingListModel::request(int id) const
{
    if (requested.at(id))
        return;
    requested[id] = true;
    waiting.append(id);
    if (waiting.size() > WaitingRows)
        requested[waiting.takeFirst()] = false;
    if (!reading)
        readNext();
}

void RecordingListModel::readNext() const
{
    if (waiting.isEmpty())
        return;
    reading = true;
    const int id = waiting.takeLast();
    const RecordingEntry recording = entries.at(id);
    const Duration knownDuration = durations.value(recording.videoPath, {QString(), -1});
    const Thumbnail *knownThumbnail = thumbnails.object(recording.screenshotPath);
    const QString thumbnailVersion = knownThumbnail ? knownThumbnail->version : QString();
    const QString folder = userFolder;
    const int listGeneration = generation;
    const std::shared_ptr<Mailbox> box = mailbox;
    reader->start([box, listGeneration, id, recording, knownDuration, thumbnailVersion, folder] {
        pthread_setname_np(pthread_self(), "thumbnails");
        Details details;
        details.videoVersion = fileVersion(recording.videoPath);
        if (details.videoVersion != knownDuration.version) {
            // Only a regular file: a FIFO in its place would hold the reader for good. A working
            // file has no duration to tell until it is finished.
            details.durationMs = isRegularFile(recording.videoPath) && !recording.waiting
                ? readVideoDurationMs(recording.videoPath)
                : -1;
            details.durationRead = true;
        }
        details.thumbnailVersion = fileVersion(recording.screenshotPath);
        if (!details.thumbnailVersion.isEmpty() && details.thumbnailVersion != thumbnailVersion) {
            protectScreenshot(recording.screenshotPath, folder);
            details.thumbnail = loadThumbnail(recording.screenshotPath);
            details.thumbnailRead = true;
        }
        QMutexLocker locked(&box->lock);
        if (RecordingListModel *model = box->model)
            QMetaObject::invokeMethod(
                model, [model, listGeneration, id, details] { model->detailsRead(listGeneration, id, details); },
                Qt::QueuedConnection);
    });
}

void RecordingListModel::detailsRead(int listGeneration, int id, const Details &details)
{
    if (listGeneration != generation || id < 0 || id >= entries.size())
        return;
    reading = false;
    readNext();
    const RecordingEntry &recording = entries.at(id);
    if (details.durationRead)
        durations.insert(recording.videoPath, {details.videoVersion, details.durationMs});
    if (details.thumbnailRead) {
        if (details.thumbnail.isNull())
            thumbnails.remove(recording.screenshotPath);
        else
            thumbnails.insert(recording.screenshotPath,
                              new Thumbnail {details.thumbnailVersion, QPixmap::fromImage(details.thumbnail)});
        pictured[id] = !details.thumbnail.isNull();
    } else if (thumbnails.contains(recording.screenshotPath)) {
        pictured[id] = true;
    }
    if (details.durationRead || details.thumbnailRead) {
        const QModelIndex changed = index(rowOfId(id));
        emit dataChanged(changed, changed, {DurationRole, ThumbnailRole});
    }
}

void RecordingListModel::setTrainings(const QHash<QString, RecordingTraining> &trainings)
{
    trainingOf = trainings;
    if (!entries.isEmpty())
        emit dataChanged(index(0), index(entries.size() - 1), {TitleRole, PassRole});
}

void RecordingListModel::setChecked(int id, bool on)
{
    if (id < 0 || id >= entries.size() || checked.at(id) == on)
        return;
    checked[id] = on;
    const QModelIndex changed = index(rowOfId(id));
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

void RecordingListModel::setAllChecked(bool on)
{
    checked.fill(on);
    if (!entries.isEmpty())
        emit dataChanged(index(0), index(entries.size() - 1), {Qt::CheckStateRole});
}

QStringList RecordingListModel::checkedVideos() const
{
    QStringList videos;
    for (int id = 0; id < entries.size(); ++id)
        if (checked.at(id))
            videos << entries.at(id).videoPath;
    return videos;
}

void RecordingListModel::select(int id)
{
    if (id < 0 || id >= entries.size() || id == selected)
        return;
    const int before = selected;
    selected = id;
    if (before >= 0) {
        const QModelIndex old = index(rowOfId(before));
        emit dataChanged(old, old, {SelectedRole});
    }
    const QModelIndex now = index(rowOfId(id));
    emit dataChanged(now, now, {SelectedRole});
}

QImage RecordingListModel::loadThumbnail(const QString &path)
{
    QByteArray bytes;
    const FileRead read = readRegularFile(path, largestThumbnail, &bytes);
    if (read == FileRead::CannotOpen)
        return QImage();
    if (read != FileRead::Read) {
        qDebug() << "screenshot is no regular file of a thumbnail's size:" << path;
        return QImage();
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "PNG");
    reader.setScaledSize(thumbnailSize());
    const QImage picture = reader.read();
    if (picture.isNull())
        qDebug() << "cannot read screenshot" << path << reader.errorString();
    return picture;
}

QRect RecordingDelegate::rowRect(const QRect &item)
{
    QRect row = item.adjusted(0, 0, 0, 0);
    if (row.width() > RowMaxWidth)
        row = QRect(row.x() + (row.width() - RowMaxWidth) / 2, row.y(), RowMaxWidth, row.height());
    return row;
}

QRect RecordingDelegate::checkBoxRect(const QRect &item)
{
    const QRect row = rowRect(item);
    return QRect(row.x() + 50, row.y() + (row.height() - 50) / 2, 50, 50);
}

QRect RecordingDelegate::titleLineRect(const QRect &item)
{
    const QRect row = rowRect(item);
    const int left = checkBoxRect(item).right() + 1 + 30;
    // Over the date (350 px) and the duration (300 px) and the room between them.
    return QRect(left, row.y() + 2, 350 + 30 + 300, row.height() / 2 - 2);
}

QFont RecordingDelegate::textFont()
{
    return QFont(QStringLiteral("Arial"), 16, 75);
}

QFont RecordingDelegate::passMarkFont()
{
    return QFont(QStringLiteral("Arial"), 11, 75);
}

int RecordingDelegate::passMarkRoom(const QFontMetrics &markFont)
{
    return markFont.horizontalAdvance(QCoreApplication::translate("SimpleListItem", "PASS")) + 2 * 8 + 12;
}

QRect RecordingDelegate::passMarkRect(const QRect &titleLine, int titleWidth, const QFontMetrics &markFont)
{
    const int height = markFont.height() + 6;
    return QRect(titleLine.x() + titleWidth + 12, titleLine.y() + (titleLine.height() - height) / 2,
                 markFont.horizontalAdvance(QCoreApplication::translate("SimpleListItem", "PASS")) + 2 * 8, height);
}

QSize RecordingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(qMin(option.rect.width(), RowMaxWidth), RowHeight);
}

void RecordingDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = rowRect(option.rect);
    const bool isSelected = index.data(RecordingListModel::SelectedRole).toBool();
    painter->save();
    painter->drawPixmap(row.topLeft(), picture(isSelected ? ":/graphics/lists/item_selected_background.png"
                                                          : ":/graphics/lists/item_background.png",
                                               row.size()));
    const QRect box = checkBoxRect(option.rect);
    const bool isChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    painter->drawPixmap(box.topLeft(), picture(isChecked ? ":/graphics/application_layout/checked_checkbox.png"
                                                         : ":/graphics/application_layout/unchecked_checkbox.png",
                                               box.size()));

    const QFont font = textFont();
    painter->setFont(font);
    const QColor textColour = isSelected ? QColor(255, 255, 255) : QColor(180, 180, 180);
    painter->setPen(textColour);
    const QRect date(box.right() + 1 + 30, row.y(), 350, row.height());
    const QRect duration(date.right() + 1 + 30, row.y(), 300, row.height());
    // With a title, it takes the upper half of the date's and the duration's room, and they go
    // below it.
    const bool waiting = index.data(RecordingListModel::WaitingRole).toBool();
    const QString title = waiting ? QCoreApplication::translate("SimpleListItem", "Waiting to be finished")
                                  : index.data(RecordingListModel::TitleRole).toString();
    const int half = row.height() / 2;
    const QRect titleLine = titleLineRect(option.rect);
    const QRect dateRect = title.isEmpty() ? date : QRect(date.x(), row.y() + half, date.width(), half - 2);
    const QRect durationRect = title.isEmpty() ? duration : QRect(duration.x(), row.y() + half, duration.width(), half - 2);
    const int textFlags = title.isEmpty() ? Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap : Qt::AlignVCenter | Qt::AlignLeft;
    if (!title.isEmpty()) {
        const bool pass = !waiting && index.data(RecordingListModel::PassRole).toBool();
        const QFont markFont = passMarkFont();
        const QString markText = QCoreApplication::translate("SimpleListItem", "PASS");
        const QFontMetrics markMetrics(markFont);
        const int markRoom = pass ? passMarkRoom(markMetrics) : 0;
        const QString shown = painter->fontMetrics().elidedText(title, Qt::ElideRight, titleLine.width() - markRoom);
        if (waiting)
            painter->setPen(QColor(230, 160, 40));
        painter->drawText(titleLine, Qt::AlignVCenter | Qt::AlignLeft, shown);
        painter->setPen(textColour);
        if (pass) {
            const QRect mark = passMarkRect(titleLine, painter->fontMetrics().horizontalAdvance(shown), markMetrics);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(46, 160, 67));
            painter->drawRoundedRect(mark, 6, 6);
            painter->setFont(markFont);
            painter->setPen(QColor(255, 255, 255));
            painter->drawText(mark, Qt::AlignCenter, markText);
            painter->setFont(font);
            painter->setPen(textColour);
        }
    }
    painter->drawText(dateRect, textFlags, QCoreApplication::translate("SimpleListItem", "date: ") + index.data().toString());
    // The training's time as the log has it (the one its verdict used); only a recording the log
    // does not name shows its video's length, labelled as such. A length not read yet, or a file
    // whose header gives none, shows no label rather than an empty one.
    const QString trainingTime = index.data(RecordingListModel::TrainingTimeRole).toString();
    const QString videoLength = trainingTime.isEmpty() ? index.data(RecordingListModel::DurationRole).toString() : QString();
    if (!trainingTime.isEmpty())
        painter->drawText(durationRect, textFlags, QCoreApplication::translate("SimpleListItem", "time: ") + trainingTime);
    else if (!videoLength.isEmpty())
        painter->drawText(durationRect, textFlags, QCoreApplication::translate("SimpleListItem", "video length: ") + videoLength);

    const QSize thumbSize = RecordingListModel::thumbnailSize();
    const int freeLeft = duration.right() + 1 + 30;
    const int freeWidth = qMax(0, row.right() - freeLeft);
    const QRect thumb(freeLeft + qMax(0, (freeWidth - thumbSize.width()) / 2), row.y() + (row.height() - thumbSize.height()) / 2,
                      thumbSize.width(), thumbSize.height());
    const QPixmap shot = index.data(RecordingListModel::ThumbnailRole).value<QPixmap>();
    if (!shot.isNull())
        painter->drawPixmap(thumb.topLeft(), shot);
    painter->restore();
}
