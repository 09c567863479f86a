#include "game/core/base/CSceneLists.h"

#include <algorithm>

namespace Brinmoor {

namespace {

int Find(std::span<const std::string_view> names, std::string_view name, int from) {
    const auto found = std::find(names.begin() + std::min<size_t>(from, names.size()), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// The base scene's: the player data's managers and the services made from it, then the scene's objects.
constexpr std::string_view base[] = {
    "CAssetsPool",
    "CModifiedDataHandler",
    "CPlayerDataRefreshUserManager",
    "CAdsAccessibilityManager",
    "CSpeedUpAccessibilityManager",
    "CPlayerStateMonitor",
    "CInAppPricer",
    "CPlayerDataProgressManager",
    "CPlayerDataStoreManager",
    "CPlayerDataProfileManager",
    "CPlayerDataCustomFlagsManager",
    "CPlayerDataChallengesManager",
    "CPlayerDataTransportPassManager",
    "CPlayerDataAdsManager",
    "CPlayerDataContractsManager",
    "CPlayerDataWeekendMiniEventManager",
    "CPlayerDataOwnedLandForSaleManager",
    "CPlayerDataCityManager",
    "CPlayerDataVehiclesManager",
    "CPlayerDataDispatchersManager",
    "CPlayerDataFactoriesManager",
    "CPlayerDataCurrencyManager",
    "CPlayerDataMaterialsManager",
    "CPlayerDataDailyDealsManager",
    "CPlayerDataDailyRewardsManager",
    "CPlayerDataLuckyWheelManager",
    "CPlayerDataWasteDumpsManager",
    "CPlayerDataStoryProgressionManager",
    "CPlayerDataMessagesManager",
    "CPlayerDataWasteContainersManager",
    "CPlayerDataHyperloopManager",
    "CPlayerDataEvolutionManager",
    "CPlayerDataLiveEventsManager",
    "CInAppUpdateTrigger",
    "CPlayerDataToRequestManager",
    "CPlayerDataPurchasesManager",
    "CPlayerDataPityGatchaManager",
    "CPlayerDataLeagueManager",
    "CAudioBackgroundMusic",
    "CMenuStartupQueue",
    "CAdsManagerFacade",
    "CMenuManagerGlobal",
    "CInputController",
    "CSwipeController",
    "CAnimaRenderer",
    "CEscapeController",
    "CGameModeManager",
    "CCameraController",
    "CMainMenu",
    // The HUD's gate of the level-up menus, which the maps' full-screen sequences lock while they run.
    "CLevelUpLocker",
    "CCameraSpaceCanvas",
    "CTutorialHighlight",
    "CPlainTextHintBubble",
    "CTutorialTextTooltipsPool",
    "CCameraEffectController",
    "CUiIntroScreen",
    "CPulseController",
    "CUiToastManager",
    "CUiFloatingTextManager",
    "CWelcomeRewardsTrigger",
    "CLiveEventLeaderboardRewardsTrigger",
    "CRateUsTrigger",
    "CSaveProgressTrigger",
    "CSpecialPacksTrigger",
    "CWeekendMiniEventTrigger",
    "CGoToController",
    "CWasteSpawnerControllerMain",
    "CPlayerActivityChecker",
    "CTrafficManager",
    "CTutorialTextTooltipsPoolForDispatchersButton",
    "CUiNameTagManagerGlobal",
    "CNativeRateUsTrigger",
    "CAccountMigration",
    "CPlayerDataTimer",
    "CTextValidationQuenta",
    "CHintArrowController",
    "CFogController",
    "CMenuUnderlay",
    "CCurrenciesSidebar",
    "CTutorialControllerLeagues",
    "CPlayerDataQueuedRewardsManager",
    "CPlayerDataOfferwallManager",
    // The crate opening's ways in for the welcome and story rewards, which attach to their screens.
    "CCrateOpeningEntrances",
};
// The main menu's buttons that it hides and shows, the story's first.
constexpr std::string_view baseInterfacesOnly[] = {
    "CStoryProgressionButton",
    "CKeysCurrencyDisplay",
};

constexpr std::string_view city[] = {
    "CGameModeControllerCity",
    "CMenuManagerCity",
    "CMovementContinentData",
    "CCityGrid",
    "CCityBuildingBatcher",
    // The city's pools, which the start fills before the roads and the buildings are laid.
    "CPoolHolderCity",
    "CLandForSaleManager",
    "CBuildingBuilder",
    "CCityCollisionDetection",
    "CCityBuildingManager",
    "CFactoryNameTagManager",
    "CUiNameTagManagerCity",
    "CIndustrialZoneController",
    "CCityVehicleBuildingManager",
    "CMovement",
    "CUiBuildingHammer",
    "CCityRoadManager",
    "CRoadBuilder",
    // The city's waste positions and the spawner that places the city's waste on them, which the city's phases start.
    "CWasteDumpPositionsManagerCity",
    "CWasteSpawnerControllerSceneCity",
    "CWasteDumpNameTagManagerCity",
    "CBuildingRangeManager",
    "CCityFogController",
    "CCameraSpaceCanvas",
    "CTutorialControllerCity",
    "CTutorialSmartArrowCity",
    "CTutorialControllerUpgradeVehicleCity",
    "CTutorialControllerTransportPassCity",
    "CTutorialControllerCityBuildingCity",
    "CSmartArrowHyperLoop",
    "CHyperloopController",
    "CTrafficWorld",
    "CPollutionManager",
    "CSmartArrowCityHall",
    "CSmartArrowsController",
};

constexpr std::string_view world[] = {
    "CWorldContractsBatcher",
    "CUiNameTagManagerWorld",
    "CBuildingManagerWorld",
    "CLightProbeManager",
    // What the probes are chosen by: the continent that is shown and the point that the camera rig looks at.
    "CWorldLightSurroundings",
    "CContractsPositionsManager",
    "CMenuManagerWorld",
    "CGameModeControllerWorld",
    "CContinentManager",
    "CRegionManager",
    "CWorldContractNameTagManager",
    "CDynamicPropsMovementController",
    "CMovement",
    "CCameraSpaceCanvas",
    "CTutorialControllerWorld",
    "CWorldCollisionDetection",
    "CStoryContractsManager",
    // The map's jumps, which the mode's controller holds for the menus above the map.
    "CJumpToWorldController",
    "CWasteDumpNameTagManagerWorld",
    "CTutorialSmartArrowWorld",
    "CTutorialControllerUpgradeVehicleWorld",
    "CTutorialControllerTransportPassWorld",
    "CTutorialControllerCityBuildingWorld",
    "CTutorialPlayedBeforeButton",
    "CUiVehicleDurabilityDecreaseManager",
    "CTrafficNameTagManager",
    // The map's face towards the mode's controller and the menus above the map, made of the managers before it.
    "CWorldMap",
};

constexpr std::string_view continent[] = {
    "CContinentController",
    "CTrafficWorld",
    "CMovementContinentData",
    "CWasteSpawnerControllerSceneWorld",
};

constexpr std::string_view region[] = {
    "CRegionController",
    "CRegionStoryContractsManager",
};

constexpr std::string_view crateOpening[] = {
    "CGameModeControllerCrateOpening", "CMenuManagerCrateOpening", "CCameraSpaceCanvas",
    "CUiCrateOpeningShowcase",         "CCrateOpeningManager",     "CCrateOpeningShowcaseManager",
    "CTutorialControllerCrateOpening",
};

constexpr std::string_view buildingLive[] = {
    "CGameModeControllerBuildingLive",
    "CMenuManagerBuildingLive",
    "CBuildingLiveSceneController",
};

constexpr std::string_view vehicleLive[] = {
    "CMenuManagerVehicleLive",
    "CCameraSpaceCanvas",
    "CGameModeControllerVehicleLive",
};

constexpr std::string_view vehicleLiveAir[] = {
    "CCameraMovementLive",
    "CVehicleLiveSceneController",
    "CPostProcessFlareProviderQuenta",
};

constexpr std::string_view vehicleLiveSpecific[] = {
    "CCameraMovementLive",
    "CVehicleLiveSceneController",
};

}  // namespace

int SSceneList::PlaceOf(std::string_view name, int from) const {
    return Find(order, name, from);
}

int SSceneList::InterfacesOnlyPlaceOf(std::string_view name) const {
    return Find(interfacesOnly, name, 0);
}

namespace SceneLists {
const SSceneList Base{"CInstallerBase", base, baseInterfacesOnly};
const SSceneList City{"CInstallerCity", city};
const SSceneList World{"CInstallerWorld", world};
const SSceneList Continent{"CInstallerContinent", continent};
const SSceneList Region{"CInstallerRegion", region};
const SSceneList CrateOpening{"CInstallerCrateOpening", crateOpening};
const SSceneList BuildingLive{"CInstallerBuildingLive", buildingLive};
const SSceneList VehicleLive{"CInstallerVehicleLive", vehicleLive};
const SSceneList VehicleLiveAir{"CInstallerVehicleLiveAir", vehicleLiveAir};
const SSceneList VehicleLiveSpecific{"CInstallerVehicleLiveSpecific", vehicleLiveSpecific};
}  // namespace SceneLists

}  // namespace Brinmoor
