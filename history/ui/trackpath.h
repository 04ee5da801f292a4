#pragma once

#include "tracking/instrumenttracker.h"
#include "tracking/trackfile.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPolygonF>
#include <QVector>

// The stretches of an instrument's path seen in the spanMs milliseconds up to positionMs (track
// times), each a polyline of the band's positions in the track's pixels; a stretch ends where
// the band was not seen. Samples in time order.
QVector<QPolygonF> recentPath(const QVector<TrackSample> &samples, Instrument instrument, qint64 positionMs,
                              qint64 spanMs = 3000);

// The instruments' recent path drawn over a recording in the player, in the bands' colours, the
// older part fainter. A child of the video item: it maps the track's picture onto the part of the
// item the video is drawn in.
class TrackPathItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit TrackPathItem(QGraphicsItem *parent = nullptr);

    // The track to draw (an empty one draws nothing).
    void setTrack(const TrackFileHeader &header, const QVector<TrackSample> &samples);
    // The playback position, in milliseconds of the recording.
    void setPosition(qint64 positionMs);
    // Where the video is drawn, in the item's coordinates.
    void setPictureRect(const QRectF &rect);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    static constexpr qint64 spanMs = 3000;

private:
    TrackFileHeader m_header;
    QVector<TrackSample> m_samples;
    qint64 m_position = 0;
    QRectF m_picture;
};
