#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#ifdef KORVEX_TEST_SIMULATED_CAMERAS
#include "simcam/simulatedcamera.h"
#define KORVEX_TEST_REGISTER_CAMERAS() registerSimulatedCameras()
#else
#define KORVEX_TEST_REGISTER_CAMERAS()
#endif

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

// The descendant of root with that object name; a missing one ends the test program, since every
// later step would only fail on a null pointer.
template<typename T>
T *child(const QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Writes bytes to a file, creating its folder.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// True in the sanitizer build (KORVEX_SANITIZE), where the code runs several times slower: a
// test whose bound depends on the machine's speed (frames a second, a share of a core) scales
// it there, and checks the same behaviour.
bool sanitized();

// Processes events until condition holds (true) or ms have passed (false).
bool waitFor(const std::function<bool()> &condition, int ms);

} // namespace TestEnv

#define KORVEX_TEST_MAIN(TestObject)                                   \
    int main(int argc, char *argv[])                                   \
    {                                                                  \
        TestEnv::isolateHome();                                        \
        QApplication app(argc, argv);                                  \
        QCoreApplication::setApplicationName(QStringLiteral("KorvexUnix")); \
        app.setAttribute(Qt::AA_Use96Dpi, true);                       \
        KORVEX_TEST_REGISTER_CAMERAS();                                \
        TestObject tc;                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&tc, argc, argv);                          \
    }
