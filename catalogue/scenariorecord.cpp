/*
 * Turns a language code into a slot index, reads the title at that slot with a fallback through
 * the others, and picks the author's icon.
 */
#include "catalogue/scenariorecord.h"

#include "app/globals.h"
#include "app/language.h"

namespace {

// A code's index is its slot in SlotTexts, so both orders must agree: "DE" gives 2.
const char *const slotCodes[] = {"en", "pl", "de", "ru", "es", "fr"};

bool isMissing(const QString &text)
{
    return text == QLatin1String(" ");
}

} // namespace

int languageSlot(const QString &code)
{
    for (int slot = 0; slot < int(std::size(slotCodes)); ++slot) {
        if (code.compare(QLatin1String(slotCodes[slot]), Qt::CaseInsensitive) == 0)
            return slot;
    }
    return 0;
}

QString currentTitle(const ScenarioRecord &record)
{
    const QString &own = record.titles[languageSlot(languageCode(currentLanguage))];
    if (!isMissing(own))
        return own;
    // With Polish current, the titles " ", " ", "Naht" skip slots 0 and 1 and return slot 2.
    for (const QString &title : record.titles) {
        if (!isMissing(title))
            return title;
    }
    return QStringLiteral("<no name>");
}

QPixmap authorIcon(ScenarioRecord &record)
{
    record.image = QPixmap(record.author == QLatin1String("Korvex Training")
                               ? QStringLiteral(":/graphics/common_icons/korvex_icon.png")
                               : QStringLiteral(":/graphics/common_icons/user_icon.png"));
    return record.image;
}
