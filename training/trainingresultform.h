#pragma once

#include "base/enums.h"
#include "history/traininglog.h"
#include "history/trainingresult.h"

#include <QTimer>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace Ui {
class TrainingResultForm;
}

// The results of a training that has just ended, shown before the training screen returns
// through the loading form. For a task of the catalogue: its title, the time beside the task's
// proficiency time (green within it), one row per error check with large touch buttons (YES and
// NO, or minus and plus for a count), the verdict PASS or NOT YET once every check is answered,
// and where the trainee stands with the task. For every training with motion figures: per
// instrument the path, mean speed, idle time, time out of view and smoothness, each beside the
// user's average of their ten previous trainings of the same kind and the task's limit where it
// sets one, with plain words for a figure much better or worse than usual.
//
// The result is written to the training log as soon as it is handed over, unconfirmed with every
// check unanswered, and again by DONE (enabled once every check is answered), confirmed; a result
// the station closes over, or left unanswered for unattendedMs, stays as first written. A line
// that cannot be written now (a full data location) waits to be written later
// (WaitingLogLines), and the screen says so. Only one result is held at a time.
class TrainingResultForm : public QWidget
{
    Q_OBJECT
public:
    explicit TrainingResultForm(QWidget *parent = nullptr);
    ~TrainingResultForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Results left untouched this long are stored unconfirmed and the training screen returns.
    static constexpr int unattendedMs = 10 * 60 * 1000;
    // The most remarks on the motion shown, those on figures much worse than usual first.
    static constexpr int shownRemarks = 4;

    // True while a result waits to be stored.
    bool hasPendingResult() const { return pending.has_value(); }
    // Lets the waiting result, if any, stand unconfirmed as first written. The station calls it
    // when it closes.
    void storeUnconfirmed();

    // The plain words for the figures much better or worse than the average, in the interface
    // language ("Left instrument idle 2 times as long as your average").
    struct MotionRemark {
        QString text;
        bool better = false;
    };
    static QVector<MotionRemark> motionRemarks(const MotionMetrics &metrics, const MotionAverage &average);

signals:
    void ShowNextForm(FormEnum form);
    void ShowDialogForm(DialogOpt opt);
    void ShowNextFormWithLoading(FormEnum nextForm, int msec);

public slots:
    // The training that has just ended, as the training screen hands it over; a result still
    // waiting is stored unconfirmed first.
    void setResult(const TrainingSession &session);
    void on_doneBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void readLog();
    void logRead(const QString &path, const TrainingLog &log);
    void unattended();
    void showStoreWaiting(bool waiting);
    void placeStoreMessage();
    void buildChecks();
    void answer(int check, int value);
    void showAnswers();
    void showTexts();
    void showMotion();
    void showAverageTime();
    bool allAnswered() const;
    void reserveVerdictRoom();
    const ScenarioRecord *task() const;
    void clearLayout(class QLayout *layout);

    std::unique_ptr<Ui::TrainingResultForm> ui;
    QLabel *doneHint;
    class QFrame *verdictBanner;
    QLabel *verdictReason;
    class TargetBar *timeBar;
    std::optional<TrainingSession> pending;
    QVector<int> answers;
    QTimer *unattendedTimer;
    QLabel *storeMessage;
    TrainingLogReader *logReader;
    // What the log held before this training: the task's attempts and the user's usual motion.
    QVector<TrainingSession> previous;
    bool previousRead = false;
};
