#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// One text per language slot: 0 English, 1 Polish, 2 German, 3 Russian, 4 Spanish, 5 French.
// A text of a single space " " marks a missing translation.
using SlotTexts = std::array<QString, 6>;

struct SubtitleEntry {
    int values[3] = {0, 0, 0};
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
    int max_time = 0;
    int difficulty = 0;
    char reserved = 0;
    int id = 0;
    bool symmetric = false;
};

// The language slot of an interface language code ("en" 0, "pl" 1, "de" 2, "ru" 3, "es" 4,
// "fr" 5, compared ignoring case); a language without a slot of its own gives 0, English.
int languageSlot(const QString &code);

// The title to show in currentLanguage: the title of its slot, else the first title in slot order
// that is not missing, else "<no name>". An empty title counts as present.
QString currentTitle(const ScenarioRecord &record);

// The icon of the record's author: the product icon for "Korvex Training", the user icon for
// anyone else. Stored in the record's image and returned.
QPixmap authorIcon(ScenarioRecord &record);
