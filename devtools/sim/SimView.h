// What the simulated player can see: the icon bar, the open window and its
// buttons, the prompts and the visitors on the screen. Everything is read
// from the live nodes, so a tap lands where the game drew the thing.
#pragma once
#include "eng/Types.h"

namespace eng {
class Sprite;
}

class CIconManager;
class CAttractionWindow;
class CShopWindow;
class CEventWindow;

namespace simview {

// Null before the title is tapped.
CIconManager* IconBar();
// A CIconManager::WINDOW kind; WINDOW_NONE when none is open.
int OpenWindowKind();
// The open window of that kind, or null.
CAttractionWindow* AttractionWindow();
CShopWindow* ShopWindow();
CEventWindow* EventWindow();
// The icon that opens (and closes) a window kind.
eng::Sprite* MainIcon(int kind);
// What closes the open window, or its pop-up first; null when none is open.
eng::Sprite* CloseControl();
eng::Sprite* MoveButton();
// The prompts' buttons while they show, else null.
eng::Sprite* RewardDecline();
eng::Sprite* RevueNoThanks();
// A visitor that a tap can reach now, not under a control: its middle.
bool FindVisitor(eng::Vec2& at);
// Visitors still to tap on the street that is not shown.
bool HasVisitorsOffScreen();

}  // namespace simview
