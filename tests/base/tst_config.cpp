#include "tests/common/filesizelimit.h"
#include "tests/common/testenv.h"
#include "tests/common/unprivileged.h"

#include "base/config.h"
#include "base/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray defaultConfig = "<application_params>\r\n"
                                 " <language>en</language>\r\n"
                                 " <recordingPath>C:/</recordingPath>\r\n"
                                 " <selected_camera>HD USB Camera</selected_camera>\r\n"
                                 "</application_params>\r\n";

int modeOf(const QString &path)
{
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

QByteArray configWith(const QByteArray &language, const QByteArray &path, const QByteArray &camera)
{
    return "<application_params>\n <language>" + language + "</language>\n <recordingPath>" + path
        + "</recordingPath>\n <selected_camera>" + camera + "</selected_camera>\n</application_params>\n";
}

// The three elements inside levels of <n> elements (6,000 levels overflowed the reader's stack).
QByteArray deeplyNested(int levels)
{
    return QByteArray("<n>").repeated(levels) + configWith("en", "/d/", "Cam") + QByteArray("</n>").repeated(levels);
}

// Levels of <n> elements whose attribute value holds "/>": each is a level all the same.
QByteArray quotedSlashNested(int levels)
{
    return QByteArray("<n a=\"/>\">").repeated(levels) + configWith("en", "/d/", "Cam") + QByteArray("</n>").repeated(levels);
}

// One entity of 1,000 bytes used many times: a 13 KB file that grew to 10 MB when written back.
QByteArray largeEntityUsedOften()
{
    return "<!DOCTYPE application_params [<!ENTITY e \"" + QByteArray(1000, 'x') + "\">]>\n"
        + configWith("en", "/d/" + QByteArray("&e;").repeated(4000), "Cam");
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
    void prepareSetsDamagedFileAside_data();
    void prepareSetsDamagedFileAside();

    void dataLocationOfDamagedFile_data();
    void dataLocationOfDamagedFile();
    void prepareReportsWhatItKept();
    void readConfigValues_data();
    void readConfigValues();
    void readConfigMakesFileReadOnlyFirst();
    void readConfigOfMissingFileKeepsTargets();
    void readConfigForgetsTargets();

    void setElementChangesTheDefaultsValue_data();
    void setElementChangesTheDefaultsValue();
    void setElementChangesOnlyTheValue_data();
    void setElementChangesOnlyTheValue();
    void setElementLeavesFileAlone_data();
    void setElementLeavesFileAlone();
    void setElementOnEmptyElementChangesNothing();
    void setElementOnMissingFileCreatesNone();
    void setElementValueRoundTrips();
    void setElementCutShortKeepsOldFile();
    void setElementWritesNoForeignDeclaration();
    void setElementWritesNoForbiddenCharacter();
    void rulesHoldForTheStationsUser();
    void rootRunKeepsTheOwner();
};

void TestConfig::init()
{
    TestEnv::resetGlobals();
    QFile::remove(configPath);
    QFile::remove(configPath + ".broken");
}

void TestConfig::defaultResourceIsExact()
{
    QCOMPARE(TestEnv::readFile(QStringLiteral(":/config.xml")), defaultConfig);
    QCOMPARE(defaultConfig.size(), 159);
}

void TestConfig::prepareCreatesMissingFile()
{
    QVERIFY(!QFile::exists(configPath));
    QCOMPARE(prepareConfigFile(), false);
    QCOMPARE(TestEnv::readFile(configPath), defaultConfig);
    QCOMPARE(modeOf(configPath), 0200);
}

void TestConfig::prepareChecksContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("kept");

    QTest::newRow("default") << defaultConfig << true;
    QTest::newRow("own values") << configWith("pl", "/srv/station/", "Box Cam") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01language\x00\x80", 14) << false;
    QTest::newRow("no selected_camera")
        << QByteArray("<application_params>\n <language>en</language>\n <recordingPath>/d/</recordingPath>\n")
        << false;
    QTest::newRow("truncated in last name") << defaultConfig.left(95) << false;
    QTest::newRow("names in other case") << configWith("en", "/d/", "c").replace("language", "Language") << false;
}

