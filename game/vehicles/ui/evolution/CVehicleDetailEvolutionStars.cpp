/*
 * Fills, pulses and bursts the evolution stars in two modes chosen by which init method is called.
 * On the vehicle's card the strip keeps a pointer to the panel and reads the star, lock and
 * vehicle from it; in the short form that pointer stays unset and the vehicle is passed in. An
 * evolution first raises a flag, and AnimateOnEvolve later spends it, repainting the stars before
 * it starts the burst. One of the init methods must run before the stars are painted, as it
 * readies their images.
 */
#include "game/vehicles/ui/evolution/CVehicleDetailEvolutionStars.h"

#include "engine/core/tweens/CTweener.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolution.h"
#include "game/vehicles/ui/evolution/CVehicleEvolutionPreview.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CVehicleDetailEvolutionStar)
DEFINE_COMPONENT(CVehicleDetailEvolutionStarsParticlePlayer)
DEFINE_COMPONENT(CVehicleDetailEvolutionStars)

// --- one star

void CVehicleDetailEvolutionStar::Init() {
    // The fallback lookup comes first, since without a multi-image SetStarImage does nothing and
    // ShownImage gives -1.
    if (!starMI)
        starMI = Owner().Get<CMultiImage>();
    if (starMI)
        starMI->Init();
    SetTweener(false);
}

void CVehicleDetailEvolutionStar::SetStarImage(int index) {
    if (starMI)
        starMI->SetImage(index);
}

void CVehicleDetailEvolutionStar::SetTweener(bool play) {
    if (!pulseTweener)
        return;
    if (!play) {
        pulseTweener->Stop();
        // A pulse can be stopped at any size, so the scale is set back to 1; otherwise the star
        // would stay slightly too large or small.
        Owner().SetLocalScale(Vec3(1));
    } else if (!pulseTweener->IsTweening()) {
        pulseTweener->Tween();
    }
}

RectTransform& CVehicleDetailEvolutionStar::RectTransform() const {
    return RectTransform::Of(Owner());
}

int CVehicleDetailEvolutionStar::ShownImage() const {
    return starMI ? starMI->ActiveIndex() : -1;
}

bool CVehicleDetailEvolutionStar::IsPulsing() const {
    return pulseTweener && pulseTweener->IsTweening();
}

// --- the burst

void CVehicleDetailEvolutionStarsParticlePlayer::Init() {
    particleExplosion->Stop(StopBehavior::StopEmittingAndClear);
    SetActive(false);
}

// The node is made active and moved before the system plays, so the burst starts at the star.
// Clearing first lets a second burst start afresh while the first still has particles.
void CVehicleDetailEvolutionStarsParticlePlayer::Play(Vec3 worldPosition) {
    SetActive(true);
    Owner().SetPosition(worldPosition);
    particleExplosion->Stop(StopBehavior::StopEmittingAndClear);
    particleExplosion->Play();
}

void CVehicleDetailEvolutionStarsParticlePlayer::OnDeactivate() {
    particleExplosion->Stop(StopBehavior::StopEmittingAndClear);
    SetActive(false);
}

bool CVehicleDetailEvolutionStarsParticlePlayer::IsPlaying() const {
    return Owner().IsActiveSelf() && particleExplosion->IsAlive();
}

// --- the strip

void CVehicleDetailEvolutionStars::InitForVehicleDetail(CVehicleDetailEvolution& evolution) {
    vehicleDetailEvolution = &evolution;
    SetIsInVehicleDetailMenu(true);
    if (particlePlayer)
        particlePlayer->Init();
    for (Ref<CVehicleDetailEvolutionStar>& star : stars)
        star->Init();
}

void CVehicleDetailEvolutionStars::InitNotForVehicleDetailMenu() {
    SetIsInVehicleDetailMenu(false);
    for (Ref<CVehicleDetailEvolutionStar>& star : stars)
        star->Init();
    SetActive(false);
}

