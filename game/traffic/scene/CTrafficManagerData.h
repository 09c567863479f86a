/// The traffic's world tables: the networks of the registered worlds with their stations, which outlive the scenes
/// that registered them, the curve ids, the gates and speed classes of the curves, and the fixed tables of density
/// and scale.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/model/CSettingsData.h"
#include "game/traffic/network/CTrafficCurveModifier.h"
#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/stations/CTrafficWorldStations.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Regions.h"

#include <map>
#include <memory>

namespace Brinmoor {

class CTrafficManager;
class ITrafficInjectRequired;

class CTrafficManagerData final : public Platform::Component, public ITrafficCurveGate {
public:
    void Init(CTrafficManager& owner) { manager = &owner; }

    float GetTrafficScale(EGameMode mode) const;
    /// The quality's truck count times the world's density.
    int GetTrafficDensity(EQualitySettings quality, ETrafficWorld world) const;
    /// From the world's base density, growing with the story contracts finished in each of its regions, up to 3.
    float GetWorldDensity(ETrafficWorld world) const;
    float GetCityScaleModifier(ETrafficVehicleType type) const;

    /// A segment behind a story contract opens once the contract is finished.
    bool IsCurveEnabled(const CCurveSegmentBase& segment) const override;
    ETrafficSpeedModifier GetSpeedModifier(const CCurveSegmentBase& segment) const;
    /// Null when the segment has none.
    const STrafficParticleModifierRecord* GetParticleModifier(const CCurveSegmentBase& segment) const;
    /// Null when none is registered, or when the scene that held it is gone.
    ITrafficInjectRequired* GetInjectComponent(ETrafficInjectType type) const;
    /// A live one of the type keeps its place.
    void RegisterInjectComponent(Platform::Component& owner, ITrafficInjectRequired& component);

    /// The first registration of a world makes its network, ids and stations; a later one finds them as they were and
    /// returns null.
    const CTrafficWorldStations* ProcessTrafficWorld(std::shared_ptr<const STrafficNetworkAsset> network);
    /// Null for a world that has not registered.
    const CTrafficWorldStations* WorldStations(ETrafficWorld world) const;
    const CTrafficNetwork* Network(ETrafficWorld world) const { return networks.Find(world); }
    /// The id that the next curve gets.
    int CurveId() const { return networks.NextCurveId(); }

private:
    const CTrafficNetwork* NetworkOf(const CCurveSegmentBase& segment) const;

    COMPONENT(CTrafficManagerData, Platform::Component)

    CTrafficManager* manager = nullptr;
    CTrafficNetworkRegistry networks;
    std::map<ETrafficWorld, std::unique_ptr<CTrafficWorldStations>> worldStations;
    /// By curve id.
    std::map<int, const CTrafficCurveModifier*> curveModifiers;
    std::map<int, const STrafficParticleModifierRecord*> particleModifiers;
    /// Held weakly: they belong to scenes that come and go.
    std::map<ETrafficInjectType, std::pair<Platform::Ref<Platform::Component>, ITrafficInjectRequired*>>
        injectComponents;
};

}  // namespace Brinmoor
