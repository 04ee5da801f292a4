/*
 * Shows the result of a finished training, takes the trainee's answers to the task's checks and
 * turns them into a verdict, a progress line and a comparison of instrument movement with earlier
 * trainings. setResult starts a round: it logs the session unconfirmed, keeps it in pending,
 * resets answers and builds the check rows. The earlier trainings come back later through
 * logReader's signal, so the display methods must work both before and after previousRead turns
 * true. Each answer goes into answers and is redrawn by showAnswers, and DONE logs the session
 * again as confirmed before leaving. If nobody touches the screen, unattendedTimer leaves it
 * without confirming.
 */
#include "training/trainingresultform.h"
#include "ui_trainingresultform.h"

#include "base/globals.h"
#include "base/language.h"
#include "scenarios/proficiency.h"
#include "widgets/touchfeedback.h"
#include "history/recordings.h"
#include "base/trainingtime.h"
#include "training/motionpictures.h"
#include "training/timerwidget.h"

#include <QDebug>
#include <QFrame>
#include <QStyle>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Style sheet fragments set on single labels. Green and amber mark better and worse than the
// user's average, red marks a time or limit exceeded, and the two greys mark secondary text and
// uncertain figures.
const char GoodColour[] = "color: rgb(110,215,110);";
const char NotYetColour[] = "color: rgb(245,175,60);";
const char QuietColour[] = "color: rgb(160,170,180);";
const char OverColour[] = "color: rgb(240,110,100);";
const char GreyedColour[] = "color: rgb(140,146,152);";

// The side of a check's touch buttons: well over the 48 px a finger needs.
constexpr int AnswerButtonHeight = 56;
constexpr int YesNoButtonWidth = 112;
// The verdict, and the hint that stands in its place until every check is answered.
constexpr int VerdictPointSize = 28;
constexpr int HintPointSize = 15;

// The object name is more than decoration: showTexts and showAnswers find the labels of a check
// row by it. The parent owns the label.
QLabel *makeLabel(QWidget *parent, const char *name, int pointSize, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Corbel"), pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Without a focus policy a tap leaves the keyboard focus where it was. The caller sets the text,
// or showTexts does so later for the buttons whose wording depends on the language.
QPushButton *makeAnswerButton(QWidget *parent, const char *name, int width)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, AnswerButtonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("Corbel"), 16);
    font.setBold(true);
    button->setFont(font);
    return button;
}

struct FigureRow {
    MotionFigure figure;
    const char *name; // object name of the row's caption
};

// The order here is the order of the rows on the screen, top to bottom. The caption's wording is
// chosen in showMotion, so a new figure needs an entry here and a case in each switch there.
const FigureRow figureRows[] = {
    {MotionFigure::Path, "pathCaption"},
    {MotionFigure::MeanSpeed, "speedCaption"},
    {MotionFigure::Idle, "idleCaption"},
    {MotionFigure::OutOfView, "outOfViewCaption"},
    {MotionFigure::Smoothness, "smoothnessCaption"},
    {MotionFigure::Movements, "movementsCaption"},
};

} // namespace

// Finishes in code what the ui form lays out: verdict and time labels are taken out of
// resultLayout and put back inside a banner and a row. The members created here are used by the
// event filter and the show methods without null tests, so they must all exist before the form is
// shown.
TrainingResultForm::TrainingResultForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TrainingResultForm)
    , unattendedTimer(new QTimer(this))
    , logReader(new TrainingLogReader(this))
{
    ui->setupUi(this);
    ui->doneBtn->installEventFilter(this);
    // Touches on a scroll area reach its viewport and not the area itself, so the filter has to
    // sit on the viewport to see them.
    ui->checksArea->viewport()->installEventFilter(this);
    ui->motionArea->viewport()->installEventFilter(this);
    installEventFilter(this);

    // What DONE will store, beside it; its room is kept while it says nothing.
    doneHint = makeLabel(this, "doneHint", 15);
    doneHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    doneHint->setWordWrap(true);
    QSizePolicy keep = doneHint->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    doneHint->setSizePolicy(keep);
    ui->bottomLayout->insertWidget(1, doneHint, 1);
    ui->bottomLayout->setSpacing(20);
    // The verdict as a banner, its reasons beside it for NOT YET; until every check is answered
    // the banner says so.
    verdictBanner = new QFrame(ui->resultFrame);
    verdictBanner->setObjectName(QStringLiteral("verdictBanner"));
    auto *bannerLayout = new QHBoxLayout(verdictBanner);
    bannerLayout->setContentsMargins(18, 6, 18, 6);
    bannerLayout->setSpacing(18);
    // The positions are read one after the other while widgets are being taken out, so the
    // insertions must run in the opposite order. With the verdict at 0, the time at 1 and the
    // proficiency time at 2: verdictAt is 0, after its removal timeAt is 0 as well, the time row
    // goes in at 0, and the banner put in at 0 then pushes it to 1, which restores the order.
    const int verdictAt = ui->resultLayout->indexOf(ui->verdictLabel);
    ui->resultLayout->removeWidget(ui->verdictLabel);
    bannerLayout->addWidget(ui->verdictLabel);
    ui->verdictLabel->setWordWrap(false);
    verdictReason = makeLabel(verdictBanner, "verdictReason", HintPointSize, true);
    verdictReason->setWordWrap(true);
    // With an ignored width hint a long reason wraps in the space left over and cannot widen the
    // banner.
    verdictReason->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bannerLayout->addWidget(verdictReason, 1);
    // The target beside the time.
    auto *timeRow = new QHBoxLayout;
    timeRow->setSpacing(24);
    const int timeAt = ui->resultLayout->indexOf(ui->timeLabel);
    ui->resultLayout->removeWidget(ui->timeLabel);
    ui->resultLayout->removeWidget(ui->proficiencyTimeLabel);
    ui->timeLabel->setWordWrap(false);
    timeRow->addWidget(ui->timeLabel);
    // The time against the task's proficiency time, between them.
    timeBar = new TargetBar(ui->resultFrame);
    timeBar->setObjectName(QStringLiteral("timeBar"));
    timeBar->setMinimumWidth(80);
    timeRow->addWidget(timeBar, 1);
    timeRow->addWidget(ui->proficiencyTimeLabel);
    ui->resultLayout->insertLayout(timeAt, timeRow);
    ui->resultLayout->insertWidget(verdictAt, verdictBanner);
    // The hint wraps differently at each width, so eventFilter works out the reserved height again
    // whenever the banner is resized.
    verdictBanner->installEventFilter(this);
    // The verdict and the progress appear once every check is answered: their room is there
    // from the start, so no check moves under the finger.
    for (QWidget *reserved : std::initializer_list<QWidget *>{verdictBanner, ui->progressLabel}) {
        QSizePolicy policy = reserved->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        reserved->setSizePolicy(policy);
    }

    unattendedTimer->setObjectName(QStringLiteral("unattendedTimer"));
    unattendedTimer->setSingleShot(true);
    unattendedTimer->setInterval(unattendedMs);
    connect(unattendedTimer, &QTimer::timeout, this, &TrainingResultForm::unattended);
    connect(logReader, &TrainingLogReader::logRead, this, &TrainingResultForm::logRead);

    storeMessage = new QLabel(this);
    storeMessage->setObjectName(QStringLiteral("storeMessage"));
    storeMessage->setWordWrap(true);
    storeMessage->setAlignment(Qt::AlignCenter);
    storeMessage->setStyleSheet(QStringLiteral(
        "background-color: rgba(0, 0, 0, 200); color: white; padding: 14px; border-radius: 10px; font: 16pt \"Corbel\";"));
    storeMessage->hide();
    // Said for as long as a line of this user's log waits.
    connect(WaitingLogLines::instance(), &WaitingLogLines::waitingChanged, this, [this] {
        if (storeMessage->isVisible() && currentUser
            && WaitingLogLines::instance()->waiting(trainingLogPath(currentUser->recordingsFolder())).isEmpty())
            storeMessage->hide();
    });
}

