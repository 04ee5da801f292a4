/*
 * Measures how many millimetres a pixel covers from a picture of a checkerboard, judges whether
 * such a scale is plausible, and turns the result into text attributes and back. calibrateScale
 * goes from a grey picture to corners, from these to a homography onto the floor, and from that to
 * the scale at the card's centre. Both it and scaleFromAttributes write to the caller's
 * calibration only after the last check, so a failure leaves the old one intact.
 */
#include "tracking/scalecalibration.h"

#include <QStringList>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace {

// Corners further than this from the flat grid the homography describes are no card lying flat.
constexpr double largestResidualPixels = 2.0;

} // namespace

// A picture 1280 pixels wide gets 288 / 1280 = 0.225. A width that is not positive gives 0, which
// isSaneScale refuses.
double defaultMmPerPixel(int pictureWidth)
{
    return pictureWidth > 0 ? defaultFieldWidthMm / pictureWidth : 0;
}

// Judges the floor the whole width would span, not the scale alone: 0.15 passes at 1920 pixels
// (288 mm) but not at 100 (15 mm).
bool isSaneScale(double mmPerPixel, int pictureWidth)
{
    if (!std::isfinite(mmPerPixel) || pictureWidth <= 0 || pictureWidth > LargestCameraSide)
        return false;
    const double across = mmPerPixel * pictureWidth;
    return across >= smallestFieldWidthMm && across <= largestFieldWidthMm;
}

QString insaneScaleReason(double mmPerPixel, int pictureWidth)
{
    // The width comes first, as in isSaneScale, because a span computed from a senseless width
    // would explain nothing.
    if (pictureWidth <= 0 || pictureWidth > LargestCameraSide)
        return QStringLiteral("a picture %1 pixels wide: no camera gives one (1 to %2 expected)").arg(pictureWidth).arg(LargestCameraSide);
    return QStringLiteral("%1 mm per pixel across %2 pixels spans %3 mm: from %4 to %5 mm expected")
        .arg(QString::number(mmPerPixel, 'g', 6))
        .arg(pictureWidth)
        .arg(QString::number(mmPerPixel * pictureWidth, 'g', 6))
        .arg(smallestFieldWidthMm)
        .arg(largestFieldWidthMm);
}

