#pragma once

// Keeps the accessibility tree true to the widgets while an assistive technology (a screen
// reader, a UI test over AT-SPI) listens. Qt gives a widget made while one listens the accessible
// interface of a bare widget (no role, no text: the catalogue's cards, a results screen's count
// buttons, a history's PROGRESS button made after the first showing), since it asks for the
// interface while the widget is still being constructed. Once a widget is complete (when it is
// polished, before it first shows) its interface is made again from what it is and announced.
// Call once, on the GUI thread, after the QApplication is created.
void keepAccessibleTreeCurrent();
