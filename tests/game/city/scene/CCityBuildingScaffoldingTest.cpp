/// A building's scaffolding: which piece serves a stage, how it rises and sinks, and what a request made while the set
/// still loads comes to.
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECityBuildingId;

// The fixture plays the loader's part. CreateScaffoldings asks for a kind's set, and the test
// hands over this one through OnSetLoaded, so a test chooses whether a Build comes before or after
// the pieces exist.
class CityScaffolding : public Testing::StageTest {
protected:
    /// A set of two pieces, 4 units high: stages 1 to 2, and 3 to 9 (cut to the kind's stages).
    CCityBuildingScaffoldingWrapper& MakeSet() {
        Node& root = Node::Create("Set");
        root.SetActive(false);
        auto& set = root.Add<CCityBuildingScaffoldingWrapper>();
        // The upper bound of 99 lies far past the kind's last stage, so the second piece covers 3
        // to 10 only if the manager cuts the range.
        for (const auto [from, to] : {std::pair{1, 2}, std::pair{3, 99}}) {
            Node& node = Node::Create(fmt::format("Piece{0}", from), &root);
            // A piece starts sunk by its full height. Rising takes y from -4 to 0, and sinking
            // brings it back to -4.
            node.SetLocalPosition({0, -4, 0});
            auto& piece = node.Add<CCityBuildingScaffolding>();
            piece.minLevel = from;
            piece.maxLevel = to;
            Node::Create("Mesh", &node).Add<MeshRenderer>();
        }
        return set;
    }

    /// Its pieces are loaded at once.
    CCityBuildingScaffoldingManager& MakeManager() {
        auto& made = Make<CCityBuildingScaffoldingManager>();
        // The request has to name the kind before the set for that same kind is handed over.
        made.CreateScaffoldings(ECityBuildingId::ClassicTownhouse, {}, nullptr);
        made.OnSetLoaded(ECityBuildingId::ClassicTownhouse, &set);
        return made;
    }

    // Visibility is read from the renderer's enabled flag, not from the node's active state. The
    // renderer sits on a child node, and the result is dereferenced unchecked, so a piece needs a
    // mesh below it.
    static bool Shown(const CCityBuildingScaffolding& piece) {
        return piece.Owner().GetInChildren<MeshRenderer>()->IsEnabled();
    }

    // This initialiser runs before the test body, so each test gets a set of its own with both
    // pieces still sunk.
    CCityBuildingScaffoldingWrapper& set = MakeSet();
};

TEST(CityScaffoldingCurve, EasesInAndOut) {
    // The values fit p²/(p² + (1-p)²): at 0.25 that is 0.0625 / 0.625 = 0.1. The curve mirrors
    // around the middle, so 0.25 and 0.75 add up to 1.
    const std::pair<float, float> cases[] = {{0, 0}, {0.25f, 0.1f}, {0.5f, 0.5f}, {0.75f, 0.9f}, {1, 1}};
    for (const auto& [p, eased] : cases)
        EXPECT_NEAR(CCityBuildingScaffolding::Interpolation(p), eased, 1e-6f) << p;
}

TEST_F(CityScaffolding, EachStageHasThePieceOfItsRangeWithinTheKindsStages) {
    CCityBuildingScaffoldingManager& manager = MakeManager();
    // The classic townhouse has ten upgrade items: slots 0 to 10.
    EXPECT_EQ(manager.Piece(0), nullptr);
    ASSERT_NE(manager.Piece(1), nullptr);
    EXPECT_EQ(manager.Piece(1), manager.Piece(2));
    EXPECT_NE(manager.Piece(2), manager.Piece(3));
    EXPECT_EQ(manager.Piece(3), manager.Piece(10));
    EXPECT_EQ(manager.Piece(11), nullptr);
    EXPECT_FALSE(Shown(*manager.Piece(1)));
    EXPECT_FLOAT_EQ(manager.Piece(1)->Owner().LocalPosition().y, -4);
}

