// The desktop executable end to end, with its Java host in a real JVM: the
// host is started, the Back key reaches the host's quit dialog; headless and
// unanswered the host confirms and the game ends at the next touch end, and
// the script's answer stands for the player's at the window: yes ends the
// game at once with its save, no leaves it as it was. The terminal shows
// warnings only, the log file every line (the host's too); --help names
// every option of the README. Without a host the game still runs and says
// so once. At exit the store is closed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eng/KeyValueStore.h"
#include "eng/NumberText.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/yomise-desktop-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    // Runs yomise headless on a script; returns its exit code, the log file
    // in `log` and what the terminal got in `said`.
    int Run(const std::string& script, const std::string& extra, const char* mode = "--headless") {
        std::ofstream(dir + "/s.txt") << script;
        std::remove((dir + "/log.txt").c_str());
        int code = Yomise(std::string(mode) + " --frames 600 --data-dir '" + dir +
                          "/data' --script s.txt --log-file log.txt " + extra);
        log = ReadFile(dir + "/log.txt");
        return code;
    }
    // yomise with these arguments in the test's folder; its exit code, its output in `said`.
    int Yomise(const std::string& args) {
        const char* bin = std::getenv("YOMISE_BIN");
        if (bin == nullptr) {
            ADD_FAILURE() << "YOMISE_BIN (the folder of the yomise executable) is not set";
            return -1;
        }
        std::string cmd = "cd '" + dir + "' && '" + std::string(bin) + "/yomise' " + args + " > out.txt 2>&1";
        int status = std::system(cmd.c_str());
        said = ReadFile(dir + "/out.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string dir;
    std::string log;
    std::string said;
};

}  // namespace

TEST_F(DesktopHostTest, BackAsksTheHostAndItsConfirmationEndsTheGameAtTheNextTouch) {
    const char* script =
        "wait 5\n"
        "dump before.json\n"
        "key back\n"
        "wait 2\n"
        "dump confirmed.json\n"
        "tap 320 900\n"
        "wait 10\n"
        "dump after.json\n";
    ASSERT_EQ(Run(script, ""), 0) << said;
    EXPECT_EQ(Count(log, "[host] start-up placement shown"), 1) << log;
    EXPECT_EQ(Count(log, "[host] quit dialog: confirmed (nobody to ask: at the next touch)"), 1) << log;
    EXPECT_EQ(Count(log, "no Java host"), 0) << log;
    EXPECT_TRUE(Exists(dir + "/before.json"));
    EXPECT_TRUE(Exists(dir + "/confirmed.json"));  // a confirmation alone waits for the touch
    EXPECT_FALSE(Exists(dir + "/after.json")) << "the game went on after the confirmed quit";
}

// With an attraction running and the notification option on, the desktop
// host says what it would show and when: going away schedules the reminder
// for the attraction's end, coming back cancels it; a launch first cancels
// whatever an earlier run left, and the teardown at the end schedules again.
namespace {

// An integer of the store a run left in DIR/data, read from a copy.
int StoredInteger(const std::string& dir, const char* key) {
    std::system(("rm -rf '" + dir + "/copy' && mkdir '" + dir + "/copy' && cp '" + dir + "/data/store.db' '" +
                 dir + "/copy/'")
                    .c_str());
    int value = eng::KeyValueStore::openAt(dir + "/copy/store.db")->getIntegerForKey(key);
    eng::KeyValueStore::destroyInstance();
    return value;
}

}  // namespace

