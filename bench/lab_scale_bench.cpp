// lab_scale_bench: a lab of many trainees, each with years of trainings, on one station. Fills a
// temporary data location with N trainees of L training log lines each (five years of the
// catalogue's tasks and free trainings, a third with motion figures), then measures, five times
// each, the medians of: the login tiles from the form's show to the tiles on screen; the lab table
// from the instructors' screen's show to the table on screen; one trainee's report (reading the
// log and writing the PDF); the lab's CSV. For the first two it also prints the longest the GUI
// thread was busy at a stretch meanwhile.
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0,1 lab_scale_bench --trainees 300 --lines 1500

#include "base/globals.h"
#include "history/traininglog.h"
#include "lab/labreport.h"
#include "lab/trainees.h"
#include "lab/ui/labform.h"
#include "scenarios/scenariofile.h"
#include "users/ui/loginform.h"
#include "users/userstore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The longest gap between ticks of a 2 ms timer on the GUI thread while it runs.
class StallMeter
{
public:
    StallMeter()
    {
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longest = qMax(longest, clock.restart());
        });
    }
    void start()
    {
        longest = 0;
        clock.start();
        timer.start();
    }
    qint64 stop()
    {
        timer.stop();
        return qMax(longest, clock.elapsed());
    }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
};

void fill(int trainees, int lines)
{
    QRandomGenerator random(7);
    const QDateTime first(QDate(2022, 1, 3), QTime(8, 0), Qt::UTC);
    const qint64 span = qint64(5) * 365 * 24 * 3600;
    for (int t = 0; t < trainees; ++t) {
        const QString name = QStringLiteral("Trainee %1").arg(t, 3, 10, QLatin1Char('0'));
        createUser(name, QStringLiteral("%1").arg(t % 10000, 4, 10, QLatin1Char('0')));
        QByteArray log;
        for (int i = 0; i < lines; ++i) {
            TrainingSession s;
            s.start = first.addSecs(span * i / lines + random.bounded(3600));
            const int task = int(random.bounded(6)); // 0: a free training
            s.scenarioId = task == 0 ? -1 : task;
            const ScenarioRecord *record = task == 0 ? nullptr : scenarioById(task);
            s.seconds = record ? int(record->proficiency_time * (0.7 + random.bounded(0.8))) : 60 + int(random.bounded(300));
            if (record) {
                for (const ScenarioCheck &check : record->checks) {
                    const bool met = random.bounded(10) < 8;
                    s.answers << (check.kind == ScenarioCheck::Count ? (met ? 0 : 1) : (met ? 1 : 0));
                }
                s.confirmed = true;
                s.verdict = trainingVerdict(*record, s.seconds, s.answers);
            }
            if (i % 3 == 0) {
                TrainingMotion motion;
                motion.mmPerPixel = 0.2;
                motion.metrics.left.path_mm = 800 + random.bounded(800);
                motion.metrics.right.path_mm = 600 + random.bounded(600);
                s.motion.emplace(motion);
            }
            log += trainingLogLine(s).toUtf8() + '\n';
        }
        QFile file(trainingLogPath(recordsPath + name + QLatin1Char('/')));
        if (file.open(QIODevice::WriteOnly))
            file.write(log);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("trainees"), QStringLiteral("trainees"), QStringLiteral("n"), QStringLiteral("300")});
    parser.addOption({QStringLiteral("lines"), QStringLiteral("log lines per trainee"), QStringLiteral("n"), QStringLiteral("1500")});
    parser.process(app);
    const int trainees = parser.value(QStringLiteral("trainees")).toInt();
    const int lines = parser.value(QStringLiteral("lines")).toInt();

    QTemporaryDir dir;
    dataPath = dir.path() + QLatin1Char('/');
    computeDataPaths();
    createDataDirectories();
    scenarioList = loadScenarios(QString());
    QElapsedTimer made;
    made.start();
    fill(trainees, lines);
    std::printf("%d trainees x %d log lines written in %lld ms\n", trainees, lines, made.elapsed());
    loadUsers();
    screenGeometry = QRect(0, 0, 1920, 1080);

    StallMeter stall;
    QVector<double> tiles, tilesStall, table, tableStall, report, csv;
    LoginForm login;
    login.resize(1920, 1080);
    LabForm lab;
    lab.resize(1920, 1080);
    for (int round = 0; round < 5; ++round) {
        QSignalSpy shown(&login, &LoginForm::tilesShown);
        QElapsedTimer clock;
        stall.start();
        clock.start();
        login.show();
        shown.wait(30000);
        tiles << clock.elapsed();
        tilesStall << stall.stop();
        login.hide();

        currentUser = &userList[0];
        instructorSession = currentUser->name();
        QSignalSpy labShown(&lab, &LabForm::labShown);
        stall.start();
        clock.restart();
        lab.show();
        labShown.wait(60000);
        table << clock.elapsed();
        tableStall << stall.stop();
        lab.hide();

        clock.restart();
        ReportContent content;
        content.station = QStringLiteral("bench");
        content.trainee.name = userList.at(round).name();
        content.trainee.recordingsFolder = userList.at(round).recordingsFolder();
        content.log = readTrainingLog(trainingLogPath(content.trainee.recordingsFolder));
        content.tasks = scenarioList;
        for (const ScenarioRecord &task : qAsConst(scenarioList))
            content.titles.insert(task.id, currentTitle(task));
        const QByteArray pdf = traineeReportPdf(content);
        report << clock.elapsed();
        if (pdf.isEmpty())
            std::printf("no report\n");

        clock.restart();
        const QByteArray all = labCsv(*stationTrainees(), QLatin1Char(','), {});
        csv << clock.elapsed();
        if (round == 0)
            std::printf("report %lld bytes, CSV %lld bytes\n", qint64(pdf.size()), qint64(all.size()));
    }
    std::printf("login tiles shown: median %.0f ms (longest GUI stall %.0f ms)\n", median(tiles), median(tilesStall));
    std::printf("lab table shown:   median %.0f ms (longest GUI stall %.0f ms)\n", median(table), median(tableStall));
    std::printf("one report (PDF):  median %.0f ms\n", median(report));
    std::printf("lab CSV:           median %.0f ms\n", median(csv));
    return 0;
}
