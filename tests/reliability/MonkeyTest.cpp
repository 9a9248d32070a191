// The monkey through the real executable: a few thousand events from a new
// game and from a busy stored game end with no fault, having restarted,
// opened windows and answered the reward prompt; and a broken invariant
// stops it at once, naming the event and the rule, with the state beside the
// store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../engine/ServicesTestDir.h"
#include "YomiseProcess.h"

namespace {

struct Summary {
    long events = -1, restarts = -1, windows = -1, faults = -1;
    long prompts = -1, answers = -1;
};

// The whole line of `text` that holds `needle`, or "". (Plain searches: GCC
// 12 warns of its own <regex> at the sanitizer build's -O1.)
std::string LineWith(const std::string& text, const std::string& needle) {
    const size_t at = text.find(needle);
    if (at == std::string::npos)
        return "";
    const size_t newline = text.rfind('\n', at);
    const size_t begin = newline == std::string::npos ? 0 : newline + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

// The number just after the last `label` in `text`, or -1.
long NumberAfter(const std::string& text, const std::string& label) {
    const size_t at = text.rfind(label);
    if (at == std::string::npos)
        return -1;
    const char* digits = text.c_str() + at + label.size();
    char* end = nullptr;
    const long n = std::strtol(digits, &end, 10);
    return end == digits ? -1 : n;
}

// "monkey: events E, hours H (...), restarts R, windows W (...), ..., faults F"
Summary ReadSummary(const std::string& output) {
    Summary s;
    const std::string line = LineWith(output, "monkey: events ");
    if (!line.empty()) {
        s.events = NumberAfter(line, "monkey: events ");
        s.restarts = NumberAfter(line, ", restarts ");
        s.windows = NumberAfter(line, ", windows ");
        s.faults = NumberAfter(line, "faults ");
    }
    s.prompts = NumberAfter(LineWith(output, "reward prompt "), "reward prompt ");
    s.answers = NumberAfter(LineWith(output, "prompt answers "), "prompt answers ");
    return s;
}

pid_t StartMonkey(const ServicesTestDir& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--data-dir", dir / "data"};
    all.insert(all.end(), args.begin(), args.end());
    return yomise_process::Start(all, dir / "out.txt");
}

int RunMonkey(const ServicesTestDir& dir, const std::vector<std::string>& args, std::string& output) {
    int code = yomise_process::Wait(StartMonkey(dir, args));
    output = ServicesTestDir::read(dir / "out.txt");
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
    // Side by side: each is a minute's play or so.
    ServicesTestDir dirs[std::size(runs)];
    pid_t pids[std::size(runs)];
    for (size_t i = 0; i < std::size(runs); ++i) pids[i] = StartMonkey(dirs[i], runs[i].args);
    for (size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(runs[i].name);
        const int code = yomise_process::Wait(pids[i]);
        const std::string output = ServicesTestDir::read(dirs[i] / "out.txt");
        ASSERT_EQ(code, 0) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
        Summary s = ReadSummary(output);
        EXPECT_EQ(s.events, runs[i].events);
        EXPECT_EQ(s.faults, 0);
        EXPECT_GT(s.windows, 0) << "no window was opened";
        EXPECT_GT(s.restarts, 0) << "the game never quit and came back";
        EXPECT_GT(s.prompts, 0) << "the reward prompt never showed";
        EXPECT_GT(s.answers, 0) << "the reward prompt was never answered";
    }
}

// Late-game saves, where the rules meet their limits: every stall and event
// at its top level, a full wallet, 59 letters (each count of them, the HUD's
// first among them, makes the letter notice, which saves), a fever running
// out, the book complete with the ending unread. A few seconds each: the
// longer sweeps are run by hand.
TEST(MonkeyTest, PlaysFromLateGameSavesWithoutFault) {
    const std::string data = std::string(std::getenv("YOMISE_SOURCE_DIR")) + "/tests/data/";
    const char* const seeds[] = {"late-game-letters.txt", "late-game-fever.txt", "late-game-ending.txt"};
    const long events = 120;
    ServicesTestDir dirs[std::size(seeds)];
    pid_t pids[std::size(seeds)];
    for (size_t i = 0; i < std::size(seeds); ++i)
        pids[i] = StartMonkey(dirs[i], {"--monkey", std::to_string(21 + i), "--events",
                                        std::to_string(events), "--store-seed", data + seeds[i]});
    for (size_t i = 0; i < std::size(seeds); ++i) {
        SCOPED_TRACE(seeds[i]);
        const int code = yomise_process::Wait(pids[i]);
        const std::string output = ServicesTestDir::read(dirs[i] / "out.txt");
        ASSERT_EQ(code, 0) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
        Summary s = ReadSummary(output);
        EXPECT_EQ(s.events, events);
        EXPECT_EQ(s.faults, 0);
        EXPECT_GT(s.windows, 0) << "no window was opened";
    }
}

// Two runs of one seed, side by side, end in the same state, the calm stretch
// with its reward prompt among what they played.
TEST(MonkeyTest, TheSameSeedRepeatsTheSameRun) {
    ServicesTestDir dirs[2];
    pid_t pids[2];
    for (int i = 0; i < 2; ++i)
        pids[i] =
            StartMonkey(dirs[i], {"--monkey", "5", "--events", "700", "--dump-state", dirs[i] / "end.json"});
    std::string outputs[2], dumps[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(yomise_process::Wait(pids[i]), 0);
        outputs[i] = ServicesTestDir::read(dirs[i] / "out.txt");
        dumps[i] = ServicesTestDir::read(dirs[i] / "end.json");
    }
    EXPECT_GT(ReadSummary(outputs[0]).prompts, 0);
    EXPECT_EQ(ReadSummary(outputs[0]).events, 700);
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
    ASSERT_FALSE(LineWith(outputs[0], "monkey: events ").empty());
    EXPECT_EQ(LineWith(outputs[0], "monkey: events "), LineWith(outputs[1], "monkey: events "));
}

// A store that holds a count the game never reaches by play: the first check
// after the load names it.
TEST(MonkeyTest, ABrokenInvariantStopsTheRunWithTheEventAndTheRule) {
    ServicesTestDir dir;
    const std::string seed = dir.write("seed.txt", "save int 1\ntapNum int 200\n");
    std::string output;
    EXPECT_EQ(RunMonkey(dir, {"--monkey", "3", "--events", "500", "--store-seed", seed}, output), 1);
    const std::string fault = LineWith(output, ": tapNum = 200 is outside 0..109 (state in ");
    EXPECT_GE(NumberAfter(fault, "monkey: event "), 0) << output;
    EXPECT_GE(NumberAfter(fault, ", frame "), 0) << output;
    EXPECT_NE(fault.find("monkey-fault.json)"), std::string::npos) << output;
    EXPECT_EQ(ReadSummary(output).faults, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "data/monkey-fault.json"));
}

// Started 47 s before 2038-01-19 03:14:07, the last second of a 32-bit
// clock, the monkey plays across it (by the frames and by its jumps, to 2100
// at the most) with every check, restarts and the reward prompt among them.
TEST(MonkeyTest, PlaysAcrossTheEndOfThe32BitClockWithoutFault) {
    ServicesTestDir dir;
    std::string output;
    const int code =
        RunMonkey(dir, {"--monkey", "3", "--events", "1000", "--start-time", "2147483600"}, output);
    ASSERT_EQ(code, 0) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
    Summary s = ReadSummary(output);
    EXPECT_EQ(s.events, 1000);
    EXPECT_EQ(s.faults, 0);
    EXPECT_GT(s.restarts, 0);
    EXPECT_GT(s.answers, 0);
}
