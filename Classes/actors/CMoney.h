// One coin paid by a tapped customer. It pops up beside the customer,
// spirals for half a second while it grows, then flies spinning and
// wobbling to the HUD's money icon, where it pays its value into the
// wallet. From creation until arrival its value counts as money in flight,
// so a coin still on screen when the game is left is not lost.
#pragma once
#include "eng/Types.h"

namespace eng {
class Sprite;
}

class JsonWriter;

class CMoney {
public:
    static constexpr int kValue = 25;  // money per coin

    // point: the customer's sprite position on the screen; isUp: its street.
    CMoney(const eng::Vec2& point, bool isUp);
    ~CMoney();  // drops the sprite if the coin never arrived
    CMoney(const CMoney&) = delete;
    CMoney& operator=(const CMoney&) = delete;

    void Update(float dt);
    bool CanDelete() const { return isCanDelete; }
    void MoveRotation(float dt);  // the spiral beside the customer
    void MoveUp(float dt);        // the flight to the money icon

    void DumpFields(JsonWriter& w) const;
    const eng::Sprite* GetSprite() const { return sprite; }  // null once removed

private:
    eng::Vec2 ScreenPosition() const;  // where the sprite is drawn
    void Arrive();
    void RemoveSprite();

    eng::Sprite* sprite;  // "UI_com_coin.png", retained; null once arrived
    float flySpeed;       // base flight speed, units per second; 300 at creation
    float moveTime;       // seconds since creation
    bool isCanDelete;     // arrived: the owner deletes the coin
    bool spiralReverse;   // spiral direction and phase of the flight wobble
    bool spinReverse;     // spin direction during the flight
    eng::Vec2 velocity;   // sideways wobble, units per second
    eng::Vec2 position;   // street coordinates
    float stepLength;     // length of one spiral step, units; 4 at creation
    bool isMoveUp;        // flying rather than spiralling
};
