#pragma once

#include "tracking/markercolour.h"
#include "tracking/scalecalibration.h"

#include <QColor>
#include <QString>

// What is kept per camera for tracking its picture: the bands' colours and the scale, in
// camera_settings.xml beside the camera's image controls.

// What a camera is tracked with: the colours learned for it and its calibration, else the
// built-in colours and the default scale.
struct CameraTracking {
    MarkerColour left = defaultMarkerColour(Instrument::Left);
    MarkerColour right = defaultMarkerColour(Instrument::Right);
    ScaleCalibration scale; // not valid: never calibrated

    const MarkerColour &colour(Instrument instrument) const { return instrument == Instrument::Left ? left : right; }
    // Millimetres per pixel of that camera's picture `width` pixels wide.
    double mmPerPixel(int width) const { return scale.isValid() ? scale.mmPerPixelAt(width) : defaultMmPerPixel(width); }
};

// Any thread (the file is read under its own lock). An empty identity gives the defaults.
CameraTracking loadCameraTracking(const QString &cameraIdentity);
// Stores a band's colour learned for that camera; false when the file cannot be written.
bool storeMarkerColour(const QString &cameraIdentity, Instrument instrument, const MarkerColour &colour);
// The camera's bands back to the built-in green and magenta.
bool resetMarkerColours(const QString &cameraIdentity);
bool storeScaleCalibration(const QString &cameraIdentity, const ScaleCalibration &calibration);

// A colour to draw a band's dot or path in: the middle of its hue range, bright and saturated.
QColor markerDisplayColour(const MarkerColour &colour);
