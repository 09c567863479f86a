/// The vehicles menu (global menu 9): the player's fleet one region at a time, one tab per open region and a locked
/// one for the next, each tab a horizontally scrolling, pooled grid of cards (the owned vehicles first, then the
/// region's others, locked), the screw counters above, and for a lower region that still hides vehicles a card that
/// leads to its crate in the shop. A card opens the vehicle's detail over the menu, whose arrows walk the same region
/// in this menu's order.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CListening.h"
#include "game/core/base/EGameMode.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuOpeners.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Container;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CGameModeManager;
class CGoToController;
class ISceneLoader;
class CHintArrowController;
class CMainMenu;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;
class CVehicleDetailMenu;
class CVehiclesMenuCrateFromPreviousRegion;
class CVehiclesMenuCurrencyDisplay;
class CVehiclesMenuItem;
class CVehiclesMenuPoolHandler;
class CVehiclesMenuTabButton;

/// Something on the menu that refreshes when the detail menu closes over it: the cards taken from the pool and the
/// tab buttons.
class IVehiclesMenuItem {
public:
    virtual ~IVehiclesMenuItem() = default;
    virtual void UpdateItem() = 0;
};

/// Which cards the go-to navigation asks the menu to point at.
enum class EVehiclesToPointAt {
    Any = 0,
    CanBeEvolved = 1,
    CanBeUpgraded = 2,
    CanBeEvolvedButHasMissingRequirements = 3
};

/// The detail menu, opened over the vehicles menu on one vehicle, which it shows from the left without movement;
/// `onOpened` runs as the menu reports itself open, before it shows the vehicle. The detail menu's feature registers
/// the opener.
struct SOpenVehicleDetailMenu : SMenuOperation<CMenuManagerGlobal, void(ServerData::EVehicleId, Platform::Action)> {};

/// The walk of the detail menu's arrows through one region's cards in the menu's order, round and round. It follows
/// the region's list as last rebuilt; a vehicle that the list lacks keeps the arrows on the vehicle shown, and each
/// step then logs an error.
class CVehiclesMenuNavigation {
public:
    void SetOrder(ServerData::ERegion region, std::list<ServerData::EVehicleId> order);
    const std::list<ServerData::EVehicleId>* Order(ServerData::ERegion region) const;
    /// The detail menu shows `id`; false (and an error logged) when its region's list lacks it.
    bool Open(ServerData::ERegion region, ServerData::EVehicleId id);
    ServerData::EVehicleId Next() { return Step(true); }
    ServerData::EVehicleId Previous() { return Step(false); }
    ServerData::EVehicleId Shown() const { return recentlyOpenedVehicle; }

private:
    ServerData::EVehicleId Step(bool forward);

    /// Each region's ids in card order, replaced whenever its tab is rebuilt.
    std::map<ServerData::ERegion, std::list<ServerData::EVehicleId>> linkedVehiclesLists;
    ServerData::ERegion regionOfOpenedVehicle = ServerData::ERegion::None;
    /// The vehicle that the detail menu shows, looked up in its region's list at each step, so that a rebuilt list
    /// never leaves a stale position behind.
    ServerData::EVehicleId recentlyOpenedVehicle = ServerData::EVehicleId::None;
};

class CVehiclesMenu final : public CTabMenuBase, public IVehicleAddObserver, public CMenuUnderlay::IUnderlayMenu {
public:
    /// The tabs of a player whose highest open region is `highest`: every open region and the next, at most nine.
    static int TabCountFor(ServerData::ERegion highest);

    /// Without the HUD there are no badges and no hint arrows.
    void Construct(CPlayerDataVehiclesManager& vehiclesManager, CPlayerDataProgressManager& progressManager,
                   CPlayerDataCurrencyManager& currencyManager, CMenuManagerGlobal& menuManagerGlobal,
                   CGameModeManager& modes, Platform::Container& container, CMainMenu* mainMenu,
                   CGoToController* goToController, CHintArrowController* arrowController,
                   ISceneLoader* sceneLoader = nullptr);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    /// Not while the detail menu is open over it, nor before the vehicle-upgrade tutorial is done.
    bool CanBeClosedByEscape() const override;

    /// Opens the detail menu on a vehicle, opening this menu on the vehicle's region first when it is closed.
    /// Ignored while the detail menu is open or opening.
    void ShowVehicleDetail(ServerData::EVehicleId id);
    /// Scrolls the current tab to the first card of the kind and points hint arrows at the matching cards; on a
    /// closed menu, once it has opened.
    void PointAtVehicles(EVehiclesToPointAt kind);
    /// The next opening starts on the region's tab; `None` changes nothing.
    void OverrideTabRegion(ServerData::ERegion region);

    /// The detail menu's arrows: cyclic within the region's list as last rebuilt; the vehicle shown when the list
    /// lacks it, `None` before any was shown.
    ServerData::EVehicleId GetNextVehicle();
    ServerData::EVehicleId GetPreviousVehicle();

    /// `UpdateItem` on every card taken from the pool and every tab button.
    void UpdateMenuItems();
    void OnVehicleDetailClosing() { UpdateMenuItems(); }
    void SubscribeToVehicleDetailMenuClose(IVehiclesMenuItem& item);
    void UnsubscribeFromVehicleDetailMenuClose(IVehiclesMenuItem& item);

