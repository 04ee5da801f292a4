/*
 * Draws the training history as a set of pages, one for the weeks and one for each task in
 * scenarioList, with a chart or two, lines of text and a table. showProgress() keeps a copy of the
 * log, the day and the locale, and draw() rebuilds the whole page from these copies whenever the
 * log or the page changes. draw() picks weekChart() or taskChart(), which return new charts and
 * add their text to a list. It then hands the charts to the two chart views, deletes the ones they
 * replace, and lets fillTable() refill the table. Until a log has arrived, draw() sets up just the
 * page title and the arrows.
 */
#include "history/ui/progressview.h"

#include "base/globals.h"
#include "history/trainingsummary.h"
#include "base/trainingtime.h"
#include "scenarios/proficiency.h"
#include "history/recordings.h"
#include "history/taskprogress.h"
#include "style/stationstyle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {
const QColor barColour(40, 110, 175);
const QColor pathColour(230, 160, 40);
const QColor passColour(60, 190, 90);
// Width and height of the arrow buttons: a finger's room.
const QSize arrowSize(72, 56);

QColor textColour()
{
    return StationStyle::color(StationStyle::Text);
}

QFont chartFont()
{
    return StationStyle::font(StationStyle::SmallText);
}

// A chart without a title of its own: the page's title is over it.
QChart *newChart()
{
    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(textColour());
    chart->legend()->setFont(chartFont());
    return chart;
}

QValueAxis *valueAxis(const QString &title)
{
    auto *axis = new QValueAxis;
    axis->setLabelsColor(textColour());
    axis->setLabelsFont(chartFont());
    axis->setGridLineColor(QColor(120, 150, 170, 90));
    if (!title.isEmpty()) {
        axis->setTitleText(title);
        axis->setTitleBrush(textColour());
        axis->setTitleFont(chartFont());
    }
    return axis;
}

// The attempts along the bottom: whole numbers, at most about ten labels.
QValueAxis *attemptAxis(int count)
{
    QValueAxis *axis = valueAxis(QCoreApplication::translate("ProgressView", "attempt"));
    // Half a step of room on either side keeps the first and last markers off the chart's edges:
    // one attempt gives 0.5 to 1.5. The count must be at least 1, or the range has no width.
    axis->setRange(0.5, count + 0.5);
    axis->setLabelFormat(QStringLiteral("%d"));
    // Ticks counted from an anchor at 1 fall on whole attempts although the range starts at 0.5.
    // The interval rounds up, so 25 attempts give a step of 3 and the nine labels 1, 4, 7 up to
    // 25.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(1);
    axis->setTickInterval(qMax(1, int(std::ceil(count / 10.0))));
    axis->setGridLineVisible(false);
    return axis;
}

