/// The map's camera in the real game: how far out the wheel takes it, and what the back key gives back.
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/core/scene/GameRun.h"

#include <vector>

namespace Brinmoor::Testing {
namespace {

using Platform::Vec2;
using Platform::Vec3;

/// A new player's game on the map, with the map's camera.
class MapCameraInTheGame : public GameRun {
protected:
    void SetUp() override {
        StartServer();
        Launch();
        ASSERT_TRUE(RunUntil(IsGameReady));
        ASSERT_EQ(FindFirst<CGameModeManager>()->ActiveGameMode(), EGameMode::World);
        for (CMovement* found : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMovement>())
            if (found->gameMode == EGameMode::World)
                movement = found;
        camera = FindFirst<CCameraController>();
        menus = FindFirst<CMenuManagerWorld>();
        ASSERT_TRUE(movement && camera && menus);
    }

    /// The height the holder eases to, over the ground.
    float TargetHeight() const { return camera->RootTransform().Position().y + movement->TargetZoom().y; }
    float HeightAtShare(float share) const {
        const Platform::Bounds& bounds = movement->MovementBounds();
        return bounds.min.y + (bounds.max.y - bounds.min.y) * share;
    }

    void PressBack() {
        Platform::Input::Current().FeedKey(Platform::Key::Back, true);
        RunSeconds(0.1);
        Platform::Input::Current().FeedKey(Platform::Key::Back, false);
    }

    bool IsDispatchOpen() const {
        return menus->IsMenuActive(int(EWorldMenuId::DispatchForContract)) ||
               menus->IsMenuActive(int(EWorldMenuId::DispatchForMaterial));
    }

    CMovement* movement = nullptr;
    CCameraController* camera = nullptr;
    CMenuManagerWorld* menus = nullptr;
};

/// A new player's first contract opens its dispatch menu from its card; the back key closes it and the camera goes back
/// to the map's own zoom, from wherever it was.
TEST_F(MapCameraInTheGame, TheBackKeyClosingADispatchMenuGivesTheZoomBack) {
    ASSERT_TRUE(Tap("Bottom/Contracts"));
    RunSeconds(1);
    ASSERT_TRUE(Tap("ContractCard/Holder/Body/Header/Portrait"));
    ASSERT_TRUE(RunUntil([&] { return IsDispatchOpen() && !menus->CurrentProcessingMenu; }, 20));
    movement->UpdateZoomInBoundingBox(0.1f);
    ASSERT_NEAR(TargetHeight(), HeightAtShare(0.1f), 0.01f);

    PressBack();
    ASSERT_TRUE(RunUntil([&] { return !IsDispatchOpen(); }, 10));
    EXPECT_NEAR(TargetHeight(), HeightAtShare(CMovement::ZoomReturnInBoundingBox), 0.01f);
}

/// Turned towards the player, the wheel takes the camera out until the whole first region is on the screen, and no
/// farther than the map's fog.
TEST_F(MapCameraInTheGame, TheWheelZoomsOutOverTheWholeFirstRegion) {
    // The first region's corners, as the first continent's layout draws them.
    const std::vector<Vec2> region{{-880, -620}, {-60, -620}, {-100, -200}, {-60, 90}, {-400, 110}, {-880, 70}};
    if (IsDispatchOpen()) {
        PressBack();
        ASSERT_TRUE(RunUntil([&] { return !IsDispatchOpen() && !menus->CurrentProcessingMenu; }, 10));
    }
    movement->MoveToWorldPosition({(-880 - 60) / 2.f, 0, (-620 + 110) / 2.f});
    Platform::Input::Current().FeedPointer({640, 300});
    float before = 0;
    for (int turn = 0; turn < 400 && TargetHeight() != before; ++turn) {
        before = TargetHeight();
        Platform::Input::Current().FeedWheel(-5);
        RunSeconds(0.2);
    }
    ASSERT_NEAR(TargetHeight(), movement->MovementBounds().max.y, 0.01f);
    RunSeconds(5);  // the rig eases to its targets

    const Platform::Camera& view = *camera->ActiveCamera();
    for (const Vec2 corner : region) {
        const Vec3 seen = view.WorldToViewport({corner.x, 0, corner.y});
        EXPECT_TRUE(seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z > 0 && seen.z < view.farClip)
            << corner.x << ", " << corner.y << " is seen at " << seen.x << ", " << seen.y << ", " << seen.z;
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
