/*
 * Checks how recordings are named, listed, deleted, exported and protected, along with the texts
 * for times and durations, by making real files and looking at what is left on disk afterwards.
 * Before each row init builds a fresh user "anna", and the tests reach that user's folder through
 * m_folder and currentUser. A typical test writes files of chosen size and modification time,
 * makes one call, then compares the returned entries or failures and the sorted content of the
 * folder. Tests of refused permissions run the call through Unprivileged, since root is not bound
 * by file modes. Failures are compared by errno value, so a changed system call underneath can
 * break a test though the files end up the same.
 */
#include "tests/common/filesizelimit.h"
#include "tests/common/testenv.h"
#include "tests/common/unprivileged.h"

#include "base/globals.h"
#include "history/recordings.h"
#include "users/userstore.h"

#include <sys/file.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <climits>

#include <opencv2/videoio.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Agrees with the stamp 2021_03_04T09_05_07 used in many file names below. Tests shift the
// modification time away from it to show whether the name or the file's time decides.
const QDateTime baseTime(QDate(2021, 3, 4), QTime(9, 5, 7));

// The kernel's count of a file's pages in the page cache (cachestat, Linux 6.5).
struct PageCacheState {
    // The kernel fills this in, so the five 64-bit counts must keep their number and order. With a
    // field fewer the call would write past the end.
    quint64 cached, dirty, writeback, evicted, recentlyEvicted;
};
// Uses the bare system call number, so no wrapper in the C library is needed. On failure it
// returns false and leaves the reason in errno, ENOSYS where the kernel lacks the call.
bool pageCacheState(int fd, PageCacheState *state)
{
    // A length of 0 asks for everything from the offset to the end of the file.
    struct {
        quint64 offset, length;
    } range {0, 0};
    return ::syscall(451, fd, &range, state, 0) == 0;
}

// A file of size bytes with the given modification time.
bool writeRecording(const QString &path, int size, const QDateTime &modified)
{
    if (!TestEnv::writeFile(path, QByteArray(size, 'v')))
        return false;
    // The time is set after the content, because writing would change it again. ReadWrite keeps
    // the content, where WriteOnly would cut the file to nothing.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Holds a working file as its writer does, with an advisory lock, for as long as it lives.
struct HeldFile {
    // -1 means that nothing is held, either because the file could not be opened or because
    // another holder has the lock.
    int fd = -1;
    // An empty path cannot be opened and gives an object that holds nothing. The tests use that
    // for their rows without a writer.
    explicit HeldFile(const QString &path)
    {
        // A descriptor opened for reading is enough for an exclusive flock. The lock belongs to
        // this opening of the file, so the code under test is refused when it opens the file
        // again, even within the same process.
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            // Keeps the destructor from closing the descriptor a second time and lets a test see
            // that the lock was not obtained.
            fd = -1;
        }
    }
    ~HeldFile()
    {
        // Closing the only descriptor also gives up the lock.
        if (fd >= 0)
            ::close(fd);
    }
};

QStringList filesIn(const QString &folder)
{
    // Hidden entries are included so that a forgotten working file of an export shows up, and
    // System so that broken links do. A folder that does not exist gives an empty list.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    // Directory order is arbitrary. Sorted by character code, "aTb (2).mp4" comes before
    // "aTb.mp4", as a space is lower than a dot, and expected lists have to be written in that
    // order.
    names.sort();
    return names;
}
} // namespace

// Qt Test runs the private slots in the order declared, calls init before each row, and takes the
// rows of a test from the slot of the same name with _data behind it.
class TestRecordings : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void stamp_data();
    void stamp();
    void pathsShareOneStamp();
    void pathsOfCurrentUserNow();
    void freeName_data();
    void freeName();
    void nameAfter_data();
    void nameAfter();

    void screenshotPath_data();
    void screenshotPath();
    void dateText_data();
    void dateText();

    void listOrdersOldestFirst();
    void listTakesOnlyRecordings_data();
    void listTakesOnlyRecordings();
    void listWithoutFolder_data();
    void listWithoutFolder();

    void deleteRemovesPairs();
    void deleteTakesTheTrack_data();
    void deleteTakesTheTrack();
    void listsWaitingRecordings_data();
    void listsWaitingRecordings();
    void deleteWithoutScreenshotDoesNotWait();
    void deleteGoesOnPastAResistingFile();
    void deleteRemovesLinkNotTarget();

    void exportCopies_data();
    void exportCopies();
    void exportNeverOverwrites();
    void exportTakesTheTrack();
    void exportWithoutDirectoryWritesNothing();
    void exportNameClashes();
    void exportCandidate_data();
    void exportCandidate();
    void portableFileName_data();
    void portableFileName();
    void exportProgressFollowsTheMedium();
    void exportFailures_data();
    void exportFailures();
    void exportCancelLeavesNothing();
    void deleteFailsAtOnce_data();
    void deleteFailsAtOnce();
    void screenshotProtection_data();
    void screenshotProtection();
    void durationFromHeader();
    void durationText_data();
    void durationText();

    void secondsToHms_data();
    void secondsToHms();
    void resetTotalTime_data();
    void resetTotalTime();

private:
    // Ends in a slash, so the tests append file names to it directly.
    QString m_folder;
};

void TestRecordings::init()
{
    TestEnv::resetGlobals();
    // Removes the users and recordings of the row before, so the folders have to be made again
    // before a user can be created.
    QDir(dataPath + "Korvex").removeRecursively();
    QVERIFY(QDir().mkpath(usersPath));
    QVERIFY(QDir().mkpath(recordsPath));
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("1234")));
    // Points into userList. A test that added another user would have to take the address again,
    // since the list may move its records.
    currentUser = &userList[0];
    m_folder = currentUser->recordingsFolder();
    QCOMPARE(m_folder, recordsPath + "anna/");
}

void TestRecordings::stamp_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("stamp");

    QTest::newRow("morning") << baseTime << "2021_03_04T09_05_07";
    QTest::newRow("afternoon, 24-hour clock") << QDateTime(QDate(2022, 11, 30), QTime(15, 45, 0))
                                              << "2022_11_30T15_45_00";
    QTest::newRow("midnight") << QDateTime(QDate(2020, 1, 1), QTime(0, 0, 0)) << "2020_01_01T00_00_00";
    // The 999 milliseconds are dropped and not rounded; rounding would give 2024_03_01T00_00_00.
    QTest::newRow("last second of a leap day") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999))
                                               << "2024_02_29T23_59_59";
}

void TestRecordings::stamp()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, stamp);
    QCOMPARE(recordingStamp(when), stamp);
}

void TestRecordings::pathsShareOneStamp()
{
    const RecordingPaths paths = makeRecordingPaths(QStringLiteral("/srv/Records/anna/"), baseTime);
    QCOMPARE(paths.videoPath, QStringLiteral("/srv/Records/anna/2021_03_04T09_05_07.mp4"));
    QCOMPARE(paths.screenshotPath, QStringLiteral("/srv/Records/anna/2021_03_04T09_05_07mi.png"));
    // The thumbnail is found later from the video's name alone, so both ways of building its path
    // must agree.
    QCOMPARE(screenshotPathFor(paths.videoPath), paths.screenshotPath);
}