TrainingResultForm::~TrainingResultForm() = default;

// Watches without consuming: the base class returns false, so buttons and scroll areas still get
// their events. The filter is also installed on the form itself, which makes touches on its bare
// background count as presence. The timer is restarted only while it runs, so a press cannot start
// it on a hidden form.
bool TrainingResultForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == verdictBanner && event->type() == QEvent::Resize && task())
        reserveVerdictRoom();
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    // Any touch shows someone is there.
    if (event->type() == QEvent::MouseButtonPress && unattendedTimer->isActive())
        unattendedTimer->start();
    return QWidget::eventFilter(watched, event);
}

// The task the pending result belongs to, or null when there is no pending result or its
// scenarioId is negative, as for a free training. Callers must test for null. A task that is not
// null also proves that pending holds a value, and showAnswers relies on that.
const ScenarioRecord *TrainingResultForm::task() const
{
    return pending && pending->scenarioId >= 0 ? scenarioById(pending->scenarioId) : nullptr;
}

void TrainingResultForm::setResult(const TrainingSession &session)
{
    // The earlier result is dropped before the new one takes its place. Its unconfirmed line stays
    // in the log.
    storeUnconfirmed();
    pending = session;
    const ScenarioRecord *trained = task();
    // Written at once, unconfirmed: a station killed on this screen loses nothing. DONE writes
    // it again, confirmed.
    showStoreWaiting(!logTraining(unconfirmedResult(session, trained)));
    // One entry per check, in the order of the task's checks. Without a task the list is empty,
    // which allAnswered counts as answered, so DONE is open at once.
    answers = QVector<int>(trained ? trained->checks.size() : 0, NotAnswered);
    previous.clear();
    // Until logRead has run for this result, averages and progress stay out of sight instead of
    // being worked out from the last result's list.
    previousRead = false;
    buildChecks();
    // On a hidden form the same three steps are left to showEvent, which finds previousRead false
    // and reads the log.
    if (isVisible()) {
        readLog();
        showTexts();
        showMotion();
    }
}

// Only starts the reading: the sessions arrive in logRead, together with the path they were read
// from. Without a user or a recordings folder nothing is read, and the form stays without averages
// and progress.
void TrainingResultForm::readLog()
{
    if (currentUser && !currentUser->recordingsFolder().isEmpty())
        logReader->read(trainingLogPath(currentUser->recordingsFolder()));
}

// Lets the pending result go without writing; from then on task() returns null and DONE has
// nothing to log.
void TrainingResultForm::storeUnconfirmed()
{
    // Its unconfirmed line was written (or waits to be) when the result was handed over.
    pending.reset();
}

