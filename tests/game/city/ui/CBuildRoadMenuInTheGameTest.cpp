/// The build-road menu in the real game against its own server, opened through the city's menu manager as the
/// buildings menu's road button opens it: an L drawn from a road's end with its turn arrow, undone; a cancelled edit
/// that sends nothing; a building's only road erased, whose road-error tag shows while the edit runs and stays once
/// it is accepted, which alone reaches the server; and the menu on the screens it must hold on.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/roads/CCityRoad.h"
#include "game/city/scene/roads/CCityRoadManager.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/city/scene/roads/CRoadBuilderStrategy.h"
#include "game/city/scene/roads/CRoadBuilderTutorial.h"
#include "game/city/ui/roads/CBuildRoadMenu.h"
#include "game/core/base/CLayers.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagBuildingState.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "serverdata/protocol/dto/City.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OrvelEngine::EMenuState;
using Platform::Int3;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr int menuId = int(ECityMenuId::BuildRoads);

template <class T>
T& Only() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    EXPECT_FALSE(found.empty());
    return *found.front();
}

CBuildRoadMenu* Menu() {
    return Only<CMenuManagerCity>().GetExistingMenu<CBuildRoadMenu>(menuId);
}

bool BuildingsMenuOpen() {
    return Only<CMenuManagerCity>().IsMenuActive(int(ECityMenuId::Buildings));
}

template <class Roads>
std::set<std::pair<int, int>> Cells(const Roads& roads) {
    std::set<std::pair<int, int>> cells;
    for (const SInt2 road : roads)
        cells.insert({road.x, road.y});
    return cells;
}

class BuildRoadMenuInTheGame : public ::testing::Test {
protected:
    void Start(std::string_view preset, Platform::Int2 screen = {1280, 720}) {
        size = screen;
        driver.emplace(Tools::DriveOptions{.dataFolder = folder->Path(), .size = size});
        ASSERT_TRUE(Play(fmt::format("start {}\nsee Fountain\nwait 1\n", preset)));
        builder = &Only<CRoadBuilder>();
        roads = &Only<CCityRoadManager>();
        grid = &Only<CCityGrid>();
        strategy = builder->Strategy();
        ASSERT_NE(strategy, nullptr);
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    void Open() {
        Only<CMenuManagerCity>().Open<SOpenBuildRoadsMenu>();
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Menu()->MenuState(), EMenuState::Opened);
        ASSERT_EQ(builder->State(), ERoadBuilderState::Building);
    }

    /// The journey's point, from the top left, of a place in the cell on the ground; none when it is off the part of
    /// the screen that the menu leaves free, or, when it must be `clear`, when a building's collider stands over it.
    std::optional<std::string> Pixel(Int3 cell, Platform::Vec2 within = {0.5f, 0.5f}, bool clear = false) const {
        const Platform::Camera& camera = *Only<CCameraController>().ActiveCamera();
        const Platform::Vec3 screen = camera.WorldToScreen({cell.x + within.x, 0, cell.z + within.y});
        const float top = static_cast<float>(size.y) - screen.y;
        if (screen.z <= 0 || screen.x < 0.1f * size.x || screen.x > 0.9f * size.x || top < 0.15f * size.y ||
            top > 0.72f * size.y)
            return std::nullopt;
        // A press on a building's collider moves the camera.
        if (clear && Platform::Physics::Raycast(camera.ScreenRay({screen.x, screen.y}), 400, CLayerMask::Building))
            return std::nullopt;
        return fmt::format("{},{}", static_cast<int>(screen.x), static_cast<int>(top));
    }

    bool Free(Int3 cell) const { return grid->TryBuild(cell) && !roads->IsRoadOnPosition(cell); }

    /// A road's end that goes on along z into a free cell, beyond which three free cells lie across, all on the
    /// screen: the end, the way along and the way across. Dead ends come first.
    std::optional<std::tuple<Int3, Int3, Int3>> EndWithRoomForAnL() const {
        for (const bool deadEnd : {true, false})
            for (const SInt2 road : Testing::Service<CPlayerDataCityManager>().Roads()) {
                const Int3 end{road.x, 0, road.y};
                const CCityRoad* const piece = roads->GetRoad(end);
                if (!piece || (piece->Type() == ERoadType::End) != deadEnd)
                    continue;
                for (const Int3 along : {Int3{0, 0, 1}, Int3{0, 0, -1}}) {
                    if (!roads->IsRoadOnPosition(end - along) || !Free(end + along))
                        continue;
                    for (const Int3 across : {Int3{1, 0, 0}, Int3{-1, 0, 0}}) {
                        bool room = Pixel(end, {0.5f, along.z > 0 ? 0.85f : 0.15f}, true).has_value() &&
                                    Pixel(end + along + 3 * across, {0.5f, 0.5f}, true).has_value();
                        for (int i = 0; i <= 3 && room; ++i)
                            room = Free(end + along + i * across);
                        if (room)
                            return std::tuple{end, along, across};
                    }
                }
            }
        return std::nullopt;
    }

