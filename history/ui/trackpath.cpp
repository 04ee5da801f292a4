/*
 * Turns the tracked positions of two instruments into fading lines over a video. recentPath cuts
 * one instrument's samples within a time window into unbroken stretches, and paint calls it for
 * ten slices of the last three seconds per instrument. The setters store track, position and
 * picture rectangle and have the item redrawn, so paint works from what was set last.
 */
#include "history/ui/trackpath.h"

#include "camera/ui/cameratracking.h"

#include <QPainter>

#include <algorithm>

QVector<QPolygonF> recentPath(const QVector<TrackSample> &samples, Instrument instrument, qint64 positionMs, qint64 spanMs)
{
    QVector<QPolygonF> stretches;
    // Both ends of the window count: at position 10000 with a span of 3000, samples from 7000 to
    // 10000 are used.
    const auto first = std::lower_bound(samples.cbegin(), samples.cend(), positionMs - spanMs,
                                        [](const TrackSample &s, qint64 t) { return s.tMs < t; });
    QPolygonF stretch;
    for (auto it = first; it != samples.cend() && it->tMs <= positionMs; ++it) {
        const TrackPoint &point = it->at(instrument);
        if (point.visible) {
            stretch.append(QPointF(point.x, point.y));
            continue;
        }
        if (!stretch.isEmpty())
            stretches.append(stretch);
        stretch.clear();
    }
    if (!stretch.isEmpty())
        stretches.append(stretch);
    return stretches;
}

TrackPathItem::TrackPathItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
}

void TrackPathItem::setTrack(const TrackFileHeader &header, const QVector<TrackSample> &samples)
{
    m_header = header;
    m_samples = samples;
    update();
}

void TrackPathItem::setPosition(qint64 positionMs)
{
    if (positionMs == m_position)
        return;
    m_position = positionMs;
    update();
}

void TrackPathItem::setPictureRect(const QRectF &rect)
{
    if (rect == m_picture)
        return;
    // Must come before the rectangle changes, because the scene still knows the item by its old
    // bounds.
    prepareGeometryChange();
    m_picture = rect;
}

QRectF TrackPathItem::boundingRect() const
{
    return m_picture;
}

void TrackPathItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_samples.isEmpty() || m_header.picture.empty() || m_picture.isEmpty())
        return;
    const double kx = m_picture.width() / m_header.picture.width;
    const double ky = m_picture.height() / m_header.picture.height;
    // The half aims at pixel centres: with a track 640 wide drawn 1280 wide, x 0 lands 1 unit
    // inside the left edge.
    const auto place = [&](const QPointF &p) {
        return QPointF(m_picture.x() + (p.x() + 0.5) * kx, m_picture.y() + (p.y() + 0.5) * ky);
    };
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRect(m_picture);
    const double width = qMax(2.0, m_picture.width() / 320);
    for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
        const QColor colour = markerDisplayColour(instrument == Instrument::Left ? m_header.left : m_header.right);
        // Drawn in steps of a tenth of the span, the older ones fainter.
        constexpr int steps = 10;
        for (int step = 0; step < steps; ++step) {
            // A step lasts 300 ms. At position 10000, step 0 runs from 7000 to 7300 and step 9
            // from 9700 to 10000; the lookup below reaches 150 ms further back, so neighbouring
            // steps overlap.
            const qint64 from = m_position - spanMs + step * spanMs / steps;
            const qint64 to = from + spanMs / steps;
            QColor faded = colour;
            // Opacity rises from 0.325 in the oldest step to 1 in the newest.
            faded.setAlphaF(0.25 + 0.75 * (step + 1) / steps);
            painter->setPen(QPen(faded, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // Each step starts at the last point of the one before, so the line has no gaps.
            for (const QPolygonF &stretch : recentPath(m_samples, instrument, to, to - from + spanMs / steps / 2)) {
                QPolygonF shown;
                for (const QPointF &p : stretch)
                    shown.append(place(p));
                painter->drawPolyline(shown);
            }
        }
    }
}
