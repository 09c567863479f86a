/*
 * Checks path search, path caching, registration and index validation of traffic networks on tiny
 * hand-made assets. A maker fills an asset with straight segments and links, the fixture registers
 * it as one world, and the tests then work on the curve objects of the resulting network. Gates
 * hold pointers to those curves, so they can be closed only once the network exists. Asset indexes
 * serve as names throughout: a test turns them into curves just before it searches or compares.
 */
#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficPathSearch.h"
#include "platform/base/Codec.h"
#include "platform/base/MathCodec.h"
#include "platform/base/Value.h"

#include <gtest/gtest.h>

#include <set>

namespace Brinmoor {
namespace {

using Platform::Vec3;
using ServerData::EStoryContract;

/// Straight segments by hand, for networks too small to need the builder.
struct CAssetMaker {
    // Returns the index of the new segment, which Link and the tests use as its name. Each segment
    // gets four nodes of its own, so two segments that meet at a point are still unconnected until
    // Link joins them.
    int Straight(Vec3 from, Vec3 to) {
        STrafficSegmentRecord segment;
        // The fractions are 0, 1/3, 2/3 and 1. Evenly spaced control points make position
        // proportional to the curve parameter, which is why the two-entry length table below is
        // exact.
        for (int i = 0; i < 4; ++i) {
            segment.nodes[size_t(i)] = int(asset->nodes.size());
            asset->nodes.push_back({.position = glm::mix(from, to, float(i) / 3)});
        }
        segment.curveLength = glm::distance(from, to);
        // One step spans the whole parameter range. For a length of 10 the table is {0, 10}, so a
        // distance of 2.5 lies at parameter 0.25.
        segment.approximationDelta = 1;
        segment.curveData = {0, segment.curveLength};
        asset->segments.push_back(segment);
        return int(asset->segments.size()) - 1;
    }
    // Writes both directions, so that next and previous agree. The order of calls is the order of
    // the lists, and a test below compares them in that order.
    void Link(int from, int to) {
        asset->segments[size_t(from)].next.push_back(to);
        asset->segments[size_t(to)].previous.push_back(from);
    }

    std::shared_ptr<STrafficNetworkAsset> asset = std::make_shared<STrafficNetworkAsset>();
};

/// Gates that the test opens.
struct CGates final : ITrafficCurveGate {
    bool IsCurveEnabled(const CCurveSegmentBase& segment) const override { return !closed.contains(&segment); }
    // Compared by address and not owned: an entry matches only the curve object of the network it
    // was taken from.
    std::set<const CCurveSegmentBase*> closed;
};

/// A loop a -> b -> e -> c -> a, with a shortcut a -> d -> c behind a gate.
class TrafficPaths : public ::testing::Test {
protected:
    // Segments are made in the order a, b, e, c, d and so get indexes 0, 1, 2, 3, 4; e comes
    // before c. All links and the modifier are in place before the asset is registered.
    TrafficPaths() {
        a = maker.Straight({0, 0, 0}, {10, 0, 0});
        b = maker.Straight({10, 0, 0}, {20, 0, 10});
        e = maker.Straight({20, 0, 10}, {20, 0, 20});
        c = maker.Straight({20, 0, 20}, {0, 0, 0});
        d = maker.Straight({10, 0, 0}, {20, 0, 20});
        maker.Link(a, b);
        maker.Link(a, d);
        maker.Link(b, e);
        maker.Link(e, c);
        maker.Link(d, c);
        maker.Link(c, a);
        maker.asset->world = ETrafficWorld::Continent1;
        maker.asset->curveModifiers.push_back({.segment = d, .requiredContract = EStoryContract::Region1_RoadClosed});
        network = &registry.Register(maker.asset);
        // Needs the network set on the line above, since S looks the curve up there.
        gates.closed.insert(S(d));
    }
    CCurveSegmentBezier* S(int index) const { return network->Segment(index); }
    std::vector<CCurveSegmentBase*> Path(std::initializer_list<int> indexes) const {
        std::vector<CCurveSegmentBase*> path;
        for (const int index : indexes)
            path.push_back(S(index));
        return path;
    }

