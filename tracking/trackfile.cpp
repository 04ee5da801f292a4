/*
 * Stores a training's track as text and loads it back, and moves tracked positions between
 * pictures of different sizes. Writer and reader share the first line and the column line as
 * constants, and the reader demands both exactly, so changing either makes existing files
 * unreadable. The reader checks the header completely before it parses rows, and fills the
 * caller's results once everything asked for has parsed. Reasons for a failure go through one
 * helper that accepts a null error pointer.
 */
#include "tracking/trackfile.h"

#include "tracking/scalecalibration.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>

namespace {

const QString firstLine = QStringLiteral("# korvex track");
const QString columns = QStringLiteral("t_ms,left_x,left_y,left_visible,right_x,right_y,right_visible");

void say(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Gives three of a row's seven columns: a point seen at 640.25, 300.5 becomes "640.25,300.50,1",
// an unseen one ",,0". The commas stay in both cases, so the right band's fields keep their places
// whatever the left one shows.
QString pointText(const TrackPoint &point)
{
    if (!point.visible)
        return QStringLiteral(",,0");
    return QStringLiteral("%1,%2,1").arg(point.x, 0, 'f', 2).arg(point.y, 0, 'f', 2);
}

// Reads the three fields starting at `at`, so the caller must have checked the field count first.
// With visible 0 the two coordinate fields are ignored and the point is reset. On false the point
// may be half filled; readTrackFile then drops the whole row with it.
bool parsePoint(const QStringList &fields, int at, TrackPoint *point)
{
    const QString &visible = fields[at + 2];
    if (visible == QLatin1String("0")) {
        *point = TrackPoint();
        return true;
    }
    if (visible != QLatin1String("1"))
        return false;
    bool xOk = false;
    bool yOk = false;
    point->x = fields[at].toDouble(&xOk);
    point->y = fields[at + 1].toDouble(&yOk);
    point->visible = true;
    // The file has no column for confidence, so a point read back as seen gets full confidence.
    point->confidence = 1;
    return xOk && yOk && std::isfinite(point->x) && std::isfinite(point->y);
}

} // namespace

QString trackFilePath(const QString &videoPath)
{
    const QFileInfo info(videoPath);
    // Takes off the last extension alone: "a.b.mp4" gives "a.b.track.csv". A name without a dot is
    // kept whole, since section() would leave nothing of it.
    const QString base = info.completeSuffix().isEmpty() ? info.fileName() : info.fileName().section(QLatin1Char('.'), 0, -2);
    return info.dir().filePath(base + QStringLiteral(".track.csv"));
}

bool writeTrackFile(const QString &path, const TrackFileHeader &header, const QVector<TrackSample> &samples, QString *error)
{
    // QSaveFile writes to a temporary file that replaces the target in commit(). Every return
    // before that leaves a file already at this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        say(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    QTextStream out(&file);
    out << firstLine << '\n'
        << "# picture " << header.picture.width << 'x' << header.picture.height << '\n'
        << "# mm_per_pixel " << QString::number(header.mmPerPixel, 'g', 8) << (header.calibrated ? " calibrated" : " default")
        << '\n'
        << "# left " << markerColourText(header.left) << '\n'
        << "# right " << markerColourText(header.right) << '\n'
        << columns << '\n';
    for (const TrackSample &sample : samples)
        out << sample.tMs << ',' << pointText(sample.left) << ',' << pointText(sample.right) << '\n';
    // The stream buffers its text, so it has to be flushed before commit(), and its status read
    // after the flush, or a failed write could go unnoticed.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        say(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool readTrackFile(const QString &path, TrackFileHeader *header, QVector<TrackSample> *samples, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    QTextStream in(&file);
    if (in.readLine() != firstLine) {
        say(error, QStringLiteral("%1: not a track file").arg(path));
        return false;
    }
    TrackFileHeader read;
    bool haveSize = false;
    bool haveScale = false;
    bool haveLeft = false;
    bool haveRight = false;
    QString line;
    // The loop ends on the first line without '#', which stays in `line` and must be the column
    // names. At the end of the file `line` is empty and fails the same test. Header lines may come
    // in any order, and unknown keys are passed over.
    while (in.readLineInto(&line) && line.startsWith(QLatin1Char('#'))) {
        const QStringList words = line.mid(1).simplified().split(QLatin1Char(' '));
        const QString key = words.value(0);
        const QString rest = words.mid(1).join(QLatin1Char(' '));
        if (key == QLatin1String("picture")) {
            const QStringList size = rest.split(QLatin1Char('x'));
            bool w = false;
            bool h = false;
            if (size.size() == 2)
                read.picture = cv::Size(size[0].toInt(&w), size[1].toInt(&h));
            haveSize = w && h && read.picture.width > 0 && read.picture.height > 0;
            // Zero, negative or unreadable sizes leave haveSize false and are reported below as an
            // incomplete header; this reason is for well-formed sizes that are out of range.
            if (haveSize && !isCameraPictureSize(read.picture.width, read.picture.height)) {
                say(error, QStringLiteral("%1: a picture of %2x%3: no camera gives one (at most %4x%4)")
                               .arg(path).arg(read.picture.width).arg(read.picture.height).arg(LargestCameraSide));
                return false;
            }
        } else if (key == QLatin1String("mm_per_pixel") && words.size() == 3) {
            read.mmPerPixel = words[1].toDouble(&haveScale);
            haveScale = haveScale && (words[2] == QLatin1String("calibrated") || words[2] == QLatin1String("default"));
            read.calibrated = words[2] == QLatin1String("calibrated");
        } else if (key == QLatin1String("left")) {
            haveLeft = parseMarkerColour(rest, &read.left);
        } else if (key == QLatin1String("right")) {
            haveRight = parseMarkerColour(rest, &read.right);
        }
    }
    if (!haveSize || !haveScale || !haveLeft || !haveRight || line != columns) {
        say(error, QStringLiteral("%1: incomplete track file header").arg(path));
        return false;
    }
    // Checked after the loop because it needs the picture's width, which may come on a later line
    // than the scale.
    if (!isSaneScale(read.mmPerPixel, read.picture.width)) {
        say(error, QStringLiteral("%1: %2").arg(path, insaneScaleReason(read.mmPerPixel, read.picture.width)));
        return false;
    }
    if (samples) {
        QVector<TrackSample> rows;
        int number = 0;
        while (in.readLineInto(&line)) {
            // Counts lines after the column names from 1, blank ones included, so the number in
            // the reason matches the position in the file.
            ++number;
            if (line.isEmpty())
                continue;
            const QStringList fields = line.split(QLatin1Char(','));
            TrackSample sample;
            bool ok = fields.size() == 7;
            if (ok)
                sample.tMs = fields[0].toLongLong(&ok);
            if (!ok || !parsePoint(fields, 1, &sample.left) || !parsePoint(fields, 4, &sample.right)) {
                say(error, QStringLiteral("%1: row %2 is not understood").arg(path).arg(number));
                return false;
            }
            rows.append(sample);
        }
        *samples = rows;
    }
    *header = read;
    return true;
}

// Pixel centres lie at whole numbers, so half a pixel is added before scaling and taken off
// afterwards. From 640x480 into a 960x720 area at x 160 the factor is 1.5, and x 0 becomes 160 +
// 0.75 - 0.5 = 160.25. An empty `from` returns the samples unchanged.
QVector<TrackSample> mapTrack(const QVector<TrackSample> &samples, const cv::Size &from, const cv::Rect &into)
{
    QVector<TrackSample> mapped = samples;
    if (from.width <= 0 || from.height <= 0)
        return mapped;
    const double kx = double(into.width) / from.width;
    const double ky = double(into.height) / from.height;
    for (TrackSample &sample : mapped) {
        for (TrackPoint *point : {&sample.left, &sample.right}) {
            point->x = into.x + (point->x + 0.5) * kx - 0.5;
            point->y = into.y + (point->y + 0.5) * ky - 0.5;
        }
    }
    return mapped;
}
