/*
 * Replaces real files with replaceFileAtomically() and checks what is on disk afterwards: content,
 * permission bits, owner, and the number of files left in the folder. Each test works in
 * subfolders of its own under TestEnv::root(), so a count of 1 means that no temporary file stayed
 * behind. Work as an ordinary user goes through Unprivileged::run(), after letReach() and
 * handOver() have prepared the path and its folder.
 */
#include "tests/common/filesizelimit.h"
#include "tests/common/testenv.h"
#include "tests/common/unprivileged.h"

#include "app/atomicfile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// On failure the mode is 0, which no test here expects, so a missing file fails the mode
// comparison.
struct stat statOf(const QString &path)
{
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
    // The mask drops the file type: a regular file of mode 0640 has st_mode 0100640.
    QCOMPARE(int(statOf(path).st_mode & 07777), mode);
    // QDir::Hidden makes a temporary file with a leading dot count too.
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
    const struct stat st = statOf(path);
    QCOMPARE(unsigned(st.st_uid), Unprivileged::id);
    QCOMPARE(unsigned(st.st_gid), Unprivileged::id);
    QCOMPARE(int(st.st_mode & 07777), 0200);

    // The owner can still replace its own file afterwards.
    Unprivileged::letReach(path);
    // The file already belongs to the user, but replacing it takes write permission on the folder
    // as well.
    Unprivileged::handOver(TestEnv::root() + "/owned");
    QVERIFY(Unprivileged::run([&] { return replaceFileAtomically(path, "written by its owner"); }));
    QCOMPARE(TestEnv::readFile(path), QByteArray("written by its owner"));
}

void TestAtomicFile::cutShortKeepsOldFile()
{
    const QString path = TestEnv::root() + "/short/file";
    QVERIFY(TestEnv::writeFile(path, "old"));
    {
        // 1000 bytes against a limit of 100 make the write fail part way; the block keeps the
        // limit to this one call.
        FileSizeLimit limit(100);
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
    // With 0666 anyone may write the file itself, so the refusal below must come from the folder's
    // permissions, and the old content shows that the file was not written in place instead.
    QCOMPARE(::chmod(QFile::encodeName(other).constData(), 0666), 0);
    QVERIFY(Unprivileged::run([&] { return replaceFileAtomically(own, "new"); }));
    QCOMPARE(TestEnv::readFile(own), QByteArray("new"));
    QVERIFY(Unprivileged::run([&] { return !replaceFileAtomically(other, "new"); }));
    QCOMPARE(TestEnv::readFile(other), QByteArray("old"));
}

KORVEX_TEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
