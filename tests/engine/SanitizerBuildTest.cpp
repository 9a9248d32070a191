// The sanitizer build stops at a float converted to an integer that cannot
// hold it: GCC's undefined-behaviour group leaves that check out, and a
// coordinate or a time out of range would otherwise pass as any number.
#include <gtest/gtest.h>

TEST(SanitizerBuild, FloatConvertedToAnIntegerOutOfRangeStopsTheProgram) {
#ifndef YOMISE_SANITIZE_BUILD
    GTEST_SKIP() << "only the sanitizer build checks this";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    volatile double huge = 1e20;
    EXPECT_DEATH(
        {
            volatile int n = static_cast<int>(huge);
            static_cast<void>(n);
        },
        "outside the range of representable values");
#endif
}
