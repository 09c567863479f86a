/*
 * Checks the builder that turns named routes and stops into a traffic network asset, and the
 * searches that report stations which cannot be served. A test describes routes, stops and
 * sometimes lights or regions, and then builds. Most tests load the asset into a network and look
 * for paths on it, or read its signals, blocked curves and modifiers. Routes of one type meet
 * where they name the same point, and a stop is served by a route of its own type. The index that
 * AddStop returns is the station's index in the asset.
 */
#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficNetworkBuilder.h"
#include "game/traffic/network/CTrafficPathSearch.h"
#include "platform/base/Value.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Platform::Vec3;
using ServerData::EContractPosition;
using ServerData::EMaterialId;
using ServerData::EStoryContract;
using Builder = CTrafficNetworkBuilder;
// Most routes and stops here are for trucks, so the helpers below take it as their default.
constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;

// Marks where vehicles of this type enter the world. The station's kind is left unset here; in the
// built asset the station is found as a Vehicle station.
Builder::SStop Entry(ETrafficVehicleType type, Vec3 at) {
    return {.type = type, .at = at, .vehicleStation = true, .name = "Entry"};
}

// The name goes into the keys of what is built for the stop, and the material tells one such
// station from another. Tests that need several mines change a copy.
Builder::SStop Mine(Vec3 at, ETrafficVehicleType type = truck) {
    return {.type = type,
            .at = at,
            .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal},
            .name = "CoalMine"};
}

// A contract place whose position belongs to a story's site. Its name shows up in the key of the
// junction where its branch leaves the route.
Builder::SStop Place(Vec3 at, ETrafficVehicleType type = truck) {
    return {.type = type,
            .at = at,
            .station = {.kind = ETrafficStationType::Contract,
                        .contractPosition = EContractPosition::Region1_WaterPurifier},
            .name = "WaterPurifier"};
}

/// The network made from the builder's asset, and paths on it as the traffic finds them.
struct CBuilt {
    // The asset must be declared before the network, since members are initialised in the order of
    // declaration and the network is made from the asset.
    explicit CBuilt(const Builder& builder)
        : asset(std::make_shared<STrafficNetworkAsset>(builder.Build())), network(asset) {}

    // Gives the first station of that kind and requires that there is one: the search's result is
    // dereferenced without a check. With several of a kind, use the index from AddStop instead.
    const STrafficStationRecord& Station(ETrafficStationType kind) const {
        return *std::ranges::find(asset->stations, kind, &STrafficStationRecord::kind);
    }
    // A trip starts on the curve that leaves the first station and ends on the curve that comes in
    // to the second, so swapping the arguments checks different curves and not just the same path
    // reversed. Without a gate given, stories close nothing.
    CTrafficPath Path(const STrafficStationRecord& from, const STrafficStationRecord& to,
                      const ITrafficCurveGate& gate = CTrafficAllCurvesOpen()) {
        return search.FindPath(*network.Segment(from.departureSegment), *network.Segment(to.segment), gate);
    }

    std::shared_ptr<STrafficNetworkAsset> asset;
    CTrafficNetwork network;
    CTrafficPathSearch search;
};

TEST(TrafficNetworkBuilder, MakesSmoothLanesOnTheRightThatServeTheirEndsThereAndBack) {
    Builder builder(ETrafficWorld::Continent1);
    // The route bends at its unnamed middle point, so both a straight stretch and a curve are
    // covered.
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Gate"}, {{0, 0, 150}, ""}, {{100, 0, 250}, "Mine"}}});
    builder.AddStop(Entry(truck, {0, 0, 0}));
    builder.AddStop(Mine({100, 0, 250}));
    CBuilt built(builder);

    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());
    const auto& entry = built.Station(ETrafficStationType::Vehicle);
    const auto& mine = built.Station(ETrafficStationType::Material);
    EXPECT_EQ(mine.material, EMaterialId::Coal);
    EXPECT_EQ(built.asset->worldData.size(), 1u);
    // The entry was added first, so its index is 0.
    EXPECT_EQ(built.asset->worldData[0].vehicleStations, std::vector<int>{0});

    const CTrafficPath there = built.Path(entry, mine);
    ASSERT_TRUE(there);
    // Going north on the first stretch, a truck keeps to the right: east of the route's line.
    for (const CCurveSegmentBase* segment : *there) {
        // Long stretches are cut into pieces; the extra unit leaves room for rounding and for a
        // piece that bends.
        EXPECT_LE(segment->curveLength, Builder::MaxSegmentLength + 1);
        const Vec3 at = segment->EvaluatePosition(0.5f);
        // Only pieces whose middle lies well between the start and the bend at z = 150 are
        // measured, since elsewhere the lane need not run parallel to the first stretch.
        if (at.z > 20 && at.z < 90)
            EXPECT_NEAR(at.x, Builder::LaneOffset(truck), 0.01f);
    }
    // Each piece starts where the one before ends, in the direction it ended in.
    for (size_t i = 1; i < there->size(); ++i) {
        const CCurveSegmentBase& before = *(*there)[i - 1];
        const CCurveSegmentBase& after = *(*there)[i];
        EXPECT_LT(glm::distance(before.EvaluatePosition(1), after.EvaluatePosition(0)), 1e-4f);
        // A cosine above 0.95 allows a kink of about 18 degrees at most.
        EXPECT_GT(glm::dot(glm::normalize(before.EvaluateDerivative(1)), glm::normalize(after.EvaluateDerivative(0))),
                  0.95f);
    }
    EXPECT_TRUE(built.Path(mine, entry));
}

