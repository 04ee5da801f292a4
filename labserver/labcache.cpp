/*
 * Turns the lab's trainees and trainings into one text file and back, and joins the trainings in
 * that copy with a station's own log. fetch fills a Content from the server's database, toBytes
 * makes the bytes of the file, and read rebuilds a Content from them or refuses the file whole.
 * toBytes and read must agree on field order and count, so a change to one needs the same change
 * to the other.
 */
#include "labserver/labcache.h"

#include <QFile>
#include <QList>

#include <algorithm>

namespace {

// A copy this large is no copy the station wrote.
const qint64 largestCache = 256LL * 1024 * 1024;

// Tab, newline and '%' become %09, %0A and %25, so that a name or PIN holding one cannot split a
// field or a line.
QByteArray encoded(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

QString decoded(const QByteArray &field)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field));
}

} // namespace

namespace LabCache {

QString path(const QString &recordsFolder)
{
    return recordsFolder + QStringLiteral("lab_cache.txt");
}

QByteArray toBytes(const Content &content)
{
    QByteArray bytes;
    for (const LabReads::Trainee &trainee : content.trainees)
        bytes += "trainee\t" + encoded(trainee.name) + '\t' + encoded(trainee.pin) + '\t' + (trainee.instructor ? '1' : '0') + '\t'
            + (trainee.archived ? '1' : '0') + '\t'
            + (trainee.settingsChanged.isValid() ? trainee.settingsChanged.toString(Qt::ISODate).toLatin1() : QByteArray()) + "\t.\n";
    // The log line goes in unencoded with its own tabs, which is why it has to be the last item on
    // its line.
    for (const LabReads::StationTraining &training : content.trainings)
        bytes += "training\t" + encoded(training.trainee) + '\t' + encoded(training.station) + '\t'
            + trainingLogLine(training.session).toUtf8() + '\n';
    bytes += "asof\t" + content.asOf.toUTC().toString(Qt::ISODate).toUtf8() + "\t.\n";
    return bytes;
}

std::optional<Content> read(const QString &path)
{
    QFile file(path);
    // The size is tested before readAll, so that an oversized file is not loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestCache)
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    Content content;
    for (const QByteArray &line : lines) {
        // The newline after the asof line leaves exactly one empty piece, and reaching that piece
        // is what returns the content. Further text after asof refuses the copy, and so does a
        // missing last newline, because the loop then runs out.
        if (content.asOf.isValid())
            return line.isEmpty() ? std::optional<Content>(content) : std::nullopt;
        const QList<QByteArray> fields = line.split('\t');
        if ((fields.size() == 6 || fields.size() == 7) && fields[0] == "trainee" && fields.last() == ".") {
            QDateTime changed;
            if (fields.size() == 7 && !fields[5].isEmpty()) {
                changed = QDateTime::fromString(QString::fromLatin1(fields[5]), Qt::ISODate);
                if (!changed.isValid())
                    return std::nullopt;
                // Relabels the digits as UTC without shifting them; text without a zone would
                // otherwise count as local time.
                changed.setTimeSpec(Qt::UTC);
            }
            content.trainees.append({decoded(fields[1]), decoded(fields[2]), fields[3] == "1", fields[4] == "1", changed});
        } else if (fields.size() > 4 && fields[0] == "training") {
            // Three fields and their three tabs come before the log line: for "training", "ann"
            // and "lab1" that is 8 + 3 + 4 + 3 = 18, the index of its first character.
            const int logLine = fields[0].size() + fields[1].size() + fields[2].size() + 3;
            TrainingLog log;
            // Exactly one session is required, since first() below needs a list that is not empty.
            if (!parseTrainingLogLine(line.mid(logLine), &log) || log.sessions.size() != 1)
                return std::nullopt;
            content.trainings.append({log.sessions.first(), decoded(fields[2]), decoded(fields[1])});
        } else if (fields.size() == 3 && fields[0] == "asof" && fields[2] == ".") {
            content.asOf = QDateTime::fromString(QString::fromLatin1(fields[1]), Qt::ISODate);
            if (!content.asOf.isValid())
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool fetch(QSqlDatabase &db, Content *content, QString *error)
{
    Content fetched;
    // Taken before the queries, so that the copy does not claim to be newer than the data in it.
    fetched.asOf = QDateTime::currentDateTimeUtc();
    // Both reads go into a local Content, so a failure in either leaves the caller's *content as
    // it was.
    if (!LabReads::trainees(db, &fetched.trainees, error) || !LabReads::allTrainings(db, &fetched.trainings, error))
        return false;
    *content = fetched;
    return true;
}

QVector<LabReads::StationTraining> trainingsEverywhere(const Content &content, const QString &trainee, const QString &thisStation,
                                                       const QVector<TrainingSession> &local)
{
    QVector<LabReads::StationTraining> all;
    for (const TrainingSession &session : local)
        all.append({session, thisStation, trainee});
    for (const LabReads::StationTraining &training : content.trainings) {
        // The copy also holds trainings this station sent; they are passed over because local
        // already supplies them and they would be listed twice.
        if (training.station != thisStation && QString::compare(training.trainee, trainee, Qt::CaseInsensitive) == 0)
            all.append(training);
    }
    // Stable, so that trainings with the same start keep the order above, the station's own first.
    std::stable_sort(all.begin(), all.end(), [](const LabReads::StationTraining &a, const LabReads::StationTraining &b) {
        return a.session.start < b.session.start;
    });
    return all;
}

} // namespace LabCache