CalibrationOutcome calibrateScale(const cv::Mat &picture, ScaleCalibration *calibration)
{
    if (picture.empty() || picture.depth() != CV_8U)
        return CalibrationOutcome::NoPicture;
    cv::Mat grey;
    switch (picture.channels()) {
    case 1:
        // Shares the caller's pixels instead of copying them, so grey must only be read from here
        // on.
        grey = picture;
        break;
    case 3:
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
        break;
    case 4:
        cv::cvtColor(picture, grey, cv::COLOR_BGRA2GRAY);
        break;
    default:
        return CalibrationOutcome::NoPicture;
    }
    // Inner corners lie between squares, hence one fewer each way: 8 x 5, 40 in all.
    const cv::Size corners(ScaleCard::squaresAcross - 1, ScaleCard::squaresDown - 1);
    std::vector<cv::Point2f> found;
    // A plain threshold first, on the whole picture; then, for uneven light, an adaptive one on a
    // picture of half the size, where a card partly out of sight is given up on within a second
    // (on the whole picture that can take minutes).
    bool seen = cv::findChessboardCorners(grey, corners, found, cv::CALIB_CB_NORMALIZE_IMAGE | cv::CALIB_CB_FAST_CHECK);
    if (!seen) {
        cv::Mat half;
        cv::resize(grey, half, cv::Size(grey.cols / 2, grey.rows / 2), 0, 0, cv::INTER_AREA);
        seen = cv::findChessboardCorners(half, corners, found,
                                         cv::CALIB_CB_ADAPTIVE_THRESH | cv::CALIB_CB_NORMALIZE_IMAGE | cv::CALIB_CB_FAST_CHECK
                                             | cv::CALIB_CB_FILTER_QUADS);
        // Whole coordinates are pixel centres, so pixel 0 of the half picture covers pixels 0 and
        // 1 of the full one, centred at 0.5: (0 + 0.5) * 2 - 0.5. Plain doubling would shift every
        // corner by half a pixel.
        for (cv::Point2f &p : found)
            p = (p + cv::Point2f(0.5f, 0.5f)) * 2.0f - cv::Point2f(0.5f, 0.5f);
    }
    if (!seen || int(found.size()) != corners.area())
        return CalibrationOutcome::CardNotFound;
    // The search window: a little under half the smallest distance between neighbouring corners.
    double nearest = HUGE_VAL;
    for (int row = 0; row < corners.height; ++row) {
        for (int col = 0; col + 1 < corners.width; ++col) {
            const cv::Point2f d = found[size_t(row * corners.width + col + 1)] - found[size_t(row * corners.width + col)];
            nearest = std::min(nearest, double(std::hypot(d.x, d.y)));
        }
    }
    // Corners 20 pixels apart give 8, a window 17 pixels wide that stays clear of the next corner.
    // The bounds keep it usable for very small and very large cards.
    const int half = std::clamp(int(nearest * 0.4), 2, 11);
    // Refines on the full picture even when the corners came from the half-size one, which
    // recovers the precision lost there.
    cv::cornerSubPix(grey, found, cv::Size(half, half), cv::Size(-1, -1),
                     cv::TermCriteria(cv::TermCriteria::EPS + cv::TermCriteria::COUNT, 40, 0.01));

    // The floor positions must follow the order of the found corners, row by row. The first corner
    // becomes the origin, and the grid spans 70 x 40 mm.
    std::vector<cv::Point2f> floor;
    for (int row = 0; row < corners.height; ++row) {
        for (int col = 0; col < corners.width; ++col)
            floor.emplace_back(float(col * ScaleCard::squareMm), float(row * ScaleCard::squareMm));
    }
    // Method 0 fits all the corners by least squares without discarding outliers, so a misplaced
    // corner shows up in the check below.
    const cv::Mat h = cv::findHomography(found, floor, 0);
    if (h.empty())
        return CalibrationOutcome::CardNotFound;
    const cv::Matx33d homography(h);
    // Every corner must sit on the flat grid: map the grid back into the picture and compare.
    const cv::Matx33d inverse = homography.inv();
    // Dividing by the third component gives pixels. One corner off by more than the limit is
    // enough to refuse the card.
    for (size_t i = 0; i < found.size(); ++i) {
        const cv::Vec3d back = inverse * cv::Vec3d(floor[i].x, floor[i].y, 1.0);
        if (std::hypot(back[0] / back[2] - found[i].x, back[1] / back[2] - found[i].y) > largestResidualPixels)
            return CalibrationOutcome::CardNotFound;
    }
    // The scale where the card's centre lies: the square root of the area a pixel covers there.
    const cv::Vec3d middle = inverse * cv::Vec3d((corners.width - 1) * ScaleCard::squareMm / 2,
                                                 (corners.height - 1) * ScaleCard::squareMm / 2, 1.0);
    // The middle of the grid, (35, 20) mm, as a pixel position; under perspective it need not be
    // the average of the corners.
    const cv::Point2d centre(middle[0] / middle[2], middle[1] / middle[2]);
    const cv::Vec3d mapped = homography * cv::Vec3d(centre.x, centre.y, 1.0);
    const double w = mapped[2];
    const double u = mapped[0] / w;
    const double v = mapped[1] / w;
    // The derivatives of the floor position by the pixel position at the centre, by the quotient
    // rule. Their determinant is the area one pixel covers: 0.04 square millimetres gives 0.2 mm
    // per pixel. Its sign only tells whether the view is mirrored, so it is dropped.
    const double j11 = (homography(0, 0) - u * homography(2, 0)) / w;
    const double j12 = (homography(0, 1) - u * homography(2, 1)) / w;
    const double j21 = (homography(1, 0) - v * homography(2, 0)) / w;
    const double j22 = (homography(1, 1) - v * homography(2, 1)) / w;
    const double mmPerPixel = std::sqrt(std::fabs(j11 * j22 - j12 * j21));
    if (!isCameraPictureSize(picture.cols, picture.rows) || !isSaneScale(mmPerPixel, picture.cols))
        return CalibrationOutcome::CardNotFound;
    calibration->picture = picture.size();
    calibration->mmPerPixel = mmPerPixel;
    calibration->floorHomography = homography;
    return CalibrationOutcome::Calibrated;
}

QMap<QString, QString> scaleAttributes(const ScaleCalibration &calibration)
{
    QMap<QString, QString> attributes;
    attributes.insert(QStringLiteral("mm_per_pixel"), QString::number(calibration.mmPerPixel, 'g', 10));
    attributes.insert(QStringLiteral("picture"),
                      QStringLiteral("%1x%2").arg(calibration.picture.width).arg(calibration.picture.height));
    QStringList numbers;
    // Row by row, the order in which scaleFromAttributes reads them back.
    for (int i = 0; i < 9; ++i)
        numbers.append(QString::number(calibration.floorHomography.val[i], 'g', 12));
    attributes.insert(QStringLiteral("homography"), numbers.join(QLatin1Char(' ')));
    return attributes;
}

bool scaleFromAttributes(const QMap<QString, QString> &attributes, ScaleCalibration *calibration)
{
    ScaleCalibration read;
    bool ok = false;
    read.mmPerPixel = attributes.value(QStringLiteral("mm_per_pixel")).toDouble(&ok);
    if (!ok)
        return false;
    const QStringList size = attributes.value(QStringLiteral("picture")).split(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    // Must come before the parts are indexed, since a malformed text may split into fewer than
    // two.
    if (size.size() != 2)
        return false;
    read.picture = cv::Size(size[0].toInt(&widthOk), size[1].toInt(&heightOk));
    if (!widthOk || !heightOk || !read.isValid())
        return false;
    const QStringList numbers = attributes.value(QStringLiteral("homography")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numbers.size() != 9)
        return false;
    for (int i = 0; i < 9; ++i) {
        read.floorHomography.val[i] = numbers[i].toDouble(&ok);
        if (!ok || !std::isfinite(read.floorHomography.val[i]))
            return false;
    }
    *calibration = read;
    return true;
}
