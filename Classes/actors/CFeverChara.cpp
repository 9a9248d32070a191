// CFeverChara: the parts of the fever character that the game state relies on.
#include "actors/CFeverChara.h"

#include "debug/JsonWriter.h"

CFeverChara::CFeverChara() {}

void CFeverChara::Update(float) {}
void CFeverChara::OnTouchBegan(const eng::Vec2&) {}
void CFeverChara::OnTouchMoved(const eng::Vec2&) {}
void CFeverChara::OnTouchEnded(const eng::Vec2&) {}
void CFeverChara::RemoveSprite() {}

void CFeverChara::DumpFields(JsonWriter& w) const {
    w.Field("type", 0).Field("state", moveState);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("isCanDelete", isCanDelete);
}
