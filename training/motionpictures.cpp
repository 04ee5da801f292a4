/*
 * Draws one instrument's path over a training and a bar that compares a figure with an average and
 * a limit. The path is cut into stretches wherever the band was not seen, and scaled into the
 * largest rectangle of the picture's proportions that the widget holds. Both widgets keep what
 * their setter was given and work out the geometry again on each paint, so a resize needs no extra
 * step. Greyed mutes both: the path loses its band colour, the bar its marks.
 */
#include "training/motionpictures.h"

#include "camera/ui/cameratracking.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor GreyedColour(140, 146, 152);
const QColor PlainColour(90, 150, 200);
const QColor BetterColour(110, 215, 110);
const QColor WorseColour(245, 175, 60);
const QColor LimitColour(240, 110, 100);

// The smaller of the two scales fits both sides: 1280x720 in an area of 400x300 gives 0.3125, so
// 400x225 centred in it. An empty picture or area returns the area itself, which avoids dividing
// by zero.
QRectF fitted(const QSize &picture, const QRectF &area)
{
    if (picture.isEmpty() || area.isEmpty())
        return area;
    const double scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

} // namespace

QVector<QPolygonF> pathStretches(const QVector<TrackSample> &samples, Instrument instrument, const QSize &picture,
                                 const QRectF &into, double closest)
{
    QVector<QPolygonF> stretches;
    if (picture.isEmpty() || into.isEmpty())
        return stretches;
    const double sx = into.width() / picture.width();
    const double sy = into.height() / picture.height();
    QPolygonF stretch;
    for (const TrackSample &sample : samples) {
        const TrackPoint &point = sample.at(instrument);
        if (!point.visible) {
            // exchange() hands the finished stretch over and leaves an empty one for the next
            // sighting. Several unseen samples in a row therefore add nothing.
            if (!stretch.isEmpty())
                stretches.append(std::exchange(stretch, QPolygonF()));
            continue;
        }
        // Pixel centres at whole numbers: the picture's pixel i spans i - 0.5 to i + 0.5.
        const QPointF at(into.x() + (point.x + 0.5) * sx, into.y() + (point.y + 0.5) * sy);
        if (!stretch.isEmpty()) {
            const QPointF step = at - stretch.last();
            // Measured from the last point kept, not from the last sample, so a slow drift still
            // shows once it adds up to `closest`. The first point of a stretch is always kept,
            // while its last sample may be left out.
            if (std::hypot(step.x(), step.y()) < closest)
                continue;
        }
        stretch.append(at);
    }
    // A track that ends with the band in view has no unseen sample to close its last stretch.
    if (!stretch.isEmpty())
        stretches.append(stretch);
    return stretches;
}

PathPicture::PathPicture(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PathPicture::setPath(std::shared_ptr<const TrainingPaths> paths, Instrument instrument, bool greyed)
{
    m_paths = std::move(paths);
    m_instrument = instrument;
    m_greyed = greyed;
    update();
}

QColor PathPicture::pathColour() const
{
    if (m_greyed || !m_paths)
        return GreyedColour;
    return markerDisplayColour(m_paths->colour(m_instrument));
}

QRectF PathPicture::pictureRect() const
{
    // Without paths a 16:9 frame is drawn, so the widget has its shape before there is data.
    const QSize picture = m_paths ? m_paths->picture : QSize(16, 9);
    return fitted(picture, QRectF(rect()).adjusted(4, 4, -4, -4));
}

int PathPicture::stretches() const
{
    return m_paths ? pathStretches(m_paths->samples, m_instrument, m_paths->picture, pictureRect()).size() : 0;
}

void PathPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF picture = pictureRect();
    painter.setPen(QPen(QColor(80, 92, 104), 2));
    painter.setBrush(QColor(18, 22, 26));
    painter.drawRoundedRect(picture, 6, 6);
    const QVector<QPolygonF> stretches =
        m_paths ? pathStretches(m_paths->samples, m_instrument, m_paths->picture, picture) : QVector<QPolygonF>();
    // Must return before the start and end marks, which take the first and last stretch. A stretch
    // is never empty, as pathStretches() appends none without a point.
    if (stretches.isEmpty()) {
        painter.setPen(GreyedColour);
        painter.drawText(picture, Qt::AlignCenter | Qt::TextWordWrap, tr("not seen"));
        return;
    }
    const QColor colour = pathColour();
    painter.setClipRect(picture.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF &stretch : stretches) {
        // A polyline needs two points to show; a lone one is drawn as a dot by the round pen.
        if (stretch.size() == 1)
            painter.drawPoint(stretch.first());
        else
            painter.drawPolyline(stretch);
    }
    // Where it started, and where it ended.
    painter.setPen(QPen(colour, 2));
    // Hollow, as no brush is set yet. The filled end mark is drawn later and lies on top where the
    // two meet.
    painter.drawEllipse(stretches.first().first(), 5, 5);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(colour);
    painter.drawEllipse(stretches.last().last(), 5, 5);
}

FigureBar::FigureBar(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(barHeight);
}

// Values that are not finite or are below zero become 0. For the average and the limit 0 means
// there is none, and their marks are left out.
void FigureBar::setFigure(double value, double average, double limit, Tone tone)
{
    m_value = std::isfinite(value) ? std::max(0.0, value) : 0.0;
    m_average = std::isfinite(average) && average > 0 ? average : 0.0;
    m_limit = std::isfinite(limit) && limit > 0 ? limit : 0.0;
    m_tone = tone;
    update();
}

bool FigureBar::showsAverage() const
{
    return m_tone != Greyed && m_average > 0;
}

QColor FigureBar::fillColour() const
{
    switch (m_tone) {
    case Better:
        return BetterColour;
    case Worse:
        return WorseColour;
    case Greyed:
        return GreyedColour;
    case Plain:
        break;
    }
    return PlainColour;
}

void FigureBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF all = QRectF(rect()).adjusted(2, 2, -2, -2);
    const bool compared = m_tone != Greyed;
    // The average stands at two thirds of the bar, so both more and less show; the figure fills
    // up to the whole bar at most.
    double span = std::max(m_value, 1e-9) * 1.1;
    // The span only grows, so every mark fits. Value 8, average 6 and limit 10 give 8.8, then 9,
    // then 11: the fill reaches 73 percent, the average stands at 55 and the limit at 91. The
    // average is at two thirds only when it sets the span itself. The tiny floor under the value
    // keeps the span above zero for the divisions below.
    if (showsAverage())
        span = std::max(span, m_average * 1.5);
    if (compared && m_limit > 0)
        span = std::max(span, m_limit * 1.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(52, 60, 68));
    painter.drawRoundedRect(all, 4, 4);
    painter.setBrush(fillColour());
    painter.drawRoundedRect(QRectF(all.x(), all.y(), all.width() * std::min(1.0, m_value / span), all.height()), 4, 4);
    // Uses the final span, so it must come after the steps above. The line runs the widget's full
    // height and stands out two pixels above and below the bar.
    const auto mark = [&](double at, const QColor &colour) {
        const double x = all.x() + all.width() * (at / span);
        painter.setPen(QPen(colour, 3));
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    };
    if (compared && m_limit > 0)
        mark(m_limit, LimitColour);
    // Drawn last, so the average stays visible where it meets the limit.
    if (showsAverage())
        mark(m_average, Qt::white);
}
