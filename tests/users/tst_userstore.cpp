/*
 * Runs the user store against real files: loading, saving, creating users, changing PINs and
 * logging in are checked by comparing the bytes on disk with records built here by hand. A typical
 * test writes record files into usersPath, calls loadUsers() and then works through two shared
 * globals, userList and currentUser. currentUser points into userList and is cleared by a load, so
 * it is set after loading. Failing writes are provoked by a file size limit, a removed file or
 * folder, or an account without write permission.
 */
#include "tests/common/filesizelimit.h"
#include "tests/common/testenv.h"
#include "tests/common/unprivileged.h"

#include "base/globals.h"
#include "users/userstore.h"

#include <QDir>
#include <QSignalSpy>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace {
// The eight numbers of a record in file order, at the values a new user gets. A test changes just
// the fields it is about; 5 and 50 are also what a field falls back to when the file ends before
// it.
struct Prefs {
    qint32 totalTime = 0, stopwatchOn = 0, timerOn = 0, timerSeconds = 5, language = 0, recordVideo = 0,
           recordSound = 0, volume = 50;
};

// A record file built byte by byte, independent of UserRecord's own serialisation.
QByteArray recordBytes(const QByteArray &name, const QByteArray &pin, const QByteArray &recPath, const Prefs &p = {})
{
    // The zero filling supplies each text's NUL and padding. qMin() cuts a text at the width of
    // its field, so a text that fills the field, such as a path of 200 bytes, is stored without a
    // NUL; one row of recordingsPathMended relies on that.
    QByteArray bytes(340, '\0');
    std::memcpy(bytes.data(), name.constData(), size_t(qMin(name.size(), 100)));
    std::memcpy(bytes.data() + 100, pin.constData(), size_t(qMin(pin.size(), 5)));
    std::memcpy(bytes.data() + 105, recPath.constData(), size_t(qMin(recPath.size(), 200)));
    const qint32 values[] = {p.totalTime, p.stopwatchOn, p.timerOn, p.timerSeconds,
                             p.language, p.recordVideo, p.recordSound, p.volume};
    // Little-endian on whatever machine runs the test. The last number starts at 308 + 4 * 7 = 336
    // and ends with the record at 340.
    for (int i = 0; i < 8; ++i)
        qToLittleEndian<qint32>(values[i], bytes.data() + 308 + 4 * i);
    return bytes;
}

// Reads one number from a record file's bytes: 308 is totalTime, 336 is volume. The length is not
// checked, so four bytes must follow the offset.
qint32 intAt(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Hidden and System make dot files and broken links show up as well, so a comparison with this
// list also proves that a save left no temporary file behind. The sort puts capitals first, hence
// "Jan.usr" before "anna.usr" in the expectations. A folder that does not exist gives an empty
// list.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    names.sort();
    return names;
}

// Sorted, so that expectations do not depend on the order in which the folder was read.
QStringList userNames()
{
    QStringList names;
    for (const UserRecord &user : qAsConst(userList))
        names.append(user.name());
    names.sort();
    return names;
}

// Writes the fixture users anna (PIN 1234) and Jan (PIN 0420) and loads them.
void loadTwoUsers()
{
    // Both paths are absolute and end in a slash, so loading leaves them as they are, and tests
    // may expect a later save to change no more than the field they touched.
    QVERIFY(TestEnv::writeFile(usersPath + "anna.usr", recordBytes("anna", "1234", (recordsPath + "anna/").toUtf8())));
    QVERIFY(TestEnv::writeFile(usersPath + "Jan.usr", recordBytes("Jan", "0420", (recordsPath + "Jan/").toUtf8())));
    loadUsers();
    QCOMPARE(userList.size(), 2);
}

// Matches the exact name, case included, and gives the first hit or nullptr. Looping over the
// non-const list detaches it from any copy first, so the pointer is into userList itself. It is
// good until the list is reloaded or moves to new memory.
UserRecord *userNamed(const QString &name)
{
    for (UserRecord &user : userList) {
        if (user.name() == name)
            return &user;
    }
    return nullptr;
}
} // namespace

// Qt Test calls the private slots in the order of their declaration, with init() before each test
// and each data row. A slot ending in _data fills the table for the slot of the same name. Some
// tests share their name with the store function they exercise, so inside this class that function
// has to be called with a leading ::, as in ::createUser().
class TestUserStore : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void loadReadsEveryField();
    void loadOddSizesAndTexts_data();
    void loadOddSizesAndTexts();
    void loadTakesOnlyUserFiles();
    void loadForgetsCurrentUser();

    void saveWritesOnlyOwnFile();
    void saveFails_data();
    void saveFails();
    void saveCutShortKeepsOldRecord();

    void changePin_data();
    void changePin();

    void createUser_data();
    void createUser();
    void createRefusesOverlongRecordingsFolder_data();
    void createRefusesOverlongRecordingsFolder();
    void createForgetsUserWhenWriteFails();
    void createCutShortLeavesNoFile();
    void createKeepsCurrentUserValid();
    void createWhenUnwritableAsTheStationsUser();
    void currentUserSurvivesCopiesOfTheList();

    void saveGoesToTheFileLoaded_data();
    void saveGoesToTheFileLoaded();
    void saveFailureIsAnnounced();
    void shortRecordSavedWhole_data();
    void shortRecordSavedWhole();
    void recordingsPathMended_data();
    void recordingsPathMended();
    void saveInAFolderTheStationCannotWrite();
    void loadSkipsSpecialFiles();

    void loginByPin_data();
    void loginByPin();
    void missingPinSetOnce_data();
    void missingPinSetOnce();
};

void TestUserStore::init()
{
    // The paths used below are globals, and a test may move them, as
    // createRefusesOverlongRecordingsFolder does. They are therefore reset before the tree is
    // emptied and the two folders are made anew.
    TestEnv::resetGlobals();
    QDir(dataPath + "Korvex").removeRecursively();
    QVERIFY(QDir().mkpath(usersPath));
    QVERIFY(QDir().mkpath(recordsPath));
}

