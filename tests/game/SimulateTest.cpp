// The economy simulator through the yomise executable: a short simulation
// repeats to the byte for its seed and changes with it, plays at the hours
// of its style, writes its chart, keeps the money it reports in step with
// the game's own state dump, and refuses a command line it cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "JsonChecker.h"
#include "ProcessHelpers.h"

namespace {

using Row = std::map<std::string, long long>;

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}

// The CSV's rows by column name.
std::vector<Row> ReadCsv(const std::string& text) {
    std::stringstream in(text);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> names = Split(line, ',');
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> values = Split(line, ',');
        Row row;
        for (size_t i = 0; i < names.size() && i < values.size(); ++i) row[names[i]] = std::stoll(values[i]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> JsonInts(const std::string& array) {
    std::vector<int> values;
    for (const std::string& v : Split(array.substr(1, array.size() - 2), ',')) values.push_back(std::stoi(v));
    return values;
}

class SimulateTest : public ProcessTest {
protected:
    // yomise with these arguments in the test's folder; its output in out.txt.
    std::string Command(const std::string& args) const {
        return "cd " + Quoted(dir) + " && " + Quoted(Env("YOMISE_BIN") + "/yomise") + " " + args +
               " > out.txt 2>&1";
    }
    int Run(const std::string& args) const { return ExitCode(Command(args)); }
};

}  // namespace

// Casual play opens the game at the start of the day, five hours later and
// twelve hours later, so only those hours see taps.
TEST_F(SimulateTest, ShortSimulationRepeatsForItsSeedAndChangesWithIt) {
    const char* const seeds[] = {"3", "3", "4"};
    std::string all;
    for (int i = 0; i < 3; ++i)
        all += "(" +
               Command("--simulate casual --days 1 --seed " + std::string(seeds[i]) + " --report r" +
                       std::to_string(i)) +
               ") & ";
    ASSERT_EQ(std::system((all + "wait").c_str()), 0);
    const std::string csv = ReadFile(dir + "/r0/simulation.csv");
    ASSERT_FALSE(csv.empty()) << ReadFile(dir + "/out.txt");
    EXPECT_TRUE(csv == ReadFile(dir + "/r1/simulation.csv")) << "the same seed played differently";
    EXPECT_FALSE(csv == ReadFile(dir + "/r2/simulation.csv")) << "another seed played the same";

    const std::vector<Row> rows = ReadCsv(csv);
    ASSERT_EQ(rows.size(), 24u) << "one row an hour";
    for (const Row& row : rows) {
        const bool played = row.at("hour") == 1 || row.at("hour") == 6 || row.at("hour") == 13;
        EXPECT_EQ(row.at("taps") > 0, played) << "hour " << row.at("hour");
    }
    EXPECT_EQ(ReadFile(dir + "/r0/chart.png").substr(0, 4), "\x89PNG");
    const std::string report = ReadFile(dir + "/r0/report.txt");
    EXPECT_NE(report.find("speed: casual "), std::string::npos) << report;
    EXPECT_NE(report.find("book complete"), std::string::npos) << report;
    // The game's whole log goes to the report, its traces too; the terminal gets none of them.
    EXPECT_NE(ReadFile(dir + "/r0/simulation.log").find("[eng] デバッグロード開始"), std::string::npos);
    EXPECT_EQ(ReadFile(dir + "/out.txt").find("no Java VM"), std::string::npos);
}

// What the report says came in, went out and was lost, from the new game's
// 1500, is what the game holds at the end; and what went out is the price
// of the levels the game shows plus 250 for each event started.
TEST_F(SimulateTest, MoneyInTheReportIsConservedAgainstTheStateDump) {
    ASSERT_EQ(Run("--simulate tapper --days 2 --report r --dump-state final.json"), 0)
        << ReadFile(dir + "/out.txt");
    const std::vector<Row> rows = ReadCsv(ReadFile(dir + "/r/simulation.csv"));
    ASSERT_EQ(rows.size(), 48u);
    const Row& last = rows.back();
    JsonChecker dump(ReadFile(dir + "/final.json"));
    ASSERT_TRUE(dump.Valid());
    const long long money = std::stoll(dump.members["money"]),
                    inFlight = std::stoll(dump.members["waitMoney"]);
    EXPECT_EQ(last.at("money"), money);
    EXPECT_EQ(last.at("in_flight"), inFlight);
    EXPECT_EQ(1500 + last.at("earned") - last.at("spent") - last.at("lost"), money + inFlight);

    const int kStallPrices[] = {1000, 2000, 3000, 5000, 10000};  // to level 1, 2, .. 5
    const int kEventPrices[] = {2000, 3000, 5000, 10000};        // from level 0, 1, .. 3
    long long prices = 250 * last.at("event_starts");
    const std::vector<int> stalls = JsonInts(dump.members["shopLevels"]);
    const std::vector<int> events = JsonInts(dump.members["eventLevels"]);
    for (size_t s = 0; s < stalls.size(); ++s) {
        for (int level = s == 0 ? 1 : 0; level < stalls[s]; ++level) prices += kStallPrices[level];
    }
    for (int level : events) {
        for (int l = 0; l < level; ++l) prices += kEventPrices[l];
    }
    EXPECT_EQ(last.at("spent"), prices);
    EXPECT_GT(last.at("event_starts"), 0);
    EXPECT_GT(events[0], 0) << "the run should have raised an event";
}

// Refused before anything starts, with the reason, and nothing saved.
TEST_F(SimulateTest, CommandLineItCannotRunIsRefused) {
    std::ofstream(dir + "/plain") << "x";
    const std::pair<std::string, std::string> cases[] = {
        {"--simulate dawdler --days 1 --report r", "unknown play style 'dawdler' (tapper, casual or idle)"},
        {"--simulate idle --days 0 --report r", "--days wants a whole number from 1 to 1000, not '0'"},
        {"--simulate idle --days 1001 --report r", "--days wants a whole number from 1 to 1000, not '1001'"},
        {"--simulate idle --days 2.5 --report r", "--days wants a whole number from 1 to 1000, not '2.5'"},
        {"--simulate idle --report r", "--days wants a whole number from 1 to 1000, not ''"},
        {"--simulate idle --days 1", "--simulate needs --report DIR"},
        {"--days 3 --report r", "--days and --report need --simulate"},
        {"--simulate idle --days 1 --report r --frames 9", "it takes no --frames"},
        {"--simulate idle --days 1 --report r --data-dir d", "it takes no --data-dir"},
        {"--simulate idle --days 1 --report r --host java", "--host java is refused"},
        {"--simulate idle --days 1 --report plain", "cannot make the report folder plain"},
        {"--simulate idle --days 1 --report r --monkey 1", "--monkey and --simulate cannot run together"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(Run(args), 2) << args;
        const std::string out = ReadFile(dir + "/out.txt");
        EXPECT_NE(out.find(message), std::string::npos) << args << "\n" << out;
        EXPECT_FALSE(std::filesystem::exists(dir + "/r/save/store.db")) << "it started: " << args;
    }
}