void TestRecordings::pathsOfCurrentUserNow()
{
    // The clock is read before and after the call, each with a second to spare, because the exact
    // moment the call reads it is unknown.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const RecordingPaths paths = makeRecordingPaths();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    // The folder is escaped so that dots and other special characters in it match only themselves.
    const QRegularExpression pattern("^" + QRegularExpression::escape(m_folder)
                                     + "(\\d{4}_\\d\\d_\\d\\dT\\d\\d_\\d\\d_\\d\\d)\\.mp4$");
    const QRegularExpressionMatch match = pattern.match(paths.videoPath);
    QVERIFY2(match.hasMatch(), qPrintable(paths.videoPath));
    const QString stamp = match.captured(1);
    QCOMPARE(paths.screenshotPath, m_folder + stamp + "mi.png");
    const QDateTime started = QDateTime::fromString(stamp, QStringLiteral("yyyy_MM_dd'T'HH_mm_ss"));
    // A stamp has whole seconds, so the lower bound loses its milliseconds too: 09:05:06.700
    // becomes 09:05:06.000. Without that, a stamp cut down to the same second could seem too
    // early.
    QVERIFY(started >= before.addMSecs(-before.time().msec()));
    QVERIFY(started <= after);

    // Without a user there is no folder to record into, and both paths come back empty rather than
    // relative to some other place.
    currentUser = nullptr;
    const RecordingPaths none = makeRecordingPaths();
    QVERIFY(none.videoPath.isEmpty());
    QVERIFY(none.screenshotPath.isEmpty());
}

// A stamp already taken by any file of a recording (after a clock step back, or two starts within
// one second) gives the next free second; the name still lists with its date and its thumbnail
// follows the rule.
void TestRecordings::freeName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("stamp");

    QTest::newRow("nothing there") << QStringList() << baseTime << "2021_03_04T09_05_07";
    QTest::newRow("another stamp there") << QStringList {"2021_03_04T09_05_06.mp4"} << baseTime << "2021_03_04T09_05_07";
    QTest::newRow("video taken") << QStringList {"2021_03_04T09_05_07.mp4"} << baseTime << "2021_03_04T09_05_08";
    QTest::newRow("working file taken") << QStringList {"2021_03_04T09_05_07.mp4.part"} << baseTime << "2021_03_04T09_05_08";
    QTest::newRow("unfinished file taken") << QStringList {"2021_03_04T09_05_07.mp4.unfinished"} << baseTime << "2021_03_04T09_05_08";
    QTest::newRow("temporary file taken") << QStringList {"2021_03_04T09_05_07.mp4.tmp"} << baseTime << "2021_03_04T09_05_08";
    QTest::newRow("thumbnail alone taken") << QStringList {"2021_03_04T09_05_07mi.png"} << baseTime << "2021_03_04T09_05_08";
    // The second 07 is taken by a video and 08 by a thumbnail alone, so 09 is the first with no
    // file at all.
    QTest::newRow("two seconds taken") << QStringList {"2021_03_04T09_05_07.mp4", "2021_03_04T09_05_08mi.png"} << baseTime
                                       << "2021_03_04T09_05_09";
    // The step carries through minute, hour, day and month into the new year.
    QTest::newRow("last second of the year") << QStringList {"2021_12_31T23_59_59.mp4"}
                                             << QDateTime(QDate(2021, 12, 31), QTime(23, 59, 59)) << "2022_01_01T00_00_00";
}

void TestRecordings::freeName()
{
    QFETCH(QStringList, existing);
    QFETCH(QDateTime, when);
    QFETCH(QString, stamp);
    for (const QString &name : existing)
        QVERIFY(writeRecording(m_folder + name, 100, baseTime));
    // Compared again after the call: choosing a name must not create or reserve a file.
    const QStringList before = filesIn(m_folder);

    const RecordingPaths paths = makeRecordingPaths(m_folder, when);
    QCOMPARE(paths.videoPath, m_folder + stamp + ".mp4");
    QCOMPARE(paths.screenshotPath, m_folder + stamp + "mi.png");
    QCOMPARE(filesIn(m_folder), before);
    QVERIFY(recordingNameFree(paths.videoPath));

    // The recording made under that name lists with the date of its name.
    QVERIFY(writeRecording(paths.videoPath, 100, baseTime.addDays(1)));
    const QVector<RecordingEntry> listed = listRecordings();
    QVERIFY(!listed.isEmpty());
    // Files put there beforehand may be listed too. The new one has the latest stamp of them and
    // therefore comes last, although its file time is a day off.
    QCOMPARE(listed.last().videoPath, paths.videoPath);
    const QDateTime named = QDateTime::fromString(stamp, QStringLiteral("yyyy_MM_dd'T'HH_mm_ss"));
    QCOMPARE(listed.last().dateText, named.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QCOMPARE(listed.last().screenshotPath, paths.screenshotPath);
}

void TestRecordings::nameAfter_data()
{
    QTest::addColumn<QString>("video");
    // How many names to go forward. A stamp moves by n seconds, while another name gets the number
    // n + 1, as the file without a number counts as the first.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("after");

    QTest::newRow("stamp, next second") << "/r/a/2021_03_04T09_05_07.mp4" << 1 << "/r/a/2021_03_04T09_05_08.mp4";
    // 59 + 2 seconds makes 61, which is second 01 of the next minute.
    QTest::newRow("stamp, into the next minute") << "/r/a/2021_03_04T09_05_59.mp4" << 2 << "/r/a/2021_03_04T09_06_01.mp4";
    QTest::newRow("stamp, across a leap day") << "/r/a/2024_02_28T23_59_59.mp4" << 1 << "/r/a/2024_02_29T00_00_00.mp4";
    // 02:30 does not exist on the day clocks go forward in much of Europe; a name is no clock.
    QTest::newRow("stamp in a daylight-saving gap") << "/r/a/2021_03_28T02_30_00.mp4" << 1 << "/r/a/2021_03_28T02_30_01.mp4";
    // What follows the stamp is kept whole, so a working file's next name is again that of a
    // working file.
    QTest::newRow("stamp with a working suffix") << "/r/a/2021_03_04T09_05_07.mp4.part" << 1 << "/r/a/2021_03_04T09_05_08.mp4.part";
    QTest::newRow("not a stamp") << "/r/a/paced.mp4" << 1 << "/r/a/paced (2).mp4";
    QTest::newRow("not a stamp, third") << "/r/a/paced.mp4" << 2 << "/r/a/paced (3).mp4";
    QTest::newRow("a dot in the folder") << "/r/a.b/2021_03_04T09_05_07.mp4" << 1 << "/r/a.b/2021_03_04T09_05_08.mp4";
}

void TestRecordings::nameAfter()
{
    QFETCH(QString, video);
    QFETCH(int, n);
    QFETCH(QString, after);
    QCOMPARE(recordingPathAfter(video, n), after);
}

void TestRecordings::screenshotPath_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("screenshot");

    QTest::newRow("recording") << "/r/anna/2021_03_04T09_05_07.mp4" << "/r/anna/2021_03_04T09_05_07mi.png";
    // Only the extension of the file itself is replaced; the same letters in the folder's name
    // stay.
    QTest::newRow("folder named like a video") << "/r/x.mp4/aTb.mp4" << "/r/x.mp4/aTbmi.png";
    QTest::newRow("extension in other case") << "/r/anna/aTb.MP4" << "/r/anna/aTbmi.png";
    // Without the video extension there is no rule for a thumbnail's name, and the answer is
    // empty.
    QTest::newRow("no extension") << "/r/anna/aTb" << "";
    QTest::newRow("empty") << "" << "";
}

