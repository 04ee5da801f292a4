#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path by bytes in one rename: a failure at any point leaves the previous
// file as it was. The new file keeps the permissions, the owner and the group of the file it
// replaces, so a run as root never takes a file away from the station's user.
bool replaceFileAtomically(const QString &path, const QByteArray &bytes);