void TestUserStore::loadReadsEveryField()
{
    Prefs prefs;
    // Four different bytes, so a wrong byte order or a shifted offset cannot give the same number
    // by chance.
    prefs.totalTime = 0x01020304;
    prefs.stopwatchOn = 1;
    prefs.timerOn = 0;
    prefs.timerSeconds = 600;
    prefs.language = 7;
    prefs.recordVideo = 1;
    prefs.recordSound = 1;
    prefs.volume = 93;
    QByteArray bytes = recordBytes("Zo\xc3\xab", "0042", "/srv/Records/Zo\xc3\xab/", prefs);
    const QByteArray clean = bytes;
    bytes[10] = 'x'; // after the NUL of the name: no meaning, written back as zero
    // Byte 200 lies in the path field (105 to 304). The path itself takes 18 bytes and its NUL is
    // at 123, so this byte too must be gone after the save.
    bytes[200] = 'y';
    QVERIFY(TestEnv::writeFile(usersPath + "Zo\xc3\xab.usr", bytes));

    loadUsers();
    QCOMPARE(userList.size(), 1);
    const UserRecord &user = userList.first();
    QCOMPARE(user.name(), QString::fromUtf8("Zo\xc3\xab"));
    QCOMPARE(user.pinText(), QStringLiteral("0042"));
    QCOMPARE(user.recordingsFolder(), QString::fromUtf8("/srv/Records/Zo\xc3\xab/"));
    QCOMPARE(user.totalTime, 0x01020304);
    QCOMPARE(user.stopwatchOn, 1);
    QCOMPARE(user.timerOn, 0);
    QCOMPARE(user.timerSeconds, 600);
    QCOMPARE(user.language, 7);
    QCOMPARE(user.recordVideo, 1);
    QCOMPARE(user.recordSound, 1);
    QCOMPARE(user.volume, 93);

    currentUser = &userList.first();
    QVERIFY(saveCurrentUser());
    QCOMPARE(TestEnv::readFile(usersPath + "Zo\xc3\xab.usr"), clean);
}

void TestUserStore::loadOddSizesAndTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("totalTime");
    QTest::addColumn<int>("timerSeconds");
    QTest::addColumn<int>("volume");

    // The row sizes follow the layout: name in bytes 0 to 99, PIN in 100 to 104, path in 105 to
    // 304, numbers from 308. So 308 bytes hold the texts and no number, and 312 bytes add
    // totalTime alone. The expected values that are not in the file are the defaults 0, 5 and 50.
    Prefs prefs;
    prefs.totalTime = 3600;
    prefs.timerSeconds = 30;
    prefs.volume = 80;
    const QByteArray full = recordBytes("an", "1111", "/r/an/", prefs);

    QTest::newRow("340 bytes") << full << "an" << "1111" << 3600 << 30 << 80;
    QTest::newRow("308 bytes: no numbers") << full.left(308) << "an" << "1111" << 0 << 5 << 50;
    QTest::newRow("312 bytes: total time only") << full.left(312) << "an" << "1111" << 3600 << 5 << 50;
    // Part of a PIN is not the trainee's PIN: none is kept, and a new one is asked for.
    QTest::newRow("102 bytes: PIN cut") << full.left(102) << "an" << "" << 0 << 5 << 50;
    // The digits are bytes 100 to 103. Just the fifth byte of the field, the NUL, is missing, and
    // the PIN still counts as whole.
    QTest::newRow("104 bytes: PIN whole") << full.left(104) << "an" << "1111" << 0 << 5 << 50;
    // A name the file does not hold comes from the file name.
    QTest::newRow("empty file") << QByteArray() << "user" << "" << 0 << 5 << 50;
    // Where the file ends inside the name before any NUL, the bytes may be just the beginning of a
    // longer name, so they are dropped in favour of the file name. A name that fills its 100 bytes
    // without a NUL is kept, as the row without any NUL shows.
    QTest::newRow("1 byte: name cut") << full.left(1) << "user" << "" << 0 << 5 << 50;
    QTest::newRow("60 bytes of name, cut") << QByteArray(60, 'z') << "user" << "" << 0 << 5 << 50;
    QTest::newRow("empty name") << recordBytes("", "1111", "/r/an/", prefs) << "user" << "1111" << 3600 << 30 << 80;
    QTest::newRow("longer: tail ignored") << full + QByteArray(60, '\x7f') << "an" << "1111" << 3600 << 30 << 80;
    // Each text fills its field to the last byte, and full.mid(305) puts the numbers back at 308.
    // Reading has to stop at the field's width: the name is 100 letters and does not run on into
    // "98765" and the path.
    QTest::newRow("no NUL in any text")
        << QByteArray(100, 'a') + QByteArray("98765") + QByteArray(200, 'b') + full.mid(305) << QString(100, 'a')
        << "98765" << 3600 << 30 << 80;
    // The literal is split because "\xfeb" would take the b as another hex digit. The invalid
    // bytes do not make the record unreadable: the name is whatever fromUtf8() turns them into.
    QTest::newRow("invalid UTF-8 name") << recordBytes("a\xff\xfe" "b", "2222", "/r/x/", prefs)
                                        << QString::fromUtf8("a\xff\xfe" "b") << "2222" << 3600 << 30 << 80;
}

void TestUserStore::loadOddSizesAndTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(int, totalTime);
    QFETCH(int, timerSeconds);
    QFETCH(int, volume);

    QVERIFY(TestEnv::writeFile(usersPath + "user.usr", bytes));
    // An ordinary neighbour shows that an odd file neither stops the load nor spills into the next
    // record.
    QVERIFY(TestEnv::writeFile(usersPath + "other.usr", recordBytes("other", "5555", "/r/other/")));
    loadUsers();
    QCOMPARE(userList.size(), 2);
    const UserRecord *user = userNamed(name);
    QVERIFY(user);
    QCOMPARE(user->pinText(), pin);
    QCOMPARE(user->totalTime, totalTime);
    QCOMPARE(user->timerSeconds, timerSeconds);
    QCOMPARE(user->volume, volume);
    QCOMPARE(user->recordVideo, 0);
    QVERIFY(userNamed(QStringLiteral("other")));
}

