#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Installation settings: values an installer sets for one station without rebuilding.
//
// They are read, at each call, from a system-wide INI file, group [station]:
//
//     [station]
//     default_pin=4821
//     tutorials_url=https://training.example.org/tutorials
//     lab_server=postgresql://lab.example.org:5432/korvex
//     lab_user=station
//     station_name=Room 2, box 1
//     lab_password_file=/etc/korvex/lab_password
//
// The file is /etc/korvex/station.ini, or the file named by the environment variable
// KORVEX_STATION_INI when it is set. A missing file or key gives the default below; a value
// that is not acceptable gives the default and one log line naming the file and the key.
namespace Installation {

// Defaults, used when the file does not set a usable value.
inline constexpr char DefaultPin[] = "1234";
inline constexpr char DefaultTutorialsUrl[] = "https://korvex.example.com/tutorials";

// The INI file the settings are read from.
QString settingsFile();

// True for exactly four ASCII digits.
bool isValidPin(const QString &pin);

// True for an absolute http or https address with a host.
bool isValidTutorialsUrl(const QUrl &url);

} // namespace Installation

// The PIN of the first user created by the first-run set-up (key default_pin).
QString defaultPin();

// The tutorials page opened by the menu in the desktop browser (key tutorials_url).
QUrl tutorialsUrl();

// The station's name (key station_name); the computer's host name when absent.
QString stationName();

// The lab's PostgreSQL server the station sends its trainings to.
struct LabServerSettings {
    QString host;
    int port = 5432;
    QString database;
    QString user;         // key lab_user; "station" when absent
    QString station;      // key station_name; the computer's host name when absent
    QString passwordFile; // key lab_password_file; "lab_password" beside the INI file when absent
};

// The lab server named by the key lab_server (postgresql://host[:port]/database); none when the
// key is absent (the station works on its own) or unusable (with one log line naming the file and
// the key). An address that carries a user or password is refused: the password belongs in the
// password file.
std::optional<LabServerSettings> labServerSettings();
