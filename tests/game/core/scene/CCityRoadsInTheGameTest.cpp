/// The city's roads and plots in the real game against its own server: what the city lays as it loads, and a road
/// edit, which cancel takes back and accept sends, so that the server still holds it after a restart.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/land/CLandForSaleField.h"
#include "game/city/scene/land/CLandForSaleManager.h"
#include "game/city/scene/roads/CCityRoad.h"
#include "game/city/scene/roads/CCityRoadManager.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeManager.h"
#include "platform/scene/Scene.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "tests/game/core/scene/GameRun.h"

#include <map>

namespace Brinmoor::Testing {
namespace {

using Platform::Int3;

// Resolves a service from the base scene. That scene must be loaded, so call this only once the
// game has started. Ask again after a restart instead of keeping the reference.
template <class T>
T& BaseService() {
    Platform::Scene* const base = Platform::Stage::Current().Get<Platform::Scenes>().Find("base");
    return base->Services().Resolve<T>();
}

// Holds the city's builder, roads and grid for the tests. EnterCity fills the three pointers, so
// it must succeed before Pieces or FreeCellBesideARoad is called, and again after each restart,
// since the old pointers belong to the run that was quit.
class CityRoadsInTheGame : public GameRun {
protected:
    bool EnterCity(const std::string& preset) {
        // An empty preset means that the game already runs, as after a restart: the start is
        // skipped and only the way into the city is taken.
        if (!preset.empty() && !StartReadyGame(preset))
            return false;
        CGameModeManager* const modes = FindFirst<CGameModeManager>();
        if (!modes)
            return false;
        if (modes->ActiveGameMode() != EGameMode::City)
            modes->LoadGameMode(EGameMode::City, nullptr);
        if (!RunUntil([&] { return modes->ActiveGameMode() == EGameMode::City && IsGameReady(); }))
            return false;
        builder = FindFirst<CRoadBuilder>();
        roads = FindFirst<CCityRoadManager>();
        grid = FindFirst<CCityGrid>();
        // The null checks come first because the wait uses builder. The game can be ready before
        // the road builder has loaded, hence the second wait of up to 30 seconds.
        return builder && roads && grid && RunUntil([&] { return builder->IsLoaded(); }, 30);
    }

    // The type of each laid road by its cell. Comparing two of these maps shows a piece gained or
    // lost on the player's cells and also a neighbour whose type an edit has changed. A cell
    // without a piece is left out.
    std::map<std::pair<int, int>, ERoadType> Pieces() const {
        std::map<std::pair<int, int>, ERoadType> pieces;
        // The data's y is the scene's z: a road at {3, 7} in the data is looked up at {3, 0, 7}.
        for (const ServerData::SInt2 cell : BaseService<CPlayerDataCityManager>().Roads())
            if (const CCityRoad* road = roads->GetRoad({cell.x, 0, cell.y}))
                pieces[{cell.x, cell.y}] = road->Type();
        return pieces;
    }

    /// A free cell beside one of the player's roads.
    std::optional<Int3> FreeCellBesideARoad() const {
        for (const ServerData::SInt2 cell : BaseService<CPlayerDataCityManager>().Roads())
            for (const Int3 side : CCityRoadManager::directions) {
                const Int3 next = Int3{cell.x, 0, cell.y} + side;
                // Both are asked: the grid must let the cell be built on, and no road may lie
                // there yet. Without such a cell the result is empty, and the test stops at its
                // assert.
                if (grid->TryBuild(next) && !roads->IsRoadOnPosition(next))
                    return next;
            }
        return std::nullopt;
    }

    CRoadBuilder* builder = nullptr;
    CCityRoadManager* roads = nullptr;
    CCityGrid* grid = nullptr;
};

TEST_F(CityRoadsInTheGame, TheCityLaysThePlayersRoadsFromTheHighwayAndShowsThePlotsNotOwned) {
    ASSERT_TRUE(EnterCity("level30"));
    const CPlayerDataCityManager& city = BaseService<CPlayerDataCityManager>();
    ASSERT_FALSE(city.Roads().empty());
    // Every road of the data has its piece, the highway's hidden end one more, and all reach the highway.
    EXPECT_EQ(roads->RoadCount(), city.Roads().size() + 1);
    for (const ServerData::SInt2 cell : city.Roads()) {
        EXPECT_TRUE(grid->IsRoadOnPosition({cell.x, 0, cell.y})) << cell.x << "," << cell.y;
        EXPECT_TRUE(roads->IsConnectedToHighway({cell.x, 0, cell.y})) << cell.x << "," << cell.y;
    }
    const CCityRoad* const highway = roads->GetRoad(roads->HighwayPosition());
    ASSERT_NE(highway, nullptr);
    EXPECT_FALSE(highway->Owner().IsActiveSelf());

    const CLandForSaleManager* const land = FindFirst<CLandForSaleManager>();
    ASSERT_NE(land, nullptr);
    const auto& owned = BaseService<CPlayerDataOwnedLandForSaleManager>();
    // One field for each plot in the config that the player does not own: with 10 plots and 3
    // owned, 7 fields.
    EXPECT_EQ(land->Fields().size(), ServerData::CConfigStatic::LandForSale().GetAll().size() - owned.LandsCount());
    EXPECT_NE(land->GetFirstFieldForSale(), nullptr);
}

TEST_F(CityRoadsInTheGame, CancelTakesAnEditBackAndAnAcceptedOneStaysAfterARestart) {
    ASSERT_TRUE(EnterCity("level30"));
    const auto before = Pieces();
    const std::optional<Int3> cell = FreeCellBesideARoad();
    ASSERT_TRUE(cell);
    // Counted before the first edit, as both the added piece and its removal are measured against
    // it.
    const size_t count = roads->RoadCount();

    // Both edits go through the same calls in the same order, and only the button differs. The
    // piece is in place once the dirty roads are updated, before either button is pressed.
    builder->EnableBuilder();
    builder->SetDirtyRoad(*cell, true, true, false);
    builder->UpdateDirtyRoads();
    EXPECT_EQ(roads->RoadCount(), count + 1);
    builder->OnCancelButtonClick();
    builder->DisableBuilder();
    builder->DisableBuilderLate();
    EXPECT_EQ(roads->RoadCount(), count);
    // The count alone would miss a neighbour left with the type it took on beside the new road.
    EXPECT_EQ(Pieces(), before);
    EXPECT_FALSE(grid->IsRoadOnPosition(*cell));

    // The same cell can be used again only because the cancel has freed it.
    builder->EnableBuilder();
    builder->SetDirtyRoad(*cell, true, true, false);
    builder->UpdateDirtyRoads();
    builder->OnAcceptButtonClick();
    builder->DisableBuilder();
    builder->DisableBuilderLate();
    // Accepting puts the cell into the player's data at once, with the scene's z as its y.
    EXPECT_TRUE(BaseService<CPlayerDataCityManager>().Roads().contains({cell->x, cell->z}));
    EXPECT_TRUE(roads->IsConnectedToHighway(*cell));
    // Gives the accepted edit time to reach the server, since the game is quit right after.
    RunSeconds(2);

    Quit();
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsGameReady(); }));
    // Goes into the city of the new run and finds the builder, roads and grid anew; the checks
    // below would otherwise use those of the old run.
    ASSERT_TRUE(EnterCity({}));
    EXPECT_TRUE(BaseService<CPlayerDataCityManager>().Roads().contains({cell->x, cell->z}));
    EXPECT_TRUE(roads->IsRoadOnPosition(*cell));
}

}  // namespace
}  // namespace Brinmoor::Testing