QLineSeries *thickLine(const QString &name, const QColor &colour)
{
    auto *line = new QLineSeries;
    line->setName(name);
    line->setPen(QPen(colour, ProgressView::LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return line;
}

// Markers of one kind: filled, or open rings in the colour.
QScatterSeries *markers(const QString &name, const QColor &colour, bool filled)
{
    auto *points = new QScatterSeries;
    points->setName(name);
    points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points->setMarkerSize(ProgressView::MarkerSize);
    points->setPen(QPen(colour, 2));
    // Open rings are filled with the screen's colour rather than left without a brush, so a line
    // running beneath them does not show through.
    points->setBrush(filled ? QBrush(colour) : QBrush(StationStyle::color(StationStyle::Screen)));
    return points;
}

void styleChartView(QChartView *view)
{
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background: transparent;"));
    view->setMinimumHeight(180);
}
} // namespace

ProgressView::ProgressView(QWidget *parent)
    : QWidget(parent)
    , previousBtn(new QPushButton(this))
    , pageLabel(new QLabel(this))
    , nextBtn(new QPushButton(this))
    , chartView(new QChartView(this))
    , pathView(new QChartView(this))
    , summary(new QLabel(this))
    , table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("progressView"));
    for (QPushButton *arrow : {previousBtn, nextBtn}) {
        arrow->setFixedSize(arrowSize);
        arrow->setIconSize(QSize(40, 40));
        // A tap on an arrow does not take the keyboard focus from where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    previousBtn->setObjectName(QStringLiteral("previousPageBtn"));
    previousBtn->setIcon(QIcon(QStringLiteral(":/graphics/application_layout/arrow_left.png")));
    nextBtn->setObjectName(QStringLiteral("nextPageBtn"));
    nextBtn->setIcon(QIcon(QStringLiteral(":/graphics/application_layout/arrow_right.png")));
    connect(previousBtn, &QPushButton::clicked, this, [this] { step(-1); });
    connect(nextBtn, &QPushButton::clicked, this, [this] { step(1); });
    pageLabel->setObjectName(QStringLiteral("progressPageLabel"));
    pageLabel->setFont(StationStyle::font(StationStyle::QuestionText, true));
    pageLabel->setStyleSheet(QStringLiteral("color: %1;").arg(StationStyle::css(StationStyle::Text)));
    pageLabel->setAlignment(Qt::AlignCenter);
    pageLabel->setMinimumWidth(0);
    // The label's own text width is ignored in the layout, so a long task title cannot widen the
    // view. It gets what the two arrows leave, through the stretch of 1 in the pager.
    pageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    chartView->setObjectName(QStringLiteral("progressChart"));
    styleChartView(chartView);
    pathView->setObjectName(QStringLiteral("pathChart"));
    styleChartView(pathView);
    // Stays hidden until draw() has a path chart for it. The layout then shares the height between
    // the two chart views.
    pathView->hide();
    summary->setObjectName(QStringLiteral("progressSummary"));
    summary->setFont(StationStyle::font(StationStyle::BodyText));
    summary->setStyleSheet(QStringLiteral("color: %1;").arg(StationStyle::css(StationStyle::Text)));
    summary->setAlignment(Qt::AlignCenter);
    summary->setWordWrap(true);

    table->setObjectName(QStringLiteral("progressTable"));
    table->setColumnCount(5);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(StationStyle::TouchTarget);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setFixedHeight(StationStyle::TouchTarget);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setFont(StationStyle::font(StationStyle::BodyText));
    table->horizontalHeader()->setFont(StationStyle::font(StationStyle::BodyText, true));
    // The order of the arg() calls matters, because each takes the lowest place markers still
    // left: the first call fills %1 to %3, the next the radius at %4, the last the header's colour
    // at %5.
    table->setStyleSheet(QStringLiteral("QTableWidget { background-color: %1; color: %2; border: 1px solid %3; border-radius: %4px; }"
                                        "QTableWidget::item { padding: 0 12px; border-bottom: 1px solid %3; }"
                                        "QHeaderView::section { background-color: %5; color: %2; padding: 0 12px; border: none; }"
                                        "QScrollBar:vertical { width: 48px; background: %1; }"
                                        "QScrollBar::handle:vertical { background: %3; min-height: 48px; border-radius: 6px; }"
                                        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }")
                             .arg(StationStyle::css(StationStyle::ControlFill), StationStyle::css(StationStyle::Text),
                                  StationStyle::css(StationStyle::ControlEdge))
                             .arg(StationStyle::ControlRadius)
                             .arg(StationStyle::css(StationStyle::ListRow)));
    // Dragging with the left button, or with a finger that arrives as one, scrolls the table. The
    // gesture goes on the viewport because that is the widget which receives the presses.
    QScroller::grabGesture(table->viewport(), QScroller::LeftMouseButtonGesture);
    table->hide();

    auto *pager = new QHBoxLayout;
    pager->setSpacing(20);
    pager->addWidget(previousBtn);
    pager->addWidget(pageLabel, 1);
    pager->addWidget(nextBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 10, 30, 10);
    layout->addLayout(pager);
    layout->addWidget(chartView, 1);
    layout->addWidget(pathView, 1);
    layout->addWidget(summary);
    layout->addWidget(table, 2);
}

void ProgressView::showReading()
{
    // The text stands until the next draw() with a log writes the page's own lines over it. That
    // can also be a step to another page while the reading goes on.
    summary->setText(tr("Reading the training log..."));
}

void ProgressView::showProgress(const TrainingLog &log, const QDate &today, const QLocale &locale)
{
    // Copies are kept because stepping to another page draws again from them, long after this call
    // has returned. The flag must be set before draw(), which otherwise stops after the title and
    // the arrows.
    shownLog = log;
    shownToday = today;
    shownLocale = locale;
    haveLog = true;
    draw();
}

