#pragma once

#include <QString>

#include <opencv2/core.hpp>

// How a simulated camera's scene looks: the plain scene (flat bands on a green field, no blur,
// noise or lighting), or a box as trainees have them: a peg board in perspective with pegs and rubber objects in assorted colours (green
// and pink among them, close to the default bands' hues), a lamp beside the lens whose light falls
// off toward the corners, tape on round shafts (shaded, with a highlight that moves as the shaft
// turns), motion blur over the exposure, bands smaller further from the camera and sensor noise
// that changes every frame; the rest of the fields say how the box looks.
struct SimulatedLook {
    bool plain = true;         // scene=plain; scene=box (or any of the options below) the box
    double lamp = 1.0;         // lamp=P: the lamp's level, P percent (10-150)
    bool gain = true;          // gain=off: the camera does not raise a dim picture (auto: up to 3x)
    int lightKelvin = 4600;    // light=K: the lamp's colour (2500-9000); the camera is balanced for 4600 K
    double vignette = 0.45;    // vignette=F: light lost toward the corners (0-0.9)
    bool drift = false;        // drift: auto exposure and white balance wander by up to 12 and 6 %
    double noise = 2.5;        // noise=SIGMA: the sensor's noise in levels (0-20), more with gain
    cv::Scalar leftBand {60, 190, 40};   // left=COLOUR: green (blue, green, red)
    cv::Scalar rightBand {200, 50, 210}; // right=COLOUR: magenta
    double bandScale = 1.0;    // band=F: bands F times their length and width (0.3-2)
    double exposureMs = 8;     // exposure=MS: the exposure a frame's blur covers (0-40)
    double speed = 1.0;        // speed=F: the instruments' script played F times as fast (0.25-4)
    double gloss = 0.5;        // gloss=F: the tape's shine (0 matte - 1 glossy)

    // The illumination's gain on blue, green and red at a point of the picture (0-1 coordinates),
    // with the camera's gain and balance as they are set.
    cv::Vec3d light(double u, double v) const;
    // The camera's overall gain on blue, green and red: the share of light() that does not depend
    // on the place.
    cv::Vec3d cameraGain() const;
    // How the camera's auto exposure and white balance have wandered from cameraGain() at that
    // time (seconds; all 1 without drift).
    cv::Vec3d driftAt(double seconds) const;
    // A text that names the look (equal looks, equal keys).
    QString key() const;
};

// A colour of tape by name (green, magenta, pink, blue, yellow, orange, red, cyan, violet) or as
// RRGGBB in hexadecimal; false for anything else.
bool parseTapeColour(const QString &text, cv::Scalar *bgr);

// The two instruments in a simulated camera's picture: grey shafts entering from beyond the
// picture's lower corners, each with jaws at its tip and a band of tape just behind them (green on
// the left instrument, magenta on the right). Their tips follow a script that loops every
// loopSeconds: moves with a minimum-jerk profile, still phases of 0.3 to 3 s, one excursion of the
// left instrument out of the picture, and a stretch in which the shafts cross each other. The
// right instrument is drawn over the left one.
//
// The scene is laid out for a picture of 1920x1080 at 0.15 mm per pixel (shafts 5 mm thick, bands
// 15 mm long behind 10 mm jaws, near the board's middle) and stretched to other sizes.
namespace SimulatedInstruments {

constexpr double loopSeconds = 30.0;

// Where a band truly is: the centre of its visible part in pixels of the picture (pixel centres
// at whole numbers), and how much of it can be seen (the share of its area inside the picture and
// not covered by the other instrument, 0 to 1). The centre is the band's own while none of it is
// in sight.
struct Band {
    cv::Point2d centre;
    double visible = 0;
};

// A band counts as in sight while at least this share of it is.
constexpr double leastInSight = 1.0 / 3.0;

struct Truth {
    Band left;
    Band right;
};

// The truth of a picture of that size at that time (seconds from the start of the stream), the
// middle of the frame's exposure.
Truth truth(const cv::Size &picture, double seconds, const SimulatedLook &look = SimulatedLook());

// Draws both instruments into a picture (blue, green, red) of that size, of which `bgr` holds the
// rows from firstRow on.
void draw(cv::Mat &bgr, const cv::Size &picture, double seconds, int firstRow = 0,
          const SimulatedLook &look = SimulatedLook());

// The first row of the picture either instrument reaches at that time (the picture's height when
// neither is in it).
int topRow(const cv::Size &picture, double seconds, const SimulatedLook &look = SimulatedLook());

// The instrument's tip's speed at that time, in pixels of a 1920x1080 picture per second.
double tipSpeed(int instrument, double seconds, const SimulatedLook &look = SimulatedLook());

} // namespace SimulatedInstruments