void TestUserStore::loadTakesOnlyUserFiles()
{
    const auto write = [](const QString &fileName, const QByteArray &name) {
        return TestEnv::writeFile(usersPath + fileName, recordBytes(name, "1000", "/r/"));
    };
    QVERIFY(write("plain.usr", "plain"));
    // The name inside the record counts, not the file's: this one is listed as "inside". The next
    // five are passed over for their file names: a hidden file, a suffix in capitals, and suffixes
    // other than ".usr". One of those is ".usr.short", which the store itself writes.
    QVERIFY(write("any name.usr", "inside"));
    QVERIFY(write(".hidden.usr", "hidden"));
    QVERIFY(write("upper.USR", "upper"));
    QVERIFY(write("notes.txt", "notes"));
    QVERIFY(write("plain.usr.bak", "backup"));
    QVERIFY(write("plain.usr.short", "short copy"));
    // Nameless records: named after their files, or skipped when the file name names no user.
    QVERIFY(TestEnv::writeFile(usersPath + "from file.usr", QByteArray()));
    // These two have no name inside, and their file names cannot stand in: one contains a
    // backslash, the other is 100 bytes long, one more than createUser() accepts. With a name
    // inside, the backslash does no harm, so the next file is loaded as "named".
    QVERIFY(TestEnv::writeFile(usersPath + "back\\slash.usr", QByteArray()));
    QVERIFY(TestEnv::writeFile(usersPath + QString(100, 'x') + ".usr", QByteArray(20, '\0')));
    QVERIFY(write("back\\named.usr", "named"));
    // A record in a subfolder is not a user; the load does not descend.
    QVERIFY(write("sub/nested.usr", "nested"));
    QVERIFY(QDir().mkpath(usersPath + "folder.usr"));
    // A link counts as what it points to. The one to a regular file is loaded although its target
    // is called .bin; the links to a folder and to nothing are skipped.
    QVERIFY(TestEnv::writeFile(dataPath + "elsewhere.bin", recordBytes("linked", "1000", "/r/")));
    QVERIFY(QFile::link(dataPath + "elsewhere.bin", usersPath + "linked.usr"));
    QVERIFY(QFile::link(usersPath + "folder.usr", usersPath + "dirlink.usr"));
    QVERIFY(QFile::link(usersPath + "missing", usersPath + "broken.usr"));

    loadUsers();
    QCOMPARE(userNames(), (QStringList{"from file", "inside", "linked", "named", "plain"}));
}

void TestUserStore::loadForgetsCurrentUser()
{
    loadTwoUsers();
    // A load replaces the list's records, so a pointer kept from before would refer to a user who
    // may be gone. With currentUser cleared, a save has nobody to write and reports false.
    currentUser = &userList[1];
    loadUsers();
    QCOMPARE(currentUser.get(), nullptr);
    QVERIFY(!saveCurrentUser());
}

void TestUserStore::saveWritesOnlyOwnFile()
{
    // "an.usr" is also the end of "Jan.usr", so a save that looked for its file by a partial name
    // could hit the wrong one.
    QVERIFY(TestEnv::writeFile(usersPath + "an.usr", recordBytes("an", "1234", "/r/an/")));
    const QByteArray jan = recordBytes("Jan", "4321", "/r/Jan/");
    QVERIFY(TestEnv::writeFile(usersPath + "Jan.usr", jan));
    loadUsers();
    currentUser = userNamed(QStringLiteral("an"));
    QVERIFY(currentUser);
    currentUser->totalTime = 4000;
    currentUser->recordVideo = 1;

    QVERIFY(saveCurrentUser());
    Prefs expected;
    expected.totalTime = 4000;
    expected.recordVideo = 1;
    QCOMPARE(TestEnv::readFile(usersPath + "an.usr"), recordBytes("an", "1234", "/r/an/", expected));
    QCOMPARE(TestEnv::readFile(usersPath + "Jan.usr"), jan);
    QCOMPARE(filesIn(usersPath), (QStringList{"Jan.usr", "an.usr"}));
}

void TestUserStore::saveFails_data()
{
    QTest::addColumn<QString>("fileName"); // the file of "an" on disk; empty: none
    QTest::addColumn<bool>("withCurrentUser");

    QTest::newRow("file removed") << QString() << true;
    QTest::newRow("file name in other case") << "AN.usr" << true;
    QTest::newRow("file suffix in other case") << "an.USR" << true;
    QTest::newRow("no current user") << "an.usr" << false;
}

void TestUserStore::saveFails()
{
    QFETCH(QString, fileName);
    QFETCH(bool, withCurrentUser);

    QVERIFY(TestEnv::writeFile(usersPath + "an.usr", recordBytes("an", "1234", "/r/an/")));
    loadUsers();
    // The record is loaded first and its file taken away afterwards, so the user in memory has no
    // file any more. A save must not create it again, nor settle for a file whose name differs in
    // case: on a case-sensitive file system that is another file, and its PIN 9999 must survive.
    QFile::remove(usersPath + "an.usr");
    const QByteArray onDisk = recordBytes("an", "9999", "/r/an/");
    if (!fileName.isEmpty())
        QVERIFY(TestEnv::writeFile(usersPath + fileName, onDisk));
    currentUser = withCurrentUser ? &userList[0] : nullptr;

    QVERIFY(!saveCurrentUser());
    QCOMPARE(filesIn(usersPath), fileName.isEmpty() ? QStringList() : QStringList{fileName});
    if (!fileName.isEmpty())
        QCOMPARE(TestEnv::readFile(usersPath + fileName), onDisk);
}

void TestUserStore::saveCutShortKeepsOldRecord()
{
    loadTwoUsers();
    const QByteArray before = TestEnv::readFile(usersPath + "anna.usr");
    currentUser = userNamed(QStringLiteral("anna"));
    currentUser->totalTime = 99;
    {
        // A record needs 340 bytes, so the write breaks off part of the way. The block ends the
        // limit before the files are compared and the save is tried again.
        FileSizeLimit limit(100);
        QVERIFY(limit.isActive());
        QVERIFY(!saveCurrentUser());
    }
    QCOMPARE(TestEnv::readFile(usersPath + "anna.usr"), before);
    QCOMPARE(filesIn(usersPath), (QStringList{"Jan.usr", "anna.usr"}));
    // The failed save did not undo the change in memory, so repeating it is enough to bring the 99
    // to disk.
    QVERIFY(saveCurrentUser());
    QCOMPARE(intAt(TestEnv::readFile(usersPath + "anna.usr"), 308), 99);
}

