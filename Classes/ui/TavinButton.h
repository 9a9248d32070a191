// The push button that tavin::Util's button makers return. The engine has
// no widget library, so this is the least a button needs: a picture shown at
// a preferred size (stretched whole, without nine-slice corners), a second
// picture while held, an optional title label and the zoom while held. The
// owner feeds it touches; it reports whether a press ended on it.
#pragma once
#include "eng/Sprite.h"

namespace eng {
class Label;
class Texture2D;
}  // namespace eng

namespace tavin {

class Button : public eng::Sprite {
public:
    // pressed may be null: the normal picture is kept while held.
    static Button* create(eng::Texture2D* normal, eng::Texture2D* pressed, const eng::Size& preferredSize);

    void setTitleLabel(eng::Label* label);  // becomes a child, centred
    eng::Label* getTitleLabel() const { return title; }
    void setZoomOnTouchDown(bool on) { zoomOnTouchDown = on; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown; }
    const eng::Size& getPreferredSize() const { return preferredSize; }
    bool isHighlighted() const { return highlighted; }

    // Points in the parent's space. touchBegan claims a touch on the button;
    // touchEnded returns true when a claimed touch also ends on it.
    bool touchBegan(const eng::Vec2& p);
    bool touchEnded(const eng::Vec2& p);

protected:
    Button() = default;
    ~Button() override;

private:
    void setHighlighted(bool on);
    void fitToPreferredSize(float zoom);

    eng::Texture2D* normalTexture = nullptr;   // retained
    eng::Texture2D* pressedTexture = nullptr;  // retained; may be null
    eng::Label* title = nullptr;               // child
    eng::Size preferredSize;                   // design units
    bool zoomOnTouchDown = true;
    bool highlighted = false;  // a touch began on it and has not ended
};

}  // namespace tavin
