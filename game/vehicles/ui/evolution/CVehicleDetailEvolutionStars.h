/// The strip of a vehicle's five evolution stars. On the vehicle's own card it previews a star (those before it filled,
/// the next one to earn pulsing) and bursts on the star just earned once the evolution dialog has closed; on the cards
/// of other menus it is the short form, shown once the vehicle's evolution is open, with its earned stars filled.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Platform {
class ParticleSystem;
class RectTransform;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CMultiImage;
class CPlayerDataVehicleDecorator;
class CVehicleDetailEvolution;

/// One star: empty or filled, and a pulse for the star that is next to earn.
class CVehicleDetailEvolutionStar final : public Platform::Component {
public:
    void Init();
    /// 0 empty, 1 filled.
    void SetStarImage(int index);
    void SetTweener(bool play);
    Platform::RectTransform& RectTransform() const;
    int ShownImage() const;
    bool IsPulsing() const;

private:
    /// Unset, the multi-image on the star's own node.
    Platform::OptionalRef<CMultiImage> starMI;
    Platform::OptionalRef<OrvelEngine::CTweener> pulseTweener;
    COMPONENT(CVehicleDetailEvolutionStar, Platform::Component, starMI, pulseTweener)
};

/// The burst over a star just earned.
class CVehicleDetailEvolutionStarsParticlePlayer final : public Platform::Component {
public:
    void Init();
    void Play(Platform::Vec3 worldPosition);
    void OnDeactivate();
    void SetActive(bool state) { Owner().SetActive(state); }
    bool IsPlaying() const;

private:
    Platform::Ref<Platform::ParticleSystem> particleExplosion;
    COMPONENT(CVehicleDetailEvolutionStarsParticlePlayer, Platform::Component, particleExplosion)
};

class CVehicleDetailEvolutionStars final : public Platform::Component {
public:
    static constexpr int MaxStars = 5;

    /// On the vehicle's card: the burst hidden, each star ready.
    void InitForVehicleDetail(CVehicleDetailEvolution& evolution);
    void InitNotForVehicleDetailMenu();
    void SetIsInVehicleDetailMenu(bool state) { isInVehicleDetailMenu = state; }
    /// Stars 0 to `activeStars` filled, none while the panel is locked; the previewed star pulses when it is the next
    /// one that the vehicle can earn.
    void SetVehicleDetailStars(int activeStars);
    /// The short form: hidden without a vehicle or before its evolution is open.
    void SetStarsNotInVehicleDetailMenu(const CPlayerDataVehicleDecorator* vehicle);
    /// Once after an evolution, when the dialog has closed: the stars as they now stand, and the burst.
    void AnimateOnEvolve();
    void SetEvolveEffectsReady() { doEvolveEffects = true; }
    void SetAllTweens(bool playing);
    void PlayParticleOnEvolvedStar(int index);
    void OnDeactivate();
    void SetActive(bool state) { Owner().SetActive(state); }

    int FilledStars() const;
    bool EvolveEffectsReady() const { return doEvolveEffects; }
    const std::vector<Platform::Ref<CVehicleDetailEvolutionStar>>& Stars() const { return stars; }
    const CVehicleDetailEvolutionStarsParticlePlayer* ParticlePlayer() const { return particlePlayer.Get(); }

private:
    std::vector<Platform::Ref<CVehicleDetailEvolutionStar>> stars;
    /// Only on the vehicle's card.
    Platform::OptionalRef<CVehicleDetailEvolutionStarsParticlePlayer> particlePlayer;
    COMPONENT(CVehicleDetailEvolutionStars, Platform::Component, stars, particlePlayer)

    CVehicleDetailEvolution* vehicleDetailEvolution = nullptr;
    bool doEvolveEffects = false;
    bool isInVehicleDetailMenu = false;
};

}  // namespace Brinmoor
