// The nodes of the pop-up windows: creation on the main scene layer, removal
// and the hit test of their buttons.
#include "ui/WindowNodes.h"

#include "eng/Label.h"
#include "eng/Sprite.h"
#include "scene/CGameMain.h"
#include "state/GameManager.h"
#include "util/TavinUtil.h"

namespace window {

const eng::Color4B kLightText(249, 249, 235, 255);
const eng::Color4B kDarkText(64, 55, 65, 255);
// Anchors are fractions of the node's own size: with kMiddleLeft the x passed in is the node's
// left edge, with kMiddleRight its right edge.
const eng::Vec2 kMiddleLeft(0.0f, 0.5f);
const eng::Vec2 kMiddleRight(1.0f, 0.5f);
const eng::Vec2 kMiddleTop(0.5f, 1.0f);
const eng::Vec2 kCentre(0.5f, 0.5f);

namespace {

// Shared last step of AddSprite and AddLabel. The reference taken here belongs to the window and
// is the one Remove releases, so each added node needs exactly one Remove.
void AddToScene(eng::Node* node, float x, float y, float globalZ, const eng::Vec2& anchor) {
    node->retain();
    node->setAnchorPoint(anchor);
    node->setPosition(x, y);
    node->setGlobalZOrder(globalZ);
    // Without a main scene the node is still retained and returned, only not shown.
    if (CGameMain* scene = GameManager::GetInstance()->GetMainScene())
        scene->addChild(node);
}

}  // namespace

eng::Sprite* AddSprite(const std::string& image, float x, float y, float globalZ, const eng::Vec2& anchor) {
    eng::Sprite* sprite = eng::Sprite::create(image);
    AddToScene(sprite, x, y, globalZ, anchor);
    return sprite;
}

eng::Label* AddLabel(const std::string& text, float size, float x, float y, const eng::Vec2& anchor,
                     float globalZ, const eng::Color4B& colour) {
    eng::Label* label = eng::Label::createWithTTF(text, "font.ttf", size);
    label->setTextColor(colour);
    AddToScene(label, x, y, globalZ, anchor);
    return label;
}

void Remove(eng::Node* node) {
    if (!node)
        return;
    // Detached first, while the window's reference still keeps the node alive; the release after
    // it may be the last one.
    node->removeFromParentAndCleanup(true);
    node->release();
}

bool Hit(const eng::Sprite* button, const eng::Vec2& p, float fx, float fy) {
    // A null button is never hit, so arrays with empty places can be passed to HitIndex.
    return button && GameManager::GetSpriteRect(button, fx, fy).containsPoint(p);
}

int HitIndex(eng::Sprite* const* buttons, int n, const eng::Vec2& p, float fx, float fy, int none) {
    int index = none;
    // Runs on after a match so that the later button wins: if buttons 0 and 2 both hold p, the
    // result is 2. With n at 0 the result is none.
    for (int i = 0; i < n; ++i) {
        if (Hit(buttons[i], p, fx, fy))
            index = i;
    }
    return index;
}

float FontDiff() {
    // Read from the stored language at each call: 4 for Chinese, -8 for Korean, otherwise 0.
    return tavin::Util::getFontLocalizeDiffHeight(tavin::Util::getLoacalize());
}

}  // namespace window
