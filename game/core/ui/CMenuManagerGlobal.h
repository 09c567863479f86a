/// The manager of the menus that can be open in every mode (`EGlobalMenuId`). Every part of the game reaches it, so
/// features open their global menus through its operations rather than by id. It also keeps the list of the game menu
/// managers that exist now, and has the first word on the back key.
#pragma once

#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/IGameScenes.h"
#include "game/core/ui/IMenuScreens.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Vehicles.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ServerData {
struct CCompetitionPlayerDetailDto;
struct CPromoCodeRewardDto;
}  // namespace ServerData

namespace Brinmoor {

enum class EShopMenuTab : int32_t;
enum class ELeagueMenuTab : int32_t;
class CPlayerDataCityManager;
class CPlayerDataContractsManager;
class CPlayerDataStoreManager;
class CWasteContainerObject;

class CMenuManagerGlobal final : public CMenuManagerQuenta,
                                 public IEscapeHandler,
                                 public IMenuManagerRegistry,
                                 public ICameraMenus {
public:
    void Construct(CPlayerDataCityManager& cityManager);

    /// Registers, and starts the global menus with the base scene, ahead of the main menu that shows their buttons.
    void Initialize() override;
    /// Once; a second call does nothing.
    void Init() override;
    void Dispose() override;
    EGameMode GetParentGameMode() const override { return EGameMode::All; }

    void RegisterMenuManager(CMenuManagerQuenta& manager) override;
    void UnregisterMenuManager(CMenuManagerQuenta& manager) override;
    /// Every registered manager, this one included.
    const std::vector<Platform::Ref<CMenuManagerQuenta>>& MenuManagers() const { return menuManagers; }
    /// The city's buildings, for menus that depend on one of them.
    CPlayerDataCityManager* CityManager() const { return cityManager; }

    /// Closes the top menu; while the help overlay is open the key is used up even when it cannot close yet.
    bool ProcessEscape() override;

    void OpenSettingsMenu();
    void OpenComingSoon();
    void OpenContinentsMenu();
    /// When it is active.
    void CloseFollowVehicleMenu() override;
    /// Asks every world manager to open its material menu.
    void OpenMaterialMenu();
    /// True adds one hide request to every mode-dependent HUD element, false takes one back.
    void HideAllButtons(bool state);
    /// The camera follows `vehicle` on the map; an open menu only turns to the new vehicle.
    void OpenFollowVehicle(ServerData::EVehicleId vehicle) override;
    /// The follow-vehicle menu while it is active, else null.
    const IFollowVehicleMenu* GetActiveFollowVehicleMenu() const;
    ServerData::EVehicleId FollowVehicleMenuShows() const override;

    /// A feature's menu, through the opener that its feature registered (CMenuOpeners.h). The operations below are
    /// the ones that features beneath the menu's own call; their openers are registered beside their menus.
    template <class TOperation, class... Args>
    typename TOperation::Result Open(Args&&... args) {
        return CallMenuOpener<TOperation>(*this, std::forward<Args>(args)...);
    }

    void OpenDispatchersMenu();
    /// The player lacks currency: `totalRequiredAmount` is what the thing costs.
    void OpenCurrencyExchangeMenu(ServerData::ECurrency currency, int totalRequiredAmount, bool closeCurrent);
    /// The help overlay on `id`, over the current menu or in its place.
    void OpenDescriptionMenu(EMenuDescriptionId id, bool closeCurrentMenu);
    /// Asks before a hard-currency payment, over the current menu. When `isSpeedupAvailable` already answers false, a
    /// tooltip says that it is too late and nothing opens. An empty key shows the default text.
    void TryOpenHardCurrencyConfirmMenu(Platform::Action onConfirm, std::function<int32_t()> getPrice,
                                        std::function<bool()> isSpeedupAvailable, std::string_view localizationKey);
    /// What the player lacks of `material`, and every way to get it; `onMoveToOtherScene` runs once if the way leads
    /// out of the current mode.
    void OpenNeedMoreResources(ServerData::EMaterialId material, int missingAmount,
                               Platform::Action onMoveToOtherScene = nullptr);
    /// On the tab of `contractTypeTab` (`None` keeps the menu's own choice); an open menu only switches the tab.
    void OpenContractsMenu(ServerData::EContractType contractTypeTab, bool moveToTheStartOfContracts);
    /// The skip menu, set up to discard the contract: free when due, else for hard currency or an advert.
    void OpenContractDiscardMenu(const std::string& contractId, CPlayerDataContractsManager& contractsManager);
    /// The skip menu, set up to let the hyperloop's train leave empty: free and at once; `onConfirm` runs on the
    /// player's confirmation.
    void OpenHyperloopSkipMenu(Platform::Action onConfirm);
    /// With `pulseFirstItem`, the first task pulses once the menu has opened.
    void OpenStoryProgression(bool pulseFirstItem);
    /// On `tab`, or on the shop's own choice for `None`; an open shop only switches the tab.
    void OpenShop(EShopMenuTab tab);
    /// The reward menu of the container whose tag was tapped, unless the menu holds another container.
    bool OpenContainerMenu(CWasteContainerObject& container);

protected:
    std::vector<CMenuManagerQuenta*> GetOtherMenuManagers() const override { return {}; }
    IEscapeHandler* EscapeHandler() override { return this; }
    /// A request for a menu that is not open and is already named by a queued action is dropped.
    void OpenAnyMenu(int id, Platform::Callback<OrvelEngine::CMenuBase&> onSuccess, Platform::Action onFail,
                     bool closeCurrent, std::optional<int> strategy) override;

private:
    COMPONENT(CMenuManagerGlobal, CMenuManagerQuenta)

    std::vector<Platform::Ref<CMenuManagerQuenta>> menuManagers;
    /// On the manager's own node; absent in a scene without mode-dependent HUD.
    IModeLayoutController* layoutController = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    bool started = false;
};

// The operations above, which the features' menus open.
struct SOpenDispatchersMenu : SMenuOperation<CMenuManagerGlobal, void()> {};
struct SOpenCurrencyExchangeMenu : SMenuOperation<CMenuManagerGlobal, void(ServerData::ECurrency, int, bool)> {};
struct SOpenDescriptionMenu : SMenuOperation<CMenuManagerGlobal, void(EMenuDescriptionId, bool)> {};
struct STryOpenHardCurrencyConfirmMenu
    : SMenuOperation<CMenuManagerGlobal,
                     void(Platform::Action, std::function<int32_t()>, std::function<bool()>, std::string_view)> {};
/// The warehouse, unless the player's warehouse building is cut off from the highway; the shop closes first. With the
/// flag its destroy buttons pulse.
struct SOpenWarehouseMenu : SMenuOperation<CMenuManagerGlobal, void(bool)> {};
/// The warehouse and its upgrade dialog over it; with the flag the upgrade button is highlighted.
struct SOpenWarehouseUpgradeMenu : SMenuOperation<CMenuManagerGlobal, void(bool)> {};
/// Closes the warehouse and, once closed, whatever it opened over itself.
struct SCloseWarehouseMenu : SMenuOperation<CMenuManagerGlobal, void()> {};
/// The vehicles menu, on the tab of a region; `None` keeps the tab it showed last.
struct SOpenVehiclesMenu : SMenuOperation<CMenuManagerGlobal, void(ServerData::ERegion)> {};
/// A vehicle's detail over the vehicles menu, which first opens on the vehicle's region when it is not open.
struct SShowVehicleDetail : SMenuOperation<CMenuManagerGlobal, void(ServerData::EVehicleId)> {};
/// The dialog that asks for a broken vehicle's repair price.
struct SOpenVehicleRepairMenu : SMenuOperation<CMenuManagerGlobal, void(ServerData::EVehicleId)> {};
/// The dialog that asks for the price of a vehicle's next evolution star.
struct SOpenEvolutionMenu : SMenuOperation<CMenuManagerGlobal, void(ServerData::EVehicleId)> {};
struct SOpenNeedMoreResources
    : SMenuOperation<CMenuManagerGlobal, void(ServerData::EMaterialId, int, Platform::Action)> {};
struct SOpenContractsMenu : SMenuOperation<CMenuManagerGlobal, void(ServerData::EContractType, bool)> {};
struct SOpenContractDiscardMenu
    : SMenuOperation<CMenuManagerGlobal, void(const std::string&, CPlayerDataContractsManager&)> {};
struct SOpenHyperloopSkipMenu : SMenuOperation<CMenuManagerGlobal, void(Platform::Action)> {};
struct SOpenStoryProgression : SMenuOperation<CMenuManagerGlobal, void(bool)> {};
struct SOpenShop : SMenuOperation<CMenuManagerGlobal, void(EShopMenuTab)> {};
/// The shop on its vehicles tab, pointing at the crates that keys of this kind pay for; the key counters' way in.
struct SOpenShopForKeys : SMenuOperation<CMenuManagerGlobal, void(ServerData::ECurrency)> {};
/// The shop on its coins tab, scrolled to the packs of gold or of silver; the currency counters' way in.
struct SOpenShopForCurrency : SMenuOperation<CMenuManagerGlobal, void(ServerData::ECurrency)> {};
/// The promo code's input, over what is open.
struct SOpenPromoCodeInputMenu : SMenuOperation<CMenuManagerGlobal, void()> {};
/// The claim of a valid promo code's rewards, in place of the menu on top.
struct SOpenPromoCodeClaimMenu
    : SMenuOperation<CMenuManagerGlobal, void(const ServerData::CPromoCodeRewardDto&, const std::string&)> {};
/// The lucky wheel, from its tray icon or a go-to; with the flag, the hint arrow points at the spin button.
struct SOpenLuckyWheel : SMenuOperation<CMenuManagerGlobal, void(bool)> {};
/// The running live event's menu; false opens it locked, on its challenges, before the event's unlock.
struct SOpenLiveEventMenu : SMenuOperation<CMenuManagerGlobal, void(bool)> {};
/// The live event's menu on its pass, pointing at the first reward that an advert doubles, with no premium pop-up.
struct SOpenLiveEventMenuOnFirstAd : SMenuOperation<CMenuManagerGlobal, void()> {};
/// The purchase of the live event pass's premium track.
struct SOpenBuyPremiumLiveEvent : SMenuOperation<CMenuManagerGlobal, void()> {};
/// The rewards of the live event's leaderboard, by tier, with the claim of the player's own once the event locks.
struct SOpenLiveEventLeaderboardRewards : SMenuOperation<CMenuManagerGlobal, void()> {};
/// The details of a player of a board: the league's ranking or the live event's leaderboard.
struct SOpenLeaderboardPlayerDetail
    : SMenuOperation<CMenuManagerGlobal, void(const std::string&, const ServerData::CCompetitionPlayerDetailDto&)> {};
/// The welcome week's track of daily rewards, which the start-up queue brings once a day.
struct SOpenWelcomeRewards : SMenuOperation<CMenuManagerGlobal, void()> {};
/// The prompt to rate the game, for the story contract that brought it.
struct SOpenRateUsMenu : SMenuOperation<CMenuManagerGlobal, void(ServerData::EStoryContract)> {};
/// One message of the inbox, with its rewards to claim.
struct SOpenMessageMenu : SMenuOperation<CMenuManagerGlobal, void(const CPlayerDataMessages::CMessage&)> {};
/// The inbox: the messages and the community's posts, in place of the menu on top.
struct SOpenAnnouncementsMenu : SMenuOperation<CMenuManagerGlobal, void()> {};
/// The pop-up of the server's offer set that holds the offer `guid`, in the menu of the set's kind: the offers' own
/// for the plain kinds, a pack's menu for the packs.
struct SOpenDynamicPopUpOffer : SMenuOperation<CMenuManagerGlobal, void(const std::string&)> {};
/// The league, on `tab` (`None` keeps the menu's own choice), from its HUD button or a go-to.
struct SOpenLeagueMenu : SMenuOperation<CMenuManagerGlobal, void(ELeagueMenuTab)> {};
/// Hint arrows at the league shop's offers of `material`, once the league menu has opened on its shop.
struct SPointAtItemsInLeagueShop : SMenuOperation<CMenuManagerGlobal, void(ServerData::EMaterialId)> {};
/// The reward menu of the waste container whose tag was tapped; the menu on top closes first. While the menu still
/// holds another container, or none of the day's containers is left, the request is refused and the answer is false:
/// no close will come for it then. The container stays standing until its reward is claimed or discarded.
struct SOpenContainerMenu : SMenuOperation<CMenuManagerGlobal, bool(CWasteContainerObject&)> {};

}  // namespace Brinmoor
