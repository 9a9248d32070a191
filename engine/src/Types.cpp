// Constants and transform arithmetic of the plain value types.
#include "eng/Types.h"

namespace eng {

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};
const AffineTransform AffineTransform::IDENTITY{};

// Applies this transform first and p second, so the order matters: a move by 10 followed by a
// scale of 2 gives tx = 10 * 2 = 20.
AffineTransform AffineTransform::concat(const AffineTransform& p) const {
    AffineTransform r;
    r.a = a * p.a + b * p.c;
    r.b = a * p.b + b * p.d;
    r.c = c * p.a + d * p.c;
    r.d = c * p.b + d * p.d;
    r.tx = tx * p.a + ty * p.c + p.tx;
    r.ty = tx * p.b + ty * p.d + p.ty;
    return r;
}

// A zero determinant, as from a scale of 0, cannot be inverted and yields IDENTITY, so the result
// does not always undo the transform.
AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0.0f) {
        return IDENTITY;
    }
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The translation is carried back through the inverted linear part: scale 2 with tx 10 gives
    // (0 - 2 * 10) / 4 = -5.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

}  // namespace eng
