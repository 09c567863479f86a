/// The scenes' lists and the modes' steps as the game binds and runs them: what the features register joins at the
/// places that the orders give, and every order holds all that is registered for it.
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/installers/CInstallerBase.h"
#include "game/core/scene/installers/CInstallerCity.h"
#include "game/core/scene/installers/CInstallerWorld.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "platform/scene/Scene.h"
#include "tests/game/core/scene/GameRun.h"

#include <map>
#include <set>

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The rows of each list that no feature fills yet.
const std::map<const SSceneList*, std::set<std::string_view>> waiting = {
    {&SceneLists::Base, {"CCameraSpaceCanvas", "CPlayerActivityChecker"}},
    {&SceneLists::City, {}},
    {&SceneLists::World, {}},
    {&SceneLists::Continent, {}},
    {&SceneLists::Region, {}},
};

// The installer's types by name, in the order in which Places() gives them; the order is kept
// because the callers compare it row by row.
std::vector<std::string_view> Placed(const CObjectListInstaller& installer) {
    std::vector<std::string_view> names;
    for (const TypeId type : installer.Places())
        names.push_back(type->name);
    return names;
}

/// The list's rows that the scene fills.
std::vector<std::string_view> Awaited(const SSceneList& list) {
    // The list is looked up by its address, so `list` has to be the very object in SceneLists and
    // not a copy. A list with rows but no entry in `waiting` makes at() throw, which is why lists
    // with nothing waiting still have an empty set there.
    std::vector<std::string_view> names;
    for (const std::string_view name : list.order)
        if (!waiting.at(&list).contains(name))
            names.push_back(name);
    return names;
}

/// Whether `ran` follows `order`.
bool Follows(const std::vector<std::string_view>& ran, std::span<const std::string_view> order) {
    // `at` only moves forward, so `ran` may leave out names of `order` but not swap them. With the
    // order A, B, C, the run A, C passes: A is found first, and the search for C goes on from B.
    // The run C, A fails, as nothing is left after C. A name that ran twice needs two rows.
    auto at = order.begin();
    for (const std::string_view name : ran)
        if ((at = std::find(at, order.end(), name)) == order.end())
            return false;
        else
            ++at;
    // An empty `ran` gets here too, so a caller that needs steps to have run must check that
    // itself.
    return true;
}

// Each test begins on the map after one visit to the city, so both modes have been entered and
// left at least once and the scenes of both are loaded.
class SceneListsInTheGame : public GameRun {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartReadyGame());
        modes = FindFirst<CGameModeManager>();
        ASSERT_NE(modes, nullptr);
        // The game starts on the map; the city comes in with its first visit.
        modes->LoadGameMode(EGameMode::City, nullptr);
        // The game was ready before the switch was asked for, so readiness alone could be seen too
        // early; the active mode has to have changed as well.
        ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::City && IsGameReady(); }));
        // Going back to the map makes the city run its Disabled steps, without which the check of
        // every phase would find that one empty.
        modes->LoadGameMode(EGameMode::World, std::make_shared<CGameModeDataWorld>());
        ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::World && IsGameReady(); }));
    }

    // Not owned; null until SetUp has found it in the scenes.
    CGameModeManager* modes = nullptr;
};

