// CGameMain: the per-frame main loop, in its fixed order, and UpdateScreen,
// which scrolls the streets and keeps the backgrounds, stalls and lanterns
// attached to them.
#include <cmath>

#include "actors/CBalloon.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"
#include "platform/HostBridge.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "ui/CHelp.h"
#include "ui/CIconManager.h"
#include "ui/CUI.h"

namespace {

const eng::Vec2 kCenter(320.0f, 568.0f);

// Where bg02Sprite rests for each screen state.
// clang-format off
const eng::Vec2 kScreenTargets[] = {
    {320.0f, 343.0f},   // 0: overview, behind the title and during a day change
    {320.0f, 793.0f},   // 1: the upper play screen
    {320.0f, 1904.0f},  // 2: the play screen the title tap leads to
};
// clang-format on

const float kMaxScreenDelta = 0.018f;  // seconds: a long frame must not make the street jump
const float kScrollSpeed = 700.0f;     // units per second
const float kScrollSnap = 10.0f;       // units from the target at which the scroll ends
const float kStreetOffset = 1361.0f + 563.0f;
const float kLowerStreet = 1136.0f;

struct LightRow {
    const char* image;
    const char* fever;
    float x, y;
};
// clang-format off
const LightRow kLightsTop[CGameMain::kLightsTopCount] = {
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 600.5f, 1081.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 509.5f, 1029.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 399.5f, 1007.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 268.5f, 989.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 143.5f, 1004.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 36.5f,  1045.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 918.5f, 874.0f},
    {"UI_cmn_light01.png", "UI_cmn_light01_fever.png", 495.5f, 256.0f},
    {"UI_cmn_light01.png", "UI_cmn_light01_fever.png", 365.5f, 261.0f},
    {"UI_cmn_light01.png", "UI_cmn_light01_fever.png", 238.5f, 292.0f},
    {"UI_cmn_light01.png", "UI_cmn_light01_fever.png", 114.5f, 341.0f},
    {"UI_cmn_light01.png", "UI_cmn_light01_fever.png", 17.5f,  402.0f},
    {"UI_cmn_light01.png", "UI_cmn_light01_fever.png", 984.5f, 591.0f},
};
// clang-format on
// clang-format off
const LightRow kLightsBottom[CGameMain::kLightsBottomCount] = {
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 29.5f,  1132.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 126.5f, 1141.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 199.5f, 1096.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 327.5f, 1051.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 418.5f, 1069.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 511.5f, 1087.0f},
    {"UI_cmn_light02.png", "UI_cmn_light02_fever.png", 597.5f, 1042.0f},
};
// clang-format on

// clang-format off
const eng::Vec2 kStallPositions[CGameMain::kStallCount] = {
    {147.0f, -512.5f}, {517.0f, 391.0f}, {320.0f, -208.0f}, {187.0f, 518.0f}, {415.0f, -847.0f},
};
// clang-format on

// Street table coordinates to the layer, for bg02Sprite at height y.
eng::Vec2 OnStreet(float x, float tableY, float y) {
    return {x, y - (1586.0f - tableY) + 793.0f};
}

}  // namespace

void CGameMain::update(float dt) {
    UpdateHostReward();
    UpdateRewardPrompt();
    if (GameManager::GetInstance()->GetIsGameMain()) {
        if (!UpdateInStreets(dt))
            return;
    } else {
        if (!isTextureLoaded) {
            loadTimer += dt;
            logoTimer = loadTimer;
            return;
        }
        UpdateTitle(dt);
        // Behind the title the arrival clock runs too; without this it would
        // catch up one arrival a frame and the streets would then bring the
        // time away a second time.
        if (isObjInit)
            UpdateReturnArrivals();
    }
    if (isObjInit)
        UpdateStreetActors(dt);
}

