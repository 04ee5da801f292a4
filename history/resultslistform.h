#pragma once

#include "app/enums.h"
#include "history/kineticscroll.h"
#include "history/recordings.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class ProgressView;
class QLayout;
class QPushButton;
class QThread;
class QVBoxLayout;
class SimpleListItem;

namespace Ui {
class ResultsListForm;
}

// The training history: the current user's recordings, newest at the top, with the user's total
// training time and RESET, DELETE, EXPORT and PLAY. After every rebuild the oldest recording is
// selected; a tap selects a row, a double tap plays it, a drag scrolls the list with momentum.
// The check boxes choose the recordings DELETE and EXPORT work on; with none checked they work on
// the selected one. The rows' screenshots and durations are read on a worker thread, newest
// first, so a long history shows at once and the details follow. DELETE and EXPORT work on a
// thread of their own and report what failed in the overlay; EXPORT shows its progress there and
// can be cancelled. PROGRESS switches the list for the training per week; EXPORT then writes the
// training log as CSV. RESET asks first.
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
    // The rows of the list by id, oldest recording first. A long list is made a few rows at a
    // time, newest first, while the event loop runs: a row not made yet is a null pointer.
    const QVector<SimpleListItem *> &rows() const { return items; }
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
    void acceptSelectedSlot(SimpleListItem *sender, int id, QString video);
    void acceptDblClickSlot(SimpleListItem *sender, int id, QString video);
    void deleteItem();
    void disconnectDialogForm();
    void on_resetTimeBtn_clicked();
    void on_pushButton_toggled(bool checked);
    void resetConfirmed();
    void cancelExport();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildList();
    // Makes up to count further rows, newest first, then asks the event loop for the rest.
    void makeRows(int count);
    // Takes every item out of the layout; widgets and nested layouts are deleted later.
    static void clearLayout(QLayout *layout);
    // Whether the recording of that id is checked; a row not made yet follows the select-all box.
    bool isChecked(int id) const;
    // The videos DELETE and EXPORT work on: the checked rows', or else the selected row's.
    QStringList targets() const;
    // Shows the row's picture and duration if they were read before, else asks the reader.
    void loadScreenshot(SimpleListItem *row);
    void screenshotLoaded(int generation, int id, const QString &path, const QString &version, const QImage &picture);
    void durationLoaded(int generation, int id, const QString &video, const QString &version, qint64 ms);
    // Runs work on a thread of its own; the work ends by queueing its outcome to this form.
    void startJob(const QString &name, std::function<void()> work);
    void endJob();
    void setBusy(bool busy);
    void deleteFinished(const QVector<RecordingFailure> &failures);
    void exportProgress(const ExportProgress &progress);
    void exportFinished(const ExportReport &report);
    void exportTrainingLog(const QString &dir);
    void showReport(const QString &text);
    void showProgressView(bool shown);
    // Why a file could not be handled, in words.
    QString reasonText(int error) const;

    std::unique_ptr<Ui::ResultsListForm> ui;
    QWidget *listContainer;
    QVBoxLayout *listLayout;
    double scrollVelocity = 0.0;
    QTimer animationTimer;
    QPoint lastPos;
    bool pressed = false;
    QVector<RecordingEntry> listed; // the recordings of the list, oldest first
    QVector<SimpleListItem *> items;
    int nextToMake = -1;            // id of the next row to make, counting down; -1 when all are made
    int selectedId = -1;
    bool checkNewRows = false;      // rows made from now on start checked
    QTimer rowTimer;
    DirectoryChooser chooseDirectory;
    // Reads screenshots; a list that has been rebuilt ignores the pictures of its predecessor.
    QThreadPool screenshotReader;
    int listGeneration = 0;
    // Pictures read for the current list, by file, with the file's version (time and size) they
    // were read from.
    struct Screenshot {
        QString version;
        QImage picture;
    };
    QHash<QString, Screenshot> screenshots;
    // Durations read, by video, with the video's version (time and size) they were read from.
    struct Duration {
        QString version;
        qint64 ms;
    };
    QHash<QString, Duration> durations;
    QThread *job = nullptr;
    std::atomic_bool cancelJob {false};
    QPushButton *progressBtn;
    ProgressView *progressView;
};
