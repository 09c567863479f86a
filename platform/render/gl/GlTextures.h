/// The GL side of textures and render textures. There must be a context.
#pragma once

#include "platform/render/RenderTexture.h"

namespace Platform {

class GlTextures {
public:
    /// Brings the texture up to date and binds it to the active unit.
    static void Bind(const Texture& texture);
    static void BindAsTarget(const RenderTexture& target);

    // These leave the target as it is.
    static Pixels Read(const RenderTexture& source);
    static void Copy(const RenderTexture& source, const RenderTexture& target, Int2 place);
    static void CopyToWindow(const RenderTexture& source, Int2 windowSize);

    /// For content that has not been sent to the GPU since it was loaded: its pixels go until it is drawn or read,
    /// when they are read again from its bundle. So a picture that a menu refers to, but that no screen has shown yet,
    /// holds nothing. Returns the bytes let go, none for a texture that was drawn, edited or cannot read again.
    static size_t LetUnsentPixelsGo(const Texture& texture);
    /// Before its bundle closes: reads back what `LetUnsentPixelsGo` let go, for it could not be read later.
    static void ReadBackUnsentPixels(const Texture& texture);
    /// For content whose GPU copy is its only one, which its bundle can give again, and which has not been drawn since
    /// `before`: the GPU lets it go, and the next draw reads and sends it again. Returns the bytes let go.
    static size_t LetIdleCopyGo(const Texture& texture, GpuUse before);
    /// Whether a texture has read its pixels again to be drawn since the last call.
    static bool TakeRereads() { return std::exchange(reread, false); }

private:
    static void Upload(const Texture& texture);
    /// Sends the rows that were pasted since the last upload.
    static void UploadRows(const Texture& texture);
    /// Sets the bound texture's sampling on what the GPU has.
    static void Resample(const Texture& texture);
    static void Allocate(const RenderTexture& target);
    /// Returns the framebuffer that holds the finished picture.
    static uint32_t Resolve(const RenderTexture& source);

    static inline bool reread = false;
};

}  // namespace Platform