// The name follows Qt's on_object_signal pattern, by which setupUi connects the slot, so renaming
// the button or the method cuts the connection. The confirmed line is written from pending and
// answers, so both must be intact until logTraining has returned.
void TrainingResultForm::on_doneBtn_clicked()
{
    unattendedTimer->stop();
    if (pending) {
        // The trainee is told before the screen goes; the next DONE writes it again (a later line
        // stands for the earlier one) and leads back.
        if (!logTraining(confirmedResult(*pending, task(), answers)) && storeMessage->isHidden()) {
            // A failed write stops here only while the message is hidden. The first press shows it
            // and keeps pending; the second tries to write again and, even if that fails too,
            // finds the message visible and goes on to leave.
            showStoreWaiting(true);
            return;
        }
        pending.reset();
    }
    // Blocks a second press while the next form is loading. showTexts and showAnswers open the
    // button again at the next showing.
    ui->doneBtn->setEnabled(false);
    emit ShowNextFormWithLoading(FormPreview, 1000);
}

void TrainingResultForm::showStoreWaiting(bool waiting)
{
    if (!waiting) {
        storeMessage->hide();
        return;
    }
    storeMessage->setText(tr("This result could not be saved yet: the data location is full or cannot be written. "
                             "It is kept and will be saved as soon as there is room."));
    // Placed after the text is set, because the height of the label depends on it.
    placeStoreMessage();
    storeMessage->show();
}

// Over the foot of the screen, beside DONE: it covers no check and moves no button.
void TrainingResultForm::placeStoreMessage()
{
    // The width leaves room for the 30 px at the left and 30 px before DONE, within 200 to 900.
    // With DONE at x 700 it is 640, at x 1000 the 940 is cut to 900, and at x 150 the 90 is raised
    // to 200.
    const int width = qBound(200, ui->doneBtn->x() - 60, 900);
    storeMessage->setFixedWidth(width);
    // The style sheet's padding and font count towards the height, and they are applied only when
    // the label is polished, which may not have happened before its first showing.
    storeMessage->ensurePolished();
    storeMessage->resize(width, storeMessage->heightForWidth(width));
    // Keeps 20 px below the message, and never puts its top above the form when the text is taller
    // than the screen.
    storeMessage->move(30, qMax(0, height() - storeMessage->height() - 20));
    storeMessage->raise();
}

void TrainingResultForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (storeMessage->isVisible())
        placeStoreMessage();
}

// Leaves the way DONE does but confirms nothing: the log keeps the unconfirmed line from
// setResult, and answers given so far are not written.
void TrainingResultForm::unattended()
{
    if (!isVisible())
        return;
    qDebug() << "training result left unanswered";
    storeUnconfirmed();
    ui->doneBtn->setEnabled(false);
    emit ShowNextFormWithLoading(FormPreview, 1000);
}

void TrainingResultForm::showEvent(QShowEvent *event)
{
    // Puts the texts of the ui form back in the current language, so it has to come before
    // showTexts and showMotion, which write the real values over them.
    ui->retranslateUi(this);
    actualWidget = this;
    ui->logo->setVisible(logoFitsScreen(screenGeometry));
    if (!previousRead)
        readLog();
    showTexts();
    showMotion();
    ui->checksArea->verticalScrollBar()->setValue(0);
    unattendedTimer->start();
    QWidget::showEvent(event);
}

void TrainingResultForm::hideEvent(QHideEvent *event)
{
    // The timer must not fire behind another form and pull the user away from it.
    unattendedTimer->stop();
    QWidget::hideEvent(event);
}

void TrainingResultForm::logRead(const QString &path, const TrainingLog &log)
{
    // The reading runs on its own time, so the user may have changed since it was asked for. A log
    // under another path is ignored, or one user's averages would be shown to another.
    if (!currentUser || path != trainingLogPath(currentUser->recordingsFolder()))
        return;
    // The log holds this training's own line already: it is no previous training.
    previous = log.sessions;
    // Taking out this training keeps it from weighing on the average it is compared with, and from
    // being counted twice when showAnswers adds the current attempt.
    if (pending) {
        previous.erase(std::remove_if(previous.begin(), previous.end(),
                                      [this](const TrainingSession &s) { return sameTraining(s, *pending); }),
                       previous.end());
    }
    // Set before the calls below, since each of them looks at it to decide whether the earlier
    // trainings may be shown.
    previousRead = true;
    showAnswers();
    showAverageTime();
    showMotion();
}

// A free training's time beside the user's average of their previous free trainings (a task's
// time stands beside its proficiency time instead).
void TrainingResultForm::showAverageTime()
{
    // The -1 asks for free trainings, which have no scenario. A pending task, a log not read yet
    // or an average that is not finite all end with the label hidden.
    const double average = pending && !task() && previousRead ? averageSeconds(previous, -1) : notMeasured;
    ui->averageTimeLabel->setVisible(std::isfinite(average));
    if (std::isfinite(average))
        ui->averageTimeLabel->setText(tr("average %1").arg(trainingTimeText(int(std::lround(average)))));
}

// Empties a layout to any depth and deletes the widgets at once rather than later, so a search by
// object name right afterwards finds only the new ones. That also means it must not run from a
// signal of a widget it is about to delete.
void TrainingResultForm::clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            delete widget;
        else if (QLayout *inner = item->layout())
            clearLayout(inner);
        // For a nested layout the item is the layout object itself, so this deletes the emptied
        // layout; for a widget or a spacer it deletes just the item.
        delete item;
    }
}