void TestUserStore::changePin_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("removeFile");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("pinField"); // the 5 bytes of the PIN in memory afterwards

    // The length 5 is given because a QByteArray made from the bare literal would end at the first
    // NUL, and the whole field is to be compared.
    QTest::newRow("own file") << "anna" << "5678" << false << true << QByteArray("5678\0", 5);
    QTest::newRow("file removed") << "anna" << "5678" << true << false << QByteArray("5678\0", 5);
    QTest::newRow("longer PIN cut to four") << "anna" << "567890" << false << true << QByteArray("5678\0", 5);
    QTest::newRow("shorter PIN") << "anna" << "7" << false << true << QByteArray("7\0\0\0\0", 5);
    // The PIN in memory is that of the current user, anna, and it changes in each row. The name
    // passed in decides whether her file is written too: with "Jan" or "ANNA" the call returns
    // false and both files stay as they were.
    QTest::newRow("another user's name") << "Jan" << "5678" << false << false << QByteArray("5678\0", 5);
    QTest::newRow("name in other case") << "ANNA" << "5678" << false << false << QByteArray("5678\0", 5);
}

void TestUserStore::changePin()
{
    QFETCH(QString, userName);
    QFETCH(QString, pin);
    QFETCH(bool, removeFile);
    QFETCH(bool, written);
    QFETCH(QByteArray, pinField);

    loadTwoUsers();
    const QByteArray anna = TestEnv::readFile(usersPath + "anna.usr");
    const QByteArray jan = TestEnv::readFile(usersPath + "Jan.usr");
    if (removeFile)
        QVERIFY(QFile::remove(usersPath + "anna.usr"));
    currentUser = userNamed(QStringLiteral("anna"));

    QCOMPARE(::changePin(userName, pin), written);
    // Reads the raw field and not pinText(), so digits left over from the old PIN would show:
    // after "7" the four bytes behind it must be zero, not "234".
    QCOMPARE(QByteArray(currentUser->pin, 5), pinField);
    QCOMPARE(TestEnv::readFile(usersPath + "Jan.usr"), jan);
    if (removeFile) {
        QVERIFY(!QFile::exists(usersPath + "anna.usr"));
    } else {
        QByteArray expected = anna;
        // Apart from bytes 100 to 104 the file must be what it was, whether or not the PIN was
        // written.
        if (written)
            expected.replace(100, 5, pinField);
        QCOMPARE(TestEnv::readFile(usersPath + "anna.usr"), expected);
    }
}

void TestUserStore::createUser_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("strayEntry"); // "file" or "folder" named name + ".usr" made after loading
    QTest::addColumn<int>("error");          // CreateUserError

    const QString twoByte = QString::fromUtf8("\xc5\x82"); // 2 bytes in UTF-8
    QTest::newRow("new user") << "Bob" << "5555" << "" << int(CreateUserError::None);
    QTest::newRow("spaces and non-ASCII") << QString::fromUtf8("Zo\xc3\xab van Dijk") << "5555" << "" << int(CreateUserError::None);
    QTest::newRow("dots inside") << "a.b" << "5555" << "" << int(CreateUserError::None);
    // Another user's PIN is no reason to refuse: the refusal would tell that someone has it.
    QTest::newRow("another user's PIN") << "Bob" << "0420" << "" << int(CreateUserError::None);
    QTest::newRow("three-digit PIN beside a four-digit one") << "Bob" << "123" << "" << int(CreateUserError::None);
    QTest::newRow("99 bytes") << QString(99, 'n') << "5555" << "" << int(CreateUserError::None);
    // The limit counts UTF-8 bytes, not letters: 49 * 2 + 1 = 99 bytes still leave room for the
    // NUL in the 100-byte field. The 50 two-byte letters further down are fewer than the 99
    // single-byte ones accepted above, but make 100 bytes and are refused.
    QTest::newRow("49 two-byte letters and one") << twoByte.repeated(49) + "n" << "5555" << "" << int(CreateUserError::None);
    // The loaded user is "anna". A new name may not differ from an existing one by case alone,
    // although the two record files could lie side by side.
    QTest::newRow("name taken, other case") << "Anna" << "5555" << "" << int(CreateUserError::NameOrPinTaken);
    QTest::newRow("name taken, same case") << "Jan" << "5555" << "" << int(CreateUserError::NameOrPinTaken);
    QTest::newRow("slash") << "a/b" << "5555" << "" << int(CreateUserError::BadCharacter);
    QTest::newRow("backslash") << "a\\b" << "5555" << "" << int(CreateUserError::BadCharacter);
    QTest::newRow("dot") << "." << "5555" << "" << int(CreateUserError::HiddenName);
    QTest::newRow("dot dot") << ".." << "5555" << "" << int(CreateUserError::HiddenName);
    // The NUL is added as a QChar because a string literal would end there and leave "ab", a valid
    // name.
    QTest::newRow("NUL inside") << QString("ab") + QChar(0) + "c" << "5555" << "" << int(CreateUserError::BadCharacter);
    QTest::newRow("100 bytes") << QString(100, 'n') << "5555" << "" << int(CreateUserError::NameTooLong);
    QTest::newRow("50 two-byte letters") << twoByte.repeated(50) << "5555" << "" << int(CreateUserError::NameTooLong);
    QTest::newRow("stray record file") << "Carl" << "5555" << "file" << int(CreateUserError::FileExists);
    QTest::newRow("stray folder") << "Carl" << "5555" << "folder" << int(CreateUserError::FileExists);
    QTest::newRow("empty name") << "" << "5555" << "" << int(CreateUserError::EmptyName);
    QTest::newRow("hidden name") << ".dot" << "5555" << "" << int(CreateUserError::HiddenName);
}

