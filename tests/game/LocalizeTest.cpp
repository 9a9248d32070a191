// The strings-file format, the two lookups, the stored language and the
// language-folder search.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "eng/FileUtils.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "util/LocalizeUtil.h"
#include "util/TavinUtil.h"

namespace {

// Feeds strings-file texts to the parser and reads them back through the two lookups, then checks
// the language written to the key-value store and the search through the language folders. The
// table and the store are shared by the whole process, so the fixture opens the store anew and
// resets the table around each test. Load resets the table before parsing but leaves the store
// alone, which lets a test see what a file does to a language stored earlier. The folder tests put
// real files in a temporary directory and point FileUtils at it, and the last test calls the text
// helpers directly.
class LocalizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::openAt("");
        LocalizedResetForTest();
    }
    void TearDown() override { LocalizedResetForTest(); }

    static void Load(const std::string& text) {
        LocalizedResetForTest();
        LocalizedInitFromText(text);
    }
};

}  // namespace

TEST_F(LocalizeTest, StringsFileFormat) {
    struct Case {
        const char* name;
        const char* file;
        const char* key;
        const char* value;  // nullptr: the key is not defined
    };
    // Block comments go first, even inside quotes; the rest is cut at each semicolon, then at the
    // first equals sign, and both halves are trimmed of blanks and quotes. So "A" = "x;B=c";
    // becomes the statements "A" = "x and B=c", giving A the value x and B the value c.
    const Case cases[] = {
        {"conventional", "\"A\" = \"Text\";", "A", "Text"},
        {"single-quoted key", "'A' = \"Text\";", "A", "Text"},
        {"no quotes", "A = Text;", "A", "Text"},
        {"single quotes inside double", "\"A\" = \"'Text'\";", "A", "Text"},
        {"first definition wins", "\"A\" = \"one\";\n\"A\" = \"two\";", "A", "one"},
        {"further = belong to the value", "A = x=y;", "A", "x=y"},
        {"; cuts the value", "\"A\" = \"x;B=c\";", "A", "x"},
        {"the rest is a statement of its own", "\"A\" = \"x;B=c\";", "B", "c"},
        {"rest without = is dropped", "\"A\" = \"x;y\";", "y", nullptr},
        {"empty value", "KEY = ;", "KEY", ""},
        {"empty quoted value", "KEY = \"\";", "KEY", ""},
        {"empty key", "= v;", "", "v"},
        {"no trailing ;", "A = last", "A", "last"},
        {"value spans lines", "A = \"one\n\ttwo\";", "A", "one\n\ttwo"},
        {"backslash quote stays", "\"A\" = \"say \\\"hi\\\"\";", "A", "say \\\"hi\\"},
        {"form feed is not trimmed", "\"A\" = \"\fx\";", "A", "\fx"},
        {"comment between statements", "/* c */ A = x; /* d */ B = y;", "B", "y"},
        {"comment opened inside a value", "\"A\" = \"x/*y\";\n\"B\" = \"z\"; */ \"C\" = \"w\";", "A",
         "x \"C\" = \"w"},
        {"...swallows what it covers", "\"A\" = \"x/*y\";\n\"B\" = \"z\"; */ \"C\" = \"w\";", "B", nullptr},
        {"unclosed comment runs to the end", "A = x; /* B = y;", "B", nullptr},
        {"line comment joins the key", "// note\n\"A\" = \"x\";", "// note\n\"A", "x"},
        {"...so the bare key is missing", "// note\n\"A\" = \"x\";", "A", nullptr},
        {"keys are case-sensitive", "A = x;", "a", nullptr},
        {"lookup keys are not trimmed", "A = x;", " A", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.file);
        // Kept in one variable because the check for a missing key compares pointers, not
        // characters.
        const char* fallback = "<fallback>";
        if (c.value) {
            EXPECT_STREQ(LocalizedCString(c.key), c.value);
            EXPECT_STREQ(LocalizedString(c.key, fallback), c.value);
        } else {
            // LocalizedCString answers "" for a missing key as well as for an empty value; only
            // LocalizedString tells them apart, by handing back the very pointer it was given.
            EXPECT_STREQ(LocalizedCString(c.key), "");
            EXPECT_EQ(LocalizedString(c.key, fallback), fallback);
        }
    }
}

