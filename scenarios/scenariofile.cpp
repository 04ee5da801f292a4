/*
 * Turns scenario XML files into ScenarioRecords, or into a fault that says why a file was refused.
 * loadScenarios gathers the paths and gives each to read, which passes a bounded number of bytes
 * to parse. There structureDamage walks the whole document first, then a fresh reader goes through
 * it again to fill a local record, copied out only when everything holds. The helpers that take
 * the reader share its position: on success each must leave it at the end of its own element, or
 * the caller's loop would lose its place among the siblings.
 */
#include "scenarios/scenariofile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace {

// The closing slash matters: file names are appended to this directly.
const QString shippedFolder = QStringLiteral(":/scenarios/");

// The callers' QT_TRANSLATE_NOOP only marks a text for translation and yields the literal itself,
// so the fault carries the untranslated text with the values for its %1, %2 places beside it.
ScenarioFault fault(const char *text, const QStringList &arguments = QStringList())
{
    return ScenarioFault {text, arguments};
}

// The checks made before a scenario is read: size, encoding, no DOCTYPE, depth and
// well-formedness, all over the whole document. Empty when the bytes pass.
ScenarioFault structureDamage(const QByteArray &bytes)
{
    using namespace ScenarioFile;
    // Exactly MaxBytes still passes. The size comes first, so nothing oversized is decoded or
    // parsed.
    if (bytes.size() > MaxBytes)
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "over %1 bytes"), {QString::number(MaxBytes)});
    // toUnicode replaces malformed sequences instead of failing, so the count in the state is what
    // reveals them; the decoded text itself is not needed.
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "not UTF-8"));

    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            // A document that declares no encoding is accepted, UTF-8 being what XML assumes then;
            // "utf-8" in small letters passes too.
            if (!xml.documentEncoding().isEmpty()
                && xml.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                return fault(QT_TRANSLATE_NOOP("ScenarioFile", "declared in %1, not UTF-8"), {xml.documentEncoding().toString()});
            break;
        case QXmlStreamReader::DTD:
            // Without a DOCTYPE a document cannot declare entities of its own, so none can expand
            // into large texts when it is read.
            return fault(QT_TRANSLATE_NOOP("ScenarioFile", "holds a DOCTYPE"));
        case QXmlStreamReader::StartElement:
            // The root element is level 1, so MaxDepth levels pass and one more is refused.
            if (++depth > MaxDepth)
                return fault(QT_TRANSLATE_NOOP("ScenarioFile", "nested over %1 levels"), {QString::number(MaxDepth)});
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so the end of the loop alone does not mean the document
    // was read through.
    if (xml.hasError())
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "not well-formed XML (line %1: %2)"), {QString::number(xml.lineNumber()), xml.errorString()});
    return ScenarioFault();
}

// A text of a language slot: white space simplified; nothing at all is a missing text (" ").
QString slotText(const QString &raw)
{
    const QString text = raw.simplified();
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// Missing means exactly one space, the marker slotText and the initial fills write; an empty
// string would count as a text.
bool allMissing(const SlotTexts &texts)
{
    for (const QString &text : texts) {
        if (text != QLatin1String(" "))
            return false;
    }
    return true;
}

// The texts of an element whose children are named by language code ("en", "pl", "de", "ru",
// "es", "fr", "cn", "pt", "jp"; a file may name only some of them); other children are passed over. An element holding plain text and no language
// child gives that text in the English slot.
SlotTexts readSlotTexts(QXmlStreamReader &xml)
{
    SlotTexts texts;
    texts.fill(QStringLiteral(" "));
    // Also collects the white space between language children. That does no harm, as it is used
    // only when no slot got a text, and slotText then reduces bare white space to the missing
    // marker.
    QString plain;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            plain += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const int slot = exactLanguageSlot(xml.name().toString());
            if (slot < 0) {
                xml.skipCurrentElement();
                continue;
            }
            // readElementText moves past the child's own end tag, as skipCurrentElement does
            // above, so the EndElement that ends this loop is the one of the surrounding element.
            // A language given twice keeps its last text. An element inside the text sets the
            // reader's error, which ends the loop through atEnd().
            texts[slot] = slotText(xml.readElementText());
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    if (allMissing(texts))
        texts[0] = slotText(plain);
    return texts;
}

// Both bounds are included, and *value changes only on success. toInt refuses empty text,
// fractions and numbers too large for an int: " 90 " gives 90, "12.5" fails.
bool wholeNumber(const QString &text, int minimum, int maximum, int *value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < minimum || number > maximum)
        return false;
    *value = number;
    return true;
}

