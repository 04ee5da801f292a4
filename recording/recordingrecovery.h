#pragma once

#include "recording/finishing.h"
#include "recording/videowriter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QTimer;

// A recording is written to a working file ("<name>.mp4.part") beside the recording's name and
// finished into the regular recording when it ends; recordings cut short by a crash or a power
// cut leave their working file, and each is finished at start-up. A working file that cannot be
// finished for lack of room or an I/O error is kept as it is and tried again whenever its file
// system has room for it (and at the next start); one that holds nothing readable is kept aside
// under "<name>.mp4.unfinished", never deleted. A working file locked by its writer (flock) is
// left alone.

// The working files in the recordings folder and in each user's folder below it.
QStringList leftoverWorkingFiles(const QString &recordsFolder);

// Finishes one working file, a recording's that has just ended or one left over, with its
// thumbnail when that is missing, and reports the outcome to the RecordingFinisher.
FinishOutcome recoverRecording(const QString &workingPath);

// Finishes the given working files one after another on a worker thread.
void recoverRecordingsInBackground(const QStringList &workingFiles);

// The GUI thread's view of recordings being finished: says when one is finished (the history
// shows it at once) and keeps the working files that are waiting for room, trying them again.
class RecordingFinisher : public QObject
{
    Q_OBJECT
public:
    // The waiting files are looked at this often.
    static constexpr int retryIntervalMs = 5000;
    // A file that failed with room to spare (an I/O error) is tried again after this long.
    static constexpr qint64 retryAfterErrorMs = 60000;

    // The one finisher, living on the GUI thread.
    static RecordingFinisher *instance();
    // Any thread: logs what became of a working file and tells the GUI thread.
    static void report(const QString &workingPath, const FinishOutcome &outcome);

    // The working files waiting to be finished, those in folder only when one is given.
    QStringList waiting(const QString &folder = QString()) const;
    // Tries again each waiting file whose file system now has room to finish it: at once when it
    // failed for lack of room, retryAfterErrorMs after its last try when another error stopped it.
    void retry();

signals:
    void recordingFinished(const QString &videoPath);
    void waitingChanged();

private:
    RecordingFinisher();
    void outcome(const QString &workingPath, const FinishOutcome &outcome);

    struct Waiting {
        QString working;
        QElapsedTimer lastTry;
        bool lackedRoom = false; // ran out of room, or had too little at a look since its last try
        bool trying = false;
    };
    QVector<Waiting> m_waiting;
    QTimer *m_retry;
};
