/*
 * Runs the catalogue form in a real window with hand-made scenario records and checks its texts,
 * buttons, card list, selection and scrolling. A test fills the global scenarioList, then has the
 * form build its cards by hiding and showing it, by calling ResultsFromDatabaseAppended(), or by
 * emitting the loader's signal. Taps and drags go to the built cards, and the outcome is read from
 * the form's signals, which init() collects in two lists, and from globals such as currentTask. A
 * rebuild replaces the cards, so card pointers fetched before it must not be used afterwards.
 */
#include "tests/common/testenv.h"
#include "tests/common/fixtures.h"

#include "base/globals.h"
#include "catalogue/choosetrainingform.h"
#include "catalogue/getonlinetrainingsthread.h"
#include "catalogue/scenarioframe.h"
#include "scenarios/scenariofile.h"

#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>

#include <sys/stat.h>

namespace {

// The record's id is 100 + cardId, so a check can tell which of the two numbers a signal or a task
// carries. Card 1 gets id 101 and a max_time of 60 * 2 = 120 seconds.
ScenarioRecord scenario(int cardId, const QString &title)
{
    ScenarioRecord record;
    record.cardId = cardId;
    record.id = 100 + cardId;
    record.author = QStringLiteral("Korvex Training");
    // A single space counts as no title: resultsBuildOneCardPerRecord() expects "<no name>" for a
    // record that has nothing else.
    record.titles.fill(QStringLiteral(" "));
    record.titles[0] = title;
    record.max_time = 60 * (cardId + 1);
    record.proficiency_time = 30;
    return record;
}

// Sends one event directly to the widget, so a drag can be put together from a press, moves and a
// release. The position is in the widget's own coordinates and may lie outside it, as it does once
// a drag has left a label.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint position)
{
    // Qt wants the buttons still held after the event here: none after a release, the left one
    // during a press or a drag.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // A move is not caused by a button, so the causing button is none even while the left one is
    // held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A card's selection is read from its style sheet, which names a different background picture for
// each look.
bool looksSelected(const QScenarioFrame *card)
{
    return card->styleSheet().contains(QLatin1String("item_selected_background.png"));
}

// Object names of the form's buttons. A name added here needs an entry in the texts map of
// showGivesTitleLogoEmptyListAndButtons() too, since a missing one reads as an empty text and
// fails.
const char *const Buttons[] = {"returnButton", "freeTrainingBtn", "chooseButton"};

} // namespace

// Qt Test runs init() before and cleanup() after each test slot and each data row, so no test sees
// the form of another. The rows for buttons() come from buttons_data().
class TestChooseTrainingForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showGivesTitleLogoEmptyListAndButtons();
    void textsFollowTheTranslationAtEveryShow();
    void buttons_data();
    void buttons();
    void doubleTapOpensTheTask();
    void showSelectsTheTaskChosenLast();
    void cardsFollowTheLanguage();
    void emptyResultsLeaveAnEmptyList();
    void resultsBuildOneCardPerRecord();
    void unusableFilesAreShown();
    void loaderIsWiredButIdle();
    void aTapSelectsOneCard();
    void dragScrollsTheListWithMomentum();

private:
    QList<QScenarioFrame *> cards() const;
    QScrollBar *scrollBar() const;
    int settledScrollValue() const;

    // Owns the form through Qt's parent-child tree, so deleting the window is enough.
    QWidget *window = nullptr;
    ChooseTrainingForm *form = nullptr;
    // What the form asked for since init(), in the order of the signals. A test that compares the
    // whole list also notices a request sent twice.
    QList<FormEnum> formRequests;
    QList<DialogOpt> dialogRequests;
};