// Comma-separated items, each trimmed; empty items are left out.
QStringList listOf(const QString &text)
{
    QStringList items;
    for (const QString &item : text.split(QLatin1Char(','))) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            items << trimmed;
    }
    return items;
}

// Exactly four comma-separated numbers, none negative.
bool limitsOf(const QString &text, std::array<double, 4> *limits)
{
    // Empty items are kept here, unlike in listOf, so that "1,2,,4" fails on its empty third
    // number instead of passing for a shorter list.
    const QStringList items = text.split(QLatin1Char(','));
    if (items.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const double value = items[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < 0)
            return false;
        (*limits)[i] = value;
    }
    return true;
}

// Gives the field inside the record that an element fills, or nullptr for other names; parse uses
// it both to recognise an element and to find where its numbers go.
std::array<double, 4> *limitsField(ScenarioRecord *record, const QStringRef &name)
{
    if (name == QLatin1String("max_fft"))
        return &record->max_fft;
    if (name == QLatin1String("max_acc"))
        return &record->max_acc;
    if (name == QLatin1String("max_vel"))
        return &record->max_vel;
    if (name == QLatin1String("max_eff_vel"))
        return &record->max_eff_vel;
    if (name == QLatin1String("max_eff_cnt"))
        return &record->max_eff_cnt;
    if (name == QLatin1String("max_distance"))
        return &record->max_distance;
    return nullptr;
}

QString picturePathOf(const QString &text, const QString &basePath)
{
    // An empty path stays empty rather than becoming the folder itself. Resource and absolute
    // paths are kept; "img/a.png" with base path "/data/s/" becomes "/data/s/img/a.png", so
    // basePath must end in a slash.
    const QString path = text.trimmed();
    if (path.isEmpty() || path.startsWith(QLatin1String(":/")) || QDir::isAbsolutePath(path))
        return path;
    return basePath + path;
}

// The error checks: "check" children, each with a "type" of "yesno" or "count" and its text in
// the language slots.
ScenarioFault readChecks(QXmlStreamReader &xml, QVector<ScenarioCheck> *checks)
{
    // A second "checks" element replaces the first one's checks rather than adding to them.
    checks->clear();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("check")) {
            xml.skipCurrentElement();
            continue;
        }
        ScenarioCheck check;
        // The attributes are there only while the reader stands on the start tag, so the type must
        // be read before readSlotTexts moves on. A check without a type gives an empty string and
        // is refused.
        const QStringRef type = xml.attributes().value(QLatin1String("type"));
        if (type == QLatin1String("yesno"))
            check.kind = ScenarioCheck::YesNo;
        else if (type == QLatin1String("count"))
            check.kind = ScenarioCheck::Count;
        else
            return fault(QT_TRANSLATE_NOOP("ScenarioFile", "a check of type \"%1\" (\"yesno\" or \"count\" expected)"), {type.toString()});
        check.texts = readSlotTexts(xml);
        if (allMissing(check.texts))
            return fault(QT_TRANSLATE_NOOP("ScenarioFile", "a check without a text"));
        // Tested before appending, so MaxChecks checks are accepted and the next one is refused.
        if (checks->size() == ScenarioFile::MaxChecks)
            return fault(QT_TRANSLATE_NOOP("ScenarioFile", "more than %1 checks"), {QString::number(ScenarioFile::MaxChecks)});
        checks->append(check);
    }
    return ScenarioFault();
}

ScenarioFault notANumber(const QString &element, int minimum, int maximum)
{
    return fault(QT_TRANSLATE_NOOP("ScenarioFile", "\"%1\" is not a whole number from %2 to %3"), {element, QString::number(minimum), QString::number(maximum)});
}

} // namespace

