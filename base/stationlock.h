#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One station at a time per account and per data location: each holds a lock file
// ("station.lock") for as long as it runs.
namespace StationLock {

enum Outcome {
    Taken,        // held now (or held already)
    HeldByOther,  // a live station holds it
    NotPossible,  // no lock file can be made there (read-only, full): the station runs without it
};

// Takes the lock file at path unless held already (in held, taken from heldPath). A lock file
// that no live process holds (its station was killed or crashed, its process is gone, or its
// number is another program's now) is removed and taken, also where Qt cannot make its helper
// file beside it (a full disk). Only a lock held by a live process on this host stops a start.
Outcome take(std::unique_ptr<QLockFile> &held, QString &heldPath, const QString &path);

} // namespace StationLock