void TestChooseTrainingForm::init()
{
    // Comes before the form is built. Some tests append to scenarioList without clearing it first
    // and so depend on it starting empty.
    TestEnv::resetGlobals();
    window = new QWidget;
    window->resize(1920, 1080);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    form = new ChooseTrainingForm(window);
    layout->addWidget(form);
    // The test object outlives the forms, so requests recorded for the previous one are dropped
    // before the new one is connected.
    formRequests.clear();
    dialogRequests.clear();
    // Connected before the window is shown, so that a request sent during the first show would be
    // recorded as well.
    connect(form, &ChooseTrainingForm::ShowNextForm, this, [this](FormEnum next) { formRequests << next; });
    connect(form, &ChooseTrainingForm::ShowDialogForm, this, [this](DialogOpt opt) { dialogRequests << opt; });
    window->show();
    // Visibility, sizes and tap positions mean something only once the window is on screen. When
    // this check fails, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// Runs after a failed test too. The form goes with its parent window, so its pointer is cleared
// here without a delete of its own.
void TestChooseTrainingForm::cleanup()
{
    delete window;
    window = nullptr;
    form = nullptr;
}

// Returns the cards in layout order, top to bottom. The layout also holds a spacer, whose widget()
// is null, and at times the notice label; the cast drops both. Cards taken out of the layout but
// not yet deleted are missing here, whereas findChildren() still finds them.
QList<QScenarioFrame *> TestChooseTrainingForm::cards() const
{
    QList<QScenarioFrame *> found;
    QLayout *layout = TestEnv::child<QWidget>(form, "listContainer")->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *card = qobject_cast<QScenarioFrame *>(layout->itemAt(i)->widget()))
            found << card;
    }
    return found;
}

QScrollBar *TestChooseTrainingForm::scrollBar() const
{
    return TestEnv::child<QScrollArea>(form, "listFrame")->verticalScrollBar();
}

// The scroll bar value once the list has coasted to a stop: the animation ticks run here, one
// after the other, rather than waiting for the form's timer on a busy machine.
int TestChooseTrainingForm::settledScrollValue() const
{
    for (int tick = 0; tick < 300; ++tick)
        form->animationMainLoop();
    // After 300 ticks one more must change nothing. If the list still moves, -1 comes back, which
    // fails the callers' checks because they expect values of 0 or more.
    const int value = scrollBar()->value();
    form->animationMainLoop();
    return scrollBar()->value() == value ? value : -1;
}

