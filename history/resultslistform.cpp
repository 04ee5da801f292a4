/*
 * Shows the recordings newest first in a list scrolled by dragging, and lets the trainee play,
 * delete or export them. Each fresh showing and each delete goes through buildList, which takes
 * the entries of listRecordings, makes the first rows and leaves the others to rowTimer. The
 * arrays listed and items are both indexed by recording id; a null in items is a row not made yet,
 * so code walking the rows has to test for it. Thumbnails are read on a pool thread and return as
 * queued calls, matched to their list by listGeneration.
 */
#include "history/resultslistform.h"
#include "ui_resultslistform.h"

#include "app/globals.h"
#include "dialogs/dialogform.h"
#include "dialogs/touchfeedback.h"
#include "history/recordings.h"
#include "history/simplelistitem.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHideEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <pthread.h>

namespace {
const QString checkedIcon = QStringLiteral(":/graphics/application_layout/checked_checkbox.png");
const QString uncheckedIcon = QStringLiteral(":/graphics/application_layout/unchecked_checkbox.png");
// Rows made at once when the list is built (more than a screen holds), then at each turn of the
// event loop; a row takes about a millisecond to make and show.
const int FirstRows = 20;
const int RowsPerTurn = 20;
} // namespace

ResultsListForm::ResultsListForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ResultsListForm)
    , chooseDirectory([](QWidget *dialogParent, const QString &title) {
        // Gives an empty path when the dialog is cancelled, which on_exportBtn_clicked takes as a
        // no. A chooser set through setDirectoryChooser must keep to that.
        return QFileDialog::getExistingDirectory(dialogParent, title, QString(), QFileDialog::ShowDirsOnly);
    })
{
    ui->setupUi(this);

    listContainer = new QWidget;
    listContainer->setObjectName(QStringLiteral("listContainer"));
    listLayout = new QVBoxLayout(listContainer);
    listLayout->setSpacing(20);
    listLayout->setContentsMargins(30, 40, 30, 40);
    ui->scrollArea->setWidget(listContainer);
    listContainer->installEventFilter(this);

    animationTimer.setInterval(KineticScroll::TickMs);
    connect(&animationTimer, &QTimer::timeout, this, &ResultsListForm::animationMainLoop);
    // Fires once, when the event loop next gets round to it; makeRows starts it again while rows
    // are missing, so input is handled between the batches.
    rowTimer.setSingleShot(true);
    rowTimer.setInterval(0);
    connect(&rowTimer, &QTimer::timeout, this, [this] { makeRows(RowsPerTurn); });

    for (QPushButton *button : {ui->returnBtn, ui->deleteBtn, ui->exportBtn, ui->playBtn, ui->resetTimeBtn})
        button->installEventFilter(this);
    ui->label_2->hide();
    ui->userLabel->hide();

    // One thread, so thumbnails are read one after another in the order the rows asked for them,
    // the newest recordings first.
    screenshotReader.setMaxThreadCount(1);
}

ResultsListForm::~ResultsListForm()
{
    // Reads not yet started are dropped and the running one is waited for, because its task still
    // uses this form to deliver the picture.
    screenshotReader.clear();
    screenshotReader.waitForDone();
}

void ResultsListForm::setDirectoryChooser(DirectoryChooser chooser)
{
    chooseDirectory = std::move(chooser);
}

void ResultsListForm::showEvent(QShowEvent *event)
{
    // A window restored from an icon: the list is still as the trainee left it.
    if (event->spontaneous()) {
        animationTimer.start();
        QWidget::showEvent(event);
        return;
    }
    // Sets the form's own texts again, so the labels with the user's data are filled in after it.
    ui->retranslateUi(this);
    ui->userLabel->setText(currentUser ? currentUser->name() : QString());
    ui->timeLabel->setText(secondsToHms(currentUser ? currentUser->totalTime : 0));
    actualWidget = this;
    actualForm = FormResults;

    buildList();
    scrollVelocity = 0.0;
    ui->scrollArea->verticalScrollBar()->setValue(0);
    // setChecked signals only a change. If the box was checked, on_pushButton_toggled sets the
    // icon; if not, nothing would be called, so the icon is set directly.
    if (ui->pushButton->isChecked())
        ui->pushButton->setChecked(false);
    else
        ui->pushButton->setIcon(QIcon(uncheckedIcon));
    animationTimer.start();
    QWidget::showEvent(event);
}

void ResultsListForm::hideEvent(QHideEvent *event)
{
    // The window turned into an icon: the form comes back as it is.
    if (event->spontaneous()) {
        animationTimer.stop();
        QWidget::hideEvent(event);
        return;
    }
    // An answer given to the delete question after the form is gone must not delete anything.
    disconnectDialogForm();
    animationTimer.stop();
    // Rows still missing are not made up later: the next showing builds the whole list anew.
    rowTimer.stop();
    scrollVelocity = 0.0;
    // The release may never reach a hidden list, and moves after the next showing would then count
    // as a drag.
    pressed = false;
    screenshotReader.clear();
    QWidget::hideEvent(event);
}