TEST_F(LocalizeTest, BackslashRBecomesALineFeedOnlyInTheConvertingLookup) {
    // After C++ escaping the file holds one\rtwo\\r, with a backslash and an r as separate
    // characters.
    Load("\"A\" = \"one\\rtwo\\\\r\";");
    // The pair is replaced wherever it occurs, and a doubled backslash does not protect it: in \\r
    // the first backslash stays and the second goes with the r.
    EXPECT_STREQ(LocalizedCString("A"), "one\ntwo\\\n");
    EXPECT_STREQ(LocalizedString("A", ""), "one\\rtwo\\\\r");
}

TEST_F(LocalizeTest, ConvertedTextsOutliveTheTable) {
    Load("A = first;");
    // A caller may hold on to this pointer, so the converted text must survive both the reset and
    // the reload under the same key.
    const char* kept = LocalizedCString("A");
    Load("A = second;");
    EXPECT_STREQ(LocalizedCString("A"), "second");
    EXPECT_STREQ(kept, "first");
}

TEST_F(LocalizeTest, EmptyFilesLeaveTheTableAndTheStoredLanguageAlone) {
    // A value other than the default JP, so that a write by an empty file would show. A file with
    // some entry but no LOCALIZE does store JP, as the next test checks.
    eng::KeyValueStore::getInstance()->setIntegerForKey("LocalizeType", 2);
    for (const char* file : {"", "/* only a comment */", "/* unclosed"}) {
        SCOPED_TRACE(file);
        Load(file);
        // With nullptr as the fallback, a nullptr result means that the key is absent and not
        // merely empty.
        EXPECT_EQ(LocalizedString("LOCALIZE", nullptr), nullptr);
        EXPECT_EQ(tavin::Util::getLoacalize(), 2);
    }
}

TEST_F(LocalizeTest, LanguageIsStoredFromTheLocalizeKey) {
    struct Case {
        const char* file;
        int type;
    };
    // The unknown kr comes after US on purpose: JP can then only be read if the load overwrote the
    // stored language. Matching is case-sensitive, and whatever is not recognised counts as JP.
    const Case cases[] = {
        {"A = x;", tavin::Util::JP},
        {"LOCALIZE = CN;", tavin::Util::CN},
        {"\"LOCALIZE\" = \"TW\";", tavin::Util::TW},
        {"LOCALIZE = KR;", tavin::Util::KR},
        {"LOCALIZE = US;", tavin::Util::US},
        {"LOCALIZE = kr;", tavin::Util::JP},
        {"LOCALIZE = JP;", tavin::Util::JP},
    };
    EXPECT_EQ(tavin::Util::getLoacalize(), 0);  // never written
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Load(c.file);
        EXPECT_EQ(tavin::Util::getLoacalize(), c.type);
    }
}

TEST_F(LocalizeTest, FirstLanguageFolderInSearchOrderWins) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("localize_test_" + std::to_string(getpid()));
    auto put = [&](const char* folder, const char* text) {
        fs::create_directories(root / folder);
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before LocalizedInit looks for it.
        std::ofstream(root / folder / "Localizable.strings") << text;
    };
    put("localize_us", "LOCALIZE = US; HELLO = Hello;");
    put("localize_kr", "LOCALIZE = KR; HELLO = Annyeong;");
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // FileUtils is shared with the other tests in the process, so its roots and paths are saved
    // here and put back at the end.
    const auto roots = files->getResourceRoots();
    const auto paths = files->getSearchPaths();
    files->setResourceRoots({root.string()});
    files->setSearchPaths({});

    LocalizedInit();
    // Both kr and us exist, and kr stands earlier in the search order, so its text wins although
    // us was written first.
    EXPECT_STREQ(LocalizedCString("HELLO"), "Annyeong");
    EXPECT_EQ(tavin::Util::getLoacalize(), tavin::Util::KR);
    const std::vector<std::string> order = {"localize_jp", "localize_cn", "localize_tw", "localize_kr",
                                            "localize_us"};
    EXPECT_EQ(files->getSearchPaths(), order);
    // A second run would be visible as language folders added to the search paths again.
    LocalizedInit();  // loaded: nothing happens
    EXPECT_EQ(files->getSearchPaths(), order);

    // Without the reset the table would still count as loaded and the next LocalizedInit would
    // return without searching.
    LocalizedResetForTest();
    files->setResourceRoots({(root / "none").string()});
    files->setSearchPaths({});
    LocalizedInit();  // no strings file anywhere
    EXPECT_STREQ(LocalizedCString("HELLO"), "");

    files->setResourceRoots(roots);
    files->setSearchPaths(paths);
    fs::remove_all(root);
}

