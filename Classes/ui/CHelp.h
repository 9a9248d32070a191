// The tutorial guide shown on the first visit to the streets. This is the
// game state's view of the class; the pages come with its own behaviour.
#pragma once
#include "eng/Types.h"

class JsonWriter;

class CHelp {
public:
    CHelp();

    void Update();
    bool GetCanDelete() const { return isCanDelete; }
    // Touches from the main scene, in its space; the pages react later.
    void OnTouch(const eng::Vec2& point);
    void OnTouchMoved(const eng::Vec2& point);
    void OnTouchEnded(const eng::Vec2& point);

    void DumpFields(JsonWriter& w) const;

private:
    bool isCanDelete = false;  // finished and removed its pages
    int page = 1;              // 1..5; 5 = finished
};
