/// A picture that shaders read. The uv (0, 0) is its bottom left corner.
#pragma once

#include "platform/base/HostCopy.h"
#include "platform/render/GpuUse.h"
#include "platform/render/Pixels.h"
#include "platform/render/gl/GlObject.h"
#include "platform/scene/Asset.h"
#include "platform/scene/RereadingSource.h"

namespace Platform {

/// `Mipmaps` also stays smooth when it is drawn much smaller than it is.
ENUM(TextureFilter, Nearest = 0, Linear = 1, Mipmaps = 2);
ENUM(TextureWrap, Clamp = 0, Repeat = 1);

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;

    bool operator==(const Sampling&) const = default;
};

class Texture : public Asset {
public:
    static constexpr std::string_view kind = "texture";

    /// What an importer stores for `Load`.
    static Value Store(const Pixels& pixels, Sampling sampling = {});
    /// From a source that can read it again, the pixels are read again whenever they are wanted after an upload let
    /// them go: to be edited or read, or drawn once the GL context was lost. Throws `DataError`.
    static std::shared_ptr<Texture> Load(std::string_view name, const Value& stored, AssetSource& assets);
    /// As `Load` from a source that cannot read again: the pixels are read at once. Throws `DataError`.
    static std::shared_ptr<Texture> FromStored(const Value& stored);

    explicit Texture(Pixels pixels, Sampling sampling = {});
    /// Of content that reads its pixels again from `stored` when they are wanted and gone; `pixels` may hold none yet.
    Texture(Rereader stored, Pixels pixels, Sampling sampling);

    Int2 Size() const { return pixels.size; }
    /// Without bytes for a `RenderTexture`. Throws `std::logic_error` once the GPU alone holds them (`KeepsPixels`),
    /// for their size would still promise bytes that are gone.
    const Pixels& GetPixels() const;
    /// The change shows from the next draw on, which sends the whole picture again. Do not keep the reference.
    /// Throws `std::logic_error` once the pixels are with the GPU alone. Content that can be read again is read, and
    /// its edits are its own from then on.
    Pixels& Edit();
    /// Copies a picture of the same format here, with its bottom left corner at `place`. Unlike `Edit`, the next draw
    /// sends only the rows that changed. Throws as `Edit` does, and as `Pixels::Paste` does.
    void Paste(const Pixels& picture, Int2 place);
    /// A texture of content lets its pixels go once they are on the GPU, for nothing reads or edits them again, and
    /// they would otherwise be kept twice; one that is made at run time keeps them, unless it is told otherwise.
    bool KeepsPixels() const { return hostPixels.Keeps(); }
    /// For a texture made at run time that nothing reads or edits once it is drawn: it lets its pixels go at its next
    /// upload, as one of content does.
    void LetPixelsGoOnceUploaded() { hostPixels.LetGoOnceUploaded(); }

    Sampling sampling;

protected:
    /// Without pixels in memory.
    explicit Texture(Int2 size) { pixels.size = size; }

private:
    friend class GlTextures;

    /// Reads the pixels of content that reads them when wanted, if they are not in memory. Throws `DataError`.
    void ReadIfWanted() const;
    /// For an edit: the pixels are read, and the texture reads them no more.
    void ReadForEdit();

    // Mutable because the upload, which may let the bytes go, works on a texture that is drawn and so const.
    mutable Pixels pixels;
    /// Only the bytes go; the size and the format stay.
    HostCopy hostPixels;
    mutable GlObject object{GlObject::Kind::Texture};
    mutable std::optional<Sampling> uploadedWith;
    mutable GpuUse lastUse;
    /// Empty for a texture whose pixels are kept in memory until an upload lets them go.
    Rereader stored;
    /// The rows that `Paste` changed since the last upload, from the first to one past the last; empty when none.
    mutable Int2 changedRows{};
};

}  // namespace Platform