void TestRecordings::screenshotPath()
{
    QFETCH(QString, video);
    QFETCH(QString, screenshot);
    QCOMPARE(screenshotPathFor(video), screenshot);
}

void TestRecordings::dateText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("listed");
    // Whether the name counts as a recording's. The text is compared only when it does.
    QTest::addColumn<QString>("dateText");

    // The part before the first dot must hold exactly one capital T. It becomes a space,
    // underscores before it become hyphens and those after it colons.
    QTest::newRow("recording") << "2021_03_04T09_05_07.mp4" << true << "2021-03-04 09:05:07";
    QTest::newRow("letters around T") << "aTb.mp4" << true << "a b";
    QTest::newRow("nothing before T") << "Tb.mp4" << true << " b";
    QTest::newRow("nothing after T") << "aT.mp4" << true << "a ";
    QTest::newRow("spaces") << "2021 03T09 05.mp4" << true << "2021 03 09 05";
    QTest::newRow("non-ASCII") << QString::fromUtf8("za\xc5\xbc\xc3\xb3\xc5\x82_\xc4\x87Tg\xc4\x99_\xc5\x9b.mp4") << true
                               << QString::fromUtf8("za\xc5\xbc\xc3\xb3\xc5\x82-\xc4\x87 g\xc4\x99:\xc5\x9b");
    QTest::newRow("base name ends at the first dot") << "2021_03_04T09_05_07.copy.mp4" << true
                                                     << "2021-03-04 09:05:07";
    QTest::newRow("no T") << "notes.mp4" << false << "";
    QTest::newRow("lower-case t only") << "2021_03_04t09_05_07.mp4" << false << "";
    QTest::newRow("two T") << "aTbTc.mp4" << false << "";
    // The part before the first dot is just "a", so the T behind it does not count.
    QTest::newRow("T only after the first dot") << "a.Tb.mp4" << false << "";
    // With the dot in front, the part before the first dot is empty and holds no T.
    QTest::newRow("hidden") << ".aTb.mp4" << false << "";
}

void TestRecordings::dateText()
{
    QFETCH(QString, fileName);
    QFETCH(bool, listed);
    QFETCH(QString, dateText);

    QString text;
    QCOMPARE(recordingDateText(fileName, &text), listed);
    if (listed)
        QCOMPARE(text, dateText);
}

void TestRecordings::listOrdersOldestFirst()
{
    QVERIFY(writeRecording(m_folder + "2021_03_04T09_05_07.mp4", 100, baseTime));
    QVERIFY(writeRecording(m_folder + "2021_03_05T10_00_00.mp4", 100, baseTime.addDays(1)));
    QVERIFY(writeRecording(m_folder + "2021_03_06T08_00_00.mp4", 100, baseTime.addDays(2)));
    // Equal times: the stamps decide.
    QVERIFY(writeRecording(m_folder + "2021_03_07T08_00_00.mp4", 100, baseTime.addDays(3)));
    QVERIFY(writeRecording(m_folder + "2021_03_07T08_00_01.mp4", 100, baseTime.addDays(3)));
    // The stamp decides, not the file's time (copied back, finished after a restart).
    QVERIFY(writeRecording(m_folder + "2020_01_01T00_00_00.mp4", 100, baseTime.addDays(4)));
    // The file's time lies nine days before the base time, yet the stamp puts it third, between 4
    // March and 10:00 on 5 March.
    QVERIFY(writeRecording(m_folder + "2021_03_05T09_00_00.mp4", 100, baseTime.addDays(-9)));

    const QVector<RecordingEntry> entries = listRecordings();
    QStringList dates;
    for (int i = 0; i < entries.size(); ++i) {
        // The id is the position in the sorted list, counted from 0.
        QCOMPARE(entries.at(i).id, i);
        dates.append(entries.at(i).dateText);
    }
    QCOMPARE(dates, (QStringList{"2020-01-01 00:00:00", "2021-03-04 09:05:07", "2021-03-05 09:00:00", "2021-03-05 10:00:00",
                                 "2021-03-06 08:00:00", "2021-03-07 08:00:00", "2021-03-07 08:00:01"}));
    QCOMPARE(entries.first().videoPath, m_folder + "2020_01_01T00_00_00.mp4");
    QCOMPARE(entries.first().screenshotPath, m_folder + "2020_01_01T00_00_00mi.png");
}

void TestRecordings::listTakesOnlyRecordings_data()
{
    QTest::addColumn<QString>("kind"); // file, folder, link to file, link to folder, broken link, nested
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("dateText"); // empty: not listed

    // The boundary of the size rule: a file needs more than 10 bytes to be listed, so 11 is in and
    // 10 is out.
    QTest::newRow("11 bytes") << "file" << "2021_03_04T09_05_07.mp4" << 11 << "2021-03-04 09:05:07";
    QTest::newRow("10 bytes") << "file" << "2021_03_04T09_05_07.mp4" << 10 << "";
    QTest::newRow("empty") << "file" << "2021_03_04T09_05_07.mp4" << 0 << "";
    QTest::newRow("no T") << "file" << "notes.mp4" << 100 << "";
    QTest::newRow("aTb") << "file" << "aTb.mp4" << 100 << "a b";
    QTest::newRow("two T") << "file" << "aTbTc.mp4" << 100 << "";
    QTest::newRow("extension in other case") << "file" << "2021_03_04T09_05_07.MP4" << 100 << "2021-03-04 09:05:07";
    QTest::newRow("other extension") << "file" << "2021_03_04T09_05_07.avi" << 100 << "";
    QTest::newRow("thumbnail") << "file" << "2021_03_04T09_05_07mi.png" << 100 << "";
    QTest::newRow("spaces and non-ASCII") << "file" << QString::fromUtf8("\xc5\x81\xc3\xb3""d\xc5\xba 1T2 3.mp4") << 100
                                          << QString::fromUtf8("\xc5\x81\xc3\xb3""d\xc5\xba 1 2 3");
    QTest::newRow("folder named like a video") << "folder" << "2021_03_04T09_05_07.mp4" << 0 << "";
    QTest::newRow("link to a folder") << "link to folder" << "2021_03_04T09_05_07.mp4" << 0 << "";
    QTest::newRow("broken link") << "broken link" << "2021_03_04T09_05_07.mp4" << 0 << "";
    // The size is taken from the file the link leads to, while the name is that of the link. The
    // target's own name, target.bin, would not qualify.
    QTest::newRow("link to a recording") << "link to file" << "2021_03_04T09_05_07.mp4" << 100
                                         << "2021-03-04 09:05:07";
    // Listing does not go down into folders.
    QTest::newRow("in a sub-folder") << "nested" << "2021_03_04T09_05_07.mp4" << 100 << "";
}

