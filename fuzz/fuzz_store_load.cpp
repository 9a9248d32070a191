// The store loader on any stored state: keys (the game's own and others)
// with any types and values, then new streets on that store, their load, and
// a few hundred frames of the real main loop with taps here and there (the
// title, the guide, visitors, the icon bar), a trip to the background and a
// clock jump while away.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/common/PinGlDriver.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/TextureCache.h"
#include "platform/HostBridge.h"
#include "scene/AppDelegate.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/GameManagerField.h"

namespace {

const int kStart = 1720000000;
const int kFrames = 300;
unsigned long framesRun = 0;
std::vector<std::string> knownKeys;

void CollectKnownKeys() {
    for (const GameManagerField& field : GameManager::Fields()) {
        for (int i = 0; field.key && i < field.count; ++i) knownKeys.push_back(field.KeyOf(i));
    }
    const char* const others[] = {"save",         "saveTime",     "upNowCustomerNum", "downNowCustomerNum",
                                  "isStartHelp",  "revueCount",   "isRevue",          "dayChangeIndex",
                                  "createButton", "LocalizeType", "highscore"};
    knownKeys.insert(knownKeys.end(), std::begin(others), std::end(others));
    for (int n = 1; n <= 50; ++n) {
        knownKeys.push_back("upCustomerType" + std::to_string(n));
        knownKeys.push_back("downCustomerType" + std::to_string(n));
    }
}

int PickInt(FuzzedDataProvider& in) {
    const int special[] = {0,   1,      -1,      2,       50,      51,     109,
                           110, 999999, 1000000, INT_MAX, INT_MIN, kStart, kStart + 100000};
    return in.ConsumeBool() ? in.PickValueInArray(special) : in.ConsumeIntegral<int>();
}

float PickFloat(FuzzedDataProvider& in) {
    const float special[] = {0.0f, 0.5f, 1.0f, 10.0f, -1.0f, 1e30f, -1e30f, NAN, INFINITY, -INFINITY};
    return in.ConsumeBool() ? in.PickValueInArray(special) : in.ConsumeFloatingPoint<float>();
}

// Mostly a saved game past its tutorial, so the load and the streets run;
// then any keys.
void WriteKeys(FuzzedDataProvider& in) {
    eng::KeyValueStore* store = eng::KeyValueStore::openAt("");
    const int start = in.ConsumeIntegralInRange(0, 7);
    if (start != 0)
        store->setIntegerForKey("save", 1);
    if (start > 1)
        store->setIntegerForKey("isStartHelp", 1);
    const int count = in.ConsumeIntegralInRange(0, 64);
    for (int k = 0; k < count && in.remaining_bytes() > 0; ++k) {
        std::string key = in.ConsumeBool()
                              ? knownKeys[in.ConsumeIntegralInRange<size_t>(0, knownKeys.size() - 1)]
                              : in.ConsumeRandomLengthString(24);
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: store->setIntegerForKey(key, PickInt(in)); break;
        case 1: store->setBoolForKey(key, in.ConsumeBool()); break;
        default: store->setFloatForKey(key, PickFloat(in)); break;
        }
    }
    store->flush();
}

// The streets of the last input go, with every actor and the game state;
// then a new game state on the new store and new streets, as at a start.
// The atlases stay in the texture cache, so a start costs no decoding.
void StartGame() {
    eng::Director* director = eng::Director::getInstance();
    GameManager::DestroyInstanceForTest();
    director->runWithScene(eng::Scene::create());
    GameManager::DestroyInstanceForTest();  // the HUD may have made one on its way out
    setanumnnn();
    framesRun = 0;
    director->startAnimation();
    GameManager::GetInstance();
    director->runWithScene(CGameMain::createScene());
    eng::TextureCache::getInstance()->waitForQuit();
}

void Tap(float x, float y) {
    eng::EventDispatcher* d = eng::Director::getInstance()->getEventDispatcher();
    d->dispatchTouchBegan(eng::Vec2(x, y));
    d->dispatchTouchEnded(eng::Vec2(x, y));
}

// The frames, with a tap now and then where the title, the guide and the
// streets are; the background trip in the middle, the clock moved while away.
void Play(FuzzedDataProvider& in) {
    const int jump = in.ConsumeIntegralInRange(-86400 * 400, 86400 * 400);
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % 15 == 1)
            Tap(static_cast<float>(in.ConsumeIntegralInRange(0, 640)),
                static_cast<float>(in.ConsumeIntegralInRange(0, 1136)));
        if (frame == kFrames / 2) {
            eng::Application::getInstance()->applicationDidEnterBackground();
            GameManager::AdvanceRealTime(jump);
            eng::Application::getInstance()->applicationWillEnterForeground();
        }
        eng::TextureCache::getInstance()->waitForQuit();
        eng::Director::getInstance()->mainLoop(1.0f / 60.0f);
        ++framesRun;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::setLogQuiet(true);
    eng::AudioEngine::setSimulated(true);
    PinGlDriver();  // so that the leak checker can tell the driver's own leaks by name
    const char* res = std::getenv("YOMISE_RESOURCES");
    const std::string root = res && *res ? res : YOMISE_RESOURCES;
    eng::FileUtils::getInstance()->setResourceRoots({root, root + "/lang/jp"});
    GameManager::SetRealTimeSource([] { return kStart + static_cast<int>(framesRun / 60); });
    CollectKnownKeys();
    eng::KeyValueStore::openAt("");
    eng::Director::getInstance()->setOpenGLView(eng::GLView::create("fuzz", 64, 114, true));
    (new AppDelegate())->applicationDidFinishLaunching();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    GameManager::SetRealTimeSource([] { return kStart + static_cast<int>(framesRun / 60); });
    GameManager::DestroyInstanceForTest();  // it holds the store it was made with
    WriteKeys(in);
    StartGame();
    Play(in);
    return 0;
}
