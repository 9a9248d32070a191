// The monkey's account of the wallet: fair play passes, and each way money
// could change without its cause is named.
#include <functional>

#include "ActorTestFixture.h"
#include "debug/MoneyLedger.h"

namespace {

// MakeCoin only puts a coin in flight, and the credit comes when LandCoin runs UpdatePickups until
// slot 0 empties. A case can therefore be checked once with the coin in the air and again after it
// has paid.
class MoneyLedgerTest : public ActorTest {
protected:
    // A coin made by a tap on a customer.
    static void MakeCoin() { TapCustomer(kOneCoin, eng::Vec2(320, 300)); }
    // The coin reaches the wallet through the streets' frames.
    static void LandCoin() {
        // The limit of 600 frames, ten seconds of play, makes a coin that never lands fail the
        // assertion below instead of hanging the test.
        for (int frame = 0; frame < 600 && gm()->GetMoneyPtr(0); ++frame) gm()->UpdatePickups(1.0f / 60.0f);
        ASSERT_EQ(gm()->GetMoneyPtr(0), nullptr) << "the coin never arrived";
    }
};

TEST_F(MoneyLedgerTest, EveryChangeOfMoneyNeedsItsCause) {
    struct Case {
        const char* name;
        std::function<void()> play;
        const char* fault;  // "" for fair play
    };
    const Case cases[] = {
        {"a coin made and landed", [] { MakeCoin(); }, ""},
        {"stall 1 to level 2 for 2000",
         [] {
             // The calls count from 0 while the case names count from 1, so AddShopLv(0) raises
             // stall 1 and AddEventLv(2) raises event 3.
             gm()->AddMoney(-2000);
             gm()->AddShopLv(0);
         },
         ""},
        {"event 3 to level 1 for 2000",
         [] {
             gm()->AddMoney(-2000);
             gm()->AddEventLv(2);
         },
         ""},
        {"an event started for 250",
         [] {
             // The charge and the start fall between the same two checks. Two later cases play
             // each half alone, and each half must be reported.
             gm()->AddMoney(-250);
             gm()->SetEventStartTime();
             gm()->SetIsEventAction(true);
         },
         ""},
        {"a stall level for nothing", [] { gm()->AddShopLv(1); }, "charges do not match"},
        {"a stall level at the wrong price",
         [] {
             gm()->AddMoney(-1500);
             gm()->AddShopLv(1);
         },
         "do not match"},
        {"two levels at once",
         [] {
             gm()->AddMoney(-1000);
             gm()->AddShopLv(1);
             gm()->AddShopLv(1);
         },
         "stall level changed by no purchase"},
        {"a charge that buys nothing", [] { gm()->AddMoney(-1000); }, "charges do not match"},
        {"250 and no event", [] { gm()->AddMoney(-250); }, "no event started"},
        {"an event for free",
         [] {
             gm()->SetEventStartTime();
             gm()->SetIsEventAction(true);
         },
         "without its 250"},
        {"a credit with no coin", [] { gm()->AddMoney(25); }, "credits differ"},
        {"a credit that is no coin's", [] { gm()->AddMoney(40); }, "no coin"},
        {"money in flight with no coin", [] { gm()->AddWaitMoney(25); }, "in flight"},
        {"money set without AddMoney",
         [] {
             // The 7 goes straight into the store and DataLoad brings it into the wallet, so the
             // balance moves with no AddMoney call to account for it.
             eng::KeyValueStore::getInstance()->setIntegerForKey("money", 7);
             gm()->DataLoad();
         },
         "without AddMoney"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new GameManager, so levels, coins and events from the case before
        // cannot count in this one.
        GameManager::DestroyInstanceForTest();
        eng::KeyValueStore::openAt("");
        gm()->DataLoad();
        gm()->AddMoney(5000);  // before the account: 6500 to spend
        // No coin stands behind the 5000 above, so the ledger is made only after that credit.
        MoneyLedger ledger;
        ASSERT_EQ(ledger.Check(), "") << "the account opens";
        c.play();
        std::string fault = ledger.Check();
        // Fair play needs its own exact comparison: searching for an empty text succeeds in any
        // string, so a false alarm would pass the find below.
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "");
            // Among the fair cases only the first leaves a coin in slot 0. Its landing is a second
            // change to check, from 25 in flight to 25 earned.
            if (gm()->GetMoneyPtr(0)) {
                LandCoin();
                EXPECT_EQ(ledger.Check(), "") << "the coin paid 25";
                EXPECT_EQ(ledger.GetEarned(), 25);
            }
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        }
    }
}

}  // namespace
