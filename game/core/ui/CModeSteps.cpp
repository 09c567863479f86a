/*
 * Keeps the step order of four game modes as tables of names and merges the steps registered by
 * features into a controller's phase. Registrations gather in one shared list; a run picks those
 * of its order and phase, turns each name into its index in the table and sorts by that index. The
 * controller then calls `Before` for its own steps in table order and `Rest` at the end, and each
 * call executes the registered steps it moves past. The names of what ran go into a vector owned
 * by the caller.
 */
#include "game/core/ui/CModeSteps.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <limits>

namespace Brinmoor {

using namespace Platform;

namespace {

// A function-local static is built on first use, so registrations made by static objects in other
// source files find a live vector whatever order those files initialise in.
std::vector<const CModeStepEntry*>& Entries() {
    static std::vector<const CModeStepEntry*> all;
    return all;
}

// Index of the first `name` at or after `from`, or -1. The clamp keeps a `from` beyond the end
// from forming an invalid iterator. In `worldDispose`, "CBuildingManagerWorld.Dispose" is found at
// 1 from 0 or 1, but gives -1 from 2, so a step already passed counts as missing.
int Find(std::span<const std::string_view> names, std::string_view name, int from) {
    const auto found = std::find(names.begin() + std::min<size_t>(from, names.size()), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// The position of a line is its execution order. A feature's line must equal the registered type
// name, a dot and the method name; if only one side is renamed, the step is logged as an error and
// left out of the run.
constexpr std::string_view cityInitialize[] = {
    "CMenuManagerCity.Init",
    // The container starts the city's name tags, as the city's list initialises them.
    "CUiNameTagManagerCity.Init",
    "CLandForSaleManager.Init",
    "CFactoryNameTagManager.Init",
    "CIndustrialZoneController.Init",
    "CWasteDumpPositionsManagerCity.Init",
    "CCityVehicleBuildingManager.Init",
    "CCityBuildingManager.Init",
    "CBuildingBuilder.Init",
    "CRoadBuilder.Init",
    "CCityFogController.Init",
    "CWasteSpawnerControllerSceneBase.Init",
    "CWasteSpawnerControllerSceneBase.AddPositions",
    // Then, once the pool is ready, the roads and the buildings from the server's data.
    "CPoolHolderCity.InitPoolAsync",
    "CGameModeControllerBase.Initialize",
};
constexpr std::string_view cityEnabled[] = {
    "CGameModeControllerBase.OnGameModeEnabled",
    "CMovement.SetContinentData",
    "CMovement.OnGameModeEnabled",
    "CCityBuildingManager.OnCityGameModeEnabled",
    "CFactoryNameTagManager.SpawnNameTags",
    "CCityVehicleBuildingManager.OnCityGameModeEnabled",
    // A factory's material in the data moves the camera to its factory and opens its menu; only data without one
    // runs its go-to request.
    "CGameModeDataCity.FactoryMaterial",
    "CGameModeDataCity.GoToData",
    "EAudioSound.CityLoop",
};
constexpr std::string_view cityEnabledLate[] = {
    "CMovement.EnableMovement",
};
constexpr std::string_view cityDisabled[] = {
    "CGameModeControllerBase.OnGameModeDisabled",
    "CMovementContinentData.CacheMovement",
    "EAudioSound.CityLoop",
    // The city's name tags let their tags go themselves as the mode changes.
    "CUiNameTagManagerCity.ReleaseNameTags",
    "CFactoryNameTagManager.ReleaseNameTags",
    "CCityVehicleBuildingManager.OnCityGameModeDisabled",
    "CCityBuildingManager.OnCityGameModeDisabled",
    "CMovement.OnGameModeDisabled",
};
constexpr std::string_view cityDispose[] = {
    "CBuildingBuilder.Dispose",
    "CRoadBuilder.Dispose",
    "CCityBuildingManager.Dispose",
    "CFactoryNameTagManager.Dispose",
    "CCityVehicleBuildingManager.Dispose",
    "CCityFogController.Dispose",
};

constexpr std::string_view worldInitialize[] = {
    "CContractsPositionsManager.Init",
    "CMenuManagerWorld.Init",
    // The container starts the world's name tags, as the world's list initialises them.
    "CUiNameTagManagerWorld.Init",
    "CWorldContractNameTagManager.Init",
    "CDynamicPropsMovementController.Init",
    "CJumpToWorldController.Init",
    "CAudioWorldAmbient.Init",
    "CGameModeControllerBase.Initialize",
};
// Names made by `MODE_STEP` contain a dot, so lines without one, such as "WorldSceneClosing",
// match no registration of that kind and serve only as places for `Before`.
constexpr std::string_view worldEnabled[] = {
    "CGameModeControllerBase.OnGameModeEnabled",
    "CContinentManager.EnableContinent",
    "OnGameModeEnabledEarlyEvent",
    "WorldSceneClosing",
    "CBuildingManagerWorld.SpawnNameTags",
    "CDynamicPropsMovementController.CalculateThePositions",
    "CWorldContractNameTagManager.SpawnNameTags",
    "CMovement.OnGameModeEnabled",
};
constexpr std::string_view worldEnabledLate[] = {
    "OnGameModeEnabledLateEvent",
    "CMovement.EnableMovement",
    "CJumpToWorldController.HandleGoTo",
};
constexpr std::string_view worldDisabled[] = {
    "OnGameModeDisabledEvent",
    "CGameModeControllerBase.OnGameModeDisabled",
    "WorldSceneClosing",
    "CBuildingManagerWorld.ReleaseNameTags",
    "CWorldContractNameTagManager.OnWorldGameModeDisabled",
    "CUiNameTagManagerWorld.ReleaseNameTags",
    "CMovement.OnGameModeDisabled",
    "CMenuManagerWorld.KillAllMenus",
    "CContinentManager.DisableContinent",
};
constexpr std::string_view worldDispose[] = {
    "CEvent.RemoveAllListeners",
    "CBuildingManagerWorld.Dispose",
    "CContractsPositionsManager.Dispose",
};

constexpr std::string_view crateOpeningInitialize[] = {
    "CGameModeControllerBase.Initialize",
    "CMenuManagerCrateOpening.Init",
    "CCrateOpeningManager.Init",
};
constexpr std::string_view crateOpeningEnabled[] = {
    "CGameModeControllerBase.OnGameModeEnabled",
    "root.SetActive",
    "CCrateOpeningManager.OnGameModeEnabled",
    "CMainMenu.HideButtonsAnim",
    "EAudioSound.OpeningAmbient",
};
constexpr std::string_view crateOpeningDisabled[] = {
    "CGameModeControllerBase.OnGameModeDisabled",
    "CCrateOpeningManager.OnGameModeDisabled",
    "CMainMenu.HideButtonsAnim",
    "EAudioSound.OpeningAmbient",
    "root.SetActive",
};
// The other three orders set no signal list, so a signal step registered for one of them finds no
// place and is logged.
constexpr std::string_view crateOpeningSignal[] = {
    "CCrateOpeningManager.OnSignalReceived",
};
constexpr std::string_view crateOpeningDispose[] = {
    "CCrateOpeningManager.Dispose",
};

constexpr std::string_view buildingLiveInitialize[] = {
    "CGameModeControllerBase.Initialize",
    "CBuildingLiveSceneController.Init",
    "CMenuManagerBuildingLive.Init",
};
constexpr std::string_view buildingLiveEnabled[] = {
    "CGameModeControllerBase.OnGameModeEnabled",
    // It shows the building, resets the camera, opens the building's menu and takes the back key.
    "CBuildingLiveSceneController.OnSceneActivated",
};
constexpr std::string_view buildingLiveDisabled[] = {
    "CGameModeControllerBase.OnGameModeDisabled",
    "CBuildingLiveSceneController.OnSceneDeactivated",
    "CMenuManagerBuildingLive.KillAllMenus",
};

}  // namespace

// A phase that an order doesn't set is an empty span, as with `Dispose` for `BuildingLive`: `Rest`
// then has nothing to run, and `Before` with any name logs an error.
std::span<const std::string_view> SModeStepOrder::Of(EModePhase phase) const {
    switch (phase) {
    case EModePhase::Initialize: return initialize;
    case EModePhase::Enabled: return enabled;
    case EModePhase::EnabledLate: return enabledLate;
    case EModePhase::Disabled: return disabled;
    case EModePhase::DisabledLate: return disabledLate;
    case EModePhase::Signal: return signal;
    case EModePhase::Dispose: return dispose;
    }
    return {};
}

namespace ModeSteps {
// Registrations refer to these objects and a run compares their addresses, so a copy with equal
// contents would match no registered step.
const SModeStepOrder City{.controller = "CGameModeControllerCity",
                          .initialize = cityInitialize,
                          .enabled = cityEnabled,
                          .enabledLate = cityEnabledLate,
                          .disabled = cityDisabled,
                          .dispose = cityDispose};
const SModeStepOrder World{.controller = "CGameModeControllerWorld",
                           .initialize = worldInitialize,
                           .enabled = worldEnabled,
                           .enabledLate = worldEnabledLate,
                           .disabled = worldDisabled,
                           .dispose = worldDispose};
const SModeStepOrder CrateOpening{.controller = "CGameModeControllerCrateOpening",
                                  .initialize = crateOpeningInitialize,
                                  .enabled = crateOpeningEnabled,
                                  .disabled = crateOpeningDisabled,
                                  .signal = crateOpeningSignal,
                                  .dispose = crateOpeningDispose};
const SModeStepOrder BuildingLive{.controller = "CGameModeControllerBuildingLive",
                                  .initialize = buildingLiveInitialize,
                                  .enabled = buildingLiveEnabled,
                                  .disabled = buildingLiveDisabled};
}  // namespace ModeSteps

const SModeStepOrder* ModeStepOrderOf(EGameMode mode) {
    switch (mode) {
    case EGameMode::City: return &ModeSteps::City;
    case EGameMode::World: return &ModeSteps::World;
    case EGameMode::CrateOpening: return &ModeSteps::CrateOpening;
    case EGameMode::BuildingLive: return &ModeSteps::BuildingLive;
    default: return nullptr;
    }
}

const std::vector<const CModeStepEntry*>& CModeStepEntry::All() {
    return Entries();
}

// Only the address is stored, because the derived part that implements `Run` isn't constructed
// yet. Nothing removes it again, so an entry must live as long as the list is used, as the static
// objects of `MODE_STEP` do.
CModeStepEntry::CModeStepEntry(const SModeStepOrder& order, EModePhase phase, std::string name)
    : order(order), phase(phase), name(std::move(name)) {
    Entries().push_back(this);
}

// `order`, `ran` and the data inside `context` are held by reference and must outlive the run.
// Registrations are read once, here; `ran` loses whatever an earlier run left in it.
CModeStepRun::CModeStepRun(const SModeStepOrder& order, EModePhase phase, Container* services, SModeStepContext context,
                           std::vector<std::string_view>& ran)
    : order(order), phase(phase), names(order.Of(phase)), services(services), context(context), ran(ran) {
    ran.clear();
    for (const CModeStepEntry* entry : CModeStepEntry::All()) {
        if (&entry->order != &order || entry->phase != phase)
            continue;
        // Searched from 0 because registrations come in no useful order.
        // "CJumpToWorldController.Init" in the world's `Initialize` gets place 5.
        const int place = Find(names, entry->name, 0);
        if (place < 0)
            Log::Error("{}: the step {} has no place among its {} steps", order.controller, entry->name, phase);
        else
            registered.emplace_back(place, entry);
    }
    // `RunUpTo` walks this list once from the front, which works only with ascending places. A
    // step registered twice has two equal places and runs twice.
    std::ranges::stable_sort(registered, {}, &std::pair<int, const CModeStepEntry*>::first);
}

void CModeStepRun::Before(std::string_view own) {
    // Starting at `reached` makes the controller take its own steps in table order, each at most
    // once. For the world's `Initialize`, "CGameModeControllerBase.Initialize" is at 7: registered
    // steps at 0 and 3 run first, then `reached` becomes 8.
    const int place = Find(names, own, reached);
    // Nothing has moved at this point, so the registered steps still waiting run at the next
    // `Before` that succeeds, or in `Rest`.
    if (place < 0) {
        Log::Error("{}: its own step {} is not next among its {} steps", order.controller, own, phase);
        return;
    }
    RunUpTo(place);
    // The table's view is recorded instead of `own`, since it points at a string literal, while
    // the text behind `own` belongs to the caller and may not last.
    ran.push_back(names[place]);
    reached = place + 1;
}

void CModeStepRun::Rest() {
    // Every place lies below this limit, so all remaining steps run.
    RunUpTo(std::numeric_limits<int>::max());
    // Closes the run: a later `Before` searches from the end, finds nothing and logs an error.
    reached = static_cast<int>(names.size());
}

void CModeStepRun::RunUpTo(int place) {
    // The comparison is strict, so a registered step that shares its name with the controller's
    // own step waits for the following call and runs after it.
    while (next < registered.size() && registered[next].first < place) {
        // `next` advances before the call, so an entry is used up whether or not it runs, and no
        // later call tries it again.
        const CModeStepEntry& entry = *registered[next++].second;
        // Only a step whose object was found is recorded, so `ran` shows what really executed. The
        // view stays valid as long as the entry does.
        if (services && entry.Run(*services, context))
            ran.push_back(entry.name);
    }
}

}  // namespace Brinmoor
