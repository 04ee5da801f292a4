#include "catalogue/scenarioframe.h"

#include "catalogue/scenariorecord.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Where the parts of a card sit, in pixels from its top left.
constexpr QPoint IconPos(30, 28);
constexpr QPoint TitlePos(150, 35);
constexpr QPoint AuthorPos(670, 41);
constexpr QPoint PicturePos(950, 5);
constexpr QPoint ScenarioPicturePos(890, 5);
constexpr QPoint ToolsPos(1080, 28);
constexpr int IconHeight = 50;
constexpr int PictureHeight = 100;
constexpr int ScenarioHeight = 110;
// A longer title is cut short with an ellipsis before the scenario picture.
constexpr int TitleMaxWidth = ScenarioPicturePos.x() - TitlePos.x() - 20;

const char CheckedIcon[] = ":/graphics/application_layout/checked_checkbox.png";
const char UncheckedIcon[] = ":/graphics/application_layout/unchecked_checkbox.png";

QLabel *makeToolLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(65, 31);
    label->setScaledContents(true);
    return label;
}

} // namespace

int widthAtHeight(int width, int height, int shownHeight)
{
    if (width <= 0 || height <= 0)
        return 0;
    return int(qMin<qint64>(qint64(width) * shownHeight / height, QWIDGETSIZE_MAX));
}

int scenarioPictureWidth(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    if (height < 96)
        return qMin(widthAtHeight(width, height, 96), MaxScenarioPictureWidth);
    return qMin(width / (height / 96), MaxScenarioPictureWidth);
}

QScenarioFrame::QScenarioFrame(QWidget *parent)
    : QFrame(parent)
    , tickBox(new QPushButton(this))
    , authorLabel(new QLabel(this))
    , iconLabel(new QLabel(this))
    , titleLabel(new QLabel(this))
    , toolsFrame(new QFrame(this))
    , dissectorLabel(makeToolLabel(toolsFrame, "dissectorLabel"))
    , grasperLabel(makeToolLabel(toolsFrame, "grasperLabel"))
    , scissorsLabel(makeToolLabel(toolsFrame, "scissorsLabel"))
    , needleHolderLabel(makeToolLabel(toolsFrame, "needleHolderLabel"))
    , pictureLabel(new QLabel(this))
{
    setMinimumHeight(80);
    setMaximumHeight(100);
    installEventFilter(this);

    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setFixedHeight(IconHeight);
    iconLabel->setScaledContents(true);
    iconLabel->move(IconPos);

    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setText(QStringLiteral("TITLE_LABEL"));
    titleLabel->setFont(QFont(QStringLiteral("Corbel"), 22, 75));
    titleLabel->move(TitlePos);

    authorLabel->setObjectName(QStringLiteral("authorLabel"));
    authorLabel->setText(QStringLiteral("AUTHOR_LABEL"));
    authorLabel->setFont(QFont(QStringLiteral("Corbel"), 15));
    authorLabel->move(AuthorPos);

    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setFixedHeight(PictureHeight);
    pictureLabel->setScaledContents(true);
    pictureLabel->move(PicturePos);
    pictureLabel->hide();

    toolsFrame->setObjectName(QStringLiteral("toolsFrame"));
    auto *tools = new QHBoxLayout(toolsFrame);
    tools->setSpacing(0);
    tools->setContentsMargins(0, 0, 0, 0);
    for (QLabel *tool : {dissectorLabel, grasperLabel, scissorsLabel, needleHolderLabel})
        tools->addWidget(tool);
    toolsFrame->adjustSize();

    tickBox->setObjectName(QStringLiteral("tickBox"));
    tickBox->setAccessibleName(tr("Select training"));
    tickBox->setFixedSize(45, 45);
    tickBox->setCheckable(true);
    tickBox->setChecked(false);
    tickBox->setFocusPolicy(Qt::NoFocus);
    tickBox->setStyleSheet(QStringLiteral("*{background-color: rgba(0,0,0,0)}"));
    tickBox->hide();

    setTextColour(180, 180, 180);
    titleLabel->adjustSize();
    authorLabel->adjustSize();
    QMetaObject::connectSlotsByName(this);
}

void QScenarioFrame::setScenario(ScenarioRecord record)
{
    setFixedHeight(ScenarioHeight);
    iconLabel->move(IconPos);
    titleLabel->move(TitlePos);
    pictureLabel->move(ScenarioPicturePos);
    authorLabel->hide();

    const QPixmap icon = authorIcon(record);
    iconLabel->setText(QString());
    iconLabel->setPixmap(icon);
    iconLabel->setFixedWidth(widthAtHeight(icon.width(), icon.height(), IconHeight));

    titleLabel->setText(titleLabel->fontMetrics().elidedText(currentTitle(record), Qt::ElideRight, TitleMaxWidth));
    titleLabel->adjustSize();

    picture.load(record.picturePath);
    const int pictureWidth = scenarioPictureWidth(picture.width(), picture.height());
    if (pictureWidth > 0) {
        pictureLabel->setFixedWidth(pictureWidth);
        pictureLabel->setPixmap(picture);
        pictureLabel->setVisible(true);
    } else {
        if (!record.picturePath.isEmpty())
            qDebug() << "Cannot load scenario picture" << record.picturePath;
        picture = QPixmap();
        pictureLabel->clear();
        pictureLabel->hide();
    }

    for (const QString &tool : record.allowed_tools) {
        if (tool.compare(QLatin1String("scissors"), Qt::CaseInsensitive) == 0)
            scissorsLabel->setPixmap(QPixmap(QStringLiteral(":/graphics/tools/scissors_logo.png")));
        else if (tool.compare(QLatin1String("dissector"), Qt::CaseInsensitive) == 0)
            dissectorLabel->setPixmap(QPixmap(QStringLiteral(":/graphics/tools/dissector_icon.png")));
        else if (tool.compare(QLatin1String("grasper"), Qt::CaseInsensitive) == 0)
            grasperLabel->setPixmap(QPixmap(QStringLiteral(":/graphics/tools/grasper_icon.png")));
        else if (tool.compare(QLatin1String("needle_holder"), Qt::CaseInsensitive) == 0)
            needleHolderLabel->setPixmap(QPixmap(QStringLiteral(":/graphics/tools/tool_holder.png")));
    }

    toolsFrame->move(ToolsPos);
    cardId = record.cardId;
}

void QScenarioFrame::setTextColour(int red, int green, int blue)
{
    const QString rule = QStringLiteral("color: rgb(%1,%2,%3);").arg(red).arg(green).arg(blue);
    titleLabel->setStyleSheet(rule);
    authorLabel->setStyleSheet(rule);
}

void QScenarioFrame::markSelected()
{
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
        touch.press(static_cast<QMouseEvent *>(event)->globalPos());
        break;
    case QEvent::MouseMove:
        touch.move(static_cast<QMouseEvent *>(event)->globalPos());
        break;
    case QEvent::MouseButtonRelease:
        if (touch.release(static_cast<QMouseEvent *>(event)->globalPos())) {
            markSelected();
            emit selected(cardId);
        }
        break;
    case QEvent::MouseButtonDblClick:
        markSelected();
        emit dblClick(cardId);
        break;
    default:
        break;
    }
    return QFrame::eventFilter(object, event);
}

void QScenarioFrame::on_tickBox_clicked()
{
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
    tickBox->setChecked(true);
}

void QScenarioFrame::uncheck()
{
    tickBox->setIcon(QIcon(QLatin1String(UncheckedIcon)));
    tickBox->setChecked(false);
}