QVector<int> ProgressView::pages() const
{
    // The list is built anew at each call, so it follows scenarioList as it is now. WeekPage
    // shares one number space with the task ids, so no task may have the id -1.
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
    // A page that has left the catalogue is not found and gives -1, which counts here as the first
    // page.
    const int at = qMax(0, all.indexOf(shownPage));
    // Wraps around at both ends. In C++ the remainder of a negative number is negative, hence the
    // size added before the second remainder: with 5 pages, going back from page 0 gives -1, then
    // 4, the last page. Going on from page 4 gives 5, then 0.
    shownPage = all.at(((at + by) % all.size() + all.size()) % all.size());
    draw();
}

void ProgressView::draw()
{
    // scenarioList may have changed since the page was chosen. The check comes before the title
    // and the chart, which both look the task up by this id.
    if (!pages().contains(shownPage))
        shownPage = WeekPage;
    // With an empty catalogue there is just the week page and nothing to step to.
    const bool tasks = pages().size() > 1;
    previousBtn->setVisible(tasks);
    nextBtn->setVisible(tasks);
    previousBtn->setAccessibleName(tr("Previous page"));
    nextBtn->setAccessibleName(tr("Next page"));
    pageLabel->setText(shownPage == WeekPage ? tr("Training per week") : trainingTitle(shownPage));
    if (!haveLog)
        return;
    QStringList lines;
    // taskChart() sets this when the task has a tracked path. The week page leaves it null, which
    // hides the second chart view below.
    QChart *path = nullptr;
    QChart *chart = shownPage == WeekPage ? weekChart(&lines) : taskChart(shownPage, &lines, &path);
    // setChart() takes ownership of the new chart and gives the old one back to the caller, so the
    // old one is fetched before the exchange and deleted after it. Deleting it first would leave
    // the view pointing at a dead chart. Without a path, the view gets an empty chart, so the
    // previous task's path does not linger in it.
    for (auto pair : {std::make_pair(chartView, chart), std::make_pair(pathView, path)}) {
        QChart *old = pair.first->chart();
        pair.first->setChart(pair.second ? pair.second : new QChart);
        delete old;
    }
    pathView->setVisible(path != nullptr);
    summary->setText(lines.join(QLatin1Char('\n')));
    fillTable();
}

void ProgressView::fillTable()
{
    // Task pages get an empty list, which hides the table and drops its rows. On the week page the
    // table is hidden too when there are no summaries to show.
    const QVector<TaskSummary> rows = shownPage == WeekPage ? taskSummaries(shownLog, scenarioList) : QVector<TaskSummary>();
    table->setVisible(!rows.isEmpty());
    table->clearContents();
    table->setRowCount(rows.size());
    table->setHorizontalHeaderLabels({tr("Task"), tr("Attempts"), tr("Best time"), tr("State"), tr("Proficient since")});
    for (int r = 0; r < rows.size(); ++r) {
        const TaskSummary &row = rows.at(r);
        // A negative best time means there is none and an invalid date means the task is not
        // proficient, so both show a dash. The order of the cells must match the header labels
        // above.
        const QStringList cells {trainingTitle(row.scenarioId), QString::number(row.progress.attempts),
                                 row.progress.bestSeconds >= 0 ? trainingTimeText(row.progress.bestSeconds) : QStringLiteral("–"),
                                 proficiencyStateText(row.progress),
                                 row.proficientOn.isValid() ? shownLocale.toString(row.proficientOn, QLocale::ShortFormat)
                                                            : QStringLiteral("–")};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // Column 3 is the state; it is coloured once the task is proficient. Moving the
            // columns means changing this number too.
            if (c == 3 && row.progress.proficient())
                item->setForeground(StationStyle::color(StationStyle::WithinText));
            // The table takes ownership of the item and deletes it when the contents are cleared
            // or the rows are removed.
            table->setItem(r, c, item);
        }
    }
    // All the rows while they fit in a third of the screen's height; the table scrolls beyond.
    const int all = table->horizontalHeader()->height() + rows.size() * StationStyle::TouchTarget + 2;
    // The room for the header and two rows is a floor, used even where a third of the screen is
    // less. If TouchTarget were 50, ten rows would need 50 + 500 + 2 = 552; on a screen 900 high
    // the limit is 300, and the floor of 152 does not come into play. The 2 is for the table's
    // border of 1 pixel above and below.
    table->setMaximumHeight(qMax(table->horizontalHeader()->height() + 2 * StationStyle::TouchTarget + 2,
                                 qMin(all, screenGeometry.height() / 3)));
}

