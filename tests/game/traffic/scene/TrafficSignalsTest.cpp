/// Traffic signals and crossings on small hand-made networks: who is admitted, which stretches are blocked and for how
/// long, and where the approach zone of a crossing ends.
#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/scene/signals/CTrafficCrossings.h"
#include "game/traffic/scene/signals/CTrafficLight.h"
#include "game/traffic/scene/signals/CTrafficSignalRegistry.h"
#include "platform/scene/Node.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor::Testing {
namespace {

using Kind = ETrafficSignalKind;

/// Straight segments of the given lengths along x, and the links `from -> to` between them.
std::shared_ptr<STrafficNetworkAsset> Segments(const std::vector<float>& lengths,
                                               const std::vector<std::pair<int, int>>& links = {}) {
    auto asset = std::make_shared<STrafficNetworkAsset>();
    asset->world = ETrafficWorld::Continent1;
    for (size_t i = 0; i < lengths.size(); ++i) {
        STrafficSegmentRecord segment;
        for (int k = 0; k < 4; ++k) {
            segment.nodes[size_t(k)] = int(asset->nodes.size());
            asset->nodes.push_back({.position = {float(k) * lengths[i] / 3, 0, float(i) * 10}});
        }
        segment.curveLength = lengths[i];
        asset->segments.push_back(segment);
    }
    for (const auto& [from, to] : links) {
        asset->segments[size_t(from)].next.push_back(to);
        asset->segments[size_t(to)].previous.push_back(from);
    }
    return asset;
}

class TrafficSignalsTest : public ::Testing::StageTest {
protected:
    /// The network of `asset` with `signal` as its only signal, made and initialised.
    CTrafficSignal& Make(std::shared_ptr<STrafficNetworkAsset> asset, STrafficSignalRecord signal) {
        asset->signals = {std::move(signal)};
        network = std::make_unique<CTrafficNetwork>(asset);
        int id = 0;
        network->GiveIds(id);
        made = CTrafficSignalRegistry::Make(network->Asset().signals.front(), *network, nullptr);
        made->Init();
        made->InitData();
        return *made;
    }
    CCurveSegmentBase& Curve(int index) const { return *network->Segment(index); }
    /// Frames, each ending with the signal's step.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            made->UpdateFrame();
        }
    }
    std::vector<std::pair<int, int>> Blocks() const {
        std::vector<std::pair<int, int>> blocks;
        for (const STrafficCollision& block : made->GetActiveCollisions())
            blocks.emplace_back(block.TrafficId, block.CurveSegment->CurveId);
        return blocks;
    }
    /// Frames until nothing is blocked, at most `limit`.
    int FramesUntilOpen(int limit) {
        for (int frames = 0; frames < limit; ++frames) {
            if (made->GetActiveCollisions().empty())
                return frames;
            Frames(1);
        }
        return limit;
    }

    std::unique_ptr<CTrafficNetwork> network;
    std::unique_ptr<CTrafficSignal> made;
};

TEST_F(TrafficSignalsTest, ASimpleSignalAdmitsTheHighestPriorityOnceTheConflictingRequestLapses) {
    // Three turns, 0, 1 and 2, each blocking the other two.
    STrafficSignalRecord record{.kind = Kind::Simple, .key = "Junction", .trafficTypes = {ETrafficVehicleType::Truck}};
    for (int origin = 0; origin < 3; ++origin)
        for (int target = 0; target < 3; ++target)
            if (origin != target)
                record.collisionData.push_back({origin, target, {0, 6}});
    auto& signal = static_cast<CTrafficSemaphoreSimple&>(Make(Segments({10, 10, 10, 10}), record));

    signal.CreateRequest(1, Curve(0), 0);
    signal.CreateRequest(2, Curve(1), 5);
    signal.CreateRequest(3, Curve(2), 9);
    // A curve that the signal does not govern is no request at all.
    signal.CreateRequest(4, Curve(3), 20);
    EXPECT_TRUE(signal.IsAdmitted(1));
    EXPECT_TRUE(signal.IsWaiting(2) && signal.IsWaiting(3));
    EXPECT_FALSE(signal.IsAdmitted(4) || signal.IsWaiting(4));
    // Everybody but the admitted vehicle yields to the stretches it claims.
    EXPECT_THAT(Blocks(), testing::ElementsAre(std::pair{1, Curve(1).CurveId}, std::pair{1, Curve(2).CurveId}));

    // While vehicle 1 renews its request, nobody else gets in.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        signal.CreateRequest(1, Curve(0), 0);
        signal.CreateRequest(2, Curve(1), 5);
    }
    EXPECT_TRUE(signal.IsAdmitted(1));
    EXPECT_TRUE(signal.IsWaiting(3));

    // Twelve frames without renewal and it lapses; the next request admits the waiting one of higher priority.
    Frames(CTrafficSignal::FrameSync);
    EXPECT_TRUE(signal.IsAdmitted(1));
    Frames(1);
    EXPECT_FALSE(signal.IsAdmitted(1));
    signal.CreateRequest(2, Curve(1), 5);
    EXPECT_TRUE(signal.IsAdmitted(3));
    EXPECT_TRUE(signal.IsWaiting(2));
}

