/// Cargo and effects on traffic vehicles: a loaded leg's trays and its pieces in their slots, pieces that come back
/// when the player leaves the map, and smoke that follows the speed and stops in tunnels.
#include "game/traffic/scene/components/CTrafficComponentManager.h"
#include "game/traffic/scene/effects/CTrafficCargo.h"
#include "game/traffic/scene/effects/CTrafficParticles.h"
#include "platform/particles/ParticleSystem.h"
#include "tests/game/traffic/scene/CTrafficRig.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::EMaterialId;
using Builder = CTrafficNetworkBuilder;
constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;

/// A straight road north from a tunnel to a mine, its first stretch in a tunnel when `tunnel`.
std::shared_ptr<STrafficNetworkAsset> Road(bool tunnel) {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Tunnel"}, {{0, 0, 300}, "Mine"}}});
    builder.AddStop({.type = truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    builder.AddStop({.type = truck,
                     .at = {0, 0, 300},
                     .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal},
                     .name = "Mine"});
    auto asset = std::make_shared<STrafficNetworkAsset>(builder.Build());
    if (tunnel)
        for (int segment = 0; segment < int(asset->segments.size()); ++segment)
            asset->particleModifiers.push_back({.segment = segment, .disabledRange = {0, 1}});
    return asset;
}

class TrafficCargoTest : public CTrafficRig {
protected:
    TrafficCargoTest() {
        content.withHolders = true;
        content.AddEnviro(ETrafficEnviroType::Van, truck, 1);
        content.AddCargo(EMaterialId::Coal, ETrafficMaterialType::Bulk);
        content.AddComponent(ETrafficComponentType::Truck_Tray_01, 1);
        content.AddComponent(ETrafficComponentType::Truck_Tray_02, 1);
        content.AddComponent(ETrafficComponentType::Truck_Tray_03, 1);
        content.AddComponent(ETrafficComponentType::Truck_Tray_04, 1);
        content.AddComponent(ETrafficComponentType::Truck_Tray_05, 1);
    }

    void Start(bool tunnel = false) {
        MakeTraffic();
        LoadWorld(Road(tunnel));
        modes.Switch(EGameMode::World);
        cargo = traffic->GetMaterialManager(truck);
    }

    /// An ambient van with its trailer for a load of coal, `distance` on from where a start would put it.
    CTrafficVehicleBase& LoadedVan(float distance) {
        CTrafficVehicleBase& van = *Trucks().GetEnviro(0.5f);
        CTrafficStationBase& from = *traffic->VehicleStations(truck).front();
        CTrafficStationBase& to = *traffic->GetStationManager(truck)->GetMaterialStation(EMaterialId::Coal);
        CTrafficPath path = traffic->FindPath(from.DepartureSegment(), to.CurveSegment());
        auto leg = std::make_shared<CTrafficVehicleData>(from, to, path, CTrafficManager::EvaluatePathDistance(*path),
                                                         EMaterialId::Coal);
        leg->SetVehicleDistance(distance, ETrafficDistanceType::Offset);
        van.ConnectVehicleComponents(traffic->GetVehicleComponents(van, EMaterialId::Coal));
        traffic->SetVehicleParticles(van);
        van.InitVehicleSimulation(leg);
        return van;
    }

    CTrafficMaterialManager* cargo = nullptr;
};

TEST_F(TrafficCargoTest, ALoadedLegPullsItsTrayAndFillsEveryBedAtOnce) {
    Start();
    ASSERT_TRUE(cargo);
    EXPECT_EQ(traffic->MaterialType(truck, EMaterialId::Coal), ETrafficMaterialType::Bulk);
    EXPECT_EQ(traffic->MaterialType(truck, EMaterialId::Wood), ETrafficMaterialType::None);
    CTrafficVehicleBase& van = LoadedVan(20);
    ASSERT_EQ(van.AddedComponents().size(), 1u);
    EXPECT_EQ(van.AddedComponents().front()->Type(),
              traffic->GetComponentManager(truck)->GetComponentType(van.TrafficId(), ETrafficMaterialType::Bulk));

    traffic->SetVehicleMaterials(van, EMaterialId::Coal);
    const std::vector<CTrafficMaterialHolder*> beds = van.GetMaterialHolders(ETrafficMaterialType::Bulk);
    ASSERT_EQ(beds.size(), 1u) << "the van's own bed; the rig's trays have none";
    ASSERT_EQ(beds.front()->Materials().size(), 2u);
    for (const CTrafficMaterial* piece : beds.front()->Materials()) {
        EXPECT_TRUE(piece->IsActive());
        EXPECT_EQ(piece->Owner().LocalPosition(), Platform::Vec3(0)) << "filled at once, not rising";
    }

    // At the end of the leg the pieces pop away, and only then are back in their pool.
    traffic->ReturnVehicle(van);
    EXPECT_FALSE(beds.front()->HasMaterials());
    EXPECT_EQ(cargo->FreeCount(EMaterialId::Coal), 0);
    RunSeconds(1);
    EXPECT_EQ(cargo->FreeCount(EMaterialId::Coal), 2);
    EXPECT_EQ(traffic->GetComponentManager(truck)->FreeCount(van.AddedComponents().front()->Type()), 1);
}

TEST_F(TrafficCargoTest, LeavingTheMapForALiveViewBringsEveryPieceBackAtOnce) {
    Start();
    CTrafficVehicleBase& van = LoadedVan(20);
    traffic->SetVehicleMaterial(van, EMaterialId::Coal);
    const CTrafficMaterialHolder& bed = *van.GetMaterialHolders(ETrafficMaterialType::Bulk).front();
    ASSERT_EQ(bed.Materials().size(), 2u);
    EXPECT_EQ(bed.Materials().front()->Owner().LocalPosition().y, -CTrafficMaterial::RiseDepth) << "it rises in";
    modes.Switch(EGameMode::VehicleLive);
    EXPECT_EQ(cargo->FreeCount(EMaterialId::Coal), 2);
}

TEST_F(TrafficCargoTest, SmokeFollowsTheSpeed) {
    Start();
    CTrafficVehicleBase& van = LoadedVan(20);
    CTrafficParticleManager& effects = *traffic->GetParticleManager(truck);
    ASSERT_EQ(effects.ActiveParticles().size(), 1u);
    const CTrafficParticle& smoke = *effects.ActiveParticles().front();
    EXPECT_EQ(smoke.world, ETrafficWorld::Continent1) << "the world map's variant";
    const Platform::ParticleSystem& system = *smoke.Owner().Get<Platform::ParticleSystem>();
    for (const float speed : {2.0f, 6.0f}) {
        ASSERT_TRUE(FramesUntil([&] { return van.CurrentSpeed() > speed; }, 20));
        EXPECT_NEAR(system.emission.rateOverTime, 10 * van.CurrentSpeed() / van.MaxSpeed(), 0.5f);
    }
    traffic->ReturnVehicle(van);
    EXPECT_TRUE(effects.ActiveParticles().empty());
    EXPECT_EQ(smoke.Vehicle(), nullptr);
}

TEST_F(TrafficCargoTest, SmokeStopsInATunnel) {
    Start(true);
    CTrafficVehicleBase& van = LoadedVan(20);
    const CTrafficParticle& smoke = *traffic->GetParticleManager(truck)->ActiveParticles().front();
    ASSERT_TRUE(FramesUntil([&] { return van.CurrentSpeed() > 4; }, 20));
    EXPECT_EQ(smoke.Owner().Get<Platform::ParticleSystem>()->emission.rateOverTime, 0);
}

}  // namespace
}  // namespace Brinmoor::Testing
