#pragma once

#include <QByteArray>
#include <QString>

// The user record store: one 340-byte ".usr" file per user in usersPath, the records in
// userList, the current one designated by currentUser. GUI thread only.

// Replaces userList by the records of all "*.usr" files in usersPath (regular or links to regular
// files, not hidden, lower-case suffix, not recursive).
// currentUser no longer designates a record afterwards (it becomes null).
void loadUsers();

// Writes currentUser to the file named after its userName. False when there is no current user,
// no such file, or the write failed.
bool saveCurrentUser();

// Gives currentUser the new PIN (kept in memory even when the write fails), then writes it to the
// file of userName, which must be the current user's name.
bool changePin(const QString &userName, const QString &pin);

// Adds a user with default preferences, creates its recordings folder and writes its file.
// False for a name or PIN already in userList, a refused name, or a failed write; a record whose
// write failed stays in userList.
bool createUser(const QString &name, const QString &pin);

// Makes the first user with this PIN the current user.
bool loginByPin(const QString &pin);

// True when name may name a user file and folder: no "/" or "\" or NUL, not "." or "..",
// under 100 UTF-8 bytes.
bool isValidUserName(const QString &name);

// Replaces the file at path by bytes in one rename: a failure at any point leaves the previous
// file as it was.
bool replaceFileAtomically(const QString &path, const QByteArray &bytes);
