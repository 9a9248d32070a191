// The desktop executable replayed: a seeded fixed-step run over a busy
// street (tests/data/busy-street*.txt) gives the same bytes on every run,
// and the hash of its final state is pinned, so any change of the game's
// behaviour shows here. A new save played through the windows by script.
// Also the executable's checks of its own options.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "JsonChecker.h"
#include "ProcessHelpers.h"

namespace {

// The FNV-1a 64 hash of the --dump-state file of the replay below, made by
// this build's platform (x86-64, glibc's libm). A change of behaviour changes
// it; re-record it only for a change meant to alter play, and say why in the
// commit message.
const uint64_t kRecordedHash = 0x8fffd12122e02fceull;

uint64_t Fnv1a64(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

class ReplayTest : public ProcessTest {
protected:
    // The command line of one yomise run in folder `where`, output to out.txt.
    std::string Command(const std::string& where, const std::string& args) const {
        std::filesystem::create_directories(where);
        return "cd " + Quoted(where) + " && " + Quoted(Env("YOMISE_BIN") + "/yomise") +
               " --headless --host none --data-dir data " + args + " > out.txt 2>&1";
    }
    int Run(const std::string& where, const std::string& args) const {
        return ExitCode(Command(where, args));
    }
};

}  // namespace

TEST_F(ReplayTest, SeededBusyStreetGivesTheSameBytesOnEveryRun) {
    std::string data = Env("YOMISE_SOURCE_DIR") + "/tests/data/";
    std::string args = "--script " + Quoted(data + "busy-street.txt") + " --store-seed " +
                       Quoted(data + "busy-street-seed.txt") +
                       " --seed 7 --start-time 1720000000 --dump-state final.json";
    // The two runs side by side: each says its exit code in rc.txt.
    std::string both;
    for (const char* run : {"/a", "/b"}) both += "(" + Command(dir + run, args) + "; echo $? > rc.txt) & ";
    ASSERT_EQ(std::system((both + "wait").c_str()), 0);
    for (const char* run : {"/a", "/b"}) {
        ASSERT_EQ(ReadFile(dir + run + "/rc.txt"), "0\n") << ReadFile(dir + run + "/out.txt");
    }

    const char* const kOutputs[] = {"final.json", "before.json", "before.png", "after.png", "data/store.db"};
    for (const char* name : kOutputs) {
        std::string a = ReadFile(dir + "/a/" + name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == ReadFile(dir + "/b/" + name)) << name << " differs between two identical runs";
    }
    uint64_t hash = Fnv1a64(ReadFile(dir + "/a/final.json"));
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%016llxull", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kRecordedHash) << "The replay's final state has changed: it now hashes to " << hex
                                   << ". If the change of behaviour is meant, set kRecordedHash in "
                                   << __FILE__ << " to " << hex
                                   << " and say in the commit message why the game plays differently.";
}

// Bad values stop the executable before anything starts, naming the option.
TEST_F(ReplayTest, BadSeedOrStartTimeIsRefused) {
    const std::string huge(100000, '9');  // near the most one argument of a command may hold
    const std::pair<std::string, std::string> cases[] = {
        {"--seed abc --frames 1", "yomise: --seed wants a whole number from 0 to 4294967295, not 'abc'"},
        {"--seed -1 --frames 1", "yomise: --seed wants a whole number from 0 to 4294967295, not '-1'"},
        {"--seed 4294967296 --frames 1",
         "yomise: --seed wants a whole number from 0 to 4294967295, not '4294967296'"},
        {"--seed '' --frames 1", "yomise: --seed wants a whole number from 0 to 4294967295, not ''"},
        {"--start-time 17e8 --frames 1",
         "yomise: --start-time wants a whole number from 0 to 253402300799, not '17e8'"},
        {"--start-time 253402300800 --frames 1",
         "yomise: --start-time wants a whole number from 0 to 253402300799, not '253402300800'"},
        {"--start-time 18446744073709551616 --frames 1",
         "yomise: --start-time wants a whole number from 0 to 253402300799, not '18446744073709551616'"},
        {"--start-time 1720000000", "yomise: --start-time needs a fixed-step run (--script or --frames)"},
        {"--frames 1 --seed " + huge,
         "yomise: --seed wants a whole number from 0 to 4294967295, not '" + huge.substr(0, 64) + "...'"},
        {"--monkey x", "yomise: --monkey wants a whole number from 0 to 4294967295, not 'x'"},
        {"--monkey 1 --events 1000000001",
         "yomise: --events wants a whole number from 0 to 1000000000, not '1000000001'"},
        {"--frames 1 --events 5", "yomise: --events and --monkey-mix go with --monkey"},
        {"--monkey 1 --monkey-mix fast", "yomise: --monkey-mix is play or saving, not 'fast'"},
        {"--monkey 1 --script play.txt", "yomise: --monkey plays on its own; it takes no --script"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(Run(dir, args), 2) << args.substr(0, 40);
        EXPECT_EQ(ReadFile(dir + "/out.txt").substr(0, 300), message + "\n") << args.substr(0, 40);
        EXPECT_FALSE(std::filesystem::exists(dir + "/data/store.db")) << "it started: " << args.substr(0, 40);
    }
}

// From a new save through the real main loop and the windows: an attraction
// called, visitors swept up, a stall opened for 1000, an event started for
// 250; the script is the one the screenshots of the windows come from.
TEST_F(ReplayTest, NewSavePlaysThroughTheWindows) {
    std::string script = ReadFile(Env("YOMISE_SOURCE_DIR") + "/tools/screens/playthrough.txt");
    for (size_t at; (at = script.find("OUT")) != std::string::npos;) script.replace(at, 3, dir);
    std::ofstream(dir + "/play.txt") << script;
    ASSERT_EQ(Run(dir, "--script play.txt --seed 3 --start-time 1720000000"), 0)
        << ReadFile(dir + "/out.txt");
    JsonChecker dump(ReadFile(dir + "/playthrough.json"));
    ASSERT_TRUE(dump.Valid());
    EXPECT_EQ(dump.members["shopLevels"], "[1,1,0,0,0]") << "the second stall is open";
    EXPECT_EQ(dump.members["isEventAction"], "true");
    EXPECT_EQ(dump.members["eventType"], "0");
    EXPECT_EQ(dump.members["canCreateCustomer"], "true");
    const int money = std::stoi(dump.members["money"]);
    EXPECT_GT(money, 1500 - 1000 - 250) << "the visitors swept up paid";
    EXPECT_EQ(dump.members["downCustomers"], "[]") << "the sweep took every visitor of the lower street";
}
