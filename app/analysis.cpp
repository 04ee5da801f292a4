/*
 * Turns a finished video analysis into either a JSON line or a text table, and runs the command
 * that produces them. The arguments are parsed first, then the video is analysed, the optional
 * track file written and the report printed, and the first failing step ends the run with 2. Both
 * formatters only read the VideoAnalysis that analyseVideo filled. A figure that is not finite
 * stands for one that could not be measured: it becomes null in the JSON and a dash in the table.
 */
#include "app/analysis.h"

#include "recording/analysevideo.h"

#include <opencv2/core/utility.hpp>

#include <cmath>

namespace {

// JSON has no literal for NaN or infinity, so both become null, which keeps the output parseable.
// The decimals are fixed: 12.3456 with 2 decimals gives 12.35.
QString number(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : QStringLiteral("null");
}

// The same to so many significant digits: a JSON number, or null.
QString significant(double value, int digits)
{
    // Significant digits suit a scale, which can be far below one: 0.012345678 with 6 digits gives
    // 0.0123457, where three fixed decimals would leave 0.012.
    return std::isfinite(value) ? QString::number(value, 'g', digits) : QStringLiteral("null");
}

QString jsonString(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString instrumentJson(const InstrumentMetrics &m)
{
    // The values go in through one arg() call, in the order of the place markers; a new figure
    // needs its marker and its argument at the same position.
    return QStringLiteral("{\"visible_s\": %1, \"out_of_view_s\": %2, \"path_mm\": %3, \"mean_speed_mm_s\": %4, "
                          "\"idle_s\": %5, \"movements\": %6, \"smoothness_ldlj\": %7, \"working_area_cm2\": %8, "
                          "\"tracked_share\": %9}")
        .arg(number(m.visible_s, 3), number(m.out_of_view_s, 3), number(m.path_mm, 2), number(m.mean_speed_mm_s, 2),
             number(m.idle_s, 3), QString::number(m.movements), number(m.smoothness_ldlj, 3), number(m.working_area_cm2, 2),
             number(m.tracked_share, 3));
}

} // namespace

QString analysisJson(const VideoAnalysis &analysis)
{
    const MotionMetrics &m = analysis.metrics;
    // One arg() call replaces all the markers in a single pass. Chained calls would search the
    // text already inserted, so a file name containing "%2" would swallow the duration.
    return QStringLiteral("{\"file\": %1, \"duration_s\": %2, \"mm_per_pixel\": %3, \"calibrated\": %4, \"left\": %5, "
                          "\"right\": %6, \"both_idle_s\": %7, \"mean_tip_distance_mm\": %8, \"left_share_of_path\": %9}\n")
        .arg(jsonString(analysis.file), number(m.duration_s, 3), significant(analysis.header.mmPerPixel, 6),
             analysis.header.calibrated ? QStringLiteral("true") : QStringLiteral("false"), instrumentJson(m.left),
             instrumentJson(m.right), number(m.both_idle_s, 3), number(m.mean_tip_distance_mm, 2),
             number(m.left_share_of_path, 3));
}

QString analysisText(const VideoAnalysis &analysis)
{
    const MotionMetrics &m = analysis.metrics;
    const QString about = analysis.header.calibrated ? QString() : QStringLiteral("≈ ");
    // An unmeasured value prints as a bare dash, without prefix or unit, so that it cannot be read
    // as a quantity.
    const auto value = [](double v, int decimals, const QString &unit, const QString &prefix = QString()) {
        return std::isfinite(v) ? prefix + QString::number(v, 'f', decimals) + unit : QStringLiteral("-");
    };
    QString text;
    // The label column is 22 characters wide, the same as the padded labels written out in the
    // literals here, so keep the two in step. A longer entry is not cut: it pushes the rest of its
    // row to the right.
    const auto line = [&text](const QString &label, const QString &left, const QString &right) {
        text += label.leftJustified(22) + left.leftJustified(16) + right + QLatin1Char('\n');
    };
    text += QStringLiteral("File                  %1\n").arg(analysis.file);
    text += QStringLiteral("Duration              %1 s\n").arg(m.duration_s, 0, 'f', 1);
    text += QStringLiteral("Scale                 %1%2 mm per pixel (%3)\n")
                .arg(about, QString::number(analysis.header.mmPerPixel, 'g', 4),
                     analysis.header.calibrated ? QStringLiteral("calibrated") : QStringLiteral("default, not calibrated"));
    line(QString(), QStringLiteral("left"), QStringLiteral("right"));
    line(QStringLiteral("Seen"), value(m.left.visible_s, 1, QStringLiteral(" s")), value(m.right.visible_s, 1, QStringLiteral(" s")));
    line(QStringLiteral("Out of view"), value(m.left.out_of_view_s, 1, QStringLiteral(" s")),
         value(m.right.out_of_view_s, 1, QStringLiteral(" s")));
    // Millimetres become metres, so 12345 prints as 12.345 m. NaN survives the division and still
    // prints as a dash.
    line(QStringLiteral("Path"), value(m.left.path_mm / 1000, 3, QStringLiteral(" m"), about),
         value(m.right.path_mm / 1000, 3, QStringLiteral(" m"), about));
    line(QStringLiteral("Mean speed"), value(m.left.mean_speed_mm_s, 1, QStringLiteral(" mm/s"), about),
         value(m.right.mean_speed_mm_s, 1, QStringLiteral(" mm/s"), about));
    line(QStringLiteral("Idle"), value(m.left.idle_s, 1, QStringLiteral(" s")), value(m.right.idle_s, 1, QStringLiteral(" s")));
    line(QStringLiteral("Movements"), QString::number(m.left.movements), QString::number(m.right.movements));
    line(QStringLiteral("Smoothness (LDLJ)"), value(m.left.smoothness_ldlj, 2, QString()),
         value(m.right.smoothness_ldlj, 2, QString()));
    line(QStringLiteral("Tracked confidently"), value(m.left.tracked_share * 100, 0, QStringLiteral(" %")),
         value(m.right.tracked_share * 100, 0, QStringLiteral(" %")));
    line(QStringLiteral("Working area"), value(m.left.working_area_cm2, 1, QStringLiteral(" cm²"), about),
         value(m.right.working_area_cm2, 1, QStringLiteral(" cm²"), about));
    text += QStringLiteral("Both idle             %1\n").arg(value(m.both_idle_s, 1, QStringLiteral(" s")));
    text += QStringLiteral("Mean tip distance     %1\n").arg(value(m.mean_tip_distance_mm, 1, QStringLiteral(" mm"), about));
    text += QStringLiteral("Left share of path    %1\n").arg(value(m.left_share_of_path * 100, 0, QStringLiteral(" %")));
    return text;
}

int runAnalysisCommand(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QString file;
    QString trackCsv;
    bool json = false;
    double mmPerPixel = 0;
    QString wrong;
    // Parsing stops at the first mistake, so that is the one reported.
    for (int i = 0; i < arguments.size() && wrong.isEmpty(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--analyse")) {
            // A second --analyse is refused too. The argument after it is taken as the file name
            // whatever it looks like, and ++i keeps the loop from reading it again as an option.
            if (i + 1 >= arguments.size() || !file.isEmpty())
                wrong = QStringLiteral("--analyse needs one file");
            else
                file = arguments[++i];
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--mm-per-pixel")) {
            bool ok = false;
            mmPerPixel = i + 1 < arguments.size() ? arguments[++i].toDouble(&ok) : 0;
            if (!ok || !std::isfinite(mmPerPixel) || mmPerPixel <= 0)
                wrong = QStringLiteral("--mm-per-pixel needs a number above zero");
        } else if (a == QLatin1String("--track-csv")) {
            if (i + 1 >= arguments.size())
                wrong = QStringLiteral("--track-csv needs a file name");
            else
                trackCsv = arguments[++i];
        } else {
            wrong = QStringLiteral("%1 is not an option of --analyse").arg(a);
        }
    }
    // Catches options given without --analyse, and an empty file name.
    if (wrong.isEmpty() && file.isEmpty())
        wrong = QStringLiteral("--analyse needs one file");
    if (!wrong.isEmpty()) {
        std::fprintf(err, "korvex: %s\nUsage: korvex --analyse FILE [--json] [--mm-per-pixel X] [--track-csv OUT]\n",
                     wrong.toLocal8Bit().constData());
        return 2;
    }
    // The tracker's steps on one frame are too small to share out: OpenCV's pool would spend more
    // waiting for its threads (they spin) than they save. The decoder keeps its own threads.
    cv::setNumThreads(0);
    VideoAnalysis analysis;
    QString error;
    if (!analyseVideo(file, mmPerPixel, &analysis, &error)) {
        std::fprintf(err, "korvex: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    // The track file is written before the report is printed, so a failure here leaves out empty
    // and a caller never gets a report together with exit code 2.
    if (!trackCsv.isEmpty() && !writeTrackFile(trackCsv, analysis.header, analysis.samples, &error)) {
        std::fprintf(err, "korvex: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    const QString report = json ? analysisJson(analysis) : analysisText(analysis);
    // The report is always UTF-8, whatever the locale, while messages on err use the local
    // encoding. fputs prints the text as it is, so its percent signs are not taken for format
    // markers.
    std::fputs(report.toUtf8().constData(), out);
    std::fflush(out);
    return 0;
}
