/*
 * Checks the helpers that turn positions into grid cells, swap footprints, carry placements to the
 * shared types and run tweens on a node. The tween tests depend on the stage's clock: they start a
 * tween, advance time with RunSeconds and look at the node's scale between the steps. A small
 * component defined here stands in for a menu element, so that the choice of who gets attention
 * can be steered and read back.
 */
#include "game/core/base/CExtensions.h"

#include "game/core/base/CTweenExtensions.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::CCoordinate;

/// An element that wants attention when told to, and records whether it got it.
class CTestAttention : public Component, public ITweenFirstNeeded {
public:
    // The controller asks through this and answers through SetTweenActive, so a test sets wanted
    // beforehand and reads playing afterwards.
    bool RequestTween() const override { return wanted; }
    void SetTweenActive(bool active) override { playing = active; }

    bool wanted = false;
    bool playing = false;

private:
    COMPONENT(CTestAttention, Component)
};

DEFINE_COMPONENT(CTestAttention)

namespace {

using CExtensionsTest = Testing::StageTest;

TEST_F(CExtensionsTest, AGridCellComesBackFromItsMiddle) {
    const Vec2 offset{12, 7};
    for (const CCoordinate cell : {CCoordinate{0, 0}, CCoordinate{3, 5}, CCoordinate{11, 6}, CCoordinate{20, 30}}) {
        // The offset must be the same both ways; the cells include the origin and unequal X and Y,
        // so a swapped axis would show.
        const Vec3 middle = CCustomExtensions::IndexPositionToVector3(cell, offset);
        EXPECT_EQ(CVector3Extensions::ToArrayIndexPosition(middle, offset), cell) << cell.X << "," << cell.Y;
    }
    // Truncation towards zero: across the zero line both halves of the band fall into cell 0.
    EXPECT_EQ(CVector2Extensions::CalculateIntPosition(0.35f, 0), 0);
    EXPECT_EQ(CVector2Extensions::CalculateIntPosition(-0.35f, 0), 0);
    EXPECT_EQ(CVector2Extensions::CalculateIntPosition(-0.6f, 0), 0);
    // The index falls as the coordinate grows: 0.6 is already in cell -1, while -0.6 is still in
    // cell 0.
    EXPECT_EQ(CVector2Extensions::CalculateIntPosition(0.6f, 0), -1);
    // A key counts tenths and cuts the rest towards zero: 1.26 gives 12 and -0.37 gives -3, where
    // rounding down would give -4. The height of 9 plays no part.
    EXPECT_EQ(CVector3Extensions::ToCoordinateKey({1.26f, 9, -0.37f}), (CCoordinate{12, -3}));
}

TEST_F(CExtensionsTest, OnlyAQuarterOrThreeQuartersTurnSwapsAFootprint) {
    // The sides differ so that a swap can be seen.
    const CCoordinate size{2, 3};
    EXPECT_EQ(CCoordinateExtensions::GetDimensionsFromRotationY(size, 90), (CCoordinate{3, 2}));
    EXPECT_EQ(CCoordinateExtensions::GetDimensionsFromRotationY(size, 270), (CCoordinate{3, 2}));
    EXPECT_EQ(CCoordinateExtensions::GetDimensionsFromRotationY(size, 89), size);
    EXPECT_EQ(CCoordinateExtensions::GetDimensionsFromRotationY(size, 180), size);
    // A rotation half a degree past the quarter still swaps, although 89 given as a whole number
    // does not.
    EXPECT_EQ(CCoordinateExtensions::GetDimensionsFromRotation(size, FromEuler({0, 90.5f, 0})), (CCoordinate{3, 2}));
}

TEST_F(CExtensionsTest, APlacementGoesToTheSharedTypesAndBack) {
    Node& parent = Node::Create("Parent");
    // The parent's shift tells world from local: the placement must hold x = 10 + 1 = 11, not the
    // local 1.
    parent.SetPosition({10, 0, 0});
    Node& node = Node::Create("Node", &parent);
    node.SetLocalPosition({1, 2, 3});
    node.SetLocalEuler({0, 90, 0});
    node.SetLocalScale({2, 2, 2});
    const ServerData::CSimpleTransform placement = CCustomExtensions::ToSimpleTransform(node);
    EXPECT_EQ(placement.Position, (ServerData::SFloat3{11, 2, 3}));
    EXPECT_EQ(CCustomExtensions::GetIntValueOfRotationY(placement), 90);

    Node& copy = Node::Create("Copy");
    CCustomExtensions::FromSimpleTransform(copy, placement);
    // The copy has no parent, so it matches only if the placement is applied as a world position;
    // the tolerance allows for float rounding.
    EXPECT_LT(glm::distance(copy.Position(), node.Position()), 1e-5f);
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    EXPECT_EQ(CCustomExtensions::GetIntValueOfRotationY(copy), CCustomExtensions::GetIntValueOfRotationY(node));
}

TEST_F(CExtensionsTest, APulseThatRunsIsNotDoubled) {
    Node& icon = Node::Create("Icon");
    CTweenUtilities::CPulseData pulse(std::nullopt, icon, {0.03f, 0.03f, 0}, 0.4f);
    pulse.SetInitialWaitingInterval(0.1f).SetRepetitions(2);
    bool done = false;
    const Sequence first = CTweenUtilities::DoPulse(pulse, Unowned([&done] { done = true; }));
    // The wait counts once and the pulse per repetition: 0.1 + 2 * 0.4 = 0.9 seconds.
    EXPECT_NEAR(first.Duration(), 0.9f, 1e-4f);
    // Asked for while the first still runs and without a callback; the first one's callback must
    // nevertheless arrive.
    const Sequence second = CTweenUtilities::DoPulse(pulse);
    EXPECT_EQ(second.Duration(), first.Duration());
    // At 0.5 seconds the wait and the first repetition are over and the icon is off its rest
    // scale; the next 0.6 go past the end at 0.9, where it is back at 1.
    RunSeconds(0.5f);
    EXPECT_NE(icon.LocalScale(), Vec3(1));
    RunSeconds(0.6f);
    EXPECT_TRUE(done);
    EXPECT_LT(glm::distance(icon.LocalScale(), Vec3(1)), 1e-4f);
}

TEST_F(CExtensionsTest, APunchEndsTheTweensOfItsNodeWithoutTheirCallbacks) {
    Node& icon = Node::Create("Icon");
    bool hidden = false;
    Tweens::Scale(icon, Vec3(3), 1).OnComplete(Unowned([&hidden] { hidden = true; }));
    RunSeconds(0.2f);
    // The punch comes 0.2 seconds into a one-second scale, which is thereby put at its end value
    // of 3 with its callback dropped.
    CTweenExtensions::DoSmallPunchScaleXY(icon, false);
    EXPECT_FALSE(hidden);
    // Runs past the moment at which the scale would have ended by itself, so a callback that was
    // merely delayed would show.
    RunSeconds(1);
    EXPECT_FALSE(hidden);
    EXPECT_LT(glm::distance(icon.LocalScale(), Vec3(3)), 1e-4f) << "the punch starts from the end of the scale";
}

TEST_F(CExtensionsTest, OnlyTheFirstElementThatWantsAttentionGetsIt) {
    CTweenFirstNeededController& controller = Make<CTweenFirstNeededController>();
    std::vector<CTestAttention*> elements;
    for (int k = 0; k < 3; ++k) {
        elements.push_back(&Make<CTestAttention>());
        // The order of this list is the order of precedence.
        controller.behaviorTweens.emplace_back(*elements.back());
    }
    // Two want it at once, and the earlier of them wins although the element before it wants
    // nothing.
    elements[1]->wanted = elements[2]->wanted = true;
    controller.OnMenuSetLate();
    EXPECT_THAT(std::vector({elements[0]->playing, elements[1]->playing, elements[2]->playing}),
                testing::ElementsAre(false, true, false));
    elements[1]->wanted = elements[2]->wanted = false;
    // Wishes are read when the controller is called, so the second call is what takes the
    // attention back from the middle element.
    controller.OnMenuSetLate();
    EXPECT_THAT(std::vector({elements[0]->playing, elements[1]->playing, elements[2]->playing}),
                testing::ElementsAre(false, false, false));
}

}  // namespace
}  // namespace Brinmoor
