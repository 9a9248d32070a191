// Runs the yomise executable of this build as a child process: headless,
// without the Java host, its output to a file.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace yomise_process {

inline std::string Bin() {
    const char* dir = std::getenv("YOMISE_BIN");
    return dir ? std::string(dir) + "/yomise" : std::string();
}

// Starts `yomise --headless --host none ARGS...` with stdout and stderr to
// outPath; the child's pid, or -1.
inline pid_t Start(const std::vector<std::string>& args, const std::string& outPath) {
    std::vector<std::string> all = {Bin(), "--headless", "--host", "none"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the child; its exit code, or -1 when a signal ended it.
inline int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace yomise_process
