#include "tracking/instrumenttracker.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The one-euro filter's settings, for positions in pixels of a picture 1080 lines high: a still
// band's jitter is smoothed below 1 Hz, a band moving at 100 px/s is followed at 26 Hz.
constexpr double minimumCutoff = 1.0;
constexpr double speedCoefficient = 0.25;
constexpr double derivativeCutoff = 8.0;
constexpr double referenceLines = 1080.0;

// The whole-picture search looks at every fourth cell of the half-size grid in each direction.
constexpr int coarseStep = 4;
// Window sides, in cells of the half-size grid: the band's size, a margin on each side for the
// prediction's error, and the distance it predicts the band to move (a band cut by the window's
// edge is looked for again in a window twice as large). Sides go in steps of 16 cells, so the
// masks keep their size from frame to frame.
constexpr double smallestWindow = 48;
constexpr double largestWindow = 320;
constexpr double windowMargin = 16;

double windowSide(double extent, double moved)
{
    const double side = std::clamp(extent + 2 * windowMargin + moved, smallestWindow, largestWindow);
    return std::ceil(side / 16) * 16;
}
// A prediction from positions older than this is no better than the last position.
constexpr qint64 stalePositionMs = 300;

struct AreaBounds {
    int least;
    int largest;
};

// A band covers at least a 40000th of the picture (about 50 pixels of a 1080p picture, a 10 mm
// band seen from 40 cm away) and at most a 25th; other patches of its colour are not the band.
AreaBounds areaBounds(int cells)
{
    return {std::max(4, cells / 40000), std::max(16, cells / 25)};
}


} // namespace

// How the frame's colours are laid out, as a grid of cells of half the frame's width and height:
// what each cell reads, and where its centre lies in the full-size picture.
struct InstrumentTracker::Grid {
    const TrackerFrame *frame = nullptr;
    bool planes = false;
    bool chromaFullHeight = false; // 4:2:2: chroma rows at the luma's height
    int step = 1;                  // picture pixels per cell
    int cols = 0;
    int rows = 0;
    double scaleX = 1;
    double scaleY = 1;
    double offsetX = 0;
    double offsetY = 0;
    MarkerColourTable::Layout layout = MarkerColourTable::Bgr;

    bool make(const TrackerFrame &f)
    {
        frame = &f;
        cv::Size source;
        if (f.hasPlanes() && f.luma.type() == CV_8UC1 && f.blue.type() == CV_8UC1 && f.red.type() == CV_8UC1
            && f.blue.size() == f.red.size() && f.luma.cols >= 2 && f.luma.rows >= 2) {
            planes = true;
            source = f.luma.size();
            chromaFullHeight = f.blue.rows >= f.luma.rows;
            cols = std::min(f.blue.cols, f.luma.cols / 2);
            rows = chromaFullHeight ? std::min(f.blue.rows, f.luma.rows) / 2 : std::min(f.blue.rows, f.luma.rows / 2);
            layout = f.limitedRange ? MarkerColourTable::YccLimitedRange : MarkerColourTable::YccFullRange;
        } else if (!f.picture.empty() && f.picture.type() == CV_8UC4) {
            planes = false;
            source = f.picture.size();
            step = source.width >= 1280 ? 2 : 1;
            cols = source.width / step;
            rows = source.height / step;
            layout = MarkerColourTable::Bgr;
        } else {
            return false;
        }
        if (cols < 8 || rows < 8)
            return false;
        const cv::Size full = f.fullSize.empty() ? source : f.fullSize;
        const double kx = double(full.width) / source.width;
        const double ky = double(full.height) / source.height;
        // Cell (cx, cy) reads source pixel (a cx + b, ...); a source pixel's centre p lies at
        // (p + 0.5) k - 0.5 in the full-size picture.
        const double ax = planes ? 2 : step;
        const double bx = planes ? 0.5 : 0; // chroma sits between its two luma columns
        const double ay = planes ? 2 : step;
        const double by = planes && !chromaFullHeight ? 0.5 : 0;
        scaleX = ax * kx;
        offsetX = (bx + 0.5) * kx - 0.5;
        scaleY = ay * ky;
        offsetY = (by + 0.5) * ky - 0.5;
        return true;
    }

