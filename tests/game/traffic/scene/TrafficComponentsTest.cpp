/// Trailers and wagons from their pools, how a chain of parts rides on its path, and view culling of whole vehicles.
#include "game/traffic/scene/culling/CViewFrustumCullingTraffic.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace Brinmoor::Testing {
namespace {

using ServerData::EMaterialId;
using Builder = CTrafficNetworkBuilder;
using Kind = ETrafficComponentType;
constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;

/// A road east from a tunnel to a mine, bending north half way.
std::shared_ptr<STrafficNetworkAsset> BentRoad() {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Tunnel"}, {{150, 0, 0}, {}}, {{150, 0, 150}, "Mine"}}});
    builder.AddStop({.type = truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    builder.AddStop({.type = truck,
                     .at = {150, 0, 150},
                     .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal},
                     .name = "Mine"});
    return std::make_shared<STrafficNetworkAsset>(builder.Build());
}

class TrafficComponentsTest : public CTrafficRig {
protected:
    TrafficComponentsTest() {
        content.AddEnviro(ETrafficEnviroType::Van, truck, 1);
        content.AddComponent(Kind::Truck_Empty, 1);
        content.AddComponent(Kind::Truck_Tray_03, 0);
    }

    void Start() {
        MakeTraffic();
        LoadWorld(BentRoad());
        modes.Switch(EGameMode::World);
        tunnel = traffic->VehicleStations(truck).front();
        mine = traffic->GetStationManager(truck)->GetMaterialStation(EMaterialId::Coal);
    }

    CTrafficComponentManager& Trailers() const { return *traffic->GetComponentManager(truck); }

    /// An ambient van with the parts given, `distance` on from where a start would put it.
    CTrafficVehicleBase& Van(std::vector<CTrafficVehicleComponent*> parts, float distance = 0) {
        return Leg(*Trucks().GetEnviro(0.5f), std::move(parts), distance);
    }
    /// The vehicle's next leg from the tunnel to the mine.
    CTrafficVehicleBase& Leg(CTrafficVehicleBase& van, std::vector<CTrafficVehicleComponent*> parts, float distance) {
        CTrafficPath path = traffic->FindPath(tunnel->DepartureSegment(), mine->CurveSegment());
        const float length = CTrafficManager::EvaluatePathDistance(*path);
        auto leg = std::make_shared<CTrafficVehicleData>(*tunnel, *mine, path, length, EMaterialId::None);
        leg->SetVehicleDistance(distance, ETrafficDistanceType::Offset);
        van.ConnectVehicleComponents(std::move(parts));
        van.InitVehicleSimulation(leg);
        return van;
    }

    CTrafficStationBase* tunnel = nullptr;
    CTrafficStationMaterial* mine = nullptr;
};

TEST_F(TrafficComponentsTest, ALoadChoosesItsKindOfTrailerAndTheSameTrayForOneVehicleEveryTime) {
    Start();
    struct SCase {
        int trafficId;
        ETrafficMaterialType material;
        Kind kind;
    };
    for (const SCase& row :
         {SCase{7, ETrafficMaterialType::Bulk, Kind::Truck_Tray_03},
          SCase{10, ETrafficMaterialType::Bulk, Kind::Truck_Tray_01},
          SCase{7, ETrafficMaterialType::Solid, Kind::Truck_Empty}, SCase{7, ETrafficMaterialType::None, Kind::None}}) {
        SCOPED_TRACE(row.trafficId);
        EXPECT_EQ(Trailers().GetComponentType(row.trafficId, row.material), row.kind);
    }
    // A kind without a pool gives no trailer, and the leg drives without.
    ::Testing::LogCapture log;
    EXPECT_TRUE(Trailers().GetComponents(Kind::Truck_Tray_05, 1).empty());
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("Truck_Tray_05 is not available")));
}

TEST_F(TrafficComponentsTest, APoolGrowsOnDemandAndTakesItsTrailersBackWhenTheLegEnds) {
    Start();
    ASSERT_EQ(Trailers().FreeCount(Kind::Truck_Empty), 1);
    const std::vector<CTrafficVehicleComponent*> parts = Trailers().GetComponents(Kind::Truck_Empty, 2);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(Trailers().FreeCount(Kind::Truck_Empty), 0);
    CTrafficVehicleBase& van = Van({parts[0]}, 60);
    EXPECT_EQ(&parts[0]->Owner().Parent()->Get<CTrafficVehicleBase>()->Owner(), &van.Owner());
    traffic->ReturnVehicle(van);
    EXPECT_EQ(Trailers().FreeCount(Kind::Truck_Empty), 1);
    EXPECT_EQ(parts[0]->Owner().Parent(), &Trailers().Owner()) << "back under its pool";
    EXPECT_EQ(parts[0]->Vehicle(), nullptr);
    Trailers().ReturnComponents({parts[1]});
    EXPECT_EQ(Trailers().FreeCount(Kind::Truck_Empty), 2);
}

