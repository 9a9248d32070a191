// The three lanterns that swing at the top of the attraction and stall
// windows, sliding in with the right track. The swing settles slowly: its
// amplitude is damped per frame, its phase advances with time.
#pragma once
#include "eng/Types.h"

class JsonWriter;

namespace eng {
class Sprite;
}

class CWindowLamps {
public:
    static constexpr int kLampCount = 3;

    // Adds the lamps at their places, then InitLight(true); the windows call
    // it where the lamps belong in their drawing order.
    void Create();
    void InitLight(bool right);
    // Places the lamps at right-track offset x and swings them one frame.
    void Update(float rightX, float dt);
    void RemoveSprite();
    eng::Sprite* GetLamp(int i) const { return lamps[i]; }
    void DumpFields(JsonWriter& w) const;

private:
    eng::Sprite* lamps[kLampCount] = {};  // retained
    float lampPhase = 0.0f;               // seconds times 11
    float lampAmplitude = 0.0f;           // degrees; 60 or -60 at InitLight
};
