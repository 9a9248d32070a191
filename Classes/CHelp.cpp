// CHelp: the parts of the tutorial guide that the game state relies on.
#include "CHelp.h"

#include "JsonWriter.h"

CHelp::CHelp() {}

void CHelp::Update() {}

void CHelp::OnTouch(const eng::Vec2&) {}
void CHelp::OnTouchMoved(const eng::Vec2&) {}
void CHelp::OnTouchEnded(const eng::Vec2&) {}

void CHelp::DumpFields(JsonWriter& w) const {
    w.Field("type", 0).Field("state", page).Field("x", 0.0f).Field("y", 0.0f);
    w.Field("isCanDelete", isCanDelete);
}
