// Plain value types shared by the whole engine layer: points, sizes,
// rectangles, colours, blend functions and the 2D affine transform.
#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    Vec2() = default;
    Vec2(float ax, float ay) : x(ax), y(ay) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // A zero vector stays zero rather than becoming NaN.
    Vec2 getNormalized() const {
        float l = length();
        return l > 0.0f ? Vec2(x / l, y / l) : Vec2();
    }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges count as inside, as hit tests expect.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    Color3B() = default;
    Color3B(uint8_t ar, uint8_t ag, uint8_t ab) : r(ar), g(ag), b(ab) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    static const Color3B WHITE;
    static const Color3B BLACK;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    Color4B() = default;
    Color4B(uint8_t ar, uint8_t ag, uint8_t ab, uint8_t aa) : r(ar), g(ag), b(ab), a(aa) {}
    Color4B(const Color3B& c, uint8_t aa = 255) : r(c.r), g(c.g), b(c.b), a(aa) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Only the two blend functions the game uses are supported by the renderer.
enum class BlendFactor { ONE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA };
struct BlendFunc {
    BlendFactor src = BlendFactor::SRC_ALPHA;
    BlendFactor dst = BlendFactor::ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // (src alpha, one minus src alpha), the default
    static const BlendFunc ADDITIVE;                 // (src alpha, one)
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    AffineTransform concat(const AffineTransform& parent) const;  // this, then parent
    AffineTransform inverse() const;
    static const AffineTransform IDENTITY;
};

}  // namespace eng