void TestRecordings::listTakesOnlyRecordings()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, dateText);

    const QString path = m_folder + name;
    const QString outside = dataPath + "outside/";
    if (kind == "file") {
        QVERIFY(writeRecording(path, size, baseTime));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeRecording(path + "/inner.mp4", 100, baseTime));
    } else if (kind == "link to folder") {
        QVERIFY(QDir().mkpath(outside + "dir"));
        QVERIFY(QFile::link(outside + "dir", path));
    } else if (kind == "broken link") {
        QVERIFY(QFile::link(outside + "missing.mp4", path));
    } else if (kind == "link to file") {
        QVERIFY(writeRecording(outside + "target.bin", size, baseTime));
        QVERIFY(QFile::link(outside + "target.bin", path));
    } else if (kind == "nested") {
        // The folder "sub" is not made here, so this relies on TestEnv::writeFile making the
        // missing folders of a path.
        QVERIFY(writeRecording(m_folder + "sub/" + name, size, baseTime));
    }

    const QVector<RecordingEntry> entries = listRecordings();
    if (dateText.isEmpty()) {
        QCOMPARE(entries.size(), 0);
        return;
    }
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().id, 0);
    QCOMPARE(entries.first().dateText, dateText);
    QCOMPARE(entries.first().videoPath, path);
    QCOMPARE(entries.first().screenshotPath, screenshotPathFor(path));
}

void TestRecordings::listWithoutFolder_data()
{
    QTest::addColumn<QString>("situation");

    QTest::newRow("no current user") << "no user";
    QTest::newRow("folder missing") << "missing";
    QTest::newRow("folder is a file") << "file";
    QTest::newRow("empty recPath: never the working directory") << "empty";
}

void TestRecordings::listWithoutFolder()
{
    QFETCH(QString, situation);

    // The working directory is put where a good recording lies. If an empty folder name were taken
    // as the current directory, the listing would show one entry and the test would fail.
    QVERIFY(QDir::setCurrent(m_folder));
    QVERIFY(writeRecording(m_folder + "2021_03_04T09_05_07.mp4", 100, baseTime));
    if (situation == "no user") {
        currentUser = nullptr;
    } else if (situation == "missing") {
        currentUser->setRecordingsFolder(recordsPath + "nobody/");
    } else if (situation == "file") {
        QVERIFY(TestEnv::writeFile(recordsPath + "plain", "x"));
        currentUser->setRecordingsFolder(recordsPath + "plain/");
    } else if (situation == "empty") {
        currentUser->setRecordingsFolder(QString());
    }
    QCOMPARE(listRecordings().size(), 0);
    // The working directory belongs to the process, and init removes this folder before the next
    // row.
    QDir::setCurrent(TestEnv::root());
}

void TestRecordings::deleteRemovesPairs()
{
    const QStringList stamps = {"2021_03_04T09_05_07", "2021_03_05T09_05_07", "2021_03_06T09_05_07"};
    for (const QString &stamp : stamps) {
        QVERIFY(writeRecording(m_folder + stamp + ".mp4", 100, baseTime));
        QVERIFY(writeRecording(m_folder + stamp + "mi.png", 20, baseTime));
    }
    // Any value other than zero will do: deleting recordings must not take away the time already
    // trained.
    currentUser->totalTime = 321;

    deleteRecordings({m_folder + stamps.at(0) + ".mp4", m_folder + stamps.at(2) + ".mp4"});
    QCOMPARE(filesIn(m_folder), (QStringList{stamps.at(1) + ".mp4", stamps.at(1) + "mi.png"}));
    QCOMPARE(listRecordings().size(), 1);
    QCOMPARE(currentUser->totalTime, 321);
}

// A recording is its video (or, while it waits to be finished, its working file), its thumbnail
// and its track; a working file its process holds stays whole.
void TestRecordings::deleteTakesTheTrack_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("error");

    // Files of a second recording, which have to survive in each row.
    const QStringList other {"2021_03_05T09_05_07.mp4", "2021_03_05T09_05_07.track.csv"};
    QTest::newRow("recording with its track") << "2021_03_04T09_05_07.mp4" << false << other << 0;
    QTest::newRow("waiting to be finished") << "2021_03_04T09_05_07.mp4.part" << false << other << 0;
    // The lock keeps all three files of the recording, not just the working file, and is reported
    // as one failure.
    QTest::newRow("working file held by its process")
        << "2021_03_04T09_05_07.mp4.part" << true
        << QStringList {"2021_03_04T09_05_07.mp4.part", "2021_03_04T09_05_07.track.csv", "2021_03_04T09_05_07mi.png"} + other
        << int(EWOULDBLOCK);
}

void TestRecordings::deleteTakesTheTrack()
{
    QFETCH(QString, deleted);
    QFETCH(bool, held);
    QFETCH(QStringList, left);
    QFETCH(int, error);
    QVERIFY(writeRecording(m_folder + deleted, 100, baseTime));
    QVERIFY(writeRecording(m_folder + "2021_03_04T09_05_07mi.png", 20, baseTime));
    QVERIFY(writeRecording(m_folder + "2021_03_04T09_05_07.track.csv", 20, baseTime));
    QVERIFY(writeRecording(m_folder + "2021_03_05T09_05_07.mp4", 100, baseTime));
    QVERIFY(writeRecording(m_folder + "2021_03_05T09_05_07.track.csv", 20, baseTime));
    const HeldFile writer(held ? m_folder + deleted : QString());
    // Makes sure that the lock was really obtained, or really not taken, before the result is
    // judged by it.
    QCOMPARE(writer.fd >= 0, held);

    const QVector<RecordingFailure> failures = deleteRecordings({m_folder + deleted});
    // filesIn sorts its names, so the expected ones must be sorted as well.
    left.sort();
    QCOMPARE(filesIn(m_folder), left);
    // An error of 0 in the row means that no failure is expected.
    QCOMPARE(failures.size(), error ? 1 : 0);
    if (error)
        QCOMPARE(failures.first().error, error);
}

// A working file no process holds waits to be finished: the history lists it (to be deleted);
// one its writer or a finish holds is theirs.
void TestRecordings::listsWaitingRecordings_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("listed");

    QTest::newRow("left by a finish that failed") << false << 4000 << true;
    QTest::newRow("being written or finished") << true << 4000 << false;
    // The size limit for finished recordings holds for waiting ones too.
    QTest::newRow("10 bytes") << false << 10 << false;
}

void TestRecordings::listsWaitingRecordings()
{
    QFETCH(bool, held);
    QFETCH(int, size);
    QFETCH(bool, listed);
    QVERIFY(writeRecording(m_folder + "2021_03_04T09_05_07.mp4", 100, baseTime));
    const QString working = m_folder + "2021_03_05T10_00_00.mp4.part";
    QVERIFY(writeRecording(working, size, baseTime.addDays(1)));
    const HeldFile writer(held ? working : QString());
    QCOMPARE(writer.fd >= 0, held);

    const QVector<RecordingEntry> entries = listRecordings();
    QCOMPARE(entries.size(), listed ? 2 : 1);
    // The finished recording has the earlier stamp and so stands first, whether or not the waiting
    // one is listed.
    QVERIFY(!entries.first().waiting);
    if (!listed)
        return;
    const RecordingEntry &waiting = entries.last();
    QVERIFY(waiting.waiting);
    QCOMPARE(waiting.dateText, QStringLiteral("2021-03-05 10:00:00"));
    // The path is that of the working file itself, so it can be handed to deleteRecordings as it
    // is. The thumbnail's name leaves out the working suffix.
    QCOMPARE(waiting.videoPath, working);
    QCOMPARE(waiting.screenshotPath, m_folder + "2021_03_05T10_00_00mi.png");
}

