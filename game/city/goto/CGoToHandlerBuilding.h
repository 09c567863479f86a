/// Leads a go-to request for the city's buildings: to a building, whose upgrade window opens or whose tag an arrow
/// points at; to the buildings menu on a tab with a card pulsing; or over a factory into its menu. A request with a
/// special flag names a kind of target instead (the building with mail waiting, the cheapest upgrade, the vehicle
/// building or factory of the lowest level, the hyperloop, the workshop, a running upgrade, a building short of
/// material, the recycling centres), and the handler picks it from the player's data. Outside the city it switches
/// there first, but for the mail, which the map may also explain. The controller makes it as it starts.
///
///     goTo.DoAction(std::make_shared<CGoToBuilding>(CGoToBuilding().SetGoToSpecial(Flag::Hyperloop)));
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "platform/base/Format.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Materials.h"

#include <span>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CCityBuildingManager;
class CGameModeControllerCity;
class CMenuBuildingDetail;
class CMenuManagerCity;
class CPlayerDataBuildingDecorator;
class CPlayerDataCityManager;
class CPlayerDataEvolutionManager;
class CPlayerDataFactoriesManager;
class CPlayerDataProgressManager;

class CGoToHandlerBuilding final : public CGoToHandlerBase, public Platform::Tracked {
public:
    using Flag = CGoToBuilding::EBuildingFlag;
    using EPointAtButtons = CGoToBuilding::CGoToFactory::EPointAtButtons;

    static constexpr std::string_view cityNotAvailableKey = "City.NotAvailable";
    /// The level that the city's tooltip names.
    static constexpr int CityOpensAtLevel = 12;
    static constexpr std::string_view factoryLockedKey = "Factory.UnlocksAt";
    static constexpr std::string_view noHighwayKey = "BuildingStateNameTag.Error";
    /// The name of the builders' reward: every builder is busy.
    static constexpr std::string_view buildersBusyKey = "EBuildingReward.10.Name";
    static constexpr std::string_view nothingToUpgradeKey = "GoToButton.NoBuildingUpgradeAvailable";
    static constexpr std::string_view unlockAtKey = "Generic.UnlockAt";
    static constexpr int HyperloopFromLevel = 18;
    static constexpr std::string_view workshopBusyKey = "BuildingDetail.Tab.Workshop.Merge.UpgradeInProgress";
    /// A factory with this many queue slots has none left to buy.
    static constexpr int MaxQueueSlots = 5;
    static constexpr float WaitBeforeCamera = 0.2f;
    static constexpr float WaitAfterCamera = 0.5f;

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

    // What the special targets choose, from the player's data alone.
    /// The vehicle building of the lowest level, the earlier kind of the configuration on a tie; null without one.
    static CPlayerDataBuildingDecorator* LowestVehicleBuilding(const CPlayerDataCityManager& city);
    /// Of the factories open at `lastSeenLevel`, the one with the fewest queue slots, the earlier on a tie.
    static ServerData::EFactoryBuildingId FactoryWithFewestSlots(CPlayerDataFactoriesManager& factories,
                                                                 int lastSeenLevel);
    /// The last placed workshop, free of upgrades, that is idle or merges the item one tier above `firstItem`;
    /// else the player's first workshop; null without one.
    static CPlayerDataBuildingDecorator* ChooseWorkshop(const CPlayerDataCityManager& city,
                                                        const CPlayerDataEvolutionManager& evolution,
                                                        ServerData::EMaterialId firstItem);
    /// The last recycling centre that can be upgraded (the plain ones before the premium ones), else the last one in
    /// the stash; null without one.
    static CPlayerDataBuildingDecorator* ChooseRecyclingCentre(const CPlayerDataCityManager& city);
    /// The first economy or support building of the configuration of which the player may build more at `level`;
    /// `None` when there is none.
    static ServerData::ECityBuildingId NextEconomyOrSupportToBuild(const CPlayerDataCityManager& city, int level);

private:
    /// From the special flags on, once the city is shown.
    void ProcessInCity(const CGoToBuilding& request);
    // The entry's plain ways.
    void ProcessBuildingsMenu(const CGoToBuilding& data);
    void ProcessFactory(const CGoToBuilding::CGoToFactory& factory);
    /// Opens the buildings menu afresh on `tab`; the kinds in `pulse` pulse once it has opened, else the types.
    void OpenBuildingsMenu(EBuildingsMenuTab tab, std::vector<ServerData::ECityBuildingId> pulse,
                           std::vector<ServerData::ECityBuildingType> pulseTypes);

