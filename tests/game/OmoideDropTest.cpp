// The memory-piece drop of a tapped customer: which pieces the events,
// their levels and the visit counts let drop, the fall-back of a rare roll,
// a draw on an owned piece, two customers tapped at once, and a piece still
// in the air when the game is closed.
#include <set>
#include <vector>

#include "CustomerTestFixture.h"
#include "actors/COmoide.h"
#include "eng/Sprite.h"

namespace {

const eng::Vec2 kAt(300.0f, 500.0f);
const int kSeeds = 30;

// Store entries in the game's numbering; the keys count from 1.
StoreMap::value_type Released(int event, bool on = true) {
    return {GameStateTest::N("isEventAction", event + 1), GameStateTest::B(on)};
}
StoreMap::value_type Level(int event, int lv) {
    return {GameStateTest::N("eventLv", event + 1), GameStateTest::I(lv)};
}
StoreMap::value_type Visits(int type, int n) {
    return {GameStateTest::N("customerTapNum", type + 1), GameStateTest::I(n)};
}

class OmoideDropTest : public CustomerTest {
protected:
    // A fresh game in the state given, with `visitors` customers of type 3
    // on one spot, all tapped by one touch with the seed given. Type 3 counts
    // toward no piece the cases open, so the tap leaves their visits as set.
    // Returns the pieces dropped, in slot order.
    static std::vector<int> Tap(uint32_t seed, const StoreMap& state, int visitors = 1, int ownedPiece = -1) {
        FreshGame();
        LoadStreets({}, std::vector<int>(visitors, 3), state);
        for (CCustomer* c : Customers(false)) {
            c->GetSprite()->setContentSize(eng::Size(100.0f, 200.0f));
            c->SetPositionForTest(kAt);
        }
        if (ownedPiece >= 0)
            gm()->SaveIsGetCollection((30 + ownedPiece) / 6, (30 + ownedPiece) % 6);
        gm()->SeedRandom(seed);
        gm()->OnTouchBeganCustomer(kAt);
        std::vector<int> pieces;
        for (int i = 0; i < GameManager::kOmoideSlots; ++i) {
            if (const COmoide* p = gm()->GetOmoidePtr(i))
                pieces.push_back(p->GetIndex());
        }
        return pieces;
    }

    // The piece one tap drops, -1 for none.
    static int TapOne(uint32_t seed, const StoreMap& state, int ownedPiece = -1) {
        std::vector<int> pieces = Tap(seed, state, 1, ownedPiece);
        return pieces.empty() ? -1 : pieces[0];
    }

    static std::set<int> DropsOverSeeds(const StoreMap& state) {
        std::set<int> seen;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            int piece = TapOne(seed, state);
            if (piece >= 0)
                seen.insert(piece);
        }
        return seen;
    }
};

// Rows 0 and 1 belong to event 0 from level 0 and need 12 and 18 visits of
// types 0, 12 and 29 together (29 never walks, so hers stay 0); row 3 belongs to event 0 from level 1 and
// needs 6 visits of types 1, 11 and 25. All three are common.
TEST_F(OmoideDropTest, EventsLevelsAndVisitsDecideWhichPiecesCanDrop) {
    struct Case {
        const char* name;
        StoreMap state;
        std::set<int> drops;
    } cases[] = {
        {"event locked at full level",
         {Released(0, false), Level(0, 4), Visits(0, 9), Visits(12, 9), Visits(1, 6)},
         {}},
        {"unlocked below the level of row 3", {Released(0), Level(0, 0), Visits(1, 6)}, {}},
        {"unlocked at the level of row 3", {Released(0), Level(0, 1), Visits(1, 6)}, {3}},
        {"11 visits", {Released(0), Visits(0, 6), Visits(12, 5)}, {}},
        {"12 visits open row 0", {Released(0), Visits(0, 6), Visits(12, 6)}, {0}},
        {"17 visits", {Released(0), Visits(0, 9), Visits(12, 8)}, {0}},
        {"18 visits open row 1 too", {Released(0), Visits(0, 9), Visits(12, 9)}, {0, 1}},
        {"all 18 from one type", {Released(0), Visits(12, 18)}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DropsOverSeeds(c.state), c.drops);
    }
}

