#pragma once

#include "base/enums.h"

#include <QLocale>
#include <QString>

class QTranslator;

// Interface languages: one language is in force for the whole station at a time. It is kept in
// config.xml (element "language", as a two-letter code) and applied by loading its compiled
// translation file into the main window's translator.

// The code of a language ("en", "pl", "cn", "pt", "ru", "de", "jp", "es", "fr"); a value
// outside the enumeration gives "en".
QString languageCode(Language language);

// The code of currentLanguage.
QString languageCode();

// The name of a language in that language ("Polski", "日本語"), as a language list shows it to
// someone who reads no other; a value outside the enumeration gives English's.
QString nativeLanguageName(Language language);

// The language of a code, compared ignoring case; an unknown or empty code gives EN.
Language languageFromCode(const QString &code);

// The conventions of a language (dates, the first day of the week, the decimal point): the
// system's locale when it speaks that language, else the language's usual country (en_US, pl_PL,
// zh_CN, pt_PT, ru_RU, de_DE, ja_JP, es_ES, fr_FR).
QLocale languageLocale(Language language);

// The translation file of a language in the resource bundle (":/qm/pl.qm"); empty for a value
// outside the enumeration.
QString translationFile(Language language);

// Qt's own catalogue for a language in Qt's translations folder (".../qtbase_pl.qm"); empty for
// English and for a value outside the enumeration.
QString qtTranslationFile(Language language);

// Makes a language the one in force: currentLanguage, its code written to config.xml, and its
// translation file loaded into translator, which is installed in the application again. Qt's own
// catalogue for the language is switched with it; where there is none, Qt's texts stay English.
void applyLanguage(QTranslator &translator, Language language);

// Applies the language named by configLanguage.
void applyConfigLanguage(QTranslator &translator);
