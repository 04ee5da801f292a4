#pragma once

#include "base/scenariorecord.h"

#include <QImage>
#include <QString>

// The width of a scenario picture on its card: width / (height / 96), both divisions on
// integers. A picture less than 96 pixels high keeps its proportions as if it were 96 pixels
// high (width × 96 / height). An empty picture gives 0: the card does not show it. No picture is
// shown wider than MaxScenarioPictureWidth.
constexpr int MaxScenarioPictureWidth = 480;
int scenarioPictureWidth(int width, int height);

// The pictures of the catalogue's cards, ShownHeight pixels high and scenarioPictureWidth wide.
// A picture is read only when it is a regular file (a pipe or a device is never opened to wait
// for a writer) of at most MaxBytes, and decoded only when its header gives a size of at most
// MaxPixels; it is decoded straight at the size the card shows it, never at its own (a 30000x30000
// PNG of 109 KB would take 3.6 GB). What was read, or why it could not be, is kept for the path as
// long as the file keeps its size and time: the cards, built anew at every showing of the
// catalogue, do not read it again. GUI thread only.
namespace ScenarioPicture {

constexpr int ShownHeight = 100;
constexpr qint64 MaxBytes = 32 * 1024 * 1024;
// 16 megapixels (4096x4096; a 12-megapixel photo fits): a few tenths of a second at most to
// decode, once, whatever the format.
constexpr qint64 MaxPixels = 16 * 1024 * 1024;
// Pictures kept; more than the catalogue holds.
constexpr int MaxKept = 128;

// The picture at path at its card's size; a null image with why set when it cannot be shown.
// Pictures of the resource bundle (":/") are read the same way.
QImage load(const QString &path, ScenarioFault *why);

// Forgets every picture kept.
void forget();

} // namespace ScenarioPicture
