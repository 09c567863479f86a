/// The smog over a block of the city: a pooled object of the city's `Others` pool, placed over the box that encloses a
/// chunk's buildings. Its parts (`CPollutionParticleComponent`) drive the particle systems below them: the more
/// polluted the city and the larger the box, the more smog they emit, and the denser it looks. When the smog is
/// replaced it fades out, and the first part to finish hands the object back.
#pragma once

#include "engine/core/CPoolControllerBase.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/particles/ParticleValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace Platform {
class ParticleSystem;
}

namespace Brinmoor {

class CPollutionParticle;

/// Told once, with the smog object, when its fade-out has ended.
using CPollutionReleaseAction = Platform::Callback<CPollutionParticle&>;

/// One part of a smog object and the particle systems below it.
class CPollutionParticleComponent final : public Platform::Component {
public:
    /// Above this pollution the smog is as dense as it gets.
    static constexpr float FullPollution = 40;
    static constexpr float SimulatedSeconds = 60;
    /// Smog drifts slowly, so its minute ahead is run in steps of a quarter of a second rather than of frames.
    static constexpr float SimulationStep = 0.25f;
    static constexpr float FadeSeconds = 7;

    /// Finds the particle systems below it.
    void Init();
    /// Sizes the emitters to the box (in cells, from its smallest corner to its largest) and sets their rate and
    /// opacity by the pollution.
    void Refresh(float pollution, Platform::Int2 min, Platform::Int2 max);
    /// Each system as it would look after a minute of smog, and playing.
    void Simulate();
    void DisableEmission();
    /// Stops the emission and fades the particles that are alive out, one system after the other; then calls
    /// `onComplete`.
    void FadeOut(Platform::Action onComplete);

    /// How dense the smog is at that pollution, from 0 to 1.
    float DensityAt(float pollution) const;
    /// The emission of a box of `cells` cells at that density, in particles a second.
    float EmissionRateAt(float density, float cells) const;
    /// The share of its opacity that a fade-out has left after `seconds` of it, from 1 down to 0.
    static float FadeFactorAt(float seconds);

    const std::vector<Platform::Ref<Platform::ParticleSystem>>& Systems() const { return particleSystems; }

    /// The emission floor, and the rate of a full chunk of 100 cells at full pollution.
    Platform::RandomRange emission{0, 20};
    /// The particles' opacity at no pollution and at full pollution.
    Platform::RandomRange colorAlfa{0, 1};
    /// Below this pollution the part shows its least emission and opacity.
    float minSpawnParameter = 0;

private:
    Platform::Routine Fade(Platform::Action onComplete);

    COMPONENT(CPollutionParticleComponent, Component, emission, colorAlfa, minSpawnParameter)

    std::vector<Platform::Ref<Platform::ParticleSystem>> particleSystems;
};

class CPollutionParticle final : public Platform::Component, public OrvelEngine::IPoolable {
public:
    void OnPoolInit() override;
    void OnReturnToPool() override {}
    void OnGetFromPool() override {}

    /// Stands the smog over the middle of the box and sets its parts by the pollution; `simulate` shows it as it
    /// would be after a minute rather than starting from nothing.
    void Init(float pollution, Platform::Int2 min, Platform::Int2 max, bool simulate);
    void Simulate();
    /// `onComplete` is called once, when the first of the parts has faded out.
    void FadeOut(CPollutionReleaseAction onComplete);
    void DisableEmission();

    const std::vector<Platform::Ref<CPollutionParticleComponent>>& Parts() const { return parts; }
    bool IsFading() const { return fading; }

private:
    void OnPartFaded();

    COMPONENT(CPollutionParticle, Component)

    std::vector<Platform::Ref<CPollutionParticleComponent>> parts;
    CPollutionReleaseAction releaseAction;
    bool fading = false;
};

}  // namespace Brinmoor
