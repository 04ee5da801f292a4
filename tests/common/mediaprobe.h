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
