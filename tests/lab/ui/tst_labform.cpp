/*
 * Drives a LabForm through mouse clicks, finds its widgets by object name, and checks both the
 * texts on screen and the files on disk. init() creates the users usr, anna and bob and a new
 * window for each test, and cleanup() takes the window down. One test goes through the passphrase
 * page; the others enter by openAsInstructor(), which opens the session beforehand. Part of the
 * form's work ends after a click or show() has returned, so the tests wait for labShown or
 * jobEnded, or poll a label, before they look at the outcome.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "history/traininglog.h"
#include "lab/labroles.h"
#include "lab/ui/labform.h"
#include "scenarios/scenariofile.h"
#include "users/userstore.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

// The instructors' screen: the passphrase first, then the lab table, a trainee's page and the
// management of trainees.
class TestLabForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void passphraseSetOnceThenAsked();
    void tableAndTraineePage();
    void deleteTakesOnlyThatTraineesFiles();
    void renameMovesTheRecordings();

private:
    QPushButton *button(const char *name) const { return TestEnv::child<QPushButton>(form, name); }
    QLineEdit *field(const char *name) const { return TestEnv::child<QLineEdit>(form, name); }
    QString message() const { return TestEnv::child<QLabel>(form, "labMessage")->text(); }
    void openAsInstructor();

    QWidget *window = nullptr;
    LabForm *form = nullptr;
};

void TestLabForm::init()
{
    TestEnv::resetGlobals();
    QDir(dataPath + QStringLiteral("Korvex")).removeRecursively();
    createDataDirectories();
    scenarioList = loadScenarios(QString());
    // The global geometry, the window and the form get the same size, whatever screen the test
    // runs on.
    screenGeometry = QRect(0, 0, 1920, 1080);
    // usr passes as instructor in the tests that write no instructors file, since the
    // installation's first user then counts as one.
    QVERIFY(createUser(QStringLiteral("usr"), QStringLiteral("1234")));
    QVERIFY(createUser(QStringLiteral("anna"), QStringLiteral("2222")));
    QVERIFY(createUser(QStringLiteral("bob"), QStringLiteral("3333")));
    window = new QWidget;
    window->resize(1920, 1080);
    form = new LabForm(window);
    form->resize(1920, 1080);
    window->show();
}

void TestLabForm::cleanup()
{
    // The form is a child of the window and is deleted with it, so its pointer is only cleared.
    delete window;
    window = nullptr;
    form = nullptr;
}

void TestLabForm::openAsInstructor()
{
    // The pointer leads into userList itself, so it is taken after init() has created the users.
    currentUser = &userList[userIndex(QStringLiteral("usr"))];
    // Stands for a passphrase already given, so the form goes on to the lab table without asking.
    instructorSession = QStringLiteral("usr");
    // The spy exists before show(), and wait() runs the event loop until the lab table is there,
    // for ten seconds at most.
    QSignalSpy shown(form, &LabForm::labShown);
    form->show();
    QVERIFY(shown.wait(10000));
}

void TestLabForm::passphraseSetOnceThenAsked()
{
    currentUser = &userList[userIndex(QStringLiteral("usr"))];
    form->show();
    QVERIFY(field("passRepeat")->isVisible());
    auto give = [this](const QString &text, const QString &again) {
        field("passField")->setText(text);
        field("passRepeat")->setText(again);
        QTest::mouseClick(button("passOk"), Qt::LeftButton);
    };
    // "short" has 5 characters, under the minimum of 8. The next pair is long enough but differs
    // in the case of its last letter, so the comparison has to be exact.
    give(QStringLiteral("short"), QStringLiteral("short"));
    QCOMPARE(message(), QStringLiteral("The passphrase needs at least 8 characters"));
    give(QStringLiteral("long enough"), QStringLiteral("long enougH"));
    QCOMPARE(message(), QStringLiteral("The two passphrases differ"));
    // Neither refused attempt may open a session.
    QVERIFY(instructorSession.isEmpty());
    QSignalSpy shown(form, &LabForm::labShown);
    give(QStringLiteral("long enough"), QStringLiteral("long enough"));
    // The session is open as soon as the click returns; the lab table follows later, with its
    // signal.
    QCOMPARE(instructorSession, QStringLiteral("usr"));
    QVERIFY(shown.wait(10000));
    const QByteArray file = TestEnv::readFile(Lab::instructorsPath(usersPath));
    QVERIFY(file.contains("$argon2id$"));
    QVERIFY(!file.contains("long enough"));
    // The fields never keep the text.
    QVERIFY(field("passField")->text().isEmpty());

    // The next time, the passphrase is asked once per login.
    form->hide();
    // With no session the form asks again. The hash is on disk by now, so it wants the passphrase
    // once, without the repeat field.
    instructorSession.clear();
    form->show();
    QVERIFY(!field("passRepeat")->isVisible());
    field("passField")->setText(QStringLiteral("long enougH"));
    QTest::mouseClick(button("passOk"), Qt::LeftButton);
    QCOMPARE(message(), QStringLiteral("Incorrect passphrase"));
    field("passField")->setText(QStringLiteral("long enough"));
    QTest::mouseClick(button("passOk"), Qt::LeftButton);
    QCOMPARE(instructorSession, QStringLiteral("usr"));

    // A trainee who is no instructor is sent back to the menu.
    form->hide();
    currentUser = &userList[userIndex(QStringLiteral("anna"))];
    // The test leaves instructorSession as it is, so a session opened by usr must not let anna in.
    // The count is read without waiting: the form has to send its signal while it is being shown.
    QSignalSpy forms(form, &LabForm::ShowNextForm);
    form->show();
    QCOMPARE(forms.count(), 1);
    QCOMPARE(forms.first().first().value<FormEnum>(), FormMenu);
}

void TestLabForm::tableAndTraineePage()
{
    TrainingSession pass;
    pass.start = QDateTime(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC);
    pass.seconds = 50;
    pass.scenarioId = 3;
    pass.answers = {1, 1};
    pass.confirmed = true;
    // Written before the form opens, so that the training is there when the lab table is read.
    QVERIFY(appendTrainingSession(trainingLogPath(recordsPath + QStringLiteral("anna/")), pass));
    openAsInstructor();
    auto *table = TestEnv::child<QTableWidget>(form, "labTable");
    QCOMPARE(table->rowCount(), 3);
    // The first column holds the names, so the task at index i of scenarioList is in column i + 1.
    QCOMPARE(table->columnCount(), 1 + scenarioList.size());
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("anna")); // the latest trained first
    int ligating = 0;
    for (int i = 0; i < scenarioList.size(); ++i) {
        if (scenarioList.at(i).id == 3)
            ligating = i + 1;
    }
    QCOMPARE(table->item(0, ligating)->text(), QStringLiteral("1 of 2 passes in a row\nAttempts: 1 · Best time: 50 s"));
    QCOMPARE(table->item(1, ligating)->text(), QStringLiteral("not started"));
    QTest::mouseClick(button("sortName"), Qt::LeftButton);
    // By name the rows are anna, bob, usr, so the click on row 1 below means bob. visualItemRect()
    // counts from the viewport's corner, which is why the click goes to the viewport and not to
    // the table.
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("usr\ninstructor"));
    // A tap on a row opens that trainee.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 0)).center());
    // Polls with the event loop running, as the page need not be open when the click returns.
    QTRY_VERIFY(TestEnv::child<QLabel>(form, "traineeTitle")->isVisible());
    QCOMPARE(TestEnv::child<QLabel>(form, "traineeTitle")->text(), QStringLiteral("bob"));
}

void TestLabForm::deleteTakesOnlyThatTraineesFiles()
{
    QVERIFY(TestEnv::writeFile(recordsPath + QStringLiteral("bob/2026_01_01T10_00_00.mp4"), "video"));
    QVERIFY(TestEnv::writeFile(recordsPath + QStringLiteral("anna/2026_01_01T10_00_00.mp4"), "video"));
    // This name begins with "bob", so a delete that went by the beginning of the name would take
    // this folder too.
    QVERIFY(TestEnv::writeFile(recordsPath + QStringLiteral("bobby/keep.txt"), "other"));
    // bob is an instructor here, so that the delete has an entry to take out of this file. usr has
    // to be listed as well, because the fallback to the first user ends once the file exists.
    QVERIFY(Lab::writeInstructors(usersPath, {{QStringLiteral("usr"), {}}, {QStringLiteral("bob"), {}}}));
    openAsInstructor();
    form->openTrainee(QStringLiteral("bob"));
    QTest::mouseClick(button("deleteBtn"), Qt::LeftButton);
    const QString question = TestEnv::child<QLabel>(form, "askText")->text();
    // Only one video exists when the question is put, and the text uses the plural for one as
    // well.
    QVERIFY2(question.contains(QStringLiteral("Delete bob?")) && question.contains(QStringLiteral("1 recordings")), qPrintable(question));
    QVERIFY(question.contains(QDir::toNativeSeparators(recordsPath + QStringLiteral("bob/"))));
    // Written after the question, so its count stayed at 1. The files give the delete some work
    // and lie in a subfolder, which has to go too.
    for (int i = 0; i < 300; ++i)
        QVERIFY(TestEnv::writeFile(recordsPath + QStringLiteral("bob/old/%1.mp4").arg(i), "video"));
    QSignalSpy ended(form, &LabForm::jobEnded);
    QTest::mouseClick(button("askYes"), Qt::LeftButton);
    // The files go on a thread of their own: the tap returns with the folder moved aside.
    QVERIFY2(message().startsWith(QStringLiteral("Deleting the recordings of bob")), qPrintable(message()));
    QVERIFY(!QFileInfo::exists(recordsPath + QStringLiteral("bob")));
    QVERIFY(ended.wait(20000));
    QCOMPARE(message(), QStringLiteral("bob was deleted"));
    // Hidden entries are listed as well, so a folder moved aside under a name with "bob" in it
    // would show up if it were left behind. bobby matches the filter too and has to be the only
    // one.
    QCOMPARE(QDir(recordsPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral("bob")),
             QStringList{QStringLiteral("bobby")});
    QVERIFY(!QFileInfo::exists(usersPath + QStringLiteral("bob.usr")));
    QVERIFY(!QFileInfo::exists(recordsPath + QStringLiteral("bob")));
    QVERIFY(QFileInfo::exists(usersPath + QStringLiteral("anna.usr")));
    QVERIFY(QFileInfo::exists(recordsPath + QStringLiteral("anna/2026_01_01T10_00_00.mp4")));
    QVERIFY(QFileInfo::exists(recordsPath + QStringLiteral("bobby/keep.txt")));
    QCOMPARE(userIndex(QStringLiteral("bob")), -1);
    QVERIFY(!Lab::findInstructor(Lab::readInstructors(usersPath, QStringLiteral("usr")), QStringLiteral("bob")));
    // The delete takes an entry out of userList, into which currentUser points, so the pointer has
    // to lead to usr still.
    QCOMPARE(currentUser->name(), QStringLiteral("usr"));
    // Nobody deletes themselves.
    form->openTrainee(QStringLiteral("usr"));
    QVERIFY(!button("deleteBtn")->isEnabled());
}

void TestLabForm::renameMovesTheRecordings()
{
    QVERIFY(TestEnv::writeFile(recordsPath + QStringLiteral("bob/2026_01_01T10_00_00.mp4"), "video"));
    // bob is archived under his old name, so the rename has to change this entry along with the
    // record and the folder.
    QVERIFY(TestEnv::writeFile(usersPath + QStringLiteral("lab_settings.txt"), "archived=bob\n"));
    openAsInstructor();
    form->openTrainee(QStringLiteral("bob"));
    QTest::mouseClick(button("renameBtn"), Qt::LeftButton);
    // The name is taken, so the rename is refused. The entry stays open: the next name goes into
    // the same field without another click on renameBtn.
    field("entryField")->setText(QStringLiteral("anna"));
    QTest::mouseClick(button("entryOk"), Qt::LeftButton);
    QCOMPARE(message(), QStringLiteral("A trainee of this name exists already"));
    field("entryField")->setText(QStringLiteral("Robert"));
    QTest::mouseClick(button("entryOk"), Qt::LeftButton);
    QTRY_COMPARE(TestEnv::child<QLabel>(form, "traineeTitle")->text(), QStringLiteral("Robert"));
    QVERIFY(!QFileInfo::exists(usersPath + QStringLiteral("bob.usr")));
    // Read from the file and not from userList, so the checks cover what was stored: the new name,
    // the old PIN, and the recordings folder, whose path contains the name.
    UserRecord stored;
    stored.overlayBytes(TestEnv::readFile(usersPath + QStringLiteral("Robert.usr")));
    QCOMPARE(stored.name(), QStringLiteral("Robert"));
    QCOMPARE(stored.pinText(), QStringLiteral("3333"));
    QCOMPARE(stored.recordingsFolder(), recordsPath + QStringLiteral("Robert/"));
    QVERIFY(QFileInfo::exists(recordsPath + QStringLiteral("Robert/2026_01_01T10_00_00.mp4")));
    QCOMPARE(Lab::readLabSettings(usersPath).archived, QStringList{"Robert"});
    // A new PIN on the pad.
    QTest::mouseClick(button("pinBtn"), Qt::LeftButton);
    // Each digit is a button of its own, so these four clicks enter 9876, and entryOk takes the
    // PIN as it took the name.
    for (const char *key : {"pinKey9", "pinKey8", "pinKey7", "pinKey6"})
        QTest::mouseClick(TestEnv::child<QPushButton>(form, key), Qt::LeftButton);
    QTest::mouseClick(button("entryOk"), Qt::LeftButton);
    QVERIFY(pinMatches(QStringLiteral("Robert"), QStringLiteral("9876")));
    // pinMatches() asks the program; this reads the file again, so the new PIN has to be on disk
    // as well.
    stored.overlayBytes(TestEnv::readFile(usersPath + QStringLiteral("Robert.usr")));
    QCOMPARE(stored.pinText(), QStringLiteral("9876"));
}

KORVEX_TEST_MAIN(TestLabForm)
#include "tst_labform.moc"