    /// Where each screw counter stands: the upgrade's screws fly from there, and a missing screw pulses there.
    std::map<ServerData::ECurrency, Platform::RectTransform*> GetScrewsTransforms() const;
    /// Every screw counter's particles in flight blend out at once.
    void BlendOutEmittingScrews();
    /// The card of the first tab's first vehicle, for the vehicle-upgrade tutorial.
    CVehiclesMenuItem* GetFirstItem() const;
    /// The tab strip is hidden while the detail menu is open.
    void HideTabs(bool hide);

    CVehicleDetailMenu* VehicleDetailMenu() const { return vehicleDetailMenu; }
    CPlayerDataProgressManager& PlayerDataProgressManager() const { return *progress; }
    CPlayerDataVehiclesManager& PlayerDataVehiclesManager() const { return *vehicles; }
    CPlayerDataCurrencyManager& PlayerDataCurrencyManager() const { return *currencies; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menus; }
    /// Null without the HUD.
    CMainMenu* MainMenu() const { return mainMenu; }
    CGoToController* GoToController() const { return goTo; }
    CHintArrowController* ArrowController() const { return arrows; }
    /// Raised when the shop closes over the menu: the tab badges and the crate card refresh.
    OrvelEngine::CEvent<> OnShopClosed;
    /// True only while a tab's list is being rebuilt: the cards drop in only then.
    bool TabIsOpening() const { return tabIsOpening; }
    /// Whether the detail menu is open or opening over this one.
    bool IsDetailMenuActive() const;

    /// The list of a region's tab; null for a region without a tab.
    CVehiclesMenuPoolHandler* TabOfRegion(ServerData::ERegion region) const;
    CVehiclesMenuPoolHandler* CurrentTab() const;
    int TabCount() const { return int(tabsPools.size()); }
    const CVehiclesMenuNavigation& Navigation() const { return navigation; }

    void OnVehicleAdded(ServerData::EVehicleId id) override;

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& menu) override;
    void MenuCloseEnd() override;
    void OnTabsSwitched(int fromIndex, int toIndex) override;
    void OnDestroy() override;

private:
    /// Makes the tabs of the regions that have none yet: those opened since the menu was made as well.
    void MakeMissingTabs();
    /// Rebuilds the tab of the vehicle's region, or every tab for `None`.
    void UpdateTabContentPools(ServerData::EVehicleId addedVehicle);
    void RebuildTab(CVehiclesMenuPoolHandler& tab);
    void RegisterListeners();
    void RemoveListeners();
    void UpdateBoxFromPreviousRegion();
    void RefreshDebugText();
    void OnCloseClicked();
    void ShowDetailOf(ServerData::EVehicleId id, ServerData::ERegion region);
    /// Off the screen while a crate opening runs, as the shop above it is, and back as the crate opening ends.
    void OnLoadingStart(EGameMode mode);

    Platform::Ref<Platform::Button> closeButton;
    std::vector<Platform::Ref<CVehiclesMenuCurrencyDisplay>> vehicleMenuScrews;
    Platform::Ref<Platform::CanvasGroup> tabsHolderCanvasGroup;
    Platform::OptionalRef<Platform::Text> debugRepairsText;
    /// The first tab's list, and the template of the others.
    Platform::Ref<CVehiclesMenuPoolHandler> tabPool;
    Platform::Ref<CVehiclesMenuTabButton> tabButtonTemplate;
    Platform::Ref<CVehiclesMenuCrateFromPreviousRegion> boxFromPreviousRegion;
    COMPONENT(CVehiclesMenu, CTabMenuBase, closeButton, vehicleMenuScrews, tabsHolderCanvasGroup, debugRepairsText,
              tabPool, tabButtonTemplate, boxFromPreviousRegion)

    CPlayerDataVehiclesManager* vehicles = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CGameModeManager* gameModes = nullptr;
    Platform::Container* diContainer = nullptr;
    CMainMenu* mainMenu = nullptr;
    CGoToController* goTo = nullptr;
    CHintArrowController* arrows = nullptr;
    ISceneLoader* scenes = nullptr;

    CVehicleDetailMenu* vehicleDetailMenu = nullptr;
    OrvelEngine::CMenuBase* detailMenu = nullptr;
    /// The first tab's list as it was made, which the later tabs copy.
    Platform::Ref<CVehiclesMenuPoolHandler> tabTemplate;
    /// Index = region - 1.
    std::vector<Platform::Ref<CVehiclesMenuPoolHandler>> tabsPools;
    std::vector<Platform::Ref<CVehiclesMenuTabButton>> tabButtons;
    CVehiclesMenuNavigation navigation;
    std::vector<IVehiclesMenuItem*> vehicleDetailMenuCloseObservers;
    std::vector<IVehiclesMenuItem*> observersCopy;
    std::vector<std::function<void()>> pendingOnOpened;
    OrvelEngine::CListening listening;
    OrvelEngine::CListening tutorialListening;
    bool eventsRegistered = false;
    bool tabIsOpening = false;
    bool initialised = false;
    bool hiddenForCrate = false;
};

}  // namespace Brinmoor
