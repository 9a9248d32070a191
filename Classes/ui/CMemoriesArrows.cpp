// CMemoriesArrows: the arrows' visibility, nudge and breathing.
#include "ui/CMemoriesArrows.h"

#include <cmath>

#include "eng/Sprite.h"
#include "ui/WindowNodes.h"

namespace {

struct ArrowRow {
    float homeX;   // where the arrow starts
    float outX;    // the first half of a nudge goes out to here
    float backX;   // and the second half comes back to here, where it stays
    int hiddenOn;  // the page on which the arrow cannot turn
};
// A nudge brings an arrow back 10 units inward of where it started.
// clang-format off
const ArrowRow kArrows[CMemoriesArrows::kArrowCount] = {
    { 38.0f,  28.0f,  48.0f,  0},
    {603.0f, 613.0f, 593.0f, 10},
};
// clang-format on
const float kArrowY = 307.5f;
const float kNudgePerSecond = 150.0f;
const float kNudgeSnap = 5.0f;
const float kBreathePerSecond = 0.3f;
const float kSmallest = 1.0f, kLargest = 1.2f;
const float kArrowHit = 1.5f;

}  // namespace

void CMemoriesArrows::Create() {
    for (int a = 0; a < kArrowCount; ++a) {
        arrows[a] = window::AddSprite("UI_com_Icon_yajirushi.png", kArrows[a].homeX, kArrowY, 242);
        arrows[a]->setScale(kLargest);
    }
    arrows[ARROW_RIGHT]->setFlippedX(true);
}

// A nudging arrow keeps its visibility until the nudge is over.
void CMemoriesArrows::UpdateArrow(float dt, int page) {
    for (int a = 0; a < kArrowCount; ++a) {
        if (nudging[a])
            MoveArrow(a, dt);
        else
            arrows[a]->setVisible(page != kArrows[a].hiddenOn);
    }
    ScaleUpdateArrow(dt);
}

void CMemoriesArrows::MoveArrow(int arrow, float dt) {
    const ArrowRow& row = kArrows[arrow];
    const float target = returning[arrow] ? row.backX : row.outX;
    float x = arrows[arrow]->getPositionX();
    x += (target > x ? kNudgePerSecond : -kNudgePerSecond) * dt;
    if (std::fabs(x - target) < kNudgeSnap) {
        x = target;
        nudging[arrow] = !returning[arrow];
        returning[arrow] = !returning[arrow];
    }
    arrows[arrow]->setPositionX(x);
}

void CMemoriesArrows::ScaleUpdateArrow(float dt) {
    float s = arrows[ARROW_LEFT]->getScale() + (shrinking ? -kBreathePerSecond : kBreathePerSecond) * dt;
    if (!shrinking && s > kLargest) {
        s = kLargest;
        shrinking = true;
    } else if (shrinking && s < kSmallest) {
        s = kSmallest;
        shrinking = false;
    }
    for (eng::Sprite* arrow : arrows) arrow->setScale(s);
}

void CMemoriesArrows::Nudge(int arrow) {
    if (arrow < 0 || arrow >= kArrowCount)
        return;
    nudging[arrow] = true;
    returning[arrow] = false;
}

int CMemoriesArrows::Hit(const eng::Vec2& p, int none) const {
    return window::HitIndex(arrows, kArrowCount, p, kArrowHit, kArrowHit, none);
}

bool CMemoriesArrows::Hits(int arrow, const eng::Vec2& p) const {
    return arrow >= 0 && arrow < kArrowCount && window::Hit(arrows[arrow], p, kArrowHit, kArrowHit);
}

void CMemoriesArrows::RemoveSprite() {
    for (eng::Sprite*& arrow : arrows) window::Remove(arrow);
}