void TestChooseTrainingForm::showGivesTitleLogoEmptyListAndButtons()
{
    // Building and showing the form in init() must be enough to make it the current one; nothing
    // else has been called yet.
    QCOMPARE(actualWidget, form);
    QCOMPARE(actualForm, FormChooseTraining);
    auto *title = TestEnv::child<QLabel>(form, "titleLabel");
    QVERIFY(title->isVisible());
    QCOMPARE(title->text(), QStringLiteral("CHOOSE TRAINING:"));

    auto *logo = TestEnv::child<QLabel>(form, "label");
    QVERIFY(logo->isVisible());
    // Both images are converted to one format before the comparison, because a pixmap may hold its
    // pixels in another format than the file does.
    const QImage expected(QStringLiteral(":/graphics/common_icons/logo.png"));
    QCOMPARE(logo->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(logo->width() <= 200 && logo->height() <= 40);

    auto *list = TestEnv::child<QScrollArea>(form, "listFrame");
    QVERIFY(list->isVisible());
    QCOMPARE(list->widget(), TestEnv::child<QWidget>(form, "listContainer"));
    // The first check looks at the layout, the second at the form's whole object tree, where a
    // card outside the layout would turn up.
    QVERIFY(cards().isEmpty());
    QVERIFY(form->findChildren<QScenarioFrame *>().isEmpty());

    const QMap<QString, QString> texts = {{"returnButton", "BACK"},
                                          {"freeTrainingBtn", "FREE TRAINING"},
                                          {"chooseButton", "CHOOSE TRAINING"}};
    for (const char *name : Buttons) {
        auto *button = TestEnv::child<QPushButton>(form, name);
        QVERIFY(button->isVisible());
        // Nothing to choose: CHOOSE TRAINING waits for a card.
        QCOMPARE(button->isEnabled(), qstrcmp(name, "chooseButton") != 0);
        // An absent key would give an empty string here, so a button without an expected text
        // fails instead of passing unnoticed.
        QCOMPARE(button->text(), texts.value(QLatin1String(name)));
        QVERIFY2(button->width() >= 200 && button->height() >= 77, name);
    }
}

void TestChooseTrainingForm::textsFollowTheTranslationAtEveryShow()
{
    // The translator puts marks around the texts of the named context, so a text that bypasses
    // translation shows up without its angle brackets.
    TestEnv::MarkingTranslator marking("ChooseTrainingForm");
    QCoreApplication::installTranslator(&marking);
    form->hide();
    form->show();
    QCOMPARE(TestEnv::child<QLabel>(form, "titleLabel")->text(), QStringLiteral("<CHOOSE TRAINING:>"));
    QCOMPARE(TestEnv::child<QPushButton>(form, "returnButton")->text(), QStringLiteral("<BACK>"));
    QCOMPARE(TestEnv::child<QPushButton>(form, "freeTrainingBtn")->text(), QStringLiteral("<FREE TRAINING>"));
    QCOMPARE(TestEnv::child<QPushButton>(form, "chooseButton")->text(), QStringLiteral("<CHOOSE TRAINING>"));

    // The second show has to bring back the plain texts. A form that translated whatever its
    // labels currently hold, rather than the source texts, would keep the marks.
    QCoreApplication::removeTranslator(&marking);
    form->hide();
    form->show();
    QCOMPARE(TestEnv::child<QLabel>(form, "titleLabel")->text(), QStringLiteral("CHOOSE TRAINING:"));
    QCOMPARE(TestEnv::child<QPushButton>(form, "chooseButton")->text(), QStringLiteral("CHOOSE TRAINING"));
}

// tapCard is the index of the card tapped before the button, -1 for no tap. next holds a FormEnum
// as an int, with FormNone for rows where no form may be requested.
void TestChooseTrainingForm::buttons_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("tapCard");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("task");
    QTest::newRow("BACK") << QByteArray("returnButton") << -1 << true << int(FormMenu) << 7;
    QTest::newRow("BACK with a card selected") << QByteArray("returnButton") << 1 << true << int(FormMenu) << 7;
    QTest::newRow("FREE TRAINING") << QByteArray("freeTrainingBtn") << -1 << true << int(FormPreview) << -1;
    QTest::newRow("FREE TRAINING with a card selected") << QByteArray("freeTrainingBtn") << 1 << true << int(FormPreview) << -1;
    // The one row with a disabled button: the click must ask for nothing and leave the earlier
    // task in place.
    QTest::newRow("CHOOSE TRAINING without a card") << QByteArray("chooseButton") << -1 << false << int(FormNone) << 7;
    QTest::newRow("CHOOSE TRAINING first card") << QByteArray("chooseButton") << 0 << true << int(FormPreview) << 0;
    QTest::newRow("CHOOSE TRAINING second card") << QByteArray("chooseButton") << 1 << true << int(FormPreview) << 1;
}

