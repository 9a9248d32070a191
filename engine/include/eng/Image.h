// CPU-side RGBA picture: made from raw pixels and saved as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "eng/Ref.h"

namespace eng {

class Image : public Ref {
public:
    Image() = default;
    // data: width x height pixels, top row first, 8 bits per component, RGBA.
    bool initWithRawData(const unsigned char* data, size_t length, int width, int height,
                         int bitsPerComponent, bool preMultipliedAlpha = false);
    bool initWithImageFile(const std::string& path);
    // isToRGB drops the alpha channel.
    bool saveToFile(const std::string& path, bool isToRGB = true) const;
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<uint8_t>& getData() const { return data_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace eng
