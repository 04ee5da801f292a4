#pragma once

#include <QThread>

// The loader that is to announce scenarios of the catalogue from a source beyond the scenario
// files (which start-up reads into scenarioList). It has no work of its own yet: it is never
// started and never announces anything.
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