void TestRecordings::deleteWithoutScreenshotDoesNotWait()
{
    // A missing file counts as removed at once; retrying it would hold the interface for about
    // 101 x 50 ms per file.
    QVERIFY(writeRecording(m_folder + "aTb.mp4", 100, baseTime));
    QVERIFY(writeRecording(m_folder + "cTdmi.png", 20, baseTime));
    QElapsedTimer timer;
    timer.start();
    // Three cases in one call: a video without a thumbnail, a thumbnail without its video, and an
    // empty path, which must do no harm to the others.
    deleteRecordings({m_folder + "aTb.mp4", m_folder + "cTd.mp4", QString()});
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(filesIn(m_folder), QStringList());
    // The limit is below the cost of even one series of retries, 101 x 50 = 5050 ms, and leaves
    // room for a slow machine.
    QVERIFY2(elapsed < 2500, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
}

void TestRecordings::deleteGoesOnPastAResistingFile()
{
    // A folder named like a recording exists and cannot be removed as a file: all attempts fail.
    QVERIFY(QDir().mkpath(m_folder + "aTb.mp4"));
    QVERIFY(writeRecording(m_folder + "aTbmi.png", 20, baseTime));
    QVERIFY(writeRecording(m_folder + "cTd.mp4", 100, baseTime));
    QVERIFY(writeRecording(m_folder + "cTdmi.png", 20, baseTime));

    QElapsedTimer timer;
    timer.start();
    const QVector<RecordingFailure> failures = deleteRecordings({m_folder + "aTb.mp4", m_folder + "cTd.mp4"});
    // The thumbnail of the first recording is gone although its video could not be removed, and
    // the second recording is gone completely.
    QCOMPARE(filesIn(m_folder), QStringList{"aTb.mp4"});
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().videoPath, m_folder + "aTb.mp4");
    QCOMPARE(failures.first().error, EISDIR);
    // Waiting cannot mend a folder in the way: no series of retries.
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
}

void TestRecordings::deleteRemovesLinkNotTarget()
{
    const QString target = dataPath + "outside/target.bin";
    QVERIFY(writeRecording(target, 100, baseTime));
    QVERIFY(QFile::link(target, m_folder + "aTb.mp4"));
    // The thumbnail is a link to nothing. A check that follows links would call it missing and
    // leave the link behind.
    QVERIFY(QFile::link(dataPath + "outside/missing.png", m_folder + "aTbmi.png"));

    deleteRecordings({m_folder + "aTb.mp4"});
    QCOMPARE(filesIn(m_folder), QStringList());
    // The file behind the link keeps all its 100 bytes.
    QCOMPARE(TestEnv::readFile(target).size(), 100);
}

void TestRecordings::exportCopies_data()
{
    QTest::addColumn<QString>("targetFolder"); // below the test root

    QTest::newRow("plain folder") << "export";
    // The copy's name must be built from the recording's file name, without touching the same
    // letters in the target folder.
    QTest::newRow("folder name holding .mp4") << "clips.mp4 backup";
    QTest::newRow("trailing slash") << "export/";
    QTest::newRow("non-ASCII") << QString::fromUtf8("eksport \xc5\x82\xc3\xb3""d\xc5\xba");
}

void TestRecordings::exportCopies()
{
    QFETCH(QString, targetFolder);

    const QString dir = dataPath + targetFolder;
    // The rows "export" and "export/" use the same folder, which must not still hold the copies of
    // the row before.
    QDir(dir).removeRecursively();
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(TestEnv::writeFile(m_folder + "2021_03_04T09_05_07.mp4", "first video"));
    QVERIFY(TestEnv::writeFile(m_folder + "2021_03_04T09_05_07mi.png", "png"));
    QVERIFY(TestEnv::writeFile(m_folder + "2021_03_05T09_05_07.mp4", "second video"));

    // The recording in the middle does not exist. It must be reported and must not keep the third
    // from being copied.
    const ExportReport report =
        exportRecordings({m_folder + "2021_03_04T09_05_07.mp4", m_folder + "2021_03_09T00_00_00.mp4",
                          m_folder + "2021_03_05T09_05_07.mp4"},
                         dir);
    QCOMPARE(report.exported.size(), 2);
    QCOMPARE(report.failures.size(), 1);
    QCOMPARE(report.failures.first().videoPath, m_folder + "2021_03_09T00_00_00.mp4");
    QCOMPARE(report.failures.first().error, ENOENT);
    QVERIFY(!report.cancelled);
    // The thumbnail stays behind; of these files only the videos are exported.
    QCOMPARE(filesIn(dir), (QStringList{"2021_03_04T09_05_07.mp4", "2021_03_05T09_05_07.mp4"}));
    QCOMPARE(TestEnv::readFile(dir + "/2021_03_04T09_05_07.mp4"), QByteArray("first video"));
    QCOMPARE(TestEnv::readFile(dir + "/2021_03_05T09_05_07.mp4"), QByteArray("second video"));
    // The folder and the name are joined with a slash as they are. For the row "export/" that
    // means two slashes in a row, which the system reads as one.
    QCOMPARE(exportTargetPath(m_folder + "aTb.mp4", dir), dir + "/aTb.mp4");
}

void TestRecordings::exportNeverOverwrites()
{
    const QString dir = dataPath + "export";
    QVERIFY(TestEnv::writeFile(dir + "/aTb.mp4", "older copy"));
    QVERIFY(TestEnv::writeFile(m_folder + "aTb.mp4", "new video"));
    const ExportReport report = exportRecordings({m_folder + "aTb.mp4"}, dir);
    QCOMPARE(TestEnv::readFile(dir + "/aTb.mp4"), QByteArray("older copy"));
    QCOMPARE(TestEnv::readFile(m_folder + "aTb.mp4"), QByteArray("new video"));
    // The new copy goes beside it under a name of its own.
    QCOMPARE(report.exported, QStringList{dir + "/aTb (2).mp4"});
    QCOMPARE(TestEnv::readFile(dir + "/aTb (2).mp4"), QByteArray("new video"));
}

// A recording's track goes with its video, named after the copy, and counts in the progress.
void TestRecordings::exportTakesTheTrack()
{
    const QString dir = dataPath + "export with tracks";
    QDir(dir).removeRecursively();
    QVERIFY(TestEnv::writeFile(dir + "/aTb.mp4", "older copy"));
    QVERIFY(TestEnv::writeFile(m_folder + "aTb.mp4", "new video"));
    QVERIFY(TestEnv::writeFile(m_folder + "aTb.track.csv", "# korvex track\n"));
    QVERIFY(TestEnv::writeFile(m_folder + "cTd.mp4", "no track"));
    // Overwritten at each report, so after the call it holds the final one.
    ExportProgress last;
    const ExportReport report =
        exportRecordings({m_folder + "aTb.mp4", m_folder + "cTd.mp4"}, dir, nullptr, [&](const ExportProgress &p) { last = p; });
    QCOMPARE(report.exported, (QStringList{dir + "/aTb (2).mp4", dir + "/cTd.mp4"}));
    QVERIFY(report.failures.isEmpty() && report.trackFailures.isEmpty());
    // The track takes the number of its video's copy, so the two still belong together in the
    // target, where an older aTb.mp4 already lies.
    QCOMPARE(filesIn(dir), (QStringList{"aTb (2).mp4", "aTb (2).track.csv", "aTb.mp4", "cTd.mp4"}));
    QCOMPARE(TestEnv::readFile(dir + "/aTb (2).track.csv"), QByteArray("# korvex track\n"));
    // 9 bytes of video, 15 of track and 8 of the second video make 32, so the track's bytes are
    // part of the total.
    const qint64 bytes = QByteArray("new video# korvex track\nno track").size();
    QCOMPARE(last.bytes, bytes);
    QCOMPARE(last.bytesDone, bytes);
    // Counts recordings and not files: three files were copied, but the track does not count as
    // one of its own.
    QCOMPARE(last.filesDone, 2);
}

