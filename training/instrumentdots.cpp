/*
 * Paints two fixed markers that show whether each instrument's band is seen. setState() reduces
 * the tracker's visibility number to two bits and a flag for tracking at all, and asks for a
 * repaint if something changed; paintEvent() draws from that state alone.
 */
#include "training/instrumentdots.h"

#include <QPainter>

namespace {
constexpr int pen = 3;
constexpr int wordHeight = 30;
// Each marker's slot: wide enough for the word "lost" in every language.
constexpr int slotWidth = 120;
const QColor LostGrey(110, 110, 110);

QFont markerFont(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}
} // namespace

InstrumentDots::InstrumentDots(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("instrumentDots"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // 240 by 84 pixels: two slots wide, and high enough for the dot, its outline and the word
    // below.
    setFixedSize(2 * slotWidth, diameter + 2 * pen + wordHeight);
}

QPoint InstrumentDots::markerCentre(int i) const
{
    return QPoint(i * slotWidth + slotWidth / 2, pen + diameter / 2);
}

void InstrumentDots::setState(int seen, const QColor &left, const QColor &right)
{
    const bool tracking = seen >= 0;
    // A negative number must become 0 before its bits are used: -1 has every bit set and would
    // show both bands as seen.
    const int state = tracking ? (seen & 3) : 0;
    if (state == m_seen && tracking == m_tracking && left == m_left && right == m_right)
        return;
    m_seen = state;
    m_tracking = tracking;
    m_left = left;
    m_right = right;
    update();
}

void InstrumentDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colours[2] = {m_left, m_right};
    const QString names[2] = {tr("L"), tr("R")};
    for (int i = 0; i < 2; ++i) {
        const QPoint centre = markerCentre(i);
        // Starts one pen width below the top edge, as half of the outline falls outside the
        // ellipse.
        const QRectF dot(centre.x() - diameter / 2.0, pen, diameter, diameter);
        const bool seen = m_seen & (1 << i);
        const QColor fill = seen ? colours[i] : LostGrey;
        painter.setPen(QPen(QColor(0, 0, 0, 180), pen));
        painter.setBrush(fill);
        painter.drawEllipse(dot);
        // The letter in black on a light band colour, in white on a dark one.
        const bool light = seen && fill.lightness() > 140;
        painter.setPen(light ? Qt::black : Qt::white);
        painter.setFont(markerFont(28));
        painter.drawText(dot, Qt::AlignCenter, names[i]);
        if (!seen && m_tracking) {
            painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
            // The circle passes 24 * (1 - 0.707), about 7 pixels, inside the corners of its
            // square, so this inset ends the stroke on the circle's edge.
            painter.drawLine(dot.topRight() + QPointF(-7, 7), dot.bottomLeft() + QPointF(7, -7));
            painter.setFont(markerFont(22));
            painter.setPen(QColor(255, 200, 60));
            painter.drawText(QRectF(i * slotWidth, pen + diameter + 2, slotWidth, wordHeight - 2), Qt::AlignCenter,
                             tr("lost"));
        }
    }
}
