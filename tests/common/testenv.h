#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// Test fixture: every path the station uses points into one temporary folder.
namespace TestEnv {

// The temporary root of this test process (created on first use, removed at exit).
QString root();

// Points HOME and the XDG folders into root(), so QStandardPaths never reaches the real home.
// Called by KORVEX_TEST_MAIN before the application object exists.
void isolateHome();

// Puts every global back to its start value; configPath goes to <root>/appdata/config.xml,
// dataPath to <root>/data/ (created, with its derived paths computed but not created).
void resetGlobals();

// Writes bytes to a file, creating its folder.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace TestEnv

#define KORVEX_TEST_MAIN(TestObject)                                   \
    int main(int argc, char *argv[])                                   \
    {                                                                  \
        TestEnv::isolateHome();                                        \
        QApplication app(argc, argv);                                  \
        QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix")); \
        app.setAttribute(Qt::AA_Use96Dpi, true);                       \
        TestObject tc;                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&tc, argc, argv);                          \
    }
