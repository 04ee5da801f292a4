#include "tests/common/testenv.h"

#include "base/globals.h"
#include "base/scenariorecord.h"

#include <QImage>

namespace {

// The titles of the slots from a list; a shorter list leaves the rest missing (" ").
SlotTexts titlesOf(const QStringList &texts)
{
    SlotTexts titles;
    for (int slot = 0; slot < int(titles.size()); ++slot)
        titles[slot] = slot < texts.size() ? texts[slot] : QStringLiteral(" ");
    return titles;
}

const QStringList AllTitles = {"Suturing", "Szycie", "Nähen", "Наложение швов", "Sutura", "Suture", "缝合", "Sutura PT", "縫合"};
// A file of the older form: the first six slots only.
const QStringList SixTitles = AllTitles.mid(0, 6);

// Pixmaps keep their pixels premultiplied: compare in that form.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestScenarioRecord : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestEnv::resetGlobals(); }
    void titleInTheInterfaceLanguage_data();
    void titleInTheInterfaceLanguage();
    void authorIcon_data();
    void authorIcon();
};

void TestScenarioRecord::titleInTheInterfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("expected");

    // Every interface language against nine different titles: each slot is reached by its own
    // language only.
    QTest::newRow("English") << int(EN) << AllTitles << AllTitles[0];
    QTest::newRow("Polish") << int(PL) << AllTitles << AllTitles[1];
    QTest::newRow("German") << int(DE) << AllTitles << AllTitles[2];
    QTest::newRow("Russian") << int(RU) << AllTitles << AllTitles[3];
    QTest::newRow("Spanish") << int(ES) << AllTitles << AllTitles[4];
    QTest::newRow("French") << int(FR) << AllTitles << AllTitles[5];
    QTest::newRow("Chinese") << int(CN) << AllTitles << AllTitles[6];
    QTest::newRow("Portuguese") << int(PT) << AllTitles << AllTitles[7];
    QTest::newRow("Japanese") << int(JP) << AllTitles << AllTitles[8];
    // A six-slot file: the three later languages find no text of their own and show English.
    QTest::newRow("six slots, Chinese uses English") << int(CN) << SixTitles << AllTitles[0];
    QTest::newRow("six slots, Portuguese uses English") << int(PT) << SixTitles << AllTitles[0];
    QTest::newRow("six slots, Japanese uses English") << int(JP) << SixTitles << AllTitles[0];

    QTest::newRow("missing Polish shows English")
        << int(PL) << QStringList{"Knot tying", " ", "Knoten"} << QStringLiteral("Knot tying");
    QTest::newRow("missing English shows the first present slot")
        << int(EN) << QStringList{" ", " ", "Knoten", "Узел"} << QStringLiteral("Knoten");
    QTest::newRow("Japanese with English missing")
        << int(JP) << QStringList{" ", " ", " ", " ", " ", "Nœud"} << QStringLiteral("Nœud");
    QTest::newRow("missing French, only Spanish present")
        << int(FR) << QStringList{" ", " ", " ", " ", "Nudo", " "} << QStringLiteral("Nudo");
    QTest::newRow("all missing") << int(DE) << QStringList{} << QStringLiteral("<no name>");
    QTest::newRow("empty title counts as present")
        << int(PL) << QStringList{"Knot tying", ""} << QStringLiteral("");
    QTest::newRow("two spaces are a title") << int(EN) << QStringList{"  ", "Węzeł"} << QStringLiteral("  ");
}

void TestScenarioRecord::titleInTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, titles);
    QFETCH(QString, expected);
    ScenarioRecord record;
    record.titles = titlesOf(titles);
    currentLanguage = Language(language);
    const QString title = currentTitle(record);
    QCOMPARE(title, expected);
}

void TestScenarioRecord::authorIcon_data()
{
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("icon");
    const QString product = QStringLiteral(":/graphics/common_icons/korvex_icon.png");
    const QString user = QStringLiteral(":/graphics/common_icons/user_icon.png");
    QTest::newRow("product") << QStringLiteral("Korvex Training") << product;
    QTest::newRow("another author") << QStringLiteral("Dr Anna Nowak") << user;
    QTest::newRow("no author") << QString() << user;
    QTest::newRow("other letter case") << QStringLiteral("korvex training") << user;
    QTest::newRow("trailing space") << QStringLiteral("Korvex Training ") << user;
}

void TestScenarioRecord::authorIcon()
{
    QFETCH(QString, author);
    QFETCH(QString, icon);
    const QImage expected(icon);
    QVERIFY(!expected.isNull());
    // The two icons must differ, or this test could not tell them apart.
    QVERIFY(QImage(QStringLiteral(":/graphics/common_icons/korvex_icon.png"))
            != QImage(QStringLiteral(":/graphics/common_icons/user_icon.png")));

    ScenarioRecord record;
    record.author = author;
    const QPixmap returned = ::authorIcon(record);
    QCOMPARE(premultiplied(returned.toImage()), premultiplied(expected));
    QCOMPARE(premultiplied(record.image.toImage()), premultiplied(expected));
}

KORVEX_TEST_MAIN(TestScenarioRecord)
#include "tst_scenariorecord.moc"
