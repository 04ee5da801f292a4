#pragma once

#include "history/traininglog.h"

#include <QColor>
#include <QPolygonF>
#include <QVector>
#include <QWidget>

#include <memory>

// The stretches of an instrument's path over a whole track, each a polyline of the band's
// positions while it was seen, fitted into `into` (the track's picture of `picture`'s size drawn
// there with its proportions kept); points closer than `closest` to the last one kept are passed
// over.
QVector<QPolygonF> pathStretches(const QVector<TrackSample> &samples, Instrument instrument, const QSize &picture,
                                 const QRectF &into, double closest = 1.5);

// A small picture of where one instrument went during a training: the picture's frame, and the
// band's path in its colour, from a hollow ring where it started to a dot where it ended. Greyed
// while the figures are uncertain; "not seen" without any path.
class PathPicture : public QWidget
{
    Q_OBJECT
public:
    explicit PathPicture(QWidget *parent = nullptr);

    void setPath(std::shared_ptr<const TrainingPaths> paths, Instrument instrument, bool greyed);
    bool greyed() const { return m_greyed; }
    // The colour the path is drawn in.
    QColor pathColour() const;
    // How many stretches are drawn at the widget's size.
    int stretches() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF pictureRect() const;

    std::shared_ptr<const TrainingPaths> m_paths;
    Instrument m_instrument = Instrument::Left;
    bool m_greyed = false;
};

// A motion figure as a bar: filled to the figure, with a white mark at the trainee's own average
// and a red one at the task's limit; green when better than the average, amber when worse, grey
// when the figure is uncertain (then neither mark is drawn).
class FigureBar : public QWidget
{
    Q_OBJECT
public:
    enum Tone { Plain, Better, Worse, Greyed };

    explicit FigureBar(QWidget *parent = nullptr);

    // Values on one scale (any unit; a missing average or limit is NaN or 0).
    void setFigure(double value, double average, double limit, Tone tone);
    Tone tone() const { return m_tone; }
    bool showsAverage() const;
    QColor fillColour() const;

    static constexpr int barHeight = 14;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
    double m_average = 0;
    double m_limit = 0;
    Tone m_tone = Plain;
};