void TestRecordings::exportWithoutDirectoryWritesNothing()
{
    // An empty choice would otherwise mean the file-system root.
    const QString stamp = QStringLiteral("1999_12_31T23_59_%1").arg(QCoreApplication::applicationPid() % 60, 2, 10,
                                                                    QLatin1Char('0'));
    // The seconds come from the process number, so that separate runs tend to use different names:
    // process 1234 gives 1234 % 60 = 34 and the stamp 1999_12_31T23_59_34.
    QVERIFY(TestEnv::writeFile(m_folder + stamp + ".mp4", "video"));
    exportRecordings({m_folder + stamp + ".mp4"}, QString());
    // The result is kept and a stray copy removed before the check, because a failing QVERIFY
    // leaves the function at once and the file would stay in the root folder.
    const bool leaked = QFile::exists("/" + stamp + ".mp4");
    if (leaked)
        QFile::remove("/" + stamp + ".mp4");
    QVERIFY(!leaked);
}

void TestRecordings::secondsToHms_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("one minute less a second") << 59 << "00:00:59";
    QTest::newRow("one hour less a second") << 3599 << "00:59:59";
    // 10 x 3600 + 20 x 60 + 30 = 37230.
    QTest::newRow("mixed") << 37230 << "10:20:30";
    QTest::newRow("last second of a day") << 86399 << "23:59:59";
    QTest::newRow("one day") << 86400 << "00:00:00";
    // Whole days are dropped: 90000 - 86400 leaves 3600 seconds, one hour.
    QTest::newRow("25 hours") << 90000 << "01:00:00";
    // Negative numbers are taken as unsigned 32-bit ones: -1 becomes 4294967295, and its remainder
    // by 86400 is 23295 seconds, which is 06:28:15.
    QTest::newRow("minus one") << -1 << "06:28:15";
    QTest::newRow("largest") << INT_MAX << "03:14:07";
    // Taken as unsigned this is 2147483648, one more than the largest int, so the text is one
    // second later than in the row above.
    QTest::newRow("smallest") << INT_MIN << "03:14:08";
}

void TestRecordings::secondsToHms()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    // The leading :: is needed, since inside the class the plain name means the test slot.
    QCOMPARE(::secondsToHms(seconds), text);
}

void TestRecordings::resetTotalTime_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("record file there") << true;
    QTest::newRow("record file gone") << false;
}

// The total goes to zero in memory; the record file is the caller's to save (the results list
// saves it when RESET is confirmed), so it is neither rewritten nor made again here.
void TestRecordings::resetTotalTime()
{
    QFETCH(bool, fileThere);

    currentUser->totalTime = 90000;
    currentUser->volume = 70;
    QVERIFY(saveCurrentUser());
    // What the save just wrote, with the total of 90000 still in it. The file has to equal these
    // bytes after the reset.
    const QByteArray saved = currentUser->toBytes();
    if (!fileThere)
        QVERIFY(QFile::remove(usersPath + "anna.usr"));

    ::resetTotalTime();
    QCOMPARE(currentUser->totalTime, 0);
    // The reset must leave the user's other settings as they were.
    QCOMPARE(currentUser->volume, 70);
    QCOMPARE(::secondsToHms(currentUser->totalTime), QStringLiteral("00:00:00"));
    if (fileThere)
        QCOMPARE(TestEnv::readFile(usersPath + "anna.usr"), saved);
    else
        QVERIFY(!QFile::exists(usersPath + "anna.usr"));
}


void TestRecordings::exportNameClashes()
{
    // Two recordings that map to one name, and a third whose name is taken in the target.
    const QString dir = dataPath + "clash";
    QVERIFY(TestEnv::writeFile(dir + "/cTd.mp4", "someone else's"));
    // With both the plain name and number 2 taken, the third recording has to go on to number 3.
    QVERIFY(TestEnv::writeFile(dir + "/cTd (2).mp4", "someone else's too"));
    QVERIFY(TestEnv::writeFile(m_folder + "aTb.mp4", "lower"));
    // A second file beside aTb.mp4 on a file system that tells case apart. Its copy gets the
    // extension in lower case and so runs into the first one's name.
    QVERIFY(TestEnv::writeFile(m_folder + "aTb.MP4", "upper"));
    QVERIFY(TestEnv::writeFile(m_folder + "cTd.mp4", "third"));

    const ExportReport report = exportRecordings({m_folder + "aTb.mp4", m_folder + "aTb.MP4", m_folder + "cTd.mp4"}, dir);
    QCOMPARE(report.failures.size(), 0);
    QCOMPARE(report.exported, (QStringList{dir + "/aTb.mp4", dir + "/aTb (2).mp4", dir + "/cTd (3).mp4"}));
    QCOMPARE(TestEnv::readFile(dir + "/aTb.mp4"), QByteArray("lower"));
    QCOMPARE(TestEnv::readFile(dir + "/aTb (2).mp4"), QByteArray("upper"));
    QCOMPARE(TestEnv::readFile(dir + "/cTd (3).mp4"), QByteArray("third"));
    QCOMPARE(TestEnv::readFile(dir + "/cTd.mp4"), QByteArray("someone else's"));
    // The two files that were there before and the three copies.
    QCOMPARE(filesIn(dir).size(), 5);
}

// The number goes before a file's extension, whatever the extension; never into a folder's name.
void TestRecordings::exportCandidate_data()
{
    QTest::addColumn<QString>("target");
    // Counts the attempts from 1, and the first is the target itself without a number.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("candidate");

    QTest::newRow("first: the target") << "/e/x.mp4" << 1 << "/e/x.mp4";
    QTest::newRow("video") << "/e/x.MP4" << 12 << "/e/x (12).MP4";
    QTest::newRow("no extension") << "/e/x" << 2 << "/e/x (2)";
    QTest::newRow("training log") << "/e/usr training log.csv" << 2 << "/e/usr training log (2).csv";
    // The number goes before the last dot, so "a.b" stays together.
    QTest::newRow("two dots") << "/e/a.b.csv" << 3 << "/e/a.b (3).csv";
    QTest::newRow("dot in the folder only") << "/e.d/x" << 2 << "/e.d/x (2)";
    // A dot at the very start makes a file hidden and begins no extension, so the number goes to
    // the end.
    QTest::newRow("hidden file") << "/e/.x" << 2 << "/e/.x (2)";
}

void TestRecordings::exportCandidate()
{
    QFETCH(QString, target);
    QFETCH(int, n);
    QFETCH(QString, candidate);
    QCOMPARE(exportCandidatePath(target, n), candidate);
}

// Names FAT accepts, so an export to a USB stick never fails on the name.
void TestRecordings::portableFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("portable");

    QTest::newRow("plain") << "anna training log.csv" << "anna training log.csv";
    QTest::newRow("non-ASCII stays") << QString::fromUtf8("Zo\xc3\xab \xc5\x82") << QString::fromUtf8("Zo\xc3\xab \xc5\x82");
    // Each refused character becomes one underscore, so the three in a row after the c give three.
    QTest::newRow("refused characters") << "dr: a*b?<c>|\"d\".csv" << "dr_ a_b__c___d_.csv";
    QTest::newRow("control characters") << QString("a\tb") + QChar(1) + "c" << "a_b_c";
    // Dots and spaces are taken from the end together, in whatever order they come.
    QTest::newRow("trailing dots and spaces") << "anna. . " << "anna";
    // Nothing of this name remains, and an underscore is used because a file name cannot be empty.
    QTest::newRow("nothing left") << " ..." << "_";
}