    CAssetMaker maker;
    CTrafficNetworkRegistry registry;
    CTrafficNetwork* network = nullptr;
    CTrafficPathSearch search;
    CTrafficPathCache cache;
    CGates gates;
    int a, b, c, d, e;
};

// The detour measures about 10 + 14.14 + 10 + 28.28 = 62.43. Through d it would be 10 + 22.36 +
// 28.28 = 60.64, so only the closed gate makes a, b, e, c the right answer.
TEST_F(TrafficPaths, FindsAPathThereAndBackAroundAClosedGate) {
    const CTrafficPath there = search.FindPath(*S(a), *S(c), gates, &cache);
    ASSERT_TRUE(there);
    EXPECT_EQ(*there, Path({a, b, e, c}));
    EXPECT_FLOAT_EQ(CTrafficPathSearch::EvaluatePathDistance(*there), 10 + std::sqrt(200.0f) + 10 + std::sqrt(800.0f));
    const CTrafficPath back = search.FindPath(*S(c), *S(a), gates, &cache);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Path({c, a}));

    EXPECT_EQ(*search.FindPath(*S(b), *S(b), gates), Path({b})) << "a segment is its own path";
    EXPECT_FALSE(search.FindPath(*S(a), *S(d), gates)) << "a closed segment is never entered";
    EXPECT_EQ(*search.FindPath(*S(d), *S(a), gates), Path({d, c, a})) << "but one may start on it";
}

TEST_F(TrafficPaths, SearchesOfTwoObjectsTakeTurnsOnOneNetwork) {
    // The segments keep what a search has reached; the next search, of whichever object, must not take it for its own.
    CTrafficPathSearch other;
    // No cache is passed, so every call really searches, and each object repeatedly meets segments
    // last reached by the other.
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(search.FindPath(*S(a), *S(c), gates));
        const CTrafficPath found = other.FindPath(*S(a), *S(c), gates);
        ASSERT_TRUE(found) << "turn " << turn;
        EXPECT_EQ(*found, Path({a, b, e, c}));
    }
}

TEST_F(TrafficPaths, AnOpenGateGivesTheShorterRouteToANewPairOnly) {
    const CTrafficPath before = search.FindPath(*S(a), *S(c), gates, &cache);
    gates.closed.clear();
    // Compares the path handles, not the segments listed in them: a cached pair is answered
    // without asking the gates again.
    EXPECT_EQ(search.FindPath(*S(a), *S(c), gates, &cache), before) << "the very array that was kept";
    EXPECT_EQ(*search.FindPath(*S(a), *S(c), gates), Path({a, d, c})) << "found afresh without the cache";
}

// The first call is given the cache too. Had it stored the failure, the second call would still
// find nothing after the gate opens.
TEST_F(TrafficPaths, ASearchThatFailsIsTriedAgain) {
    EXPECT_FALSE(search.FindPath(*S(c), *S(d), gates, &cache));
    gates.closed.clear();
    const CTrafficPath opened = search.FindPath(*S(c), *S(d), gates, &cache);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, Path({c, a, d}));
    CTrafficPath loaded;
    ASSERT_TRUE(cache.LoadPath(S(c)->CurveId, S(d)->CurveId, loaded));
    EXPECT_EQ(loaded, opened);
    // Only c to d was searched, so the lookup from d to c must miss.
    EXPECT_FALSE(cache.LoadPath(S(d)->CurveId, S(c)->CurveId, loaded)) << "a pair is ordered";
}

