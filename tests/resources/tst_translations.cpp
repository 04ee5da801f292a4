/*
 * Compares the .ts translation sources with one another, with the compiled .qm files and with the
 * texts that lupdate extracts from the code. A stream parser turns a .ts file into a list of
 * messages, keyed by context and source text, and the test slots work on those lists. The eight
 * translated languages together define the catalogue, and each must cover all of it. English
 * stands apart: it holds only singular and plural forms and a few reworded texts, and is measured
 * against the catalogue without adding to it. Files are read afresh whenever they are needed, so
 * the slots share no parsed state.
 */
#include "tests/common/testenv.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

// The translation catalogue is the set of messages of the .ts sources in resources/translations
// (KORVEX_TS_DIR); every check below reads it from there and compares it with the compiled
// files in the bundle (":/qm/xx.qm").

namespace {

// One <message> element together with the context it stands in. A plain message leaves forms
// empty; one with plural forms fills both forms and translation.
struct Message {
    QString context;
    QString source;
    QString translation; // of a message with plural forms, its forms joined by "|"
    QString type; // the <translation> type attribute: empty when finished
    bool numerus = false; // a message with plural forms (%n)
    // Kept in file order, because pluralForm returns an index into this list.
    QStringList forms;

    // What is shown: the translation, or each plural form.
    QStringList texts() const { return numerus ? forms : QStringList{translation}; }
};

// What was read from one .ts file. A non-empty error means the file could not be opened or parsed;
// messages read before a parse error stay in the list, so an incomplete list is possible.
struct TsFile {
    QString version;
    QString language;
    QString sourceLanguage;
    QVector<Message> messages;
    QString error;
};

using Key = QPair<QString, QString>; // context, source

// English is left out because its file does not carry every text, so it can neither define the
// catalogue nor be held to all of it.
const QStringList translatedLanguages = {QStringLiteral("pl"), QStringLiteral("de"), QStringLiteral("fr"),
                                         QStringLiteral("es"), QStringLiteral("pt"), QStringLiteral("ru"),
                                         QStringLiteral("cn"), QStringLiteral("jp")};

// The locale each file declares; "cn" and "jp" are the station's own codes.
QString localeOf(const QString &code)
{
    static const QHash<QString, QString> locales = {
        {QStringLiteral("en"), QStringLiteral("en_US")}, {QStringLiteral("pl"), QStringLiteral("pl_PL")},
        {QStringLiteral("de"), QStringLiteral("de_DE")}, {QStringLiteral("fr"), QStringLiteral("fr_FR")},
        {QStringLiteral("es"), QStringLiteral("es_ES")}, {QStringLiteral("pt"), QStringLiteral("pt_PT")},
        {QStringLiteral("ru"), QStringLiteral("ru_RU")}, {QStringLiteral("cn"), QStringLiteral("zh_CN")},
        {QStringLiteral("jp"), QStringLiteral("ja_JP")}};
    // An unknown code gives an empty string, which no declared language matches.
    return locales.value(code);
}

// Walks the XML once from start to end and reacts to start tags only, keeping the current context
// and message between tags. It depends on the order used in .ts files: a context's name before its
// messages, and the source before the translation.
TsFile readTsFile(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // This reference points into the reader's own data and holds only until the reader moves
        // on. Each branch compares it before advancing and does not use it afterwards.
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.version = xml.attributes().value(QLatin1String("version")).toString();
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            // The name stays in force for the messages that follow, until the next context brings
            // its own.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from an empty message keeps forms or text of the previous one from leaking
            // into this one.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be taken before the text is read, since reading moves the
            // reader past the start tag.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // The loop ends at the closing translation tag. Elements other than numerusform
                // are skipped whole, so their children are not mistaken for forms.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.forms << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
                // Two forms "%n file" and "%n files" become "%n file|%n files", so checks for
                // empty or differing translations can work on a single string.
                message.translation = message.forms.join(QLatin1Char('|'));
            } else {
                message.translation = xml.readElementText();
            }
            // The message is stored when its translation is reached, so an element without a
            // translation tag does not enter the list.
            ts.messages.append(message);
        }
    }
    // The loop above also stops on malformed XML, so only this check tells an early stop from a
    // proper end.
    if (xml.hasError())
        ts.error = QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

