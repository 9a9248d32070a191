// The stand-in main layer.
#include "CGameMain.h"

#include "GameManager.h"
#include "HostBridge.h"
#include "eng/Application.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Label.h"
#include "eng/Sprite.h"

namespace {
// Middle of the 640 by 1136 design area set in init (640 / 2 and 1136 / 2). Change the two
// together, or the test scene goes off centre.
const eng::Vec2 kCenter(320.0f, 568.0f);
const eng::Color4B kLightText(249, 249, 235, 255);
}  // namespace

eng::Scene* CGameMain::createScene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(CGameMain::create());
    return scene;
}

// The caller receives an autoreleased layer and must add it to a parent or retain it to keep it. A
// failed init gives nullptr, and the half-built layer is deleted here.
CGameMain* CGameMain::create() {
    CGameMain* layer = new CGameMain();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CGameMain::init() {
    if (!eng::Layer::init()) return false;
    // Registered after the one step that can fail, so create never deletes a layer that the game
    // state already points to.
    GameManager::GetInstance()->SetMainScene(this);
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (view != nullptr) view->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::SHOW_ALL);
    CreateTestScene();
    CreateListeners();
    showucsp();
    scheduleUpdate();
    return true;
}

void CGameMain::CreateTestScene() {
    eng::Sprite* back = eng::Sprite::create("BG03.png");
    back->setPosition(kCenter);
    addChild(back);
    eng::Sprite* title = eng::Sprite::create("titlelogo.png");
    title->setPosition(kCenter.x, kCenter.y + 200.0f);
    addChild(title);
    eng::Label* label = eng::Label::createWithTTF("夜店の準備中です", "font.ttf", 40.0f);
    label->setTextColor(kLightText);
    label->setPosition(kCenter.x, kCenter.y - 100.0f);
    addChild(label);
    videoButton = eng::Label::createWithTTF("動画を見る", "font.ttf", 36.0f);
    videoButton->setTextColor(kLightText);
    videoButton->setPosition(kCenter.x, 200.0f);
    addChild(videoButton);
    marker = eng::Sprite::create("cha_01_01.png");
    marker->setPosition(kCenter);
    // Order 10 keeps the marker in front of the background, title and labels, which are added
    // without an order of their own.
    addChild(marker, 10);
}

// The callbacks capture a bare this, so the listeners must not outlive the layer. Both are tied to
// this node through their scene graph priority.
void CGameMain::CreateListeners() {
    eng::EventListenerTouchOneByOne* touch = eng::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](eng::Touch* t, void* e) { return OnTouchBegan(t, e); };
    touch->onTouchEnded = [this](eng::Touch* t, void* e) { OnTouchEnded(t, e); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::KeyCode k, void* e) { OnKeyReleased(k, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void CGameMain::update(float) {
    UpdateHostReward();
    if (isFirstFrame) {
        // Cleared before the load, so DataLoad is called from here a single time in the layer's
        // life.
        isFirstFrame = false;
        GameManager::GetInstance()->DataLoad();
    }
}

// A watched video starts fever time whatever screen is showing; a declined
// one leaves no trace.
void CGameMain::UpdateHostReward() {
    GameManager* gm = GameManager::GetInstance();
    if (returnjili() == HOST_REWARD_WATCHED) {
        gm->rewardGranted = true;
        setanumnnn();
    }
    if (returnjili() == HOST_REWARD_DECLINED) setanumnnn();
    // The grant below depends on rewardGranted alone, not on the host's report, so the flag being
    // set elsewhere would also start fever time on the next frame.
    if (!gm->rewardGranted) return;
    gm->SetIsFeverTime(true);
    gm->SetFeverStartTime();
    eng::AudioEngine::getInstance()->playBackgroundMusic("BGM_002.mp3", false);
    // Left set, this would start fever time again on the next frame, with a new start time and the
    // music from its beginning.
    gm->rewardGranted = false;
}

// Returning true claims the touch; otherwise OnTouchEnded would not be called for it.
bool CGameMain::OnTouchBegan(eng::Touch*, void*) { return true; }

void CGameMain::OnTouchEnded(eng::Touch* touch, void*) {
    // The confirmed quit is acted on here, on the engine thread: save, then end.
    if (returnjili() == HOST_REWARD_QUIT) {
        // UpdateHostReward ignores the quit report, so it waits for a touch end. That touch is
        // used up by quitting: the marker stays put and the button is not tested.
        if (eng::Application* app = eng::Application::getInstance()) app->applicationDidEnterBackground();
        eng::Director::getInstance()->end();
        return;
    }
    eng::Vec2 p = touch->getLocation();
    marker->setPosition(p);
    eng::Rect button = videoButton->getBoundingBox();
    // Press and release must both lie on the button. A drag from the screen centre that ends on
    // the button moves the marker but does not ask for the video.
    if (button.containsPoint(p) && button.containsPoint(touch->getStartLocation())) showucjl();
}

void CGameMain::OnKeyReleased(eng::KeyCode key, void*) {
    // This just passes the request to the host; the engine is ended in OnTouchEnded once the quit
    // has been confirmed.
    if (key == eng::KeyCode::KEY_BACK) doquit();
}
