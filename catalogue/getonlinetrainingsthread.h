#pragma once

#include <QThread>

// The loader that is to announce new scenarios of the catalogue. The station has no scenario
// source yet: the thread has no work of its own, is never started and never announces anything.
class GetOnlineTrainingsThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;

signals:
    // New records have been added to scenarioList.
    void ResultsAppended();

protected:
    void run() override;
};
