// The sprite life shared by the actors: each actor retains its picture while
// it lives and gives it up in RemoveSprite.
#pragma once
#include "eng/Sprite.h"

// Takes the sprite (or any node an actor keeps) off the screen, drops the
// actor's reference and clears the pointer; does nothing once it is gone.
template <typename NodeType>
inline void ReleaseActorSprite(NodeType*& sprite) {
    if (!sprite)
        return;
    sprite->removeFromParent();
    sprite->release();
    sprite = nullptr;
}
