#include "tests/common/testenv.h"

#include "base/regularfile.h"

#include <QDir>
#include <QElapsedTimer>

#include <sys/stat.h>
#include <sys/types.h>

Q_DECLARE_METATYPE(FileRead)

// Reading a small regular file, never blocking, whatever stands in its place.
class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<FileRead>("outcome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("small file") << "file" << QByteArray("twelve bytes") << 100 << FileRead::Read << QByteArray("twelve bytes");
        QTest::addRow("exactly the limit") << "file" << QByteArray("twelve bytes") << 12 << FileRead::Read << QByteArray("twelve bytes");
        QTest::addRow("one byte over") << "file" << QByteArray("twelve bytes") << 11 << FileRead::TooLarge << QByteArray("twelve byte");
        QTest::addRow("empty file") << "file" << QByteArray() << 10 << FileRead::Read << QByteArray();
        QTest::addRow("FIFO") << "fifo" << QByteArray() << 10 << FileRead::NotRegular << QByteArray();
        QTest::addRow("folder") << "folder" << QByteArray() << 10 << FileRead::NotRegular << QByteArray();
        QTest::addRow("missing") << "missing" << QByteArray() << 10 << FileRead::CannotOpen << QByteArray();
    }

    void read()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, maxBytes);
        QFETCH(FileRead, outcome);
        QFETCH(QByteArray, bytes);
        const QString path = TestEnv::root() + QStringLiteral("/regular/") + QString::fromLatin1(QTest::currentDataTag());
        QDir().mkpath(TestEnv::root() + QStringLiteral("/regular"));
        if (kind == QLatin1String("file"))
            QVERIFY(TestEnv::writeFile(path, content));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        QByteArray got("left over");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(readRegularFile(path, maxBytes, &got), outcome);
        QVERIFY(clock.elapsed() < 1000); // a FIFO with no writer does not hold the reader
        QCOMPARE(got, bytes);
    }
};

KORVEX_TEST_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