void TestConfig::prepareChecksContent()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);

    QVERIFY(TestEnv::writeFile(configPath, content));
    QTest::ignoreMessage(QtDebugMsg, "file opening true");
    QCOMPARE(prepareConfigFile(), kept);
    QCOMPARE(TestEnv::readFile(configPath), kept ? content : defaultConfig);
    QCOMPARE(modeOf(configPath), 0200);
    // A replaced file is kept beside (a hand-edited one is never lost); an empty one holds nothing.
    QCOMPARE(QFile::exists(configPath + ".broken"), !kept && !content.isEmpty());
    if (!kept && !content.isEmpty())
        QCOMPARE(TestEnv::readFile(configPath + ".broken"), content);
}

// A file that holds the three names but cannot be used: kept beside as config.xml.broken, replaced
// by the default, so the first-run set-up that follows can save its choices.
void TestConfig::prepareSetsDamagedFileAside_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("unescaped ampersand") << configWith("en", "/srv/R&D/", "Cam");
    QTest::newRow("not well-formed")
        << QByteArray("<application_params><language>de</language><recordingPath>/x/<selected_camera>");
    QTest::newRow("names anywhere in text") << QByteArray("language recordingPath selected_camera");
    QTest::newRow("6000 levels deep") << deeplyNested(6000);
    QTest::newRow("ten levels deep") << deeplyNested(8);
    QTest::newRow("large entity used often") << largeEntityUsedOften();
    QTest::newRow("doctype alone") << "<!DOCTYPE application_params>\n" + defaultConfig;
    QTest::newRow("over 64 KB") << configWith("en", "/d/", "Cam") + "<!--" + QByteArray(65536, ' ') + "-->";
    // 100 levels written back one space deeper each would grow the file past the size limit.
    QTest::newRow("levels behind quoted />") << quotedSlashNested(100);
    QTest::newRow("Latin-1 text, no declaration") << configWith("en", "/home/stacja/Nagrania \xf3/", "Cam");
    QTest::newRow("cut UTF-8 sequence") << configWith("en", "/d/", "Kamera \xc5");
    QTest::newRow("control character") << configWith("en", "/d/", "Cam\x01");
    QTest::newRow("reference to NUL") << configWith("en", "/d/", "A&#0;B");
    QTest::newRow("reference to U+FFFE") << configWith("en", "/d/", "A&#xFFFE;B");
}

void TestConfig::prepareSetsDamagedFileAside()
{
    QFETCH(QByteArray, content);

    QVERIFY(TestEnv::writeFile(configPath, content + "\n"));
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("^" + QRegularExpression::escape(configPath) + " is damaged .* kept as "
                                            + QRegularExpression::escape(configPath + ".broken")));
    QCOMPARE(prepareConfigFile(), false);
    QCOMPARE(TestEnv::readFile(configPath), defaultConfig);
    QCOMPARE(modeOf(configPath), 0200);
    QCOMPARE(TestEnv::readFile(configPath + ".broken"), content + "\n");

    // The set-up's choice is saved and read back at the next start.
    setConfigElement(configPath, QStringLiteral("recordingPath"), QStringLiteral("/srv/R&D/"));
    QCOMPARE(prepareConfigFile(), true);
    QString location, language, camera;
    readConfig(configPath, &location, &language, &camera);
    QCOMPARE(location, QStringLiteral("/srv/R&D/"));
}

// What a set-aside file still tells: its data location, read exactly or not at all.
void TestConfig::dataLocationOfDamagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("location");

    QTest::newRow("sound") << configWith("en", "/srv/data/", "Cam") << "/srv/data/";
    QTest::newRow("fault after it") << configWith("en", "/srv/data/", "Cam\x01") << "/srv/data/";
    QTest::newRow("escaped and folded") << configWith("en", " /srv/R&amp;D  x/ ", "Cam") << "/srv/R&D x/";
    QTest::newRow("lacks the camera") << configWith("en", "/srv/data/", "Cam").replace("selected_camera", "camera")
                                      << "/srv/data/";
    QTest::newRow("not UTF-8 inside it") << configWith("en", "/home/stacja/Nagrania \xf3/", "Cam") << "";
    QTest::newRow("cut inside it") << configWith("en", "/srv/data/", "Cam").left(70) << "";
    QTest::newRow("slash alone") << configWith("en", "/", "Cam") << "";
    QTest::newRow("none") << QByteArray("<application_params/>") << "";
    QTest::newRow("not UTF-8 elsewhere") << configWith("en", "/srv/data/", "Kamera \xf3") << "/srv/data/";
    QTest::newRow("declared Latin-1") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + configWith("en", "/d\xe9/", "Cam\x01")
                                      << QString::fromUtf8("/d\xc3\xa9/");
    QTest::newRow("element inside it") << configWith("en", "/srv/<x/>data/", "Cam") << "";
}

