#include "history/resultslistform.h"
#include "ui_resultslistform.h"

#include "app/globals.h"
#include "dialogs/dialogform.h"
#include "dialogs/touchfeedback.h"
#include "history/progressview.h"
#include "history/recordings.h"
#include "history/simplelistitem.h"
#include "history/traininglog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHideEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>


namespace {
const QString checkedIcon = QStringLiteral(":/graphics/application_layout/checked_checkbox.png");
const QString uncheckedIcon = QStringLiteral(":/graphics/application_layout/unchecked_checkbox.png");
// Rows made at once when the list is built (more than a screen holds), then at each turn of the
// event loop; a row takes about a millisecond to make and show.
const int FirstRows = 20;
const int RowsPerTurn = 20;
// Failures named one by one in a report; the rest are counted.
const int NamedFailures = 3;

QString fileVersion(const QFileInfo &file)
{
    return file.lastModified().toString(Qt::ISODateWithMs) + QLatin1Char('/') + QString::number(file.size());
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}
} // namespace

ResultsListForm::ResultsListForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ResultsListForm)
    , chooseDirectory([](QWidget *dialogParent, const QString &title) {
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
    rowTimer.setSingleShot(true);
    rowTimer.setInterval(0);
    connect(&rowTimer, &QTimer::timeout, this, [this] { makeRows(RowsPerTurn); });

    for (QPushButton *button : {ui->returnBtn, ui->deleteBtn, ui->exportBtn, ui->playBtn, ui->resetTimeBtn})
        button->installEventFilter(this);
    ui->label_2->hide();
    ui->userLabel->hide();

    progressBtn = new QPushButton(ui->frame_5);
    progressBtn->setObjectName(QStringLiteral("progressBtn"));
    progressBtn->setCheckable(true);
    progressBtn->setMinimumSize(200, 50);
    progressBtn->setFont(QFont(QStringLiteral("Corbel"), 16));
    ui->horizontalLayout_5->insertWidget(1, progressBtn);
    progressBtn->installEventFilter(this);
    connect(progressBtn, &QPushButton::toggled, this, &ResultsListForm::showProgressView);
    progressView = new ProgressView(ui->frame);
    progressView->setSizePolicy(ui->scrollArea->sizePolicy());
    progressView->setMinimumSize(ui->scrollArea->minimumSize());
    progressView->setMaximumSize(ui->scrollArea->maximumSize());
    progressView->hide();
    ui->horizontalLayout_3->addWidget(progressView);

    screenshotReader.setMaxThreadCount(1);
    screenshotReader.setObjectName(QStringLiteral("historyReader"));
}

ResultsListForm::~ResultsListForm()
{
    cancelJob = true;
    if (job) {
        job->wait();
        delete job;
    }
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
    ui->retranslateUi(this);
    ui->userLabel->setText(currentUser ? currentUser->name() : QString());
    ui->timeLabel->setText(secondsToHms(currentUser ? currentUser->totalTime : 0));
    actualWidget = this;
    actualForm = FormResults;

    progressBtn->setText(tr("PROGRESS"));
    if (progressBtn->isChecked())
        progressBtn->setChecked(false);
    buildList();
    scrollVelocity = 0.0;
    ui->scrollArea->verticalScrollBar()->setValue(0);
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
    disconnectDialogForm();
    animationTimer.stop();
    rowTimer.stop();
    scrollVelocity = 0.0;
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
                lastPos = pos;
                scrollList(0, dy);
            }
            break;
        default:
            break;
        }
    }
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
    for (SimpleListItem *row : qAsConst(items))
        if (row && row->itemId() != id)
            row->markUnselected();
}

void ResultsListForm::on_deleteBtn_clicked()
{
    emit ShowDialogForm(DialogDeleteVideo);
    if (!dialogForm)
        return;
    connect(dialogForm, &DialogForm::rightButtonDecision, this, &ResultsListForm::deleteItem, Qt::UniqueConnection);
    connect(dialogForm, &DialogForm::leftButtonDecision, this, &ResultsListForm::disconnectDialogForm,
            Qt::UniqueConnection);
}

void ResultsListForm::disconnectDialogForm()
{
    if (!dialogForm)
        return;
    disconnect(dialogForm, &DialogForm::rightButtonDecision, this, &ResultsListForm::deleteItem);
    disconnect(dialogForm, &DialogForm::rightButtonDecision, this, &ResultsListForm::resetConfirmed);
    disconnect(dialogForm, &DialogForm::leftButtonDecision, this, &ResultsListForm::disconnectDialogForm);
    disconnect(dialogForm, &DialogForm::cancelButtonProgress, this, &ResultsListForm::cancelExport);
}

bool ResultsListForm::isChecked(int id) const
{
    const SimpleListItem *row = items.at(id);
    return row ? row->isChecked() : checkNewRows;
}

