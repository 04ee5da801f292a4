/*
 * Drives the queue of trainings through real files: lines are appended, read back by byte offset,
 * marked as sent and compared with what went in, and trainings are logged with and without a lab
 * server configured. The calls meet in the offsets: the end of one entry is where a later read may
 * begin, and it is also what the sent mark stores. Each test row works in a folder of its own that
 * init empties and makes again, so a count of entries always starts from nothing. The station's
 * settings are picked through an environment variable, which has to be set before a training is
 * logged and is taken away after each row.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "history/laboutbox.h"

// The lab outbox: what a station queues for the lab server, kept whole across power failures,
// and nothing at all at a station without a lab server.
class TestLabOutbox : public QObject
{
    Q_OBJECT

    QString folder;

    // Starts at 08:minute UTC on a fixed day, so two trainings of a test differ just in the values
    // passed. The minute has to stay within 0 to 59 for QTime to be valid.
    static TrainingSession training(int minute, int seconds)
    {
        TrainingSession session;
        session.start = QDateTime(QDate(2026, 12, 1), QTime(8, minute), Qt::UTC);
        session.seconds = seconds;
        session.timer = TimerStopwatch;
        return session;
    }

    // Writes a settings file named after the running test function and points KORVEX_STATION_INI
    // at it. With lab false the file still exists, but it has no lab_server line, and that absence
    // is what the test is about.
    void useLab(bool lab)
    {
        const QString ini = TestEnv::root() + QStringLiteral("/etc/") + QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".ini");
        QVERIFY(TestEnv::writeFile(ini, lab ? "[station]\nlab_server=postgresql://127.0.0.1:1/korvex\n" : "[station]\ndefault_pin=1111\n"));
        qputenv("KORVEX_STATION_INI", ini.toUtf8());
    }

private slots:
    void init()
    {
        TestEnv::resetGlobals();
        // The row name becomes part of the path with its spaces replaced: "tab and newline" gives
        // names/tab_and_newline/. A test without rows has a null tag, which leaves that part
        // empty.
        folder = TestEnv::root() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral("/")
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral("/");
        // Lines left by an earlier run would be read as entries of this one, so the folder is
        // removed before it is made.
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
    }

    // The variable belongs to the whole process and would otherwise reach the next test function.
    void cleanup() { qunsetenv("KORVEX_STATION_INI"); }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Anna";
        // Tab parts the fields of a line and newline ends it, so a name holding either must be
        // written in some other form and turned back on reading.
        QTest::newRow("tab and newline") << "A\tB\nC";
        QTest::newRow("percent and quote") << "100% O'Neil \"x\"";
        QTest::newRow("non-latin") << "\u0410\u043d\u043d\u0430 \u674e";
    }

    // Every name comes back as it went in, whatever it holds.
    void names()
    {
        QFETCH(QString, name);
        QVERIFY(LabOutbox::append(folder, name, training(0, 61)));
        QVERIFY(LabOutbox::append(folder, name, training(1, 62)));
        qint64 readTo = 0;
        const QVector<LabOutbox::Entry> entries = LabOutbox::read(LabOutbox::outboxPath(folder), 0, 100, &readTo);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].trainee, name);
        QCOMPARE(entries[1].trainee, name);
        QCOMPARE(entries[1].session.seconds, 62);
        // An entry's end is the offset just behind its newline, so the last entry ends at the size
        // of the file.
        QCOMPARE(entries[1].end, QFileInfo(LabOutbox::outboxPath(folder)).size());
        QCOMPARE(readTo, entries[1].end);
        // Two trainings make two newlines. A raw newline from the name would give four in the "tab
        // and newline" row.
        QCOMPARE(TestEnv::readFile(LabOutbox::outboxPath(folder)).count('\n'), 2);
    }

    // A line cut short by a power failure is passed over and the next one starts on a line of its
    // own; a line still being written is left for later; a limit stops after that many.
    void damagedAndUnfinishedLines()
    {
        const QString path = LabOutbox::outboxPath(folder);
        QVERIFY(LabOutbox::append(folder, QStringLiteral("Anna"), training(0, 10)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Stops in the middle of a field and without a newline. The next append has to end this
        // line first, or its own training would be glued to the remains and lost.
        file.write("Anna\t2026-12-01T08:01:00\t20\tstopw");
        file.close();
        QVERIFY(LabOutbox::append(folder, QStringLiteral("Anna"), training(2, 30)));
        QVERIFY(LabOutbox::append(folder, QStringLiteral("Anna"), training(3, 40)));
        QVERIFY(file.open(QIODevice::Append));
        // Nothing is appended after this one, so it stays the unfinished last line of the file.
        file.write("Anna\t2026-12-01T08:04:00\t50\tstopwatch\t0\t0\t\t\t\tnone\t0\t\t.");
        file.close();

        qint64 readTo = 0;
        // Qt Test fails a test whose expected message does not come, so this also checks that the
        // cut line is reported.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^lab outbox line passed over, not a training")));
        QVector<LabOutbox::Entry> entries = LabOutbox::read(path, 0, 100, &readTo);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].session.seconds, 10);
        QCOMPARE(entries[1].session.seconds, 30);
        QCOMPARE(entries[2].session.seconds, 40);
        // The offset stops behind the third training and not at the end of the file, so a later
        // read meets the unfinished line again.
        QCOMPARE(readTo, entries[2].end);
        QVERIFY(readTo < QFileInfo(path).size());

        // The read begins right before the damaged line. That line does not use up the limit of 1,
        // as the training of 30 seconds behind it is still returned.
        entries = LabOutbox::read(path, entries[0].end, 1, &readTo);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].session.seconds, 30);
        QCOMPARE(readTo, entries[0].end);
    }

    void marks_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<bool>("kept");
        // The text <first> is not written to the mark file. marks() recognizes it and calls
        // markSent with the real end of the first line, which is not known while the rows are
        // built.
        QTest::newRow("the first line") << QByteArray("<first>\n") << true;
        QTest::newRow("no mark") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray("12x\n") << false;
        QTest::newRow("negative") << QByteArray("-5\n") << false;
        // Far more bytes than the two short lines of the test take up.
        QTest::newRow("past the end") << QByteArray("999999\n") << false;
    }

    // A mark the station cannot trust sends everything again (the server stores it once).
    void marks()
    {
        QFETCH(QByteArray, mark);
        QFETCH(bool, kept);
        QVERIFY(LabOutbox::append(folder, QStringLiteral("Anna"), training(0, 10)));
        // Measured between the two appends: the size now is the end of the first line and the
        // start of the second.
        const qint64 first = QFileInfo(LabOutbox::outboxPath(folder)).size();
        QVERIFY(LabOutbox::append(folder, QStringLiteral("Anna"), training(1, 10)));
        if (mark.startsWith("<first>"))
            QVERIFY(LabOutbox::markSent(folder, first));
        else if (!mark.isEmpty())
            QVERIFY(TestEnv::writeFile(LabOutbox::sentMarkPath(folder), mark));
        // A message is expected only for a mark that is there and unusable. An absent mark gives
        // offset 0 too, but the test awaits no message for it.
        if (!kept && !mark.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^lab outbox mark not usable")));
        QCOMPARE(LabOutbox::sentOffset(folder), kept ? first : 0);
    }

    // A station of a lab queues each logged training; one without a lab server writes no outbox,
    // as before.
    void loggingQueues_data()
    {
        QTest::addColumn<bool>("lab");
        QTest::newRow("station of a lab") << true;
        QTest::newRow("station alone") << false;
    }

    void loggingQueues()
    {
        QFETCH(bool, lab);
        useLab(lab);
        UserRecord record;
        record.setName(QStringLiteral("Anna"));
        record.setRecordingsFolder(folder);
        userList.append(record);
        // Taken after the append, because appending to the list may move its records and leave an
        // older pointer dangling.
        currentUser = &userList.last();
        QVERIFY(logTraining(training(0, 75)));
        QVERIFY(logTraining(training(5, 80)));
        // The station's own log gets both trainings in either row; only the outbox depends on the
        // lab server.
        QCOMPARE(readTrainingLog(trainingLogPath(folder)).sessions.size(), 2);
        QCOMPARE(QFileInfo::exists(LabOutbox::outboxPath(folder)), lab);
        if (lab) {
            qint64 readTo = 0;
            const QVector<LabOutbox::Entry> entries = LabOutbox::read(LabOutbox::outboxPath(folder), 0, 100, &readTo);
            QCOMPARE(entries.size(), 2);
            // Comparing the log lines checks all the fields such a line carries in one step.
            QCOMPARE(trainingLogLine(entries[1].session), trainingLogLine(training(5, 80)));
            // Masks out the read rights of group and others and expects none of them, since the
            // queue holds trainees' names.
            QCOMPARE(QFileInfo(LabOutbox::outboxPath(folder)).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                     QFileDevice::Permissions());
        }
    }
};

KORVEX_TEST_MAIN(TestLabOutbox)
#include "tst_laboutbox.moc"
