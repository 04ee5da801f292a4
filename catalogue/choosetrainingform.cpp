/*
 * Builds the scenario cards from scenarioList and turns the user's choice into currentTask and a
 * request for the next form. Each show rebuilds the cards first and then asks logReader for the
 * user's log, whose answer reaches showProgress and fills in the cards already there. cards and
 * cardScenarios run in parallel, index for index, so they are cleared and filled together. A drag
 * passes through eventFilter into scrollVelocity, and animationTimer turns that velocity into
 * movement of the scroll bar.
 */
#include "catalogue/choosetrainingform.h"
#include "ui_choosetrainingform.h"

#include "base/globals.h"
#include "catalogue/getonlinetrainingsthread.h"
#include "catalogue/scenarioframe.h"
#include "widgets/touchfeedback.h"
#include "widgets/kineticscroll.h"
#include "history/traininglog.h"
#include "history/trainingresult.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

ChooseTrainingForm::ChooseTrainingForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ChooseTrainingForm)
    , listContainer(new QWidget)
    , onlineTrainings(new GetOnlineTrainingsThread(this))
    , logReader(new TrainingLogReader(this))
{
    // setupUi also connects the on_..._clicked slots to the buttons by object name, so renaming a
    // button or a slot on one side breaks the link without a compile error.
    ui->setupUi(this);

    listContainer->setObjectName(QStringLiteral("listContainer"));
    listLayout = new QVBoxLayout(listContainer);
    listLayout->setSpacing(20);
    listLayout->setContentsMargins(30, 40, 30, 40);
    ui->listFrame->setWidget(listContainer);

    connect(&animationTimer, &QTimer::timeout, this, &ChooseTrainingForm::animationMainLoop);

    // Cards leave mouse events unconsumed, so a press on a card travels up to the container, where
    // this filter sees it in the container's own coordinates.
    listContainer->installEventFilter(this);
    for (QPushButton *button : {ui->returnButton, ui->freeTrainingBtn, ui->chooseButton})
        button->installEventFilter(this);

    onlineTrainings->setObjectName(QStringLiteral("onlineTrainings"));
    connect(onlineTrainings, &GetOnlineTrainingsThread::ResultsAppended, this,
            &ChooseTrainingForm::ResultsFromDatabaseAppended);
    connect(logReader, &TrainingLogReader::logRead, this, &ChooseTrainingForm::showProgress);
}

ChooseTrainingForm::~ChooseTrainingForm() = default;

void ChooseTrainingForm::showEvent(QShowEvent *event)
{
    ui->retranslateUi(this);
    actualWidget = this;
    // The two globals are set before the list is built; the log is requested last, so that the
    // cards it fills in exist when the answer arrives. Without a user or a recordings folder
    // nothing is read and the cards show no progress.
    actualForm = FormChooseTraining;
    // Built again at every show: the titles follow the interface language.
    ResultsFromDatabaseAppended();
    if (currentUser && !currentUser->recordingsFolder().isEmpty())
        logReader->read(trainingLogPath(currentUser->recordingsFolder()));
    QWidget::showEvent(event);
}

void ChooseTrainingForm::hideEvent(QHideEvent *event)
{
    // Dropping the velocity and the pressed state along with the timer keeps an interrupted drag
    // from carrying on at the next show.
    animationTimer.stop();
    scrollVelocity = 0.0;
    pressed = false;
    QWidget::hideEvent(event);
}

void ChooseTrainingForm::on_returnButton_clicked()
{
    emit ShowNextForm(FormMenu);
}

void ChooseTrainingForm::on_freeTrainingBtn_clicked()
{
    // A default TrainingTask stands for the free training. lastChosenId is left alone, so the
    // catalogue still selects the earlier task when it is shown again.
    currentTask = TrainingTask();
    emit ShowNextForm(FormPreview);
}

void ChooseTrainingForm::on_chooseButton_clicked()
{
    openTask(selectedCard);
}

// Serves both the choose button and a card's double tap. The first record with this cardId wins;
// an id that matches none leaves currentTask as it was and opens nothing.
void ChooseTrainingForm::openTask(int cardId)
{
    for (const ScenarioRecord &record : qAsConst(scenarioList)) {
        if (record.cardId != cardId)
            continue;
        currentTask = trainingTaskOf(record);
        // The record's id is kept, not its cardId, because the rebuilt list looks for the chosen
        // card by record.id.
        lastChosenId = record.id;
        emit ShowNextForm(FormPreview);
        return;
    }
}

bool ChooseTrainingForm::eventFilter(QObject *watched, QEvent *event)
{
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    if (watched == listContainer) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint position = static_cast<QMouseEvent *>(event)->localPos().toPoint();
            lastY = position.y();
            pressed = true;
            break;
        }
        case QEvent::MouseButtonRelease:
            pressed = false;
            break;
        case QEvent::MouseMove:
            if (pressed) {
                const QPoint position = static_cast<QMouseEvent *>(event)->localPos().toPoint();
                // The step is measured from the previous move, not from the press: a finger going
                // from 100 to 110 and then to 125 gives 10 and then 15.
                const int dy = position.y() - lastY;
                lastY = position.y();
                scrollList(0, dy);
            }
            break;
        default:
            break;
        }
    }
    // The base filter returns false, so buttons and the container still get the events looked at
    // here.
    return QWidget::eventFilter(watched, event);
}