class TrafficLightsTest : public TrafficSignalsTest {
protected:
    /// Phase 1 lets curves 0 and 1 through, phase 2 curve 2; each phase has one lamp post.
    CTrafficSemaphoreLights& Lights() {
        STrafficSignalRecord record{
            .kind = Kind::Lights, .key = "Lights", .trafficTypes = {ETrafficVehicleType::Truck}};
        record.sequences = {{.order = 1, .curveSegments = {0, 1}, .trafficLights = {"Lights/Light1"}},
                            {.order = 2, .curveSegments = {2}, .trafficLights = {"Lights/Light2"}}};
        auto& lights = static_cast<CTrafficSemaphoreLights&>(Make(Segments({10, 10, 10}), record));
        Platform::Node& signals = Platform::Node::Create("Signals");
        Platform::Node& junction = Platform::Node::Create("Lights", &signals);
        for (CTrafficLight** post : {&first, &second})
            *post = &Platform::Node::Create(post == &first ? "Light1" : "Light2", &junction).Add<CTrafficLight>();
        lights.BindGraphics(&signals);
        return lights;
    }
    /// Frames in which vehicle 7 on `curve` keeps asking.
    void Demand(int curve, int frames) {
        for (int i = 0; i < frames; ++i) {
            made->CreateRequest(7, Curve(curve), 0);
            Frames(1);
        }
    }
    std::vector<int> BlockedCurves() const {
        std::vector<int> curves;
        for (const auto& [vehicle, curve] : Blocks())
            curves.push_back(curve);
        return curves;
    }

    CTrafficLight* first = nullptr;
    CTrafficLight* second = nullptr;
};

TEST_F(TrafficLightsTest, DemandOnAnotherPhaseTurnsItGreenAfterASecondOfOrangeWithEverythingBlocked) {
    CTrafficSemaphoreLights& lights = Lights();
    // No phase has the key 0 it starts on: nothing is blocked and every lamp is red.
    EXPECT_TRUE(Blocks().empty());
    EXPECT_EQ(first->LastState(), ETrafficLightState::Red);
    EXPECT_EQ(second->LastState(), ETrafficLightState::Red);

    // A demand that comes after three seconds of running switches at once.
    Frames(200);
    Demand(2, 1);
    EXPECT_EQ(lights.State(), ETrafficSemaphoreState::Waiting);
    EXPECT_EQ(lights.NextSequence(), 2);
    EXPECT_THAT(BlockedCurves(), testing::ElementsAre(Curve(0).CurveId, Curve(1).CurveId, Curve(2).CurveId));
    EXPECT_EQ(second->LastState(), ETrafficLightState::Orange);

    Demand(2, 62);
    EXPECT_EQ(lights.State(), ETrafficSemaphoreState::Running);
    EXPECT_EQ(lights.ActiveSequence(), 2);
    EXPECT_THAT(BlockedCurves(), testing::ElementsAre(Curve(0).CurveId, Curve(1).CurveId));
    EXPECT_EQ(first->LastState(), ETrafficLightState::Red);
    EXPECT_EQ(second->LastState(), ETrafficLightState::Green);
}

TEST_F(TrafficLightsTest, ARenewedDemandKeepsItsGreenAndWhenItLapsesTheFirstOtherPhaseFollows) {
    CTrafficSemaphoreLights& lights = Lights();
    Frames(200);
    Demand(2, 63);
    ASSERT_EQ(lights.ActiveSequence(), 2);

    Demand(2, 600);
    EXPECT_EQ(lights.State(), ETrafficSemaphoreState::Running);
    EXPECT_EQ(lights.ActiveSequence(), 2);

    // Without demand anywhere the light still moves on, to the first other phase.
    Frames(CTrafficSemaphoreLights::KeepFrames + 1);
    EXPECT_EQ(lights.State(), ETrafficSemaphoreState::Waiting);
    EXPECT_EQ(lights.NextSequence(), 1);
    Frames(61);
    EXPECT_EQ(lights.ActiveSequence(), 1);
    EXPECT_THAT(BlockedCurves(), testing::ElementsAre(Curve(2).CurveId));
}

