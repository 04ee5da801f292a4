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
};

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
// when it is missing or lacks an element name. Returns whether a complete file was already there.
// Leaves the file owner-write only.
bool prepareConfigFile();

// Parses the file at path into the three targets. Values read before a parse error stay.
void readConfig(const QString &path, QString *dataLocation, QString *language, QString *camera);

// Replaces the text of the first element named element and rewrites the file (indentation 1, LF).
void setConfigElement(const QString &path, const QString &element, const QString &value);
