// CUI: registration with the game state.
#include "CUI.h"

#include "GameManager.h"

CUI::CUI() {
    GameManager::GetInstance()->SetUIData(this);
}

void CUI::Update(float) {}
void CUI::SetDayText() {}