// Makes one row per check of the task and leaves the wording to showTexts, so that a change of
// language needs no rebuilding. answers must already have its size, as the buttons index into it.
void TrainingResultForm::buildChecks()
{
    clearLayout(ui->checksLayout);
    const ScenarioRecord *trained = task();
    if (!trained)
        return;
    for (int i = 0; i < trained->checks.size(); ++i) {
        auto *row = new QFrame(ui->checksContainer);
        row->setObjectName(QStringLiteral("checkRow"));
        // Ties the row to its check: showTexts and showAnswers read this index to find the text
        // and the answer that belong to it.
        row->setProperty("check", i);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        QLabel *text = makeLabel(row, "checkText", 15);
        text->setWordWrap(true);
        // The text takes the width the buttons leave and wraps, with 120 px as its least.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        text->setMinimumWidth(120);
        layout->addWidget(text, 1);
        if (trained->checks[i].kind == ScenarioCheck::Count) {
            QPushButton *minus = makeAnswerButton(row, "minusBtn", AnswerButtonHeight);
            QLabel *count = makeLabel(row, "countLabel", 22, true);
            count->setAlignment(Qt::AlignCenter);
            count->setFixedWidth(64);
            QPushButton *plus = makeAnswerButton(row, "plusBtn", AnswerButtonHeight);
            minus->setText(QStringLiteral("\u2212"));
            plus->setText(QStringLiteral("+"));
            layout->addWidget(minus);
            layout->addWidget(count);
            layout->addWidget(plus);
            // From unanswered, minus answers none and plus one.
            connect(minus, &QPushButton::clicked, this, [this, i] { answer(i, qMax(0, answers[i] - 1)); });
            // The index is copied into the handler while the answer is read at the moment of the
            // click. From 3, minus gives 2 and plus gives 4; from 0, minus stays at 0.
            connect(plus, &QPushButton::clicked, this, [this, i] { answer(i, qMax(0, answers[i]) + 1); });
            minus->installEventFilter(this);
            plus->installEventFilter(this);
        } else {
            QPushButton *yes = makeAnswerButton(row, "yesBtn", YesNoButtonWidth);
            QPushButton *no = makeAnswerButton(row, "noBtn", YesNoButtonWidth);
            yes->setCheckable(true);
            no->setCheckable(true);
            layout->addWidget(yes);
            layout->addWidget(no);
            // Yes is stored as 1 and no as 0. The two buttons are not an exclusive group: a click
            // toggles one of them, and showAnswers then sets both from the stored value, so
            // pressing the chosen one again leaves it chosen.
            connect(yes, &QPushButton::clicked, this, [this, i] { answer(i, 1); });
            connect(no, &QPushButton::clicked, this, [this, i] { answer(i, 0); });
            yes->installEventFilter(this);
            no->installEventFilter(this);
        }
        ui->checksLayout->addWidget(row);
    }
    // Takes up the spare height, so that a few rows stay together at the top.
    ui->checksLayout->addStretch();
}

// The single way an answer changes. It counts as a sign of presence, so the idle time starts over,
// and everything that depends on the answers is redrawn. Nothing is logged here.
void TrainingResultForm::answer(int check, int value)
{
    if (check < 0 || check >= answers.size())
        return;
    answers[check] = value;
    unattendedTimer->start();
    showAnswers();
}

// The verdict line holds either the hint or the verdict, and the progress line up to two lines:
// both keep the height of the larger at the width they have.
void TrainingResultForm::reserveVerdictRoom()
{
    QFont verdict = ui->verdictLabel->font();
    verdict.setPointSize(VerdictPointSize);
    verdict.setBold(true);
    const QFontMetrics big(verdict);
    // Wide enough for the longer of the two words in the current language, with 8 px to spare, so
    // the label's least width is the same for both verdicts.
    const int verdictWidth = qMax(big.horizontalAdvance(tr("PASS")), big.horizontalAdvance(tr("NOT YET"))) + 8;
    ui->verdictLabel->setMinimumWidth(verdictWidth);
    // Beside it the hint or up to two lines of reasons.
    const QFontMetrics reason(verdictReason->font());
    // The hint has the banner's whole width: the verdict shows only once given.
    const int width = qMax(100, verdictBanner->width() - 36);
    // The 36 taken off the width are the banner's left and right margins of 18 each. The height of
    // 10000 is only a generous bound, so that the wrapped text is measured in full.
    const int hintRoom = reason.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                             tr("Answer every check to see the verdict.")).height();
    // The tallest of the verdict, two lines of reasons and the wrapped hint decides. With 45, 2
    // times 25 and 25 it is 50, and the 16 added for the margins of 6 above and below and a little
    // air makes 66.
    verdictBanner->setMinimumHeight(std::max({big.height(), 2 * reason.lineSpacing(), hintRoom}) + 16);
    ui->progressLabel->setMinimumHeight(2 * QFontMetrics(ui->progressLabel->font()).lineSpacing() + 4);
}

// True for an empty list as well, so a free training or a task without checks needs no answer
// before DONE.
bool TrainingResultForm::allAnswered() const
{
    return std::none_of(answers.cbegin(), answers.cend(), [](int answer) { return answer == NotAnswered; });
}

