// The JSON reader the monkey checks the state dump with: strict, so that a
// dump with a NaN, a bad escape or a cut-off end does not pass as parsed.
#include <gtest/gtest.h>

#include "debug/JsonReader.h"

namespace {

// Runs texts through JsonValue::Parse and checks three things: accepted input comes back from
// ToText in compact form, malformed input is refused with a message, and dotted paths find nested
// members. Each parse gets a fresh value and error string, so no result carries over.
TEST(JsonReaderTest, ReadsStrictJsonAndRefusesTheRest) {
    const std::pair<const char*, const char*> valid[] = {
        {R"({"a":[1,-2.5e3,true,null],"b":{"c":"x\ny"}})",
         R"({"a":[1,-2500,true,null],"b":{"c":"x\u000ay"}})"},
        {R"( [ ] )", "[]"},
        {R"("\u00e9\ud83c\udf86")", "\"\xC3\xA9\xF0\x9F\x8E\x86\""},
        {"0", "0"},
    };
    for (const auto& [text, compact] : valid) {
        JsonValue v;
        std::string error;
        EXPECT_TRUE(JsonValue::Parse(text, v, error)) << text << ": " << error;
        EXPECT_EQ(v.ToText(), compact);
    }
    const char* const invalid[] = {
        "",        "[1,]",        "{\"a\":1,}",   "[nan]", "[01]",  "[1.]",    "\"abc", "\"a\tb\"",
        "\"\\x\"", "\"\\ud800\"", "\"\\udc00x\"", "[1] 2", "{1:2}", "[1e400]", "tru",   "{\"a\" 1}",
        "[",       "-",
    };
    for (const char* text : invalid) {
        JsonValue v;
        std::string error;
        EXPECT_FALSE(JsonValue::Parse(text, v, error)) << text;
        EXPECT_FALSE(error.empty());
    }
    // Well-formed, but nested 100 deep: the reader limits its depth.
    JsonValue deep;
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(std::string(100, '[') + std::string(100, ']'), deep, error));
}

TEST(JsonReaderTest, FindsMembersAlongAPath) {
    JsonValue v;
    std::string error;
    ASSERT_TRUE(JsonValue::Parse(R"({"a":{"b":{"c":7}},"d":null})", v, error));
    EXPECT_EQ(v.NumberAt("a.b.c", -1), 7);
    EXPECT_EQ(v.NumberAt("a.b.x", -1), -1);
    EXPECT_EQ(v.NumberAt("d.e", -1), -1);
    // A member holding null is found; only a missing one gives nullptr.
    ASSERT_NE(v.FindPath("d"), nullptr);
    EXPECT_TRUE(v.FindPath("d")->IsNull());
}

}  // namespace
