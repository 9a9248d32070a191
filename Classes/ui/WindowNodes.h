// The nodes every pop-up window builds: sprites and labels added to the main
// scene layer and held until the window removes them, the buttons' hit test,
// and the shared text colours.
#pragma once
#include <string>

#include "eng/Label.h"
#include "eng/Sprite.h"
#include "eng/Types.h"

namespace window {

extern const eng::Color4B kLightText;  // (249, 249, 235)
extern const eng::Color4B kDarkText;   // (64, 55, 65)
extern const eng::Vec2 kMiddleLeft;
extern const eng::Vec2 kMiddleRight;
extern const eng::Vec2 kMiddleTop;
extern const eng::Vec2 kCentre;

// A sprite by picture or atlas frame name, a child of the main scene layer
// at global z, retained by the window.
eng::Sprite* AddSprite(const std::string& image, float x, float y, float globalZ,
                       const eng::Vec2& anchor = kCentre);
// A "font.ttf" label, a child of the main scene layer at global z, retained.
eng::Label* AddLabel(const std::string& text, float size, float x, float y, const eng::Vec2& anchor,
                     float globalZ, const eng::Color4B& colour = kLightText);
// Takes the node off the scene with clean-up, drops the window's reference
// and clears the pointer; nothing once it is gone.
void Remove(eng::Node* node);
template <typename T>
void Remove(T*& node) {
    Remove(static_cast<eng::Node*>(node));
    node = nullptr;
}
// The button's touch rectangle, shrunk or grown by fx and fy, holds p.
bool Hit(const eng::Sprite* button, const eng::Vec2& p, float fx, float fy);
// The last of n buttons whose rectangle holds p, or none when no one does.
int HitIndex(eng::Sprite* const* buttons, int n, const eng::Vec2& p, float fx, float fy, int none);
// The font height correction of the current language, added to label y.
float FontDiff();

}  // namespace window