    // The routines that the ways share; they run on the controller.
    Platform::Routine GoToBuilding(Platform::Vec3 cameraPos, Platform::Action onCameraMoved);
    Platform::Routine OnGoToBuildingOrBuildingsMenu(int buildingId, bool openBuildingMenu,
                                                    std::vector<ServerData::ECityBuildingType> buildingTypes);
    Platform::Routine OnGoToBuildingMenu(EBuildingsMenuTab tabIndex, ServerData::ECityBuildingId buildingToPulse,
                                         std::vector<ServerData::ECityBuildingType> buildingTypesToPulse);
    Platform::Routine OnGoToFactory(ServerData::EFactoryBuildingId factoryId, bool pulseBuySlot,
                                    ServerData::EMaterialId highlightMaterial, bool highlightAnything,
                                    EPointAtButtons pointAtSpeedupButtons);
    /// False, with a tooltip, for a building off the highway; otherwise its window opens with its upgrade pointed at.
    bool OpenBuildingUpgradeMenu(const CPlayerDataBuildingDecorator& buildingDecorator);
    /// The building's window on its upgrade tab; `then` runs on it once its opening has ended.
    void OpenDetailThen(int buildingId, void (CMenuBuildingDetail::*then)());
    void MoveCityCamera(Platform::Vec3 position);

    // The special targets.
    void ProcessBuildingWithMail(const std::shared_ptr<const IGoToData>& data);
    void ProcessEconomyOrSupportBuildingUpgrade();
    void ProcessVehicleBuilding();
    void ProcessFactoryWithLowestLevel();
    void ProcessHyperloop();
    Platform::Routine DOProcessHyperloop();
    void ProcessBasicBuilding(const CGoToBuilding& buildingData);
    /// Whether the workshop's own way took the request.
    bool ProcessWorkshop(const CGoToBuilding::CGoToWorkshop& workshop);
    /// Once the camera is over the workshop: its window on the workshop's tab, the first item selected.
    void OpenWorkshopWindow(int buildingId, std::vector<ServerData::EMaterialId> items);
    void ProcessSpeedupBuilding();
    void ProcessBuildingWithMissingMaterial();
    void ProcessRecyclationCenter();
    void OpenBuildingsMenuWhenGlobalMenusClosed(EBuildingsMenuTab tab, ServerData::ECityBuildingId pulse);
    Platform::Routine GoToRecyclingCentre(int buildingId);

    /// Reports the request's one result; a second report of the same request is dropped.
    void Finish(EGoToActionSpecialResult result);
    void Refuse(std::string_view key, std::span<const Platform::FormatArgument> arguments = {});
    void PulseLevel();
    /// Starts a routine on the controller; one that throws ends the request, so that the input is free again.
    void Run(Platform::Routine routine);
    Platform::Routine Guarded(Platform::Routine routine, int64_t request);

    // What the handler reaches of the city; null, or a throw for what must be there, while the city scene is away.
    CGameModeControllerCity* City() const;
    CGameModeControllerCity& RequireCity() const;
    CPlayerDataCityManager& CityManager() const;
    CMenuManagerCity& CityMenus() const;
    CCityBuildingManager& Buildings() const;
    CPlayerDataProgressManager& Progress() const;

    int64_t requestNumber = 0;
    bool reported = true;
};

}  // namespace Brinmoor
