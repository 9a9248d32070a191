// CMoney: creation books the coin's value as money in flight.
#include "CMoney.h"

#include "GameManager.h"
#include "JsonWriter.h"

CMoney::CMoney(const eng::Vec2& point, bool isUp) : position(point + eng::Vec2(0.0f, isUp ? 1136.0f : 0.0f)) {
    GameManager::GetInstance()->AddWaitMoney(kValue);
}

void CMoney::Update(float) {}

void CMoney::DumpFields(JsonWriter& w) const {
    w.Field("type", 0).Field("state", isMoveUp ? 1 : 0);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("isCanDelete", isCanDelete);
}