TsFile readTs(const QString &code)
{
    // KORVEX_TS_DIR has to be a string literal, since it is joined to the file name at compile
    // time.
    return readTsFile(QStringLiteral(KORVEX_TS_DIR "/%1.ts").arg(code));
}

// Every (context, source) pair of the eight translated files, in first-seen order.
QVector<Key> catalogue()
{
    QVector<Key> keys;
    // The set answers quickly whether a key is known; the vector keeps the order in which keys
    // were first met.
    QSet<Key> seen;
    for (const QString &code : translatedLanguages) {
        // The temporary TsFile lives until the loop ends, because the loop's reference to its
        // messages extends its lifetime.
        for (const Message &m : readTs(code).messages) {
            const Key key(m.context, m.source);
            if (!seen.contains(key)) {
                seen.insert(key);
                keys.append(key);
            }
        }
    }
    return keys;
}

// Indexes a file's messages for lookup. A repeated key keeps only its last message;
// sourcesWellFormed is the check that reports repeats.
QMap<Key, Message> byKey(const TsFile &ts)
{
    QMap<Key, Message> map;
    for (const Message &m : ts.messages)
        map.insert(Key(m.context, m.source), m);
    return map;
}

// The plural forms a language has (Qt's rules): one for Chinese and Japanese, three for Polish
// and Russian (one, few, many), two for the others.
int pluralForms(const QString &code)
{
    if (code == QLatin1String("cn") || code == QLatin1String("jp"))
        return 1;
    if (code == QLatin1String("pl") || code == QLatin1String("ru"))
        return 3;
    return 2;
}

// The form a language shows for a count.
int pluralForm(const QString &code, int n)
{
    const int forms = pluralForms(code);
    if (forms == 1)
        return 0;
    // French uses the singular for 0 as well as 1, the other two-form languages for 1 only: a
    // count of 0 gives index 0 in French and 1 in Spanish.
    if (forms == 2)
        return code == QLatin1String("fr") ? (n > 1 ? 1 : 0) : (n == 1 ? 0 : 1);
    if (n == 1)
        return 0;
    // Russian repeats the first form for 21, 31 or 101, but not for 11 or 111. Polish does not, so
    // 21 falls through to the last form there.
    if (code == QLatin1String("ru") && n % 10 == 1 && n % 100 != 11)
        return 0;
    // Endings 2 to 4 take the middle form except in the teens: 22 gives 1, while 12, 5 and 25 give
    // 2.
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
}

int letters(const QString &s)
{
    int n = 0;
    for (const QChar c : s)
        n += c.isLetter() ? 1 : 0;
    return n;
}

bool allCapitals(const QString &s)
{
    for (const QChar c : s)
        if (c.isLower())
            return false;
    // A text without letters, such as "12:30", does not count as capitals, so it puts no demand on
    // its translation.
    return letters(s) > 0;
}

// Not the opposite of allCapitals: Chinese or Japanese text has no lower case, so it passes as a
// translation of a text in capitals.
bool hasLowerCase(const QString &s)
{
    for (const QChar c : s)
        if (c.isLower())
            return true;
    return false;
}

// Line breaks and tabs count as well as blanks. A text of white space only is counted in full,
// here and in trailingSpaces.
int leadingSpaces(const QString &s)
{
    int n = 0;
    while (n < s.size() && s.at(n).isSpace())
        ++n;
    return n;
}

int trailingSpaces(const QString &s)
{
    int n = 0;
    while (n < s.size() && s.at(s.size() - 1 - n).isSpace())
        ++n;
    return n;
}

// True when the text holds a character of the writing system the language is read in.
bool inScriptOf(const QString &code, const QString &text)
{
    // One matching character is enough, so a mix such as "PIN-код" passes for Russian. Codes other
    // than ru, cn and jp never match, and callers should ask only for those three.
    for (const QChar c : text) {
        const QChar::Script script = c.script();
        if (code == QLatin1String("ru") && script == QChar::Script_Cyrillic)
            return true;
        if (code == QLatin1String("cn") && script == QChar::Script_Han)
            return true;
        if (code == QLatin1String("jp")
            && (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana))
            return true;
    }
    return false;
}

} // namespace

