// The state dump is valid JSON with every table and the store, strings are
// quoted byte-safely, and the store seed writes whole files or nothing.
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../common/DecimalCommaLocale.h"
#include "DumpedState.h"
#include "GameStateFixture.h"
#include "JsonChecker.h"
#include "actors/CCustomer.h"
#include "actors/CMoney.h"
#include "debug/JsonReader.h"
#include "debug/StoreSeed.h"
#include "eng/AudioEngine.h"
#include "state/GameManagerField.h"
#include "state/JsonWriter.h"
#include "state/StateDump.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The process id keeps test programs running at the same time off each other's files. Tests that
// pass the same prefix share one path within a process, so each removes its file when done.
std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()))).string();
}

}  // namespace

class StateDumpTest : public GameStateTest {
protected:
    // The sound history is emptied so that the audio part of a dump holds only what the test
    // plays. The main scene hook outlives a single test, so it is cleared here and again in
    // TearDown. With no hook the dump says "mainScene": null, which the first test expects.
    void SetUp() override {
        GameStateTest::SetUp();
        eng::AudioEngine::setSimulated(true);
        eng::AudioEngine::getInstance()->clearHistory();
        SetMainSceneDumper(nullptr);
    }
    void TearDown() override {
        SetMainSceneDumper(nullptr);
        GameStateTest::TearDown();
    }
};

TEST_F(StateDumpTest, DumpIsValidJsonWithTablesStoreAndAudio) {
    // Store keys count street slots from 1 and the dump counts them from 0: downCustomerType1
    // comes back as the customer in slot 0.
    Write({{"save", I(1)}, {"downNowCustomerNum", I(1)}, {"downCustomerType1", I(7)}});
    gm()->DataLoad();
    // Lists in the dump hold the occupied slots alone, so the number in a path is a list index and
    // not a slot. The coin put in slot 3 is read back as moneys.0, and notice 1 as notices.0.
    gm()->SetMoney(3, new CMoney(eng::Vec2(10, 20), true));
    gm()->NoticeCreate(1);
    // One byte of this key is a control character and the other can never occur in UTF-8. The
    // first survives the trip through JSON, while the second returns as U+FFFD, three bytes long.
    store()->setIntegerForKey("bad\x01key\xff", 1);
    eng::AudioEngine::getInstance()->playEffect("SYS_001.mp3");
    eng::AudioEngine::getInstance()->playBackgroundMusic("BGM_001.mp3", true);

    const std::string json = DumpStateJson();
    EXPECT_TRUE(JsonChecker(json).Valid()) << json;
    const DumpedState dump(json);
    const std::pair<const char*, const char*> values[] = {
        {"screenState", "0"},
        {"money", "0"},
        {"waitMoney", "25"},
        {"mainScene", "null"},
        {"ui", "null"},
        {"help", "null"},
        {"upCustomers", "[]"},
        {"downCustomers.0.slot", "0"},
        {"downCustomers.0.type", "7"},
        {"downCustomers.0.state", "0"},
        {"moneys.0.slot", "3"},
        {"moneys.0.type", "0"},
        {"moneys.0.state", "0"},
        {"notices.0.slot", "1"},
        {"notices.0.type", "1"},
        {"shopLevels", "[0,0,0,0,0]"},
        {"isCollection.0", "false"},
        {"store.Bgm", "false"},
        {"createTiming", "0"},
        {"store.save", "1"},
        {"store.bad\x01key\xEF\xBF\xBD", "1"},  // a key that is not text comes out as text
        {"audio",
         "{\"effects\":[\"SYS_006.mp3\",\"SYS_001.mp3\"],\"music\":{\"name\":\"BGM_001.mp3\",\"loop\":true}"
         "}"},
    };
    for (const auto& v : values) EXPECT_EQ(dump.Text(v.first), v.second) << v.first;
    for (const char* number : {"downCustomers.0.x", "moneys.0.x"})
        EXPECT_FALSE(std::isnan(dump.Number(number))) << number;
}

