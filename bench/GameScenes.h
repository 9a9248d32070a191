// The heaviest tables the game keeps, filled again before every frame: 256
// coins, 36 memory pieces, every coin, piece and star effect, on top of full
// streets, with a day change's fireworks going up.
#pragma once
#include "actors/CMoney.h"
#include "actors/COmoide.h"
#include "state/GameManager.h"

namespace bench {

// Points on the lower street where the refilled coins and pieces pop out.
inline eng::Vec2 streetPoint(int i) {
    return eng::Vec2(float(80 + i * 37 % 480), float(260 + i * 53 % 420));
}

inline void fillStreets() {
    GameManager* g = GameManager::GetInstance();
    for (int tries = 0; tries < 2000; ++tries) {
        bool full = true;
        for (bool upper : {false, true}) {
            for (int i = 0; i < GameManager::kStreetSlots; ++i) full = full && g->GetCustomerPtr(upper, i);
        }
        if (full) {
            return;
        }
        g->CreateCustomer();
    }
}

inline void fillActorTables() {
    GameManager* g = GameManager::GetInstance();
    for (int i = 0; i < GameManager::kMoneySlots; ++i) {
        if (!g->GetMoneyPtr(i))
            g->SetMoney(i, new CMoney(streetPoint(i), false));
    }
    for (int i = 0; i < GameManager::kOmoideSlots; ++i) {
        if (!g->GetOmoidePtr(i))
            g->SetOmoide(i, new COmoide(streetPoint(i), false, i));
    }
    for (int i = 0; i < GameManager::kMoneyEffectSlots; ++i) g->MoneyEffectCreate(streetPoint(i));
    for (int i = 0; i < GameManager::kOmoideEffectSlots; ++i)
        g->OmoideEffectCreate(streetPoint(i), COmoide::GetOmoideData(i).image);
    for (int i = 0; i < GameManager::kStarEffectSlots; ++i) g->StarEffectCreate(streetPoint(i));
}

inline void startDayChange() {
    GameManager* g = GameManager::GetInstance();
    g->SetIsDayChange(true);
    g->SetScreenState(GameManager::SCREEN_OVERVIEW);
}

}  // namespace bench
