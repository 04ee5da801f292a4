#pragma once

#include "history/traininglog.h"

#include <QWidget>

class QLabel;
namespace QtCharts {
class QChartView;
}

// Training over time for the history screen: minutes of training per week for the last twelve
// weeks as a bar chart, the sessions of each week under its bar, the longest run of training days
// and the totals.
class ProgressView : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressView(QWidget *parent = nullptr);

    // Shows the sessions as of today, with the texts of the current language.
    void showProgress(const QVector<TrainingSession> &sessions, const QDate &today);

private:
    QtCharts::QChartView *chartView;
    QLabel *summary;
};
