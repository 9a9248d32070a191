// CHelp: the parts of the tutorial guide that the game state relies on.
// Until the guide's pages exist, the first touch that ends closes it the way
// the finished guide does, so that a new game can be played.
#include "ui/CHelp.h"

#include "debug/JsonWriter.h"
#include "eng/KeyValueStore.h"

CHelp::CHelp() {}

void CHelp::Update() {}

void CHelp::OnTouch(const eng::Vec2&) {}
void CHelp::OnTouchMoved(const eng::Vec2&) {}
void CHelp::OnTouchEnded(const eng::Vec2&) {
    if (isCanDelete)
        return;
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    store->setIntegerForKey("isStartHelp", 1);
    store->flush();
    page = 5;
    isCanDelete = true;
}

void CHelp::DumpFields(JsonWriter& w) const {
    w.Field("type", 0).Field("state", page).Field("x", 0.0f).Field("y", 0.0f);
    w.Field("isCanDelete", isCanDelete);
}
