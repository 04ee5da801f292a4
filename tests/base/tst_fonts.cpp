#include "tests/common/testenv.h"

#include "base/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

class TestFonts : public QObject
{
    Q_OBJECT

    // Families the system itself has, taken before the bundled font is registered.
    QStringList systemFamilies;

private slots:
    void initTestCase()
    {
        systemFamilies = QFontDatabase().families();
        QCOMPARE(installFonts(), QStringLiteral("Carlito"));
    }

    void bundledFacesAreRegistered()
    {
        const QFontDatabase database;
        QVERIFY(database.hasFamily(QStringLiteral("Carlito")));
        const QStringList styles = database.styles(QStringLiteral("Carlito"));
        QVERIFY2(styles.contains(QStringLiteral("Regular")), qPrintable(styles.join(QLatin1Char(','))));
        QVERIFY2(styles.contains(QStringLiteral("Bold")), qPrintable(styles.join(QLatin1Char(','))));
    }

    void installingAgainKeepsTheFamily() { QCOMPARE(installFonts(), QStringLiteral("Carlito")); }

    void namedFamiliesResolve_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::newRow("Corbel") << QStringLiteral("Corbel") << int(QFont::Normal);
        QTest::newRow("Corbel bold") << QStringLiteral("Corbel") << int(QFont::Bold);
        QTest::newRow("Calibri") << QStringLiteral("Calibri") << int(QFont::Normal);
        QTest::newRow("Arial bold") << QStringLiteral("Arial") << int(QFont::Bold);
        QTest::newRow("Arial Rounded MT Bold") << QStringLiteral("Arial Rounded MT Bold") << int(QFont::Normal);
        QTest::newRow("Malgun Gothic") << QStringLiteral("Malgun Gothic") << int(QFont::Bold);
    }

    // A family the system has stays the system's; a missing one is drawn with the bundled font,
    // in the weight asked for.
    void namedFamiliesResolve()
    {
        QFETCH(QString, family);
        QFETCH(int, weight);
        const QFont font(family, 16, weight);
        const QFontInfo info(font);
        const QString expected = systemFamilies.contains(family) ? family : QStringLiteral("Carlito");
        QCOMPARE(info.family(), expected);
        QCOMPARE(info.bold(), weight >= QFont::Bold);
    }

    // Texts of the non-Latin languages still draw: the bundled font has Cyrillic, and Chinese
    // and Japanese fall back to the system's CJK font.
    void scriptsBeyondLatin_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Russian") << QStringLiteral("Новая тренировка");
        QTest::newRow("Polish") << QStringLiteral("Zażółć gęślą jaźń");
    }

    void scriptsBeyondLatin()
    {
        QFETCH(QString, text);
        const QFontMetrics metrics(QFont(QStringLiteral("Corbel"), 16));
        for (const QChar ch : text) {
            if (!ch.isSpace())
                QVERIFY2(metrics.inFont(ch), qPrintable(QString(ch)));
        }
    }
};

KORVEX_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
