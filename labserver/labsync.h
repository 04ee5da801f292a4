#pragma once

#include "base/enums.h"
#include "base/installation.h"
#include "history/laboutbox.h"

#include <QElapsedTimer>
#include <QHash>
#include <QThread>

#include <atomic>

// Sends the lab outboxes of a station's users (the folders below its recordings folder) to the
// lab server, on a thread of its own ("labSync"): it connects when the server can be reached,
// brings the server's tables up to date, sends the users' settings as their records hold them,
// and sends each outbox in order, one training per transaction, marking each training the server
// confirmed.
//
// A user's settings (PIN, timing, recording, language, volume) follow their latest change at
// any station: beside the user's outbox, "lab_settings.txt" holds the settings this station last
// saw and when they changed (the record file's time when the thread found them changed), and
// the server takes them only over an older change. The total training time is not sent: the
// lab's is the sum of the trainings. An instructor's archive on the server is undone only by an
// instructor's unarchive (labrequests.h), never by a station's settings. A server that cannot be reached, a
// connection lost in the middle, or an answer the station cannot use ends the pass; the next one
// starts from the first unconfirmed training, and a training sent twice is stored once.
class LabSync : public QThread
{
    Q_OBJECT
public:
    // retryMs: how long to wait before trying again after a pass that did not reach the server.
    // usersFolder holds the users' record files, recordsFolder their folders.
    LabSync(const LabServerSettings &settings, const QString &usersFolder, const QString &recordsFolder, int retryMs = 15000,
            QObject *parent = nullptr);
    // Stops the thread: at once between two trainings; a statement to a server that stopped
    // answering is given up on within the connection's time limits (about 20 s).
    ~LabSync() override;

    // Any thread.
    void stop();

signals:
    // The link's state and how many trainings wait to be sent, at each change (a queued signal).
    void linkChanged(LabLink link, int waiting);

protected:
    void run() override;

private:
    // One pass over the outboxes; gives how long to wait before the next one.
    int pass();
    // Synced when connected, else why not (Unreachable or Refused).
    LabLink connectToServer();
    void disconnectFromServer(LabLink why, const QString &error);
    bool send(const LabOutbox::Entry &entry, QString *error, bool *connectionLost);
    // Sends the settings of every user whose settings this run has not sent yet.
    bool sendSettings(QString *error, bool *connectionLost);
    // Sends the instructors' archives, unarchives and deletes made here (labrequests.h) that the
    // server has not taken yet, in order.
    bool sendRequests(QString *error, bool *connectionLost);
    // Replaces the station's copy of the lab's trainees and trainings (labcache.h) by the server's.
    void refreshCache();
    void report(LabLink link, int waiting);
    // One line on the debug log for a problem, unless it repeats the last one logged (a server
    // away for a week gives one line, not one per try).
    void logOnce(const QString &event, const QString &detail);

    const LabServerSettings settings;
    const QString usersFolder;
    const QString recordsFolder;
    const int retryMs;
    const QString connectionName;
    std::atomic<bool> stopping{false};
    bool connected = false;
    int stationId = 0;
    LabLink lastLink = LabLink::Off;
    int lastWaiting = -1;
    QString lastProblem;      // the last problem logged, until a training goes through
    bool announcedConnection = false;
    QElapsedTimer cacheAge; // since the copy of the lab was last refreshed
    QHash<QString, QString> sentSettings; // user file -> the settings line sent in this run
};
