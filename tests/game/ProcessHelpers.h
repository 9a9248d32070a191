// For the tests that run the yomise executable: the variables ctest sets,
// a file a run wrote, an argument quoted for the shell, a command's exit
// code, and a fresh folder for each test.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Env(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr)
        ADD_FAILURE() << name << " is not set (ctest sets it)";
    return value ? value : "";
}

inline std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The exit code of a shell command; -1 when it did not exit.
inline int ExitCode(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A new folder under /tmp for each test, removed after it.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/yomise-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string dir;
};
