// The balloon that floats over the street while a festival event runs:
// it fades in, floats for a while and fades out, early when the player
// leaves its screen or the event ends. The main scene owns it.
#pragma once
#include "eng/Types.h"

class JsonWriter;

class CBalloon {
public:
    CBalloon();

    void Update(float dt);
    void RemoveSprite();
    bool GetIsCanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;

private:
    int state = 0;             // 0 fading in, 1 shown, 2 fading out
    bool isCanDelete = false;  // faded out
    float time = 0.0f;         // seconds since creation
    eng::Vec2 position;        // street position, before the scroll
};