TEST(TrafficNetworkBuilder, BranchesOffToAPlaceBesideTheRouteUnderASignal) {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Gate"}, {{0, 0, 400}, "North"}}});
    builder.AddStop(Entry(truck, {0, 0, 0}));
    builder.AddStop(Place({80, 0, 200}));
    builder.AddStop(Mine({-5, 0, 300}));
    CBuilt built(builder);

    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());
    const auto& place = built.Station(ETrafficStationType::Contract);
    // The stop's point lies between the lanes, so the lane in ends near it but not on it; 12 is
    // the distance allowed.
    EXPECT_NEAR(glm::distance(built.network.Segment(place.segment)->EvaluatePosition(1), Vec3(80, 0, 200)), 0, 12)
        << "the lane in ends at the place";
    // A mine right beside the road still gets a branch long enough to turn in.
    const auto& mine = built.Station(ETrafficStationType::Material);
    // The mine is 5 units from the route's line, yet its branch must end more than 10 units away
    // from it.
    EXPECT_GT(std::abs(built.network.Segment(mine.segment)->EvaluatePosition(1).x), 10);

    // One signal for each of the two branches; the entry at the route's end needs none.
    ASSERT_EQ(built.asset->signals.size(), 2u);
    for (const STrafficSignalRecord& signal : built.asset->signals) {
        EXPECT_EQ(signal.kind, ETrafficSignalKind::Simple);
        EXPECT_EQ(signal.trafficTypes, std::vector{truck});
        EXPECT_FALSE(signal.collisionData.empty()) << signal.key;
        // A collision names two different ways through the junction that get in each other's way;
        // a way never collides with itself.
        for (const auto& collision : signal.collisionData)
            EXPECT_NE(collision.origin, collision.target);
    }
    // The key is made from the stop's name and the vehicle type, and the place was added before
    // the mine, so it comes first.
    EXPECT_EQ(built.asset->signals[0].key, "Junction.WaterPurifier.Truck.Junction");
}

