/*
 * Gives a test process its own folder tree, plus small helpers for files and waiting. root() makes
 * the folder at its first call; isolateHome() and resetGlobals() then point the environment and
 * the global paths into it.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace TestEnv {

QString root()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/korvex-test-XXXXXX"));
    return dir.path();
}

void isolateHome()
{
    const QString home = root() + QStringLiteral("/home");
    QDir().mkpath(home);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
}

void resetGlobals()
{
    // The reset comes first, or it would undo the paths set below; computeDataPaths() comes last
    // because it derives its paths from dataPath.
    resetProcessState();
    QDir().mkpath(root() + QStringLiteral("/appdata"));
    QDir().mkpath(root() + QStringLiteral("/data"));
    configPath = root() + QStringLiteral("/appdata/config.xml");
    dataPath = root() + QStringLiteral("/data/");
    computeDataPaths();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before the clock, so one that already holds succeeds even with ms at
    // 0.
    while (!condition()) {
        if (waited.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty one give the same result.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace TestEnv

bool TestEnv::sanitized()
{
#ifdef KORVEX_SANITIZED
    return true;
#else
    return false;
#endif
}
