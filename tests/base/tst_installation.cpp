#include "tests/common/testenv.h"

#include "base/installation.h"

#include <QSysInfo>

class TestInstallation : public QObject
{
    Q_OBJECT

private:
    // One file per test row: the settings reader keeps a parsed copy of each file it has seen
    // and re-reads it only when the file's size or modification time changes.
    QString iniPath() const
    {
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        return TestEnv::root() + QStringLiteral("/etc/") + QString::fromLatin1(QTest::currentTestFunction())
            + QLatin1Char('-') + tag + QStringLiteral("/station.ini");
    }

    void useIni(const QByteArray &content)
    {
        QVERIFY(TestEnv::writeFile(iniPath(), content));
        qputenv("KORVEX_STATION_INI", iniPath().toUtf8());
    }

private slots:
    void cleanup() { qunsetenv("KORVEX_STATION_INI"); }

    void settingsFileFollowsEnvironment()
    {
        qunsetenv("KORVEX_STATION_INI");
        QCOMPARE(Installation::settingsFile(), QStringLiteral("/etc/korvex/station.ini"));
        qputenv("KORVEX_STATION_INI", iniPath().toUtf8());
        QCOMPARE(Installation::settingsFile(), iniPath());
    }

    void defaultsAreUsable()
    {
        QVERIFY(Installation::isValidPin(QString::fromLatin1(Installation::DefaultPin)));
        const QUrl url(QString::fromLatin1(Installation::DefaultTutorialsUrl));
        QVERIFY(Installation::isValidTutorialsUrl(url));
        QVERIFY(url.path().endsWith(QLatin1String("/tutorials")));
    }

    void missingFileGivesDefaults()
    {
        qputenv("KORVEX_STATION_INI", (TestEnv::root() + QStringLiteral("/nowhere/station.ini")).toUtf8());
        QCOMPARE(defaultPin(), QString::fromLatin1(Installation::DefaultPin));
        QCOMPARE(tutorialsUrl(), QUrl(QString::fromLatin1(Installation::DefaultTutorialsUrl)));
    }

