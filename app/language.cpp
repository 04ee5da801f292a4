/*
 * Maps languages to two-letter codes and back, and switches the application's translation. A code
 * from the configuration goes through languageFromCode to applyConfigLanguage, then applyLanguage
 * sets the global currentLanguage, writes its code to the configuration file and reloads the
 * caller's translator. Unknown values and codes fall back to English.
 */
#include "app/language.h"

#include "app/config.h"
#include "app/globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace {

struct LanguageEntry {
    Language language;
    const char *code;
};

// The order in which a code is looked up.
const LanguageEntry lookupOrder[] = {
    {PL, "pl"}, {RU, "ru"}, {DE, "de"}, {CN, "cn"}, {PT, "pt"}, {FR, "fr"}, {ES, "es"}, {JP, "jp"},
};

// Codes by enumeration value.
const char *const codes[] = {"en", "pl", "cn", "pt", "ru", "de", "jp", "es", "fr"};

bool isLanguage(int value)
{
    // Guards the indexing of codes, so EN and FR must stay the first and last languages and match
    // the ends of that table.
    return value >= EN && value <= FR;
}

} // namespace

QString languageCode(Language language)
{
    return QString::fromLatin1(isLanguage(language) ? codes[language] : codes[EN]);
}

QString languageCode()
{
    return languageCode(currentLanguage);
}

Language languageFromCode(const QString &code)
{
    for (const LanguageEntry &entry : lookupOrder) {
        if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
            return entry.language;
    }
    return EN;
}

QString translationFile(Language language)
{
    if (!isLanguage(language))
        return QString();
    return QStringLiteral(":/qm/") + QLatin1String(codes[language]) + QStringLiteral(".qm");
}

void applyLanguage(QTranslator &translator, Language language)
{
    // Must be set before languageCode(), which reads this global to get the code that is saved.
    currentLanguage = language;
    setConfigElement(configPath, QStringLiteral("language"), languageCode());
    QCoreApplication::removeTranslator(&translator);
    qDebug() << "trying to change language";
    // A file that cannot be loaded leaves the translator empty: the source texts are shown.
    if (isLanguage(language) && !translator.load(translationFile(language)))
        qDebug() << "cannot load translation" << translationFile(language);
    QCoreApplication::installTranslator(&translator);
}

void applyConfigLanguage(QTranslator &translator)
{
    // The code is written back in normal form: "PL" is saved as "pl", and an unrecognised code as
    // "en".
    currentLanguage = languageFromCode(configLanguage);
    applyLanguage(translator, currentLanguage);
}
