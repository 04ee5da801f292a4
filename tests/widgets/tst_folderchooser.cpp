/*
 * Checks the folder chooser at three levels: the plain function that picks removable media out of
 * a list of mount points, the widget walked by clicks on its rows, and the blocking call that
 * returns the chosen path. The walk uses real folders made under the test root. The blocking call
 * does not return until a button is pressed, so the press is queued before the call.
 */
#include "tests/common/testenv.h"

#include "widgets/folderchooser.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// findChildren also returns hidden buttons, so rows are filtered by whether they would show along
// with the chooser. The order is that of the child list, and the callers compare it as it stands.
QStringList visibleRows(const FolderChooser &chooser, const char *name)
{
    QStringList texts;
    for (const QPushButton *row : chooser.findChildren<QPushButton *>(QLatin1String(name))) {
        if (row->isVisibleTo(&chooser))
            texts << row->text();
    }
    return texts;
}

} // namespace

// The station's folder chooser: removable media first, the folder shown plain, rows a finger's
// height, CHOOSE and CANCEL.
class TestFolderChooser : public QObject
{
    Q_OBJECT
private slots:
    void removableMediaFirst_data()
    {
        // The mount points are passed in as a list, so the rows do not depend on what is mounted
        // on the machine running the test.
        QTest::addColumn<QStringList>("mounted");
        QTest::addColumn<QStringList>("media");
        QTest::newRow("none") << QStringList{"/", "/boot", "/home"} << QStringList{};
        QTest::newRow("a stick") << QStringList{"/", "/media/usr/KINGSTON", "/proc"} << QStringList{"/media/usr/KINGSTON"};
        // The input is in reverse order on purpose; the result must come out sorted by path.
        QTest::newRow("run/media and mnt, in order")
            << QStringList{"/run/media/anna/B", "/mnt/disk", "/media/A"} << QStringList{"/media/A", "/mnt/disk", "/run/media/anna/B"};
        // A path counts only when something follows the slash: "/media/" has no name after it, and
        // "/mediaX" merely begins with the same letters.
        QTest::newRow("the folders themselves are no media") << QStringList{"/media/", "/mnt/", "/mediaX"} << QStringList{};
    }

    void removableMediaFirst()
    {
        QFETCH(QStringList, mounted);
        QFETCH(QStringList, media);
        QCOMPARE(removableMedia(mounted), media);
    }

    void walksFoldersByTouch()
    {
        const QString base = TestEnv::root() + QStringLiteral("/chooser");
        // mkpath creates the parents as well, so "beta/inner" also gives "beta". "inner" must not
        // show up until "beta" is opened.
        for (const char *sub : {"alpha", "beta/inner"})
            QVERIFY(QDir().mkpath(base + QLatin1Char('/') + QLatin1String(sub)));
        // A plain file beside the folders, which must not get a row.
        QVERIFY(TestEnv::writeFile(base + QStringLiteral("/a file.txt"), "not a folder"));

        // Neither "gone" nor "deeper" exists, so the chooser has to climb two levels to reach the
        // base folder.
        FolderChooser chooser(QStringLiteral("Where?"), base + QStringLiteral("/gone/deeper"));
        chooser.resize(900, 700);
        chooser.show();
        // Row sizes are measured below and are only meaningful once the window has been laid out
        // and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // A folder that is not there: the nearest one above it, shown plain.
        QCOMPARE(chooser.folder(), base);
        QCOMPARE(TestEnv::child<QLabel>(&chooser, "folderLabel")->text(), base);
        QCOMPARE(visibleRows(chooser, "folderRow"), (QStringList{"alpha", "beta"}));
        QCOMPARE(visibleRows(chooser, "upRow").size(), 1);
        for (QPushButton *row : chooser.findChildren<QPushButton *>()) {
            if (row->isVisibleTo(&chooser))
                QVERIFY2(row->height() >= 48 && row->width() >= 48, qPrintable(row->text()));
        }

        // The list is a snapshot taken before the click, and the loop goes on reading it
        // afterwards, so rows have to outlive the click that replaces them.
        for (QPushButton *row : chooser.findChildren<QPushButton *>(QStringLiteral("folderRow"))) {
            if (row->isVisibleTo(&chooser) && row->text() == QLatin1String("beta"))
                QTest::mouseClick(row, Qt::LeftButton);
        }
        QCOMPARE(chooser.folder(), base + QStringLiteral("/beta"));
        // The folder is compared at once after the click, while the rows are given time to be
        // rebuilt by the event loop.
        QTRY_COMPARE(visibleRows(chooser, "folderRow"), QStringList{"inner"});
        for (QPushButton *row : chooser.findChildren<QPushButton *>(QStringLiteral("upRow"))) {
            if (row->isVisibleTo(&chooser))
                QTest::mouseClick(row, Qt::LeftButton);
        }
        QCOMPARE(chooser.folder(), base);
    }

    void chooseOrCancel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("CHOOSE") << "chooseBtn" << true;
        QTest::newRow("CANCEL") << "cancelBtn" << false;
    }

    void chooseOrCancel()
    {
        QFETCH(QString, button);
        QFETCH(bool, chosen);
        const QString start = TestEnv::root();
        // A zero timer fires only when an event loop runs, which here is the chooser's own modal
        // loop. The name is captured by value.
        QTimer::singleShot(0, [button] {
            auto *chooser = qobject_cast<FolderChooser *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            TestEnv::child<QPushButton>(chooser, qPrintable(button))->click();
        });
        // Cancelling yields an empty string, which is how a caller tells it from a choice.
        QCOMPARE(FolderChooser::choose(nullptr, QStringLiteral("Export to?"), start), chosen ? QDir(start).absolutePath() : QString());
    }
};

KORVEX_TEST_MAIN(TestFolderChooser)
#include "tst_folderchooser.moc"
