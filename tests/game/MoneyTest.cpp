// Coins: money in flight and in the wallet as coins arrive, the shared
// count sound, the money cap, the day change, where a coin is drawn, and
// the spiral and flight to the money icon.
#include <algorithm>
#include <string>
#include <vector>

#include "ActorTestFixture.h"
#include "DumpedState.h"
#include "actors/CMoney.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"

namespace {

// Drives coins through GameManager's money slots in steps of 1/60 second and checks the wallet,
// sounds and sprites as they fly. Pay fills free slots, Frame moves the coins and removes the
// arrivals, and Coins lists those still in the air. Flights depend on random draws, so the fixture
// seeds the generator, and tests that need equal flights seed it again before each coin. Loops
// that wait for arrivals have a frame limit, so a coin that never lands fails the test and does
// not hang it.
const float kFrame = 1.0f / 60.0f;
const eng::Vec2 kIcon(38.0f, 1088.5f);

class MoneyTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        gm()->SeedRandom(20240823);
    }

    // One frame of the streets for the coins, by the game's own update;
    // returns the number that arrived.
    static int Frame(float dt = kFrame) {
        const size_t before = Coins().size();
        gm()->UpdatePickups(dt);
        return int(before - Coins().size());
    }

    // The list is in slot order, not in order of age. Take it anew after each Frame, since an
    // older list can still hold coins that were removed.
    static std::vector<const CMoney*> Coins() {
        std::vector<const CMoney*> out;
        for (int i = 0; i < GameManager::kMoneySlots; ++i) {
            if (gm()->GetMoneyPtr(i))
                out.push_back(gm()->GetMoneyPtr(i));
        }
        return out;
    }

    static int CountSounds() { return Plays("SYS_008.mp3"); }

    // Live entries of the money-effect table, read from the state dump.
    static size_t MoneyEffects() { return DumpedState().Count("moneyEffects"); }

    // AddMoney takes a change, not a total, so the difference is passed: going from 1400 to 1000
    // adds -400.
    static void SetMoneyTo(int amount) { gm()->AddMoney(amount - gm()->GetMoney()); }
};

TEST_F(MoneyTest, PriceIsCountedInFlightAtOnceAndPaidPerArrivalUpToTheCap) {
    const int kCoins = 16;  // of a kSixteenCoins customer
    for (int startMoney : {1000, 999990}) {
        SCOPED_TRACE(startMoney);
        SetMoneyTo(startMoney);
        TapCustomer(kSixteenCoins, eng::Vec2(320, 500));
        EXPECT_EQ(gm()->GetWaitMoney(), 25 * kCoins);
        EXPECT_EQ(gm()->GetMoney(), startMoney);
        int arrived = 0;
        for (int frame = 0; frame < 600 && arrived < kCoins; ++frame) {
            arrived += Frame();
            ASSERT_EQ(gm()->GetWaitMoney(), 25 * (kCoins - arrived)) << "frame " << frame;
            ASSERT_EQ(gm()->GetMoney(), std::min(startMoney + 25 * arrived, 999999)) << "frame " << frame;
        }
        EXPECT_EQ(arrived, kCoins);
        EXPECT_TRUE(Coins().empty());
    }
}

// Coins made from the same random draws fly the same way and arrive together.
TEST_F(MoneyTest, ArrivalsWithinATenthOfASecondShareOneCountSound) {
    const int kSeed = 99;
    for (int i = 0; i < 16; ++i) {
        gm()->SeedRandom(kSeed);
        TapCustomer(kOneCoin, eng::Vec2(400, 300));
    }
    int frames = 0;
    while (Frame() == 0 && frames < 600) ++frames;
    EXPECT_TRUE(Coins().empty()) << "all sixteen arrive in the same frame";
    EXPECT_EQ(CountSounds(), 1);
    EXPECT_EQ(MoneyEffects(), 16u);
    // The effect tables run after the coins: each flash has had its first frame.
    const DumpedState dump;
    for (size_t i = 0; i < MoneyEffects(); ++i)
        EXPECT_FLOAT_EQ(float(dump.Number("moneyEffects." + std::to_string(i) + ".time")), kFrame) << i;

    // The throttle lets the next coin sound once it has run out.
    gm()->SeedRandom(kSeed);
    TapCustomer(kOneCoin, eng::Vec2(400, 300));
    while (Frame() == 0 && frames < 1200) ++frames;
    EXPECT_EQ(CountSounds(), 2);
}

