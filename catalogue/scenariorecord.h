#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// One text per language slot: 0 English, 1 Polish, 2 German, 3 Russian, 4 Spanish, 5 French.
using SlotTexts = std::array<QString, 6>;

struct SubtitleEntry {
    int values[3] = {0, 0, 0};
    SlotTexts texts;
};

// A training scenario of the catalogue.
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
