// The controls around the street screen: four main icons opening the
// attraction, stall, event and memories windows, the option button, the
// street switch and the badge for unseen collection entries. It owns the
// one open window, forwards the frame and the touches to it and deletes it.
#pragma once
#include "eng/Types.h"

class CWindowBase;
class JsonWriter;

namespace eng {
class Sprite;
}

class CIconManager {
public:
    enum WINDOW {
        WINDOW_ATTRACTION = 0,
        WINDOW_SHOP = 1,
        WINDOW_EVENT = 2,
        WINDOW_MEMORIES = 3,
        WINDOW_OPTION = 4,
        WINDOW_NONE = 6
    };
    enum CONTROL { CONTROL_OPTION = 4, CONTROL_MOVE = 5, CONTROL_NONE = 6 };
    static constexpr int kMainIcons = 4;

    CIconManager();
    ~CIconManager();
    CIconManager(const CIconManager&) = delete;
    CIconManager& operator=(const CIconManager&) = delete;

    void Update(float dt);
    void OnTouchBegan(const eng::Vec2& p);
    void OnTouchMoved(const eng::Vec2& p);
    void OnTouchEnded(const eng::Vec2& p);
    void TouchAttractionIcon(const eng::Rect& r, const eng::Vec2& p);
    void TouchShopIcon(const eng::Rect& r, const eng::Vec2& p);
    void TouchEventIcon(const eng::Rect& r, const eng::Vec2& p);
    void TouchMemoriesIcon(const eng::Rect& r, const eng::Vec2& p);
    void TouchOptionIcon(const eng::Rect& r, const eng::Vec2& p);
    void TouchUpDownIcon(const eng::Rect& r, const eng::Vec2& p);
    void OpenWindow();
    void DeleteWindow();

    CWindowBase* GetWindow() const { return window; }
    int GetOpenWindowKind() const { return openWindowKind; }
    eng::Sprite* GetMainIcon(int i) const { return mainIcons[i]; }
    eng::Sprite* GetOptionButton() const { return optionButton; }
    eng::Sprite* GetMoveButton() const { return moveButton; }
    eng::Sprite* GetNewBadge() const { return newBadge; }
    void DumpFields(JsonWriter& w) const;

private:
    CWindowBase* TouchedWindow() const;  // the open window, unless it has asked to close
    void TouchMainIcon(int kind, const eng::Rect& r, const eng::Vec2& p);
    CWindowBase* CreateWindow(int kind) const;
    bool IsDetailShown() const;
    void UpdateFade(float dt);
    void SetBarOpacity(float opacity, bool onlyUnfinished);
    const char* MoveImage(bool pressed) const;

    CWindowBase* window = nullptr;            // the open window, owned
    eng::Sprite* mainIcons[kMainIcons] = {};  // retained; attraction, stall, event, memories
    eng::Sprite* optionButton = nullptr;      // retained
    eng::Sprite* moveButton = nullptr;        // retained; the street switch
    bool isFadeIn = true;                     // the bar's opacity rises, 120 a second
    bool isWindowOpen = false;                // a window is open
    int openWindowKind = WINDOW_NONE;         // WINDOW
    int touchDownIcon = CONTROL_NONE;         // 0..3 main icons, 4 option, 5 move, 6 none
    bool isMovePress = false;                 // the touch began on the move button
    eng::Sprite* newBadge = nullptr;          // retained; unseen collection entries
};
