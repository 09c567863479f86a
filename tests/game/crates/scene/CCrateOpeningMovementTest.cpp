/// The turntable's touch movement on a crate scene made by hand, fed as a window feeds the input: the idle turning
/// and the hand-out, which are sums per 60 Hz step whatever the frame rate; where a touch starts and what it drags;
/// the first frame of a press, which moves nothing; the second menu that takes the touches; and the pinch's zoom,
/// which the mouse wheel plays, with its limits.
#include "game/crates/scene/CCrateOpeningMovement.h"

#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "platform/input/Input.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using namespace ServerData;
using EMovementState = CCrateOpeningMovement::EMovementState;

class CrateOpeningMovement : public CrateOpeningScene {
protected:
    CrateOpeningMovement() {
        const Node& prefab = ::Testing::InlineAssets::Install().AddPrefab(
            "Camera", R"({"CCrateOpeningMovement": {"cameraHolder": "Holder"}, "children": {"Holder": {}}})");
        movement = &Instantiate(prefab, &wheel->Owner()).Require<CCrateOpeningMovement>();
        movement->Construct(nullptr, &input, &menus);
        InitScene();
        manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    }

    /// Frames of `seconds` each, as a slower device draws them.
    void RunFramesOf(float seconds, int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(Duration(std::lround(seconds * 1e6)));
            stage.RunFrame();
        }
    }
    void Press(Vec2 pixels) {
        feed.FeedPointer(pixels);
        feed.FeedKey(Key::LeftMouse, true);
        RunFrames(1);
    }
    void MoveTo(Vec2 pixels) {
        feed.FeedPointer(pixels);
        RunFrames(1);
    }
    void Release() {
        feed.FeedKey(Key::LeftMouse, false);
        RunFrames(1);
    }
    /// At this share of the 1280 by 720 screen, from the bottom left.
    static Vec2 At(float x, float y) { return {x * 1280, y * 720}; }

    Input& feed = Input::Current();
    CInputController& input = Node::Create("Input").Add<CInputController>();
    CCrateOpeningMovement* movement = nullptr;
};

TEST_F(CrateOpeningMovement, IdlingAndTheHandOutAreSumsPerSixtiethOfASecondWhateverTheFrameRate) {
    // One second of idling: each step adds 16 and hands out 3.2 % of the turntable's target (6.4 % of the podium's).
    float items = 0, podium = 0, turned = 0;
    for (int step = 0; step < 60; ++step) {
        items += 16;
        podium += 16;
        turned += items * 0.032f / 60;
        items *= 1 - 0.032f;
        podium *= 1 - 0.064f;
    }
    for (const float frame : {1.0f / 60, 1.0f / 30}) {
        movement->Release();
        wheel->ChangeState(ECrateOpeningState::PlayerMovement);
        const float before = wheel->EulerRotation();
        RunFramesOf(frame, int(std::lround(1 / frame)));
        EXPECT_NEAR(movement->ItemsTargetRotation(), items, 0.05f) << frame;
        EXPECT_NEAR(movement->PodiumTargetRotation(), podium, 0.05f) << frame;
        EXPECT_NEAR(wheel->EulerRotation() - before, turned, 0.01f) << frame;
    }
    // Nothing idles while the server is asked, and the spin takes the turntable's target over.
    BuyWith(Revealed(EVehicleId(Item(3)), ERewardId::VehicleBox));
    EXPECT_EQ(movement->ItemsTargetRotation(), 0);
    const float podiumTarget = movement->PodiumTargetRotation();
    RunFrames(1);
    EXPECT_NEAR(movement->PodiumTargetRotation(), podiumTarget * (1 - 0.064f), 1e-3);
}

TEST_F(CrateOpeningMovement, WhereATouchStartsSaysWhatItDrags) {
    struct SCase {
        ECrateOpeningState state;
        Vec2 at;
        EMovementState drags;
    };
    const SCase cases[] = {
        {ECrateOpeningState::PlayerMovement, At(0.5f, 0.6f), EMovementState::Podium},
        {ECrateOpeningState::PlayerMovement, At(0.5f, 0.3f), EMovementState::Items},
        {ECrateOpeningState::PlayerMovement, At(0.1f, 0.6f), EMovementState::Items},
        {ECrateOpeningState::PlayerMovement, At(0.5f, 0.1f), EMovementState::None},
        {ECrateOpeningState::Showcase, At(0.1f, 0.3f), EMovementState::Podium},
        {ECrateOpeningState::Showcase, At(0.5f, 0.1f), EMovementState::None},
        {ECrateOpeningState::Reset, At(0.5f, 0.6f), EMovementState::None},
    };
    for (const SCase& check : cases) {
        wheel->ChangeState(check.state);
        Press(check.at);
        EXPECT_EQ(movement->MovementState(), check.drags)
            << EnumName(check.state) << " " << check.at.x << "," << check.at.y;
        EXPECT_FALSE(movement->IsStaticRotationActive()) << "a touch stops the turntable's idling";
        Release();
        EXPECT_EQ(movement->MovementState(), EMovementState::None) << "the release frame ends the drag";
    }
}