// One table describes the plain fields: each is in the dump under its name
// with its value, each saved one is stored under its key, and the full save
// writes nothing else but the save mark, its time and the street lists.
TEST_F(StateDumpTest, EveryFieldOfTheTableIsDumpedAndEverySavedOneStored) {
    gm()->DataLoad();
    store()->setIntegerForKey("money", 0);
    const StoreMap before = Snapshot();
    GameManager& g = *gm();
    std::map<std::string, std::vector<double>> expected;
    int k = 0;
    // k runs on across fields instead of restarting, so neighbouring fields of a kind get
    // different values and a mix-up between them shows.
    for (const GameManagerField& field : GameManager::Fields()) {
        for (int i = 0; i < field.count; ++i, ++k) {
            GameManagerFieldRef ref = field.at(g, i);
            // Each value must survive Set and both outputs unchanged. A float gets k + 0.5, which
            // is exact in binary. An int with a range is wrapped into it: with lo 0 and hi 4, k =
            // 12 gives 0 + 12 % 5 = 2. A lower bound of INT_MIN is excluded because hi - lo + 1
            // could overflow, so such fields take 1000 + k.
            double v = ref.type == GameManagerFieldRef::BOOL        ? k % 2
                       : ref.type == GameManagerFieldRef::FLOAT     ? k + 0.5
                       : ref.type == GameManagerFieldRef::SCREEN    ? k % 3
                       : field.lo < field.hi && field.lo != INT_MIN ? field.lo + k % (field.hi - field.lo + 1)
                                                                    : 1000 + k;
            ref.Set(v);
            expected[field.name].push_back(v);
        }
    }
    const std::string json = DumpStateJson();
    JsonChecker dump(json);
    ASSERT_TRUE(dump.Valid());
    store()->setIntegerForKey("save", 0);
    gm()->DataSave();
    StoreMap stored = Snapshot();
    for (const GameManagerField& field : GameManager::Fields()) {
        SCOPED_TRACE(field.name);
        ASSERT_EQ(dump.members.count(field.name), 1u);
        std::string text = dump.members[field.name];
        // A field with several elements is dumped as a flat array. Dropping the brackets and
        // splitting at commas is enough because the elements are numbers or booleans:
        // "[true,false]" becomes 1, 0. A single value goes through the same loop as one item.
        if (field.count > 1) {
            ASSERT_EQ(text.front(), '[');
            text = text.substr(1, text.size() - 2);
        }
        std::vector<double> dumped;
        std::stringstream items(text);
        for (std::string item; std::getline(items, item, ',');)
            dumped.push_back(item == "true" ? 1 : item == "false" ? 0 : std::stod(item));
        EXPECT_EQ(dumped, expected[field.name]);
        // A field without the save flag has to be in the dump only; nothing is asked of the store
        // for it.
        if (!field.Has(GameManagerField::kSave))
            continue;
        for (int i = 0; i < field.count; ++i) {
            const std::string key = field.KeyOf(i);
            ASSERT_EQ(stored.count(key), 1u) << key;
            if (key != "money") {  // saved with the coins in flight
                EXPECT_EQ(stored[key].value, expected[field.name][i]) << key;
            }
            // Erasing each key found leaves in the map just those that belong to no saved field,
            // which the last loop then has to account for.
            stored.erase(key);
        }
    }
    // A key counts as written by the save when it is new or its value differs from the earlier
    // snapshot. Comparing rfind(prefix, 0) with 0 tests for a leading prefix, so the numbered keys
    // of both streets pass.
    for (const auto& kv : stored) {
        if (before.count(kv.first) && before.at(kv.first) == kv.second)
            continue;
        const std::string& key = kv.first;
        bool special = key == "save" || key == "saveTime" || key.rfind("upCustomerType", 0) == 0 ||
                       key.rfind("downCustomerType", 0) == 0;
        EXPECT_TRUE(special) << key << " is written by the save but is not in the field table";
    }
}

