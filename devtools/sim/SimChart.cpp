// simchart: spawning the plotting script and waiting for it.
#include "sim/SimChart.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace {

// Debian's own interpreter, where python3-matplotlib is installed.
const char* const kPython = "/usr/bin/python3";

}  // namespace

namespace simchart {

bool Draw(const std::string& script, const std::string& csv, const std::string& png, const std::string& title,
          std::string& error) {
    // Copies, because posix_spawn takes pointers to non-const characters; argv points into these
    // strings, so they must outlive the call.
    std::string args[] = {kPython, script, csv, png, title};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so the message uses rc and not errno.
    const int rc = posix_spawn(&pid, kPython, nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        error = std::string("cannot start ") + kPython + ": " + std::strerror(rc);
        return false;
    }
    int status = 0;
    // Only a normal exit with status 0 is success; a script killed by a signal fails as well.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the chart script failed (see its message above)";
        return false;
    }
    return true;
}

}  // namespace simchart
