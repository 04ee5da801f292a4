#pragma once

#include "history/traininglog.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
namespace QtCharts {
class QChart;
class QChartView;
}

// Training over time for the history screen. Its first page is the training per week: minutes of
// training per week for the last twelve weeks as bars labelled above them, the longest run of
// training days, the totals since the first logged day, the latest reset of the total training
// time, and a table of the tasks trained (task, attempts, best time, state, the day proficiency
// was reached) that scrolls by touch. Then one page per task of the catalogue: the time of each
// attempt (passes filled, the others open) over a shaded band up to the task's proficiency time,
// the instruments' path in a chart of its own where it was tracked, and the task's proficiency.
// Each chart shows one measure on one axis. Two arrow buttons step through the pages. Dates, week
// labels and the first day of a week follow the locale of the interface language.
class ProgressView : public QWidget
{
    Q_OBJECT
public:
    // The page of the training per week.
    static constexpr int WeekPage = -1;
    // Width of the charts' lines and size of their markers.
    static constexpr int LineWidth = 4;
    static constexpr int MarkerSize = 10;

    explicit ProgressView(QWidget *parent = nullptr);

    // Says that the log is being read; the chart stays as it was.
    void showReading();
    // Shows the log as of today, with the texts of the current language and the locale's dates,
    // on the page shown before.
    void showProgress(const TrainingLog &log, const QDate &today, const QLocale &locale);
    // Says where the trainings shown come from, under the chart ("as of" a copy of the lab's);
    // empty hides it.
    void setSourceNote(const QString &text);
    // The page shown: WeekPage or a task's scenario id.
    int page() const { return shownPage; }
    // Shows the page of that task (a task the catalogue does not hold shows the week).
    void showPage(int scenarioId);

private:
    // The pages in order: WeekPage, then the catalogue's tasks.
    QVector<int> pages() const;
    void step(int by);
    void draw();
    QtCharts::QChart *weekChart(QStringList *lines);
    QtCharts::QChart *taskChart(int scenarioId, QStringList *lines, QtCharts::QChart **pathChart) const;
    void fillTable();

    QPushButton *previousBtn;
    QLabel *pageLabel;
    QPushButton *nextBtn;
    QtCharts::QChartView *chartView;
    QtCharts::QChartView *pathView;
    QLabel *summary;
    QTableWidget *table;
    QLabel *sourceNote;
    TrainingLog shownLog;
    QDate shownToday;
    QLocale shownLocale;
    bool haveLog = false;
    int shownPage = WeekPage;
};
