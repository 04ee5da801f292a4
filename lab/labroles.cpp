/*
 * Keeps the station's instructors and lab settings in two text files, hashes and checks
 * passphrases, and works out how long wrong PINs lock the login. Reading goes through
 * readSmallFile and a parser; writing builds the whole content first and hands it to
 * replaceFileAtomically. Names pass through encodeName and decodeName on the way, and the
 * libsodium calls wait for sodiumReady. The PIN functions hold no state or clock of their own: the
 * caller passes in both.
 */
#include "lab/labroles.h"

#include "base/atomicfile.h"

#include <QFile>
#include <QUrl>

#include <sodium.h>

namespace Lab {

namespace {

// An unreadable or oversized file gives empty content, just as a missing one does; exists tells
// them apart, so that readInstructors falls back to the first user only when the file is missing.
QByteArray readSmallFile(const QString &path, bool *exists)
{
    QFile file(path);
    *exists = file.exists();
    // Both files hold a few lines; anything far larger is not one of them.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return {};
    return file.readAll();
}

QString decodeName(const QByteArray &field)
{
    return QUrl::fromPercentEncoding(field);
}

// Encoding turns tabs, line breaks and "#" into %09, %0A and %23, so a name can neither split its
// line nor make it look like a comment.
QByteArray encodeName(const QString &name)
{
    return QUrl::toPercentEncoding(name);
}

// libsodium has to be initialised before use. The static runs that once per process, and a failure
// is remembered too.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString instructorsPath(const QString &usersFolder)
{
    return usersFolder + QStringLiteral("instructors.txt");
}

QString labSettingsPath(const QString &usersFolder)
{
    return usersFolder + QStringLiteral("lab_settings.txt");
}

QVector<Instructor> readInstructors(const QString &usersFolder, const QString &firstUser)
{
    bool exists = false;
    const QByteArray content = readSmallFile(instructorsPath(usersFolder), &exists);
    if (!exists)
        return firstUser.isEmpty() ? QVector<Instructor>() : QVector<Instructor>{{firstUser, {}}};
    QVector<Instructor> instructors;
    for (const QByteArray &line : content.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        const QString name = decodeName(fields.at(0));
        // Of several lines for one name, ignoring case, the first wins.
        if (name.isEmpty() || findInstructor(instructors, name))
            continue;
        instructors.append({name, fields.size() > 1 ? fields.at(1).trimmed() : QByteArray()});
    }
    return instructors;
}

QByteArray instructorsFileContent(const QVector<Instructor> &instructors)
{
    QByteArray content("# Instructors of this station: name (percent-encoded) TAB passphrase hash\n");
    for (const Instructor &instructor : instructors)
        content += encodeName(instructor.name) + '\t' + instructor.passphraseHash + '\n';
    return content;
}

bool writeInstructors(const QString &usersFolder, const QVector<Instructor> &instructors)
{
    return replaceFileAtomically(instructorsPath(usersFolder), instructorsFileContent(instructors));
}

LabSettings parseLabSettings(const QByteArray &content)
{
    LabSettings settings;
    for (const QByteArray &line : content.split('\n')) {
        // The line is split at its first "=", so a value may contain more of them.
        const int equals = line.indexOf('=');
        if (line.isEmpty())
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = equals < 0 ? QByteArray() : line.mid(equals + 1).trimmed();
        bool ok = false;
        if (key == "idle_logout_minutes") {
            const int minutes = value.toInt(&ok);
            // A value that is not a number or lies outside 0 to 1440 is passed over, so the
            // default of 10 stays unless an earlier line set another.
            if (ok && minutes >= 0 && minutes <= 24 * 60)
                settings.idleLogoutMinutes = minutes;
        } else if (key == "new_trainee") {
            // Just the exact word "instructors" restricts this; other values mean everyone.
            settings.newTraineeInstructorsOnly = value == "instructors";
        } else if (key == "settings") {
            settings.settingsInstructorsOnly = value == "instructors";
        } else if (key == "archived") {
            const QString name = decodeName(value);
            if (!name.isEmpty() && !settings.archived.contains(name, Qt::CaseInsensitive))
                settings.archived << name;
        } else {
            settings.otherLines << QString::fromUtf8(line);
        }
    }
    return settings;
}

// Writes the known keys first and then the unknown lines, so that saving does not lose what
// parseLabSettings could not interpret.
QByteArray labSettingsContent(const LabSettings &settings)
{
    QByteArray content;
    content += "idle_logout_minutes=" + QByteArray::number(settings.idleLogoutMinutes) + '\n';
    content += QByteArray("new_trainee=") + (settings.newTraineeInstructorsOnly ? "instructors" : "everyone") + '\n';
    content += QByteArray("settings=") + (settings.settingsInstructorsOnly ? "instructors" : "everyone") + '\n';
    for (const QString &name : settings.archived)
        content += "archived=" + encodeName(name) + '\n';
    for (const QString &line : settings.otherLines)
        content += line.toUtf8() + '\n';
    return content;
}

LabSettings readLabSettings(const QString &usersFolder)
{
    bool exists = false;
    // A missing file needs no special case: empty content parses to the defaults.
    return parseLabSettings(readSmallFile(labSettingsPath(usersFolder), &exists));
}

bool writeLabSettings(const QString &usersFolder, const LabSettings &settings)
{
    return replaceFileAtomically(labSettingsPath(usersFolder), labSettingsContent(settings));
}

QByteArray hashPassphrase(const QString &passphrase)
{
    if (!sodiumReady())
        return {};
    QByteArray text = passphrase.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    const int failed = crypto_pwhash_str(hash, text.constData(), quint64(text.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_MEMLIMIT_INTERACTIVE);
    // Wipes the UTF-8 copy before its memory is released, whether hashing worked or not.
    sodium_memzero(text.data(), size_t(text.size()));
    // Empty is also the value for "no passphrase set", so check the result before storing it.
    return failed ? QByteArray() : QByteArray(hash);
}

bool passphraseMatches(const QByteArray &hash, const QString &passphrase)
{
    // Without a stored hash nothing matches, not even an empty passphrase.
    if (hash.isEmpty() || !sodiumReady())
        return false;
    QByteArray text = passphrase.toUtf8();
    const bool matches = crypto_pwhash_str_verify(hash.constData(), text.constData(), quint64(text.size())) == 0;
    sodium_memzero(text.data(), size_t(text.size()));
    return matches;
}

// The pointer leads into the given vector and is valid while that lives unchanged.
const Instructor *findInstructor(const QVector<Instructor> &instructors, const QString &name)
{
    for (const Instructor &instructor : instructors) {
        if (instructor.name.compare(name, Qt::CaseInsensitive) == 0)
            return &instructor;
    }
    return nullptr;
}

void countWrongPin(PinAttempts &attempts, qint64 nowMs)
{
    // Entries made during a lock do not count, so they cannot lengthen it.
    if (lockSecondsLeft(attempts, nowMs) > 0)
        return;
    if (++attempts.wrongInRow < WrongPinsBeforeLock)
        return;
    attempts.wrongInRow = 0;
    qint64 seconds = FirstLockSeconds;
    // Doubles once per earlier lock: the third lasts 120 s, while the eighth would reach 3840 s
    // and is cut to 3600 below. Stopping at the limit also keeps the product from overflowing.
    for (int i = 0; i < attempts.lockouts && seconds < LongestLockSeconds; ++i)
        seconds *= 2;
    ++attempts.lockouts;
    attempts.lockedUntilMs = nowMs + qMin<qint64>(seconds, LongestLockSeconds) * 1000;
}

int lockSecondsLeft(const PinAttempts &attempts, qint64 nowMs)
{
    if (attempts.lockedUntilMs <= nowMs)
        return 0;
    // Adding 999 rounds up, so 1 ms left still gives 1 and 0 means that the lock is over.
    return int((attempts.lockedUntilMs - nowMs + 999) / 1000);
}

} // namespace Lab
