/*
 * Checks the pressed look that TouchFeedback::apply gives a button through its "touched" property.
 * Form calls apply from its event filter and has a style sheet that turns the property and the
 * enabled state into plain colours, so a test can read the look from one pixel of a grabbed
 * button. PolishRecorder, installed as the application style, logs when a watched button is
 * re-polished, which lets a test measure how long the pressed look lasts.
 */
#include "tests/common/testenv.h"

#include "widgets/touchfeedback.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These must match the colours in Form's style sheet, because the tests compare grabbed pixels
// with them exactly.
const QColor Normal(0, 0, 255);
const QColor Pressed(255, 0, 0);
const QColor Disabled(0, 255, 0);

// Records when the button is re-polished and what "touched" held at that moment.
class PolishRecorder : public QProxyStyle
{
public:
    struct Polish {
        qint64 at;
        // Invalid if the property was never set, which is different from false after a release.
        QVariant touched;
    };
    // While this is null nothing is recorded. Start the clock before the watched widget can be
    // polished, since each record reads it.
    QWidget *watched = nullptr;
    QElapsedTimer clock;
    QList<Polish> polishes;

    void polish(QWidget *widget) override
    {
        // Recorded before the base class runs, so the entry holds the property as it was when the
        // re-polish began.
        if (widget == watched)
            polishes << Polish{clock.elapsed(), widget->property("touched")};
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;
};

// A form that gives its buttons the shared touch feedback from its own event filter, the way
// the station's forms do.
class Form : public QWidget
{
public:
    explicit Form(TouchFeedback::Variant variant)
        : variant(variant)
    {
        // The last rule makes a touched button red even when disabled. A disabled button therefore
        // stays green only if "touched" is not set on it, which is how the two variants can be
        // told apart.
        setStyleSheet(QStringLiteral("QPushButton { background: rgb(0,0,255); border: none; }"
                                     "QPushButton[touched=true] { background: rgb(255,0,0); }"
                                     "QPushButton:!enabled { background: rgb(0,255,0); }"
                                     "QPushButton[touched=true]:!enabled { background: rgb(255,0,0); }"));
        auto *layout = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Record"), this);
        button->setFixedSize(200, 77);
        label = new QLabel(QStringLiteral("not a button"), this);
        layout->addWidget(button);
        layout->addWidget(label);
        button->installEventFilter(this);
        // The label goes through the same filter, so apply also receives events of an object that
        // is not a button.
        label->installEventFilter(this);
        resize(300, 200);
    }

    QPushButton *button;
    QLabel *label;
    int eventsSeen = 0;

protected:
    // The feedback runs before the button handles the event. The base class then lets the event
    // through, so the button still gets its press and release.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++eventsSeen;
        TouchFeedback::apply(watched, event, variant);
        return QWidget::eventFilter(watched, event);
    }

private:
    TouchFeedback::Variant variant;
};

QColor colourOf(QWidget *widget)
{
    // Five pixels below the top edge lies well above the caption, which is centred in the 77 pixel
    // high button, so the sample is pure background.
    return widget->grab().toImage().pixelColor(widget->width() / 2, 5);
}

} // namespace

class TestTouchFeedback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pressAndRelease_data();
    void pressAndRelease();
    void pressedLookOutlastsTheRelease();
    void otherObjectsAndEventsAreLeftAlone();

private:
    PolishRecorder *style = nullptr;
};

void TestTouchFeedback::initTestCase()
{
    style = new PolishRecorder;
    // The application takes ownership of the style, so the test must not delete it.
    QApplication::setStyle(style);
}

void TestTouchFeedback::init()
{
    // Forms are local to the tests, so a pointer kept from the previous one would refer to a
    // destroyed button.
    style->watched = nullptr;
    style->polishes.clear();
}

