// Numbers as text without the locale: what the decimal readers take and
// refuse, the one-number writers byte for byte against printf in the "C"
// locale, the round trip, and all of it again under a decimal-comma locale,
// where strtod and printf themselves read and write a comma.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../common/DecimalCommaLocale.h"
#include "eng/Log.h"
#include "eng/NumberText.h"

namespace {

std::string Printf(const char* fmt, int precision, double v) {
    char text[512];
    std::snprintf(text, sizeof text, fmt, precision, v);
    return text;
}

// What fprintf wrote to a stream, read back.
template <typename Write>
std::string Written(Write write) {
    FILE* file = std::tmpfile();
    if (file == nullptr)
        return "no temporary file";
    bool ok = write(file);
    std::rewind(file);
    char text[256] = {};
    size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    return ok ? std::string(text, n) : "write failed";
}

const struct {
    const char* text;
    bool ok;
    double value;
} kDecimals[] = {
    {"0", true, 0.0},
    {"247.5", true, 247.5},
    {"-148.5", true, -148.5},
    {"+2.75", true, 2.75},
    {".5", true, 0.5},
    {"5.", true, 5.0},
    {"007", true, 7.0},
    {"1e3", true, 1000.0},
    {"-2.5E-2", true, -0.025},
    {"1e+2", true, 100.0},
    {"4.9e-324", true, 4.9e-324},  // the smallest double, below the normal range
    {"1.7976931348623157e308", true, DBL_MAX},
    {"", false, 0},
    {"2,75", false, 0},
    {" 1", false, 0},
    {"1 ", false, 0},
    {"1.5x", false, 0},
    {"12abc", false, 0},
    {"1.2.3", false, 0},
    {"1e", false, 0},
    {"1e+", false, 0},
    {"0x10", false, 0},
    {"inf", false, 0},
    {"-nan", false, 0},
    {"-", false, 0},
    {".", false, 0},
    {"+-1", false, 0},
    {"--1", false, 0},
    {"1e999", false, 0},   // beyond the largest double
    {"1e-400", false, 0},  // too small to tell from zero
};

void ExpectDecimalsRead() {
    for (const auto& c : kDecimals) {
        double v = -99.0;
        EXPECT_EQ(eng::parseDecimal(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : -99.0) << '"' << c.text << '"';
    }
}

}  // namespace

TEST(NumberTextTest, AWholeDecimalIsReadAndAnythingElseRefused) {
    ExpectDecimalsRead();
}

// A float is read to the nearest float, not through a double, and one
// beyond the float range is refused even where a double would hold it.
TEST(NumberTextTest, AFloatIsReadInTheFloatRange) {
    const struct {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {"2.75", true, 2.75f},
        {"0.1", true, 0.1f},
        {"16777217", true, 16777216.0f},
        {"3.4028235e38", true, FLT_MAX},
        {"1.4e-45", true, 1.4e-45f},
        {"1e39", false, 0},
        {"1e-50", false, 0},
        {"2,75", false, 0},
    };
    for (const auto& c : cases) {
        float v = -99.0f;
        EXPECT_EQ(eng::parseDecimal(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -99.0f) << c.text;
    }
}

// The atlas reader reads numbers out of "{x,y}": the length read, the rest left.
TEST(NumberTextTest, ADecimalAtTheStartIsReadUpToWhatFollows) {
    const struct {
        const char* text;
        size_t length;
        double value;
    } cases[] = {
        {"12.5,3}", 4, 12.5}, {"-3}", 2, -3.0}, {"1e5x", 3, 1e5}, {"1e},", 1, 1.0},
        {"2,5", 1, 2.0},      {",5", 0, 0.0},   {"", 0, 0.0},     {"inf", 0, 0.0},
    };
    for (const auto& c : cases) {
        double v = 0.0;
        EXPECT_EQ(eng::readDecimal(c.text, v), c.length) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(NumberTextTest, OneNumberIsWrittenAsPrintfWritesItInTheCLocale) {
    const struct {
        double value;
        int precision;
        const char* general;  // %.*g
        const char* fixed;    // %.*f
    } cases[] = {
        {1611.5, 17, "1611.5", "1611.50000000000000000"},
        {0.1, 17, "0.10000000000000001", "0.10000000000000001"},
        {-2.5e-7, 6, "-2.5e-07", "-0.000000"},
        {1e21, 15, "1e+21", "1000000000000000000000.000000000000000"},
        {123456789.0, 6, "1.23457e+08", "123456789.000000"},
        {-0.0, 3, "-0", "-0.000"},
        {0.0515, 3, "0.0515", "0.051"},
        {2.5, 0, "2", "2"},
        {3.5, 0, "4", "4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::formatGeneral(c.value, c.precision), c.general) << c.value;
        EXPECT_EQ(eng::formatFixed(c.value, c.precision), c.fixed) << c.value;
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                                    std::uniform_int_distribution<int>(-80, 80)(random));
        const int precision = i % 18;
        ASSERT_EQ(eng::formatGeneral(v, precision), Printf("%.*g", precision, v)) << i;
        ASSERT_EQ(eng::formatFixed(v, precision), Printf("%.*f", precision, v)) << i;
    }
}

// 17 digits bring any double back, 9 any float, NaN and infinities aside.
TEST(NumberTextTest, WrittenNumbersReadBackAsTheSameValue) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        double d = 0.0;
        float f = 0.0f;
        const uint64_t bits = random();
        std::memcpy(&d, &bits, sizeof d);
        std::memcpy(&f, &bits, sizeof f);
        double dBack = 0.0;
        float fBack = 0.0f;
        if (std::isfinite(d)) {
            ASSERT_TRUE(eng::parseDecimal(eng::formatGeneral(d, 17), dBack) && dBack == d) << bits;
        }
        if (std::isfinite(f)) {
            ASSERT_TRUE(eng::parseDecimal(eng::formatGeneral(f, 9), fBack) && fBack == f) << bits;
        }
    }
}

TEST(NumberTextTest, FormatCIsPrintfInTheCLocaleForLongLinesToo) {
    EXPECT_EQ(eng::formatC("%lu,%.3f,%u,%.0f", 7ul, 0.0515, 3u, 727040.4), "7,0.051,3,727040");
    const std::string wide(600, 'x');
    EXPECT_EQ(eng::formatC("%s %.1f", wide.c_str(), -0.25), wide + " -0.2");
    EXPECT_EQ(Written([](FILE* f) { return eng::printC(f, "%8.2f|%e", 2.5, 1e-3); }),
              "    2.50|1.000000e-03");
}

// The process's locale as the JVM leaves it in a German session: strtod and
// printf read and write a comma, the helpers and the log keep the point,
// and the thread's own locale is back after each call.
class NumberTextDecimalCommaTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(locale.Enter(why)) << why;
    }
    decimalcomma::Scope locale;
};

