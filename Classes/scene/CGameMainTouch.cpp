// CGameMain: the touch listener and its three handlers, the Back key, the
// reward-video prompt's buttons and the review prompt.
//
// The review prompt shows once per run, in the streets with the tutorial
// done, no window open, no day change, no scroll and no reward prompt, once
// "revueCount" (starts of the streets and returns from the background)
// reaches kRevueThreshold. "Later" starts the count again; "review" and
// "no thanks" end the prompt for good.
#include <cstring>

#include "eng/Application.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "platform/HostBridge.h"
#include "platform/UtilImpl.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "ui/CHelp.h"
#include "ui/CIconManager.h"
#include "ui/CUI.h"
#include "util/TavinUtil.h"

namespace {

const eng::Vec2 kCenter(320.0f, 568.0f);
const int kRevueThreshold = 5;

enum RevueButton { REVUE_BG = 0, REVUE_NOW = 1, REVUE_LATER = 2, REVUE_NEVER = 3 };
enum RewardButton { REWARD_NONE = 0, REWARD_ACCEPT = 1, REWARD_DECLINE = 2 };

void PlaySe(const char* name) {
    eng::AudioEngine::getInstance()->playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

int RewardButtonAt(const eng::Sprite* accept, const eng::Sprite* decline, const eng::Vec2& p) {
    if (GameManager::GetSpriteRect(accept, 1.0f, 1.0f).containsPoint(p))
        return REWARD_ACCEPT;
    return GameManager::GetSpriteRect(decline, 1.0f, 1.0f).containsPoint(p) ? REWARD_DECLINE : REWARD_NONE;
}

void RemoveSprite(eng::Sprite*& sprite) {
    if (!sprite)
        return;
    sprite->removeFromParent();
    sprite = nullptr;
}

// The link comes from the strings file: only a web address goes to the host.
void OpenStoreLink() {
    const char* url = tavin::Util::getPlatformCString("STORE_URL_IOS", "STORE_URL_ANDROID");
    if (std::strncmp(url, "https://", 8) != 0 && std::strncmp(url, "http://", 7) != 0) {
        eng::log("CGameMain: store link \"%s\" is not a web address; not opened", url);
        return;
    }
    tavin::UtilImpl::execByUrl(url);
}

}  // namespace

void CGameMain::InitTouch() {
    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->retain();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* t, void* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, void* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, void* e) { onTouchEnded(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(touchListener, 1);
}

// The reward prompt's button is taken before anything else sees the touch:
// the touch may ask for the prompt, which then shows under the same finger.
bool CGameMain::onTouchBegan(eng::Touch* touch, void*) {
    eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    rewardTouchDown =
        rewardPrompt ? RewardButtonAt(rewardAcceptButton, rewardDeclineButton, p) : int(REWARD_NONE);
    revueTouchDown = reviewNotice[REVUE_BG] ? RevueSlotAt(p) : -1;
    GameManager* gm = GameManager::GetInstance();
    if (!gm->GetIsGameMain())
        return true;
    if (CHelp* help = gm->GetHelpPtr())
        help->OnTouch(p);
    if (!IsTutorialFinished())
        return true;
    gm->OnTouchBeganCustomer(p);
    gm->OnTouchBeganFeverChara(p);
    if (iconManager)
        iconManager->OnTouchBegan(p);
    return true;
}

void CGameMain::onTouchMoved(eng::Touch* touch, void*) {
    GameManager* gm = GameManager::GetInstance();
    if (!gm->GetIsGameMain())
        return;
    eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (CHelp* help = gm->GetHelpPtr())
        help->OnTouchMoved(p);
    if (!IsTutorialFinished())
        return;
    gm->OnTouchMovedCustomer(p);
    gm->OnTouchMovedFeverChara(p);
    if (iconManager)
        iconManager->OnTouchMoved(p);
}

void CGameMain::onTouchEnded(eng::Touch* touch, void*) {
    if (returnjili() == HOST_REWARD_QUIT) {
        Quit();
        return;
    }
    eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (rewardPrompt) {
        TouchRewardPrompt(p);
        return;
    }
    GameManager* gm = GameManager::GetInstance();
    if (!gm->GetIsGameMain()) {
        TouchTitle();
        return;
    }
    if (reviewNotice[REVUE_BG]) {
        TouchRevueNotice(p);
        return;
    }
    if (CHelp* help = gm->GetHelpPtr())
        help->OnTouchEnded(p);
    if (!IsTutorialFinished())
        return;
    gm->OnTouchEndedCustomer(p);
    gm->OnTouchEndedFeverChara(p);
    if (iconManager)
        iconManager->OnTouchEnded(p);
}

void CGameMain::onKeyReleased(eng::KeyCode key, void*) {
    if (key == eng::KeyCode::KEY_BACK)
        doquit();
}

// The host has confirmed: save through the background handler, then end.
void CGameMain::Quit() {
    if (eng::Application* app = eng::Application::getInstance())
        app->applicationDidEnterBackground();
    eng::Director::getInstance()->end();
}

// Either answer sends the fever character away; only accepting plays the
// video. A touch that did not begin on the button it ends on, the prompt
// not yet shown at its start among them, leaves the prompt up.
void CGameMain::TouchRewardPrompt(const eng::Vec2& p) {
    const int down = rewardTouchDown;
    rewardTouchDown = REWARD_NONE;
    if (down == REWARD_NONE || RewardButtonAt(rewardAcceptButton, rewardDeclineButton, p) != down)
        return;
    if (down == REWARD_ACCEPT)
        showucjl();
    GameManager* gm = GameManager::GetInstance();
    gm->showRewardPrompt = false;
    gm->feverCharaLeave = true;
    RemoveRewardPrompt();
}

void CGameMain::RemoveRewardPrompt() {
    RemoveSprite(rewardPrompt);
    RemoveSprite(rewardAcceptButton);
    RemoveSprite(rewardDeclineButton);
}

// The first tap after loading cuts the logo short; the next starts the game.
void CGameMain::TouchTitle() {
    if (!isObjInit)
        return;
    if (isLogo) {
        logoTimer = 3.0f;
        return;
    }
    if (isTitleTapped)
        return;
    isTitleTapped = true;
    GameManager::GetInstance()->SetScreenState(GameManager::SCREEN_PLAY2);
    iconManager = new CIconManager();
    ui = new CUI();
    RemoveSprite(titleLogo);
    RemoveSprite(tapToStart);
    PlaySe("SYS_001.mp3");
}

void CGameMain::UpdateRevueTrigger() {
    GameManager* gm = GameManager::GetInstance();
    if (isRevueOffered || rewardPrompt || gm->GetIsOpenMenu() || gm->GetIsDayChange() ||
        gm->GetIsMoveScreen())
        return;
    if (gm->GetRevueCount() < kRevueThreshold)
        return;
    isRevueOffered = true;
    CreateRevueNotice();
}

void CGameMain::CreateRevueNotice() {
    if (GameManager::GetInstance()->GetIsRevue() || reviewNotice[REVUE_BG])
        return;
    reviewNotice[REVUE_BG] = AddSprite("review_BG.png", kCenter.x, kCenter.y, 900.0f);
    reviewNotice[REVUE_NOW] = AddSprite("review_button01.png", 145.0f, 537.0f, 905.0f);
    reviewNotice[REVUE_LATER] = AddSprite("review_button03.png", 145.0f, 435.0f, 905.0f);
    reviewNotice[REVUE_NEVER] = AddSprite("review_button02.png", 145.0f, 333.0f, 905.0f);
}

// The button under p, or the back (REVUE_BG) beside the buttons.
int CGameMain::RevueSlotAt(const eng::Vec2& p) const {
    for (int slot : {REVUE_NOW, REVUE_LATER, REVUE_NEVER}) {
        if (GameManager::GetSpriteRect(reviewNotice[slot], 1.0f, 1.0f).containsPoint(p))
            return slot;
    }
    return REVUE_BG;
}

// Wherever a touch that began on the prompt ends, the prompt goes; a button
// answers only a touch that began on it. A touch that began before the
// prompt showed leaves it up.
void CGameMain::TouchRevueNotice(const eng::Vec2& p) {
    const int down = revueTouchDown;
    revueTouchDown = -1;
    if (down < 0)
        return;
    const int slot = RevueSlotAt(p) == down ? down : int(REVUE_BG);
    GameManager* gm = GameManager::GetInstance();
    if (slot == REVUE_NOW) {
        PlaySe("SYS_001.mp3");
        gm->SetIsRevue(true);
        OpenStoreLink();
    } else if (slot == REVUE_LATER) {
        PlaySe("SYS_002.mp3");
        gm->ResetRevueCount();
    } else if (slot == REVUE_NEVER) {
        PlaySe("SYS_002.mp3");
        gm->SetIsRevue(true);
    }
    RemoveRevueNotice();
}

void CGameMain::RemoveRevueNotice() {
    for (eng::Sprite*& sprite : reviewNotice) RemoveSprite(sprite);
}
