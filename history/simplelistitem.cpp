/*
 * Builds one row from a button and four labels, and turns raw mouse events into the row's signals.
 * The row filters its own events: press, move and release feed the tap tracker, and a release it
 * accepts as a tap leads through markSelected to the selected signal. The look and the check box
 * are separate states, and neither changes the other. Duration and picture can be set after
 * construction, so slow file reading can end in the setters.
 */
#include "history/simplelistitem.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>


namespace {
const QString checkedIcon = QStringLiteral(":/graphics/application_layout/checked_checkbox.png");
const QString uncheckedIcon = QStringLiteral(":/graphics/application_layout/unchecked_checkbox.png");

// The row background of each look, followed by the text colour of the row's labels.
const QString selectedStyle = QStringLiteral(
    "QFrame[parent=true] {border-image: url(:/graphics/lists/item_selected_background.png) 0 0 0 0 stretch stretch;}\n"
    "QLabel {color: rgb(255,255,255);}");
const QString unselectedStyle = QStringLiteral(
    "QFrame[parent=true] {border-image: url(:/graphics/lists/item_background.png) 0 0 0 0 stretch stretch;}\n"
    "QLabel {color: rgb(180,180,180);}");

QLabel *textLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setFont(QFont(QStringLiteral("Arial"), 16, 75));
    return label;
}
} // namespace

SimpleListItem::SimpleListItem(QWidget *parent, int id, const QString &title, const QString &date,
                               const QString &duration, const QString &videoPath, const QString &screenshotPath)
    : QFrame(parent)
    , id(id)
    , video(videoPath)
{
    setMaximumSize(1440, 75);
    setMinimumHeight(75);
    // The style sheets match QFrame[parent=true]. QLabel is a QFrame too, so without this property
    // as the mark the row background would also have to be drawn behind each label. It is set
    // before applyLook because a style sheet does not notice a property that changes later.
    setProperty("parent", true);
    installEventFilter(this);
    applyLook(false);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(30);
    layout->setContentsMargins(50, 0, 0, 0);

    btn = new QPushButton(this);
    btn->setObjectName(QStringLiteral("btn"));
    btn->setAccessibleName(QStringLiteral("Check recording"));
    btn->setCheckable(true);
    btn->setFixedSize(50, 50);
    btn->setIcon(QIcon(uncheckedIcon));
    btn->setIconSize(QSize(50, 50));

    titleLabel = textLabel(this, "titleLabel");
    titleLabel->setText(title);
    dateLabel = textLabel(this, "dateLabel");
    dateLabel->setFixedWidth(350);
    dateLabel->setText(tr("date: ") + date);
    durationLabel = textLabel(this, "durationLabel");
    setDuration(duration);
    screenshotLabel = new QLabel(this);
    screenshotLabel->setObjectName(QStringLiteral("screenshotLabel"));
    screenshotLabel->setFixedSize(screenshotSize());
    screenshotLabel->setScaledContents(true);

    layout->addWidget(btn);
    layout->addWidget(titleLabel);
    layout->addWidget(dateLabel);
    layout->addWidget(durationLabel);
    layout->addStretch();
    layout->addWidget(screenshotLabel);
    layout->addStretch();

    // Connects the button's toggled signal to on_btn_toggled by object name, so the button must
    // already exist as a child named "btn".
    QMetaObject::connectSlotsByName(this);

    if (!screenshotPath.isEmpty() && QFileInfo::exists(screenshotPath)) {
        qDebug() << "screenshot exists";
        screenshot = screenshotPath;
    }
}

bool SimpleListItem::isChecked() const
{
    return btn->isChecked();
}

// The look and its flag change only here, which keeps them in step. No signal is sent, so the
// constructor can use it.
void SimpleListItem::applyLook(bool selectedState)
{
    selectedLook = selectedState;
    setStyleSheet(selectedState ? selectedStyle : unselectedStyle);
}

// A row that already has the look skips the costly style sheet change but still reports the
// selection.
void SimpleListItem::markSelected()
{
    if (!selectedLook)
        applyLook(true);
    emit selected(this, id, video);
}

void SimpleListItem::markUnselected()
{
    if (selectedLook)
        applyLook(false);
}

void SimpleListItem::setDuration(const QString &duration)
{
    durationLabel->setText(tr("duration: ") + duration);
}

void SimpleListItem::setScreenshot(const QImage &picture)
{
    // A QPixmap belongs to the GUI thread, so the conversion is done here and not in
    // loadScreenshot, which hands over a QImage.
    screenshotLabel->setPixmap(QPixmap::fromImage(picture));
}

QImage SimpleListItem::loadScreenshot(const QString &path)
{
    QImageReader reader(path, "PNG");
    reader.setScaledSize(screenshotSize());
    const QImage picture = reader.read();
    if (picture.isNull())
        qDebug() << "cannot read screenshot" << path << reader.errorString();
    return picture;
}

void SimpleListItem::on_btn_toggled(bool checked)
{
    // Does nothing when the button's own signal led here. On a direct call it changes the button,
    // whose toggled signal enters this slot once more with the same value and stops there.
    btn->setChecked(checked);
    btn->setIcon(QIcon(checked ? checkedIcon : uncheckedIcon));
}

bool SimpleListItem::eventFilter(QObject *object, QEvent *event)
{
    if (object != this)
        return QFrame::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        touch.press(static_cast<QMouseEvent *>(event)->globalPos());
        break;
    case QEvent::MouseMove:
        touch.move(static_cast<QMouseEvent *>(event)->globalPos());
        break;
    case QEvent::MouseButtonRelease:
        // A row with a negative id is never selected by a tap.
        if (touch.release(static_cast<QMouseEvent *>(event)->globalPos()) && id >= 0)
            markSelected();
        break;
    case QEvent::MouseButtonDblClick:
        qDebug() << "double click";
        emit doubleClick(this, id, video);
        break;
    default:
        break;
    }
    // False lets the event go on to the row's normal handling; the filter only watches.
    return false;
}
