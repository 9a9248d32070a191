// The sprite life shared by the actors: each actor retains its picture while
// it lives and gives it up in RemoveSprite. Coins and memory pieces also
// share where they pop out of a customer.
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

// Where a coin or memory piece pops out of a tapped customer, in street
// coordinates: up to 30 either way of the customer's screen point (x drawn
// first), and 1136 higher on the upper street.
eng::Vec2 PopOutPosition(const eng::Vec2& point, bool isUp);

// Puts a new actor's sprite on the main scene at its place and depth.
void ShowActorSprite(eng::Sprite* sprite, const eng::Vec2& at, float z);
