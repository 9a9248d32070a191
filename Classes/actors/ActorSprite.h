// The sprite life shared by the actors: each actor retains its picture while
// it lives and gives it up in RemoveSprite.
#pragma once
#include "eng/Sprite.h"

// Takes the sprite off the screen, drops the actor's reference and clears the
// pointer; does nothing once it is gone.
inline void ReleaseActorSprite(eng::Sprite*& sprite) {
    if (!sprite)
        return;
    sprite->removeFromParent();
    sprite->release();
    sprite = nullptr;
}
