#pragma once

#include "app/enums.h"

#include <QTimer>
#include <QVector>
#include <QWidget>

#include <memory>

class GetOnlineTrainingsThread;
class QScenarioFrame;
class QVBoxLayout;

namespace Ui {
class ChooseTrainingForm;
}

// The training catalogue: a title, a list of scenario cards (one per record of scenarioList) that
// scrolls by dragging with momentum, and the buttons BACK, FREE TRAINING and CHOOSE TRAINING.
// The cards are built when the scenario loader announces results; the station has no scenario
// source yet, so the list stays empty and the buttons have no behaviour.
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
    void animationMainLoop();
    void scrollList(int dx, int dy);
    void ResultsFromDatabaseAppended();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void clearList();
    void cardSelected(QScenarioFrame *card);

    std::unique_ptr<Ui::ChooseTrainingForm> ui;
    QWidget *listContainer;
    QVBoxLayout *listLayout;
    double scrollVelocity = 0.0;
    QTimer animationTimer;
    int lastY = 0;
    bool pressed = false;
    GetOnlineTrainingsThread *onlineTrainings;
    QVector<QScenarioFrame *> cards;
};
