// The ad id file: what a good file gives, what each kind of bad line is
// told with, and that the file the build ships is read without a word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ad/AdConfig.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"

using tavin::AdConfig;

namespace {

// Feeds small texts to AdConfig and compares both the ids it then returns and the messages it
// logged. The fixture's listener collects the messages, and Load empties that list before parsing,
// so a check sees only what the latest text caused. AdConfig keeps its ids in static state, so
// TearDown loads an empty text to keep one test's ids out of the next. The last test reads through
// FileUtils instead and restores the resource roots itself.
class AdConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogQuiet(true);
        eng::setLogListener([this](const std::string&, const std::string& m) { logs.push_back(m); });
    }
    void TearDown() override {
        AdConfig::loadFromText("", "reset");
        // The listener captures this fixture, so it has to go before the fixture does; a later
        // message would otherwise be pushed into a destroyed vector.
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
    }
    void Load(const std::string& text) {
        logs.clear();
        AdConfig::loadFromText(text, "t.txt");
    }
    std::vector<std::string> logs;
};

// Mixes the forms the parser must accept: a comment, both line endings, leading spaces, tabs
// around the equals sign, a blank line and hex digits in both cases. Leading zeros tell the two
// kinds of id apart: 0042 reads as the number 42, while 000123 keeps its zeros as text.
const char* const kGoodFile =
    "# ids\r\n"
    "IMOBILE_PUBLISHER_ID = 123456789\r\n"
    "  IMOBILE_MEDIA_ID=7\n"
    "\n"
    "IMOBILE_BANNER_SPOT_ID\t=\t0042\n"
    "IMOBILE_INTERSTITIAL_SPOT_ID = 5\n"
    "NEND_INTERSTITIAL_APIKEY = 0123456789abcdefABCDEF0123456789abcdef01\n"
    "NEND_INTERSTITIAL_SPOTID = 000123\n"
    "APPLIPROMOTION_MEDIA_ID = TESTmedia0000001\n"
    "APPLIPROMOTION_TRIGGER_ID = TESTtrigger1";  // no line feed at the end

}  // namespace

TEST_F(AdConfigTest, AGoodFileGivesEveryIdWithoutAWord) {
    Load(kGoodFile);
    // The part after << is evaluated only when the check fails, so logs[0] is not read from an
    // empty list.
    EXPECT_TRUE(logs.empty()) << logs[0];
    EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_PUBLISHER_ID), 123456789);
    EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_MEDIA_ID), 7);
    EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_BANNER_SPOT_ID), 42);
    EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_INTERSTITIAL_SPOT_ID), 5);
    EXPECT_EQ(AdConfig::getText(AdConfig::NEND_INTERSTITIAL_APIKEY),
              "0123456789abcdefABCDEF0123456789abcdef01");
    EXPECT_EQ(AdConfig::getText(AdConfig::NEND_INTERSTITIAL_SPOTID), "000123");
    EXPECT_EQ(AdConfig::getText(AdConfig::APPLIPROMOTION_MEDIA_ID), "TESTmedia0000001");
    EXPECT_EQ(AdConfig::getText(AdConfig::APPLIPROMOTION_TRIGGER_ID), "TESTtrigger1");
}