void TestConfig::dataLocationOfDamagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, location);
    QCOMPARE(ConfigFile::dataLocationIn(content), location);
}

// Start-up tells the set-up where the damaged file went and offers its location only while that
// is still a folder.
void TestConfig::prepareReportsWhatItKept()
{
    const QString location = TestEnv::root() + QStringLiteral("/kept-location/");
    QVERIFY(QDir().mkpath(location));
    const QByteArray damaged = configWith("en", location.toUtf8(), "Cam\x01");
    for (const bool exists : {true, false}) {
        if (!exists)
            QVERIFY(QDir(location).removeRecursively());
        QVERIFY(TestEnv::writeFile(configPath, damaged));
        KeptConfig kept;
        QCOMPARE(prepareConfigFile(&kept), false);
        QCOMPARE(kept.keptAs, configPath + QStringLiteral(".broken"));
        QCOMPARE(kept.dataLocation, exists ? location : QString());
    }
    KeptConfig none;
    QCOMPARE(prepareConfigFile(&none), true);
    QCOMPARE(none.keptAs, QString());
}

void TestConfig::readConfigValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("dataLocation");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("camera");

    QTest::newRow("default") << defaultConfig << "C:/" << "en" << "HD USB Camera";
    QTest::newRow("with declaration") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + configWith("pt", "/d/", "Cam")
                                      << "/d/" << "pt" << "Cam";
    QTest::newRow("slash alone is not taken") << configWith("en", "/", "Cam") << "" << "en" << "Cam";
    QTest::newRow("symbols alone are not taken") << configWith("--", "/d/", "Cam") << "/d/" << "" << "Cam";
    QTest::newRow("two spaces folded") << configWith("en", "/d/", "HD  USB   Camera") << "/d/" << "en"
                                       << "HD USB Camera";
    QTest::newRow("white space trimmed") << configWith("\n  ru \t", " /d/ ", "Cam") << "/d/" << "ru" << "Cam";
    QTest::newRow("backslashes kept") << configWith("en", "D:\\Data\\", "Cam") << "D:\\Data\\" << "en" << "Cam";
    QTest::newRow("entity in value") << configWith("en", "/d/", "A &amp; B") << "/d/" << "en" << "A & B";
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
    QTest::newRow("values before a parse error stay")
        << QByteArray("<application_params><language>de</language><recordingPath>/d/</recordingPath>"
                      "<<selected_camera>Cam</selected_camera></application_params>")
        << "/d/" << "de" << "";
    QTest::newRow("truncated inside a tag") << defaultConfig.left(80) << "C:/" << "en" << "";
    QTest::newRow("mismatched end tag") << QByteArray("<application_params><language>fr</lang>") << "" << "fr" << "";
    QTest::newRow("empty file") << QByteArray() << "" << "" << "";
    QTest::newRow("binary") << QByteArray("\x00\x01\xff<language>en", 15) << "" << "" << "";
    QTest::newRow("value around an entity") << configWith("en", "/srv/R&amp;D/", "Cam") << "/srv/R&D/" << "en" << "Cam";
    QTest::newRow("value around a comment") << configWith("en", "/srv/<!-- x -->data/", "Cam") << "/srv/data/" << "en"
                                            << "Cam";
    QTest::newRow("value around CDATA") << configWith("en", "<![CDATA[/srv/]]>data/", "Cam") << "/srv/data/" << "en"
                                        << "Cam";
    QTest::newRow("6000 levels deep is not read") << deeplyNested(6000) << "" << "" << "";
    QTest::newRow("25000 levels deep is not read") << deeplyNested(25000) << "" << "" << "";
    QTest::newRow("large entity is not read") << largeEntityUsedOften() << "" << "" << "";
    QTest::newRow("levels behind quoted /> are not read") << quotedSlashNested(100) << "" << "" << "";
}

