// The icon bar at the bottom of the play screens. For now the least the
// main scene needs: it is made at the title tap, updated each frame and
// offered every touch; the buttons and the windows they open come later.
#pragma once
#include "eng/Types.h"

class CIconManager {
public:
    CIconManager();

    void Update(float dt);
    void OnTouchBegan(const eng::Vec2& point);
    void OnTouchMoved(const eng::Vec2& point);
    void OnTouchEnded(const eng::Vec2& point);
};
