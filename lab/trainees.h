#pragma once

#include "base/userrecord.h"
#include "history/traininglog.h"
#include "lab/labroles.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// The trainees of the station as the login tiles and the lab table see them, behind one small
// interface: a list of trainees and each one's training log. The station's own source reads the
// user records and the logs in the data location; another (the lab's server) can stand in for it.

struct Trainee {
    QString name;
    QString recordingsFolder;
    QDateTime lastTraining; // wall clock start of the latest training logged; null for none
    bool instructor = false;
    bool archived = false;
    // From the lab's server (labtrainees.h): whether the trainee has a record at this station, and
    // the PIN the lab holds and when it last changed (UTC; null when the lab does not know them).
    bool atStation = true;
    QString labPin;
    QDateTime labSettingsChanged;
};

class TraineeSource
{
public:
    virtual ~TraineeSource() = default;
    // Both may be called on any thread and read afresh each time.
    virtual QVector<Trainee> trainees() const = 0;
    virtual TrainingLog trainingLog(const Trainee &trainee) const = 0;
};

// The trainees of a data location: the records given (a copy of userList, taken on the GUI
// thread), the instructors and archived trainees of the users folder, and the logs in each
// trainee's recordings folder.
class LocalTraineeSource : public TraineeSource
{
public:
    LocalTraineeSource(const QVector<UserRecord> &records, const QString &usersFolder, const QString &firstUser);
    QVector<Trainee> trainees() const override;
    TrainingLog trainingLog(const Trainee &trainee) const override;

private:
    QVector<UserRecord> records;
    QString usersFolder;
    QString firstUser;
};

// The station's trainees now: userList and the lab files of usersPath. GUI thread.
std::shared_ptr<const TraineeSource> stationTrainees();

// The start of the latest training in the log at path, read from its end; null when it holds none.
QDateTime lastTrainingInLog(const QString &path);

// The login tiles' order: the trainees not archived, the latest trained first, then those never
// trained, each group by name.
QVector<Trainee> loginOrder(QVector<Trainee> trainees);
// The trainees whose name holds the text, ignoring case.
QVector<Trainee> matching(const QVector<Trainee> &trainees, const QString &text);

// Removes the folder and everything in it, files first, saying after each file how many of how
// many are gone; false when something stays. Any thread.
bool removeFolderCounting(const QString &folder, const std::function<void(int removed, int total)> &progress);

// The installation's first user among the records: "usr" where it exists, else the first record;
// empty for none.
QString firstUserOf(const QVector<UserRecord> &records);
// The station's instructors (usersPath, userList). GUI thread.
QVector<Lab::Instructor> stationInstructors();
bool isStationInstructor(const QString &name);