void ChooseTrainingForm::scrollList(int, int dy)
{
    // A move changes just the velocity; the scroll bar itself follows at the next timer tick.
    scrollVelocity = KineticScroll::afterMove(scrollVelocity, dy);
}

void ChooseTrainingForm::animationMainLoop()
{
    scrollVelocity = KineticScroll::coast(ui->listFrame->verticalScrollBar(), scrollVelocity);
}

void ChooseTrainingForm::clearList()
{
    // takeAt hands over the layout item but not its widget, so both are disposed of. The widget is
    // hidden at once and deleted later from the event loop; the stretch at the end has no widget.
    // The notice label sits in the same layout and goes with the cards.
    while (QLayoutItem *item = listLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    cards.clear();
    cardScenarios.clear();
}

void ChooseTrainingForm::ResultsFromDatabaseAppended()
{
    clearList();
    // The old selection refers to cards that are gone, so the choose button stays disabled until
    // cardSelected runs again.
    selectedCard = -1;
    ui->chooseButton->setEnabled(false);
    scrollVelocity = 0.0;

    QScenarioFrame *chosen = nullptr;
    for (const ScenarioRecord &record : qAsConst(scenarioList)) {
        auto *card = new QScenarioFrame(this);
        // The cards' style sheets select on this property, which has to be set before
        // markUnselected applies the first of them.
        card->setProperty("parent", true);
        card->setScenario(record);
        listLayout->addWidget(card);
        // Shown now rather than once the event loop gets to it, so the list can be laid out at once.
        card->show();
        card->markUnselected();
        // The signal carries just an id, so the lambda supplies the card itself; the connection
        // ends when the card is destroyed.
        connect(card, &QScenarioFrame::selected, this, [this, card] { cardSelected(card); });
        connect(card, &QScenarioFrame::dblClick, this, &ChooseTrainingForm::openTask);
        cards.append(card);
        cardScenarios.append(record.id);
        if (record.id == lastChosenId)
            chosen = card;
    }
    // Runs after the loop because it asks the finished cards about their pictures. The stretch
    // comes last and keeps a short list at the top.
    addProblemsNotice();
    listLayout->addStretch();
    // The task chosen last is selected again.
    if (chosen) {
        chosen->markSelected();
        cardSelected(chosen);
        // The list is laid out now, so that it can scroll to show the card at once.
        listLayout->activate();
        // The container gets its full height before scrolling. Three cards without a notice need
        // 40 + 110 + 20 + 110 + 20 + 110 + 40 = 450 pixels; a viewport of 600 makes it 600, one of
        // 400 leaves it 450 and scrollable.
        listContainer->resize(listContainer->width(),
                              qMax(ui->listFrame->viewport()->height(), listLayout->minimumSize().height()));
        ui->listFrame->ensureWidgetVisible(chosen);
    }
    animationTimer.start(KineticScroll::TickMs);
}

void ChooseTrainingForm::addProblemsNotice()
{
    QStringList files;
    for (const ScenarioFileProblem &problem : qAsConst(scenarioProblems))
        files << QFileInfo(problem.path).fileName() + QStringLiteral(": ") + problem.fault.translated();
    QStringList pictures;
    for (int i = 0; i < cards.size(); ++i) {
        const ScenarioFault fault = cards[i]->pictureFault();
        // The card holds no record, so its title is found again through the scenario id at the
        // same index; a scenario no longer found is passed over.
        const ScenarioRecord *task = scenarioById(cardScenarios[i]);
        if (!fault.isNull() && task)
            pictures << currentTitle(*task) + QStringLiteral(": ") + fault.translated();
    }
    if (files.isEmpty() && pictures.isEmpty())
        return;
    QStringList lines;
    if (!files.isEmpty())
        lines << tr("These scenario files could not be used:") << files;
    if (!pictures.isEmpty())
        lines << tr("These scenario pictures are not shown:") << pictures;
    auto *notice = new QLabel(lines.join(QLatin1Char('\n')), this);
    notice->setObjectName(QStringLiteral("scenarioProblems"));
    notice->setWordWrap(true);
    // Without text interaction the label ignores presses, so a drag that starts on the notice
    // scrolls the list too.
    notice->setTextInteractionFlags(Qt::NoTextInteraction);
    notice->setFont(QFont(QStringLiteral("Corbel"), 14));
    notice->setStyleSheet(QStringLiteral("QLabel { color: rgb(230,200,120); background: rgba(0,0,0,120); padding: 12px; }"));
    listLayout->addWidget(notice);
    notice->show();
}

// Unmarks the other cards only; the chosen card has already taken the selected look, from its own
// tap or from the caller.
void ChooseTrainingForm::cardSelected(QScenarioFrame *card)
{
    for (QScenarioFrame *other : qAsConst(cards)) {
        if (other != card)
            other->markUnselected();
    }
    selectedCard = card->id();
    ui->chooseButton->setEnabled(true);
}

void ChooseTrainingForm::showProgress(const QString &path, const TrainingLog &log)
{
    // The log is read asynchronously, so an answer may belong to a user who has since been
    // replaced; comparing paths drops it.
    if (!currentUser || path != trainingLogPath(currentUser->recordingsFolder()))
        return;
    for (int i = 0; i < cards.size(); ++i) {
        if (const ScenarioRecord *task = scenarioById(cardScenarios[i]))
            cards[i]->setProgress(proficiencyProgress(*task, taskAttempts(log.sessions, task->id)));
    }
}