TEST(TrafficNetworkBuilder, AGatedRouteIsMarkedAndDoesNotServeTheSiteOfItsOwnStory) {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Gate"}, {{0, 0, 200}, "Bridge"}}});
    builder.AddRoute({.type = truck,
                      .points = {{{0, 0, 200}, "Bridge"}, {{0, 0, 400}, "Purifier"}},
                      .gate = EStoryContract::Region1_BuildBridgeRight,
                      .speed = ETrafficSpeedModifier::Highway});
    // A road beside the gated one, which the site of the bridge's own story is served from although the gated road
    // is nearer.
    builder.AddRoute({.type = truck, .points = {{{0, 0, 200}, "Bridge"}, {{-100, 0, 300}, "Ford"}}});
    builder.AddStop(Entry(truck, {0, 0, 0}));
    builder.AddStop(Place({0, 0, 400}));
    // The site lies 30 units from the gated road and about 71 from the road to the ford, so
    // choosing by distance alone would pick the gated one.
    Builder::SStop site = Mine({-30, 0, 330});
    site.station.kind = ETrafficStationType::Material;
    // Names the story that this site serves. A route gated by the same story is passed over for
    // it, because the road would open only once the story is finished, and the story could not be
    // finished without deliveries to the site.
    site.builtHere = EStoryContract::Region1_BuildBridgeRight;
    builder.AddStop(site);
    CBuilt built(builder);

    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());
    struct COpenOnly final : ITrafficCurveGate {
        // A curve without a modifier has no story to wait for, so a null modifier counts as open.
        // A modifier alone does not close a curve either, as it may carry only a speed.
        bool IsCurveEnabled(const CCurveSegmentBase& segment) const override {
            const CTrafficCurveModifier* modifier = network->GetCurveModifier(segment);
            return !modifier || modifier->requiredContract == EStoryContract::None;
        }
        const CTrafficNetwork* network;
    } openOnly;
    // The pointer has no value until this line, so it must be set before the gate is handed to a
    // search.
    openOnly.network = &built.network;
    EXPECT_TRUE(built.Path(built.Station(ETrafficStationType::Vehicle), built.Station(ETrafficStationType::Material),
                           openOnly));
    size_t gated = 0;
    for (const auto& modifier : built.asset->curveModifiers) {
        // Only the gated route has a speed of its own here, so every modifier in the asset must
        // carry it.
        EXPECT_EQ(modifier.speedModifier, ETrafficSpeedModifier::Highway);
        if (modifier.requiredContract != EStoryContract::None) {
            EXPECT_EQ(modifier.requiredContract, EStoryContract::Region1_BuildBridgeRight);
            // The gated route begins at z = 200, so a gated curve whose middle lies before that
            // would close the open road.
            EXPECT_GT(built.network.Segment(modifier.segment)->EvaluatePosition(0.5f).z, 200);
            ++gated;
        }
    }
    EXPECT_GE(gated, 8u) << "both lanes of the route, all of their pieces";
    // The gated road itself is closed until its story is finished.
    const auto gate = std::ranges::find_if(built.asset->curveModifiers, [](const auto& modifier) {
        return modifier.requiredContract != EStoryContract::None;
    });
    // The same search to the same curve fails under the gate and succeeds without it, which shows
    // that the story and not a missing connection closes the road.
    const auto& entry = built.Station(ETrafficStationType::Vehicle);
    CCurveSegmentBase& departure = *built.network.Segment(entry.departureSegment);
    EXPECT_FALSE(built.search.FindPath(departure, *built.network.Segment(gate->segment), openOnly));
    EXPECT_TRUE(built.search.FindPath(departure, *built.network.Segment(gate->segment), CTrafficAllCurvesOpen()));
}

TEST(TrafficNetworkBuilder, AtTheCitysScaleLanesBranchesAndTurningLoopsShrinkWithTheVehicles) {
    // The scale multiplies the builder's own measures, such as the lane offset, but not the points
    // given to it, which are already in world units.
    constexpr float scale = 0.26f;
    Builder builder(ETrafficWorld::City, scale);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "South"}, {{0, 0, 200}, "North"}}});
    builder.AddStop(Entry(truck, {0, 0, 0}));
    builder.AddStop(
        {.type = truck,
         .at = {-2, 0, 100},
         .station = {.kind = ETrafficStationType::Garage, .garagePosition = ETrafficGaragePosition::Position_01},
         .name = "Garage"});
    CBuilt built(builder);

    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());
    const auto& entry = built.Station(ETrafficStationType::Vehicle);
    const auto& garage = built.Station(ETrafficStationType::Garage);
    const CTrafficPath there = built.Path(entry, garage);
    ASSERT_TRUE(there);
    EXPECT_TRUE(built.Path(garage, entry));
    for (const CCurveSegmentBase* segment : *there) {
        const Vec3 at = segment->EvaluatePosition(0.5f);
        // As on the unscaled route, only the middle is measured, away from the route's ends and
        // from the garage's junction at z = 100.
        if (at.z > 20 && at.z < 80)
            EXPECT_NEAR(at.x, Builder::LaneOffset(truck) * scale, 0.01f);
    }
    // The garage's branch is long enough for a small truck to turn in, and no longer than the city has room for.
    const float branch = std::abs(built.network.Segment(garage.segment)->EvaluatePosition(1).x);
    EXPECT_GT(branch, 2);
    EXPECT_LT(branch, 8);
    // The way back from the garage's end turns in a loop as small as the lanes.
    const CCurveSegmentBase& loop = *built.network.Segment(garage.departureSegment);
    // The loop starts where the lane in ends and finishes where the lane out begins, so this
    // distance is the gap between the two lanes.
    EXPECT_LT(glm::distance(loop.EvaluatePosition(0), loop.EvaluatePosition(1)), 2);
}

