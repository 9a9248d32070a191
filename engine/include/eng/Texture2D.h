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
class GpuTexture;

class Texture2D : public Ref {
public:
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    // Nearest-neighbour ("alias") or linear filtering; the renderer sets the
    // sampler of each draw call from it.
    void setAliasTexParameters() { aliased_ = true; }
    void setAntiAliasTexParameters() { aliased_ = false; }
    bool isAliased() const { return aliased_; }
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return placeholder_; }
    // The copy on the renderer's device; null when there is none.
    GpuTexture* getGpuTexture() const { return gpu_.get(); }
    // The SDL texture when the device is SDL's renderer.
    SDL_Texture* getSDLTexture() const;

    // gpu may be null: the texture then only measures (a label without a renderer).
    Texture2D(std::unique_ptr<GpuTexture> gpu, int width, int height, const std::string& path,
              bool placeholder = false);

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

    // Destroys the device copy of every live Texture2D, leaving the objects
    // without one. The view calls it before its device goes away (there is
    // one device), so that textures still referenced afterwards are not
    // freed twice.
    static void destroyAllGpuTextures();

private:
    ~Texture2D() override;
    std::unique_ptr<GpuTexture> gpu_;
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
