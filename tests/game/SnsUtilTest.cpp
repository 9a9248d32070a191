// The share targets by language: Japanese and Korean offer them, in display
// order, the other languages none; an index past the list is refused.
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "util/SnsUtil.h"

namespace {

using SnsUtilTest = GameStateTest;

// Only language 7 must be reported as unknown; 1, 2 and 4 also yield empty lists, but the test
// expects no message for them by name.
TEST_F(SnsUtilTest, TargetsFollowTheLanguage) {
    const std::vector<std::string> jpIcons = {"facebook.png", "twitter.png", "line.png"};
    const std::vector<std::string> krIcons = {"facebook.png", "twitter.png", "line.png", "kakaotalk.png"};
    struct Case {
        int language;
        std::vector<std::string> icons;
        std::vector<int> types;
    } cases[] = {
        {0, jpIcons, {0, 1, 2}},    {1, {}, {}}, {2, {}, {}},
        {3, krIcons, {0, 1, 2, 3}}, {4, {}, {}}, {7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SnsUtil targets(c.language);
        std::vector<std::string> icons;
        std::vector<int> types;
        // Icons and types are read by the same index, so comparing both lists whole checks count,
        // order and pairing together.
        for (int i = 0; i < targets.getSnsSize(); ++i) {
            icons.push_back(targets.getSnsIconName(i));
            types.push_back(targets.getSnsType(i));
        }
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(types, c.types);
    }
    EXPECT_TRUE(Logged("language 7 unknown"));
}

TEST_F(SnsUtilTest, IndexOutsideTheListIsRefused) {
    SnsUtil targets(0);
    // Language 0 offers three targets, valid at 0 to 2, so -1 and 3 are the nearest indices
    // outside.
    for (int i : {-1, 3}) {
        SCOPED_TRACE(i);
        // Emptied for each index, so the message found below comes from these two calls.
        logs.clear();
        EXPECT_EQ(targets.getSnsIconName(i), "");
        // -1 because 0 is already a real type, that of the first target.
        EXPECT_EQ(targets.getSnsType(i), -1);
        EXPECT_TRUE(Logged("target " + std::to_string(i) + " asked for, 3 offered"));
    }
}

}  // namespace