TEST_F(MoneyTest, CountSoundsAreAtLeastATenthOfASecondApart) {
    TapCustomer(kSixteenCoins, eng::Vec2(200, 700));
    std::vector<int> soundFrames;
    for (int frame = 0; frame < 600 && !Coins().empty(); ++frame) {
        int before = CountSounds();
        int arrived = Frame();
        if (CountSounds() > before) {
            EXPECT_GT(arrived, 0);
            soundFrames.push_back(frame);
        }
    }
    ASSERT_FALSE(soundFrames.empty());
    for (size_t i = 1; i < soundFrames.size(); ++i) EXPECT_GE(soundFrames[i] - soundFrames[i - 1], 6);
}

TEST_F(MoneyTest, CoinsAreHiddenDuringTheDayChangeButStillArrive) {
    SetMoneyTo(0);
    TapCustomer(kEightCoins, eng::Vec2(500, 200));
    for (int i = 0; i < 40; ++i) Frame();  // past the spiral
    ASSERT_EQ(Coins().size(), 8u);
    gm()->SetIsDayChange(true);
    for (int frame = 0; frame < 600 && !Coins().empty(); ++frame) {
        Frame();
        for (const CMoney* coin : Coins()) ASSERT_FALSE(coin->GetSprite()->isVisible());
    }
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(gm()->GetMoney(), 200);
}

// Same draws each time; only the street, the scroll and the language change.
TEST_F(MoneyTest, CoinIsDrawnAtItsStreetPositionPlusScrollAndFontCorrection) {
    struct Case {
        const char* name;
        bool isUp;
        float scroll;
        int language;
        float dy;  // from a lower-street coin, no scroll, Japanese
    } cases[] = {
        {"lower street", false, 0.0f, 0, 0.0f},
        {"upper street starts 1136 higher", true, 0.0f, 0, 1136.0f},
        {"upper street seen from above", true, -1136.0f, 0, 0.0f},
        {"lower street scrolled away", false, -1136.0f, 0, -1136.0f},
        {"Korean font", false, 0.0f, 3, -8.0f},
        {"Chinese font", false, 0.0f, 1, 4.0f},
        {"English font", false, 0.0f, 4, 0.0f},
    };
    const eng::Vec2 point(300, 600);
    eng::Vec2 reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scroll, language and seed must be set before the coin is built, because its position is
        // read without any Update in between.
        gm()->SetScreenVectorY(c.scroll);
        store()->setIntegerForKey("LocalizeType", c.language);
        gm()->SeedRandom(5);
        CMoney coin(point, c.isUp);
        eng::Vec2 p = coin.GetSprite()->getPosition();
        // True for the first row alone, which must stay first because later rows are measured
        // against it. The upper street scrolled by -1136 comes back to the same height: 1136 -
        // 1136 = 0.
        if (c.dy == 0.0f && !c.isUp && c.scroll == 0.0f && c.language == 0)
            reference = p;
        EXPECT_FLOAT_EQ(p.x, reference.x);
        EXPECT_FLOAT_EQ(p.y, reference.y + c.dy);
        EXPECT_LE(std::abs(p.x - point.x), 30.0f);
        // The coin has had no Update yet, so it has not begun to grow.
        EXPECT_EQ(coin.GetSprite()->getScale(), 0.0f);
        EXPECT_EQ(coin.GetSprite()->getGlobalZOrder(), 220.0f);
    }
}

TEST_F(MoneyTest, CoinSpiralsBesideTheCustomerWhileGrowingThenHeadsForTheIcon) {
    const eng::Vec2 point = TapCustomer(kOneCoin, eng::Vec2(520, 260));
    const CMoney* coin = Coins().at(0);
    for (int frame = 1; frame <= 30; ++frame) {
        Frame();
        EXPECT_LT(coin->GetSprite()->getPosition().distance(point), 75.0f) << "frame " << frame;
    }
    EXPECT_NEAR(coin->GetSprite()->getScale(), 1.0f, 0.02f);
    float lastDistance = coin->GetSprite()->getPosition().distance(kIcon);
    int frames = 30;
    while (!Coins().empty() && frames < 600) {
        for (int i = 0; i < 10 && !Coins().empty(); ++i, ++frames) Frame();
        if (Coins().empty())
            break;
        float distance = coin->GetSprite()->getPosition().distance(kIcon);
        EXPECT_LT(distance, lastDistance) << "frame " << frames;
        lastDistance = distance;
    }
    EXPECT_TRUE(Coins().empty());
    EXPECT_LT(frames, 240) << "a coin from the far corner arrives within four seconds";
}

}  // namespace
