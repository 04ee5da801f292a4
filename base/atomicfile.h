#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path by bytes in one rename: a failure at any point leaves the previous
// file as it was. The new file keeps the permissions, the owner and the group of the file it
// replaces, so a run as root never takes a file away from the station's user.
bool replaceFileAtomically(const QString &path, const QByteArray &bytes);

// Replaces the content of an existing file as replaceFileAtomically does; when its folder lets no
// new file be made there (a users folder the station's account may not write, holding records
// it may), writes over the file in place instead: the bytes from the start, without truncating
// first, then the file cut to their length and flushed to the medium. A failure of the
// atomic write once its temporary file exists (a full disk) does not fall back: the old file
// stays as it was.
bool replaceFileContent(const QString &path, const QByteArray &bytes);
