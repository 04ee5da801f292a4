/*
 * Pins down the 340-byte layout of a user record from three sides: the bytes a default record
 * gives, a full file read into a record and written out again unchanged, and a file that ends
 * early, whose unread fields keep their defaults.
 */
#include "tests/common/testenv.h"

#include "users/userrecord.h"

#include <QtEndian>

class TestUserRecord : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void bytesAtTheirOffsets();
    void shortFileKeepsDefaults();
};

void TestUserRecord::defaults()
{
    const QByteArray bytes = UserRecord().toBytes();
    QCOMPARE(bytes.size(), 340);
    for (int i = 0; i < 340; ++i) {
        // The numbers start at 308, four bytes each with the lowest first: the fourth,
        // timerSeconds, is at 308 + 4 * 3 = 320 and the eighth, volume, at 336.
        const char expected = i == 320 ? 5 : i == 336 ? 50 : 0;
        QCOMPARE(bytes.at(i), expected);
    }
}

void TestUserRecord::bytesAtTheirOffsets()
{
    QByteArray file(340, '\0');
    memcpy(file.data(), "Zo\xc3\xab", 4);
    memcpy(file.data() + 100, "0420", 4);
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
    QCOMPARE(record.toBytes(), file);
}

void TestUserRecord::shortFileKeepsDefaults()
{
    // 312 bytes end right after totalTime, so 1234 is read while timerSeconds stays 5 and volume
    // 50.
    QByteArray file(312, '\0');
    memcpy(file.data(), "anna", 4);
    qToLittleEndian<qint32>(1234, file.data() + 308);
    UserRecord record;
    record.overlayBytes(file);
    QCOMPARE(record.name(), QStringLiteral("anna"));
    QCOMPARE(record.totalTime, 1234);
    QCOMPARE(record.timerSeconds, 5);
    QCOMPARE(record.volume, 50);
}

KORVEX_TEST_MAIN(TestUserRecord)
#include "tst_userrecord.moc"
