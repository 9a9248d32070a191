// The desktop executable with its Java host in a German session: the JVM
// sets the process's C locale from LC_ALL, and de_DE.UTF-8 writes a decimal
// comma. The numbers the game reads and writes keep the point all the same:
// a script's and a store seed's decimals are read, every atlas frame
// ("{{643,1},{640,1136}}") is read, the state dump is the same JSON, byte
// for byte, as the same run's in the "C" locale, and every frame-stats row
// keeps its eight fields.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/DecimalCommaLocale.h"
#include "../game/ProcessHelpers.h"
#include "debug/JsonReader.h"
#include "eng/NumberText.h"

namespace {

// An arrival every 2.75 s on the open streets, so that visitors walk and
// their positions take fractions.
const char* const kSeed =
    "save int 1\nisStartHelp int 1\nmoney int 5000\nshopLv1 int 5\nshopLv2 int 3\n"
    "canCreateCustomer bool true\ncreateStartTime int now-0\ncreateTimeMax int 3600\n"
    "createTiming float 2.75\ncreateCustomerCount int 1\nsaveTime int now-0\n";

const char* const kScript =
    "wait 200\n"
    "tap 320 568\n"
    "wait 200\n"
    "down 247.5 148.5\n"
    "move 420.25 600.75\n"
    "up 420.25 600.75\n"
    "wait 60\n"
    "quit\n";

// Numbers of the dump that are not whole: without any, a comma could not show.
int Fractions(const JsonValue& v) {
    int n = v.GetType() == JsonValue::NUMBER && v.GetNumber() != std::floor(v.GetNumber()) ? 1 : 0;
    for (const JsonValue& item : v.GetItems()) n += Fractions(item);
    return n;
}

class DecimalCommaTest : public ProcessTest {
protected:
    void SetUp() override {
        ProcessTest::SetUp();
        std::string why;
        locales = decimalcomma::LocaleFolder(why);
        ASSERT_FALSE(locales.empty()) << why;
    }

    // The same seeded run with the Java host in folder `name` under LC_ALL=locale; its exit code.
    int Run(const std::string& name, const std::string& locale) {
        const std::string where = dir + "/" + name;
        std::filesystem::create_directories(where);
        std::ofstream(where + "/seed.txt") << kSeed;
        std::ofstream(where + "/s.txt") << kScript;
        return ExitCode("cd " + Quoted(where) + " && LOCPATH=" + Quoted(locales) + " LC_ALL=" + locale + " " +
                        Quoted(Env("YOMISE_BIN") + "/yomise") +
                        " --headless --host java --data-dir data --script s.txt --store-seed seed.txt"
                        " --seed 3 --start-time 1720000000 --dump-state final.json --frame-stats frames.csv"
                        " > out.txt 2>&1");
    }
    std::string Output(const std::string& name, const char* file) const {
        return ReadFile(dir + "/" + name + "/" + file);
    }

    std::string locales;
};

}  // namespace

TEST_F(DecimalCommaTest, NumbersKeepTheirPointWithTheJavaHostInADecimalCommaLocale) {
    ASSERT_EQ(Run("comma", decimalcomma::kLocale), 0) << Output("comma", "out.txt");
    ASSERT_EQ(Run("point", "C"), 0) << Output("point", "out.txt");
    const std::string log = Output("comma", "out.txt");
    EXPECT_EQ(log.find("bad frame"), std::string::npos) << "the atlases' frames were refused:\n" << log;

    const std::string dump = Output("comma", "final.json");
    JsonValue state;
    std::string error;
    ASSERT_TRUE(JsonValue::Parse(dump, state, error)) << error << "\n" << dump.substr(0, 2000);
    EXPECT_EQ(state.NumberAt("createTiming", 0), 2.75) << "the seed's float as the game holds it";
    EXPECT_EQ(state.NumberAt("store.createTiming", 0), 2.75) << "the seed's float in the store";
    EXPECT_GT(Fractions(state), 10) << "visitors walked no fractional steps";
    EXPECT_TRUE(dump == Output("point", "final.json")) << "the dump differs from the \"C\" locale's";

    std::istringstream rows(Output("comma", "frames.csv"));
    std::string row;
    int count = 0;
    while (std::getline(rows, row)) {
        std::vector<std::string> fields;
        std::stringstream cells(row);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        ASSERT_EQ(fields.size(), 8u) << "row " << count << ": " << row;
        double ms = 0.0;
        EXPECT_TRUE(count == 0 || eng::parseDecimal(fields[1], ms)) << row;
        ++count;
    }
    EXPECT_GT(count, 400) << "a header and a row per frame";
}
