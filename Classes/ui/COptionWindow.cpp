// COptionWindow: the stand-in's one node.
#include "ui/COptionWindow.h"

#include "ui/WindowNodes.h"

COptionWindow::COptionWindow() : backdrop(window::AddSprite("UI_com_BG.png", 320.0f, 568.0f, 240)) {}

void COptionWindow::RemoveSprite() {
    window::Remove(backdrop);
}
