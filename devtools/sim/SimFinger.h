// The simulated player's one finger. A tap is a touch down before one frame
// and the lift before the next, sent through the engine's event dispatcher
// exactly as the desktop's mouse and the runner's scripts send theirs, so it
// takes the same road through the main scene's listener as a player's tap.
#pragma once
#include "eng/Types.h"

namespace eng {
class Sprite;
}

class SimFinger {
public:
    // Touches down at p; the lift comes with the next Lift().
    void Tap(const eng::Vec2& p);
    // Taps the middle of a sprite, where the game's hit rectangles are centred.
    void Tap(const eng::Sprite* sprite);
    // Lifts a finger that is down; false when it was not.
    bool Lift();
    bool IsDown() const { return isDown; }
    long GetTapCount() const { return tapCount; }

private:
    bool isDown = false;
    eng::Vec2 point;
    long tapCount = 0;
};
