// CEventWindow: the stand-in's one node.
#include "ui/CEventWindow.h"

#include "ui/WindowNodes.h"

CEventWindow::CEventWindow() : backdrop(window::AddSprite("UI_com_BG.png", 320.0f, 568.0f, 240)) {}

void CEventWindow::RemoveSprite() {
    window::Remove(backdrop);
}
