// CIconManager: the bar's layout, its fade with the HUD, the touches on its
// controls and the life of the open window.
#include "ui/CIconManager.h"

#include <string>

#include "eng/AudioEngine.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"
#include "ui/CAttractionWindow.h"
#include "ui/CEventWindow.h"
#include "ui/CMemoriesWindow.h"
#include "ui/COptionWindow.h"
#include "ui/CShopWindow.h"
#include "ui/WindowNodes.h"

namespace {

// Owns at most one window and lets it handle a touch before the bar's own controls do. A main icon
// or the option button acts only when the touch began and ended on it, which touchDownIcon
// remembers in between. openWindowKind tells which class stands behind the base pointer, so it has
// to change together with window. Windows end in DeleteWindow, whether an icon closes them or they
// raise their own flag, which Update checks each frame.
struct IconRow {
    const char* image;
    float x, y;
    float globalZ;
};
// clang-format off
const IconRow kMainIconRows[CIconManager::kMainIcons] = {
    {"UI_Top_MainIcon01.png",  99.5f, 148.0f, 263.0f},
    {"UI_Top_MainIcon02.png", 247.5f, 148.0f, 262.0f},
    {"UI_Top_MainIcon03.png", 395.5f, 148.0f, 261.0f},
    {"UI_Top_MainIcon04.png", 543.5f, 148.0f, 260.0f},
};
const IconRow kOptionRow = {"UI_Top_Button_Option.png",  54.0f,  944.5f, 239.0f};
const IconRow kMoveRow   = {"UI_Top_Button_Move02.png", 104.5f, 1023.5f, 205.0f};
// Has the highest z of the bar, 265 against 260 for the fourth icon, whose upper left corner it
// marks.
const IconRow kBadgeRow  = {"UI_com_Icon_new.png",      495.5f,  223.0f, 265.0f};
// clang-format on
const char* const kOpenIcon = "UI_Top_MainIcon05.png";
const char* const kOptionImage = "UI_Top_Button_Option.png";
const char* const kOptionPressed = "UI_Top_Button_Option_on.png";
// In opacity units, so a full fade takes 255 / 120, a little over two seconds.
const float kFadePerSecond = 120.0f;
// Factors for the width and height of the touch rectangle: the main icons answer on less than
// their picture, the move button on slightly more.
const float kIconHitX = 0.9f, kIconHitY = 0.6f;
const float kMoveHit = 1.1f;

eng::Sprite* AddControl(const IconRow& row) {
    eng::Sprite* sprite = window::AddSprite(row.image, row.x, row.y, row.globalZ);
    // Starts invisible; outside a day change UpdateFade finds an opacity other than 255 and fades
    // the bar in.
    sprite->setOpacity(0);
    return sprite;
}

void PlaySe(const char* name) {
    eng::AudioEngine::getInstance()->playEffect(name);
}

}  // namespace

CIconManager::CIconManager() {
    for (int i = 0; i < kMainIcons; ++i) mainIcons[i] = AddControl(kMainIconRows[i]);
    optionButton = AddControl(kOptionRow);
    moveButton = AddControl(kMoveRow);
    newBadge = AddControl(kBadgeRow);
}

// The shipped game keeps its bar for the whole run; tests drop it.
CIconManager::~CIconManager() {
    // Goes first because DeleteWindow puts the normal pictures back on the main icons, which must
    // still exist.
    if (window)
        DeleteWindow();
    for (eng::Sprite*& icon : mainIcons) window::Remove(icon);
    window::Remove(optionButton);
    window::Remove(moveButton);
    window::Remove(newBadge);
}

void CIconManager::Update(float dt) {
    UpdateFade(dt);
    if (!window)
        return;
    window->Update(dt);
    // Checked after the window's own update, so a window that asked to close during a touch is
    // updated once more before it is deleted.
    if (window->GetIsCanDelete())
        DeleteWindow();
}

// The bar fades out and in with the HUD around a day change.
void CIconManager::UpdateFade(float dt) {
    GameManager* gm = GameManager::GetInstance();
    if (isFadeIn) {
        // The first icon's opacity stands for the whole bar, in both directions. Near the end a
        // step of 2 goes from 254 to 256, which is cut to 255 and ends the fade.
        float a = static_cast<float>(mainIcons[0]->getOpacity()) + kFadePerSecond * dt;
        if (a > 255.0f) {
            a = 255.0f;
            isFadeIn = false;
        }
        SetBarOpacity(a, true);
    }
    // The mark decides visibility and SetBarOpacity the opacity, so the badge fades with the bar
    // even while it is hidden.
    newBadge->setVisible(gm->GetZukanNewMark());
    if (gm->GetIsDayChange()) {
        float b = static_cast<float>(mainIcons[0]->getOpacity()) - kFadePerSecond * dt;
        if (b < 0.0f) {
            b = 0.0f;
            isFadeIn = false;
        }
        SetBarOpacity(b, false);
    } else if (mainIcons[0]->getOpacity() != 255) {
        // Covers both the first appearance and the return after a day change. The fade-in step
        // above has already been passed, so the first step comes in the next frame.
        isFadeIn = true;
    }
}

