/// The builder's rules that need no building on the screen: the turn sent to the server, where the search for a new
/// building's place starts and what it finds, the places tried for a tap, the camera's scroll at the screen's edge,
/// the effects' size and the placement tutorial's cell.
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/builder/CBuildingBuilderMovement.h"
#include "game/city/scene/builder/CBuildingBuilderTutorial.h"
#include "game/city/scene/builder/CBuildingParticleSystem.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "tests/support/scene/StageTest.h"

#include <set>

namespace Brinmoor {
namespace {

using Platform::Int2;
using Platform::Int3;
using Platform::Vec2;
using Platform::Vec3;
using ServerData::EBuildingRotation;

// Degrees are matched exactly, neither wrapped nor snapped: -90 goes out as _0 and not as _270,
// and 45 isn't rounded to a neighbouring quarter.
TEST(BuildingBuilder, TurnsOtherThanQuarterTurnsGoToTheServerAsNone) {
    const std::pair<int, EBuildingRotation> cases[] = {{0, EBuildingRotation::_0},     {90, EBuildingRotation::_90},
                                                       {180, EBuildingRotation::_180}, {270, EBuildingRotation::_270},
                                                       {45, EBuildingRotation::_0},    {360, EBuildingRotation::_0},
                                                       {-90, EBuildingRotation::_0}};
    for (const auto& [degrees, sent] : cases)
        EXPECT_EQ(CBuildingBuilder::ConvertBuildingRotationServer(degrees), sent) << degrees;
}

TEST(BuildingBuilder, TheSearchStartsHalfAFootprintPastTheCellTheCameraLooksAt) {
    // floor(10.7) = 10 plus 4 / 2 gives x 12; floor(-3.2) = -4 plus 2 / 2 gives z -3, where
    // cutting toward zero would give -2. The height of the camera's point is dropped: y 3 in the
    // next case still yields 0.
    EXPECT_EQ(CBuildingBuilder::SearchTarget({10.7f, 0, -3.2f}, {4, 2}), (Int3{12, 0, -3}));
    // The cell is rounded down, the half size toward zero.
    EXPECT_EQ(CBuildingBuilder::SearchTarget({-2.5f, 3, 0.5f}, {3, 1}), (Int3{-2, 0, 0}));
}

class BuilderSearch : public ::Testing::StageTest {
protected:
    void SetUp() override { grid.InitGrid(); }
    /// Every open cell a road but for a strip along z at x = 0, z 0..4.
    void LeaveOnlyAStrip() {
        // The results are ignored, so a cell that is a road already, such as (10, 0, 10) in the
        // test below, does no harm. What stays open is one cell wide and five deep.
        for (int x = -50; x < 50; ++x)
            for (int z = -50; z < 50; ++z)
                if (x != 0 || z < 0 || z > 4)
                    grid.TryBuildAndSet({x, 0, z});
    }

