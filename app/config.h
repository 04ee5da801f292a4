#pragma once

#include <QString>
#include <QXmlDefaultHandler>
#include <QXmlSimpleReader>

// config.xml in the application data directory: language, data location and camera.
// Read once at start-up with a SAX reader; single elements are rewritten through a DOM document.

struct XmlConfigReader;

// Fills the targets of its reader from the "recordingPath", "language" and "selected_camera"
// elements. Every handler returns true: the handler itself never stops a parse.
class MyXmlContentHandler : public QXmlDefaultHandler
{
public:
    explicit MyXmlContentHandler(XmlConfigReader *reader);

    bool startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                      const QXmlAttributes &attributes) override;
    bool endElement(const QString &namespaceURI, const QString &localName, const QString &qName) override;
    bool characters(const QString &text) override;

    // Forgets the current element, so a new document starts with none.
    void restart();

private:
    enum CurrentElement { NoElement, RecordingPathElement, LanguageElement, SelectedCameraElement };

    XmlConfigReader *m_reader;
    CurrentElement m_current = NoElement;
    QString m_text; // the text since the last tag
};

// The checks made on the bytes of config.xml before any XML reader sees them. The station's file
// needs no DTD, no entities and no depth: anything else is taken as damaged.
namespace ConfigFile {
constexpr int MaxBytes = 64 * 1024;
constexpr int MaxDepth = 8;

enum Damage { Sound, TooLarge, Declarations, TooDeep, NotXml };

// Sound, or why the bytes are not a usable file: over MaxBytes, a DOCTYPE or other declaration,
// or elements nested deeper than MaxDepth. Well-formedness is left to the reader.
Damage checkBytes(const QByteArray &bytes);
// A few words for the log.
QString damageText(Damage damage);
} // namespace ConfigFile

// The reader object: the SAX reader, its handler and the three targets of the next read.
struct XmlConfigReader {
    XmlConfigReader();

    QXmlSimpleReader reader;
    MyXmlContentHandler handler;
    QString *dataLocation = nullptr;
    QString *language = nullptr;
    QString *camera = nullptr;
};

// Makes sure configPath holds a complete configuration file, copying the default ":/config.xml"
// when it is missing or lacks an element name. A file that holds the names but is damaged (see
// ConfigFile::checkBytes, or not well-formed) is kept beside it as "config.xml.broken" and
// replaced by the default as well. Returns whether a usable file was already there.
// Leaves the file owner-write only.
bool prepareConfigFile();

// Parses the file at path into the three targets. Values read before a parse error stay; a
// damaged file is not parsed. The targets are forgotten when the call returns.
void readConfig(const QString &path, QString *dataLocation, QString *language, QString *camera);

// Replaces the text of the first element named element and rewrites the file (indentation 1, LF,
// UTF-8 without a declaration, no character XML forbids). Logs why when it cannot, and leaves
// the file owner-write only on every path.
void setConfigElement(const QString &path, const QString &element, const QString &value);