    cv::Point2d toFull(const cv::Point2d &cell) const { return {cell.x * scaleX + offsetX, cell.y * scaleY + offsetY}; }
    cv::Point2d toCell(const cv::Point2d &full) const { return {(full.x - offsetX) / scaleX, (full.y - offsetY) / scaleY}; }
    double fullHeight() const { return rows * scaleY; }

    // For the cells of `area`, every `every`-th in each direction: the level of a band's colour
    // (2 held strongly, 1 held, 0 not) from that band's table of levels, for `count` bands at once
    // (each cell is read once); with strongOnly, 2 where it is held strongly and 0 elsewhere.
    void classify(const cv::Rect &area, int every, const uint8_t *const *levels, cv::Mat *masks, int count,
                  bool strongOnly) const
    {
        const uint8_t keep = strongOnly ? 2 : 3;
        const int outCols = (area.width + every - 1) / every;
        const int outRows = (area.height + every - 1) / every;
        for (int k = 0; k < count; ++k)
            masks[k].create(outRows, outCols, CV_8UC1);
        const auto put = [&](int j, int i, int index) {
            for (int k = 0; k < count; ++k)
                masks[k].ptr<uint8_t>(j)[i] = levels[k][index] & keep;
        };
        for (int j = 0; j < outRows; ++j) {
            const int cy = area.y + j * every;
            if (planes) {
                const int chromaRow = chromaFullHeight ? 2 * cy : cy;
                const uint8_t *luma = frame->luma.ptr<uint8_t>(2 * cy) + 2 * area.x;
                const uint8_t *blue = frame->blue.ptr<uint8_t>(chromaRow) + area.x;
                const uint8_t *red = frame->red.ptr<uint8_t>(chromaRow) + area.x;
                for (int i = 0; i < outCols; ++i) {
                    const int c = i * every;
                    put(j, i, (luma[2 * c] >> 3) << 10 | (blue[c] >> 3) << 5 | (red[c] >> 3));
                }
            } else {
                const uint8_t *pixel = frame->picture.ptr<uint8_t>(cy * step) + 4 * step * area.x;
                const int stride = 4 * step * every;
                for (int i = 0; i < outCols; ++i, pixel += stride)
                    put(j, i, (pixel[0] >> 3) << 10 | (pixel[1] >> 3) << 5 | (pixel[2] >> 3));
            }
        }
    }
};

struct InstrumentTracker::Found {
    cv::Point2d centre;     // full-size pixels
    double area = 0;        // cells
    double extent = 0;      // cells
    bool touchesPicture = false;
    bool touchesWindow = false;
};

InstrumentTracker::State::State()
    : filter(minimumCutoff, speedCoefficient, derivativeCutoff)
{
}

InstrumentTracker::InstrumentTracker() = default;

void InstrumentTracker::setColours(const MarkerColour &left, const MarkerColour &right)
{
    m_colours.setColours(left, right);
}

void InstrumentTracker::reset()
{
    m_states = {};
}

TrackSample InstrumentTracker::track(const TrackerFrame &frame, qint64 tMs)
{
    TrackSample sample;
    sample.tMs = tMs;
    Grid grid;
    if (!grid.make(frame)) {
        for (State &state : m_states)
            state.seen = false;
        return sample;
    }
    m_levels = {m_colours.levels(grid.layout, Instrument::Left), m_colours.levels(grid.layout, Instrument::Right)};
    m_coarseReady = false;
    sample.left = trackOne(grid, 0, m_states[0], tMs);
    sample.right = trackOne(grid, 1, m_states[1], tMs);
    return sample;
}

