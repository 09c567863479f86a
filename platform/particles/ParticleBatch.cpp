/*
 * Gathers the quads of many particle systems into one buffer and draws them with one call.
 * ParticleBatches sorts systems into batches by key and registers each new batch with the
 * renderer. OrderIn and Draw pick members by the same test, so a member whose look has changed
 * since it joined is left out of both. Batches are never removed; one without visible members
 * gives no order.
 */
#include "platform/particles/ParticleBatch.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <bit>

namespace Platform {

// A system without a material gets the plain one, so the key's material can be dereferenced when
// drawing.
ParticleBatch::Key ParticleBatch::KeyOf(const ParticleSystem& system) {
    return {.layer = system.Owner().layer,
            .material = system.material ? system.material.get() : Material::Plain().get(),
            .texture = system.DrawnTexture(),
            .blend = system.blend};
}

std::optional<DrawOrder> ParticleBatch::OrderIn(const View& view) const {
    Bounds all;
    for (const Ref<ParticleSystem>& member : members)
        if (const ParticleSystem* const system = member.Get();
            system && system->DrawnByBatch() && system->ShowsIn(view))
            all.Encapsulate(system->WorldBounds());
    if (all.IsEmpty())
        return std::nullopt;
    return DrawOrder{.order = key.material->order, .position = all.Center()};
}

void ParticleBatch::Draw(const View& view) {
    shown.clear();
    size_t count = 0;
    for (const Ref<ParticleSystem>& member : members)
        if (ParticleSystem* const system = member.Get(); system && system->DrawnByBatch() && system->ShowsIn(view)) {
            // As the queue sorts the transparent things: by how far ahead of the camera their middles lie.
            shown.emplace_back(glm::dot(system->WorldBounds().Center() - view.position, view.forward), system);
            count += system->particles.size();
        }
    if (count == 0)
        return;
    // Far systems are written first, so that nearer ones blend over them: distances 2, 9 and 5 are
    // drawn as 9, 5, 2. Equal distances keep the order of joining.
    std::ranges::stable_sort(shown, std::greater{}, &std::pair<float, ParticleSystem*>::first);

    // The same rooms of a power of two as a system's own, so that a count that wavers costs no memory.
    const size_t room = std::bit_ceil(std::max<size_t>(count, 16));
    // With 20 particles the room is 32 quads, or 128 vertices.
    vertices.resize(room * 4);
    size_t written = 0;
    for (const auto& [distance, system] : shown) {
        const size_t corners = system->particles.size() * 4;
        system->WriteQuads(view, std::span(vertices).subspan(written, corners));
        written += corners;
    }
    // The indices do not depend on the particles, so they only ever grow. Quad 5 adds 20, 21, 22,
    // 20, 22, 23.
    for (auto quad = static_cast<uint32_t>(indices.size() / 6); quad < room; ++quad)
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(quad * 4 + corner);
    geometry.Set(vertices, std::span(indices).first(room * 6));
    // The index count covers only the quads written now; the vertices behind them may be left over
    // from an earlier call.
    Graphics::Draw({.geometry = geometry,
                    .material = *key.material,
                    .indexCount = count * 6,
                    .texture = key.texture,
                    .blend = key.blend});
}

// The caller keeps the returned batch and hands it to Leave. A system must not join twice in
// between, as its quads would then be drawn twice.
ParticleBatch& ParticleBatches::Join(ParticleSystem& system) {
    const ParticleBatch::Key key = ParticleBatch::KeyOf(system);
    auto found = std::ranges::find_if(batches, [&](const auto& batch) { return batch->key == key; });
    if (found == batches.end()) {
        batches.push_back(std::make_unique<ParticleBatch>(key));
        Rendering::Current().Add(batches.back().get());
        found = batches.end() - 1;
    }
    // Drops members that died without leaving, so that they do not pile up.
    std::erase(found->get()->members, nullptr);
    (*found)->members.emplace_back(&system);
    return **found;
}

// Takes the batch that was joined instead of looking it up, because the system's key may have
// changed since.
void ParticleBatches::Leave(ParticleSystem& system, ParticleBatch& batch) {
    std::erase_if(batch.members, [&](const Ref<ParticleSystem>& member) { return !member || member == &system; });
}

}  // namespace Platform
