#include "history/ui/progressview.h"

#include "base/globals.h"
#include "history/trainingsummary.h"
#include "base/trainingtime.h"
#include "scenarios/proficiency.h"
#include "history/recordings.h"
#include "history/taskprogress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {
const QColor textColour(235, 235, 235);
const QColor barColour(40, 100, 160);
const QColor sessionColour(230, 160, 40);
const QColor passColour(46, 160, 67);
const QColor limitColour(220, 80, 70);
// Width and height of the arrow buttons: a finger's room.
const QSize arrowSize(72, 56);

QFont chartFont()
{
    return QFont(QStringLiteral("Corbel"), 12);
}

// A chart without a title of its own: the page's title is over it.
QChart *newChart()
{
    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(textColour);
    chart->legend()->setFont(chartFont());
    return chart;
}

QValueAxis *valueAxis(const QString &title, const QColor &colour)
{
    auto *axis = new QValueAxis;
    axis->setLabelsColor(colour);
    axis->setLabelsFont(chartFont());
    if (!title.isEmpty()) {
        axis->setTitleText(title);
        axis->setTitleBrush(colour);
        axis->setTitleFont(chartFont());
    }
    return axis;
}
} // namespace

ProgressView::ProgressView(QWidget *parent)
    : QWidget(parent)
    , previousBtn(new QPushButton(this))
    , pageLabel(new QLabel(this))
    , nextBtn(new QPushButton(this))
    , chartView(new QChartView(this))
    , summary(new QLabel(this))
    , sourceNote(new QLabel(this))
{
    setObjectName(QStringLiteral("progressView"));
    for (QPushButton *arrow : {previousBtn, nextBtn}) {
        arrow->setFixedSize(arrowSize);
        arrow->setIconSize(QSize(40, 40));
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    previousBtn->setObjectName(QStringLiteral("previousPageBtn"));
    previousBtn->setIcon(QIcon(QStringLiteral(":/graphics/application_layout/arrow_left.png")));
    nextBtn->setObjectName(QStringLiteral("nextPageBtn"));
    nextBtn->setIcon(QIcon(QStringLiteral(":/graphics/application_layout/arrow_right.png")));
    connect(previousBtn, &QPushButton::clicked, this, [this] { step(-1); });
    connect(nextBtn, &QPushButton::clicked, this, [this] { step(1); });
    pageLabel->setObjectName(QStringLiteral("progressPageLabel"));
    pageLabel->setFont(QFont(QStringLiteral("Corbel"), 18));
    pageLabel->setStyleSheet(QStringLiteral("color: rgb(255,255,255);"));
    pageLabel->setAlignment(Qt::AlignCenter);
    pageLabel->setMinimumWidth(0);
    pageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    chartView->setObjectName(QStringLiteral("progressChart"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setStyleSheet(QStringLiteral("background: transparent;"));
    summary->setObjectName(QStringLiteral("progressSummary"));
    summary->setFont(QFont(QStringLiteral("Corbel"), 16));
    summary->setStyleSheet(QStringLiteral("color: rgb(235, 235, 235);"));
    summary->setAlignment(Qt::AlignCenter);
    summary->setWordWrap(true);

    auto *pager = new QHBoxLayout;
    pager->setSpacing(20);
    pager->addWidget(previousBtn);
    pager->addWidget(pageLabel, 1);
    pager->addWidget(nextBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 10, 30, 10);
    layout->addLayout(pager);
    layout->addWidget(chartView, 1);
    layout->addWidget(summary);
    sourceNote->setObjectName(QStringLiteral("progressSourceNote"));
    sourceNote->setFont(QFont(QStringLiteral("Corbel"), 14));
    sourceNote->setStyleSheet(QStringLiteral("color: rgb(235, 235, 235);"));
    sourceNote->setAlignment(Qt::AlignCenter);
    sourceNote->setWordWrap(true);
    sourceNote->hide();
    layout->addWidget(sourceNote);
}

void ProgressView::setSourceNote(const QString &text)
{
    sourceNote->setText(text);
    sourceNote->setAccessibleName(text);
    sourceNote->setVisible(!text.isEmpty());
}

void ProgressView::showReading()
{
    summary->setText(tr("Reading the training log..."));
}

void ProgressView::showProgress(const TrainingLog &log, const QDate &today, const QLocale &locale)
{
    shownLog = log;
    shownToday = today;
    shownLocale = locale;
    haveLog = true;
    draw();
}

QVector<int> ProgressView::pages() const
{
    QVector<int> all {WeekPage};
    for (const ScenarioRecord &task : scenarioList)
        all << task.id;
    return all;
}

void ProgressView::showPage(int scenarioId)
{
    shownPage = pages().contains(scenarioId) ? scenarioId : WeekPage;
    draw();
}

void ProgressView::step(int by)
{
    const QVector<int> all = pages();
    const int at = qMax(0, all.indexOf(shownPage));
    shownPage = all.at(((at + by) % all.size() + all.size()) % all.size());
    draw();
}

void ProgressView::draw()
{
    if (!pages().contains(shownPage))
        shownPage = WeekPage;
    const bool tasks = pages().size() > 1;
    previousBtn->setVisible(tasks);
    nextBtn->setVisible(tasks);
    previousBtn->setAccessibleName(tr("Previous page"));
    nextBtn->setAccessibleName(tr("Next page"));
    pageLabel->setText(shownPage == WeekPage ? tr("Training per week") : trainingTitle(shownPage));
    if (!haveLog)
        return;
    QStringList lines;
    QChart *chart = shownPage == WeekPage ? weekChart(&lines) : taskChart(shownPage, &lines);
    QChart *old = chartView->chart();
    chartView->setChart(chart);
    delete old;
    summary->setText(lines.join(QLatin1Char('\n')));
}

QChart *ProgressView::weekChart(QStringList *lines) const
{
    const QLocale &locale = shownLocale;
    const TrainingProgress progress = summarizeTraining(shownLog, shownToday, 12, locale.firstDayOfWeek());
    const QString dayMonth = dayMonthFormat(locale);

    auto *minutes = new QBarSet(tr("Minutes of training"));
    minutes->setColor(barColour);
    minutes->setLabelColor(Qt::white);
    auto *perWeek = new QLineSeries;
    perWeek->setName(tr("Sessions per week"));
    perWeek->setColor(sessionColour);
    perWeek->setPointsVisible(true);
    perWeek->setPointLabelsVisible(true);
    perWeek->setPointLabelsFormat(QStringLiteral("@yPoint"));
    perWeek->setPointLabelsColor(sessionColour);
    QStringList weeks;
    double most = 0;
    int mostSessions = 0;
    for (int i = 0; i < progress.weeks.size(); ++i) {
        const TrainingWeek &week = progress.weeks.at(i);
        const double value = std::round(week.seconds / 6.0) / 10.0;
        *minutes << value;
        most = qMax(most, value);
        perWeek->append(i, week.sessions);
        mostSessions = qMax(mostSessions, week.sessions);
        weeks << locale.toString(week.first, dayMonth);
    }
    auto *series = new QBarSeries;
    series->append(minutes);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);

    QChart *chart = newChart();
    chart->addSeries(series);
    chart->addSeries(perWeek);
    auto *weekAxis = new QBarCategoryAxis;
    weekAxis->append(weeks);
    weekAxis->setLabelsColor(textColour);
    weekAxis->setLabelsFont(chartFont());
    QValueAxis *minuteAxis = valueAxis(tr("minutes"), textColour);
    minuteAxis->setRange(0, qMax(10.0, std::ceil(most * 1.1)));
    minuteAxis->applyNiceNumbers();
    minuteAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(weekAxis, Qt::AlignBottom);
    chart->addAxis(minuteAxis, Qt::AlignLeft);
    series->attachAxis(weekAxis);
    series->attachAxis(minuteAxis);
    QValueAxis *sessionAxis = valueAxis(QString(), sessionColour);
    // Whole sessions at no more than six ticks: more leave a small screen's labels no room.
    const int sessionTop = qMax(5, mostSessions + 1);
    const int sessionStep = (sessionTop + 4) / 5;
    const int sessionTicks = (sessionTop + sessionStep - 1) / sessionStep;
    sessionAxis->setRange(0, sessionTicks * sessionStep);
    sessionAxis->setTickCount(sessionTicks + 1);
    sessionAxis->setLabelFormat(QStringLiteral("%d"));
    sessionAxis->setGridLineVisible(false);
    chart->addAxis(sessionAxis, Qt::AlignRight);
    perWeek->attachAxis(weekAxis);
    perWeek->attachAxis(sessionAxis);

    // The log's total counts from the first logged training; the history's total training time
    // counts from its latest reset, which is named here as well.
    *lines << tr("Longest streak: %n days in a row", nullptr, progress.longestStreakDays);
    if (progress.firstDay.isValid())
        *lines << tr("Since %1: %2 in %n sessions", nullptr, progress.totalSessions)
                      .arg(locale.toString(progress.firstDay, QLocale::ShortFormat), totalTimeText(progress.totalSeconds));
    if (progress.lastReset.isValid())
        *lines << tr("Total training time reset on %1 (it was %2)")
                      .arg(locale.toString(progress.lastReset, QLocale::ShortFormat), totalTimeText(progress.lastResetTotal));
    // Where each task trained stands, side by side; a line breaks between tasks, not inside one.
    QStringList tasks;
    for (const ScenarioRecord &task : scenarioList) {
        const ProficiencyProgress state = proficiencyProgress(task, taskAttempts(shownLog, task.id));
        if (state.attempts > 0) {
            QString line = currentTitle(task) + QStringLiteral(": ") + proficiencyProgressText(state);
            tasks << line.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
        }
    }
    if (!tasks.isEmpty())
        *lines << tasks.join(QStringLiteral("   "));
    return chart;
}

QChart *ProgressView::taskChart(int scenarioId, QStringList *lines) const
{
    const ScenarioRecord *task = scenarioById(scenarioId);
    const TaskChart data = ::taskChart(shownLog, *task);

    auto *times = new QLineSeries;
    times->setName(tr("Time (s)"));
    times->setColor(barColour);
    times->setPointsVisible(true);
    auto *passes = new QScatterSeries;
    passes->setName(QCoreApplication::translate("SimpleListItem", "PASS"));
    passes->setColor(passColour);
    passes->setBorderColor(passColour);
    passes->setMarkerSize(14);
    auto *path = new QLineSeries;
    path->setName(tr("Path (m)"));
    path->setColor(sessionColour);
    path->setPointsVisible(true);
    int longest = data.proficiencySeconds;
    double longestPath = 0;
    for (int i = 0; i < data.attempts.size(); ++i) {
        const TaskChartPoint &point = data.attempts.at(i);
        times->append(i + 1, point.seconds);
        if (point.verdict == Verdict::Pass)
            passes->append(i + 1, point.seconds);
        if (point.pathM >= 0) {
            path->append(i + 1, point.pathM);
            longestPath = qMax(longestPath, point.pathM);
        }
        longest = qMax(longest, point.seconds);
    }
    const int count = qMax(1, data.attempts.size());
    auto *limit = new QLineSeries;
    limit->setName(QCoreApplication::translate("QScenarioFrame", "Proficiency time: %1 s").arg(data.proficiencySeconds));
    QPen dashed(limitColour, 2, Qt::DashLine);
    limit->setPen(dashed);
    limit->append(0.5, data.proficiencySeconds);
    limit->append(count + 0.5, data.proficiencySeconds);

    QChart *chart = newChart();
    chart->addSeries(times);
    chart->addSeries(passes);
    chart->addSeries(limit);
    QValueAxis *attemptAxis = valueAxis(tr("attempt"), textColour);
    attemptAxis->setRange(0.5, count + 0.5);
    attemptAxis->setLabelFormat(QStringLiteral("%d"));
    attemptAxis->setTickType(QValueAxis::TicksDynamic);
    attemptAxis->setTickAnchor(1);
    attemptAxis->setTickInterval(qMax(1, int(std::ceil(count / 10.0))));
    attemptAxis->setGridLineVisible(false);
    QValueAxis *secondAxis = valueAxis(tr("seconds"), textColour);
    secondAxis->setRange(0, std::ceil(longest * 1.1 + 1));
    secondAxis->applyNiceNumbers();
    secondAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(attemptAxis, Qt::AlignBottom);
    chart->addAxis(secondAxis, Qt::AlignLeft);
    for (QXYSeries *series : {static_cast<QXYSeries *>(times), static_cast<QXYSeries *>(passes), static_cast<QXYSeries *>(limit)}) {
        series->attachAxis(attemptAxis);
        series->attachAxis(secondAxis);
    }
    if (data.anyPath) {
        chart->addSeries(path);
        QValueAxis *pathAxis = valueAxis(tr("metres"), sessionColour);
        pathAxis->setRange(0, qMax(1.0, std::ceil(longestPath * 11.0) / 10.0));
        pathAxis->applyNiceNumbers();
        pathAxis->setGridLineVisible(false);
        chart->addAxis(pathAxis, Qt::AlignRight);
        path->attachAxis(attemptAxis);
        path->attachAxis(pathAxis);
    } else {
        delete path;
    }

    if (data.progress.attempts == 0)
        *lines << tr("No training of this task yet");
    else
        *lines << tr("Attempts: %1").arg(data.progress.attempts) + QStringLiteral(" · ")
                + proficiencyProgressText(data.progress);
    return chart;
}