namespace ScenarioFile {

// On any fault *record is left as it was.
ScenarioFault parse(const QByteArray &bytes, const QString &basePath, ScenarioRecord *record)
{
    const ScenarioFault damage = structureDamage(bytes);
    if (!damage.isNull())
        return damage;

    ScenarioRecord scenario;
    scenario.titles.fill(QStringLiteral(" "));
    scenario.descriptions.fill(QStringLiteral(" "));
    scenario.furtherTexts.fill(QStringLiteral(" "));
    scenario.basePath = basePath;
    // These flags tell a value given in the file from one the record merely started with. Elements
    // without a flag or a later test are optional and leave the record's initial value in place.
    bool haveId = false;
    bool haveMaxTime = false;
    bool haveProficiencyTime = false;

    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("scenario"))
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "its root element is not \"scenario\""));
    // Ends at the root's end tag but also on a reader error, which is why hasError() is asked
    // after the loop.
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        const QString element = name.toString();
        if (name == QLatin1String("name")) {
            scenario.titles = readSlotTexts(xml);
            continue;
        }
        if (name == QLatin1String("checks")) {
            const ScenarioFault why = readChecks(xml, &scenario.checks);
            if (!why.isNull())
                return why;
            continue;
        }
        // Unknown elements must be sorted out before their text is read, as they may hold elements
        // of their own. This list and the branches below have to agree: a name missing here never
        // reaches its branch. The spellings, "cartidge" included, are those the files must use;
        // any other is passed over without a fault.
        const bool known = limitsField(&scenario, name)
                           || QStringList{"id", "author", "picture", "resources", "cartidge", "allowed_tools", "max_time",
                                          "difficulty", "symmetric", "proficiency_time", "consecutive_passes", "further_passes"}
                                  .contains(element);
        if (!known) {
            xml.skipCurrentElement();
            continue;
        }
        const QString text = xml.readElementText();
        // readElementText raises an error when it meets a child element.
        if (xml.hasError())
            return fault(QT_TRANSLATE_NOOP("ScenarioFile", "\"%1\" holds elements instead of a value"), {element});

        if (std::array<double, 4> *limits = limitsField(&scenario, name)) {
            if (!limitsOf(text, limits))
                return fault(QT_TRANSLATE_NOOP("ScenarioFile", "error when parsing offline scenario limits (\"%1\")"), {element});
            // Comparing the pointer shows which limits were read. Only max_vel is rescaled,
            // max_eff_vel is not: a 250 in the file is stored as 2.5.
            if (limits == &scenario.max_vel) {
                for (double &value : *limits)
                    value /= 100;
            }
        } else if (element == QLatin1String("id")) {
            if (!wholeNumber(text, 1, std::numeric_limits<int>::max(), &scenario.id))
                return notANumber(element, 1, std::numeric_limits<int>::max());
            haveId = true;
        } else if (element == QLatin1String("author")) {
            scenario.author = text.trimmed();
        } else if (element == QLatin1String("picture")) {
            scenario.picturePath = picturePathOf(text, basePath);
        } else if (element == QLatin1String("resources")) {
            scenario.resources = listOf(text);
        } else if (element == QLatin1String("cartidge")) {
            scenario.cartidge = text.trimmed();
        } else if (element == QLatin1String("allowed_tools")) {
            scenario.allowed_tools = listOf(text);
        } else if (element == QLatin1String("max_time")) {
            if (!wholeNumber(text, 1, MaxSeconds, &scenario.max_time))
                return notANumber(element, 1, MaxSeconds);
            haveMaxTime = true;
        } else if (element == QLatin1String("difficulty")) {
            if (!wholeNumber(text, 0, 100, &scenario.difficulty))
                return notANumber(element, 0, 100);
        } else if (element == QLatin1String("symmetric")) {
            // Anything but exactly "yes", such as "Yes" or "true", means false and is no fault.
            scenario.symmetric = text.trimmed() == QLatin1String("yes");
        } else if (element == QLatin1String("proficiency_time")) {
            if (!wholeNumber(text, 1, MaxSeconds, &scenario.proficiency_time))
                return notANumber(element, 1, MaxSeconds);
            haveProficiencyTime = true;
        } else if (element == QLatin1String("consecutive_passes")) {
            if (!wholeNumber(text, 1, 100, &scenario.consecutive_passes))
                return notANumber(element, 1, 100);
        } else if (element == QLatin1String("further_passes")) {
            if (!wholeNumber(text, 0, 1000, &scenario.further_passes))
                return notANumber(element, 0, 1000);
        }
    }
    // The bytes were found well-formed before, so an error here comes from their use, such as an
    // element inside a language text. It must be reported before the tests below, since the loop
    // stopped early and a later element would wrongly seem absent.
    if (xml.hasError())
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "not read (line %1: %2)"), {QString::number(xml.lineNumber()), xml.errorString()});

    // The required parts are tested only after the loop because the elements may come in any
    // order.
    if (allMissing(scenario.titles))
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "no title"));
    if (!haveId)
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "no \"id\""));
    if (!haveMaxTime)
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "no \"max_time\""));
    if (!haveProficiencyTime)
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "no \"proficiency_time\""));
    // A countdown that runs out must never end a training within the proficiency time.
    if (scenario.proficiency_time >= scenario.max_time)
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "\"proficiency_time\" is not below \"max_time\""));
    *record = scenario;
    return ScenarioFault();
}