// Without a usable strings file every text is empty; the log says why.
TEST_F(LocalizeTest, MissingEmptyOrUnreadableStringsFileIsLogged) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("localize_bad_" + std::to_string(getpid()));
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const auto roots = files->getResourceRoots();
    const auto paths = files->getSearchPaths();
    std::vector<std::string> logs;
    eng::setLogListener([&](const std::string&, const std::string& m) { logs.push_back(m); });
    // Each make receives the full path of the strings file and leaves there nothing, a file of no
    // bytes, or a directory that exists but cannot be read as a file.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"missing", [](const fs::path&) {}},
        {"empty", [](const fs::path& f) { std::ofstream{f}; }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left; the folder case could not create a directory where the
        // empty file still stood.
        fs::remove_all(root);
        fs::create_directories(root / "localize_jp");
        c.make(root / "localize_jp" / "Localizable.strings");
        files->setResourceRoots({root.string()});
        files->setSearchPaths({});
        LocalizedResetForTest();
        // Emptied right before the call, so that the single line expected below comes from
        // LocalizedInit and not from the setup.
        logs.clear();
        LocalizedInit();
        EXPECT_STREQ(LocalizedCString("LOCALIZE"), "");
        // Has to be fatal, because the next line reads logs[0].
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("Localizable.strings"), std::string::npos) << logs[0];
    }
    eng::setLogListener(nullptr);
    files->setResourceRoots(roots);
    files->setSearchPaths(paths);
    fs::remove_all(root);
}

TEST(LocalizeHelpersTest, TrimSplitAndComments) {
    EXPECT_EQ(trim(" \t\"'x y'\"\r\n\v"), "x y");
    // A text made up only of trimmed characters gives an empty string.
    EXPECT_EQ(trim("\"'\""), "");
    EXPECT_EQ(trim("\xEF\xBB\xBFx "), "\xEF\xBB\xBFx");  // a byte-order mark stays
    EXPECT_EQ(trim("--x--", "-"), "x");
    EXPECT_EQ(split(";a;;b ;", ";"), (std::vector<std::string>{"a", "b"}));
    // Empty pieces are dropped before trimming, so the lone blank survives as a piece and only
    // then becomes "". In the line above, ;; has nothing between its marks and yields no piece.
    EXPECT_EQ(split("a; ;b", ";"), (std::vector<std::string>{"a", "", "b"}));
    // The second argument is a set of single separators, not one separator string.
    EXPECT_EQ(split("a,b;c", ",;"), (std::vector<std::string>{"a", "b", "c"}));
    // Without an equals sign there is just one element, which is how a statement that defines
    // nothing can be told from one with an empty value.
    EXPECT_EQ(splitKeyValue(" k "), (std::vector<std::string>{"k"}));
    EXPECT_EQ(splitKeyValue("k = v = w"), (std::vector<std::string>{"k", "v = w"}));
    EXPECT_EQ(removeBlockComments("a/*x*/b/*y"), "ab");
    EXPECT_EQ(removeBlockComments("a/*/b*/c"), "ac");  // "/*/" does not close itself
    EXPECT_EQ(removeBlockComments("a/*1*/*/b"), "a*/b");
    EXPECT_EQ(removeBlockComments("a/*/*1*/b*/c"), "ab*/c");  // no nesting
    // Long runs of openers and closers, as a hostile file may hold, in one pass.
    // Each "/*/*/*" is a comment "/*/*/" and a left-over "*".
    std::string opens;
    // Nearly a million characters: 166000 times 6. Code that erased each comment in place would
    // move the whole tail every time and take quadratic time.
    for (int i = 0; i < 166000; ++i) opens += "/*/*/*";
    EXPECT_EQ(removeBlockComments("x" + opens), "x" + std::string(166000, '*'));
    std::string pairs;
    // The counterpart with closed, empty comments: 200000 of them, each leaving one a.
    for (int i = 0; i < 200000; ++i) pairs += "/**/a";
    EXPECT_EQ(removeBlockComments(pairs), std::string(200000, 'a'));
}
