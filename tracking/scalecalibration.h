#pragma once

#include "frames/frames.h"

#include <QMap>
#include <QString>

#include <opencv2/core.hpp>

// The printed scale card: a checkerboard of 9 x 6 squares of 10 mm (8 x 5 inner corners) and a
// 50 mm check line that shows whether it was printed at the right size.
namespace ScaleCard {
constexpr int squaresAcross = 9;
constexpr int squaresDown = 6;
constexpr double squareMm = 10.0;
constexpr double checkLineMm = 50.0;
} // namespace ScaleCard

// Without a calibration a camera's picture is taken to span this much of the box floor across
// its width: 0.15 mm per pixel of a 1920-pixel-wide picture. Distances measured with it are
// approximate (shown with "≈").
constexpr double defaultFieldWidthMm = 288.0;
double defaultMmPerPixel(int pictureWidth);

// The floor a box camera's picture can span across its width: from 20 mm (a camera close over a
// small field) to 2 m. A scale outside this range (from a damaged file, or given by hand) is no
// camera's and is refused; so is a picture larger than a camera gives (LargestCameraSide).
constexpr double smallestFieldWidthMm = 20.0;
constexpr double largestFieldWidthMm = 2000.0;
bool isSaneScale(double mmPerPixel, int pictureWidth);
// "0.0001 mm per pixel across 1280 pixels spans 0.128 mm: from 20 to 2000 mm expected", for a
// scale isSaneScale refuses.
QString insaneScaleReason(double mmPerPixel, int pictureWidth);

// A camera's scale, measured from a picture of the card lying on the box floor: millimetres per
// pixel where the card lies, and the homography from picture pixels to floor millimetres.
struct ScaleCalibration {
    cv::Size picture;            // the size of the picture it was measured in
    double mmPerPixel = 0;
    cv::Matx33d floorHomography = cv::Matx33d::eye();

    bool isValid() const { return isCameraPictureSize(picture.width, picture.height) && isSaneScale(mmPerPixel, picture.width); }
    // Millimetres per pixel of the same view in a picture `width` pixels wide.
    double mmPerPixelAt(int width) const { return width > 0 ? mmPerPixel * picture.width / width : 0; }
};

enum class CalibrationOutcome {
    Calibrated,
    NoPicture,    // nothing to look at (an empty or unreadable picture)
    CardNotFound, // the card's squares are not all in the picture, or not as a flat grid
};

// Finds the card's inner corners (cv::findChessboardCorners, refined with cv::cornerSubPix) in a
// picture (blue, green, red with or without a fourth byte, or grey) and measures the scale at the
// card's centre. On any outcome but Calibrated, calibration is left as it was. A picture without
// the card can take up to a second of CPU: not for the GUI thread.
CalibrationOutcome calibrateScale(const cv::Mat &picture, ScaleCalibration *calibration);

// The calibration as the attributes it is remembered with per camera (under the name "scale"), and
// back (false when one is missing or makes no sense: a picture no camera gives, a scale outside
// the sane range, a homography that is not finite).
constexpr const char *scaleSettingName = "scale";
QMap<QString, QString> scaleAttributes(const ScaleCalibration &calibration);
bool scaleFromAttributes(const QMap<QString, QString> &attributes, ScaleCalibration *calibration);
