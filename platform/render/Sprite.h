/// A picture for the UI or a particle: a region of a texture, which is usually an atlas.
#pragma once

#include "platform/render/Texture.h"

#include <memory>

namespace Platform {

/// In the texture's pixels.
struct SpriteRegion {
    /// Empty stands for the whole texture.
    Rect rect;
    /// Left, bottom, right and top: the rim that keeps its size when the sprite is drawn sliced.
    Vec4 border{};
    /// How many pixels make one unit of a canvas.
    float pixelsPerUnit = 1;
    /// Whether every pixel inside the border, and the ring of pixels around that middle which smoothing reads, is
    /// wholly opaque: then the middle of the sprite drawn sliced hides whatever lies under it.
    bool opaqueInside = false;
};

class Sprite : public Asset {
public:
    static constexpr std::string_view kind = "sprite";

    /// What an importer stores for `Load`.
    static Value Store(std::string_view textureName, const SpriteRegion& region = {});
    static std::shared_ptr<Sprite> Load(std::string_view name, const Value& stored, AssetSource& assets);

    explicit Sprite(std::shared_ptr<Texture> texture, SpriteRegion region = {});

    /// Never null.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    const SpriteRegion& Region() const { return region; }
    Rect Uv() const;
    // In canvas units.
    Vec2 Size() const { return region.rect.size / region.pixelsPerUnit; }
    Vec4 Border() const { return region.border / region.pixelsPerUnit; }

private:
    std::shared_ptr<Texture> texture;
    SpriteRegion region;
};

}  // namespace Platform
