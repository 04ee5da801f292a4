#pragma once

#include "history/traininglog.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QVector>

// The training log's export for spreadsheets.

// The field separator spreadsheets of that locale expect: ";" where the decimal point is a comma,
// else ",".
QChar csvSeparator(const QLocale &locale);
// The training sessions as CSV for a spreadsheet: a header line, then one line per session. After
// the start, the time, the timer and the recording come the task (its id and its title from
// taskTitles), the answers (separated by spaces), the verdict and whether it was confirmed, and
// the motion figures of each instrument and of both. A free training leaves the task's cells
// empty, a training without motion the motion's. Where the separator is ";" the decimal mark is
// ",", as such spreadsheets expect.
QByteArray trainingLogCsv(const QVector<TrainingSession> &sessions, QChar separator = QLatin1Char(','),
                          const QHash<int, QString> &taskTitles = {});
