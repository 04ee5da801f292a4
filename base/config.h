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

enum Damage { Sound, TooLarge, Declarations, TooDeep, NotXml, Incomplete };

// Sound, or why the bytes are not a usable file: over MaxBytes, a DOCTYPE or other declaration,
// or elements nested deeper than MaxDepth (quoted attribute values are no tags). Well-formedness
// is left to the reader.
Damage checkBytes(const QByteArray &bytes);
// checkBytes, then a strict read of the whole document: not well-formed, text that is not in its
// encoding (UTF-8 unless declared), characters XML forbids or references to them give NotXml.
// Only a document that passes is read back exactly as its bytes say.
Damage checkDocument(const QByteArray &bytes);
// The data location a (possibly damaged) file names, read exactly; empty when it names none or
// the reader fails before the value is whole.
QString dataLocationIn(const QByteArray &bytes);
// A few words for the log.
QString damageText(Damage damage);
// The ">" that ends a tag opened before from (a ">" inside a quoted attribute value does not);
// -1 when there is none.
int tagEnd(const QByteArray &bytes, int from);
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

// A damaged config.xml that start-up set aside: where it was kept, and the data location it names
// when that can be read exactly and is still a folder (else empty).
struct KeptConfig {
    QString keptAs;
    QString dataLocation;
};

// Makes sure configPath holds a complete configuration file, copying the default ":/config.xml"
// when it is missing. A file that lacks an element name or is damaged (see
// ConfigFile::checkDocument) is kept beside it as "config.xml.broken" and replaced by the default
// as well; kept (optional) then says where, and which data location it named. Returns whether a
// usable file was already there. Leaves the file owner-write only.
bool prepareConfigFile(KeptConfig *kept = nullptr);

// Parses the file at path into the three targets. Values read before a parse error stay; a
// damaged file is not parsed. The targets are forgotten when the call returns.
void readConfig(const QString &path, QString *dataLocation, QString *language, QString *camera);

// Sets the text of the element named element to value, changing nothing else: only the value's
// bytes change, and a file whose value already reads so is not written at all. A file that
// cannot be changed so (the element twice, a comment, processing instruction, CDATA section or
// reference in its text, another encoding than UTF-8) is first copied to "config.xml.kept" (an
// earlier copy is never replaced: ".kept.2" and on) and then rewritten whole (indentation 1, LF,
// UTF-8 without a declaration, no character XML forbids) with that element once. Logs why when
// it cannot, and leaves the file owner-write only on every path.
void setConfigElement(const QString &path, const QString &element, const QString &value);

// The camera known as `from` is now under the node `to`: the open camera's name and the chosen
// camera's follow it, and config.xml keeps the chosen camera's new node (GUI thread).
void followMovedCamera(const QString &from, const QString &to);