bool ResultsListForm::eventFilter(QObject *object, QEvent *event)
{
    TouchFeedback::apply(object, event, TouchFeedback::AllButtons);
    if (object == listContainer) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Global positions, because the container itself moves while it scrolls and positions
            // relative to it would shift along.
            lastPos = static_cast<QMouseEvent *>(event)->globalPos();
            pressed = true;
            break;
        case QEvent::MouseButtonRelease:
            pressed = false;
            break;
        case QEvent::MouseMove:
            if (pressed) {
                const QPoint pos = static_cast<QMouseEvent *>(event)->globalPos();
                const int dy = pos.y() - lastPos.y();
                // Each move counts from the one before: y of 300, 290, 285 gives steps of -10 and
                // -5.
                lastPos = pos;
                scrollList(0, dy);
            }
            break;
        default:
            break;
        }
    }
    // The event is only watched, not used up, so buttons and list still get it.
    return QWidget::eventFilter(object, event);
}

void ResultsListForm::on_returnBtn_clicked()
{
    emit ShowNextForm(FormMenu);
}

void ResultsListForm::on_playBtn_clicked()
{
    emit ShowNextForm(FormVideoPlayer);
}

void ResultsListForm::acceptDblClickSlot(SimpleListItem *sender, int id, QString video)
{
    Q_UNUSED(sender)
    Q_UNUSED(id)
    currentVideoPath = video;
    on_playBtn_clicked();
}

void ResultsListForm::acceptSelectedSlot(SimpleListItem *sender, int id, QString video)
{
    Q_UNUSED(sender)
    selectedId = id;
    currentVideoPath = video;
    // Rows not made yet need no unmarking: makeRows marks a new row only if it has the selectedId
    // of that moment.
    for (SimpleListItem *row : qAsConst(items))
        if (row && row->itemId() != id)
            row->markUnselected();
}

void ResultsListForm::on_deleteBtn_clicked()
{
    emit ShowDialogForm(DialogDeleteVideo);
    // The dialog is expected to exist once the signal has been handled; without it there is no
    // answer to wait for.
    if (!dialogForm)
        return;
    // Unique, so that asking again while a question is open does not make one answer delete twice.
    connect(dialogForm, &DialogForm::rightButtonDecision, this, &ResultsListForm::deleteItem, Qt::UniqueConnection);
    connect(dialogForm, &DialogForm::leftButtonDecision, this, &ResultsListForm::disconnectDialogForm,
            Qt::UniqueConnection);
}

void ResultsListForm::disconnectDialogForm()
{
    if (!dialogForm)
        return;
    disconnect(dialogForm, &DialogForm::rightButtonDecision, this, &ResultsListForm::deleteItem);
    disconnect(dialogForm, &DialogForm::leftButtonDecision, this, &ResultsListForm::disconnectDialogForm);
}

bool ResultsListForm::isChecked(int id) const
{
    const SimpleListItem *row = items.at(id);
    // A missing row counts as checked if the select-all box is on, the state makeRows will give
    // it. Deleting or exporting all therefore works before the list is complete.
    return row ? row->isChecked() : checkNewRows;
}

QStringList ResultsListForm::targets() const
{
    QStringList checked;
    for (int id = 0; id < listed.size(); ++id)
        if (isChecked(id))
            checked << listed.at(id).videoPath;
    // Checked rows take precedence; the selected one counts only when none is checked.
    if (!checked.isEmpty())
        return checked;
    if (selectedId >= 0 && selectedId < listed.size())
        return {listed.at(selectedId).videoPath};
    return {};
}

void ResultsListForm::deleteItem()
{
    // The answer is used once, even if the overlay were to deliver it again.
    disconnectDialogForm();
    deleteRecordings(targets());
    // The folder is read again, since the ids of the remaining recordings shift when one is gone.
    buildList();
}

void ResultsListForm::on_exportBtn_clicked()
{
    const QString dir = chooseDirectory(this, tr("Choose video export directory"));
    if (dir.isEmpty())
        return;
    // Called without cancel or progress, so this returns only when the copying has ended.
    exportRecordings(targets(), dir);
}

void ResultsListForm::on_resetTimeBtn_clicked()
{
    resetTotalTime();
    ui->timeLabel->setText(secondsToHms(currentUser ? currentUser->totalTime : 0));
}

void ResultsListForm::on_pushButton_toggled(bool checked)
{
    ui->pushButton->setIcon(QIcon(checked ? checkedIcon : uncheckedIcon));
    // For the rows still to be made; the loop below reaches only those that exist.
    checkNewRows = checked;
    for (SimpleListItem *row : qAsConst(items))
        if (row)
            row->on_btn_toggled(checked);
}

void ResultsListForm::scrollList(int dx, int dy)
{
    Q_UNUSED(dx)
    scrollVelocity = KineticScroll::afterMove(scrollVelocity, dy);
}