TEST_F(SceneListsInTheGame, EveryRegistrationHasItsRowAndEveryListBindsItsRowsInOrder) {
    for (const CSceneObjectEntry* entry : CSceneObjectEntry::All()) {
        const SSceneList& list = entry->list;
        // A registration for interfaces only is looked up among the rows of that kind. Place 0 is
        // the first row, so only a negative result means that the row is missing.
        EXPECT_GE(entry->interfacesOnly ? list.InterfacesOnlyPlaceOf(entry->name) : list.PlaceOf(entry->name), 0)
            << list.installer << ": " << entry->name;
    }
    const CInstallerBase* const base = FindFirst<CInstallerBase>();
    const CInstallerCity* const city = FindFirst<CInstallerCity>();
    const CInstallerWorld* const world = FindFirst<CInstallerWorld>();
    // Stops here if an installer was not found, since the next lines dereference all three.
    ASSERT_TRUE(base && city && world);
    // Both sides must agree in names, order and count. Once a feature fills a waiting row, its
    // name has to leave `waiting`, or this fails on the additional row.
    EXPECT_THAT(Placed(*base), ElementsAreArray(Awaited(SceneLists::Base)));
    EXPECT_THAT(Placed(*city), ElementsAreArray(Awaited(SceneLists::City)));
    EXPECT_THAT(Placed(*world), ElementsAreArray(Awaited(SceneLists::World)));
    // Inactive objects count too, so a continent or region that is switched off is still checked.
    const std::vector<CObjectListInstaller*> all =
        Stage::Current().Get<Scenes>().FindAll<CObjectListInstaller>(Search::IncludeInactive);
    int continents = 0, regions = 0;
    for (const CObjectListInstaller* installer : all) {
        // The comparison adds 1 for an installer that uses this very list and 0 for any other.
        continents += &installer->List() == &SceneLists::Continent;
        regions += &installer->List() == &SceneLists::Region;
        if (&installer->List() == &SceneLists::Continent || &installer->List() == &SceneLists::Region)
            EXPECT_THAT(Placed(*installer), ElementsAreArray(Awaited(installer->List())));
    }
    // Without the counts, the loop would pass having compared nothing if no such installer were
    // found.
    EXPECT_GT(continents, 0);
    EXPECT_GT(regions, 0);
}

TEST_F(SceneListsInTheGame, TheModesRunTheirFeaturesStepsInTheOrderOfTheirPhases) {
    // A step must have its row in the order of its own phase; a row under another phase does not
    // help.
    for (const CModeStepEntry* entry : CModeStepEntry::All())
        EXPECT_NE(std::ranges::find(entry->order.Of(entry->phase), entry->name), entry->order.Of(entry->phase).end())
            << entry->order.controller << ": " << entry->name;
    const CGameModeControllerCity* const city = FindFirst<CGameModeControllerCity>();
    const CGameModeControllerWorld* const world = FindFirst<CGameModeControllerWorld>();
    ASSERT_TRUE(city && world);
    // The casts give both pointers the base type, as a braced list of two different pointer types
    // would not compile here.
    for (const CGameModeControllerBase* controller :
         {static_cast<const CGameModeControllerBase*>(city), static_cast<const CGameModeControllerBase*>(world)})
        for (const EModePhase phase :
             {EModePhase::Initialize, EModePhase::Enabled, EModePhase::EnabledLate, EModePhase::Disabled}) {
            // The checks below run eight times, for two controllers with four phases each; the
            // trace tells which pass failed.
            SCOPED_TRACE(fmt::format("{} {}", controller->StepOrder()->controller, phase));
            // Needed beside the next check, which an empty run would pass.
            EXPECT_FALSE(controller->StepsRun(phase).empty());
            EXPECT_TRUE(Follows(controller->StepsRun(phase), controller->StepOrder()->Of(phase)));
        }

    // The map's managers at their places among the controller's own.
    EXPECT_THAT(world->StepsRun(EModePhase::Initialize),
                ElementsAre("CContractsPositionsManager.Init", "CMenuManagerWorld.Init",
                            "CWorldContractNameTagManager.Init", "CDynamicPropsMovementController.Init",
                            "CJumpToWorldController.Init", "CAudioWorldAmbient.Init",
                            "CGameModeControllerBase.Initialize"));
    // The map was enabled at the start and again on the return from the city, yet each step is
    // expected once: the list is that of a single run.
    EXPECT_THAT(world->StepsRun(EModePhase::Enabled),
                ElementsAre("CGameModeControllerBase.OnGameModeEnabled", "CContinentManager.EnableContinent",
                            "OnGameModeEnabledEarlyEvent", "CBuildingManagerWorld.SpawnNameTags",
                            "CDynamicPropsMovementController.CalculateThePositions",
                            "CWorldContractNameTagManager.SpawnNameTags", "CMovement.OnGameModeEnabled"));
    // These steps ran when SetUp left the map for the city; the map is active again by now.
    EXPECT_THAT(world->StepsRun(EModePhase::Disabled),
                ElementsAre("OnGameModeDisabledEvent", "CBuildingManagerWorld.ReleaseNameTags",
                            "CWorldContractNameTagManager.OnWorldGameModeDisabled",
                            "CUiNameTagManagerWorld.ReleaseNameTags", "CMovement.OnGameModeDisabled",
                            "CMenuManagerWorld.KillAllMenus", "CContinentManager.DisableContinent"));
}

}  // namespace
}  // namespace Brinmoor::Testing
