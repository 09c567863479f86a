/// The smart arrows in the real game: the map's tutorial arrow on a contract's tag under the menus that hide it, the
/// tags' tutorial rectangles that the tutorial points at, the city's choice, and frames that allocate nothing while an
/// arrow tracks its target.
#include "game/core/camera/CCameraController.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/nametags/CUiNameTagContract.h"
#include "game/ui/nametags/CUiNameTagRegion.h"
#include "game/world/scene/arrows/CSmartArrowCity.h"
#include "game/world/scene/arrows/CSmartArrowsController.h"
#include "game/world/scene/arrows/CTutorialSmartArrowWorld.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/places/CWorldContractNameTagManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Pixels.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/core/scene/GameRun.h"
#include "tools/drive/Sight.h"
#include "tools/metrics/Allocations.h"

#include <algorithm>
#include <cstdlib>

namespace Brinmoor::Testing {
namespace {

using Platform::Vec2;
using Platform::Vec3;

class SmartArrowsInTheGame : public GameRun {
protected:
    /// The heap allocations of each of that many frames, counted on the main thread.
    std::vector<uint64_t> FrameAllocations(int frames) {
        std::vector<uint64_t> counts;
        counts.reserve(frames);
        for (int frame = 0; frame < frames; ++frame) {
            AwaitServerExchange();
            const uint64_t before = Tools::AllocationCount();
            clock.Advance(Platform::Duration(16'667));
            stage->RunFrame();
            counts.push_back(Tools::AllocationCount() - before);
        }
        return counts;
    }
    /// When the variable BRINMOOR_SHOTS names a folder, the frame as it stands is saved there.
    static void Shot(const std::string& name) {
        if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
            Platform::Rendering::Current().Screenshot().SavePng(fmt::format("{}/{}.png", folder, name));
    }
    static uint64_t Median(std::vector<uint64_t> counts) {
        std::ranges::nth_element(counts, counts.begin() + counts.size() / 2);
        return counts[counts.size() / 2];
    }
};

TEST_F(SmartArrowsInTheGame, TheMapsArrowPointsAtAContractsTagHidesUnderAMenuAndAllocatesNothingWhileItTracks) {
    ASSERT_TRUE(StartReadyGame());
    auto* const arrow = FindFirst<CTutorialSmartArrowWorld>();
    auto* const tags = FindFirst<CWorldContractNameTagManager>();
    auto* const camera = FindFirst<CCameraController>();
    ASSERT_TRUE(arrow && tags && camera);
    EXPECT_FALSE(arrow->IsActive()) << "nothing shows it until a phase does";
    // Bound under its base too, for phases that ask for any tutorial arrow.
    EXPECT_EQ(arrow->Owner().GetScene()->Services().Find<CTutorialSmartArrow>(), arrow);

    // The story contract's tag in view, which stands high on the screen: the arrow stands 150 pixels under its point.
    std::optional<Tools::Sighting> seen;
    ASSERT_TRUE(RunUntil(
        [&] {
            seen = Tools::Sight::Now().Find(Tools::Target::Parse("StoryContract/Content/Touch", false));
            return seen && seen->takesTaps;
        },
        30));
    const CUiNameTagContract* const tag = seen->node->GetInParents<CUiNameTagContract>();
    ASSERT_NE(tag, nullptr);
    const std::optional<CNameTagDataContract> data = tags->GetNameTagContractData(tag->ContractId());
    ASSERT_TRUE(data);
    const Vec3 point = data->WorldPosition;
    arrow->ShowAt(point, {0, -150}, 0.5f);
    RunSeconds(0.4);
    EXPECT_FALSE(arrow->IsShown()) << "waiting out its delay";
    RunSeconds(2);
    ASSERT_TRUE(arrow->IsShown());
    const float scale = arrow->Owner().GetInParents<Platform::Canvas>()->Root().ScaleFactor();
    const Vec3 projected = camera->ActiveCamera()->WorldToScreen(point);
    const Vec2 expected = Vec2(projected.x, projected.y - 150) / scale;
    EXPECT_LT(glm::distance(arrow->ArrowRotator().AnchoredPosition(), expected), 2.0f);
    Shot("tutorial-arrow-on-tag");

    // Tracking, the frames allocate nothing, and neither does the arrow's own late tick.
    EXPECT_EQ(Median(FrameAllocations(120)), 0u);
    const uint64_t before = Tools::AllocationCount();
    for (int i = 0; i < 60; ++i)
        arrow->LateTick();
    EXPECT_EQ(Tools::AllocationCount() - before, 0u);

    // The settings cover the map: hidden while they are open, back once they have closed.
    GlobalMenus()->OpenSettingsMenu();
    ASSERT_TRUE(RunUntil([&] { return GlobalMenus()->IsMenuActive(int(EGlobalMenuId::Settings)); }, 5));
    RunSeconds(0.1);
    EXPECT_FALSE(arrow->IsShown());
    EXPECT_FALSE(arrow->ArrowRotator().Owner().IsActiveSelf());
    GlobalMenus()->CloseMenu(int(EGlobalMenuId::Settings));
    ASSERT_TRUE(RunUntil([&] { return !GlobalMenus()->IsMenuActive(int(EGlobalMenuId::Settings)); }, 5));
    RunSeconds(0.1);
    EXPECT_TRUE(arrow->IsShown());

    // Far off to the side, it stands on the border, kept 30 units inside it.
    const Vec3 aside = point + camera->ActiveCamera()->Owner().Right() * 5000.0f;
    arrow->ShowAt(aside, {0, 0}, 0);
    RunSeconds(1);
    ASSERT_TRUE(arrow->IsShown());
    EXPECT_NEAR(arrow->ArrowRotator().AnchoredPosition().x, Platform::RectTransform::Of(arrow->Owner()).Size().x - 30,
                1);
    Shot("tutorial-arrow-on-border");

    arrow->SetActive(false);
    RunSeconds(0.1);
    EXPECT_FALSE(arrow->Owner().IsActiveSelf());
}

TEST_F(SmartArrowsInTheGame, OnTheLeftBorderTheMapsArrowStaysClearOfTheDispatchersButton) {
    ASSERT_TRUE(StartReadyGame());
    auto* const arrow = FindFirst<CTutorialSmartArrowWorld>();
    auto* const camera = FindFirst<CCameraController>();
    ASSERT_TRUE(arrow && camera);
    std::optional<Tools::Sighting> button;
    ASSERT_TRUE(RunUntil(
        [&] {
            button = Tools::Sight::Now().Find(Tools::Target::Parse("Hud/Left/Dispatchers", false));
            return button.has_value();
        },
        10));
    const Platform::Camera& eye = *camera->ActiveCamera();
    // Targets far out to the left, whose lines from the middle of the screen meet the left edge from below the
    // button to above it.
    const Vec2 middle = Vec2(eye.PixelRect().Center());
    for (float along = -1.5f; along <= 1.5f; along += 0.25f) {
        SCOPED_TRACE(along);
        const float edgeY = button->area.Center().y + along * button->area.size.y;
        const Vec2 far = middle + (Vec2(0, edgeY) - middle) * 40.0f;
        arrow->ShowAt(eye.ScreenToWorld({far.x, far.y, 100}), {0, 0}, 0);
        RunSeconds(2);
        ASSERT_TRUE(arrow->IsShown());
        const std::optional<Tools::Sighting> shown =
            Tools::Sight::Now().Find(Tools::Target::Parse("TutorialArrow/Rotator/Bob/Graphic", false));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->area.Intersection(button->area).IsEmpty())
            << "the arrow at " << shown->area.Center().x << "," << shown->area.Center().y << " lies on the button";
    }
    Shot("tutorial-arrow-beside-dispatchers");
}

TEST_F(SmartArrowsInTheGame, TheMapsTagsGiveTheTutorialTheirRectangles) {
    ASSERT_TRUE(StartReadyGame("level5"));
    auto* const tags = FindFirst<CWorldContractNameTagManager>();
    auto* const buildings = FindFirst<CBuildingManagerWorld>();
    ASSERT_TRUE(tags && buildings);
    RunSeconds(1);
    int tagged = 0;
    for (CUiNameTagContract* tag : Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CUiNameTagContract>())
        if (!tag->ContractId().empty() && tags->FindNameTag(tag->ContractId()) >= 0) {
            ++tagged;
            EXPECT_EQ(tags->GetNameTagTutorialRectTransform(tag->ContractId()), &tag->TutorialRectTransform());
        }
    EXPECT_GT(tagged, 0);
    EXPECT_EQ(tags->GetNameTagTutorialRectTransform("NoSuchContract"), nullptr);

    tagged = 0;
    for (int id = 1; id <= int(ServerData::EWorldBuildingId::FlourMill); ++id) {
        const auto building = ServerData::EWorldBuildingId(id);
        const Platform::RectTransform* const rect = buildings->GetNameTagTutorialRectTransform(building);
        if (buildings->FindNameTag(building) < 0) {
            EXPECT_EQ(rect, nullptr);
            continue;
        }
        ++tagged;
        ASSERT_NE(rect, nullptr);
        EXPECT_NE(rect->Owner().GetInParents<CUiNameTagWorldBuilding>(), nullptr);
    }
    EXPECT_GT(tagged, 0);
    EXPECT_EQ(buildings->GetNameTagTutorialRectTransform(ServerData::EWorldBuildingId::None), nullptr);
}

TEST_F(SmartArrowsInTheGame, TheCitysArrowsJoinTheirControllerWhichShowsOneAndItsFramesAllocateNothing) {
    StartServer();
    Launch("level30");
    ASSERT_TRUE(RunUntil(IsGameReady));
    RunSeconds(3);
    auto* const controller = FindFirst<CSmartArrowsController>();
    auto* const hyperloop = FindFirst<CSmartArrowHyperLoop>();
    auto* const hall = FindFirst<CSmartArrowCityHall>();
    ASSERT_TRUE(controller && hyperloop && hall);
    EXPECT_EQ(hyperloop->ArrowType(), ESmartArrowType::Hyperloop);
    EXPECT_EQ(hall->ArrowType(), ESmartArrowType::CityHall);
    // The player's coins lie under two fifths: the hyperloop's arrow, on the border, and the city hall's off.
    ASSERT_EQ(controller->ActiveArrow(), ESmartArrowType::Hyperloop);
    EXPECT_TRUE(hyperloop->IsActive());
    EXPECT_FALSE(hall->IsActive());
    EXPECT_EQ(hyperloop->AnimState(), std::optional<bool>(true));

    EXPECT_EQ(Median(FrameAllocations(120)), 0u);
    const uint64_t before = Tools::AllocationCount();
    for (int i = 0; i < 60; ++i) {
        controller->Tick();
        hyperloop->LateTick();
        hall->LateTick();
    }
    EXPECT_EQ(Tools::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace Brinmoor::Testing
