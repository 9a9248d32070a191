// The runner and the store it opens: one game a data folder (a lock held
// for the whole run), and saves that fail said where the player or the
// caller sees them.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "FullDiskVfs.h"
#include "RunnerFixture.h"

using namespace runner_test;

namespace {

// True when another open of the lock file cannot take it now.
bool lockIsHeld(const std::string& lockPath) {
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    bool held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return held;
}

size_t countOf(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const std::string& line : lines) {
        n += line.find(part) != std::string::npos;
    }
    return n;
}

}  // namespace

// Two games on one folder would each save what they loaded over the other's
// saves. The second says so and stops before it opens the store, in every
// kind of run.
TEST_F(RunnerTest, SecondGameOnADataFolderStopsWithoutTouchingTheStore) {
    const std::string data = dir / "data", lock = data + "/store.lock";
    std::filesystem::create_directories(data);
    KeyValueStore::openAt(data + "/store.db")->setIntegerForKey("money", 12000);
    KeyValueStore::getInstance()->flush();
    KeyValueStore::destroyInstance();
    const std::string before = ServicesTestDir::read(data + "/store.db");
    int other = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    const std::vector<std::string> modes[] = {{"--headless"}, {"--frames", "5"}, {}};
    app->quitAtLaunch = true;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.empty() ? "window" : mode[0]);
        std::vector<std::string> args = {"--data-dir", data};
        args.insert(args.end(), mode.begin(), mode.end());
        runner = runnerWithFrame();
        app->launched = false;
        testing::internal::CaptureStderr();
        EXPECT_EQ(runArgs(args), 2);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("another game is running on the data folder"), std::string::npos) << err;
        EXPECT_FALSE(app->launched);
        EXPECT_TRUE(KeyValueStore::getInstance()->isInMemory());
        Director::destroyInstance();
        KeyValueStore::destroyInstance();
        EXPECT_TRUE(ServicesTestDir::read(data + "/store.db") == before) << "the store was written";
        EXPECT_FALSE(std::filesystem::exists(data + "/store.db-wal"));
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    ::close(other);

    // Alone on the folder, a run holds the lock from the start until the
    // runner goes: the caller's last save comes after run().
    runner = runnerWithFrame();
    app->quitAtLaunch = false;
    bool heldDuringRun = false;
    runner.addCommand("probe", [&](const std::vector<std::string>&, std::string&) {
        heldDuringRun = lockIsHeld(lock);
        return true;
    });
    EXPECT_EQ(run("probe\n"), 0);
    EXPECT_TRUE(heldDuringRun);
    EXPECT_TRUE(lockIsHeld(lock));
    runner = runnerWithFrame();
    EXPECT_FALSE(lockIsHeld(lock));
}

// A run made for its results ends with exit code 2 and the reason when its
// last save failed; the player at the window is told once that progress is
// not being saved and once that it is saved again.
TEST_F(RunnerTest, FailingSavesAreToldAndALastSaveThatFailedEndsAScriptedRunWithCode2) {
    const struct {
        const char* what;
        const char* script;
        bool window;
        int code;
    } cases[] = {
        {"last save failed", "save\nfull\nsave\nwait 2\nsave\n", false, 2},
        {"saved after all", "full\nsave\nwait 2\nroom\nsave\n", false, 0},
        {"at the window", "full\nsave\nsave\nwait 2\nroom\nsave\nwait 2\nsave\n", true, 0},
    };
    FullDiskVfs disk;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesTestDir data;
        runner = runnerWithFrame();
        runner.addCommand("full", [&](const std::vector<std::string>&, std::string&) {
            disk.setFull(true);
            return true;
        });
        runner.addCommand("room", [&](const std::vector<std::string>&, std::string&) {
            disk.setFull(false);
            return true;
        });
        runner.addCommand("save", [](const std::vector<std::string>&, std::string&) {
            KeyValueStore* store = KeyValueStore::getInstance();
            store->setIntegerForKey("frames", static_cast<int>(Director::getInstance()->getTotalFrames()));
            store->flush();
            return true;
        });
        std::vector<std::string> lines;
        setLogListener([&](const std::string&, const std::string& m) { lines.push_back(m); });
        std::vector<std::string> args = {"--data-dir", data.path(), "--script", dir.write("s.txt", c.script)};
        if (!c.window) {
            args.push_back("--headless");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        testing::internal::CaptureStderr();
        int code = runArgs(args);
        EXPECT_EQ(code, 0);
        code = runner.checkLastSave(code);
        std::string err = testing::internal::GetCapturedStderr();
        setLogListener(nullptr);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(err.find("the last save failed") != std::string::npos, c.code != 0) << err;
        EXPECT_EQ(err.find("database or disk is full") != std::string::npos, true) << err;
        EXPECT_EQ(countOf(lines, "progress is not being saved"), 1u);
        EXPECT_EQ(countOf(lines, "progress is being saved again"), c.code == 0 ? 1u : 0u);
        disk.setFull(false);
        Director::destroyInstance();
        KeyValueStore::destroyInstance();
    }
}
