// Text drawn from a TTF font: UTF-8 (Japanese included), line feeds start new
// lines. The text is rendered into a texture at once whenever it, its font,
// size, colour, dimensions, alignment or line height change, so the content
// size is always that of the text as drawn.
#pragma once
#include <string>
#include <vector>

#include "eng/Sprite.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Sprite {
public:
    // fontFile resolves through the search path; a missing font logs once and
    // the label shows nothing (its content size is zero).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);

    // The characters of a UTF-8 text that fontFile, resolved as a label
    // resolves it, has no glyph for: each once, in order of appearance.
    // False when the font cannot be found or opened. A label logs each such
    // character once per font, since it draws a blank box in its place.
    static bool findMissingGlyphs(const std::string& text, const std::string& fontFile,
                                  std::vector<char32_t>& missing);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& color);  // the glyph colour; setColor tints on top
    const Color4B& getTextColor() const { return textColor_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    void setDimensions(float width, float height);  // 0 = as wide/high as the text
    void setHorizontalAlignment(TextHAlignment a);
    void setVerticalAlignment(TextVAlignment a);
    // The distance from one line's top to the next, in points, rounded to
    // whole pixels; 0 or less (the default) takes the font's own line skip,
    // which a face may make taller than its glyphs need.
    void setLineHeight(float height);
    // The pitch the lines are laid at: the one set, else the font's line
    // skip at this size; 0 without a font.
    float getLineHeight() const { return float(pitch_); }
    int getStringNumLines() const { return lines_; }

protected:
    Label();
    ~Label() override;
    void updateTexture();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12.0f;
    Color4B textColor_;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    float lineHeight_ = 0.0f;
    int pitch_ = 0;
    int lines_ = 0;
};

}  // namespace eng
