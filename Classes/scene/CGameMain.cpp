// CGameMain: creation and initialisation, the asynchronous atlas loading,
// the logo, and InitObj, which builds the title and the streets once the
// atlases are in. The per-frame work is in CGameMainUpdate.cpp, the input
// in CGameMainTouch.cpp, the state dump in CGameMainDump.cpp.
#include "scene/CGameMain.h"

#include <cstdio>
#include <initializer_list>

#include "actors/CBalloon.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/GLView.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "eng/Texture2D.h"
#include "eng/TextureCache.h"
#include "platform/HostBridge.h"
#include "state/GameManager.h"
#include "state/StateDump.h"
#include "ui/CIconManager.h"
#include "ui/CUI.h"

namespace {

const eng::Vec2 kCenter(320.0f, 568.0f);
const float kMusicVolume = 0.45f;
const float kEffectsVolume = 0.405f;

// The effects loaded at launch; "SYS_005_b.mp3" stands twice and is simply
// loaded again, which costs nothing once it is in the cache.
// clang-format off
const char* const kPreloadEffects[] = {
    "SYS_005_a.mp3", "SYS_005_c.mp3", "SYS_005_d.mp3", "SYS_005_e.mp3", "SYS_005_b.mp3",
    "SYS_005_b.mp3", "SYS_005_i.mp3", "SYS_005_k.mp3", "SYS_005_j.mp3", "SYS_005q.mp3",
    "SYS_005_m.mp3", "SYS_005p.mp3",  "SYS_005_f.mp3",
};
// clang-format on

struct StallRow {
    const char* image;
    float globalZ;
};
// clang-format off
const StallRow kStallTable[CGameMain::kStallCount] = {
    {"BG_yomise01.png",   100.0f},
    {"BG_yomise02.png",   6.0f},
    {"BG_yomise03.png",   7.0f},
    {"BG_yomise04.png",   11.0f},
    {"BG_yomise05_2.png", 7.0f},
};
// clang-format on

const char* const kLightNear = "UI_cmn_light02.png";  // lantern table rows 0..6 and table B
const char* const kLightFar = "UI_cmn_light01.png";   // lantern table rows 7..12
const int kLastNearLight = 6;

}  // namespace

eng::Scene* CGameMain::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (CGameMain* layer = CGameMain::create())
        scene->addChild(layer);
    return scene;
}

CGameMain* CGameMain::create() {
    CGameMain* layer = new CGameMain();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CGameMain::CGameMain() = default;

// The layer lives for the whole run on the phone; tests and the desktop
// teardown end it, and then it deletes what it owns.
CGameMain::~CGameMain() {
    SetMainSceneDumper(nullptr);
    delete balloon;
    delete ui;
    delete iconManager;
    if (touchListener)
        touchListener->release();
}

bool CGameMain::init() {
    if (!eng::Layer::init())
        return false;
    balloon = nullptr;
    GameManager::GetInstance()->SetMainScene(this);
    loadResource();
    isTitleTapped = false;
    if (eng::GLView* view = eng::Director::getInstance()->getOpenGLView())
        view->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::SHOW_ALL);
    GameManager::GetInstance()->SetStartTime();
    InitTouch();
    scheduleUpdate();
    InitLogo();
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](eng::KeyCode key, void* event) { onKeyReleased(key, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    SetVolumes();
    SetMainSceneDumper([this]() { return DumpJson(); });
    return true;
}

// The listener is registered by fixed priority, so it has no node that
// would take it away with the layer: the layer does it itself.
void CGameMain::cleanup() {
    if (touchListener)
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
    eng::Layer::cleanup();
}

// The load comes later (InitObj): the volumes follow the options as stored.
void CGameMain::SetVolumes() {
    const GameManager* gm = GameManager::GetInstance();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(gm->GetStoredBgm() ? kMusicVolume : 0.0f);
    audio->setEffectsVolume(gm->GetStoredSe() ? kEffectsVolume : 0.0f);
}

void CGameMain::loadResource() {
    for (int n = 1; n <= textureListCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "textureList%d.png", n);
        eng::TextureCache::getInstance()->addImageAsync(
            name, [this](eng::Texture2D* texture) { didLoadResource(texture); });
    }
}

// Completions arrive in request order, so the k-th one belongs to the k-th plist.
void CGameMain::didLoadResource(eng::Texture2D* texture) {
    ++loadedTextureCount;
    char plist[32];
    std::snprintf(plist, sizeof plist, "textureList%d.plist", loadedTextureCount);
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
    if (loadedTextureCount >= textureListCount)
        isTextureLoaded = true;
}