void TestConfig::readConfigValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, dataLocation);
    QFETCH(QString, language);
    QFETCH(QString, camera);

    QVERIFY(TestEnv::writeFile(configPath, content));
    QString readLocation, readLanguage, readCamera;
    readConfig(configPath, &readLocation, &readLanguage, &readCamera);
    QCOMPARE(readLocation, dataLocation);
    QCOMPARE(readLanguage, language);
    QCOMPARE(readCamera, camera);
}

void TestConfig::readConfigMakesFileReadOnlyFirst()
{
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
    QString location = QStringLiteral("/kept/"), language = QStringLiteral("pl"), camera;
    readConfig(configPath, &location, &language, &camera);
    QCOMPARE(location, QStringLiteral("/kept/"));
    QCOMPARE(language, QStringLiteral("pl"));
    QVERIFY(camera.isEmpty());
    QVERIFY(!QFile::exists(configPath));
}

void TestConfig::readConfigForgetsTargets()
{
    QVERIFY(TestEnv::writeFile(configPath, defaultConfig));
    QString location, language, camera;
    readConfig(configPath, &location, &language, &camera);
    QCOMPARE(language, QStringLiteral("en"));
    QVERIFY(!xmlConfigReader->dataLocation);
    QVERIFY(!xmlConfigReader->language);
    QVERIFY(!xmlConfigReader->camera);
}

void TestConfig::setElementChangesTheDefaultsValue_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    // The default file's own line ends (CR LF) stay: only the value changes.
    const auto crlf = [](QByteArray bytes) { return bytes.replace("\n", "\r\n"); };
    QTest::newRow("language") << "language" << "de" << crlf(configWith("de", "C:/", "HD USB Camera"));
    QTest::newRow("recordingPath") << "recordingPath" << "/srv/data/" << crlf(configWith("en", "/srv/data/", "HD USB Camera"));
    QTest::newRow("selected_camera") << "selected_camera" << "Box  Cam" << crlf(configWith("en", "C:/", "Box  Cam"));
    QTest::newRow("escaped value") << "selected_camera" << "A<B>&C" << crlf(configWith("en", "C:/", "A&lt;B>&amp;C"));
}

void TestConfig::setElementChangesTheDefaultsValue()
{
    QFETCH(QString, element);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    QCOMPARE(prepareConfigFile(), false);
    QTest::ignoreMessage(QtDebugMsg, qPrintable("trying to change xml element \"" + configPath + "\""));
    QTest::ignoreMessage(QtDebugMsg, qPrintable("trying to change file \"" + configPath + "\""));
    setConfigElement(configPath, element, value);
    QCOMPARE(TestEnv::readFile(configPath), expected);
    QCOMPARE(modeOf(configPath), 0200);
}

void TestConfig::setElementChangesOnlyTheValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected"); // the file afterwards; empty: rewritten, a copy kept

    const QByteArray pi = configWith("en", "/srv/da<?pi x?>ta/", "Cam");
    const QByteArray twice = "<application_params>\n <language>en</language>\n <language>fr</language>\n"
                             " <recordingPath>/d/</recordingPath>\n <selected_camera>Cam</selected_camera>\n</application_params>\n";
    const QByteArray comment = configWith("<!--chosen at first run-->en", "/d/", "Cam");
    const QByteArray reference = configWith("en", "&#47;srv/data/", "Cam");
    QTest::newRow("a processing instruction in the path, the language changed") << pi << "language" << "de"
                                                                                << configWith("de", "/srv/da<?pi x?>ta/", "Cam");
    QTest::newRow("a processing instruction in the path, the path changed") << pi << "recordingPath" << "/new/" << QByteArray();
    QTest::newRow("the language twice, changed") << twice << "language" << "de" << QByteArray();
    QTest::newRow("the language twice, the one read set again at start") << twice << "language" << "fr" << twice;
    QTest::newRow("a comment first in the language, changed") << comment << "language" << "de" << QByteArray();
    QTest::newRow("a comment first in the language, set again at start") << comment << "language" << "en" << comment;
    QTest::newRow("a character reference in the path, the camera changed") << reference << "selected_camera" << "Box"
                                                                            << configWith("en", "&#47;srv/data/", "Box");
    QTest::newRow("a character reference in the path, changed") << reference << "recordingPath" << "/media/" << QByteArray();
    QTest::newRow("the element's name in a comment") << QByteArray("<!-- <language>pl</language> -->\n") + configWith("en", "/d/", "Cam")
                                                     << "language" << "de" << QByteArray();
    QTest::newRow("attributes, a declaration and CR LF kept") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")
            + configWith("en", "/d/", "Cam").replace("<language>", "<language from='setup'>").replace("\n", "\r\n")
                                                              << "language" << "ja"
                                                              << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")
            + configWith("ja", "/d/", "Cam").replace("<language>", "<language from='setup'>").replace("\n", "\r\n");
}

// Only the changed value's bytes change; a file that cannot be written back so is copied aside
// first, and what it read stays as read.
void TestConfig::setElementChangesOnlyTheValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, element);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);
    QFile::remove(configPath + QStringLiteral(".kept"));
    QVERIFY(TestEnv::writeFile(configPath, content));
    QString location, language, camera;
    readConfig(configPath, &location, &language, &camera);

    setConfigElement(configPath, element, value);
    // And again, as the next start does: nothing moves.
    setConfigElement(configPath, element, value);
    if (!expected.isEmpty()) {
        QCOMPARE(TestEnv::readFile(configPath), expected);
        QVERIFY(!QFile::exists(configPath + QStringLiteral(".kept")));
    } else {
        QCOMPARE(TestEnv::readFile(configPath + QStringLiteral(".kept")), content);
        QVERIFY(!QFile::exists(configPath + QStringLiteral(".kept.2")));
    }
    QCOMPARE(modeOf(configPath), 0200);
    QString newLocation, newLanguage, newCamera;
    readConfig(configPath, &newLocation, &newLanguage, &newCamera);
    QCOMPARE(newLocation, element == QLatin1String("recordingPath") ? value : location);
    QCOMPARE(newLanguage, element == QLatin1String("language") ? value : language);
    QCOMPARE(newCamera, element == QLatin1String("selected_camera") ? value : camera);
}

void TestConfig::setElementLeavesFileAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("element");

    QTest::newRow("no such element") << defaultConfig << "colour";
    QTest::newRow("element names are case-sensitive") << defaultConfig << "Language";
    QTest::newRow("not well-formed") << QByteArray("<application_params><language>en</language>") << "language";
    QTest::newRow("empty file") << QByteArray() << "language";
    QTest::newRow("binary") << QByteArray("\x00\xff<language>en</language>", 25) << "language";
    QTest::newRow("6000 levels deep") << deeplyNested(6000) << "language";
    QTest::newRow("large entity used often") << largeEntityUsedOften() << "language";
    QTest::newRow("levels behind quoted />") << quotedSlashNested(100) << "language";
    QTest::newRow("Latin-1 text, no declaration") << configWith("en", "/home/stacja/Nagrania \xf3/", "Cam") << "language";
    QTest::newRow("reference to NUL") << configWith("en", "/d/", "A&#0;B&#1;C") << "language";
}

void TestConfig::setElementLeavesFileAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, element);

    QVERIFY(TestEnv::writeFile(configPath, content));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^cannot change " + element + " in "));
    setConfigElement(configPath, element, QStringLiteral("xx"));
    QCOMPARE(TestEnv::readFile(configPath), content);
    QCOMPARE(modeOf(configPath), 0200);
}

void TestConfig::setElementOnEmptyElementChangesNothing()
{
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
        FileSizeLimit limit(40);
        QVERIFY(limit.isActive());
        setConfigElement(configPath, QStringLiteral("language"), QStringLiteral("de"));
    }
    QCOMPARE(TestEnv::readFile(configPath), defaultConfig);
    const QStringList left = QDir(QFileInfo(configPath).path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{QStringLiteral("config.xml")});
}

