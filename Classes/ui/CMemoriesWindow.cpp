// CMemoriesWindow: the stand-in's one node.
#include "ui/CMemoriesWindow.h"

#include "ui/WindowNodes.h"

CMemoriesWindow::CMemoriesWindow() : backdrop(window::AddSprite("UI_com_BG.png", 320.0f, 568.0f, 240)) {}

void CMemoriesWindow::RemoveSprite() {
    window::Remove(backdrop);
}
