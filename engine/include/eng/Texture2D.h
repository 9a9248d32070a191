// A GPU texture with its pixel size and filtering mode.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "eng/Ref.h"
#include "eng/Types.h"

struct SDL_Texture;

namespace eng {

class AlphaMap;

class Texture2D : public Ref {
public:
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    // Nearest-neighbour ("alias") or linear filtering.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    bool isAliased() const { return aliased_; }
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return placeholder_; }
    SDL_Texture* getSDLTexture() const { return texture_; }

    // Takes ownership of the SDL texture.
    Texture2D(SDL_Texture* texture, int width, int height, const std::string& path, bool placeholder = false);

    // The part of rect (pixels, y down) outside which every pixel is fully
    // transparent, give or take a pixel; rect itself when the picture's
    // pixels were never looked at (textures not decoded from a file).
    Rect getVisiblePart(const Rect& rect) const;
    // The same part as rectangles side by side that leave out the large
    // empty stretches of a sparse picture (a gate with a rope across the
    // screen); null where they would save little over getVisiblePart.
    // Computed once per rect.
    std::shared_ptr<const std::vector<Rect>> getInkTiles(const Rect& rect) const;
    // Where the picture has ink, from the decoded pixels; the texture keeps it.
    void setAlphaMap(std::unique_ptr<AlphaMap> map);

    // Destroys the SDL texture of every live Texture2D, leaving the objects
    // without one. The view calls it before its renderer goes away (there is
    // one renderer), so that textures still referenced afterwards are not
    // freed twice.
    static void destroyAllSDLTextures();

private:
    ~Texture2D() override;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool aliased_ = false;
    bool placeholder_ = false;
    std::string path_;
    std::unique_ptr<AlphaMap> alpha_;
    using RectKey = std::tuple<float, float, float, float>;
    mutable std::map<RectKey, std::shared_ptr<const std::vector<Rect>>> inkTiles_;
};

}  // namespace eng