// Three of the _data slots call another slot's table instead of building their own, so a change to
// a shared table reaches every test that uses it. The last two slots have no table and run once.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void sourcesWellFormed_data();
    void sourcesWellFormed();
    void bundleLoads_data();
    void bundleLoads();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void translationsKeepTheLayout_data();
    void translationsKeepTheLayout();
    void termsConsistentAcrossForms_data();
    void termsConsistentAcrossForms();
    void englishRefinesExactlyItsTexts();
    void everyTextOfTheCodeInTheCatalogue();
};

void TestTranslations::sourcesWellFormed_data()
{
    QTest::addColumn<QString>("code");
    // English is added by hand because it is checked for form and is bundled, though it is not
    // among the translated languages.
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &code : translatedLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslations::sourcesWellFormed()
{
    QFETCH(QString, code);
    const TsFile ts = readTs(code);
    // Comes first so that a file that cannot be read is reported as such, and not as a wrong
    // version or language.
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.version, QStringLiteral("2.1"));
    QCOMPARE(ts.language, localeOf(code));
    QCOMPARE(ts.sourceLanguage, QStringLiteral("en"));
    QVERIFY(!ts.messages.isEmpty());

    QSet<Key> seen;
    for (const Message &m : ts.messages) {
        const QString where = m.context + QStringLiteral(" / ") + m.source;
        QVERIFY2(!m.context.isEmpty() && !m.source.isEmpty(), qPrintable(where));
        // The same source may occur in several contexts; only the pair of both must be unique,
        // since lookups go by that pair.
        QVERIFY2(!seen.contains(Key(m.context, m.source)), qPrintable(QStringLiteral("twice: ") + where));
        seen.insert(Key(m.context, m.source));
        // unfinished, obsolete and vanished messages are not part of a shipped catalogue
        QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(": ") + where));
    }
}

void TestTranslations::bundleLoads_data()
{
    sourcesWellFormed_data();
}

void TestTranslations::bundleLoads()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(":/qm/%1.qm").arg(code)), qPrintable(code));
    QVERIFY(!translator.isEmpty());
    // The locale is read from the compiled file itself, so this also notices a bundle entry built
    // from another language's source.
    QCOMPARE(translator.language(), localeOf(code));
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : translatedLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, code);
    // The keys are the union over all eight files, so a text present in only one of them is
    // demanded of every language.
    const QVector<Key> keys = catalogue();
    QVERIFY(!keys.isEmpty());
    const QMap<Key, Message> messages = byKey(readTs(code));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/%1.qm").arg(code)));
    for (const Key &key : keys) {
        const QString where = key.first + QStringLiteral(" / ") + key.second;
        // Has to precede the lookup below, which would return an empty default message for an
        // absent key.
        QVERIFY2(messages.contains(key), qPrintable(QStringLiteral("missing: ") + where));
        const Message &message = messages[key];
        const QString translation = message.translation;
        QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(QStringLiteral("empty: ") + where));
        if (message.numerus) {
            // every plural form of the language, each with its count, chosen by the count
            QVERIFY2(message.forms.size() == pluralForms(code), qPrintable(QStringLiteral("plural forms: ") + where));
            for (const QString &form : message.forms)
                QVERIFY2(form.contains(QLatin1String("%n")), qPrintable(QStringLiteral("no %n: ") + where));
            // The counts reach each branch of pluralForm: 0 and 1 for French, 11 and 12 for the
            // teens, 21 and 22 for the compound numbers. In Polish 1, 2 and 5 give indexes 0, 1
            // and 2.
            for (int n : {0, 1, 2, 3, 5, 11, 12, 21, 22, 25}) {
                // QTranslator only picks the form by the count and leaves %n in place, so its
                // result can be compared with the .ts form as written.
                const QString compiled = translator.translate(key.first.toUtf8().constData(), key.second.toUtf8().constData(), nullptr, n);
                QVERIFY2(compiled == message.forms.value(pluralForm(code, n)),
                         qPrintable(QStringLiteral("bundle differs for %1: ").arg(n) + where + QStringLiteral(" -> ") + compiled));
            }
            continue;
        }
        // the bundle carries what the sources say
        const QString compiled =
            translator.translate(key.first.toUtf8().constData(), key.second.toUtf8().constData());
        QVERIFY2(compiled == translation, qPrintable(QStringLiteral("bundle differs: ") + where));
    }
    // Every key was found above, so equal sizes mean the two sets are the same.
    QCOMPARE(messages.size(), keys.size());
}

