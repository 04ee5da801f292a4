#include "history/ui/progressview.h"

#include "history/recordings.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

ProgressView::ProgressView(QWidget *parent)
    : QWidget(parent)
    , chartView(new QChartView(this))
    , summary(new QLabel(this))
{
    setObjectName(QStringLiteral("progressView"));
    chartView->setObjectName(QStringLiteral("progressChart"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setStyleSheet(QStringLiteral("background: transparent;"));
    summary->setObjectName(QStringLiteral("progressSummary"));
    summary->setFont(QFont(QStringLiteral("Corbel"), 16));
    summary->setStyleSheet(QStringLiteral("color: rgb(203,203,203);"));
    summary->setAlignment(Qt::AlignCenter);
    summary->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 10, 30, 10);
    layout->addWidget(chartView, 1);
    layout->addWidget(summary);
}

void ProgressView::showReading()
{
    summary->setText(tr("Reading the training log..."));
}

void ProgressView::showProgress(const TrainingLog &log, const QDate &today, const QLocale &locale)
{
    const TrainingProgress progress = summarizeTraining(log, today, 12, locale.firstDayOfWeek());
    const QString dayMonth = dayMonthFormat(locale);

    auto *minutes = new QBarSet(tr("Minutes of training"));
    minutes->setColor(QColor(68, 140, 203));
    minutes->setLabelColor(Qt::white);
    auto *perWeek = new QLineSeries;
    perWeek->setName(tr("Sessions per week"));
    perWeek->setColor(QColor(230, 160, 40));
    perWeek->setPointsVisible(true);
    perWeek->setPointLabelsVisible(true);
    perWeek->setPointLabelsFormat(QStringLiteral("@yPoint"));
    perWeek->setPointLabelsColor(QColor(230, 160, 40));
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

    auto *chart = new QChart;
    chart->addSeries(series);
    chart->addSeries(perWeek);
    chart->setTitle(tr("Training per week"));
    chart->setBackgroundVisible(false);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QColor text(203, 203, 203);
    const QFont font(QStringLiteral("Corbel"), 12);
    chart->setTitleBrush(text);
    chart->setTitleFont(QFont(QStringLiteral("Corbel"), 16));
    chart->legend()->setLabelColor(text);
    chart->legend()->setFont(font);

    auto *weekAxis = new QBarCategoryAxis;
    weekAxis->append(weeks);
    weekAxis->setLabelsColor(text);
    weekAxis->setLabelsFont(font);
    auto *minuteAxis = new QValueAxis;
    minuteAxis->setRange(0, qMax(10.0, std::ceil(most * 1.1)));
    minuteAxis->applyNiceNumbers();
    minuteAxis->setLabelFormat(QStringLiteral("%d"));
    minuteAxis->setLabelsColor(text);
    minuteAxis->setLabelsFont(font);
    minuteAxis->setTitleText(tr("minutes"));
    minuteAxis->setTitleBrush(text);
    minuteAxis->setTitleFont(font);
    chart->addAxis(weekAxis, Qt::AlignBottom);
    chart->addAxis(minuteAxis, Qt::AlignLeft);
    series->attachAxis(weekAxis);
    series->attachAxis(minuteAxis);
    auto *sessionAxis = new QValueAxis;
    sessionAxis->setRange(0, qMax(5, mostSessions + 1));
    sessionAxis->setTickCount(qMin(qMax(5, mostSessions + 1), 10) + 1);
    sessionAxis->setLabelFormat(QStringLiteral("%d"));
    sessionAxis->setLabelsColor(QColor(230, 160, 40));
    sessionAxis->setLabelsFont(font);
    sessionAxis->setGridLineVisible(false);
    chart->addAxis(sessionAxis, Qt::AlignRight);
    perWeek->attachAxis(weekAxis);
    perWeek->attachAxis(sessionAxis);

    QChart *old = chartView->chart();
    chartView->setChart(chart);
    delete old;

    // The log's total counts from the first logged training; the history's total training time
    // counts from its latest reset, which is named here as well.
    QStringList lines;
    lines << tr("Longest streak: %1 days in a row").arg(progress.longestStreakDays);
    if (progress.firstDay.isValid())
        lines << tr("Since %1: %2 in %3 sessions")
                     .arg(locale.toString(progress.firstDay, QLocale::ShortFormat))
                     .arg(durationText(progress.totalSeconds * 1000))
                     .arg(progress.totalSessions);
    if (progress.lastReset.isValid())
        lines << tr("Total training time reset on %1 (it was %2)")
                     .arg(locale.toString(progress.lastReset, QLocale::ShortFormat), secondsToHms(int(progress.lastResetTotal)));
    summary->setText(lines.join(QLatin1Char('\n')));
}
