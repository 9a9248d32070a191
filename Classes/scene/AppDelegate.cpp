// Launch order, the background save and the foreground return count.
#include "scene/AppDelegate.h"

#include <climits>

#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "util/LocalizeUtil.h"

namespace {
std::function<bool()>& launchHook() {
    static std::function<bool()> hook;
    return hook;
}
}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    applicationDidEnterBackground();
}

void AppDelegate::SetLaunchHook(std::function<bool()> hook) {
    launchHook() = std::move(hook);
}

bool AppDelegate::applicationDidFinishLaunching() {
    if (launchHook() && !launchHook()()) {
        eng::Director::getInstance()->end();
        return false;
    }
    SetUpDirector();
    eng::FileUtils::getInstance()->addSearchPath("sound");
    LocalizedInit();
    // Saved progress is read later, when the main scene has built the streets.
    GameManager::GetInstance();
    GameManager::InitZukanData();
    eng::Director::getInstance()->runWithScene(CGameMain::createScene());
    return true;
}

void AppDelegate::SetUpDirector() {
    eng::Director* director = eng::Director::getInstance();
    // On the phone the host has made the view already; only the desktop
    // without a runner gets here without one.
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(eng::GLView::create("My Game", 640, 1136, false));
    }
    director->setDisplayStats(true);
    director->setAnimationInterval(1.0 / 60.0);
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    if (inBackground)
        return;
    inBackground = true;
    GameManager* gm = GameManager::GetInstance();
    // Before loading the state is empty: saving it would overwrite a stored game.
    if (!gm->GetIsLoadEnd())
        return;
    gm->DataSave();
    eng::KeyValueStore::getInstance()->checkpoint();  // the database file alone then holds the save
    NoteNextArrival();
}

// With notifications on and an attraction running, the next arrival is the
// natural moment for a reminder. It is worked out but nothing is scheduled:
// the game has no reminder text, and a reminder the player did not ask for
// in this version would be new behaviour.
void AppDelegate::NoteNextArrival() const {
    GameManager* gm = GameManager::GetInstance();
    if (!gm->GetPush() || !gm->GetCanCreateCustomer())
        return;
    // 64 bits: a stored start time far off the clock must not overflow.
    long long secondsLeft = static_cast<long long>(gm->GetCreateTimeMax()) - gm->GetCreateElapsedTime();
    eng::log("AppDelegate: next arrival in %lld s, no reminder scheduled", secondsLeft);
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    inBackground = false;
    GameManager::GetInstance()->SetIsReturnCreate(true);
    CountReturn();
}

// The review prompt counts returns to the game. The stored count is outside
// input: a tampered maximum stays at the maximum instead of overflowing.
void AppDelegate::CountReturn() const {
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    int count = store->getIntegerForKey("revueCount");
    if (count < INT_MAX)
        ++count;
    store->setIntegerForKey("revueCount", count);
    store->flush();
}
