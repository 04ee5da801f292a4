/*
 * Runs the history screen: it lists the current user's recordings, lets them be selected, checked,
 * played, deleted and exported, and can switch to a progress view drawn from the training log.
 * Mouse events on the list are taken from the view by an event filter and turned into taps, checks
 * and scrolling. Deletes and exports run one at a time on a worker thread held in job; the worker
 * posts its result back to the form's thread, where endJob must run before the buttons come back.
 * Showing the form rebuilds the list and rereads the logs, and a report that ends while it is
 * hidden waits for the next showing.
 */
#include "history/ui/resultslistform.h"
#include "ui_resultslistform.h"

#include "base/globals.h"
#include "base/trainingtime.h"
#include "recording/recordingrecovery.h"
#include "base/language.h"
#include "widgets/folderchooser.h"
#include "widgets/dialogform.h"
#include "widgets/touchfeedback.h"
#include "history/ui/progressview.h"
#include "lab/labtrainees.h"
#include "history/recordings.h"
#include "history/ui/recordinglistmodel.h"
#include "history/taskprogress.h"
#include "history/traininglog.h"
#include "history/traininglogcsv.h"
#include "users/userstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHideEvent>
#include <QIcon>
#include <QListView>
#include <QMap>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {
const QString checkedIcon = QStringLiteral(":/graphics/application_layout/checked_checkbox.png");
const QString uncheckedIcon = QStringLiteral(":/graphics/application_layout/unchecked_checkbox.png");
// Failures named one by one in a report; the rest are counted.
const int NamedFailures = 3;
// Air a button of the bottom bar keeps at each side of its text, the rounded edge included.
const int ButtonTextPadding = 12;

// Binary megabytes with one decimal: 1572864 bytes give "1.5".
QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}
} // namespace

// Builds the parts that last as long as the form; what depends on the user or the language is
// filled in by showEvent, so nothing here reads currentUser.
ResultsListForm::ResultsListForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ResultsListForm)
    , chooseDirectory([](QWidget *dialogParent, const QString &title) {
        return FolderChooser::choose(dialogParent, title, QString());
    })
{
    ui->setupUi(this);

    model = new RecordingListModel(this);
    QListView *view = ui->scrollArea;
    view->setModel(model);
    view->setItemDelegate(new RecordingDelegate(view));
    view->setAccessibleName(QStringLiteral("Recordings"));
    view->setUniformItemSizes(true);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->setSpacing(10);
    // The mouse events of an item view arrive at its viewport, so the filter has to sit there and
    // not on the view itself.
    view->viewport()->installEventFilter(this);

    animationTimer.setInterval(KineticScroll::TickMs);
    connect(&animationTimer, &QTimer::timeout, this, &ResultsListForm::animationMainLoop);

    for (QPushButton *button : {ui->returnBtn, ui->deleteBtn, ui->exportBtn, ui->playBtn, ui->resetTimeBtn})
        button->installEventFilter(this);
    ui->label_2->hide();
    ui->userLabel->hide();
    // The widths of the design are kept before fitBottomBar changes them, so that each fit starts
    // from them and a button widened for a long translation can shrink again.
    for (QPushButton *button : {ui->resetTimeBtn, ui->deleteBtn, ui->exportBtn, ui->playBtn})
        designedWidths.insert(button, {button->minimumWidth(), button->maximumWidth()});

    progressBtn = new QPushButton(ui->frame_5);
    progressBtn->setObjectName(QStringLiteral("progressBtn"));
    progressBtn->setCheckable(true);
    progressBtn->setMinimumSize(200, 50);
    progressBtn->setFont(QFont(QStringLiteral("Corbel"), 16));
    ui->horizontalLayout_5->insertWidget(1, progressBtn);
    progressBtn->installEventFilter(this);
    connect(progressBtn, &QPushButton::toggled, this, &ResultsListForm::showProgressView);
    // The progress view takes the list's size rules, so switching between the two, one hidden
    // while the other shows, does not shift the rest of the form.
    progressView = new ProgressView(ui->frame);
    progressView->setSizePolicy(ui->scrollArea->sizePolicy());
    progressView->setMinimumSize(ui->scrollArea->minimumSize());
    progressView->setMaximumSize(ui->scrollArea->maximumSize());
    progressView->hide();
    ui->horizontalLayout_3->addWidget(progressView);
    logReader = new TrainingLogReader(this);
    connect(logReader, &TrainingLogReader::logRead, this, &ResultsListForm::trainingLogRead);

    connect(RecordingFinisher::instance(), &RecordingFinisher::recordingFinished, this, &ResultsListForm::recordingFinished);
    // A change among the waiting recordings rereads the whole list, since a row's path and its
    // waiting state may both have changed.
    connect(RecordingFinisher::instance(), &RecordingFinisher::waitingChanged, this, &ResultsListForm::refreshList);
}