void ResultsListForm::animationMainLoop()
{
    // Moves the bar by one tick and returns the velocity for the next one.
    scrollVelocity = KineticScroll::coast(ui->scrollArea->verticalScrollBar(), scrollVelocity);
}

void ResultsListForm::clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *nested = item->layout()) {
            clearLayout(nested);
            nested->deleteLater();
        } else if (QWidget *widget = item->widget()) {
            // Out of sight at once; deleted once the event that led here is over.
            widget->hide();
            widget->deleteLater();
        }
        // A nested layout is its own item and is already due for deletion through deleteLater. For
        // a widget the item is a separate object that does not own it, so the item is deleted here
        // and the widget above.
        if (!item->layout())
            delete item;
    }
}

void ResultsListForm::buildList()
{
    disconnectDialogForm();
    rowTimer.stop();
    screenshotReader.clear();
    // Must change before new rows exist: a picture still on its way carries an id of the old list,
    // which may now stand for another recording.
    ++listGeneration;
    clearLayout(listLayout);

    listed = listRecordings();
    items = QVector<SimpleListItem *>(listed.size(), nullptr);
    // Counts down from the newest. With 50 recordings, ids 49 to 30 are made at once, then 29 to
    // 10, then 9 to 0.
    nextToMake = listed.size() - 1;
    checkNewRows = false;
    // The oldest recording is selected at once, even before its row, the last one, is made.
    selectedId = listed.isEmpty() ? -1 : 0;
    if (selectedId == 0)
        currentVideoPath = listed.first().videoPath;

    const bool any = !listed.isEmpty();
    ui->deleteBtn->setEnabled(any);
    ui->exportBtn->setEnabled(any);
    ui->playBtn->setEnabled(any);
    // The spacer stays the last item; makeRows inserts each row just before it.
    listLayout->addStretch();

    // The screenshots the rows no longer show are forgotten.
    QHash<QString, Screenshot> kept;
    for (const RecordingEntry &entry : qAsConst(listed))
        if (screenshots.contains(entry.screenshotPath))
            kept.insert(entry.screenshotPath, screenshots.value(entry.screenshotPath));
    screenshots = kept;

    makeRows(FirstRows);
}

void ResultsListForm::makeRows(int count)
{
    for (int made = 0; made < count && nextToMake >= 0; ++made, --nextToMake) {
        const RecordingEntry &entry = listed.at(nextToMake);
        auto *row = new SimpleListItem(listContainer, entry.id, QString(), entry.dateText, QString(), entry.videoPath,
                                       entry.screenshotPath);
        connect(row, &SimpleListItem::selected, this, &ResultsListForm::acceptSelectedSlot);
        connect(row, &SimpleListItem::doubleClick, this, &ResultsListForm::acceptDblClickSlot);
        // The select-all box may have been checked since the list was built, so later rows have to
        // catch up.
        if (checkNewRows)
            row->on_btn_toggled(true);
        // Below the newer rows, above the spacer.
        listLayout->insertWidget(listLayout->count() - 1, row);
        items[entry.id] = row;
        if (entry.id == selectedId)
            row->markSelected();
        loadScreenshot(row);
    }
    if (nextToMake >= 0)
        rowTimer.start();
}

void ResultsListForm::loadScreenshot(SimpleListItem *row)
{
    const QString path = row->screenshotPath();
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    // Time and size together tell whether the file is still the one whose picture is kept; a
    // rewritten thumbnail gets a new version and is read again.
    const QString version =
        file.lastModified().toString(Qt::ISODateWithMs) + QLatin1Char('/') + QString::number(file.size());
    const Screenshot known = screenshots.value(path);
    if (known.version == version && !known.picture.isNull()) {
        row->setScreenshot(known.picture);
        return;
    }
    // The task carries generation and id instead of the row pointer, as the row may be deleted
    // before the picture arrives.
    const int generation = listGeneration;
    const int id = row->itemId();
    screenshotReader.start([this, generation, id, path, version] {
        pthread_setname_np(pthread_self(), "thumbnails");
        // A QImage, which may be made outside the GUI thread, unlike a QPixmap.
        const QImage picture = SimpleListItem::loadScreenshot(path);
        // Queued to the form's thread, so screenshots and items are touched on that thread alone
        // and need no lock.
        QMetaObject::invokeMethod(
            this, [this, generation, id, path, version, picture] { screenshotLoaded(generation, id, path, version, picture); },
            Qt::QueuedConnection);
    });
}

void ResultsListForm::screenshotLoaded(int generation, int id, const QString &path, const QString &version,
                                       const QImage &picture)
{
    // Drops pictures asked for by an earlier list. A picture that could not be read is not kept
    // either, so the next list tries it again.
    if (generation != listGeneration || id < 0 || id >= items.size() || !items.at(id) || picture.isNull())
        return;
    screenshots.insert(path, {version, picture});
    items.at(id)->setScreenshot(picture);
}
