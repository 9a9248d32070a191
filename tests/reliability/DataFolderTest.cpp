// The data folder through the real executable: a second game on the folder
// of a running one stops at once with exit code 2 and leaves the first
// one's saves alone; a run whose environment names no data folder, or whose
// folder's path is not UTF-8, is refused with exit code 2 before it writes
// anything anywhere.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

#include "../engine/ServicesTestDir.h"
#include "SaveLedgerLines.h"
#include "YomiseProcess.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"

extern char** environ;

namespace {

// Runs `yomise --headless --host none ARGS...` in the folder cwd, with HOME
// and XDG_DATA_HOME removed from the environment, output to outPath; its
// exit code (-1 when a signal ended it).
int RunWithoutHome(const std::string& cwd, const std::vector<std::string>& args, const std::string& outPath) {
    std::vector<std::string> all = {yomise_process::Bin(), "--headless", "--host", "none"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& a : all) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0)
            envp.push_back(*e);
    }
    envp.push_back(nullptr);
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        FILE* out = std::fopen(outPath.c_str(), "w");
        if (!out || chdir(cwd.c_str()) != 0)
            _exit(127);
        dup2(fileno(out), 1);
        dup2(fileno(out), 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return yomise_process::Wait(pid);
}

}  // namespace

TEST(DataFolderTest, SecondGameOnTheFolderOfARunningGameStopsAndLeavesItsSavesAlone) {
    eng::setLogQuiet(true);
    ServicesTestDir dir;
    const std::string data = dir / "data", ledger = dir / "ledger.txt", store = data + "/store.db";
    std::filesystem::create_directories(data);
    pid_t first = yomise_process::Start({"--monkey", "3", "--events", "1000000000", "--monkey-mix", "saving",
                                         "--data-dir", data, "--save-ledger", ledger},
                                        dir / "first.txt");
    ASSERT_GT(first, 0);
    save_ledger::WaitForASave(ledger);

    pid_t second = yomise_process::Start({"--frames", "30", "--data-dir", data}, dir / "second.txt");
    ASSERT_GT(second, 0);
    EXPECT_EQ(yomise_process::Wait(second), 2);
    const std::string said = ServicesTestDir::read(dir / "second.txt");
    EXPECT_NE(said.find("another game is running on the data folder"), std::string::npos) << said;

    ASSERT_EQ(::kill(first, SIGTERM), 0);
    EXPECT_EQ(yomise_process::Wait(first), 0) << ServicesTestDir::read(dir / "first.txt");
    // The first game's last save is the store's, whole.
    const std::string last = save_ledger::Last(ledger);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(save_ledger::StoreLine(eng::KeyValueStore::openAt(store), last), last);
    eng::KeyValueStore::destroyInstance();
    eng::setLogQuiet(false);
}

TEST(DataFolderTest, FolderThatIsNotNamedOrNotUtf8IsRefusedBeforeAnythingIsWritten) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {"no HOME, no XDG_DATA_HOME", {"--frames", "5"}, "--data-dir"},
        {"not UTF-8", {"--frames", "5", "--data-dir", "data-\xff"}, "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesTestDir cwd, out;
        EXPECT_EQ(RunWithoutHome(cwd.path(), c.args, out / "out.txt"), 2);
        const std::string said = ServicesTestDir::read(out / "out.txt");
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_TRUE(std::filesystem::is_empty(cwd.path())) << "written where the game started";
    }
}