    /// From the end's side towards the way along, so that the pointer is a cell along before the press has waited
    /// its moment, to the last cell across.
    std::string DragL(Int3 end, Int3 along, Int3 across) const {
        const Platform::Vec2 start{0.5f, along.z > 0 ? 0.85f : 0.15f};
        return fmt::format("drag {} {}\nwait 0.2\n", *Pixel(end, start, true),
                           *Pixel(end + along + 3 * across, {0.5f, 0.5f}, true));
    }

    /// What the server keeps, read while the game is closed.
    CTransportUserInfoDto Stored() {
        EXPECT_TRUE(Play("quit\n"));
        driver.reset();
        CTransportUserInfoDto copy;
        Testing::EditStoredPlayer(folder->Path(), [&copy](CTransportUserInfoDto& state) { copy = state; });
        return copy;
    }

    std::optional<::Testing::TemporaryFolder> folder{std::in_place};
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
    CRoadBuilder* builder = nullptr;
    CCityRoadManager* roads = nullptr;
    CCityGrid* grid = nullptr;
    CRoadBuilderStrategy* strategy = nullptr;
};

TEST_F(BuildRoadMenuInTheGame, AnLFromARoadsEndShowsItsArrowUndoTakesItAndACancelSendsNothing) {
    Start("level30");
    const auto before = Cells(Testing::Service<CPlayerDataCityManager>().Roads());
    Open();
    // Near enough that a cell is a finger wide.
    ASSERT_TRUE(Play("move 700,420\nwheel -40\nwait 2\n"));
    ASSERT_TRUE(Play("see \"Drag from a road to draw a new one.\"\n"));
    const auto place = EndWithRoomForAnL();
    ASSERT_TRUE(place) << "level30 has a road's end with room for an L in view";
    const auto [end, along, across] = *place;
    // Near, so that a cell is a finger wide, as the road tutorial looks.
    CMovement& movement = Only<CMovement>();
    movement.MoveToWorldPosition({end.x + 0.5f, 0, end.z + 0.5f});
    movement.UpdateZoomInBoundingBox(0.4f);
    ASSERT_TRUE(Play("wait 2\n"));
    ASSERT_TRUE(Pixel(end, {0.5f, along.z > 0 ? 0.85f : 0.15f}, true) &&
                Pixel(end + along + 3 * across, {0.5f, 0.5f}, true));

    // One cell along from the end, then across: the turn's arrow at the corner.
    ASSERT_TRUE(Play(DragL(end, along, across)));
    const Int3 corner = end + along;
    const std::vector<Int3> laid{corner, corner + across, corner + 2 * across, corner + 3 * across};
    EXPECT_THAT(builder->CreatedRoads(), UnorderedElementsAreArray(laid));
    for (const Int3 cell : laid)
        EXPECT_TRUE(roads->IsRoadOnPosition(cell));
    const CRoadBuilderFlag* arrow = strategy->ArrowLeft()->IsShown() ? strategy->ArrowLeft() : strategy->ArrowRight();
    EXPECT_TRUE(arrow->IsShown());
    EXPECT_EQ(arrow->Cell(), corner);
    EXPECT_EQ(strategy->EndFlag()->Cell(), corner + 3 * across);
    EXPECT_EQ(strategy->State(), ERoadFlagState::WaitingPosition);
    ASSERT_TRUE(Play("shot buildroads-l\n"));

    // Its one step is the whole edit.
    ASSERT_TRUE(Play("tap Buttons/Undo\nwait 0.2\n"));
    EXPECT_THAT(builder->CreatedRoads(), IsEmpty());
    for (const Int3 cell : laid)
        EXPECT_FALSE(roads->IsRoadOnPosition(cell));
    EXPECT_FALSE(arrow->IsShown());
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Opened);

    // Drawn again and cancelled: the menu goes, the roads are as they were, and the server has heard nothing.
    ASSERT_TRUE(Play(DragL(end, along, across)));
    EXPECT_EQ(builder->CreatedRoads().size(), laid.size());
    const ::Testing::LogCapture log;
    ASSERT_TRUE(Play("tap Buttons/Cancel\nwait 1\n"));
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_TRUE(BuildingsMenuOpen()) << "the buildings menu takes its place";
    EXPECT_FALSE(Menu()->IsActive());
    EXPECT_EQ(builder->State(), ERoadBuilderState::None);
    for (const Int3 cell : laid)
        EXPECT_FALSE(roads->IsRoadOnPosition(cell));
    EXPECT_EQ(Cells(Testing::Service<CPlayerDataCityManager>().Roads()), before);
    EXPECT_EQ(Cells(ReadRoads(Stored().City->RoadsString)), before);
}