TEST_F(TrafficSignalsTest, APriorityRoadBlocksTheFirstHalfOfTheMinorRoadForTwelveFramesAfterItsLastRequest) {
    CTrafficSignal& signal = Make(Segments({30, 16}), {.kind = Kind::Priority,
                                                       .key = "GiveWay",
                                                       .trafficTypes = {ETrafficVehicleType::Truck},
                                                       .priorityCurves = {0},
                                                       .blockedCurves = {1}});
    signal.CreateRequest(3, Curve(1), 0);
    EXPECT_TRUE(signal.GetActiveCollisions().empty());
    signal.CreateRequest(3, Curve(0), 0);
    ASSERT_EQ(signal.GetActiveCollisions().size(), 1u);
    const STrafficCollision block = signal.GetActiveCollisions().front();
    EXPECT_EQ(block.TrafficId, -1);
    EXPECT_EQ(block.CurveSegment, &Curve(1));
    EXPECT_EQ(block.CollisionDistance, Platform::Vec2(0, 8));
    EXPECT_EQ(FramesUntilOpen(100), CTrafficSignal::FrameSync);
}

TEST_F(TrafficSignalsTest, TheApproachZoneOfEachCrossingEndsAtItsLengthOrAfterSixHops) {
    struct SCase {
        Kind kind;
        float length;
        int hops;
    };
    // The crossing's own curve is 20 long; each segment before it adds its length to the way back.
    for (const SCase& row : {SCase{Kind::LevelCrossing, 25, 5}, SCase{Kind::BasculeBridge, 25, 4},
                             SCase{Kind::LiftingBridge, 25, 3}, SCase{Kind::LevelCrossing, 1, 6}}) {
        SCOPED_TRACE(fmt::format("{} {}", row.kind, row.length));
        std::vector<float> lengths{20};
        std::vector<std::pair<int, int>> links;
        for (int i = 1; i <= 9; ++i) {
            lengths.push_back(row.length);
            links.emplace_back(i, i - 1);
        }
        lengths.push_back(5);
        auto& crossing = static_cast<CTrafficSemaphoreIntersection&>(
            Make(Segments(lengths, links),
                 {.kind = row.kind, .key = "Crossing", .priorityCurves = {0}, .blockedCurves = {10}}));
        for (int hop = 0; hop <= 9; ++hop)
            EXPECT_EQ(crossing.IsInApproachZone(Curve(hop)), hop <= row.hops) << hop;
    }
}

TEST_F(TrafficSignalsTest, ACrossingClosesAtTheFirstRequestAndStaysBlockedForItsReleaseTimeAfterItOpens) {
    struct SCase {
        Kind kind;
        int releaseFrames;
    };
    for (const SCase& row : {SCase{Kind::LevelCrossing, 30}, SCase{Kind::BasculeBridge, 180}}) {
        SCOPED_TRACE(fmt::format("{}", row.kind));
        auto& crossing = static_cast<CTrafficSemaphoreIntersection&>(Make(
            Segments({20, 8}), {.kind = row.kind, .key = "Crossing", .priorityCurves = {0}, .blockedCurves = {1}}));
        // Opened as traffic starts, it keeps its release time first.
        EXPECT_EQ(crossing.State(), ETrafficCrossingState::Open);
        FramesUntilOpen(400);

        crossing.CreateRequest(5, Curve(1), 0);
        EXPECT_TRUE(Blocks().empty()) << "the waiting side does not close it";
        crossing.CreateRequest(5, Curve(0), 0);
        EXPECT_EQ(crossing.State(), ETrafficCrossingState::Close);
        EXPECT_THAT(Blocks(), testing::ElementsAre(std::pair{0, Curve(1).CurveId}));

        Frames(40);
        crossing.CreateRequest(5, Curve(0), 0);
        Frames(CTrafficSemaphoreIntersection::FrameSync - 1);
        EXPECT_EQ(crossing.State(), ETrafficCrossingState::Close);
        Frames(1);
        EXPECT_EQ(crossing.State(), ETrafficCrossingState::Open);
        const int frames = FramesUntilOpen(400);
        EXPECT_GE(frames, row.releaseFrames - 1);
        EXPECT_LE(frames, row.releaseFrames + 1);
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