    void pin_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("logs");
        const QString fallback = QString::fromLatin1(Installation::DefaultPin);
        QTest::newRow("four digits") << QByteArray("[station]\ndefault_pin=4821\n") << "4821" << false;
        QTest::newRow("leading zero kept") << QByteArray("[station]\ndefault_pin=0007\n") << "0007" << false;
        QTest::newRow("quoted") << QByteArray("[station]\ndefault_pin=\"9051\"\n") << "9051" << false;
        QTest::newRow("key absent") << QByteArray("[station]\ntutorials_url=https://a.example/tutorials\n") << fallback << false;
        QTest::newRow("other group") << QByteArray("[other]\ndefault_pin=4821\n") << fallback << false;
        QTest::newRow("three digits") << QByteArray("[station]\ndefault_pin=482\n") << fallback << true;
        QTest::newRow("five digits") << QByteArray("[station]\ndefault_pin=48210\n") << fallback << true;
        QTest::newRow("letters") << QByteArray("[station]\ndefault_pin=12a4\n") << fallback << true;
        QTest::newRow("empty") << QByteArray("[station]\ndefault_pin=\n") << fallback << true;
        QTest::newRow("arabic-indic digits") << QByteArray("[station]\ndefault_pin=\"\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\"\n") << fallback << true;
        QTest::newRow("list") << QByteArray("[station]\ndefault_pin=12,34\n") << fallback << true;
    }

    void pin()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        QFETCH(bool, logs);
        useIni(ini);
        if (logs)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^default_pin in .*station\\.ini")));
        QCOMPARE(defaultPin(), expected);
    }

    void url_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("logs");
        const QString fallback = QString::fromLatin1(Installation::DefaultTutorialsUrl);
        QTest::newRow("https") << QByteArray("[station]\ntutorials_url=https://learn.example.org/box/tutorials\n")
                               << "https://learn.example.org/box/tutorials" << false;
        QTest::newRow("http with port") << QByteArray("[station]\ntutorials_url=http://10.0.0.5:8080/tutorials\n")
                                        << "http://10.0.0.5:8080/tutorials" << false;
        QTest::newRow("surrounding spaces") << QByteArray("[station]\ntutorials_url=\"  https://a.example/tutorials \"\n")
                                            << "https://a.example/tutorials" << false;
        QTest::newRow("key absent") << QByteArray("[station]\ndefault_pin=1111\n") << fallback << false;
        QTest::newRow("file scheme") << QByteArray("[station]\ntutorials_url=file:///etc/passwd\n") << fallback << true;
        QTest::newRow("no scheme") << QByteArray("[station]\ntutorials_url=learn.example.org/tutorials\n") << fallback << true;
        QTest::newRow("script") << QByteArray("[station]\ntutorials_url=javascript:alert(1)\n") << fallback << true;
        QTest::newRow("no host") << QByteArray("[station]\ntutorials_url=https:///tutorials\n") << fallback << true;
        QTest::newRow("empty") << QByteArray("[station]\ntutorials_url=\n") << fallback << true;
    }

    void url()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        QFETCH(bool, logs);
        useIni(ini);
        if (logs)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^tutorials_url in .*station\\.ini")));
        QCOMPARE(tutorialsUrl(), QUrl(expected));
    }

    void labServer_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("expected"); // host:port/database user station password file; empty: no lab
        QTest::addColumn<bool>("logs");
        QTest::newRow("key absent") << QByteArray("[station]\ndefault_pin=1111\n") << QString() << false;
        QTest::newRow("empty") << QByteArray("[station]\nlab_server=\n") << QString() << false;
        QTest::newRow("every key") << QByteArray("[station]\nlab_server=postgresql://lab.example.org:5433/korvex\nlab_user=box1\n"
                                                 "station_name=\"Room 2, box 1\"\nlab_password_file=/srv/pw\n")
                                   << "lab.example.org:5433/korvex box1 Room 2, box 1 /srv/pw" << false;
        QTest::newRow("default port and user") << QByteArray("[station]\nlab_server=postgres://10.0.0.9/lab\nstation_name=S\n")
                                               << "10.0.0.9:5432/lab station S <dir>/lab_password" << false;
        QTest::newRow("password in the address") << QByteArray("[station]\nlab_server=postgresql://station:secret@lab.example.org/korvex\n")
                                                 << QString() << true;
        QTest::newRow("no database") << QByteArray("[station]\nlab_server=postgresql://lab.example.org:5432/\n") << QString() << true;
        QTest::newRow("other scheme") << QByteArray("[station]\nlab_server=mysql://lab.example.org/korvex\n") << QString() << true;
        QTest::newRow("options") << QByteArray("[station]\nlab_server=postgresql://lab.example.org/korvex?sslmode=disable\n") << QString() << true;
        QTest::newRow("port out of range") << QByteArray("[station]\nlab_server=postgresql://lab.example.org:70000/korvex\n") << QString() << true;
        QTest::newRow("no host") << QByteArray("[station]\nlab_server=postgresql:///korvex\n") << QString() << true;
    }

    void labServer()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        QFETCH(bool, logs);
        useIni(ini);
        if (logs)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^lab_server in .*station\\.ini.*working without the lab server$")));
        const std::optional<LabServerSettings> settings = labServerSettings();
        QCOMPARE(settings.has_value(), !expected.isEmpty());
        if (!settings)
            return;
        QCOMPARE(QStringLiteral("%1:%2/%3 %4 %5 %6").arg(settings->host).arg(settings->port).arg(settings->database, settings->user,
                                                                                                  settings->station, settings->passwordFile),
                 QString(expected).replace(QLatin1String("<dir>"), QFileInfo(iniPath()).absolutePath()));
    }

    void stationNameDefaultsToHostName()
    {
        useIni("[station]\nlab_server=postgresql://lab.example.org/korvex\n");
        const std::optional<LabServerSettings> settings = labServerSettings();
        QVERIFY(settings);
        QCOMPARE(settings->station, QSysInfo::machineHostName());
    }

    void fileIsReadAtEachCall()
    {
        useIni("[station]\ndefault_pin=1111\n");
        QCOMPARE(defaultPin(), QStringLiteral("1111"));
        // An installer edits the file while the station runs: same size, a later time stamp.
        useIni("[station]\ndefault_pin=2222\n");
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(defaultPin(), QStringLiteral("2222"));
    }
};

KORVEX_TEST_MAIN(TestInstallation)
#include "tst_installation.moc"