QChart *ProgressView::weekChart(QStringList *lines)
{
    const QLocale &locale = shownLocale;
    // The locale decides on which day a week starts, so the same log can give different bars in
    // another language.
    const TrainingProgress progress = summarizeTraining(shownLog, shownToday, 12, locale.firstDayOfWeek());
    const QString dayMonth = dayMonthFormat(locale);

    auto *minutes = new QBarSet(tr("Minutes of training"));
    minutes->setColor(barColour);
    minutes->setBorderColor(barColour);
    minutes->setLabelColor(textColour());
    minutes->setLabelFont(chartFont());
    QStringList weeks;
    double most = 0;
    for (const TrainingWeek &week : progress.weeks) {
        // Seconds become minutes rounded to a tenth: 100 seconds give 16.67, rounded to 17, so 1.7
        // minutes.
        const double value = std::round(week.seconds / 6.0) / 10.0;
        *minutes << value;
        most = qMax(most, value);
        // A category axis needs labels that differ from each other. Twelve weeks are shorter than
        // a year, so a day and month without the year do not repeat; a span of more than a year
        // could.
        weeks << locale.toString(week.first, dayMonth);
    }
    auto *series = new QBarSeries;
    series->append(minutes);
    series->setLabelsVisible(true);
    // Above the bars, where nothing else is drawn.
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // These are significant digits, not decimals: four of them keep the tenth up to 999.9 minutes.
    series->setLabelsPrecision(4);

    QChart *chart = newChart();
    chart->addSeries(series);
    auto *weekAxis = new QBarCategoryAxis;
    weekAxis->append(weeks);
    weekAxis->setLabelsColor(textColour());
    weekAxis->setLabelsFont(chartFont());
    weekAxis->setGridLineVisible(false);
    QValueAxis *minuteAxis = valueAxis(tr("minutes"));
    // Room above the highest bar for its label.
    minuteAxis->setRange(0, qMax(10.0, std::ceil(most * 1.25)));
    // Must follow setRange(), since it widens the range just set to round tick values. A highest
    // bar of 40 minutes asks for 50 first; weeks without training ask for 10, so the axis keeps a
    // height.
    minuteAxis->applyNiceNumbers();
    minuteAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(weekAxis, Qt::AlignBottom);
    chart->addAxis(minuteAxis, Qt::AlignLeft);
    // A series can be attached to an axis only after both have been added to the same chart.
    series->attachAxis(weekAxis);
    series->attachAxis(minuteAxis);

    // The log's total counts from the first logged training; the history's total training time
    // counts from its latest reset, which is named here as well.
    *lines << tr("Longest streak: %n days in a row", nullptr, progress.longestStreakDays);
    // An invalid first day means the log holds no session, so the line is left out. tr() puts the
    // session count in for %n and picks its plural form; %1 and %2 remain for arg().
    if (progress.firstDay.isValid())
        *lines << tr("Since %1: %2 in %n sessions", nullptr, progress.totalSessions)
                      .arg(locale.toString(progress.firstDay, QLocale::ShortFormat), totalTimeText(progress.totalSeconds));
    if (progress.lastReset.isValid())
        *lines << tr("Total training time reset on %1 (it was %2)")
                      .arg(locale.toString(progress.lastReset, QLocale::ShortFormat), totalTimeText(progress.lastResetTotal));
    return chart;
}