void TestRecordings::portableFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, portable);
    QCOMPARE(::portableFileName(name), portable);
}

// Bytes count as exported once they are on the medium: at every progress report the part of the
// copy counted is no longer waiting in the page cache (the kernel's own count of the file's dirty
// and written-back pages).
void TestRecordings::exportProgressFollowsTheMedium()
{
    const QString dir = dataPath + "slow medium";
    QVERIFY(QDir().mkpath(dir));
    const QString video = m_folder + "2021_03_04T09_05_07.mp4";
    // Three full steps and a remainder, so the last step is shorter than the others and is checked
    // as well.
    const qint64 size = 3 * exportSyncBytes + 12345;
    QVERIFY(TestEnv::writeFile(video, QByteArray(int(size), 'v')));
    {
        // Tries the kernel call on the source file first, so that a kernel without it skips the
        // test instead of failing it.
        const int fd = ::open(QFile::encodeName(video).constData(), O_RDONLY | O_CLOEXEC);
        PageCacheState probe;
        const bool works = pageCacheState(fd, &probe);
        // Saved before the descriptor is closed, as close may change errno.
        const int error = errno;
        ::close(fd);
        // Only a missing call is a reason to skip; any other error fails the test below.
        if (!works && error == ENOSYS)
            QSKIP("this kernel cannot tell a file's dirty pages (cachestat)");
        QVERIFY2(works, strerror(error));
    }

    QStringList failures;
    QVector<qint64> reported;
    bool measured = false;
    // Looks at the copy from inside the progress report, while its bytes are still under a working
    // name.
    const ExportReport report = exportRecordings({video}, dir, nullptr, [&](const ExportProgress &progress) {
        reported << progress.bytesDone;
        const QStringList working = QDir(dir).entryList({QStringLiteral(".korvex-export-*")}, QDir::Files | QDir::Hidden);
        // Before the first bytes there is nothing to compare, and without exactly one working file
        // it is not clear what to measure.
        if (working.size() != 1 || progress.bytesDone == 0)
            return;
        const int fd = ::open(QFile::encodeName(dir + "/" + working.first()).constData(), O_RDONLY | O_CLOEXEC);
        PageCacheState state;
        const bool known = pageCacheState(fd, &state);
        ::close(fd);
        if (!known)
            return;
        // Remembered so that the test cannot pass by never having measured anything.
        measured = true;
        // Pages that are dirty or being written back have not arrived yet. A file of 8192 bytes
        // with one dirty page has 4096 on the medium.
        const qint64 onMedium = QFileInfo(dir + "/" + working.first()).size() - 4096 * qint64(state.dirty + state.writeback);
        // Collected for a check after the call, since a QVERIFY in here would leave only the
        // callback and the copying would go on.
        if (progress.bytesDone > onMedium)
            failures << QStringLiteral("%1 bytes counted, %2 on the medium").arg(progress.bytesDone).arg(onMedium);
    });
    QVERIFY(measured);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    QCOMPARE(report.exported.size(), 1);
    QCOMPARE(reported.last(), size);
    // Steps of the sync size: the bar moves while the medium takes the data.
    for (int i = 1; i < reported.size(); ++i)
        QVERIFY2(reported.at(i) - reported.at(i - 1) <= exportSyncBytes, qPrintable(QString::number(reported.at(i))));
    // Three steps and a remainder cannot be reported in fewer than four parts.
    QVERIFY(reported.size() >= 4);
}

void TestRecordings::exportFailures_data()
{
    // The number picks what the test sets up: 0 and 1 change permissions, 2 limits the file size
    // and 3 leaves out the target folder.
    QTest::addColumn<int>("situation");
    QTest::addColumn<int>("error");
    QTest::newRow("target folder not writable") << 0 << EACCES;
    QTest::newRow("recording not readable") << 1 << EACCES;
    // A limit on file size takes the place of a full medium, which is why the expected error is
    // EFBIG.
    QTest::newRow("target runs out of room") << 2 << EFBIG;
    QTest::newRow("target folder missing") << 3 << ENOENT;
}

// Run as the station's ordinary user: each failure is reported with its reason, the other
// recording is still exported, and no part of a copy is left in the target.
void TestRecordings::exportFailures()
{
    QFETCH(int, situation);
    QFETCH(int, error);
    const QString dir = dataPath + "target";
    QDir(dir).removeRecursively();
    if (situation != 3)
        QVERIFY(QDir().mkpath(dir));
    const QString big = m_folder + "2021_03_04T09_05_07.mp4";
    const QString small = m_folder + "2021_03_05T09_05_07.mp4";
    // 3 MiB, well above the limit of 1 MiB set in situation 2, while the other recording stays far
    // below it.
    QVERIFY(TestEnv::writeFile(big, QByteArray(3 << 20, 'b')));
    QVERIFY(TestEnv::writeFile(small, "small"));
    Unprivileged::handOver(dataPath);
    Unprivileged::letReach(m_folder);
    // Reading and entering stay allowed, so the failure comes from creating the copy and not from
    // looking into the folder.
    if (situation == 0)
        QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther));
    // Mode 0 shuts out the owner as well, though not root, so the export has to run as an ordinary
    // user for this to matter.
    if (situation == 1)
        QVERIFY(::chmod(QFile::encodeName(big).constData(), 0) == 0);

    // The checks are folded into one bool, which is all that comes back. A QVERIFY inside would
    // leave only the lambda.
    const bool done = Unprivileged::run([&] {
        // Set in situation 2 alone, and lifted when the lambda ends, before the test goes on.
        std::unique_ptr<FileSizeLimit> limit;
        if (situation == 2)
            limit.reset(new FileSizeLimit(1 << 20));
        const ExportReport report = exportRecordings({big, small}, dir);
        const bool bigFailed = report.failures.size() >= 1 && report.failures.first().videoPath == big
            && report.failures.first().error == error;
        // In situations 0 and 3 the target folder itself is at fault, so the small recording
        // cannot be exported either. In the other two it must get through.
        const bool smallDone = situation == 0 || situation == 3 ? report.exported.isEmpty()
                                                                : report.exported == QStringList{dir + "/2021_03_05T09_05_07.mp4"};
        return bigFailed && smallDone && !report.cancelled;
    });
    QVERIFY(done);
    // A missing target folder gives an empty list here too, so situation 3 needs no check of its
    // own.
    const QStringList left = filesIn(dir);
    if (situation == 1 || situation == 2)
        QCOMPARE(left, QStringList{"2021_03_05T09_05_07.mp4"});
    else
        QCOMPARE(left, QStringList());
    ::chmod(QFile::encodeName(dir).constData(), 0755);
}

