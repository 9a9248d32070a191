// Monkey: the step before each frame, the actions, the restart and the
// summary.
#include "debug/Monkey.h"

#include <cstdio>

#include "debug/MonkeyChecks.h"
#include "eng/Application.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/LoadedLibraries.h"
#include "eng/Log.h"
#include "eng/NumberText.h"
#include "eng/Sprite.h"
#include "platform/HostBridge.h"
#include "scene/AppDelegate.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "state/StateDump.h"

namespace {

// Headless, a quarter of the phone's frame: the game works in design units
// whatever the frame, and software GL draws it in a sixteenth of the time.
const int kFrameWidth = 640;
const int kFrameHeight = 1136;
const int kHeadlessWidth = 160;
const int kHeadlessHeight = 284;

eng::EventDispatcher* Dispatcher() {
    return eng::Director::getInstance()->getEventDispatcher();
}

const eng::Sprite* RewardDeclineButton() {
    const CGameMain* scene = GameManager::GetInstance()->GetMainScene();
    return scene ? scene->GetRewardDeclineButton() : nullptr;
}

}  // namespace

Monkey::Monkey(const MonkeyOptions& o) : options(o), random(o.seed), checks(new MonkeyChecks()) {}

Monkey::~Monkey() = default;

void Monkey::InstallClock() {
    const int64_t start = options.startTime;
    GameManager::SetRealTimeSource([this, start] { return start + static_cast<int64_t>(frames / 60); });
}

void Monkey::OnSave() {
    checks->OnSave();
}

bool Monkey::Step() {
    if (!fault.empty())
        return false;
    std::string broken = stepped ? checks->AfterFrame(event) : std::string();
    if (!broken.empty())
        return Fail(broken);
    if (!stepped)
        FirstStep();
    if (clockHeld && GameManager::GetInstance()->GetIsLoadEnd())
        clockHeld = false;
    if (!clockHeld)
        ++frames;
    if (waitFrames > 0) {
        --waitFrames;
        return true;
    }
    return PlayNextAction();
}

void Monkey::FirstStep() {
    stepped = true;
    if (options.headless)
        eng::Director::getInstance()->getOpenGLView()->setFrameSize(kHeadlessWidth, kHeadlessHeight);
    // Restarts make new views: the driver stays loaded instead of loading anew each time.
    eng::keepLoadedLibraries();
}

bool Monkey::PlayNextAction() {
    if (queue.empty()) {
        if (event >= options.events) {
            std::printf("%s\n", Summary().c_str());
            return false;
        }
        ++event;
        Plan();
    }
    Action action = queue.front();
    queue.pop_front();
    Perform(action);
    // The host's quit confirmed and a touch ended: the game has ended itself.
    if (eng::Director::getInstance()->isEnded())
        Restart();
    std::string broken = checks->AfterEvent();
    return broken.empty() || Fail(broken);
}

void Monkey::Perform(const Action& a) {
    switch (a.kind) {
    case DOWN: Dispatcher()->dispatchTouchBegan(a.point); break;
    case MOVE: Dispatcher()->dispatchTouchMoved(a.point); break;
    case UP: {
        // Only a touch's end answers the reward prompt: which button it was.
        const eng::Sprite* decline = RewardDeclineButton();
        const bool promptUp = decline != nullptr;
        const bool onDecline = promptUp && GameManager::GetSpriteRect(decline, 1, 1).containsPoint(a.point);
        Dispatcher()->dispatchTouchEnded(a.point);
        if (promptUp && !RewardDeclineButton())
            NoteAnswer(onDecline);
        break;
    }
    case CANCEL: Dispatcher()->dispatchTouchCancelled(a.point); break;
    case BACK:
        Dispatcher()->dispatchKeyPressed(eng::KeyCode::KEY_BACK);
        Dispatcher()->dispatchKeyReleased(eng::KeyCode::KEY_BACK);
        break;
    case CLOCK: JumpClock(a.value); break;
    case HOST: HostBridge::Report(a.value); break;
    case VIDEO:
        ++(a.value == HOST_REWARD_WATCHED ? road.watched : road.unwatched);
        HostBridge::Report(a.value);
        break;
    case QUIT: Restart(); break;
    case WAIT: waitFrames = a.value - 1; break;
    default: PerformLifecycle(a.kind); break;
    }
}

void Monkey::PerformLifecycle(Kind kind) {
    inBackground = kind == BACKGROUND;
    if (inBackground)
        eng::Application::getInstance()->applicationDidEnterBackground();
    else
        eng::Application::getInstance()->applicationWillEnterForeground();
}

void Monkey::JumpClock(int seconds) {
    GameManager::AdvanceRealTime(seconds);
    if (seconds > 0)
        forward += seconds;
    else
        backward -= seconds;
}

// As the process would end and start again: the delegate saves on its way
// out, everything goes, and a new store, view, game and delegate come up on
// the same data folder. The clock stands still until the game has loaded.
void Monkey::Restart() {
    ++restarts;
    const std::string path = eng::KeyValueStore::getInstance()->getPath();
    delete eng::Application::getInstance();
    checks->BeforeQuit();
    GameManager::DestroyInstanceForTest();
    eng::Director::destroyInstance();
    GameManager::DestroyInstanceForTest();  // the HUD may have made one on its way out
    eng::KeyValueStore::destroyInstance();
    eng::AudioEngine::destroyInstance();
    setanumnnn();
    Boot(path);
    clockHeld = true;
    queue.clear();
    waitFrames = 0;
    inBackground = false;
    videoPending = false;  // the host's video went with the process
}

void Monkey::Boot(const std::string& storePath) {
    eng::KeyValueStore::openAt(storePath);
    eng::Director::getInstance()->setOpenGLView(
        options.headless ? eng::GLView::create(options.title, kHeadlessWidth, kHeadlessHeight, true)
                         : eng::GLView::create(options.title, kFrameWidth, kFrameHeight, false));
    const uint32_t seed = random();
    AppDelegate::SetLaunchHook([seed] {
        GameManager::GetInstance()->SeedRandom(seed);
        return true;
    });
    (new AppDelegate())->applicationDidFinishLaunching();
}

// The state at the fault goes beside the store, to be read with the message.
bool Monkey::Fail(const std::string& what) {
    fault = what;
    const std::string dump = eng::FileUtils::getInstance()->getWritablePath() + "monkey-fault.json";
    std::fprintf(stderr, "monkey: event %ld, frame %ld: %s (state in %s)\n", event, frames, what.c_str(),
                 WriteStateDump(dump) ? dump.c_str() : "no file");
    std::printf("%s\n", Summary().c_str());
    return false;
}

std::string Monkey::Summary() const {
    const std::string text =
        eng::formatC("monkey: events %ld, hours %.2f (clock jumps +%.1f h, -%.1f h), restarts %ld, ", event,
                     static_cast<double>(frames) / 60.0 / 3600.0, static_cast<double>(forward) / 3600.0,
                     static_cast<double>(backward) / 3600.0, restarts);
    return text + checks->GetCoverage().Summary() + ", " + FeverRoadSummary() + ", quiet scenes compared " +
           std::to_string(checks->GetQuietChecks()) + ", faults " + std::to_string(fault.empty() ? 0 : 1);
}
