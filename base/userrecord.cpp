/*
 * Converts a user's record between its fields in memory and the fixed layout of its file. Texts go
 * in through setTextField and come out through textField, both bounded by the field's size.
 * overlayBytes starts from the result of toBytes, so the two must agree on every offset.
 */
#include "base/userrecord.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
QString textField(const char *field, int size)
{
    // A field filled from a file may hold no NUL; the search then stops at the field's end.
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

// Copies at most size - 1 bytes and the NUL, never cutting a UTF-8 sequence in two.
void setTextField(char *field, int size, const QByteArray &bytes)
{
    int length = qMin(bytes.size(), size - 1);
    // In the five bytes of pin, "123é" needs five bytes without its NUL: length starts at 4, the
    // byte there continues the é, so only "123" is kept.
    if (length < bytes.size()) {
        while (length > 0 && (uchar(bytes.at(length)) & 0xC0) == 0x80)
            --length;
    }
    std::memset(field, 0, size_t(size));
    std::memcpy(field, bytes.constData(), size_t(length));
}

// Writes a text field as a writer must: the text up to its NUL, zeros for the rest of the field.
void putTextField(char *out, const char *field, int size)
{
    // The zeros are not written here: out must be zeroed beforehand, as toBytes does.
    std::memcpy(out, field, qstrnlen(field, uint(size)));
}

// In the order of values in toBytes and of fields in overlayBytes; all three must change together.
const int intOffsets[] = {308, 312, 316, 320, 324, 328, 332, 336};
} // namespace

UserRecord::UserRecord()
{
    // Clearing the raw bytes works only while the members are plain arrays and integers; a QString
    // member would be corrupted.
    std::memset(static_cast<void *>(this), 0, sizeof(*this));
    timerSeconds = 5;
    volume = 50;
}

QString UserRecord::name() const { return textField(userName, sizeof userName); }
QString UserRecord::pinText() const { return textField(pin, sizeof pin); }
bool UserRecord::hasUsablePin() const
{
    const int length = int(qstrnlen(pin, sizeof pin));
    if (length < 1 || length > 4)
        return false;
    return std::all_of(pin, pin + length, [](char c) { return c >= '0' && c <= '9'; });
}
QString UserRecord::recordingsFolder() const { return textField(recPath, sizeof recPath); }
void UserRecord::setName(const QString &name) { setTextField(userName, sizeof userName, name.toUtf8()); }
void UserRecord::setPin(const QString &text) { setTextField(pin, sizeof pin, text.toUtf8()); }
void UserRecord::setRecordingsFolder(const QString &folder) { setTextField(recPath, sizeof recPath, folder.toUtf8()); }

QByteArray UserRecord::toBytes() const
{
    QByteArray bytes(Size, '\0');
    char *out = bytes.data();
    putTextField(out + 0, userName, sizeof userName);
    putTextField(out + 100, pin, sizeof pin);
    putTextField(out + 105, recPath, sizeof recPath);
    const qint32 values[] = {totalTime, stopwatchOn, timerOn, timerSeconds, language, recordVideo, recordSound, volume};
    for (int i = 0; i < 8; ++i)
        qToLittleEndian<qint32>(values[i], out + intOffsets[i]);
    return bytes;
}

void UserRecord::overlayBytes(const QByteArray &bytes)
{
    QByteArray full = toBytes();
    // A 312-byte file replaces totalTime, at bytes 308 to 311, and leaves stopwatchOn and the
    // fields after it as they were; bytes past 340 are ignored.
    std::memcpy(full.data(), bytes.constData(), size_t(qMin(bytes.size(), int(Size))));
    const char *in = full.constData();
    std::memcpy(userName, in + 0, sizeof userName);
    std::memcpy(pin, in + 100, sizeof pin);
    std::memcpy(recPath, in + 105, sizeof recPath);
    std::memset(padding, 0, sizeof padding);
    qint32 *fields[] = {&totalTime, &stopwatchOn, &timerOn, &timerSeconds, &language, &recordVideo, &recordSound, &volume};
    for (int i = 0; i < 8; ++i)
        *fields[i] = qFromLittleEndian<qint32>(in + intOffsets[i]);
}
