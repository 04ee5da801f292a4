#pragma once

#include "base/scenariorecord.h"
#include "history/traininglog.h"
#include "lab/trainees.h"

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QVector>

// A trainee's report for an instructor to sign, as a PDF (Qt's own PDF writer): the station, the
// trainee, the period of the trainings logged, per task of the catalogue the attempts, passes,
// best and last times and the day proficiency was reached, a chart of each trained task's times
// against its proficiency time with the instruments' path where it was tracked, and lines for the
// instructor's name, the date and the signature. And the whole lab as one CSV.

struct ReportContent {
    QString station;
    Trainee trainee;
    TrainingLog log;
    QVector<ScenarioRecord> tasks;
    QHash<int, QString> titles; // the tasks' titles in the interface language, by id
    QLocale locale;
};

// The report as PDF bytes; any thread (it paints into memory).
QByteArray traineeReportPdf(const ReportContent &content);

// The name a trainee's report is saved under.
QString reportFileName(const QString &trainee);

// One row per training of every trainee: the training log's export columns after the trainee's
// name. Any thread.
QByteArray labCsv(const TraineeSource &source, QChar separator, const QHash<int, QString> &taskTitles);
