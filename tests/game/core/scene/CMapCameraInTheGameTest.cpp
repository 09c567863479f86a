/// The map's camera in the real game: where the map first stands, what the back key gives back, how far out the
/// wheel takes it, and where a continent that is loaded from the city opens.
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/world/scene/places/CContractPosition.h"
#include "game/world/scene/sites/CStoryContractCameraIntro.h"
#include "game/world/scene/sites/CStoryContractController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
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
        ASSERT_TRUE(StartReadyGame());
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

    void WheelOutToTheTop() {
        Platform::Input::Current().FeedPointer({640, 300});
        float before = 0;
        for (int turn = 0; turn < 400 && TargetHeight() != before; ++turn) {
            before = TargetHeight();
            Platform::Input::Current().FeedWheel(-5);
            RunSeconds(0.2);
        }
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

using ContinentsFromTheCity = GameRun;

/// A new player's map opens low over the first contract's trucks, far under the height that shows a region whole; a
/// dispatch menu opened from the contract's card zooms in, and the back key that closes it gives that first view back.
TEST_F(MapCameraInTheGame, TheBackKeyClosingADispatchMenuGivesTheFirstViewBack) {
    const float first = TargetHeight();
    EXPECT_LT(first, HeightAtShare(0.25f));
    EXPECT_GT(first, movement->MovementBounds().min.y);
    ASSERT_TRUE(Tap("Bottom/Contracts"));
    RunSeconds(1);
    ASSERT_TRUE(Tap("ContractCard/Holder/Body/Header/Portrait"));
    ASSERT_TRUE(RunUntil([&] { return IsDispatchOpen() && !menus->CurrentProcessingMenu; }, 20));
    movement->UpdateZoomInBoundingBox(0.6f);
    ASSERT_NEAR(TargetHeight(), HeightAtShare(0.6f), 0.01f);

    PressBack();
    ASSERT_TRUE(RunUntil([&] { return !IsDispatchOpen(); }, 10));
    EXPECT_NEAR(TargetHeight(), first, 0.01f);
}

/// Turned towards the player and over a point the player can pan to, the wheel takes the camera out until each region
/// of the first continent is on the screen whole, the longest of them too, with its far corner hazed but not fogged
/// away.
TEST_F(MapCameraInTheGame, TheWheelZoomsOutOverEachRegionWhole) {
    struct Region {
        const char* name;
        Vec2 over;
        std::vector<Vec2> corners;  // as the first continent's layout draws them
    };
    const Region regions[] = {
        {"Region1", {-600, -300}, {{-880, -620}, {-60, -620}, {-100, -200}, {-60, 90}, {-400, 110}, {-880, 70}}},
        {"Region2", {380, -400}, {{-60, -620}, {880, -620}, {880, 130}, {-60, 90}, {-100, -200}}},
        {"Region3", {-240, 240}, {{-880, 70}, {-400, 110}, {-60, 90}, {880, 130}, {880, 580}, {-880, 580}}},
    };
    if (IsDispatchOpen()) {
        PressBack();
        ASSERT_TRUE(RunUntil([&] { return !IsDispatchOpen() && !menus->CurrentProcessingMenu; }, 10));
    }
    WheelOutToTheTop();
    ASSERT_NEAR(TargetHeight(), movement->MovementBounds().max.y, 0.01f);

    const Platform::Camera& view = *camera->ActiveCamera();
    const Platform::Fog& fog = Platform::Rendering::Current().fog;
    for (const Region& region : regions) {
        movement->MoveToWorldPosition({region.over.x, 0, region.over.y});
        RunSeconds(5);  // the rig eases to its targets
        for (const Vec2 corner : region.corners) {
            const Vec3 seen = view.WorldToViewport({corner.x, 0, corner.y});
            EXPECT_TRUE(seen.x >= 0.05f && seen.x <= 0.95f && seen.y >= 0.05f && seen.y <= 0.95f && seen.z > 0)
                << region.name << ": " << corner.x << ", " << corner.y << " is seen at " << seen.x << ", " << seen.y;
            EXPECT_LT((seen.z - fog.start) / (fog.end - fog.start), 0.5f)
                << region.name << ": " << corner.x << ", " << corner.y << " is " << seen.z << " ahead";
        }
    }
}

/// A late player's continent that is loaded from the city opens over the chosen region, each region at its own
/// place: its city, or where its story starts when its city is no place of the map. Its scenes come up while the
/// city's is loaded, and they must work the map's camera, not the city's: so does a story site's film there, which
/// holds the map's camera still while it plays.
TEST_F(ContinentsFromTheCity, TheSecondContinentWorksTheMapsCamera) {
    using ServerData::ERegion;
    ASSERT_TRUE(StartReadyGame("level350"));
    CGameModeManager* const modes = FindFirst<CGameModeManager>();
    ASSERT_NE(modes, nullptr);
    const auto reach = [&](EGameMode mode) {
        return RunUntil([&] { return IsGameReady() && modes->ActiveGameMode() == mode; }, 120);
    };
    ASSERT_TRUE(reach(EGameMode::World));
    RunSeconds(3);  // the HUD slides in
    struct SRegionTile {
        const char* name;
        ERegion region;
    };
    for (const SRegionTile tile :
         {SRegionTile{"Ice Fjord", ERegion::Region4}, SRegionTile{"Olive Hills", ERegion::Region5},
          SRegionTile{"Golden Fields", ERegion::Region6}}) {
        SCOPED_TRACE(tile.name);
        ASSERT_TRUE(Tap("MaterialMenu/City"));
        ASSERT_TRUE(reach(EGameMode::City));
        RunSeconds(3);
        ASSERT_TRUE(Tap("Hud/Bottom/World"));
        ASSERT_TRUE(RunUntil([&] { return IsTextVisible(tile.name); }, 10));
        RunSeconds(1);
        ASSERT_TRUE(TapText(tile.name));
        ASSERT_TRUE(reach(EGameMode::World));

        const CContractsPositionsManager* const positions = FindFirst<CContractsPositionsManager>();
        ASSERT_NE(positions, nullptr);
        const auto& row = ServerData::CConfigStatic::Regions().GetRegion(tile.region);
        const CContractPosition* place = positions->FindPosition(row.OriginContract);
        if (!place)
            place = positions->FindPosition(row.OpeningContract);
        ASSERT_NE(place, nullptr);
        const Vec3 over = place->NameTagTransform().Position();
        const Vec3 rig = FindFirst<CCameraController>()->RootTransform().Position();
        EXPECT_NEAR(rig.x, over.x, 1) << "the camera stands over " << place->Owner().name;
        EXPECT_NEAR(rig.z, over.z, 1) << "the camera stands over " << place->Owner().name;
        RunSeconds(3);
    }

    const auto movementOf = [](EGameMode mode) -> CMovement* {
        for (CMovement* found :
             Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMovement>(Platform::Search::IncludeInactive))
            if (found->gameMode == mode)
                return found;
        return nullptr;
    };
    CMovement* const world = movementOf(EGameMode::World);
    CMovement* const city = movementOf(EGameMode::City);
    ASSERT_TRUE(world && city);
    CStoryContractCameraIntro* film = nullptr;
    for (CStoryContractCameraIntro* found :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CStoryContractCameraIntro>(
             Platform::Search::IncludeInactive)) {
        const auto* site = found->Owner().Get<CStoryContractController>();
        const auto* row =
            site ? ServerData::CConfigStatic::StoryContracts().GetStoryContract(site->ContractId()) : nullptr;
        if (row && !row->CameraIntroEffects.empty() && site->Region() >= ERegion::Region4)
            film = found;
    }
    ASSERT_NE(film, nullptr) << "a story site of the second continent with a film";
    film->PlayIntro({}, true);
    RunSeconds(0.1);
    EXPECT_TRUE(film->IsRunning());
    EXPECT_TRUE(world->IsInputLocked());
    EXPECT_FALSE(city->IsInputLocked());
    film->StopIntro();
    ASSERT_TRUE(RunUntil([film] { return !film->IsRunning(); }, 10));
    RunSeconds(1);
    EXPECT_FALSE(world->IsInputLocked());
}

}  // namespace
}  // namespace Brinmoor::Testing