void TestRecordings::exportCancelLeavesNothing()
{
    const QString dir = dataPath + "cancelled";
    QVERIFY(QDir().mkpath(dir));
    const QString first = m_folder + "2021_03_04T09_05_07.mp4";
    const QString second = m_folder + "2021_03_05T09_05_07.mp4";
    // Three sync steps long, so copying is still under way when the first bytes are reported.
    QVERIFY(TestEnv::writeFile(first, QByteArray(int(3 * exportSyncBytes), 'a')));
    QVERIFY(TestEnv::writeFile(second, QByteArray(100, 'b')));
    // Atomic, and handed over by address: the export looks at it while it runs, and the callback
    // below sets it.
    std::atomic_bool cancel {false};
    QVector<ExportProgress> seen;
    const ExportReport report = exportRecordings({first, second}, dir, &cancel, [&](const ExportProgress &progress) {
        seen << progress;
        // Cancelled in the middle of the first copy.
        if (progress.bytesDone > 0)
            cancel = true;
    });
    QVERIFY(report.cancelled);
    QCOMPARE(report.exported, QStringList());
    // The second recording was not begun, but it is reported as cancelled too, so each requested
    // recording is accounted for.
    QCOMPARE(report.failures.size(), 2);
    QCOMPARE(report.failures.at(0).error, ECANCELED);
    QCOMPARE(report.failures.at(1).error, ECANCELED);
    QCOMPARE(filesIn(dir), QStringList());
    QVERIFY(!seen.isEmpty());
    // The totals are known from the first report on, before anything is copied: two recordings and
    // the bytes of both.
    QCOMPARE(seen.first().files, 2);
    QCOMPARE(seen.first().bytes, 3 * exportSyncBytes + 100);
}

void TestRecordings::deleteFailsAtOnce_data()
{
    QTest::addColumn<int>("situation");
    QTest::addColumn<int>("error");
    QTest::newRow("folder not writable") << 0 << EACCES;
    // In a sticky folder a file may be removed only by its owner, the folder's owner or root. That
    // gives EPERM, where a folder without write permission gives EACCES.
    QTest::newRow("sticky folder, someone else's file") << 1 << EPERM;
}

// As the ordinary user: a removal the permissions refuse fails at once, for every recording,
// instead of costing a series of retries per file.
void TestRecordings::deleteFailsAtOnce()
{
    QFETCH(int, situation);
    QFETCH(int, error);
    QStringList videos;
    for (const char *stamp : {"2021_03_04T09_05_07", "2021_03_05T09_05_07", "2021_03_06T09_05_07"}) {
        QVERIFY(writeRecording(m_folder + stamp + ".mp4", 100, baseTime));
        QVERIFY(writeRecording(m_folder + stamp + "mi.png", 20, baseTime));
        videos << m_folder + stamp + ".mp4";
    }
    Unprivileged::letReach(m_folder);
    if (situation == 0) {
        // The ordinary user owns the folder here, and mode 0555 still keeps its owner from
        // removing entries.
        Unprivileged::handOver(m_folder);
        QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 0555) == 0);
    } else {
        // Everyone may write to the folder, but it is not handed over, so the files in it still
        // belong to someone else.
        QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 01777) == 0);
    }
    const bool done = Unprivileged::run([&] {
        QElapsedTimer timer;
        timer.start();
        const QVector<RecordingFailure> failures = deleteRecordings(videos);
        bool all = failures.size() == 3;
        // One failure for each recording, in the order asked for, although both the video and the
        // thumbnail were refused.
        for (int i = 0; all && i < 3; ++i)
            all = failures.at(i).videoPath == videos.at(i) && failures.at(i).error == error;
        // The time is checked for all three recordings together, which is still less than one
        // series of retries would take.
        return all && timer.elapsed() < 2500;
    });
    ::chmod(QFile::encodeName(m_folder).constData(), 0755);
    QVERIFY(done);
    // Three videos and three thumbnails: nothing was removed.
    QCOMPARE(filesIn(m_folder).size(), 6);
}

void TestRecordings::screenshotProtection_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("protectedFile");
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("link to an outside file") << "symlink" << false;
    // A hard link looks like a regular file. Only its link count shows that the same file has
    // another name, and changing its mode would change the outside file too.
    QTest::newRow("hard link to an outside file") << "hardlink" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("file of another folder") << "elsewhere" << false;
}

void TestRecordings::screenshotProtection()
{
    QFETCH(QString, kind);
    QFETCH(bool, protectedFile);
    const QString outside = dataPath + "outside/picture.png";
    QVERIFY(TestEnv::writeFile(outside, "outside"));
    // Gives the outside file a known mode, so that a change made through a link can be seen below.
    QVERIFY(QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QString shot = m_folder + "aTbmi.png";
    if (kind == "file")
        QVERIFY(TestEnv::writeFile(shot, "png"));
    else if (kind == "symlink")
        QVERIFY(QFile::link(outside, shot));
    else if (kind == "hardlink")
        QVERIFY(::link(QFile::encodeName(outside).constData(), QFile::encodeName(shot).constData()) == 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(shot));
    else
        shot = outside;

    QCOMPARE(protectScreenshot(shot, m_folder), protectedFile);
    struct stat outsideMode;
    // Checked in each row: whatever the thumbnail path leads to, the outside file keeps its mode
    // 0600.
    QVERIFY(::stat(QFile::encodeName(outside).constData(), &outsideMode) == 0);
    QCOMPARE(int(outsideMode.st_mode & 0777), 0600);
    if (protectedFile) {
        struct stat mode;
        // Looks at the entry itself and would not follow a link.
        QVERIFY(::lstat(QFile::encodeName(shot).constData(), &mode) == 0);
        // Nobody may write to the protected thumbnail, its owner included, and everybody may read
        // it.
        QCOMPARE(int(mode.st_mode & 0222), 0);
        QCOMPARE(int(mode.st_mode & 0444), 0444);
    }
}

void TestRecordings::durationFromHeader()
{
    // Two seconds at 20 frames per second, as the recorder writes them.
    const QString video = m_folder + "2021_03_04T09_05_07.mp4";
    {
        // The block ends the writer's life, which completes the file; the duration can be read
        // only after that. The size is given as width and height, while the frame below takes rows
        // and columns, and the two must agree for frames to be written.
        cv::VideoWriter writer(video.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 20, cv::Size(64, 48));
        QVERIFY(writer.isOpened());
        cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(10, 20, 30));
        // 40 frames at 20 per second make 2000 ms, and the check allows 100 ms either way.
        for (int i = 0; i < 40; ++i)
            writer.write(frame);
    }
    const qint64 ms = readVideoDurationMs(video);
    QVERIFY2(ms >= 1900 && ms <= 2100, qPrintable(QString::number(ms)));
    QVERIFY(TestEnv::writeFile(m_folder + "aTb.mp4", QByteArray(64, 'v')));
    // Content that is no video and a file that is missing both give -1, the value durationText
    // turns into an empty text.
    QCOMPARE(readVideoDurationMs(m_folder + "aTb.mp4"), qint64(-1));
    QCOMPARE(readVideoDurationMs(m_folder + "missing.mp4"), qint64(-1));
}

void TestRecordings::durationText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown") << qint64(-1) << "";
    QTest::newRow("nothing") << qint64(0) << "0:00";
    // 29.6 seconds round up to 30.
    QTest::newRow("rounded") << qint64(29600) << "0:30";
    QTest::newRow("twenty minutes") << qint64(20 * 60000) << "20:00";
    // 3723 seconds are 3600 + 2 x 60 + 3. Hours appear only when there are any, and the minutes
    // then get two digits.
    QTest::newRow("over an hour") << qint64(3723000) << "1:02:03";
}

void TestRecordings::durationText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(::durationText(ms), text);
}

KORVEX_TEST_MAIN(TestRecordings)
#include "tst_recordings.moc"
