#pragma once

#include <QColor>
#include <QWidget>

// One marker per instrument (left, then right) in the corner of a training, labelled L and R:
// filled in the band's colour while the band is seen; grey, struck through and named "lost"
// while it is not, so a trainee sees from the box that a band is missing or badly lit. Each
// marker keeps its place whatever it shows.
class InstrumentDots : public QWidget
{
    Q_OBJECT
public:
    explicit InstrumentDots(QWidget *parent = nullptr);

    // seen: bit 0 the left band, bit 1 the right; a negative value: nothing tracked yet, both
    // shown grey without a word.
    void setState(int seen, const QColor &left, const QColor &right);
    int seen() const { return m_seen; }
    bool tracking() const { return m_tracking; }
    // The marker's middle, in the widget: i = 0 for the left, 1 for the right.
    QPoint markerCentre(int i) const;

    static constexpr int diameter = 48;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_seen = 0;
    bool m_tracking = false;
    QColor m_left;
    QColor m_right;
};