void TestUserStore::createUser()
{
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(QString, strayEntry);
    QFETCH(int, error);
    const bool created = error == int(CreateUserError::None);

    loadTwoUsers();
    const QString filePath = usersPath + name + ".usr";
    const QByteArray stray = recordBytes("Carl", "7777", "/r/Carl/");
    // The entry is made after loading, so the list knows no Carl and the clash can be found just
    // by looking at the disk. Whatever lies there, file or folder, must be left alone.
    if (strayEntry == "file")
        QVERIFY(TestEnv::writeFile(filePath, stray));
    else if (strayEntry == "folder")
        QVERIFY(QDir().mkpath(filePath));
    const QStringList filesBefore = filesIn(usersPath);

    // No row expects WriteFailed, so the comparison below passes only if createUser() sets the
    // reason itself, on success as well.
    CreateUserError why = CreateUserError::WriteFailed;
    QCOMPARE(::createUser(name, pin, &why), created);
    QCOMPARE(int(why), error);
    if (!created) {
        QCOMPARE(userList.size(), 2);
        QCOMPARE(filesIn(usersPath), filesBefore);
        // A refusal must come before anything is made: no recordings folder may be left for a user
        // who does not exist.
        QCOMPARE(filesIn(recordsPath), QStringList());
        if (strayEntry == "file")
            QCOMPARE(TestEnv::readFile(filePath), stray);
        return;
    }

    const QByteArray recPath = (recordsPath + name + "/").toUtf8();
    // Byte for byte what the fixture builds with default numbers, so a new user starts with
    // timerSeconds 5 and volume 50.
    QCOMPARE(TestEnv::readFile(filePath), recordBytes(name.toUtf8(), pin.toUtf8(), recPath));
    QVERIFY(QFileInfo(recordsPath + name).isDir());
    QCOMPARE(userList.size(), 3);
    QCOMPARE(userList.last().name(), name);
    // Name and PIN are checked together, so in the row where Bob has Jan's PIN 0420 it is still
    // Bob who is logged in.
    QVERIFY(::loginUser(name, pin));
    QCOMPARE(currentUser.get(), &userList.last());
    QCOMPARE(currentUser->recordingsFolder().toUtf8(), recPath);
}

void TestUserStore::createRefusesOverlongRecordingsFolder_data()
{
    QTest::addColumn<int>("recPathBytes");
    QTest::addColumn<bool>("created");

    // The path field has 200 bytes and one is needed for the NUL, so 199 is the longest path that
    // can be stored.
    QTest::newRow("199 bytes") << 199 << true;
    QTest::newRow("200 bytes") << 200 << false;
}

void TestUserStore::createRefusesOverlongRecordingsFolder()
{
    QFETCH(int, recPathBytes);
    QFETCH(bool, created);

    // recPath = dataPath + "Korvex/Meridan/Records/" + "Bob" + "/"
    const QString base = TestEnv::root() + "/long/";
    // Takes away what is fixed: 23 bytes for "Korvex/Meridan/Records/", 3 for "Bob", and a slash
    // each after the padding and after the name. With a base of 40 bytes and a wanted length of
    // 199, that leaves 199 - 40 - 28 = 131 letters. The next line stops the test if the base is
    // too long for any padding.
    const int padding = recPathBytes - int(base.toUtf8().size()) - 23 - 3 - 1 - 1;
    QVERIFY(padding > 0);
    dataPath = base + QString(padding, 'p') + "/";
    // usersPath and recordsPath follow from dataPath, so they have to be computed again before the
    // folders are made; otherwise the test would go on with the short paths.
    computeDataPaths();
    QVERIFY(QDir().mkpath(usersPath));
    QVERIFY(QDir().mkpath(recordsPath));
    QCOMPARE((recordsPath + "Bob/").toUtf8().size(), recPathBytes);

    QCOMPARE(::createUser(QStringLiteral("Bob"), QStringLiteral("5555")), created);
    QCOMPARE(QFile::exists(usersPath + "Bob.usr"), created);
    QCOMPARE(userList.size(), created ? 1 : 0);
    // init() empties the tree under the dataPath it has just reset, so this test clears away its
    // own long one.
    QDir(base).removeRecursively();
}

// A user whose record could not be written is not kept: its PIN logs nobody in.
void TestUserStore::createForgetsUserWhenWriteFails()
{
    loadTwoUsers();
    // Without its folder the record file cannot be made. The store must report that and not bring
    // the folder back, which is checked further down.
    QVERIFY(QDir(usersPath).removeRecursively());
    CreateUserError why = CreateUserError::None;
    QVERIFY(!::createUser(QStringLiteral("Bob"), QStringLiteral("5555"), &why));
    QCOMPARE(int(why), int(CreateUserError::WriteFailed));
    QCOMPARE(userList.size(), 2);
    QVERIFY(!::loginByPin(QStringLiteral("5555")));
    QVERIFY(!QFileInfo::exists(usersPath));
    QCOMPARE(filesIn(recordsPath), QStringList());
}

void TestUserStore::createCutShortLeavesNoFile()
{
    loadTwoUsers();
    {
        // Here the file can be created but not filled. The remainder has to be removed: 100 bytes
        // hold the name but no PIN, so the next load would turn it into a user Bob without one.
        FileSizeLimit limit(100);
        QVERIFY(limit.isActive());
        QVERIFY(!::createUser(QStringLiteral("Bob"), QStringLiteral("5555")));
    }
    QCOMPARE(filesIn(usersPath), (QStringList{"Jan.usr", "anna.usr"}));
    QCOMPARE(userList.size(), 2);
}

void TestUserStore::createKeepsCurrentUserValid()
{
    loadTwoUsers();
    // Gives up the spare room, so that the list has to move to new memory when users are added. A
    // currentUser that was not moved along would point at freed records.
    userList.squeeze();
    currentUser = userNamed(QStringLiteral("Jan"));
    // The position is kept, not the address, since the address is what is about to change.
    const int index = int(currentUser.get() - userList.constData());
    for (int i = 0; i < 40; ++i)
        QVERIFY(::createUser(QStringLiteral("user%1").arg(i), QStringLiteral("%1").arg(5000 + i)));
    QCOMPARE(userList.size(), 42);
    QCOMPARE(currentUser.get(), userList.constData() + index);
    QCOMPARE(currentUser->name(), QStringLiteral("Jan"));
    // Changing and saving through the pointer shows that it reaches the live record: the new
    // volume arrives in Jan's file.
    currentUser->volume = 10;
    QVERIFY(saveCurrentUser());
    QCOMPARE(intAt(TestEnv::readFile(usersPath + "Jan.usr"), 336), 10);
}

