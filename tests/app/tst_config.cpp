/*
 * Runs prepareConfigFile(), readConfig() and setConfigElement() on a real file at configPath and
 * compares its bytes, its mode and the values read from it. init() removes the file before each
 * test, which then either lets prepareConfigFile() write the default or writes content of its own.
 * defaultConfig is the reference for the built-in resource and for a newly prepared file;
 * configWith() gives the layout that setConfigElement() writes. Debug messages announced with
 * ignoreMessage() are part of the checks, as QtTest fails a test whose announced message does not
 * come.
 */
#include "tests/common/filesizelimit.h"
#include "tests/common/testenv.h"

#include "app/config.h"
#include "app/globals.h"

#include <QFile>
#include <sys/stat.h>

namespace {
// The line ends are CR LF here, unlike in configWith(). Rows below cut this text at fixed offsets
// with left(80) and left(95), so a change to any of its first four lines moves those cuts.
const QByteArray defaultConfig = "<application_params>\r\n"
                                 " <language>en</language>\r\n"
                                 " <recordingPath>C:/</recordingPath>\r\n"
                                 " <selected_camera>HD USB Camera</selected_camera>\r\n"
                                 "</application_params>\r\n";

// Returns -1 when the file cannot be examined, a value that no set of permission bits can have.
int modeOf(const QString &path)
{
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Values go in as they are, without escaping, so a row that needs an ampersand in its value writes
// the entity itself. Lines end with LF and children are indented by one space.
QByteArray configWith(const QByteArray &language, const QByteArray &path, const QByteArray &camera)
{
    return "<application_params>\n <language>" + language + "</language>\n <recordingPath>" + path
        + "</recordingPath>\n <selected_camera>" + camera + "</selected_camera>\n</application_params>\n";
}
} // namespace

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void defaultResourceIsExact();
    void prepareCreatesMissingFile();
    void prepareChecksContent_data();
    void prepareChecksContent();

    void readConfigValues_data();
    void readConfigValues();
    void readConfigMakesFileReadOnlyFirst();
    void readConfigOfMissingFileKeepsTargets();

    void setElementRewritesWithLfAndOneSpace_data();
    void setElementRewritesWithLfAndOneSpace();
    void setElementLeavesFileAlone_data();
    void setElementLeavesFileAlone();
    void setElementOnEmptyElementChangesNothing();
    void setElementOnMissingFileCreatesNone();
    void setElementValueRoundTrips();
    void setElementCutShortKeepsOldFile();
};

void TestConfig::init()
{
    // QtTest calls init() before each data row too, so no row sees the file that the row before it
    // left.
    TestEnv::resetGlobals();
    QFile::remove(configPath);
}

void TestConfig::defaultResourceIsExact()
{
    QCOMPARE(TestEnv::readFile(QStringLiteral(":/config.xml")), defaultConfig);
    QCOMPARE(defaultConfig.size(), 159);
}

void TestConfig::prepareCreatesMissingFile()
{
    QVERIFY(!QFile::exists(configPath));
    // The result false says that the default had to be written; an existing file that is kept
    // gives true.
    QCOMPARE(prepareConfigFile(), false);
    QCOMPARE(TestEnv::readFile(configPath), defaultConfig);
    // Mode 0200 lets the owner write the file but not read it; readConfig() has to change that
    // before it can read.
    QCOMPARE(modeOf(configPath), 0200);
}