// Writes everything that depends on the language or on the pending result, and ends with
// showAnswers. It can run with no pending result, in which case it shows a free training of zero
// seconds.
void TrainingResultForm::showTexts()
{
    const ScenarioRecord *trained = task();
    const int seconds = pending ? pending->seconds : 0;
    ui->titleLabel->setText(trained ? currentTitle(*trained) : tr("Free training"));
    ui->doneBtn->setText(tr("DONE"));
    // Not the last word: showAnswers, called at the end, closes the button again while a check is
    // open.
    ui->doneBtn->setEnabled(true);

    ui->timeLabel->setText(tr("Time: %1").arg(trainingTimeText(seconds)));
    timeBar->setVisible(trained != nullptr);
    if (trained) {
        timeBar->setTimes(seconds, trained->proficiency_time);
        // A time equal to the proficiency time is still good: with 90 s allowed, 90 is green and
        // 91 is red.
        ui->timeLabel->setStyleSheet(seconds <= trained->proficiency_time ? QLatin1String(GoodColour) : QLatin1String(OverColour));
        ui->proficiencyTimeLabel->setText(tr("Proficiency time: %1").arg(trainingTimeText(trained->proficiency_time)));
    } else {
        // Clears the colour that an earlier task's result may have left on the label.
        ui->timeLabel->setStyleSheet(QString());
    }
    ui->proficiencyTimeLabel->setVisible(trained != nullptr);
    showAverageTime();
    ui->checksArea->setVisible(trained && !trained->checks.isEmpty());

    const QList<QFrame *> rows = ui->checksContainer->findChildren<QFrame *>(QStringLiteral("checkRow"));
    for (QFrame *row : rows) {
        const int i = row->property("check").toInt();
        if (!trained || i >= trained->checks.size())
            continue;
        row->findChild<QLabel *>(QStringLiteral("checkText"))->setText(currentText(trained->checks[i].texts));
        // A row has either the yes and no buttons or the minus and plus ones, depending on the
        // kind of its check, so each is looked up and may be missing.
        if (auto *yes = row->findChild<QPushButton *>(QStringLiteral("yesBtn")))
            yes->setText(tr("YES"));
        if (auto *no = row->findChild<QPushButton *>(QStringLiteral("noBtn")))
            no->setText(tr("NO"));
        if (auto *minus = row->findChild<QPushButton *>(QStringLiteral("minusBtn")))
            minus->setAccessibleName(tr("One fewer"));
        if (auto *plus = row->findChild<QPushButton *>(QStringLiteral("plusBtn")))
            plus->setAccessibleName(tr("One more"));
    }
    showAnswers();
}

// Derives the whole answer state of the screen from answers, pending and previous: buttons, DONE,
// banner, hint and progress. It keeps nothing of its own, so it can be called again at any time,
// as it is after each answer and once the log has been read.
void TrainingResultForm::showAnswers()
{
    const ScenarioRecord *trained = task();
    const QList<QFrame *> rows = ui->checksContainer->findChildren<QFrame *>(QStringLiteral("checkRow"));
    for (QFrame *row : rows) {
        const int i = row->property("check").toInt();
        if (i >= answers.size())
            continue;
        // An unanswered check matches neither 1 nor 0, so both of its buttons stay up.
        if (auto *yes = row->findChild<QPushButton *>(QStringLiteral("yesBtn")))
            yes->setChecked(answers[i] == 1);
        if (auto *no = row->findChild<QPushButton *>(QStringLiteral("noBtn")))
            no->setChecked(answers[i] == 0);
        if (auto *count = row->findChild<QLabel *>(QStringLiteral("countLabel")))
            count->setText(answers[i] == NotAnswered ? QStringLiteral("?") : QString::number(answers[i]));
    }

    const bool answered = allAnswered();
    // Without a result to store (none was handed over), DONE only leads back.
    ui->doneBtn->setEnabled(answered);
    verdictBanner->setVisible(trained != nullptr);
    // Progress and hint start hidden and are shown again further down only when their conditions
    // hold, so each early return leaves them hidden.
    ui->progressLabel->setVisible(false);
    doneHint->setVisible(false);
    verdictReason->clear();
    if (!trained)
        return;
    reserveVerdictRoom();
    QFont verdictFont = ui->verdictLabel->font();
    verdictFont.setPointSize(VerdictPointSize);
    verdictFont.setBold(true);
    if (answered) {
        // pending needs no test here: task() gives a task only while there is a pending result.
        const Verdict verdict = trainingVerdict(*trained, pending->seconds, answers);
        ui->verdictLabel->setText(verdict == Verdict::Pass ? tr("PASS") : tr("NOT YET"));
        ui->verdictLabel->show();
        // Two reasons at most, in the room the banner keeps: the rest are counted.
        QStringList reasons = notYetReasons(*trained, pending->seconds, answers);
        // Two reasons are shown in full. With four, the first is kept and the second line reads +3
        // for the others.
        if (reasons.size() > 2) {
            const int more = reasons.size() - 1;
            reasons = QStringList{reasons.first(), QStringLiteral("\u2026 +%1").arg(more)};
        }
        verdictReason->setText(reasons.join(QLatin1Char('\n')));
        // The property is there for style sheet rules to select by: pass, notyet or none.
        verdictBanner->setProperty("verdict", verdict == Verdict::Pass ? QStringLiteral("pass") : QStringLiteral("notyet"));
        // Nothing is stored before DONE: the trainee is told what it will store.
        doneHint->setText(verdict == Verdict::Pass ? tr("DONE records this pass") : tr("DONE records this attempt"));
        doneHint->setVisible(true);
    } else {
        ui->verdictLabel->clear();
        ui->verdictLabel->hide();
        verdictReason->setText(tr("Answer every check to see the verdict."));
        verdictBanner->setProperty("verdict", QStringLiteral("none"));
    }
    ui->verdictLabel->setFont(verdictFont);
    // Qt does not look at style sheet rules again when a property changes, so the banner is
    // polished anew. The labels inside get the same, since rules that depend on the banner's
    // property may apply to them too.
    verdictBanner->style()->unpolish(verdictBanner);
    verdictBanner->style()->polish(verdictBanner);
    for (QLabel *text : {ui->verdictLabel, verdictReason}) {
        text->style()->unpolish(text);
        text->style()->polish(text);
    }

    // Where the trainee stands with the task: the attempts before, and this one once answered.
    if (!previousRead)
        return;
    QVector<TaskAttempt> attempts = taskAttempts(previous, trained->id);
    // The current attempt is added as if confirmed, so the line shows where the trainee will stand
    // after DONE. It is not in previous, because logRead took it out.
    if (answered) {
        TaskAttempt attempt;
        attempt.seconds = pending->seconds;
        attempt.answers = answers;
        attempt.confirmed = true;
        attempts.append(attempt);
    }
    const QString progress = proficiencyProgressText(proficiencyProgress(*trained, attempts));
    ui->progressLabel->setText(progress);
    ui->progressLabel->setVisible(!progress.isEmpty());
}

