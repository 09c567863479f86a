/*
 * Works out where vehicles stop at and leave from the stations, and runs the loading show of
 * material stations. Stop distances are shares of the station's own segment. A material station
 * gets its manager and parent node first, then makes its particles once; each arrival places them
 * above the cargo holders and starts a timed sequence that Release or destruction ends.
 */
#include "game/traffic/scene/stations/CTrafficStations.h"

#include "game/traffic/network/CCurveSegmentBase.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/ITrafficContent.h"
#include "game/traffic/scene/effects/CTrafficCargo.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleData.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::EMaterialId;

namespace {

void PlayParticle(Node& particle, bool play) {
    // Stopping also clears particles already emitted, so none linger after a release.
    for (ParticleSystem* system : particle.GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
        if (play)
            system->Play();
        else
            system->Stop(StopBehavior::StopEmittingAndClear);
}

}  // namespace

CCurveSegmentBase& CTrafficStationBase::DepartureSegment() const {
    return departureSegment ? *departureSegment : *curveSegment;
}

float CTrafficStationBase::StationStopDistance() const {
    return curveSegment->curveLength;
}

// The offset counts only with a separate departure segment: 0.25 on one of length 80 starts the
// vehicle at 20.
float CTrafficStationBase::DepartureStartDistance() const {
    return departureSegment ? departureSegment->curveLength * departureOffset : 0.0f;
}

CTrafficStationMaterial::~CTrafficStationMaterial() {
    // The show's callbacks hold a raw pointer to this station, so the show must not outlive it.
    loading.Kill();
}

void CTrafficStationMaterial::Construct(CTrafficManager& manager, Node& parent) {
    trafficManager = &manager;
    particleParent = Ref<Node>(parent);
}

float CTrafficStationMaterial::StationStopDistance() const {
    return CurveSegment().curveLength * contractStationStop;
}

void CTrafficStationMaterial::Init() {
    CTrafficStationBase::Init();
    // An existing particleRoot marks the particles as made, so a repeated Init adds no second set.
    if (useParticles && trafficManager && particleParent && !particleRoot)
        MakeParticles();
}

void CTrafficStationMaterial::MakeParticles() {
    // Made before the template is looked up, so a material without one also counts as done.
    particleRoot = Ref<Node>(Node::Create(fmt::format("Loading{}", material), particleParent.Get()));
    const std::vector<std::shared_ptr<const CConfigMaterial>> configs = trafficManager->Content().GetMaterialConfigs();
    const auto config = std::ranges::find_if(
        configs, [this](const std::shared_ptr<const CConfigMaterial>& row) { return row->Id() == material; });
    // A material without a template pours nothing.
    if (config == configs.end() || !(*config)->MaterialParticle().Object.IsAssigned())
        return;
    for (int i = 0; i < MaxParticleSize; ++i) {
        // A failed copy ends the loop but keeps the earlier ones, so there may be fewer than
        // MaxParticleSize.
        Node* const made = trafficManager->Content().InstantiateParticle((*config)->MaterialParticle(), *particleRoot);
        if (!made)
            return;
        PlayParticle(*made, false);
        materialParticles.emplace_back(*made);
    }
}

void CTrafficStationMaterial::OnVehicleArrived(CTrafficVehicleBase& vehicle) {
    if (!trafficManager || !vehicle.VehicleData())
        return;
    const EMaterialId load = vehicle.VehicleData()->Material;
    const std::vector<CTrafficMaterialHolder*> holders = trafficManager->GetMaterialHolders(vehicle, load);
    std::vector<Node*> particles;
    for (const Ref<Node>& particle : materialParticles)
        if (particle)
            particles.push_back(particle.Get());
    // Holders and particles pair up by index: 3 holders and 4 particles give 3 pours, and the
    // fourth particle stays idle.
    const size_t count = std::min(holders.size(), particles.size());
    if (count == 0)
        return;
    for (size_t i = 0; i < count; ++i)
        particles[i]->SetPosition(holders[i]->Owner().Position() + positionOffset);
    Sequence show(*particleRoot);
    // The callbacks keep a Ref, so LoadNext can tell whether the vehicle still exists when a pour
    // ends.
    const Ref<CTrafficVehicleBase> loaded(vehicle);
    // The steps run one after another: with 3 holders, pours start at 0, 0.5 and 1 seconds, and
    // LoadNext runs at 0.5, 1 and 1.5.
    for (size_t i = 0; i < count; ++i)
        show.AppendCallback(Action(particles[i], [particle = particles[i]] { PlayParticle(*particle, true); }))
            .AppendInterval(LoadingSeconds)
            .AppendCallback(Action(particleRoot.Get(), [this, loaded, load] { LoadNext(loaded, load); }));
    loading = show;
}

void CTrafficStationMaterial::LoadNext(const Ref<CTrafficVehicleBase>& vehicle, EMaterialId load) {
    // A vehicle that has left, or been returned to its pool meanwhile, takes nothing more from here.
    if (!vehicle || !vehicle->IsActive() || !vehicle->VehicleData() ||
        vehicle->VehicleData()->DestinationStation != this)
        return;
    trafficManager->SetVehicleMaterial(*vehicle, load);
}

void CTrafficStationMaterial::Release() {
    // Killed before the particles are stopped, so no pending callback can start one again.
    loading.Kill();
    for (const Ref<Node>& particle : materialParticles)
        if (particle)
            PlayParticle(*particle, false);
}

// A share of 0.8 on a segment of length 50 stops the vehicle at 40; the default of 1 stops it at
// the end.
float CTrafficStationContract::StationStopDistance() const {
    return CurveSegment().curveLength * contractStationStop;
}

CCurveSegmentBase& CTrafficStationContractChalet::DepartureSegment() const {
    // Asked anew at each call, so the way changes as soon as the last story contract is done. An
    // empty list of requirements counts as done.
    const bool open = secondaryDepartureSegment && contractManager &&
                      std::ranges::all_of(requiredContracts, [this](ServerData::EStoryContract story) {
                          return contractManager->IsStoryContractFinished(story);
                      });
    return open ? *secondaryDepartureSegment : CTrafficStationContract::DepartureSegment();
}

float CTrafficStationGarage::StationStopDistance() const {
    return CurveSegment().curveLength * 0.95f;
}

template <class TPosition>
float CTrafficStationRegion<TPosition>::StationStopDistance() const {
    return CurveSegment().curveLength * contractStationStop;
}

// The member template is defined in this source, so each position type used elsewhere has to be
// instantiated here or linking fails.
template class CTrafficStationRegion<ETrafficEnviroPosition>;
template class CTrafficStationRegion<ETrafficPremiumPosition>;

}  // namespace Brinmoor
