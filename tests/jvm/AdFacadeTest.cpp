// The ad registry and facade against the recording test host: the slots of
// each language with the host calls that prepare them, the saved indices
// over two launches, the rhythm of the interstitials, the reward wall's
// trigger, the banners and the icon zone, and the AdCrops draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "AdTestFixture.h"

using adtest::Calls;
using jvmtest::hostCalls;

namespace {

const char* const kSlots[] = {"TopBanner",     "BottomBanner",  "IconZone1",    "Interstitial",
                              "Interstitial2", "Interstitial3", "Interstitial4"};

const Calls kTopBanner = {"AdIMobileAdaptor.prepareAdIMobileBannerTop|11|22|33",
                          "AdIMobileAdaptor.hideAdIMobileBannerTop|11|22|33"};
const Calls kBottomBanner = {"AdAdMobAdaptor.prepareAdMobBannerBottom|test-banner",
                             "AdAdMobAdaptor.hideBottom"};
// The icon sits 60 units below the top of the 1136 visible: pixel row 60 of the 640 x 1136 frame.
const Calls kIconZone = {"NendIconModule.createIconLoader|test-icon-key|000001",
                         "NendIconModule.createNADIconViewSingle|535.0|60.0",
                         "NendIconModule.loadNADIconView", "NendIconModule.hideNADIconView",
                         "NendIconModule.hideNADIconView"};
const Calls kInterstitial = {"AdAdMobAdaptor.prepareInterstitial|test-interstitial"};
const Calls kJapaneseInterstitials = {
    "AdIMobileAdaptor.prepareAdIMobileInterstitial|11|22|44",
    "NendInterstitialModule.createNADInterstitial|00000000000000000000000000000000000000ab|000002"};

Calls Join(std::initializer_list<Calls> parts) {
    Calls all = {"UtilImpl.getAdBannerHeight", "UtilImpl.getAdIconHeight"};
    for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

using AdFacadeTest = adtest::AdHostTest;

}  // namespace

TEST_F(AdFacadeTest, EachLanguageHasItsSlotsPreparedInOrder) {
    const struct {
        int language;
        std::set<std::string> slots;
        Calls prepared;
    } cases[] = {
        {0,
         {"TopBanner", "BottomBanner", "Interstitial", "Interstitial2", "Interstitial3", "Interstitial4"},
         Join({kTopBanner, kBottomBanner, kInterstitial, kJapaneseInterstitials})},
        {1,
         {"TopBanner", "BottomBanner", "IconZone1", "Interstitial"},
         Join({kTopBanner, kBottomBanner, kIconZone, kInterstitial})},
        {2,
         {"TopBanner", "BottomBanner", "IconZone1", "Interstitial"},
         Join({kTopBanner, kBottomBanner, kIconZone, kInterstitial})},
        {3, {"TopBanner", "BottomBanner", "Interstitial"}, Join({kTopBanner, kBottomBanner, kInterstitial})},
        {4, {"TopBanner", "BottomBanner", "Interstitial"}, Join({kTopBanner, kBottomBanner, kInterstitial})},
        {40, {"TopBanner", "BottomBanner", "Interstitial"}, Join({kTopBanner, kBottomBanner, kInterstitial})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        tavin::TavinCore::destroyInstanceForTest();
        Language(c.language);
        jvmtest::clearHost();
        tavin::TavinCore* core = tavin::TavinCore::getInstance();
        std::set<std::string> present;
        for (const char* slot : kSlots) {
            if (core->getController(slot) != nullptr)
                present.insert(slot);
        }
        EXPECT_EQ(present, c.slots);
        EXPECT_EQ(hostCalls(), c.prepared);
    }
    EXPECT_EQ(Logged("AdController::AdController() name=Interstitial4 pos=0"), 1);
}

// Every slot holds one adaptor, so its index is always 0; what the launches
// tell apart is how often it steps: none on a fresh install, then one step in
// prepare and, except for "Interstitial", one more by the registry.
TEST_F(AdFacadeTest, SavedIndicesOverTwoLaunches) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "yomise-adcore";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "store.db").string();
    const int expectedSteps[][2] = {{1, 0}, {2, 1}};  // per launch: BottomBanner, Interstitial
    for (const auto& steps : expectedSteps) {
        tavin::TavinCore::destroyInstanceForTest();
        eng::KeyValueStore::destroyInstance();
        eng::KeyValueStore::openAt(file);
        Language(0);
        logs.clear();
        tavin::TavinCore::getInstance();
        eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
        for (const char* slot : kSlots) {
            const std::string key = std::string(slot) + "_idx";
            if (key == "IconZone1_idx") {
                EXPECT_FALSE(store->hasKey(key)) << "no such slot in Japanese";
            } else {
                EXPECT_EQ(store->getIntegerForKey(key, -1), 0) << key;
            }
        }
        EXPECT_EQ(Logged("AdController::next() pos=0 name=AdMob"), steps[0]);
        EXPECT_EQ(Logged("AdController::next() pos=0 name=admob(interstitial)"), steps[1]);
    }
    tavin::TavinCore::destroyInstanceForTest();
    eng::KeyValueStore::destroyInstance();
    eng::KeyValueStore::openAt("");
    std::filesystem::remove_all(dir);
}