// The arrivals of the time away, once, in the first frame after a return.
void CGameMain::UpdateReturnArrivals() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm->GetIsReturnCreate())
        return;
    gm->CreateEndTimeCustomer();
    gm->SetIsReturnCreate(false);
}

// A watched video starts fever time whatever screen is showing; a declined
// one leaves no trace. One watched before the saved game is read waits for
// it: the load puts back the stored fever state and would undo this one.
void CGameMain::UpdateHostReward() {
    GameManager* gm = GameManager::GetInstance();
    if (HostBridge::TakeReport(HOST_REWARD_WATCHED))
        gm->rewardGranted = true;
    HostBridge::TakeReport(HOST_REWARD_DECLINED);
    if (!gm->rewardGranted || !gm->GetIsLoadEnd())
        return;
    gm->SetIsFeverTime(true);
    gm->SetFeverStartTime();
    eng::AudioEngine::getInstance()->playBackgroundMusic("BGM_002.mp3", false);
    gm->rewardGranted = false;
}

// A request that comes while the prompt is up waits: answering clears it.
void CGameMain::UpdateRewardPrompt() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm->showRewardPrompt || rewardPrompt)
        return;
    gm->showRewardPrompt = false;
    rewardPrompt = AddSprite("jilishipin.png", kCenter.x, kCenter.y, 895.0f);
    rewardAcceptButton = AddSprite("review_button01.png", kCenter.x - 120.0f, kCenter.y - 300.0f, 899.0f);
    rewardDeclineButton = AddSprite("review_button02.png", kCenter.x + 120.0f, kCenter.y - 300.0f, 899.0f);
}

bool CGameMain::UpdateInStreets(float dt) {
    GameManager* gm = GameManager::GetInstance();
    UpdateReturnArrivals();
    if (CHelp* help = gm->GetHelpPtr()) {
        help->Update();
        if (help->GetCanDelete())
            gm->DelHelp();
    }
    if (!IsTutorialFinished())
        return false;
    if (iconManager)
        iconManager->Update(dt);
    if (ui)
        ui->Update(dt);
    gm->UpdatePickups(dt);
    UpdateRevueTrigger();
    return true;
}

void CGameMain::UpdateTitle(float dt) {
    if (!isObjInit) {
        InitObj();
        isObjInit = true;
    } else {
        UpdateBlink(dt);
    }
    if (isTitleTapped) {
        if (iconManager)
            iconManager->Update(dt);
        if (ui)
            ui->Update(dt);
        GameManager* gm = GameManager::GetInstance();
        if (!gm->GetIsMoveScreen()) {
            gm->SetIsGameMain();
            if (!IsTutorialFinished())
                gm->CreateHelp();
        }
    }
    UpdateLogo(dt);
}

// 1.7 s shown, 0.3 s hidden.
void CGameMain::UpdateBlink(float dt) {
    if (!tapToStart)
        return;
    if (blinkTimer < 1.7f) {
        tapToStart->setOpacity(255);
    } else if (blinkTimer < 2.0f) {
        tapToStart->setOpacity(0);
    } else {
        blinkTimer = 0.0f;
    }
    blinkTimer += dt;
}

void CGameMain::UpdateStreetActors(float dt) {
    GameManager* gm = GameManager::GetInstance();
    UpdateScreen(dt);
    gm->UpdateCustomer(dt);
    gm->UpdateFeverChara(dt);
    gm->UpdateFireworks(dt);
    UpdateBalloon(dt);
}

void CGameMain::UpdateBalloon(float dt) {
    if (GameManager::GetInstance()->GetIsEventAction() && !balloon)
        balloon = new CBalloon();
    if (!balloon)
        return;
    balloon->Update(dt);
    if (!balloon->GetIsCanDelete())
        return;
    balloon->RemoveSprite();
    delete balloon;
    balloon = nullptr;
}

