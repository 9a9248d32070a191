// The director's frame-statistics overlay: one line of small text at the
// bottom left of the design area, drawn straight in frame pixels after the
// scene. Without a "font.ttf" it draws nothing.
#pragma once
#include <string>

namespace eng {

class Renderer;
class Texture2D;

class StatsOverlay {
public:
    ~StatsOverlay();
    // scale: design units to pixels; left/bottom: the design area's margins in pixels.
    void draw(Renderer* renderer, const std::string& text, float scale, int left, int bottom,
              int frameHeight);

private:
    bool findFont(int pixelSize);
    void remake(Renderer* renderer, const std::string& text);

    std::string fontPath_;
    unsigned framesToNextSearch_ = 0;  // the font is looked for again every second or so
    int pixelSize_ = 0;
    std::string shown_;             // text of texture_
    Texture2D* texture_ = nullptr;  // owned
};

}  // namespace eng
