#pragma once

#include "base/userrecord.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// For tests that start the real station as a separate process on a real X server.
namespace WholeStation {

// An Xvfb server of its own on a display number nobody uses; stopped with the object.
class PrivateDisplay
{
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;
    ~PrivateDisplay();

    // Starts the server with one screen of `size` ("1280x800") and waits until it accepts
    // clients; false when no display number is free or the server does not come up.
    bool start(const QString &size);
    // ":140" and so on; empty before a successful start.
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// The station's environment: home, runtime folder and installation settings under `base`, the
// xcb platform on `display`, and the simulated cameras `cameras` (a KORVEX_SIMULATED_CAMERAS
// value).
QProcessEnvironment stationEnvironment(const QString &base, const QString &display, const QString &cameras);

// A configured station under `base`: config.xml in English with its data location in
// <base>/data/ and the first simulated camera chosen, installation settings with PIN 1111 for a
// first user, and `user` stored as "usr" with PIN 1111 recording into its own folder (the rest of
// the record as given). Returns that folder.
QString prepareStation(const QString &base, UserRecord user = UserRecord());

} // namespace WholeStation