// Each button shows the press, then leads where it says; a chosen task becomes the training
// screen's task with a countdown of its cut-off, a free training clears it. "task" is the card
// whose task is chosen after the tap, -1 for a free training, 7 for the task chosen before.
void TestChooseTrainingForm::buttons()
{
    QFETCH(QByteArray, name);
    QFETCH(int, tapCard);
    QFETCH(bool, enabled);
    QFETCH(int, next);
    QFETCH(int, task);
    scenarioList = {scenario(0, QStringLiteral("Peg transfer")), scenario(1, QStringLiteral("Suturing"))};
    // This task has id 107, which neither of the two records has, so showing the form finds no
    // card to select and CHOOSE TRAINING stays disabled until a tap.
    const TrainingTask before = trainingTaskOf(scenario(7, QStringLiteral("Earlier")));
    currentTask = before;
    // Showing the form again makes it read scenarioList, which was still empty when init() showed
    // it.
    form->hide();
    form->show();
    QCOMPARE(cards().size(), 2);
    if (tapCard >= 0)
        QTest::mouseClick(cards().at(tapCard), Qt::LeftButton, Qt::NoModifier, QPoint(400, 50));

    auto *button = TestEnv::child<QPushButton>(form, name.constData());
    QCOMPARE(button->isEnabled(), enabled);
    QTest::mousePress(button, Qt::LeftButton);
    // Expected in every row, so the disabled button has to show the press as well, even though it
    // leads nowhere.
    QVERIFY(button->property("touched").toBool());
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->property("touched").toBool());

    // Gives anything queued by the click a chance to arrive before the requests are counted.
    QCoreApplication::processEvents();
    QVERIFY(dialogRequests.isEmpty());
    if (next == FormNone)
        QVERIFY(formRequests.isEmpty());
    else
        QCOMPARE(formRequests, QList<FormEnum>{FormEnum(next)});
    // The values 7 and below 0 are markers; the others are card indexes. For the second card, task
    // 1, the id is 100 + 1 = 101 and the countdown 60 * 2 = 120 seconds.
    if (task == 7) {
        QCOMPARE(currentTask.scenarioId, before.scenarioId);
    } else if (task < 0) {
        QVERIFY(!currentTask.isTask());
    } else {
        QCOMPARE(currentTask.scenarioId, 100 + task);
        QCOMPARE(currentTask.timer, TimerCountdown);
        QCOMPARE(currentTask.timerSeconds, 60 * (task + 1));
    }
}

// A double click includes an ordinary first click. The list must still hold exactly one
// FormPreview, so that first click may select the card but not open anything.
void TestChooseTrainingForm::doubleTapOpensTheTask()
{
    scenarioList = {scenario(0, QStringLiteral("Peg transfer")), scenario(1, QStringLiteral("Suturing"))};
    form->ResultsFromDatabaseAppended();
    // Lets the layout give the cards their places before a point inside one of them is tapped.
    QCoreApplication::processEvents();
    QScenarioFrame *card = cards().at(1);
    QTest::mouseDClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(400, 50));
    QCOMPARE(formRequests, QList<FormEnum>{FormPreview});
    QCOMPARE(currentTask.scenarioId, 101);
    QCOMPARE(currentTask.timer, TimerCountdown);
    QCOMPARE(currentTask.timerSeconds, 120);
    QVERIFY(looksSelected(card));
    QVERIFY(!looksSelected(cards().at(0)));
}

// Back in the catalogue, the task chosen last is selected again and ready to choose; a free
// training in between does not change that.
void TestChooseTrainingForm::showSelectsTheTaskChosenLast()
{
    for (int i = 0; i < 8; ++i)
        scenarioList << scenario(i, QStringLiteral("Task %1").arg(i));
    form->hide();
    form->show();
    QCoreApplication::processEvents();
    // No task has been chosen yet, so a plain show selects nothing.
    QVERIFY(!TestEnv::child<QPushButton>(form, "chooseButton")->isEnabled());
    form->ResultsFromDatabaseAppended();
    QCoreApplication::processEvents();
    cards().at(6)->markSelected();
    // The card's signal is emitted directly, with no tap on the screen. Its argument is the
    // cardId, which equals the index in this list, and the resulting task has id 100 + 6 = 106.
    emit cards().at(6)->dblClick(6);
    QCOMPARE(currentTask.scenarioId, 106);
    // Free training clears currentTask, so the selection after the next show cannot come from
    // there: the last choice has to be remembered separately.
    QTest::mouseClick(TestEnv::child<QPushButton>(form, "freeTrainingBtn"), Qt::LeftButton);
    QVERIFY(!currentTask.isTask());

    form->hide();
    form->show();
    // The form has to scroll to the selected card by itself. The check is repeated for a while
    // because the scroll range is known only after the cards are laid out.
    QTRY_VERIFY(scrollBar()->value() > 0);
    const QList<QScenarioFrame *> built = cards();
    for (int i = 0; i < built.size(); ++i)
        QCOMPARE(looksSelected(built[i]), i == 6);
    QScenarioFrame *chosen = built[6];
    // The card's rectangle in viewport coordinates. It must lie completely inside the visible
    // part, so a card cut off at the edge fails.
    const QRect shown(chosen->mapTo(TestEnv::child<QScrollArea>(form, "listFrame")->viewport(), QPoint(0, 0)), chosen->size());
    QVERIFY(TestEnv::child<QScrollArea>(form, "listFrame")->viewport()->rect().contains(shown));
    // Drops the requests of the double tap and of FREE TRAINING, leaving only the one from the
    // click below.
    formRequests.clear();
    QTest::mouseClick(TestEnv::child<QPushButton>(form, "chooseButton"), Qt::LeftButton);
    QCOMPARE(formRequests, QList<FormEnum>{FormPreview});
    QCOMPARE(currentTask.scenarioId, 106);
}