TEST_F(TrafficComponentsTest, ATrailerHangsFromTheCabsRearAxleAndStaysHiddenUntilItIsOnThePath) {
    Start();
    CTrafficVehicleComponent& trailer = *Trailers().GetComponents(Kind::Truck_Empty, 1).front();
    CTrafficVehicleBase& van = Van({&trailer});
    CTrafficVehicleComponent& cab = *van.RootComponent();
    ASSERT_EQ(van.Components().size(), 2u);
    EXPECT_FLOAT_EQ(trailer.FrontHolder().Distance, cab.BackHolder().Distance);
    // A start puts the cab one vehicle length in, so the trailer's rear is on the path too.
    EXPECT_TRUE(trailer.Owner().IsActiveSelf());
    traffic->ReturnVehicle(van);

    // Started with its front just on the path, the trailer behind is hidden, and shows once it has come on.
    CTrafficVehicleComponent& again = *Trailers().GetComponents(Kind::Truck_Empty, 1).front();
    CTrafficVehicleBase& early = Van({&again}, -van.VehicleLength() + 1);
    ASSERT_LT(again.BackHolder().Distance, 0);
    EXPECT_FALSE(again.Owner().IsActiveSelf());
    EXPECT_TRUE(FramesUntil([&] { return again.BackHolder().Distance > 0; }, 20));
    Frames(1);
    EXPECT_TRUE(again.Owner().IsActiveSelf());

    // In the bend the trailer's centre stays half its axles behind the hitch.
    ASSERT_TRUE(FramesUntil([&] { return early.CurrentDistance() > 160; }, 60));
    const CTrafficVehicleComponent& pulling = *early.RootComponent();
    const Platform::Vec3 hitch =
        pulling.Owner().Position() - pulling.Owner().Forward() * (pulling.HolderDistance() * 0.5f);
    EXPECT_NEAR(glm::distance(again.Owner().Position(), hitch), again.HolderDistance() * 0.5f, 0.01f);
    EXPECT_GT(glm::dot(again.Owner().Forward(), hitch - again.Owner().Position()), 0) << "it faces the hitch";
}

/// Counts how often its node is switched on.
class CEnableCount final : public Platform::Component {
public:
    int enabled = 0;

private:
    void OnEnable() override { ++enabled; }
    COMPONENT(CEnableCount, Platform::Component)
};
DEFINE_COMPONENT(CEnableCount)

TEST_F(TrafficComponentsTest, ACulledVehicleBackInViewLeavesATrailerThatIsOffThePathHidden) {
    Start();
    // Started with the cab's front just on the path, as out of a depot: the trailer behind is off it.
    CTrafficVehicleBase& van = Van({Trailers().GetComponents(Kind::Truck_Empty, 1).front()});
    const float length = van.VehicleLength();
    traffic->ReturnVehicle(van);
    CTrafficVehicleComponent& trailer = *Trailers().GetComponents(Kind::Truck_Empty, 1).front();
    Leg(van, {&trailer}, -length + 1);
    ASSERT_LT(trailer.BackHolder().Distance, 0);
    ASSERT_FALSE(trailer.Owner().IsActiveSelf());
    const CEnableCount& count = trailer.Owner().Add<CEnableCount>();
    van.Cull(true);
    van.Cull(false);
    EXPECT_FALSE(trailer.Owner().IsActiveSelf());
    EXPECT_EQ(count.enabled, 0) << "not switched on and off again on the way";
}

