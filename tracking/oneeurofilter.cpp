/*
 * Smooths a point in two low-pass stages: the velocity first, whose length sets the cut-off, then
 * the position with that cut-off, so each call builds on the state the previous one left.
 */
#include "tracking/oneeurofilter.h"

#include <cmath>

OneEuroFilter::OneEuroFilter(double minimumCutoff, double beta, double derivativeCutoff)
    : m_minimumCutoff(minimumCutoff)
    , m_beta(beta)
    , m_derivativeCutoff(derivativeCutoff)
{
}

double OneEuroFilter::smoothingFactor(double cutoff, double seconds)
{
    // The weight of the new value: a cut-off of 1 Hz at 1/30 s gives tau 0.159 and a weight of
    // about 0.17.
    const double tau = 1.0 / (2.0 * M_PI * cutoff);
    return 1.0 / (1.0 + tau / seconds);
}

void OneEuroFilter::filter(double x, double y, double seconds, double *outX, double *outY)
{
    // After the first point, a zero, negative or NaN interval repeats the last smoothed point and
    // leaves the state alone.
    if (!m_started || !(seconds > 0)) {
        if (!m_started) {
            m_x = x;
            m_y = y;
            m_dx = 0;
            m_dy = 0;
            m_started = true;
        }
        *outX = m_x;
        *outY = m_y;
        return;
    }
    const double d = smoothingFactor(m_derivativeCutoff, seconds);
    m_dx += d * ((x - m_x) / seconds - m_dx);
    m_dy += d * ((y - m_y) / seconds - m_dy);
    const double cutoff = m_minimumCutoff + m_beta * std::hypot(m_dx, m_dy);
    const double a = smoothingFactor(cutoff, seconds);
    m_x += a * (x - m_x);
    m_y += a * (y - m_y);
    *outX = m_x;
    *outY = m_y;
}
