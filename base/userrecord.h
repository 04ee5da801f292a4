#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>

// One user: exactly the 340 bytes of a ".usr" file, little-endian, no header.
// The struct mirrors the file layout for readability; the file is always written and read
// field by field (toBytes / fromBytes), so it never depends on padding or host byte order.
struct UserRecord {
    static constexpr int Size = 340;

    char userName[100];   // UTF-8, NUL-terminated
    char pin[5];          // ASCII digits, NUL-terminated
    char recPath[200];    // UTF-8, NUL-terminated: recordsPath + userName + "/"
    char padding[3];
    qint32 totalTime;     // seconds of training
    qint32 stopwatchOn;   // 0/1
    qint32 timerOn;       // 0/1
    qint32 timerSeconds;  // countdown duration
    qint32 language;      // Language last chosen in the settings dialog
    qint32 recordVideo;   // 0/1
    qint32 recordSound;   // 0/1
    qint32 volume;        // player volume 0..100

    // A record with the defaults: all zero except timerSeconds 5 and volume 50.
    UserRecord();

    QString name() const;
    QString pinText() const;
    // True when the PIN is one the login can take: one to four ASCII digits. A record mended
    // from a file too short to hold its PIN (or one holding something else there) has none,
    // and its trainee chooses a new one at the next PIN use.
    bool hasUsablePin() const;
    QString recordingsFolder() const;
    void setName(const QString &name);
    void setPin(const QString &pin);
    void setRecordingsFolder(const QString &folder);

    // The 340 bytes of the file.
    QByteArray toBytes() const;
    // Overlays up to 340 bytes of a file on this record; fields a short file does not reach
    // keep their current value.
    void overlayBytes(const QByteArray &bytes);
};

static_assert(offsetof(UserRecord, userName) == 0, "userName at 0");
static_assert(offsetof(UserRecord, pin) == 100, "pin at 100");
static_assert(offsetof(UserRecord, recPath) == 105, "recPath at 105");
static_assert(offsetof(UserRecord, totalTime) == 308, "totalTime at 308");
static_assert(offsetof(UserRecord, stopwatchOn) == 312, "stopwatchOn at 312");
static_assert(offsetof(UserRecord, timerOn) == 316, "timerOn at 316");
static_assert(offsetof(UserRecord, timerSeconds) == 320, "timerSeconds at 320");
static_assert(offsetof(UserRecord, language) == 324, "language at 324");
static_assert(offsetof(UserRecord, recordVideo) == 328, "recordVideo at 328");
static_assert(offsetof(UserRecord, recordSound) == 332, "recordSound at 332");
static_assert(offsetof(UserRecord, volume) == 336, "volume at 336");
static_assert(sizeof(UserRecord) == UserRecord::Size, "a record is 340 bytes");