// The worker's code uses this form and cancelJob, so the thread is joined before the members go.
// An export is given the flag to stop early; a delete does not read it and is waited for to its
// end.
ResultsListForm::~ResultsListForm()
{
    cancelJob = true;
    if (job) {
        job->wait();
        delete job;
    }
}

// Widens the buttons of the bar to their present text, then decides whether the total's caption
// must wrap. A text 180 px wide needs 180 + 2 * 12 = 204 px; a button designed with a minimum of
// 150 and a maximum of 190 gets 204 for both, one designed with 220 keeps 220. It has to run again
// after each change of text or width.
void ResultsListForm::fitBottomBar()
{
    for (auto it = designedWidths.cbegin(); it != designedWidths.cend(); ++it) {
        QPushButton *button = it.key();
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * ButtonTextPadding;
        button->setMinimumWidth(qMax(it->first, needed));
        button->setMaximumWidth(qMax(it->second, needed));
    }
    // Where one line leaves the buttons too little room (1024 px), the caption of the total
    // breaks into two.
    ui->label_3->setWordWrap(false);
    // The layout caches its minimum size, so it is invalidated to be measured with the new button
    // widths and the caption on one line. The caption wraps if that minimum exceeds the form's
    // width less its outer margins.
    ui->horizontalLayout->invalidate();
    const QMargins outer = ui->verticalLayout->contentsMargins();
    ui->label_3->setWordWrap(ui->horizontalLayout->minimumSize().width() > width() - outer.left() - outer.right());
}

void ResultsListForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitBottomBar();
}

QListView *ResultsListForm::list() const
{
    return ui->scrollArea;
}

// Replaces how the export folder is asked for; an empty string from the chooser counts as a
// cancelled choice.
void ResultsListForm::setDirectoryChooser(DirectoryChooser chooser)
{
    chooseDirectory = std::move(chooser);
}

// Starts a fresh visit to the history: texts, list, logs, scroll position and check-all box are
// set anew. The order matters, as retranslateUi puts back the designed texts and would overwrite
// the labels if it came later.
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
    ui->timeLabel->setText(totalTimeText(currentUser ? currentUser->totalTime : 0));
    actualWidget = this;
    actualForm = FormResults;

    // This button is made in code and not in the form's design, so retranslateUi does not reach
    // it; its text must be in place before the bar is fitted.
    progressBtn->setText(tr("PROGRESS"));
    fitBottomBar();
    // Each visit begins with the list. Unchecking emits toggled, so showProgressView swaps the
    // views back.
    if (progressBtn->isChecked())
        progressBtn->setChecked(false);
    buildList();
    readTrainingLogNow();
    scrollVelocity = 0.0;
    ui->scrollArea->verticalScrollBar()->setValue(0);
    // Unchecking runs the toggled slot, which sets the icon and clears the checks. A box that is
    // already off emits nothing, so its icon is set directly.
    if (ui->pushButton->isChecked())
        ui->pushButton->setChecked(false);
    else
        ui->pushButton->setIcon(QIcon(uncheckedIcon));
    animationTimer.start();
    QWidget::showEvent(event);
    // What a delete that ended while the trainee was elsewhere could not do is said now.
    if (!pendingReport.isEmpty())
        showReport(std::exchange(pendingReport, QString()));
}

// Leaving the form drops the pending dialog answers, the scrolling and the reading of row details.
// A running job is not stopped: its finishing call still arrives and keeps its report for later.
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
    scrollVelocity = 0.0;
    pressed = false;
    model->stopReading();
    QWidget::hideEvent(event);
}

