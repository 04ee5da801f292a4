#pragma once

#include "base/enums.h"

#include <QTimer>
#include <QVector>
#include <QWidget>

#include <memory>

class GetOnlineTrainingsThread;
class TrainingLogReader;
struct TrainingLog;
class QScenarioFrame;
class QVBoxLayout;

namespace Ui {
class ChooseTrainingForm;
}

// The training catalogue: a title, a list of scenario cards (one per record of scenarioList) that
// scrolls by dragging with momentum, and the buttons BACK, FREE TRAINING and CHOOSE TRAINING.
// The cards are built at every show, in the interface language, with the task last chosen
// selected, and show the current user's best time and progress with each task from their
// training log. A tap selects a card; CHOOSE TRAINING or a double tap on a card opens the training
// screen for that task, FREE TRAINING opens it for a free training, BACK returns to the menu.
// Under the cards the instructor reads which scenario files could not be used, and why.
class ChooseTrainingForm : public QWidget
{
    Q_OBJECT
public:
    explicit ChooseTrainingForm(QWidget *parent = nullptr);
    ~ChooseTrainingForm() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void ShowNextForm(FormEnum form);
    void ShowDialogForm(DialogOpt opt);

public slots:
    void on_returnButton_clicked();
    void on_freeTrainingBtn_clicked();
    void on_chooseButton_clicked();
    void animationMainLoop();
    void scrollList(int dx, int dy);
    void ResultsFromDatabaseAppended();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void clearList();
    // Under the cards, for the instructor: the scenario files left out and the pictures not shown,
    // each with its reason. Nothing when there are none.
    void addProblemsNotice();
    void cardSelected(QScenarioFrame *card);
    // Opens the training screen for the task of a card.
    void openTask(int cardId);
    // The user's best time and progress on each card, from their training log.
    void showProgress(const QString &path, const TrainingLog &log);

    std::unique_ptr<Ui::ChooseTrainingForm> ui;
    QWidget *listContainer;
    QVBoxLayout *listLayout;
    double scrollVelocity = 0.0;
    QTimer animationTimer;
    int lastY = 0;
    bool pressed = false;
    GetOnlineTrainingsThread *onlineTrainings;
    QVector<QScenarioFrame *> cards;
    QVector<int> cardScenarios; // the scenario id of each card
    TrainingLogReader *logReader;
    int selectedCard = -1; // the cardId of the selected card, -1 for none
    int lastChosenId = -1; // the id of the scenario chosen last, -1 for none
};
