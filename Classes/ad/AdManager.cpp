// The facade's counters and draws. Every draw comes from the game's one
// random source, so a seeded run repeats.
#include "ad/AdManager.h"

#include <algorithm>
#include <memory>

#include "ad/AdAdcropsWall.h"
#include "ad/AdAppliPromotionWall.h"
#include "ad/AdConfig.h"
#include "ad/TavinCore.h"
#include "eng/Log.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "util/TavinUtil.h"

namespace {

// Turns ad requests into calls on the current language's slots, or straight on the reward walls.
// The bottom banner rotates its slot, interstitials pass a request counter and then a draw between
// two slots, and the AppliPromotion wall is held to one show per hide. The counters live in the
// single instance, while slots and ids are fetched from TavinCore and AdConfig when needed.
AdManager* instance = nullptr;

const int kInterstitialEvery = 4;
const float kIMobileInterstitialShare = 0.33f;

// The trigger button of the reward wall: its place is scaled by the visible
// size against a 320 x 480 base.
const float kTriggerX = 460.0f, kTriggerY = 750.0f;
const int kTriggerSide = 128;

tavin::TavinCore* Core() {
    return tavin::TavinCore::getInstance();
}

// A fresh wall is made for each use, so showing and hiding go through different objects that share
// just the media id and the trigger id.
std::unique_ptr<AdAppliPromotionWall> Wall() {
    return std::make_unique<AdAppliPromotionWall>(
        tavin::AdConfig::getText(tavin::AdConfig::APPLIPROMOTION_MEDIA_ID), nullptr);
}

const std::string& TriggerId() {
    return tavin::AdConfig::getText(tavin::AdConfig::APPLIPROMOTION_TRIGGER_ID);
}

}  // namespace

AdManager* AdManager::GetInstance() {
    if (instance == nullptr)
        instance = new AdManager();
    return instance;
}

void AdManager::DestroyInstanceForTest() {
    delete instance;
    instance = nullptr;
}

// A random start varies how soon the first ad comes: from 0 it takes four single requests, from 3
// just one.
AdManager::AdManager()
    : interstitialCount(GameManager::GetInstance()->GetRandom(0, kInterstitialEvery - 1)) {}

bool AdManager::UsesIconZone() const {
    const int language = Core()->getLanguage();
    // The range test relies on the order of the language constants, and the last term also assures
    // callers of a non-null zone.
    return language >= tavin::Util::JP && language <= tavin::Util::TW && Core()->getAdIconZoneContoller1();
}

void AdManager::ShowIconZone() {
    if (UsesIconZone())
        Core()->getAdIconZoneContoller1()->show();
}

void AdManager::ShowBottomBanner() {
    tavin::AdController* bottom = Core()->getAdBottomContoller();
    if (bottom == nullptr)
        return;
    bottom->hide();
    // Each call moves the saved rotation on: with two adaptors at index 0, the second is shown.
    bottom->next();
    bottom->show();
}

void AdManager::ShowBanner() {
    ShowIconZone();
    ShowBottomBanner();
}

void AdManager::ShowBanner(POSITION position) {
    if (position == POSITION_ICON_ZONE) {
        ShowIconZone();
    } else if (position == POSITION_BOTTOM) {
        ShowBottomBanner();
    } else {
        eng::log("AdManager::ShowBanner: no banner at position %d", static_cast<int>(position));
    }
}

void AdManager::HideBanner() {
    if (UsesIconZone())
        Core()->getAdIconZoneContoller1()->hide();
    if (tavin::AdController* bottom = Core()->getAdBottomContoller())
        bottom->hide();
}

void AdManager::ShowInterstitial(int count, bool force) {
    if (!force) {
        // The sum is made in 64 bits so that a large count cannot overflow int. A stored 3 plus 5
        // gives 8, which shows one ad and drops the surplus.
        interstitialCount = SaturateToInt(int64_t{std::max(interstitialCount, 0)} + count);
        if (interstitialCount < kInterstitialEvery)
            return;
        interstitialCount = 0;
    }
    // The draw is made only for JP, so other languages leave the random sequence untouched here.
    const bool iMobile = Core()->getLanguage() == tavin::Util::JP &&
                         GameManager::GetInstance()->GetRandom(0.0f, 1.0f) < kIMobileInterstitialShare;
    ShowCurrent(iMobile ? "Interstitial2" : "Interstitial");
}

void AdManager::ShowAdCrops() {
    switch (GameManager::GetInstance()->GetRandom(0, 2)) {
    case 0: ShowCurrent("Interstitial2"); break;
    case 1: ShowCurrent("Interstitial4"); break;
    default: {
        AdAdcropsWall wall;
        wall.prepare();
        wall.show();
    }
    }
}

// Not every language has every slot: a missing one shows nothing.
void AdManager::ShowCurrent(const char* slot) {
    tavin::AdController* controller = Core()->getController(slot);
    tavin::AdBaseAdaptor* adaptor = controller ? controller->getCurrentAdaptor() : nullptr;
    if (adaptor == nullptr) {
        eng::log("AdManager: this language has no %s; nothing shown", slot);
        return;
    }
    adaptor->show();
}

void AdManager::ShowApplipromotion() {
    // The first show moves the counter from 0 to 1; a repeat reaches 2, is set back to 1 and
    // returns, so one hide is enough to allow the next show.
    if (++rewardWallCount != 1) {
        rewardWallCount = 1;
        return;
    }
    const int x = static_cast<int>(kTriggerX * tavin::Util::getSizeRateWidth(320.0f));
    const int y = static_cast<int>(kTriggerY * tavin::Util::getSizeRateHeight(480.0f));
    auto wall = Wall();
    wall->dispTrigger(TriggerId(), x, y, kTriggerSide, kTriggerSide);
    wall->showTrigger(TriggerId());
}

void AdManager::HideApplipromotion() {
    if (rewardWallCount == 0)
        return;
    rewardWallCount = 0;
    Wall()->hideTrigger(TriggerId());
}
