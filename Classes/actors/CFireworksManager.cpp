// CFireworksManager: the parts of a shell that the game state relies on.
#include "actors/CFireworksManager.h"

#include "debug/JsonWriter.h"

CFireworksManager::CFireworksManager(TYPE type, float scale, const eng::Vec2& point)
    : type(type), scale(scale), position(point) {}

void CFireworksManager::Update(float) {}
void CFireworksManager::RemoveSprite() {}

void CFireworksManager::DumpFields(JsonWriter& w) const {
    w.Field("type", static_cast<int>(type)).Field("state", isExploded ? 1 : 0);
    w.Field("x", position.x).Field("y", position.y);
    w.Field("scale", scale).Field("isCanDelete", isCanDelete);
}
