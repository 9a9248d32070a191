// tavin::Button: picture swap, zoom and the press test.
#include "ui/TavinButton.h"

#include "eng/Label.h"
#include "eng/Texture2D.h"

namespace tavin {

namespace {
const float kPressZoom = 1.1f;  // scale while held, relative to the preferred size
}  // namespace

// Gives null when normal is null, so callers must check the result. Otherwise the button comes
// back autoreleased, and whoever keeps it has to retain it or add it to a parent.
Button* Button::create(eng::Texture2D* normal, eng::Texture2D* pressed, const eng::Size& preferredSize) {
    if (!normal)
        return nullptr;
    Button* b = new Button();
    b->init();
    b->normalTexture = normal;
    // The button holds its own reference to both pictures, because the one not on show must
    // survive until the next swap. The destructor gives both back.
    normal->retain();
    b->pressedTexture = pressed;
    if (pressed)
        pressed->retain();
    b->preferredSize = preferredSize;
    b->setTexture(normal);
    b->fitToPreferredSize(1.0f);
    b->autorelease();
    return b;
}

Button::~Button() {
    if (normalTexture)
        normalTexture->release();
    if (pressedTexture)
        pressedTexture->release();
}

void Button::setTitleLabel(eng::Label* label) {
    if (title)
        removeChild(title);
    title = label;
    if (!title)
        return;
    eng::Size size = getContentSize();
    title->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(title);
}

bool Button::touchBegan(const eng::Vec2& p) {
    if (!isVisible() || !getBoundingBox().containsPoint(p))
        return false;
    // The highlight doubles as the record of a claimed touch: touchEnded answers false without it.
    setHighlighted(true);
    return true;
}

bool Button::touchEnded(const eng::Vec2& p) {
    if (!highlighted)
        return false;
    // Dropped before the hit test, so the release is measured at normal zoom and not against the
    // enlarged held picture.
    setHighlighted(false);
    return getBoundingBox().containsPoint(p);
}

void Button::setHighlighted(bool on) {
    highlighted = on;
    // The picture changes before the fit, since the scale is worked out from the content size.
    setTexture(on && pressedTexture ? pressedTexture : normalTexture);
    fitToPreferredSize(on && zoomOnTouchDown ? kPressZoom : 1.0f);
}

// The picture is stretched to the preferred size; a zero size keeps the
// picture's own.
void Button::fitToPreferredSize(float zoom) {
    eng::Size size = getContentSize();
    // A 200 wide picture with a preferred width of 300 gets 1.5, or 1.65 while held at zoom 1.1.
    // Each axis is worked out alone, and a zero on either side gives 1, which also avoids dividing
    // by zero.
    float sx = preferredSize.width > 0.0f && size.width > 0.0f ? preferredSize.width / size.width : 1.0f;
    float sy = preferredSize.height > 0.0f && size.height > 0.0f ? preferredSize.height / size.height : 1.0f;
    setScale(sx * zoom, sy * zoom);
}

}  // namespace tavin