TEST_F(StateDumpTest, MainSceneHookIsInserted) {
    // The hook returns finished JSON, which goes into the dump as an object. Were it quoted as a
    // string, the text read back would not be this object.
    SetMainSceneDumper([] { return std::string("{\"phase\":\"title\"}"); });
    const std::string json = DumpStateJson();
    EXPECT_EQ(DumpedState(json).Text("mainScene"), "{\"phase\":\"title\"}");
}

TEST_F(StateDumpTest, WriteStateDumpWritesTheDumpOrReportsFailure) {
    const std::string path = TempPath("state_dump_");
    ASSERT_TRUE(WriteStateDump(path));
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    // The expected text is a second dump made after the file was written, so dumping must not
    // change the state it describes.
    EXPECT_EQ(text.str(), DumpStateJson() + "\n");
    std::remove(path.c_str());
    EXPECT_FALSE(WriteStateDump("/nonexistent-dir/dump.json"));
    EXPECT_TRUE(Logged("/nonexistent-dir/dump.json"));
}

// The JVM of the Java host leaves a German session's locale in the process,
// whose strtod and printf read and write "2,75": the seed, the dump and its
// reader keep the point.
TEST_F(StateDumpTest, SeedDumpAndReaderKeepThePointInADecimalCommaLocale) {
    // These live outside the inner block because the dump made under the comma locale is compared
    // with a new one after the block has ended and the locale scope with it.
    std::string json, error;
    JsonValue dump;
    {
        decimalcomma::Scope locale;
        std::string why;
        ASSERT_TRUE(locale.Enter(why)) << why;
        // A strtod bound to the locale would stop at the point and read 2.75 as 2.
        ASSERT_TRUE(
            ApplyStoreSeedText("save int 1\ncreateTiming float 2.75\nlocaleProbe float -1.5e-1\n", error))
            << error;
        gm()->DataLoad();
        // The fractional position brings numbers with a decimal mark into the dump; whole ones
        // would look alike in both locales.
        gm()->SetMoney(3, new CMoney(eng::Vec2(161.5f, 20.25f), true));
        json = DumpStateJson();
        ASSERT_TRUE(JsonValue::Parse(json, dump, error)) << error;
        EXPECT_EQ(dump.NumberAt("store.createTiming", 0), 2.75);
        // No float is exactly -0.15. Equality with the double holds because the dump writes the
        // short decimal form of the float and not its widened digits, -0.15000000596 and so on.
        EXPECT_EQ(dump.NumberAt("store.localeProbe", 0), -0.15);
        EXPECT_EQ(dump.NumberAt("createTiming", 0), 2.75);
        ASSERT_TRUE(JsonValue::Parse("[1611.5,-2.5e-3]", dump, error)) << error;
        // The reader writes numbers back with up to 17 significant digits, enough to restore any
        // double. That is why -0.0025 gets a trailing 1 while 1611.5, exact in binary, stays
        // short.
        EXPECT_EQ(dump.ToText(), "[1611.5,-0.0025000000000000001]");
    }
    EXPECT_EQ(json, DumpStateJson()) << "the coin's position, say, is written as in the \"C\" locale";
    EXPECT_EQ(DumpedState(json).Text("moneys.0.slot"), "3") << json;
}