// The script answers the question for the player, headless or at a window
// (here on the offscreen driver, where no box could be seen). Yes: the game
// saves and ends at once, the lines after it never run. No: nothing
// happens, the touch after it is the game's as before. A window that cannot
// show the question declines it and says so on the terminal. The clock
// says when the last save was made: at the quit (frame 200, 3 s in) or at
// the end of the run's 600 frames (10 s in).
TEST_F(DesktopHostTest, TheQuitAnswerEndsTheGameAtOnceOrLeavesItAsItWas) {
    std::ofstream(dir + "/seed.txt") << "save int 1\nisStartHelp int 1\n";
    const struct {
        const char* mode;
        const char* answer;
        bool ends;
        const char* hostSays;
        const char* terminalSays;
    } cases[] = {
        {"--headless", "answer yes\n", true, "[host] quit dialog: confirmed\n", ""},
        {"--headless", "answer no\n", false, "[host] quit dialog: declined\n", ""},
        {"", "answer yes\n", true, "[host] quit dialog: confirmed\n", ""},
        {"", "answer no\n", false, "[host] quit dialog: declined\n", ""},
        {"", "", false, "[host] quit dialog: declined\n", "the quit question cannot be shown here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.answer);
        std::system(("rm -rf '" + dir + "/data' '" + dir + "/after.json'").c_str());
        const std::string script =
            std::string("wait 200\n") + c.answer +
            "dump before.json\nkey back\nwait 2\ntap 320 900\nwait 2\ndump after.json\n";
        ASSERT_EQ(Run(script, "--store-seed seed.txt --start-time 1720000000", c.mode), 0) << said;
        EXPECT_EQ(Count(log, c.hostSays), 1) << log;
        EXPECT_EQ(Count(log, "quit dialog:"), 1) << log;
        EXPECT_TRUE(Exists(dir + "/before.json"));
        EXPECT_EQ(Exists(dir + "/after.json"), !c.ends);
        EXPECT_EQ(StoredInteger(dir, "saveTime"), 1720000000 + (c.ends ? 3 : 10));
        if (*c.terminalSays != '\0') {
            EXPECT_EQ(Count(said, c.terminalSays), 1) << said;
        }
    }
}

// The terminal gets the warnings and errors; the log file every line, the
// host's and the game's traces among them; --verbose puts those on the
// terminal too.
TEST_F(DesktopHostTest, TheTerminalShowsWarningsOnlyUnlessVerbose) {
    std::system(
        ("mkdir -p '" + dir + "/data' && echo 'not a database' > '" + dir + "/data/store.db'").c_str());
    const char* traces[] = {"[host] start-up placement shown", "[eng] デバッグロード開始",
                            "[main] yomise_app_init: creating the application delegate"};
    ASSERT_EQ(Run("wait 200\nquit\n", ""), 0) << said;
    EXPECT_NE(said.find("is damaged"), std::string::npos) << said;
    for (const char* trace : traces) {
        EXPECT_NE(log.find(trace), std::string::npos) << trace << "\n" << log;
        EXPECT_EQ(said.find(trace), std::string::npos) << trace << "\n" << said;
    }
    ASSERT_EQ(Run("wait 200\nquit\n", "--verbose"), 0) << said;
    for (const char* trace : traces) EXPECT_NE(said.find(trace), std::string::npos) << trace << "\n" << said;
}

namespace {

// The options the README's tables name ("| `--name ..."), each once.
std::vector<std::string> ReadmeOptions(const std::string& readme) {
    std::vector<std::string> names;
    std::istringstream lines(readme);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| `--", 0) != 0)
            continue;
        std::string name = line.substr(3, line.find_first_of(" `", 5) - 3);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

}  // namespace

// --help names every option of the README on a line of its own, and the
// environment the README gives the desktop host; --version the version and
// the commit. Both exit 0 whatever follows them.
TEST_F(DesktopHostTest, HelpNamesEveryOptionOfTheReadmeAndVersionTheCommit) {
    const char* source = std::getenv("YOMISE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::vector<std::string> options = ReadmeOptions(ReadFile(std::string(source) + "/README.md"));
    ASSERT_GT(options.size(), 20u) << "the README's option tables were not found";
    ASSERT_EQ(Yomise("--help --no-such-option"), 0) << said;
    for (const std::string& option : options) {
        const std::string atLineStart = "\n  " + option + " ";
        EXPECT_EQ(Count(said, atLineStart), 1) << option << "\n" << said;
    }
    for (const char* variable : {"YOMISE_REWARD=", "YOMISE_REWARD_MS=", "XDG_DATA_HOME", "HOME"})
        EXPECT_NE(said.find(variable), std::string::npos) << variable;
    ASSERT_EQ(Yomise("--version"), 0) << said;
    EXPECT_EQ(said.rfind("yomise ", 0), 0u) << said;
    EXPECT_NE(said.find(" (commit "), std::string::npos) << said;
    EXPECT_EQ(Count(said, "\n"), 1) << said;
}

TEST_F(DesktopHostTest, TheHostLogsTheReminderAndItsCancellation) {
    std::ofstream(dir + "/seed.txt")
        << "save int 1\nisStartHelp int 1\nPush bool true\n"
           "canCreateCustomer bool true\ncreateStartTime int now-300\n"
           "createTimeMax int 900\ncreateTiming float 10.0\nsaveTime int now-0\n";
    ASSERT_EQ(Run("wait 30\nbackground\nforeground\nquit\n", "--store-seed seed.txt"), 0) << log;
    const std::string shown = "[host] notification 1 in 600 s (at ";
    const size_t first = log.find(shown);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(Count(log, shown), 2) << log;
    EXPECT_EQ(Count(log, "[host] notification 1 cancelled"), 2) << log;
    EXPECT_LT(log.find("[host] notification 1 cancelled"), first) << "the launch cancels first";
    EXPECT_NE(log.find("[host] notification 1 cancelled", first), std::string::npos) << log;
}

TEST_F(DesktopHostTest, WithoutAHostTheGameRunsAndSaysSoOnce) {
    ASSERT_EQ(Run("wait 5\nkey back\ntap 320 900\nwait 5\ndump after.json\n", "--host none"), 0) << log;
    EXPECT_EQ(Count(log, "no Java host (--host none): the game runs without one"), 1) << log;
    EXPECT_EQ(Count(log, "C++ call java doquit faild!"), 1) << log;
    EXPECT_TRUE(Exists(dir + "/after.json"));
}

// At exit the store is closed, so the database file alone holds what was
// written, even in a run that ends before the game loads and saves.
TEST_F(DesktopHostTest, AtExitTheDatabaseFileAloneHoldsTheStore) {
    std::ofstream(dir + "/seed.txt") << "seededKey int 4321\n";
    ASSERT_EQ(Run("", "--frames 0 --host none --store-seed seed.txt"), 0) << log;
    std::string wal = dir + "/data/store.db-wal";
    EXPECT_TRUE(!Exists(wal) || ReadFile(wal).empty()) << "the WAL still holds commits";
    std::system(("mkdir '" + dir + "/copy' && cp '" + dir + "/data/store.db' '" + dir + "/copy/'").c_str());
    eng::KeyValueStore* store = eng::KeyValueStore::openAt(dir + "/copy/store.db");
    EXPECT_EQ(store->getIntegerForKey("seededKey"), 4321);
    eng::KeyValueStore::destroyInstance();
}

namespace {

// The first number field of a state dump with this name from `from` on; -1 if none.
float DumpedNumber(const std::string& json, const std::string& field, size_t from = 0) {
    size_t at = from == std::string::npos ? from : json.find("\"" + field + "\":", from);
    double v = -1.0;
    if (at != std::string::npos)
        eng::readDecimal(std::string_view(json).substr(at + field.size() + 3), v);
    return static_cast<float>(v);
}

const char* const kBusyStreet =
    "save int 1\nisStartHelp int 1\nshopLv1 int 5\nshopLv2 int 5\nshopLv3 int 5\n"
    "canCreateCustomer bool true\ncreateStartTime int now-0\ncreateTimeMax int 3600\n"
    "createTiming float 1.0\ncreateCustomerCount int 1\nsaveTime int now-0\n";

}  // namespace

// The share lands in the host's shares folder: the note with the service,
// message and link, and the picture of the frame; the game's own capture
// file is gone once the host has it.
TEST_F(DesktopHostTest, AShareLandsInTheSharesFolderAndTheCaptureIsRemoved) {
    ASSERT_EQ(Run("wait 5\nshare twitter\nwait 2\nquit\n", ""), 0) << log;
    std::string note = ReadFile(dir + "/data/shares/share-0001.txt");
    EXPECT_EQ(note.rfind("service: Twitter\nmessage: ", 0), 0u) << note;
    EXPECT_NE(note.find("\nlink: https://"), std::string::npos) << note;
    EXPECT_EQ(ReadFile(dir + "/data/shares/share-0001.png").rfind("\x89PNG", 0), 0u);
    EXPECT_FALSE(Exists(dir + "/data/screenshot.png"));
    EXPECT_EQ(Count(log, "[host] removed "), 1) << log;
    EXPECT_EQ(Run("wait 1\nshare kakaotalk\n", ""), 2) << "Japanese offers no KakaoTalk";
}

// The fever character comes 15 s into the attraction; a first run finds
// where it is, a second run with the same seed taps it there, accepts the
// prompt, and the host's simulated video (at once) starts fever.
TEST_F(DesktopHostTest, AWatchedVideoStartsFever) {
    std::ofstream(dir + "/seed.txt") << kBusyStreet;
    const std::string extra = "--frames 3000 --seed 1 --start-time 1720000000 --store-seed seed.txt";
    const std::string toCharacter = "wait 200\ntap 320 568\nwait 880\n";
    ASSERT_EQ(Run(toCharacter + "dump found.json\nquit\n", extra + " --host none"), 0) << log;
    std::string found = ReadFile(dir + "/found.json");
    size_t chara = found.find("\"feverChara\":{");
    float x = DumpedNumber(found, "x", chara), y = DumpedNumber(found, "y", chara);
    ASSERT_GT(x, 0.0f) << "no fever character 15 s into the attraction";
    std::system(("rm -rf '" + dir + "/data'").c_str());
    setenv("YOMISE_REWARD_MS", "0", 1);
    int code = Run(toCharacter + "tap " + eng::formatFixed(x, 6) + " " + eng::formatFixed(y, 6) +
                       "\nwait 2\ntap 200 268\nwait 300\ndump fever.json\nquit\n",
                   extra);
    unsetenv("YOMISE_REWARD_MS");
    ASSERT_EQ(code, 0) << log;
    EXPECT_EQ(Count(log, "[host] reward video watched: reward"), 1) << log;
    std::string fever = ReadFile(dir + "/fever.json");
    EXPECT_NE(fever.find("\"isFeverTime\":true"), std::string::npos);
    EXPECT_GT(DumpedNumber(fever, "feverCount"), 20.0f) << "visitors pour in";
}