TEST_F(TrafficPaths, LinksSegmentsBothWaysReadsTheirStoredLengthsAndFindsTheirModifiers) {
    EXPECT_EQ(S(a)->nextSegmentData, Path({b, d}));
    EXPECT_TRUE(S(a)->curveData.empty()) << "no copy of the stored table";
    // The same address means the curve reads the table inside the asset, so that storage has to
    // stay in place while the network is used.
    EXPECT_EQ(S(a)->LengthTable().data(), maker.asset->segments[size_t(a)].curveData.data());
    EXPECT_FLOAT_EQ(S(a)->EvaluateCurveParameter(2.5f), 0.25f);
    EXPECT_EQ(S(c)->previousSegmentData, Path({e, d}));
    // Two calls must yield the same node object, not equal ones at different addresses.
    EXPECT_EQ(&(*S(a))[3], &(*S(a))[3]);
    const CTrafficCurveModifier* modifier = network->GetCurveModifier(*S(d));
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->CurveSegment, S(d));
    EXPECT_EQ(modifier->requiredContract, EStoryContract::Region1_RoadClosed);
    EXPECT_FALSE(network->GetCurveModifier(*S(a)));
    EXPECT_EQ(S(b)->EvaluatePosition(1), Vec3(20, 0, 10)) << "nodes take their stored pose";
}

// Ids run on across worlds in one registry. The first world takes 0 to 4, registering it again
// uses up none, and the two city segments therefore get 5 and 6.
TEST_F(TrafficPaths, AWorldRegisteredAgainKeepsItsNetworkAndIdsWhileOthersCountOn) {
    std::vector<int> ids;
    for (const CCurveSegmentBezier* curve : network->Curves())
        ids.push_back(curve->CurveId);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));

    // The same world read afresh from its stored form, as after a scene was unloaded and loaded again.
    auto reread = std::make_shared<STrafficNetworkAsset>();
    Platform::ReadValue(*reread, Platform::ToValue(*maker.asset));
    // Shows that the round trip kept the content, so the registration below is given a full asset
    // and not an empty one.
    EXPECT_EQ(reread->segments.size(), 5u);
    EXPECT_EQ(reread->curveModifiers[0].requiredContract, EStoryContract::Region1_RoadClosed);
    EXPECT_EQ(&registry.Register(reread), network);
    EXPECT_EQ(S(a)->CurveId, 0);

    CAssetMaker city;
    city.asset->world = ETrafficWorld::City;
    city.Straight({0, 0, 0}, {1, 0, 0});
    city.Straight({1, 0, 0}, {2, 0, 0});
    CTrafficNetwork& second = registry.Register(city.asset);
    EXPECT_EQ(second.Segment(0)->CurveId, 5);
    EXPECT_EQ(second.Segment(1)->CurveId, 6);
    EXPECT_EQ(registry.Find(ETrafficWorld::City), &second);
    // This world was never registered, and the lookup must not create it.
    EXPECT_FALSE(registry.Find(ETrafficWorld::Continent2));
}

// Each case starts from a valid asset with segments 0 and 1 and nodes 0 to 7, then adds a single
// bad index. The successor 2 is just past the end, the modifier's -1 lies below the range, and
// station 0 fails because the asset has no stations.
TEST(TrafficNetwork, RefusesIndexesThatNameNothing) {
    struct Case {
        std::string_view what;
        std::function<void(STrafficNetworkAsset&)> damage;
    };
    const Case cases[] = {
        {"successor", [](STrafficNetworkAsset& asset) { asset.segments[0].next.push_back(2); }},
        {"node", [](STrafficNetworkAsset& asset) { asset.segments[1].nodes[2] = 99; }},
        {"modifier", [](STrafficNetworkAsset& asset) { asset.curveModifiers.push_back({.segment = -1}); }},
        {"station",
         [](STrafficNetworkAsset& asset) { asset.stations.push_back({.segment = 0, .departureSegment = 7}); }},
        {"world data", [](STrafficNetworkAsset& asset) { asset.worldData.push_back({.vehicleStations = {0}}); }},
        {"signal", [](STrafficNetworkAsset& asset) { asset.signals.push_back({.key = "X", .blockedCurves = {3}}); }},
    };
    for (const Case& c : cases) {
        // A fresh asset for each case keeps one damage from hiding whether the next is caught.
        CAssetMaker maker;
        maker.Straight({0, 0, 0}, {1, 0, 0});
        maker.Straight({1, 0, 0}, {2, 0, 0});
        c.damage(*maker.asset);
        EXPECT_THROW(CTrafficNetwork{maker.asset}, Platform::DataError) << c.what;
    }
}

}  // namespace
}  // namespace Brinmoor
