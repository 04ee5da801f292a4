#pragma once

#include <QString>

// Finishing a recording: its working file ("<stamp>.mp4.part", fragmented MP4 on disk every
// second) turned into the regular recording, locked against anyone else meanwhile.

// What became of a working file handed to finishRecording.
struct FinishOutcome {
    enum Result {
        Finished,   // the regular recording exists (videoPath) and the working file is gone
        Kept,       // not finished now (no room, an I/O error): the working file is kept as it is
        Unreadable, // the working file holds no frame that can be read; it is left as it is
        InUse,      // another thread or process holds the working file (recording or finishing it)
    };
    Result result = Kept;
    QString videoPath; // the recording written: the name asked for, or the next free one if taken
    int error = 0;     // the errno of the failure, when one is known
    QString why;       // what failed, for the log
};

// Turns a working file into the regular recording: stream copy into "<video>.tmp" with the index
// at the front, forced to disk and renamed to videoPath without replacing anything, then the
// working file is removed. The working file is locked (flock) meanwhile. When videoPath exists
// already with other content, the recording takes the next free name and a thumbnail made from
// its own video; when it holds exactly this recording (finished before a crash), only the working
// file goes.
FinishOutcome finishRecording(const QString &workingPath, const QString &videoPath);

// Renames from to to, never over an existing file (also where the file system has no
// no-replace rename). 0, or an errno: EEXIST when to exists.
int renameWithoutReplacing(const QString &from, const QString &to);

// Opens a working file and locks it (flock) for finishing: the descriptor, or -1 with *error set
// (EWOULDBLOCK when another holds it). A file system without locks is used unlocked.
int lockWorkingFile(const QString &workingPath, int *error);
