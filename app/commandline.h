#pragma once

#include <cstdio>

// The options the station answers itself, before any window or display exists:
// --version prints "korvex <version>", --help (or -h) the usage with the environment variables
// and files the station reads, --analyse FILE ... the motion figures of a video (see
// app/analysis.h). Every other argument is left to Qt.
//
// Returns the process exit code when an option was answered (the text went to out, failures to
// err), or -1 when the station should start.
int answerCommandLine(int argc, char *argv[], std::FILE *out, std::FILE *err = stderr);
