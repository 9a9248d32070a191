// The balloon that floats over the street while a festival event runs. It
// fades in at one of three places of the screen it was made for, floats for
// ten seconds and fades out; leaving that screen or the end of the event
// makes it fade out early. The main scene owns it and makes the next one.
#pragma once
#include "eng/Types.h"

namespace eng {
class Sprite;
}

class JsonWriter;

class CBalloon {
public:
    enum STATE { STATE_FADE_IN = 0, STATE_SHOW = 1, STATE_FADE_OUT = 2 };

    CBalloon();
    ~CBalloon();
    CBalloon(const CBalloon&) = delete;
    CBalloon& operator=(const CBalloon&) = delete;

    void Update(float dt);
    void RemoveSprite();
    bool GetIsCanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;
    const eng::Sprite* GetSprite() const { return sprite; }  // null once removed

private:
    void ChooseStart();
    float UpdateState(float opacity, float dt);
    bool IsOffItsScreen() const;
    void Float();

    int state;                // STATE: fading in, shown, fading out
    eng::Sprite* sprite;      // the balloon picture, retained until RemoveSprite
    bool isCanDelete;         // faded out
    bool isUpperScreen;       // made for screen state 1 (true) or 2 (false)
    bool isPulse;             // pulses in scale (true) or sways sideways (false)
    float time;               // seconds since creation
    eng::Vec2 position;       // street position, before the scroll
    eng::Vec2 startPosition;  // the place chosen at creation
};
