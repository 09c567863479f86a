/*
 * Fills the effect holders of a traffic vehicle from pools keyed by kind and world variant, and
 * drives emission and trail width while the effects ride along. A manager's Init must come first,
 * since it collects the templates that SetParticles clones when a pool is empty. SetParticles puts
 * an effect into each free holder with a matching pool and lists it as active; UpdateParticles
 * walks that list to set rates and widths. Releasing a holder sends its effect through
 * ReturnParticle, which takes it off the list and queues it for reuse.
 */
#include "game/traffic/scene/effects/CTrafficParticles.h"

#include "game/traffic/network/CCurveSegmentBase.h"
#include "game/traffic/network/STrafficNetworkAsset.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/CTrafficManagerData.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficParticle)
DEFINE_COMPONENT(CTrafficParticleHolder)
DEFINE_COMPONENT(CTrafficParticleManagerPlane)
DEFINE_COMPONENT(CTrafficParticleManagerShip)
DEFINE_COMPONENT(CTrafficParticleManagerTruck)
DEFINE_COMPONENT(CTrafficParticleManagerTrain)
DEFINE_COMPONENT(CTrafficParticleManagerHelicopter)

namespace {

/// What is added to the authored rate: aircraft emit only once they go fast, a train's smoke never stops.
float EmissionOffset(ETrafficVehicleType type) {
    // UpdateEmission clamps the sum at zero, so with an authored rate of 10 a plane emits nothing
    // up to a fifth of its top speed and 3 at half of it, while a standing train still emits 1.
    switch (type) {
    case ETrafficVehicleType::Plane:
    case ETrafficVehicleType::Helicopter: return -2;
    case ETrafficVehicleType::Train: return 1;
    default: return 0;
    }
}

}  // namespace

bool CTrafficParticleModifier::IsParticleDisabled(float distance) const {
    // The stored range is in curve parameter, not in length, so the distance is converted before
    // it is compared.
    const float t = segment->EvaluateCurveParameter(distance);
    return t >= record->disabledRange.x && t <= record->disabledRange.y;
}

bool CTrafficParticleModifier::IsDisabledUnder(const CTrafficVehicleBase& vehicle) {
    const CTrafficVehicleComponent* const root = vehicle.RootComponent();
    // A vehicle without parts or route data, or with a curve index outside its path, counts as not
    // being on such a stretch, so its effects stay on.
    if (!root || !vehicle.VehicleData())
        return false;
    const CTrafficVehicleHolder& holder = root->FrontHolder();
    const std::vector<CCurveSegmentBase*>& path = vehicle.VehicleData()->Path();
    if (holder.CurveIndex < 0 || size_t(holder.CurveIndex) >= path.size())
        return false;
    CCurveSegmentBase& segment = *path[size_t(holder.CurveIndex)];
    const STrafficParticleModifierRecord* const record =
        vehicle.TrafficManager().TrafficData().GetParticleModifier(segment);
    if (!record)
        return false;
    float end = 0;
    vehicle.VehicleData()->GetPathCurveIndex(holder.Distance, end);
    // The holder's distance runs along the whole path, while the modifier wants it from the start
    // of this curve. On a curve of length 40 that ends at path distance 100, a front at 75 is 75 -
    // (100 - 40) = 15 along it.
    return CTrafficParticleModifier(*record, segment).IsParticleDisabled(holder.Distance - (end - segment.curveLength));
}

// Effects.

void CTrafficParticle::Init(CTrafficParticleManager& owner) {
    manager = &owner;
    trailRenderers = Owner().GetAllInChildren<TrailRenderer>(Search::IncludeInactive);
    trailLengths.clear();
    for (const TrailRenderer* trail : trailRenderers)
        trailLengths.push_back(trail->widthMultiplier);
    particleSystems.clear();
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        // The authored rate is stored because UpdateEmission overwrites the system's own; scaling
        // the live value would compound from frame to frame.
        particleSystems.push_back({system, system->emission.rateOverTime});
        // The rate over time already follows the speed here, so emission by distance would count
        // the movement twice.
        if (useEngine)
            system->emission.rateOverDistance = 0;
        system->Owner().SetLocalPosition(Vec3(0));
    }
    SetState(false, true);
}

float CTrafficParticle::SpeedRatio() const {
    const float max = vehicle ? float(vehicle->MaxSpeed()) : 0.0f;
    return max > 0 ? vehicle->CurrentSpeed() / max : 0.0f;
}

void CTrafficParticle::SetState(bool enabled, bool clear) {
    for (const STrafficParticleData& data : particleSystems) {
        data.system->emission.enabled = enabled;
        if (enabled && !data.system->IsPlaying())
            data.system->Play();
        if (clear)
            data.system->Clear();
    }
    for (TrailRenderer* trail : trailRenderers) {
        // With a vehicle, a trail needs more than 0.6 of the top speed: at a top speed of 50 it
        // stays off at 30 and starts at 31. The speed is tested in this call only, not in the
        // per-frame updates.
        trail->emitting = enabled && (!vehicle || SpeedRatio() > 0.6f);
        // Trails are cleared even without `clear`, or a pooled effect could draw a streak from its
        // old place to its next one.
        if (!enabled)
            trail->Clear();
    }
}

