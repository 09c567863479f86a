/*
 * Stores, loads and builds sprites, each a region of a texture. `Load` reads what `Store` wrote
 * into a `StoredSprite`, and the constructor replaces an empty region, so `Uv` needs no special
 * case.
 */
#include "platform/render/Sprite.h"

#include "platform/scene/AssetKind.h"
#include "platform/scene/SceneCodec.h"

namespace Platform {
namespace {

struct StoredSprite : SpriteRegion {
    std::shared_ptr<Texture> texture;
    FIELDS(texture, rect, border, pixelsPerUnit, opaqueInside)
};

}  // namespace

DEFINE_ASSET_KIND(Sprite)

Value Sprite::Store(std::string_view textureName, const SpriteRegion& region) {
    Value stored;
    stored["texture"] = textureName;
    stored["rect"] = ToValue(region.rect);
    stored["border"] = ToValue(region.border);
    stored["pixelsPerUnit"] = region.pixelsPerUnit;
    if (region.opaqueInside)
        stored["opaqueInside"] = true;
    return stored;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view, const Value& stored, AssetSource& assets) {
    StoredSprite read;
    ContentContext context(assets);
    ReadValue(read, stored, context);
    // The negated comparison refuses NaN as well as zero and less; `Size` and `Border` divide by
    // this number.
    if (!read.texture || !(read.pixelsPerUnit > 0))
        stored.Fail("a sprite needs a texture, and more than 0 pixels per unit");
    return std::make_shared<Sprite>(read.texture, read);
}

Sprite::Sprite(std::shared_ptr<Texture> texture, SpriteRegion region) : texture(std::move(texture)), region(region) {
    // The parameter has been moved from by now, so the test must look at the member.
    if (!this->texture)
        throw std::invalid_argument("A sprite needs a texture");
    if (region.rect.IsEmpty())
        this->region.rect = {{}, this->texture->Size()};
}

Rect Sprite::Uv() const {
    // In a texture of 128 by 64 pixels, a region at (32, 16) of size (64, 32) gives the position
    // (0.25, 0.25) and the size (0.5, 0.5).
    const Vec2 size = texture->Size();
    return {region.rect.position / size, region.rect.size / size};
}

}  // namespace Platform
