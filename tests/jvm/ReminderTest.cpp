// The reminder through the recording test host: what going to the
// background schedules for the end of the running attraction, and what
// coming back cancels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JvmFixture.h"
#include "eng/Director.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "scene/AppDelegate.h"
#include "state/GameManager.h"
#include "util/LocalizeUtil.h"

using jvmtest::hostCalls;
using Calls = std::vector<std::string>;

namespace {

// Drives the app delegate's background and foreground handlers under a hand-moved clock and
// compares the exact Java calls they cause. The fixture rebuilds the game state, the texts and the
// host record for each test, so a test sets up only an attraction or an event. The expected
// seconds are the time left on that clock when the app leaves the screen.
const int kStart = 1700000000;
int clockNow = kStart;
const char* const kStrings = "\"PUSH_ATTRACTION_END\" = \"呼び込みが終わったよ\";";
const std::string kCancel = "LocalNotification.cancelLocalNotification|1";

std::string Show(int seconds) {
    return "LocalNotification.showLocalNotification|呼び込みが終わったよ|" + std::to_string(seconds) + "|1";
}

class ReminderTest : public jvmtest::HostTest {
protected:
    // The clock is reset before the game manager loads its data, so no test inherits time that an
    // earlier one added. The base SetUp comes last, which drops whatever the steps before it
    // recorded.
    void SetUp() override {
        GameManager::DestroyInstanceForTest();
        eng::KeyValueStore::openAt("");
        clockNow = kStart;
        GameManager::SetRealTimeSource([] { return clockNow; });
        LocalizedResetForTest();
        LocalizedInitFromText(kStrings);
        gm()->DataLoad();
        jvmtest::HostTest::SetUp();
    }
    void TearDown() override {
        delete app;
        GameManager::DestroyInstanceForTest();
        GameManager::SetRealTimeSource(nullptr);
        LocalizedResetForTest();
        eng::Director::getInstance()->startAnimation();  // the background handler stopped it
        jvmtest::HostTest::TearDown();
    }
    static GameManager* gm() { return GameManager::GetInstance(); }
    // An attraction of `length` seconds, bought `ago` seconds before now.
    static void Attraction(int length, int ago) {
        // The start is stamped from the current clock, so the clock steps back for that one call.
        // With length 900 and ago 300 the attraction starts at kStart - 300 and has 600 seconds
        // left.
        clockNow -= ago;
        gm()->SetCreateStartTime();
        clockNow += ago;
        gm()->SetCreateTimeMax(length);
        gm()->SetCanCreateCustomer(true);
    }
    // The calls that a stay in the background and a return make.
    Calls AwayAndBack() {
        app->applicationDidEnterBackground();
        // Copied before the return to the foreground, since the record keeps growing and would
        // then hold the cancel too.
        Calls calls = hostCalls();
        app->applicationWillEnterForeground();
        return calls;
    }

    AppDelegate* app = new AppDelegate();
};

}  // namespace

TEST_F(ReminderTest, ScheduledForTheEndOfTheAttractionAndCancelledOnReturn) {
    const struct {
        const char* name;
        bool push;
        int length, ago;  // the attraction; none when length is 0
        bool event;       // an event starts now and lasts 1800 s
        Calls scheduled;
    } cases[] = {
        {"600 s of 900 left", true, 900, 300, false, {Show(600)}},
        {"the option off", false, 900, 300, false, {}},
        {"no attraction", true, 0, 0, false, {}},
        {"the attraction due to end now", true, 900, 900, false, {}},
        {"the attraction long over", true, 900, 5000, false, {}},
        {"an event keeps the visitors coming", true, 900, 300, true, {Show(1800)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gm()->SetPush(c.push);
        // The rows share one game manager, so the attraction of the row before must be switched
        // off first.
        gm()->SetCanCreateCustomer(false);
        if (c.length > 0)
            Attraction(c.length, c.ago);
        gm()->SetIsEventAction(c.event);
        gm()->SetEventStartTime();
        jvmtest::clearHost();
        EXPECT_EQ(AwayAndBack(), c.scheduled);
        // The record is not cleared between leaving and returning, so it holds the scheduled call
        // followed by the cancel. A row that schedules nothing expects no cancel either.
        Calls all = c.scheduled;
        if (!c.scheduled.empty())
            all.push_back(kCancel);
        EXPECT_EQ(hostCalls(), all);
    }
}

// The second background call comes at 60 seconds and would add a Show(840) before the cancel if it
// scheduled again. After the return the reminder is free to be set anew, with 900 - 60 = 840
// seconds left.
TEST_F(ReminderTest, AtMostOneReminderWaits) {
    Attraction(900, 0);
    app->applicationDidEnterBackground();
    clockNow += 60;
    app->applicationDidEnterBackground();  // a repeated notification schedules nothing more
    app->applicationWillEnterForeground();
    app->applicationWillEnterForeground();  // nothing left to cancel
    app->applicationDidEnterBackground();
    EXPECT_EQ(hostCalls(), (Calls{Show(900), kCancel, Show(840)}));
}

TEST_F(ReminderTest, WithoutItsTextNoReminderIsScheduled) {
    std::vector<std::string> logs;
    eng::setLogListener([&logs](const std::string&, const std::string& m) { logs.push_back(m); });
    // Drops the text that SetUp loaded; the attraction alone would otherwise schedule Show(900).
    LocalizedResetForTest();
    Attraction(900, 0);
    app->applicationDidEnterBackground();
    // The listener holds a reference to the local logs, so it must be gone before this test
    // returns.
    eng::setLogListener(nullptr);
    EXPECT_TRUE(hostCalls().empty());
    const std::string line =
        "AppDelegate: the strings file has no text under PUSH_ATTRACTION_END; no reminder scheduled";
    EXPECT_EQ(std::count(logs.begin(), logs.end(), line), 1);
}
