/*
 * Shows each simple dialog, clicks its buttons by object name and checks the texts, the sizes and
 * the signals that carry the answer. Signal spies are set up before the click that should emit,
 * and the click handlers run directly, so counts can be read straight afterwards. The location
 * dialog opens a modal folder chooser that blocks the click, so its answer is arranged beforehand
 * with a polling timer. Global state is reset before every test and every data row.
 */
#include "tests/common/testenv.h"

#include "base/globals.h"
#include "widgets/decisiondialog.h"
#include "widgets/folderchooser.h"
#include "widgets/infodialog.h"
#include "widgets/languageselectdialog.h"
#include "widgets/loadingform.h"
#include "widgets/writelocationdialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

namespace {

// Object names of the nine flag buttons. Tests loop over the whole list to prove that exactly one
// is checked, which looking at the expected flag alone would not show.
const QStringList FlagButtons = {"es_label", "fr_label", "pl_label", "de_label", "en_label",
                                 "ru_label", "cn_label", "jp_label", "pt_label"};

using TestEnv::child;

// Answers the next modal dialog that opens (the directory chooser) once it is up.
void answerNextModal(const std::function<void(FolderChooser *)> &answer)
{
    // Made on the heap because this function returns before the chooser opens; the timer deletes
    // itself once it has found one.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        // The cast gives null when no modal widget is up or when it is of another type, and the
        // timer then simply tries again at the next tick.
        if (auto *chooser = qobject_cast<FolderChooser *>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, since the answer may process events and a further
            // tick would answer twice. deleteLater is needed because this lambda belongs to a
            // connection of the timer and must not be destroyed while it runs.
            poll->stop();
            poll->deleteLater();
            answer(chooser);
            // A failed check leaves the chooser up: it must not hold the test.
            if (chooser->isVisible())
                chooser->reject();
        }
    });
    poll->start(20);
}

} // namespace

class TestSimpleDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void decisionButtons_data();
    void decisionButtons();
    void infoButton();
    void destructiveQuestion();
    void languageDefaultsToEnglish();
    void languagePicks_data();
    void languagePicks();
    void flagsHaveNamesInWords();
    void welcomeFollowsTheTappedFlag_data();
    void welcomeFollowsTheTappedFlag();
    void languageKeptBetweenShows();
    void locationProposesTheApplicationDataLocation();
    void locationChooser_data();
    void locationChooser();
    void locationTooLongIsRefused_data();
    void locationTooLongIsRefused();
    void loadingForm();
};

void TestSimpleDialogs::initTestCase()
{
    // QSignalSpy can record a Language argument only if the type is known to the meta-type system,
    // so this comes before any test that reads okClicked.
    qRegisterMetaType<Language>();
}

void TestSimpleDialogs::init()
{
    // Qt Test calls this before every test function and again before each data row.
    TestEnv::resetGlobals();
}

void TestSimpleDialogs::decisionButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("yes");
    // The object names do not match the places on screen: "rightBtn" carries YES and is expected
    // left of "leftBtn".
    QTest::newRow("YES") << "rightBtn" << true;
    QTest::newRow("NO") << "leftBtn" << false;
}

void TestSimpleDialogs::decisionButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, yes);

    DecisionDialog dialog;
    // The order is question, left button, right button, so NO goes to "leftBtn" and YES to
    // "rightBtn".
    dialog.setTexts(QStringLiteral("Delete?"), QStringLiteral("NO"), QStringLiteral("YES"));
    dialog.show();
    // The positions compared below are set by the layout, so the window has to be up first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *rightBtn = child<QPushButton>(&dialog, "rightBtn");
    auto *leftBtn = child<QPushButton>(&dialog, "leftBtn");
    QCOMPARE(child<QLabel>(&dialog, "text")->text(), QStringLiteral("Delete?"));
    QCOMPARE(rightBtn->text(), QStringLiteral("YES"));
    QCOMPARE(leftBtn->text(), QStringLiteral("NO"));
    // "YES" sits on the left of the screen.
    QVERIFY(rightBtn->x() < leftBtn->x());
    QCOMPARE(dialog.size(), QSize(550, 350));

    // Both signals are watched, so a click that fired the wrong one, or both, would fail.
    QSignalSpy right(&dialog, &DecisionDialog::rightButtonClicked);
    QSignalSpy left(&dialog, &DecisionDialog::leftButtonClicked);
    QTest::mouseClick(child<QPushButton>(&dialog, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(right.count(), yes ? 1 : 0);
    QCOMPARE(left.count(), yes ? 0 : 1);
}

void TestSimpleDialogs::infoButton()
{
    InfoDialog dialog;
    dialog.setTexts(QStringLiteral("Time is up."), QStringLiteral("OK"));
    dialog.show();
    QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("Time is up."));
    QCOMPARE(child<QPushButton>(&dialog, "pushButton")->text(), QStringLiteral("OK"));
    // Set up before the click; a spy records only what is emitted after it is made.
    QSignalSpy ok(&dialog, &InfoDialog::okClicked);
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButton"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
}