void TestUserStore::loginByPin_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("index"); // into userList; -1: no login

    QTest::newRow("first user") << "0123" << 0;
    QTest::newRow("duplicate PIN takes the first") << "4567" << 1;
    // PINs are compared as text. As numbers, "123" and " 0123" would both equal 0123 and let anna
    // in.
    QTest::newRow("three digits never match four") << "123" << -1;
    QTest::newRow("leading space") << " 0123" << -1;
    QTest::newRow("unknown") << "9999" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestUserStore::loginByPin()
{
    QFETCH(QString, pin);
    QFETCH(int, index);

    // "nopin" is a record mended from an empty file: no PIN, not even an empty one, reaches it.
    const char *users[][2] = {{"anna", "0123"}, {"Jan", "4567"}, {"copy", "4567"}, {"Zed", "8888"}, {"nopin", ""}};
    // The list is filled directly, without files. The order matters: the expected index is the
    // position in the table above, and of the two users with 4567 the earlier one wins.
    for (const auto &u : users) {
        UserRecord record;
        record.setName(QString::fromUtf8(u[0]));
        record.setPin(QString::fromUtf8(u[1]));
        userList.append(record);
    }
    // Somebody is logged in beforehand, so that a failed login can be seen to leave the current
    // user as it was instead of clearing it.
    currentUser = &userList[3];

    QCOMPARE(::loginByPin(pin), index >= 0);
    QCOMPARE(currentUser.get(), &userList[index >= 0 ? index : 3]);
}

// The station's user cannot create an account in a users folder it may not write; the account is
// not kept.
void TestUserStore::createWhenUnwritableAsTheStationsUser()
{
    loadTwoUsers();
    // recordsPath is handed over and usersPath is not, so the refusal has to come from the record
    // file. No recordings folder may remain afterwards even though one could have been made.
    Unprivileged::letReach(usersPath);
    Unprivileged::letReach(recordsPath);
    Unprivileged::handOver(recordsPath);
    // QVERIFY returns without a value and so cannot be used in a function that returns bool. The
    // checks are therefore joined into one result.
    QVERIFY(Unprivileged::run([] {
        CreateUserError why = CreateUserError::None;
        return !::createUser(QStringLiteral("Bob"), QStringLiteral("5555"), &why)
            && why == CreateUserError::WriteFailed && userList.size() == 2 && !::loginByPin(QStringLiteral("5555"));
    }));
    QCOMPARE(filesIn(usersPath), (QStringList{"Jan.usr", "anna.usr"}));
    QCOMPARE(filesIn(recordsPath), QStringList());
}

// A copy of the list (a dialog keeps one) makes the next change of the list detach it; the
// current user must follow the list, never stay in the copy's memory.
void TestUserStore::currentUserSurvivesCopiesOfTheList()
{
    loadTwoUsers();
    QVERIFY(::loginByPin(QStringLiteral("0420")));
    // Qt containers share memory until one of them is changed, so copy and list start on the same
    // block. When the list detaches, the old block belongs to the copy alone and is freed by
    // copy.reset(); a currentUser still pointing there would then be read after the block is gone.
    auto copy = std::make_unique<QVector<UserRecord>>(userList);
    QVERIFY(!::loginByPin(QStringLiteral("9999")));
    QVERIFY(::createUser(QStringLiteral("Bob"), QStringLiteral("5555")));
    copy.reset();
    // Asks that the pointer lies within the list's present block. constData() is used because
    // data() could itself detach the list and so alter what is being tested.
    QVERIFY(currentUser.get() >= userList.constData() && currentUser.get() < userList.constData() + userList.size());
    currentUser->totalTime += 60;
    // Finds Jan through the list and not through the pointer: the 60 seconds would be missing here
    // if they had gone into the copy's record.
    QCOMPARE(userNamed(QStringLiteral("Jan"))->totalTime, 60);
    QVERIFY(saveCurrentUser());
    QCOMPARE(intAt(TestEnv::readFile(usersPath + "Jan.usr"), 308), 60);
}

void TestUserStore::saveGoesToTheFileLoaded_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray an = recordBytes("an", "1234", "/r/an/");
    QByteArray flipped = an;
    // Flips the lowest bit of 'n' (6e), which gives 'o' (6f). The user is now called "ao" while
    // the file is still "an.usr".
    flipped[1] = char(flipped.at(1) ^ 0x01); // "ao"
    QTest::newRow("renamed file") << "old name.usr" << an;
    QTest::newRow("bit flipped in the name") << "an.usr" << flipped;
    QTest::newRow("name other than the file's") << "an.usr" << recordBytes("Jan", "1234", "/r/an/");
}

void TestUserStore::saveGoesToTheFileLoaded()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);

    QVERIFY(TestEnv::writeFile(usersPath + fileName, bytes));
    loadUsers();
    QVERIFY(::loginByPin(QStringLiteral("1234")));
    currentUser->totalTime = 3600;
    QVERIFY(saveCurrentUser());
    // A path built from the user's name would miss the file: for the renamed one it would be
    // "an.usr" and not "old name.usr". The store has to remember which file each record came from,
    // and changePin() below depends on the same.
    QCOMPARE(filesIn(usersPath), QStringList{fileName});
    QCOMPARE(intAt(TestEnv::readFile(usersPath + fileName), 308), 3600);
    QVERIFY(::changePin(currentUser->name(), QStringLiteral("4321")));
    QCOMPARE(TestEnv::readFile(usersPath + fileName).mid(100, 5), QByteArray("4321\0", 5));
}

void TestUserStore::saveFailureIsAnnounced()
{
    loadTwoUsers();
    // Each failed save gives one signal that carries the full path of the file. A save that
    // succeeds gives none, and neither does one without a current user.
    QSignalSpy failed(userStoreEvents(), &UserStoreEvents::saveFailed);
    currentUser = userNamed(QStringLiteral("anna"));
    QVERIFY(saveCurrentUser());
    QCOMPARE(failed.count(), 0);
    QVERIFY(QFile::remove(usersPath + "anna.usr"));
    QVERIFY(!saveCurrentUser());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), usersPath + "anna.usr");
    currentUser = nullptr;
    QVERIFY(!saveCurrentUser()); // nobody's data to lose
    QCOMPARE(failed.count(), 1);
}

