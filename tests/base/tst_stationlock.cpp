/*
 * Runs StationLock::take against a lock file prepared in different states and checks the outcome,
 * the lock object handed back and what is left on disk. A data row names the state to prepare,
 * whether there is room to write, and the expected result. The test body builds that state in an
 * emptied folder, calls take, and compares once the size limit object is gone. After a successful
 * take, a second one on the same path must report HeldByOther while the first lock is still held.
 */
#include "tests/common/filesizelimit.h"
#include "tests/common/testenv.h"

#include "base/stationlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// The number of a process that has ended.
qint64 deadPid()
{
    const pid_t child = ::fork();
    // _exit ends the child without running the exit handlers and buffered output it copied from
    // the parent, which would otherwise happen twice.
    if (child == 0)
        ::_exit(0);
    // Until it is waited for, an ended child stays a zombie whose number still counts as existing,
    // so the lock would not look stale.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}
} // namespace

// The lock of a station: a lock file that no live process holds never stops a start.
class TestStationLock : public QObject
{
    Q_OBJECT
private slots:
    void staleLockNeverStopsAStart_data();
    void staleLockNeverStopsAStart();
};

void TestStationLock::staleLockNeverStopsAStart_data()
{
    QTest::addColumn<QString>("left");   // what the lock file's place holds before the start
    QTest::addColumn<bool>("diskFull");  // no room for any byte (Qt's helper file cannot be made)
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("fileLeft"); // the old lock file is still there afterwards

    QTest::newRow("no lock file") << "none" << false << int(StationLock::Taken) << false;
    QTest::newRow("held by a live station") << "held" << false << int(StationLock::HeldByOther) << true;
    QTest::newRow("left by a station that died") << "dead" << false << int(StationLock::Taken) << false;
    QTest::newRow("left by a station that died, disk full") << "dead" << true << int(StationLock::NotPossible) << false;
    QTest::newRow("its number now another live program's, disk full") << "reused" << true << int(StationLock::NotPossible) << false;
    QTest::newRow("a station of another machine on the same data location") << "other host" << false
                                                                             << int(StationLock::HeldByOther) << true;
}

void TestStationLock::staleLockNeverStopsAStart()
{
    QFETCH(QString, left);
    QFETCH(bool, diskFull);
    QFETCH(int, outcome);
    QFETCH(bool, fileLeft);
    // Cutting the tag to 24 characters makes both rows that begin "left by a station that died"
    // share the folder "lock-left by a station that d", so it must be emptied before each row.
    const QString folder = TestEnv::root() + QStringLiteral("/lock-") + QString::fromLatin1(QTest::currentDataTag()).left(24);
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/station.lock");

    // Declared outside the branches so that the "held" row keeps its lock until the test returns;
    // QLockFile unlocks when destroyed. The other rows never lock it.
    QLockFile live(path);
    // The files written below hold a process number, an application name and a host name, one per
    // line. In "reused" the number is that of the living parent process, so only the name tells
    // that the lock is stale. In "other host" the number is dead here, which proves nothing about
    // a process on another machine.
    const QByteArray app = QCoreApplication::applicationName().toUtf8();
    if (left == QLatin1String("held"))
        QVERIFY(live.tryLock(0));
    else if (left == QLatin1String("dead"))
        QVERIFY(TestEnv::writeFile(path, QByteArray::number(deadPid()) + '\n' + app + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'));
    else if (left == QLatin1String("reused"))
        QVERIFY(TestEnv::writeFile(path, QByteArray::number(qint64(::getppid())) + "\nkorvex\n" + QSysInfo::machineHostName().toUtf8() + '\n'));
    else if (left == QLatin1String("other host"))
        QVERIFY(TestEnv::writeFile(path, QByteArray::number(deadPid()) + '\n' + app + "\nanother-station\n"));
    const QByteArray before = TestEnv::readFile(path);

    std::unique_ptr<QLockFile> held;
    QString heldPath;
    StationLock::Outcome got;
    {
        std::unique_ptr<FileSizeLimit> full;
        if (diskFull) {
            full = std::make_unique<FileSizeLimit>(0);
            QVERIFY(full->isActive());
        }
        got = StationLock::take(held, heldPath, path);
    }
    QCOMPARE(int(got), outcome);
    QCOMPARE(held != nullptr, outcome == StationLock::Taken);
    // With fileLeft the old content must survive byte for byte. In the NotPossible rows the stale
    // file must be gone although no new one could be made. A Taken row checks neither, as the new
    // lock now stands at that path.
    if (fileLeft)
        QCOMPARE(TestEnv::readFile(path), before);
    else if (outcome == StationLock::NotPossible)
        QVERIFY(!QFile::exists(path));
    // Once taken, the lock stops the next station.
    if (outcome == StationLock::Taken) {
        std::unique_ptr<QLockFile> second;
        QString secondPath;
        QCOMPARE(int(StationLock::take(second, secondPath, path)), int(StationLock::HeldByOther));
    }
}

QTEST_GUILESS_MAIN(TestStationLock)
#include "tst_stationlock.moc"
