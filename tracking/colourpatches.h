#pragma once

#include "tracking/markercolour.h"

#include <opencv2/core.hpp>

#include <vector>

// The patches of a band's colour in a picture, for showing a trainee what the station sees while
// the instruments are set up: the band itself, and anything else in the box that wears its
// colour (a peg, a ring, gauze) and could be taken for it.
struct ColourPatch {
    cv::RotatedRect box; // in pixels of the camera's full-size picture
    int cells = 0;       // its size, in cells of an eighth of the picture's width and height
    bool taken = false;  // the patch the tracked band lies in
};

// The patches of at least minCells cells of `colour` in `picture` (blue, green, red, x, four
// bytes a pixel; at any size), looked at in cells of an eighth of fullSize (the camera's picture,
// which the boxes are given in). The patch holding `band` (full-size pixels), when bandSeen, is
// the taken one.
std::vector<ColourPatch> colourPatches(const cv::Mat &picture, const MarkerColour &colour, const cv::Size &fullSize,
                                       bool bandSeen, const cv::Point2d &band, int minCells = 4);

// How many of the patches are no band: those not taken of at least lookalikeCells cells.
int lookalikeCount(const std::vector<ColourPatch> &patches, int lookalikeCells = 6);
