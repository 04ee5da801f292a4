/*
 * Registers the bundled faces with Qt's font database, then makes the first family they report the
 * substitute for listed names the system lacks. The result sits in a static string, so a later
 * call returns it without registering again; if no face loads, it stays empty and the next call
 * tries afresh.
 */
#include "base/fonts.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

const char *const bundledFaces[] = {
    ":/fonts/Carlito-Regular.ttf",
    ":/fonts/Carlito-Bold.ttf",
};

const char *const namedFamilies[] = {
    "Corbel",
    "Calibri",
    "Arial",
    "Arial Rounded MT Bold",
    "Malgun Gothic",
};

} // namespace

QString installFonts()
{
    static QString family;
    if (!family.isEmpty())
        return family;

    for (const char *face : bundledFaces) {
        const QString path = QString::fromLatin1(face);
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // One unusable face is skipped, so the other can still supply the family.
        if (id < 0 || families.isEmpty()) {
            qDebug() << "Cannot load font" << path;
            continue;
        }
        if (family.isEmpty())
            family = families.first();
    }
    if (family.isEmpty())
        return family;

    const QFontDatabase database;
    for (const char *named : namedFamilies) {
        const QString name = QString::fromLatin1(named);
        if (!database.hasFamily(name))
            QFont::insertSubstitution(name, family);
    }
    return family;
}