TrackPoint InstrumentTracker::trackOne(const Grid &grid, int which, State &state, qint64 tMs)
{
    Found found;
    bool ok = false;
    if (state.seen) {
        const qint64 since = tMs - state.seenMs;
        const cv::Point2d predicted = since > 0 && since <= stalePositionMs ? state.position + state.velocity * double(since) : state.position;
        const double moved = std::hypot(predicted.x - state.position.x, predicted.y - state.position.y) / grid.scaleX;
        const double side = windowSide(state.extent, moved);
        ok = searchWindow(grid, which, predicted, side, &found);
        if (ok && found.touchesWindow) {
            Found wider;
            if (searchWindow(grid, which, found.centre, std::min(2 * side, 2 * largestWindow), &wider))
                found = wider;
        }
    }
    if (!ok) {
        cv::Point2d candidate;
        double extent = 0;
        if (searchWhole(grid, which, state, &candidate, &extent)) {
            const double side = windowSide(extent, 0);
            ok = searchWindow(grid, which, candidate, side, &found);
            if (ok && found.touchesWindow) {
                Found wider;
                if (searchWindow(grid, which, found.centre, std::min(2 * side, 2 * largestWindow), &wider))
                    found = wider;
            }
        }
    }
    // A band cut by the picture's edge is seen while at least half of it is in sight.
    if (ok && found.touchesPicture && state.expectedArea > 0 && found.area < 0.5 * state.expectedArea)
        ok = false;

    TrackPoint point;
    if (!ok) {
        state.seen = false;
        return point;
    }
    if (state.seen && tMs > state.seenMs)
        state.velocity = (found.centre - state.position) / double(tMs - state.seenMs);
    else
        state.velocity = {};
    if (!state.seen)
        state.filter.reset();
    const double seconds = state.seen ? double(tMs - state.seenMs) / 1000.0 : 0.0;
    state.seen = true;
    state.everSeen = true;
    state.position = found.centre;
    state.seenMs = tMs;
    state.extent = found.extent;
    if (!found.touchesPicture)
        state.expectedArea = state.expectedArea > 0 ? 0.8 * state.expectedArea + 0.2 * found.area : found.area;

    // Smoothed in pixels of a picture 1080 lines high, whatever the frame's size.
    const double unit = referenceLines / grid.fullHeight();
    double x = 0;
    double y = 0;
    state.filter.filter(found.centre.x * unit, found.centre.y * unit, seconds, &x, &y);
    point.x = x / unit;
    point.y = y / unit;
    point.visible = true;
    // Every band this tracker takes is one it is sure of.
    point.confidence = 1;
    return point;
}

int InstrumentTracker::connectedPatches()
{
    // Nothing of the colour at all (the band out of the picture): nothing to label.
    if (cv::countNonZero(m_mask) == 0)
        return 1;
    return cv::connectedComponentsWithStats(m_mask, m_labels, m_stats, m_centroids, 8, CV_32S);
}

// A band is a short, thick patch (15 by 5 mm of tape, seen at any angle) of which a good part
// holds the colour strongly; a patch far thinner than long (an edge, a line of the scene in a
// like colour) or one that only just makes the colour is not one.
bool InstrumentTracker::bandLike(int label) const
{
    const int *stats = m_stats.ptr<int>(label);
    const int area = stats[cv::CC_STAT_AREA];
    const int extent = std::max(stats[cv::CC_STAT_WIDTH], stats[cv::CC_STAT_HEIGHT]);
    if (area * 10 < extent * extent)
        return false;
    int strong = 0;
    for (int y = stats[cv::CC_STAT_TOP]; y < stats[cv::CC_STAT_TOP] + stats[cv::CC_STAT_HEIGHT]; ++y) {
        const uint8_t *level = m_mask.ptr<uint8_t>(y);
        const int *labels = m_labels.ptr<int>(y);
        for (int x = stats[cv::CC_STAT_LEFT]; x < stats[cv::CC_STAT_LEFT] + stats[cv::CC_STAT_WIDTH]; ++x)
            strong += labels[x] == label && level[x] == 2 ? 1 : 0;
    }
    return strong * 4 >= area;
}

