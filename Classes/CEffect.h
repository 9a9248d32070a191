// A short flash where a coin or memory piece was picked up or a purchase
// happened. The growing and fading come with the effect's own behaviour.
#pragma once
#include <string>

#include "eng/Types.h"

class JsonWriter;

class CEffect {
public:
    enum TYPE { TYPE_OMOIDE = 0, TYPE_MONEY = 1, TYPE_STAR = 2 };

    CEffect(TYPE type, const eng::Vec2& p, float z, const char* image);

    void Update(float dt);
    void RemoveSprite();
    bool GetIsCanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;

private:
    TYPE type;
    eng::Vec2 position;        // screen coordinates
    float z;                   // global z-order passed by the creator
    std::string image;         // picture of a memory-piece effect; "0" otherwise
    bool isCanDelete = false;  // faded out
    float time = 0.0f;         // seconds since creation
};
