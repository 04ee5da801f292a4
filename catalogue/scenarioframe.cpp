/*
 * Draws one catalogue card and reports taps on it by cardId. The constructor builds the labels and
 * the layout once; setScenario then fills them from a record and may be called again, since it
 * sets or clears each part it shows. Mouse events pass through the card's own event filter, which
 * separates taps from drags and lets both travel on. Selecting gives this card its look and emits
 * a signal; unmarking the other cards is left to the receiver.
 */
#include "catalogue/scenarioframe.h"

#include "base/scenariorecord.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The card's left margin, before the author icon; the author label, hidden, sits apart from the
// layout, in pixels from the card's top left.
constexpr int LeftMargin = 30;
// Used for the author label alone, which no layout moves.
constexpr QPoint AuthorPos(670, 41);
constexpr int IconHeight = 50;
constexpr int PictureHeight = 100;
// The picture's 100 pixels plus the row's top and bottom margins of 5 each.
constexpr int ScenarioHeight = 110;

const char CheckedIcon[] = ":/graphics/application_layout/checked_checkbox.png";
const char UncheckedIcon[] = ":/graphics/application_layout/unchecked_checkbox.png";

// The fixed size holds even when the label has no pixmap, so an instrument that is not allowed
// leaves a gap and the others keep their places.
QLabel *makeToolLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(65, 31);
    label->setScaledContents(true);
    return label;
}