QStringList ResultsListForm::targets() const
{
    QStringList checked;
    for (int id = 0; id < listed.size(); ++id)
        if (isChecked(id))
            checked << listed.at(id).videoPath;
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
    const QStringList paths = targets();
    if (paths.isEmpty() || job)
        return;
    startJob(QStringLiteral("historyDelete"), [this, paths] {
        const QVector<RecordingFailure> failures = deleteRecordings(paths);
        QMetaObject::invokeMethod(this, [this, failures] { deleteFinished(failures); }, Qt::QueuedConnection);
    });
}

void ResultsListForm::deleteFinished(const QVector<RecordingFailure> &failures)
{
    endJob();
    buildList();
    if (failures.isEmpty())
        return;
    showReport(tr("Recordings that could not be deleted: %1").arg(failures.size()) + QLatin1Char('\n')
               + reasonText(failures.first().error));
}

void ResultsListForm::on_exportBtn_clicked()
{
    if (job)
        return;
    const QString dir = chooseDirectory(this, tr("Choose video export directory"));
    if (dir.isEmpty())
        return;
    if (progressBtn->isChecked()) {
        exportTrainingLog(dir);
        return;
    }
    const QStringList paths = targets();
    if (paths.isEmpty())
        return;
    cancelJob = false;
    emit ShowDialogForm(DialogProgress);
    if (dialogForm)
        connect(dialogForm, &DialogForm::cancelButtonProgress, this, &ResultsListForm::cancelExport,
                Qt::UniqueConnection);
    exportProgress({0, int(paths.size()), 0, 0});
    startJob(QStringLiteral("historyExport"), [this, paths, dir] {
        const ExportReport report = exportRecordings(paths, dir, &cancelJob, [this](const ExportProgress &progress) {
            QMetaObject::invokeMethod(this, [this, progress] { exportProgress(progress); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(this, [this, report] { exportFinished(report); }, Qt::QueuedConnection);
    });
}

void ResultsListForm::cancelExport()
{
    cancelJob = true;
}

void ResultsListForm::exportProgress(const ExportProgress &progress)
{
    if (!dialogForm || !job)
        return;
    const int permille = progress.bytes > 0 ? int(progress.bytesDone * 1000 / progress.bytes)
                                            : (progress.files > 0 ? progress.filesDone * 1000 / progress.files : 0);
    dialogForm->setProgress(tr("Exporting recording %1 of %2\n%3 MB of %4 MB")
                                .arg(qMin(progress.filesDone + 1, qMax(1, progress.files)))
                                .arg(progress.files)
                                .arg(megabytes(progress.bytesDone), megabytes(progress.bytes)),
                            permille, 1000);
}

void ResultsListForm::exportFinished(const ExportReport &report)
{
    endJob();
    disconnectDialogForm();
    QStringList lines;
    lines << tr("Recordings exported: %1 of %2").arg(report.exported.size()).arg(report.exported.size() + report.failures.size());
    if (report.cancelled)
        lines << tr("The export was cancelled.");
    int named = 0;
    int unnamed = 0;
    for (const RecordingFailure &failure : report.failures) {
        if (failure.error == ECANCELED)
            continue;
        if (named < NamedFailures) {
            lines << QFileInfo(failure.videoPath).fileName() + QStringLiteral(": ") + reasonText(failure.error);
            ++named;
        } else {
            ++unnamed;
        }
    }
    if (unnamed > 0)
        lines << tr("Not exported for other reasons: %1").arg(unnamed);
    showReport(lines.join(QLatin1Char('\n')));
}

void ResultsListForm::exportTrainingLog(const QString &dir)
{
    if (!currentUser)
        return;
    const QVector<TrainingSession> sessions = readTrainingLog(trainingLogPath(currentUser->recordingsFolder()));
    int error = 0;
    const QString written = writeNewFile(dir, currentUser->name() + QStringLiteral(" training log.csv"),
                                         trainingLogCsv(sessions), &error);
    if (written.isEmpty())
        showReport(tr("The training log could not be exported.") + QLatin1Char('\n') + reasonText(error));
    else
        showReport(tr("The training log was exported.") + QLatin1Char('\n') + QFileInfo(written).fileName());
}

void ResultsListForm::showReport(const QString &text)
{
    if (!dialogForm)
        return;
    dialogForm->reportText = text;
    emit ShowDialogForm(DialogReport);
}

QString ResultsListForm::reasonText(int error) const
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return tr("Not enough space on the target");
    case EFBIG:
        return tr("The file is too large for the target");
    case EROFS:
        return tr("The medium is read-only");
    case EACCES:
    case EPERM:
        return tr("No permission");
    case ENOENT:
        return tr("The file no longer exists");
    case EIO:
        return tr("Read or write error");
    default:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

void ResultsListForm::startJob(const QString &name, std::function<void()> work)
{
    setBusy(true);
    job = QThread::create(std::move(work));
    job->setObjectName(name);
    job->start();
}

void ResultsListForm::endJob()
{
    if (!job)
        return;
    job->wait();
    delete job;
    job = nullptr;
    setBusy(false);
}

bool ResultsListForm::waitForJob(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (job && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !job;
}

void ResultsListForm::setBusy(bool busy)
{
    const bool any = !listed.isEmpty() && !busy;
    const bool list = !progressBtn->isChecked();
    ui->deleteBtn->setEnabled(any && list);
    ui->exportBtn->setEnabled(!busy && (any || !list));
    ui->playBtn->setEnabled(any && list);
}

void ResultsListForm::showProgressView(bool shown)
{
    ui->scrollArea->setVisible(!shown);
    ui->pushButton->setVisible(!shown);
    progressView->setVisible(shown);
    if (shown && currentUser)
        progressView->showProgress(readTrainingLog(trainingLogPath(currentUser->recordingsFolder())),
                                   QDate::currentDate());
    setBusy(job != nullptr);
}

void ResultsListForm::on_resetTimeBtn_clicked()
{
    emit ShowDialogForm(DialogResetTime);
    if (!dialogForm)
        return;
    connect(dialogForm, &DialogForm::rightButtonDecision, this, &ResultsListForm::resetConfirmed, Qt::UniqueConnection);
    connect(dialogForm, &DialogForm::leftButtonDecision, this, &ResultsListForm::disconnectDialogForm,
            Qt::UniqueConnection);
}

void ResultsListForm::resetConfirmed()
{
    disconnectDialogForm();
    resetTotalTime();
    ui->timeLabel->setText(secondsToHms(currentUser ? currentUser->totalTime : 0));
}

void ResultsListForm::on_pushButton_toggled(bool checked)
{
    ui->pushButton->setIcon(QIcon(checked ? checkedIcon : uncheckedIcon));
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
        if (!item->layout())
            delete item;
    }
}

void ResultsListForm::buildList()
{
    disconnectDialogForm();
    rowTimer.stop();
    screenshotReader.clear();
    ++listGeneration;
    clearLayout(listLayout);

    listed = listRecordings();
    items = QVector<SimpleListItem *>(listed.size(), nullptr);
    nextToMake = listed.size() - 1;
    checkNewRows = false;
    // The oldest recording is selected at once, even before its row, the last one, is made.
    selectedId = listed.isEmpty() ? -1 : 0;
    if (selectedId == 0)
        currentVideoPath = listed.first().videoPath;

    setBusy(job != nullptr);
    listLayout->addStretch();

    // The screenshots and durations the rows no longer show are forgotten.
    QHash<QString, Screenshot> kept;
    QHash<QString, Duration> keptDurations;
    for (const RecordingEntry &entry : qAsConst(listed)) {
        if (screenshots.contains(entry.screenshotPath))
            kept.insert(entry.screenshotPath, screenshots.value(entry.screenshotPath));
        if (durations.contains(entry.videoPath))
            keptDurations.insert(entry.videoPath, durations.value(entry.videoPath));
    }
    screenshots = kept;
    durations = keptDurations;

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
    const int generation = listGeneration;
    const int id = row->itemId();
    const QString video = row->videoPath();
    const QString videoVersion = fileVersion(QFileInfo(video));
    const Duration knownDuration = durations.value(video, {QString(), -1});
    const bool durationKnown = knownDuration.version == videoVersion;
    if (durationKnown)
        row->setDuration(durationText(knownDuration.ms));

    const QString path = row->screenshotPath();
    QString version;
    bool pictureKnown = path.isEmpty();
    if (!pictureKnown) {
        version = fileVersion(QFileInfo(path));
        const Screenshot known = screenshots.value(path);
        pictureKnown = known.version == version && !known.picture.isNull();
        if (pictureKnown)
            row->setScreenshot(known.picture);
    }
    if (pictureKnown && durationKnown)
        return;
    const QString folder = currentUser ? currentUser->recordingsFolder() : QString();
    screenshotReader.start([this, generation, id, path, version, video, videoVersion, folder, pictureKnown,
                            durationKnown] {
        if (!pictureKnown) {
            protectScreenshot(path, folder);
            const QImage picture = SimpleListItem::loadScreenshot(path);
            QMetaObject::invokeMethod(
                this,
                [this, generation, id, path, version, picture] {
                    screenshotLoaded(generation, id, path, version, picture);
                },
                Qt::QueuedConnection);
        }
        if (!durationKnown) {
            const qint64 ms = readVideoDurationMs(video);
            QMetaObject::invokeMethod(
                this, [this, generation, id, video, videoVersion, ms] { durationLoaded(generation, id, video, videoVersion, ms); },
                Qt::QueuedConnection);
        }
    });
}

void ResultsListForm::durationLoaded(int generation, int id, const QString &video, const QString &version, qint64 ms)
{
    durations.insert(video, {version, ms});
    if (generation != listGeneration || id < 0 || id >= items.size() || !items.at(id))
        return;
    items.at(id)->setDuration(durationText(ms));
}

void ResultsListForm::screenshotLoaded(int generation, int id, const QString &path, const QString &version,
                                       const QImage &picture)
{
    if (generation != listGeneration || id < 0 || id >= items.size() || !items.at(id) || picture.isNull())
        return;
    screenshots.insert(path, {version, picture});
    items.at(id)->setScreenshot(picture);
}
