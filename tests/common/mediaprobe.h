#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

// The playing time GStreamer (the player's media back end) finds in a video file, in seconds;
// -1 when it finds none.
inline double gstreamerSeconds(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("gst-discoverer-1.0"), {file});
    p.waitForFinished(30000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Duration: (\\d+):(\\d+):(\\d+\\.\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toDouble() : -1;
}

// The playing time ffprobe finds in a video file's container, in seconds; -1 when it finds none.
inline double ffprobeSeconds(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                        QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
    p.waitForFinished(30000);
    bool ok = false;
    const double seconds = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}
