/// How the station managers index a world's stations as it registers, and answer dispatch's questions.
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/IWorldMap.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/support/LogCapture.h"

#include <set>

namespace Brinmoor::Testing {
namespace {

using ServerData::EContractPosition;
using ServerData::EMaterialId;
using ServerData::ERegion;
using testing::ElementsAre;
using Builder = CTrafficNetworkBuilder;
constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;

// Counts the entries that contain the text, not its occurrences, so an entry holding it twice adds
// one. The tests compare the result with 1 to show that a message was logged once and not
// repeated.
int Lines(const std::vector<std::string>& lines, std::string_view text) {
    return int(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

/// A long road with the stations of `records` along it, a tunnel mouth at its start.
std::shared_ptr<STrafficNetworkAsset> Road(ETrafficWorld world, const std::vector<STrafficStationRecord>& records) {
    // The road runs along z and is sized to leave 40 units beyond the last station. Six records
    // give a road of 40 * 7 = 280, with stations at z = 40, 80 and so on up to 240, each 12 to the
    // side. Stations are added in the order of the records, which matters to the tests on
    // duplicates and on ordering.
    Builder builder(world);
    builder.AddRoute(
        {.type = truck, .points = {{{0, 0, 0}, "Tunnel"}, {{0, 0, 40.0f * float(records.size() + 1)}, ""}}});
    // This stop shares its position and name with the road's first point and is the one marked as
    // a vehicle station. A world built without such a stop has an empty VehicleStations list, as
    // the last test here asserts.
    builder.AddStop({.type = truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    for (size_t i = 0; i < records.size(); ++i)
        builder.AddStop({.type = truck,
                         .at = {12, 0, 40.0f * float(i + 1)},
                         .station = records[i],
                         .name = fmt::format("Stop{}", i)});
    return std::make_shared<STrafficNetworkAsset>(builder.Build());
}

class TrafficStationsTest : public CTrafficRig {
protected:
    TrafficStationsTest() : CTrafficRig("tutorial-skipped", OpenTheCoalMine) {}
    // Dereferences both the traffic and its truck manager, so MakeTraffic has to run first. The
    // tests also load their world before calling it, because the lookups answer from that world's
    // stations.
    CTrafficStationManager& Stations() const { return *traffic->GetStationManager(truck); }
};

TEST_F(TrafficStationsTest, ContractMaterialAndGarageStationsAreFoundByTheirKeys) {
    ::Testing::LogCapture log;
    // The log capture already exists at this point, so messages written while the world loads are
    // counted by the checks below as well as those written by the lookups.
    MakeTraffic();
    using Kind = ETrafficStationType;
    // The garages are listed as 02, 01, 03 so that record order differs from position order:
    // getting 01 first can't be an accident of registration. 01 and 02 name each other as sharing
    // a place, and 03 stands alone.
    LoadWorld(
        Road(ETrafficWorld::City, {{.kind = Kind::Contract,
                                    .contractPosition = EContractPosition::Region1_WaterPurifier,
                                    .contractTaskRange = {1, 3}},
                                   {.kind = Kind::Material, .material = EMaterialId::Coal},
                                   {.kind = Kind::Material, .material = EMaterialId::Coal},
                                   {.kind = Kind::Garage,
                                    .garagePosition = ETrafficGaragePosition::Position_02,
                                    .sharedGarage = ETrafficGaragePosition::Position_01},
                                   {.kind = Kind::Garage,
                                    .garagePosition = ETrafficGaragePosition::Position_01,
                                    .sharedGarage = ETrafficGaragePosition::Position_02},
                                   {.kind = Kind::Garage, .garagePosition = ETrafficGaragePosition::Position_03}}));
    CTrafficStationManager& stations = Stations();

    // A task range answers each of its tasks; another task falls back to task 0, which no station serves here.
    CTrafficStationContract* purifier = stations.GetContractStation(EContractPosition::Region1_WaterPurifier, 2);
    ASSERT_NE(purifier, nullptr);
    // Tasks 1 and 3 are the two ends of the range {1, 3}, so both bounds are inclusive and the
    // whole range yields the same station object.
    EXPECT_EQ(stations.GetContractStation(EContractPosition::Region1_WaterPurifier, 1), purifier);
    EXPECT_EQ(stations.GetContractStation(EContractPosition::Region1_WaterPurifier, 3), purifier);
    EXPECT_EQ(stations.GetContractStation(EContractPosition::Region1_WaterPurifier, 5), nullptr);
    EXPECT_EQ(stations.GetContractStation(EContractPosition::None, 0), nullptr);
    // Two lookups above return null, task 5 and position None, yet together they leave a single
    // line, and it is an info rather than an error.
    EXPECT_EQ(Lines(log.Infos(), "Unknown contract station"), 1);

    // Of two stations of one key the first stays, and the second is named.
    ASSERT_NE(stations.GetMaterialStation(EMaterialId::Coal), nullptr);
    EXPECT_EQ(Lines(log.Errors(), "Material station Coal is already present"), 1);
    EXPECT_EQ(stations.GetMaterialStation(EMaterialId::IronOre), nullptr);

    // Garages go out in their positions' order, and one that shares its place is taken while the other is used.
    CTrafficStationGarage* first = stations.GetGarageStation();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position, ETrafficGaragePosition::Position_01);
    CTrafficStationGarage* second = stations.GetGarageStation();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->position, ETrafficGaragePosition::Position_03);
    EXPECT_EQ(stations.GetGarageStation(), nullptr);
    EXPECT_EQ(Lines(log.Errors(), "All city garages are used"), 1);
    // Clearing the flag is enough to return a garage. With 01 free again it is once more the
    // lowest position available, so the next call gives the same object and marks it used again.
    first->IsUsed = false;
    EXPECT_EQ(stations.GetGarageStation(), first);
    // Both garages are in use here, so the check that follows has something to prove. Release
    // resets the flags but has to leave the station objects alive, since both pointers are read
    // afterwards.
    traffic->GetStationManager(truck)->Release();
    EXPECT_FALSE(first->IsUsed || second->IsUsed);
}

/// A world map on which only the regions that the test names are open.
struct COpenRegions final : IWorldMap {
    // Both region queries read the same set, so on this map a region is never active without also
    // being inited.
    bool IsRegionActive(ERegion region) const override { return open.contains(region); }
    bool IsRegionInited(ERegion region) const override { return open.contains(region); }
    std::optional<glm::vec3> ContractPositionPoint(EContractPosition) const override { return std::nullopt; }
    bool IsBuildingManagerProcessing() const override { return false; }
    // Starts empty, so every region is closed until a test fills it. The queries read it afresh,
    // and a change shows without connecting the map again.
    std::set<ERegion> open;
};

TEST_F(TrafficStationsTest, AStationInARegionIsShownOnlyWhileTheMapHasThatRegionOpen) {
    // This local hides the fixture's own member of the same name, which is why the mode switches
    // further down are written with this->modes.
    Platform::Node& modes = Platform::Node::Create("Modes");
    CGameModeManager& manager = modes.Add<CGameModeManager>();
    modeManager = &manager;
    MakeTraffic();
    using Kind = ETrafficStationType;
    // The coal station belongs to Region2 and the iron ore station names no region. The second is
    // the control: it must stay visible whatever the map says, as long as traffic is on.
    LoadWorld(Road(ETrafficWorld::Continent1,
                   {{.kind = Kind::Material, .region = ERegion::Region2, .material = EMaterialId::Coal},
                    {.kind = Kind::Material, .material = EMaterialId::IronOre}}));
    this->modes.Switch(EGameMode::World);
    const CTrafficStationBase& inRegion = *Stations().GetMaterialStation(EMaterialId::Coal);
    const CTrafficStationBase& outside = *Stations().GetMaterialStation(EMaterialId::IronOre);

    // Without the world's scene there is no map to show the region on.
    EXPECT_FALSE(traffic->IsStationShown(inRegion));
    EXPECT_TRUE(traffic->IsStationShown(outside));
    COpenRegions map;
    CGameModeControllerWorld& world = Platform::Node::Create("World").Add<CGameModeControllerWorld>();
    world.SetWorldScene(nullptr, &map);
    manager.ConnectController(world);
    // Now there is a map, but its set of open regions is still empty, so the answer stays false
    // for a different reason than before.
    EXPECT_FALSE(traffic->IsStationShown(inRegion));
    map.open = {ERegion::Region1, ERegion::Region2};
    EXPECT_TRUE(traffic->IsStationShown(inRegion));
    // Nothing is shown while traffic is off.
    this->modes.Switch(EGameMode::CrateOpening);
    // Region2 is still open on the map, so it is the game mode alone that hides both stations,
    // including the one without a region.
    EXPECT_FALSE(traffic->IsStationShown(inRegion));
    EXPECT_FALSE(traffic->IsStationShown(outside));
}

TEST_F(TrafficStationsTest, AnAmbientEndServesItsRegionsToTheEndOfItsContinentUntilItsDisableRegion) {
    MakeTraffic();
    using Kind = ETrafficStationType;
    // Leaving out the disable region gives None, which means the end keeps serving until its
    // continent runs out.
    const auto ambient = [](ETrafficEnviroPosition position, ERegion active, ERegion disable = ERegion::None) {
        return STrafficStationRecord{
            .kind = Kind::Enviro, .enviroPosition = position, .activeRegion = active, .disableRegion = disable};
    };
    LoadWorld(Road(ETrafficWorld::Continent1,
                   {ambient(ETrafficEnviroPosition::Region1_City, ERegion::Region1),
                    ambient(ETrafficEnviroPosition::Region2_City, ERegion::Region2),
                    ambient(ETrafficEnviroPosition::Region2_Gym, ERegion::Region2, ERegion::Region3),
                    ambient(ETrafficEnviroPosition::Region5_City, ERegion::Region5)}));
    const CTrafficStationManager& stations = Stations();
    using P = ETrafficEnviroPosition;
    EXPECT_THAT(*stations.EnviroPositions(ETrafficWorld::Continent1, ERegion::Region1), ElementsAre(P::Region1_City));
    // Active regions accumulate: Region1_City is still listed in Region2 beside the two that start
    // there. ElementsAre also fixes the order, which here is that of the records.
    EXPECT_THAT(*stations.EnviroPositions(ETrafficWorld::Continent1, ERegion::Region2),
                ElementsAre(P::Region1_City, P::Region2_City, P::Region2_Gym));
    // The disable region is exclusive. Region2_Gym names Region3 as its disable region, so it
    // serves Region2 and is already gone in Region3.
    EXPECT_THAT(*stations.EnviroPositions(ETrafficWorld::Continent1, ERegion::Region3),
                ElementsAre(P::Region1_City, P::Region2_City));
    // The loaded world is Continent1, yet Region5_City is filed under Continent2, so the continent
    // comes from the station's region and not from the world. The ends of Regions 1 and 2 do not
    // carry over.
    EXPECT_THAT(*stations.EnviroPositions(ETrafficWorld::Continent2, ERegion::Region5), ElementsAre(P::Region5_City));
    EXPECT_THAT(*stations.EnviroPositions(ETrafficWorld::Continent2, ERegion::Region6), ElementsAre(P::Region5_City));

    // A new player has only the first region, which has a single ambient end: no ambient route at all, and no
    // ambient truck is sent.
    modes.Switch(EGameMode::World);
    EXPECT_EQ(stations.GetEnviroRegion(), ERegion::Region1);
    EXPECT_EQ(stations.GetEnviroStation(), nullptr);
    // Asking by position ignores the player's current region: this end starts in Region2 and is
    // found while the player is still in Region1.
    EXPECT_EQ(stations.GetEnviroStation(P::Region2_Gym)->position, P::Region2_Gym);
    EXPECT_TRUE(Trucks().GetActiveVehicles().empty());
}

TEST_F(TrafficStationsTest, ACityTripWithNoPathToItsGarageShowsNothingAndFreesTheGarage) {
    MakeTraffic();
    // The city's road is behind a bridge that the story has not built yet: the garage is known, but not reached.
    Builder builder(ETrafficWorld::City);
    builder.AddRoute({.type = truck,
                      .points = {{{0, 0, 0}, "Tunnel"}, {{0, 0, 180}, "Lot"}},
                      .gate = ServerData::EStoryContract::Region1_BuildBridgeRight});
    builder.AddStop({.type = truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    builder.AddStop(
        {.type = truck,
         .at = {12, 0, 120},
         .station = {.kind = ETrafficStationType::Garage, .garagePosition = ETrafficGaragePosition::Position_01},
         .name = "Garage"});
    LoadWorld(std::make_shared<STrafficNetworkAsset>(builder.Build()));
    CPlayerDataDispatcherDecorator* trip = nullptr;
    // The dispatch has to succeed before the city is entered. Otherwise the truck would be
    // inactive simply because it had no trip, and the checks below would prove nothing.
    ASSERT_EQ(client.managers.dispatchers.DispatchVehicleForMaterial(truckId, EMaterialId::Coal, &trip),
              EDispatcherErrorState::EverythingOk);

    modes.Switch(EGameMode::City);
    EXPECT_FALSE(Truck().IsActive());
    // A garage in use is never handed out, and this city has only one, so a non-null result shows
    // that the failed trip did not keep it.
    CTrafficStationGarage* garage = Stations().GetGarageStation();
    ASSERT_NE(garage, nullptr) << "the garage was given back";
    EXPECT_EQ(garage->position, ETrafficGaragePosition::Position_01);
}

TEST_F(TrafficStationsTest, ACityWithAGarageButNoPlaceWhereTrucksEnterShowsNothingAndKeepsTheGarageFree) {
    MakeTraffic();
    Builder builder(ETrafficWorld::City);
    // Unlike the city in the test above, this road has no story gate, so the garage can be reached
    // along it. What is absent is a stop marked as a vehicle station.
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "End"}, {{0, 0, 180}, "Lot"}}});
    builder.AddStop(
        {.type = truck,
         .at = {12, 0, 120},
         .station = {.kind = ETrafficStationType::Garage, .garagePosition = ETrafficGaragePosition::Position_01},
         .name = "Garage"});
    // The world lists the garage itself, so the station manager knows it, but trucks have nowhere to enter.
    auto asset = std::make_shared<STrafficNetworkAsset>(builder.Build());
    asset->worldData.push_back({.type = truck, .customStations = {0}});
    LoadWorld(asset);
    ASSERT_TRUE(traffic->VehicleStations(truck).empty());
    CPlayerDataDispatcherDecorator* trip = nullptr;
    ASSERT_EQ(client.managers.dispatchers.DispatchVehicleForMaterial(truckId, EMaterialId::Coal, &trip),
              EDispatcherErrorState::EverythingOk);

    // The trip's leg to a garage, on entering the city, and the way out of one after a stay.
    modes.Switch(EGameMode::City);
    // Checked again because entering the city must not have added an entry; both legs tested here
    // depend on the list being empty.
    ASSERT_TRUE(traffic->VehicleStations(truck).empty());
    EXPECT_FALSE(Truck().IsActive());
    // This call takes the garage itself, so the way back below starts from a garage that is in
    // use, as it would be after a stay.
    CTrafficStationGarage* garage = Stations().GetGarageStation();
    ASSERT_NE(garage, nullptr) << "the garage was not taken";
    traffic->DispatchVehicleBackGarage(Truck(), *garage, std::nullopt);
    EXPECT_FALSE(Truck().IsActive());
}

}  // namespace
}  // namespace Brinmoor::Testing
