/// Cargo and effects on traffic vehicles: a loaded leg's trays and its pieces in their slots, pieces that come back
/// when the player leaves the map, smoke that follows the speed and stops in tunnels, and the mine's chute that pours
/// into each holder of a vehicle that stops there.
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

/// A straight road north from a tunnel to a mine, its first stretch in a tunnel when `tunnel`; the mine shows its
/// loading when `pours`.
std::shared_ptr<STrafficNetworkAsset> Road(bool tunnel, bool pours = false) {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Tunnel"}, {{0, 0, 300}, "Mine"}}});
    builder.AddStop({.type = truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    builder.AddStop(
        {.type = truck,
         .at = {0, 0, 300},
         .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal, .useParticles = pours},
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
        content.materials.back()->materialParticle.Object.fileName = "CoalPour";
        content.particles.insert("CoalPour");
        content.AddComponent(ETrafficComponentType::Truck_Tray_01, 1);
        content.AddComponent(ETrafficComponentType::Truck_Tray_02, 1);
        content.AddComponent(ETrafficComponentType::Truck_Tray_03, 1);
        content.AddComponent(ETrafficComponentType::Truck_Tray_04, 1);
        content.AddComponent(ETrafficComponentType::Truck_Tray_05, 1);
    }

    void Start(bool tunnel = false, bool pours = false) {
        MakeTraffic();
        LoadWorld(Road(tunnel, pours));
        modes.Switch(EGameMode::World);
        cargo = traffic->GetMaterialManager(truck);
    }

    /// An ambient van with its trailer for a load of coal, `distance` on from where a start would put it.
    CTrafficVehicleBase& LoadedVan(float distance) {
        CTrafficVehicleBase& van = *Trucks().GetEnviro(0.5f);
        DriveVan(van, *traffic->VehicleStations(truck).front(),
                 *traffic->GetStationManager(truck)->GetMaterialStation(EMaterialId::Coal), distance);
        return van;
    }
    /// The same van from `from` to `to`.
    void DriveVan(CTrafficVehicleBase& van, CTrafficStationBase& from, CTrafficStationBase& to, float distance) {
        CTrafficPath path = traffic->FindPath(from.DepartureSegment(), to.CurveSegment());
        auto leg = std::make_shared<CTrafficVehicleData>(from, to, path, CTrafficManager::EvaluatePathDistance(*path),
                                                         EMaterialId::Coal);
        leg->SetVehicleDistance(distance, ETrafficDistanceType::Offset);
        van.ConnectVehicleComponents(traffic->GetVehicleComponents(van, EMaterialId::Coal));
        traffic->SetVehicleParticles(van);
        van.InitVehicleSimulation(leg);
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

class TrafficLoadingTest : public TrafficCargoTest {
protected:
    TrafficLoadingTest() { content.partOrders = {0, 1}; }

    /// The van, with a bed on each of its two parts, has driven up to the mine and stopped there.
    CTrafficVehicleBase& ArrivedVan() {
        Start(false, true);
        mine = traffic->GetStationManager(truck)->GetMaterialStation(EMaterialId::Coal);
        CTrafficVehicleBase& van = LoadedVan(300);
        EXPECT_TRUE(FramesUntil([&] { return van.ActiveState() == ETrafficVehicleState::Wait; }, 10));
        return van;
    }
    bool Pouring(size_t particle) const {
        return mine->MaterialParticles()[particle]->Find("Look")->Get<Platform::ParticleSystem>()->IsPlaying();
    }
    std::vector<bool> Filled(const CTrafficVehicleBase& van) const {
        std::vector<bool> filled;
        for (const CTrafficMaterialHolder* bed : van.GetMaterialHolders(ETrafficMaterialType::Bulk))
            filled.push_back(bed->HasMaterials());
        return filled;
    }

    CTrafficStationMaterial* mine = nullptr;
};

TEST_F(TrafficLoadingTest, TheMinePoursIntoEachBedInTurnAndFillsItAfterHalfASecond) {
    CTrafficVehicleBase& van = ArrivedVan();
    ASSERT_EQ(mine->MaterialParticles().size(), size_t(CTrafficStationMaterial::MaxParticleSize));
    const std::vector<CTrafficMaterialHolder*> beds = van.GetMaterialHolders(ETrafficMaterialType::Bulk);
    ASSERT_EQ(beds.size(), 2u);
    // The first pour stands above the first bed, the second above the second.
    for (size_t i = 0; i < beds.size(); ++i)
        EXPECT_EQ(mine->MaterialParticles()[i]->Position(), beds[i]->Owner().Position() + mine->positionOffset);
    EXPECT_TRUE(Pouring(0));
    EXPECT_FALSE(Pouring(1));
    EXPECT_EQ(Filled(van), (std::vector<bool>{false, false}));

    Frames(33);
    EXPECT_EQ(Filled(van), (std::vector<bool>{true, false}));
    EXPECT_TRUE(Pouring(1));
    Frames(30);
    EXPECT_EQ(Filled(van), (std::vector<bool>{true, true}));
    // Two beds take two of the four pours.
    EXPECT_FALSE(Pouring(2));
    EXPECT_FALSE(Pouring(3));
    EXPECT_FALSE(mine->IsLoading());
}

TEST_F(TrafficLoadingTest, AVanTakenAwayDuringTheShowTakesNoMoreAndLeavingTheMapStopsThePours) {
    CTrafficVehicleBase& van = ArrivedVan();
    Frames(33);
    ASSERT_EQ(Filled(van), (std::vector<bool>{true, false}));
    // Taken off its leg before the second bed's turn, and off at once on another, back to the tunnel: the mine's show
    // loads nothing more into it.
    traffic->ReturnVehicle(van);
    DriveVan(van, *mine, *traffic->VehicleStations(truck).front(), 0);
    EXPECT_TRUE(mine->IsLoading());
    RunSeconds(1);
    EXPECT_EQ(Filled(van), (std::vector<bool>{false, false}));
    traffic->ReturnVehicle(van);
    RunSeconds(1);
    EXPECT_EQ(cargo->FreeCount(EMaterialId::Coal), 2) << "every piece back in its pool";

    CTrafficVehicleBase& next = LoadedVan(300);
    ASSERT_TRUE(FramesUntil([&] { return next.ActiveState() == ETrafficVehicleState::Wait; }, 10));
    ASSERT_TRUE(mine->IsLoading());
    modes.Switch(EGameMode::VehicleLive);
    EXPECT_FALSE(mine->IsLoading());
    for (size_t i = 0; i < mine->MaterialParticles().size(); ++i)
        EXPECT_FALSE(Pouring(i)) << i;
}

TEST_F(TrafficLoadingTest, AMaterialWithoutAPourShowsNoLoading) {
    content.materials.back()->materialParticle = {};
    CTrafficVehicleBase& van = ArrivedVan();
    EXPECT_TRUE(mine->MaterialParticles().empty());
    EXPECT_FALSE(mine->IsLoading());
    Frames(60);
    EXPECT_EQ(Filled(van), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace Brinmoor::Testing