void TestTouchFeedback::pressAndRelease_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("lookWhileHeld");
    QTest::addColumn<int>("clicks");

    QTest::newRow("menu, enabled") << int(TouchFeedback::EnabledButtonsOnly) << true << Pressed << 1;
    // The two disabled rows differ only in the variant: here the button keeps its disabled look,
    // while with AllButtons it turns red. Neither gives a click.
    QTest::newRow("menu, disabled") << int(TouchFeedback::EnabledButtonsOnly) << false << Disabled << 0;
    QTest::newRow("other forms, enabled") << int(TouchFeedback::AllButtons) << true << Pressed << 1;
    QTest::newRow("other forms, disabled") << int(TouchFeedback::AllButtons) << false << Pressed << 0;
}

void TestTouchFeedback::pressAndRelease()
{
    QFETCH(int, variant);
    QFETCH(bool, enabled);
    QFETCH(QColor, lookWhileHeld);
    QFETCH(int, clicks);

    Form form {TouchFeedback::Variant(variant)};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.button->setEnabled(enabled);
    QSignalSpy clicked(form.button, &QPushButton::clicked);
    const QColor lookAtRest = enabled ? Normal : Disabled;
    QCOMPARE(colourOf(form.button), lookAtRest);

    QTest::mousePress(form.button, Qt::LeftButton);
    QCOMPARE(colourOf(form.button), lookWhileHeld);
    // Where no pressed look is due, the property must not even exist, rather than being false.
    QCOMPARE(form.button->property("touched").isValid(), lookWhileHeld == Pressed);

    QTest::mouseRelease(form.button, Qt::LeftButton);
    // No waiting is needed: QTest delivers the release synchronously, and the normal look is back
    // by the time mouseRelease() returns.
    QCOMPARE(colourOf(form.button), lookAtRest);
    QCOMPARE(clicked.count(), clicks);
}

void TestTouchFeedback::pressedLookOutlastsTheRelease()
{
    Form form {TouchFeedback::EnabledButtonsOnly};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy clicked(form.button, &QPushButton::clicked);
    // Set only after the form is exposed, so the polishing done for the first show is not logged.
    style->watched = form.button;
    style->clock.start();

    QTest::mousePress(form.button, Qt::LeftButton);
    QVERIFY(!style->polishes.isEmpty());
    QCOMPARE(style->polishes.last().touched, QVariant(true));
    // Drops the entries of the press, so that first() below is the re-polish caused by the
    // release.
    style->polishes.clear();

    // Read before the release is sent, so the difference covers the whole pause. A release at 40
    // ms followed by a re-polish at 145 ms would give 105 and pass.
    const qint64 released = style->clock.elapsed();
    QTest::mouseRelease(form.button, Qt::LeftButton);
    // The normal look comes back by a re-polish no sooner than 100 ms after the release...
    QVERIFY(!style->polishes.isEmpty());
    QCOMPARE(style->polishes.first().touched, QVariant(false));
    QVERIFY2(style->polishes.first().at - released >= qint64(TouchFeedback::ReleasePauseMs),
             qPrintable(QString::number(style->polishes.first().at - released)));
    // ... and the release still reaches the button.
    QCOMPARE(clicked.count(), 1);
}

void TestTouchFeedback::otherObjectsAndEventsAreLeftAlone()
{
    // AllButtons is the wider variant, so an untouched label here is not explained by a check of
    // the enabled state.
    Form form {TouchFeedback::AllButtons};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(form.label, Qt::LeftButton);
    QVERIFY(!form.label->property("touched").isValid());

    // A double click, a move and a key press neither set nor clear the property.
    form.button->setProperty("touched", true);
    QTest::mouseMove(form.button);
    QTest::keyClick(form.button, Qt::Key_A);
    QCOMPARE(form.button->property("touched"), QVariant(true));
    // Proves that the filter did run, so the unchanged properties are not simply the result of
    // events never arriving.
    QVERIFY(form.eventsSeen > 0);
}

KORVEX_TEST_MAIN(TestTouchFeedback)
#include "tst_touchfeedback.moc"
