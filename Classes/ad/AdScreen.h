// Design units to the device pixels that the host places its ad views in:
// a top-left origin on the frame (the drawing surface), against the
// engine's window size in design units.
#pragma once

namespace tavin {

class AdScreen {
public:
    struct PixelRect {
        int x, y, width, height;
    };

    // The pixel row of a design y, over the whole frame height.
    static float iconRowPixelY(float y);
    // The pixel column of a design x, over the whole frame width.
    static float iconColumnPixelX(float x);
    // A rectangle in the letterboxed design area: the left band is skipped,
    // the area is centred vertically, each value truncated.
    static PixelRect triggerRect(float x, float y, float width, float height);
};

}  // namespace tavin