ScenarioFault read(const QString &path, ScenarioRecord *record)
{
    // Folders and special files are refused before opening; reading from a pipe, for example,
    // could wait without end.
    const QFileInfo info(path);
    if (!info.isFile())
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fault(QT_TRANSLATE_NOOP("ScenarioFile", "cannot be read: %1"), {file.errorString()});
    // The one byte beyond the limit lets parse see that a file is too large, instead of reading a
    // cut-off document. The slash is added because absolutePath() comes without one and picture
    // paths are appended directly.
    return parse(file.read(MaxBytes + 1), info.absolutePath() + QLatin1Char('/'), record);
}

} // namespace ScenarioFile

// The fixed folders are joined on without a separator, so location must already end in a slash or
// backslash; an empty one gives a relative path.
QString scenariosPathOf(const QString &location)
{
    QString path = location;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path + QStringLiteral("Korvex/Meridan/Scenarios/");
}

QVector<ScenarioRecord> loadScenarios(const QString &folder, QVector<ScenarioFileProblem> *problems)
{
    // The list is optional, and problems from an earlier load do not stay in it.
    if (problems)
        problems->clear();
    QStringList paths;
    // The shipped files come first, so a file of the folder cannot take the place of a shipped
    // scenario that has loaded under the same id.
    for (const QString &name : QDir(shippedFolder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        paths << shippedFolder + name;
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        QFileInfoList extra = QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDir::Name);
        // The cap counts only the folder's files. They are sorted by name, so which ones are left
        // out follows from the names.
        if (extra.size() > ScenarioFile::MaxExtraFiles) {
            qDebug().noquote() << "only the first" << ScenarioFile::MaxExtraFiles << "scenario files of" << folder << "are read";
            extra = extra.mid(0, ScenarioFile::MaxExtraFiles);
        }
        for (const QFileInfo &info : qAsConst(extra))
            paths << info.filePath();
    }

    QVector<ScenarioRecord> scenarios;
    // Maps each accepted id to its file, so that the fault for a duplicate can name the file that
    // holds it.
    QHash<int, QString> ids;
    for (const QString &path : qAsConst(paths)) {
        ScenarioRecord record;
        ScenarioFault why = ScenarioFile::read(path, &record);
        if (why.isNull() && ids.contains(record.id))
            why = fault(QT_TRANSLATE_NOOP("ScenarioFile", "id %1 is taken by %2"), {QString::number(record.id), ids.value(record.id)});
        if (!why.isNull()) {
            qDebug().noquote() << "scenario file" << path << "skipped:" << why.english();
            if (problems)
                problems->append(ScenarioFileProblem {path, why});
            // A refused file costs only itself. Its id is not entered, so a later file may still
            // use it.
            continue;
        }
        // The card's number is the record's index in the returned list, so it has to be taken
        // before the append. Skipped files leave no gap: when the second of three is refused, the
        // others get 0 and 1.
        record.cardId = scenarios.size();
        ids.insert(record.id, path);
        scenarios.append(record);
    }
    return scenarios;
}
