// The two arrows under the collection book's pages: hidden where the book
// cannot turn further, breathing in scale all the time, and nudged outwards
// and back when they turn the page.
#pragma once
#include "eng/Types.h"

namespace eng {
class Sprite;
}

class CMemoriesArrows {
public:
    enum ARROW { ARROW_LEFT = 0, ARROW_RIGHT = 1, ARROW_NONE = 2 };
    static constexpr int kArrowCount = 2;

    void Create();
    // One frame for the book on `page`.
    void UpdateArrow(float dt, int page);
    void Nudge(int arrow);
    // The last arrow under p, or `none`.
    int Hit(const eng::Vec2& p, int none) const;
    bool Hits(int arrow, const eng::Vec2& p) const;
    void RemoveSprite();

    eng::Sprite* GetArrow(int arrow) const { return arrows[arrow]; }
    bool IsNudging(int arrow) const { return nudging[arrow]; }

private:
    void MoveArrow(int arrow, float dt);
    void ScaleUpdateArrow(float dt);

    eng::Sprite* arrows[kArrowCount] = {};  // left, right (mirrored)
    bool shrinking = false;                 // the breathing's direction
    bool returning[kArrowCount] = {};       // second half of a nudge
    bool nudging[kArrowCount] = {};         // a nudge is running
};
