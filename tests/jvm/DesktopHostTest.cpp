// The desktop executable end to end, with its Java host in a real JVM: the
// host is started, the Back key reaches the host's quit dialog, the host's
// confirmation ends the game at the next touch end. Without a host the game
// still runs and says so once. At exit the store is closed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

    // Runs yomise headless on a script; returns its exit code, output in `log`.
    int Run(const std::string& script, const std::string& extra) {
        std::ofstream(dir + "/s.txt") << script;
        const char* bin = std::getenv("YOMISE_BIN");
        if (bin == nullptr) {
            ADD_FAILURE() << "YOMISE_BIN (the folder of the yomise executable) is not set";
            return -1;
        }
        std::string cmd = "cd '" + dir + "' && '" + std::string(bin) + "/yomise' --headless --frames 600" +
                          " --data-dir '" + dir + "/data' --script s.txt " + extra + " > out.txt 2>&1";
        int status = std::system(cmd.c_str());
        log = ReadFile(dir + "/out.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string dir;
    std::string log;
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
    ASSERT_EQ(Run(script, ""), 0) << log;
    EXPECT_EQ(Count(log, "[host] start-up placement shown"), 1) << log;
    EXPECT_EQ(Count(log, "[host] quit dialog: confirmed"), 1) << log;
    EXPECT_EQ(Count(log, "no Java host"), 0) << log;
    EXPECT_TRUE(Exists(dir + "/before.json"));
    EXPECT_TRUE(Exists(dir + "/confirmed.json"));  // a confirmation alone waits for the touch
    EXPECT_FALSE(Exists(dir + "/after.json")) << "the game went on after the confirmed quit";
}

// With an attraction running and the notification option on, the desktop
// host says what it would show and when: going away schedules the reminder
// for the attraction's end, coming back cancels it; a launch first cancels
// whatever an earlier run left, and the teardown at the end schedules again.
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
