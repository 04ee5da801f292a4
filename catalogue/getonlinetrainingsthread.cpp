/*
 * Overrides run() with an empty body, so a started thread would finish at once.
 */
#include "catalogue/getonlinetrainingsthread.h"

void GetOnlineTrainingsThread::run()
{
}