// The same record is shown twice with the language switched in between. titles[0] is expected
// first and titles[1] once currentLanguage is PL, so the title must be picked again at show.
// cards() is called anew on each retry and thus follows a rebuild.
void TestChooseTrainingForm::cardsFollowTheLanguage()
{
    ScenarioRecord record = scenario(0, QStringLiteral("Peg transfer"));
    record.titles[1] = QStringLiteral("Przenoszenie kołków");
    scenarioList = {record};
    form->hide();
    form->show();
    QTRY_COMPARE(TestEnv::child<QLabel>(cards().first(), "titleLabel")->text(), QStringLiteral("Peg transfer"));
    currentLanguage = PL;
    form->hide();
    form->show();
    QTRY_COMPARE(TestEnv::child<QLabel>(cards().first(), "titleLabel")->text(), QStringLiteral("Przenoszenie kołków"));
}

void TestChooseTrainingForm::emptyResultsLeaveAnEmptyList()
{
    // Starts with a filled list, so the empty result has cards to remove.
    scenarioList = {scenario(1, QStringLiteral("Peg transfer")), scenario(2, QStringLiteral("Suturing"))};
    form->ResultsFromDatabaseAppended();
    QCOMPARE(cards().size(), 2);

    scenarioList.clear();
    form->ResultsFromDatabaseAppended();
    QVERIFY(cards().isEmpty());
    // Gone from the screen at once, deleted once the event loop gets to them.
    for (QScenarioFrame *card : form->findChildren<QScenarioFrame *>())
        QVERIFY(!card->isVisible());
    // Requests the pending deletions explicitly, so that they are done before the children are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form->findChildren<QScenarioFrame *>().isEmpty());
    QVERIFY(!TestEnv::child<QPushButton>(form, "chooseButton")->isEnabled());
}

