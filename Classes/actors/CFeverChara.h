// The special visitor who offers fever time. This is the game state's view
// of the class; the hops and the reward prompt come with its own behaviour.
#pragma once
#include "eng/Types.h"

class JsonWriter;

class CFeverChara {
public:
    CFeverChara();

    void Update(float dt);
    void OnTouchBegan(const eng::Vec2& point);
    void OnTouchMoved(const eng::Vec2& point);
    void OnTouchEnded(const eng::Vec2& point);
    void RemoveSprite();
    bool CanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;

private:
    int moveState = 0;         // 0 start, 5 and 6 hopping, 8 leaving
    bool isCanDelete = false;  // faded out
    eng::Vec2 position;        // screen coordinates
};
