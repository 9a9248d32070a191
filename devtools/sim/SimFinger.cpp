// SimFinger: touches through the dispatcher, in design units.
#include "sim/SimFinger.h"

#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/Sprite.h"

namespace {

eng::EventDispatcher* Dispatcher() {
    return eng::Director::getInstance()->getEventDispatcher();
}

}  // namespace

void SimFinger::Tap(const eng::Vec2& p) {
    // A finger still down is lifted first, at its old point, so each touch gets its end before the
    // next begins.
    if (isDown)
        Lift();
    point = p;
    isDown = true;
    ++tapCount;
    Dispatcher()->dispatchTouchBegan(p);
}

void SimFinger::Tap(const eng::Sprite* sprite) {
    Tap(sprite->getPosition());
}

bool SimFinger::Lift() {
    // False tells SimPlayer::Act that this frame is still free for another action.
    if (!isDown)
        return false;
    isDown = false;
    Dispatcher()->dispatchTouchEnded(point);
    return true;
}