void TestChooseTrainingForm::resultsBuildOneCardPerRecord()
{
    const QString pictures = TestEnv::root() + QStringLiteral("/pictures/");
    QDir().mkpath(pictures);
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QVERIFY(small.save(pictures + QStringLiteral("small.png")));

    ScenarioRecord tools = scenario(10, QStringLiteral("Suturing"));
    tools.allowed_tools = QStringList{"scissors", "dissector", "grasper", "needle_holder"};
    // The file is not written, so this record's card must come out without a picture.
    tools.picturePath = pictures + QStringLiteral("missing.png");
    ScenarioRecord tiny = scenario(20, QStringLiteral("Peg transfer"));
    tiny.picturePath = pictures + QStringLiteral("small.png");
    ScenarioRecord nameless = scenario(30, QStringLiteral(" "));
    nameless.author = QStringLiteral("Dr Anna Nowak");
    scenarioList = {tools, tiny, nameless};
    form->ResultsFromDatabaseAppended();
    QCoreApplication::processEvents();

    const QList<QScenarioFrame *> built = cards();
    QCOMPARE(built.size(), 3);
    const QList<int> ids = {10, 20, 30};
    // Expected titles in record order. The third record has nothing but spaces for titles, so its
    // card shows the substitute text.
    const QStringList titles = {"Suturing", "Peg transfer", "<no name>"};
    for (int i = 0; i < built.size(); ++i) {
        QScenarioFrame *card = built[i];
        QCOMPARE(card->id(), ids[i]);
        QCOMPARE(TestEnv::child<QLabel>(card, "titleLabel")->text(), titles[i]);
        QCOMPARE(card->property("parent"), QVariant(true));
        QVERIFY(card->isVisible());
        QVERIFY(!looksSelected(card));
        QVERIFY(card->styleSheet().contains(QLatin1String("item_background.png")));
    }
    // The instruments the first record allows show their icons; the others allow none.
    for (const char *tool : {"dissectorLabel", "grasperLabel", "scissorsLabel", "needleHolderLabel"}) {
        QVERIFY2(!TestEnv::child<QLabel>(built[0], tool)->pixmap(Qt::ReturnByValue).isNull(), tool);
        QVERIFY2(TestEnv::child<QLabel>(built[1], tool)->pixmap(Qt::ReturnByValue).isNull(), tool);
    }
    QVERIFY(!TestEnv::child<QLabel>(built[0], "pictureLabel")->isVisible());
    auto *picture = TestEnv::child<QLabel>(built[1], "pictureLabel");
    QVERIFY(picture->isVisible());
    // The picture is 20 pixels high, less than 96, so it gets the proportions of a 96-pixel-high
    // one: 30 * 96 / 20 = 144 pixels wide at the card's picture height of 100.
    QCOMPARE(picture->size(), QSize(30 * 96 / 20, 100));

    // Cards sit at the top of the list, then the picture that is not shown, the rest is a spacer.
    QLayout *layout = TestEnv::child<QWidget>(form, "listContainer")->layout();
    // Three cards, the notice and the spacer. The notice is there because missing.png cannot be
    // shown; without such a fault the count would be one less.
    QCOMPARE(layout->count(), 5);
    QCOMPARE(layout->itemAt(3)->widget(), TestEnv::child<QWidget>(form, "scenarioProblems"));
    QVERIFY(layout->itemAt(4)->spacerItem());
    QVERIFY(!TestEnv::child<QPushButton>(form, "chooseButton")->isEnabled());
    // The records themselves are copied into the cards, not changed.
    QVERIFY(scenarioList[0].image.isNull());

    // A second announcement rebuilds the list from the records of that moment.
    QPointer<QScenarioFrame> old = built[0];
    // From the rebuild on, the pointers in built are no longer to be used. The QPointer turns null
    // when its card is deleted and can still be asked.
    scenarioList = {scenario(40, QStringLiteral("Knot tying"))};
    form->ResultsFromDatabaseAppended();
    QCOMPARE(cards().size(), 1);
    QCOMPARE(cards().first()->id(), 40);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    // Counts the cards in the whole form, so an old one left behind outside the layout would be
    // noticed.
    QCOMPARE(form->findChildren<QScenarioFrame *>().size(), 1);
}