TEST_F(TrafficComponentsTest, AnAmbientVehicleIsPaintedOnWhatIsSeenAndADeliveryRiderInItsOwnBlue) {
    const Platform::Color blue = Platform::Color::Parse("#2A7FC9").value();
    content.enviroColors = {blue};
    content.AddEnviro(ETrafficEnviroType::DeliveryGuy, truck, 1);
    Start();
    // Each kind's body, and a renderer that only casts the shadow.
    const auto painted = [&](CTrafficVehicleBase& vehicle) {
        Platform::Node& part = vehicle.RootComponent()->Owner();
        auto& body = Platform::Node::Create("Body", &part).Add<Platform::MeshRenderer>();
        auto& shadow = Platform::Node::Create("Shadow", &part).Add<Platform::MeshRenderer>();
        shadow.shadows = Platform::Shadows::Only;
        Leg(vehicle, {}, 0);
        EXPECT_EQ(shadow.tint, Platform::Color::clear) << "the shadow is left as it is";
        return body.tint;
    };
    std::map<ETrafficEnviroType, CTrafficVehicleBase*> kinds;
    for (float draw = 0.05f; draw < 1 && kinds.size() < 2; draw += 0.1f)
        if (CTrafficVehicleBase* vehicle = Trucks().GetEnviro(draw))
            kinds.try_emplace(vehicle->EnviroType(), vehicle);
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(painted(*kinds.at(ETrafficEnviroType::Van)), blue);
    EXPECT_EQ(painted(*kinds.at(ETrafficEnviroType::DeliveryGuy)), Platform::Color(0, 0.768f, 0.905f, 1));
}

TEST_F(TrafficComponentsTest, APartGrowsPastItsSizeAndBackAndShrinksTheOtherWayRound) {
    Start();
    CTrafficVehicleBase& van = Van({});
    Platform::Node& part = van.RootComponent()->Owner();
    // A second each: the quadratic phase takes 0.6 s, the arch 0.4 s with its bump to 1.1 half-way.
    const auto watch = [&](bool grow) {
        std::vector<float> scales;
        bool done = false;
        van.ScaleComponents(grow, 1, 0, Platform::Action(&van, [&done] { done = true; }));
        for (int frame = 0; frame < 70 && !done; ++frame) {
            Frames(1);
            scales.push_back(part.LocalScale().x);
        }
        EXPECT_TRUE(done);
        return scales;
    };
    const std::vector<float> up = watch(true);
    ASSERT_GE(up.size(), 55u);
    EXPECT_LT(up[6], 0.05f) << "slow at first";
    EXPECT_TRUE(std::is_sorted(up.begin(), up.begin() + 34)) << "growing through the quadratic phase";
    EXPECT_NEAR(*std::ranges::max_element(up), 1.1f, 0.01f);
    EXPECT_NEAR(up[47], 1.1f, 0.01f) << "the bump half-way through the arch";
    const std::vector<float> down = watch(false);
    ASSERT_GE(down.size(), 55u);
    EXPECT_NEAR(down[11], 1.1f, 0.01f) << "the bump comes first";
    EXPECT_LT(down.back(), 0.1f) << "then it shrinks to nearly nothing";
}

TEST_F(TrafficComponentsTest, DuplicateAndOutOfRangeOrdersAreLeftOutSoTrailersFollowWithoutAHole) {
    content.partOrders = {0, 0, 5, 1};
    ::Testing::LogCapture log;
    Start();
    CTrafficVehicleComponent& trailer = *Trailers().GetComponents(Kind::Truck_Empty, 1).front();
    CTrafficVehicleBase& van = Van({&trailer}, 40);
    // Of the four parts of its model, the second 0 and the 5 are left out.
    ASSERT_EQ(van.Components().size(), 3u);
    EXPECT_EQ(van.Components()[1]->VehicleOrder(), 1);
    EXPECT_EQ(van.Components()[2], &trailer);
    for (size_t i = 1; i < van.Components().size(); ++i) {
        const CTrafficVehicleComponent& ahead = *van.Components()[i - 1];
        EXPECT_LT(van.Components()[i]->FrontHolder().Distance, ahead.FrontHolder().Distance);
        EXPECT_GE(van.Components()[i]->FrontHolder().Distance, ahead.BackHolder().Distance - 1.01f);
    }
    EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("has incorrect component order in prefab")));
}

class TrafficCullingTest : public TrafficComponentsTest {};

