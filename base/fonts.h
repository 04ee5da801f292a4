#pragma once

#include <QString>

// Registers the font faces of the resource bundle (":/fonts/") with the application font
// database and maps every family the forms name ("Corbel", "Calibri", "Arial",
// "Arial Rounded MT Bold", "Malgun Gothic") onto the bundled family when the system does not
// have that family. Call once on the GUI thread, right after the QApplication is created.
// Returns the bundled family name, or an empty string when no bundled face could be loaded.
QString installFonts();