// A question whose YES cannot be undone (RESET, DELETE) says so, with YES in red; the next plain
// question looks plain again.
void TestSimpleDialogs::destructiveQuestion()
{
    DecisionDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *yes = child<QPushButton>(&dialog, "rightBtn");
    // Renders the button and samples one pixel 14 from its left edge at half height, to read the
    // face colour away from the centred text. It grabs anew at each call, so it sees the current
    // style.
    const auto face = [&] { return yes->grab().toImage().pixelColor(14, yes->height() / 2); };
    dialog.setTexts(QStringLiteral("Set your total training time to zero?"), QStringLiteral("NO"), QStringLiteral("YES"), true);
    const QString text = child<QLabel>(&dialog, "text")->text();
    // The dialog adds its own warning to the question, so the text is searched for both parts
    // instead of compared whole.
    QVERIFY2(text.contains(QLatin1String("Set your total training time to zero?")) && text.contains(QLatin1String("This cannot be undone.")),
             qPrintable(text));
    const QColor red = face();
    // Red must be more than twice green and more than twice blue. A colour of 200, 40, 40 passes,
    // while a grey of 120, 120, 120 does not, so the exact shade is free to change.
    QVERIFY2(red.red() > 2 * red.green() && red.red() > 2 * red.blue(), qPrintable(red.name()));
    // The same dialog is used again without the fourth argument, which must take away both the
    // warning and the red left by the call before.
    dialog.setTexts(QStringLiteral("Continue?"), QStringLiteral("NO"), QStringLiteral("YES"));
    QCOMPARE(child<QLabel>(&dialog, "text")->text(), QStringLiteral("Continue?"));
    const QColor plain = face();
    QVERIFY2(!(plain.red() > 2 * plain.green() && plain.red() > 2 * plain.blue()), qPrintable(plain.name()));
}

