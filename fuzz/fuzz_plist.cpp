// The atlas plist reader on any bytes: whatever it accepts gives frames with
// finite geometry, and it never fails hard.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AtlasPlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    eng::AtlasPlist plist = eng::AtlasPlist::parse(xml);
    for (const eng::AtlasFrame& f : plist.frames()) {
        const float values[] = {f.rect.origin.x,      f.rect.origin.y,      f.rect.size.width,
                                f.rect.size.height,   f.offset.x,           f.offset.y,
                                f.originalSize.width, f.originalSize.height};
        for (float v : values) {
            if (!std::isfinite(v))
                std::abort();  // a frame the cache would turn into a sprite with no size
        }
    }
    return 0;
}
