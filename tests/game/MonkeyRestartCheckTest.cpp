// The monkey's restart check holds the load to the game's own clock rule: a
// start that the clock had fallen behind (set back while the title or the
// guide held the arrival clock) loads at the load's time, a save from the
// future moves every start back by the gap, and anything else the load
// changes is named.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

#include "GameStateFixture.h"
#include "debug/MonkeyChecks.h"

namespace {

class MonkeyRestartCheckTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        checks = std::make_unique<MonkeyChecks>();
        GameManager::SetSaveListener([this] { checks->OnSave(); });
        gm()->DataLoad();
    }

    void TearDown() override {
        GameManager::SetSaveListener(nullptr);
        checks.reset();
        GameStateTest::TearDown();
    }

    // The process quits (saving on its way out, or killed before it could),
    // the clock moves while it is down, and the game loads again: the
    // check's verdict on the load.
    std::string QuitAndLoad(bool saveAtQuit, int clockWhileDown,
                            const std::function<void()>& whileDown = nullptr) {
        if (saveAtQuit)
            gm()->DataSave();
        checks->BeforeQuit();
        GameManager::AdvanceRealTime(clockWhileDown);
        if (whileDown)
            whileDown();
        Restart();
        return checks->AfterFrame(0);
    }

    std::unique_ptr<MonkeyChecks> checks;
};

void StartFever() {
    GameManager* g = GameManager::GetInstance();
    g->SetFeverStartTime();
    g->SetIsFeverTime(true);
}

void StartEvent() {
    GameManager* g = GameManager::GetInstance();
    g->SetEventStartTime();
    g->SetIsEventAction(true);
}

void StartAttraction() {
    GameManager* g = GameManager::GetInstance();
    g->SetCreateTimeMax(3600);
    g->SetCreateTiming(10.0f);
    g->SetCreateStartTime();
    g->SetCanCreateCustomer(true);
}

TEST_F(MonkeyRestartCheckTest, StartsLoadAsTheClockRuleMovesThem) {
    const struct {
        const char* name;
        std::function<void()> play;  // at the clock's start
        int clockBeforeQuit;         // seconds the clock moves while the game still runs
        bool saveAtQuit;
        int clockWhileDown;
        std::function<void()> whileDown;  // what happens to the store while the game is down
        const char* fault;                // "" when the load is right
    } cases[] = {
        {"a reward's fever, the clock set back 29 s before the quit", StartFever, -29, true, 0, nullptr, ""},
        {"a fever long over, the clock set back hours before the quit",
         [] {
             StartFever();
             gm()->SetIsFeverTime(false);
         },
         -23417, true, 0, nullptr, ""},
        {"an event, the clock set back before the quit", StartEvent, -100, true, 0, nullptr, ""},
        {"an attraction, the clock set back before the quit", StartAttraction, -50, true, 0, nullptr, ""},
        {"a save from the future: saved, the clock set back, killed before the next save",
         [] {
             StartFever();
             StartEvent();
             gm()->DataSave();
         },
         5, false, -1000, nullptr, ""},
        {"the clock moved on while the game was down", StartFever, 3, true, 90, nullptr, ""},
        {"a fever started past 2038-01-19 03:14:07, the clock set back 29 s before the quit",
         [] {
             GameManager::AdvanceRealTime(int64_t{INT_MAX} - kNow + 100);
             StartFever();
         },
         -29, true, 0, nullptr, ""},
        {"a start the clock does not explain", StartFever, 0, true, 0,
         [] { store()->setIntegerForKey("feverStartTime", kNow - 7); },
         "after a restart: feverStartTime was saved as 1700000000 but loads as 1699999993"},
        {"a start moved by more than the clock's gap", StartFever, -29, true, 0,
         [] { store()->setIntegerForKey("feverStartTime", kNow - 40); },
         "after a restart: feverStartTime was saved as 1700000000, to load as 1699999971 by the clock, but "
         "loads as 1699999960"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.play();
        GameManager::AdvanceRealTime(c.clockBeforeQuit);
        EXPECT_EQ(QuitAndLoad(c.saveAtQuit, c.clockWhileDown, c.whileDown), c.fault);
    }
}

}  // namespace