void TestConfig::prepareChecksContent_data()
{
    QTest::addColumn<QByteArray>("content");
    // One flag sets both expectations: the returned value, and whether the old bytes stay or the
    // default takes their place.
    QTest::addColumn<bool>("kept");

    QTest::newRow("default") << defaultConfig << true;
    QTest::newRow("own values") << configWith("pl", "/srv/station/", "Box Cam") << true;
    // The three element names are enough for a file to be kept. Unclosed tags do not matter, and
    // in the next row not even tags are needed.
    QTest::newRow("not well-formed but all names")
        << QByteArray("<application_params><language>de</language><recordingPath>/x/<selected_camera>")
        << true;
    QTest::newRow("names anywhere in text") << QByteArray("language recordingPath selected_camera") << true;
    QTest::newRow("empty") << QByteArray() << false;
    // The length is given because the text starts with a zero byte, at which a plain conversion
    // would stop: 4 bytes, the 8 letters of the name and 2 more make 14.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01language\x00\x80", 14) << false;
    QTest::newRow("no selected_camera")
        << QByteArray("<application_params>\n <language>en</language>\n <recordingPath>/d/</recordingPath>\n")
        << false;
    // The first three lines take 22 + 26 + 37 = 85 bytes, so 95 ends after " <selected" and the
    // third name is incomplete.
    QTest::newRow("truncated in last name") << defaultConfig.left(95) << false;
    QTest::newRow("names in other case") << configWith("en", "/d/", "c").replace("language", "Language") << false;
}

void TestConfig::prepareChecksContent()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);

    QVERIFY(TestEnv::writeFile(configPath, content));
    // The message is expected in every row, including those whose content is then replaced.
    QTest::ignoreMessage(QtDebugMsg, "file opening true");
    QCOMPARE(prepareConfigFile(), kept);
    QCOMPARE(TestEnv::readFile(configPath), kept ? content : defaultConfig);
    QCOMPARE(modeOf(configPath), 0200);
}

void TestConfig::readConfigValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("dataLocation");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("camera");

    // The columns put the data location before the language, the order of readConfig()'s
    // arguments, while in the file the language comes first.
    QTest::newRow("default") << defaultConfig << "C:/" << "en" << "HD USB Camera";
    QTest::newRow("with declaration") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + configWith("pt", "/d/", "Cam")
                                      << "/d/" << "pt" << "Cam";
    // This row, the next one and the one with only non-ASCII letters have values without a single
    // ASCII letter. Such a value is not assigned, so the target stays the empty string it was.
    QTest::newRow("slash alone is not taken") << configWith("en", "/", "Cam") << "" << "en" << "Cam";
    QTest::newRow("symbols alone are not taken") << configWith("--", "/d/", "Cam") << "/d/" << "" << "Cam";
    // Runs of white space inside a value become one space on reading, and white space at its ends
    // goes, as two rows further down show.
    QTest::newRow("two spaces folded") << configWith("en", "/d/", "HD  USB   Camera") << "/d/" << "en"
                                       << "HD USB Camera";
    QTest::newRow("white space trimmed") << configWith("\n  ru \t", " /d/ ", "Cam") << "/d/" << "ru" << "Cam";
    QTest::newRow("backslashes kept") << configWith("en", "D:\\Data\\", "Cam") << "D:\\Data\\" << "en" << "Cam";
    QTest::newRow("entity in value") << configWith("en", "/d/", "A &amp; B") << "/d/" << "en" << "A & B";
    // The literal is split before the d because a hexadecimal escape takes in every hex digit that
    // follows, and d is one.
    QTest::newRow("non-ASCII with ASCII letters") << configWith("en", "/d/", "Kamera \xc5\x81\xc3\xb3""d\xc5\xba")
                                                  << "/d/" << "en" << QString::fromUtf8("Kamera \xc5\x81\xc3\xb3""d\xc5\xba");
    QTest::newRow("non-ASCII letters alone are not taken") << configWith("en", "/d/", "\xe6\x97\xa5\xe6\x9c\xac")
                                                           << "/d/" << "en" << "";
    QTest::newRow("empty elements") << QByteArray("<application_params><language/><recordingPath></recordingPath>"
                                                  "<selected_camera/></application_params>")
                                    << "" << "" << "";
    QTest::newRow("element names are case-sensitive")
        << QByteArray("<application_params><recordingPath>/d/</recordingPath><Language>pl</Language>"
                      "</application_params>")
        << "pl" << "" << "";
    // The doubled angle bracket stops the parser. Language and path were assigned before it and
    // stay; the camera comes after it and is never reached.
    QTest::newRow("values before a parse error stay")
        << QByteArray("<application_params><language>de</language><recordingPath>/d/</recordingPath>"
                      "<<selected_camera>Cam</selected_camera></application_params>")
        << "/d/" << "de" << "";
    // The first two lines take 48 bytes, so 80 ends inside the closing tag, at "</recordingPa".
    // The path's text was complete by then and is taken.
    QTest::newRow("truncated inside a tag") << defaultConfig.left(80) << "C:/" << "en" << "";
    // The text is taken before the parser meets the wrong end tag, so the language is still read.
    QTest::newRow("mismatched end tag") << QByteArray("<application_params><language>fr</lang>") << "" << "fr" << "";
    QTest::newRow("empty file") << QByteArray() << "" << "" << "";
    // 3 bytes, the 10 of the tag and 2 letters make 15. The leading zero byte is already an error,
    // so the tag after it yields nothing.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff<language>en", 15) << "" << "" << "";
}