// From any starting count, exactly one of the first four requests shows an
// interstitial, then every fourth; forced shows come at once and leave the
// count alone; a negative count is raised to 0 before it grows.
TEST_F(AdFacadeTest, InterstitialsComeOnEveryFourthRequestOrWhenForced) {
    Language(4);
    // No listener is set: the host gets 0 for it.
    const int self =
        tavin::TavinCore::getInstance()->getAdInterstitialpContoller()->getCurrentAdaptor()->getHostHandle();
    const std::string shows = "AdAdMobAdaptor.showInterstitial|" + std::to_string(self) + "|0";
    std::set<int> firstShows;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        AdManager::DestroyInstanceForTest();
        GameManager::GetInstance()->SeedRandom(seed);
        std::vector<int> shown;
        for (int request = 1; request <= 16; ++request) {
            jvmtest::clearHost();
            AdManager::GetInstance()->ShowInterstitial(1, false);
            if (hostCalls() == Calls{shows})
                shown.push_back(request);
            jvmtest::clearHost();
            AdManager::GetInstance()->ShowInterstitial(0, true);
            EXPECT_EQ(hostCalls(), Calls{shows}) << "forced, at request " << request;
        }
        ASSERT_EQ(shown.size(), 4u) << "seed " << seed;
        EXPECT_LE(shown[0], 4);
        EXPECT_EQ(shown, (std::vector<int>{shown[0], shown[0] + 4, shown[0] + 8, shown[0] + 12}));
        firstShows.insert(shown[0]);
    }
    EXPECT_GT(firstShows.size(), 1u) << "the starting count is drawn";

    jvmtest::clearHost();
    AdManager::GetInstance()->ShowInterstitial(-10, false);
    AdManager::GetInstance()->ShowInterstitial(3, false);
    EXPECT_TRUE(hostCalls().empty());
    AdManager::GetInstance()->ShowInterstitial(1, false);
    EXPECT_EQ(hostCalls(), Calls{shows}) << "-10 then 3 count as 3, the next one as 4";
}

