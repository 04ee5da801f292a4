#pragma once

#include "base/scenariorecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Scenario files: one XML file per training task, UTF-8. The station's own tasks are in the
// resource bundle (":/scenarios/"); an instructor adds tasks as files in the data location's
// "Korvex/Meridan/Scenarios/" folder. A file the station cannot use is skipped with one line on
// the debug log naming it, and the catalogue says which and why; the others are still listed.
namespace ScenarioFile {

constexpr int MaxBytes = 64 * 1024;
constexpr int MaxDepth = 8;
constexpr int MaxChecks = 8;
// Files read from the data location's folder, in name order; more are left out with a log line.
constexpr int MaxExtraFiles = 100;
// The longest cut-off a countdown can hold: one second short of a day.
constexpr int MaxSeconds = 24 * 3600 - 1;

// Why the bytes are not a usable scenario (in a few words), or a null fault when they are one,
// then read into record. A relative picture path is taken from basePath.
ScenarioFault parse(const QByteArray &bytes, const QString &basePath, ScenarioRecord *record);

// The same for the file at path, read from its folder.
ScenarioFault read(const QString &path, ScenarioRecord *record);

} // namespace ScenarioFile

// The scenario folder below a data location: location + "Korvex/Meridan/Scenarios/".
QString scenariosPathOf(const QString &location);

// The scenarios of the catalogue: the station's own, then the "*.xml" files of folder (when it
// is not empty) in name order. A damaged file, or one whose id an earlier file has taken, is
// skipped with one log line, and listed in problems (when given) with the reason, for the
// instructor. Each record's cardId is its place in the list.
QVector<ScenarioRecord> loadScenarios(const QString &folder, QVector<ScenarioFileProblem> *problems = nullptr);
