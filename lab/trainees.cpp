/*
 * Lists a station's trainees from its user records, the lab files in the users folder and the
 * training logs, and holds the helpers that order, filter and delete what is listed.
 * LocalTraineeSource works on a copy of the records but reads the lab files and logs again at each
 * call, so it can run off the GUI thread. The free functions that use userList and usersPath
 * belong on the GUI thread and hand such a source to the others.
 */
#include "lab/trainees.h"

#include "base/globals.h"
#include "lab/labroles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

LocalTraineeSource::LocalTraineeSource(const QVector<UserRecord> &records, const QString &usersFolder,
                                       const QString &firstUser)
    : records(records)
    , usersFolder(usersFolder)
    , firstUser(firstUser)
{
}

QVector<Trainee> LocalTraineeSource::trainees() const
{
    // Both lab files are read once per call, ahead of the loop, so all the trainees are judged by
    // the same lists.
    const QVector<Lab::Instructor> instructors = Lab::readInstructors(usersFolder, firstUser);
    const Lab::LabSettings settings = Lab::readLabSettings(usersFolder);
    QVector<Trainee> list;
    list.reserve(records.size());
    for (const UserRecord &record : records) {
        Trainee trainee;
        trainee.name = record.name();
        trainee.recordingsFolder = record.recordingsFolder();
        // Reads just the log's end, not the whole log as trainingLog() does, which keeps the list
        // quick with long logs.
        trainee.lastTraining = lastTrainingInLog(trainingLogPath(trainee.recordingsFolder));
        trainee.instructor = Lab::findInstructor(instructors, trainee.name) != nullptr;
        trainee.archived = settings.archived.contains(trainee.name, Qt::CaseInsensitive);
        list << trainee;
    }
    return list;
}

TrainingLog LocalTraineeSource::trainingLog(const Trainee &trainee) const
{
    return readTrainingLog(trainingLogPath(trainee.recordingsFolder));
}

QString firstUserOf(const QVector<UserRecord> &records)
{
    if (records.isEmpty())
        return {};
    // The exact spelling of firstUserName is looked for over the whole list before the first
    // record is taken in its place.
    for (const UserRecord &record : records) {
        if (record.name() == firstUserName)
            return firstUserName;
    }
    return records.first().name();
}

QVector<Lab::Instructor> stationInstructors()
{
    return Lab::readInstructors(usersPath, firstUserOf(userList));
}

bool isStationInstructor(const QString &name)
{
    return !name.isEmpty() && Lab::findInstructor(stationInstructors(), name);
}

std::shared_ptr<const TraineeSource> stationTrainees()
{
    return std::make_shared<LocalTraineeSource>(userList, usersPath, firstUserOf(userList));
}

QDateTime lastTrainingInLog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The latest training is among the last lines: read back from the end in blocks until a
    // complete training line is found.
    constexpr qint64 Block = 8192;
    const qint64 size = file.size();
    qint64 from = size;
    QByteArray tail;
    // A log of 20000 bytes is read from 11808, then from 3616, then from 0. Each block goes in
    // front of the tail and the whole tail is split again, so a line cut by one block's start is
    // complete after the next.
    while (from > 0) {
        const qint64 start = qMax<qint64>(0, from - Block);
        if (!file.seek(start))
            return {};
        tail.prepend(file.read(from - start));
        from = start;
        QList<QByteArray> lines = tail.split('\n');
        // The first piece may be a line cut by the block's start, unless the block began the file.
        const int firstWhole = from > 0 ? 1 : 0;
        for (int i = lines.size() - 1; i >= firstWhole; --i) {
            TrainingLog one;
            if (parseTrainingLogLine(lines.at(i), &one) && !one.sessions.isEmpty())
                return one.sessions.last().start;
        }
        // Gives up after a little over 1 MiB without a training, so that a large file with no
        // readable line is not read to its start.
        if (size - from > 1024 * 1024)
            break;
    }
    return {};
}

QVector<Trainee> loginOrder(QVector<Trainee> trainees)
{
    trainees.erase(std::remove_if(trainees.begin(), trainees.end(), [](const Trainee &t) { return t.archived; }),
                   trainees.end());
    // With Ann last trained on 3 May, Bo never and Cy on 5 May, the order is Cy, Ann, Bo. Validity
    // is compared first, so a null time is never weighed against a real one.
    std::stable_sort(trainees.begin(), trainees.end(), [](const Trainee &a, const Trainee &b) {
        if (a.lastTraining.isValid() != b.lastTraining.isValid())
            return a.lastTraining.isValid();
        if (a.lastTraining != b.lastTraining)
            return a.lastTraining > b.lastTraining;
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return trainees;
}

QVector<Trainee> matching(const QVector<Trainee> &trainees, const QString &text)
{
    const QString wanted = text.trimmed();
    // A blank search matches everyone rather than nobody.
    if (wanted.isEmpty())
        return trainees;
    QVector<Trainee> found;
    for (const Trainee &trainee : trainees) {
        if (trainee.name.contains(wanted, Qt::CaseInsensitive))
            found << trainee;
    }
    return found;
}

bool removeFolderCounting(const QString &folder, const std::function<void(int removed, int total)> &progress)
{
    QStringList files;
    QStringList folders;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // A link to a folder counts as a file: the link itself is removed and its target is left
        // alone.
        if (info.isDir() && !info.isSymLink())
            folders << info.filePath();
        else
            files << info.filePath();
    }
    const int total = int(files.size());
    int removed = 0;
    bool whole = true;
    for (const QString &file : qAsConst(files)) {
        if (QFile::remove(file))
            ++removed;
        else
            whole = false;
        // Called after a failed removal too, with removed unchanged, so the count may end below
        // total. A folder without files gives no call at all.
        progress(removed, total);
    }
    // The deepest folders first: the iterator lists a folder before what it holds.
    for (int i = int(folders.size()) - 1; i >= 0; --i)
        whole = QDir().rmdir(folders.at(i)) && whole;
    // rmdir stands before whole, so the removal is tried even when something inside has already
    // failed; it then returns false if the folder is not empty.
    return QDir().rmdir(folder) && whole;
}
