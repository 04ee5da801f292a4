#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// The kiosk session script, run with a stand-in station and window manager first on PATH: the
// station "exits" with the codes of a list, one per start, and every process writes down that
// it ran, so the test sees how often the station was started and whether the window manager
// was left running.
class TestKioskSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void restartsOnlyAfterAbnormalEnds_data();
    void restartsOnlyAfterAbnormalEnds();
    void endsWithTheSessionSignal();

private:
    void writeScript(const QString &name, const QByteArray &body);
    QProcess *startSession(const QStringList &exitCodes);
    int stationStarts() const;
    bool windowManagerRunning() const;

    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<QProcess> session;
};

void TestKioskSession::init()
{
    session.reset();
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    // One start per line in "starts"; the exit code is the line of "codes" with that number
    // (the last line again when the list is used up). "signal" ends the station by SIGSEGV.
    writeScript(QStringLiteral("korvex"),
                "echo started >>\"$KIOSK_TEST/starts\"\n"
                "n=$(wc -l <\"$KIOSK_TEST/starts\")\n"
                "code=$(sed -n \"${n}p\" \"$KIOSK_TEST/codes\")\n"
                "[ -n \"$code\" ] || code=$(tail -n 1 \"$KIOSK_TEST/codes\")\n"
                "case $code in\n"
                "  signal) kill -SEGV $$ ;;\n"
                "  wait) echo $$ >\"$KIOSK_TEST/station.pid\"; exec sleep 60 ;;\n"
                "esac\n"
                "exit \"$code\"\n");
    writeScript(QStringLiteral("matchbox-window-manager"),
                "echo \"$*\" >\"$KIOSK_TEST/wm.args\"\n"
                "echo $$ >\"$KIOSK_TEST/wm.pid\"\n"
                "exec sleep 60\n");
    // The pause between restarts is the real one (2 s); sleep is not replaced.
}

void TestKioskSession::writeScript(const QString &name, const QByteArray &body)
{
    QFile file(dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QProcess *TestKioskSession::startSession(const QStringList &exitCodes)
{
    QFile codes(dir->filePath(QStringLiteral("codes")));
    if (!codes.open(QIODevice::WriteOnly))
        return nullptr;
    codes.write(exitCodes.join(QLatin1Char('\n')).toLatin1() + '\n');
    codes.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), dir->path() + QStringLiteral(":/usr/bin:/bin"));
    environment.insert(QStringLiteral("KIOSK_TEST"), dir->path());
    session.reset(new QProcess);
    session->setProcessEnvironment(environment);
    session->start(QStringLiteral("/bin/sh"), {QStringLiteral(KORVEX_KIOSK_SESSION)});
    return session->waitForStarted() ? session.data() : nullptr;
}

int TestKioskSession::stationStarts() const
{
    QFile starts(dir->filePath(QStringLiteral("starts")));
    if (!starts.open(QIODevice::ReadOnly))
        return 0;
    return starts.readAll().count('\n');
}

static qint64 pidIn(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
}

// True while the process lives (a zombie that nobody has reaped yet counts as ended).
static bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    return end > 0 && text.mid(end + 2, 1) != "Z";
}

bool TestKioskSession::windowManagerRunning() const
{
    return running(pidIn(dir->filePath(QStringLiteral("wm.pid"))));
}

void TestKioskSession::restartsOnlyAfterAbnormalEnds_data()
{
    QTest::addColumn<QStringList>("exitCodes");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("sessionExit");

    QTest::newRow("Exit ends the session") << QStringList{QStringLiteral("0")} << 1 << 0;
    QTest::newRow("error, then Exit") << QStringList{QStringLiteral("1"), QStringLiteral("0")} << 2 << 0;
    QTest::newRow("crash, then Exit") << QStringList{QStringLiteral("signal"), QStringLiteral("0")} << 2 << 0;
    QTest::newRow("never starts: gives up after five") << QStringList{QStringLiteral("1")} << 5 << 1;
}

void TestKioskSession::restartsOnlyAfterAbnormalEnds()
{
    QFETCH(QStringList, exitCodes);
    QFETCH(int, starts);
    QFETCH(int, sessionExit);

    QProcess *process = startSession(exitCodes);
    QVERIFY(process);
    QVERIFY(process->waitForFinished(60000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), sessionExit);
    QCOMPARE(stationStarts(), starts);
    QFile args(dir->filePath(QStringLiteral("wm.args")));
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(args.readAll().trimmed(), QByteArray("-use_titlebar no -use_cursor yes"));
    QTRY_VERIFY(!windowManagerRunning());
}

void TestKioskSession::endsWithTheSessionSignal()
{
    QProcess *process = startSession({QStringLiteral("wait")});
    QVERIFY(process);
    QTRY_VERIFY(pidIn(dir->filePath(QStringLiteral("station.pid"))) > 0);
    const qint64 station = pidIn(dir->filePath(QStringLiteral("station.pid")));
    QVERIFY(running(station));
    QVERIFY(windowManagerRunning());
    ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
    QVERIFY(process->waitForFinished(10000));
    QCOMPARE(process->exitCode(), 0);
    QTRY_VERIFY(!running(station));
    QTRY_VERIFY(!windowManagerRunning());
    QCOMPARE(stationStarts(), 1);
}

QTEST_GUILESS_MAIN(TestKioskSession)
#include "tst_kiosksession.moc"