void TestConfig::readConfigValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, dataLocation);
    QFETCH(QString, language);
    QFETCH(QString, camera);

    QVERIFY(TestEnv::writeFile(configPath, content));
    // The targets start empty, so an empty expected value also covers the case that nothing was
    // assigned.
    QString readLocation, readLanguage, readCamera;
    readConfig(configPath, &readLocation, &readLanguage, &readCamera);
    QCOMPARE(readLocation, dataLocation);
    QCOMPARE(readLanguage, language);
    QCOMPARE(readCamera, camera);
}

void TestConfig::readConfigMakesFileReadOnlyFirst()
{
    // prepareConfigFile() leaves the mode at 0200, with which an owner other than root could not
    // open the file for reading. The 0400 found afterwards shows that readConfig() changed the
    // mode itself.
    QCOMPARE(prepareConfigFile(), false);
    QCOMPARE(modeOf(configPath), 0200);
    QTest::ignoreMessage(QtDebugMsg, "parsed recording path \"C:/\"");
    readConfig(configPath, &dataPath, &configLanguage, &selectedCamera);
    QCOMPARE(modeOf(configPath), 0400);
    QCOMPARE(dataPath, QStringLiteral("C:/"));
    QCOMPARE(configLanguage, QStringLiteral("en"));
    QCOMPARE(selectedCamera, QStringLiteral("HD USB Camera"));
}

void TestConfig::readConfigOfMissingFileKeepsTargets()
{
    // Two targets hold values beforehand, so the test would notice if a failed open cleared them.
    QString location = QStringLiteral("/kept/"), language = QStringLiteral("pl"), camera;
    readConfig(configPath, &location, &language, &camera);
    QCOMPARE(location, QStringLiteral("/kept/"));
    QCOMPARE(language, QStringLiteral("pl"));
    QVERIFY(camera.isEmpty());
    QVERIFY(!QFile::exists(configPath));
}

void TestConfig::setElementRewritesWithLfAndOneSpace_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    // The file starts as the default with CR LF, yet every expected text has LF throughout: the
    // whole file is written anew, not only the changed element.
    QTest::newRow("language") << "language" << "de" << configWith("de", "C:/", "HD USB Camera");
    QTest::newRow("recordingPath") << "recordingPath" << "/srv/data/" << configWith("en", "/srv/data/", "HD USB Camera");
    // The two spaces are written as given. They are folded only when readConfig() reads them.
    QTest::newRow("selected_camera") << "selected_camera" << "Box  Cam" << configWith("en", "C:/", "Box  Cam");
    // The opening bracket and the ampersand are escaped, the closing bracket stays as it is, which
    // XML allows in text.
    QTest::newRow("escaped value") << "selected_camera" << "A<B>&C" << configWith("en", "C:/", "A&lt;B>&amp;C");
}