// The six controls (those not yet opaque, when fading in) and the badge.
void CIconManager::SetBarOpacity(float opacity, bool onlyUnfinished) {
    eng::Sprite* controls[] = {mainIcons[0], mainIcons[1], mainIcons[2],
                               mainIcons[3], optionButton, moveButton};
    // Both callers limit the value to 0..255 first, since converting a float that does not fit
    // would be undefined. The fraction is dropped: 252.6 becomes 252.
    const auto value = static_cast<uint8_t>(opacity);
    for (eng::Sprite* control : controls) {
        if (!onlyUnfinished || control->getOpacity() != 255)
            control->setOpacity(value);
    }
    newBadge->setOpacity(value);
}

void CIconManager::OnTouchBegan(const eng::Vec2& p) {
    if (GameManager::GetInstance()->GetIsDayChange())
        return;
    if (CWindowBase* w = TouchedWindow())
        w->OnTouchBegan(p);
    for (int i = 0; i < kMainIcons; ++i) {
        if (window::Hit(mainIcons[i], p, kIconHitX, kIconHitY))
            touchDownIcon = i;
    }
    if (window::Hit(optionButton, p, 1.0f, 1.0f)) {
        touchDownIcon = CONTROL_OPTION;
        optionButton->setTexture(kOptionPressed);
    }
    if (window::Hit(moveButton, p, kIconHitX, kIconHitY))
        touchDownIcon = CONTROL_MOVE;
    if (window::Hit(moveButton, p, kMoveHit, kMoveHit)) {
        moveButton->setTexture(MoveImage(true));
        isMovePress = true;
    }
}

void CIconManager::OnTouchMoved(const eng::Vec2& p) {
    if (window) {
        if (CWindowBase* w = TouchedWindow())
            w->OnTouchMoved(p);
        return;
    }
    if (touchDownIcon == CONTROL_OPTION && !window::Hit(optionButton, p, 1.0f, 1.0f))
        optionButton->setTexture(kOptionImage);
    if (isMovePress && !window::Hit(moveButton, p, kMoveHit, kMoveHit))
        moveButton->setTexture(MoveImage(false));
}

// A touch that a day change overtook (a drag over a visitor starts one)
// ends on no control: the street is leaving for the fireworks, and a window
// opened now could be neither used nor closed until it is back.
void CIconManager::OnTouchEnded(const eng::Vec2& p) {
    if (CWindowBase* w = TouchedWindow())
        w->OnTouchEnded(p);
    if (GameManager::GetInstance()->GetIsDayChange()) {
        touchDownIcon = CONTROL_NONE;
        isMovePress = false;
    }
    auto rect = [](const eng::Sprite* s, float fx, float fy) {
        return GameManager::GetSpriteRect(s, fx, fy);
    };
    TouchAttractionIcon(rect(mainIcons[0], kIconHitX, kIconHitY), p);
    TouchShopIcon(rect(mainIcons[1], kIconHitX, kIconHitY), p);
    TouchEventIcon(rect(mainIcons[2], kIconHitX, kIconHitY), p);
    TouchMemoriesIcon(rect(mainIcons[3], kIconHitX, kIconHitY), p);
    TouchOptionIcon(rect(optionButton, 1.0f, 1.0f), p);
    TouchUpDownIcon(rect(moveButton, kMoveHit, kMoveHit), p);
    isMovePress = false;
    touchDownIcon = CONTROL_NONE;
}

// A window that has asked to close stays until after its next update, and
// more whole touches can come in the same frame: it takes none of them, or
// a second purchase or switch would land after the first closed it.
CWindowBase* CIconManager::TouchedWindow() const {
    return window && !window->GetIsCanDelete() ? window : nullptr;
}

void CIconManager::TouchAttractionIcon(const eng::Rect& r, const eng::Vec2& p) {
    TouchMainIcon(WINDOW_ATTRACTION, r, p);
}
void CIconManager::TouchShopIcon(const eng::Rect& r, const eng::Vec2& p) {
    TouchMainIcon(WINDOW_SHOP, r, p);
}
void CIconManager::TouchEventIcon(const eng::Rect& r, const eng::Vec2& p) {
    TouchMainIcon(WINDOW_EVENT, r, p);
}
void CIconManager::TouchMemoriesIcon(const eng::Rect& r, const eng::Vec2& p) {
    TouchMainIcon(WINDOW_MEMORIES, r, p);
}

// The icon of the open window closes it; another icon swaps windows in one
// tap. The option window is left only through its own close button.
void CIconManager::TouchMainIcon(int kind, const eng::Rect& r, const eng::Vec2& p) {
    // The four window kinds double as indexes into mainIcons, so the touched icon can be compared
    // with kind directly.
    if (IsDetailShown() || openWindowKind == WINDOW_OPTION || !r.containsPoint(p) || touchDownIcon != kind)
        return;
    if (window && openWindowKind == kind) {
        DeleteWindow();
        PlaySe("SYS_002.mp3");
        return;
    }
    // Must come before the lines below: it resets all four icon pictures, openWindowKind and the
    // open-menu flag, and would undo what they set for the new window.
    if (window)
        DeleteWindow();
    mainIcons[kind]->setTexture(kOpenIcon);
    window = CreateWindow(kind);
    openWindowKind = kind;
    OpenWindow();
    PlaySe("SYS_004.mp3");
}