// Serves the buttons and the list's viewport alike. Returning true for the mouse events keeps them
// from the view, so listTouched alone decides what a touch of the list does.
bool ResultsListForm::eventFilter(QObject *object, QEvent *event)
{
    TouchFeedback::apply(object, event, TouchFeedback::AllButtons);
    if (object == ui->scrollArea->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            // The view's own selection and dragging are not used.
            listTouched(event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(object, event);
}

// Turns press, move and release into a scroll, a check or a selection. What was hit is decided at
// the press and acted on at the release, if the touch tracker accepts that release as a tap.
void ResultsListForm::listTouched(QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    QListView *view = ui->scrollArea;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        touch.press(mouse->globalPos());
        lastPos = mouse->globalPos();
        pressed = true;
        pressedRow = view->indexAt(mouse->pos());
        pressedOnCheckBox =
            pressedRow.isValid() && RecordingDelegate::checkBoxRect(view->visualRect(pressedRow)).contains(mouse->pos());
        break;
    }
    case QEvent::MouseMove:
        touch.move(mouse->globalPos());
        // A drag that starts on a check box does not scroll.
        if (pressed && !pressedOnCheckBox) {
            // The distance since the last move, not since the press: a finger at 300, then 290,
            // then 285 gives -10 and -5. Global positions are used, so the values do not depend on
            // the widget's own coordinates.
            const int dy = mouse->globalPos().y() - lastPos.y();
            lastPos = mouse->globalPos();
            scrollList(0, dy);
        }
        break;
    case QEvent::MouseButtonRelease: {
        pressed = false;
        if (!touch.release(mouse->globalPos()) || !pressedRow.isValid())
            break;
        // The id comes from the row's data because rows run newest first: among five recordings
        // row 0 has id 4.
        const int id = pressedRow.data(RecordingListModel::IdRole).toInt();
        if (pressedOnCheckBox)
            model->setChecked(id, !model->isChecked(id));
        else
            acceptSelectedSlot(id, pressedRow.data(RecordingListModel::VideoPathRole).toString());
        break;
    }
    // Qt sends this event in place of the second press, so the row is looked up afresh at this
    // position. A double tap on a check box does not play.
    case QEvent::MouseButtonDblClick: {
        const QModelIndex row = view->indexAt(mouse->pos());
        if (!row.isValid() || RecordingDelegate::checkBoxRect(view->visualRect(row)).contains(mouse->pos()))
            break;
        qDebug() << "double click";
        acceptDblClickSlot(row.data(RecordingListModel::IdRole).toInt(),
                           row.data(RecordingListModel::VideoPathRole).toString());
        break;
    }
    default:
        break;
    }
}

void ResultsListForm::on_returnBtn_clicked()
{
    emit ShowNextForm(FormMenu);
}

void ResultsListForm::on_playBtn_clicked()
{
    emit ShowNextForm(FormVideoPlayer);
}

void ResultsListForm::acceptDblClickSlot(int id, QString video)
{
    // PLAY is off while a delete or an export runs; so is the double tap. A recording waiting to
    // be finished is only selected.
    if (job)
        return;
    // The id is checked against the present count before the entry is read, as entry() needs an id
    // inside the list.
    if (id >= 0 && id < model->count() && model->entry(id).waiting) {
        acceptSelectedSlot(id, video);
        return;
    }
    model->select(id);
    currentVideoPath = video;
    on_playBtn_clicked();
}

// The model's selection and currentVideoPath, which the player's start relies on, are set
// together. setBusy then works out the buttons again, because PLAY depends on whether the selected
// recording is waiting.
void ResultsListForm::acceptSelectedSlot(int id, QString video)
{
    model->select(id);
    currentVideoPath = video;
    setBusy(job != nullptr);
}

// The dialog is asked for first and the answers are attached after, so deleteItem runs on the
// confirming answer alone; without a dialog nothing is deleted.
void ResultsListForm::on_deleteBtn_clicked()
{
    emit ShowDialogForm(DialogDeleteVideo);
    if (!dialogForm)
        return;
    dialogForm->answerRequest(this, &DialogForm::rightButtonDecision, &ResultsListForm::deleteItem,
                              &DialogForm::leftButtonDecision, &ResultsListForm::disconnectDialogForm);
}

void ResultsListForm::disconnectDialogForm()
{
    if (!dialogForm)
        return;
    dialogForm->dropAnswersOf(this);
}

// What DELETE and EXPORT act on. Checked recordings take precedence and the selected one is then
// left out unless checked itself: with 2 and 4 checked and 7 selected, the result is 2 and 4. With
// nothing checked it is the selected one, and empty for an empty list.
QStringList ResultsListForm::targets() const
{
    const QStringList checked = model->checkedVideos();
    if (!checked.isEmpty())
        return checked;
    const int selected = model->selectedId();
    if (selected >= 0 && selected < model->count())
        return {model->entry(selected).videoPath};
    return {};
}