TEST_F(BuildRoadMenuInTheGame, ABuildingsOnlyRoadErasedShowsItsRoadErrorAndReachesTheServerOnAccept) {
    Start("level30");
    // A placed building in view beside exactly one road cell.
    const CCityBuildingBase* target = nullptr;
    Int3 only{};
    std::map<const CCityBuildingBase*, std::set<std::pair<int, int>>> beside;
    for (const SInt2 road : Testing::Service<CPlayerDataCityManager>().Roads())
        for (const Int3 side : CRoadBuilder::directions) {
            const Int3 next = Int3{road.x, 0, road.y} + side;
            CCityBuildingBase* building = nullptr;
            if (grid->IsBuildingOnGridPosition(next.z + 50, next.x + 50, building))
                beside[building].insert({road.x, road.y});
        }
    for (const auto& [building, cells] : beside)
        if (cells.size() == 1 && building->IsConnectedToHighway() &&
            Pixel({cells.begin()->first, 0, cells.begin()->second})) {
            target = building;
            only = {cells.begin()->first, 0, cells.begin()->second};
            break;
        }
    ASSERT_NE(target, nullptr) << "level30 has a building in view with one road";
    const int uid = target->BuildingUid();
    // Where the server keeps it, read while the game is closed; the same player then plays on.
    const CTransportUserInfoDto state = Stored();
    const auto& stored = state.City->Buildings;
    const auto index = std::ranges::find(stored, uid, &CPlayerDataBuildingDto::BuildingId);
    ASSERT_NE(index, stored.end());
    ASSERT_TRUE(index->IsConnectedToHighway);
    const std::string connected =
        fmt::format("/City/Buildings/{}/IsConnectedToHighway", std::distance(stored.begin(), index));
    Start("tutorial-skipped");
    ASSERT_TRUE(Pixel(only));

    Open();
    ASSERT_TRUE(Play("tap Tabs/Erase\nsee \"Drag over roads to remove them.\"\n"));
    EXPECT_EQ(builder->State(), ERoadBuilderState::Destroying);
    ASSERT_TRUE(Play(fmt::format("hold {} 0.3\nwait 0.2\n", *Pixel(only))));
    EXPECT_FALSE(roads->IsRoadOnPosition(only));
    EXPECT_THAT(builder->RemovedRoads(), testing::ElementsAre(only));
    // While the edit runs the buildings' tags are off, but for a road error, which follows the erasing within a
    // second.
    ASSERT_TRUE(Play("wait 1\n"));
    const auto during = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CUiNameTagBuildingState>();
    EXPECT_TRUE(std::ranges::any_of(during, [uid](const CUiNameTagBuildingState* tag) {
        return tag->BuildingUid() == uid && tag->BuildingState() == ENameTagBuildingState::RoadError &&
               tag->IsActive() && !tag->IsHidden();
    }));
    for (const CUiNameTagBuildingState* tag : during)
        if (tag->IsActive())
            EXPECT_EQ(tag->BuildingState(), ENameTagBuildingState::RoadError) << tag->BuildingUid();
    // Until it is accepted the server keeps the building joined.
    ASSERT_TRUE(Play(fmt::format("expect {} true\nshot buildroads-erase\n", connected)));

    const ::Testing::LogCapture log;
    ASSERT_TRUE(Play("tap Buttons/Accept\nwait 1\n"));
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_TRUE(BuildingsMenuOpen()) << "the buildings menu takes its place";
    const auto tags = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CUiNameTagBuildingState>();
    EXPECT_TRUE(std::ranges::any_of(tags, [uid](const CUiNameTagBuildingState* tag) {
        return tag->BuildingUid() == uid && tag->BuildingState() == ENameTagBuildingState::RoadError;
    })) << "the road-error tag within a second";
    ASSERT_TRUE(Play(fmt::format("expect {} false\n", connected)));
    EXPECT_FALSE(roads->IsRoadOnPosition(only));
}

