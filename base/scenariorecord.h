#pragma once

#include "base/enums.h"

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// One text per language slot: 0 English, 1 Polish, 2 German, 3 Russian, 4 Spanish, 5 French,
// 6 Chinese, 7 Portuguese, 8 Japanese: a slot for every interface language. The first six are
// the slots older scenario files have. A text of a single space " " marks a missing translation.
using SlotTexts = std::array<QString, 9>;

struct SubtitleEntry {
    int values[3] = {0, 0, 0};
    SlotTexts texts;
};

// An error check the trainee answers after a training of the task: a yes/no question asked so
// that yes means the check is met ("Knot secure"), or a count of errors, met at zero ("Objects
// dropped out of view").
struct ScenarioCheck {
    enum Kind { YesNo, Count };
    Kind kind = YesNo;
    SlotTexts texts;
};

// A training scenario of the catalogue. The catalogue form copies one into each card it makes.
struct ScenarioRecord {
    int cardId = 0;
    QString author;
    QPixmap image;
    SlotTexts titles;
    SlotTexts descriptions;
    QStringList allowed_tools;
    QString cartidge;
    QStringList resources;
    QString picturePath;
    SlotTexts furtherTexts;
    QStringList resourceFiles;
    QStringList furtherList;
    QMap<int, QVector<SubtitleEntry>> subtitles;
    QString basePath;
    std::array<double, 4> max_fft {};
    std::array<double, 4> max_acc {};
    std::array<double, 4> max_vel {};
    std::array<double, 4> max_eff_vel {};
    std::array<double, 4> max_eff_cnt {};
    std::array<double, 4> max_distance {};
    int max_time = 0; // seconds: the cut-off, where a training of the task ends
    int difficulty = 0;
    char reserved = 0;
    int id = 0;
    bool symmetric = false;
    // The standard of the task: a training passes when it takes at most proficiency_time
    // seconds and every check is met. The trainee is proficient after consecutive_passes passes
    // in a row and then further_passes more passes (in a row or not).
    int proficiency_time = 0;
    QVector<ScenarioCheck> checks;
    int consecutive_passes = 2;
    int further_passes = 0;
};

// Why a scenario file, or its picture, cannot be used: a text of the translation context
// "ScenarioFile" (marked with QT_TRANSLATE_NOOP) and the values for its %1, %2 and %3. The log
// says it in English; the catalogue shows it in the interface language in force.
struct ScenarioFault {
    const char *text = nullptr;
    QStringList arguments;

    bool isNull() const { return text == nullptr; }
    QString english() const;
    QString translated() const;
};

// A file of the instructor's scenario folder the catalogue left out, and why.
struct ScenarioFileProblem {
    QString path;
    ScenarioFault fault;
};

// The training the training screen runs next: a task of the catalogue, named by its scenario's
// id, or a free training; and the timing of that task's trainings, which starts as a countdown
// of the task's cut-off and is kept apart from the user's own timing of free trainings.
struct TrainingTask {
    int scenarioId = -1; // -1: a free training
    TimerType timer = TimerNone;
    qint32 timerSeconds = 0;

    bool isTask() const { return scenarioId >= 0; }
};

// A training of the task: a countdown of its cut-off.
TrainingTask trainingTaskOf(const ScenarioRecord &record);

// The record of scenarioList with that id; null when there is none.
const ScenarioRecord *scenarioById(int id);

// The language slot of an interface language code ("en" 0, "pl" 1, "de" 2, "ru" 3, "es" 4,
// "fr" 5, "cn" 6, "pt" 7, "jp" 8, compared ignoring case); any other code gives 0, English.
int languageSlot(const QString &code);
// The same for a code that must name a slot: -1 for any other code.
int exactLanguageSlot(const QString &code);

// The text to show in currentLanguage: the text of its slot, else the first text in slot order
// that is not missing, else an empty string.
QString currentText(const SlotTexts &texts);

// The title to show in currentLanguage: the title of its slot, else the first title in slot order
// that is not missing, else "<no name>". An empty title counts as present.
QString currentTitle(const ScenarioRecord &record);

// The icon of the record's author: the product icon for "Korvex Training", the user icon for
// anyone else. Stored in the record's image and returned.
QPixmap authorIcon(ScenarioRecord &record);