void ResultsListForm::deleteItem()
{
    // The answer is used once, even if the overlay were to deliver it again.
    disconnectDialogForm();
    // The targets are read when the answer comes, not when the dialog opens. The worker gets its
    // own copy of the paths, so it does not touch the model, which belongs to the form's thread.
    const QStringList paths = targets();
    if (paths.isEmpty() || job)
        return;
    startJob(QStringLiteral("historyDelete"), [this, paths] {
        const QVector<RecordingFailure> failures = deleteRecordings(paths);
        // Posted and not called directly: deleteFinished changes widgets and joins this very
        // thread, so it has to run on the form's thread.
        QMetaObject::invokeMethod(this, [this, failures] { deleteFinished(failures); }, Qt::QueuedConnection);
    });
}

// endJob comes first, since buildList sets the buttons by whether a job is still there. The report
// gives the number of failures and the reason of the first one.
void ResultsListForm::deleteFinished(const QVector<RecordingFailure> &failures)
{
    endJob();
    const QString report = failures.isEmpty() ? QString()
                                              : tr("Recordings that could not be deleted: %1").arg(failures.size())
            + QLatin1Char('\n') + reasonText(failures.first().error);
    // The trainee has left the history: the list, the selection (and with it currentVideoPath,
    // which a training started meanwhile has taken) and the report wait for its next showing.
    if (!isVisible()) {
        pendingReport = report;
        return;
    }
    buildList();
    if (!report.isEmpty())
        showReport(report);
}

