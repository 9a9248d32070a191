// The base of the pop-up windows the icon bar opens: the operations through
// which the bar drives a window, the flag by which a window asks to be
// closed, and the slide that brings a window's contents in from both sides.
#pragma once
#include "eng/Types.h"

class JsonWriter;

class CWindowBase {
public:
    virtual ~CWindowBase() = default;
    virtual void Update(float dt) = 0;
    virtual void OnTouchBegan(const eng::Vec2& point) = 0;
    virtual void OnTouchMoved(const eng::Vec2& point) = 0;
    virtual void OnTouchEnded(const eng::Vec2& point) = 0;
    virtual void RemoveSprite() = 0;

    bool GetIsCanDelete() const { return isCanDelete; }
    void OnIsCanDelete() { isCanDelete = true; }
    // Advances one slide track a frame and returns (offset, 0). Counted in
    // frames: both tracks share a speed that grows by 1.08 at every call.
    eng::Vec2 GetMoveBasePosition(bool fromRight);

    // The base's fields and the window's own, for the state dump.
    void DumpFields(JsonWriter& w) const;

protected:
    // The window's own dump fields: its touch-down index, selection and so on.
    virtual void DumpOwnFields(JsonWriter& w) const;

private:
    bool isCanDelete = false;    // the icon bar deletes the window after its next update
    float moveSpeed = 10.0f;     // design units per call; 0 once the right track has arrived
    float rightOffset = 960.0f;  // x offset of the contents coming in from the right
    float leftOffset = -320.0f;  // x offset of the contents coming in from the left
};
