/// The places on a network where legs begin and end: where trip vehicles enter a world, the material buildings and
/// contract sites they drive to, the city's garages, and the ends of ambient and premium traffic. A station stands on
/// one curve segment and stops vehicles at a distance along it. Stations are made from a network's data when its world
/// first registers and live as long as the traffic manager, so legs and indexes may keep pointers to them.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "game/traffic/network/CTrafficIds.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <array>
#include <vector>

namespace Platform {
class Node;
}

namespace Brinmoor {

class CCurveSegmentBase;
class CTrafficManager;
class CTrafficVehicleBase;

class CTrafficStationBase {
public:
    explicit CTrafficStationBase(CCurveSegmentBase& segment) : curveSegment(&segment) {}
    virtual ~CTrafficStationBase() = default;
    CTrafficStationBase(const CTrafficStationBase&) = delete;
    CTrafficStationBase& operator=(const CTrafficStationBase&) = delete;

    virtual ETrafficStationType Type() const = 0;
    /// Where vehicles that leave the station start: its own departure segment, else the one it stands on.
    virtual CCurveSegmentBase& DepartureSegment() const;
    /// The distance along its segment at which an arriving vehicle stops.
    virtual float StationStopDistance() const;
    virtual void Init() {}
    virtual void Release() {}
    /// A vehicle has stopped here.
    virtual void OnVehicleArrived([[maybe_unused]] CTrafficVehicleBase& vehicle) {}

    CCurveSegmentBase& CurveSegment() const { return *curveSegment; }
    /// Where on its departure segment a leaving vehicle starts.
    float DepartureStartDistance() const;

    /// Optional.
    CCurveSegmentBase* departureSegment = nullptr;
    /// A share of the departure segment's length.
    float departureOffset = 0;
    /// The region whose scene shows the station; None for one outside every region.
    ServerData::ERegion region = ServerData::ERegion::None;
    /// The vehicles that stop there: planes and helicopters share the air routes, each with stations of its own.
    ETrafficVehicleType trafficType = ETrafficVehicleType::None;

private:
    CCurveSegmentBase* curveSegment;
};

/// Where vehicles load a raw material. With `useParticles` it shows the loading: the material's particle pours above
/// each cargo holder of an arrived vehicle in turn, and the holder fills once it has poured.
class CTrafficStationMaterial final : public CTrafficStationBase {
public:
    static constexpr int MaxParticleSize = 4;
    /// How long one holder's pour lasts before the holder fills.
    static constexpr float LoadingSeconds = 0.5f;

    using CTrafficStationBase::CTrafficStationBase;
    ~CTrafficStationMaterial() override;
    /// The traffic that loads its vehicles, and the node below which its particles are made; given before `Init`.
    void Construct(CTrafficManager& manager, Platform::Node& parent);
    ETrafficStationType Type() const override { return ETrafficStationType::Material; }
    float StationStopDistance() const override;
    /// Makes the particles, once, from the material's particle template.
    void Init() override;
    /// Stops the running show and every particle.
    void Release() override;
    void OnVehicleArrived(CTrafficVehicleBase& vehicle) override;
    ServerData::EMaterialId Material() const { return material; }
    /// The copies of the material's particle template, at most `MaxParticleSize`.
    const std::vector<Platform::Ref<Platform::Node>>& MaterialParticles() const { return materialParticles; }
    bool IsLoading() const { return loading.IsActive(); }

    ServerData::EMaterialId material = ServerData::EMaterialId::None;
    float contractStationStop = 1;
    bool useParticles = false;
    /// From a holder to where its pour starts.
    Platform::Vec3 positionOffset{0, 6, 0};

private:
    void MakeParticles();
    /// The next empty holder fills, while the vehicle still stands on its leg to this station.
    void LoadNext(const Platform::Ref<CTrafficVehicleBase>& vehicle, ServerData::EMaterialId load);

