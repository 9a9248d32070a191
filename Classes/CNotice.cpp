// CNotice: lifetime of a banner and the save at creation.
#include "CNotice.h"

#include "GameManager.h"
#include "JsonWriter.h"

namespace {
const float kNoticeY[3] = {886.0f, 842.0f, 798.0f};  // fixed heights by type, so types stack
}

CNotice::CNotice(TYPE type) : type(type) {
    GameManager::GetInstance()->DataSave();
}

void CNotice::Update(float dt) {
    if (time > kShowSeconds)
        isCanDelete = true;
    time += dt;
}

void CNotice::RemoveSprite() {}

void CNotice::DumpFields(JsonWriter& w) const {
    int t = static_cast<int>(type);
    w.Field("type", t).Field("state", isCanDelete ? 1 : 0);
    w.Field("x", 320.0f).Field("y", kNoticeY[t >= 0 && t < 3 ? t : 0]);
    w.Field("time", time).Field("isCanDelete", isCanDelete);
}
