// Runs on an X display with an AT-SPI bus listening (tests/common/with-accessibility).
#include "tests/common/testenv.h"

#include "widgets/accessibletree.h"

#include <QAccessible>
#include <QChildEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QAccessibleInterface *interfaceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Asks for the interface of every widget given to the watched parent the moment it is given,
// while the widget is still being constructed: what Qt's accessibility does for a widget made
// while the tree is listened to.
class AskWhileBuilt : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            interfaceOf(static_cast<QChildEvent *>(event)->child());
        return false;
    }
};

} // namespace

class TestAccessibleTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt's bridge listens once it has found the accessibility bus.
        QTRY_VERIFY(QAccessible::isActive());
        keepAccessibleTreeCurrent();
    }

    // Widgets made after a screen's first showing, while the tree is listened to, are in it with
    // their roles and texts when they show.
    void widgetsMadeLaterAreInTheTree()
    {
        QWidget screen;
        auto *layout = new QVBoxLayout(&screen);
        layout->addWidget(new QLabel(QStringLiteral("first")));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        // Made and shown from the event loop, as a screen makes them when it is shown again.
        AskWhileBuilt asking;
        QFrame *card = nullptr;
        QLabel *title = nullptr;
        QPushButton *progress = nullptr;
        QTimer::singleShot(0, &screen, [&] {
            screen.installEventFilter(&asking);
            card = new QFrame(&screen);
            card->installEventFilter(&asking);
            title = new QLabel(QStringLiteral("Peg transfer"), card);
            progress = new QPushButton(QStringLiteral("PROGRESS"), &screen);
            layout->addWidget(card);
            layout->addWidget(progress);
            card->show();
            progress->show();
        });
        QTRY_VERIFY(title && title->isVisible());

        QCOMPARE(interfaceOf(title)->role(), QAccessible::StaticText);
        QCOMPARE(interfaceOf(title)->text(QAccessible::Name), QStringLiteral("Peg transfer"));
        QCOMPARE(interfaceOf(progress)->role(), QAccessible::Button);
        QCOMPARE(interfaceOf(progress)->text(QAccessible::Name), QStringLiteral("PROGRESS"));
        QCOMPARE(interfaceOf(card)->role(), QAccessible::Border);
        // The screen's children in the tree are the widgets it holds.
        QAccessibleInterface *root = interfaceOf(&screen);
        QList<QObject *> children;
        for (int i = 0; i < root->childCount(); ++i)
            children << root->child(i)->object();
        QVERIFY(children.contains(card) && children.contains(progress));
        QCOMPARE(interfaceOf(card)->child(0)->object(), title);
    }
};

KORVEX_TEST_MAIN(TestAccessibleTree)
#include "tst_accessibletree.moc"
