/*
 * Serves a list of recordings to a view and paints its rows, while file details are read in the
 * background. When a row's length or thumbnail is asked for, data() answers with what is known and
 * queues the row; one reading task at a time looks at the files and posts its result back to the
 * model's own thread. detailsRead() stores the result by file path and signals the row, so that
 * the view asks again. A generation number, raised with each new list, makes late answers for an
 * older list fall away. The delegate keeps no state: it computes the places and texts of a row
 * from the model's roles at each painting.
 */
#include "history/ui/recordinglistmodel.h"

#include "base/globals.h"
#include "base/language.h"
#include "base/regularfile.h"
#include "base/trainingtime.h"
#include "style/stationstyle.h"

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
    // The lock guards the pointer between the reading thread, which posts through it, and the
    // destructor, which clears it. The shared pointer to this struct keeps it alive for a task
    // that outlasts the model.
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
    // stat() follows symbolic links and does not open the file, so a FIFO cannot block here. A
    // path that cannot be examined counts as not regular.
    struct stat file;
    return ::stat(QFile::encodeName(path).constData(), &file) == 0 && S_ISREG(file.st_mode);
}

// Time of change and size together tell whether a file is still the one read before, without
// opening it. A missing file gives an empty string, which readNext() relies on.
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
    // Lives as long as the program, with one entry for each resource and size. Pixmaps belong to
    // the GUI thread, so call this from painting only. The result refers into the hash, so use it
    // at once instead of keeping it.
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
    // With a single thread the files are read one after another, and an answer cannot overtake an
    // earlier one.
    reader->setMaxThreadCount(1);
    mailbox->model = this;
}

RecordingListModel::~RecordingListModel()
{
    {
        // The pointer is cleared first, under the lock. A task that finishes afterwards finds null
        // and posts nothing; one that is posting right now holds the lock and is waited for.
        QMutexLocker locked(&mailbox->lock);
        mailbox->model = nullptr;
    }
    stopReading();
    // Deleting a thread pool waits without limit for its running tasks. When the read has not
    // ended within the second allowed, the pool is therefore left undeleted, so that a stuck file
    // cannot hold up the closing of the list.
    if (reader->waitForDone(lastReadWaitMs))
        delete reader;
    else
        qDebug() << "thumbnail reader still busy: left to finish on its own";
}

// Drops what is queued and makes the answer of a read already running worthless, as a running task
// cannot be interrupted. Clearing the flag lets the next request start a read at once, even though
// the old task may still occupy the thread.
void RecordingListModel::stopReading()
{
    ++generation;
    waiting.clear();
    reader->clear();
    reading = false;
}