TEST(TrafficNetworkBuilder, ReportsAGarageOrACityStationThatCannotBeReached) {
    Builder builder(ETrafficWorld::City, 0.26f);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "South"}, {{0, 0, 200}, "North"}}});
    // This road shares no point name with the first and has no entry, so nothing that enters the
    // world can get onto it.
    builder.AddRoute({.type = truck, .points = {{{100, 0, 0}, "Island"}, {{100, 0, 200}, "IslandEnd"}}});
    builder.AddStop(Entry(truck, {0, 0, 0}));
    const int garage = builder.AddStop(
        {.type = truck,
         .at = {100, 0, 200},
         .station = {.kind = ETrafficStationType::Garage, .garagePosition = ETrafficGaragePosition::Position_01},
         .name = "Garage"});
    const int city =
        builder.AddStop({.type = truck,
                         .at = {100, 0, 0},
                         .station = {.kind = ETrafficStationType::City, .cityPosition = ETrafficCityPosition::Tunnel},
                         .name = "Tunnel"});
    // The control case: it stands at the end of the road with the entry, so it must not be
    // reported.
    builder.AddStop(
        {.type = truck,
         .at = {0, 0, 200},
         .station = {.kind = ETrafficStationType::City, .cityPosition = ETrafficCityPosition::Highway_East_Fast},
         .name = "Highway"});
    const auto unreachable = FindUnreachableStations(builder.Build());
    ASSERT_EQ(unreachable.size(), 2u);
    // The reports come in the order of the stations, so the garage, added first, leads.
    EXPECT_EQ(unreachable[0].station, garage);
    EXPECT_EQ(unreachable[1].station, city);
}

TEST(TrafficNetworkBuilder, RefusesAStopThatNoRouteOfItsTypeReaches) {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Gate"}, {{0, 0, 200}, "End"}}});
    // The stop lies right on the road, so only its type can be the reason for the refusal.
    builder.AddStop(Place({0, 0, 100}, ETrafficVehicleType::Train));
    // The error comes from Build and not from AddStop, because only then are all the routes known.
    EXPECT_THROW(builder.Build(), Platform::DataError);
}

TEST(TrafficNetworkBuilder, ReportsStationsThatCannotBeReached) {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Gate"}, {{0, 0, 200}, "Fork"}}});
    builder.AddRoute({.type = truck, .points = {{{0, 0, 200}, "Fork"}, {{200, 0, 200}, "Purifier"}}});
    builder.AddRoute({.type = truck, .points = {{{500, 0, 0}, "Island"}, {{500, 0, 300}, "IslandEnd"}}});
    // One way only: in, but never out.
    builder.AddRoute({.type = truck, .points = {{{0, 0, 200}, "Fork"}, {{0, 0, 400}, "OneWay"}}, .lanes = 1});
    builder.AddStop(Entry(truck, {0, 0, 0}));
    const int oneWay = builder.AddStop(Mine({20, 0, 300}));
    const int reachable = builder.AddStop(Place({200, 0, 200}));
    const int island = builder.AddStop(Mine({500, 0, 300}));
    STrafficNetworkAsset asset = builder.Build();
    const auto unreachable = FindUnreachableStations(asset);
    ASSERT_EQ(unreachable.size(), 2u);
    EXPECT_EQ(unreachable[0].station, oneWay);
    // The flag tells the two failures apart: false means the station was reached but offers no way
    // back, true means it was not reached at all.
    EXPECT_FALSE(unreachable[0].noWayThere);
    EXPECT_EQ(unreachable[1].station, island);
    EXPECT_TRUE(unreachable[1].noWayThere);

    // A station whose way out was lost has no way back.
    asset.stations[size_t(reachable)].departureSegment = asset.stations[size_t(island)].departureSegment;
    const auto stranded = FindUnreachableStations(asset);
    ASSERT_EQ(stranded.size(), 3u);
    // Sorted by station, the list now reads one way, reachable, island, so the new entry stands in
    // the middle.
    EXPECT_EQ(stranded[1].station, reachable);
    EXPECT_FALSE(stranded[1].noWayThere);
}