    CCityGrid& grid = Make<CCityGrid>();
};

TEST_F(BuilderSearch, ANewBuildingGoesBesideARoadElseTurnedElseToTheFallback) {
    // Beside the one road: of the footprints nearest by their largest corner, the one in the smaller row.
    ASSERT_TRUE(grid.TryBuildAndSet({10, 0, 10}));
    // A position is the footprint's corner with the smallest x and z. At (9, 0, 9) the 2 x 1
    // building covers x 9 and 10 in row 9, and its second cell touches the road at (10, 0, 10).
    // The rival at (8, 0, 10) is as near, but lies in row 10.
    SBuildingEmptyPosition found = CBuildingBuilder::FindEmptyPosition(grid, {0, 0, 0}, {2, 1});
    EXPECT_TRUE(found.IsValid);
    EXPECT_FALSE(found.Turned);
    EXPECT_EQ(found.Position, (Int3{9, 0, 9}));

    // A 3 x 1 building fits the strip only turned.
    LeaveOnlyAStrip();
    // Three cells along x never fit a strip one cell wide. Turned to 1 x 3 the building takes z 0
    // to 2, with roads on both sides.
    found = CBuildingBuilder::FindEmptyPosition(grid, {0, 0, 0}, {3, 1});
    EXPECT_TRUE(found.IsValid);
    EXPECT_TRUE(found.Turned);
    EXPECT_EQ(found.Position, (Int3{0, 0, 0}));
    // A turned result is a place for the swapped size; asking the grid about {3, 1} here would
    // test cells that are roads.
    EXPECT_TRUE(grid.IsBuildingPositionValid(found.Position, {1, 3}));

    // Nothing fits a 3 x 3 one: the grid's fallback, not placeable, and not turned.
    found = CBuildingBuilder::FindEmptyPosition(grid, {0, 0, 0}, {3, 3});
    // The position is filled in even when nothing fits, so a caller has to read IsValid before it
    // uses the cell.
    EXPECT_FALSE(found.IsValid);
    EXPECT_FALSE(found.Turned);
    EXPECT_EQ(found.Position, (Int3{-2, 0, -2}));
}

TEST(BuildingBuilderMovement, ATapTriesASquareSpiralOfTwiceTheFootprintsCells) {
    const std::vector<Int3> spiral = CBuildingBuilderMovement::SpiralCandidates({5, 0, 5}, 10);
    // The walk starts on the tapped cell and its sides grow by one every second turn: one step
    // along +x, one along +z, two along -x, two along -z, then three along +x. The count of 10
    // includes the start.
    const std::vector<Int3> expected = {{5, 0, 5}, {6, 0, 5}, {6, 0, 6}, {5, 0, 6}, {4, 0, 6},
                                        {4, 0, 5}, {4, 0, 4}, {5, 0, 4}, {6, 0, 4}, {7, 0, 4}};
    EXPECT_EQ(spiral, expected);
    // A 2 x 2 building tries 8 places, each once.
    const std::vector<Int3> eight = CBuildingBuilderMovement::SpiralCandidates({0, 0, 0}, 2 * 2 * 2);
    EXPECT_EQ(eight.size(), 8u);
    // The set drops repeats, so its size equals the list's only when no cell is tried twice.
    std::set<std::tuple<int, int, int>> distinct;
    for (const Int3 c : eight)
        distinct.emplace(c.x, c.y, c.z);
    EXPECT_EQ(distinct.size(), 8u);
}

TEST(BuildingBuilderMovement, ADragScrollsTheCameraOnlyTowardTheEdgeItReaches) {
    const Vec3 forward{0, 0, 1};
    const Vec3 right{1, 0, 0};
    const struct {
        // The pointer is a fraction of the screen and the delta a move in the world, which forward
        // and right relate to the screen's axes. Both must agree: at x 0.85 a move to the right
        // scrolls and one to the left doesn't. The margins differ, as 0.3 from the bottom already
        // scrolls while 0.7 across doesn't.
        Vec2 pointer;
        Vec3 delta;
        bool scrolls;
    } cases[] = {
        {{0.85f, 0.5f}, {1, 0, 0}, true},   {{0.85f, 0.5f}, {-1, 0, 0}, false}, {{0.7f, 0.5f}, {1, 0, 0}, false},
        {{0.15f, 0.5f}, {-1, 0, 0}, true},  {{0.5f, 0.85f}, {0, 0, 1}, true},   {{0.5f, 0.3f}, {0, 0, -1}, true},
        {{0.5f, 0.35f}, {0, 0, -1}, false}, {{0.5f, 0.5f}, {1, 0, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBuildingBuilderMovement::IsEdgeScroll(c.pointer, c.delta, forward, right), c.scrolls)
            << c.pointer.x << "," << c.pointer.y << " by " << c.delta.x << "," << c.delta.z;
}

class BuilderEffects : public ::Testing::StageTest {};

TEST_F(BuilderEffects, TheEffectsFollowTheFootprint) {
    Platform::ParticleSystem& system = Make<Platform::ParticleSystem>();
    // Odd starting values show which axes a call writes. With false the footprint's depth lands in
    // z, replacing the 9; with true it lands in y, and z reads 2 as the call before left it. The
    // calls' order therefore matters to the last expectation.
    system.shape.size = {7, 2, 9};
    CBuildingParticleSystem::SetParticleBurst(system, {3, 2});
    ASSERT_EQ(system.emission.bursts.size(), 1u);
    EXPECT_EQ(system.emission.bursts[0].count, 100) << "20 particles a cell of the half perimeter";
    EXPECT_EQ(system.emission.bursts[0].time, 0.0f);
    CBuildingParticleSystem::SetParticleShape(system, {3, 2}, false);
    EXPECT_EQ(system.shape.size, (Vec3{3, 2, 2}));
    CBuildingParticleSystem::SetParticleShape(system, {4, 5}, true);
    EXPECT_EQ(system.shape.size, (Vec3{4, 5, 2}));
}

class BuilderTutorial : public ::Testing::StageTest {
protected:
    void SetUp() override {
        // The builder is not handed the tutorial directly, so the component sits on a child of the
        // builder's node and has its marker before Init runs.
        tutorial = &Platform::Node::Create("Tutorial", &builder.Owner()).Add<CBuildingBuilderTutorial>();
        marker = &Platform::Node::Create("Marker");
        tutorial->tutorialObjects = {marker};
        builder.Init();
    }

    CBuildingBuilder& builder = Make<CBuildingBuilder>();
    CBuildingBuilderTutorial* tutorial = nullptr;
    Platform::Node* marker = nullptr;
};

TEST_F(BuilderTutorial, TheBuildingMustReachItsCellAndTheEndIsReportedOnce) {
    EXPECT_FALSE(marker->IsActiveSelf()) << "hidden until it starts";
    int completed = 0;
    builder.StartTutorial(Platform::Unowned([&completed] { ++completed; }));
    EXPECT_TRUE(marker->IsActiveSelf());
    EXPECT_EQ(tutorial->State(), EBuildingBuilderTutorialState::Moving);

    // Invoking the builder's event stands for a drag, with no building needed. Reaching the cell
    // isn't final: one cell off sends the state from Building back to Moving.
    builder.OnBuildingPositionChange.Invoke(CBuildingBuilderTutorial::RequiredPosition);
    EXPECT_EQ(tutorial->State(), EBuildingBuilderTutorialState::Building);
    builder.OnBuildingPositionChange.Invoke(CBuildingBuilderTutorial::RequiredPosition + Int3(1, 0, 0));
    EXPECT_EQ(tutorial->State(), EBuildingBuilderTutorialState::Moving);

    // The second cancel finds the tutorial already ended and must not run the callback again, or
    // the count would be 2.
    builder.CancelGlobal();
    builder.CancelGlobal();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(marker->IsActiveSelf());
    EXPECT_EQ(tutorial->State(), EBuildingBuilderTutorialState::None);
    builder.OnBuildingPositionChange.Invoke(CBuildingBuilderTutorial::RequiredPosition);
    EXPECT_EQ(tutorial->State(), EBuildingBuilderTutorialState::None) << "it no longer listens";
}

}  // namespace
}  // namespace Brinmoor