// Puts into words the figures that differ clearly from the user's average, left instrument first.
// It returns nothing when there are no earlier trainings to compare with, and figures close to the
// usual are passed over. The order and the number shown are settled in showMotion.
QVector<TrainingResultForm::MotionRemark> TrainingResultForm::motionRemarks(const MotionMetrics &metrics,
                                                                             const MotionAverage &average)
{
    QVector<MotionRemark> remarks;
    if (average.trainings == 0)
        return remarks;
    const QLocale locale = languageLocale(currentLanguage);
    for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
        // Uncertain figures are compared with nothing.
        if (!metrics.at(instrument).certain())
            continue;
        const QString name = instrument == Instrument::Left ? tr("Left instrument") : tr("Right instrument");
        for (const MotionFigure figure : {MotionFigure::Path, MotionFigure::MeanSpeed, MotionFigure::Idle,
                                          MotionFigure::OutOfView, MotionFigure::Smoothness}) {
            const FigureComparison comparison = compareFigure(figure, figureValue(metrics.at(instrument), figure),
                                                              figureValue(average.at(instrument), figure));
            if (comparison.kind == FigureComparison::Usual)
                continue;
            const bool better = comparison.kind == FigureComparison::MuchBetter;
            // Two significant digits are enough for a remark: 2.34 times is written as 2.3.
            const QString times = locale.toString(comparison.times, 'g', 2);
            const QString percent = locale.toString(comparison.percentLess);
            QString text;
            switch (figure) {
            case MotionFigure::Path:
                text = better ? tr("%1 travelled %2 % less than your average").arg(name, percent)
                              : tr("%1 travelled %2 times as far as your average").arg(name, times);
                break;
            // The other way round from the figures beside it: more speed is the better result, so
            // here the better text takes the factor and the worse one the percentage.
            case MotionFigure::MeanSpeed:
                text = better ? tr("%1 moved %2 times as fast as your average").arg(name, times)
                              : tr("%1 moved %2 % slower than your average").arg(name, percent);
                break;
            case MotionFigure::Idle:
                text = better ? tr("%1 idle %2 % less than your average").arg(name, percent)
                              : tr("%1 idle %2 times as long as your average").arg(name, times);
                break;
            case MotionFigure::OutOfView:
                text = better ? tr("%1 out of view %2 % less than your average").arg(name, percent)
                              : tr("%1 out of view %2 times as long as your average").arg(name, times);
                break;
            case MotionFigure::Smoothness:
                text = better ? tr("%1 moved more smoothly than your average").arg(name)
                              : tr("%1 moved less smoothly than your average").arg(name);
                break;
            // Not among the figures the loop goes through; the case is there so that the switch
            // names each figure.
            case MotionFigure::Movements:
                break;
            }
            remarks.append({text, better});
        }
    }
    return remarks;
}

