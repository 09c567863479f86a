/// A texture that cameras and blits draw into.
#pragma once

#include "platform/render/Texture.h"

#include <memory>

namespace Platform {

struct TargetFormat {
    Int2 size{1};
    /// Whether it has a depth and stencil buffer, which a camera needs and a blit does not.
    bool depth = false;
    /// More than one smooths edges.
    int samples = 1;
    /// Holds nothing but depth, for a `sampler2DShadow`.
    bool shadowMap = false;

    bool operator==(const TargetFormat&) const = default;
};

class RenderTexture final : public Texture {
public:
    /// One from the stage's pool, with whatever was last drawn into it and the default sampling. Once the pool is warm
    /// this allocates nothing.
    static std::shared_ptr<RenderTexture> GetTemporary(TargetFormat format);
    /// Gives it back, even if a material still refers to it, and empties the pointer. Null is ignored. One that is
    /// simply dropped by all its holders also returns to the pool.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture>& texture);
    /// As `ReleaseTemporary`, but the pool lets it go at once, where it would keep it for 120 drawn frames in case it
    /// is asked for again: for a target that is seldom needed, such as the still of a frozen view.
    static void FreeTemporary(std::shared_ptr<RenderTexture>& texture);

    /// Each side is at least one pixel.
    explicit RenderTexture(TargetFormat format);

    const TargetFormat& Format() const { return format; }
    /// What has been drawn into it. Slow. Without a GL context it is all zeros.
    Pixels Read();

private:
    friend class GlTextures;

    TargetFormat format;
    mutable GlObject framebuffer{GlObject::Kind::Framebuffer};
    mutable GlObject depthBuffer{GlObject::Kind::Renderbuffer};
    // With several samples, drawing goes to these and is then resolved into the texture.
    mutable GlObject sampledFramebuffer{GlObject::Kind::Framebuffer};
    mutable GlObject sampledColors{GlObject::Kind::Renderbuffer};
    mutable bool unresolved = false;
};

/// Where temporaries wait between uses. What has not been asked for in 120 drawn frames, or in 120 frames of the stage
/// with a drawn frame since, is freed: a window draws every frame, a run without one seldom.
class RenderTexturePool {
public:
    std::shared_ptr<RenderTexture> Take(TargetFormat format);
    /// One that is not kept is freed once its other holders let it go.
    void Return(const RenderTexture& texture, bool keep = true);
    /// Called after each drawn frame.
    void Age();

    int TakenCount() const;
    int Count() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        bool IsTaken() const { return taken && texture.use_count() > 1; }

        std::shared_ptr<RenderTexture> texture;
        bool taken = false;
        int idleFrames = 0;
        /// The stage's frame when it was last taken.
        int64_t takenFrame = 0;
    };

    std::vector<Entry> entries;
};

}  // namespace Platform
