/*
 * Checks that replacing a file ends with either the whole new content or the untouched old one,
 * and that mode and owner survive. Each test writes a file in a folder of its own under the test
 * root, replaces it, then looks at the content, the attributes and the number of files left.
 * replaceFileAtomically has to fail where the folder refuses new files, while replaceFileContent
 * may then write into the existing file. Failed writes are brought about by a file size limit, and
 * refusals by running the call as an unprivileged user.
 */
#include "tests/common/filesizelimit.h"
#include "tests/common/testenv.h"
#include "tests/common/unprivileged.h"

#include "base/atomicfile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {
struct stat statOf(const QString &path)
{
    // A failed stat gives mode 0, which matches none of the modes expected here, so a missing file
    // fails the comparison.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}
} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT
private slots:
    void replacesContentAndKeepsMode_data();
    void replacesContentAndKeepsMode();
    void keepsOwnerOfReplacedFile();
    void cutShortKeepsOldFile();
    void worksForTheFilesOwner();
    void contentReplacedInPlaceWhereNoFileCanBeMade_data();
    void contentReplacedInPlaceWhereNoFileCanBeMade();
    void contentCutShortKeepsOldFile();
};

void TestAtomicFile::replacesContentAndKeepsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("owner write only") << 0200;
    QTest::newRow("owner read write") << 0600;
    QTest::newRow("group readable") << 0640;
}

void TestAtomicFile::replacesContentAndKeepsMode()
{
    QFETCH(int, mode);
    const QString path = TestEnv::root() + "/modes/file";
    QVERIFY(TestEnv::writeFile(path, "old"));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    QVERIFY(replaceFileAtomically(path, "new content"));
    QCOMPARE(TestEnv::readFile(path), QByteArray("new content"));
    // st_mode also holds the file type: a regular file with mode 0640 has 0100640, and the mask
    // leaves 0640.
    QCOMPARE(int(statOf(path).st_mode & 07777), mode);
    // Hidden files are counted too, so a temporary file left behind would make this 2.
    QCOMPARE(QDir(TestEnv::root() + "/modes").entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A run as root must not take the file away from the user it belongs to.
void TestAtomicFile::keepsOwnerOfReplacedFile()
{
    if (::geteuid() != 0)
        QSKIP("only root can run as one user and write another user's file");
    const QString path = TestEnv::root() + "/owned/config.xml";
    QVERIFY(TestEnv::writeFile(path, "old"));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0200), 0);
    QCOMPARE(::chown(QFile::encodeName(path).constData(), Unprivileged::id, Unprivileged::id), 0);

    QVERIFY(replaceFileAtomically(path, "written by root"));
    // The status is read again after the replacement, since a file made by root would belong to
    // root unless its owner was set back.
    const struct stat st = statOf(path);
    QCOMPARE(unsigned(st.st_uid), Unprivileged::id);
    QCOMPARE(unsigned(st.st_gid), Unprivileged::id);
    QCOMPARE(int(st.st_mode & 07777), 0200);

    // The owner can still replace its own file afterwards.
    Unprivileged::letReach(path);
    // Replacing needs write access to the folder as well as the file, so the folder is handed over
    // too.
    Unprivileged::handOver(TestEnv::root() + "/owned");
    QVERIFY(Unprivileged::run([&] { return replaceFileAtomically(path, "written by its owner"); }));
    QCOMPARE(TestEnv::readFile(path), QByteArray("written by its owner"));
}

