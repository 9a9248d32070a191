// CWindowBase: the slide-in of a window's two tracks and its dump.
#include "ui/CWindowBase.h"

#include "state/JsonWriter.h"

eng::Vec2 CWindowBase::GetMoveBasePosition(bool fromRight) {
    moveSpeed *= 1.08f;
    float& offset = fromRight ? rightOffset : leftOffset;
    eng::Vec2 p(offset, 0.0f);
    p += (eng::Vec2(0.0f, 0.0f) - p).getNormalized() * moveSpeed;
    // Snapping within 1.5 steps prevents overshoot, as the next step is only 1.08 times longer, or
    // about 1.17 with both tracks moving.
    if (p.length() < 1.5f * moveSpeed) {
        p = eng::Vec2(0.0f, 0.0f);
        // The left track must be in by now, since zero speed would freeze it; it starts at 320
        // against 960.
        if (fromRight)
            moveSpeed = 0.0f;
    }
    offset = p.x;
    return p;
}

void CWindowBase::DumpFields(JsonWriter& w) const {
    w.Field("isCanDelete", isCanDelete).Field("moveSpeed", moveSpeed);
    w.Field("rightOffset", rightOffset).Field("leftOffset", leftOffset);
    DumpOwnFields(w);
}

void CWindowBase::DumpOwnFields(JsonWriter&) const {}
