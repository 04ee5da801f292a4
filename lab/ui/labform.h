#pragma once

#include "base/enums.h"
#include "lab/labtable.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class MyLineEdit;
class OnScreenKeyboard;
class PinPad;
class ProgressView;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QThread;

// The instructors' screen (FormLab). First the instructor's passphrase: set the first time
// (at least 8 characters, twice), given once per login otherwise. Then the lab at a glance: a
// row per trainee, a column per task of the catalogue, each cell the trainee's standing with the
// task, its attempts and best time; sorted by name, by the latest training or by progress; read
// off the GUI thread. A tap on a row shows that trainee: their PROGRESS as they see it, their
// report as a PDF to export, and the instructor's management (rename, a new PIN, instructor or
// not, archive, delete after a question naming what goes). The lab's settings: the idle log-out,
// and whether a new trainee and the settings are reserved to instructors. EXPORT CSV writes one
// row per training of every trainee.
class LabForm : public QWidget
{
    Q_OBJECT
public:
    using DirectoryChooser = std::function<QString(QWidget *parent, const QString &title)>;

    explicit LabForm(QWidget *parent = nullptr);
    ~LabForm() override;

    void setDirectoryChooser(DirectoryChooser chooser);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The rows as read last, in the order shown.
    const QVector<LabRow> &rows() const { return shownRows; }
    // A cell's text, as the table shows it.
    static QString cellText(const LabCell &cell, const QLocale &locale);
    // Shows the trainee's page, as a tap on their row does.
    void openTrainee(const QString &name);

signals:
    void ShowNextForm(FormEnum nextForm);
    void ShowDialogForm(DialogOpt opt);
    // The table has been read and shown.
    void labShown();
    // A report or the lab's CSV has been written (path), or not (empty path).
    void exported(const QString &path);
    // A report, the CSV or a trainee's deletion has ended.
    void jobEnded();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void build();
    void setTexts();
    void showPassphrasePage();
    void passphraseOk();
    void readLabTable();
    // What the lab table says of its data: read from a copy of the lab, as of when, and the
    // stations that have sent nothing for a day. Any thread.
    static QString labNoteText(const TraineeSource &source);
    void labRead(int serial, const QVector<LabRow> &rows, const QString &note, std::shared_ptr<const TraineeSource> source);
    // The trainee of that name among the rows shown; null for none.
    const Trainee *shownTrainee(const QString &name) const;
    void fillTable();
    void sortBy(LabSort sort);
    void showTraineePage();
    void exportReport();
    void exportCsv();
    void runJob(const QString &name, std::function<void()> work);
    void endJob();
    void jobDone(const QString &text, const QString &path);
    void askEntry(const QString &title, bool pin, std::function<void(const QString &)> done);
    void renameTrainee();
    void resetPin();
    void toggleInstructor();
    void toggleArchived();
    void askDelete();
    void deleteTrainee();
    void toggleSetting(int which);
    void changeIdle(int by);
    void say(const QString &text);

    QStackedWidget *pages = nullptr;
    // Passphrase page.
    QWidget *passPage = nullptr;
    QLabel *passTitle = nullptr;
    MyLineEdit *passField = nullptr;
    MyLineEdit *passRepeat = nullptr;
    OnScreenKeyboard *passKeyboard = nullptr;
    QPushButton *passOk = nullptr;
    QPushButton *passBack = nullptr;
    // Lab page.
    QWidget *labPage = nullptr;
    QLabel *labTitle = nullptr;
    QLabel *labNote = nullptr;
    QPushButton *sortName = nullptr;
    QPushButton *sortLast = nullptr;
    QPushButton *sortProgress = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *csvBtn = nullptr;
    QPushButton *idleLess = nullptr;
    QLabel *idleLabel = nullptr;
    QPushButton *idleMore = nullptr;
    QPushButton *newTraineeSetting = nullptr;
    QPushButton *settingsSetting = nullptr;
    QPushButton *labBack = nullptr;
    // Trainee page.
    QWidget *traineePage = nullptr;
    QLabel *traineeTitle = nullptr;
    ProgressView *progress = nullptr;
    QPushButton *reportBtn = nullptr;
    QPushButton *renameBtn = nullptr;
    QPushButton *pinBtn = nullptr;
    QPushButton *instructorBtn = nullptr;
    QPushButton *archiveBtn = nullptr;
    QPushButton *deleteBtn = nullptr;
    QPushButton *traineeBack = nullptr;
    // Entry page: a name on the keyboard or a PIN on the pad.
    QWidget *entryPage = nullptr;
    QLabel *entryTitle = nullptr;
    MyLineEdit *entryField = nullptr;
    OnScreenKeyboard *entryKeyboard = nullptr;
    PinPad *entryPad = nullptr;
    QPushButton *entryOk = nullptr;
    QPushButton *entryCancel = nullptr;
    std::function<void(const QString &)> entryDone;
    // Question page.
    QWidget *askPage = nullptr;
    QLabel *askText = nullptr;
    QPushButton *askYes = nullptr;
    QPushButton *askNo = nullptr;

    QLabel *message = nullptr;
    DirectoryChooser chooseDirectory;
    QVector<LabRow> shownRows;
    std::shared_ptr<const TraineeSource> labSource; // the trainees behind the rows shown
    LabSort sort = LabSort::LastTraining;
    QString trainee; // the trainee shown on the trainee page
    int readSerial = 0;
    QThread *job = nullptr;
    std::shared_ptr<std::atomic_bool> cancel;
};
