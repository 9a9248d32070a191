// CEffect: the parts of an effect that the game state relies on.
#include "CEffect.h"

#include "JsonWriter.h"

CEffect::CEffect(TYPE type, const eng::Vec2& p, float z, const char* image)
    : type(type), position(p), z(z), image(image ? image : "") {}

void CEffect::Update(float dt) {
    time += dt;
}

void CEffect::RemoveSprite() {}

void CEffect::DumpFields(JsonWriter& w) const {
    w.Field("type", static_cast<int>(type)).Field("state", isCanDelete ? 1 : 0);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("z", z).Field("image", image).Field("time", time);
}
