/// The vehicles menu (global menu 9): the player's fleet one region at a time, one tab per open region and a locked
/// one for the next, each tab a horizontally scrolling, pooled grid of cards (the owned vehicles first, then the
/// region's others, locked), the screw counters above, and for a lower region that still hides vehicles a card that
/// leads to its crate in the shop. A card opens the vehicle's detail over the menu, whose arrows walk the same region
/// in this menu's order.
#pragma once

#include "engine/base/CEvent.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <list>
#include <map>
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
enum class EVehiclesToPointAt { Any = 0, CanBeEvolved = 1, CanBeUpgraded = 2, CanBeEvolvedButHasMissingRequirements = 3 };

class CVehiclesMenu final : public CTabMenuBase, public IVehicleAddObserver {
public:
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

    /// The detail menu's arrows: cyclic within the region's list as last rebuilt; `None` without a current vehicle.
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
    CPlayerDataProgressManager& PlayerDataProgressManager() const;
    CPlayerDataVehiclesManager& PlayerDataVehiclesManager() const;
    CMainMenu& MainMenu() const;
    CGoToController* GoToController() const;
    CHintArrowController* ArrowController() const;
    /// Raised when the shop closes over the menu: the tab badges and the crate card refresh.
    OrvelEngine::CEvent<> OnShopClosed;
    /// True only while a tab's list is being rebuilt: the cards drop in only then.
    bool TabIsOpening() const { return tabIsOpening; }

    void OnVehicleAdded(ServerData::EVehicleId id) override;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& menu) override;
    void MenuCloseEnd() override;
    void OnTabsSwitched(int fromIndex, int toIndex) override;
    void OnDestroy() override;

private:
    // The menu's owner lays out its fields and the steps behind the operations above.
    COMPONENT(CVehiclesMenu, CTabMenuBase)

    CVehicleDetailMenu* vehicleDetailMenu = nullptr;
    bool tabIsOpening = false;
};

}  // namespace Brinmoor
