#pragma once

#include <QByteArray>
#include <QString>

// What readRegularFile found at a path.
enum class FileRead {
    Read,       // a regular file, read whole
    TooLarge,   // a regular file of more than maxBytes: only its first maxBytes were read
    NotRegular, // a FIFO, a device, a folder...: never read
    CannotOpen, // missing, or not readable (errno says why)
};

// Reads a small regular file without ever blocking: the file is opened without waiting (a FIFO
// or a device in its place answers at once and is never read), and at most maxBytes of it are
// read. bytes holds what was read (empty unless Read or TooLarge). Any thread.
FileRead readRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes);
