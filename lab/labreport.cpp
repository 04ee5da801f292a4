/*
 * Lays out one trainee's training record as an A4 PDF in memory, and joins the logs of a whole lab
 * into one CSV text. For the PDF, traineeReportPdf sets up the writer and then drives a
 * ReportPainter down the page: heading, task table, charts, signature lines. The painter's y is
 * the shared cursor that the drawing methods move on, and need() starts a new page when a block
 * would not fit. The figures come from labCell and taskChart, called with the log and one task at
 * a time. labCsv works apart from this, on the output of trainingLogCsv.
 */
#include "lab/labreport.h"

#include "history/traininglogcsv.h"
#include "lab/labtable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

// These functions belong to no QObject class, so the translation context is named by hand; a text
// without a translation comes back unchanged.
QString tr(const char *text)
{
    return QCoreApplication::translate("LabReport", text);
}

// Paints the report page by page, top to bottom.
class ReportPainter
{
public:
    // Page size and resolution are read once here, so both have to be set on the writer before
    // this object is built.
    ReportPainter(QPdfWriter &writer)
        : writer(writer)
        , painter(&writer)
    {
        width = writer.width();
        height = writer.height();
        // At 300 dots per inch this is about 4.17, so a gap of 6 points is 25 pixels.
        unit = writer.resolution() / 72.0; // device pixels per point
    }

    void font(double points, bool bold = false)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(points);
        f.setBold(bold);
        painter.setFont(f);
    }

    // Room for so many device pixels on this page, or a new page.
    void need(double pixels)
    {
        // A block ending exactly at the bottom still fits. A break resets y, so call this before
        // taking coordinates from y.
        if (y + pixels <= height)
            return;
        writer.newPage();
        y = 0;
    }

    void line(const QString &text, double points = 11, bool bold = false)
    {
        // The font is set before measuring, because the metrics are those of the painter's current
        // font.
        font(points, bold);
        const double h = painter.fontMetrics().height() * 1.25;
        need(h);
        painter.drawText(QRectF(0, y, width, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += h;
    }

    // Does not look at the page end; the need() of whatever is drawn next catches an overrun.
    void gap(double points) { y += points * unit; }

    // shares holds the column widths as fractions of the page width and needs an entry for each
    // cell.
    void row(const QStringList &cells, const QVector<double> &shares, bool bold)
    {
        font(9.5, bold);
        const double h = painter.fontMetrics().height() * 1.6;
        need(h);
        double x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            const double w = shares.at(i) * width;
            // The text is shortened to the width left inside 2 points of padding per side, so it
            // cannot run into the next column.
            painter.drawText(QRectF(x + 2 * unit, y, w - 4 * unit, h), Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignRight),
                             painter.fontMetrics().elidedText(cells.at(i), Qt::ElideRight, int(w - 4 * unit)));
            x += w;
        }
        painter.setPen(QPen(QColor(160, 160, 160), unit * 0.5));
        painter.drawLine(QPointF(0, y + h), QPointF(width, y + h));
        painter.setPen(Qt::black);
        y += h;
    }

    // The times of a task's attempts against its proficiency time.
    void chart(const TaskChart &data, const QString &title)
    {
        const double h = 150 * unit;
        // Title, plot and caption are reserved together so that no page break falls between them;
        // the extra 30 points are for the title.
        need(h + 30 * unit);
        line(title, 10.5, true);
        // Leaves 40 points on the left for the scale, 10 on the right, and the lowest 20 of h for
        // the caption.
        const QRectF frame(40 * unit, y, width - 50 * unit, h - 20 * unit);
        // Starting from the proficiency time keeps its dashed line inside the frame when the
        // attempts were all faster.
        int top = data.proficiencySeconds;
        for (const TaskChartPoint &p : data.attempts)
            top = qMax(top, p.seconds);
        // Adds a tenth of headroom and rounds up to full tens: a slowest time of 173 gives 190.3,
        // then 200. The minimum of 10 keeps yOf from dividing by zero.
        top = qMax(10, int(std::ceil(top * 1.1 / 10.0)) * 10);
        painter.setPen(QPen(QColor(120, 120, 120), unit * 0.5));
        painter.drawRect(frame);
        font(7.5);
        auto yOf = [&](double seconds) { return frame.bottom() - seconds / top * frame.height(); };
        for (int step = 0; step <= 4; ++step) {
            // Whole-number division may cut a quarter short (50 gives 0, 12, 25, 37, 50), but the
            // label is placed at the cut value, so it still matches the scale.
            const int seconds = top * step / 4;
            painter.drawText(QRectF(0, yOf(seconds) - 6 * unit, 36 * unit, 12 * unit), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(seconds));
        }
        const int n = data.attempts.size();
        // Attempts are spaced evenly by number, not by date. A single one goes in the middle,
        // which also avoids dividing by n - 1 = 0.
        auto xOf = [&](int i) { return frame.left() + (n <= 1 ? frame.width() / 2 : frame.width() * i / (n - 1)); };
        // The proficiency time.
        painter.setPen(QPen(QColor(0, 140, 60), unit * 1.0, Qt::DashLine));
        painter.drawLine(QPointF(frame.left(), yOf(data.proficiencySeconds)), QPointF(frame.right(), yOf(data.proficiencySeconds)));
        painter.drawText(QRectF(frame.left() + 4 * unit, yOf(data.proficiencySeconds) - 12 * unit, frame.width(), 11 * unit),
                         Qt::AlignLeft | Qt::AlignBottom, tr("Proficiency time: %1 s").arg(data.proficiencySeconds));
        painter.setPen(QPen(QColor(30, 80, 160), unit * 0.8));
        QPolygonF times;
        for (int i = 0; i < n; ++i)
            times << QPointF(xOf(i), yOf(data.attempts.at(i).seconds));
        if (n > 1)
            painter.drawPolyline(times);
        for (int i = 0; i < n; ++i) {
            const bool pass = data.attempts.at(i).verdict == Verdict::Pass;
            painter.setBrush(pass ? QColor(0, 140, 60) : QColor(200, 60, 60));
            painter.drawEllipse(times.at(i), 1.6 * unit, 1.6 * unit);
        }
        // Without this reset the next chart's frame would be filled with the last marker's colour.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        font(7.5);
        painter.drawText(QRectF(frame.left(), frame.bottom() + 2 * unit, frame.width(), 12 * unit), Qt::AlignCenter,
                         tr("attempts 1 to %1; seconds; green: pass, red: not yet").arg(n));
        // h counts from below the title, since line() has already moved y past that.
        y += h;
    }

    double y = 0;
    double width = 0;
    double height = 0;
    double unit = 1;

