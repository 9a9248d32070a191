// The executable across 2038-01-19 03:14:07, the last second a 32-bit count
// of Unix seconds holds: a fixed-step run that starts a few seconds before
// it buys an attraction just after it, through the windows; its visitors
// come, it ends, and the save made after the limit is read back by the next
// run as it was written.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "DumpedState.h"
#include "ProcessHelpers.h"

namespace {

const long long kLimit = INT_MAX;        // 2038-01-19 03:14:07
const long long kStart = kLimit - 7;     // the purchase comes about 10 s into the run
const long long kLater = kLimit + 7200;  // the next run starts two hours after the limit

// The title, the guide's four pages, the attraction window and its
// half-hour option (a visitor every 10 s), as a new save plays them; then
// 25 s of play, half an hour on, and a trip to the background (a full save).
const char* const kScript =
    "wait 240\ntap 320 568\nwait 200\n"
    "tap 320 568\nwait 30\ntap 320 568\nwait 30\ntap 320 568\nwait 30\ntap 320 568\nwait 57\n"
    "tap 99 148\nwait 30\ntap 191 376\n"
    "wait 1500\ndump bought.json\n"
    "clock +1800\nwait 60\ndump over.json\n"
    "background\nwait 1\nforeground\nwait 1\nquit\n";

class ClockLimitRunTest : public ProcessTest {
protected:
    int Run(const std::string& args) const {
        return ExitCode("cd " + Quoted(dir) + " && " + Quoted(Env("YOMISE_BIN") + "/yomise") +
                        " --headless --host none --data-dir data --seed 5 " + args + " > out.txt 2>&1");
    }
    DumpedState Dump(const std::string& name) const {
        SCOPED_TRACE(name);
        return DumpedState(ReadFile(dir + "/" + name));
    }
    // Seconds of the clock stay exact in the reader's doubles.
    static long long Number(const DumpedState& dump, const std::string& member) {
        return static_cast<long long>(dump.Number(member));
    }
    static size_t Visitors(const DumpedState& dump) {
        return dump.Count("upCustomers") + dump.Count("downCustomers");
    }
};

}  // namespace

TEST_F(ClockLimitRunTest, AnAttractionBoughtAfterTheLimitBringsItsVisitorsEndsAndIsSaved) {
    std::ofstream(dir + "/play.txt") << kScript;
    ASSERT_EQ(Run("--script play.txt --start-time " + std::to_string(kStart)), 0)
        << ReadFile(dir + "/out.txt");

    const DumpedState bought = Dump("bought.json");
    const long long start = Number(bought, "createStartTime");
    EXPECT_GT(start, kLimit) << "bought after the limit";
    EXPECT_EQ(bought.Text("canCreateCustomer"), "true");
    EXPECT_GE(Visitors(bought), 2u) << "25 s at a visitor every 10 s";
    EXPECT_EQ(Number(bought, "lastClock"), start + 25) << "the clock goes on past the limit";

    const DumpedState over = Dump("over.json");
    EXPECT_EQ(over.Text("canCreateCustomer"), "false") << "the half hour is over";
    EXPECT_EQ(Number(over, "lastClock"), start + 25 + 1800 + 1);

    // The next run reads the attraction's start as the save after the limit wrote it.
    ASSERT_EQ(Run("--frames 30 --dump-state again.json --start-time " + std::to_string(kLater)), 0)
        << ReadFile(dir + "/out.txt");
    const DumpedState again = Dump("again.json");
    EXPECT_EQ(Number(again, "createStartTime"), start);
    EXPECT_EQ(Number(again, "lastClock"), kLater);
}
