/*
 * Keeps a configuration file in place and moves three values between it and the program.
 * prepareConfigFile installs the default where needed; readConfig points the shared
 * xmlConfigReader at the caller's strings and parses, and the handler writes through those
 * pointers; setConfigElement edits one value in a DOM tree and replaces the file. The file
 * normally rests with write permission only, so each function grants read permission before
 * opening it. Calls of readConfig must not overlap, since they share one reader.
 */
#include "app/config.h"

#include "app/globals.h"
#include "users/userstore.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QXmlInputSource>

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
    // QFile::copy does not overwrite an existing file, so the old one has to go first.
    QFile::remove(path);
    QFile::copy(defaultConfigResource, path);
}
} // namespace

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
    return true;
}

bool MyXmlContentHandler::endElement(const QString &, const QString &, const QString &)
{
    // m_current is not cleared here; characters() relies on its own test to ignore the white space
    // that follows a closing tag.
    return true;
}

bool MyXmlContentHandler::characters(const QString &text)
{
    // Line breaks and indentation between elements arrive here too, while m_current still names
    // the last element. Without this test they would replace its value by an empty string.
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
    // A caller may pass null for a value it does not want.
    if (target)
        *target = text.simplified();
    return true;
}

void MyXmlContentHandler::restart()
{
    m_current = NoElement;
}

XmlConfigReader::XmlConfigReader()
    : handler(this)
{
    // The reader stores a pointer to handler, and handler one to this object, so a copy of an
    // XmlConfigReader would still refer to the original.
    reader.setContentHandler(&handler);
}

bool prepareConfigFile()
{
    bool configExisted = false;
    QFile file(configPath);
    if (file.exists()) {
        configExisted = true;
        file.setPermissions(QFileDevice::ReadUser);
        const bool opened = file.open(QIODevice::ReadOnly);
        qDebug() << "file opening" << opened;
        const QString text = QString::fromUtf8(file.readAll());
        // The names are searched as plain text. A file that could not be opened reads as empty
        // text, fails this test and is replaced too.
        if (!text.contains(QLatin1String("recordingPath")) || !text.contains(QLatin1String("language"))
            || !text.contains(QLatin1String("selected_camera"))) {
            configExisted = false;
            replaceWithDefault(configPath);
        }
        file.close();
    } else {
        QFile::copy(defaultConfigResource, configPath);
    }
    // A file copied out of the resources is read-only, so write permission must be given
    // explicitly.
    QFile::setPermissions(configPath, QFileDevice::WriteUser);
    return configExisted;
}

void readConfig(const QString &path, QString *dataLocation, QString *language, QString *camera)
{
    xmlConfigReader->dataLocation = dataLocation;
    xmlConfigReader->language = language;
    xmlConfigReader->camera = camera;
    // The handler outlives each parse and would otherwise begin with the last element of the
    // previous file.
    xmlConfigReader->handler.restart();

    QFile file(path);
    file.setPermissions(QFileDevice::ReadUser);
    if (file.open(QIODevice::ReadOnly)) {
        QXmlInputSource source(&file);
        xmlConfigReader->reader.parse(&source);
    } else {
        qDebug() << "cannot open" << path << file.errorString();
    }
    qDebug() << "parsed recording path" << (dataLocation ? *dataLocation : QString());
}

void setConfigElement(const QString &path, const QString &element, const QString &value)
{
    qDebug() << "trying to change xml element" << path;
    QFile file(path);
    file.setPermissions(QFileDevice::ReadUser);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "failed to open xml file";
        return;
    }
    QDomDocument document;
    const bool parsed = document.setContent(&file);
    file.close();
    if (!parsed)
        return;

    const QDomNodeList elements = document.elementsByTagName(element);
    if (elements.isEmpty())
        return;
    QDomNode text = elements.at(0).firstChild();
    if (!text.isNull())
        text.setNodeValue(value);

    qDebug() << "trying to change file" << path;
    // This comes before the replacement because QSaveFile needs a writable target and
    // replaceFileAtomically carries the old mode over to the new file.
    file.setPermissions(QFileDevice::WriteUser);
    // The new content replaces the old file in one rename, so an interrupted write never leaves
    // a truncated configuration behind.
    if (replaceFileAtomically(path, document.toByteArray(1)))
        QFile::setPermissions(path, QFileDevice::WriteUser);
}
