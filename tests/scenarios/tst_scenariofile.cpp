/*
 * Checks how scenario XML files become the list of training tasks. loadScenarios() runs on a
 * folder in the test's data location, and its result is compared with the five bundled tasks plus
 * the files a test has put there. init() gives each test function and row a fresh start, with the
 * folder removed and the message list empty. scenarioXml() writes a sound file whose parts a row
 * can replace or extend to bring in one fault. Log messages are caught by a handler installed
 * around the call under test and read back from a shared list.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "scenarios/scenariofile.h"

#include <QDir>
#include <QImage>

#include <sys/stat.h>

namespace {

// At file scope because a Qt message handler is a plain function and can carry no state of its
// own.
QStringList messages;

// While installed it takes the place of Qt's own output and keeps the text of any message type, so
// a count of messages includes debug output.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages << text;
}

// A complete scenario file; parts are replaced by the damaged-file cases.
QByteArray scenarioXml(const QByteArray &id = "50", const QByteArray &name = "<name><en>Knot tying</en><pl>Wiązanie węzłów</pl></name>",
                       const QByteArray &extra = QByteArray())
{
    // extra goes in last, just before the closing tag, so a row can add a second element of a kind
    // already written: a later <proficiency_time>240</proficiency_time> wins over the 90. name
    // comes with its tags, so an empty string removes the element, while id is just the text
    // between its tags.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<scenario>\n <id>" + id + "</id>\n " + name +
           "\n <author>Dr Anna Nowak</author>\n <picture>knot.png</picture>\n <allowed_tools>needle_holder, grasper</allowed_tools>\n"
           " <max_time>240</max_time>\n <proficiency_time>90</proficiency_time>\n <max_vel>100,250,0,50</max_vel>\n"
           " <difficulty>3</difficulty>\n <symmetric>yes</symmetric>\n <further_passes>5</further_passes>\n"
           " <checks>\n  <check type=\"yesno\"><en>Knot secure</en></check>\n  <check type=\"count\">Needles dropped</check>\n </checks>\n" +
           extra + "</scenario>\n";
}

QByteArray nested(int levels)
{
    QByteArray open, close;
    for (int i = 0; i < levels; ++i) {
        // The "/>" inside the quoted attribute is legal XML and does not close the element. A
        // plain text scan that took it for an empty element would miss the depth.
        open += "<a x=\"/>\">";
        close.prepend("</a>");
    }
    return open + close;
}

struct Shipped {
    int id;
    QString english;
    int proficiency;
    int cutoff;
    QVector<ScenarioCheck::Kind> checks;
    int further;
    QString picture;
};

} // namespace

class TestScenarioFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shippedTasks_data();
    void shippedTasks();
    void extraFileFromTheDataLocation();
    void damagedFilesAreSkipped_data();
    void damagedFilesAreSkipped();
    void fifoIsNotOpened();

private:
    // Ends in a slash, so file names are appended directly.
    QString folder;
};

void TestScenarioFile::init()
{
    TestEnv::resetGlobals();
    folder = scenariosPathOf(dataPath);
    // Files of the previous row would otherwise be loaded as extra scenarios and change the sizes
    // and card numbers.
    QDir(folder).removeRecursively();
    messages.clear();
}

void TestScenarioFile::cleanup()
{
    // nullptr restores Qt's default handler, so one test's collector does not reach into the next.
    qInstallMessageHandler(nullptr);
}

void TestScenarioFile::shippedTasks_data()
{
    // place is the index in the list and also the cardId, starting at 0; id is the task's own
    // number, starting at 1.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("english");
    QTest::addColumn<int>("proficiency");
    QTest::addColumn<int>("cutoff");
    QTest::addColumn<QVector<int>>("checks");
    QTest::addColumn<int>("further");
    QTest::addColumn<QStringList>("tools");
    const int yes = ScenarioCheck::YesNo;
    const int count = ScenarioCheck::Count;
    QTest::newRow("peg transfer") << 0 << 1 << "Peg transfer" << 48 << 300 << QVector<int>{count} << 10
                                  << QStringList{"grasper"};
    QTest::newRow("precision cutting") << 1 << 2 << "Precision cutting" << 98 << 300 << QVector<int>{yes} << 0
                                       << QStringList{"grasper", "scissors"};
    QTest::newRow("ligating loop") << 2 << 3 << "Ligating loop" << 53 << 180 << QVector<int>{yes, yes} << 0
                                   << QStringList{"grasper", "scissors"};
    QTest::newRow("extracorporeal suturing") << 3 << 4 << "Extracorporeal suturing" << 136 << 420
                                             << QVector<int>{yes, yes, yes, yes} << 0
                                             << QStringList{"needle_holder", "grasper", "scissors"};
    QTest::newRow("intracorporeal suturing") << 4 << 5 << "Intracorporeal suturing" << 112 << 600
                                             << QVector<int>{yes, yes, yes, yes} << 10
                                             << QStringList{"needle_holder", "grasper", "scissors"};
}

// The five tasks of the bundle, in curriculum order, complete in every interface language's slot.
void TestScenarioFile::shippedTasks()
{
    QFETCH(int, place);
    QFETCH(int, id);
    QFETCH(QString, english);
    QFETCH(int, proficiency);
    QFETCH(int, cutoff);
    QFETCH(QVector<int>, checks);
    QFETCH(int, further);
    QFETCH(QStringList, tools);

    qInstallMessageHandler(collectMessage);
    const QVector<ScenarioRecord> scenarios = loadScenarios(folder);
    qInstallMessageHandler(nullptr);
    // Other messages are tolerated; one that says "skipped" means that a file was refused.
    QVERIFY2(messages.filter(QStringLiteral("skipped")).isEmpty(), qPrintable(messages.join('\n')));
    // QCOMPARE leaves the function on failure, so scenarios[place] is not reached with a list of
    // another size.
    QCOMPARE(scenarios.size(), 5);

    const ScenarioRecord &task = scenarios[place];
    QCOMPARE(task.cardId, place);
    QCOMPARE(task.id, id);
    QCOMPARE(task.titles[0], english);
    // A slot without a translation holds a single space rather than an empty string, hence
    // trimmed().
    for (const QString &title : task.titles)
        QVERIFY2(!title.trimmed().isEmpty(), qPrintable(english));
    QCOMPARE(task.author, QStringLiteral("Korvex Training"));
    QCOMPARE(task.proficiency_time, proficiency);
    QCOMPARE(task.max_time, cutoff);
    QCOMPARE(task.consecutive_passes, 2);
    QCOMPARE(task.further_passes, further);
    QCOMPARE(task.allowed_tools, tools);
    QCOMPARE(task.checks.size(), checks.size());
    for (int i = 0; i < checks.size(); ++i) {
        QCOMPARE(int(task.checks[i].kind), checks[i]);
        for (const QString &text : task.checks[i].texts)
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(task.checks[i].texts[0]));
    }
    // All four numbers of each limit are 0 in the bundled tasks. The parentheses keep the commas
    // of the array from splitting the macro's arguments.
    for (const auto &limits : {task.max_fft, task.max_acc, task.max_vel, task.max_eff_vel, task.max_eff_cnt, task.max_distance})
        QCOMPARE(limits, (std::array<double, 4>{0, 0, 0, 0}));
    // Its picture is in the bundle and shows at the card's height without distortion.
    const QImage picture(task.picturePath);
    QVERIFY2(!picture.isNull(), qPrintable(task.picturePath));
    QCOMPARE(picture.size(), QSize(320, 200));
}

// An instructor's file in the data location joins the list after the station's own.
void TestScenarioFile::extraFileFromTheDataLocation()
{
    QVERIFY(TestEnv::writeFile(folder + QStringLiteral("knot.xml"), scenarioXml()));
    QImage picture(160, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(folder + QStringLiteral("knot.png")));

    const QVector<ScenarioRecord> scenarios = loadScenarios(folder);
    QCOMPARE(scenarios.size(), 6);
    const ScenarioRecord &knot = scenarios.last();
    // cardId counts on from the bundle's 0 to 4; the file's own id 50 has no effect on it.
    QCOMPARE(knot.cardId, 5);
    QCOMPARE(knot.id, 50);
    QCOMPARE(knot.titles[0], QStringLiteral("Knot tying"));
    QCOMPARE(knot.titles[1], QStringLiteral("Wiązanie węzłów"));
    for (int slot = 2; slot < int(knot.titles.size()); ++slot)
        QCOMPARE(knot.titles[slot], QStringLiteral(" "));
    QCOMPARE(knot.author, QStringLiteral("Dr Anna Nowak"));
    QCOMPARE(knot.basePath, folder);
    QCOMPARE(knot.picturePath, folder + QStringLiteral("knot.png"));
    QVERIFY(!QImage(knot.picturePath).isNull());
    QCOMPARE(knot.allowed_tools, (QStringList{"needle_holder", "grasper"}));
    QCOMPARE(knot.max_time, 240);
    QCOMPARE(knot.proficiency_time, 90);
    // The file gives these limits in hundredths: 100,250,0,50 becomes 1.0, 2.5, 0 and 0.5.
    QCOMPARE(knot.max_vel, (std::array<double, 4>{1.0, 2.5, 0.0, 0.5}));
    QCOMPARE(knot.difficulty, 3);
    QVERIFY(knot.symmetric);
    // scenarioXml() does not set this one, so 2 is the default; the 5 further passes come from the
    // file.
    QCOMPARE(knot.consecutive_passes, 2);
    QCOMPARE(knot.further_passes, 5);
    QCOMPARE(knot.checks.size(), 2);
    QCOMPARE(knot.checks[0].kind, ScenarioCheck::YesNo);
    QCOMPARE(knot.checks[0].texts[0], QStringLiteral("Knot secure"));
    // Text straight in the element, without language slots, is the English text.
    QCOMPARE(knot.checks[1].kind, ScenarioCheck::Count);
    QCOMPARE(knot.checks[1].texts[0], QStringLiteral("Needles dropped"));
    QCOMPARE(knot.checks[1].texts[3], QStringLiteral(" "));

    // The slots of Chinese, Portuguese and Japanese, in any order among the others.
    ScenarioRecord all;
    // A null answer from parse() means success. The tags come in the order jp, en, pt, cn, yet
    // land in slots 8, 0, 7 and 6: the tag decides the slot, not the position.
    QVERIFY(ScenarioFile::parse(scenarioXml("51", "<name><jp>結び</jp><en>Knot</en><pt>Nó</pt><cn>打结</cn></name>",
                                            "<checks><check type=\"yesno\"><cn>结牢固</cn><pt>Nó seguro</pt><jp>結び目は固い</jp></check></checks>"),
                                folder, &all).isNull());
    QCOMPARE(all.titles[0], QStringLiteral("Knot"));
    QCOMPARE(all.titles[6], QStringLiteral("打结"));
    QCOMPARE(all.titles[7], QStringLiteral("Nó"));
    QCOMPARE(all.titles[8], QStringLiteral("結び"));
    // scenarioXml() has two checks already, so the added one is the last. It has no English text,
    // which is accepted because other languages are filled; slot 0 then holds a space.
    QCOMPARE(all.checks.last().texts[6], QStringLiteral("结牢固"));
    QCOMPARE(all.checks.last().texts[7], QStringLiteral("Nó seguro"));
    QCOMPARE(all.checks.last().texts[8], QStringLiteral("結び目は固い"));
    QCOMPARE(all.checks.last().texts[0], QStringLiteral(" "));

    // Start-up fills the catalogue's list the same way.
    QCOMPARE(scenariosPathOf(QStringLiteral("/srv/data/")), QStringLiteral("/srv/data/Korvex/Meridan/Scenarios/"));
}

void TestScenarioFile::damagedFilesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // Where a row needs a sound id it uses 7, which neither the bundle (1 to 5) nor the two sound
    // files (50 and 51) take, so the reason found is the fault the row was made for.
    QTest::newRow("not well-formed") << QByteArray("<scenario><id>7</id><name>Open") << "not well-formed XML";
    QTest::newRow("empty") << QByteArray() << "not well-formed XML";
    QByteArray large = scenarioXml("7");
    // The filler sits in a comment, so the document stays well formed and its size is the one
    // fault.
    large.insert(large.indexOf("<scenario>"), "<!--" + QByteArray(ScenarioFile::MaxBytes, 'x') + "-->");
    QTest::newRow("over 64 KB") << large << "over 65536 bytes";
    // mid(39) drops the XML declaration of scenarioXml(), 38 characters and a line feed, because
    // the row brings its own. The entity is declared but not used: the DOCTYPE alone gets the file
    // refused.
    QTest::newRow("DOCTYPE")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE scenario [<!ENTITY t \"Knot\">]>\n") + scenarioXml("7").mid(39)
        << "DOCTYPE";
    // The root counts as a level, so 8 nested elements inside <scenario> make 9.
    QTest::newRow("too deep") << scenarioXml("7", "<name><en>Knot</en></name>", nested(8)) << "nested over 8 levels";
    QTest::newRow("deep behind quoted />")
        << QByteArray("<scenario><id>7</id><name>Knot</name>") + nested(20) + "</scenario>" << "nested over 8 levels";
    QTest::newRow("missing title") << scenarioXml("7", "") << "no title";
    QTest::newRow("only blank titles") << scenarioXml("7", "<name><en> </en><fr>\n</fr></name>") << "no title";
    // 0xEA opens a three-byte UTF-8 sequence, but the letter z follows instead of a continuation
    // byte.
    QTest::newRow("not UTF-8") << scenarioXml("7", "<name><en>W\xeaz\xb3y</en></name>") << "not UTF-8";
    QTest::newRow("another encoding declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>") + scenarioXml("7").mid(38) << "not UTF-8";
    QTest::newRow("another root") << QByteArray("<training><id>7</id></training>") << "root element";
    QTest::newRow("no id") << scenarioXml("") << "\"id\"";
    QTest::newRow("id of a shipped task") << scenarioXml("1") << "id 1 is taken by :/scenarios/1_peg_transfer.xml";
    QTest::newRow("three limits")
        << scenarioXml("7", "<name>Knot</name>", "<max_distance>1,2,3</max_distance>") << "error when parsing offline scenario limits";
    QTest::newRow("limit not a number")
        << scenarioXml("7", "<name>Knot</name>", "<max_fft>1,2,x,4</max_fft>") << "error when parsing offline scenario limits";
    // A proficiency time equal to the 240 s of max_time is refused already; it has to be below.
    QTest::newRow("proficiency time over the cut-off")
        << scenarioXml("7", "<name>Knot</name>", "<proficiency_time>240</proficiency_time>") << "not below \"max_time\"";
    QTest::newRow("cut-off of a day") << scenarioXml("7", "<name>Knot</name>", "<max_time>86400</max_time>") << "\"max_time\"";
    QTest::newRow("check of another type")
        << scenarioXml("7", "<name>Knot</name>", "<checks><check type=\"score\">Speed</check></checks>") << "type \"score\"";
    QTest::newRow("check without text")
        << scenarioXml("7", "<name>Knot</name>", "<checks><check type=\"yesno\"><en></en></check></checks>") << "without a text";
    QByteArray manyChecks = "<checks>";
    // Running to MaxChecks inclusive adds one check more than the limit, besides the two that
    // scenarioXml() has.
    for (int i = 0; i <= ScenarioFile::MaxChecks; ++i)
        manyChecks += "<check type=\"count\">Drops</check>";
    QTest::newRow("too many checks") << scenarioXml("7", "<name>Knot</name>", manyChecks + "</checks>") << "more than 8 checks";
    QTest::newRow("element in a value") << scenarioXml("<b>7</b>") << "holds elements";
}

// Each damaged file gets one log line naming it and its fault; the station's tasks and the sound
// extra file are still listed.
void TestScenarioFile::damagedFilesAreSkipped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The prefixes a_, b_ and c_ put the damaged file between two sound ones in name order. If
    // loading stopped at the fault, id 51 would be absent.
    QVERIFY(TestEnv::writeFile(folder + QStringLiteral("a_sound.xml"), scenarioXml()));
    const QString damaged = folder + QStringLiteral("b_damaged.xml");
    QVERIFY(TestEnv::writeFile(damaged, bytes));
    QVERIFY(TestEnv::writeFile(folder + QStringLiteral("c_sound.xml"), scenarioXml("51")));

    qInstallMessageHandler(collectMessage);
    const QVector<ScenarioRecord> scenarios = loadScenarios(folder);
    qInstallMessageHandler(nullptr);

    QVector<int> ids;
    for (const ScenarioRecord &scenario : scenarios)
        ids << scenario.id;
    QCOMPARE(ids, (QVector<int>{1, 2, 3, 4, 5, 50, 51}));
    // A skipped file leaves no gap in the cards: id 50 has card 5 and id 51 has card 6.
    for (int i = 0; i < scenarios.size(); ++i)
        QCOMPARE(scenarios[i].cardId, i);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(damaged) && messages.first().contains(reason), qPrintable(messages.first()));
}

// A pipe given a scenario's name is never opened: reading it would wait for a writer for ever.
void TestScenarioFile::fifoIsNotOpened()
{
    // mkfifo() creates no folders, so this one has to exist first.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(TestEnv::writeFile(folder + QStringLiteral("knot.xml"), scenarioXml()));
    QCOMPARE(mkfifo(QFile::encodeName(folder + QStringLiteral("pipe.xml")).constData(), 0600), 0);
    // A directory with a scenario's suffix must not be listed either.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("folder.xml")));
    const QVector<ScenarioRecord> scenarios = loadScenarios(folder);
    QCOMPARE(scenarios.size(), 6);
    QCOMPARE(scenarios.last().id, 50);
}

KORVEX_TEST_MAIN(TestScenarioFile)
#include "tst_scenariofile.moc"
