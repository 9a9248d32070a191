// The monkey through the real executable: a few thousand events from a new
// game and from a busy stored game end with no fault, having restarted and
// opened windows; and a broken invariant stops it at once, naming the event
// and the rule, with the state beside the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../engine/ServicesTestDir.h"
#include "YomiseProcess.h"

namespace {

struct Summary {
    long events = -1, restarts = -1, windows = -1, faults = -1;
};

// "monkey: events E, hours H (...), restarts R, windows W (...), ..., faults F"
Summary ReadSummary(const std::string& output) {
    Summary s;
    std::smatch m;
    static const std::regex line(
        "monkey: events ([0-9]+), hours [0-9.]+ \\([^)]*\\), restarts ([0-9]+), windows ([0-9]+) .*faults "
        "([0-9]+)");
    if (std::regex_search(output, m, line)) {
        s.events = std::stol(m[1]);
        s.restarts = std::stol(m[2]);
        s.windows = std::stol(m[3]);
        s.faults = std::stol(m[4]);
    }
    return s;
}

int RunMonkey(const ServicesTestDir& dir, const std::vector<std::string>& args, std::string& output) {
    const std::string out = dir / "out.txt";
    std::vector<std::string> all = {"--data-dir", dir / "data"};
    all.insert(all.end(), args.begin(), args.end());
    int code = yomise_process::Wait(yomise_process::Start(all, out));
    output = ServicesTestDir::read(out);
    return code;
}

}  // namespace

TEST(MonkeyTest, PlaysFromANewGameAndFromAStoredOneWithoutFault) {
    const std::string seeds = std::string(std::getenv("YOMISE_SOURCE_DIR")) + "/tools/screens/seed-busy.txt";
    const struct {
        const char* name;
        std::vector<std::string> args;
        long events;
    } runs[] = {
        {"new game", {"--monkey", "11", "--events", "2500"}, 2500},
        {"busy stored game", {"--monkey", "12", "--events", "1500", "--store-seed", seeds}, 1500},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        ServicesTestDir dir;
        std::string output;
        ASSERT_EQ(RunMonkey(dir, run.args, output), 0)
            << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
        Summary s = ReadSummary(output);
        EXPECT_EQ(s.events, run.events);
        EXPECT_EQ(s.faults, 0);
        EXPECT_GT(s.windows, 0) << "no window was opened";
        EXPECT_GT(s.restarts, 0) << "the game never quit and came back";
    }
}

// A store that holds a count the game never reaches by play: the first check
// after the load names it.
TEST(MonkeyTest, ABrokenInvariantStopsTheRunWithTheEventAndTheRule) {
    ServicesTestDir dir;
    const std::string seed = dir.write("seed.txt", "save int 1\ntapNum int 200\n");
    std::string output;
    EXPECT_EQ(RunMonkey(dir, {"--monkey", "3", "--events", "500", "--store-seed", seed}, output), 1);
    EXPECT_TRUE(
        std::regex_search(output, std::regex("monkey: event [0-9]+, frame [0-9]+: tapNum = 200 is outside "
                                             "0\\.\\.109 \\(state in .*monkey-fault\\.json\\)")))
        << output;
    EXPECT_EQ(ReadSummary(output).faults, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "data/monkey-fault.json"));
}
