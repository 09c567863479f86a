/// The smaller parts of the vehicles menu: a region's tab button with its number, name, lock, exhausts and badge, the
/// tab's panel, the card that leads to a lower region's crate in the shop, the screw counters, and the HUD's button
/// with its badge of upgradable vehicles.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/hud/CCurrencyDisplay.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "serverdata/config/ids/Regions.h"

namespace Platform {
class Button;
class CanvasGroup;
class LayoutElement;
class RectMask;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CMainMenu;
class CMultiImage;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;
class CUiMarker;
class CVehiclesMenuPoolHandler;

/// A region's tab: its number over the region's colour, its name while active, two exhausts that puff out of the
/// active one, a lock for the region still to open, and a badge of the region's upgradable vehicles.
class CVehiclesMenuTabButton final : public CTabButton, public IVehiclesMenuItem {
public:
    static constexpr float mainPartAnchoredPositionYActive = 0;
    static constexpr float mainPartAnchoredPositionYInactive = -20;
    static constexpr Platform::Vec2 exhaustAnchoredPositionActive{98, 25};
    static constexpr Platform::Vec2 exhaustAnchoredPositionInactive{95, 20};

    /// The owned vehicles of the region that the player can upgrade now, broken ones too.
    static int UpgradableIn(const CPlayerDataVehiclesManager& vehicles, ServerData::ERegion region);

    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;
    void Init(CTabMenuBase& menu, int index) override;
    void SetState(ETabMenuState state) override;
    void SetLocked() override;
    /// Works the lock out again (a region may have opened since) and shows it on an inactive tab.
    void UpdateLock();
    void ShowTooltipOnTabLocked() override;
    void SetTabName(bool asActive) override;
    void UpdateItem() override;

    ServerData::ERegion Region() const { return ServerData::ERegion(tabButtonRegion); }
    /// The badge's value: none for a locked tab.
    int BadgeValue() const;
    const CUiMarker* Marker() const { return marker; }

protected:
    void OnDestroy() override;

private:
    void RefreshMarker();
    void RecycleMarker();

    Platform::Ref<Platform::Node> mainPartHolder;
    Platform::OptionalRef<Platform::Node> leftExhaustRectTrans;
    Platform::OptionalRef<Platform::Node> rightExhaustRectTrans;
    Platform::OptionalRef<CMultiImage> regionBgMi;
    Platform::OptionalRef<Platform::Text> regionNumber;
    Platform::OptionalRef<Platform::Node> lockIconGraphic;
    Platform::OptionalRef<Platform::Node> markerHolder;
    COMPONENT(CVehiclesMenuTabButton, CTabButton, mainPartHolder, leftExhaustRectTrans, rightExhaustRectTrans,
              regionBgMi, regionNumber, lockIconGraphic, markerHolder)

    CVehiclesMenu* vehiclesMenu = nullptr;
    int tabButtonRegion = 1;
    CUiMarker* marker = nullptr;
    bool subscribed = false;
};

/// A region's panel; it holds the region's list.
class CVehiclesMenuTabContent final : public CTabContent {
    COMPONENT(CVehiclesMenuTabContent, CTabContent)
};

/// The last cell of a lower region's tab while the region still hides vehicles: a crate in rays that leads to the
/// region's crate in the shop.
class CVehiclesMenuCrateFromPreviousRegion final : public Platform::Component {
public:
    /// For a region below the highest open one that still has vehicles to find, premium ones aside.
    static bool ShouldShow(const CPlayerDataVehiclesManager& vehicles, ServerData::ERegion highest,
                           ServerData::ERegion region);

    void Init(CVehiclesMenu& menu);
    /// Shown at the end of the tab's list, or hidden wherever it is.
    void Place(CVehiclesMenuPoolHandler* tab, bool shown);
    void EnableRays(bool state);
    bool IsShown() const { return shown; }

private:
    void GoToShop();

    Platform::Ref<Platform::Button> goToShopButton;
    Platform::OptionalRef<Platform::Text> regionNumber;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::LayoutElement> layoutElement;
    Platform::OptionalRef<Platform::RectMask> raysRectMask;
    Platform::OptionalRef<OrvelEngine::CTweener> raysTweener;
    Platform::OptionalRef<OrvelEngine::CTweener> vehicleBoxRaysTweener;
    COMPONENT(CVehiclesMenuCrateFromPreviousRegion, Platform::Component, goToShopButton, regionNumber, canvasGroup,
              layoutElement, raysRectMask, raysTweener, vehicleBoxRaysTweener)

    CVehiclesMenu* vehiclesMenu = nullptr;
    ServerData::ERegion region = ServerData::ERegion::None;
    /// The tab whose content is widened for the card.
    Platform::Ref<CVehiclesMenuPoolHandler> shownIn;
    bool shown = false;
};

/// A screw counter on the vehicles menu; the screws that an upgrade sends flying may be made to vanish at once.
class CVehiclesMenuCurrencyDisplay final : public CCurrencyDisplay {
public:
    void BlendOutEmittingParticles();

private:
    COMPONENT(CVehiclesMenuCurrencyDisplay, CCurrencyDisplay)
};

/// The HUD's vehicles button, with a badge of the vehicles that the player can upgrade now. A hidden button counts
/// nothing and listens to nothing.
class CVehiclesMainMenuButton final : public CVariableUIElement, public IVehicleChangeObserver {
public:
    /// Owned vehicles below their full capacity whose next upgrade the player can pay, broken ones too.
    static int UpgradableVehicles(const CPlayerDataVehiclesManager& vehicles);

    /// Without the HUD there is no badge, though its value is still counted.
    void Construct(CPlayerDataVehiclesManager& vehiclesManager, CPlayerDataCurrencyManager& currencies,
                   CMainMenu* hud) {
        playerDataVehicleManager = &vehiclesManager;
        currencyManager = &currencies;
        mainMenu = hud;
    }
    void SetVisible(bool state) override;
    void OnVehicleChanged(ServerData::EVehicleId id) override;
    int BadgeValue() const;
    const CUiMarker* Marker() const { return marker; }

protected:
    void OnDestroy() override;

private:
    void RefreshMarker();

    Platform::OptionalRef<Platform::Node> markerHolder;
    COMPONENT(CVehiclesMainMenuButton, CVariableUIElement, markerHolder)

    CPlayerDataVehiclesManager* playerDataVehicleManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    bool observing = false;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
