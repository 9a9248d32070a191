// The main scene's one layer: the atlas loading behind the maker's logo, the
// title over the streets, the per-frame main loop that drives every actor,
// the scrolling of the two streets with their stalls and lanterns, and the
// routing of touches and the Back key. The actors themselves, the icon bar
// and the HUD are classes of their own; this layer only calls them in order.
#pragma once
#include <string>

#include "eng/Scene.h"
#include "eng/Touch.h"

namespace eng {
class EventListenerTouchOneByOne;
class Sprite;
class Texture2D;
}  // namespace eng

class CBalloon;
class CIconManager;
class CUI;
class JsonWriter;

class CGameMain : public eng::Layer {
public:
    static constexpr int kStallCount = 5;
    static constexpr int kLightsTopCount = 13;
    static constexpr int kLightsBottomCount = 7;
    static constexpr int kReviewNoticeCount = 4;

    // A scene holding one CGameMain layer.
    static eng::Scene* createScene();
    // nullptr when the initialisation fails.
    static CGameMain* create();

    bool init() override;
    void update(float dt) override;
    void cleanup() override;

    void loadResource();
    void didLoadResource(eng::Texture2D* texture);
    void InitLogo();
    void UpdateLogo(float dt);
    void InitObj();
    void UpdateScreen(float dt);
    void InitTouch();
    // Does nothing once the player has answered it for good or while shown.
    void CreateRevueNotice();

    bool onTouchBegan(eng::Touch* touch, void* event);
    void onTouchMoved(eng::Touch* touch, void* event);
    void onTouchEnded(eng::Touch* touch, void* event);
    void onKeyReleased(eng::KeyCode key, void* event);

    // The layer's own fields as one JSON object (the state dump's "mainScene").
    std::string DumpJson() const;
    const CBalloon* GetBalloon() const { return balloon; }  // null while no event runs

    // What a player sees of the layer: the icon bar once the title is gone,
    // and the prompts' buttons while they show (null otherwise).
    CIconManager* GetIconManager() const { return iconManager; }
    eng::Sprite* GetRewardDeclineButton() const { return rewardDeclineButton; }
    // 1 review now, 2 later, 3 no thanks.
    eng::Sprite* GetRevueButton(int i) const {
        return i > 0 && i < kReviewNoticeCount ? reviewNotice[i] : nullptr;
    }

protected:
    CGameMain();
    ~CGameMain() override;

private:
    friend struct MainSceneProbe;  // tests read the fields

    void SetVolumes();
    void PreloadEffects();
    void CreateTitle();
    void CreateStreets();
    void CreateStalls();
    void CreateLights();
    eng::Sprite* AddSprite(const char* image, float x, float y, float globalZ);
    static void SetPicture(eng::Sprite* sprite, const char* image);

    void UpdateHostReward();
    void UpdateRewardPrompt();
    bool UpdateInStreets(float dt);  // false: the tutorial holds the streets still
    void UpdateReturnArrivals();
    void UpdateTitle(float dt);
    void UpdateBlink(float dt);
    void UpdateStreetActors(float dt);
    void UpdateBalloon(float dt);
    void UpdateRevueTrigger();
    eng::Vec2 ScrollStreets(float d);
    void PlaceStreetItems(float y);
    void UpdateLights(float d);
    void UpdateStalls(float y);

    void Quit();
    void TouchRewardPrompt(const eng::Vec2& p);
    void RemoveRewardPrompt();
    void TouchTitle();
    void TouchRevueNotice(const eng::Vec2& p);
    int RevueSlotAt(const eng::Vec2& p) const;
    void RemoveRevueNotice();
    static bool IsTutorialFinished();

    void DumpSprites(JsonWriter& w) const;
    void DumpTimers(JsonWriter& w) const;

    eng::Sprite* bg01Sprite = nullptr;                   // "BG01.png", the bottom of the scroll range
    eng::Sprite* bg02Sprite = nullptr;                   // "BG02.png", leads the scrolling
    eng::Sprite* bg03Sprite = nullptr;                   // "BG03.png"
    eng::Sprite* stall5Back = nullptr;                   // back part of stall 5
    eng::Sprite* stallSprites[kStallCount] = {};         // the five stalls
    eng::Sprite* logo = nullptr;                         // the maker's logo, null once faded
    eng::Sprite* tapToStart = nullptr;                   // blinking prompt, null once tapped
    eng::Sprite* titleLogo = nullptr;                    // the title, null once tapped
    eng::Sprite* lightsTop[kLightsTopCount] = {};        // lanterns on the street of "BG02.png"
    eng::Sprite* lightsBottom[kLightsBottomCount] = {};  // lanterns 1136 lower
    CIconManager* iconManager = nullptr;                 // owned; made at the title tap
    CUI* ui = nullptr;                                   // owned; made at the title tap
    CBalloon* balloon = nullptr;                         // owned; while an event runs
    eng::Sprite* rewardPrompt = nullptr;                 // reward-video prompt
    eng::Sprite* rewardAcceptButton = nullptr;
    eng::Sprite* rewardDeclineButton = nullptr;
    int rewardTouchDown = 0;  // the prompt's button the touch began on: 0 none, 1 accept, 2 decline
    eng::Sprite* reviewNotice[kReviewNoticeCount] = {};  // review prompt: back, then three buttons
    int revueTouchDown = -1;       // what of the review prompt the touch began on: -1 not shown, else a slot
    bool isTitleTapped = false;    // the player has tapped the title
    float lightSwingTimer = 0.0f;  // seconds of lantern swing during fever
    int loadedTextureCount = 0;    // atlases finished loading
    bool isTextureLoaded = false;  // all atlases loaded
    bool isObjInit = false;        // InitObj has run
    bool isLogo = false;           // the logo is on screen
    int textureListCount = 3;      // atlases to load
    float loadTimer = 0.0f;        // seconds spent waiting for the atlases
    float logoTimer = 0.0f;        // seconds since the logo was shown
    float blinkTimer = 0.0f;       // seconds into the blink of tapToStart
    bool isRevueOffered = false;   // the review prompt was shown in this run
    eng::EventListenerTouchOneByOne* touchListener = nullptr;  // fixed priority: removed at clean-up
};
