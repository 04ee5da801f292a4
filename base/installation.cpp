/*
 * Turns the text values of the station's INI file into settings the program can use. The getters
 * locate the file, read their keys through stationValue and then check the text or fill in a
 * default. An unusable PIN or tutorials address gives way to a built-in value, whereas an unusable
 * server address yields no lab settings at all.
 */
#include "base/installation.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>

namespace {

const char SettingsFileVariable[] = "KORVEX_STATION_INI";
const char SystemSettingsFile[] = "/etc/korvex/station.ini";

// The text of one key of the [station] group; a null string when the key is absent.
QString stationValue(const QString &file, const char *key)
{
    // A missing file holds no keys, so it ends like an absent key, in a null string.
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("station"));
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return QString();
    // A value with an unquoted comma reads as a list; it is taken as written.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

} // namespace

namespace Installation {

QString settingsFile()
{
    // A variable that is set but empty counts as unset.
    const QString fromEnvironment = qEnvironmentVariable(SettingsFileVariable);
    return fromEnvironment.isEmpty() ? QString::fromLatin1(SystemSettingsFile) : fromEnvironment;
}

bool isValidPin(const QString &pin)
{
    if (pin.size() != 4)
        return false;
    for (const QChar c : pin) {
        // Compared with ASCII 0 to 9 because QChar::isDigit would also accept digits of other
        // scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool isValidTutorialsUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The host needs its own check: https:/tutorials parses as a valid address with a path but no
    // host.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

} // namespace Installation

QString defaultPin()
{
    const QString file = Installation::settingsFile();
    const QString pin = stationValue(file, "default_pin");
    if (pin.isNull())
        return QString::fromLatin1(Installation::DefaultPin);
    if (!Installation::isValidPin(pin)) {
        qDebug() << "default_pin in" << file << "is not four digits, using the default";
        return QString::fromLatin1(Installation::DefaultPin);
    }
    return pin;
}

QUrl tutorialsUrl()
{
    const QString file = Installation::settingsFile();
    const QString text = stationValue(file, "tutorials_url");
    if (text.isNull())
        return QUrl(QString::fromLatin1(Installation::DefaultTutorialsUrl));
    // StrictMode makes a malformed address invalid, where the tolerant default would try to repair
    // it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!Installation::isValidTutorialsUrl(url)) {
        qDebug() << "tutorials_url in" << file << "is not a web address, using the default";
        return QUrl(QString::fromLatin1(Installation::DefaultTutorialsUrl));
    }
    return url;
}

std::optional<LabServerSettings> labServerSettings()
{
    const QString file = Installation::settingsFile();
    const QString address = stationValue(file, "lab_server").trimmed();
    // An absent or blank key just means a station without a server, so nothing is logged.
    if (address.isEmpty())
        return std::nullopt;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Drops the leading slash: /korvex gives korvex. The test below refuses an empty name or a
    // second slash, as in /korvex/x.
    const QString database = url.path().mid(1);
    if (!url.isValid() || (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres"))
        || url.host().isEmpty() || !url.path().startsWith(QLatin1Char('/')) || database.isEmpty()
        || database.contains(QLatin1Char('/')) || url.hasQuery() || url.hasFragment()) {
        qDebug() << "lab_server in" << file << "is not postgresql://host:port/database, working without the lab server";
        return std::nullopt;
    }
    if (!url.userInfo().isEmpty()) {
        // Names only the file and the key, so a password in the address stays out of the log.
        qDebug() << "lab_server in" << file << "carries a user or password, working without the lab server";
        return std::nullopt;
    }
    // 5432 applies only when the address names no port; an explicit 0 is refused below.
    const int port = url.port(5432);
    if (port < 1 || port > 65535) {
        qDebug() << "lab_server in" << file << "has no usable port, working without the lab server";
        return std::nullopt;
    }
    LabServerSettings settings;
    settings.host = url.host();
    settings.port = port;
    settings.database = database;
    settings.user = stationValue(file, "lab_user").trimmed();
    if (settings.user.isEmpty())
        settings.user = QStringLiteral("station");
    settings.station = stationValue(file, "station_name").trimmed();
    if (settings.station.isEmpty())
        settings.station = QSysInfo::machineHostName();
    settings.passwordFile = stationValue(file, "lab_password_file").trimmed();
    // For /etc/korvex/station.ini this gives /etc/korvex/lab_password. Only the path is stored;
    // the file is not opened here.
    if (settings.passwordFile.isEmpty())
        settings.passwordFile = QFileInfo(file).absolutePath() + QStringLiteral("/lab_password");
    return settings;
}

QString stationName()
{
    // Follows the same rule as the station field in labServerSettings; change both together, or
    // the station goes by two names.
    const QString name = stationValue(Installation::settingsFile(), "station_name").trimmed();
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}