TEST(TrafficNetworkBuilder, ReportsAMaterialOrAnOrderThatOnlyAStoryOfItsOwnRegionOrALaterOneOpens) {
    // Beyond the bridge that a story of region 1 builds: a mine of region 1 and one of region 2, and an order of
    // region 1; and one mine of region 1 on the open road.
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Gate"}, {{0, 0, 200}, "Bridge"}}});
    builder.AddRoute({.type = truck,
                      .points = {{{0, 0, 200}, "Bridge"}, {{0, 0, 400}, "Far"}},
                      .gate = EStoryContract::Region1_BuildBridgeRight});
    builder.AddStop(Entry(truck, {0, 0, 0}));
    // Adds a mine with its own region, material and name, and returns its index for comparison
    // with the report.
    const auto mine = [&](Vec3 at, ServerData::ERegion region, EMaterialId material) {
        Builder::SStop stop = Mine(at);
        stop.station.region = region;
        stop.station.material = material;
        stop.name = fmt::format("{}", material);
        return builder.AddStop(stop);
    };
    const int early = mine({20, 0, 350}, ServerData::ERegion::Region1, EMaterialId::Coal);
    // Region 2 comes after the region whose story opens the bridge, so this mine may lie behind it
    // and is not reported.
    mine({20, 0, 300}, ServerData::ERegion::Region2, EMaterialId::CrudeOil);
    // Stands at z = 100, before the bridge at z = 200, so no gate is in its way.
    mine({20, 0, 100}, ServerData::ERegion::Region1, EMaterialId::IronOre);
    Builder::SStop order = Place({-20, 0, 380});
    // This position is an order and not a story's own site, so it is held to the same rule as a
    // material.
    order.station.contractPosition = EContractPosition::Region1_VipPosition01;
    order.station.region = ServerData::ERegion::Region1;
    const int vip = builder.AddStop(order);
    // A story's own place may wait for another story of its region.
    Builder::SStop site = Place({-20, 0, 320});
    site.station.region = ServerData::ERegion::Region1;
    site.name = "Purifier";
    builder.AddStop(site);
    const STrafficNetworkAsset asset = builder.Build();

    // This check ignores gates, so everything behind the bridge counts as reachable; only the
    // second search below asks which story opens the way.
    EXPECT_TRUE(FindUnreachableStations(asset).empty());
    std::vector<int> late;
    for (const STrafficUnreachable& station : FindStationsBehindLaterGates(asset))
        late.push_back(station.station);
    EXPECT_EQ(late, (std::vector{early, vip}));
}

TEST(TrafficNetworkBuilder, ConnectsEveryWayAtAJunctionButTheWayBack) {
    Builder builder(ETrafficWorld::City);
    const Vec3 centre{0, 0, 0};
    // Four routes name the same point, so their lanes join there. The stops stand at the outer
    // ends and add no junctions, which leaves the lights as the only signal.
    for (const Vec3 end : {Vec3{0, 0, 100}, Vec3{100, 0, 0}, Vec3{0, 0, -100}, Vec3{-100, 0, 0}})
        builder.AddRoute({.type = truck, .points = {{centre, "Square"}, {end, ""}}});
    builder.AddLights({.at = "Square", .region = ServerData::ERegion::Region2});
    builder.AddStop(Entry(truck, {0, 0, 100}));
    builder.AddStop(Place({100, 0, 0}));
    builder.AddStop(Mine({0, 0, -100}));
    CBuilt built(builder);
    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());

    ASSERT_EQ(built.asset->signals.size(), 1u);
    const STrafficSignalRecord& lights = built.asset->signals[0];
    EXPECT_EQ(lights.kind, ETrafficSignalKind::Lights);
    EXPECT_EQ(lights.key, "Junction.Square");
    EXPECT_EQ(lights.region, ServerData::ERegion::Region2);
    // One phase for each arm. Each lets its incoming lane go three ways, which makes 4 * 3 = 12
    // turns in all, with no turn back into the arm it came from.
    ASSERT_EQ(lights.sequences.size(), 4u);
    for (const auto& phase : lights.sequences) {
        EXPECT_EQ(phase.curveSegments.size(), 3u) << "left, straight on and right";
        EXPECT_EQ(phase.trafficLights.size(), 1u);
    }
}

