/*
 * Moves pixels between memory and GL for textures and render textures. `Bind` sends a plain
 * texture whole, sends only its changed rows, or just updates its sampling, and stamps its last
 * use for `LetIdleCopyGo`. Render textures are made by `Allocate` when first needed. With
 * multisampling they are drawn into one framebuffer, and `Resolve` copies the result into a
 * second, whose texture can be sampled.
 */
#include "platform/render/gl/GlTextures.h"

#include "platform/base/Log.h"
#include "platform/render/gl/GlDevice.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Platform {
namespace {

GLint Query(GLenum what) {
    GLint answer = 0;
    glGetIntegerv(what, &answer);
    return answer;
}

/// Puts the target back when it goes.
class TargetKeeper {
public:
    // `GL_FRAMEBUFFER` sets both bindings, so the read framebuffer ends up the same as the draw
    // one.
    ~TargetKeeper() { glBindFramebuffer(GL_FRAMEBUFFER, target); }

private:
    GLint target = Query(GL_DRAW_FRAMEBUFFER_BINDING);
};

void Transfer(GLuint source, Int2 sourceSize, GLuint target, Int2 place, Int2 size) {
    const TargetKeeper keeper;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // The scissor rectangle would clip the blit, so the test is turned off, and it stays off
    // afterwards.
    glDisable(GL_SCISSOR_TEST);
    // Equal sizes need no filtering; 320 x 180 onto 1280 x 720 is blended linearly.
    glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, place.x, place.y, place.x + size.x, place.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == sourceSize ? GL_NEAREST : GL_LINEAR);
}