private:
    QPdfWriter &writer;
    QPainter painter;
};

QString dateText(const QLocale &locale, const QDate &date)
{
    return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : QString();
}

// The mean path in metres of the first and of the last few tracked attempts; negative where
// there are not enough.
QPair<double, double> pathTrend(const TaskChart &data)
{
    QVector<double> paths;
    for (const TaskChartPoint &p : data.attempts) {
        if (p.pathM >= 0)
            paths << p.pathM;
    }
    if (paths.size() < 2)
        return {-1, -1};
    // Using at most half of the paths for each mean keeps an attempt from counting in both: 7
    // tracked attempts give k = 3, and 12 give 5. Two paths give 1, so k is not zero here.
    const int k = qMin(5, int(paths.size()) / 2);
    double first = 0;
    double last = 0;
    for (int i = 0; i < k; ++i) {
        first += paths.at(i);
        last += paths.at(paths.size() - 1 - i);
    }
    return {first / k, last / k};
}

} // namespace

// Path separators, colons and control characters become underscores, so "A/B" gives "A_B training
// report.pdf".
QString reportFileName(const QString &trainee)
{
    QString name = trainee;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return name + QStringLiteral(" training report.pdf");
}

QByteArray traineeReportPdf(const ReportContent &content)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: at its end the painter and then the writer are destroyed, which
        // completes the PDF before bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Korvex training station"));
        writer.setTitle(tr("Training report") + QStringLiteral(": ") + content.trainee.name);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        ReportPainter page(writer);
        const QLocale &locale = content.locale;

        page.line(tr("Training report"), 20, true);
        page.gap(6);
        page.line(tr("Station: %1").arg(content.station));
        page.line(tr("Trainee: %1").arg(content.trainee.name));
        QDate first;
        QDate last;
        for (const TrainingSession &session : content.log.sessions) {
            // The earliest and latest days are found by comparison, so the order of the log does
            // not matter.
            const QDate day = session.start.date();
            if (!first.isValid() || day < first)
                first = day;
            if (!last.isValid() || day > last)
                last = day;
        }
        page.line(first.isValid() ? tr("Period: %1 to %2").arg(dateText(locale, first), dateText(locale, last))
                                  : tr("Period: no training logged"));
        page.line(tr("Trainings logged: %1").arg(content.log.sessions.size()));
        page.gap(10);

        // The six fractions add up to 1, so the table fills the page width.
        const QVector<double> shares = {0.3, 0.13, 0.11, 0.11, 0.11, 0.24};
        page.row({tr("Task"), tr("Attempts"), tr("Passes"), tr("Best"), tr("Last"), tr("Proficient since")}, shares, true);
        QVector<TaskChart> charts;
        for (const ScenarioRecord &task : content.tasks) {
            const LabCell cell = labCell(content.log, task);
            const QString title = content.titles.value(task.id, QStringLiteral("#%1").arg(task.id));
            auto seconds = [](int s) { return s < 0 ? QStringLiteral("-") : QStringLiteral("%1 s").arg(s); };
            page.row({title, QString::number(cell.progress.attempts), QString::number(cell.passes),
                      seconds(cell.progress.bestSeconds), seconds(cell.lastSeconds),
                      cell.proficientOn.isValid() ? dateText(locale, cell.proficientOn) : tr("not yet")},
                     shares, false);
            // Untrained tasks get an entry too, so index i below means the same task in charts and
            // in content.tasks.
            charts << taskChart(content.log, task);
        }
        page.gap(14);
        for (int i = 0; i < content.tasks.size(); ++i) {
            const TaskChart &data = charts.at(i);
            if (data.attempts.isEmpty())
                continue;
            page.chart(data, content.titles.value(content.tasks.at(i).id, QStringLiteral("#%1").arg(content.tasks.at(i).id)));
            const QPair<double, double> trend = pathTrend(data);
            if (trend.first >= 0)
                page.line(tr("Instruments' path, first and latest tracked attempts: %1 m, then %2 m")
                              .arg(locale.toString(trend.first, 'f', 2), locale.toString(trend.second, 'f', 2)),
                          9);
            page.gap(8);
        }

        // Keeps the signature lines on one page: the gaps take 20 + 3 x 12 = 56 points, the rest
        // is for the three texts.
        page.need(130 * page.unit);
        page.gap(20);
        for (const QString &label : {tr("Instructor's name"), tr("Date"), tr("Signature")}) {
            page.line(label + QStringLiteral(": ______________________________________________"), 11);
            page.gap(12);
        }
    }
    return bytes;
}

