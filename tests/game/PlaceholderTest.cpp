/*
 * Contains one test that passes unconditionally once the binary builds.
 */
#include <gtest/gtest.h>
TEST(Placeholder, GameBuilds) { SUCCEED(); }