// Each bad line is named with its line number and costs only its own id.
TEST_F(AdConfigTest, EachBadLineIsToldAndItsIdStaysEmpty) {
    const struct {
        const char* line;
        const char* told;
    } cases[] = {
        {"IMOBILE_MEDIA_ID = 1234567890",
         "t.txt:2: IMOBILE_MEDIA_ID must be a whole number of 1 to 9 digits"},
        {"IMOBILE_MEDIA_ID = -5", "t.txt:2: IMOBILE_MEDIA_ID must be a whole number of 1 to 9 digits"},
        {"IMOBILE_MEDIA_ID =", "t.txt:2: IMOBILE_MEDIA_ID must be a whole number of 1 to 9 digits"},
        {"NEND_INTERSTITIAL_SPOTID = 12345", "t.txt:2: NEND_INTERSTITIAL_SPOTID must be 6 digits"},
        {"NEND_INTERSTITIAL_SPOTID = 12345a", "t.txt:2: NEND_INTERSTITIAL_SPOTID must be 6 digits"},
        {"NEND_INTERSTITIAL_APIKEY = 0123456789abcdef0123456789abcdef0123456g",
         "t.txt:2: NEND_INTERSTITIAL_APIKEY must be 40 hexadecimal digits"},
        {"APPLIPROMOTION_MEDIA_ID = TEST-MEDIA-00001",
         "t.txt:2: APPLIPROMOTION_MEDIA_ID must be 16 letters and digits"},
        {"APPLIPROMOTION_TRIGGER_ID = \"TESTTRIGGER1\"",
         "t.txt:2: APPLIPROMOTION_TRIGGER_ID must be 12 letters and digits"},
        {"IMOBILE_MEDIA_ID 7", "t.txt:2 is no KEY = VALUE line"},
        {"imobile_media_id = 7", "t.txt:2: unknown key imobile_media_id ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Load(std::string("IMOBILE_PUBLISHER_ID = 1\n") + c.line + "\n");
        ASSERT_FALSE(logs.empty());
        // rfind from position 0 can match only at the start, so this asks whether the first
        // message begins with the expected text. Messages about ids that were not given may follow
        // it.
        EXPECT_EQ(logs[0].rfind(std::string("AdConfig: ") + c.told, 0), 0u) << logs[0];
        EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_PUBLISHER_ID), 1) << "a bad line costs only its own id";
        // These hold in each case, whether the id's line was bad or the text never gave it: an
        // empty number reads as 0, an empty text as "".
        EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_MEDIA_ID), 0);
        EXPECT_EQ(AdConfig::getText(AdConfig::NEND_INTERSTITIAL_SPOTID), "");
        EXPECT_EQ(AdConfig::getText(AdConfig::APPLIPROMOTION_TRIGGER_ID), "");
    }
}

TEST_F(AdConfigTest, ARepeatedKeyKeepsItsFirstValueAndMissingKeysAreNamed) {
    Load("IMOBILE_MEDIA_ID = 7\nIMOBILE_MEDIA_ID = 8\n");
    EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_MEDIA_ID), 7);
    ASSERT_EQ(logs.size(), 8u);  // the repeat, then the seven ids not given
    EXPECT_EQ(logs[0], "AdConfig: t.txt:2 gives IMOBILE_MEDIA_ID again; the first value is kept");
    EXPECT_EQ(logs[1], "AdConfig: t.txt has no good IMOBILE_PUBLISHER_ID: that id is empty");
    EXPECT_EQ(logs[7], "AdConfig: t.txt has no good APPLIPROMOTION_TRIGGER_ID: that id is empty");

    Load(kGoodFile);
    Load("");  // a new file replaces every id, also those it lacks
    EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_PUBLISHER_ID), 0);
    EXPECT_EQ(AdConfig::getText(AdConfig::APPLIPROMOTION_MEDIA_ID), "");
}

// The placeholders of the build pass the game's own checks, and they are
// visibly not real ids.
TEST_F(AdConfigTest, TheShippedFileIsReadWithoutAWord) {
    const char* resources = std::getenv("YOMISE_RESOURCES");
    if (resources == nullptr || *resources == '\0')
        GTEST_SKIP() << "no Resources folder";
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const auto roots = files->getResourceRoots();
    files->setResourceRoots({resources});
    logs.clear();
    AdConfig::load();
    // The roots belong to a shared FileUtils, so they go back before the checks; a failing ASSERT
    // leaves the test at once and would skip a later restore.
    files->setResourceRoots(roots);
    EXPECT_TRUE(logs.empty()) << logs[0];
    // A missing id reads as 0 too, but it would have been logged; with no message, the 0 comes
    // from the file.
    EXPECT_EQ(AdConfig::getInt(AdConfig::IMOBILE_PUBLISHER_ID), 0);
    EXPECT_EQ(AdConfig::getText(AdConfig::NEND_INTERSTITIAL_APIKEY), std::string(40, '0'));
    EXPECT_EQ(AdConfig::getText(AdConfig::APPLIPROMOTION_MEDIA_ID).rfind("TEST", 0), 0u);

    files->setResourceRoots({"/nonexistent-yomise-root"});
    logs.clear();
    AdConfig::load();
    files->setResourceRoots(roots);
    // A missing file is told once, not once per id, and still clears the ids that the load above
    // had set.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "AdConfig: config/ad_ids.txt is missing: every ad id it holds is empty");
    EXPECT_EQ(AdConfig::getText(AdConfig::APPLIPROMOTION_MEDIA_ID), "");
}