TEST(TrafficNetworkBuilder, ARoadOverARailWaitsAtALevelCrossing) {
    Builder builder(ETrafficWorld::Continent1);
    // The region changes at x = 0 and the road crosses at x = -10, so the crossing must take
    // Region1 from the place where the ways meet, though the track runs through both regions.
    builder.SetRegions([](Vec3 at) { return at.x < 0 ? ServerData::ERegion::Region1 : ServerData::ERegion::Region2; });
    builder.AddRoute({.type = truck, .points = {{{-10, 0, -100}, "Gate"}, {{-10, 0, 100}, "Purifier"}}});
    builder.AddRoute({.type = ETrafficVehicleType::Train, .points = {{{-100, 0, 0}, "Depot"}, {{100, 0, 0}, "Mine"}}});
    builder.AddStop(Entry(truck, {-10, 0, -100}));
    builder.AddStop(Place({-10, 0, 100}));
    builder.AddStop(Entry(ETrafficVehicleType::Train, {-100, 0, 0}));
    builder.AddStop(Mine({100, 0, 0}, ETrafficVehicleType::Train));
    CBuilt built(builder);
    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());

    ASSERT_EQ(built.asset->signals.size(), 1u);
    const STrafficSignalRecord& crossing = built.asset->signals[0];
    EXPECT_EQ(crossing.kind, ETrafficSignalKind::LevelCrossing);
    EXPECT_EQ(crossing.requiredRegion, ServerData::ERegion::Region1);
    EXPECT_EQ(crossing.priorityCurves.size(), 2u) << "both tracks";
    // Each lane is blocked from short of the tracks, coming either way, to beyond them.
    const float tracks = Builder::LaneOffset(ETrafficVehicleType::Train) + 1;
    // A lane may be blocked over several pieces, so the pieces of each direction are joined into
    // one span. If a direction had no blocked curve, its values would stay 0 and the checks below
    // would fail.
    float northFrom = 0, northTo = 0, southFrom = 0, southTo = 0;
    for (const int blocked : crossing.blockedCurves) {
        const CCurveSegmentBase& over = *built.network.Segment(blocked);
        const Vec3 from = over.EvaluatePosition(0), to = over.EvaluatePosition(1);
        EXPECT_LT(std::max(std::abs(from.z), std::abs(to.z)), 10) << "only near the tracks";
        // The direction of the curve tells the lanes apart: rising z is the northbound lane,
        // falling z the southbound one.
        if (to.z > from.z) {
            northFrom = std::min(northFrom, from.z);
            northTo = std::max(northTo, to.z);
        } else {
            southFrom = std::max(southFrom, from.z);
            southTo = std::min(southTo, to.z);
        }
    }
    EXPECT_LT(northFrom, -tracks);
    EXPECT_GT(northTo, tracks);
    // Southbound traffic comes from the positive side, so its span starts above the tracks and
    // ends below them, the reverse of the northbound one.
    EXPECT_GT(southFrom, tracks);
    EXPECT_LT(southTo, -tracks);
}

TEST(TrafficNetworkBuilder, WhereWaysCrossTheOneThatWaitsIsBlockedForTheOtherByTheKindOfCrossingThatTheyNeed) {
    using ServerData::ERegion;
    constexpr ETrafficVehicleType train = ETrafficVehicleType::Train, ship = ETrafficVehicleType::Ship;
    // The kind of crossing depends on who waits, who has the way and which world it is; the moving
    // parts to inject also depend on the region. A truck waiting for ships thus gets a bascule
    // bridge in both Region1 and Region3, but injected parts only in Region3.
    const struct {
        ETrafficVehicleType waiting;
        ETrafficVehicleType priority;
        ETrafficWorld world;
        ERegion region;
        ETrafficSignalKind kind;
        ETrafficInjectType inject;
        // Compared only for the city's custom bridges. There a truck's bridge has 100 * 0.26 = 26,
        // and a train's 80 * 0.26 = 20.8.
        float activationLength;
    } cases[] = {
        {truck, train, ETrafficWorld::Continent1, ERegion::Region3, ETrafficSignalKind::LevelCrossing,
         ETrafficInjectType::None, 100},
        {truck, ship, ETrafficWorld::Continent1, ERegion::Region1, ETrafficSignalKind::BasculeBridge,
         ETrafficInjectType::None, 100},
        {truck, ship, ETrafficWorld::Continent1, ERegion::Region3, ETrafficSignalKind::BasculeBridge,
         ETrafficInjectType::Region_03_BasculeBridge, 100},
        {train, ship, ETrafficWorld::Continent2, ERegion::Region4, ETrafficSignalKind::LiftingBridge,
         ETrafficInjectType::Region_04_LiftingRailwayBridge, 100},
        // The city's bridges listen over an approach at its scale.
        {truck, ship, ETrafficWorld::City, ERegion::None, ETrafficSignalKind::BridgeCustom, ETrafficInjectType::None,
         26},
        {train, ship, ETrafficWorld::City, ERegion::None, ETrafficSignalKind::BridgeCustom, ETrafficInjectType::None,
         20.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} for {} in {}", c.waiting, c.priority, c.world));
        const float scale = c.world == ETrafficWorld::City ? 0.26f : 1.0f;
        Builder builder(c.world, scale);
        builder.SetRegions([&](Vec3) { return c.region; });
        // The ways cross away from where their curves are cut.
        const float near = 200 * scale, far = 320 * scale;
        builder.AddRoute({.type = c.waiting, .points = {{{0, 0, -near}, "Gate"}, {{0, 0, far}, "Place"}}});
        builder.AddRoute({.type = c.priority, .points = {{{-near, 0, 0}, "Entry"}, {{far, 0, 0}, "Mine"}}});
        builder.AddStop(Entry(c.waiting, {0, 0, -near}));
        builder.AddStop(Place({0, 0, far}, c.waiting));
        builder.AddStop(Entry(c.priority, {-near, 0, 0}));
        builder.AddStop(Mine({far, 0, 0}, c.priority));
        CBuilt built(builder);
        EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());

        ASSERT_EQ(built.asset->signals.size(), 1u);
        const STrafficSignalRecord& crossing = built.asset->signals[0];
        EXPECT_EQ(crossing.kind, c.kind);
        // The order matters: the type that has the way comes first, the one that waits second.
        EXPECT_EQ(crossing.trafficTypes, (std::vector{c.priority, c.waiting}));
        EXPECT_EQ(crossing.injectType, c.inject);
        EXPECT_EQ(crossing.requiredRegion, c.region);
        if (c.kind == ETrafficSignalKind::BridgeCustom)
            EXPECT_NEAR(crossing.activationLength, c.activationLength, 1e-3f);
        EXPECT_EQ(crossing.priorityCurves.size(), 2u) << "both lanes of the crossing way";
        ASSERT_EQ(crossing.blockedCurves.size(), 2u) << "both lanes of the way that waits";
        // What waits is blocked from short of both lanes of the other way to beyond them.
        const float clear = Builder::LaneOffset(c.priority) * scale;
        for (const int blocked : crossing.blockedCurves) {
            const CCurveSegmentBase& over = *built.network.Segment(blocked);
            EXPECT_GT(std::abs(over.EvaluatePosition(0).z), clear);
            EXPECT_GT(std::abs(over.EvaluatePosition(1).z), clear);
            // The product is negative only when the ends lie on opposite sides of z = 0.
            EXPECT_LT(over.EvaluatePosition(0).z * over.EvaluatePosition(1).z, 0) << "it spans the crossing";
        }
    }
}

