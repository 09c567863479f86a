/*
 * Lends render textures out of a pool that belongs to the stage and takes them back for reuse.
 * `Take` hands out a free entry of the same format or makes one, and `Return` marks it free or
 * drops it. `Age` counts how long entries lie idle and frees the old ones.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/Graphics.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"

namespace Platform {
namespace {

constexpr int maxIdleFrames = 120;

// `Take` compares tidied formats too: a request for 0 samples would otherwise never match the
// texture with 1 that it was given before.
TargetFormat Tidied(TargetFormat format) {
    format.size = glm::max(format.size, 1);
    format.samples = std::max(format.samples, 1);
    return format;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(TargetFormat format) {
    return Stage::Current().Get<RenderTexturePool>().Take(format);
}

namespace {

void GiveBack(std::shared_ptr<RenderTexture>& texture, bool keep) {
    RenderTexturePool* const pool = Stage::Exists() ? Stage::Current().Find<RenderTexturePool>() : nullptr;
    if (texture && pool)
        pool->Return(*texture, keep);
    // Emptied last, as `Return` works with the texture it points to, and even when there is no
    // stage or pool to give it to.
    texture = nullptr;
}

}  // namespace

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture>& texture) {
    GiveBack(texture, true);
}

void RenderTexture::FreeTemporary(std::shared_ptr<RenderTexture>& texture) {
    GiveBack(texture, false);
}

RenderTexture::RenderTexture(TargetFormat format) : Texture(Tidied(format).size), format(Tidied(format)) {}

Pixels RenderTexture::Read() {
    return Graphics::IsAvailable() ? GlTextures::Read(*this) : Pixels(Size());
}

std::shared_ptr<RenderTexture> RenderTexturePool::Take(TargetFormat format) {
    auto entry = std::ranges::find_if(
        entries, [&](const Entry& other) { return !other.IsTaken() && other.texture->Format() == Tidied(format); });
    if (entry == entries.end())
        entry = entries.insert(entry, {std::make_shared<RenderTexture>(format)});
    entry->taken = true;
    entry->idleFrames = 0;
    entry->takenFrame = Time::Frame();
    // The last user may have changed the sampling, and the next one expects the default.
    entry->texture->sampling = {};
    return entry->texture;
}

void RenderTexturePool::Return(const RenderTexture& texture, bool keep) {
    for (Entry& entry : entries)
        if (entry.texture.get() == &texture)
            entry.taken = false;
    if (!keep)
        std::erase_if(entries, [&](const Entry& entry) { return entry.texture.get() == &texture; });
}

void RenderTexturePool::Age() {
    const int64_t frame = Time::Frame();
    for (Entry& entry : entries) {
        entry.idleFrames = entry.IsTaken() ? 0 : entry.idleFrames + 1;
        if (entry.IsTaken())
            entry.takenFrame = frame;
    }
    // A taken entry has just had both counts reset, so it stays. One taken at frame 10, then
    // dropped, goes at the next drawing if that is at frame 200, since 190 > 120, though it was
    // idle for one drawn frame only.
    std::erase_if(entries, [frame](const Entry& entry) {
        return entry.idleFrames > maxIdleFrames || frame - entry.takenFrame > maxIdleFrames;
    });
}

int RenderTexturePool::TakenCount() const {
    return static_cast<int>(std::ranges::count_if(entries, &Entry::IsTaken));
}

}  // namespace Platform