void CTrafficParticle::UpdateEmission() {
    if (!useEngine)
        return;
    const bool emits = vehicle && !CTrafficParticleModifier::IsDisabledUnder(*vehicle);
    const float offset = vehicle ? EmissionOffset(vehicle->TrafficType()) : 0.0f;
    const float ratio = SpeedRatio();
    // On a disabled stretch only the rate drops to 0. The systems keep playing, so particles
    // already emitted live out their time and emission resumes by itself afterwards.
    for (const STrafficParticleData& data : particleSystems)
        data.system->emission.rateOverTime = emits ? std::max(0.0f, offset + data.BaseEmission * ratio) : 0.0f;
}

void CTrafficParticle::UpdateScale() {
    if (!vehicle || trailRenderers.empty() || !vehicle->RootComponent())
        return;
    // Trails grow and shrink with the vehicle, as at take-off.
    const float scale = vehicle->RootComponent()->Owner().LocalScale().x;
    // Always scaled from the authored width: 0.8 at a vehicle scale of 0.5 gives 0.4, and full
    // scale gives 0.8 again.
    for (size_t i = 0; i < trailRenderers.size(); ++i)
        trailRenderers[i]->widthMultiplier = scale * trailLengths[i];
}

// Holders.

void CTrafficParticleHolder::SetParticle(CTrafficParticle& effect) {
    // An effect already held is not sent back here, so the caller has to check for one first, as
    // SetParticles does.
    particle = &effect;
    effect.Owner().SetParent(&Owner(), Keep::LocalPose);
    effect.Owner().SetLocalPosition(Vec3(0));
    effect.Owner().SetLocalRotation(noRotation);
    effect.Owner().SetLocalScale(Vec3(1));
    effect.SetVehicle(component ? component->Vehicle() : nullptr);
}

void CTrafficParticleHolder::SetState(bool enabled) {
    if (particle)
        particle->SetState(enabled, false);
}

void CTrafficParticleHolder::Release() {
    // The pointer is emptied first, so a second Release finds nothing to return.
    CTrafficParticle* const effect = std::exchange(particle, nullptr);
    if (!effect || !component || !component->Vehicle())
        return;
    CTrafficManager& traffic = component->Vehicle()->TrafficManager();
    if (CTrafficParticleManager* manager = traffic.GetParticleManager(component->Vehicle()->TrafficType()))
        manager->ReturnParticle(*effect);
}

// Pools.

void CTrafficParticleManager::Init(CTrafficManager& manager) {
    trafficManager = &manager;
    activeParticles.reserve(ActiveParticlesSize);
    for (CTrafficParticle* effect : Owner().GetAllInChildren<CTrafficParticle>(Search::IncludeInactive)) {
        // The first template of an id wins; later ones with the same kind and variant are ignored.
        if (prototypes.contains(effect->ParticleId()))
            continue;
        effect->Owner().SetActive(false);
        prototypes[effect->ParticleId()] = effect;
        // Both maps get the same keys, which is why SetParticles may use at() on the templates
        // once it has found a pool.
        particles.try_emplace(effect->ParticleId(), size_t(DataSize));
    }
}

void CTrafficParticleManager::SetParticles(CTrafficVehicleBase& vehicle) {
    const ETrafficWorld world = trafficManager->ActiveWorld;
    for (CTrafficParticleHolder* holder : vehicle.GetParticleHolders()) {
        const int id = CTrafficParticle::GetParticleId(holder->Type(), world);
        const auto pool = particles.find(id);
        // Skipping holders that already have an effect lets this run again for the same vehicle
        // without doubling anything.
        if (pool == particles.end() || holder->Particle())
            continue;
        if (pool->second.Size() == 0) {
            Node& copy = Instantiate(prototypes.at(id)->Owner(), &Owner());
            // The copy comes from a template that Init switched off, so it has to be switched on.
            copy.SetActive(true);
            auto& made = *copy.Get<CTrafficParticle>();
            made.Init(*this);
            pool->second.Add(&made);
        }
        CTrafficParticle& effect = *pool->second.Dequeue();
        effect.Owner().SetActive(true);
        // Enabled before it knows its vehicle, so that its trails start at once.
        effect.SetState(true, false);
        holder->SetParticle(effect);
        activeParticles.push_back(&effect);
    }
}

void CTrafficParticleManager::ReturnParticle(CTrafficParticle& effect) {
    const auto pool = particles.find(effect.ParticleId());
    if (pool == particles.end())
        return;
    // Erasing here would break the loop in UpdateParticles, so an effect must not be returned from
    // within that update.
    std::erase(activeParticles, &effect);
    effect.SetVehicle(nullptr);
    effect.SetState(false, false);
    effect.Owner().SetParent(&Owner(), Keep::WorldPose);
    // An effect queued twice could be handed to two holders at once.
    if (!pool->second.Contains(&effect))
        pool->second.Enqueue(&effect);
}

void CTrafficParticleManager::UpdateParticles() {
    for (CTrafficParticle* effect : activeParticles) {
        effect->UpdateEmission();
        effect->UpdateScale();
    }
}

std::optional<CTrafficParticleModifier> CTrafficParticleManager::RequestModifier(CCurveSegmentBase& segment) const {
    const STrafficParticleModifierRecord* const record = trafficManager->TrafficData().GetParticleModifier(segment);
    if (!record)
        return std::nullopt;
    // The result points at the record and the segment rather than copying them, so it must not
    // outlive either.
    return CTrafficParticleModifier(*record, segment);
}

}  // namespace Brinmoor
