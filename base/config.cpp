#include "base/config.h"

#include "base/atomicfile.h"
#include "base/globals.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlInputSource>
#include <QXmlStreamReader>

namespace {
const QString defaultConfigResource = QStringLiteral(":/config.xml");

// Only text holding at least one ASCII letter or digit is taken as a value.
bool isConfigValueText(const QString &text)
{
    for (const QChar ch : text) {
        const ushort c = ch.unicode();
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    }
    return false;
}

void replaceWithDefault(const QString &path)
{
    QFile::remove(path);
    QFile::copy(defaultConfigResource, path);
}

// Up to MaxConfigBytes + 1 bytes of an open file: enough to tell a file that is too large.
QByteArray readBounded(QFile &file)
{
    return file.read(ConfigFile::MaxBytes + 1);
}

// XML 1.0 allows tab, line feed, carriage return and the characters from U+0020 on, except the
// surrogate code points on their own and U+FFFE, U+FFFF.
QString withoutForbiddenXmlChars(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        const ushort u = c.unicode();
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD))
            out += c;
    }
    return out;
}

// Removes every character XML forbids from the text of node and of everything below it.
void cleanNode(QDomNode node)
{
    if (node.isCharacterData() || node.isProcessingInstruction())
        node.setNodeValue(withoutForbiddenXmlChars(node.nodeValue()));
    if (node.isElement()) {
        const QDomNamedNodeMap attributes = node.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            QDomAttr attribute = attributes.item(i).toAttr();
            attribute.setValue(withoutForbiddenXmlChars(attribute.value()));
        }
    }
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        cleanNode(child);
}

// Marks a file the station cannot use: kept beside it as "<name>.broken" and replaced by the
// default. Returns where it was kept, empty when it could not be.
QString setDamagedFileAside(const QString &path, ConfigFile::Damage damage)
{
    const QString aside = path + QStringLiteral(".broken");
    QFile::remove(aside);
    QFile::setPermissions(path, QFileDevice::ReadUser | QFileDevice::WriteUser);
    const bool kept = QFile::rename(path, aside);
    qDebug().noquote() << path << "is damaged (" + ConfigFile::damageText(damage) + ")," << (kept ? "kept as" : "cannot keep it as")
                       << aside << "and replaced by the default";
    replaceWithDefault(path);
    return kept ? aside : QString();
}
} // namespace

namespace ConfigFile {

// The ">" that ends a tag opened before from: a ">" inside a quoted attribute value does not.
int tagEnd(const QByteArray &bytes, int from)
{
    char quote = 0;
    for (int i = from; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return -1;
}

Damage checkBytes(const QByteArray &bytes)
{
    if (bytes.size() > MaxBytes)
        return TooLarge;
    int depth = 0;
    int at = 0;
    while ((at = bytes.indexOf('<', at)) >= 0) {
        const char *rest = bytes.constData() + at;
        const int left = bytes.size() - at;
        const auto startsWith = [&](const char *prefix) {
            const int length = int(qstrlen(prefix));
            return left >= length && qstrncmp(rest, prefix, uint(length)) == 0;
        };
        QByteArray end = ">";
        if (startsWith("<!--"))
            end = "-->";
        else if (startsWith("<![CDATA["))
            end = "]]>";
        else if (startsWith("<!"))
            return Declarations;
        else if (startsWith("<?"))
            end = "?>";
        const int close = end == ">" ? tagEnd(bytes, at + 1) : bytes.indexOf(end, at + 1);
        if (close < 0)
            break; // the reader reports the rest
        if (end == ">") {
            if (left > 1 && rest[1] == '/')
                --depth;
            else if (bytes.at(close - 1) != '/' && ++depth > MaxDepth)
                return TooDeep;
        }
        at = close + end.size();
    }
    return Sound;
}

Damage checkDocument(const QByteArray &bytes)
{
    const Damage damage = checkBytes(bytes);
    if (damage != Sound)
        return damage;
    // A strict reader: text that is not UTF-8 (or the encoding declared), characters XML forbids
    // and references to them are errors here, where a lenient reader would let them through and
    // a rewrite would change the values.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
            return Declarations;
    }
    return reader.hasError() ? NotXml : Sound;
}

QString dataLocationIn(const QByteArray &bytes)
{
    const QByteArray open = "<recordingPath>";
    const QByteArray close = "</recordingPath>";
    const int start = bytes.indexOf(open);
    const int end = start < 0 ? -1 : bytes.indexOf(close, start + open.size());
    if (end < 0)
        return QString();
    // The value alone, read strictly in the file's declared encoding: damage elsewhere in the file
    // does not hide it, damage inside it leaves nothing that was read exactly.
    QByteArray value;
    if (bytes.startsWith("<?xml")) {
        const int declarationEnd = bytes.indexOf("?>");
        if (declarationEnd > 0 && declarationEnd < start)
            value = bytes.left(declarationEnd + 2);
    }
    value += "<v>" + bytes.mid(start + open.size(), end - start - open.size()) + "</v>";
    QXmlStreamReader reader(value);
    if (!reader.readNextStartElement())
        return QString();
    const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
    if (reader.hasError() || !isConfigValueText(text))
        return QString();
    return text;
}

QString damageText(Damage damage)
{
    switch (damage) {
    case Sound:
        break;
    case TooLarge:
        return QStringLiteral("over %1 bytes").arg(MaxBytes);
    case Declarations:
        return QStringLiteral("holds a DOCTYPE or declaration");
    case TooDeep:
        return QStringLiteral("nested over %1 levels").arg(MaxDepth);
    case NotXml:
        return QStringLiteral("not well-formed XML");
    case Incomplete:
        return QStringLiteral("lacks an element name");
    }
    return QString();
}

} // namespace ConfigFile

