// CShopWindow: the stand-in's one node.
#include "ui/CShopWindow.h"

#include "ui/WindowNodes.h"

CShopWindow::CShopWindow() : backdrop(window::AddSprite("UI_com_BG.png", 320.0f, 568.0f, 240)) {}

void CShopWindow::RemoveSprite() {
    window::Remove(backdrop);
}
