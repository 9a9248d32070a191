// The log function: formats one line (numbers as in the "C" locale), echoes
// it to stderr and the log file, and hands it to the test listener. Callers
// may log from any thread.
#include "eng/Log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "eng/NumberText.h"

namespace eng {

namespace {

struct LogSink {
    // Recursive so that a listener may itself log without deadlocking.
    std::recursive_mutex mutex;
    FILE* file = nullptr;
    std::string fileError;  // why the file was closed on a failed line
    bool quiet = false;
    bool verbose = false;
    LogListener listener;
};

LogSink& sink() {
    static LogSink s;
    return s;
}

void emit(const char* tag, std::string message, bool isTrace) {
    // One call is one line: a trailing newline from the caller would leave blank lines.
    while (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    LogSink& s = sink();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (!s.quiet && (!isTrace || s.verbose)) {
        std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
    }
    if (s.file && (std::fprintf(s.file, "[%s] %s\n", tag, message.c_str()) < 0 || std::fflush(s.file) != 0)) {
        s.fileError = std::strerror(errno);
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (s.listener) {
        s.listener(tag, message);
    }
}

void emitFormatted(const char* tag, const char* fmt, va_list args, bool isTrace) {
    emit(tag ? tag : "", formatCv(fmt, args), isTrace);
}

}  // namespace

void logTag(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emitFormatted(tag, fmt, args, false);
    va_end(args);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emitFormatted("eng", fmt, args, false);
    va_end(args);
}

void traceTag(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emitFormatted(tag, fmt, args, true);
    va_end(args);
}

void trace(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emitFormatted("eng", fmt, args, true);
    va_end(args);
}

bool setLogFile(const std::string& path) {
    LogSink& s = sink();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    s.fileError.clear();
    if (path.empty()) {
        return true;
    }
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file && !s.quiet) {
        std::fprintf(stderr, "[eng] cannot open log file %s\n", clipForMessage(path).c_str());
    }
    return s.file != nullptr;
}

std::string logFileError() {
    LogSink& s = sink();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    return s.fileError;
}

void setLogQuiet(bool quiet) {
    LogSink& s = sink();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.quiet = quiet;
}

void setLogVerbose(bool verbose) {
    LogSink& s = sink();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.verbose = verbose;
}

void setLogListener(LogListener listener) {
    LogSink& s = sink();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.listener = std::move(listener);
}

std::string clipForMessage(const std::string& text, size_t max) {
    if (text.size() <= max) {
        return text;
    }
    size_t cut = max;
    // Never end inside a UTF-8 sequence: back off over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut) + "...";
}

}  // namespace eng