MyXmlContentHandler::MyXmlContentHandler(XmlConfigReader *reader)
    : m_reader(reader)
{
}

bool MyXmlContentHandler::startElement(const QString &, const QString &localName, const QString &,
                                       const QXmlAttributes &)
{
    if (localName == QLatin1String("recordingPath"))
        m_current = RecordingPathElement;
    else if (localName == QLatin1String("language"))
        m_current = LanguageElement;
    else if (localName == QLatin1String("selected_camera"))
        m_current = SelectedCameraElement;
    m_text.clear();
    return true;
}

bool MyXmlContentHandler::endElement(const QString &, const QString &, const QString &)
{
    m_text.clear();
    return true;
}

bool MyXmlContentHandler::characters(const QString &piece)
{
    // A value can arrive in pieces (around an entity, a comment or a CDATA section): the pieces
    // since the last tag make the value.
    m_text += piece;
    const QString &text = m_text;
    if (!isConfigValueText(text))
        return true;
    QString *target = nullptr;
    switch (m_current) {
    case RecordingPathElement:
        target = m_reader->dataLocation;
        break;
    case LanguageElement:
        target = m_reader->language;
        break;
    case SelectedCameraElement:
        target = m_reader->camera;
        break;
    case NoElement:
        break;
    }
    if (target)
        *target = text.simplified();
    return true;
}

void MyXmlContentHandler::restart()
{
    m_current = NoElement;
    m_text.clear();
}

XmlConfigReader::XmlConfigReader()
    : handler(this)
{
    reader.setContentHandler(&handler);
}

bool prepareConfigFile(KeptConfig *kept)
{
    bool configExisted = false;
    QFile file(configPath);
    if (file.exists()) {
        configExisted = true;
        file.setPermissions(QFileDevice::ReadUser);
        const bool opened = file.open(QIODevice::ReadOnly);
        qDebug() << "file opening" << opened;
        const QByteArray bytes = readBounded(file);
        file.close();
        const QString text = QString::fromUtf8(bytes);
        ConfigFile::Damage damage = ConfigFile::checkDocument(bytes);
        if (!text.contains(QLatin1String("recordingPath")) || !text.contains(QLatin1String("language"))
            || !text.contains(QLatin1String("selected_camera")))
            damage = ConfigFile::Incomplete;
        if (bytes.isEmpty()) {
            // Nothing to keep: a cut write, or a file this user cannot read.
            configExisted = false;
            replaceWithDefault(configPath);
        } else if (damage != ConfigFile::Sound) {
            configExisted = false;
            const QString aside = setDamagedFileAside(configPath, damage);
            if (kept && !aside.isEmpty()) {
                kept->keptAs = aside;
                const QString location = ConfigFile::dataLocationIn(bytes);
                if (!location.isEmpty() && QFileInfo(location).isDir() && dataLocationFits(location))
                    kept->dataLocation = location;
            }
        }
    } else {
        QFile::copy(defaultConfigResource, configPath);
    }
    QFile::setPermissions(configPath, QFileDevice::WriteUser);
    return configExisted;
}

