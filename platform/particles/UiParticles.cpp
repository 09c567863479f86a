/*
 * Turns the particles of the system on the same node into quads of a canvas mesh, one quad for
 * each particle. The system is looked up anew on every call, so this class holds no pointer to it
 * that could go stale. While enabled, the graphic enters itself in the system's `shownBy`.
 */
#include "platform/particles/UiParticles.h"

#include "platform/particles/Quads.h"
#include "platform/scene/ComponentType.h"

namespace Platform {

DEFINE_COMPONENT(UiParticles)

ParticleSystem* UiParticles::System() const {
    return Owner().Get<ParticleSystem>();
}

void UiParticles::Play() {
    if (ParticleSystem* const system = System())
        system->Play();
}

void UiParticles::Stop(StopBehavior behavior) {
    if (ParticleSystem* const system = System())
        system->Stop(behavior);
}

void UiParticles::OnEnable() {
    if (ParticleSystem* const system = System())
        system->shownBy = this;
    Graphic::OnEnable();
}

void UiParticles::OnDisable() {
    // Another graphic may have entered itself since, so the entry is cleared only while it is
    // still this one's.
    if (ParticleSystem* const system = System(); system && system->shownBy == this)
        system->shownBy = nullptr;
    Graphic::OnDisable();
}

const Texture* UiParticles::MainTexture() const {
    const ParticleSystem* const system = System();
    return system ? system->DrawnTexture() : nullptr;
}

void UiParticles::Fill(UiMesh& mesh) const {
    const ParticleSystem* const system = System();
    if (!system)
        return;
    const bool inWorld = system->space == SimulationSpace::World;
    static constexpr std::array<Vec2, 4> shares{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    for (const Particle& particle : system->Particles()) {
        // The mesh is in the node's space, so particles simulated in the world are brought back
        // into it first.
        const Vec3 center = inWorld ? Owner().ToLocal(particle.position) : particle.position;
        // The fixed x and y axes keep each quad flat in the node's plane, whichever way a camera
        // looks.
        const auto corners = QuadCorners(center, {1, 0, 0}, {0, 1, 0}, system->SizeOf(particle), particle.rotation);
        const auto uvs = QuadUvs(system->UvOf(particle));
        const Color shade = system->ColorOf(particle) * color;
        std::array<uint32_t, 4> made{};
        for (size_t corner = 0; corner < 4; ++corner)
            made[corner] = mesh.AddVertex(corners[corner], uvs[corner], shade, shares[corner]);
        mesh.AddQuad(made[0], made[1], made[2], made[3]);
    }
}

}  // namespace Platform
