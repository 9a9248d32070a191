// The ad layer where no Java host answers (the desktop's --host none, and
// the sanitizer run): every slot is still made, prepared and saved, every
// operation runs without reaching anything, and a late close for a gone
// adaptor and listener touches no freed memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ad/AdAdMobInterstitial.h"
#include "ad/AdBaseIntestitialAdaptorDelegate.h"
#include "ad/AdCloseCallbacks.h"
#include "ad/AdManager.h"
#include "ad/TavinCore.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "state/GameManager.h"

namespace {

// Counts the closes that get through, so a test can tell a delivered close from a dropped one.
class CountingListener : public tavin::AdBaseIntestitialAdaptorDelegate {
public:
    void onAdClosed() override { ++closes; }
    int closes = 0;
};

class AdWithoutHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogQuiet(true);
        eng::setLogListener([this](const std::string&, const std::string& m) { logs.push_back(m); });
        eng::KeyValueStore::openAt("");
    }
    void TearDown() override {
        AdManager::DestroyInstanceForTest();
        tavin::TavinCore::destroyInstanceForTest();
        // GameManager keeps a pointer to the store, so it goes before the next test's SetUp opens
        // another one.
        GameManager::DestroyInstanceForTest();
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
    }
    std::vector<std::string> logs;
};

}  // namespace

TEST_F(AdWithoutHostTest, EveryLanguageAndOperationRunsWithNothingToReach) {
    // The values 0 to 4 are the stored types of the five shipped languages.
    for (int language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        AdManager::DestroyInstanceForTest();
        tavin::TavinCore::destroyInstanceForTest();
        // Written after the old instances are gone and before GetInstance, so the new AdManager is
        // built with this language in the store.
        eng::KeyValueStore::getInstance()->setIntegerForKey("LocalizeType", language);
        AdManager* ads = AdManager::GetInstance();
        ads->ShowBanner();
        ads->HideBanner();
        // Repeated so that later calls are covered as well as the first; only the first of the
        // eight passes true.
        for (int i = 0; i < 8; ++i) ads->ShowInterstitial(1, i == 0);
        for (int i = 0; i < 6; ++i) ads->ShowAdCrops();
        ads->ShowApplipromotion();
        ads->HideApplipromotion();
        // The default of -1 tells a slot that never saved its index from one that saved 0.
        EXPECT_EQ(eng::KeyValueStore::getInstance()->getIntegerForKey("BottomBanner_idx", -1), 0);
    }
}

TEST_F(AdWithoutHostTest, ALateCloseForAGoneListenerTouchesNothing) {
    auto listener = std::make_shared<CountingListener>();
    auto adaptor = std::make_unique<AdAdMobInterstitial>("test-interstitial");
    adaptor->setListener(listener.get());
    // Both handles are plain integers taken while the objects live; they stay usable as numbers
    // after the objects are freed, which the late closes below rely on.
    const int self = adaptor->getHostHandle();
    const int handle = tavin::AdCloseDelegate::hostHandleOf(listener.get());
    // The host's entry point is called directly with no Java environment. This first close, with
    // both objects alive, shows that the handles are right, so the later drops are due to the
    // objects being gone.
    Java_jp_co_marlox_ondrel_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, self, handle);
    EXPECT_EQ(listener->closes, 1);

    adaptor.reset();
    listener.reset();
    // Leaves only the lines of the late closes to be counted.
    logs.clear();
    // Three entry points get the same stale numbers, and each must look them up, find nothing and
    // log one line: 3 in all. The listener is freed, so the log is the evidence here, not its
    // counter.
    Java_jp_co_marlox_ondrel_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, self, handle);
    Java_jp_co_marlox_ondrel_adaptors_AdIMobileAdaptor_onClosedInterstitial(nullptr, nullptr, self, handle);
    Java_jp_co_marlox_ondrel_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(
        nullptr, nullptr, self, handle);
    int dropped = 0;
    for (const std::string& line : logs)
        dropped += line.find("close for an unknown delegate ignored") != std::string::npos;
    EXPECT_EQ(dropped, 3);
}