// A short record file (a power cut during a truncating write leaves 0 bytes) is saved whole
// again: what it held is kept once beside it, the fields it did not reach take their defaults.
void TestUserStore::shortRecordSavedWhole_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("totalTime"); // read from the file: 3600 is 10 0e 00 00
    QTest::addColumn<int>("volume");    // read from the file: 70 is 46 00 00 00
    QTest::addColumn<bool>("earlierCopy"); // a ".short" of an earlier incident is there already

    QTest::newRow("0 bytes") << 0 << "" << 0 << 50 << false;
    QTest::newRow("150 bytes") << 150 << "1234" << 0 << 50 << false;
    QTest::newRow("308 bytes") << 308 << "1234" << 0 << 50 << false;
    // Two of totalTime's four bytes are there. The other two keep the zeros of the default, so 10
    // 0e still reads as 0x0e10 = 3600.
    QTest::newRow("310 bytes") << 310 << "1234" << 3600 << 50 << false;
    QTest::newRow("311 bytes") << 311 << "1234" << 3600 << 50 << false;
    QTest::newRow("312 bytes") << 312 << "1234" << 3600 << 50 << false;
    // The file ends after the first byte of volume, at 336. That byte replaces the lowest one of
    // the default 50, and the zeros above it stay, which gives 70.
    QTest::newRow("337 bytes") << 337 << "1234" << 3600 << 70 << false;
    QTest::newRow("0 bytes, earlier copy kept") << 0 << "" << 0 << 50 << true;
}

void TestUserStore::shortRecordSavedWhole()
{
    QFETCH(int, size);
    QFETCH(QString, pin);
    QFETCH(int, totalTime);
    QFETCH(int, volume);
    QFETCH(bool, earlierCopy);

    Prefs prefs;
    prefs.totalTime = 3600;
    prefs.volume = 70;
    const QByteArray standard = (recordsPath + "anna/").toUtf8();
    const QByteArray full = recordBytes("anna", "1234", standard, prefs);
    QVERIFY(TestEnv::writeFile(usersPath + "anna.usr", full.left(size)));
    if (earlierCopy)
        QVERIFY(TestEnv::writeFile(usersPath + "anna.usr.short", "earlier"));
    loadUsers();
    QCOMPARE(userList.size(), 1);
    currentUser = &userList[0];
    // In the row with 0 bytes neither text is in the file: the name comes from the file name, and
    // the folder is the standard one for that name.
    QCOMPARE(currentUser->name(), QStringLiteral("anna"));
    QCOMPARE(currentUser->recordingsFolder().toUtf8(), standard);

    QSignalSpy failed(userStoreEvents(), &UserStoreEvents::saveFailed);
    // Adds to whatever was read: 0 + 60 = 60 where the file held no total time, 3600 + 60 = 3660
    // where it did.
    currentUser->totalTime += 60;
    QVERIFY(saveCurrentUser());
    Prefs expected;
    expected.totalTime = totalTime + 60;
    expected.volume = volume;
    QCOMPARE(TestEnv::readFile(usersPath + "anna.usr"), recordBytes("anna", pin.toUtf8(), standard, expected));
    // The copy holds the short file exactly as it was found. If there is one already it is not
    // overwritten, so what the first incident left behind stays available.
    QCOMPARE(TestEnv::readFile(usersPath + "anna.usr.short"), earlierCopy ? QByteArray("earlier") : full.left(size));
    // Kept once: the next save leaves the copy alone.
    currentUser->volume = 20;
    QVERIFY(saveCurrentUser());
    QCOMPARE(intAt(TestEnv::readFile(usersPath + "anna.usr"), 336), 20);
    QCOMPARE(TestEnv::readFile(usersPath + "anna.usr.short"), earlierCopy ? QByteArray("earlier") : full.left(size));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(filesIn(usersPath), (QStringList{"anna.usr", "anna.usr.short"}));
    // The copy is no user.
    loadUsers();
    QCOMPARE(userNames(), QStringList{"anna"});
}

// A recordings path that would send recordings elsewhere than the user's folder (into the
// station's working folder, or beside the folder) is mended when the record is loaded, and the
// mended path is what a save writes.
void TestUserStore::recordingsPathMended_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("folder"); // "standard": recordsPath + "anna/"

    const QByteArray whole = recordBytes("anna", "1234", (recordsPath + "anna/").toUtf8());
    // The path starts at 105. Its NUL has to lie beyond byte 150, or the cut in the first row
    // would leave the whole path in the file and there would be nothing to mend.
    QVERIFY(whole.indexOf('\0', 105) > 150);
    QTest::newRow("file cut inside the path") << whole.left(150) << "standard";
    QTest::newRow("no NUL in the path") << recordBytes("anna", "1234", QByteArray(200, 'p')) << "standard";
    QTest::newRow("empty path") << recordBytes("anna", "1234", "") << "standard";
    QTest::newRow("relative path") << recordBytes("anna", "1234", "Records/anna/") << "standard";
    QTest::newRow("dot path") << recordBytes("anna", "1234", "./") << "standard";
    // An absolute path keeps its place and just gets the slash it lacks; it is not replaced by the
    // standard folder.
    QTest::newRow("absolute without its slash") << recordBytes("anna", "1234", "/srv/rec/anna") << "/srv/rec/anna/";
    // A slash and 198 letters make 199 bytes. Adding the closing slash would give 200 and leave no
    // room for the NUL, so the standard folder is used. In the row after that the slash is already
    // the 199th byte, and the path is kept.
    const QByteArray longest = "/" + QByteArray(198, 'q');
    QTest::newRow("199 bytes without its slash") << recordBytes("anna", "1234", longest) << "standard";
    QTest::newRow("199 bytes with its slash") << recordBytes("anna", "1234", longest.left(198) + "/")
                                              << QString::fromLatin1(longest.left(198) + "/");
    QTest::newRow("another location kept") << recordBytes("anna", "1234", "/srv/rec/anna/") << "/srv/rec/anna/";
}

void TestUserStore::recordingsPathMended()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, folder);
    if (folder == QLatin1String("standard"))
        folder = recordsPath + "anna/";

    QVERIFY(TestEnv::writeFile(usersPath + "anna.usr", bytes));
    loadUsers();
    QVERIFY(::loginByPin(QStringLiteral("1234")));
    QCOMPARE(currentUser->recordingsFolder(), folder);
    QVERIFY(saveCurrentUser());
    const QByteArray written = TestEnv::readFile(usersPath + "anna.usr");
    QCOMPARE(written.size(), 340);
    // The rest of the field must be zero: a shorter path written over the 200 letters p may not
    // leave any of them behind it.
    QCOMPARE(written.mid(105, 200), folder.toUtf8() + QByteArray(200 - folder.toUtf8().size(), '\0'));
}

