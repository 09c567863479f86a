/*
 * Moves the map camera by drags, wheel and direct calls, and compares the targets that the
 * movement sets with the place the rig reaches. A target can change at once while the rig eases
 * towards it, so positions are checked after some seconds have run. The area's bounds run from -50
 * to 50 along x and from 12 to 60 in zoom height. Where input must be refused, the rig is expected
 * to stay at its starting point.
 */
#include "game/core/base/CLayers.h"
#include "game/core/camera/CInputLock.h"
#include "platform/scene/Time.h"
#include "tests/game/core/camera/CameraRigTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;

class CMovementTest : public CameraRigTest {
protected:
    CMovementTest() { EnableMovement(); }

    // Reads the target rather than the rig's rotation, so it is right before a single frame has
    // eased the view.
    float Yaw() const { return ToEuler(movement.TargetRotation()).y; }
};

TEST_F(CMovementTest, TheGroundThatADragGrabsStaysUnderThePointer) {
    const Vec2 from{900, 300};
    const Vec2 to{400, 500};
    // Taken before the press, because the ground under a screen point changes as soon as the view
    // moves.
    const Vec3 grabbed = GroundAt(from);
    Press(from);
    for (int step = 1; step <= 12; ++step)
        MoveTo(glm::mix(from, to, static_cast<float>(step) / 12.f));
    RunSeconds(1);  // still held: the view eases until the grabbed ground is under the pointer
    EXPECT_LT(glm::distance(GroundAt(to), grabbed), 0.2f);
    EXPECT_NE(rig.Position(), Vec3(0));
    Release();
}

TEST_F(CMovementTest, ADragThatRunsUnderALockOrBeganOnTheUiDoesNotPan) {
    const CInputLock lock("Test");
    movement.AddInputLock(lock);
    // The touch begins under the lock and stays refused for its whole length, even though the lock
    // is gone before the finger moves.
    Press({600, 300});
    movement.RemoveInputLock(lock);  // the finger is still down
    for (int step = 1; step <= 10; ++step)
        MoveTo({600 - step * 30.f, 300});
    Release();
    RunSeconds(1);
    EXPECT_LT(glm::length(rig.Position()), 0.01f);

    AddPanel();
    Drag({300, 300}, {900, 300});  // from the panel out onto the world
    RunSeconds(1);
    EXPECT_LT(glm::length(rig.Position()), 0.01f);

    // A refusal ends with its touch, so this drag must move the rig.
    Drag({900, 300}, {700, 300});  // the next touch on the world pans
    RunSeconds(1);
    EXPECT_GT(glm::length(rig.Position()), 5.f);
}

TEST_F(CMovementTest, ADragThatBeginsOnANameTagPans) {
    AddPanel().layer = CLayer::NameTag;
    // The same drag that the UI panel refuses in the test before; the tag's layer lets it through.
    Drag({300, 300}, {900, 300});
    RunSeconds(1);
    EXPECT_GT(glm::length(rig.Position()), 5.f);
}

TEST_F(CMovementTest, AMoveDuringADragStopsItsPanningAndEasesThere) {
    Press({600, 300});
    MoveTo({500, 300});
    movement.MoveToWorldPosition({20, 3, -10});
    // The height of 3 is dropped, as the target stays at ground level.
    EXPECT_EQ(movement.TargetPosition(), Vec3(20, 0, -10));
    // The finger goes on for another 300 pixels; the drag has lost its hold on the target and must
    // not shift it.
    for (int step = 1; step <= 10; ++step)
        MoveTo({500 - step * 30.f, 300});
    EXPECT_EQ(movement.TargetPosition(), Vec3(20, 0, -10));
    Release();
    RunSeconds(3);
    EXPECT_LT(glm::distance(rig.Position(), Vec3(20, 0, -10)), 0.1f);
}

TEST_F(CMovementTest, ATargetOutsideTheBoundsIsClampedAndPulledBack) {
    // The bounds run from -50 to 50 along x.
    movement.MoveToWorldPosition({62, 0, 0});
    RunFrames();
    // 62 is first clamped to 55, which is 5 outside. The pull of 25 units a second then points 5
    // along x and 36 across it, so x gets 5 / 36.35 of the step, about 0.06 in a frame of 1/60 s.
    EXPECT_NEAR(movement.TargetPosition().x, 55 - 25 * Time::Delta() * 5 / std::hypot(5.f, 36.f), 1e-3f);
    const float afterClamp = movement.TargetPosition().x;
    RunFrames();
    // From the second frame on the pull runs along x alone, so the whole step of about 0.42
    // counts.
    EXPECT_NEAR(movement.TargetPosition().x, afterClamp - 25 * Time::Delta(), 1e-3f);
    RunSeconds(1);
    // The pull ends just short of the edge, within one unit outside it.
    EXPECT_GT(movement.TargetPosition().x, 50.f);
    EXPECT_LE(movement.TargetPosition().x, 51.f);
}

TEST_F(CMovementTest, TheWheelZoomsWithinTheBoundsHeights) {
    const float start = CameraHeight();
    input.FeedPointer({640, 360});
    input.FeedWheel(2);
    RunSeconds(2);
    EXPECT_LT(CameraHeight(), start - 1);

    // Far more wheel than the range needs, in both directions, so that the limits stop the zoom
    // and not the end of the input.
    input.FeedWheel(200);
    RunSeconds(6);
    EXPECT_NEAR(movement.TargetZoom().y, 12, 1e-3f);
    input.FeedWheel(-400);
    RunSeconds(12);
    EXPECT_NEAR(movement.TargetZoom().y, 60, 1e-3f);
}

