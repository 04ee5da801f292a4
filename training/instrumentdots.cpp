/*
 * Paints two dots from a bit mask and two colours: setState normalises and stores them and asks
 * for a repaint, and paintEvent draws from the stored values alone.
 */
#include "training/instrumentdots.h"

#include <QPainter>

namespace {
constexpr int gap = 10;
constexpr int pen = 3;
} // namespace

InstrumentDots::InstrumentDots(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("instrumentDots"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Comes to 2 * 18 + 10 + 6 = 52 by 24 pixels.
    setFixedSize(2 * diameter + gap + 2 * pen, diameter + 2 * pen);
}

void InstrumentDots::setState(int seen, const QColor &left, const QColor &right)
{
    // Negative values become 0 and higher bits are dropped, so equal pictures compare equal and
    // frequent calls without a change cost no repaint.
    const int state = seen < 0 ? 0 : (seen & 3);
    if (state == m_seen && left == m_left && right == m_right)
        return;
    m_seen = state;
    m_left = left;
    m_right = right;
    update();
}

void InstrumentDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colours[2] = {m_left, m_right};
    for (int i = 0; i < 2; ++i) {
        // The dots start at x = 3 and x = 31. The rim is 5 pixels wide, centred on the edge, so it
        // reaches 2.5 pixels outwards and fits the 3-pixel margin.
        const QRectF dot(pen + i * (diameter + gap), pen, diameter, diameter);
        const bool seen = m_seen & (1 << i);
        // A dark rim keeps a dot visible on a bright picture.
        painter.setPen(QPen(QColor(0, 0, 0, 150), pen + 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(dot);
        painter.setPen(QPen(colours[i], pen));
        painter.setBrush(seen ? QBrush(colours[i]) : QBrush(Qt::NoBrush));
        painter.drawEllipse(dot);
    }
}
