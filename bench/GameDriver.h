// The real game, headless, the way the runner plays it: an offscreen view,
// the resources of YOMISE_RESOURCES, a store file in a folder of its own,
// the delegate's launch with the store seeded first, frames of the fixed
// step through the director and touches through the event dispatcher. The
// game's clock follows the frames, a second every 60, plus what
// advanceClock adds.
#pragma once
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "actors/CCustomer.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "eng/Sprite.h"
#include "eng/TextureCache.h"
#include "scene/AppDelegate.h"
#include "state/GameManager.h"

namespace bench {

const int kStartTime = 1720000000;

using StoreSeed = std::function<void(eng::KeyValueStore*)>;

class GameDriver {
public:
    ~GameDriver() { shutdown(); }

    // False, with a message on stderr, when the game cannot start.
    bool boot(int frameW, int frameH, const StoreSeed& seed) {
        const char* res = std::getenv("YOMISE_RESOURCES");
        if (!res || !*res) {
            std::fprintf(stderr, "bench: set YOMISE_RESOURCES to the resources folder\n");
            return false;
        }
        eng::AudioEngine::setSimulated(true);
        eng::setLogQuiet(true);
        eng::FileUtils::getInstance()->setResourceRoots({res, std::string(res) + "/lang/jp"});
        return openStore() && launch(frameW, frameH, seed);
    }

    // The logo waits, then the title is tapped and the street scrolls in.
    void enterStreets() {
        frames(200);
        tap(320.0f, 568.0f);
        frames(200);
    }

    void frame() { eng::Director::getInstance()->mainLoop(1.0f / 60.0f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Down, one frame, up: a tap as the runner's scripts make it.
    void tap(float x, float y) {
        eng::EventDispatcher* d = eng::Director::getInstance()->getEventDispatcher();
        d->dispatchTouchBegan(eng::Vec2(x, y));
        frame();
        d->dispatchTouchEnded(eng::Vec2(x, y));
    }
    // Taps the first visitor on the lower street that is not leaving; false when there is none.
    bool tapVisitor() {
        for (int i = 0; i < GameManager::kStreetSlots; ++i) {
            CCustomer* c = GameManager::GetInstance()->GetCustomerPtr(false, i);
            if (c && c->GetSprite() && c->GetMoveState() != CCustomer::kLeavingState) {
                eng::Vec2 p = c->GetSprite()->getPosition();
                tap(p.x, p.y);
                return true;
            }
        }
        return false;
    }
    void advanceClock(int seconds) { GameManager::AdvanceRealTime(seconds); }
    AppDelegate* app() const { return app_; }
    const eng::FrameStats& stats() const { return eng::Director::getInstance()->getFrameStats(); }

    void shutdown() {
        if (!app_) {
            return;
        }
        delete app_;
        app_ = nullptr;
        GameManager::DestroyInstanceForTest();
        eng::Director::destroyInstance();
        GameManager::DestroyInstanceForTest();
        GameManager::SetRealTimeSource(nullptr);
        eng::KeyValueStore::destroyInstance();
        eng::AudioEngine::destroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

private:
    bool openStore() {
        char pattern[] = "/tmp/bench_game-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "bench: no temporary folder\n");
            return false;
        }
        dataDir_ = pattern;
        eng::FileUtils::getInstance()->setWritablePath(dataDir_);
        return !eng::KeyValueStore::openAt(dataDir_ + "/store.db")->isInMemory();
    }

    bool launch(int frameW, int frameH, const StoreSeed& seed) {
        GameManager::SetRealTimeSource(
            [] { return kStartTime + int(eng::Director::getInstance()->getTotalFrames() / 60); });
        AppDelegate::SetLaunchHook([seed] {
            seed(eng::KeyValueStore::getInstance());
            eng::KeyValueStore::getInstance()->flush();
            GameManager::GetInstance()->SeedRandom(1);
            return true;
        });
        eng::GLView* view = eng::GLView::create("bench_game", frameW, frameH, true);
        if (!view) {
            std::fprintf(stderr, "bench: no view\n");
            return false;
        }
        eng::Director::getInstance()->setOpenGLView(view);
        app_ = new AppDelegate();
        return app_->applicationDidFinishLaunching();
    }

    AppDelegate* app_ = nullptr;
    std::string dataDir_;
};

// Every stall open, the tutorial done, an attraction of two hours with an
// arrival every second, and `visitors` on each street already.
inline StoreSeed busyStreets(int visitors) {
    return [visitors](eng::KeyValueStore* s) {
        s->setIntegerForKey("save", 1);
        s->setIntegerForKey("money", 5000);
        for (int i = 1; i <= GameManager::kShopCount; ++i)
            s->setIntegerForKey("shopLv" + std::to_string(i), 5);
        s->setIntegerForKey("isStartHelp", 1);
        s->setBoolForKey("canCreateCustomer", true);
        s->setIntegerForKey("createStartTime", kStartTime);
        s->setIntegerForKey("createTimeMax", 7200);
        s->setFloatForKey("createTiming", 1.0f);
        s->setIntegerForKey("createCustomerCount", 1);
        s->setIntegerForKey("saveTime", kStartTime);
        s->setIntegerForKey("upNowCustomerNum", visitors);
        s->setIntegerForKey("downNowCustomerNum", visitors);
        for (int k = 0; k < visitors; ++k) {
            s->setIntegerForKey("upCustomerType" + std::to_string(k + 1), k % CCustomer::kWalkingTypes);
            s->setIntegerForKey("downCustomerType" + std::to_string(k + 1),
                                (k + 13) % CCustomer::kWalkingTypes);
        }
    };
}

}  // namespace bench