TEST_F(CMovementTest, AnOverrideHoldsTheZoomUntilItIsCleared) {
    movement.SetZoomTargetOverride(0.5f);
    // Half of the way from 12 to 60: 12 + 48 * 0.5 = 36.
    EXPECT_NEAR(movement.TargetZoom().y, 36, 1e-3f);
    // Without the override this call would ask for the top, the next for the return height, and
    // the wheel would zoom. None of them may move the target.
    movement.UpdateZoomInBoundingBox(1);
    movement.ReturnToCachedZoom();
    input.FeedPointer({640, 360});
    input.FeedWheel(5);
    RunSeconds(3);
    EXPECT_NEAR(movement.TargetZoom().y, 36, 1e-3f);

    movement.SetZoomTargetOverride(std::nullopt);  // clearing does not move the zoom
    EXPECT_NEAR(movement.TargetZoom().y, 36, 1e-3f);
    movement.ReturnToCachedZoom();
    // The return goes to a share of 0.7 of the bounds' height: 12 + 33.6 = 45.6.
    EXPECT_NEAR(movement.TargetZoom().y, 12 + 48 * 0.7f, 1e-3f);
}

/// An area that reaches far up has a first view of its own height, which every return of the zoom gives back; another
/// area shown after it returns to the share of its bounds again.
TEST_F(CMovementTest, AnAreaWithAReturnHeightOpensAndReturnsThere) {
    CMovementContinentData& wide = Node::Create("Wide").Add<CMovementContinentData>();
    // Heights run from 160 - 150 = 10 to 310. The usual share of 0.7 would open this area at 220,
    // so the 40 below has to come from its return height.
    wide.movementBounds = {.center = {0, 160, 0}, .size = {100, 300, 100}};
    wide.returnZoomHeight = 40;
    movement.SetContinentData(wide);
    movement.OnGameModeEnabled();
    EXPECT_NEAR(movement.TargetZoom().y, 40, 1e-3f);
    movement.UpdateZoomInBoundingBox(1);
    EXPECT_NEAR(movement.TargetZoom().y, 310, 1e-3f);
    movement.ReturnToCachedZoom();
    EXPECT_NEAR(movement.TargetZoom().y, 40, 1e-3f);

    // The first area's return height must not stay with the movement when the area changes.
    movement.SetContinentData(areaData);
    movement.OnGameModeEnabled();
    EXPECT_NEAR(movement.TargetZoom().y, 12 + 48 * 0.7f, 1e-3f);
}

TEST_F(CMovementTest, PlacingABuildingSnapsTheYawToQuarterTurns) {
    // A half turns up: 45 goes to 90 while 44 goes back to 0, and 314 is just short of 315 and so
    // goes to 270.
    for (const auto& [yaw, snapped] : {std::pair{44.f, 0.f}, {45.f, 90.f}, {314.f, 270.f}, {0.f, 0.f}}) {
        movement.SetTargetRotation(FromEuler({0, yaw, 0}));
        // From the second pair on the state is Building already, and setting it again must still
        // snap the new yaw.
        movement.SetState(EMovementState::Building);
        // Adding 360 before the remainder brings a negative yaw such as -90 to 270.
        EXPECT_NEAR(std::fmod(Yaw() + 360, 360), snapped, 1e-2f) << yaw;
        EXPECT_EQ(movement.TargetZoom().y, 70);  // the top of the building bounds
    }
}

TEST_F(CMovementTest, AFollowEndsWhenTheFollowedObjectLeavesTheBounds) {
    Node& truck = Node::Create("Truck");
    truck.SetPosition({10, 0, 10});
    movement.FollowTransform(&truck);
    RunSeconds(3);
    EXPECT_LT(glm::distance(rig.Position(), Vec3(10, 0, 10)), 0.2f);
    // 80 is beyond the bound of 50. One frame is enough to drop the follow altogether, rather than
    // hold the view at the edge.
    truck.SetPosition({80, 0, 10});
    RunFrames();
    EXPECT_EQ(movement.FollowedTransform(), nullptr);
}

TEST_F(CMovementTest, NothingMovesWhileTheLoadingScreenShows) {
    loadingScreen.shown = true;
    Drag({600, 300}, {300, 300});
    RunSeconds(1);
    EXPECT_LT(glm::length(rig.Position()), 0.01f);
}

/// So that the traffic can follow a vehicle with the camera of the mode that shows it.
TEST_F(CMovementTest, TheMovementRegistersWithTheTrafficForItsMode) {
    EXPECT_THAT(traffic.registered, testing::ElementsAre(testing::Pair(EGameMode::None, &movement)));
}

TEST_F(CMovementTest, TheAreaStartsAtItsDefaultSpotOrTheIndustrialZone) {
    Node& spot = Node::Create("Default");
    spot.SetPosition({7, 0, 3});
    areaData.positionData = {{.Position = EMovementPosition::Default, .Transform = spot}};
    // Runs after the list is filled, since it looks up the default spot and keeps its position.
    areaData.Initialize();
    EXPECT_EQ(areaData.CachedPosition, Vec3(7, 0, 3));
    // The list has no entry for this place, and the answer is then the origin.
    EXPECT_EQ(areaData.GetPosition(EMovementPosition::IndustrialZone), Vec3(0));
}

}  // namespace
}  // namespace Brinmoor