    CTrafficManager* trafficManager = nullptr;
    Platform::Ref<Platform::Node> particleParent;
    Platform::Ref<Platform::Node> particleRoot;
    std::vector<Platform::Ref<Platform::Node>> materialParticles;
    /// The show started last.
    Platform::Sequence loading;
};

/// Where vehicles deliver to a contract place, for the story tasks of its range.
class CTrafficStationContract : public CTrafficStationBase {
public:
    using CTrafficStationBase::CTrafficStationBase;
    ETrafficStationType Type() const override { return ETrafficStationType::Contract; }
    float StationStopDistance() const override;

    ServerData::EContractPosition contractPosition = ServerData::EContractPosition::None;
    /// Inclusive.
    int contractTaskMin = 0;
    int contractTaskMax = 0;
    float contractStationStop = 1;
};

/// What the chalet's station asks of the story.
class ITrafficStoryGates {
public:
    virtual ~ITrafficStoryGates() = default;
    virtual bool IsStoryContractFinished(ServerData::EStoryContract story) const = 0;
};

/// The contract station whose vehicles leave another way once the three story contracts that open that road are done.
class CTrafficStationContractChalet final : public CTrafficStationContract {
public:
    using CTrafficStationContract::CTrafficStationContract;
    void Construct(const ITrafficStoryGates& gates) { contractManager = &gates; }
    CCurveSegmentBase& DepartureSegment() const override;

    CCurveSegmentBase* secondaryDepartureSegment = nullptr;
    std::vector<ServerData::EStoryContract> requiredContracts{
        ServerData::EStoryContract::Region3_RailwayBridge, ServerData::EStoryContract::Region3_RailwayBridgeWaterfall,
        ServerData::EStoryContract::Region3_Rockslide};

private:
    const ITrafficStoryGates* contractManager = nullptr;
};

/// Where trip vehicles enter and leave a world.
class CTrafficStationVehicle final : public CTrafficStationBase {
public:
    using CTrafficStationBase::CTrafficStationBase;
    ETrafficStationType Type() const override { return ETrafficStationType::Vehicle; }
};

/// A parking place of the city, which one vehicle at a time uses; some share their place with another.
class CTrafficStationGarage final : public CTrafficStationBase {
public:
    using CTrafficStationBase::CTrafficStationBase;
    ETrafficStationType Type() const override { return ETrafficStationType::Garage; }
    float StationStopDistance() const override;
    void Release() override { IsUsed = false; }
    bool IsAvailable() const { return !IsUsed && !(sharedGarage && sharedGarage->IsUsed); }

    ETrafficGaragePosition position = ETrafficGaragePosition::None;
    CTrafficStationGarage* sharedGarage = nullptr;
    bool IsUsed = false;
};

/// An end of ambient or premium traffic, serving a range of regions and perhaps only after a story contract.
template <class TPosition>
class CTrafficStationRegion : public CTrafficStationBase {
public:
    using CTrafficStationBase::CTrafficStationBase;
    float StationStopDistance() const override;

    TPosition Position() const { return position; }
    ServerData::ERegion ActiveRegion() const { return activeRegion; }
    ServerData::ERegion DisableRegion() const { return disableRegion; }

    TPosition position{};
    ServerData::ERegion activeRegion = ServerData::ERegion::None;
    ServerData::ERegion disableRegion = ServerData::ERegion::None;
    ServerData::EStoryContract requiredContract = ServerData::EStoryContract::None;
    float contractStationStop = 1;
};

class CTrafficStationEnviro final : public CTrafficStationRegion<ETrafficEnviroPosition> {
public:
    using CTrafficStationRegion::CTrafficStationRegion;
    ETrafficStationType Type() const override { return ETrafficStationType::Enviro; }
};

class CTrafficStationPremium final : public CTrafficStationRegion<ETrafficPremiumPosition> {
public:
    using CTrafficStationRegion::CTrafficStationRegion;
    ETrafficStationType Type() const override { return ETrafficStationType::Premium; }
};

/// An end of the city's own traffic.
class CTrafficStationCity final : public CTrafficStationBase {
public:
    using CTrafficStationBase::CTrafficStationBase;
    ETrafficStationType Type() const override { return ETrafficStationType::City; }

    ETrafficCityPosition position = ETrafficCityPosition::None;
};

}  // namespace Brinmoor
