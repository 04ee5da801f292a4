#pragma once

#include "scenarios/proficiency.h"
#include "history/traininglog.h"

#include <QVector>

// What the results screen makes of a training that has just ended, kept free of widgets.

// The attempts of a task (scenario id) among the logged trainings, oldest first.
QVector<TaskAttempt> taskAttempts(const QVector<TrainingSession> &sessions, int scenarioId);

// A training's result as the trainee confirmed it (DONE): the answers, one per check of the task
// in its order, and the verdict they give. task is null for a free training.
TrainingSession confirmedResult(TrainingSession session, const ScenarioRecord *task, const QVector<int> &answers);
// A training's result stored without the trainee's confirmation (the station closed over the
// results, or they were left unanswered): every check unanswered, no verdict, never a pass.
TrainingSession unconfirmedResult(TrainingSession session, const ScenarioRecord *task);

// Why a training of the task is not yet a pass, in the interface language: the time over the
// proficiency time ("Time 56 s over 48 s"), each count check not met with its count ("Objects
// dropped out of view: 1"), each yes/no check not met ("Not met: Knot secure"). Empty for a pass
// or while a check is unanswered.
QStringList notYetReasons(const ScenarioRecord &task, int seconds, const QVector<int> &answers);

// The figures of the motion summary, per instrument.
enum class MotionFigure { Path, MeanSpeed, Idle, OutOfView, Smoothness, Movements };

// The value of a figure (path in mm, speed in mm/s, times in s, smoothness as the log
// dimensionless jerk, movements as a count); NaN where it was not measured.
double figureValue(const InstrumentMetrics &metrics, MotionFigure figure);

// Whether more of a figure is better: the speed and the smoothness (closer to zero); the path,
// the idle and out-of-view times and the movements are better the less there is of them.
bool moreIsBetter(MotionFigure figure);

// Why an instrument's figures cannot be trusted, in the interface language ("Right band seen for
// only 35 % of the training: check the tape and the light"); empty when they can.
QString uncertainReason(Instrument instrument, const InstrumentMetrics &metrics);

// The user's usual figures: the mean of each over their last trainings with motion.
struct MotionAverage {
    int trainings = 0; // how many trainings the means are taken over; 0: no average
    InstrumentMetrics left;
    InstrumentMetrics right;

    const InstrumentMetrics &at(Instrument instrument) const { return instrument == Instrument::Left ? left : right; }
};

// The means over the last `count` logged trainings of the same kind (the same task, or free
// trainings for scenarioId -1) that have motion figures. A figure not measured in a training
// (a smoothness without movements), or an instrument whose figures were uncertain there, is left
// out of its mean; one measured in none is NaN.
MotionAverage motionAverage(const QVector<TrainingSession> &sessions, int scenarioId, int count = 10);

// The mean duration in seconds of the last `count` logged trainings of the same kind (the same
// task, or free trainings for scenarioId -1); NaN when there is none.
double averageSeconds(const QVector<TrainingSession> &sessions, int scenarioId, int count = 10);

// How a figure compares with the user's average.
struct FigureComparison {
    enum Kind { Usual, MuchBetter, MuchWorse };
    Kind kind = Usual;
    // For a figure where more is worse (path, idle, out of view), much worse gives how many times
    // the average it is and much better how many percent below it; for the speed, much better
    // gives the times and much worse the percent. Unused for the smoothness.
    double times = 0;
    int percentLess = 0;
};

// Much worse or much better: at least 1.5 times or at most two thirds of the average (the speed
// the other way round), and far enough from it to matter (100 mm of path, 2 s of idle or out of
// view time, 5 mm/s of speed); the smoothness by 1 or more of the log dimensionless jerk. Usual
// when either value is missing or the average is zero.
FigureComparison compareFigure(MotionFigure figure, double value, double average);

// Which way a figure went against the user's average, as the results screen words it: within a
// tenth of the average (0.3 of the smoothness, one movement) as usual. Not compared when either
// value is missing.
enum class FigureTrend { NotCompared, AsUsual, Better, Worse };
FigureTrend figureTrend(MotionFigure figure, double value, double average);

// The limit the task sets for a figure of an instrument (the first of the four numbers of a
// limit for the left instrument, the second for the right): max_distance the path in mm,
// max_vel the mean speed in mm/s, max_eff_cnt the movements. 0 where the task sets none.
double figureLimit(const ScenarioRecord &task, MotionFigure figure, Instrument instrument);
