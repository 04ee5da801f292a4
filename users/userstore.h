#pragma once

#include <QObject>
#include <QString>

// The user record store: one 340-byte ".usr" file per user in usersPath, the records in
// userList, the current one designated by currentUser. GUI thread only.

// Replaces userList by the records of all "*.usr" files in usersPath (regular or links to regular
// files, not hidden, lower-case suffix, not recursive; anything else, such as a FIFO or a device,
// is skipped unread). Each record remembers the file it came from.
// A record whose name is empty, or whose file ends inside the name, takes its name from the file
// name; a file whose name cannot name a user then is skipped. A record whose file ends inside
// the recordings path, or whose path has no NUL, is empty or relative, gets the standard path
// recordsPath + name + "/"; an absolute path without its final "/" gets one. A record whose file
// ends inside the PIN keeps no PIN (see needsNewPin).
// currentUser no longer designates a record afterwards (it becomes null).
void loadUsers();

// Writes currentUser to the file it was loaded from (or created as); for a record the store did
// not load, to the file named after its userName. The file is replaced whole in one rename, or,
// in a users folder where no new file can be made, written over in place. A file that was
// shorter than a record is first kept as it was, once, as "<file>.short" beside it. False when
// there is no current user, no such file, or the write failed. A failure with a current user is
// announced by userStoreEvents()->saveFailed.
bool saveCurrentUser();

// Gives currentUser the new PIN (kept in memory even when the write fails), then writes it as
// saveCurrentUser does. userName must be the current user's name.
bool changePin(const QString &userName, const QString &pin);

// Why createUser refused a user.
enum class CreateUserError {
    None,
    NameOrPinTaken, // a user of userList has this name (ignoring case)
    EmptyName,
    HiddenName,     // starts with "." (a hidden file, never loaded again; also "." and "..")
    BadCharacter,   // "/", "\" or NUL
    NameTooLong,    // 100 UTF-8 bytes or more
    PathTooLong,    // the recordings folder would take 200 bytes or more
    FileExists,     // a file of that name is already in usersPath
    WriteFailed     // the record file could not be written
};

// Adds a user with default preferences, creates its recordings folder and writes its file.
// False, with the reason in error, for a name already in userList (another user's PIN is no
// reason), a refused name or
// folder, an existing file, or a failed write; after a failed write the user is not kept.
bool createUser(const QString &name, const QString &pin, CreateUserError *error = nullptr);

// Makes the first user with this PIN the current user (a record without a usable PIN never
// matches, not even an empty PIN).
bool loginByPin(const QString &pin);

// Makes the user of that name (ignoring case) the current user when the PIN is theirs; the PIN
// is checked against that user alone.
bool loginUser(const QString &name, const QString &pin);
// True when the PIN is that of the user of that name (ignoring case).
bool pinMatches(const QString &name, const QString &pin);
// The place in userList of the user of that name (ignoring case); -1 for none.
int userIndex(const QString &name);

// True when name may name a user file and folder: not empty, not starting with "." (hidden), no
// "/" or "\" or NUL, under 100 UTF-8 bytes.
bool isValidUserName(const QString &name);

// The instructors' management of users. Each writes the record files at once and reloads
// userList afterwards (currentUser stays on the same user, by name). GUI thread.
// Gives the user of that name a new PIN and writes their record.
bool resetUserPin(const QString &name, const QString &pin);
// True when the user of that name has no PIN the login can take (UserRecord::hasUsablePin), as a
// record mended from a file of 0 or 1 bytes: the next PIN use asks for a new one.
bool needsNewPin(const QString &name);
// Gives the user of that name the PIN and writes their record, only while needsNewPin holds and
// when pin is four ASCII digits; a PIN already set is never replaced this way. False otherwise
// or when the write failed.
bool setMissingPin(const QString &name, const QString &pin);
// Renames a user: the record's name and file, and the recordings folder with it when it is the
// standard one (recordsPath + name + "/"); refused as createUser refuses a name, or when the
// new file or folder exists already. Nothing changes when any step fails.
bool renameUser(const QString &name, const QString &newName, CreateUserError *error = nullptr);
// Removes the user's record file (the recordings are the caller's to remove).
bool removeUser(const QString &name);

// Announces failed saves of the current user's data, so the station can say so on screen.
class UserStoreEvents : public QObject
{
    Q_OBJECT
signals:
    void saveFailed(QString path);
};
UserStoreEvents *userStoreEvents();
