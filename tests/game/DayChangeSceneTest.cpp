// A day change in the running game: the street scrolls to the overview and
// back to the screen it left, the day's clock stands while it scrolls, the
// HUD and the icon bar fade out and back, and the date is written anew.
#include "MainSceneFixture.h"
#include "actors/CFireworksManager.h"
#include "eng/Label.h"
#include "ui/CIconManager.h"
#include "ui/CUI.h"

namespace {

using Screen = GameManager::SCREEN_STATE;

class DayChangeSceneTest : public MainSceneTest {
protected:
    // Fourteen letters: enough for the first two days.
    void SetUp() override {
        MainSceneTest::SetUp();
        store()->setIntegerForKey("save", 1);
        for (int key = 1; key <= 7; ++key)
            store()->setFloatForKey("friendPoint" + std::to_string(key), 37.0f);
        ASSERT_NO_FATAL_FAILURE(BootToStreets());
    }

    static float StreetY() { return Probe().bg02()->getPositionY(); }
    static int HudOpacity() { return gm()->GetUIData()->GetMoneyLabel()->getOpacity(); }
    static int BarOpacity() { return Probe().iconManager()->GetMainIcon(0)->getOpacity(); }

    static bool AnyShell() {
        for (int i = 0; i < GameManager::kFireworksSlots; ++i) {
            if (gm()->GetFireworksPtr(i))
                return true;
        }
        return false;
    }

    static void SettleOn(Screen s) {
        gm()->SetScreenState(s);
        for (int i = 0; i < 600 && gm()->GetIsMoveScreen(); ++i) Frame();
    }
};

TEST_F(DayChangeSceneTest, TheStreetGoesToTheOverviewAndBackWhileTheBarsFadeOutAndIn) {
    const struct {
        Screen screen;
        float streetY;
    } cases[] = {{GameManager::SCREEN_PLAY2, 1904.0f}, {GameManager::SCREEN_PLAY1, 793.0f}};
    int day = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        SettleOn(c.screen);
        Frames(200);  // the HUD is wholly back from any day before
        ASSERT_EQ(HudOpacity(), 255);
        gm()->SetDayChange();
        ASSERT_TRUE(gm()->GetIsDayChange());
        EXPECT_EQ(store()->getIntegerForKey("dayChangeIndex"), ++day);
        bool shellWhileScrolling = false;
        while (gm()->GetIsMoveScreen()) {
            Frame();
            ASSERT_EQ(gm()->GetDayChangeTimer(), 0.0f);
            shellWhileScrolling = shellWhileScrolling || AnyShell();
        }
        EXPECT_EQ(StreetY(), 343.0f);
        EXPECT_TRUE(shellWhileScrolling);
        while (gm()->GetDayChangeTimer() <= 7.5f) Frame();
        EXPECT_EQ(HudOpacity(), 0);
        EXPECT_EQ(BarOpacity(), 0);
        gm()->GetUIData()->GetDayLabel()->setString("");
        // The clock holds while the street scrolls back.
        const float held = gm()->GetDayChangeTimer();
        for (int i = 0; i < 10; ++i) {
            Frame();
            ASSERT_EQ(gm()->GetDayChangeTimer(), held);
        }
        for (int i = 0; i < 600 && gm()->GetIsDayChange(); ++i) Frame();
        ASSERT_FALSE(gm()->GetIsDayChange());
        EXPECT_EQ(gm()->GetScreenState(), c.screen);
        EXPECT_EQ(StreetY(), c.streetY);
        EXPECT_EQ(gm()->GetUIData()->GetDayLabel()->getString(), "25");  // 14 letters: 8 / 25
        EXPECT_EQ(gm()->GetUIData()->GetMonthLabel()->getString(), "8");
        Frames(135);  // 2.125 s at 120 a second
        EXPECT_EQ(HudOpacity(), 255);
        EXPECT_EQ(BarOpacity(), 255);
    }
}

}  // namespace
