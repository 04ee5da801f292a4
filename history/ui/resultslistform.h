#pragma once

#include "base/enums.h"
#include "widgets/kineticscroll.h"
#include "history/recordings.h"

#include <QHash>
#include <QModelIndex>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class ProgressView;
class QListView;
class QPushButton;
class QThread;
class RecordingListModel;
class TrainingLogReader;
struct TrainingLog;

namespace Ui {
class ResultsListForm;
}

// The training history: the current user's recordings, newest at the top, with the user's total
// training time and RESET, DELETE, EXPORT and PLAY. After every rebuild the oldest recording is
// selected; a tap selects a row, a double tap plays it, a drag scrolls the list with momentum.
// The check boxes choose the recordings DELETE and EXPORT work on; with none checked they work on
// the selected one. A row whose training the training log names shows the training's title, and a
// PASS mark for a pass of its task; a recording waiting to be finished is listed as such, and can
// be deleted but neither played nor exported. The list is a model and a view: rows are painted, not built, and the
// thumbnails and durations of the rows in sight are read on a worker thread, so a history of
// thousands of recordings opens at once. DELETE and EXPORT work on a
// thread of their own and report what failed in the overlay; EXPORT shows its progress there and
// can be cancelled; a delete that ends after the trainee has left the history changes nothing
// there and says what failed at the next showing. PROGRESS switches the list for the training
// per week, read from the training log on a thread of its own; EXPORT then writes the training
// log as CSV. RESET asks first, and leaves a mark in the training log.
class ResultsListForm : public QWidget
{
    Q_OBJECT
public:
    // Asks for the export directory (dialog parent, title); an empty answer exports nothing.
    using DirectoryChooser = std::function<QString(QWidget *parent, const QString &title)>;

    explicit ResultsListForm(QWidget *parent = nullptr);
    ~ResultsListForm() override;

    // Replaces the platform's directory chooser that EXPORT uses.
    void setDirectoryChooser(DirectoryChooser chooser);
    // The recordings of the list, with their check and selection state.
    RecordingListModel *recordings() const { return model; }
    ProgressView *progress() const { return progressView; }
    QListView *list() const;
    // Waits until a running delete or export has ended and its outcome is shown.
    bool waitForJob(int timeoutMs);

    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt opt);

public slots:
    void on_returnBtn_clicked();
    void on_deleteBtn_clicked();
    void on_exportBtn_clicked();
    void on_playBtn_clicked();
    void scrollList(int dx, int dy);
    void animationMainLoop();
    void acceptSelectedSlot(int id, QString video);
    void acceptDblClickSlot(int id, QString video);
    void deleteItem();
    void disconnectDialogForm();
    void on_resetTimeBtn_clicked();
    void on_pushButton_toggled(bool checked);
    void resetConfirmed();
    void cancelExport();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildList();
    void recordingFinished(const QString &videoPath);
    void refreshList();
    // The buttons of the bottom bar as wide as their texts in the language in force need, the
    // caption of the total on two lines where one would leave them too little room.
    void fitBottomBar();
    // The videos DELETE and EXPORT work on: the checked rows', or else the selected row's.
    QStringList targets() const;
    // Touches on the list: taps select or check, double taps play, drags scroll.
    void listTouched(QEvent *event);
    // Runs work on a thread of its own; the work ends by queueing its outcome to this form.
    void startJob(const QString &name, std::function<void()> work);
    void endJob();
    void setBusy(bool busy);
    void deleteFinished(const QVector<RecordingFailure> &failures);
    void exportProgress(const ExportProgress &progress);
    void exportFinished(const ExportReport &report, int waitingLeftOut);
    void exportTrainingLog(const QString &dir);
    void trainingLogExported(const QString &written, int error);
    // Reads the training log for the rows' titles and marks, and for the progress view.
    void readTrainingLogNow();
    void trainingLogRead(const QString &path, const TrainingLog &log);
    // At a station of a lab, the trainee's trainings at every station, for the progress view, read
    // from the lab on a thread of its own.
    void readLabTrainings();
    void labTrainingsRead(const QString &trainee, const TrainingLog &log, const QString &note);
    // Says text in the overlay; while the history is not shown, at its next showing.
    void showReport(const QString &text);
    void showProgressView(bool shown);
    // Why a file could not be handled, in words.
    QString reasonText(int error) const;

    std::unique_ptr<Ui::ResultsListForm> ui;
    RecordingListModel *model;
    double scrollVelocity = 0.0;
    QTimer animationTimer;
    QPoint lastPos;
    bool pressed = false;
    KineticScroll::TapTracker touch;
    QPersistentModelIndex pressedRow;
    bool pressedOnCheckBox = false;
    DirectoryChooser chooseDirectory;
    QThread *job = nullptr;
    std::atomic_bool cancelJob {false};
    QPushButton *progressBtn;
    ProgressView *progressView;
    TrainingLogReader *logReader;
    int labReadSerial = 0;
    bool haveLabLog = false; // the progress view shows the lab's trainings, this station's among them
    QString pendingReport;
    QHash<QPushButton *, QPair<int, int>> designedWidths; // minimum and maximum of the form's design
};
