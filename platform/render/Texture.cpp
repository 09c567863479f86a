#include "platform/render/Texture.h"

#include "platform/base/MathCodec.h"
#include "platform/render/StoredBytes.h"
#include "platform/scene/AssetKind.h"

namespace Platform {

DEFINE_ASSET_KIND(Texture)

Value Texture::Store(const Pixels& pixels, Sampling sampling) {
    Value stored;
    stored["size"] = ToValue(pixels.size);
    stored["format"] = ToValue(pixels.format);
    stored["filter"] = ToValue(sampling.filter);
    stored["wrap"] = ToValue(sampling.wrap);
    stored["pixels"] = StoreBytes(pixels.bytes);
    return stored;
}

std::shared_ptr<Texture> Texture::Load(std::string_view, const Value& stored, AssetSource&) {
    Pixels pixels;
    ReadValue(pixels.size, stored.At("size"));
    ReadValue(pixels.format, stored.At("format"));
    pixels.bytes = LoadBytes<uint8_t>(stored.At("pixels"));
    if (pixels.size.x < 1 || pixels.size.y < 1 || pixels.bytes.size() != pixels.BytesPerRow() * pixels.size.y)
        stored.Fail("the pixels do not fit the texture's size");
    const Sampling sampling{FromValue<TextureFilter>(stored.At("filter")), FromValue<TextureWrap>(stored.At("wrap"))};
    auto texture = std::make_shared<Texture>(std::move(pixels), sampling);
    texture->LetPixelsGoOnceUploaded();
    return texture;
}

Texture::Texture(Pixels pixels, Sampling sampling) : sampling(sampling), pixels(std::move(pixels)) {}

const Pixels& Texture::GetPixels() const {
    hostPixels.CheckThere("the pixels of this texture are on the GPU alone, and cannot be read");
    return pixels;
}

Pixels& Texture::Edit() {
    hostPixels.CheckThere("the pixels of this texture are on the GPU alone, and cannot be edited");
    uploadedWith.reset();
    return pixels;
}

void Texture::Paste(const Pixels& picture, Int2 place) {
    hostPixels.CheckThere("the pixels of this texture are on the GPU alone, and cannot be edited");
    pixels.Paste(picture, place);
    if (picture.size.y <= 0)
        return;
    const Int2 rows(place.y, place.y + picture.size.y);
    changedRows =
        changedRows.x < changedRows.y ? Int2(std::min(changedRows.x, rows.x), std::max(changedRows.y, rows.y)) : rows;
}

}  // namespace Platform
