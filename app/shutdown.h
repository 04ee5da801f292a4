#pragma once

// The station's way out when the desktop ends it: SIGTERM, SIGINT and SIGHUP close the main
// window as a window close does (a running training is ended, its recording finished and its
// time saved), and the event loop ends. Installed before the window is made, so a signal during
// the start ends the station as cleanly: quitRequested() then says so and the start goes no
// further.
void installQuitSignals();
bool quitRequested();

// After the event loop: stops the live view and waits (up to 10 s) for recordings still being
// finished, so the station leaves no working file behind when it can help it; one still being
// finished then is named on the log and finished at the next start.
void finishRecordingsBeforeQuit();