// The instructor's files the catalogue could not use, and the pictures it does not show, are
// listed under the cards with their reasons, in the interface language; with none, nothing is.
void TestChooseTrainingForm::unusableFilesAreShown()
{
    const QString folder = TestEnv::root() + QStringLiteral("/scenarios/");
    // Also serves as the template for the faulty file below, which differs from it in the id and
    // in the missing time.
    const QByteArray sound = "<scenario><id>60</id><name>Knot tying</name><picture>knot.png</picture>"
                             "<max_time>240</max_time><proficiency_time>90</proficiency_time></scenario>";
    QVERIFY(TestEnv::writeFile(folder + QStringLiteral("a_knot.xml"), sound));
    scenarioList = loadScenarios(folder, &scenarioProblems);
    // The picture does not exist yet and still no problem is reported: loading does not look at
    // it. Picture faults come to light when the cards are built.
    QVERIFY(scenarioProblems.isEmpty());
    QImage knot(320, 200, QImage::Format_RGB32);
    knot.fill(Qt::darkCyan);
    QVERIFY(knot.save(folder + QStringLiteral("knot.png")));
    form->hide();
    form->show();
    // Without a fault the label must not exist at all, not merely be hidden.
    QVERIFY(!form->findChild<QLabel *>(QStringLiteral("scenarioProblems")));

    QVERIFY(TestEnv::writeFile(folder + QStringLiteral("b_damaged.xml"), "<scenario><id>7</id><name>Open"));
    // The new id keeps the file from sharing one with a_knot.xml, which leaves the missing
    // max_time as its fault. The text "60" occurs just once in the template, in the id.
    QVERIFY(TestEnv::writeFile(folder + QStringLiteral("c_no_time.xml"), QByteArray(sound).replace("60", "61").replace("<max_time>240</max_time>", "")));
    QVERIFY(QFile::remove(folder + QStringLiteral("knot.png")));
    // A FIFO now sits where the picture was. Opening one for reading normally blocks until a
    // writer comes, so it has to be turned down by its file type.
    QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("knot.png")).constData(), 0600), 0);
    scenarioList = loadScenarios(folder, &scenarioProblems);
    // Two problems, although three things are wrong: the picture's fault is again absent from the
    // loader's list and is added to the notice by the form.
    QCOMPARE(scenarioProblems.size(), 2);
    form->hide();
    form->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The two faulty files give no card. a_knot.xml gives one of the six; the other five come with
    // loadScenarios(), not from the files written here.
    QCOMPARE(cards().size(), 6);
    auto *notice = TestEnv::child<QLabel>(form, "scenarioProblems");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("These scenario files could not be used:\n"
                                            "b_damaged.xml: not well-formed XML (line 1: Premature end of document.)\n"
                                            "c_no_time.xml: no \"max_time\"\n"
                                            "These scenario pictures are not shown:\n"
                                            "Knot tying: its picture knot.png is not a regular file"));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/qm/de.qm")));
    QCoreApplication::installTranslator(&german);
    // The files are not loaded again, so the reasons already held in scenarioProblems must be
    // turned into German when the form is shown.
    form->hide();
    form->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString text = TestEnv::child<QLabel>(form, "scenarioProblems")->text();
    // Removed before the checks, because a failing check leaves the function at once.
    QCoreApplication::removeTranslator(&german);
    QVERIFY2(text.contains(QStringLiteral("c_no_time.xml: kein \"max_time\"")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("could not be used")), qPrintable(text));
}

// Neither running nor finished means that the thread has not been started. Its signal is emitted
// by hand from the form's own thread, so the cards are there as soon as the emit returns and no
// event processing is needed.
void TestChooseTrainingForm::loaderIsWiredButIdle()
{
    auto *loader = TestEnv::child<GetOnlineTrainingsThread>(form, "onlineTrainings");
    QVERIFY(!loader->isRunning());
    QVERIFY(!loader->isFinished());
    scenarioList = {scenario(7, QStringLiteral("Peg transfer"))};
    emit loader->ResultsAppended();
    QCOMPARE(cards().size(), 1);
    QCOMPARE(cards().first()->id(), 7);
}

void TestChooseTrainingForm::aTapSelectsOneCard()
{
    scenarioList = {scenario(11, QStringLiteral("Peg transfer")), scenario(12, QStringLiteral("Suturing"))};
    form->ResultsFromDatabaseAppended();
    QCoreApplication::processEvents();
    const QList<QScenarioFrame *> built = cards();
    QCOMPARE(built.size(), 2);
    // Both spies watch from before the first tap, so a signal from the wrong card would be counted
    // too.
    QSignalSpy first(built[0], &QScenarioFrame::selected);
    QSignalSpy second(built[1], &QScenarioFrame::selected);

    QTest::mouseClick(built[0], Qt::LeftButton, Qt::NoModifier, QPoint(600, 60));
    QCOMPARE(first.count(), 1);
    QCOMPARE(first.first().first().toInt(), 11);
    QVERIFY(looksSelected(built[0]));
    QVERIFY(!looksSelected(built[1]));

    // This tap lands on a label inside the second card. It has to count as a tap on the card and
    // also take the selected look from the first one.
    QTest::mouseClick(TestEnv::child<QLabel>(built[1], "titleLabel"), Qt::LeftButton);
    QCOMPARE(second.count(), 1);
    QCOMPARE(second.first().first().toInt(), 12);
    QVERIFY(looksSelected(built[1]));
    QVERIFY2(!looksSelected(built[0]), "one card at a time has the selected look");

    // Still one: losing the selection does not make the first card report itself again.
    QCOMPARE(first.count(), 1);
    QVERIFY(formRequests.isEmpty());
    QCOMPARE(actualForm, FormChooseTraining);
    // A tap only selects; CHOOSE TRAINING then opens the selected card's task.
    QVERIFY(!currentTask.isTask());
    QTest::mouseClick(TestEnv::child<QPushButton>(form, "chooseButton"), Qt::LeftButton);
    // Card 12 was tapped last and its record has id 100 + 12.
    QCOMPARE(currentTask.scenarioId, 112);
}