TEST_F(CityScaffolding, RisesForThreeSecondsAndSinksAwayOnRemoval) {
    CCityBuildingScaffoldingManager& manager = MakeManager();
    CCityBuildingScaffolding& piece = *manager.Piece(2);
    manager.Build(2, false);
    EXPECT_TRUE(Shown(piece));
    // Half of the three seconds gives an eased 0.5, so y is halfway from -4 to 0. The wide
    // tolerance leaves room for the frame steps.
    RunSeconds(1.5f);
    EXPECT_NEAR(piece.Owner().LocalPosition().y, -2, 0.2f);
    RunSeconds(1.6f);
    EXPECT_NEAR(piece.Owner().LocalPosition().y, 0, 1e-3f);
    EXPECT_FALSE(piece.IsMoving());

    // Twice the same stage, then the removal: it sinks once, and there was something to remove.
    manager.Build(2, false);
    RunSeconds(3.1f);
    // The list has an entry for each Build call, not for each piece, so stage 2 is in it twice.
    EXPECT_EQ(manager.ActiveScaffoldings().size(), 2u);
    EXPECT_TRUE(manager.Remove());
    EXPECT_TRUE(piece.IsMoving());
    RunSeconds(3.1f);
    EXPECT_FALSE(Shown(piece));
    EXPECT_NEAR(piece.Owner().LocalPosition().y, -4, 1e-3f);
    // The first Remove emptied the list, so a second finds nothing to take down.
    EXPECT_FALSE(manager.Remove());
}

TEST_F(CityScaffolding, ForcedOrOnAnInactiveObjectItStandsAtOnce) {
    CCityBuildingScaffoldingManager& manager = MakeManager();
    manager.Build(3, true);
    EXPECT_TRUE(Shown(*manager.Piece(3)));
    EXPECT_FLOAT_EQ(manager.Piece(3)->Owner().LocalPosition().y, 0);

    // With its owner inactive the manager skips the animation, even for a request that is not
    // forced.
    manager.Owner().SetActive(false);
    manager.Build(1, false);
    EXPECT_FALSE(manager.Piece(1)->IsMoving());
    EXPECT_FLOAT_EQ(manager.Piece(1)->Owner().LocalPosition().y, 0);
}

TEST_F(CityScaffolding, AReleaseHidesAPieceInMotionAndLeavesAStandingOne) {
    CCityBuildingScaffoldingManager& manager = MakeManager();
    manager.Build(3, true);
    manager.Build(1, false);
    // One second into a three second rise, piece 1 is still moving while piece 3 already stands.
    // Release must tell the two apart.
    RunSeconds(1);
    manager.Release();
    EXPECT_FALSE(Shown(*manager.Piece(1)));
    EXPECT_FLOAT_EQ(manager.Piece(1)->Owner().LocalPosition().y, -4);
    EXPECT_TRUE(Shown(*manager.Piece(3)));
    EXPECT_FLOAT_EQ(manager.Piece(3)->Owner().LocalPosition().y, 0);
}

TEST_F(CityScaffolding, AResetForTheNextUseHidesEvenAStandingPiece) {
    CCityBuildingScaffoldingManager& manager = MakeManager();
    manager.Build(3, true);
    manager.Reset();
    EXPECT_FALSE(Shown(*manager.Piece(3)));
    EXPECT_FLOAT_EQ(manager.Piece(3)->Owner().LocalPosition().y, -4);
    // Reset also forgets the active stages, unlike a mere hiding of the meshes.
    EXPECT_FALSE(manager.Remove());
}

TEST_F(CityScaffolding, AStageAskedForWhileTheSetLoadsRisesWhenItComes) {
    // MakeManager would hand the set over at once, so this test makes the manager itself to keep
    // the load open.
    auto& manager = Make<CCityBuildingScaffoldingManager>();
    manager.CreateScaffoldings(ECityBuildingId::ClassicTownhouse, {}, nullptr);
    manager.Build(2, true);
    EXPECT_TRUE(manager.ActiveScaffoldings().empty());
    manager.OnSetLoaded(ECityBuildingId::ClassicTownhouse, &set);
    EXPECT_TRUE(manager.Piece(2)->IsMoving());  // with its animation, though the request was forced
    EXPECT_THAT(manager.ActiveScaffoldings(), testing::ElementsAre(2));
}

}  // namespace
}  // namespace Brinmoor
