#pragma once

#include <opencv2/core.hpp>

// The two instruments in a simulated camera's picture: grey shafts entering from beyond the
// picture's lower corners, each with jaws at its tip and a band of tape just behind them (green on
// the left instrument, magenta on the right). Their tips follow a script that loops every
// loopSeconds: moves with a minimum-jerk profile, still phases of 0.3 to 3 s, one excursion of the
// left instrument out of the picture, and a stretch in which the shafts cross each other. The
// right instrument is drawn over the left one.
//
// The scene is laid out for a picture of 1920x1080 at 0.15 mm per pixel (shafts 5 mm thick, bands
// 15 mm long behind 10 mm jaws) and stretched to other sizes.
namespace SimulatedInstruments {

constexpr double loopSeconds = 30.0;

// Where a band truly is: its centre in pixels of the picture (pixel centres at whole numbers), and
// how much of it can be seen (the share of its area inside the picture and not covered by the
// other instrument, 0 to 1).
struct Band {
    cv::Point2d centre;
    double visible = 0;
};

struct Truth {
    Band left;
    Band right;
};

// The truth of a picture of that size at that time (seconds from the start of the stream).
Truth truth(const cv::Size &picture, double seconds);

// Draws both instruments into a picture (blue, green, red) of that size, of which `bgr` holds the
// rows from firstRow on.
void draw(cv::Mat &bgr, const cv::Size &picture, double seconds, int firstRow = 0);

// The first row of the picture either instrument reaches at that time (the picture's height when
// neither is in it).
int topRow(const cv::Size &picture, double seconds);

} // namespace SimulatedInstruments
