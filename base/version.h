#pragma once

// The station's version: the project version, followed in a build from a git checkout by
// "+git<number of commits>.<git describe>" (for example "3.0+git57.941c705").
const char *korvexVersion();
