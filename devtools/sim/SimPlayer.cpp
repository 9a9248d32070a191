// SimPlayer: start-up, prompts, errands through the windows, the street.
#include "sim/SimPlayer.h"

#include "eng/Sprite.h"
#include "sim/SimStyle.h"
#include "sim/SimView.h"
#include "state/GameManager.h"
#include "ui/CAttractionWindow.h"
#include "ui/CEventDetail.h"
#include "ui/CIconManager.h"
#include "ui/CShopWindow.h"

namespace {

const eng::Vec2 kCentre(320.0f, 568.0f);
const int kStartUpTapFrames = 30;  // the logo, the title and each page of the guide
const int kButtonTapFrames = 10;   // from one button of a window to the next
const int kSwitchFrames = 30;      // after the street switch
const int kLeavingSeconds = 20;    // the attraction for the time away is set this late
const int kQuietFramesToLeave = 60;

GameManager* Gm() {
    return GameManager::GetInstance();
}

// The option with the shortest interval or the one that lasts longest.
int AttractionOption(bool quickest) {
    int best = 0;
    for (int i = 1; i < CAttractionWindow::kOptionCount; ++i) {
        const CAttractionWindow::Option& o = CAttractionWindow::GetOption(i);
        const CAttractionWindow::Option& b = CAttractionWindow::GetOption(best);
        if (quickest ? o.interval < b.interval : o.duration > b.duration)
            best = i;
    }
    return best;
}

struct Upgrade {
    SimErrand::KIND kind = SimErrand::KIND_STALL;
    int index = -1;  // none
    int price = 0;
};

void Consider(Upgrade& best, SimErrand::KIND kind, int index, int price) {
    if (best.index < 0 || price < best.price)
        best = Upgrade{kind, index, price};
}

Upgrade CheapestUpgrade() {
    Upgrade best;
    for (int s = 0; s < GameManager::kShopCount; ++s) {
        const int level = CShopWindow::GetLevel(s);
        if (level < CShopWindow::kTopLevel)
            Consider(best, SimErrand::KIND_STALL, s, CShopWindow::GetPrice(level));
    }
    for (int e = 0; e < GameManager::kEventCount; ++e) {
        const int level = Gm()->GetEventLv(e);
        if (Gm()->GetIsEventRelease(e) && level < CEventDetail::kTopLevel)
            Consider(best, SimErrand::KIND_EVENT_LEVEL, e, CEventDetail::GetLevelUpPrice(level));
    }
    return best;
}

}  // namespace

SimPlayer::SimPlayer(const SimStyle& s) : style(s) {}

void SimPlayer::BeginSession() {
    upgradesBought = 0;
    isLeavingDone = false;
    quietFrames = 0;
}

void SimPlayer::Act(int secondsLeft) {
    if (finger.Lift())
        return;
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    ++quietFrames;
    if (ActOnStartUp() || ActOnPrompt() || Gm()->GetIsDayChange() || Gm()->GetIsMoveScreen())
        return;
    if (errand || PlanErrand(secondsLeft))
        ActOnErrand();
    else
        ActOnStreet();
}

bool SimPlayer::IsDone() const {
    return quietFrames >= kQuietFramesToLeave && !finger.IsDown() && !errand;
}

// Taps through the logo and the title, then turns the guide's pages.
bool SimPlayer::ActOnStartUp() {
    if (Gm()->GetIsGameMain() && !Gm()->GetHelpPtr())
        return false;
    TapAndWait(kCentre, kStartUpTapFrames);
    return true;
}

// No video can be watched here, so the reward is declined; the review
// prompt gets "no thanks", as most players answer it.
bool SimPlayer::ActOnPrompt() {
    const eng::Sprite* button = simview::RewardDecline();
    if (!button)
        button = simview::RevueNoThanks();
    if (!button)
        return false;
    TapAndWait(button->getPosition(), kButtonTapFrames);
    return true;
}

void SimPlayer::ActOnErrand() {
    quietFrames = 0;
    const eng::Sprite* target = errand->Next();
    if (errand->IsDone()) {
        errand.reset();
        waitFrames = kButtonTapFrames;
        return;
    }
    if (target && IsSettled(target))
        TapAndWait(target->getPosition(), kButtonTapFrames);
}

bool SimPlayer::PlanErrand(int secondsLeft) {
    if (simview::OpenWindowKind() != CIconManager::WINDOW_NONE) {
        errand.emplace(SimErrand::KIND_CLOSE, 0);
        return true;
    }
    const int option = WantedAttraction(secondsLeft);
    if (option >= 0) {
        errand.emplace(SimErrand::KIND_ATTRACTION, option);
        return true;
    }
    return PlanUpgrade() || PlanEvent();
}

// Visitors are always being called in; a player who leaves for long sets the
// longest attraction on the way out.
int SimPlayer::WantedAttraction(int secondsLeft) {
    const int longest = AttractionOption(false);
    if (style.longestAttractionWhenLeaving && secondsLeft <= kLeavingSeconds && !isLeavingDone) {
        isLeavingDone = true;
        if (!Gm()->GetCanCreateCustomer() || Gm()->GetCreateButton() != longest)
            return longest;
    }
    if (Gm()->GetCanCreateCustomer())
        return -1;
    return style.fastAttractionWhilePlaying ? AttractionOption(true) : longest;
}

// The cheapest level still to buy, stalls before events at the same price;
// the player saves up for it rather than buy something dearer.
bool SimPlayer::PlanUpgrade() {
    if (upgradesBought >= style.upgradesPerSession)
        return false;
    const Upgrade cheapest = CheapestUpgrade();
    if (cheapest.index < 0 || cheapest.price > Gm()->GetMoney())
        return false;
    ++upgradesBought;
    errand.emplace(cheapest.kind, cheapest.index);
    return true;
}

// One event after another, each unlocked one in turn.
bool SimPlayer::PlanEvent() {
    if (!style.startsEvents || Gm()->GetIsEventAction() || !Gm()->GetCanCreateCustomer())
        return false;
    for (int k = 1; k <= GameManager::kEventCount; ++k) {
        const int e = (lastEvent + k) % GameManager::kEventCount;
        if (!Gm()->GetIsEventRelease(e) ||
            CEventDetail::GetStartPrice(Gm()->GetEventLv(e)) > Gm()->GetMoney())
            continue;
        lastEvent = e;
        errand.emplace(SimErrand::KIND_EVENT_START, e);
        return true;
    }
    return false;
}

// The visitors on the street shown, then the other street.
void SimPlayer::ActOnStreet() {
    if (style.tapIntervalFrames == 0)
        return;
    eng::Vec2 p;
    if (simview::FindVisitor(p)) {
        TapAndWait(p, style.tapIntervalFrames - 1);
    } else if (simview::HasVisitorsOffScreen() && simview::MoveButton()) {
        TapAndWait(simview::MoveButton()->getPosition(), kSwitchFrames);
    }
}

void SimPlayer::TapAndWait(const eng::Vec2& p, int frames) {
    finger.Tap(p);
    waitFrames = frames;
    quietFrames = 0;
}

// A window's contents slide in; a button is tapped once it has stopped.
bool SimPlayer::IsSettled(const eng::Sprite* target) {
    const bool settled = target == lastTarget && target->getPosition() == lastTargetPosition;
    lastTarget = target;
    lastTargetPosition = target->getPosition();
    return settled;
}
