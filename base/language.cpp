#include "base/language.h"

#include "base/config.h"
#include "base/globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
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

// The locale part of Qt's own catalogue by enumeration value. English needs none: Qt's source
// texts are English. Qt ships no European Portuguese catalogue for its widgets; the Brazilian
// one uses the same words in the folder chooser ("Pasta", "Cancelar", "Escolher").
const char *const qtLocales[] = {"", "pl", "zh_CN", "pt_BR", "ru", "de", "ja", "es", "fr"};

bool isLanguage(int value)
{
    return value >= EN && value <= FR;
}

// Qt's own texts (file and folder choosers, standard buttons) in the language in force; installed
// before the station's translator, which is therefore searched first.
QTranslator &qtTranslator()
{
    static QTranslator translator;
    return translator;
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

QString nativeLanguageName(Language language)
{
    static const char *const names[] = {
        "English", "Polski", "中文", "Português", "Русский", "Deutsch", "日本語", "Español", "Français",
    };
    return QString::fromUtf8(names[isLanguage(language) ? language : EN]);
}

Language languageFromCode(const QString &code)
{
    for (const LanguageEntry &entry : lookupOrder) {
        if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
            return entry.language;
    }
    return EN;
}

QLocale languageLocale(Language language)
{
    static const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Polish, QLocale::Poland),
        QLocale(QLocale::Chinese, QLocale::China),        QLocale(QLocale::Portuguese, QLocale::Portugal),
        QLocale(QLocale::Russian, QLocale::Russia),       QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Japanese, QLocale::Japan),       QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::French, QLocale::France),
    };
    const QLocale &usual = locales[isLanguage(language) ? language : EN];
    const QLocale system = QLocale::system();
    return system.language() == usual.language() ? system : usual;
}

QString translationFile(Language language)
{
    if (!isLanguage(language))
        return QString();
    return QStringLiteral(":/qm/") + QLatin1String(codes[language]) + QStringLiteral(".qm");
}

QString qtTranslationFile(Language language)
{
    if (!isLanguage(language) || language == EN)
        return QString();
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
        + QLatin1String(qtLocales[language]) + QStringLiteral(".qm");
}

void applyLanguage(QTranslator &translator, Language language)
{
    currentLanguage = language;
    setConfigElement(configPath, QStringLiteral("language"), languageCode());
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator());
    qDebug() << "trying to change language";
    // Without Qt's catalogue for the language, Qt's own texts stay English.
    const QString qtFile = qtTranslationFile(language);
    if (!qtFile.isEmpty()) {
        if (qtTranslator().load(qtFile))
            QCoreApplication::installTranslator(&qtTranslator());
        else
            qDebug() << "cannot load translation" << qtFile;
    }
    // A file that cannot be loaded leaves the translator empty: the source texts are shown.
    if (isLanguage(language) && !translator.load(translationFile(language)))
        qDebug() << "cannot load translation" << translationFile(language);
    QCoreApplication::installTranslator(&translator);
}

void applyConfigLanguage(QTranslator &translator)
{
    currentLanguage = languageFromCode(configLanguage);
    applyLanguage(translator, currentLanguage);
}