void readConfig(const QString &path, QString *dataLocation, QString *language, QString *camera)
{
    xmlConfigReader->dataLocation = dataLocation;
    xmlConfigReader->language = language;
    xmlConfigReader->camera = camera;
    xmlConfigReader->handler.restart();

    QFile file(path);
    file.setPermissions(QFileDevice::ReadUser);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = readBounded(file);
        file.close();
        const ConfigFile::Damage damage = ConfigFile::checkBytes(bytes);
        if (damage == ConfigFile::Sound) {
            QXmlInputSource source;
            source.setData(bytes);
            xmlConfigReader->reader.parse(&source);
        } else {
            qDebug().noquote() << path << "is not read:" << ConfigFile::damageText(damage);
        }
    } else {
        qDebug() << "cannot open" << path << file.errorString();
    }
    qDebug() << "parsed recording path" << (dataLocation ? *dataLocation : QString());
    // The targets belong to the caller: none of them is kept past this call.
    xmlConfigReader->dataLocation = nullptr;
    xmlConfigReader->language = nullptr;
    xmlConfigReader->camera = nullptr;
}

namespace {

// The value as the element's text: "&" and "<" escaped, and ">" after "]]"; no character XML
// forbids.
QByteArray escapedValue(const QString &value)
{
    QString text = withoutForbiddenXmlChars(value);
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1String("]]>"), QLatin1String("]]&gt;"));
    return text.toUtf8();
}

// Where the text of the one element named element lies in bytes: [*from, *to). False when the
// file cannot be changed there byte for byte: the element is there more than once (or its name
// appears in a comment, a CDATA section or a processing instruction), it is empty (<name/>),
// its text holds markup or a reference, or the file declares an encoding other than UTF-8.
bool plainTextSpan(const QByteArray &bytes, const QByteArray &element, int *from, int *to)
{
    if (bytes.startsWith("<?xml")) {
        const QByteArray declaration = bytes.left(bytes.indexOf("?>")).toLower();
        const int encoding = declaration.indexOf("encoding");
        if (encoding >= 0 && !declaration.mid(encoding).contains("utf-8"))
            return false;
    }
    const QByteArray open = '<' + element;
    int found = -1;
    for (int at = bytes.indexOf(open); at >= 0; at = bytes.indexOf(open, at + 1)) {
        const char next = at + open.size() < bytes.size() ? bytes.at(at + open.size()) : '\0';
        if (next != '>' && next != '/' && next != ' ' && next != '\t' && next != '\n' && next != '\r')
            continue;
        if (found >= 0)
            return false;
        found = at;
    }
    if (found < 0)
        return false;
    const int tagClose = ConfigFile::tagEnd(bytes, found + 1);
    if (tagClose < 0 || bytes.at(tagClose - 1) == '/')
        return false;
    const int close = bytes.indexOf("</" + element, tagClose + 1);
    if (close < 0)
        return false;
    const QByteArray text = bytes.mid(tagClose + 1, close - tagClose - 1);
    if (text.contains('<') || text.contains('&'))
        return false;
    *from = tagClose + 1;
    *to = close;
    return true;
}

// The value of element as the station reads it from bytes.
QString valueRead(const QString &path, const QString &element)
{
    QString location, language, camera;
    readConfig(path, &location, &language, &camera);
    if (element == QLatin1String("recordingPath"))
        return location;
    if (element == QLatin1String("language"))
        return language;
    if (element == QLatin1String("selected_camera"))
        return camera;
    return QString();
}

