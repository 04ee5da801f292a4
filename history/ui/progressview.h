#pragma once

#include "history/traininglog.h"

#include <QWidget>

class QLabel;
namespace QtCharts {
class QChartView;
}

// Training over time for the history screen: minutes of training per week for the last twelve
// weeks as a bar chart, the sessions of each week under its bar, the longest run of training days,
// the totals since the first logged day and the latest reset of the total training time. Dates,
// week labels and the first day of a week follow the locale of the interface language.
class ProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressView(QWidget *parent = nullptr);

    // Says that the log is being read; the chart stays as it was.
    void showReading();
    // Shows the log as of today, with the texts of the current language and the locale's dates.
    void showProgress(const TrainingLog &log, const QDate &today, const QLocale &locale);

private:
    QtCharts::QChartView *chartView;
    QLabel *summary;
};
