/*
 * Loads and stores the band colours and scale kept under a camera's identity, and derives a
 * drawing colour for a band. Loading starts from the defaults and replaces only what parses, so
 * one unreadable entry does not affect the others.
 */
#include "camera/ui/cameratracking.h"

#include "camera/cameracontrols.h"

CameraTracking loadCameraTracking(const QString &cameraIdentity)
{
    CameraTracking setup;
    if (cameraIdentity.isEmpty())
        return setup;
    for (const Instrument instrument : {Instrument::Left, Instrument::Right}) {
        MarkerColour colour;
        if (markerColourFromAttributes(CameraSettingsFile::loadEntry(cameraIdentity, markerSettingName(instrument)), &colour))
            (instrument == Instrument::Left ? setup.left : setup.right) = colour;
    }
    ScaleCalibration scale;
    if (scaleFromAttributes(CameraSettingsFile::loadEntry(cameraIdentity, QLatin1String(scaleSettingName)), &scale))
        setup.scale = scale;
    return setup;
}

bool storeMarkerColour(const QString &cameraIdentity, Instrument instrument, const MarkerColour &colour)
{
    // An invalid colour is refused before the file is touched, so the stored one stays.
    return colour.isValid()
        && CameraSettingsFile::storeEntry(cameraIdentity, markerSettingName(instrument), markerColourAttributes(colour));
}

bool resetMarkerColours(const QString &cameraIdentity)
{
    // Both are stored before the results are combined, so a failure on the left does not skip the
    // right.
    const bool left = CameraSettingsFile::storeEntry(cameraIdentity, markerSettingName(Instrument::Left), {});
    const bool right = CameraSettingsFile::storeEntry(cameraIdentity, markerSettingName(Instrument::Right), {});
    return left && right;
}

bool storeScaleCalibration(const QString &cameraIdentity, const ScaleCalibration &calibration)
{
    return calibration.isValid()
        && CameraSettingsFile::storeEntry(cameraIdentity, QLatin1String(scaleSettingName), scaleAttributes(calibration));
}

QColor markerDisplayColour(const MarkerColour &colour)
{
    // A hue range may wrap past 360: from 340 to 20 the span is -320, corrected to 40, and the
    // middle is 360, which becomes 0.
    int span = colour.hueHigh - colour.hueLow;
    if (span < 0)
        span += 360;
    const int hue = (colour.hueLow + span / 2) % 360;
    return QColor::fromHsv(hue, 230, 240);
}