void ResultsListForm::on_exportBtn_clicked()
{
    if (job)
        return;
    const QString dir = chooseDirectory(this, tr("Choose video export directory"));
    if (dir.isEmpty())
        return;
    // In the progress view the same button exports the training log as a CSV file, and the checked
    // recordings play no part.
    if (progressBtn->isChecked()) {
        exportTrainingLog(dir);
        return;
    }
    // A recording waiting to be finished is not a file to hand on yet.
    QStringList paths = targets();
    // Waiting recordings are counted before they are taken out, so the report can mention them:
    // five targets with two waiting leave three to copy and a count of 2.
    const int waiting = int(std::count_if(paths.cbegin(), paths.cend(), isWorkingFile));
    paths.erase(std::remove_if(paths.begin(), paths.end(), isWorkingFile), paths.end());
    if (paths.isEmpty()) {
        if (waiting > 0)
            showReport(tr("Recordings waiting to be finished are not exported: %1").arg(waiting));
        return;
    }
    // Copies there would be recordings of the history twice over.
    const QString own = currentUser ? QFileInfo(currentUser->recordingsFolder()).canonicalFilePath() : QString();
    // Canonical paths resolve symbolic links and "..", so the folder is recognised under another
    // spelling too. The path is empty for a folder that does not exist, hence the test, or two
    // such folders would count as equal.
    if (!own.isEmpty() && QFileInfo(dir).canonicalFilePath() == own) {
        showReport(tr("The recordings are already in this folder. Choose another folder to export them to."));
        return;
    }
    // A cancelled export leaves the flag set; unless it is cleared before the thread starts, the
    // next export would begin already cancelled.
    cancelJob = false;
    emit ShowDialogForm(DialogProgress);
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::cancelButtonProgress, &ResultsListForm::cancelExport);
    exportProgress({0, int(paths.size()), 0, 0});
    // The lists and the folder are copied into the work, while cancelJob is shared with it.
    // Progress and result are posted from the worker to the form's thread.
    startJob(QStringLiteral("historyExport"), [this, paths, dir, waiting] {
        const ExportReport report = exportRecordings(paths, dir, &cancelJob, [this](const ExportProgress &progress) {
            QMetaObject::invokeMethod(this, [this, progress] { exportProgress(progress); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(this, [this, report, waiting] { exportFinished(report, waiting); }, Qt::QueuedConnection);
    });
}

// Sets the flag and no more. The job still ends through exportFinished, which reports what was
// copied until then.
void ResultsListForm::cancelExport()
{
    cancelJob = true;
}

// Shows a step posted by the worker; one that arrives without a dialog or a job is dropped.
void ResultsListForm::exportProgress(const ExportProgress &progress)
{
    if (!dialogForm || !job)
        return;
    // The bar runs from 0 to 1000 by bytes: 50 MB of 200 MB give 250. Without a byte total it goes
    // by files, and with neither it stays at 0, so nothing is divided by zero.
    const int permille = progress.bytes > 0 ? int(progress.bytesDone * 1000 / progress.bytes)
                                            : (progress.files > 0 ? progress.filesDone * 1000 / progress.files : 0);
    // The number shown is the file in work: two done of five reads as 3 of 5. The upper limit
    // keeps it at 5 when all five are done.
    dialogForm->setProgress(tr("Exporting recording %1 of %2\n%3 MB of %4 MB")
                                .arg(qMin(progress.filesDone + 1, qMax(1, progress.files)))
                                .arg(progress.files)
                                .arg(megabytes(progress.bytesDone), megabytes(progress.bytes)),
                            permille, 1000);
}

// Joins the worker, lets go of the cancel answer and puts the report together line by line. The
// total in the first line is exported plus failed recordings, so after a cancel it follows what
// the export listed as failures.
void ResultsListForm::exportFinished(const ExportReport &report, int waitingLeftOut)
{
    endJob();
    disconnectDialogForm();
    QStringList lines;
    lines << tr("Recordings exported: %1 of %2").arg(report.exported.size()).arg(report.exported.size() + report.failures.size());
    if (report.cancelled)
        lines << tr("The export was cancelled.");
    if (waitingLeftOut > 0)
        lines << tr("Recordings waiting to be finished are not exported: %1").arg(waitingLeftOut);
    int named = 0;
    int unnamed = 0;
    // Track failures are named along with those of the videos but do not count in the total above.
    QVector<RecordingFailure> failures = report.failures;
    failures += report.trackFailures;
    for (const RecordingFailure &failure : failures) {
        // Entries that failed because of the cancel are covered by the line about it. Of the rest
        // the first three are named and the others counted: five failures give three lines and a
        // count of 2.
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

// The user, the language and the task titles are read here, on the form's thread, and handed over
// as copies; the worker does the reading and writing of files.
void ResultsListForm::exportTrainingLog(const QString &dir)
{
    if (!currentUser || job)
        return;
    const QString log = trainingLogPath(currentUser->recordingsFolder());
    const QString name = portableFileName(currentUser->name() + QStringLiteral(" training log.csv"));
    const QChar separator = csvSeparator(languageLocale(currentLanguage));
    QHash<int, QString> titles;
    for (const ScenarioRecord &task : scenarioList)
        titles.insert(task.id, currentTitle(task));
    startJob(QStringLiteral("historyLogExport"), [this, log, dir, name, separator, titles] {
        int error = 0;
        const QString written =
            writeNewFile(dir, name, trainingLogCsv(readTrainingLog(log).sessions, separator, titles), &error);
        QMetaObject::invokeMethod(this, [this, written, error] { trainingLogExported(written, error); },
                                  Qt::QueuedConnection);
    });
}

// An empty name means that nothing was written, and error then holds the reason; otherwise the
// report shows the name the file really got.
void ResultsListForm::trainingLogExported(const QString &written, int error)
{
    endJob();
    if (written.isEmpty())
        showReport(tr("The training log could not be exported.") + QLatin1Char('\n') + reasonText(error));
    else
        showReport(tr("The training log was exported.") + QLatin1Char('\n') + QFileInfo(written).fileName());
}

// Shows a text in the report dialog, or keeps it for the next showEvent while the form is hidden.
// One text is kept, so a later one replaces it. The text has to be in the dialog form before the
// dialog is asked for.
void ResultsListForm::showReport(const QString &text)
{
    if (!isVisible()) {
        pendingReport = text;
        return;
    }
    if (!dialogForm)
        return;
    dialogForm->reportText = text;
    emit ShowDialogForm(DialogReport);
}

// Puts an errno value into words for the trainee. Values without a text of their own get the
// system's message, which comes in the local 8-bit encoding.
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
    case EWOULDBLOCK:
        return tr("The recording is in use");
    default:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

// Callers check that job is null first, as a second start would overwrite the pointer to a running
// thread. The work must end by posting a call that reaches endJob, or the buttons stay off.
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
    // The finishing call is posted from inside the thread, which may still be returning when it is
    // handled; deleting a running QThread would abort the program.
    job->wait();
    delete job;
    job = nullptr;
    setBusy(false);
}

// Waits by handling events, because job is cleared by a call queued to this thread, and a plain
// blocking wait would keep that call from running. Returns true once no job is left, false when
// the time ran out.
bool ResultsListForm::waitForJob(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (job && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !job;
}

// Sets the three job buttons from the count, the view shown and the selection. DELETE and PLAY
// need the list in sight and at least one recording, PLAY also a selected one that is not waiting.
// EXPORT works in the progress view even without recordings, since it writes the log there.
void ResultsListForm::setBusy(bool busy)
{
    const bool any = model->count() > 0 && !busy;
    const bool list = !progressBtn->isChecked();
    ui->deleteBtn->setEnabled(any && list);
    ui->exportBtn->setEnabled(!busy && (any || !list));
    const int selected = model->selectedId();
    const bool playable = selected >= 0 && selected < model->count() && !model->entry(selected).waiting;
    ui->playBtn->setEnabled(any && list && playable);
}

// Runs when the PROGRESS button is toggled, so the button's state already matches shown when
// setBusy and readTrainingLogNow look at it.
void ResultsListForm::showProgressView(bool shown)
{
    ui->scrollArea->setVisible(!shown);
    ui->pushButton->setVisible(!shown);
    progressView->setVisible(shown);
    if (shown)
        readTrainingLogNow();
    setBusy(job != nullptr);
}

void ResultsListForm::readTrainingLogNow()
{
    if (!currentUser)
        return;
    if (progressBtn->isChecked())
        progressView->showReading();
    // Cleared with each read, so the station's own log may be shown until the lab's answer
    // arrives.
    haveLabLog = false;
    logReader->read(trainingLogPath(currentUser->recordingsFolder()));
    readLabTrainings();
}

// Reads the trainings of the same person from the lab as well, on a thread of its own, so a slow
// source does not hold up the form. Without a lab source it does nothing and the station's own log
// stands.
void ResultsListForm::readLabTrainings()
{
    const std::shared_ptr<const TraineeSource> source = stationAndLabTrainees(LabTraineeSource::Reach::Everything);
    const auto *lab = dynamic_cast<const LabTraineeSource *>(source.get());
    if (!lab || !currentUser)
        return;
    Trainee whom;
    whom.name = currentUser->name();
    whom.recordingsFolder = currentUser->recordingsFolder();
    // Numbers the reads so that the newest wins: if reads 4 and 5 overlap and 4 answers last, its
    // number no longer matches labReadSerial and it is dropped.
    const int serial = ++labReadSerial;
    const QLocale locale = languageLocale(currentLanguage);
    QPointer<ResultsListForm> form(this);
    // This thread is not kept in job and the destructor does not wait for it. It therefore posts
    // to the application object, and the form is looked at there through a QPointer, which is null
    // once the form is gone. The captured source keeps the object alive that the plain lab pointer
    // refers to.
    QThread *reader = QThread::create([form, source, lab, whom, serial, locale] {
        const TrainingLog log = source->trainingLog(whom);
        const QString note = labDataNote(lab->lab(), locale);
        QMetaObject::invokeMethod(qApp, [form, whom, serial, log, note] {
            if (form && serial == form->labReadSerial)
                form->labTrainingsRead(whom.name, log, note);
        }, Qt::QueuedConnection);
    });
    reader->setObjectName(QStringLiteral("labTrainings"));
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

// The user may have changed while the lab was read, so the result is compared with the present
// user's name before it is taken.
void ResultsListForm::labTrainingsRead(const QString &trainee, const TrainingLog &log, const QString &note)
{
    if (!currentUser || currentUser->name() != trainee)
        return;
    haveLabLog = true;
    // Recordings stay on the station that made them: the history names where.
    QMap<QString, int> elsewhere;
    for (const TrainingSession &session : log.sessions) {
        if (session.recorded && !session.station.isEmpty())
            ++elsewhere[session.station];
    }
    QStringList lines;
    if (!note.isEmpty())
        lines << note;
    for (auto it = elsewhere.cbegin(); it != elsewhere.cend(); ++it)
        lines << tr("Recorded at %1 (kept at that station): %2").arg(it.key()).arg(it.value());
    // The note is set even while the list is showing; the sessions themselves are drawn just when
    // the progress view is in sight.
    progressView->setSourceNote(lines.join(QLatin1Char('\n')));
    if (progressBtn->isChecked())
        progressView->showProgress(log, QDate::currentDate(), languageLocale(currentLanguage));
}

// A log that arrives for another user's folder is ignored. The station's own log names the
// recordings in the list in either view, whereas the lab's log goes to the progress view alone.
void ResultsListForm::trainingLogRead(const QString &path, const TrainingLog &log)
{
    if (!currentUser || path != trainingLogPath(currentUser->recordingsFolder()))
        return;
    model->setTrainings(recordingTrainings(log));
    // The lab's trainings, once read, hold this log's as well.
    if (progressBtn->isChecked() && !haveLabLog)
        progressView->showProgress(log, QDate::currentDate(), languageLocale(currentLanguage));
}

void ResultsListForm::on_resetTimeBtn_clicked()
{
    emit ShowDialogForm(DialogResetTime);
    if (!dialogForm)
        return;
    dialogForm->answerRequest(this, &DialogForm::rightButtonDecision, &ResultsListForm::resetConfirmed,
                              &DialogForm::leftButtonDecision, &ResultsListForm::disconnectDialogForm);
}

// The total is reset and saved before the label is written, so the label shows the stored value.
// An open progress view is read again to follow it.
void ResultsListForm::resetConfirmed()
{
    disconnectDialogForm();
    resetTotalTime();
    saveCurrentUser();
    ui->timeLabel->setText(totalTimeText(currentUser ? currentUser->totalTime : 0));
    if (progressBtn->isChecked())
        readTrainingLogNow();
}

void ResultsListForm::on_pushButton_toggled(bool checked)
{
    ui->pushButton->setIcon(QIcon(checked ? checkedIcon : uncheckedIcon));
    model->setAllChecked(checked);
}

// A drag changes the speed and does not move the list itself; the animation timer does that on its
// next tick.
void ResultsListForm::scrollList(int dx, int dy)
{
    Q_UNUSED(dx)
    scrollVelocity = KineticScroll::afterMove(scrollVelocity, dy);
}

// One tick: moves the scroll bar by the present speed and keeps the speed that is left for the
// next tick.
void ResultsListForm::animationMainLoop()
{
    scrollVelocity = KineticScroll::coast(ui->scrollArea->verticalScrollBar(), scrollVelocity);
}

// A recording finished in the background while the history is shown joins the list at once; the
// checked and the selected recordings stay as they are.
void ResultsListForm::recordingFinished(const QString &videoPath)
{
    // Recordings finished for another user's folder do not concern this list.
    if (!currentUser || QFileInfo(videoPath).absolutePath() != QDir(currentUser->recordingsFolder()).absolutePath())
        return;
    refreshList();
}

// The list read again, as the folder is now: a recording finished or waiting to be finished
// meanwhile is shown as it is. The checked and the selected recordings stay as they are (a
// waiting one that was finished stays selected as its recording).
void ResultsListForm::refreshList()
{
    if (!isVisible() || job || !currentUser)
        return;
    // Checks and selection are remembered by recording and not by id or file path: an id shifts
    // when the list changes, and the path of a waiting recording changes when it is finished.
    const auto byRecording = [](const QString &path) { return recordingOfPath(path); };
    QStringList checkedBefore = model->checkedVideos();
    std::transform(checkedBefore.begin(), checkedBefore.end(), checkedBefore.begin(), byRecording);
    const QString selectedBefore =
        model->selectedId() >= 0 ? recordingOfPath(model->entry(model->selectedId()).videoPath) : QString();
    // This clears the checks and selects the oldest recording, which stays selected if the one
    // selected before is gone.
    model->setRecordings(listRecordings(), currentUser->recordingsFolder());
    for (int id = 0; id < model->count(); ++id) {
        const QString path = recordingOfPath(model->entry(id).videoPath);
        if (checkedBefore.contains(path))
            model->setChecked(id, true);
        if (path == selectedBefore)
            model->select(id);
    }
    // Taken again from the entry, because the selected recording may now have another file path
    // than before.
    if (model->count() > 0)
        currentVideoPath = model->entry(model->selectedId()).videoPath;
    setBusy(false);
    readTrainingLogNow();
}

// Starts the list afresh without checks, unlike refreshList. A delete question still open is let
// go first, as its answer would otherwise act on the new selection.
void ResultsListForm::buildList()
{
    disconnectDialogForm();
    model->setRecordings(listRecordings(), currentUser ? currentUser->recordingsFolder() : QString());
    // The oldest recording is selected.
    if (model->count() > 0)
        currentVideoPath = model->entry(0).videoPath;
    setBusy(job != nullptr);
}
