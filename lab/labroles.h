#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// What makes the station a lab's: which users are instructors and their passphrases, and what the
// instructors set for the station. Both are small text files beside the user records (the
// 340-byte records stay as they are), each replaced whole in one rename:
//
// "instructors.txt": one line per instructor, the name percent-encoded, a tab, and the
// passphrase's salted slow hash (libsodium's crypto_pwhash string, Argon2id; empty until the
// instructor sets one). Lines starting with "#" are comments. Without the file, the first user of
// the installation ("usr", else the first record found) is the one instructor.
//
// "lab_settings.txt": "key=value" lines: idle_logout_minutes (0: never), new_trainee and settings
// ("everyone" or "instructors"), and one "archived=<percent-encoded name>" per archived trainee.
// Unknown keys are passed over and kept.

namespace Lab {

constexpr int MinPassphraseLength = 8;
constexpr int DefaultIdleLogoutMinutes = 10;

struct Instructor {
    QString name;
    QByteArray passphraseHash; // empty until set
};

struct LabSettings {
    int idleLogoutMinutes = DefaultIdleLogoutMinutes;
    bool newTraineeInstructorsOnly = false;
    bool settingsInstructorsOnly = false;
    QStringList archived;
    QStringList otherLines; // lines of keys this station does not know, kept as they were
};

// The files in a users folder (which ends with "/").
QString instructorsPath(const QString &usersFolder);
QString labSettingsPath(const QString &usersFolder);

// The instructors of the users folder; firstUser names the installation's first user, the one
// instructor when the file does not exist. A damaged line is skipped.
QVector<Instructor> readInstructors(const QString &usersFolder, const QString &firstUser);
bool writeInstructors(const QString &usersFolder, const QVector<Instructor> &instructors);
QByteArray instructorsFileContent(const QVector<Instructor> &instructors);

LabSettings readLabSettings(const QString &usersFolder);
bool writeLabSettings(const QString &usersFolder, const LabSettings &settings);
LabSettings parseLabSettings(const QByteArray &content);
QByteArray labSettingsContent(const LabSettings &settings);

// The salted slow hash of a passphrase (a self-describing string with its salt and cost); empty
// when hashing failed (no memory). The text is never kept or logged.
QByteArray hashPassphrase(const QString &passphrase);
bool passphraseMatches(const QByteArray &hash, const QString &passphrase);

// Names compare ignoring case, as user names do.
const Instructor *findInstructor(const QVector<Instructor> &instructors, const QString &name);

// Wrong PINs of one trainee at the login.
struct PinAttempts {
    int wrongInRow = 0;
    int lockouts = 0;         // how often the entry was locked since the last right PIN
    qint64 lockedUntilMs = 0; // on the clock of the caller
};

constexpr int WrongPinsBeforeLock = 5;
constexpr int FirstLockSeconds = 30;
constexpr int LongestLockSeconds = 3600;

// Counts a wrong PIN at nowMs: the fifth in a row locks the entry, for 30 s the first time and
// twice as long at each lock after (up to an hour), until a right PIN.
void countWrongPin(PinAttempts &attempts, qint64 nowMs);
// Whole seconds of lock left at nowMs (rounded up); 0 when not locked.
int lockSecondsLeft(const PinAttempts &attempts, qint64 nowMs);

} // namespace Lab