TEST_F(AdFacadeTest, InJapaneseAboutAThirdOfTheInterstitialsAreIMobiles) {
    Language(0);
    AdManager* ads = AdManager::GetInstance();
    jvmtest::clearHost();
    for (int i = 0; i < 300; ++i) ads->ShowInterstitial(0, true);
    const Calls calls = hostCalls();
    int iMobile = 0, adMob = 0;
    for (const std::string& call : calls) {
        iMobile += call.rfind("AdIMobileAdaptor.showAdIMobileInterstitial|44|", 0) == 0 ? 1 : 0;
        adMob += call.rfind("AdAdMobAdaptor.showInterstitial|", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(iMobile + adMob, 300);
    EXPECT_GT(iMobile, 70);  // 99 expected; a draw this far off would be a wrong share
    EXPECT_LT(iMobile, 130);
}

TEST_F(AdFacadeTest, TheRewardWallTriggerShowsOnceUntilHidden) {
    Language(4);
    AdManager* ads = AdManager::GetInstance();
    // x: 460 x (640 / 320) = 920. y: 750 x (1136 / 480) is 1775, but the rate
    // is the float 2.36666656, so the product falls just short and truncates
    // to 1774. The 640 x 1136 frame has no band: pixel row 1136 - 1774.
    const Calls shown = {
        "AdAppliPromotionWallAdaptor.dispTrigger|TESTMEDIA0000001|TESTTRIGGER1|920|-638|128|128",
        "AdAppliPromotionWallAdaptor.showTrigger|TESTMEDIA0000001|TESTTRIGGER1"};
    const Calls hidden = {"AdAppliPromotionWallAdaptor.hideTrigger|TESTMEDIA0000001|TESTTRIGGER1"};
    const struct {
        void (AdManager::*step)();
        Calls expected;
    } steps[] = {
        {&AdManager::HideApplipromotion, {}},  // nothing shown yet
        {&AdManager::ShowApplipromotion, shown}, {&AdManager::ShowApplipromotion, {}},
        {&AdManager::ShowApplipromotion, {}},    {&AdManager::HideApplipromotion, hidden},
        {&AdManager::HideApplipromotion, {}},    {&AdManager::ShowApplipromotion, shown},
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        jvmtest::clearHost();
        (ads->*steps[i].step)();
        EXPECT_EQ(hostCalls(), steps[i].expected) << "step " << i;
    }
}

// The icon zone takes part only where its slot exists; the bottom banner
// is hidden, stepped and shown again.
TEST_F(AdFacadeTest, BannersAndTheIconZoneByLanguage) {
    const Calls icons = {"NendIconModule.showNADIconView"};
    const Calls bottom = {"AdAdMobAdaptor.hideBottom", "AdAdMobAdaptor.showBottom"};
    const Calls both = {"NendIconModule.showNADIconView", "AdAdMobAdaptor.hideBottom",
                        "AdAdMobAdaptor.showBottom"};
    const struct {
        int language;
        Calls all, iconZone, hideAll;
    } cases[] = {
        {1, both, icons, {"NendIconModule.hideNADIconView", "AdAdMobAdaptor.hideBottom"}},
        {0, bottom, {}, {"AdAdMobAdaptor.hideBottom"}},
        {4, bottom, {}, {"AdAdMobAdaptor.hideBottom"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AdManager::DestroyInstanceForTest();
        tavin::TavinCore::destroyInstanceForTest();
        Language(c.language);
        AdManager* ads = AdManager::GetInstance();
        tavin::TavinCore::getInstance();
        const struct {
            std::function<void()> call;
            const Calls& expected;
        } steps[] = {
            {[&] { ads->ShowBanner(); }, c.all},
            {[&] { ads->ShowBanner(AdManager::POSITION_ICON_ZONE); }, c.iconZone},
            {[&] { ads->ShowBanner(AdManager::POSITION_BOTTOM); }, bottom},
            {[&] { ads->ShowBanner(static_cast<AdManager::POSITION>(5)); }, {}},
            {[&] { ads->HideBanner(); }, c.hideAll},
        };
        for (const auto& s : steps) {
            jvmtest::clearHost();
            s.call();
            EXPECT_EQ(hostCalls(), s.expected);
        }
    }
}

// Each of the three draws has its ad; a language without the two
// interstitial slots shows only the wall and says what it skipped.
TEST_F(AdFacadeTest, AdCropsDrawsOneOfThreeAndSkipsMissingSlots) {
    for (int language : {0, 4}) {
        SCOPED_TRACE(language);
        AdManager::DestroyInstanceForTest();
        tavin::TavinCore::destroyInstanceForTest();
        Language(language);
        AdManager::GetInstance();
        tavin::TavinCore::getInstance();
        logs.clear();
        jvmtest::clearHost();
        for (int i = 0; i < 30; ++i) AdManager::GetInstance()->ShowAdCrops();
        const Calls calls = hostCalls();
        std::set<std::string> kinds;
        for (const std::string& call : calls) kinds.insert(adtest::Fields(call)[0]);
        const int skipped = Logged("AdManager: this language has no Interstitial2; nothing shown") +
                            Logged("AdManager: this language has no Interstitial4; nothing shown");
        if (language == 0) {
            EXPECT_EQ(kinds, (std::set<std::string>{"AdIMobileAdaptor.showAdIMobileInterstitial",
                                                    "NendInterstitialModule.showNADInterstitialView",
                                                    "AdAdcropsAdaptor.show"}));
            EXPECT_EQ(skipped, 0);
        } else {
            EXPECT_EQ(kinds, std::set<std::string>{"AdAdcropsAdaptor.show"});
            EXPECT_EQ(skipped + static_cast<int>(calls.size()), 30);
        }
    }
}
