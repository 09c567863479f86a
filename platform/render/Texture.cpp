/*
 * Turns stored values into textures and manages the copy of their pixels in memory, which may go
 * after an upload. Reading and editing both pass through `ReadIfWanted`, which fetches missing
 * bytes again if the texture has a `Rereader`; `hostPixels` then throws if they are still gone. An
 * edit also cuts the tie to the stored content. `Edit` and `Paste` leave different marks for the
 * next upload: a cleared `uploadedWith`, or a range of rows.
 */
#include "platform/render/Texture.h"

#include "platform/base/MathCodec.h"
#include "platform/render/StoredBytes.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/scene/AssetKind.h"

namespace Platform {

namespace {

// A texture of content can let its pixels go while nothing draws it.
constexpr AssetKind textureKind = [] {
    AssetKind kind = assetKindOf<Texture>;
    kind.letUnusedBytesGo = [](Asset& asset) { return GlTextures::LetUnsentPixelsGo(static_cast<Texture&>(asset)); };
    kind.letIdleCopyGo = [](Asset& asset) {
        return GlTextures::LetIdleCopyGo(static_cast<Texture&>(asset), GlDevice::IdleBefore());
    };
    kind.readBackBeforeClosing = [](Asset& asset) { GlTextures::ReadBackUnsentPixels(static_cast<Texture&>(asset)); };
    return kind;
}();

}  // namespace

REGISTER(AssetKind, textureKind)

Value Texture::Store(const Pixels& pixels, Sampling sampling) {
    Value stored;
    stored["size"] = ToValue(pixels.size);
    stored["format"] = ToValue(pixels.format);
    stored["filter"] = ToValue(sampling.filter);
    stored["wrap"] = ToValue(sampling.wrap);
    stored["pixels"] = StoreBytes(pixels.bytes);
    return stored;
}

namespace {

/// The size and the format, checked against the stored bytes, which are not copied.
Pixels ShapeOf(const Value& stored) {
    Pixels pixels;
    ReadValue(pixels.size, stored.At("size"));
    ReadValue(pixels.format, stored.At("format"));
    const Value& bytes = stored.At("pixels");
    // The size is tested first, so that no negative number enters the product, and the type before
    // the text is read. With 16 bytes in a row and 2 rows, exactly 32 bytes are accepted.
    if (pixels.size.x < 1 || pixels.size.y < 1 || !bytes.IsText() ||
        bytes.AsText().size() != pixels.BytesPerRow() * pixels.size.y)
        stored.Fail("the pixels do not fit the texture's size");
    return pixels;
}

Sampling SamplingOf(const Value& stored) {
    return {FromValue<TextureFilter>(stored.At("filter")), FromValue<TextureWrap>(stored.At("wrap"))};
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view name, const Value& stored, AssetSource& assets) {
    // Empty when the source cannot read the texture again; then the pixels read now are the only
    // ones it gets.
    Rereader again = RereaderOf(assets, kind, name);
    if (!again)
        return FromStored(stored);
    // The pixels that came with the stored value are kept: most are drawn soon, and reading them again costs as
    // much as the first reading did.
    Pixels pixels = ShapeOf(stored);
    pixels.bytes = LoadBytes<uint8_t>(stored.At("pixels"));
    auto texture = std::make_shared<Texture>(std::move(again), std::move(pixels), SamplingOf(stored));
    texture->LetPixelsGoOnceUploaded();
    return texture;
}

std::shared_ptr<Texture> Texture::FromStored(const Value& stored) {
    Pixels pixels = ShapeOf(stored);
    pixels.bytes = LoadBytes<uint8_t>(stored.At("pixels"));
    auto texture = std::make_shared<Texture>(std::move(pixels), SamplingOf(stored));
    texture->LetPixelsGoOnceUploaded();
    return texture;
}

Texture::Texture(Pixels pixels, Sampling sampling) : sampling(sampling), pixels(std::move(pixels)) {}

Texture::Texture(Rereader stored, Pixels pixels, Sampling sampling)
    : sampling(sampling), pixels(std::move(pixels)), stored(std::move(stored)) {}

void Texture::ReadIfWanted() const {
    // Without a `Rereader` this returns even when the bytes are gone, and leaves it to the callers
    // to check `hostPixels`.
    if (!stored || !pixels.bytes.empty())
        return;
    const std::optional<Value> read = stored();
    if (!read)
        throw DataError("the texture's bundle was closed before its pixels were read");
    const Pixels shape = ShapeOf(*read);
    // `Size` has been answering from the old shape all along, so bytes of another shape must not
    // slip in. The check comes before the assignment: when it throws, the texture is as it was.
    if (shape.size != pixels.size || shape.format != pixels.format)
        read->Fail("the texture's pixels are not of the size they had when it was loaded");
    pixels.bytes = LoadBytes<uint8_t>(read->At("pixels"));
    hostPixels.Refilled();
}

void Texture::ReadForEdit() {
    ReadIfWanted();
    // Only after the read, which needs it. From here on a new read cannot overwrite the edit, and
    // if the read throws, the texture can still try again.
    stored = {};
}

const Pixels& Texture::GetPixels() const {
    ReadIfWanted();
    hostPixels.CheckThere("the pixels of this texture are on the GPU alone, and cannot be read");
    return pixels;
}

Pixels& Texture::Edit() {
    ReadForEdit();
    hostPixels.CheckThere("the pixels of this texture are on the GPU alone, and cannot be edited");
    uploadedWith.reset();
    return pixels;
}

void Texture::Paste(const Pixels& picture, Int2 place) {
    ReadForEdit();
    hostPixels.CheckThere("the pixels of this texture are on the GPU alone, and cannot be edited");
    pixels.Paste(picture, place);
    // No rows changed, and an empty range must not widen the one that is waiting.
    if (picture.size.y <= 0)
        return;
    const Int2 rows(place.y, place.y + picture.size.y);
    // One range covers all pastes since the last upload, with the rows between them: after rows 10
    // to 20, a paste 4 rows high at 30 makes it 10 to 34. An empty range is replaced, as its zeros
    // would otherwise draw in row 0.
    changedRows =
        changedRows.x < changedRows.y ? Int2(std::min(changedRows.x, rows.x), std::max(changedRows.y, rows.y)) : rows;
}

}  // namespace Platform
