// CIconManager: nothing to show or do yet.
#include "ui/CIconManager.h"

CIconManager::CIconManager() = default;

void CIconManager::Update(float) {}
void CIconManager::OnTouchBegan(const eng::Vec2&) {}
void CIconManager::OnTouchMoved(const eng::Vec2&) {}
void CIconManager::OnTouchEnded(const eng::Vec2&) {}