TEST(JsonWriterTest, QuotesBytesSafely) {
    const std::string fffd = "\xEF\xBF\xBD";
    // Well-formed multi-byte text passes unchanged. In a malformed sequence every byte is replaced
    // by its own U+FFFD, so the number of replacements equals the number of bytes: two for the
    // overlong pair, four for the code point that is too large.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\x01\n\t\x1f", "\"\\u0001\\n\\t\\u001f\""},
        {"\xE7\xA5\xAD\xE3\x82\x8A \xF0\x9F\x8E\x86", "\"\xE7\xA5\xAD\xE3\x82\x8A \xF0\x9F\x8E\x86\""},
        {"\xff", "\"" + fffd + "\""},
        {"\xC0\xAF", "\"" + fffd + fffd + "\""},                        // overlong
        {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},             // surrogate
        {"\xE7\xA5", "\"" + fffd + fffd + "\""},                        // cut short
        {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},  // above U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::Quote(c.first), c.second);
    // The number is written with just the digits that identify the float. JSON has no NaN, so that
    // becomes null and the dump stays valid.
    EXPECT_EQ(JsonWriter::Number(0.15015f), "0.15015");
    EXPECT_EQ(JsonWriter::Number(std::nanf("")), "null");
}

TEST_F(StateDumpTest, StoreSeedWritesTypedValuesRelativeToTheClock) {
    const std::string path = TempPath("store_seed_");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the seed is read. The text also covers a comment, an empty line and an indented
    // line, none of which may count as an error.
    std::ofstream(path) << "# a saved game\n\nsave int 1\n  saveTime int now-3600\n"
                           "isRevue bool true\ncreateTiming float 7.9\nmoney int -5\n";
    std::string error;
    ASSERT_TRUE(ApplyStoreSeed(path, error)) << error;
    EXPECT_EQ(store()->getIntegerForKey("save"), 1);
    EXPECT_EQ(store()->getIntegerForKey("saveTime"), kNow - 3600);
    EXPECT_TRUE(store()->getBoolForKey("isRevue"));
    EXPECT_EQ(store()->getFloatForKey("createTiming"), 7.9f);
    EXPECT_EQ(store()->getIntegerForKey("money"), -5);
    std::remove(path.c_str());
}

// Ints are the store's 64-bit ones: a time past 2038-01-19 03:14:07, as a
// number or relative to a clock past it.
TEST_F(StateDumpTest, StoreSeedWritesTimesPastThe32BitLimit) {
    // INT_MAX is widened before the addition, as the sum 2147483747 does not fit an int.
    const int64_t now = int64_t{INT_MAX} + 100;
    GameManager::SetRealTimeSource([now] { return now; });
    const std::string path = TempPath("store_seed_");
    std::ofstream(path) << "saveTime int now-0\ncreateStartTime int now-300\neventStartTime int 4102444800\n";
    std::string error;
    ASSERT_TRUE(ApplyStoreSeed(path, error)) << error;
    EXPECT_EQ(store()->getInteger64ForKey("saveTime"), now);
    EXPECT_EQ(store()->getInteger64ForKey("createStartTime"), now - 300);
    EXPECT_EQ(store()->getInteger64ForKey("eventStartTime"), 4102444800);
    std::remove(path.c_str());
}

TEST_F(StateDumpTest, StoreSeedRejectsABadLineAndWritesNothing) {
    // In turn: no number, no value, an unknown type, a word that is no bool, a surplus token, a
    // whole number a double cannot hold (2^53 + 1), an offset that is no number, and a float that
    // is not finite.
    const char* bad[] = {
        "money int abc",      "money int",
        "money long 5",       "isRevue bool yes",
        "money int 5 6",      "money int 9007199254740993",
        "saveTime int now-x", "createTiming float nan",
    };
    const std::string path = TempPath("store_seed_bad_");
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // The bad line is the third, since the comment line is counted too. The valid first line
        // must not reach the store either, so the whole file has to be parsed before anything is
        // written.
        std::ofstream(path) << "save int 1\n# comment\n" << line << "\n";
        std::string error;
        EXPECT_FALSE(ApplyStoreSeed(path, error));
        EXPECT_TRUE(Contains(error, "line 3")) << error;
        EXPECT_FALSE(store()->hasKey("save"));
    }
    std::remove(path.c_str());
    std::string error;
    EXPECT_FALSE(ApplyStoreSeed("/nonexistent-dir/seed.txt", error));
    EXPECT_TRUE(Contains(error, "/nonexistent-dir/seed.txt"));
}
