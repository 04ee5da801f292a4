#pragma once

// The one-euro filter (Casiez, Roussel and Vogel, CHI 2012) on a point of the picture: a low-pass
// filter whose cut-off rises with the point's speed, so a still point's jitter is smoothed away
// while a moving point is followed with little lag. One cut-off for both coordinates, taken from
// the speed of the point, so a diagonal movement is smoothed like a straight one.
class OneEuroFilter
{
public:
    // minimumCutoff in hertz (the cut-off of a still point), beta in hertz per unit of speed,
    // derivativeCutoff in hertz (the smoothing of the speed estimate).
    OneEuroFilter(double minimumCutoff, double beta, double derivativeCutoff);

    // The smoothed point for a new measurement `seconds` after the previous one (the first
    // measurement after a reset passes unchanged).
    void filter(double x, double y, double seconds, double *outX, double *outY);
    void reset() { m_started = false; }

private:
    static double smoothingFactor(double cutoff, double seconds);

    double m_minimumCutoff;
    double m_beta;
    double m_derivativeCutoff;
    bool m_started = false;
    double m_x = 0;
    double m_y = 0;
    double m_dx = 0;
    double m_dy = 0;
};