void TestAtomicFile::cutShortKeepsOldFile()
{
    const QString path = TestEnv::root() + "/short/file";
    QVERIFY(TestEnv::writeFile(path, "old"));
    {
        FileSizeLimit limit(100);
        // Without a working limit the 1000 bytes would simply be written, and the test would say
        // nothing about a write cut short at 100.
        QVERIFY(limit.isActive());
        QVERIFY(!replaceFileAtomically(path, QByteArray(1000, 'x')));
    }
    QCOMPARE(TestEnv::readFile(path), QByteArray("old"));
    QCOMPARE(QDir(TestEnv::root() + "/short").entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// An ordinary user replaces a file in its own folder, and cannot replace one in a folder it
// may not write.
void TestAtomicFile::worksForTheFilesOwner()
{
    const QString own = TestEnv::root() + "/mine/file";
    const QString other = TestEnv::root() + "/theirs/file";
    QVERIFY(TestEnv::writeFile(own, "old"));
    QVERIFY(TestEnv::writeFile(other, "old"));
    Unprivileged::handOver(TestEnv::root() + "/mine");
    Unprivileged::letReach(own);
    Unprivileged::letReach(other);
    // Anyone may write this file, so the refusal below can only come from its folder.
    QCOMPARE(::chmod(QFile::encodeName(other).constData(), 0666), 0);
    QVERIFY(Unprivileged::run([&] { return replaceFileAtomically(own, "new"); }));
    QCOMPARE(TestEnv::readFile(own), QByteArray("new"));
    // The lambda negates the result: true from run means that the replacement was refused.
    QVERIFY(Unprivileged::run([&] { return !replaceFileAtomically(other, "new"); }));
    QCOMPARE(TestEnv::readFile(other), QByteArray("old"));
}

void TestAtomicFile::contentReplacedInPlaceWhereNoFileCanBeMade_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<QByteArray>("before"); // empty: no file
    QTest::addColumn<bool>("written");

    // These are 36 bytes against the 11 of "new content". Written in place without cutting the
    // file, the last 25 old bytes would remain after the new ones.
    const QByteArray longer = "the old content, longer than the new";
    QTest::newRow("own folder") << true << true << longer << true;
    QTest::newRow("folder refuses, file writable") << false << true << longer << true;
    QTest::newRow("folder refuses, shorter file") << false << true << QByteArray("old") << true;
    QTest::newRow("folder refuses, file read-only") << false << false << longer << false;
    QTest::newRow("folder refuses, no file") << false << true << QByteArray() << false;
}

// The station's account may write a file in a folder where it may not make new ones: the content
// is replaced in place. Nothing is created, and a file it may not write stays as it was.
void TestAtomicFile::contentReplacedInPlaceWhereNoFileCanBeMade()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileWritable);
    QFETCH(QByteArray, before);
    QFETCH(bool, written);

    const QString folder = TestEnv::root() + "/inplace";
    // The rows share one folder, so it is made anew each time; otherwise the file and owner of the
    // row before would still be there.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/anna.usr";
    if (!before.isEmpty()) {
        QVERIFY(TestEnv::writeFile(path, before));
        Unprivileged::letReach(path);
        if (fileWritable)
            Unprivileged::handOver(path);
    } else {
        Unprivileged::letReach(folder);
    }
    if (folderWritable)
        Unprivileged::handOver(folder);
    // With 0755 only the owner may make files in the folder, so whether it was handed over decides
    // if it refuses.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

    // The expected result is compared inside the lambda, so a row that must fail passes when the
    // call returns false.
    QVERIFY(Unprivileged::run([&] { return replaceFileContent(path, "new content") == written; }));
    QCOMPARE(TestEnv::readFile(path), written ? QByteArray("new content") : before);
    // The count shows that a refused call made no file, and that a successful one left no second
    // file beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), before.isEmpty() ? 0 : 1);
    if (written)
        QCOMPARE(unsigned(statOf(path).st_uid), Unprivileged::id);
}

// A full disk while the new file is written does not fall back to writing in place.
void TestAtomicFile::contentCutShortKeepsOldFile()
{
    const QString path = TestEnv::root() + "/contentshort/file";
    QVERIFY(TestEnv::writeFile(path, "old"));
    {
        FileSizeLimit limit(100);
        QVERIFY(limit.isActive());
        // The folder allows new files here, so the failure comes from the size alone. Writing in
        // place after it would lose the old three bytes and hit the same limit.
        QVERIFY(!replaceFileContent(path, QByteArray(1000, 'x')));
    }
    QCOMPARE(TestEnv::readFile(path), QByteArray("old"));
}

KORVEX_TEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