// A one-line label that shows as much of its text as its width allows, ending in an ellipsis
// when it cannot show all of it. The layout gives it its width; its text never widens it.
class ElidingLabel : public QLabel
{
public:
    explicit ElidingLabel(QWidget *parent)
        : QLabel(parent)
    {
        // With the Ignored policy the layout disregards the text's width in both the size hint and
        // the minimum; otherwise a long title would push the picture out of the card.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    void setFullText(const QString &text)
    {
        // The whole text is kept apart from the shown one, so a label that grows again can recover
        // what an earlier, narrower width cut off.
        full = text;
        fit();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    void fit() { setText(fontMetrics().elidedText(full, Qt::ElideRight, width())); }

    QString full;
};

// The members are declared as QLabel because ElidingLabel exists only in this file. The cast is
// unchecked: pass it titleLabel, detailsLabel or progressLabel, which the constructor creates as
// ElidingLabel, and no other label.
ElidingLabel *eliding(QLabel *label)
{
    return static_cast<ElidingLabel *>(label);
}

} // namespace

int widthAtHeight(int width, int height, int shownHeight)
{
    if (width <= 0 || height <= 0)
        return 0;
    // The product is formed in 64 bits so that a large image cannot overflow int, and the result
    // is capped at the widest size a widget may have. The division truncates: 101 × 75 shown 50
    // high gives 5050 / 75 = 67.
    return int(qMin<qint64>(qint64(width) * shownHeight / height, QWIDGETSIZE_MAX));
}

int scenarioPictureWidth(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Below 96 the integer quotient height / 96 would be 0 and the division further down would
    // fail. A 60 × 48 picture gives 60 × 96 / 48 = 120 here.
    if (height < 96)
        return qMin(widthAtHeight(width, height, 96), MaxScenarioPictureWidth);
    // The inner quotient is truncated first, so the width moves in steps: 1920 × 1080 gives 1080 /
    // 96 = 11 and 1920 / 11 = 174, while 640 × 480 gives 640 / 5 = 128. A height of 96 to 191
    // leaves the width as it is, up to the cap.
    return qMin(width / (height / 96), MaxScenarioPictureWidth);
}

// Members are initialised in the order the class declares them, so toolsFrame has to stay declared
// before the four instrument labels that take it as parent.
QScenarioFrame::QScenarioFrame(QWidget *parent)
    : QFrame(parent)
    , tickBox(new QPushButton(this))
    , authorLabel(new QLabel(this))
    , iconLabel(new QLabel(this))
    , titleLabel(new ElidingLabel(this))
    , detailsLabel(new ElidingLabel(this))
    , progressLabel(new ElidingLabel(this))
    , toolsFrame(new QFrame(this))
    , dissectorLabel(makeToolLabel(toolsFrame, "dissectorLabel"))
    , grasperLabel(makeToolLabel(toolsFrame, "grasperLabel"))
    , scissorsLabel(makeToolLabel(toolsFrame, "scissorsLabel"))
    , needleHolderLabel(makeToolLabel(toolsFrame, "needleHolderLabel"))
    , pictureLabel(new QLabel(this))
{
    setMinimumHeight(80);
    // These limits hold until setScenario fixes the height at ScenarioHeight.
    setMaximumHeight(100);
    // The card filters its own events, so taps are seen before the normal handlers run.
    installEventFilter(this);

    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setFixedHeight(IconHeight);
    iconLabel->setScaledContents(true);

    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    eliding(titleLabel)->setFullText(QStringLiteral("TITLE_LABEL"));
    titleLabel->setFont(QFont(QStringLiteral("Corbel"), 22, 75));

    for (QLabel *label : {detailsLabel, progressLabel}) {
        label->setFont(QFont(QStringLiteral("Corbel"), 15));
        // Both stay hidden until there is text for them; a hidden label takes no room in the
        // layout.
        label->hide();
    }
    detailsLabel->setObjectName(QStringLiteral("detailsLabel"));
    progressLabel->setObjectName(QStringLiteral("progressLabel"));

    authorLabel->setObjectName(QStringLiteral("authorLabel"));
    authorLabel->setText(QStringLiteral("AUTHOR_LABEL"));
    authorLabel->setFont(QFont(QStringLiteral("Corbel"), 15));
    authorLabel->move(AuthorPos);
    authorLabel->adjustSize();

    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setFixedHeight(PictureHeight);
    pictureLabel->setScaledContents(true);
    pictureLabel->hide();

    toolsFrame->setObjectName(QStringLiteral("toolsFrame"));
    auto *tools = new QHBoxLayout(toolsFrame);
    tools->setSpacing(0);
    tools->setContentsMargins(0, 0, 0, 0);
    for (QLabel *tool : {dissectorLabel, grasperLabel, scissorsLabel, needleHolderLabel})
        tools->addWidget(tool);

    // Icon, texts and picture side by side; the texts take what the others leave: the title, the
    // proficiency time with the instruments beside it, the progress.
    auto *detailsRow = new QHBoxLayout;
    detailsRow->setSpacing(16);
    detailsRow->addWidget(detailsLabel, 1);
    detailsRow->addWidget(toolsFrame, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The stretches above and below keep the texts centred vertically, whichever of them are
    // hidden.
    texts->addStretch();
    texts->addWidget(titleLabel);
    texts->addLayout(detailsRow);
    texts->addWidget(progressLabel);
    texts->addStretch();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(LeftMargin, 5, 20, 5);
    row->setSpacing(16);
    row->addWidget(iconLabel, 0, Qt::AlignVCenter);
    // The factor of 1 gives the texts the width that icon and picture do not need, which the
    // eliding labels then fill.
    row->addLayout(texts, 1);
    row->addWidget(pictureLabel, 0, Qt::AlignVCenter);

    tickBox->setObjectName(QStringLiteral("tickBox"));
    tickBox->setAccessibleName(tr("Select training"));
    tickBox->setFixedSize(45, 45);
    tickBox->setCheckable(true);
    tickBox->setChecked(false);
    tickBox->setFocusPolicy(Qt::NoFocus);
    tickBox->setStyleSheet(QStringLiteral("*{background-color: rgba(0,0,0,0)}"));
    tickBox->hide();

    setTextColour(180, 180, 180);
    // Connects the tick box's clicked signal to on_tickBox_clicked by object name, so it has to
    // come after the box has been named.
    QMetaObject::connectSlotsByName(this);
}

void QScenarioFrame::setScenario(ScenarioRecord record)
{
    setFixedHeight(ScenarioHeight);
    authorLabel->hide();

    const QPixmap icon = authorIcon(record);
    iconLabel->setText(QString());
    iconLabel->setPixmap(icon);
    // The icon is stretched to its label, so the width is derived from the icon's proportions; a
    // null icon gives 0 and takes no width.
    iconLabel->setFixedWidth(widthAtHeight(icon.width(), icon.height(), IconHeight));

    eliding(titleLabel)->setFullText(currentTitle(record));
    // A time of zero or less counts as none: the text stays empty and the label is hidden.
    const QString time = record.proficiency_time > 0 ? tr("Proficiency time: %1 s").arg(record.proficiency_time) : QString();
    eliding(detailsLabel)->setFullText(time);
    detailsLabel->setVisible(!time.isEmpty());

    picture.load(record.picturePath);
    // A failed load leaves a null pixmap of size 0 × 0, so the width alone tells whether there is
    // something to show.
    const int pictureWidth = scenarioPictureWidth(picture.width(), picture.height());
    if (pictureWidth > 0) {
        pictureLabel->setFixedWidth(pictureWidth);
        pictureLabel->setPixmap(picture);
        pictureLabel->setVisible(true);
    } else {
        // A scenario without a picture is normal and goes unlogged; only a path that gave no
        // picture is reported.
        if (!record.picturePath.isEmpty())
            qDebug() << "Cannot load scenario picture" << record.picturePath;
        // Clearing both copies keeps a card that is filled again from showing the previous
        // record's picture.
        picture = QPixmap();
        pictureLabel->clear();
        pictureLabel->hide();
    }

    const struct {
        const char *name;
        QLabel *label;
        const char *icon;
        QString words;
    } tools[] = {
        {"dissector", dissectorLabel, ":/graphics/tools/dissector_icon.png", tr("Dissector")},
        {"grasper", grasperLabel, ":/graphics/tools/grasper_icon.png", tr("Grasper")},
        {"scissors", scissorsLabel, ":/graphics/tools/scissors_logo.png", tr("Scissors")},
        {"needle_holder", needleHolderLabel, ":/graphics/tools/tool_holder.png", tr("Needle holder")},
    };
    for (const auto &tool : tools) {
        // Names are compared without regard to case, so "Scissors" allows the scissors. A name
        // that is not in the table matches no label and shows nothing.
        const bool allowed = std::any_of(record.allowed_tools.cbegin(), record.allowed_tools.cend(), [&](const QString &name) {
            return name.compare(QLatin1String(tool.name), Qt::CaseInsensitive) == 0;
        });
        if (allowed)
            tool.label->setPixmap(QPixmap(QLatin1String(tool.icon)));
        else
            tool.label->clear();
        // Icons have no text of their own, so the words go to screen readers and the tool tip;
        // both are emptied along with the icon.
        tool.label->setAccessibleName(allowed ? tool.words : QString());
        tool.label->setToolTip(allowed ? tool.words : QString());
    }

    // The signals carry this number; before the first record it is -1.
    cardId = record.cardId;
}

void QScenarioFrame::setProgress(const ProficiencyProgress &progress)
{
    const QString text = proficiencyProgressText(progress);
    eliding(progressLabel)->setFullText(text);
    // An empty text hides the line, so progress shown earlier disappears as well.
    progressLabel->setVisible(!text.isEmpty());
}

void QScenarioFrame::setTextColour(int red, int green, int blue)
{
    const QString rule = QStringLiteral("color: rgb(%1,%2,%3);").arg(red).arg(green).arg(blue);
    // The colour is set on each label because the card's own style sheet is replaced whenever the
    // selection changes.
    for (QLabel *label : {titleLabel, detailsLabel, progressLabel, authorLabel})
        label->setStyleSheet(rule);
}

void QScenarioFrame::markSelected()
{
    // The property in the selector limits the background to the card. QLabel is a QFrame too, so a
    // plain QFrame rule would paint the image behind each label as well; a card without the
    // property gets no background.
    setStyleSheet(QStringLiteral("QFrame[parent=true] {border-image: url(:/graphics/lists/item_selected_background.png) "
                                 "0 0 0 0 stretch stretch;}"));
    setTextColour(255, 255, 255);
}

void QScenarioFrame::markUnselected()
{
    setStyleSheet(QStringLiteral("QFrame[parent=true] {border-image: url(:/graphics/lists/item_background.png) "
                                 "0 0 0 0 stretch stretch;}"));
    setTextColour(180, 180, 180);
}

bool QScenarioFrame::eventFilter(QObject *object, QEvent *event)
{
    if (object != this)
        return QFrame::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Global positions measure the finger's real travel; local ones would shift as the list
        // scrolls the card beneath the finger.
        touch.press(static_cast<QMouseEvent *>(event)->globalPos());
        break;
    case QEvent::MouseMove:
        touch.move(static_cast<QMouseEvent *>(event)->globalPos());
        break;
    case QEvent::MouseButtonRelease:
        // True for a tap only, so letting go after a drag leaves the selection alone.
        if (touch.release(static_cast<QMouseEvent *>(event)->globalPos())) {
            markSelected();
            emit selected(cardId);
        }
        break;
    // Qt delivers the first press and release of a double click before this event, so the first
    // tap has normally selected the card by now.
    case QEvent::MouseButtonDblClick:
        markSelected();
        emit dblClick(cardId);
        break;
    default:
        break;
    }
    // The base filter returns false and QFrame ignores mouse events, so they go on to the parent,
    // where the list picks up drags.
    return QFrame::eventFilter(object, event);
}

void QScenarioFrame::on_tickBox_clicked()
{
    // A checkable button switches its state before it emits clicked, so this is already the new
    // state.
    const bool isChecked = tickBox->isChecked();
    qDebug() << "is checked" << isChecked;
    if (isChecked) {
        tickBox->setIcon(QIcon(QLatin1String(CheckedIcon)));
        emit checked(cardId);
    } else {
        tickBox->setIcon(QIcon(QLatin1String(UncheckedIcon)));
        emit unchecked(cardId);
    }
}

void QScenarioFrame::check()
{
    tickBox->setIcon(QIcon(QLatin1String(CheckedIcon)));
    // setChecked emits toggled but not clicked, so a change made in code swaps the icon by hand
    // and sends no checked signal.
    tickBox->setChecked(true);
}

void QScenarioFrame::uncheck()
{
    tickBox->setIcon(QIcon(QLatin1String(UncheckedIcon)));
    // As in check, the card emits nothing, so a caller can reset the box without being told of its
    // own change.
    tickBox->setChecked(false);
}
