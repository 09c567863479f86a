/*
 * Sizes, pre-runs and fades the particle systems of a pooled smog object. The object collects its
 * parts when the pool sets it up, and each part collects the systems below it; after that, calls
 * on the object are passed on to the parts. A part fades in a routine that spans many frames and
 * reports back through a callback, and the object turns the first such report into its release.
 * Init readies the object for another use after a fade.
 */
#include "game/world/scene/pollution/CPollutionParticle.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CPollutionParticleComponent)
DEFINE_COMPONENT(CPollutionParticle)

void CPollutionParticleComponent::Init() {
    particleSystems.clear();
    // Inactive children count too, so the systems are found even if they are switched off at this
    // moment.
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
        particleSystems.emplace_back(system);
}

float CPollutionParticleComponent::DensityAt(float pollution) const {
    // A pollution of 10 gives 0.25, and 40 or more gives 1. With a threshold of 15 the density
    // jumps from 0 to 0.375 on reaching it.
    return pollution < minSpawnParameter ? 0.0f : std::min(pollution, FullPollution) / FullPollution;
}

float CPollutionParticleComponent::EmissionRateAt(float density, float cells) const {
    // With the default range, density 0.5 over 50 cells gives 0.5 * 0.5 * 20 = 5. `emission.max`
    // is no ceiling: a box of 144 cells at full density emits 28.8.
    return std::max(emission.min, density * (cells / 100.0f) * emission.max);
}

void CPollutionParticleComponent::Refresh(float pollution, Int2 min, Int2 max) {
    const float density = DensityAt(pollution);
    const Vec2 scale(static_cast<float>(max.x - min.x), static_cast<float>(max.y - min.y));
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (!system)
            continue;
        // The emitters lie flat over the block: the node turns their z upwards, so x and y span the ground.
        system->shape.size = Vec3(scale.x, scale.y, 2);
        system->emission.rateOverTime = EmissionRateAt(density, scale.x * scale.y);
        RandomColor& color = system->startColor;
        color.min.a = std::lerp(colorAlfa.min, colorAlfa.max, density);
        color.max.a = std::lerp(colorAlfa.min + 0.05f, colorAlfa.max + 0.05f, density);
    }
}

void CPollutionParticleComponent::Simulate() {
    for (const Ref<ParticleSystem>& system : particleSystems)
        if (system) {
            // Living particles are cleared first, so that the result holds the simulated minute
            // alone, whatever was shown before.
            system->Stop(StopBehavior::StopEmittingAndClear);
            system->Simulate(SimulatedSeconds, SimulationStep);
            system->Play();
        }
}

void CPollutionParticleComponent::DisableEmission() {
    for (const Ref<ParticleSystem>& system : particleSystems)
        if (system)
            system->emission.rateOverTime = 0;
}

float CPollutionParticleComponent::FadeFactorAt(float seconds) {
    // The curve falls late: 0.9375 is left at 3.5 seconds and about 0.46 at 6. Past 7 seconds the
    // difference is negative, hence the floor of 0.
    return std::max(0.0f, 1 - std::pow(seconds / FadeSeconds, 4.0f));
}

void CPollutionParticleComponent::FadeOut(Action onComplete) {
    // Ends a fade still under way together with its callback; two at once would scale the same
    // particles twice.
    StopAllRoutines();
    DisableEmission();
    Start(Fade(std::move(onComplete)));
}

Routine CPollutionParticleComponent::Fade(Action onComplete) {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        // Nothing new is born, so the particles alive now are all that this system fades.
        // Each frame scales the opacity by what the curve lost since the last one, so that a particle stands at its
        // opacity times the curve at any frame rate.
        for (float t = 0; t < FadeSeconds;) {
            co_await NextFrame();
            const float before = FadeFactorAt(t);
            t += Time::Delta();
            // The system may have gone during the wait, so it is tested after each frame; the fade
            // then moves on to the next one.
            if (!system)
                break;
            // From 3.5 to 4.2 seconds the factor is 0.8704 / 0.9375, about 0.93. The step that
            // reaches 7 seconds gives 0, so no opacity is left over.
            const float factor = before > 0 ? FadeFactorAt(t) / before : 0;
            for (Particle& particle : system->Particles())
                particle.startColor.a *= factor;
        }
    }
    onComplete();
}

void CPollutionParticle::OnPoolInit() {
    parts.clear();
    for (CPollutionParticleComponent* part :
         Owner().GetAllInChildren<CPollutionParticleComponent>(Search::IncludeInactive)) {
        part->Init();
        parts.emplace_back(part);
    }
    DisableEmission();
}

void CPollutionParticle::Init(float pollution, Int2 min, Int2 max, bool simulate) {
    // Smog that was returned in the middle of a fade still carries the flag and the callback of
    // its last use.
    fading = false;
    releaseAction = nullptr;
    // Halved as a float, so that an odd sum keeps its half cell: 8 and 13 give 10.5.
    const int sumX = min.x + max.x;
    const int sumZ = min.y + max.y;
    Owner().SetPosition({static_cast<float>(sumX) * 0.5f, 0, static_cast<float>(sumZ) * 0.5f});
    for (const Ref<CPollutionParticleComponent>& part : parts)
        if (part) {
            // Refresh goes first, as the simulated minute has to run with the new size and rate.
            part->Refresh(pollution, min, max);
            if (simulate)
                part->Simulate();
        }
}

void CPollutionParticle::Simulate() {
    for (const Ref<CPollutionParticleComponent>& part : parts)
        if (part)
            part->Simulate();
}

void CPollutionParticle::FadeOut(CPollutionReleaseAction onComplete) {
    fading = true;
    releaseAction = std::move(onComplete);
    for (const Ref<CPollutionParticleComponent>& part : parts)
        if (part)
            part->FadeOut({this, &CPollutionParticle::OnPartFaded});
    // Without parts nothing would report an end, so the release runs within this call.
    if (parts.empty())
        OnPartFaded();
}

void CPollutionParticle::OnPartFaded() {
    if (!fading)
        return;
    // Flag and callback are cleared before the call, since the release gives the object away and
    // later reports must find nothing to do.
    fading = false;
    // Only the first part to finish hands the object back; the others stop with it as it leaves.
    const CPollutionReleaseAction release = std::exchange(releaseAction, nullptr);
    release(*this);
}

void CPollutionParticle::DisableEmission() {
    for (const Ref<CPollutionParticleComponent>& part : parts)
        if (part)
            part->DisableEmission();
}

}  // namespace Brinmoor
