// A short flash that grows and fades where a coin or memory piece was
// picked up, or where a purchase happened. Its table in the game state
// updates it, polls GetIsCanDelete, then removes the sprite and deletes it.
#pragma once
#include <string>

#include "eng/Types.h"

namespace eng {
class Sprite;
}

class JsonWriter;

class CEffect {
public:
    enum TYPE { TYPE_OMOIDE = 0, TYPE_MONEY = 1, TYPE_STAR = 2 };

    // z: the creator's depth; the sprite is drawn at z + 1. image: the memory
    // piece's picture for TYPE_OMOIDE, unused ("0") otherwise.
    CEffect(TYPE type, const eng::Vec2& p, float z, const char* image);
    ~CEffect();
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    void Update(float dt);
    void RemoveSprite();
    bool GetIsCanDelete() const { return isCanDelete; }

    void DumpFields(JsonWriter& w) const;
    const eng::Sprite* GetSprite() const { return sprite; }  // null once removed

private:
    static std::string ImageOf(TYPE type, const char* image);
    eng::Vec2 PlaceOf(const eng::Vec2& p) const;

    TYPE type;
    eng::Sprite* sprite;  // retained until RemoveSprite
    bool isCanDelete;     // faded out
    float time;           // seconds since creation
};