void CGameMain::UpdateScreen(float dt) {
    float d = dt < kMaxScreenDelta ? dt : kMaxScreenDelta;
    GameManager* gm = GameManager::GetInstance();
    gm->DayChangeUpdate(d);
    eng::Vec2 p = ScrollStreets(d);
    // Published before the move: actors follow the street one frame late.
    gm->SetScreenVectorY(bg02Sprite->getPositionY() - kStreetOffset);
    bg02Sprite->setPosition(p);
    PlaceStreetItems(p.y);
    UpdateLights(d);
    UpdateStalls(p.y);
}

// During a day change a street that is not scrolling stays where it is.
eng::Vec2 CGameMain::ScrollStreets(float d) {
    GameManager* gm = GameManager::GetInstance();
    int state = gm->GetScreenState();
    eng::Vec2 target = kScreenTargets[state >= 0 && state <= 2 ? state : 0];
    eng::Vec2 p = bg02Sprite->getPosition();
    if (gm->GetIsMoveScreen()) {
        p += (target - p).getNormalized() * (kScrollSpeed * d);
        if (p.distance(target) < kScrollSnap) {
            p = target;
            gm->EndIsMoveScreen();
        }
    } else if (!gm->GetIsDayChange()) {
        p = target;
    }
    return p;
}

void CGameMain::PlaceStreetItems(float y) {
    bg03Sprite->setPosition(OnStreet(231.0f, 500.5f, y));
    stall5Back->setPosition(508.5f, y - 585.0f - 793.0f);
    bg01Sprite->setPosition(bg02Sprite->getPositionX(), y - 1361.0f);
    for (int i = 0; i < kLightsTopCount; ++i)
        lightsTop[i]->setPosition(OnStreet(kLightsTop[i].x, kLightsTop[i].y, y));
    for (int i = 0; i < kLightsBottomCount; ++i) {
        eng::Vec2 p = OnStreet(kLightsBottom[i].x, kLightsBottom[i].y, y);
        lightsBottom[i]->setPosition(p.x, p.y - kLowerStreet);
    }
}

// In fever the lanterns sway about 0.5 degrees and each one flickers
// between its normal and its fever picture at random every frame.
void CGameMain::UpdateLights(float d) {
    GameManager* gm = GameManager::GetInstance();
    if (!gm->GetIsFeverTime()) {
        for (int i = 0; i < kLightsTopCount; ++i) {
            lightsTop[i]->setRotation(0.0f);
            SetPicture(lightsTop[i], kLightsTop[i].image);
        }
        for (int i = 0; i < kLightsBottomCount; ++i) {
            lightsBottom[i]->setRotation(0.0f);
            SetPicture(lightsBottom[i], kLightsBottom[i].image);
        }
        return;
    }
    float swing = 0.5f - 9.0f * std::sin(16.0f * lightSwingTimer);
    for (int i = 0; i < kLightsTopCount; ++i) {
        lightsTop[i]->setRotation(swing);
        SetPicture(lightsTop[i], gm->GetRandom(0, 1) == 1 ? kLightsTop[i].image : kLightsTop[i].fever);
    }
    for (int i = 0; i < kLightsBottomCount; ++i) {
        lightsBottom[i]->setRotation(swing);
        SetPicture(lightsBottom[i],
                   gm->GetRandom(0, 1) == 1 ? kLightsBottom[i].image : kLightsBottom[i].fever);
    }
    lightSwingTimer += d;
}

void CGameMain::UpdateStalls(float y) {
    GameManager* gm = GameManager::GetInstance();
    for (int i = 0; i < kStallCount; ++i) {
        stallSprites[i]->setPosition(OnStreet(kStallPositions[i].x, kStallPositions[i].y, y));
        stallSprites[i]->setVisible(gm->GetShopLv(i) != 0);
    }
    stall5Back->setVisible(gm->GetShopLv(kStallCount - 1) != 0);
}

bool CGameMain::IsTutorialFinished() {
    return GameManager::GetInstance()->GetIsStartHelp();
}