// The framebuffer must be bound already. One sample or fewer asks for plain storage, and more are
// capped: 8 where the GPU allows 4 gives 4. Colours and depth thus get equal counts, which a
// complete framebuffer needs.
void AttachBuffer(GlObject& buffer, GLenum attachment, GLenum storage, const TargetFormat& format) {
    const int samples = format.samples > 1 ? std::min(format.samples, Query(GL_MAX_SAMPLES)) : 0;
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void ApplySampling(Sampling sampling, bool hasMipmaps) {
    const GLint filter = sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // A mipmap filter on a texture without its smaller levels would leave it incomplete, and it
    // would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void GlTextures::Bind(const Texture& texture) {
    if (const auto* const target = dynamic_cast<const RenderTexture*>(&texture)) {
        Resolve(*target);
        glBindTexture(GL_TEXTURE_2D, texture.object.Id());
        ApplySampling(texture.sampling, false);
        return;
    }
    texture.lastUse = GlDevice::currentUse;
    // `uploadedWith` survives a lost context, so the object has to exist as well.
    const bool uploaded = texture.object.Exists() && texture.uploadedWith;
    reread = reread || (!uploaded && texture.stored && texture.pixels.bytes.empty());
    if (!uploaded)
        try {
            texture.ReadIfWanted();
        } catch (const DataError& error) {
            // Its bundle was closed, or changed, while something still showed it: it shows nothing, and says so
            // each time it is sent to the GPU, which is once unless the GL context is lost.
            Log::Error("A texture shows nothing: {}", error.what());
            texture.pixels.bytes.assign(texture.pixels.BytesPerRow() * texture.pixels.size.y, 0);
            texture.hostPixels.Refilled();
        }
    if (!uploaded && texture.hostPixels.IsGone())
        throw std::logic_error("a texture lost its GL context, and its pixels are gone");
    glBindTexture(GL_TEXTURE_2D, texture.object.Id());
    // One branch is enough: both kinds of upload also apply the sampling, and a whole upload
    // covers the changed rows.
    if (!uploaded)
        Upload(texture);
    else if (texture.changedRows.x < texture.changedRows.y)
        UploadRows(texture);
    else if (texture.uploadedWith != texture.sampling)
        Resample(texture);
}

size_t GlTextures::LetUnsentPixelsGo(const Texture& texture) {
    if (!texture.stored || texture.uploadedWith || texture.hostPixels.IsGone())
        return 0;
    const size_t bytes = texture.pixels.bytes.size();
    // Swapping with an empty vector gives the memory back, which `clear` need not do. The size in
    // `pixels` stays.
    std::vector<uint8_t>().swap(texture.pixels.bytes);
    return bytes;
}

size_t GlTextures::LetIdleCopyGo(const Texture& texture, GpuUse before) {
    if (!texture.stored || !texture.uploadedWith || !texture.hostPixels.IsGone() || !texture.object.Exists() ||
        !texture.lastUse.Before(before))
        return 0;
    texture.object = GlObject(GlObject::Kind::Texture);
    texture.uploadedWith.reset();
    const Pixels& pixels = texture.pixels;
    // Worked out from the size, since the bytes are no longer in memory. A mipmapped 256 x 128
    // texture with four bytes per pixel has 131072 here, and 174762 is returned.
    const size_t bytes = static_cast<size_t>(pixels.size.x) * static_cast<size_t>(pixels.size.y) *
                         (pixels.format == PixelFormat::Alpha ? 1 : 4);
    // The smaller levels of a mipmapped texture add a third.
    return texture.sampling.filter == TextureFilter::Mipmaps ? bytes * 4 / 3 : bytes;
}

void GlTextures::ReadBackUnsentPixels(const Texture& texture) {
    if (!texture.hostPixels.IsGone())  // what the GPU alone holds is read only after a lost context
        texture.ReadIfWanted();
}

void GlTextures::BindAsTarget(const RenderTexture& target) {
    Allocate(target);
    // Set before anything is drawn: from here on the samples may be newer than the texture.
    target.unresolved = target.format.samples > 1;
    glBindFramebuffer(GL_FRAMEBUFFER, (target.unresolved ? target.sampledFramebuffer : target.framebuffer).Id());
}

Pixels GlTextures::Read(const RenderTexture& source) {
    Pixels pixels(source.Size());
    // `Resolve` runs first, as the argument, since it may itself rebind the read framebuffer.
    // Multisampled pixels cannot be read directly.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolve(source));
    glReadPixels(0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

void GlTextures::Copy(const RenderTexture& source, const RenderTexture& target, Int2 place) {
    // Samples can be resolved straight into another texture, but only onto the same pixels.
    const GLuint from = source.unresolved && place == Int2(0) ? source.sampledFramebuffer.Id() : Resolve(source);
    Transfer(from, source.Size(), Resolve(target), place, source.Size());
}

void GlTextures::CopyToWindow(const RenderTexture& source, Int2 windowSize) {
    Transfer(Resolve(source), source.Size(), 0, Int2(0), windowSize);
}

void GlTextures::Upload(const Texture& texture) {
    const Pixels& pixels = texture.pixels;
    const bool alpha = pixels.format == PixelFormat::Alpha;
    // Rows are sent without padding; the default alignment of 4 would expect an alpha row of 5
    // bytes to take 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, pixels.size.x, pixels.size.y, 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.bytes.data());
    // An alpha picture is stored in the red channel alone. The swizzle makes shaders read it as
    // white with that alpha.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);

    texture.changedRows = {};
    Resample(texture);
    texture.hostPixels.Uploaded(texture.pixels.bytes);
}

void GlTextures::UploadRows(const Texture& texture) {
    const Pixels& pixels = texture.pixels;
    // The range is half open: (3, 7) sends the four rows 3 to 6, and an equal pair means no
    // change.
    const Int2 rows = texture.changedRows;
    const bool alpha = pixels.format == PixelFormat::Alpha;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, pixels.size.x, rows.y - rows.x, alpha ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.Row(rows.x).data());
    texture.changedRows = {};
    // Smaller levels are made again from the whole of the first.
    Resample(texture);
}

void GlTextures::Resample(const Texture& texture) {
    // The smaller levels come from the GPU's own copy, so a texture without pixels in memory can take them too.
    const bool mipmaps = texture.sampling.filter == TextureFilter::Mipmaps;
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(texture.sampling, mipmaps);
    // Marks the texture as uploaded, and lets `Bind` notice a later change of sampling.
    texture.uploadedWith = texture.sampling;
}

// The framebuffer's existence stands for the whole set. After a lost context all of it reads as
// absent and is made anew. Within one context `glTexStorage2D` must not run twice on a texture,
// for its storage is fixed.
void GlTextures::Allocate(const RenderTexture& target) {
    if (target.framebuffer.Exists())
        return;
    const TargetKeeper keeper;
    const TargetFormat& format = target.format;
    glBindTexture(GL_TEXTURE_2D, target.object.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, format.shadowMap ? GL_DEPTH_COMPONENT16 : GL_RGBA8, format.size.x, format.size.y);
    if (format.shadowMap)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, format.shadowMap ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           target.object.Id(), 0);

    if (format.samples > 1) {
        // This stays bound, so the depth buffer below joins the multisampled colours instead of
        // the texture.
        glBindFramebuffer(GL_FRAMEBUFFER, target.sampledFramebuffer.Id());
        AttachBuffer(target.sampledColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, format);
    }
    if (format.depth)
        AttachBuffer(target.depthBuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, format);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("Cannot draw into a texture of {} x {}", format.size.x, format.size.y));
}

// Samples are copied only if something may have been drawn since the last time. While the sampled
// framebuffer is the current target the mark stays, so the next call copies again.
uint32_t GlTextures::Resolve(const RenderTexture& source) {
    Allocate(source);
    if (source.unresolved) {
        const GLuint sampled = source.sampledFramebuffer.Id();
        Transfer(sampled, source.Size(), source.framebuffer.Id(), Int2(0), source.Size());
        // While it is the target, more may be drawn into it.
        source.unresolved = static_cast<GLuint>(Query(GL_DRAW_FRAMEBUFFER_BINDING)) == sampled;
    }
    return source.framebuffer.Id();
}

}  // namespace Platform
