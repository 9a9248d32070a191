// simview: the main scene's icon bar and windows, the customer tables.
#include "sim/SimView.h"

#include "actors/CCustomer.h"
#include "eng/Sprite.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "ui/CAttractionWindow.h"
#include "ui/CEventWindow.h"
#include "ui/CIconManager.h"
#include "ui/COptionWindow.h"
#include "ui/CShopWindow.h"

namespace {

// Finds what the player can touch by walking from the main scene to its icon bar and on to the
// open window, afresh on every call and with nothing kept between calls. Each step may be missing,
// so the lookups answer null, WINDOW_NONE or false instead of following a null scene or bar. The
// visitor searches go through the game manager's street slots instead.
const eng::Rect kScreen(0.0f, 0.0f, 640.0f, 1136.0f);
const float kControlMargin = 1.2f;  // keeps a visitor tap off the edges of a control
const int kRevueNoThanks = 3;       // the review prompt's third button

// The cast is unchecked: T has to be the class the bar opens for this kind. The kind is compared
// first, so another open window gives null.
template <typename T>
T* WindowOf(int kind) {
    CIconManager* bar = simview::IconBar();
    return bar && bar->GetOpenWindowKind() == kind ? static_cast<T*>(bar->GetWindow()) : nullptr;
}

// Needs the icon bar to exist; FindVisitor makes sure of that before any visitor is tested.
bool OnControl(const eng::Vec2& p) {
    CIconManager* bar = simview::IconBar();
    const eng::Sprite* controls[] = {bar->GetMainIcon(0), bar->GetMainIcon(1),    bar->GetMainIcon(2),
                                     bar->GetMainIcon(3), bar->GetOptionButton(), bar->GetMoveButton()};
    for (const eng::Sprite* control : controls) {
        if (GameManager::GetSpriteRect(control, kControlMargin, kControlMargin).containsPoint(p))
            return true;
    }
    return false;
}

// A customer in the leaving state is passed over, since that is the state the recorder counts as
// tapped. The null tests come first because the later ones read the sprite.
bool IsTappable(const CCustomer* c) {
    if (!c || !c->GetSprite() || !c->GetSprite()->isVisible() ||
        c->GetMoveState() == CCustomer::kLeavingState)
        return false;
    const eng::Vec2 p = c->GetSprite()->getPosition();
    return kScreen.containsPoint(p) && !OnControl(p);
}

}  // namespace

namespace simview {

CIconManager* IconBar() {
    CGameMain* scene = GameManager::GetInstance()->GetMainScene();
    return scene ? scene->GetIconManager() : nullptr;
}

int OpenWindowKind() {
    CIconManager* bar = IconBar();
    return bar ? bar->GetOpenWindowKind() : CIconManager::WINDOW_NONE;
}

CAttractionWindow* AttractionWindow() {
    return WindowOf<CAttractionWindow>(CIconManager::WINDOW_ATTRACTION);
}
CShopWindow* ShopWindow() {
    return WindowOf<CShopWindow>(CIconManager::WINDOW_SHOP);
}
CEventWindow* EventWindow() {
    return WindowOf<CEventWindow>(CIconManager::WINDOW_EVENT);
}

eng::Sprite* MainIcon(int kind) {
    CIconManager* bar = IconBar();
    // The range test also lets CloseControl pass in whatever kind is open: one without a main icon
    // gives null.
    return bar && kind >= 0 && kind < CIconManager::kMainIcons ? bar->GetMainIcon(kind) : nullptr;
}

// The order matters: a shown detail pop-up is closed before the window under it, which then takes
// a second call. A window with no pop-up is closed by the icon that opened it.
eng::Sprite* CloseControl() {
    if (COptionWindow* option = WindowOf<COptionWindow>(CIconManager::WINDOW_OPTION))
        return option->GetCloseButton();
    if (CShopWindow* shop = ShopWindow(); shop && shop->GetDetail().IsShown())
        return shop->GetDetail().GetButton(CShopDetail::BUTTON_CLOSE);
    if (CEventWindow* event = EventWindow(); event && event->GetDetail().IsShown())
        return event->GetDetail().GetButton(CEventDetail::BUTTON_CLOSE);
    return MainIcon(OpenWindowKind());
}

eng::Sprite* MoveButton() {
    CIconManager* bar = IconBar();
    return bar ? bar->GetMoveButton() : nullptr;
}

eng::Sprite* RewardDecline() {
    CGameMain* scene = GameManager::GetInstance()->GetMainScene();
    return scene ? scene->GetRewardDeclineButton() : nullptr;
}

eng::Sprite* RevueNoThanks() {
    CGameMain* scene = GameManager::GetInstance()->GetMainScene();
    return scene ? scene->GetRevueButton(kRevueNoThanks) : nullptr;
}

// Takes the first match in slot order, not the nearest, and leaves the argument alone when there
// is none.
bool FindVisitor(eng::Vec2& at) {
    if (!IconBar())
        return false;
    GameManager* gm = GameManager::GetInstance();
    // One index covers both streets: the first kStreetSlots values read the street for false, the
    // rest the street for true.
    for (int i = 0; i < 2 * GameManager::kStreetSlots; ++i) {
        const CCustomer* c =
            gm->GetCustomerPtr(i >= GameManager::kStreetSlots, i % GameManager::kStreetSlots);
        if (IsTappable(c)) {
            at = c->GetSprite()->getPosition();
            return true;
        }
    }
    return false;
}

bool HasVisitorsOffScreen() {
    GameManager* gm = GameManager::GetInstance();
    const GameManager::SCREEN_STATE state = gm->GetScreenState();
    // The overview counts as showing both streets, so nothing is off the screen.
    if (state == GameManager::SCREEN_OVERVIEW)
        return false;
    const bool upperShown = state == GameManager::SCREEN_PLAY1;
    for (int i = 0; i < GameManager::kStreetSlots; ++i) {
        // The flag is turned round to read the hidden street: in SCREEN_PLAY1 that is the one for
        // false.
        const CCustomer* c = gm->GetCustomerPtr(!upperShown, i);
        if (c && c->GetMoveState() != CCustomer::kLeavingState)
            return true;
    }
    return false;
}

}  // namespace simview