// Copies the file, before a rewrite that changes more than one value, to "<name>.kept" (or
// "<name>.kept.2" and on: an earlier copy is never written over). False when it cannot.
bool keepBeforeRewrite(const QString &path, const QByteArray &bytes)
{
    QString aside = path + QStringLiteral(".kept");
    for (int n = 2; QFileInfo::exists(aside) && n <= 100; ++n)
        aside = path + QStringLiteral(".kept.") + QString::number(n);
    QFile file(aside);
    const bool kept = !file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size()
        && file.flush();
    file.close();
    if (kept)
        file.setPermissions(QFileDevice::ReadUser | QFileDevice::WriteUser);
    qDebug().noquote() << path << "cannot be changed byte for byte," << (kept ? "kept as" : "cannot keep it as") << aside
                       << "before it is rewritten";
    return kept;
}

} // namespace

void setConfigElement(const QString &path, const QString &element, const QString &value)
{
    qDebug() << "trying to change xml element" << path;
    QFile file(path);
    file.setPermissions(QFileDevice::ReadUser);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "failed to open xml file";
        file.setPermissions(QFileDevice::WriteUser);
        return;
    }
    const QByteArray bytes = readBounded(file);
    file.close();
    // Every way out leaves the file owner-write only.
    const auto fail = [&](const QString &why) {
        qDebug().noquote() << "cannot change" << element << "in" << path + ":" << why;
        QFile::setPermissions(path, QFileDevice::WriteUser);
    };

    // Every value of the file is written back as it was read, or the file is left alone.
    const ConfigFile::Damage damage = ConfigFile::checkDocument(bytes);
    if (damage != ConfigFile::Sound)
        return fail(ConfigFile::damageText(damage));
    QDomDocument document;
    if (!document.setContent(bytes))
        return fail(ConfigFile::damageText(ConfigFile::NotXml));
    const QDomNodeList elements = document.elementsByTagName(element);
    if (elements.isEmpty())
        return fail(QStringLiteral("no such element"));
    // An empty element (<name/>) has no text to change.
    if (!elements.at(0).hasChildNodes())
        return fail(QStringLiteral("empty element"));
    // Read as it should be: nothing to write (the language is set at every start).
    if (valueRead(path, element) == value.simplified() && !value.simplified().isEmpty()) {
        QFile::setPermissions(path, QFileDevice::WriteUser);
        return;
    }

    QByteArray changed;
    int from = 0;
    int to = 0;
    if (plainTextSpan(bytes, element.toUtf8(), &from, &to)) {
        // Only the value's bytes change.
        changed = bytes.left(from) + escapedValue(value) + bytes.mid(to);
    } else {
        // A duplicated element, markup or a reference in the text: the file is written anew, the
        // old one kept first.
        if (!keepBeforeRewrite(path, bytes))
            return fail(QStringLiteral("cannot keep a copy"));
        QDomElement first = elements.at(0).toElement();
        while (first.hasChildNodes())
            first.removeChild(first.firstChild());
        first.appendChild(document.createTextNode(value));
        // The reader takes the last of duplicated elements: only the first, changed, stays.
        for (int i = elements.size() - 1; i > 0; --i) {
            QDomNode duplicate = elements.at(i);
            duplicate.parentNode().removeChild(duplicate);
        }
        // The document is written as UTF-8: a declaration naming another encoding would no
        // longer match the bytes, so none is written.
        const QDomNode head = document.firstChild();
        if (head.isProcessingInstruction() && head.nodeName() == QLatin1String("xml"))
            document.removeChild(head);
        cleanNode(document);
        changed = document.toByteArray(1);
    }

    qDebug() << "trying to change file" << path;
    file.setPermissions(QFileDevice::WriteUser);
    // The new content replaces the old file in one rename, so an interrupted write never leaves
    // a truncated configuration behind.
    if (!replaceFileAtomically(path, changed))
        return fail(QStringLiteral("write failed"));
    QFile::setPermissions(path, QFileDevice::WriteUser);
}

void followMovedCamera(const QString &from, const QString &to)
{
    if (from == to)
        return;
    if (actualCamera == from)
        actualCamera = to;
    if (!from.isEmpty() && selectedCamera == from) {
        selectedCamera = to;
        setConfigElement(configPath, QStringLiteral("selected_camera"), to);
    }
}