// Row 35 is rare (event 4 from level 3, 30 visits of types 9 and 27); with
// it open, a tap drops it exactly when the roll was rare. The same draws
// without it must fall back to the common row 0.
TEST_F(OmoideDropTest, RareRollWithoutARareCandidateFallsBackToCommon) {
    const StoreMap common = {Released(0),        Visits(0, 6), Visits(12, 6),
                             Released(4, false), Level(4, 3),  Visits(27, 30)};
    StoreMap withRare = common;
    withRare[Released(4).first] = B(true);
    int rareRolls = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        int withRareDrop = TapOne(seed, withRare);
        ASSERT_TRUE(withRareDrop == 0 || withRareDrop == 35) << "seed " << seed;
        rareRolls += withRareDrop == 35;
        ASSERT_EQ(TapOne(seed, common), 0) << "seed " << seed;
    }
    EXPECT_GT(rareRolls, 0) << "3 rolls in 101 are rare";
}

// Rows 0 and 1 open, each of weight 1: the draw picks either.
TEST_F(OmoideDropTest, DrawOnAnOwnedPieceDropsNothingEvenWithAnotherFree) {
    const StoreMap state = {Released(0), Visits(0, 9), Visits(12, 9)};
    std::set<int> outcomes;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        int drawn = TapOne(seed, state);
        ASSERT_NE(drawn, -1);
        int withZeroOwned = TapOne(seed, state, 0);
        EXPECT_EQ(withZeroOwned, drawn == 0 ? -1 : drawn) << "seed " << seed;
        EXPECT_EQ(gm()->GetNoticePtr(1) != nullptr, withZeroOwned >= 0) << "seed " << seed;
        outcomes.insert(withZeroOwned);
    }
    EXPECT_EQ(outcomes, (std::set<int>{-1, 1})) << "both kinds of draw were seen";
}

TEST_F(OmoideDropTest, TwoCustomersTappedTogetherNeverDropTheSamePiece) {
    struct Case {
        const char* name;
        StoreMap state;
        size_t mostDrops;
    } cases[] = {
        {"one piece open", {Released(0), Visits(0, 6), Visits(12, 6)}, 1},
        {"two pieces open", {Released(0), Visits(0, 9), Visits(12, 9)}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t most = 0;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            std::vector<int> pieces = Tap(seed, c.state, 2);
            ASSERT_FALSE(pieces.empty()) << "seed " << seed;
            ASSERT_EQ(std::set<int>(pieces.begin(), pieces.end()).size(), pieces.size()) << "seed " << seed;
            most = std::max(most, pieces.size());
        }
        EXPECT_EQ(most, c.mostDrops);
    }
}

TEST_F(OmoideDropTest, PieceInTheAirWhenTheGameIsClosedIsInTheBookAfterARestart) {
    ASSERT_EQ(TapOne(1, {Released(0), Visits(0, 6), Visits(12, 6)}), 0);
    COmoide* piece = gm()->GetOmoidePtr(0);
    for (int i = 0; i < 30; ++i) piece->Update(kStep);
    ASSERT_FALSE(piece->CanDelete());
    GameManager* g = Restart();
    EXPECT_TRUE(g->GetIsCollection(5, 0)) << "entry 30 is owned from the drop";
    EXPECT_EQ(g->GetOmoidePtr(0), nullptr);
}

// The first piece's banner is still up when the second piece drops: the
// second is stored at once all the same, so a kill right after keeps both.
TEST_F(OmoideDropTest, SecondPieceDroppedUnderTheFirstOnesNoticeIsKeptByAKill) {
    const StoreMap state = {Released(0), Visits(0, 9), Visits(12, 9)};
    uint32_t seed = 1;
    while (seed <= kSeeds && Tap(seed, state, 2).size() < 2) ++seed;
    ASSERT_LE(seed, static_cast<uint32_t>(kSeeds)) << "no seed drops both pieces";
    GameManager* g = Restart();
    EXPECT_TRUE(g->GetIsCollection(5, 0)) << "entry 30";
    EXPECT_TRUE(g->GetIsCollection(5, 1)) << "entry 31";
}

}  // namespace
