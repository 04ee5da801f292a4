/*
 * Paints a checkable, auto-exclusive push button from scratch: a rounded frame, a picture scaled
 * into the space above, and the button's text in a strip at the bottom. The picture given to
 * setFlag stays at its own size and is scaled afresh on each paint, so a resize needs no extra
 * step.
 */
#include "widgets/flagbutton.h"

#include "style/stationstyle.h"

#include <QPainter>
#include <QPainterPath>

FlagButton::FlagButton(QWidget *parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    setFont(StationStyle::font(StationStyle::SmallText));
}

void FlagButton::setFlag(const QString &path)
{
    flag = QPixmap(path);
    update();
}

void FlagButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = isChecked() || isDown();
    // The checked outline is 4 pixels wide and centred on the path, so 2 pixels fall outside it;
    // the inset of 2 keeps them within the widget.
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPainterPath outline;
    outline.addRoundedRect(frame, 10, 10);
    painter.fillPath(outline, lit ? StationStyle::color(StationStyle::SelectedFill) : StationStyle::color(StationStyle::ControlFill));
    painter.setPen(QPen(lit ? StationStyle::color(StationStyle::Accent) : StationStyle::color(StationStyle::ControlEdge), lit ? 4 : 1));
    painter.drawPath(outline);

    const int nameHeight = fontMetrics().height() + 6;
    const QRect flagRoom = rect().adjusted(8, 8, -8, -nameHeight - 4);
    if (!flag.isNull()) {
        const QPixmap scaled = flag.scaled(flagRoom.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // QRect::center() rounds down for even sizes, hence the + 1: a room from x 8 to 107 has
        // centre 57, and a picture 50 wide starts at 33, leaving 25 pixels on either side.
        const QPoint at(flagRoom.center().x() - scaled.width() / 2 + 1, flagRoom.center().y() - scaled.height() / 2 + 1);
        painter.drawPixmap(at, scaled);
        painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(at, scaled.size()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.setPen(StationStyle::color(StationStyle::Text));
    painter.drawText(QRect(0, height() - nameHeight - 4, width(), nameHeight), Qt::AlignCenter, text());
}