bool InstrumentTracker::searchWindow(const Grid &grid, int which, const cv::Point2d &centre, double side,
                                     Found *found)
{
    const cv::Point2d c = grid.toCell(centre);
    const int s = int(std::lround(side));
    const cv::Rect window = cv::Rect(int(std::lround(c.x - side / 2)), int(std::lround(c.y - side / 2)), s, s)
        & cv::Rect(0, 0, grid.cols, grid.rows);
    if (window.width < 2 || window.height < 2)
        return false;
    grid.classify(window, 1, &m_levels[size_t(which)], &m_mask, 1, false);
    const int count = connectedPatches();
    const AreaBounds bounds = areaBounds(grid.cols * grid.rows);
    int best = -1;
    double bestDistance = 0;
    for (int label = 1; label < count; ++label) {
        const int *stats = m_stats.ptr<int>(label);
        const int area = stats[cv::CC_STAT_AREA];
        if (area < bounds.least || area > bounds.largest || !bandLike(label))
            continue;
        const double *at = m_centroids.ptr<double>(label);
        const double distance = std::hypot(window.x + at[0] - c.x, window.y + at[1] - c.y);
        if (best < 0 || distance < bestDistance) {
            best = label;
            bestDistance = distance;
        }
    }
    if (best < 0)
        return false;
    const int *stats = m_stats.ptr<int>(best);
    const double *at = m_centroids.ptr<double>(best);
    const int left = window.x + stats[cv::CC_STAT_LEFT];
    const int top = window.y + stats[cv::CC_STAT_TOP];
    const int right = left + stats[cv::CC_STAT_WIDTH];
    const int bottom = top + stats[cv::CC_STAT_HEIGHT];
    found->centre = grid.toFull({window.x + at[0], window.y + at[1]});
    found->area = stats[cv::CC_STAT_AREA];
    found->extent = std::max(stats[cv::CC_STAT_WIDTH], stats[cv::CC_STAT_HEIGHT]);
    found->touchesPicture = left == 0 || top == 0 || right == grid.cols || bottom == grid.rows;
    found->touchesWindow = (left == window.x && window.x > 0) || (top == window.y && window.y > 0)
        || (right == window.x + window.width && right < grid.cols) || (bottom == window.y + window.height && bottom < grid.rows);
    return true;
}

bool InstrumentTracker::searchWhole(const Grid &grid, int which, const State &state, cv::Point2d *centre,
                                    double *extent)
{
    // A band is found anew where its colour is held strongly; the window search that follows
    // takes in the rest of it. Both bands' cells are picked out in one pass, once a frame.
    if (!m_coarseReady) {
        grid.classify(cv::Rect(0, 0, grid.cols, grid.rows), coarseStep, m_levels.data(), m_coarse.data(), 2, true);
        m_coarseReady = true;
    }
    m_mask = m_coarse[size_t(which)];
    const int count = connectedPatches();
    const AreaBounds bounds = areaBounds(grid.cols * grid.rows);
    const int least = std::max(2, bounds.least / (coarseStep * coarseStep));
    const int largest = bounds.largest / (coarseStep * coarseStep);
    const cv::Point2d last = grid.toCell(state.position);
    int best = -1;
    double bestScore = 0;
    for (int label = 1; label < count; ++label) {
        const int area = m_stats.ptr<int>(label)[cv::CC_STAT_AREA];
        if (area < least || area > largest || !bandLike(label))
            continue;
        const double *at = m_centroids.ptr<double>(label);
        // Nearest to where the band was last seen; the largest patch for a band never seen yet.
        const double score = state.everSeen ? std::hypot(at[0] * coarseStep - last.x, at[1] * coarseStep - last.y) : -area;
        if (best < 0 || score < bestScore) {
            best = label;
            bestScore = score;
        }
    }
    // The window masks are made afresh; the coarse ones stay for the other band.
    m_mask = cv::Mat();
    if (best < 0)
        return false;
    const int *stats = m_stats.ptr<int>(best);
    const double *at = m_centroids.ptr<double>(best);
    *centre = grid.toFull({at[0] * coarseStep, at[1] * coarseStep});
    *extent = (std::max(stats[cv::CC_STAT_WIDTH], stats[cv::CC_STAT_HEIGHT]) + 1) * coarseStep;
    return true;
}