void TestTranslations::translationsKeepTheLayout_data()
{
    everyTextTranslated_data();
}

void TestTranslations::translationsKeepTheLayout()
{
    QFETCH(QString, code);
    const TsFile ts = readTs(code);
    QVERIFY(!ts.messages.isEmpty());
    for (const Message &message : ts.messages) {
        // Plural forms are checked one by one: joined, two forms with one line break each would
        // count 2 against the 1 of the source.
        for (const QString &text : message.texts()) {
            Message m = message;
            // The copy carries a single form as its translation, so the checks below treat plain
            // and plural messages alike.
            m.translation = text;
            const QString where = m.context + QStringLiteral(" / ") + m.source + QStringLiteral(" -> ") + m.translation;
            // buttons and labels are laid out for the source's lines and its edge spaces
            QVERIFY2(m.translation.count(QLatin1Char('\n')) == m.source.count(QLatin1Char('\n')),
                     qPrintable(QStringLiteral("line breaks: ") + where));
            // Only the presence of edge spaces has to agree, not their number: a source with two
            // leading spaces may have a translation with one.
            QVERIFY2((leadingSpaces(m.translation) > 0) == (leadingSpaces(m.source) > 0),
                     qPrintable(QStringLiteral("leading space: ") + where));
            QVERIFY2((trailingSpaces(m.translation) > 0) == (trailingSpaces(m.source) > 0),
                     qPrintable(QStringLiteral("trailing space: ") + where));
            // Looks for a backslash followed by the letter n, which would be displayed as typed
            // and not break the line.
            QVERIFY2(!m.translation.contains(QLatin1String("\\n")), qPrintable(QStringLiteral("escaped break: ") + where));
            // This character takes the place of bytes that could not be decoded, so finding it
            // points to a damaged encoding.
            QVERIFY2(!m.translation.contains(QChar(QChar::ReplacementCharacter)), qPrintable(where));
            if (allCapitals(m.source))
                QVERIFY2(!hasLowerCase(m.translation), qPrintable(QStringLiteral("not in capitals: ") + where));
            // short texts may stay in Latin letters (OK, PIN); longer ones left in English are untranslated
            if ((code == QLatin1String("ru") || code == QLatin1String("cn") || code == QLatin1String("jp"))
                && letters(m.source) > 3)
                QVERIFY2(inScriptOf(code, m.translation), qPrintable(QStringLiteral("not translated: ") + where));
        }
    }
}

void TestTranslations::termsConsistentAcrossForms_data()
{
    everyTextTranslated_data();
}

// A text that several forms show (RETURN, NEXT, OK, Pin:) reads the same on every form.
void TestTranslations::termsConsistentAcrossForms()
{
    QFETCH(QString, code);
    // Keyed by source text alone, leaving out the context, so that the same text on different
    // forms meets in one entry.
    QHash<QString, Message> first;
    for (const Message &m : readTs(code).messages) {
        const auto it = first.constFind(m.source);
        if (it == first.constEnd()) {
            first.insert(m.source, m);
            continue;
        }
        // Plural messages are compared by their joined forms. The five texts go into one arg call,
        // which fills all places in a single pass, so a %1 inside a translation is not replaced in
        // turn.
        QVERIFY2(it->translation == m.translation,
                 qPrintable(QStringLiteral("%1: \"%2\" in %3, \"%4\" in %5")
                                .arg(m.source, it->translation, it->context, m.translation, m.context)));
    }
}