TEST_F(TrafficCullingTest, AVehicleIsCulledOnlyWhenAllItsSpheresAreOutOfView) {
    // The camera looks along the road's first stretch, from behind the tunnel, and sees little to the sides.
    MakeCamera({-40, 20, 0}, {40, 0, 0}).fieldOfView = 30;
    Start();
    CViewFrustumCullingTraffic& culling = *Trucks().Culling();
    CTrafficVehicleComponent& trailer = *Trailers().GetComponents(Kind::Truck_Empty, 1).front();
    CTrafficVehicleBase& van = Van({&trailer}, 10);
    Frames(2);
    EXPECT_FALSE(van.IsCulled);
    // Round the bend and up the road north it leaves the view.
    ASSERT_TRUE(FramesUntil([&] { return van.IsCulled; }, 60));
    EXPECT_GT(van.CurrentDistance(), 150);
    for (int id : culling.ColliderIds(van.TrafficId()))
        EXPECT_FALSE(culling.IsVisible(id));
}

TEST_F(TrafficCullingTest, ColliderIdsAreUniquePerVehicleAndIndexAndFollowTheChainOfEachLeg) {
    MakeCamera({-40, 20, 0}, {40, 0, 0});
    Start();
    CViewFrustumCullingTraffic& culling = *Trucks().Culling();
    CTrafficVehicleBase& alone = Van({}, 30);
    ASSERT_EQ(culling.ColliderIds(alone.TrafficId()).size(), 1u);
    traffic->ReturnVehicle(alone);

    // The same vehicle on its next leg pulls a trailer: its list is made again, one sphere longer.
    CTrafficVehicleComponent& trailer = *Trailers().GetComponents(Kind::Truck_Empty, 1).front();
    CTrafficVehicleBase& pulling = Leg(alone, {&trailer}, 30);
    EXPECT_EQ(culling.ColliderIds(pulling.TrafficId()).size(), 2u);
    CTrafficVehicleBase& other = Van({}, 0);
    std::set<int> ids;
    for (const CTrafficVehicleBase* vehicle : {&pulling, &other})
        for (int id : culling.ColliderIds(vehicle->TrafficId()))
            EXPECT_TRUE(ids.insert(id).second) << id;
}

TEST_F(TrafficCullingTest, AVehicleWhoseIdIsAMillionAboveAnothersKeepsItsOwnSpheres) {
    // The ghost ship's traffic id is a million above the little ship's: a scheme of index x 1000000 + traffic id
    // would give the little ship's trailer the ghost ship's first sphere. Culling is the same for every kind, so
    // both go by road here.
    using ServerData::EVehicleId;
    content.AddVehicle(EVehicleId::Calypso, truck);
    content.AddVehicle(EVehicleId::FlyingDutchman, truck);
    MakeCamera({-40, 20, 0}, {40, 0, 0}).fieldOfView = 30;
    Start();
    CViewFrustumCullingTraffic& culling = *Trucks().Culling();
    auto made = [&](EVehicleId id) -> CTrafficVehicleBase& {
        Platform::Node* model =
            content.InstantiateModel(content.vehicles.at(id)->InGameModel(), Trucks().Owner(), truck, false);
        CTrafficVehicleBase& vehicle = *model->Get<CTrafficVehicleBase>();
        vehicle.Init(int(id), id, Trucks());
        return vehicle;
    };
    CTrafficVehicleComponent& trailer = *Trailers().GetComponents(Kind::Truck_Empty, 1).front();
    // The little ship with its trailer up the road north, out of view; the ghost ship in view near the tunnel.
    CTrafficVehicleBase& little = Leg(made(EVehicleId::Calypso), {&trailer}, 280);
    CTrafficVehicleBase& ghost = Leg(made(EVehicleId::FlyingDutchman), {}, 20);
    ASSERT_EQ(ghost.TrafficId(), little.TrafficId() + 1000000);
    ASSERT_EQ(culling.ColliderIds(little.TrafficId()).size(), 2u);
    std::set<int> ids;
    for (const CTrafficVehicleBase* vehicle : {&little, &ghost})
        for (int id : culling.ColliderIds(vehicle->TrafficId()))
            EXPECT_TRUE(ids.insert(id).second) << id;
    Frames(2);
    EXPECT_GT(little.CurrentDistance(), 250);
    EXPECT_TRUE(little.IsCulled);
    EXPECT_FALSE(ghost.IsCulled);
    // Once the little ship is gone, the ghost ship's sphere is still there and still seen.
    traffic->ReturnVehicle(little);
    Frames(1);
    EXPECT_FALSE(ghost.IsCulled);
    for (int id : culling.ColliderIds(ghost.TrafficId()))
        EXPECT_TRUE(culling.IsVisible(id));
}

}  // namespace
}  // namespace Brinmoor::Testing