// A file that declares another encoding is written back as UTF-8 without that declaration, so
// its values read back the same at the next start.
void TestConfig::setElementWritesNoForeignDeclaration()
{
    QVERIFY(TestEnv::writeFile(configPath, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                               + configWith("en", "/d\xe9/", "Cam")));
    for (int start = 0; start < 2; ++start) {
        setConfigElement(configPath, QStringLiteral("language"), QStringLiteral("fr"));
        QString location, language, camera;
        readConfig(configPath, &location, &language, &camera);
        QCOMPARE(location, QString::fromUtf8("/d\xc3\xa9/"));
        QCOMPARE(language, QStringLiteral("fr"));
    }
    QVERIFY(!TestEnv::readFile(configPath).contains("ISO-8859-1"));
}

void TestConfig::setElementWritesNoForbiddenCharacter()
{
    QVERIFY(TestEnv::writeFile(configPath, configWith("en", "/d/", "ABC\x7f")));
    setConfigElement(configPath, QStringLiteral("selected_camera"), QString::fromUtf8("X\x01Y\x00Z", 6) + QChar(0xFFFE));
    setConfigElement(configPath, QStringLiteral("language"), QStringLiteral("de"));
    const QByteArray written = TestEnv::readFile(configPath);
    for (const char c : written)
        QVERIFY2(uchar(c) >= 0x20 || c == '\n' || c == '\r' || c == '\t', qPrintable(QString::number(uchar(c))));
    QVERIFY(!written.contains("\xef\xbf\xbe"));
    QString location, language, camera;
    readConfig(configPath, &location, &language, &camera);
    QCOMPARE(camera, QStringLiteral("XYZ"));
    QCOMPARE(language, QStringLiteral("de"));
}

// The owner-read / owner-write rules as the station's own user meets them (root ignores them):
// every step still reaches the file, a file left at 0400 takes no direct write, and the values
// written are read back.
void TestConfig::rulesHoldForTheStationsUser()
{
    const QString folder = QFileInfo(configPath).path();
    QVERIFY(QDir().mkpath(folder));
    Unprivileged::handOver(folder);
    Unprivileged::letReach(folder);
    QVERIFY(Unprivileged::run([] {
        if (prepareConfigFile() || modeOf(configPath) != 0200)
            return false;
        setConfigElement(configPath, QStringLiteral("recordingPath"), QStringLiteral("/srv/data/"));
        if (modeOf(configPath) != 0200 || !prepareConfigFile())
            return false;
        QString location, language, camera;
        readConfig(configPath, &location, &language, &camera);
        if (modeOf(configPath) != 0400 || location != QLatin1String("/srv/data/"))
            return false;
        QFile direct(configPath);
        if (direct.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        setConfigElement(configPath, QStringLiteral("language"), QStringLiteral("de"));
        readConfig(configPath, &location, &language, &camera);
        return language == QLatin1String("de") && modeOf(configPath) == 0400;
    }));
}

// One start as root must not take the file away from the station's user.
void TestConfig::rootRunKeepsTheOwner()
{
    if (::geteuid() != 0)
        QSKIP("needs root");
    const QString folder = QFileInfo(configPath).path();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(TestEnv::writeFile(configPath, configWith("en", "/srv/data/", "Cam")));
    Unprivileged::handOver(folder);
    Unprivileged::letReach(folder);
    QCOMPARE(prepareConfigFile(), true);
    setConfigElement(configPath, QStringLiteral("language"), QStringLiteral("pl"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(configPath).constData(), &st), 0);
    QCOMPARE(unsigned(st.st_uid), Unprivileged::id);
    QVERIFY(Unprivileged::run([] {
        if (!prepareConfigFile())
            return false;
        QString location, language, camera;
        readConfig(configPath, &location, &language, &camera);
        return location == QLatin1String("/srv/data/") && language == QLatin1String("pl");
    }));
}

KORVEX_TEST_MAIN(TestConfig)
#include "tst_config.moc"