bool CIconManager::IsDetailShown() const {
    // The casts hold only while openWindowKind matches the object in window. With no window the
    // kind is WINDOW_NONE, so the null pointer is never used.
    switch (openWindowKind) {
    case WINDOW_SHOP: return static_cast<CShopWindow*>(window)->GetIsDetailWindow();
    case WINDOW_EVENT: return static_cast<CEventWindow*>(window)->GetIsDetailWindow();
    case WINDOW_MEMORIES: return static_cast<CMemoriesWindow*>(window)->GetIsDetailWindow();
    default: return false;
    }
}

// The caller takes ownership; DeleteWindow frees the object.
CWindowBase* CIconManager::CreateWindow(int kind) const {
    switch (kind) {
    case WINDOW_ATTRACTION: return new CAttractionWindow();
    case WINDOW_SHOP: return new CShopWindow();
    case WINDOW_EVENT: return new CEventWindow();
    case WINDOW_MEMORIES: return new CMemoriesWindow();
    default: return new COptionWindow();
    }
}

// The option button never closes a window: the option window closes itself.
void CIconManager::TouchOptionIcon(const eng::Rect& r, const eng::Vec2& p) {
    // Restored before any return, since the finger may have left the button or a window may be
    // open.
    optionButton->setTexture(kOptionImage);
    if (!r.containsPoint(p) || touchDownIcon != CONTROL_OPTION || openWindowKind != WINDOW_NONE)
        return;
    window = CreateWindow(WINDOW_OPTION);
    openWindowKind = WINDOW_OPTION;
    OpenWindow();
    PlaySe("SYS_004.mp3");
}

void CIconManager::TouchUpDownIcon(const eng::Rect& r, const eng::Vec2& p) {
    moveButton->setTexture(MoveImage(false));
    if (!isMovePress || !r.containsPoint(p) || window)
        return;
    PlaySe("SYS_001.mp3");
    GameManager* gm = GameManager::GetInstance();
    // Switches between the two play states; in any other state the tap only makes its sound.
    if (gm->GetScreenState() == GameManager::SCREEN_PLAY1) {
        gm->SetScreenState(GameManager::SCREEN_PLAY2);
        // Set again because the picture chosen at the top of this method belonged to the old
        // state.
        moveButton->setTexture("UI_Top_Button_Move02.png");
    } else if (gm->GetScreenState() == GameManager::SCREEN_PLAY2) {
        gm->SetScreenState(GameManager::SCREEN_PLAY1);
        moveButton->setTexture("UI_Top_Button_Move01.png");
    }
}

// Screen state 1 shows the switch to the upper street's "01" picture.
const char* CIconManager::MoveImage(bool pressed) const {
    bool first = GameManager::GetInstance()->GetScreenState() == GameManager::SCREEN_PLAY1;
    if (pressed)
        return first ? "UI_Top_Button_Move01_on.png" : "UI_Top_Button_Move02_on.png";
    return first ? "UI_Top_Button_Move01.png" : "UI_Top_Button_Move02.png";
}

void CIconManager::OpenWindow() {
    // Sets only the flags; the callers have already stored window and openWindowKind.
    isWindowOpen = true;
    GameManager::GetInstance()->SetIsOpenMenu(true);
}

void CIconManager::DeleteWindow() {
    if (window) {
        window->OnIsCanDelete();
        // The sprites are removed while the window object, which holds the pointers to them, still
        // exists.
        window->RemoveSprite();
        delete window;
        window = nullptr;
    }
    isWindowOpen = false;
    GameManager::GetInstance()->SetIsOpenMenu(false);
    openWindowKind = WINDOW_NONE;
    // Resetting all four avoids asking which icon was changed; the option window changes none of
    // them.
    for (int i = 0; i < kMainIcons; ++i) mainIcons[i]->setTexture(kMainIconRows[i].image);
}

void CIconManager::DumpFields(JsonWriter& w) const {
    w.Field("openWindowKind", openWindowKind).Field("touchDownIcon", touchDownIcon);
    w.Field("isWindowOpen", isWindowOpen).Field("isMovePress", isMovePress).Field("isFadeIn", isFadeIn);
    w.Field("opacity", int(mainIcons[0]->getOpacity())).Field("newBadge", newBadge->isVisible());
    // The key is written in either case, with null for a closed window, so a reader of the dump
    // always finds it.
    w.Key("window");
    if (!window) {
        w.Null();
        return;
    }
    w.BeginObject().Field("kind", openWindowKind);
    window->DumpFields(w);
    w.EndObject();
}