// Here activeStars is the index of the last filled star, not a count: 2 fills indexes 0, 1 and 2,
// three stars in all, and -1 fills none. Without a panel the strip counts as locked and stays
// empty.
void CVehicleDetailEvolutionStars::SetVehicleDetailStars(int activeStars) {
    const bool locked = !vehicleDetailEvolution || vehicleDetailEvolution->IsLocked();
    const CPlayerDataVehicleDecorator* owned =
        vehicleDetailEvolution && vehicleDetailEvolution->VehicleDetailMenu()
            ? vehicleDetailEvolution->VehicleDetailMenu()->InspectedVehicleDecorator()
            : nullptr;
    for (size_t index = 0; index < stars.size(); ++index) {
        const int at = int(index);
        stars[index]->SetStarImage(!locked && at <= activeStars ? 1 : 0);
        // No lock is asked about: a vehicle can be evolved only once its evolution is open.
        stars[index]->SetTweener(CVehicleEvolutionPreview::StarPulses(owned, activeStars, at));
    }
}

void CVehicleDetailEvolutionStars::SetStarsNotInVehicleDetailMenu(const CPlayerDataVehicleDecorator* vehicle) {
    const bool shown = vehicle && vehicle->EvolveUnlocked;
    SetActive(shown);
    if (!shown)
        return;
    // This is a count, so the test below is "less than": 3 earned stars fill indexes 0 to 2. The
    // clamp keeps a count outside 0 to 5 within the strip.
    const int filled = std::clamp(vehicle->StarsCount(), 0, MaxStars);
    for (size_t index = 0; index < stars.size(); ++index)
        stars[index]->SetStarImage(int(index) < filled ? 1 : 0);
}

// Does nothing unless SetEvolveEffectsReady was called, so other menus closing cause no burst.
void CVehicleDetailEvolutionStars::AnimateOnEvolve() {
    if (!doEvolveEffects || !vehicleDetailEvolution)
        return;
    SetAllTweens(false);
    const int current = vehicleDetailEvolution->CurrentStarToEvolve();
    // Turns the star number into the index of the last filled star: with star 3 current, index 2
    // is passed and three stars are filled. The tweens are stopped before this, because the call
    // may start the pulse of the next star.
    SetVehicleDetailStars(current - 1);
    if (isInVehicleDetailMenu) {
        const CVehicleDetailMenu* host = vehicleDetailEvolution->VehicleDetailMenu();
        const CPlayerDataVehicleDecorator* owned = host ? host->InspectedVehicleDecorator() : nullptr;
        PlayParticleOnEvolvedStar(
            CVehicleEvolutionPreview::BurstStarIndex(current, owned && owned->HasMaxCapacityEvolved()));
    }
    // Cleared last, and not on the early return, so a request made before the panel is set stays
    // pending.
    doEvolveEffects = false;
}

void CVehicleDetailEvolutionStars::SetAllTweens(bool playing) {
    for (Ref<CVehicleDetailEvolutionStar>& star : stars)
        star->SetTweener(playing);
}

void CVehicleDetailEvolutionStars::PlayParticleOnEvolvedStar(int index) {
    // The negative check has to precede the cast to size_t, where -1 would become a huge index.
    if (!particlePlayer || index < 0 || index >= int(stars.size()))
        return;
    particlePlayer->Play(stars[size_t(index)]->Owner().Position());
}

// Leaves the pending evolve flag alone, so a burst that has not been shown yet is still due.
void CVehicleDetailEvolutionStars::OnDeactivate() {
    SetAllTweens(false);
    if (isInVehicleDetailMenu && particlePlayer)
        particlePlayer->OnDeactivate();
}

// Counts what is drawn rather than what is earned; a star without a multi-image reports -1 and is
// not counted.
int CVehicleDetailEvolutionStars::FilledStars() const {
    return int(std::ranges::count_if(
        stars, [](const Ref<CVehicleDetailEvolutionStar>& star) { return star->ShownImage() == 1; }));
}

}  // namespace Brinmoor
