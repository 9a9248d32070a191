// The pop-out point and the placing of a new sprite, shared by the coins and
// the memory pieces.
#include "actors/ActorSprite.h"

#include "scene/CGameMain.h"
#include "state/GameManager.h"

namespace {

const float kScatter = 30.0f;
const float kUpperStreetShift = 1136.0f;

}  // namespace

eng::Vec2 PopOutPosition(const eng::Vec2& point, bool isUp) {
    GameManager* g = GameManager::GetInstance();
    float dx = g->GetRandom(-kScatter, kScatter);
    float dy = g->GetRandom(-kScatter, kScatter);
    return point + eng::Vec2(dx, dy + (isUp ? kUpperStreetShift : 0.0f));
}

void ShowActorSprite(eng::Sprite* sprite, const eng::Vec2& at, float z) {
    sprite->setPosition(at);
    sprite->setGlobalZOrder(z);
    if (CGameMain* scene = GameManager::GetInstance()->GetMainScene())
        scene->addChild(sprite);
}