void TestSimpleDialogs::languageDefaultsToEnglish()
{
    LanguageSelectDialog dialog;
    dialog.show();
    QCOMPARE(dialog.size(), QSize(880, 400));
    // The names are collected instead of counted, so a failed comparison shows which flags were
    // checked.
    QStringList checked;
    for (const QString &name : FlagButtons) {
        auto *flag = child<QPushButton>(&dialog, qPrintable(name));
        QVERIFY(flag->isCheckable());
        // The least size for a finger, the same 48 pixels that the folder rows are held to.
        QVERIFY(flag->width() >= 48 && flag->height() >= 48);
        if (flag->isChecked())
            checked << name;
    }
    QCOMPARE(checked, QStringList{"en_label"});
    QCOMPARE(child<QPushButton>(&dialog, "nextBtn")->text(), QStringLiteral("NEXT"));

    QSignalSpy ok(&dialog, &LanguageSelectDialog::okClicked);
    QTest::mouseClick(child<QPushButton>(&dialog, "nextBtn"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    // The signal's first argument is the language; the spy keeps it as a QVariant, hence the
    // conversion.
    QCOMPARE(ok.first().first().value<Language>(), EN);
}

void TestSimpleDialogs::languagePicks_data()
{
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<Language>("expected");

    const QList<QPair<QString, Language>> flags = {
        {"en_label", EN}, {"pl_label", PL}, {"cn_label", CN}, {"pt_label", PT}, {"ru_label", RU},
        {"de_label", DE}, {"jp_label", JP}, {"es_label", ES}, {"fr_label", FR}};
    // Each flag gets a row named after its button, so a failure names the flag.
    for (const auto &flag : flags)
        QTest::newRow(qPrintable(flag.first)) << QStringList{flag.first} << flag.second;
    // A lone checkable button would switch off at the second tap. Here the choice must stay, since
    // a language always has to be selected.
    QTest::newRow("checked flag tapped again stays") << QStringList{"ru_label", "ru_label"} << RU;
    QTest::newRow("second tap moves the check") << QStringList{"de_label", "jp_label"} << JP;
    QTest::newRow("back to English") << QStringList{"fr_label", "en_label"} << EN;
}

void TestSimpleDialogs::languagePicks()
{
    QFETCH(QStringList, taps);
    QFETCH(Language, expected);

    LanguageSelectDialog dialog;
    dialog.show();
    for (const QString &tap : taps)
        QTest::mouseClick(child<QPushButton>(&dialog, qPrintable(tap)), Qt::LeftButton);

    int checked = 0;
    for (const QString &name : FlagButtons)
        checked += child<QPushButton>(&dialog, qPrintable(name))->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    // The count alone would pass with the wrong flag checked, so the last one tapped is looked at
    // too.
    QVERIFY(child<QPushButton>(&dialog, qPrintable(taps.last()))->isChecked());

    QSignalSpy ok(&dialog, &LanguageSelectDialog::okClicked);
    QTest::mouseClick(child<QPushButton>(&dialog, "nextBtn"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(ok.first().first().value<Language>(), expected);
}

void TestSimpleDialogs::flagsHaveNamesInWords()
{
    LanguageSelectDialog dialog;
    // A set drops duplicates, so two flags sharing a name would make it smaller than the button
    // list.
    QSet<QString> names;
    for (const QString &name : FlagButtons)
        names << child<QPushButton>(&dialog, qPrintable(name))->accessibleName();
    QCOMPARE(names.size(), FlagButtons.size());
    // A single empty name would still count as distinct, so it needs its own check.
    QVERIFY(!names.contains(QString()));
    QCOMPARE(child<QPushButton>(&dialog, "pl_label")->accessibleName(), QStringLiteral("Polish"));
    // Under each flag, the language's name as its readers write it.
    QCOMPARE(child<QPushButton>(&dialog, "pl_label")->text(), QStringLiteral("Polski"));
    QCOMPARE(child<QPushButton>(&dialog, "jp_label")->text(), QStringLiteral("日本語"));
    QCOMPARE(child<QPushButton>(&dialog, "de_label")->text(), QStringLiteral("Deutsch"));
    QCOMPARE(child<QPushButton>(&dialog, "pt_label")->text(), QStringLiteral("Português"));
}

void TestSimpleDialogs::welcomeFollowsTheTappedFlag_data()
{
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QString>("welcomeStarts");
    QTest::addColumn<QString>("next");
    QTest::newRow("German") << QStringList{"de_label"} << QStringLiteral("Willkommen") << QStringLiteral("WEITER");
    // The expected opening is in Latin letters, so for this row the button text is the stronger
    // proof of the language shown.
    QTest::newRow("Japanese") << QStringList{"jp_label"} << QStringLiteral("KORVEX") << QStringLiteral("次へ");
    QTest::newRow("Polish") << QStringList{"pl_label"} << QStringLiteral("Witamy") << QStringLiteral("DALEJ");
    // English has to come back after another language was shown, not just be there at the start.
    QTest::newRow("German, then back to English")
        << QStringList{"de_label", "en_label"} << QStringLiteral("Welcome") << QStringLiteral("NEXT");
}

// A tap on a flag shows the welcome in that language before NEXT applies anything.
void TestSimpleDialogs::welcomeFollowsTheTappedFlag()
{
    // translate() gives back the source text when no installed translator has an entry for it. The
    // last check therefore fails if a mere tap installs a language for the whole application.
    QFETCH(QStringList, taps);
    QFETCH(QString, welcomeStarts);
    QFETCH(QString, next);
    LanguageSelectDialog dialog;
    dialog.show();
    for (const QString &tap : taps)
        QTest::mouseClick(child<QPushButton>(&dialog, qPrintable(tap)), Qt::LeftButton);
    const QString welcome = child<QLabel>(&dialog, "label")->text();
    QVERIFY2(welcome.startsWith(welcomeStarts), qPrintable(welcome));
    QCOMPARE(child<QPushButton>(&dialog, "nextBtn")->text(), next);
    // Nothing was installed: the rest of the station still speaks the language in force.
    QCOMPARE(QCoreApplication::translate("Menu", "New Training"), QStringLiteral("New Training"));
}

void TestSimpleDialogs::languageKeptBetweenShows()
{
    LanguageSelectDialog dialog;
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, "pt_label"), Qt::LeftButton);
    // The same object is hidden and shown again, so the tapped flag must survive the show and not
    // fall back to English. The location dialog does the opposite and starts afresh at each show.
    dialog.hide();
    dialog.show();
    QVERIFY(child<QPushButton>(&dialog, "pt_label")->isChecked());
    QVERIFY(!child<QPushButton>(&dialog, "en_label")->isChecked());
}

void TestSimpleDialogs::locationProposesTheApplicationDataLocation()
{
    const QString proposal = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Qt builds this location from the application's name, so a test environment with another name
    // fails here instead of in the comparisons below.
    QVERIFY(proposal.endsWith(QStringLiteral("/KorvexUnix")));

    WriteLocationDialog dialog;
    dialog.show();
    QCOMPARE(dialog.size(), QSize(600, 300));
    QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("Select data directory:"));
    QCOMPARE(child<QPushButton>(&dialog, "nextBtn")->text(), QStringLiteral("NEXT"));
    QCOMPARE(child<QLabel>(&dialog, "label_2")->text(), proposal);
    QVERIFY(!child<QPushButton>(&dialog, "dirBtn")->accessibleName().isEmpty());

    QSignalSpy ok(&dialog, &WriteLocationDialog::okClicked);
    QTest::mouseClick(child<QPushButton>(&dialog, "nextBtn"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    // NEXT without opening the chooser accepts the proposal as it stands.
    QCOMPARE(ok.first().first().toString(), proposal);
}

void TestSimpleDialogs::locationChooser_data()
{
    QTest::addColumn<bool>("pick");
    QTest::newRow("directory picked") << true;
    QTest::newRow("chooser cancelled") << false;
}

void TestSimpleDialogs::locationChooser()
{
    QFETCH(bool, pick);

    const QString proposal = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString picked = TestEnv::root() + QStringLiteral("/station-data");
    QVERIFY(QDir().mkpath(picked));
    // The proposal has to exist on disk: for a missing folder the chooser starts at the nearest
    // one above, and the starting point checked below would differ.
    QVERIFY(QDir().mkpath(proposal));

    WriteLocationDialog dialog;
    dialog.show();
    QString startedIn;
    // Arranged before the click on "dirBtn", because that click does not return until the chooser
    // closes. For the same reason the lambda can use the local variables by reference.
    answerNextModal([&](FolderChooser *chooser) {
        startedIn = chooser->folder();
        if (pick) {
            // As a user would: go to the parent folder, tap the folder, then CHOOSE.
            chooser->showFolder(TestEnv::root());
            QPushButton *row = nullptr;
            // Rows of the folder shown earlier may still be among the children, so only a visible
            // row with the right text is taken.
            for (QPushButton *candidate : chooser->findChildren<QPushButton *>(QStringLiteral("folderRow"))) {
                if (candidate->isVisibleTo(chooser) && candidate->text() == QLatin1String("station-data"))
                    row = candidate;
            }
            QVERIFY(row);
            QVERIFY(row->height() >= 48);
            row->click();
            // A failed check inside the lambda leaves only the lambda; the helper then rejects the
            // chooser, so the blocked click can return.
            QCOMPARE(chooser->folder(), TestEnv::root() + QStringLiteral("/station-data"));
            child<QPushButton>(chooser, "chooseBtn")->click();
        } else {
            child<QPushButton>(chooser, "cancelBtn")->click();
        }
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "dirBtn"), Qt::LeftButton);
    // The chooser starts at the proposal.
    QCOMPARE(startedIn, proposal);

    // Cancelling must leave the proposal untouched, both in the label and in what NEXT sends.
    QCOMPARE(child<QLabel>(&dialog, "label_2")->text(), pick ? picked : proposal);
    QSignalSpy ok(&dialog, &WriteLocationDialog::okClicked);
    QTest::mouseClick(child<QPushButton>(&dialog, "nextBtn"), Qt::LeftButton);
    QCOMPARE(ok.first().first().toString(), pick ? picked : proposal);

    // The next show forgets the pick.
    dialog.hide();
    dialog.show();
    QCOMPARE(child<QLabel>(&dialog, "label_2")->text(), proposal);
}

void TestSimpleDialogs::locationTooLongIsRefused_data()
{
    // The limit is on UTF-8 bytes, not on characters.
    QTest::addColumn<int>("bytes"); // of the location as chosen
    QTest::addColumn<bool>("finalSlash");
    QTest::addColumn<bool>("accepted");

    // The first user's recordings folder, location + "/Korvex/Meridan/Records/usr/", must stay
    // under 200 bytes.
    QTest::newRow("171 bytes") << 171 << false << true;
    // The part added to the location is 28 bytes long: 171 + 28 = 199 stays under 200, while 172 +
    // 28 = 200 does not.
    QTest::newRow("172 bytes") << 172 << false << false;
    // A slash at the end of the location is not counted twice. 172 bytes with it are 171 without
    // it and fit; 173 leave 172 and do not.
    QTest::newRow("172 bytes with the slash") << 172 << true << true;
    QTest::newRow("173 bytes with the slash") << 173 << true << false;
    QTest::newRow("1000 bytes") << 1000 << false << false;
}

void TestSimpleDialogs::locationTooLongIsRefused()
{
    QFETCH(int, bytes);
    QFETCH(bool, finalSlash);
    QFETCH(bool, accepted);

    // The last letter takes two bytes, so this is six characters but seven bytes. A check that
    // counted characters would see 171 in a location of 172 bytes and accept it.
    const QString start = QStringLiteral("/srv/") + QString::fromUtf8("\xc5\x82"); // 7 bytes
    // Fills up with one-byte letters, leaving room for the slash: 172 bytes with a slash need 172
    // - 7 - 1 = 164 of them.
    QString location = start + QString(bytes - 7 - (finalSlash ? 1 : 0), QLatin1Char('d'));
    if (finalSlash)
        location += QLatin1Char('/');
    // Guards the arithmetic above, since a row of the wrong length would test the wrong side of
    // the limit.
    QCOMPARE(location.toUtf8().size(), bytes);

    WriteLocationDialog dialog;
    dialog.show();
    // NEXT takes the location from this label, so setting it stands for a pick without creating
    // such a long path on disk.
    child<QLabel>(&dialog, "label_2")->setText(location); // as the chooser leaves a pick
    QSignalSpy ok(&dialog, &WriteLocationDialog::okClicked);
    QTest::mouseClick(child<QPushButton>(&dialog, "nextBtn"), Qt::LeftButton);
    // A refusal sends no signal and puts its message in place of the prompt, so the user stays in
    // the dialog.
    QCOMPARE(ok.count(), accepted ? 1 : 0);
    QCOMPARE(child<QLabel>(&dialog, "label")->text(),
             accepted ? QStringLiteral("Select data directory:")
                      : QStringLiteral("This location's path is too long; choose a shorter one."));
}

void TestSimpleDialogs::loadingForm()
{
    QWidget window;
    auto *form = new LoadingForm(&window);
    window.show();
    // Showing the window also shows its children. The form is hidden again so that the show()
    // below is a real change from hidden to shown.
    form->hide();
    // Set to another widget first, so that finding the form there afterwards proves that showing
    // it made the change.
    actualWidget = &window;

    form->show();
    QCOMPARE(actualWidget, form);
    QCOMPARE(child<QLabel>(form, "label_2")->text(), QStringLiteral("LOADING..."));
    QMovie *movie = child<QLabel>(form, "label")->movie();
    // Checked before use, because a label without a movie returns null.
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), QStringLiteral(":/graphics/application_layout/loader.gif"));
    // The right file name does not prove that the resource was built in or can be decoded; this
    // does.
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
}

// The class has Q_OBJECT and is declared in a .cpp file, so moc's output must be included here,
// after the declaration.
KORVEX_TEST_MAIN(TestSimpleDialogs)
#include "tst_simpledialogs.moc"
