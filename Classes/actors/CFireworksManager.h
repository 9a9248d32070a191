// One firework shell of the day change. This is the game state's view of
// the class; the rise, burst and sparks come with its own behaviour.
#pragma once
#include "eng/Types.h"

class JsonWriter;

class CFireworksManager {
public:
    enum TYPE { TYPE_RIGHT = 0, TYPE_LEFT = 1, TYPE_STRAIGHT = 2 };

    CFireworksManager(TYPE type, float scale, const eng::Vec2& point);

    void Update(float dt);
    void RemoveSprite();
    bool GetIsCanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;

private:
    TYPE type;
    float scale;
    eng::Vec2 position;        // world position
    bool isCanDelete = false;  // burst finished
    bool isExploded = false;   // the burst has happened
};
