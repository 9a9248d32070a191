// The ad tests against the recording test host: a clean host, an in-memory
// store, a headless view whose frame a test can change, the ids of the
// strings file and of the ad configuration, the game's random source seeded,
// and the log lines kept. Every ad singleton is gone after each test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JvmFixture.h"
#include "ad/AdConfig.h"
#include "ad/AdManager.h"
#include "ad/TavinCore.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "state/GameManager.h"
#include "util/LocalizeUtil.h"

namespace adtest {

using Calls = std::vector<std::string>;

const char* const kStrings =
    "\"AD_ADMOB_BANNER_ID_ANDROID\" = \"test-banner\";\n"
    "\"AD_ADMOB_BANNER_ID_IOS\" = \"ios-banner-never-used\";\n"
    "\"AD_ADMOB_INTERSTITIAL_ID_ANDROID\" = \"test-interstitial\";\n"
    "\"AD_NEND_ICON_APIKEY\" = \"test-icon-key\";\n"
    "\"AD_NEND_ICON_SPOTID\" = \"000001\";\n";
const char* const kAdIds =
    "IMOBILE_PUBLISHER_ID = 11\nIMOBILE_MEDIA_ID = 22\nIMOBILE_BANNER_SPOT_ID = 33\n"
    "IMOBILE_INTERSTITIAL_SPOT_ID = 44\nNEND_INTERSTITIAL_APIKEY = 00000000000000000000000000000000000000ab\n"
    "NEND_INTERSTITIAL_SPOTID = 000002\nAPPLIPROMOTION_MEDIA_ID = TESTMEDIA0000001\n"
    "APPLIPROMOTION_TRIGGER_ID = TESTTRIGGER1\n";

class AdHostTest : public jvmtest::HostTest {
protected:
    void SetUp() override {
        eng::setLogQuiet(true);
        eng::setLogListener([this](const std::string&, const std::string& m) { logs.push_back(m); });
        eng::KeyValueStore::openAt("");
        view = eng::GLView::create("ad test", 640, 1136, true);
        ASSERT_NE(view, nullptr);
        eng::Director::getInstance()->setOpenGLView(view);
        LocalizedResetForTest();
        LocalizedInitFromText(kStrings);
        tavin::AdConfig::loadFromText(kAdIds, "test ids");
        GameManager::DestroyInstanceForTest();
        GameManager::GetInstance()->SeedRandom(7);
        jvmtest::HostTest::SetUp();
    }
    void TearDown() override {
        AdManager::DestroyInstanceForTest();
        tavin::TavinCore::destroyInstanceForTest();
        GameManager::DestroyInstanceForTest();
        eng::Director::destroyInstance();
        LocalizedResetForTest();
        tavin::AdConfig::loadFromText("", "reset");
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
        jvmtest::HostTest::TearDown();
    }
    void Frame(float width, float height) {
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::SHOW_ALL);
    }
    static void Language(int language) {
        eng::KeyValueStore::getInstance()->setIntegerForKey("LocalizeType", language);
    }
    int Logged(const std::string& line) const {
        int n = 0;
        for (const std::string& l : logs) n += l == line ? 1 : 0;
        return n;
    }

    eng::GLView* view = nullptr;
    std::vector<std::string> logs;
};

// The fields of a recorded call: "Class.method", then each argument.
inline std::vector<std::string> Fields(const std::string& call) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = call.find('|'); bar != std::string::npos; bar = call.find('|', start)) {
        fields.push_back(call.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(call.substr(start));
    return fields;
}

}  // namespace adtest