TEST(TrafficNetworkBuilder, ASlowerRoadGivesWayWhereItJoinsAHighway) {
    Builder builder(ETrafficWorld::City, 0.26f);
    // The highway passes through the point where the town's road begins, so the shared name makes
    // the junction, and the different speeds decide who waits.
    builder.AddRoute({.type = truck,
                      .points = {{{0, 0, -60}, "South"}, {{0, 0, 0}, "Slip"}, {{0, 0, 60}, "North"}},
                      .speed = ETrafficSpeedModifier::Highway});
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Slip"}, {{50, 0, 0}, "Town"}}});
    builder.AddStop(Entry(truck, {0, 0, -60}));
    builder.AddStop(Place({50, 0, 0}));
    CBuilt built(builder);
    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());

    const auto priority =
        std::ranges::find(built.asset->signals, ETrafficSignalKind::Priority, &STrafficSignalRecord::kind);
    ASSERT_NE(priority, built.asset->signals.end());
    EXPECT_EQ(priority->key, "Junction.Slip");
    // The highway's lanes in and their turns have the way; every turn from the town's road gives way.
    const auto highway = [&](int index) {
        const auto& modifiers = built.asset->curveModifiers;
        const auto found = std::ranges::find(modifiers, index, &STrafficCurveModifierRecord::segment);
        return found != modifiers.end() && found->speedModifier == ETrafficSpeedModifier::Highway;
    };
    // Without these two checks, empty lists would let the loops below pass without testing a
    // curve.
    ASSERT_FALSE(priority->priorityCurves.empty());
    ASSERT_FALSE(priority->blockedCurves.empty());
    for (const int curve : priority->priorityCurves)
        EXPECT_TRUE(highway(curve)) << curve;
    for (const int curve : priority->blockedCurves)
        EXPECT_FALSE(highway(curve)) << curve;
}