void RecordingListModel::setRecordings(const QVector<RecordingEntry> &recordings, const QString &folder)
{
    // Comes before the entries change, because a waiting id is a position in the old list. Lengths
    // and thumbnails are kept, since they are stored by path and stay useful for files that are in
    // the new list too.
    stopReading();
    beginResetModel();
    entries = recordings;
    // The per-row flags must have the same length as the entries, since they are indexed by id
    // without a further check. Checks are lost with a new list, and the selection goes to id 0, or
    // to -1 in an empty list.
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
    // Rows are what the view counts and ids are positions in the entries; the flags, the selection
    // and the reading all use ids.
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
        // The log's trainings are found by file name alone, without the folder. A recording that
        // the log does not name gives neutral values in this and the related roles: empty text, no
        // result, a target of 0, and -1 for path and seconds.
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
    case ResultRole: {
        const auto it = trainingOf.constFind(QFileInfo(recordingOfPath(recording.videoPath)).fileName());
        return int(it == trainingOf.constEnd() ? RowResult::None : rowResult(*it));
    }
    case TargetRole: {
        const auto it = trainingOf.constFind(QFileInfo(recordingOfPath(recording.videoPath)).fileName());
        return it == trainingOf.constEnd() ? 0 : it->targetSeconds;
    }
    case PathRole: {
        const auto it = trainingOf.constFind(QFileInfo(recordingOfPath(recording.videoPath)).fileName());
        return it == trainingOf.constEnd() ? -1.0 : it->pathM;
    }
    case SecondsRole: {
        const auto it = trainingOf.constFind(QFileInfo(recordingOfPath(recording.videoPath)).fileName());
        return it == trainingOf.constEnd() ? -1 : it->seconds;
    }
    case DateTextRole: {
        // A text that is not in this form is shown unchanged instead of as an empty date.
        const QDateTime start = QDateTime::fromString(recording.dateText, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        return start.isValid() ? languageLocale(currentLanguage).toString(start, QLocale::ShortFormat) : recording.dateText;
    }
    case DurationRole: {
        // Asking has a side effect: the row is queued for reading. The answer is what is known at
        // this moment, and dataChanged() brings the view back once there is more.
        request(id);
        const auto it = durations.constFind(recording.videoPath);
        return it == durations.constEnd() ? QString() : durationText(it->ms);
    }
    case ThumbnailRole: {
        const Thumbnail *known = thumbnails.object(recording.screenshotPath);
        // The cache drops thumbnails when it is full. A row that had its picture and has lost it
        // must clear its request mark, or request() would return at once and the row would stay
        // blank until the next list.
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
    // Once asked, a row is not queued again for the same list, unless it was pushed out of the
    // queue or its thumbnail was dropped. Repainting thus costs no further reads, even when a file
    // gave nothing. The method is const because it is called from data().
    if (requested.at(id))
        return;
    requested[id] = true;
    waiting.append(id);
    // The row that has waited longest gives up its place and its mark, so it can ask again when it
    // is next painted. With a limit of 3 and ids 4, 5, 6 waiting, a request for 7 drops 4.
    if (waiting.size() > WaitingRows)
        requested[waiting.takeFirst()] = false;
    if (!reading)
        readNext();
}

// Starts one reading task for the newest waiting row. The task gets copies of what it needs and
// does not touch the model's members, which belong to the model's thread.
void RecordingListModel::readNext() const
{
    if (waiting.isEmpty())
        return;
    reading = true;
    // The last row asked for is read first, as it is the likeliest to be in view still after a
    // quick scroll.
    const int id = waiting.takeLast();
    const RecordingEntry recording = entries.at(id);
    // The fallback has an empty version, the same as that of a missing file, so a video that is
    // neither known nor there is not read at all.
    const Duration knownDuration = durations.value(recording.videoPath, {QString(), -1});
    const Thumbnail *knownThumbnail = thumbnails.object(recording.screenshotPath);
    const QString thumbnailVersion = knownThumbnail ? knownThumbnail->version : QString();
    const QString folder = userFolder;
    const int listGeneration = generation;
    const std::shared_ptr<Mailbox> box = mailbox;
    reader->start([box, listGeneration, id, recording, knownDuration, thumbnailVersion, folder] {
        pthread_setname_np(pthread_self(), "thumbnails");
        Details details;
        // The version is taken before the content is read. If the file changes in between, the
        // result is stored under the older version and the next check sees a difference.
        details.videoVersion = fileVersion(recording.videoPath);
        if (details.videoVersion != knownDuration.version) {
            // Only a regular file: a FIFO in its place would hold the reader for good. A working
            // file has no duration to tell until it is finished.
            details.durationMs = isRegularFile(recording.videoPath) && !recording.waiting
                ? readVideoDurationMs(recording.videoPath)
                : -1;
            // Set even when the length is -1, so that the failure is remembered with the version
            // and the same file is not tried again.
            details.durationRead = true;
        }
        details.thumbnailVersion = fileVersion(recording.screenshotPath);
        // An unchanged version saves the decoding. A missing screenshot is skipped as well, which
        // leaves a thumbnail already in memory in place.
        if (!details.thumbnailVersion.isEmpty() && details.thumbnailVersion != thumbnailVersion) {
            protectScreenshot(recording.screenshotPath, folder);
            details.thumbnail = loadThumbnail(recording.screenshotPath);
            details.thumbnailRead = true;
        }
        // Held until the call has been queued, so the model cannot be destroyed between the test
        // and the posting. The queued call runs in the model's thread, and Qt discards it if the
        // model is gone by then.
        QMutexLocker locked(&box->lock);
        if (RecordingListModel *model = box->model)
            QMetaObject::invokeMethod(
                model, [model, listGeneration, id, details] { model->detailsRead(listGeneration, id, details); },
                Qt::QueuedConnection);
    });
}

void RecordingListModel::detailsRead(int listGeneration, int id, const Details &details)
{
    // An answer for an earlier list is dropped before the reading flag is touched: stopReading()
    // has already cleared it, and it may by now stand for a read of the new list.
    if (listGeneration != generation || id < 0 || id >= entries.size())
        return;
    // The next read starts before this result is stored, so the reader is not kept idle. With
    // nothing waiting the flag stays false, and the next request starts a read itself.
    reading = false;
    readNext();
    const RecordingEntry &recording = entries.at(id);
    if (details.durationRead)
        durations.insert(recording.videoPath, {details.videoVersion, details.durationMs});
    if (details.thumbnailRead) {
        // A picture that changed and can no longer be read also loses its old thumbnail. The row
        // is then not marked as pictured, so data() does not take it for a dropped one and ask for
        // it endlessly.
        if (details.thumbnail.isNull())
            thumbnails.remove(recording.screenshotPath);
        else
            thumbnails.insert(recording.screenshotPath,
                              new Thumbnail {details.thumbnailVersion, QPixmap::fromImage(details.thumbnail)});
        // The cache takes ownership of the thumbnail and may delete others to make room. The image
        // becomes a pixmap only here, because pixmaps need the GUI thread.
        pictured[id] = !details.thumbnail.isNull();
    } else if (thumbnails.contains(recording.screenshotPath)) {
        // The file is unchanged and its picture was kept from an earlier list. The mark was reset
        // with the new list and is set again, so that a later drop from the cache is noticed.
        pictured[id] = true;
    }
    // No signal when both files were as known, since the view already shows these values and would
    // repaint for nothing.
    if (details.durationRead || details.thumbnailRead) {
        const QModelIndex changed = index(rowOfId(id));
        emit dataChanged(changed, changed, {DurationRole, ThumbnailRole});
    }
}

void RecordingListModel::setTrainings(const QHash<QString, RecordingTraining> &trainings)
{
    // Replaces the whole mapping, so the roles drawn from it are signalled for the full list. An
    // empty list has no index to signal.
    trainingOf = trainings;
    if (!entries.isEmpty())
        emit dataChanged(index(0), index(entries.size() - 1), {TitleRole, PassRole, TrainingTimeRole, ResultRole, TargetRole, PathRole, SecondsRole});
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
    // The paths come in the order of the entries, whatever order the rows are shown in.
    for (int id = 0; id < entries.size(); ++id)
        if (checked.at(id))
            videos << entries.at(id).videoPath;
    return videos;
}

void RecordingListModel::select(int id)
{
    // An id out of range leaves the selection as it is. Otherwise two rows are signalled, the one
    // that loses the highlight and the one that gains it.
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

// Runs on the reading thread, so it returns an image and not a pixmap. The file is read into
// memory under a size limit before decoding, and a null image stands for every failure.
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
    // The reader scales while it decodes, to exactly this size, so a picture of other proportions
    // is stretched.
    reader.setScaledSize(thumbnailSize());
    const QImage picture = reader.read();
    if (picture.isNull())
        qDebug() << "cannot read screenshot" << path << reader.errorString();
    return picture;
}

QRect RecordingDelegate::rowRect(const QRect &item)
{
    QRect row = item;
    // A wide item gets a row of the greatest width in its middle: were that width 800, an item
    // 1000 wide at x 0 would give a row from x 100. layout() and paint() both start from this, so
    // they agree.
    if (row.width() > RowMaxWidth)
        row = QRect(row.x() + (row.width() - RowMaxWidth) / 2, row.y(), RowMaxWidth, row.height());
    return row;
}

QFont RecordingDelegate::titleFont()
{
    return StationStyle::font(StationStyle::ControlText, true);
}

QFont RecordingDelegate::detailFont()
{
    return StationStyle::font(StationStyle::BodyText);
}

QFont RecordingDelegate::chipFont()
{
    return StationStyle::font(StationStyle::SmallText, true);
}

QStringList RecordingDelegate::chipTexts()
{
    // The order counts: texts() picks a chip by its position here, while layout() measures all
    // three.
    return {QCoreApplication::translate("SimpleListItem", "PASS"), QCoreApplication::translate("SimpleListItem", "NOT YET"),
            QCoreApplication::translate("SimpleListItem", "not confirmed")};
}

RecordingDelegate::Layout RecordingDelegate::layout(const QRect &item)
{
    const QRect row = rowRect(item);
    Layout parts;
    parts.checkBox = QRect(row.x() + Gap, row.y() + (row.height() - 50) / 2, 50, 50);
    const QSize thumb = RecordingListModel::thumbnailSize();
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the first one
    // after it. The same holds for the other edges worked out here.
    parts.thumbnail = QRect(QPoint(parts.checkBox.right() + 1 + Gap, row.y() + (row.height() - thumb.height()) / 2), thumb);
    const int left = parts.thumbnail.right() + 1 + Gap;
    const int right = row.right() - Gap;
    const int half = row.height() / 2;
    // Two lines share the height with 6 pixels free at the top and bottom: in a row 96 high the
    // title takes 6 to 48 and the details 48 to 90. Widths are held at 0 or more for a very narrow
    // row.
    parts.titleLine = QRect(left, row.y() + 6, qMax(0, right - left + 1), half - 6);
    parts.detailLine = QRect(left, row.y() + half, qMax(0, right - left + 1), half - 6);
    const QFontMetrics chip(chipFont());
    int widest = 0;
    // The chip is as wide as the longest of its texts in the current language, so chips line up
    // from row to row whatever they say.
    for (const QString &text : chipTexts())
        widest = qMax(widest, chip.horizontalAdvance(text));
    const int chipHeight = chip.height() + 10;
    const int chipWidth = widest + 2 * 14;
    // Ends exactly on the right margin: with the margin at 900 and a chip 128 wide, it starts at
    // 773 and its last pixel is 900.
    parts.chip = QRect(right - chipWidth + 1, parts.titleLine.y() + (parts.titleLine.height() - chipHeight) / 2, chipWidth, chipHeight);
    return parts;
}

RecordingDelegate::Texts RecordingDelegate::texts(const QModelIndex &index)
{
    Texts shown;
    const bool waiting = index.data(RecordingListModel::WaitingRole).toBool();
    shown.title = waiting ? QCoreApplication::translate("SimpleListItem", "Waiting to be finished")
                          : index.data(RecordingListModel::TitleRole).toString();
    const QStringList chips = chipTexts();
    // A recording waiting to be finished shows no chip, even if the log already has a result for
    // it.
    switch (waiting ? RowResult::None : RowResult(index.data(RecordingListModel::ResultRole).toInt())) {
    case RowResult::Pass:
        shown.chip = chips.at(0);
        break;
    case RowResult::NotYet:
        shown.chip = chips.at(1);
        break;
    case RowResult::NotConfirmed:
        shown.chip = chips.at(2);
        break;
    case RowResult::None:
        break;
    }
    shown.date = index.data(RecordingListModel::DateTextRole).toString();
    // The training's time as the log has it (the one its verdict used), against its task's
    // proficiency time; only a recording the log does not name shows its video's length, labelled
    // as such. A length not read yet, or a file whose header gives none, shows nothing.
    const QString trainingTime = index.data(RecordingListModel::TrainingTimeRole).toString();
    const int target = index.data(RecordingListModel::TargetRole).toInt();
    if (!trainingTime.isEmpty()) {
        shown.time = QCoreApplication::translate("SimpleListItem", "time: ") + trainingTime;
        // The target is added only when there is one, so the text is either the time alone or the
        // time, a slash and the target.
        if (target > 0)
            shown.time += QStringLiteral(" / ") + trainingTimeText(target);
    } else {
        // Asking for this role also queues the row for reading, so the text is empty at first and
        // appears after the model's signal.
        const QString length = index.data(RecordingListModel::DurationRole).toString();
        if (!length.isEmpty())
            shown.time = QCoreApplication::translate("SimpleListItem", "video length: ") + length;
    }
    // A path of 0 is a measured value and is shown; -1 stands for none. The figure has one
    // decimal, with the decimal sign of the interface language.
    const double path = index.data(RecordingListModel::PathRole).toDouble();
    if (path >= 0)
        shown.path = QCoreApplication::translate("SimpleListItem", "path: %1 m")
                         .arg(languageLocale(currentLanguage).toString(path, 'f', 1));
    return shown;
}

QSize RecordingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(qMin(option.rect.width(), RowMaxWidth), RowHeight);
}

void RecordingDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    using namespace StationStyle;
    const QRect row = rowRect(option.rect);
    const Layout parts = layout(option.rect);
    const bool isSelected = index.data(RecordingListModel::SelectedRole).toBool();
    const Texts shown = texts(index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The chosen row lighter and outlined, as the station's other lists mark their choice.
    painter->setPen(isSelected ? QPen(color(Accent), 3) : QPen(color(ControlEdge), 1));
    painter->setBrush(color(isSelected ? SelectedFill : ListRow));
    // The inset of 1.5 is half the width of the selected row's pen, so the thick outline stays
    // inside the row and leaves nothing behind on its neighbours when the selection moves.
    painter->drawRoundedRect(QRectF(row).adjusted(1.5, 1.5, -1.5, -1.5), ControlRadius, ControlRadius);
    const bool isChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    painter->drawPixmap(parts.checkBox.topLeft(), picture(isChecked ? ":/graphics/application_layout/checked_checkbox.png"
                                                                    : ":/graphics/application_layout/unchecked_checkbox.png",
                                                          parts.checkBox.size()));
    // This is what sets off the reading of a row that comes into view. Until there is a picture,
    // or when there is none, an empty box keeps its place.
    const QPixmap shot = index.data(RecordingListModel::ThumbnailRole).value<QPixmap>();
    if (shot.isNull()) {
        painter->setPen(color(ControlEdge));
        painter->setBrush(color(ControlFill));
        // An outline drawn around a rectangle reaches one pixel further right and down than its
        // size, hence the 1 taken off.
        painter->drawRect(parts.thumbnail.adjusted(0, 0, -1, -1));
    } else {
        painter->drawPixmap(parts.thumbnail, shot);
    }

    const bool waiting = index.data(RecordingListModel::WaitingRole).toBool();
    // The title, short of the chip's room where there is a chip.
    QRect titleRoom = parts.titleLine;
    if (!shown.chip.isEmpty())
        titleRoom.setRight(parts.chip.left() - Gap);
    painter->setFont(titleFont());
    painter->setPen(waiting ? QColor(245, 175, 60) : color(Text));
    painter->drawText(titleRoom, Qt::AlignVCenter | Qt::AlignLeft,
                      painter->fontMetrics().elidedText(shown.title, Qt::ElideRight, titleRoom.width()));

    if (!shown.chip.isEmpty()) {
        // A chip with text means that the row is not waiting and has a result, so what is not
        // NotConfirmed here is either Pass or NotYet.
        const RowResult result = RowResult(index.data(RecordingListModel::ResultRole).toInt());
        painter->setFont(chipFont());
        if (result == RowResult::NotConfirmed) {
            painter->setPen(QPen(color(ControlEdge), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(parts.chip).adjusted(1, 1, -1, -1), ControlRadius, ControlRadius);
            painter->setPen(color(DimText));
        } else {
            painter->setPen(Qt::NoPen);
            painter->setBrush(color(result == RowResult::Pass ? PassFill : NotYetFill));
            painter->drawRoundedRect(parts.chip, ControlRadius, ControlRadius);
            painter->setPen(color(result == RowResult::Pass ? Text : DarkText));
        }
        painter->drawText(parts.chip, Qt::AlignCenter, shown.chip);
    }

    // The details side by side; the time's figure in the colour of where it stands.
    painter->setFont(detailFont());
    const QFontMetrics details = painter->fontMetrics();
    int x = parts.detailLine.x();
    // Writes one detail at x and moves x on for the next. An empty text leaves no gap, so the
    // details that follow close up.
    const auto write = [&](const QString &text, const QColor &colour) {
        if (text.isEmpty())
            return;
        painter->setPen(colour);
        const QRect room(x, parts.detailLine.y(), qMax(0, parts.detailLine.right() - x + 1), parts.detailLine.height());
        painter->drawText(room, Qt::AlignVCenter | Qt::AlignLeft, details.elidedText(text, Qt::ElideRight, room.width()));
        // Moves on by the full width even when the text was cut short. A later detail then starts
        // beyond the line's end and gets no room, instead of being drawn over this one.
        x += details.horizontalAdvance(text) + Gap;
    };
    write(shown.date, color(DimText));
    const int seconds = index.data(RecordingListModel::SecondsRole).toInt();
    const int target = index.data(RecordingListModel::TargetRole).toInt();
    Role timeColour = Text;
    // Needs both a logged time and a target. Without them the text keeps the plain colour, which
    // is also how a video's length is shown.
    if (seconds >= 0 && target > 0) {
        switch (targetState(seconds, target)) {
        case TargetState::Within:
            timeColour = WithinText;
            break;
        case TargetState::Near:
            timeColour = NearText;
            break;
        case TargetState::Past:
            timeColour = PastText;
            break;
        case TargetState::None:
            break;
        }
    }
    write(shown.time, color(timeColour));
    write(shown.path, color(Text));
    painter->restore();
}
