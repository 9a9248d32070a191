// yomise --help and --version.
#pragma once

// Prints the usage (help) or the version and the build's commit on stdout; the exit code, 0.
int PrintUsageOrVersion(bool help);
