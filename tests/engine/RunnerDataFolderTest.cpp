// Which data folder a run may use, judged before anything starts: one that
// the environment does not name is not guessed (it would be the current
// folder, a new game wherever the program started), and one whose path is
// not UTF-8 is refused (the host could not name it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "eng/Runner.h"

namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(RunnerDataFolder, AFolderThatIsNotNamedOrNotUtf8IsRefused) {
    using Env = std::optional<std::string>;
    const struct {
        const char* what;
        Env home, xdg;
        std::vector<std::string> args;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {"HOME names it", "/home/p", std::nullopt, {}, nullptr},
        {"XDG_DATA_HOME names it", std::nullopt, "/data", {}, nullptr},
        {"--data-dir names it", std::nullopt, std::nullopt, {"--data-dir", "/d"}, nullptr},
        {"UTF-8 beyond ASCII",
         std::nullopt,
         std::nullopt,
         {"--data-dir", "/d/\xe7\xa5\xad\xe3\x82\x8a"},
         nullptr},
        {"nothing names it", std::nullopt, std::nullopt, {}, "--data-dir"},
        {"empty HOME, relative XDG_DATA_HOME", "", "rel/data", {}, "--data-dir"},
        {"--data-dir not UTF-8", "/home/p", std::nullopt, {"--data-dir", "/d/\xff\xfe"}, "not UTF-8"},
        {"overlong UTF-8", "/home/p", std::nullopt, {"--data-dir", "/d/\xc0\xaf"}, "not UTF-8"},
        {"cut UTF-8", "/home/p", std::nullopt, {"--data-dir", "/d/\xe7\xa5"}, "not UTF-8"},
        {"HOME not UTF-8", "/home/\xe9t\xe9", std::nullopt, {}, "not UTF-8"},
        {"XDG_DATA_HOME not UTF-8", "/home/p", "/data/\x80", {}, "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv home("HOME", c.home), xdg("XDG_DATA_HOME", c.xdg);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "prog");
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(&a[0]);
        }
        eng::Runner runner;
        testing::internal::CaptureStderr();
        bool ok = runner.parse(static_cast<int>(argv.size()), argv.data()) && runner.checkDataFolder();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, c.refusal == nullptr) << err;
        if (c.refusal) {
            EXPECT_NE(err.find(std::string("prog: ")), std::string::npos) << err;
            EXPECT_NE(err.find(c.refusal), std::string::npos) << err;
        }
    }
}
