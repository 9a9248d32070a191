// Boots the whole game headless the way the runner does (offscreen view,
// resources, an in-memory store, the application delegate's launch) and
// tears it down after each test. Frames go through Director::mainLoop with
// the fixed step and touches through the event dispatcher. The atlas loads
// are waited for before the first frame, so they complete in frame 1.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrame.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"
#include "platform/HostBridge.h"
#include "scene/AppDelegate.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "ui/CIconManager.h"

// The layer's private fields, for the tests only.
struct MainSceneProbe {
    const CGameMain* m;
    eng::Sprite* bg01() const { return m->bg01Sprite; }
    eng::Sprite* bg02() const { return m->bg02Sprite; }
    eng::Sprite* stall5Back() const { return m->stall5Back; }
    eng::Sprite* stall(int i) const { return m->stallSprites[i]; }
    eng::Sprite* logo() const { return m->logo; }
    eng::Sprite* tapToStart() const { return m->tapToStart; }
    eng::Sprite* titleLogo() const { return m->titleLogo; }
    eng::Sprite* lightTop(int i) const { return m->lightsTop[i]; }
    eng::Sprite* lightBottom(int i) const { return m->lightsBottom[i]; }
    bool hasIconManager() const { return m->iconManager != nullptr; }
    CIconManager* iconManager() const { return m->iconManager; }
    bool hasUi() const { return m->ui != nullptr; }
    eng::Sprite* rewardPrompt() const { return m->rewardPrompt; }
    eng::Sprite* rewardAccept() const { return m->rewardAcceptButton; }
    eng::Sprite* rewardDecline() const { return m->rewardDeclineButton; }
    eng::Sprite* reviewNotice(int i) const { return m->reviewNotice[i]; }
    bool isTitleTapped() const { return m->isTitleTapped; }
    float lightSwingTimer() const { return m->lightSwingTimer; }
    int loadedTextureCount() const { return m->loadedTextureCount; }
    bool isTextureLoaded() const { return m->isTextureLoaded; }
    bool isObjInit() const { return m->isObjInit; }
    bool isLogo() const { return m->isLogo; }
    float loadTimer() const { return m->loadTimer; }
    float logoTimer() const { return m->logoTimer; }
};

class MainSceneTest : public ::testing::Test {
protected:
    static constexpr int kNow = 1700000000;
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        eng::AudioEngine::setSimulated(true);
        eng::setLogQuiet(true);
        eng::setLogListener([this](const std::string&, const std::string& m) { logs.push_back(m); });
        const char* res = std::getenv("YOMISE_RESOURCES");
        ASSERT_TRUE(res && *res) << "YOMISE_RESOURCES is not set";
        eng::FileUtils::getInstance()->setResourceRoots({res, std::string(res) + "/lang/jp"});
        OpenFreshState();
    }

    void TearDown() override {
        Shutdown();
        eng::setLogListener(nullptr);
        eng::setLogQuiet(false);
    }

    // A new process: empty store, no game state, no sound yet.
    void OpenFreshState() {
        GameManager::DestroyInstanceForTest();  // it keeps the store it was made with
        eng::KeyValueStore::openAt("");
        GameManager::SetRealTimeSource([] { return kNow; });
        setanumnnn();
    }

    // The launch, as the runner does it, with the atlases decoded before the
    // first frame unless the test wants to see the loading itself.
    void Boot(bool waitForAtlases = true) {
        // A quarter-size frame: the game works in design units whatever the
        // frame, and software GL draws it in a sixteenth of the time.
        eng::GLView* view = eng::GLView::create("main scene test", 160, 284, true);
        ASSERT_NE(view, nullptr);
        eng::Director::getInstance()->setOpenGLView(view);
        app = new AppDelegate();
        ASSERT_TRUE(app->applicationDidFinishLaunching());
        if (waitForAtlases)
            eng::TextureCache::getInstance()->waitForQuit();
    }

    // Actors drop their sprites while the layer still exists; the HUD, which
    // the layer deletes with itself, may make a game state on its way out.
    void Shutdown() {
        delete app;
        app = nullptr;
        GameManager::DestroyInstanceForTest();
        eng::Director::destroyInstance();
        GameManager::DestroyInstanceForTest();
        GameManager::SetRealTimeSource(nullptr);
        eng::AudioEngine::destroyInstance();
        setanumnnn();
    }

    static void Frame(float dt = kStep) { eng::Director::getInstance()->mainLoop(dt); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static eng::EventDispatcher* Dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
    static void Touch(const eng::Vec2& p) {
        Dispatcher()->dispatchTouchBegan(p);
        Dispatcher()->dispatchTouchEnded(p);
    }
    static void Touch(float x, float y) { Touch(eng::Vec2(x, y)); }
    // A touch that begins at one point and ends at another.
    static void Touch(const eng::Vec2& from, const eng::Vec2& to) {
        Dispatcher()->dispatchTouchBegan(from);
        Dispatcher()->dispatchTouchEnded(to);
    }

    static GameManager* gm() { return GameManager::GetInstance(); }
    static eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }
    static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
    static MainSceneProbe Probe() { return MainSceneProbe{gm()->GetMainScene()}; }

    // Boot, build the streets, let the logo go: the title is waiting for a tap.
    void BootToTitle() {
        Boot();
        Frame();
        Touch(320, 568);  // cuts the logo short
        for (int i = 0; i < 20 && Probe().isLogo(); ++i) Frame();
        ASSERT_FALSE(Probe().isLogo());
    }

    // Into the play street with the tutorial already done, so that every
    // part of the loop runs.
    void BootToStreets() {
        BootToTitle();
        store()->setIntegerForKey("isStartHelp", 1);
        Touch(320, 568);
        for (int i = 0; i < 600 && !gm()->GetIsGameMain(); ++i) Frame();
        ASSERT_TRUE(gm()->GetIsGameMain());
    }

    // Taps the icon bar's main icon of a window kind (0 attraction .. 3
    // memories) and lets the window slide in; the window, or null.
    static CWindowBase* OpenWindowByIcon(int kind) {
        Touch(99.5f + 148.0f * static_cast<float>(kind), 148.0f);
        Frames(20);
        return Probe().iconManager()->GetWindow();
    }

    static bool Played(const std::string& name) {
        for (const auto& e : audio()->getEffectHistory()) {
            if (e.name == name)
                return true;
        }
        return false;
    }

    static int PlayCount(const std::string& name) {
        int n = 0;
        for (const auto& e : audio()->getEffectHistory()) n += e.name == name ? 1 : 0;
        return n;
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logs) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    // The sprite draws exactly the named atlas frame.
    static bool ShowsFrame(const eng::Sprite* sprite, const std::string& name) {
        eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame || !sprite)
            return false;
        const eng::Rect& a = sprite->getTextureRect();
        const eng::Rect& b = frame->getRect();
        return sprite->getTexture() == frame->getTexture() && a.origin == b.origin && a.size == b.size;
    }

    static bool IsChild(const eng::Node* node) {
        for (const eng::Node* child : gm()->GetMainScene()->getChildren()) {
            if (child == node)
                return true;
        }
        return false;
    }

    AppDelegate* app = nullptr;
    std::vector<std::string> logs;
};
