#pragma once

#include <QColor>
#include <QWidget>

// One small dot per instrument (left, then right) in the corner of a training: filled in the
// band's colour while the band is seen, hollow while it is not, so a trainee sees at once that a
// band is missing or badly lit.
class InstrumentDots : public QWidget
{
    Q_OBJECT
public:
    explicit InstrumentDots(QWidget *parent = nullptr);

    // seen: bit 0 the left band, bit 1 the right; a negative value shows both hollow.
    void setState(int seen, const QColor &left, const QColor &right);
    int seen() const { return m_seen; }

    static constexpr int diameter = 18;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_seen = 0;
    QColor m_left;
    QColor m_right;
};
