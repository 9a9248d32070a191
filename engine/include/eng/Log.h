// The engine's one log function. Lines go to stderr and optionally to a file;
// tests can watch them through a listener. Two kinds of line: a warning or an
// error (log, logTag), always on stderr, and a trace of what routinely
// happens (trace, traceTag), on stderr only when the log is verbose. The
// file and the listener get every line, and a line reads the same in both
// kinds.
#pragma once
#include <functional>
#include <string>

namespace eng {

// printf-style; one line per call, prefixed by the tag.
void logTag(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Same with the engine's default tag "eng".
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Same, as a trace: on stderr only when the log is verbose.
void traceTag(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void trace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Empty closes it; false (said on stderr) when the file cannot be opened.
bool setLogFile(const std::string& path);
// Why the log file stopped taking lines (a full disk), or "" while it takes
// them (or none is open). A line it could not take closes it.
std::string logFileError();
void setLogQuiet(bool quiet);      // stop echoing to stderr (the listener still runs)
void setLogVerbose(bool verbose);  // traces on stderr too (off at start)

using LogListener = std::function<void(const std::string& tag, const std::string& message)>;
// One listener at a time; pass nullptr to remove it.
void setLogListener(LogListener listener);

// The start of an outside text (an argument, a script word, a path) for a
// message: at most max bytes, cut at a character boundary and marked with
// "...", so that a huge input cannot flood the terminal or the log.
std::string clipForMessage(const std::string& text, size_t max = 64);

}  // namespace eng