QByteArray labCsv(const TraineeSource &source, QChar separator, const QHash<int, QString> &taskTitles)
{
    QByteArray out;
    bool header = true;
    for (const Trainee &trainee : source.trainees()) {
        const QByteArray csv = trainingLogCsv(source.trainingLog(trainee).sessions, separator, taskTitles);
        QList<QByteArray> lines = csv.split('\n');
        QString quoted = trainee.name;
        // A name a spreadsheet would take for a formula is given as text.
        if (!quoted.isEmpty() && QStringLiteral("=+-@").contains(quoted.at(0)))
            quoted.prepend(QLatin1Char('\''));
        // Inner quotes are doubled, so Ann "Jo" Lee becomes "Ann ""Jo"" Lee". This comes after the
        // apostrophe is added, which puts it inside the quotes.
        if (quoted.contains(separator) || quoted.contains(QLatin1Char('"')) || quoted.contains(QLatin1Char('\n')))
            quoted = QLatin1Char('"') + quoted.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
        for (int i = 0; i < lines.size(); ++i) {
            QByteArray line = lines.at(i);
            // Splitting at line feeds leaves the carriage return on the line; it is removed
            // because the full line end is added again below.
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            // The first line of an export is its heading; it is written once, with the added name
            // column, and dropped for later trainees.
            if (i == 0) {
                if (header)
                    out += tr("Trainee").toUtf8() + QString(separator).toUtf8() + line + "\r\n";
                header = false;
                continue;
            }
            out += quoted.toUtf8() + QString(separator).toUtf8() + line + "\r\n";
        }
    }
    return out;
}