void TestConfig::setElementRewritesWithLfAndOneSpace()
{
    QFETCH(QString, element);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    QCOMPARE(prepareConfigFile(), false);
    // The inner quotes are needed because qDebug() prints a QString in quotes, and ignoreMessage()
    // compares the whole message.
    QTest::ignoreMessage(QtDebugMsg, qPrintable("trying to change xml element \"" + configPath + "\""));
    QTest::ignoreMessage(QtDebugMsg, qPrintable("trying to change file \"" + configPath + "\""));
    setConfigElement(configPath, element, value);
    QCOMPARE(TestEnv::readFile(configPath), expected);
    QCOMPARE(modeOf(configPath), 0200);
}

void TestConfig::setElementLeavesFileAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("element");

    // The bytes must stay as they are. In the rows with defaultConfig a needless rewrite would
    // show, as it would turn CR LF into LF.
    QTest::newRow("no such element") << defaultConfig << "colour";
    QTest::newRow("element names are case-sensitive") << defaultConfig << "Language";
    QTest::newRow("not well-formed") << QByteArray("<application_params><language>en</language>") << "language";
    QTest::newRow("empty file") << QByteArray() << "language";
    // 2 bytes and the 23 of the element make 25; the length is needed because of the zero byte in
    // front.
    QTest::newRow("binary") << QByteArray("\x00\xff<language>en</language>", 25) << "language";
}

void TestConfig::setElementLeavesFileAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, element);

    QVERIFY(TestEnv::writeFile(configPath, content));
    setConfigElement(configPath, element, QStringLiteral("xx"));
    QCOMPARE(TestEnv::readFile(configPath), content);
}

void TestConfig::setElementOnEmptyElementChangesNothing()
{
    // An element without text does not receive one: the file keeps its bytes, and the language
    // still reads back empty.
    const QByteArray content = "<application_params>\n <language/>\n <recordingPath>/d/</recordingPath>\n"
                               " <selected_camera>Cam</selected_camera>\n</application_params>\n";
    QVERIFY(TestEnv::writeFile(configPath, content));
    setConfigElement(configPath, QStringLiteral("language"), QStringLiteral("de"));
    QCOMPARE(TestEnv::readFile(configPath), content);
    QString location, language, camera;
    readConfig(configPath, &location, &language, &camera);
    QVERIFY(language.isEmpty());
}

void TestConfig::setElementOnMissingFileCreatesNone()
{
    QTest::ignoreMessage(QtDebugMsg, "failed to open xml file");
    setConfigElement(configPath, QStringLiteral("language"), QStringLiteral("de"));
    QVERIFY(!QFile::exists(configPath));
}

// The second call parses and writes again what the first one escaped, so the camera's ampersand
// and brackets must survive two rewrites. The name has only single spaces, since readConfig()
// would fold longer runs.
void TestConfig::setElementValueRoundTrips()
{
    QCOMPARE(prepareConfigFile(), false);
    const QString camera = QString::fromUtf8("USB 2.0 Kamera \xc5\x81\xc3\xb3""d\xc5\xba & <Box>");
    setConfigElement(configPath, QStringLiteral("selected_camera"), camera);
    setConfigElement(configPath, QStringLiteral("recordingPath"), QStringLiteral("/media/station data/"));
    QString location, language, readCamera;
    readConfig(configPath, &location, &language, &readCamera);
    QCOMPARE(readCamera, camera);
    QCOMPARE(location, QStringLiteral("/media/station data/"));
    QCOMPARE(language, QStringLiteral("en"));
}

void TestConfig::setElementCutShortKeepsOldFile()
{
    QCOMPARE(prepareConfigFile(), false);
    {
        // 40 bytes are fewer than any complete configuration of this layout needs, so the rewrite
        // cannot finish and the 159 bytes of the default must still be there.
        FileSizeLimit limit(40);
        QVERIFY(limit.isActive());
        setConfigElement(configPath, QStringLiteral("language"), QStringLiteral("de"));
    }
    QCOMPARE(TestEnv::readFile(configPath), defaultConfig);
    // Hidden files are listed too, so an unfinished temporary file next to the configuration would
    // show up here.
    const QStringList left = QDir(QFileInfo(configPath).path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{QStringLiteral("config.xml")});
}

KORVEX_TEST_MAIN(TestConfig)
#include "tst_config.moc"