// Rebuilds the movement panel from nothing each time, since the number of rows and cells depends
// on the result, the screen and the averages. It is called once when the form is filled, and again
// when the log arrives and the averages can be added.
void TrainingResultForm::showMotion()
{
    clearLayout(ui->motionGrid);
    clearLayout(ui->remarksLayout);
    const bool shown = pending && pending->motion;
    ui->motionFrame->setVisible(shown);
    if (!shown)
        return;
    const TrainingMotion &motion = *pending->motion;
    const ScenarioRecord *trained = task();
    // Averages are taken over the trainings with the same scenarioId, so a task is compared with
    // itself. Before the log is read the average is an empty one, and the figures stand alone.
    const MotionAverage average = previousRead ? motionAverage(previous, pending->scenarioId) : MotionAverage();
    const QLocale locale = languageLocale(currentLanguage);
    // Distances rest on the scale: without a calibration they are estimates.
    const QString about = motion.calibrated ? QString() : QStringLiteral("\u2248");

    // One format for the value, the average and the limit of a figure, so that they can be
    // compared by eye. The path is divided by 1000 to be shown in metres: 12340 becomes 12.34 m. A
    // value that is not finite becomes a dash.
    const auto valueText = [&](MotionFigure figure, double value) -> QString {
        if (!std::isfinite(value))
            return QStringLiteral("\u2013");
        switch (figure) {
        case MotionFigure::Path:
            return about + tr("%1 m").arg(locale.toString(value / 1000.0, 'f', 2));
        case MotionFigure::MeanSpeed:
            return about + tr("%1 mm/s").arg(locale.toString(value, 'f', 0));
        case MotionFigure::Idle:
        case MotionFigure::OutOfView:
            return tr("%1 s").arg(locale.toString(value, 'f', 1));
        case MotionFigure::Smoothness:
            return locale.toString(value, 'f', 1);
        case MotionFigure::Movements:
            return locale.toString(qRound(value));
        }
        return QString();
    };
    // Which way the figure went against the average, in the words of each figure.
    const auto trendText = [](MotionFigure figure, FigureTrend trend) -> QString {
        if (trend == FigureTrend::NotCompared)
            return QString();
        if (trend == FigureTrend::AsUsual)
            return tr("as usual");
        const bool better = trend == FigureTrend::Better;
        switch (figure) {
        case MotionFigure::Path:
            return better ? tr("shorter") : tr("longer");
        case MotionFigure::MeanSpeed:
            return better ? tr("faster") : tr("slower");
        case MotionFigure::Idle:
            return better ? tr("less idle") : tr("more idle");
        case MotionFigure::OutOfView:
            return better ? tr("more in view") : tr("more out of view");
        case MotionFigure::Smoothness:
            return better ? tr("smoother") : tr("less smooth");
        case MotionFigure::Movements:
            return better ? tr("fewer movements") : tr("more movements");
        }
        return QString();
    };

    ui->motionTitle->setText(tr("Instrument movement"));
    const bool large = screenGeometry.height() >= 1000;
    // On a narrow screen each figure's name stands above its two cells, which then take the
    // whole width; on a wide one, in a column of its own.
    const bool captionsAbove = screenGeometry.width() < 1400;
    // The left instrument's column: 0 when the captions stand above, 1 when column 0 is theirs.
    // The right instrument is always one further.
    const int firstColumn = captionsAbove ? 0 : 1;
    int row = 0;
    for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
        const int column = firstColumn + (instrument == Instrument::Left ? 0 : 1);
        const InstrumentMetrics &metrics = motion.metrics.at(instrument);
        QLabel *header = makeLabel(ui->motionContainer, instrument == Instrument::Left ? "leftHeader" : "rightHeader", 15, true);
        header->setText(instrument == Instrument::Left ? tr("Left instrument") : tr("Right instrument"));
        header->setWordWrap(true);
        ui->motionGrid->addWidget(header, 0, column);
        // Where it went, in its colour: from the training's own track.
        auto *picture = new PathPicture(ui->motionContainer);
        picture->setObjectName(instrument == Instrument::Left ? QStringLiteral("leftPath") : QStringLiteral("rightPath"));
        picture->setFixedHeight(large ? 130 : 96);
        picture->setPath(motion.paths, instrument, !metrics.certain());
        picture->setAccessibleName(instrument == Instrument::Left ? tr("Path of the left instrument")
                                                                  : tr("Path of the right instrument"));
        // Without a recorded track the picture is hidden, while the figures below are still shown.
        picture->setVisible(motion.paths != nullptr);
        ui->motionGrid->addWidget(picture, 1, column);
    }
    // Rows 0 and 1 hold the headers and the pictures. From here on row is the next free row.
    row = 2;
    // Why an instrument's figures are greyed, under its picture.
    if (!motion.metrics.left.certain() || !motion.metrics.right.certain()) {
        // One uncertain instrument is enough to open this row, and both then get a label in it, so
        // the figures below stay level. When both are certain the row is not used at all.
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            QLabel *reason = makeLabel(ui->motionContainer, instrument == Instrument::Left ? "leftUncertain" : "rightUncertain", 13, true);
            reason->setWordWrap(true);
            reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            reason->setText(uncertainReason(instrument, motion.metrics.at(instrument)));
            reason->setStyleSheet(QLatin1String(NotYetColour));
            ui->motionGrid->addWidget(reason, row, firstColumn + (instrument == Instrument::Left ? 0 : 1));
        }
        ++row;
    }

    for (const FigureRow &figureRow : figureRows) {
        const MotionFigure figure = figureRow.figure;
        QLabel *caption = makeLabel(ui->motionContainer, figureRow.name, 15);
        switch (figure) {
        case MotionFigure::Path:
            caption->setText(tr("Path length"));
            break;
        case MotionFigure::MeanSpeed:
            caption->setText(tr("Mean speed"));
            break;
        case MotionFigure::Idle:
            caption->setText(tr("Idle time"));
            break;
        case MotionFigure::OutOfView:
            caption->setText(tr("Out of view"));
            break;
        case MotionFigure::Smoothness:
            caption->setText(tr("Smoothness"));
            break;
        case MotionFigure::Movements:
            caption->setText(tr("Economy of motion"));
            break;
        }
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Above, the caption spans both columns and takes a row for itself, with the cells in the
        // next: starting from row 2, six figures fill rows 2 to 13. Beside, caption and cells
        // share a row, and they fill rows 2 to 7.
        if (captionsAbove)
            ui->motionGrid->addWidget(caption, row++, 0, 1, 2);
        else
            ui->motionGrid->addWidget(caption, row, 0);
        for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
            const InstrumentMetrics &metrics = motion.metrics.at(instrument);
            // An uncertain figure is greyed, and set against neither the average nor the limit.
            const bool certain = metrics.certain();
            auto *cell = new QWidget(ui->motionContainer);
            cell->setObjectName(instrument == Instrument::Left ? QStringLiteral("leftCell") : QStringLiteral("rightCell"));
            cell->setProperty("figure", int(figure));
            cell->setProperty("certain", certain);
            auto *lines = new QVBoxLayout(cell);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(2);
            const double value = figureValue(metrics, figure);
            const double usual = average.trainings > 0 ? figureValue(average.at(instrument), figure) : notMeasured;
            const FigureTrend trend = certain ? figureTrend(figure, value, usual) : FigureTrend::NotCompared;
            // Zero stands for no limit, which is what a free training gets; the tests below
            // therefore ask for a limit above zero.
            const double limit = trained ? figureLimit(*trained, figure, instrument) : 0;
            // Reaching the limit exactly is not over it. An uncertain or missing value is never
            // over.
            const bool over = certain && limit > 0 && std::isfinite(value) && value > limit;

            auto *top = new QHBoxLayout;
            top->setSpacing(8);
            QLabel *valueLabel = makeLabel(cell, "value", 16, true);
            valueLabel->setText(figure == MotionFigure::Movements && std::isfinite(value)
                                    ? tr("%n movements", nullptr, qRound(value))
                                    : valueText(figure, value));
            top->addWidget(valueLabel);
            QLabel *trendLabel = makeLabel(cell, "trend", 12, true);
            trendLabel->setText(trendText(figure, trend));
            trendLabel->setWordWrap(true);
            trendLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Worse than usual is amber and not red: red is kept for figures over the task's
            // limit.
            trendLabel->setStyleSheet(QLatin1String(trend == FigureTrend::Better ? GoodColour
                                                    : trend == FigureTrend::Worse ? NotYetColour
                                                                                  : QuietColour));
            // On a narrow screen the words go under the value, where they have the cell's width.
            if (captionsAbove) {
                top->addStretch();
                lines->addLayout(top);
                lines->addWidget(trendLabel);
                trendLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                top->addWidget(trendLabel, 1);
                lines->addLayout(top);
            }

            // The smoothness as its distance from zero: the shorter bar is the smoother.
            const auto onBar = [figure](double v) { return figure == MotionFigure::Smoothness ? std::fabs(v) : v; };
            auto *bar = new FigureBar(cell);
            bar->setObjectName(QStringLiteral("bar"));
            // The first state that fits wins. A figure over its limit is drawn as worse even if it
            // beats the average, and an uncertain one is greyed whatever its value, with no
            // average mark.
            bar->setFigure(onBar(value), certain ? onBar(usual) : notMeasured, limit,
                           !certain ? FigureBar::Greyed
                               : over || trend == FigureTrend::Worse ? FigureBar::Worse
                               : trend == FigureTrend::Better ? FigureBar::Better
                                                              : FigureBar::Plain);
            lines->addWidget(bar);

            // The average under the bar's start, the limit under its end.
            auto *bottom = new QHBoxLayout;
            bottom->setSpacing(8);
            if (average.trainings > 0 && certain) {
                QLabel *usualLabel = makeLabel(cell, "average", 12);
                usualLabel->setText(tr("average %1").arg(valueText(figure, usual)));
                usualLabel->setStyleSheet(QLatin1String(QuietColour));
                usualLabel->setWordWrap(true);
                bottom->addWidget(usualLabel, 1);
            }
            // The limit is shown for an uncertain figure too, but in the quiet colour, since such
            // a figure cannot be over it.
            if (limit > 0) {
                QLabel *limitLabel = makeLabel(cell, "limit", 12);
                limitLabel->setText(tr("limit %1").arg(valueText(figure, limit)));
                limitLabel->setStyleSheet(QLatin1String(over ? OverColour : QuietColour));
                limitLabel->setWordWrap(true);
                limitLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
                bottom->addWidget(limitLabel, 1);
            }
            lines->addLayout(bottom);
            if (!certain)
                valueLabel->setStyleSheet(QLatin1String(GreyedColour));
            else if (over)
                valueLabel->setStyleSheet(QLatin1String(OverColour));
            // Cells in one row can differ in height when their texts wrap; the stretch keeps their
            // contents at the top, level with each other.
            lines->addStretch();
            ui->motionGrid->addWidget(cell, row, firstColumn + (instrument == Instrument::Left ? 0 : 1));
        }
        ++row;
    }
    // On a wide screen the caption column gets no share of the spare width, and the two instrument
    // columns split it evenly.
    for (int column = 0; column < 3; ++column)
        ui->motionGrid->setColumnStretch(column, column < firstColumn ? 0 : 1);

    QStringList notes;
    // Nothing is said about earlier trainings until the log has been read, as an average over none
    // would wrongly read as there being none.
    if (previousRead) {
        if (average.trainings == 0)
            notes << (trained ? tr("No earlier training of this task to compare with.")
                              : tr("No earlier free training to compare with."));
        else
            notes << (trained ? tr("Averages over your %n previous trainings of this task", nullptr, average.trainings)
                              : tr("Averages over your %n previous free trainings", nullptr, average.trainings));
    }
    if (!motion.calibrated)
        notes << tr("≈ Distances from the default scale: calibrate the scale in Settings to measure them.");
    ui->averageNote->setText(notes.join(QLatin1Char('\n')));
    ui->averageNote->setStyleSheet(QLatin1String(QuietColour));
    ui->averageNote->setVisible(!notes.isEmpty());

    // The figures much worse than usual first, then those much better; a few at most.
    QVector<MotionRemark> remarks = motionRemarks(motion.metrics, average);
    // Being stable, the sort keeps the order of instruments and figures within each group: better
    // A, worse B, better C, worse D becomes B, D, A, C.
    std::stable_sort(remarks.begin(), remarks.end(), [](const MotionRemark &a, const MotionRemark &b) { return !a.better && b.better; });
    // Cut after sorting, so when there are too many it is the better ones that go first. Taking
    // the smaller number keeps the list from growing with empty remarks.
    remarks.resize(qMin(remarks.size(), shownRemarks));
    for (const MotionRemark &remark : qAsConst(remarks)) {
        QLabel *label = makeLabel(ui->motionContainer, "remark", 14);
        label->setWordWrap(true);
        label->setText(remark.text);
        label->setStyleSheet(QLatin1String(remark.better ? GoodColour : NotYetColour));
        ui->remarksLayout->addWidget(label);
    }
}
