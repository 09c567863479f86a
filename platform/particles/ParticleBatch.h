/// The particle systems that are drawn together, in one call: those marked `batched` that share a layer, a material,
/// a picture and a blend. Each system still moves, fades and is culled by itself; the batch only gathers the quads of
/// those in view into one buffer.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/render/Geometry.h"
#include "platform/render/Shader.h"
#include "platform/render/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {

class Material;
class ParticleSystem;
class Texture;

class ParticleBatch final : public Tracked, public IDrawable {
public:
    struct Key {
        int layer = 0;
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        std::optional<Blend> blend;
        bool operator==(const Key&) const = default;
    };

    explicit ParticleBatch(const Key& key) : key(key) {}

    /// What a system would be drawn with now.
    static Key KeyOf(const ParticleSystem& system);

    const Key& GetKey() const { return key; }
    /// Those that joined and are still enabled; one that died without leaving reads as null.
    std::span<const Ref<ParticleSystem>> Members() const { return members; }

    std::optional<DrawOrder> OrderIn(const View& view) const override;
    void Draw(const View& view) override;

private:
    friend class ParticleBatches;

    Key key;
    std::vector<Ref<ParticleSystem>> members;
    /// The members drawn by the last call, from far to near.
    std::vector<std::pair<float, ParticleSystem*>> shown;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Geometry geometry;
};

/// The stage's batches, one for each key that a batched system has had: `Stage::Current().Get<ParticleBatches>()`.
class ParticleBatches {
public:
    /// Finds or makes the batch of the system as it is now, and adds the system to it.
    ParticleBatch& Join(ParticleSystem& system);
    void Leave(ParticleSystem& system, ParticleBatch& batch);

    std::span<const std::unique_ptr<ParticleBatch>> All() const { return batches; }

private:
    std::vector<std::unique_ptr<ParticleBatch>> batches;
};

}  // namespace Platform