void TestTranslations::englishRefinesExactlyItsTexts()
{
    const TsFile ts = readTs(QStringLiteral("en"));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));

    // Every text with a count has its singular and plural in English (the source is the plural).
    QSet<Key> counted;
    // One translated file is enough to learn which texts carry a count; Polish is the one used,
    // and the English flags must agree with it.
    for (const Message &m : readTs(QStringLiteral("pl")).messages) {
        if (m.numerus)
            counted.insert(Key(m.context, m.source));
    }
    QVERIFY(!counted.isEmpty());

    const QVector<Key> keys = catalogue();
    QMap<Key, QString> refined;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/en.qm")));
    int plurals = 0;
    for (const Message &m : ts.messages) {
        const QString where = m.context + QStringLiteral(" / ") + m.source;
        QVERIFY2(keys.contains(Key(m.context, m.source)), qPrintable(QStringLiteral("not in the catalogue: ") + where));
        QCOMPARE(m.numerus, counted.contains(Key(m.context, m.source)));
        if (m.numerus) {
            ++plurals;
            // Must come before the at() calls, which need both indexes to exist; a failed
            // comparison leaves the slot here.
            QCOMPARE(m.forms.size(), 2);
            QCOMPARE(m.forms.at(1), m.source);
            QVERIFY2(m.forms.at(0) != m.source, qPrintable(QStringLiteral("no singular: ") + where));
            // Counts 1 and 2 pick the two English forms, singular at index 0 and plural at index
            // 1.
            QCOMPARE(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(), nullptr, 1), m.forms.at(0));
            QCOMPARE(translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(), nullptr, 2), m.forms.at(1));
            continue;
        }
        // An English entry that merely repeats its source is rejected, so the file lists only
        // texts whose wording really changes.
        QVERIFY2(!m.translation.isEmpty() && m.translation != m.source, qPrintable(QStringLiteral("no refinement: ") + where));
        refined.insert(Key(m.context, m.source), m.translation);
    }
    // Each plural entry was matched to a counted key above; equal numbers show that no counted
    // text lacks its English forms.
    QCOMPARE(plurals, counted.size());
    // A fixed number, to be changed together with en.ts whenever a rewording is added or removed.
    QCOMPARE(refined.size(), 20);

    for (const Key &key : keys) {
        if (counted.contains(key))
            continue;
        // For a text without an English entry translate returns a null string and refined.value an
        // empty one. QString treats the two as equal, so this also proves that nothing else was
        // reworded.
        const QString shown = translator.translate(key.first.toUtf8().constData(), key.second.toUtf8().constData());
        QVERIFY2(shown == refined.value(key), qPrintable(key.first + QStringLiteral(" / ") + key.second + QStringLiteral(" -> ") + shown));
    }
}

// Whatever the forms pass through translation (tr, translate, Designer texts not marked notr)
// must be in the catalogue, in the same context and with the same wording, or it stays English.
void TestTranslations::everyTextOfTheCodeInTheCatalogue()
{
    // A fresh directory gives lupdate no earlier file to merge with, and it is deleted when the
    // slot ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString found = dir.filePath(QStringLiteral("code.ts"));
    QStringList args = {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    // Only texts under these folders are collected; a new source folder has to be added here to be
    // covered.
    for (const char *folder : {"app", "base", "camera", "recording", "simcam", "scenarios", "users", "training", "history", "widgets", "menu", "catalogue"})
        args << QStringLiteral(KORVEX_SOURCE_DIR "/") + QLatin1String(folder);
    args << QStringLiteral("-ts") << found;
    QProcess lupdate;
    lupdate.start(QStringLiteral(KORVEX_LUPDATE), args);
    // Waits at most two minutes. A program that cannot be started also ends up here, with the
    // reason in errorString.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lupdate.exitCode(), 0);

    const TsFile code = readTsFile(found);
    QVERIFY2(code.error.isEmpty(), qPrintable(code.error));
    QVERIFY(!code.messages.isEmpty());
    const QVector<Key> keys = catalogue();
    // Missing texts are gathered first and reported together, so one run shows them all. The
    // comparison goes one way: catalogue entries that the code no longer uses are not reported.
    QStringList missing;
    for (const Message &m : code.messages)
        if (!keys.contains(Key(m.context, m.source)))
            missing << m.context + QStringLiteral(" / \"") + m.source + QLatin1Char('"');
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the catalogue: ") + missing.join(QStringLiteral("; "))));
}

KORVEX_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