void CGameMain::InitLogo() {
    eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    logo = AddSprite("logobg.png", origin.x + kCenter.x, origin.y + kCenter.y, 800.0f);
    logo->setOpaque(true);
    showucsp();
    isLogo = true;
}

// Once three seconds have passed the logo fades by 30 a frame, and the
// street music starts with the fade.
void CGameMain::UpdateLogo(float dt) {
    logoTimer += dt;
    if (!isLogo || logoTimer <= 3.0f)
        return;
    int a = logo->getOpacity() - 30;
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    if (!audio->isBackgroundMusicPlaying()) {
        if (GameManager::GetInstance()->GetIsFeverTime()) {
            audio->playBackgroundMusic("BGM_002.mp3", false);
        } else {
            audio->playBackgroundMusic("BGM_001.mp3", true);
        }
    }
    if (a < 0) {
        isLogo = false;
        logo->removeFromParent();
        logo = nullptr;
        return;
    }
    logo->setOpacity(static_cast<uint8_t>(a));
}

void CGameMain::InitObj() {
    eng::AudioEngine::getInstance()->playEffect("MarloxCI.mp3", false, 1.0f, 0.0f, 1.0f);
    PreloadEffects();
    GameManager::GetInstance()->DataLoad();
    CreateTitle();
    CreateStreets();
    CreateStalls();
    CreateLights();
    GameManager::GetInstance()->AddRevueCount();
}

void CGameMain::PreloadEffects() {
    for (const char* name : kPreloadEffects) eng::AudioEngine::getInstance()->preloadEffect(name);
}

void CGameMain::CreateTitle() {
    titleLogo = AddSprite("titlelogo.png", kCenter.x, kCenter.y, 150.0f);
    tapToStart = AddSprite("Tap_to_start.png", kCenter.x, kCenter.y - 200.0f, 150.0f);
}

// Everything but bg02Sprite is placed relative to it by UpdateScreen, which
// runs later in the same frame.
void CGameMain::CreateStreets() {
    bg01Sprite = AddSprite("BG01.png", 0.0f, 0.0f, 1.0f);
    bg02Sprite = AddSprite("BG02.png", kCenter.x, kCenter.y - 225.0f, 1.0f);
    // The two street pictures have no transparent pixel: drawn without blending.
    bg01Sprite->setOpaque(true);
    bg02Sprite->setOpaque(true);
    bg03Sprite = AddSprite("BG03.png", 0.0f, 0.0f, 100.0f);
    stall5Back = AddSprite("BG_yomise05_1.png", 0.0f, 0.0f, 100.0f);
    for (eng::Sprite* sprite : {bg03Sprite, stall5Back}) {
        if (eng::Texture2D* texture = sprite->getTexture())
            texture->setAliasTexParameters();
    }
}

void CGameMain::CreateStalls() {
    GameManager* gm = GameManager::GetInstance();
    for (int i = 0; i < kStallCount; ++i) {
        stallSprites[i] = AddSprite(kStallTable[i].image, 0.0f, 0.0f, kStallTable[i].globalZ);
        stallSprites[i]->setVisible(gm->GetShopLv(i) != 0);
    }
}

// Lanterns hang from their top edge, so that the fever swing pivots there.
void CGameMain::CreateLights() {
    const eng::Vec2 topMiddle(0.5f, 1.0f);
    for (int i = 0; i < kLightsTopCount; ++i) {
        lightsTop[i] = AddSprite(i <= kLastNearLight ? kLightNear : kLightFar, 0.0f, 0.0f, float(116 - i));
        lightsTop[i]->setAnchorPoint(topMiddle);
    }
    for (int i = 0; i < kLightsBottomCount; ++i) {
        lightsBottom[i] = AddSprite(kLightNear, 0.0f, 0.0f, float(103 + i));
        lightsBottom[i]->setAnchorPoint(topMiddle);
    }
}

// Sprites keep the name of their picture, so that the dump and the lantern
// flicker can tell which one they show.
eng::Sprite* CGameMain::AddSprite(const char* image, float x, float y, float globalZ) {
    eng::Sprite* sprite = eng::Sprite::create(image);
    sprite->setName(image);
    sprite->setPosition(x, y);
    sprite->setGlobalZOrder(globalZ);
    addChild(sprite);
    return sprite;
}

void CGameMain::SetPicture(eng::Sprite* sprite, const char* image) {
    if (sprite->getName() == image)
        return;
    sprite->setTexture(image);
    sprite->setName(image);
}