void TestChooseTrainingForm::dragScrollsTheListWithMomentum()
{
    // Twelve cards make the list much taller than its visible part. The test needs a scroll range
    // above 300, or the limits checked below could not be told apart.
    for (int i = 0; i < 12; ++i)
        scenarioList << scenario(i, QStringLiteral("Scenario %1").arg(i));
    form->ResultsFromDatabaseAppended();
    QCoreApplication::processEvents();
    QScrollBar *bar = scrollBar();
    QTRY_VERIFY(bar->maximum() > 300);
    QCOMPARE(bar->value(), 0);

    // A finger pulls the list up over a card's title: 100 pixels in four moves.
    QScenarioFrame *card = cards().at(1);
    QSignalSpy selected(card, &QScenarioFrame::selected);
    QLabel *title = TestEnv::child<QLabel>(card, "titleLabel");
    // In the title's coordinates. After four moves of 25 pixels the finger is at y = 20 - 100 =
    // -80, outside the label, which still receives the events as it would while the mouse is held.
    QPoint finger(20, 20);
    sendMouse(title, QEvent::MouseButtonPress, finger);
    for (int move = 0; move < 4; ++move) {
        finger.ry() -= 25;
        sendMouse(title, QEvent::MouseMove, finger);
    }
    sendMouse(title, QEvent::MouseButtonRelease, finger);
    // A pull of 100 pixels is a drag, so the card under the finger must not become selected.
    QCOMPARE(selected.count(), 0);

    // The list moves on after the finger has lifted, further than the finger went, and stops.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 5000);
    const int up = settledScrollValue();
    // The finger moved 100 pixels; anything beyond that is the momentum. An unsettled list would
    // give -1 and fail here as well.
    QVERIFY2(up > 100, qPrintable(QString::number(up)));
    QVERIFY(up <= bar->maximum());

    // Pulling down brings it back toward the top.
    QWidget *container = TestEnv::child<QWidget>(form, "listContainer");
    // In the container's coordinates, where the top visible row is the scroll value. Adding 100
    // therefore starts the drag 100 pixels below the top edge of the visible part.
    QPoint point(10, up + 100);
    sendMouse(container, QEvent::MouseButtonPress, point);
    for (int move = 0; move < 4; ++move) {
        point.ry() += 25;
        sendMouse(container, QEvent::MouseMove, point);
    }
    sendMouse(container, QEvent::MouseButtonRelease, point);
    const int down = settledScrollValue();
    // The way back must also be longer than the 100 pixels of the finger, and the list may not go
    // past its top.
    QVERIFY2(down >= 0 && down < up - 100, qPrintable(QStringLiteral("%1 -> %2").arg(up).arg(down)));

    // Moves without a press do not scroll.
    sendMouse(container, QEvent::MouseMove, QPoint(10, 300));
    // A jump of 200 pixels between two moves. sendMouse() marks the left button as held in them,
    // so the form has to go by the press it has seen, not by the buttons of the move.
    sendMouse(container, QEvent::MouseMove, QPoint(10, 100));
    QCOMPARE(settledScrollValue(), down);
}

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included here
// too.
KORVEX_TEST_MAIN(TestChooseTrainingForm)
#include "tst_choosetrainingform.moc"
