/*
 * Chooses which of a scenario's texts to show, finds records by id and words the faults of
 * scenario files. currentText and currentTitle both go through textInForce, which turns
 * currentLanguage into a slot by way of languageCode and languageSlot. The globals currentLanguage
 * and scenarioList are read at each call, so after a change of language the texts must be asked
 * for again.
 */
#include "base/scenariorecord.h"

#include "base/globals.h"
#include "base/language.h"

#include <QCoreApplication>

namespace {

// A code's position here is its index into SlotTexts, so the order must match the slots there:
// "de" gives 2.
const char *const slotCodes[] = {"en", "pl", "de", "ru", "es", "fr", "cn", "pt", "jp"};

bool isMissing(const QString &text)
{
    return text == QLatin1String(" ");
}

// The text of the slot of currentLanguage, else the first one present; null when all are missing.
const QString *textInForce(const SlotTexts &texts)
{
    const QString &own = texts[languageSlot(languageCode(currentLanguage))];
    if (!isMissing(own))
        return &own;
    for (const QString &text : texts) {
        if (!isMissing(text))
            return &text;
    }
    return nullptr;
}

// The text with its values put in, each once: a value holding "%1" is not taken for a place.
QString withArguments(const QString &text, const QStringList &values)
{
    switch (values.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(values[0]);
    case 2:
        // This overload fills the places in one pass; chained calls would look for places inside
        // the first value too.
        return text.arg(values[0], values[1]);
    default:
        return text.arg(values[0], values[1], values[2]);
    }
}

} // namespace

QString ScenarioFault::english() const
{
    return text ? withArguments(QString::fromUtf8(text), arguments) : QString();
}

QString ScenarioFault::translated() const
{
    return text ? withArguments(QCoreApplication::translate("ScenarioFile", text), arguments) : QString();
}

TrainingTask trainingTaskOf(const ScenarioRecord &record)
{
    TrainingTask task;
    task.scenarioId = record.id;
    task.timer = TimerCountdown;
    task.timerSeconds = record.max_time;
    return task;
}

const ScenarioRecord *scenarioById(int id)
{
    for (const ScenarioRecord &record : qAsConst(scenarioList)) {
        if (record.id == id)
            return &record;
    }
    // A pointer returned above leads into scenarioList itself, so it must not be kept across a
    // change of the list.
    return nullptr;
}

int exactLanguageSlot(const QString &code)
{
    for (int slot = 0; slot < int(std::size(slotCodes)); ++slot) {
        if (code.compare(QLatin1String(slotCodes[slot]), Qt::CaseInsensitive) == 0)
            return slot;
    }
    return -1;
}

int languageSlot(const QString &code)
{
    // The -1 of an unknown code becomes 0, which keeps the result a valid index into SlotTexts.
    return qMax(0, exactLanguageSlot(code));
}

QString currentText(const SlotTexts &texts)
{
    const QString *text = textInForce(texts);
    return text ? *text : QString();
}

QString currentTitle(const ScenarioRecord &record)
{
    const QString *title = textInForce(record.titles);
    return title ? *title : QStringLiteral("<no name>");
}

QPixmap authorIcon(ScenarioRecord &record)
{
    // The author must match exactly, case included; the icon replaces whatever image the record
    // held.
    record.image = QPixmap(record.author == QLatin1String("Korvex Training")
                               ? QStringLiteral(":/graphics/common_icons/korvex_icon.png")
                               : QStringLiteral(":/graphics/common_icons/user_icon.png"));
    return record.image;
}
