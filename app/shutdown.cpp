#include "app/shutdown.h"

#include "base/globals.h"
#include "app/mainwindow.h"
#include "camera/capturecontrol.h"
#include "camera/ui/liveview.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
// Set on the GUI thread when a quit signal has been read.
bool quitAsked = false;

// May interrupt code at any point, so it makes only the async-signal-safe write call.
void onSignal(int number)
{
    const char byte = char(number);
    (void)!::write(signalPipe[0], &byte, 1);
}

} // namespace

void installQuitSignals()
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        if (::read(signalPipe[1], &byte, 1) != 1)
            return;
        qDebug() << "Quit on signal" << int(byte);
        quitAsked = true;
        // Closing the window ends a running training first; the event loop ends with the window.
        if (mainWindow && mainWindow->isVisible())
            mainWindow->close();
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

bool quitRequested()
{
    return quitAsked;
}

void finishRecordingsBeforeQuit()
{
    stopLiveView();
    if (waitForRecordingsToFinish(10000))
        return;
    // Their working files stay as they are; the next start finishes them.
    for (const QString &working : recordingsBeingFinished())
        qDebug() << "Recording not finished at quit, finished at the next start:" << working;
}
