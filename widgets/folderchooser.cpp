/*
 * Runs a frameless modal dialog that walks the folder tree by taps. Each row carries a target
 * path, and its click calls showFolder, which settles on an existing folder, throws the old rows
 * away and builds new ones from the mounted volumes, the parent and the subfolders. The member
 * shown holds the current folder throughout; accepting the dialog changes nothing in it, so choose
 * simply reads it after exec returns.
 */
#include "widgets/folderchooser.h"

#include "style/stationstyle.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace {

QString sheet()
{
    using namespace StationStyle;
    // Each arg call fills the lowest-numbered markers still left, so the calls below must stay in
    // the order of the numbers: the first takes %1 and %2, the next %3, and so on up to %13. A new
    // marker in the middle means renumbering those after it.
    return QStringLiteral("QDialog#folderChooser { background-color: %1; border: 2px solid %2; border-radius: %3px; }"
                          "QLabel { color: %4; %5 background: transparent; }"
                          "QLabel#folderLabel { %6 }"
                          "QPushButton { color: %4; %5 min-height: %7px; background-color: %8; border: 1px solid %9;"
                          " border-radius: %10px; padding: 0 16px; text-align: left; }"
                          "QPushButton:pressed { background-color: %11; border: 3px solid %12; }"
                          "QPushButton#chooseBtn, QPushButton#cancelBtn { text-align: center; min-width: 200px; %13 }"
                          "QScrollArea, QWidget#rowsHolder { background: transparent; border: none; }")
        .arg(css(DialogPanel), css(ControlEdge))
        .arg(PanelRadius / 2)
        .arg(css(Text), fontRule(BodyText), fontRule(ControlText, true))
        .arg(RowHeight)
        .arg(css(ControlFill), css(ControlEdge))
        .arg(ControlRadius)
        .arg(css(SelectedFill), css(Accent), fontRule(ControlText, true));
}

} // namespace

// Keeps a mount point only if something follows the prefix: "/media/anna/STICK" passes, "/media/"
// itself does not. The result is sorted by the whole path, so volumes under the same prefix stay
// together.
QStringList removableMedia(const QStringList &mountPoints)
{
    QStringList media;
    for (const QString &point : mountPoints) {
        for (const char *under : {"/media/", "/run/media/", "/mnt/"}) {
            if (point.startsWith(QLatin1String(under)) && point.size() > int(qstrlen(under))) {
                media << point;
                break;
            }
        }
    }
    media.sort();
    return media;
}

FolderChooser::FolderChooser(const QString &question, const QString &start, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , questionLabel(new QLabel(question, this))
    , folderLabel(new QLabel(this))
    , rows(nullptr)
    , rowsHolder(new QWidget)
    , chooseBtn(new QPushButton(this))
    , cancelBtn(new QPushButton(this))
{
    // The style sheet selects the dialog and several children by object name, so these names and
    // those in sheet() must change together.
    setObjectName(QStringLiteral("folderChooser"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(sheet());
    setModal(true);
    questionLabel->setObjectName(QStringLiteral("questionLabel"));
    questionLabel->setWordWrap(true);
    folderLabel->setObjectName(QStringLiteral("folderLabel"));
    folderLabel->setWordWrap(true);
    rowsHolder->setObjectName(QStringLiteral("rowsHolder"));
    // The layout goes onto the holder before setWidget below, as QScrollArea requires for its
    // contents to show. The holder has no parent until then; the scroll area takes ownership of
    // it.
    rows = new QVBoxLayout(rowsHolder);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("foldersArea"));
    scroll->setWidget(rowsHolder);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets a press and drag on the rows scroll the list, since the left button is also what a
    // touch arrives as when it is turned into mouse events.
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);

    chooseBtn->setObjectName(QStringLiteral("chooseBtn"));
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    chooseBtn->setText(tr("CHOOSE THIS FOLDER"));
    cancelBtn->setText(tr("CANCEL"));
    connect(chooseBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancelBtn);
    buttons->addStretch();
    buttons->addWidget(chooseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 24);
    layout->setSpacing(14);
    layout->addWidget(questionLabel);
    layout->addWidget(folderLabel);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    // Comes last because showFolder fills both the rows layout and folderLabel, which must exist
    // by now.
    showFolder(start.isEmpty() ? QDir::homePath() : start);
}

// Appends one button to the list. The lambda holds its own copy of target, so the path outlives
// the caller's loop variable and the clearing of the rows.
void FolderChooser::addRow(const QString &text, const QString &target, const char *name)
{
    auto *row = new QPushButton(text, rowsHolder);
    row->setObjectName(QLatin1String(name));
    row->setAccessibleName(text);
    row->setFixedHeight(StationStyle::RowHeight);
    connect(row, &QPushButton::clicked, this, [this, target] { showFolder(target); });
    rows->addWidget(row);
    // A child created while its parent is already visible starts hidden, which is the case for
    // rows made after a tap.
    row->show();
}

// Climbs from the given path until it meets a folder: if "/home/anna/old/2020" and
// "/home/anna/old" are gone, "/home/anna" is shown. The climb ends at the root at the latest, or
// when the parent path no longer differs.
void FolderChooser::showFolder(const QString &folder)
{
    QFileInfo info(QDir::cleanPath(folder));
    while (!info.isDir() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info = QFileInfo(info.absolutePath());
    shown = info.isDir() ? info.absoluteFilePath() : QDir::rootPath();

    // The row tapped is among them: they go once its click has been handled.
    while (QLayoutItem *item = rows->takeAt(0)) {
        // The stretch added at the end of the previous fill is an item without a widget, so only
        // its layout item is deleted. takeAt hands that item over to the caller.
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    QStringList mounted;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        mounted << volume.rootPath();
    for (const QString &medium : removableMedia(mounted))
        addRow(tr("USB or disk: %1").arg(QFileInfo(medium).fileName()), medium, "mediumRow");
    const QDir dir(shown);
    // The root has no parent, so it gets no row upwards.
    if (!dir.isRoot())
        addRow(tr("Up to %1").arg(QFileInfo(QFileInfo(shown).absolutePath()).absoluteFilePath()), QFileInfo(shown).absolutePath(), "upRow");
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        addRow(sub.fileName(), sub.absoluteFilePath(), "folderRow");
    // Takes up the spare height so that a short list stays at the top.
    rows->addStretch();
    folderLabel->setText(shown);
}

QString FolderChooser::choose(QWidget *parent, const QString &question, const QString &start)
{
    FolderChooser chooser(question, start, parent);
    const QWidget *over = parent ? parent->window() : nullptr;
    // Leaves at least 20 pixels of the parent's window free on each side: over a window of 1024 x
    // 600 the chooser becomes 900 x 560.
    const QSize size = over ? QSize(qMin(900, over->width() - 40), qMin(700, over->height() - 40)) : QSize(900, 700);
    chooser.resize(size);
    if (over)
        chooser.move(over->geometry().center() - QPoint(size.width() / 2, size.height() / 2));
    // exec blocks in its own event loop until the dialog is closed. The path is read while the
    // chooser still exists, and closing it other than by accepting gives an empty string.
    return chooser.exec() == QDialog::Accepted ? chooser.folder() : QString();
}
