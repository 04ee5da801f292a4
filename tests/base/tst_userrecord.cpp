/*
 * Pins the 340-byte layout that UserRecord reads with overlayBytes and writes with toBytes. Three
 * NUL-terminated UTF-8 texts start at 0, 100 and 105, and eight little-endian qint32 values fill
 * the bytes from 308 to the end. The tests build such bytes by hand, overlay them on a fresh
 * record and compare fields or rewritten bytes, so a shifted offset or changed default shows up.
 * Setters are checked for cutting long texts.
 */
#include "tests/common/testenv.h"

#include "base/userrecord.h"

#include <QtEndian>

class TestUserRecord : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void bytesAtTheirOffsets();
    void shortFileKeepsDefaults();
    void textFieldsCutWholeCharacters_data();
    void textFieldsCutWholeCharacters();
    void bytesAfterTextAreWrittenAsZeros();
};

void TestUserRecord::defaults()
{
    const QByteArray bytes = UserRecord().toBytes();
    QCOMPARE(bytes.size(), 340);
    for (int i = 0; i < 340; ++i) {
        // Integer n lies at 308 + 4 * n, so 320 is timerSeconds (n = 3) and 336 is volume (n = 7).
        // Little-endian order puts these small values in the first byte and leaves the other three
        // 0.
        const char expected = i == 320 ? 5 : i == 336 ? 50 : 0;
        QCOMPARE(bytes.at(i), expected);
    }
}

void TestUserRecord::bytesAtTheirOffsets()
{
    QByteArray file(340, '\0');
    memcpy(file.data(), "Zo\xc3\xab", 4);
    memcpy(file.data() + 100, "0420", 4);
    // The path takes 19 bytes in UTF-8, as the last letter of the name needs two; the 20th is the
    // closing NUL.
    memcpy(file.data() + 105, "/data/Records/Zo\xc3\xab/", 20);
    const qint32 values[] = {-1, 1, 0, 600, 4, 1, 1, 77};
    for (int i = 0; i < 8; ++i)
        qToLittleEndian<qint32>(values[i], file.data() + 308 + 4 * i);

    UserRecord record;
    record.overlayBytes(file);
    QCOMPARE(record.name(), QString::fromUtf8("Zo\xc3\xab"));
    QCOMPARE(record.pinText(), QStringLiteral("0420"));
    QCOMPARE(record.recordingsFolder(), QString::fromUtf8("/data/Records/Zo\xc3\xab/"));
    QCOMPARE(record.totalTime, -1);
    QCOMPARE(record.stopwatchOn, 1);
    QCOMPARE(record.timerSeconds, 600);
    QCOMPARE(record.language, 4);
    QCOMPARE(record.volume, 77);
    // The round trip also covers the integers at 316, 328 and 332, which are not compared one by
    // one above.
    QCOMPARE(record.toBytes(), file);
}

void TestUserRecord::shortFileKeepsDefaults()
{
    QByteArray file(340, '\0');
    file.replace(0, 4, "anna", 4);
    const auto putInt = [&file](int offset, qint32 value) {
        char littleEndian[4];
        qToLittleEndian<qint32>(value, littleEndian);
        file.replace(offset, 4, littleEndian, 4);
    };
    putInt(308, 1234);
    putInt(336, 77);
    UserRecord record;
    // 312 bytes end right after totalTime (308 to 311). The cut drops the 77 at 336 and the zeros
    // at 320, so volume and timerSeconds must keep 50 and 5.
    record.overlayBytes(file.left(312));
    QCOMPARE(record.name(), QStringLiteral("anna"));
    QCOMPARE(record.totalTime, 1234);
    QCOMPARE(record.timerSeconds, 5);
    QCOMPARE(record.volume, 50);
}

void TestUserRecord::textFieldsCutWholeCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedPin");

    const QString l = QString::fromUtf8("\xc5\x82"); // 2 bytes
    const QString han = QString::fromUtf8("\xe6\x97\xa5"); // 3 bytes
    // A name has room for 99 bytes and a PIN for 4, each followed by a NUL: 49 * 2 + 1 = 99 just
    // fits.
    QTest::newRow("fits") << l.repeated(49) + "n" << "1234" << l.repeated(49) + "n" << "1234";
    // 50 letters need 100 bytes, so the last is dropped whole and 98 remain; "123" plus two bytes
    // makes 5, so the PIN loses its letter.
    QTest::newRow("two-byte letter across the end") << l.repeated(50) << "123" + l << l.repeated(49) << "123";
    // 1 + 33 * 3 = 100 is one byte too many, leaving 1 + 32 * 3 = 97, while the PIN's 1 + 3 = 4
    // bytes fit.
    QTest::newRow("three-byte letter across the end") << "n" + han.repeated(33) << "1" + han << "n" + han.repeated(32)
                                                      << "1" + han;
    QTest::newRow("ASCII cut at the last byte") << QString(120, 'a') << "123456" << QString(99, 'a') << "1234";
}

void TestUserRecord::textFieldsCutWholeCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(QString, storedName);
    QFETCH(QString, storedPin);

    UserRecord record;
    record.setName(name);
    record.setPin(pin);
    QCOMPARE(record.name(), storedName);
    QCOMPARE(record.pinText(), storedPin);
    const QByteArray bytes = record.toBytes();
    QCOMPARE(bytes.at(99), '\0');
    QCOMPARE(bytes.at(104), '\0');
    QCOMPARE(QString::fromUtf8(bytes.constData()), storedName);
}

// Whatever followed a text's NUL in the file read is not carried into the next write.
void TestUserRecord::bytesAfterTextAreWrittenAsZeros()
{
    QByteArray file(340, '\x5a');
    memcpy(file.data(), "ann\0", 4);
    memcpy(file.data() + 100, "12\0", 3);
    memcpy(file.data() + 105, "/r/ann/\0", 8);
    UserRecord record;
    record.overlayBytes(file);
    const QByteArray written = record.toBytes();
    QCOMPARE(written.left(100), QByteArray("ann") + QByteArray(97, '\0'));
    // The explicit length is needed, since a QByteArray made from a plain C string ends at the
    // first NUL.
    QCOMPARE(written.mid(100, 5), QByteArray("12\0\0\0", 5));
    QCOMPARE(written.mid(105, 200), QByteArray("/r/ann/") + QByteArray(193, '\0'));
    // Bytes 305 to 307 belong to no field, so they are written as zeros whatever was read there.
    QCOMPARE(written.mid(305, 3), QByteArray(3, '\0'));
    QCOMPARE(written.mid(308), file.mid(308));
}

KORVEX_TEST_MAIN(TestUserRecord)
#include "tst_userrecord.moc"