TEST_F(NumberTextDecimalCommaTest, TheLocaleReallyWritesAComma) {
    EXPECT_EQ(Printf("%.*f", 1, 1611.5), "1611,5");
    EXPECT_EQ(std::strtod("2,75", nullptr), 2.75);
}

TEST_F(NumberTextDecimalCommaTest, ReadersAndWritersKeepThePoint) {
    ExpectDecimalsRead();
    float f = 0.0f;
    EXPECT_TRUE(eng::parseDecimal("2.75", f));
    EXPECT_EQ(f, 2.75f);
    double d = 0.0;
    EXPECT_EQ(eng::readDecimal("0.5,1}", d), 3u);
    EXPECT_EQ(eng::formatGeneral(1611.5, 17), "1611.5");
    EXPECT_EQ(eng::formatFixed(0.0515, 3), "0.051");
    EXPECT_EQ(eng::formatC("%lu,%.3f,%.3f,%u,%.0f", 1ul, 0.051, 1.2, 13u, 727040.0),
              "1,0.051,1.200,13,727040");
    EXPECT_EQ(Written([](FILE* file) { return eng::printC(file, "%.3f,%g", 0.017, 2.5); }), "0.017,2.5");
    EXPECT_EQ(Printf("%.*f", 1, 1611.5), "1611,5") << "the thread's locale is not back";
}

TEST_F(NumberTextDecimalCommaTest, TheLogWritesThePoint) {
    std::vector<std::string> lines;
    eng::setLogListener(
        [&lines](const std::string&, const std::string& message) { lines.push_back(message); });
    eng::setLogQuiet(true);
    eng::log("stored \"%s\" = %g; ratio %.2f", "createTiming", 2.75, 0.5);
    eng::setLogQuiet(false);
    eng::setLogListener(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "stored \"createTiming\" = 2.75; ratio 0.50");
}
