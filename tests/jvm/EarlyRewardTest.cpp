// A real host thread that reports a watched reward video while the logo is
// up, before the saved game has been read: the fever waits for the load and
// then runs as any other, the street music following its tune.
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "../game/MainSceneFixture.h"
#include "JvmFixture.h"

namespace {

const char* const kActivity = "jp/co/marlox/ondrel/TavinMainActivity";

using EarlyRewardTest = MainSceneTest;

bool HostWasAsked(const std::string& call) {
    std::vector<std::string> calls = jvmtest::hostCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(EarlyRewardTest, AVideoReportedDuringTheLogoStartsFeverOnceTheGameIsLoaded) {
    jvmtest::clearHost();
    Boot();
    ASSERT_TRUE(HostWasAsked("TavinMainActivity.showucsp")) << "the logo is up";
    ASSERT_FALSE(gm()->GetIsLoadEnd());
    jvmtest::callStatic(kActivity, "callCFromThread", "(I)V", static_cast<jint>(HOST_REWARD_WATCHED));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (returnjili() != HOST_REWARD_WATCHED && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(returnjili(), HOST_REWARD_WATCHED) << "the host thread never reported";

    Frames(2);  // the first reads the saved game
    ASSERT_TRUE(gm()->GetIsLoadEnd());
    EXPECT_TRUE(gm()->GetIsFeverTime());
    EXPECT_EQ(audio()->getCurrentMusic(), "BGM_002.mp3");
    for (int second = 1; second <= 20; ++second) {
        GameManager::AdvanceRealTime(1);
        Frames(60);
    }
    EXPECT_FALSE(gm()->GetIsFeverTime());
    EXPECT_EQ(audio()->getCurrentMusic(), "BGM_001.mp3");
    EXPECT_TRUE(audio()->isCurrentMusicLooping());
}

}  // namespace
