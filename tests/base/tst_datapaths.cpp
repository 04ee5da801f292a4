#include "tests/common/testenv.h"
#include "tests/common/unprivileged.h"

#include "base/globals.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

namespace {
QStringList messages;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages.append(text);
}

// Every path below root, relative, sorted: the whole tree in one comparable list.
QStringList treeBelow(const QString &root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(root).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

const QStringList fullTree = {QStringLiteral("Korvex"), QStringLiteral("Korvex/Meridan"),
                              QStringLiteral("Korvex/Meridan/Records"), QStringLiteral("Korvex/Meridan/Users")};
} // namespace

class TestDataPaths : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void computeDerivesPaths_data();
    void computeDerivesPaths();
    void existChecksEveryFolder_data();
    void existChecksEveryFolder();
    void createBuildsTree_data();
    void createBuildsTree();
    void createOnMissingLocationCreatesNothing();
    void unwritableLocationForTheStationsUser();

private:
    QString m_location;
};

void TestDataPaths::init()
{
    TestEnv::resetGlobals();
    m_location = TestEnv::root() + QStringLiteral("/location/");
    QDir(m_location).removeRecursively();
    QDir().mkpath(m_location);
    dataPath = m_location;
    messages.clear();
}

void TestDataPaths::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestDataPaths::computeDerivesPaths_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("users");
    QTest::addColumn<QString>("records");

    QTest::newRow("system-set") << "/srv/data/" << "/srv/data/" << "/srv/data/Korvex/Meridan/Users/"
                                << "/srv/data/Korvex/Meridan/Records/";
    QTest::newRow("backslashes") << "D:\\Station\\Data\\" << "D:/Station/Data/" << "D:/Station/Data/Korvex/Meridan/Users/"
                                 << "D:/Station/Data/Korvex/Meridan/Records/";
    QTest::newRow("mixed separators") << "/srv\\a/b\\" << "/srv/a/b/" << "/srv/a/b/Korvex/Meridan/Users/"
                                      << "/srv/a/b/Korvex/Meridan/Records/";
    QTest::newRow("no final slash") << "/srv/data" << "/srv/data" << "/srv/dataKorvex/Meridan/Users/"
                                    << "/srv/dataKorvex/Meridan/Records/";
    QTest::newRow("empty") << "" << "" << "Korvex/Meridan/Users/" << "Korvex/Meridan/Records/";
    QTest::newRow("non-ASCII and spaces") << QString::fromUtf8("/media/Zo\xc3\xab s/") << QString::fromUtf8("/media/Zo\xc3\xab s/")
                                          << QString::fromUtf8("/media/Zo\xc3\xab s/Korvex/Meridan/Users/")
                                          << QString::fromUtf8("/media/Zo\xc3\xab s/Korvex/Meridan/Records/");
}

void TestDataPaths::computeDerivesPaths()
{
    QFETCH(QString, location);
    QFETCH(QString, normalised);
    QFETCH(QString, users);
    QFETCH(QString, records);

    dataPath = location;
    computeDataPaths();
    QCOMPARE(dataPath, normalised);
    QCOMPARE(usersPath, users);
    QCOMPARE(recordsPath, records);
}

void TestDataPaths::existChecksEveryFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("withFinalSlash");
    QTest::addColumn<bool>("exist");

    QTest::newRow("full tree") << fullTree << true << true;
    QTest::newRow("no users") << QStringList(fullTree.mid(0, 3)) << true << false;
    QTest::newRow("no records") << QStringList{fullTree.at(0), fullTree.at(1), fullTree.at(3)} << true << false;
    QTest::newRow("nothing") << QStringList() << true << false;
    QTest::newRow("full tree, location without final slash") << fullTree << false << false;
}

void TestDataPaths::existChecksEveryFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, withFinalSlash);
    QFETCH(bool, exist);

    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(m_location + folder));
    if (!withFinalSlash)
        dataPath.chop(1);
    QCOMPARE(dataPathsExist(), exist);
    QCOMPARE(recordsPath, dataPath + QStringLiteral("Korvex/Meridan/Records/"));
}

void TestDataPaths::createBuildsTree_data()
{
    QTest::addColumn<QStringList>("folders");  // present before
    QTest::addColumn<QString>("blockingFile"); // a plain file where a folder belongs
    QTest::addColumn<QStringList>("tree");     // the tree after
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("empty location") << QStringList() << QString() << fullTree << QStringList();
    QTest::newRow("full tree") << fullTree << QString() << fullTree << QStringList();
    QTest::newRow("partial tree") << QStringList(fullTree.mid(0, 2)) << QString() << fullTree << QStringList();
    QTest::newRow("Korvex blocked") << QStringList() << "Korvex" << QStringList{"Korvex"}
                                    << QStringList{"error when creating directory"};
    QTest::newRow("Meridan blocked") << QStringList() << "Korvex/Meridan" << QStringList(fullTree.mid(0, 2)) << QStringList();
    QTest::newRow("Records blocked") << QStringList(fullTree.mid(0, 2)) << "Korvex/Meridan/Records" << QStringList(fullTree.mid(0, 3))
                                     << QStringList();
    QTest::newRow("Users blocked") << QStringList() << "Korvex/Meridan/Users" << fullTree << QStringList();
}

void TestDataPaths::createBuildsTree()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, blockingFile);
    QFETCH(QStringList, tree);
    QFETCH(QStringList, logged);

    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(m_location + folder));
    if (!blockingFile.isEmpty())
        QVERIFY(TestEnv::writeFile(m_location + blockingFile, "x"));

    qInstallMessageHandler(collectMessage);
    createDataDirectories();
    qInstallMessageHandler(nullptr);

    QCOMPARE(treeBelow(m_location), tree);
    QCOMPARE(messages, logged);
    if (!blockingFile.isEmpty())
        QVERIFY(QFileInfo(m_location + blockingFile).isFile());
}

void TestDataPaths::createOnMissingLocationCreatesNothing()
{
    dataPath = m_location + QStringLiteral("absent/");
    createDataDirectories();
    QVERIFY(!QFileInfo::exists(dataPath));
    QCOMPARE(treeBelow(m_location), QStringList());
}

// A location the station's user may not write (root's folder, mode 0755): nothing is created,
// the paths are reported missing, and the set-up goes on without a crash. A location it owns
// gets the whole tree.
void TestDataPaths::unwritableLocationForTheStationsUser()
{
    const QString owned = m_location + QStringLiteral("owned/");
    QVERIFY(QDir().mkpath(owned));
    QVERIFY(QFile::setPermissions(m_location, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
    Unprivileged::letReach(owned);
    Unprivileged::handOver(owned);
    const QString location = m_location;
    QVERIFY(Unprivileged::run([location, owned] {
        dataPath = location;
        createDataDirectories();
        if (dataPathsExist() || QFileInfo::exists(location + QStringLiteral("Korvex")))
            return false;
        dataPath = owned;
        createDataDirectories();
        return dataPathsExist();
    }));
    QCOMPARE(treeBelow(m_location), QStringList{"owned"} + QStringList(fullTree).replaceInStrings(QRegularExpression("^"), "owned/"));
}

KORVEX_TEST_MAIN(TestDataPaths)
#include "tst_datapaths.moc"