TEST_F(CrateOpeningMovement, APressMovesNothingInItsFirstFrameAndASwipeAddsSixDegreesAPixel) {
    Press(At(0.8f, 0.3f));
    MoveTo(At(0.9f, 0.3f));
    Release();
    RunFrames(1);
    // Pressed far from where the last touch ended: the press frame only hands out.
    const float before = movement->ItemsTargetRotation();
    Press(At(0.2f, 0.3f));
    EXPECT_NEAR(movement->ItemsTargetRotation(), before * (1 - 0.032f), 1e-3);
    const float pressed = movement->ItemsTargetRotation();
    MoveTo(At(0.2f, 0.3f) - Vec2(10, 0));
    EXPECT_NEAR(movement->ItemsTargetRotation(), (pressed + 60) * (1 - 0.032f), 1e-3);

    // The podium's swipe sets the way it idles after.
    Release();
    Press(At(0.5f, 0.7f));
    MoveTo(At(0.5f, 0.7f) + Vec2(20, 0));
    EXPECT_EQ(movement->PodiumRotationSign(), -1);
    Release();
}

TEST_F(CrateOpeningMovement, ASecondMenuTakesTheTouchesButIdlingGoesOn) {
    menus.openMenus = 2;
    wheel->ChangeState(ECrateOpeningState::Showcase);
    movement->Release();
    wheel->ChangeState(ECrateOpeningState::Reset);
    Press(At(0.5f, 0.6f));
    MoveTo(At(0.3f, 0.6f));
    EXPECT_EQ(movement->MovementState(), EMovementState::None);
    EXPECT_TRUE(movement->IsStaticRotationActive());
    EXPECT_GT(movement->ItemsTargetRotation(), 16);
    Release();
}

TEST_F(CrateOpeningMovement, TheWheelPinchesTheZoomForwardUpToThreeUnitsAndBackNeverBehindRest) {
    // Outside the showcase the pinch does nothing.
    feed.FeedWheel(3);
    RunFrames(30);
    EXPECT_EQ(movement->TargetZoom(), Vec3(0));

    wheel->ChangeState(ECrateOpeningState::Showcase);
    feed.FeedWheel(1);
    RunFrames(30);
    const float oneNotch = movement->TargetZoom().z;
    EXPECT_GT(oneNotch, 0);
    EXPECT_LE(oneNotch, 3);
    EXPECT_EQ(movement->TargetZoom().x, 0);
    feed.FeedWheel(40);
    RunFrames(120);
    EXPECT_EQ(movement->TargetZoom(), Vec3(0, 0, 3)) << "held at the limit";
    feed.FeedWheel(-60);
    RunFrames(180);
    EXPECT_EQ(movement->TargetZoom(), Vec3(0)) << "never behind where it rests";

    // A change of state eases the camera back.
    feed.FeedWheel(2);
    RunFrames(30);
    EXPECT_GT(movement->TargetZoom().z, 0);
    wheel->ChangeState(ECrateOpeningState::Reset);
    EXPECT_EQ(movement->TargetZoom(), Vec3(0));
}

TEST_F(CrateOpeningMovement, TheShowcaseSpinKicksThePodiumAndACrateStopsIt) {
    wheel->ChangeState(ECrateOpeningState::Showcase);
    movement->AddShowcaseRotation();
    EXPECT_EQ(movement->PodiumRotationSign(), 1);
    EXPECT_GE(movement->PodiumTargetRotation(), 1350);
    RunFrames(60);
    EXPECT_TRUE(movement->IsShowcaseSpinning());
    RunFrames(200);
    EXPECT_FALSE(movement->IsShowcaseSpinning()) << "four seconds long";
    movement->AddShowcaseRotation();
    movement->ResetRotationPodium();
    EXPECT_FALSE(movement->IsShowcaseSpinning());
    EXPECT_EQ(movement->PodiumTargetRotation(), 0);
}

TEST_F(CrateOpeningMovement, AVisitHangsTheCameraUnderTheHolderAndGivesItBackOnlyWhenItWasTaken) {
    Node& rig = Node::Create("Rig");
    Node& camera = Node::Create("GameCamera", &rig);
    camera.SetLocalPosition({0, 1, 2});
    CCameraController& cameras = rig.Add<CCameraController>();
    cameras.gameCamera = &camera.Add<Camera>();
    movement->Construct(&cameras, &input, &menus);
    Node& holder = *movement->Owner().Find("Holder");

    movement->InitData();
    EXPECT_EQ(camera.Parent(), &holder);
    EXPECT_EQ(camera.LocalPosition(), Vec3(0, 1, 2)) << "keeping its local pose";
    movement->InitData();
    movement->Release();
    EXPECT_EQ(camera.Parent(), &rig) << "back where it was, not under the holder";
    EXPECT_EQ(camera.LocalPosition(), Vec3(0));

    // A release without a visit leaves the camera where another has put it.
    Node& elsewhere = Node::Create("Elsewhere");
    camera.SetParent(&elsewhere);
    movement->Release();
    EXPECT_EQ(camera.Parent(), &elsewhere);
}

}  // namespace
}  // namespace Brinmoor::Testing