TEST(TrafficNetworkBuilder, WherePlanesComeDownTakeOffsWaitForLandings) {
    constexpr ETrafficVehicleType plane = ETrafficVehicleType::Plane;
    Builder builder(ETrafficWorld::Continent1);
    // The route stays at a height of 50 and the place is on the ground, so planes must come down
    // to it on a branch.
    builder.AddRoute({.type = plane, .points = {{{-200, 50, 0}, "SkyWest"}, {{200, 50, 0}, "SkyEast"}}});
    builder.AddStop(Entry(plane, {-200, 50, 0}));
    builder.AddStop(Place({0, 0, 120}, plane));
    CBuilt built(builder);
    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());

    const auto airport =
        std::ranges::find(built.asset->signals, ETrafficSignalKind::Airport, &STrafficSignalRecord::kind);
    ASSERT_NE(airport, built.asset->signals.end());
    EXPECT_EQ(std::ranges::count(built.asset->signals, ETrafficSignalKind::Airport, &STrafficSignalRecord::kind), 1)
        << "none where planes enter the world";
    const STrafficStationRecord& place = built.Station(ETrafficStationType::Contract);
    // The lane in to the place is the landing itself, so the signal watches that curve.
    EXPECT_EQ(airport->arrivalCurve, place.segment);
    // The way out after the turn is what waits, so a plane that has landed can turn and leave.
    const CCurveSegmentBase& departure = *built.network.Segment(airport->departureCurve);
    // The curve that leaves the station is the turn, and the waiting curve is the one right after
    // it. Were the turn itself to wait, a plane could not clear the landing for the next one.
    ASSERT_EQ(departure.previousSegmentData.size(), 1u);
    EXPECT_EQ(departure.previousSegmentData.front(), built.network.Segment(place.departureSegment));
    EXPECT_EQ(airport->trafficTypes, std::vector{plane});
}

TEST(TrafficNetworkBuilder, WaysOfTwoTypesThroughOneNamedPointCrossThereWithoutMeeting) {
    // A road and a railway both through the town, and the two air networks along one route: each keeps its own.
    Builder builder(ETrafficWorld::Continent1);
    constexpr ETrafficVehicleType train = ETrafficVehicleType::Train, plane = ETrafficVehicleType::Plane,
                                  helicopter = ETrafficVehicleType::Helicopter;
    builder.AddRoute({.type = truck, .points = {{{0, 0, -100}, "Gate"}, {{0, 0, 0}, "Town"}, {{0, 0, 100}, "Far"}}});
    // Uses the name and position of the road's middle point. Points are shared only within one
    // type, so this makes a crossing and not a junction.
    builder.AddRoute({.type = train, .points = {{{-100, 0, 0}, "Depot"}, {{0, 0, 0}, "Town"}, {{100, 0, 0}, "Mine"}}});
    for (const ETrafficVehicleType type : {plane, helicopter})
        builder.AddRoute({.type = type, .points = {{{-100, 40, 50}, "SkyWest"}, {{100, 40, 50}, "SkyEast"}}});
    builder.AddStop(Entry(truck, {0, 0, -100}));
    builder.AddStop(Place({0, 0, 100}));
    builder.AddStop(Entry(train, {-100, 0, 0}));
    builder.AddStop(Mine({100, 0, 0}, train));
    builder.AddStop(Entry(plane, {-100, 40, 50}));
    // Enters at the other end of the same air route, so only the separate networks can keep a
    // plane from finding a way to it.
    builder.AddStop(Entry(helicopter, {100, 40, 50}));
    CBuilt built(builder);
    EXPECT_TRUE(FindUnreachableStations(*built.asset).empty());

    // Finds a station by both kind and type, since several stations here share a kind. One must
    // exist, because the result is dereferenced.
    const auto stationOf = [&](ETrafficStationType kind, ETrafficVehicleType type) -> const STrafficStationRecord& {
        return *std::ranges::find_if(built.asset->stations, [&](const STrafficStationRecord& station) {
            return station.kind == kind && station.trafficType == type;
        });
    };
    const auto& gate = stationOf(ETrafficStationType::Vehicle, truck);
    // The truck's own path through the town still holds, so the failed searches below come from
    // the types being kept apart and not from a broken road.
    EXPECT_TRUE(built.Path(gate, stationOf(ETrafficStationType::Contract, truck)));
    EXPECT_FALSE(built.Path(gate, stationOf(ETrafficStationType::Material, train))) << "no truck onto the rails";
    EXPECT_FALSE(built.Path(stationOf(ETrafficStationType::Vehicle, plane),
                            stationOf(ETrafficStationType::Vehicle, helicopter)));
    EXPECT_TRUE(std::ranges::any_of(built.asset->signals, [](const STrafficSignalRecord& signal) {
        return signal.kind == ETrafficSignalKind::LevelCrossing;
    })) << "the road waits for trains in the town";
}

}  // namespace
}  // namespace Brinmoor
