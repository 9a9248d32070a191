// CBalloon: picture, start place, fades and float of the event balloon.
#include "CBalloon.h"

#include "JsonWriter.h"

CBalloon::CBalloon() {}

void CBalloon::Update(float dt) {
    time += dt;
}

void CBalloon::RemoveSprite() {}

void CBalloon::DumpFields(JsonWriter& w) const {
    w.Field("type", 0).Field("state", state);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("time", time).Field("isCanDelete", isCanDelete);
}
