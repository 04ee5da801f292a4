/*
 * Checks how the station answers --version and --help, and that other arguments leave the start-up
 * to go on. The version string is compared with the build's project version, the binary is run as
 * a separate process in a stripped environment with an empty home folder, and answerCommandLine is
 * called directly for the arguments it must decline.
 */
#include "app/commandline.h"
#include "base/version.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// --version and --help are answered before any window exists: the real station binary is run
// here without a display and without Qt's offscreen platform.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void versionHasTheProjectVersionAndTheCheckout();
    void answeredWithoutADisplay_data();
    void answeredWithoutADisplay();
    void otherArgumentsStartTheStation();
};

void TestCommandLine::versionHasTheProjectVersionAndTheCheckout()
{
    const QString version = QString::fromLatin1(korvexVersion());
    const QString project = QStringLiteral(KORVEX_PROJECT_VERSION);
    QVERIFY2(version.startsWith(project), qPrintable(version));
    // Only a build from a git checkout carries the commit suffix, so the pattern is required only
    // where .git exists.
    if (QFileInfo::exists(QStringLiteral(KORVEX_SOURCE_DIR "/.git"))) {
        // A valid Debian upstream version: digits first, then only [0-9A-Za-z.+~].
        const QRegularExpression checkout(QRegularExpression::escape(project)
                                          + QStringLiteral("\\+git[1-9][0-9]*\\.[0-9A-Za-z.~]*[0-9a-f]{7}[0-9A-Za-z.~]*"));
        // The pattern is not anchored, so the captured length must equal the whole string. For a
        // project version 1.2.0, "1.2.0+git57.3fa9c21" passes, while a trailing "-dirty" would
        // leave six characters unmatched.
        QVERIFY2(checkout.match(version).hasMatch() && checkout.match(version).capturedLength() == version.size(),
                 qPrintable(version));
    }
}

void TestCommandLine::answeredWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    // One entry means the output must equal it exactly; several entries are substrings that must
    // all occur.
    QTest::addColumn<QStringList>("expected");

    const QStringList help = {QStringLiteral("Usage: korvex"), QStringLiteral("--analyse FILE [--json] [--mm-per-pixel X] [--track-csv OUT]"),
                              QStringLiteral("KORVEX_SIMULATED_CAMERAS"),
                              QStringLiteral("KORVEX_STATION_INI"), QStringLiteral("/etc/korvex/station.ini"),
                              QStringLiteral("/KorvexUnix/config.xml"), QString::fromLatin1(korvexVersion())};
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")}
                               << QStringList{QStringLiteral("korvex %1\n").arg(QString::fromLatin1(korvexVersion()))};
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
    QTest::newRow("help wins over version") << QStringList{QStringLiteral("--version"), QStringLiteral("--help")}
                                            << help;
    // xcb cannot start without a display, so this row passes only if the answer comes before Qt
    // sets up its platform.
    QTest::newRow("among Qt options") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                                                     QStringLiteral("--version")}
                                      << QStringList{QStringLiteral("korvex %1\n").arg(QString::fromLatin1(korvexVersion()))};
}

void TestCommandLine::answeredWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Settings of the machine running the test must not leak in. Without XDG_DATA_HOME the data
    // folder falls back to .local/share under HOME, which the --help check relies on.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KORVEX_STATION_INI", "XDG_DATA_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    QProcess station;
    station.setProcessEnvironment(environment);
    station.start(QStringLiteral(KORVEX_BINARY), arguments);
    // This also fails when the program did not start, or when it ran on into an event loop for 30
    // seconds.
    QVERIFY(station.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(station.readAllStandardOutput());
    // The exit code means something only after a normal exit, so the status is checked first.
    QCOMPARE(station.exitStatus(), QProcess::NormalExit);
    QCOMPARE(station.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(station.readAllStandardError()), QString());
    if (expected.size() == 1) {
        QCOMPARE(out, expected.first());
    } else {
        for (const QString &text : expected)
            QVERIFY2(out.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + out));
        QVERIFY2(out.contains(home.path() + QStringLiteral("/.local/share/KorvexUnix/config.xml")), qPrintable(out));
    }
    // Nothing was created: the station did not start.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestCommandLine::otherArgumentsStartTheStation()
{
    // argv is an array of non-const char pointers, so the arguments are writable arrays, not
    // string literals.
    char name[] = "korvex";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char *argv[] = {name, platform, offscreen, nullptr};
    QTemporaryFile out;
    QVERIFY(out.open());
    std::FILE *file = std::fopen(QFile::encodeName(out.fileName()).constData(), "w");
    QVERIFY(file);
    // -1 means nothing was answered and the caller should go on. The second call sees only the
    // program name, because the count is 1.
    QCOMPARE(answerCommandLine(3, argv, file), -1);
    QCOMPARE(answerCommandLine(1, argv, file), -1);
    // Closing flushes buffered output, so the size check below sees anything that was printed.
    std::fclose(file);
    QCOMPARE(out.size(), 0);
}

// The guiless main creates no GUI application, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