TEST_F(BuildRoadMenuInTheGame, ZebrasLieBesideJunctionsAndTheMenuHoldsOnEachScreen) {
    for (const Platform::Int2 screen :
         {Platform::Int2{1280, 720}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        folder.emplace();
        Start("level30", screen);
        if (screen.x == 1280) {
            // A straight beside a junction is a crossing.
            const auto& zebras = roads->GetRoads(ERoadType::StraightZebra);
            EXPECT_FALSE(zebras.empty());
            for (const Int3 cell : zebras.Keys()) {
                int junctions = 0;
                for (const Int3 side : CRoadBuilder::directions)
                    if (const CCityRoad* next = roads->GetRoad(cell + side))
                        junctions += next->Type() == ERoadType::TShape || next->Type() == ERoadType::XShape;
                EXPECT_GE(junctions, 1) << cell.x << "," << cell.z;
            }
        }
        Open();
        ASSERT_TRUE(
            Play("shot buildroads\ntap Tabs/Erase\nwait 0.5\nshot buildroads-erasing\ntap Tabs/Draw\nwait 0.5\n"));
        EXPECT_EQ(builder->State(), ERoadBuilderState::Building);
        // Each of the menu's parts lies wholly on the screen, whose world its canvas is.
        for (const char* part : {"Tabs", "Info", "Buttons/Undo", "Buttons/Cancel", "Buttons/Accept"}) {
            const auto corners = Menu()->Owner().Find(part)->Require<Platform::RectTransform>().WorldCorners();
            EXPECT_GE(corners[0].x, 0) << part;
            EXPECT_GE(corners[0].y, 0) << part;
            EXPECT_LE(corners[2].x, static_cast<float>(screen.x)) << part;
            EXPECT_LE(corners[2].y, static_cast<float>(screen.y)) << part;
        }
        driver.reset();
    }
}

TEST_F(BuildRoadMenuInTheGame, TheRoadTutorialLetsOnlyItsEightCellsBeLaidAndEndsOnAccept) {
    Start("level30");
    Open();
    int completed = 0;
    // The road tutorial alone, as the city-building tutorial starts it once the menu has opened.
    builder->StartTutorial(Platform::Unowned([&completed] { ++completed; }));
    ASSERT_TRUE(Play("wait 1.5\nsee \"Draw the road along the marked cells.\"\nshot buildroads-tutorial\n"));
    EXPECT_EQ(Menu()->TutorialState(), EBuilRoadTutorialState::Building);
    const auto interactable = [](std::string_view button) {
        return Menu()->Owner().Find(button)->Require<Platform::Button>().IsInteractable();
    };
    EXPECT_FALSE(interactable("Buttons/Accept"));
    EXPECT_FALSE(interactable("Buttons/Cancel"));
    EXPECT_FALSE(interactable("Buttons/Undo"));
    EXPECT_FALSE(interactable("Tabs/Erase"));

    // Along the row and on past its end: only the eight cells are laid.
    const auto first = Pixel({12, 0, -7}, {0.85f, 0.5f});
    const auto past = Pixel({21, 0, -7});
    ASSERT_TRUE(first && past) << "the tutorial's row is in view";
    ASSERT_TRUE(Play(fmt::format("drag {} {}\nwait 0.5\n", *first, *past)));
    std::vector<Int3> row;
    for (int x = 12; x <= 19; ++x)
        row.push_back({x, 0, -7});
    EXPECT_THAT(builder->CreatedRoads(), UnorderedElementsAreArray(row));
    EXPECT_EQ(Menu()->TutorialState(), EBuilRoadTutorialState::Done);
    EXPECT_TRUE(interactable("Buttons/Accept"));
    EXPECT_FALSE(interactable("Buttons/Cancel"));
    ASSERT_TRUE(Play("see \"That’s the road. Tap the tick to build it.\"\nshot buildroads-tutorial-done\n"));
    const ::Testing::LogCapture log;
    ASSERT_TRUE(Play("tap Buttons/Accept\nwait 1\n"));
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_TRUE(BuildingsMenuOpen()) << "the buildings menu takes its place";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Menu()->IsActive());
    EXPECT_EQ(Menu()->TutorialState(), EBuilRoadTutorialState::None);
    EXPECT_FALSE(builder->Tutorial()->IsActive());
    const auto stored = Cells(ReadRoads(Stored().City->RoadsString));
    for (const Int3 cell : row)
        EXPECT_TRUE(stored.contains({cell.x, cell.z})) << cell.x;
}

}  // namespace
}  // namespace Brinmoor