// Builds the chart of times and, where a path was tracked, a second chart through pathChart, which
// is otherwise left as the caller set it. The caller owns both charts. The id must be one that
// scenarioById() finds, since its result is used without a test; draw() passes ids taken from
// scenarioList.
QChart *ProgressView::taskChart(int scenarioId, QStringList *lines, QChart **pathChart) const
{
    const ScenarioRecord *task = scenarioById(scenarioId);
    // The leading colons call the free function that gathers the task's data from the log. Without
    // them the name would mean this method.
    const TaskChart data = ::taskChart(shownLog, *task);

    QLineSeries *times = thickLine(tr("Time (s)"), barColour);
    QScatterSeries *passes = markers(QCoreApplication::translate("SimpleListItem", "PASS"), passColour, true);
    QScatterSeries *others = markers(tr("Not passed"), textColour(), false);
    QLineSeries *path = thickLine(tr("Path (m)"), pathColour);
    QScatterSeries *pathPoints = markers(tr("Path (m)"), pathColour, true);
    // Starting from the proficiency time keeps the top of the band inside the chart even when the
    // attempts were all faster.
    int longest = data.proficiencySeconds;
    double longestPath = 0;
    for (int i = 0; i < data.attempts.size(); ++i) {
        const TaskChartPoint &point = data.attempts.at(i);
        times->append(i + 1, point.seconds);
        (point.verdict == Verdict::Pass ? passes : others)->append(i + 1, point.seconds);
        // A negative path means that none was tracked for this attempt. It gets no point, and the
        // line joins its neighbours across the gap, each still at its own attempt number.
        if (point.pathM >= 0) {
            path->append(i + 1, point.pathM);
            pathPoints->append(i + 1, point.pathM);
            longestPath = qMax(longestPath, point.pathM);
        }
        longest = qMax(longest, point.seconds);
    }
    // Without attempts the axis still runs from 0.5 to 1.5, so the band can be seen on an
    // otherwise empty chart.
    const int count = qMax(1, data.attempts.size());
    // The band of times that pass, from nothing up to the proficiency time.
    auto *limit = new QLineSeries;
    // The two ends match the range of attemptAxis(), so the band fills the chart's full width: 0.5
    // to 8.5 for eight attempts.
    limit->append(0.5, data.proficiencySeconds);
    limit->append(count + 0.5, data.proficiencySeconds);
    auto *band = new QAreaSeries(limit);
    // The area series does not own the line it fills below: it goes with it.
    limit->setParent(band);
    band->setName(QCoreApplication::translate("QScenarioFrame", "Proficiency time: %1 s").arg(data.proficiencySeconds));
    band->setColor(QColor(60, 190, 90, 70));
    band->setBorderColor(passColour);
    band->setPen(QPen(passColour, 2, Qt::DashLine));

    QChart *chart = newChart();
    // Added from back to front: the band lies under the line and the markers lie over both.
    chart->addSeries(band);
    chart->addSeries(times);
    chart->addSeries(others);
    chart->addSeries(passes);
    QValueAxis *attempts = attemptAxis(count);
    QValueAxis *secondAxis = valueAxis(tr("seconds"));
    // A tenth of room above the longest time, plus 1 so that the range has a height even when the
    // longest is 0. A longest time of 95 seconds gives 104.5 + 1, rounded up to 106.
    secondAxis->setRange(0, std::ceil(longest * 1.1 + 1));
    secondAxis->applyNiceNumbers();
    secondAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(attempts, Qt::AlignBottom);
    chart->addAxis(secondAxis, Qt::AlignLeft);
    // The band, the line and both kinds of markers share one pair of axes, so a marker's height
    // can be read against the band.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(attempts);
        series->attachAxis(secondAxis);
    }
    // The line between attempts says nothing of its own: the legend names the markers.
    chart->legend()->markers(times).first()->setVisible(false);

    if (data.anyPath) {
        QChart *other = newChart();
        other->addSeries(path);
        other->addSeries(pathPoints);
        QValueAxis *pathAttempts = attemptAxis(count);
        QValueAxis *pathAxis = valueAxis(tr("Path (m)"));
        // The factor 11 with the division by 10 adds a tenth of room and rounds up to one decimal:
        // 12.34 m gives 135.74, then 136, so 13.6 m. Very short paths still get an axis up to 1 m.
        pathAxis->setRange(0, qMax(1.0, std::ceil(longestPath * 11.0) / 10.0));
        pathAxis->applyNiceNumbers();
        other->addAxis(pathAttempts, Qt::AlignBottom);
        other->addAxis(pathAxis, Qt::AlignLeft);
        for (QAbstractSeries *series : other->series()) {
            series->attachAxis(pathAttempts);
            series->attachAxis(pathAxis);
        }
        // One measure, named by its axis.
        other->legend()->setVisible(false);
        *pathChart = other;
    } else {
        // These two were made before it was known whether a path exists. No chart has taken them
        // over in this branch, so they must be deleted here; in the other branch the chart owns
        // them.
        delete path;
        delete pathPoints;
    }

    if (data.progress.attempts == 0)
        *lines << tr("No training of this task yet");
    else
        *lines << tr("Attempts: %1").arg(data.progress.attempts) + QStringLiteral(" · ")
                + proficiencyProgressText(data.progress);
    return chart;
}