// The station's account may write its record but not make files in the users folder (an
// administrator's set-up): the record is written in place, and a record it may not write is
// still announced as a failure.
void TestUserStore::saveInAFolderTheStationCannotWrite()
{
    loadTwoUsers();
    const QByteArray jan = TestEnv::readFile(usersPath + "Jan.usr");
    // Both records can be reached, but just anna's is handed over. Mode 0755 lets other accounts
    // list and enter the folder but not create files in it, so a new file cannot be written beside
    // the record and put in its place.
    Unprivileged::letReach(usersPath + "anna.usr");
    Unprivileged::letReach(usersPath + "Jan.usr");
    Unprivileged::handOver(usersPath + "anna.usr");
    QCOMPARE(::chmod(QFile::encodeName(usersPath).constData(), 0755), 0);
    QVERIFY(Unprivileged::run([] {
        QSignalSpy failed(userStoreEvents(), &UserStoreEvents::saveFailed);
        // The list is loaded again under the restricted account, so reading the records is covered
        // as well as writing them.
        loadUsers();
        currentUser = userNamed(QStringLiteral("anna"));
        currentUser->totalTime = 4242;
        const bool annaSaved = saveCurrentUser();
        currentUser = userNamed(QStringLiteral("Jan"));
        currentUser->totalTime = 1;
        const bool janRefused = !saveCurrentUser();
        // Exactly one signal, and it names Jan's file: falling back to writing in place is a
        // success for anna and must not be announced.
        return annaSaved && janRefused && failed.count() == 1
            && failed.at(0).at(0).toString() == usersPath + "Jan.usr";
    }));
    Prefs expected;
    expected.totalTime = 4242;
    QCOMPARE(TestEnv::readFile(usersPath + "anna.usr"), recordBytes("anna", "1234", (recordsPath + "anna/").toUtf8(), expected));
    QCOMPARE(TestEnv::readFile(usersPath + "Jan.usr"), jan);
    QCOMPARE(filesIn(usersPath), (QStringList{"Jan.usr", "anna.usr"}));
}

// Only regular files are records: a link to a FIFO would block the start for ever, a link to
// /dev/zero would give a user with an empty name and PIN.
void TestUserStore::loadSkipsSpecialFiles()
{
    QVERIFY(TestEnv::writeFile(usersPath + "anna.usr", recordBytes("anna", "1234", "/r/anna/")));
    const QString fifo = TestEnv::root() + "/fifo";
    // mkfifo() fails if the path exists, so a FIFO left by an earlier run is removed first.
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link(fifo, usersPath + "fifo.usr"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), usersPath + "zero.usr"));
    loadUsers();
    QCOMPARE(userNames(), QStringList{"anna"});
}

// A record mended from a file too short to hold its PIN has none; the next PIN use gives it one,
// written whole (the short file kept beside it), and a PIN already set is never replaced so.
void TestUserStore::missingPinSetOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("newPin");
    QTest::addColumn<bool>("needsNewPin");
    QTest::addColumn<bool>("set");

    const QByteArray full = recordBytes("anna", "1234", (recordsPath + "anna/").toUtf8());
    QTest::newRow("0 bytes") << QByteArray() << "4321" << true << true;
    QTest::newRow("1 byte") << full.left(1) << "4321" << true << true;
    QTest::newRow("PIN cut") << full.left(102) << "0042" << true << true;
    // Five digits filling the field are not a usable PIN, so the user counts as having none. The
    // file is 340 bytes long all the same, so this row is not checked for a ".short" copy.
    QTest::newRow("five digits, no NUL") << full.left(100) + QByteArray("98765") + full.mid(105) << "4321" << true << true;
    QTest::newRow("0 bytes, three digits refused") << QByteArray() << "432" << true << false;
    QTest::newRow("0 bytes, letters refused") << QByteArray() << "43a1" << true << false;
    QTest::newRow("PIN set: never replaced") << full << "4321" << false << false;
}

void TestUserStore::missingPinSetOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, newPin);
    QFETCH(bool, needsNewPin);
    QFETCH(bool, set);

    QVERIFY(TestEnv::writeFile(usersPath + "anna.usr", bytes));
    loadUsers();
    QCOMPARE(::needsNewPin(QStringLiteral("anna")), needsNewPin);
    // A missing PIN must not mean that an empty entry gets in. The same holds in the row where a
    // PIN is set.
    QVERIFY(!::loginUser(QStringLiteral("anna"), QString()));

    QCOMPARE(setMissingPin(QStringLiteral("anna"), newPin), set);
    const QByteArray stored = TestEnv::readFile(usersPath + "anna.usr");
    if (!set) {
        // A refused PIN writes nothing at all: even a short file stays as it is, and the user is
        // asked again.
        QCOMPARE(stored, bytes);
        QCOMPARE(::needsNewPin(QStringLiteral("anna")), needsNewPin);
        return;
    }
    QCOMPARE(stored.size(), UserRecord::Size);
    // Four digits and the NUL fill the five bytes, so "0042" is stored with its leading zeros.
    QCOMPARE(stored.mid(100, 5), newPin.toLatin1() + QByteArray(1, '\0'));
    if (bytes.size() < UserRecord::Size)
        QCOMPARE(TestEnv::readFile(usersPath + "anna.usr.short"), bytes);
    QVERIFY(!::needsNewPin(QStringLiteral("anna")));
    // The first PIN now stands. A second call is refused, otherwise anyone could replace a PIN
    // this way without knowing it.
    QVERIFY(!setMissingPin(QStringLiteral("anna"), QStringLiteral("9999")));
    // Loaded from disk once more, so the login proves that the PIN was stored and not merely kept
    // in memory.
    loadUsers();
    QVERIFY(::loginUser(QStringLiteral("anna"), newPin));
}

KORVEX_TEST_MAIN(TestUserStore)
#include "tst_userstore.moc"
