// Launch order, the background save with its reminder, and the foreground
// return count.
#include "scene/AppDelegate.h"

#include <algorithm>
#include <cstdint>

#include "ad/AdConfig.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "platform/LocalNotification.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "util/LocalizeUtil.h"

namespace {
// One tag for every reminder: a new one replaces the last, so at most one waits.
const int kReminderTag = 1;
const char* const kReminderText = "PUSH_ATTRACTION_END";

std::function<bool()>& launchHook() {
    static std::function<bool()> hook;
    return hook;
}

// Seconds until the visitors stop coming, or 0 when the player has not asked
// for reminders or nothing is left to come.
int64_t SecondsUntilArrivalsEnd() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm->GetPush() || !gm->GetCanCreateCustomer())
        return 0;
    // 64 bits: a stored start time far off the clock must not overflow.
    return std::max<int64_t>(0, gm->ArrivalsEndTime() - GameManager::GetRealTime());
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
    tavin::AdConfig::load();  // read even though no screen shows ads: a broken file is named at launch
    // A reminder left by a run that ended in the background must not ring
    // while the player is back in the game.
    LocalNotification::cancel(kReminderTag);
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
    // Before the main scene is made: it and its layer take the design area's size.
    if (eng::GLView* view = director->getOpenGLView())
        view->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::SHOW_ALL);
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
    gm->CheckpointStore();  // the database file alone then holds the save
    NoteNextArrival();
}

// With notifications on, one reminder rings when the last visitor of the
// running attraction has come, the moment to call in the next ones.
void AppDelegate::NoteNextArrival() {
    const int64_t secondsLeft = SecondsUntilArrivalsEnd();
    if (secondsLeft == 0)
        return;
    const char* text = LocalizedCString(kReminderText);
    if (*text == '\0') {
        eng::log("AppDelegate: the strings file has no text under %s; no reminder scheduled", kReminderText);
        return;
    }
    LocalNotification::show(text, SaturateToInt(secondsLeft), kReminderTag);
    isReminderPending = true;
}

void AppDelegate::CancelReminder() {
    if (!isReminderPending)
        return;
    LocalNotification::cancel(kReminderTag);
    isReminderPending = false;
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    inBackground = false;
    CancelReminder();
    GameManager* gm = GameManager::GetInstance();
    gm->SetIsReturnCreate(true);
    gm->AddRevueCount();  // the review prompt counts returns to the game
}
