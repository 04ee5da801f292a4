/*
 * Shrinks a picture to a coarse grid, marks the cells whose averaged colour is the marker's, and
 * turns each connected group that is large enough into a rotated box in full-size pixels.
 * colourPatches() then flags at most one patch, the nearest within reach of the tracked band, and
 * lookalikeCount() counts the big ones without that flag. Nothing is kept between calls.
 */
#include "tracking/colourpatches.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

std::vector<ColourPatch> colourPatches(const cv::Mat &picture, const MarkerColour &colour, const cv::Size &fullSize,
                                       bool bandSeen, const cv::Point2d &band, int minCells)
{
    std::vector<ColourPatch> patches;
    if (picture.empty() || picture.type() != CV_8UC4 || fullSize.empty())
        return patches;
    // A full size under 8 pixels would give no cells, hence the floor of 1; 1920 by 1080 gives 240
    // by 135.
    const cv::Size grid(std::max(1, fullSize.width / 8), std::max(1, fullSize.height / 8));
    cv::Mat cells;
    cv::resize(picture, cells, grid, 0, 0, cv::INTER_AREA);
    cv::Mat mask(grid, CV_8U);
    for (int y = 0; y < grid.height; ++y) {
        const cv::Vec4b *row = cells.ptr<cv::Vec4b>(y);
        uint8_t *out = mask.ptr<uint8_t>(y);
        for (int x = 0; x < grid.width; ++x) {
            int h = 0, s = 0, v = 0;
            hsvOf(row[x][0], row[x][1], row[x][2], &h, &s, &v);
            out[x] = colour.contains(h, s, v) ? 255 : 0;
        }
    }
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    // The true cell size, since the division by 8 drops a remainder: 1084 lines make 135 cells of
    // about 8.03 pixels.
    const double sx = double(fullSize.width) / grid.width;
    const double sy = double(fullSize.height) / grid.height;
    const cv::Point bandCell(int(band.x / sx), int(band.y / sy));
    int nearest = -1;
    double nearestDistance = 0;
    // Label 0 is the background, so patches start at 1.
    for (int label = 1; label < count; ++label) {
        const int area = stats.at<int>(label, cv::CC_STAT_AREA);
        if (area < minCells)
            continue;
        const cv::Rect bounds(stats.at<int>(label, cv::CC_STAT_LEFT), stats.at<int>(label, cv::CC_STAT_TOP),
                              stats.at<int>(label, cv::CC_STAT_WIDTH), stats.at<int>(label, cv::CC_STAT_HEIGHT));
        std::vector<cv::Point2f> corners;
        for (int y = bounds.y; y < bounds.y + bounds.height; ++y) {
            const int *row = labels.ptr<int>(y);
            for (int x = bounds.x; x < bounds.x + bounds.width; ++x) {
                if (row[x] != label)
                    continue;
                // The cell's corners, in full-size pixels.
                for (const cv::Point2f &corner : {cv::Point2f(x, y), cv::Point2f(x + 1, y), cv::Point2f(x, y + 1), cv::Point2f(x + 1, y + 1)})
                    corners.emplace_back(float(corner.x * sx), float(corner.y * sy));
            }
        }
        ColourPatch patch;
        patch.box = cv::minAreaRect(corners);
        patch.cells = area;
        patches.push_back(patch);
        // The band lies in its patch, or beside it (the smoothed point lags a moving band).
        if (bandSeen) {
            const cv::Point2d centre(centroids.at<double>(label, 0), centroids.at<double>(label, 1));
            const double distance = std::hypot(centre.x - bandCell.x, centre.y - bandCell.y);
            // Measured in cells from the patch's centroid: one 8 cells wide and 3 high reaches
            // 0.75 * 8 + 2 = 8 cells.
            const double reach = 0.75 * std::max(bounds.width, bounds.height) + 2;
            if (distance <= reach && (nearest < 0 || distance < nearestDistance)) {
                // An index into patches, not the label, as groups that are too small were skipped.
                nearest = int(patches.size()) - 1;
                nearestDistance = distance;
            }
        }
    }
    if (nearest >= 0)
        patches[size_t(nearest)].taken = true;
    return patches;
}

int lookalikeCount(const std::vector<ColourPatch> &patches, int lookalikeCells)
{
    // With no band seen no patch is taken, so the band's own patch counts too if it is large
    // enough.
    return int(std::count_if(patches.begin(), patches.end(),
                             [lookalikeCells](const ColourPatch &p) { return !p.taken && p.cells >= lookalikeCells; }));
}
